#pragma once

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

namespace tessel
{
// One row of table User. The texts are fixed fields: longer texts are cut to their first 256 bytes.
struct UserInfo
{
    static constexpr std::size_t kTextLength = 256;

    UserInfo() = default;
    UserInfo(unsigned int id, const std::string& name, const std::string& password, int role, int loginTimes,
             time_t lastLoginTime)
        : uiID(id), iRole(role), iLoginTimes(loginTimes), tLastLoginTime(lastLoginTime)
    {
        CopyText(szName, name);
        CopyText(szPassword, password);
    }

    unsigned int uiID = 0;
    char szName[kTextLength + 1] = {};
    char szPassword[kTextLength + 1] = {};
    int iRole = 0;
    int iLoginTimes = 0;
    time_t tLastLoginTime = 0;

private:
    static void CopyText(char (&field)[kTextLength + 1], const std::string& text)
    {
        std::memset(field, 0, sizeof(field));
        std::memcpy(field, text.data(), std::min(text.size(), kTextLength));
    }
};
} // namespace tessel
