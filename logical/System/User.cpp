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

bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

bool IsRole(int role)
{
    return role >= UserRole::SUPER_USER && role <= UserRole::OPERATOR;
}
} // namespace

CUser::CUser(unsigned int id, const std::string& name, const std::string& password, UserRole::Type role, int loginTimes,
             time_t lastLoginTime)
    : m_id(id), m_name(name), m_password(password), m_role(role), m_loginTimes(loginTimes),
      m_lastLoginTime(lastLoginTime)
{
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
    const std::string nextPassword = changePassword ? password : m_password;
    // Nobody becomes or stops being the super user.
    const UserRole::Type nextRole = (m_role != UserRole::SUPER_USER && role != UserRole::SUPER_USER) ? role : m_role;
    if (name == m_name && nextPassword == m_password && nextRole == m_role)
    {
        return true;
    }
    // Written first, so that memory never holds what the table lost.
    if (!UserSession::UpdateBasicInfo(name, nextPassword, nextRole, m_id))
    {
        return Refuse(kErrorFailed);
    }
    m_name = name;
    m_password = nextPassword;
    m_role = nextRole;
    return true;
}

void CUser::UpdateLoginInfo()
{
    ++m_loginTimes;
    m_lastLoginTime = std::time(nullptr);
    UserSession::UpdateLoginInfo(m_loginTimes, m_lastLoginTime, m_id);
}

UserStruct CUser::ToStruct() const
{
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
    if (m_role == UserRole::SUPER_USER)
    {
        return true;
    }
    return UserPermissionSession::QueryPermision(type, iParam, reserved, sParam, m_id, deviceGUID);
}

bool CUser::GetAllPermissions(std::vector<Permission>& permissions) const
{
    if (m_role != UserRole::SUPER_USER)
    {
        UserPermissionSession::QueryByID(permissions, m_id);
    }
    return true;
}

bool CUser::SetAllPermissions(const std::vector<Permission>& permissions)
{
    if (m_role == UserRole::SUPER_USER)
    {
        return true;
    }
    return WriteInTransaction<UserPermissionSession>(
        [this, &permissions]
        { return UserPermissionSession::Remove(m_id) && UserPermissionSession::InsertPermissions(permissions, m_id); });
}
} // namespace tessel
