#include "logical/NetworkComm/BroadcastDelDeviceTask.h"

#include "logical/NetworkComm/BroadcastCtrl.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Singleton.h>

namespace tessel::details
{
void CBroadcastDelDeviceTask::Exec()
{
    BroadcastStateParam param;
    param.iHandle = m_iHandle;
    if (DAXO_DelDVR_V30(m_iHandle))
    {
        param.iState = BroadcastStateParam::STATE_DEVICE_REMOVED;
    }
    else
    {
        param.iState = BroadcastStateParam::STATE_REMOVE_FAILED;
        param.iFailed = 1;
        param.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
    Tamber::CSingleton<CBroadcastCtrl>::Instance()->AddToNotifyQueue(param);
}
} // namespace tessel::details
