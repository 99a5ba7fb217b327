#include "controller/Plugin/LocalDataManagerDelegate.h"

#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"

#include <Tamber/Singleton.h>

namespace tessel
{
ILocalFile* CLocalDataManagerDelegate::GetLocalFile() const
{
    return Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalFile();
}

ILogcalLog* CLocalDataManagerDelegate::GetLocalLog() const
{
    return Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
}
} // namespace tessel
