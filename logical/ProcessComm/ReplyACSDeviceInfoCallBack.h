#pragma once
// The video-wall process's "get_acs_data" reply: the IDs of its access-control devices.

#include "logical/ProcessComm/ACSDeviceList.h"
#include "logical/ProcessComm/ReplyBase.h"

namespace Tessel
{
class CReplyACSDeviceInfoCallBack : public CReplyBase
{
public:
    // Reads the "DeviceList" element after the base part, when that is valid.
    explicit CReplyACSDeviceInfoCallBack(CMarkupSTL& xml);
    int GetMessageType() const override { return GET_ACS_DATA; }
    const ACSDeviceList& GetDeviceList() const { return m_deviceList; }

private:
    ACSDeviceList m_deviceList;
};
} // namespace Tessel
