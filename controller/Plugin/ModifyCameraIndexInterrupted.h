#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CModifyCameraIndexInterrupted final : public CRequestInterrupted<CModifyCameraIndexInterrupted>
{
public:
    CModifyCameraIndexInterrupted(ID groupID, ID cameraID, unsigned long index)
        : m_uiGroupID(groupID), m_uiCameraID(cameraID), m_ulIndex(index)
    {
    }

    ID GetGroupID() const { return m_uiGroupID; }
    ID GetCameraID() const { return m_uiCameraID; }
    unsigned long GetIndex() const { return m_ulIndex; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyCameraIndexInterrupted>;
    ~CModifyCameraIndexInterrupted() override = default;

    const ID m_uiGroupID;
    const ID m_uiCameraID;
    const unsigned long m_ulIndex;
    bool m_bModifyRst = false;
};
} // namespace tessel
