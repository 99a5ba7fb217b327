#include "logical/Alarm/IntelligentAlarm.h"

#include <utility>

namespace tessel
{
TESSEL_ALARM_POOL_DEFINE(CStandUpAlarm);
TESSEL_ALARM_POOL_DEFINE(CPeopleCountAlarm);
TESSEL_ALARM_POOL_DEFINE(CPersonDensityAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceSnapIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CVQDExIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CLampIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CStorageAlarm);
TESSEL_ALARM_POOL_DEFINE(CVehicleDetectionIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CMixedTrafficDetectionIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CBlackListIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CWhiteListIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CTemperatureDiffAlarm);
TESSEL_ALARM_POOL_DEFINE(CShipsDetectionAlarm);
TESSEL_ALARM_POOL_DEFINE(CSmokeDetectionIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CSmokeFireDetectionIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceSnapBlackListIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceSnapWhiteListIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceThermometryIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CTemperatureAlarm);
TESSEL_ALARM_POOL_DEFINE(CHumanSnapAlarm);
TESSEL_ALARM_POOL_DEFINE(CPanoramicLinkageIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CHighFrequencyAlarm);
TESSEL_ALARM_POOL_DEFINE(CFireDetectionIntelAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceSnapSmartAlarm);
TESSEL_ALARM_POOL_DEFINE(CFaceContrastAlarm);

namespace
{
constexpr Alarm::AlarmType Type(std::int32_t code)
{
    return static_cast<Alarm::AlarmType>(code);
}

std::string FaceContrastPulseUrl(const IntelAlarmInfoStruct& info)
{
    return info.strScenePicUrl + "##" + info.strLibraryPicUrl;
}
} // namespace

CFaceThermometryIntelAlarm::CFaceThermometryIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                       Device::DeviceCategory category, const std::string& pluginID,
                                                       std::time_t occurredTime, const std::string& channelGUID,
                                                       const std::string& channelName, std::time_t triggerTime,
                                                       const std::string& details, unsigned int picID,
                                                       unsigned int picID2, float value1, float value2)
    : CIntelDetailsAlarm(Type(100110), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                         channelName, triggerTime, picID, picID2, details, value1, value2)
{
}

CTemperatureAlarm::CTemperatureAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                     Device::DeviceCategory category, const std::string& pluginID,
                                     std::time_t occurredTime, const std::string& channelGUID,
                                     const std::string& channelName, std::time_t triggerTime,
                                     const std::string& details, unsigned int picID, unsigned int picID2,
                                     unsigned int preset, unsigned int regionID, const std::string& curThmp)
    : CIntelDetailsAlarm(Type(1002), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                         triggerTime, picID, picID2, details, preset, regionID, triggerTime, curThmp)
{
}

CHumanSnapAlarm::CHumanSnapAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                 Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                 const std::string& channelGUID, const std::string& channelName,
                                 std::time_t triggerTime, const std::string& details, unsigned int picID,
                                 std::vector<unsigned int> picSubIDs,
                                 const std::vector<AlarmPictureBufferInfo>& picBuffers)
    : CIntelDetailsAlarm(Type(100104), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                         channelName, triggerTime, picID, ALARM_NO_ID, details),
      m_vecPicSubIDs(std::move(picSubIDs)), m_vecPicBuffers(picBuffers)
{
}

CPanoramicLinkageIntelAlarm::CPanoramicLinkageIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                         Device::DeviceCategory category, const std::string& pluginID,
                                                         std::time_t occurredTime, const std::string& channelGUID,
                                                         const std::string& channelName, std::time_t triggerTime,
                                                         const std::string& details, unsigned int picID,
                                                         std::vector<unsigned int> picSubIDs)
    : CIntelDetailsAlarm(Type(100105), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                         channelName, triggerTime, picID, ALARM_NO_ID, details),
      m_vecPicSubIDs(std::move(picSubIDs))
{
}

CHighFrequencyAlarm::CHighFrequencyAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                         Device::DeviceCategory category, const std::string& pluginID,
                                         std::time_t occurredTime, const std::string& channelGUID,
                                         const std::string& channelName, std::time_t triggerTime,
                                         const std::string& details, unsigned int picID,
                                         const std::vector<AlarmPictureBufferInfo>& picBuffers,
                                         IntelAlarmInfoStruct info)
    : CIntelDetailsAlarm(Type(100112), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                         channelName, triggerTime, picID, ALARM_NO_ID, details),
      m_vecPicBuffers(picBuffers)
{
    SetIntelAlarmInfoData(info);
}

CFireDetectionIntelAlarm::CFireDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                   Device::DeviceCategory category, const std::string& pluginID,
                                                   std::time_t occurredTime, const std::string& channelGUID,
                                                   const std::string& channelName, std::time_t triggerTime,
                                                   const std::string& details, unsigned int picID,
                                                   std::vector<std::string> subChannelIDs, unsigned int picID2,
                                                   unsigned int fireScanWaitMode)
    : CIntelDetailsAlarm(Type(100801), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                         channelName, triggerTime, picID, picID2, details),
      m_vecSubChannelIDs(std::move(subChannelIDs)), m_uiFireScanWaitMode(fireScanWaitMode)
{
}

CFaceSnapSmartAlarm::CFaceSnapSmartAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                         Device::DeviceCategory category, const std::string& pluginID,
                                         std::time_t occurredTime, const std::string& channelGUID,
                                         const std::string& channelName, const std::string& details, unsigned int picID)
    : CChannelAlarm(Type(1001), deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                    picID, ALARM_NO_ID),
      m_details(details)
{
}

CFaceContrastAlarm::CFaceContrastAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID,
                                       const std::string& deviceName, Device::DeviceCategory category,
                                       const std::string& pluginID, std::time_t occurredTime,
                                       const std::string& channelGUID, const std::string& channelName,
                                       std::time_t triggerTime, const std::string& details, unsigned int picID,
                                       std::vector<unsigned int> picSubIDs,
                                       const std::vector<AlarmPictureBufferInfo>& picBuffers,
                                       const IntelAlarmInfoStruct& info)
    : CChannelIntelUrlAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                            channelName, triggerTime, FaceContrastPulseUrl(info), info),
      m_details(details), m_uiFacePicID(picID), m_vecPicSubIDs(std::move(picSubIDs)), m_vecPicBuffers(picBuffers)
{
    // The pulse URL is never empty; without either picture URL the pictures are known by ID.
    if (info.strScenePicUrl.empty() && info.strLibraryPicUrl.empty())
    {
        SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
    }
}
} // namespace tessel
