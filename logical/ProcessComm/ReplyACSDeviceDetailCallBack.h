#pragma once
// The video-wall process's "get_acs_detail_data" reply: one access-control device with its elements.

#include "logical/ProcessComm/ACSDevice.h"
#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyACSDeviceDetailCallBack : public CReplyBase
{
public:
    // Reads the "Device" element after the base part, when that is valid.
    explicit CReplyACSDeviceDetailCallBack(CMarkupSTL& xml);
    int GetMessageType() const override { return GET_ACS_DETAIL_DATA; }
    const ACSDevice& GetDevice() const { return m_device; }

private:
    ACSDevice m_device;
};
} // namespace Tessel
