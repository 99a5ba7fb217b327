#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"

#include <string>

namespace tessel
{
class CCreateGroupInterrupted final : public CRequestInterrupted<CCreateGroupInterrupted>
{
public:
    CCreateGroupInterrupted(const std::string& groupName, unsigned long index)
        : m_strGroupName(groupName), m_ulIndex(index)
    {
    }

    const std::string& GetGroupName() const { return m_strGroupName; }
    unsigned long GetIndex() const { return m_ulIndex; }

    void SetGroupID(ID value) { m_uiGroupID = value; }
    ID GetGroupID() const { return m_uiGroupID; }

private:
    friend class Tamber::CRefCountedThreadSafe<CCreateGroupInterrupted>;
    ~CCreateGroupInterrupted() override = default;

    const std::string m_strGroupName;
    const unsigned long m_ulIndex;
    ID m_uiGroupID = static_cast<ID>(-1);
};
} // namespace tessel
