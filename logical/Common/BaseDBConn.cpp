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

CBaseDBConn::CBaseDBConn(const std::string& name) : m_conn(std::make_unique<Quarro::CSQLite3Conn>())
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

bool CBaseDBConn::Begin()
{
    try
    {
        return m_conn->Begin();
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}

bool CBaseDBConn::Commit()
{
    try
    {
        return m_conn->Commit();
    }
    catch (const Quarro::CSQlite3Error& error)
    {
        LogDatabaseError(error);
        return false;
    }
}
} // namespace tessel
