#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

#include <string>

namespace tessel
{
class CModifyGroupInterrupted final : public CRequestInterrupted<CModifyGroupInterrupted, -1, -1>
{
public:
    CModifyGroupInterrupted(ID groupID, const std::string& groupName) : m_uiGroupID(groupID), m_strGroupName(groupName)
    {
    }

    ID GetGroupID() const { return m_uiGroupID; }
    const std::string& GetGroupName() const { return m_strGroupName; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyGroupInterrupted>;
    ~CModifyGroupInterrupted() override = default;

    const ID m_uiGroupID;
    const std::string m_strGroupName;
    bool m_bModifyRst = false;
};
} // namespace tessel
