#include "logical/Alarm/AlarmStorageDetectionFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Singleton.h>

#include <ctime>

namespace tessel
{
namespace Storagedetails
{
std::string GetAlarmDetails(int status, int badSectors, int powerFailures)
{
    const AlarmDetailsTranslation& texts = g_struAlarmDetailsTranslation;
    const std::string* word = &texts.m_strUnknownHealth;
    switch (status)
    {
    case 0:
        word = &texts.m_strGood;
        break;
    case 1:
        word = &texts.m_strBad;
        break;
    case 2:
        word = &texts.m_strDamaged;
        break;
    default:
        break;
    }
    return texts.m_strStatus + ":" + *word + "," + texts.m_strBadSectorNumber + ":" + IntToStdString(badSectors) + "," +
           texts.m_strAbnormalPowerFailureTimes + ":" + IntToStdString(powerFailures);
}
} // namespace Storagedetails

void CAlarmStorageDetectionFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawStorgaeAlarm>("CAlarmStorageDetectionFactory", this, command, alarmer, info, length);
}

void CAlarmStorageDetectionFactory::ProduceEIT(const RawStorgaeAlarm& raw)
{
    const DAXO_STORAGE_DETECTION_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, record.byChannel,
                                                                                 raw.GetLoginID()))
    {
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::string text = Storagedetails::GetAlarmDetails(record.byHealthStatus, record.wBadSectorNumber,
                                                             record.wAbnormalPowerFailureTimes);
    details::PushOneAlarm(new CStorageAlarm(channel.strDeviceGUID, channel.strDeviceName, channel.eDeviceCategory,
                                            channel.strPluginID, now, channel.strChannelGUID, channel.strChannelName,
                                            now, text, ALARM_NO_ID));
}
} // namespace tessel
