/*
 * Keeps one account in memory behind a mutex and carries its changes to the table. Name, password
 * and role go to the table first and to memory after it, while a login is counted in memory first.
 * Permissions are not held here: each check for anyone but the super user is a query. The mutex is
 * held only while fields are copied, not during database work.
 */
#include "logical/System/User.h"

#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/UserPermissionSession.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/UserInfo.h"

#include <Tamber/Error.h>

namespace tessel
{
namespace
{
constexpr int kErrorFailed = 1;
constexpr int kErrorInvalidArgument = 3;
constexpr int kErrorRoleRule = 523;

// Sets the error and gives false, so a check can refuse in a single return statement.
bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

bool IsRole(int role)
{
    // Relies on the three roles having consecutive values, with SUPER_USER lowest and OPERATOR
    // highest.
    return role >= UserRole::SUPER_USER && role <= UserRole::OPERATOR;
}
} // namespace

// Neither checks nor writes anything: the caller has read or inserted the row before.
CUser::CUser(unsigned int id, const std::string& name, const std::string& password, UserRole::Type role, int loginTimes,
             time_t lastLoginTime)
    : m_id(id), m_name(name), m_password(password), m_role(role), m_loginTimes(loginTimes),
      m_lastLoginTime(lastLoginTime)
{
}

std::string CUser::GetName() const
{
    // The returned copy is made while the lock is held; a reference would be read after its
    // release.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_name;
}

std::string CUser::GetPassword() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_password;
}

UserRole::Type CUser::GetRole() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_role;
}

int CUser::GetLoginTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loginTimes;
}

time_t CUser::GetLastLoginTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastLoginTime;
}

bool CUser::SetUserInfos(const std::string& name, const std::string& password, UserRole::Type role, bool changePassword)
{
    if (!IsRole(role))
    {
        return Refuse(kErrorRoleRule);
    }
    // The row keeps only 256 bytes: a longer text would no longer match after a restart.
    if (name.size() > UserInfo::kTextLength || (changePassword && password.size() > UserInfo::kTextLength))
    {
        return Refuse(kErrorInvalidArgument);
    }
    // The getters lock one at a time, and std::mutex cannot be locked twice by one thread, so no
    // lock may be held here.
    const UserRole::Type currentRole = GetRole();
    const std::string nextPassword = changePassword ? password : GetPassword();
    // Nobody becomes or stops being the super user.
    const UserRole::Type nextRole =
        (currentRole != UserRole::SUPER_USER && role != UserRole::SUPER_USER) ? role : currentRole;
    // An ignored role counts as no change: an operator given SUPER_USER with the same name and
    // password gives true without a write.
    if (name == GetName() && nextPassword == GetPassword() && nextRole == currentRole)
    {
        return true;
    }
    // Written first, so that memory never holds what the table lost.
    if (!UserSession::UpdateBasicInfo(name, nextPassword, nextRole, m_id))
    {
        return Refuse(kErrorFailed);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_name = name;
    m_password = nextPassword;
    m_role = nextRole;
    return true;
}

void CUser::UpdateLoginInfo()
{
    int loginTimes = 0;
    time_t lastLoginTime = 0;
    {
        // Count and time change under one lock; the local copies then serve the write, so readers
        // do not wait for the database.
        std::lock_guard<std::mutex> lock(m_mutex);
        loginTimes = ++m_loginTimes;
        lastLoginTime = m_lastLoginTime = std::time(nullptr);
    }
    UserSession::UpdateLoginInfo(loginTimes, lastLoginTime, m_id);
}

UserStruct CUser::ToStruct() const
{
    // One lock over all fields gives values that belong together, where separate getters could
    // straddle a change. The members are read directly because the getters would lock again.
    std::lock_guard<std::mutex> lock(m_mutex);
    UserStruct user;
    user.uiID = m_id;
    user.strName = m_name;
    user.strPassword = m_password;
    user.eRole = m_role;
    user.iLoginTimes = m_loginTimes;
    user.tLastLoginTime = m_lastLoginTime;
    return user;
}

bool CUser::VerifyPermission(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                             const std::string& deviceGUID) const
{
    if (GetRole() == UserRole::SUPER_USER)
    {
        return true;
    }
    return UserPermissionSession::QueryPermision(type, iParam, reserved, sParam, m_id, deviceGUID);
}

bool CUser::GetAllPermissions(std::vector<Permission>& permissions) const
{
    if (GetRole() != UserRole::SUPER_USER)
    {
        UserPermissionSession::QueryByID(permissions, m_id);
    }
    return true;
}

bool CUser::SetAllPermissions(const std::vector<Permission>& permissions)
{
    if (GetRole() == UserRole::SUPER_USER)
    {
        return true;
    }
    // The removal must come first, as it would delete the new rows too. An empty list leaves the
    // user without any permission.
    return WriteInTransaction<UserPermissionSession>(
        [this, &permissions]
        { return UserPermissionSession::Remove(m_id) && UserPermissionSession::InsertPermissions(permissions, m_id); });
}
} // namespace tessel
