#include "logical/Local/LocalDataManager.h"

#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/Local/OperationLogSession.h"

#include <Tamber/Singleton.h>

namespace tessel
{
CLocalDataManager::CLocalDataManager() = default;

CLocalDataManager::~CLocalDataManager() = default;

void CLocalDataManager::InitManager()
{
    m_pLocalFile = std::make_unique<CLocalFile>();
    m_pLocalLog = std::make_unique<CLocalLog>();
    Tamber::CSingleton<CMessageLoopForLog>::Instance()->Start();
    m_pLocalLog->ClearExpiredLog();
}

void CLocalDataManager::UninitManager()
{
    Tamber::CSingleton<CMessageLoopForLog>::Instance()->Stop();
    if (m_pLocalLog)
    {
        // A batch whose commit came too late for the stopping writer is still open: its writes stay.
        OperationLogSession::Commit();
    }
    m_pLocalFile.reset();
    m_pLocalLog.reset();
}
} // namespace tessel
