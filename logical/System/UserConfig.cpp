/*
 * Keeps the accounts and the logged-in one among them, and decides who may log in, be created or
 * be deleted. List look-ups share the list lock, while loading, clearing, creating and deleting
 * take it exclusively; a second mutex guards the login pointer. Code that needs both takes the
 * list lock first, and new code must keep that order to avoid a deadlock. The methods ending in
 * NTS take no lock themselves. Creation and deletion write the table first, then change the list,
 * then post a notification.
 */
#include "logical/System/UserConfig.h"

#include "logical/CustomConfig.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/UserPermissionSession.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/User.h"
#include "logical/System/UserInfo.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <zux/MutexGuard.h>

#include <boost/thread/shared_mutex.hpp>

#include <algorithm>

namespace tessel
{
// The list's reader-writer mutex. It is not recursive, so a method that holds it must not call
// another one that takes it.
class CUserConfig::CListLock
{
public:
    boost::shared_mutex mutex;
};

namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

constexpr int kErrorFailed = 1; // unknown role, or the table could not be written
constexpr int kErrorInvalidArgument = 3;
constexpr int kErrorRoleRule = 523;
constexpr int kErrorNoUser = 525;
constexpr int kErrorLoginRefused = 526;
constexpr int kErrorUserLimit = 527;
constexpr int kErrorNameUsed = 528;

void SetError(int code)
{
    Tamber::Error::SetLastError(0, code);
}

// The same time for every value of one length, so a wrong value tells nothing about where it differs.
bool SameValue(const std::string& left, const std::string& right)
{
    // Only the length shows early; from here on the loop runs to the end whatever it finds.
    if (left.size() != right.size())
    {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t index = 0; index < left.size(); ++index)
    {
        // OR keeps each differing bit: 'a' against 'b' leaves 3, and no later equal byte can clear
        // it.
        difference |= static_cast<unsigned char>(left[index] ^ right[index]);
    }
    return difference == 0;
}
} // namespace

CUserConfig::CUserConfig() : m_listLock(std::make_unique<CListLock>())
{
    ZUX_MutexCreate(&m_loginMutex);
}

CUserConfig::~CUserConfig()
{
    // Notifications still queued must not reach a destroyed object.
    m_factory.RevokeAll();
    // Locks m_loginMutex, so it must run before that mutex is destroyed.
    UninitConfig();
    ZUX_MutexDestroy(&m_loginMutex);
}

void CUserConfig::InitConfig()
{
    std::vector<UserInfo> rows;
    // Read before the list lock is taken, so look-ups do not wait for this query.
    UserSession::Query(rows);
    // A second load replaces the first.
    UninitConfig();
    // Taken only now, because UninitConfig locks the same mutex. The list owns the users created
    // below until DeleteUser or UninitConfig frees them.
    ExclusiveLock lock(m_listLock->mutex);
    for (const UserInfo& row : rows)
    {
        m_users.push_back(new CUser(row.uiID, row.szName, row.szPassword, static_cast<UserRole::Type>(row.iRole),
                                    row.iLoginTimes, row.tLastLoginTime));
    }
}

void CUserConfig::UninitConfig()
{
    ExclusiveLock lock(m_listLock->mutex);
    {
        zux::CMutexGuard loginLock(&m_loginMutex);
        // Cleared before the users are freed. No login can set it again in between, as UserLogin
        // needs the list lock held here.
        m_loginUser = nullptr;
    }
    for (CUser* user : m_users)
    {
        delete user;
    }
    m_users.clear();
}

// The password must come in its stored form, as it is compared directly and not converted here.
bool CUserConfig::UserLogin(const std::string& name, const std::string& password)
{
    SharedLock lock(m_listLock->mutex);
    CUser* const user = FindUserByNameNTS(name);
    // An unknown name and a wrong password give the same error, which does not reveal whether the
    // name exists. A refused login leaves the present user logged in.
    if (user == nullptr || !SameValue(user->GetPassword(), password))
    {
        SetError(kErrorLoginRefused);
        return false;
    }
    zux::CMutexGuard loginLock(&m_loginMutex);
    // The shared list lock is still held, so the user cannot be deleted between the search and
    // this line. A former login is simply replaced.
    m_loginUser = user;
    user->UpdateLoginInfo();
    return true;
}

bool CUserConfig::UserLogout()
{
    zux::CMutexGuard loginLock(&m_loginMutex);
    // Also true when nobody was logged in.
    m_loginUser = nullptr;
    return true;
}

CUser* CUserConfig::GetLoginUser() const
{
    zux::CMutexGuard loginLock(&m_loginMutex);
    // The pointer lasts until that user is deleted or the list is unloaded; the mutex covers only
    // the reading of it.
    return m_loginUser;
}

bool CUserConfig::GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const
{
    // Held while the fields are copied, since DeleteUser needs this mutex before it can free the
    // user. Without a login the three outputs stay as they were.
    zux::CMutexGuard loginLock(&m_loginMutex);
    if (m_loginUser == nullptr)
    {
        SetError(kErrorNoUser);
        return false;
    }
    id = m_loginUser->GetID();
    name = m_loginUser->GetName();
    role = m_loginUser->GetRole();
    return true;
}

