/*
 * Answers permission and user queries from values a test sets directly, with no locking and no
 * notification when they change.
 */
#pragma once

#include <PluginAPI/System/IUserConfig.h>

#include <set>
#include <string>
#include <utility>

namespace tessel::test
{
// The logged-in user a test sets up. A right is held when it is granted (or every right is) and not refused.
class CFakeUserConfig : public IUserConfig
{
public:
    CFakeUserConfig(unsigned int id, std::string name, UserRole::Type role, bool allRights = false)
        : m_uiID(id), m_strName(std::move(name)), m_eRole(role), m_bAllRights(allRights)
    {
    }

    // The unnamed arguments are ignored, so a right is held or missing for all of their values
    // alike.
    bool VerifyCurrentUserPermission(Permission::Type type, int, int, const std::string&,
                                     const std::string&) const override
    {
        const int right = static_cast<int>(type);
        // With all rights on and 5 refused, 5 is denied and 6 allowed; once m_bLoggedIn is false,
        // both are denied.
        return m_bLoggedIn && (m_bAllRights || m_rights.count(right) > 0) && m_refused.count(right) == 0;
    }
    // The outputs are filled even when nobody is logged in; only the return value tells.
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override
    {
        id = m_uiID;
        name = m_strName;
        role = m_eRole;
        return m_bLoggedIn;
    }
    // Observers are accepted but not kept, so none is ever called.
    bool RegisterObserver(CUserConfigObserver*) override { return true; }
    bool AsyncUnregisterObserver(CUserConfigObserver*) override { return true; }
    bool SyncUnregisterObserver(CUserConfigObserver*) override { return true; }

    void Refuse(int right) { m_refused.insert(right); }

    std::set<int> m_rights;
    std::set<int> m_refused;
    bool m_bLoggedIn = true;

private:
    unsigned int m_uiID;
    std::string m_strName;
    UserRole::Type m_eRole;
    bool m_bAllRights;
};
} // namespace tessel::test
