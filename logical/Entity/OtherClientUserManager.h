#pragma once

#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>

namespace tessel
{
class COtherClientUser; // logical/Entity/OtherClientUser.h

// The login data kept for the other client applications, at most one record per client type, loaded from
// table OtherClientUser when the manager is first used (Tamber::CSingleton<COtherClientUserManager>::Instance)
// and never reloaded. Records hold plain values; the table holds them encrypted.
class COtherClientUserManager
{
public:
    enum ClientType : std::int32_t
    {
        ACS_CLIENT = 0,        // the access-control client, imported from
        VIDEO_WALL_CLIENT = 1, // the video-wall client, exported to
    };

    using UserRef = Tamber::CScopedRefptr<COtherClientUser>;

    // Null when the type has a record already (no error), or with 1 when the table cannot give a new ID.
    // The user name and password are kept cut to 256 bytes.
    UserRef CreateOtherClientUser(ClientType type, const std::string& userName, const std::string& password,
                                  bool autoLogin);
    UserRef FindOtherClientByClientType(ClientType type) const;

private:
    friend class Tamber::CSingleton<COtherClientUserManager>;

    COtherClientUserManager();
    ~COtherClientUserManager();
    COtherClientUserManager(const COtherClientUserManager&) = delete;
    COtherClientUserManager& operator=(const COtherClientUserManager&) = delete;

    std::map<ClientType, UserRef> m_mapUsers;
    mutable std::shared_mutex m_lock;
};
} // namespace tessel