CUser* CUserConfig::CreateUser(const std::string& name, const std::string& password, UserRole::Type role)
{
    // Checks, the new ID and the append are one step, so that two creations cannot pass the same checks.
    ExclusiveLock lock(m_listLock->mutex);
    // With a limit of 5, the fifth user passes at size 4 and a sixth is refused.
    if (m_users.size() >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxNumOfUsers())
    {
        SetError(kErrorUserLimit);
        return nullptr;
    }
    // The row keeps only 256 bytes: a longer text would no longer log in after a restart.
    if (name.size() > UserInfo::kTextLength || password.size() > UserInfo::kTextLength)
    {
        SetError(kErrorInvalidArgument);
        return nullptr;
    }
    if (FindUserByNameNTS(name) != nullptr)
    {
        SetError(kErrorNameUsed);
        return nullptr;
    }
    // The first user must be the super user and no later one may be, which keeps it to one. An
    // unknown role passes both of these checks and ends at the third with kErrorFailed.
    const bool first = m_users.empty();
    if ((role == UserRole::ADMINISTRATOR || role == UserRole::OPERATOR) && first)
    {
        SetError(kErrorRoleRule);
        return nullptr;
    }
    if (role == UserRole::SUPER_USER && !first)
    {
        SetError(kErrorRoleRule);
        return nullptr;
    }
    if (role != UserRole::SUPER_USER && role != UserRole::ADMINISTRATOR && role != UserRole::OPERATOR)
    {
        SetError(kErrorFailed);
        return nullptr;
    }
    // IDs follow the largest one in the table: after 1, 2 and 5 comes 6, but once 5 is deleted the
    // next is 3. The exclusive lock keeps another creation from taking the same number.
    unsigned int maxID = 0;
    if (!UserSession::QueryMaxID(maxID) || !UserSession::Insert(UserInfo(maxID + 1, name, password, role, 0, 0)))
    {
        SetError(kErrorFailed);
        return nullptr;
    }
    // Created only once the row exists, so a failed insert leaves the list as it was.
    CUser* const user = new CUser(maxID + 1, name, password, role, 0, -1);
    m_users.push_back(user);
    // Only posted here: the observers are called later from the notification loop, not inside this
    // call with its exclusive lock.
    AddToNotifyQueue({CUserConfigObserver::USER_CREATED, user->GetID()});
    return user;
}

bool CUserConfig::DeleteUser(unsigned int id)
{
    ExclusiveLock lock(m_listLock->mutex);
    // Searched here and not through FindUserNTS, because the erase below needs the iterator.
    const auto it =
        std::find_if(m_users.begin(), m_users.end(), [id](const CUser* user) { return user->GetID() == id; });
    if (it == m_users.end())
    {
        SetError(kErrorNoUser);
        return false;
    }
    // Nobody could hold full rights again: a second super user can never be created.
    if ((*it)->GetRole() == UserRole::SUPER_USER)
    {
        SetError(kErrorRoleRule);
        return false;
    }
    // The grants go with the row: the next user gets the same ID and must not inherit them.
    if (!WriteInTransaction<UserSession>([id] { return UserSession::Remove(id) && UserPermissionSession::Remove(id); }))
    {
        // Nothing in memory has changed yet, so the user stays listed and logged in.
        SetError(kErrorFailed);
        return false;
    }
    // The pointer is saved first, as the erase makes the iterator invalid.
    CUser* const user = *it;
    m_users.erase(it);
    {
        // Waits for a GetCurrenUserInfo or VerifyCurrentUserPermission that is still using the
        // user. Once the pointer is cleared neither can reach it, and the delete may follow.
        zux::CMutexGuard loginLock(&m_loginMutex);
        if (m_loginUser == user)
        {
            m_loginUser = nullptr;
        }
    }
    delete user;
    // Carries the ID alone, as the object is already gone.
    AddToNotifyQueue({CUserConfigObserver::USER_DELETED, id});
    return true;
}

CUser* CUserConfig::FindUser(unsigned int id) const
{
    SharedLock lock(m_listLock->mutex);
    return FindUserNTS(id);
}

CUser* CUserConfig::FindUserByName(const std::string& name) const
{
    SharedLock lock(m_listLock->mutex);
    return FindUserByNameNTS(name);
}

CUser* CUserConfig::FindLastLoginUser() const
{
    SharedLock lock(m_listLock->mutex);
    CUser* latest = nullptr;
    // Only a time above -1 counts, so a user created since the load who has not logged in is
    // passed over. Null when nobody qualifies; on equal times the earlier one in the list stays.
    time_t latestTime = -1;
    for (CUser* user : m_users)
    {
        if (user->GetLastLoginTime() > latestTime)
        {
            latest = user;
            latestTime = user->GetLastLoginTime();
        }
    }
    return latest;
}

