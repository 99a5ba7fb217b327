#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace Quarro
{
namespace details
{
class CStatement;
}

// The rows of one query, read one at a time from the running statement (nothing is read ahead).
// Constructed empty by the caller and filled by CSQLite3Conn::Execute; after it the record set stands on
// the first row, or reports its end. An empty record set, or one whose query failed, reports its end at once.
// Copies share one cursor: Next on any copy moves all of them. Columns count from 0; reading a column that
// does not exist, or reading while at the end, raises CSQlite3Error (SQLITE_RANGE).
class CSQLite3Recordset
{
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();

    bool IsEOF() const;
    // Moves to the next row; at the end it stays there. A failing step raises and leaves the set at its end.
    void Next();

    int GetColumnCount() const;
    std::string GetColumnName(int col) const;

    bool IsNull(int col) const;
    int GetInt(int col) const; // low 32 bits; 0 for NULL
    long long GetInt64(int col) const;
    double GetDouble(int col) const;
    std::string GetString(int col) const; // empty for NULL
    std::string GetBlob(int col) const;
    time_t GetDateTime(int col) const; // text "YYYY-MM-DD hh:mm:ss" in local time; an integer column as is
    time_t GetTime(int col) const;     // text "hh:mm:ss"; an integer column as is

    // By column name (exact, else ASCII case-insensitive); an unknown name raises.
    bool IsNull(const std::string& name) const;
    int GetInt(const std::string& name) const;
    long long GetInt64(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    std::string GetBlob(const std::string& name) const;
    time_t GetDateTime(const std::string& name) const;
    time_t GetTime(const std::string& name) const;

private:
    friend class CSQLite3Conn;

    int ColumnOf(const std::string& name) const;

    std::shared_ptr<details::CStatement> m_statement;
};
} // namespace Quarro
