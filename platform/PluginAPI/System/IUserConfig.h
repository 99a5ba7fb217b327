#pragma once
// What plug-ins and the UI data controller see of the local users.

#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <string>

namespace tessel
{
class CUserConfigObserver;

class IUserConfig
{
public:
    virtual ~IUserConfig() = default;

    // False while nobody is logged in; true for the super user; otherwise whether the logged-in user holds
    // exactly this row (reserved is not compared). Any thread.
    virtual bool VerifyCurrentUserPermission(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                                             const std::string& deviceGUID) const = 0;
    // The logged-in user; error 525 and false when nobody is logged in.
    virtual bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const = 0;
    virtual bool RegisterObserver(CUserConfigObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(CUserConfigObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(CUserConfigObserver* observer) = 0;
};
} // namespace tessel
