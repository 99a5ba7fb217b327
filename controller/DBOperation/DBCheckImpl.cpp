/*
 * Prepares the client's databases in a fixed order and turns the first failure into a readable
 * reason. CheckDBExisted stops at the first step that returns false and passes m_strError to each
 * step for the reason. PrepareDatabase picks a shared connection by file name, makes sure the file
 * answers a query, and then adds tables and default rows through the logic layer. When that query
 * fails, a separate read-only probe finds out why.
 */
#include "controller/DBOperation/DBCheckImpl.h"

#include "controller/DBOperation/DBOperationDefine.h"
#include "controller/DBOperation/DBUpdateEarlierVersion.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include <Dovrel/DBUpdate.h>
#include <Quarro/SQLite3.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Singleton.h>

#include <QCoreApplication>
#include <QDebug>

namespace tessel
{
namespace
{
// The strings are looked up under the helper class's context, so a translation filed under
// CDBCheckImpl would not be found.
QString Text(const char* text)
{
    return QCoreApplication::translate("Vistrel::CDBCheckImplHelper", text);
}

// An unknown name gives nullptr and leaves database as the caller set it, so the pointer has to be
// tested before database is used.
CBaseDBConn* Connection(const std::string& name, DBSchema::Database& database)
{
    if (name == ENTITY_DB_NAME)
    {
        database = DBSchema::Database::Entity;
        return Tamber::CSingleton<CEntityDBConn>::Instance();
    }
    if (name == SYSTEM_DB_NAME)
    {
        database = DBSchema::Database::System;
        return Tamber::CSingleton<CSystemDBConn>::Instance();
    }
    if (name == LOCAL_DB_NAME)
    {
        database = DBSchema::Database::Local;
        return Tamber::CSingleton<CLocalDBConn>::Instance();
    }
    return nullptr;
}
} // namespace

bool CDBCheckImpl::CheckDBExisted()
{
    const QString folder = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
    if (!CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strError, folder + "NetSys.db", true) ||
        !CheckSingleDBExisted(m_strError, ENTITY_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: checking database System";
    if (!CheckSingleDBExisted(m_strError, SYSTEM_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: checking database Local";
    if (!CheckSingleDBExisted(m_strError, LOCAL_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: converting ResourceSys.db";
    return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(m_strError, folder + "ResourceSys.db", true);
}

namespace
{
// What SQLite says of the file, read-only so a damaged file stays as it is.
std::string WhyUnusable(const std::string& path)
{
    try
    {
        Quarro::CSQLite3Conn probe;
        probe.Open(path, true, std::string());
        probe.Execute("PRAGMA quick_check");
        // Reached when SQLite opens the file and runs the check without raising an error, so the
        // probe has no reason of its own to give.
        return "unreadable";
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
}
} // namespace

bool CDBCheckImpl::PrepareDatabase(QString& error, const std::string& name) const
{
    DBSchema::Database database = DBSchema::Database::Entity;
    CBaseDBConn* conn = Connection(name, database);
    // The connection opens the file on first use, which creates a missing one; a file that is no database
    // (or cannot be opened) fails every statement, the first one too.
    if (conn == nullptr || !conn->Execute("SELECT COUNT(*) FROM sqlite_master"))
    {
        const std::string path = Tamber::FileUtil::GetCurExeDirUtf8() + name;
        const QString reason = QString::fromStdString(WhyUnusable(path));
        // The path and the reason are put in with one two-value arg() call below, which fills both
        // places in one pass, so a "%2" inside the path stays as it is.
        const QString where = QString::fromStdString(path);
        // SQLite's text names the file mostly; the path is added where it does not.
        error = Text("Failed to open database %1.").arg(QString::fromStdString(name)) + QLatin1Char(' ') +
                (reason.contains(where) ? reason : Text("%1: %2").arg(where, reason));
        return false;
    }
    if (!DBSchema::CreateMissingTables(*conn, database))
    {
        error = Text("Failed to create the tables of database %1.").arg(QString::fromStdString(name));
        return false;
    }
    // This has to follow the creation of the tables, since rows cannot be written before their
    // table exists. Entity and Local skip the call.
    if (database == DBSchema::Database::System && !PlanTemplateSession::InsertDefaultTemplates())
    {
        error = Text("Failed to write the default schedule templates.");
        return false;
    }
    return true;
}

// On failure the library's message replaces what error held; on success error is left alone.
bool CDBCheckImpl::DBUpdate(QString& error, const std::string& first, const std::string& second) const
{
    Dovrel::CDBUpdate update;
    if (update.ImportData(first, second))
    {
        return true;
    }
    error = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}
} // namespace tessel
