#pragma once
// Table StorageServerGuard of the "Entity" database: whether a storage server is guarded automatically, one
// row per server.

namespace tessel
{
// Static operations only. Failures are logged by the connection.
class StorageServerGuardSession
{
public:
    StorageServerGuardSession() = delete;

    // True with the flag of the server's first row; false, the flag left as it was, when there is no row or
    // the query failed.
    static bool Query(bool& autoGuard, unsigned int storageServerId);
    static void Insert(bool autoGuard, unsigned int storageServerId);
    // Every row of the server.
    static void Update(bool autoGuard, unsigned int storageServerId);
};
} // namespace tessel
