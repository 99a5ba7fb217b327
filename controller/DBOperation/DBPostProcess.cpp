#include "controller/DBOperation/DBPostProcess.h"

#include "controller/DBOperation/DBOperationDefine.h"

#include <Dovrel/NorvDeviceUpdate.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <string>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DBPostProcess";
} // namespace

bool DBPostProcessV260()
{
    const std::string folder = Tamber::FileUtil::GetCurExeDirUtf8();
    Dovrel::CNorvDeviceUpdate update;
    if (!update.CanUpdate())
    {
        return true;
    }
    struct Step
    {
        const std::string& name;
        bool (Dovrel::CNorvDeviceUpdate::*run)(const std::string&);
        const char* failure;
    };
    const Step steps[] = {
        {ENTITY_DB_NAME, &Dovrel::CNorvDeviceUpdate::UpdateEntityDB,
         "DBPostProcessV260 error, failed to UpdateEntityDB."},
        {LOCAL_DB_NAME, &Dovrel::CNorvDeviceUpdate::UpdateLocalDB, "DBPostProcessV260 error, failed to ImportLocalDB."},
        {SYSTEM_DB_NAME, &Dovrel::CNorvDeviceUpdate::UpdateSystemDB,
         "DBPostProcessV260 error, failed to ImportSystemDB."},
    };
    for (const Step& step : steps)
    {
        const std::string path = folder + step.name;
        if (ZUX_AccessFile(path.c_str(), ZUX_ACCESS_EXIST) == 0 && !(update.*step.run)(path))
        {
            TLOG_ERROR(kLogCategory, "%s", step.failure);
            return false;
        }
    }
    return true;
}

void ClearDBProcessCache()
{
    Dovrel::CNorvDeviceUpdate update;
    if (update.CanUpdate())
    {
        update.ClearCache();
    }
}
} // namespace tessel
