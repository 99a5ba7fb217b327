#include "logical/System/DatabaseSession/AutoRunSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

void AutoRunSession::GetAutoRunCfg(bool& enable)
{
    bool read = enable;
    const bool ok = Conn().ForEachRow("SELECT * FROM AutoRun;", {},
                                      [&read](const Quarro::CSQLite3Recordset& row) { read = row.GetInt(0) != 0; });
    if (ok)
    {
        enable = read;
    }
}

bool AutoRunSession::SetAutoRunCfg(bool enable)
{
    return WriteInTransaction<AutoRunSession>(
        [enable]
        {
            return Conn().Execute("DELETE FROM AutoRun;") &&
                   Conn().Execute("INSERT INTO AutoRun (EnableAutoRun) VALUES (?);", {enable ? 1 : 0});
        });
}

bool AutoRunSession::Begin()
{
    return Conn().Begin();
}

bool AutoRunSession::Commit()
{
    return Conn().Commit();
}

bool AutoRunSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
