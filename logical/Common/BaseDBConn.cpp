#include "logical/Common/BaseDBConn.h"

#include <Quarro/SQLite3.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "BaseDBConn";

void LogDatabaseError(const Quarro::CSQlite3Error& error)
{
    TLOG_FATAL(kLogCategory, "data base error, error code: %d, error message: %s", error.GetErrorCode(),
               error.GetErrorMessage().c_str());
}
} // namespace

CBaseDBConn::CBaseDBConn(const std::string& name, BracketMode mode)
    : m_conn(std::make_unique<Quarro::CSQLite3Conn>()), m_holdBrackets(mode == BracketMode::Held)
{
    try
    {
        m_conn->Open(Tamber::FileUtil::GetCurExeDirUtf8() + name, false, "");
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
    }
}

CBaseDBConn::~CBaseDBConn() = default;

bool CBaseDBConn::Execute(const std::string& sql)
{
    const auto gate = Gate();
    try
    {
        return m_conn->Execute(sql);
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

bool CBaseDBConn::Execute(const std::string& sql, Quarro::CSQLite3Recordset& rows)
{
    const auto gate = Gate();
    try
    {
        return m_conn->Execute(sql, rows);
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

bool CBaseDBConn::Execute(const std::string& sql, const Quarro::CSQLite3Params& params)
{
    const auto gate = Gate();
    try
    {
        return m_conn->Execute(sql, params);
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

bool CBaseDBConn::Execute(const std::string& sql, const Quarro::CSQLite3Params& params, Quarro::CSQLite3Recordset& rows)
{
    const auto gate = Gate();
    try
    {
        return m_conn->Execute(sql, params, rows);
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

bool CBaseDBConn::ForEachRow(const std::string& sql, const Quarro::CSQLite3Params& params, const RowReader& readRow)
{
    const auto gate = Gate();
    try
    {
        Quarro::CSQLite3Recordset rows;
        m_conn->Execute(sql, params, rows);
        for (; !rows.IsEOF(); rows.Next())
        {
            readRow(rows);
        }
        return true;
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

std::unique_lock<std::recursive_mutex> CBaseDBConn::Gate()
{
    return m_holdBrackets ? std::unique_lock<std::recursive_mutex>(m_gate)
                          : std::unique_lock<std::recursive_mutex>(m_gate, std::defer_lock);
}

bool CBaseDBConn::OwnsBracket() const
{
    return m_bracketOwner.load() == std::this_thread::get_id();
}

void CBaseDBConn::EndBracket()
{
    m_bracketOwner = std::thread::id();
    m_gate.unlock(); // the hold Begin took
}

bool CBaseDBConn::Begin()
{
    if (!m_holdBrackets)
    {
        return m_conn->Begin();
    }
    std::unique_lock<std::recursive_mutex> gate(m_gate);
    if (OwnsBracket() || !m_conn->Begin())
    {
        return false;
    }
    m_bracketOwner = std::this_thread::get_id();
    gate.release(); // held until the bracket ends
    return true;
}

bool CBaseDBConn::Commit()
{
    if (!m_holdBrackets)
    {
        return m_conn->Commit();
    }
    if (!OwnsBracket())
    {
        return false;
    }
    const bool committed = m_conn->Commit();
    if (!committed)
    {
        m_conn->Rollback();
    }
    EndBracket();
    return committed;
}

bool CBaseDBConn::Rollback()
{
    if (!m_holdBrackets)
    {
        return m_conn->Rollback();
    }
    if (!OwnsBracket())
    {
        return false;
    }
    const bool rolledBack = m_conn->Rollback();
    EndBracket();
    return rolledBack;
}
} // namespace tessel
