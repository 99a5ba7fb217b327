#include "controller/DBOperation/DBCheckImpl.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include <Tamber/Singleton.h>

#include <QCoreApplication>

namespace tessel
{
namespace
{
QString Text(const char* text)
{
    return QCoreApplication::translate("tessel::CDBCheckImpl", text);
}

// A connection that did not open (or a file that is no database) fails every statement, the first one too.
bool PrepareDatabase(CBaseDBConn& conn, DBSchema::Database database, const char* name, QString& error)
{
    if (!conn.Execute("SELECT COUNT(*) FROM sqlite_master"))
    {
        error = Text("Failed to open database %1.").arg(QString::fromLatin1(name));
        return false;
    }
    if (!DBSchema::CreateMissingTables(conn, database))
    {
        error = Text("Failed to create the tables of database %1.").arg(QString::fromLatin1(name));
        return false;
    }
    return true;
}
} // namespace

bool CDBCheckImpl::CheckDBExisted()
{
    m_error.clear();
    if (!PrepareDatabase(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity, "Entity",
                         m_error) ||
        !PrepareDatabase(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System, "System",
                         m_error) ||
        !PrepareDatabase(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local, "Local", m_error))
    {
        return false;
    }
    if (!PlanTemplateSession::InsertDefaultTemplates())
    {
        m_error = Text("Failed to write the default schedule templates.");
        return false;
    }
    return true;
}
} // namespace tessel
