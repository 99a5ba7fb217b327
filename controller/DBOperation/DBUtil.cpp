#include "controller/DBOperation/DBUtil.h"

#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QFile>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DBOperation";
} // namespace

bool CDBUtil::RevertDefaultDB(QString& /*message*/)
{
    const QString folder = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
    for (const char* name : {"Entity", "System"})
    {
        const QString path = folder + QString::fromLatin1(name);
        if (!QFile::remove(path))
        {
            TLOG_WARN(kLogCategory, "RevertDefaultDB, Failed to remove file error, file: %s",
                      path.toUtf8().constData());
        }
    }
    return true;
}
} // namespace tessel
