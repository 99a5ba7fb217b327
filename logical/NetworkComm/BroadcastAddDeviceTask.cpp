#include "logical/NetworkComm/BroadcastAddDeviceTask.h"

#include "logical/NetworkComm/BroadcastCtrl.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Singleton.h>

namespace tessel::details
{
void CBroadcastAddDeviceTask::Exec()
{
    BroadcastStateParam param;
    const int handle = DAXO_AddDVR_V30(m_iLoginID, static_cast<unsigned int>(m_iVoiceChannel));
    param.iLoginID = m_iLoginID;
    param.iVoiceChannel = m_iVoiceChannel;
    if (handle == -1)
    {
        param.iState = BroadcastStateParam::STATE_ADD_FAILED;
        param.iFailed = 1;
        param.iErrorCode = static_cast<int>(DAXO_GetLastError());
    }
    else
    {
        param.iState = BroadcastStateParam::STATE_DEVICE_ADDED;
        param.iHandle = handle;
    }
    Tamber::CSingleton<CBroadcastCtrl>::Instance()->AddToNotifyQueue(param);
}
} // namespace tessel::details
