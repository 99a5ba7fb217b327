#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel::test
{
void CEntityTableTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    m_log.Clear();
}

std::vector<std::map<std::string, std::string>> CEntityTableTest::StoredRows(const std::string& sql,
                                                                             const Quarro::CSQLite3Params& params) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("Entity"), true, "");
    Quarro::CSQLite3Recordset rows;
    file.Execute(sql, params, rows);
    std::vector<std::map<std::string, std::string>> result;
    for (; !rows.IsEOF(); rows.Next())
    {
        std::map<std::string, std::string>& row = result.emplace_back();
        for (int col = 0; col < rows.GetColumnCount(); ++col)
        {
            row[rows.GetColumnName(col)] = rows.GetString(col);
        }
    }
    return result;
}

std::map<std::string, std::string> CEntityTableTest::StoredRow(const std::string& table, long long id) const
{
    const auto rows = StoredRows("SELECT * FROM " + table + " WHERE ID = ?", {id});
    return rows.size() == 1 ? rows[0] : std::map<std::string, std::string>();
}

void CEntityTableTest::Execute(const std::string& sql)
{
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(sql)) << sql;
}
} // namespace tessel::test
