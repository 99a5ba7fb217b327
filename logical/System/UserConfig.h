#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include "logical/System/UserConfigObserver.h"
#include "logical/System/UserStruct.h"
#include <PluginAPI/System/IUserConfig.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>
#include <zux/zux.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class CUser;

// The local accounts: login, creation, change and deletion, and the logged-in user. The list is guarded by
// a reader-writer lock, the login user by the login mutex, taken in that order. Creation, change and
// deletion belong to the GUI thread; the look-ups and the permission checks may come from any thread.
// Pointers handed out stay valid until the user is deleted or UninitConfig runs.
class CUserConfig : public IUserConfig, private Tamber::CNonThreadSafe
{
public:
    CUserConfig();
    ~CUserConfig() override;
    CUserConfig(const CUserConfig&) = delete;
    CUserConfig& operator=(const CUserConfig&) = delete;

    void InitConfig();
    // Nobody logged in, every user destroyed.
    void UninitConfig();

    // The password value is compared byte for byte; error 526 for an unknown name or another value.
    bool UserLogin(const std::string& name, const std::string& password);
    bool UserLogout();
    CUser* GetLoginUser() const;
    bool GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const override;

    // Null with the error set: 527 limit reached, 3 name or password value over 256 bytes, 528 name used,
    // 523 role rule (the first user is the super user, and only it), 1 unknown role or failed write.
    CUser* CreateUser(const std::string& name, const std::string& password, UserRole::Type role);
    // Deletes the user and its permission rows together. Error 525 for an unknown ID, 523 for the super
    // user, 1 when the rows could not be deleted (the user then stays).
    bool DeleteUser(unsigned int id);

    CUser* FindUser(unsigned int id) const;
    // Exact, case included.
    CUser* FindUserByName(const std::string& name) const;
    // The latest login; the first in list order wins a tie; null when nobody has a time above -1.
    CUser* FindLastLoginUser() const;
    // True, and the ID, when the first user of that name has exactly that password value; sets no error.
    bool CheckUser(unsigned int& id, const std::string& name, const std::string& password) const;
    bool GetAllUsers(std::vector<CUser*>& users) const;
    void GetAllUserStructs(std::vector<UserStruct>& users) const;
    bool FindUserStruct(UserStruct& user, unsigned int id) const;
    // The super user's entry is an empty vector.
    void GetAllUserStructsAndPermissions(std::vector<UserStruct>& users,
                                         std::vector<std::vector<Permission>>& permissions) const;
    bool FindUserStructAndPermissions(UserStruct& user, std::vector<Permission>& permissions, unsigned int id) const;

    bool VerifyCurrentUserPermission(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                                     const std::string& deviceGUID) const override;
    bool AddCameraID(int cameraID);
    bool RemoveCameraID(int cameraID);
    bool AddDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID);
    bool RemoveDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID);

    bool RegisterObserver(CUserConfigObserver* observer) override;
    bool AsyncUnregisterObserver(CUserConfigObserver* observer) override;
    bool SyncUnregisterObserver(CUserConfigObserver* observer) override;
    void AddToNotifyQueue(const CUserConfigObserver::Param& param);
    void NotifyObserversEIT(const CUserConfigObserver::Param& param);

private:
    class CListLock;

    // Callers hold the list lock.
    CUser* FindUserNTS(unsigned int id) const;
    CUser* FindUserByNameNTS(const std::string& name) const;

    std::vector<CUser*> m_users; // owned, in load and creation order
    std::unique_ptr<CListLock> m_listLock;
    CUser* m_loginUser = nullptr;
    mutable ZUX_Mutex m_loginMutex = nullptr;
    CObserverableWrap<CUserConfigObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CUserConfig> m_factory{this}; // last: invalidated first
};
} // namespace tessel
