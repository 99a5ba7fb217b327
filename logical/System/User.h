#pragma once

#include "logical/System/UserStruct.h"
#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
// One local account and its row of table User. Owned by CUserConfig; changed on the GUI thread only, read
// from any thread (the alarm log writer takes the logged-in user's name): the getters answer copies.
class CUser
{
public:
    CUser(unsigned int id, const std::string& name, const std::string& password, UserRole::Type role, int loginTimes,
          time_t lastLoginTime);
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;

    unsigned int GetID() const { return m_id; }
    std::string GetName() const;
    // The stored password value (a digest), never a typed password.
    std::string GetPassword() const;
    UserRole::Type GetRole() const;
    int GetLoginTimes() const;
    time_t GetLastLoginTime() const;

    // A role other than 0, 1 or 2 gives error 523, a name or password value of more than 256 bytes error 3,
    // a failed write error 1: false and nothing changed. The password value changes only with
    // changePassword; the role changes only between 1 and 2 (anything else is ignored without an error).
    bool SetUserInfos(const std::string& name, const std::string& password, UserRole::Type role, bool changePassword);
    // One more login, now; the row follows.
    void UpdateLoginInfo();
    UserStruct ToStruct() const;

    // The super user passes without a look-up; others need exactly this row (reserved is not compared).
    bool VerifyPermission(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                          const std::string& deviceGUID) const;
    // The super user has no rows: the vector stays as it is.
    bool GetAllPermissions(std::vector<Permission>& permissions) const;
    // Replaces every row of this user in one transaction; nothing for the super user. False when the write
    // failed (the former rows stay).
    bool SetAllPermissions(const std::vector<Permission>& permissions);

private:
    const unsigned int m_id;
    mutable std::mutex m_mutex; // guards the fields below
    std::string m_name;
    std::string m_password;
    UserRole::Type m_role;
    int m_loginTimes;
    time_t m_lastLoginTime;
};
} // namespace tessel
