#include "logical/Alarm/LampAlarmFactory.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <ctime>
#include <new>

namespace tessel
{
namespace Lampdetails
{
std::string GetAlarmDetails(int state)
{
    switch (state)
    {
    case 0:
        return g_struAlarmDetailsTranslation.m_strClose;
    case 1:
        return g_struAlarmDetailsTranslation.m_strOpen;
    default:
        return std::string();
    }
}
} // namespace Lampdetails

void CLampAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CLampAlarmTask* task = TakeRecordTask<RawLampAlarm>(
        "CLampAlarmFactory", [this](const RawLampAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawLampAlarm& raw = task->GetRaw();
    raw.uiPicID = ALARM_NO_ID;
    // The picture lives only during this call: copy it into the picture store now.
    if (raw.struRecord.dwPicDataLen != 0 && raw.struRecord.pPicData != nullptr)
    {
        raw.uiPicID = Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(
            reinterpret_cast<unsigned char*>(raw.struRecord.pPicData), raw.struRecord.dwPicDataLen, false);
    }
    raw.struRecord.pPicData = nullptr;
    const unsigned int picID = raw.uiPicID;
    if (!PostAlarmTask(task))
    {
        details::FreeKeptPicture(picID);
    }
}

void CLampAlarmFactory::ProduceEIT(const RawLampAlarm& raw)
{
    // Without a record to carry it, the picture kept at reception is ours to free.
    const auto freePicture = [&raw] { details::FreeKeptPicture(raw.uiPicID); };
    const unsigned int channelNo = raw.struRecord.byChannel;
    AbstractChannelStruct channel;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, channelNo, raw.GetLoginID()))
    {
        freePicture();
        TLOG_ERROR("[AlarmFactory]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo));
        return;
    }
    const std::time_t now = std::time(nullptr);
    IAlarm* alarm = nullptr;
    try
    {
        alarm = new CLampIntelAlarm(channel.strDeviceGUID, channel.strDeviceName, channel.eDeviceCategory,
                                    channel.strPluginID, now, channel.strChannelGUID, channel.strChannelName, now,
                                    Lampdetails::GetAlarmDetails(raw.struRecord.byLampState), raw.uiPicID);
    }
    catch (const std::bad_alloc&)
    {
        freePicture();
        throw;
    }
    details::PushOneAlarm(alarm);
}
} // namespace tessel
