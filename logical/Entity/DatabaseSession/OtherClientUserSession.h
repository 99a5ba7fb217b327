#pragma once
// Table OtherClientUser of the "Entity" database: the login data this client keeps for another client
// application, one row per client type.

#include <string>
#include <vector>

namespace tessel
{
// One row of OtherClientUser, fields in column order. UserName and UserPwd hold plain values here; the table
// holds only their encrypted form.
struct OtherClientUserInfo
{
    unsigned int uiID = static_cast<unsigned int>(-1);
    int iOtherClientType = 0;
    char szUserName[256 + 1] = {};
    char szUserPwd[256 + 1] = {};
    int iAutoLogin = 0;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them. Login data that cannot be encrypted is logged and nothing is written.
class OtherClientUserSession
{
public:
    OtherClientUserSession() = delete;

    // Appends every row whose login data decrypts; each other row is logged and left out.
    static void Query(std::vector<OtherClientUserInfo>& users);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    static void Insert(const OtherClientUserInfo& user);
    // UserName, UserPwd and AutoLogin of the row with the record's ID; OtherClientType never changes.
    static void Update(const OtherClientUserInfo& user);
    static void Remove(unsigned int id);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
