#pragma once
// What the access-control sessions of the "Entity" database share: the connection, the largest ID of a table,
// and result sets that are kept only when read whole.

#include "logical/Common/BaseDBConn.h"

#include <string>
#include <vector>

namespace tessel
{
namespace ACSSessionUtil
{
CBaseDBConn& Conn();

// False (maxId untouched) when the query failed, so that no ID is handed out from it.
bool QueryMaxID(const std::string& table, unsigned int& maxId);
// 0 for an empty table and also when the query failed.
unsigned int QueryMaxID(const std::string& table);

// Appends what read makes of each row; nothing when the query failed on the way.
template <typename Record, typename Reader>
void Append(std::vector<Record>& out, const std::string& sql, const Quarro::CSQLite3Params& params, Reader read)
{
    std::vector<Record> rows;
    if (Conn().ForEachRow(sql, params,
                          [&rows, &read](const Quarro::CSQLite3Recordset& row) { rows.push_back(read(row)); }))
    {
        out.insert(out.end(), rows.begin(), rows.end());
    }
}
} // namespace ACSSessionUtil
} // namespace tessel
