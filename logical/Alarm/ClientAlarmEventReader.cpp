#include "logical/Alarm/ClientAlarmEventReader.h"

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/IntelAlarmInfoSource.h"

#include <utility>

namespace tessel
{
using Vistrel::CClientAlarmEventPool;

std::unique_ptr<CClientAlarmEventPool> ClientAlarmEventReader::Read(const IAlarm& alarm,
                                                                    CClientAlarmEventPool::Kind kind,
                                                                    const QString& linkCameraName,
                                                                    const QString& alarmName)
{
    CClientAlarmEventPool::Record record;
    record.m_uiAlarmID = alarm.GetAlarmID();
    record.m_iAlarmType = static_cast<int>(alarm.GetAlarmType());
    record.m_strAlarmName = alarmName;
    record.m_iObjectType = static_cast<int>(alarm.GetObjectType());
    record.m_uiObjectID = alarm.GetObjectID();
    record.m_strObjectGUID = alarm.GetObjectGUID();
    record.m_strObjectName = QString::fromStdString(alarm.GetObjectName());
    record.m_strDeviceGUID = alarm.GetAbstrctDeviceGUID();
    record.m_strDeviceName = QString::fromStdString(alarm.GetDeviceName());
    record.m_eDeviceCategory = alarm.GetDeviceCategory();
    record.m_strPluginID = alarm.GetPluginID();
    record.m_uiLinkCameraID = alarm.GetCameraID();
    record.m_strLinkCameraName = linkCameraName;
    record.m_tAlarmTime = alarm.GetOccurredTime();
    record.m_tPulseTime = record.m_tAlarmTime;
    record.m_iPictureUrlType = static_cast<int>(alarm.GetAlarmPictureUrlType());
    record.m_iFireScanWaitMode = alarm.GetFireScanWaitMode();
    record.m_vecSubChannelIDs = alarm.GetSubChannelIDs();

    switch (alarm.GetObjectType())
    {
    case IAlarm::OBJECT_CHANNEL:
    case IAlarm::OBJECT_CHANNEL_URL:
    case IAlarm::OBJECT_QUELT_CHANNEL:
        record.m_uiCameraID = alarm.GetCameraID();
        record.m_strChannelGUID = alarm.GetObjectGUID();
        break;
    case IAlarm::OBJECT_ALARM_INPUT:
        record.m_uiAlarmInputID = alarm.GetObjectID();
        break;
    case IAlarm::OBJECT_ACS_DEVICE:
    case IAlarm::OBJECT_ACS_DOOR:
    case IAlarm::OBJECT_ACS_CARD_READER:
    case IAlarm::OBJECT_ACS_ALARM_INPUT:
    case IAlarm::OBJECT_ACS_ZONE:
        record.m_strACSObjectID = alarm.GetObjectGUID();
        break;
    default:
        break;
    }

    if (const IAlarmPulse* pulse = alarm.GetLastAlarmPulse())
    {
        record.m_tPulseTime = pulse->GetTriggerTime();
        record.m_uiPulseNo = pulse->GetPulseNo();
    }
    if (const IAlarmDetails* details = alarm.GetAlarmDetails())
    {
        record.m_iAlarmDetailType = details->GetDetailsType();
        record.m_strAlarmDetail = QString::fromStdString(details->GetDetails());
        if (const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(details))
        {
            record.m_uiRegionNo = info->GetRegionNo();
            record.m_strCIDCode = info->GetCIDCode();
            if (record.m_strChannelGUID.empty())
            {
                record.m_strChannelGUID = info->GetChannelGUID();
            }
        }
    }
    if (const auto* acs = dynamic_cast<const IAcsAlarm*>(&alarm))
    {
        record.m_stACSData = acs->GetAcsAlarmData();
    }
    if (const auto* intel = dynamic_cast<const IIntelAlarmInfoSource*>(&alarm))
    {
        record.m_stIntelData = intel->GetIntelAlarmInfoData();
    }
    for (const auto& buffer : alarm.GetAlarmPicBufferInfo())
    {
        CClientAlarmEventPool::Picture picture;
        if (buffer.pPicData != nullptr && buffer.uiPicLen > 0)
        {
            picture.data =
                QByteArray(reinterpret_cast<const char*>(buffer.pPicData), static_cast<int>(buffer.uiPicLen));
        }
        picture.vecRects = buffer.vecRects;
        picture.llFlag = buffer.llFlag;
        record.m_vecPictures.push_back(picture);
    }
    return std::make_unique<CClientAlarmEventPool>(kind, std::move(record));
}
} // namespace tessel
