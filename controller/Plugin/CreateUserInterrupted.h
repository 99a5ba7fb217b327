#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <string>
#include <vector>

namespace tessel
{
class CCreateUserInterrupted final : public CRequestInterrupted<CCreateUserInterrupted>
{
public:
    CCreateUserInterrupted(const std::string& userName, const std::string& userPassword, UserRole::Type userType,
                           const std::vector<Permission>& permissions)
        : m_strUserName(userName), m_strUserPassword(userPassword), m_eUserType(userType), m_vecPermissions(permissions)
    {
    }

    const std::string& GetUserName() const { return m_strUserName; }
    const std::string& GetUserPassword() const { return m_strUserPassword; }
    UserRole::Type GetUserType() const { return m_eUserType; }
    const std::vector<Permission>& GetPermissions() const { return m_vecPermissions; }

    void SetUserID(ID value) { m_uiUserID = value; }
    ID GetUserID() const { return m_uiUserID; }

private:
    friend class Tamber::CRefCountedThreadSafe<CCreateUserInterrupted>;
    ~CCreateUserInterrupted() override = default;

    const std::string m_strUserName;
    const std::string m_strUserPassword;
    const UserRole::Type m_eUserType;
    const std::vector<Permission> m_vecPermissions;
    ID m_uiUserID = static_cast<ID>(-1);
};
} // namespace tessel
