#include "logical/Entity/DatabaseSession/StorageServerGuardSession.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

#include <vector>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}
} // namespace

bool StorageServerGuardSession::Query(bool& autoGuard, unsigned int storageServerId)
{
    std::vector<bool> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM StorageServerGuard WHERE StorageServerID = ?", {AsColumn(storageServerId)},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(row.GetInt(1) != 0); });
    if (!ok || read.empty())
    {
        return false;
    }
    autoGuard = read.front();
    return true;
}

void StorageServerGuardSession::Insert(bool autoGuard, unsigned int storageServerId)
{
    Conn().Execute("INSERT INTO StorageServerGuard (StorageServerID, AutoGuard) VALUES (?, ?)",
                   {AsColumn(storageServerId), AsColumn(autoGuard)});
}

void StorageServerGuardSession::Update(bool autoGuard, unsigned int storageServerId)
{
    Conn().Execute("UPDATE StorageServerGuard SET AutoGuard = ? WHERE StorageServerID = ?",
                   {AsColumn(autoGuard), AsColumn(storageServerId)});
}
} // namespace tessel