// The same test as in UserLogin, but it logs nobody in and sets no error; id is written only on
// success.
bool CUserConfig::CheckUser(unsigned int& id, const std::string& name, const std::string& password) const
{
    SharedLock lock(m_listLock->mutex);
    const CUser* const user = FindUserByNameNTS(name);
    if (user == nullptr || !SameValue(user->GetPassword(), password))
    {
        return false;
    }
    id = user->GetID();
    return true;
}

bool CUserConfig::GetAllUsers(std::vector<CUser*>& users) const
{
    SharedLock lock(m_listLock->mutex);
    // Copies the pointers, not the users: the list still owns them, and the caller must not delete
    // them.
    users = m_users;
    return true;
}

void CUserConfig::GetAllUserStructs(std::vector<UserStruct>& users) const
{
    SharedLock lock(m_listLock->mutex);
    users.clear();
    for (const CUser* user : m_users)
    {
        // Copies of the values, which remain usable after the lock is released and the user is
        // deleted.
        users.push_back(user->ToStruct());
    }
}

bool CUserConfig::FindUserStruct(UserStruct& user, unsigned int id) const
{
    SharedLock lock(m_listLock->mutex);
    const CUser* const found = FindUserNTS(id);
    if (found == nullptr)
    {
        return false;
    }
    user = found->ToStruct();
    return true;
}

void CUserConfig::GetAllUserStructsAndPermissions(std::vector<UserStruct>& users,
                                                  std::vector<std::vector<Permission>>& permissions) const
{
    SharedLock lock(m_listLock->mutex);
    users.clear();
    permissions.clear();
    for (const CUser* user : m_users)
    {
        users.push_back(user->ToStruct());
        // One entry per user, an empty one for the super user too, so that permissions[i] belongs
        // to users[i].
        user->GetAllPermissions(permissions.emplace_back());
    }
}

bool CUserConfig::FindUserStructAndPermissions(UserStruct& user, std::vector<Permission>& permissions,
                                               unsigned int id) const
{
    SharedLock lock(m_listLock->mutex);
    const CUser* const found = FindUserNTS(id);
    // For an unknown ID both outputs keep their former content.
    if (found == nullptr)
    {
        return false;
    }
    user = found->ToStruct();
    // Needed because GetAllPermissions leaves the vector untouched for the super user, and old
    // entries would pass for that user's own.
    permissions.clear();
    found->GetAllPermissions(permissions);
    return true;
}

bool CUserConfig::VerifyCurrentUserPermission(Permission::Type type, int iParam, int reserved,
                                              const std::string& sParam, const std::string& deviceGUID) const
{
    // Held through the look-up, so the user cannot be deleted under it.
    zux::CMutexGuard loginLock(&m_loginMutex);
    // Without a login each permission is denied, and unlike in GetCurrenUserInfo no error is set.
    if (m_loginUser == nullptr)
    {
        return false;
    }
    return m_loginUser->VerifyPermission(type, iParam, reserved, sParam, deviceGUID);
}

bool CUserConfig::AddCameraID(int cameraID)
{
    // This and the next three methods go straight to the table: no permissions are held in memory
    // that would have to follow, so no lock is taken.
    return UserPermissionSession::AddCameraID(cameraID);
}

bool CUserConfig::RemoveCameraID(int cameraID)
{
    return UserPermissionSession::RemoveCameraID(cameraID);
}

bool CUserConfig::AddDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID)
{
    return UserPermissionSession::AddDeviceID(deviceID, category, pluginID, deviceGUID);
}

bool CUserConfig::RemoveDeviceID(int deviceID, int category, const std::string& pluginID, const std::string& deviceGUID)
{
    return UserPermissionSession::RemoveDeviceID(deviceID, category, pluginID, deviceGUID);
}

bool CUserConfig::RegisterObserver(CUserConfigObserver* observer)
{
    // Registration touches only m_observers and works without the list lock.
    return m_observers.RegisterObserver(observer);
}

bool CUserConfig::AsyncUnregisterObserver(CUserConfigObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CUserConfig::SyncUnregisterObserver(CUserConfigObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CUserConfig::AddToNotifyQueue(const CUserConfigObserver::Param& param)
{
    // The task takes param along, as the caller's object may be gone when it runs.
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CUserConfig::NotifyObserversEIT, param));
}

void CUserConfig::NotifyObserversEIT(const CUserConfigObserver::Param& param)
{
    m_observers.NotifyObservers(&CUserConfigObserver::UpdateUserConfigState, param);
}

// The caller must hold the list lock, shared or exclusive, for the search and for as long as it
// uses the result.
CUser* CUserConfig::FindUserNTS(unsigned int id) const
{
    for (CUser* user : m_users)
    {
        if (user->GetID() == id)
        {
            return user;
        }
    }
    return nullptr;
}

// Needs the list lock like FindUserNTS. Names match exactly: "Admin" and "admin" are two different
// users, and CreateUser accepts both.
CUser* CUserConfig::FindUserByNameNTS(const std::string& name) const
{
    for (CUser* user : m_users)
    {
        if (user->GetName() == name)
        {
            return user;
        }
    }
    return nullptr;
}
} // namespace tessel
