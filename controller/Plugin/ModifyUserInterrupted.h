#pragma once

#include "controller/Plugin/RequestInterrupted.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <string>
#include <vector>

namespace tessel
{
class CModifyUserInterrupted final : public CRequestInterrupted<CModifyUserInterrupted>
{
public:
    CModifyUserInterrupted(ID userID, const std::string& userName, const std::string& userPassword,
                           UserRole::Type userType, const std::vector<Permission>& permissions)
        : m_uiUserID(userID), m_strUserName(userName), m_strUserPassword(userPassword), m_eUserType(userType),
          m_vecPermissions(permissions)
    {
    }

    ID GetUserID() const { return m_uiUserID; }
    const std::string& GetUserName() const { return m_strUserName; }
    const std::string& GetUserPassword() const { return m_strUserPassword; }
    UserRole::Type GetUserType() const { return m_eUserType; }
    const std::vector<Permission>& GetPermissions() const { return m_vecPermissions; }

    void SetModifyRst(bool value) { m_bModifyRst = value; }
    bool GetModifyRst() const { return m_bModifyRst; }

private:
    friend class Tamber::CRefCountedThreadSafe<CModifyUserInterrupted>;
    ~CModifyUserInterrupted() override = default;

    const ID m_uiUserID;
    const std::string m_strUserName;
    const std::string m_strUserPassword;
    const UserRole::Type m_eUserType;
    const std::vector<Permission> m_vecPermissions;
    bool m_bModifyRst = false;
};
} // namespace tessel
