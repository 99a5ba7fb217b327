#pragma once

#include <string>

namespace tessel
{
// A group's state as handed out by CGroup::ToStruct.
struct GroupStruct
{
    unsigned int uiGroupID = 0xFFFFFFFF;
    std::string strGroupName;
    bool bIsThirdParty = false;
};
} // namespace tessel
