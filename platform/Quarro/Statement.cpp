#include "Statement.h"

#include <Quarro/SQlite3Error.h>

#include <cctype>
#include <shared_mutex>

namespace Quarro::details
{
namespace
{
bool EqualNoCase(const std::string& left, const char* right)
{
    std::size_t i = 0;
    for (; i < left.size() && right[i] != '\0'; ++i)
    {
        const auto a = static_cast<unsigned char>(left[i]);
        const auto b = static_cast<unsigned char>(right[i]);
        if (a != b && std::tolower(a) != std::tolower(b))
        {
            return false;
        }
    }
    return i == left.size() && right[i] == '\0';
}
} // namespace

CStatement::CStatement(std::shared_ptr<CConnState> state, const std::string& sql, bool useCache, bool bound)
    : m_state(std::move(state)), m_sql(sql), m_bound(bound)
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    if (m_state->Db() == nullptr)
    {
        CConnState::RaiseNotOpen();
    }
    m_lease = m_state->Acquire(m_sql, useCache, m_bound);
}

CStatement::~CStatement()
{
    m_state->Release(m_sql, m_lease);
}

void CStatement::Bind(const CSQLite3Params& params, bool copy)
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    if (m_state->Db() == nullptr)
    {
        CConnState::RaiseNotOpen();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lease.copiedValues = m_lease.copiedValues || copy;
    m_state->Bind(m_lease.stmt, params, copy, m_sql, m_bound);
}

bool CStatement::StepLocked()
{
    m_eof = true; // stays so when the step raises
    m_eof = !m_state->Step(m_lease.stmt, m_sql, m_bound);
    return !m_eof;
}

bool CStatement::Step()
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state->Db() == nullptr)
    {
        m_eof = true;
        CConnState::RaiseNotOpen();
    }
    return StepLocked();
}

bool CStatement::IsEOF() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eof;
}

int CStatement::ColumnCount() const
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state->Db() == nullptr || m_lease.stmt == nullptr)
    {
        return 0;
    }
    return sqlite3_column_count(m_lease.stmt);
}

std::string CStatement::ColumnName(int col) const
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state->Db() == nullptr)
    {
        CConnState::RaiseNotOpen();
    }
    if (m_lease.stmt == nullptr || col < 0 || col >= sqlite3_column_count(m_lease.stmt))
    {
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range: " + std::to_string(col));
    }
    const char* name = sqlite3_column_name(m_lease.stmt, col);
    return name != nullptr ? name : std::string();
}

int CStatement::FindColumn(const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state->Db() == nullptr || m_lease.stmt == nullptr)
    {
        return -1;
    }
    const int count = sqlite3_column_count(m_lease.stmt);
    int caseless = -1;
    for (int col = 0; col < count; ++col)
    {
        const char* columnName = sqlite3_column_name(m_lease.stmt, col);
        if (columnName == nullptr)
        {
            continue;
        }
        if (name == columnName)
        {
            return col;
        }
        if (caseless < 0 && EqualNoCase(name, columnName))
        {
            caseless = col;
        }
    }
    return caseless;
}

template <class F> auto CStatement::OnRow(int col, F&& read) const
{
    std::shared_lock<std::shared_mutex> lifetime(m_state->Lifetime());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state->Db() == nullptr)
    {
        CConnState::RaiseNotOpen();
    }
    if (m_eof)
    {
        throw CSQlite3Error(SQLITE_RANGE, "no current row");
    }
    if (col < 0 || col >= sqlite3_data_count(m_lease.stmt))
    {
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range: " + std::to_string(col));
    }
    return read(m_lease.stmt);
}

int CStatement::Type(int col) const
{
    return OnRow(col, [col](sqlite3_stmt* stmt) { return sqlite3_column_type(stmt, col); });
}

long long CStatement::Int64(int col) const
{
    return OnRow(col, [col](sqlite3_stmt* stmt) { return static_cast<long long>(sqlite3_column_int64(stmt, col)); });
}

double CStatement::Double(int col) const
{
    return OnRow(col, [col](sqlite3_stmt* stmt) { return sqlite3_column_double(stmt, col); });
}

std::string CStatement::Bytes(int col, bool blob) const
{
    return OnRow(col,
                 [col, blob](sqlite3_stmt* stmt)
                 {
                     // The pointer first, then the size: that order keeps the size of the converted form.
                     const void* data = blob ? sqlite3_column_blob(stmt, col) : sqlite3_column_text(stmt, col);
                     const int size = sqlite3_column_bytes(stmt, col);
                     if (data == nullptr || size <= 0)
                     {
                         return std::string();
                     }
                     return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
                 });
}
} // namespace Quarro::details
