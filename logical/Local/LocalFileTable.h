#pragma once
// What the file-index tables of the "Local" database (PictureFile, VideoFile) share: rows found by one
// condition or by camera, the largest ID and removal by ID. Their rows start with ID and CameraID and carry
// OccurTime; only the record type and its reading differ.

#include "logical/Common/BaseDBConn.h"
#include "logical/Local/LocalDBUtil.h"

#include <Quarro/SQLite3.h>

#include <string>
#include <utility>
#include <vector>

namespace tessel
{
// Only the table name and conditions of our own are put into the statements; every value is bound.
template <typename Record> class CLocalFileTable
{
public:
    using Reader = Record (*)(const Quarro::CSQLite3Recordset&);

    constexpr CLocalFileTable(const char* table, Reader read) : m_table(table), m_read(read) {}

    // The row of lowest ID that matches; false (out untouched) when none does or the query failed.
    bool QueryOne(Record& out, const std::string& condition, const Quarro::CSQLite3Params& params) const
    {
        bool found = false;
        Record record;
        const bool ok = LocalDBUtil::Conn().ForEachRow(Select() + condition + " ORDER BY ID LIMIT 1", params,
                                                       [this, &record, &found](const Quarro::CSQLite3Recordset& row)
                                                       {
                                                           record = m_read(row);
                                                           found = true;
                                                       });
        if (ok && found)
        {
            out = record;
        }
        return ok && found;
    }

    // Empties out, then the rows of the listed cameras (none for an empty list) in (OccurTime, ID) order;
    // with from and to only those in that range, both included. Out stays empty when the query failed.
    void QueryCameras(std::vector<Record>& out, const std::vector<unsigned int>& cameraIDs, const long* from,
                      const long* to) const
    {
        out.clear();
        if (cameraIDs.empty())
        {
            return;
        }
        Quarro::CSQLite3Params params;
        for (unsigned int cameraID : cameraIDs)
        {
            params.emplace_back(LocalDBUtil::AsColumn(cameraID));
        }
        std::string sql = Select() + "CameraID IN (" + LocalDBUtil::Placeholders(cameraIDs.size()) + ")";
        if (from != nullptr && to != nullptr)
        {
            sql += " AND OccurTime >= ? AND OccurTime <= ?";
            params.emplace_back(LocalDBUtil::DateTime(*from));
            params.emplace_back(LocalDBUtil::DateTime(*to));
        }
        sql += " ORDER BY OccurTime, ID";
        std::vector<Record> read;
        if (LocalDBUtil::Conn().ForEachRow(
                sql, params, [this, &read](const Quarro::CSQLite3Recordset& row) { read.push_back(m_read(row)); }))
        {
            out = std::move(read);
        }
    }

    void Remove(unsigned int id) const
    {
        LocalDBUtil::Conn().Execute(std::string("DELETE FROM ") + m_table + " WHERE ID = ?",
                                    {LocalDBUtil::AsColumn(id)});
    }

    // 0 for an empty table and when the query failed.
    unsigned int QueryMaxID() const
    {
        unsigned int largest = 0;
        LocalDBUtil::Conn().ForEachRow(std::string("SELECT MAX(ID) FROM ") + m_table, {},
                                       [&largest](const Quarro::CSQLite3Recordset& row)
                                       { largest = static_cast<unsigned int>(row.GetInt(0)); });
        return largest;
    }

private:
    std::string Select() const { return std::string("SELECT * FROM ") + m_table + " WHERE "; }

    const char* m_table;
    Reader m_read;
};
} // namespace tessel
