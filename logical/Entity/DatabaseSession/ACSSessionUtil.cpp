#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace ACSSessionUtil
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

bool QueryMaxID(const std::string& table, unsigned int& maxId)
{
    unsigned int largest = 0;
    // The table name is one of the sessions' own; no outside text reaches the statement.
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM " + table, {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

unsigned int QueryMaxID(const std::string& table)
{
    unsigned int maxId = 0;
    return QueryMaxID(table, maxId) ? maxId : 0;
}
} // namespace ACSSessionUtil
} // namespace tessel
