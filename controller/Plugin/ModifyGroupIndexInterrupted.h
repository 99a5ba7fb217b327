#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
class CModifyGroupIndexInterrupted final : public CRequestInterrupted<CModifyGroupIndexInterrupted>
{
public:
    CModifyGroupIndexInterrupted(ID groupID, unsigned long index) : m_uiGroupID(groupID), m_ulIndex(index) {}

    ID GetGroupID() const { return m_uiGroupID; }
    unsigned long GetIndex() const { return m_ulIndex; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyGroupIndexInterrupted>;
    ~CModifyGroupIndexInterrupted() override = default;

    const ID m_uiGroupID;
    const unsigned long m_ulIndex;
    bool m_bModifyRst = false;
};
} // namespace tessel
