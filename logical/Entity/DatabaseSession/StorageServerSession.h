#pragma once
// Table StorageServer of the "Entity" database: one row per storage server the client logs in to.

#include "logical/Common/ConvertUtil.h"

#include <string>
#include <vector>

namespace tessel
{
// One row of StorageServer, fields in column order. UserName and UserPwd hold plain values here and are
// stored encrypted.
struct StorageServerInfo
{
    ID uiID = static_cast<ID>(-1);
    char szName[64 + 1] = {};
    int iLoginMode = 0;
    char szLoginAddress[64 + 1] = {};
    unsigned short usLoginPort = 0;
    char szUserName[64 + 1] = {};
    char szUserPwd[64 + 1] = {};
    char szLoginServerID[255 + 1] = {};
    char szSN[255 + 1] = {};
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them. Login data that cannot be encrypted is logged and nothing is written.
class StorageServerSession
{
public:
    StorageServerSession() = delete;

    // Appends every row whose login data decrypts; each other row is logged and left out.
    static void Query(std::vector<StorageServerInfo>& servers);
    static void Insert(const StorageServerInfo& server);
    // Every column but ID and SN of the row with that ID; the login data in plain.
    static void UpdateBasicInfo(const std::string& name, int loginMode, const std::string& loginAddress,
                                unsigned short loginPort, const std::string& userName, const std::string& password,
                                const std::string& loginServerId, ID id);
    // Every column but ID of the row with the record's ID.
    static void Update(const StorageServerInfo& server);
    // The server's event and guard rows stay.
    static void Remove(unsigned int id);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
