#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CDeleteCameraInterrupted final : public CRequestInterrupted<CDeleteCameraInterrupted>
{
public:
    CDeleteCameraInterrupted(ID groupID, ID cameraID) : m_uiGroupID(groupID), m_uiCameraID(cameraID) {}

    ID GetGroupID() const { return m_uiGroupID; }
    ID GetCameraID() const { return m_uiCameraID; }

    void SetDeleteRst(bool value) { m_bDeleteRst = value; }
    bool GetDeleteRst() const { return m_bDeleteRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CDeleteCameraInterrupted>;
    ~CDeleteCameraInterrupted() override = default;

    const ID m_uiGroupID;
    const ID m_uiCameraID;
    bool m_bDeleteRst = false;
};
} // namespace tessel
