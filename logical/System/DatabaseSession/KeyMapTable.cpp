#include "logical/System/DatabaseSession/KeyMapTable.h"

#include "logical/Common/SystemDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel::KeyMapTable
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}
} // namespace

bool Query(const char* selectAll, int keyCount, int* operations)
{
    bool applied = false;
    Conn().ForEachRow(selectAll, {},
                      [&](const Quarro::CSQLite3Recordset& row)
                      {
                          const int key = row.GetInt(0);
                          if (key >= 0 && key < keyCount)
                          {
                              operations[key] = row.GetInt(1);
                              applied = true;
                          }
                      });
    return applied;
}

bool ClearAndInsert(const char* deleteAll, const char* insertRow, int keyCount, const int* operations)
{
    if (!Conn().Execute(deleteAll))
    {
        return false;
    }
    for (int key = 0; key < keyCount; ++key)
    {
        if (!Conn().Execute(insertRow, {key, operations[key]}))
        {
            return false;
        }
    }
    return true;
}
} // namespace tessel::KeyMapTable
