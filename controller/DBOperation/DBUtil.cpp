/*
 * Resets two databases to defaults on a stored request, which is dropped only when both files are
 * gone.
 */
#include "controller/DBOperation/DBUtil.h"

#include "controller/DBOperation/DBOperationDefine.h"

#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QFile>
#include <QSettings>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DBOperation";
const char kRestoreDefaultKey[] = "RestoreDefaultPara";

QString PathOf(const std::string& name)
{
    // Nothing is put between the two parts, so the folder text has to end in a separator.
    return QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8() + name);
}
} // namespace

bool CDBUtil::RevertDefaultDB(QString& /*message*/)
{
    for (const std::string* name : {&ENTITY_DB_NAME, &SYSTEM_DB_NAME})
    {
        const QString path = PathOf(*name);
        // QFile::remove is also false for a file that does not exist, so an absent database logs
        // this warning too.
        if (!QFile::remove(path))
        {
            TLOG_WARN(kLogCategory, "RevertDefaultDB, Failed to remove file error, file: %s",
                      path.toUtf8().constData());
        }
    }
    return true;
}

bool CDBUtil::IsRestoreDefaultRequested()
{
    QSettings settings("TesselKelva", "");
    return settings.value(kRestoreDefaultKey, false).toBool();
}

void CDBUtil::FinishRestoreDefault()
{
    // Has to run before the databases are made anew, because either file being present counts as a
    // reset not done.
    if (QFile::exists(PathOf(ENTITY_DB_NAME)) || QFile::exists(PathOf(SYSTEM_DB_NAME)))
    {
        TLOG_WARN(kLogCategory, "RevertDefaultDB not done, the reset stays requested for the next start.");
        return;
    }
    QSettings settings("TesselKelva", "");
    settings.remove(kRestoreDefaultKey);
}
} // namespace tessel
