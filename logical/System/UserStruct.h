#pragma once

#include <PluginAPI/System/UserRole.h>

#include <ctime>
#include <string>

namespace tessel
{
// A value copy of one user, for the user interface.
struct UserStruct
{
    unsigned int uiID = 0;
    std::string strName;
    std::string strPassword; // the stored password value (a digest), never a typed password
    UserRole::Type eRole = UserRole::OPERATOR;
    int iLoginTimes = 0;
    time_t tLastLoginTime = -1;
};
} // namespace tessel
