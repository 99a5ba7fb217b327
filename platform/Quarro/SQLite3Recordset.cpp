#include <Quarro/SQLite3Recordset.h>

#include "Statement.h"

#include <Quarro/SQlite3Error.h>
#include <Tamber/TimeUtil.h>

namespace Quarro
{
namespace
{
const details::CStatement& Require(const std::shared_ptr<details::CStatement>& statement)
{
    if (!statement)
    {
        throw CSQlite3Error(SQLITE_RANGE, "no current row");
    }
    return *statement;
}
} // namespace

CSQLite3Recordset::CSQLite3Recordset() = default;
CSQLite3Recordset::~CSQLite3Recordset() = default;

bool CSQLite3Recordset::IsEOF() const
{
    return !m_statement || m_statement->IsEOF();
}

void CSQLite3Recordset::Next()
{
    if (!IsEOF())
    {
        m_statement->Step();
    }
}

int CSQLite3Recordset::GetColumnCount() const
{
    return m_statement ? m_statement->ColumnCount() : 0;
}

std::string CSQLite3Recordset::GetColumnName(int col) const
{
    if (!m_statement)
    {
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range: " + std::to_string(col));
    }
    return m_statement->ColumnName(col);
}

int CSQLite3Recordset::ColumnOf(const std::string& name) const
{
    const int col = m_statement ? m_statement->FindColumn(name) : -1;
    if (col < 0)
    {
        throw CSQlite3Error(SQLITE_RANGE, "no such column: " + name);
    }
    return col;
}

bool CSQLite3Recordset::IsNull(int col) const
{
    return Require(m_statement).Type(col) == SQLITE_NULL;
}

int CSQLite3Recordset::GetInt(int col) const
{
    // Low 32 bits, so an unsigned ID stored whole reads back as its 32-bit pattern.
    return static_cast<int>(static_cast<unsigned int>(Require(m_statement).Int64(col)));
}

long long CSQLite3Recordset::GetInt64(int col) const
{
    return Require(m_statement).Int64(col);
}

double CSQLite3Recordset::GetDouble(int col) const
{
    return Require(m_statement).Double(col);
}

std::string CSQLite3Recordset::GetString(int col) const
{
    return Require(m_statement).Bytes(col, false);
}

std::string CSQLite3Recordset::GetBlob(int col) const
{
    return Require(m_statement).Bytes(col, true);
}

time_t CSQLite3Recordset::GetDateTime(int col) const
{
    const details::CStatement& statement = Require(m_statement);
    switch (statement.Type(col))
    {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return static_cast<time_t>(statement.Int64(col));
    default:
        return Tamber::TimeUtil::StrDatetime2TimeT(statement.Bytes(col, false));
    }
}

time_t CSQLite3Recordset::GetTime(int col) const
{
    const details::CStatement& statement = Require(m_statement);
    switch (statement.Type(col))
    {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return static_cast<time_t>(statement.Int64(col));
    default:
        return Tamber::TimeUtil::StrTime2TimeT(statement.Bytes(col, false));
    }
}

bool CSQLite3Recordset::IsNull(const std::string& name) const
{
    return IsNull(ColumnOf(name));
}

int CSQLite3Recordset::GetInt(const std::string& name) const
{
    return GetInt(ColumnOf(name));
}

long long CSQLite3Recordset::GetInt64(const std::string& name) const
{
    return GetInt64(ColumnOf(name));
}

double CSQLite3Recordset::GetDouble(const std::string& name) const
{
    return GetDouble(ColumnOf(name));
}

std::string CSQLite3Recordset::GetString(const std::string& name) const
{
    return GetString(ColumnOf(name));
}

std::string CSQLite3Recordset::GetBlob(const std::string& name) const
{
    return GetBlob(ColumnOf(name));
}

time_t CSQLite3Recordset::GetDateTime(const std::string& name) const
{
    return GetDateTime(ColumnOf(name));
}

time_t CSQLite3Recordset::GetTime(const std::string& name) const
{
    return GetTime(ColumnOf(name));
}
} // namespace Quarro
