#include <Vistrel/DBCheckImplHelper.h>

// The controller creates the client's databases from the client's own schema, through its connections.
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include <Journal/Journal.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QCoreApplication>

#include <filesystem>
#include <system_error>

namespace Vistrel
{
namespace
{
QString Text(const char* text)
{
    return QCoreApplication::translate("Vistrel::CDBCheckImplHelper", text);
}

// Moves a staged database over the one in use; no staged file is nothing to do.
bool TakeOverStaged(const std::string& name, bool& tookOver, QString& error)
{
    namespace fs = std::filesystem;
    const std::string folder = Tamber::FileUtil::GetCurExeDirUtf8();
    const fs::path staged = folder + "maintain/" + name;
    const fs::path target = folder + name;
    std::error_code code;
    tookOver = false;
    // A link is never followed into place: only a file written there counts.
    if (!fs::is_regular_file(fs::symlink_status(staged, code)))
    {
        return true;
    }
    fs::remove(target, code);
    fs::rename(staged, target, code);
    if (code)
    {
        error = Text("Failed to take over database %1.").arg(QString::fromStdString(name));
        TLOG_ERROR("Vistrel", "Failed to take over %s: %s", staged.string().c_str(), code.message().c_str());
        return false;
    }
    tookOver = true;
    return true;
}

tessel::CBaseDBConn* Connection(const std::string& name, tessel::DBSchema::Database& database)
{
    if (name == "Entity")
    {
        database = tessel::DBSchema::Database::Entity;
        return Tamber::CSingleton<tessel::CEntityDBConn>::Instance();
    }
    if (name == "System")
    {
        database = tessel::DBSchema::Database::System;
        return Tamber::CSingleton<tessel::CSystemDBConn>::Instance();
    }
    if (name == "Local")
    {
        database = tessel::DBSchema::Database::Local;
        return Tamber::CSingleton<tessel::CLocalDBConn>::Instance();
    }
    return nullptr;
}
} // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& error, const std::string& name) const
{
    tessel::DBSchema::Database database = tessel::DBSchema::Database::Entity;
    if (name != "Entity" && name != "System" && name != "Local")
    {
        Journal::Record("CDBCheckImplHelper::CheckSingleDBExisted", name, "unknown");
        error = Text("Unknown database %1.").arg(QString::fromStdString(name));
        return false;
    }
    bool tookOver = false;
    const bool staged = TakeOverStaged(name, tookOver, error);
    Journal::Record("CDBCheckImplHelper::CheckSingleDBExisted", name, tookOver ? "taken over" : "in place");
    if (!staged)
    {
        return false;
    }
    // The connection opens the file on first use, which creates a missing one; a file that is no database
    // (or cannot be opened) fails every statement, the first one too.
    tessel::CBaseDBConn* conn = Connection(name, database);
    if (!conn->Execute("SELECT COUNT(*) FROM sqlite_master"))
    {
        error = Text("Failed to open database %1.").arg(QString::fromStdString(name));
        return false;
    }
    if (!tessel::DBSchema::CreateMissingTables(*conn, database))
    {
        error = Text("Failed to create the tables of database %1.").arg(QString::fromStdString(name));
        return false;
    }
    if (database == tessel::DBSchema::Database::System && !tessel::PlanTemplateSession::InsertDefaultTemplates())
    {
        error = Text("Failed to write the default schedule templates.");
        return false;
    }
    return true;
}
} // namespace Vistrel
