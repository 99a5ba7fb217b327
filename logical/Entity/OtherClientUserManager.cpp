#include "logical/Entity/OtherClientUserManager.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"
#include "logical/Entity/OtherClientUser.h"

#include <Tamber/Error.h>

#include <mutex>
#include <vector>

namespace tessel
{
namespace
{
// The table could not give a new ID: its largest ID was unreadable.
constexpr int kErrorNoNewID = 1;
} // namespace

COtherClientUserManager::COtherClientUserManager()
{
    std::vector<OtherClientUserInfo> rows;
    // Rows whose login data does not decrypt are left out (and logged) by the session.
    OtherClientUserSession::Query(rows);
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (const OtherClientUserInfo& row : rows)
    {
        const auto type = static_cast<ClientType>(row.iOtherClientType);
        // With two rows of one type the first read stays.
        m_mapUsers.emplace(
            type, UserRef(new COtherClientUser(row.uiID, FixedTextToStdString(row.szUserName),
                                               FixedTextToStdString(row.szUserPwd), type, row.iAutoLogin != 0)));
    }
}

COtherClientUserManager::~COtherClientUserManager()
{
    std::map<ClientType, UserRef> released;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        released.swap(m_mapUsers);
    }
}

COtherClientUserManager::UserRef COtherClientUserManager::CreateOtherClientUser(ClientType type,
                                                                                const std::string& userName,
                                                                                const std::string& password,
                                                                                bool autoLogin)
{
    // The whole creation under the lock: the largest ID and the new row stay together.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_mapUsers.count(type) != 0)
    {
        return nullptr;
    }
    unsigned int maxId = 0;
    if (!OtherClientUserSession::QueryMaxID(maxId))
    {
        Tamber::Error::SetLastError(0, kErrorNoNewID);
        return nullptr;
    }
    OtherClientUserInfo row;
    row.uiID = maxId + 1;
    row.iOtherClientType = type;
    StdStringToFixedText(row.szUserName, userName);
    StdStringToFixedText(row.szUserPwd, password);
    row.iAutoLogin = autoLogin ? 1 : 0;
    OtherClientUserSession::Insert(row);

    UserRef user(new COtherClientUser(row.uiID, FixedTextToStdString(row.szUserName),
                                      FixedTextToStdString(row.szUserPwd), type, autoLogin));
    m_mapUsers.emplace(type, user);
    return user;
}

COtherClientUserManager::UserRef COtherClientUserManager::FindOtherClientByClientType(ClientType type) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto found = m_mapUsers.find(type);
    return found != m_mapUsers.end() ? found->second : nullptr;
}
} // namespace tessel
