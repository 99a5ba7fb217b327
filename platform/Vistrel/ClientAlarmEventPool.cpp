#include <Vistrel/ClientAlarmEventPool.h>

#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/IntelAlarmInfoSource.h"

namespace Vistrel
{
CClientAlarmEventPool::CClientAlarmEventPool(const tessel::IAlarm& alarm, Kind kind, const QString& linkCameraName,
                                             QObject* parent)
    : QObject(parent), m_eKind(kind)
{
    m_uiAlarmID = alarm.GetAlarmID();
    m_iAlarmType = static_cast<int>(alarm.GetAlarmType());
    m_iObjectType = static_cast<int>(alarm.GetObjectType());
    m_uiObjectID = alarm.GetObjectID();
    m_strObjectGUID = alarm.GetObjectGUID();
    m_strObjectName = QString::fromStdString(alarm.GetObjectName());
    m_strDeviceGUID = alarm.GetAbstrctDeviceGUID();
    m_strDeviceName = QString::fromStdString(alarm.GetDeviceName());
    m_eDeviceCategory = alarm.GetDeviceCategory();
    m_strPluginID = alarm.GetPluginID();
    m_uiLinkCameraID = alarm.GetCameraID();
    m_strLinkCameraName = linkCameraName;
    m_tAlarmTime = alarm.GetOccurredTime();
    m_tPulseTime = m_tAlarmTime;
    m_iPictureUrlType = static_cast<int>(alarm.GetAlarmPictureUrlType());
    m_iFireScanWaitMode = alarm.GetFireScanWaitMode();
    m_vecSubChannelIDs = alarm.GetSubChannelIDs();

    switch (alarm.GetObjectType())
    {
    case tessel::IAlarm::OBJECT_CHANNEL:
    case tessel::IAlarm::OBJECT_CHANNEL_URL:
    case tessel::IAlarm::OBJECT_QUELT_CHANNEL:
        m_uiCameraID = alarm.GetCameraID();
        m_strChannelGUID = alarm.GetObjectGUID();
        break;
    case tessel::IAlarm::OBJECT_ALARM_INPUT:
        m_uiAlarmInputID = alarm.GetObjectID();
        break;
    case tessel::IAlarm::OBJECT_ACS_DEVICE:
    case tessel::IAlarm::OBJECT_ACS_DOOR:
    case tessel::IAlarm::OBJECT_ACS_CARD_READER:
    case tessel::IAlarm::OBJECT_ACS_ALARM_INPUT:
    case tessel::IAlarm::OBJECT_ACS_ZONE:
        m_strACSObjectID = alarm.GetObjectGUID();
        break;
    default:
        break;
    }

    if (const tessel::IAlarmPulse* pulse = alarm.GetLastAlarmPulse())
    {
        m_tPulseTime = pulse->GetTriggerTime();
        m_uiPulseNo = pulse->GetPulseNo();
    }
    if (const tessel::IAlarmDetails* details = alarm.GetAlarmDetails())
    {
        m_iAlarmDetailType = details->GetDetailsType();
        m_strAlarmDetail = QString::fromStdString(details->GetDetails());
        if (const auto* info = dynamic_cast<const tessel::IDeviceInfoAlarmDetails*>(details))
        {
            m_uiRegionNo = info->GetRegionNo();
            m_strCIDCode = info->GetCIDCode();
            if (m_strChannelGUID.empty())
            {
                m_strChannelGUID = info->GetChannelGUID();
            }
        }
    }
    if (const auto* acs = dynamic_cast<const tessel::IAcsAlarm*>(&alarm))
    {
        m_stACSData = acs->GetAcsAlarmData();
    }
    if (const auto* intel = dynamic_cast<const tessel::IIntelAlarmInfoSource*>(&alarm))
    {
        m_stIntelData = intel->GetIntelAlarmInfoData();
    }
    for (const auto& buffer : alarm.GetAlarmPicBufferInfo())
    {
        Picture picture;
        if (buffer.pPicData != nullptr && buffer.uiPicLen > 0)
        {
            picture.data =
                QByteArray(reinterpret_cast<const char*>(buffer.pPicData), static_cast<int>(buffer.uiPicLen));
        }
        picture.vecRects = buffer.vecRects;
        picture.llFlag = buffer.llFlag;
        m_vecPictures.push_back(picture);
    }
}

std::vector<tessel::AlarmPictureBufferInfo> CClientAlarmEventPool::GetAlarmPicBufferInfo() const
{
    std::vector<tessel::AlarmPictureBufferInfo> buffers;
    buffers.reserve(m_vecPictures.size());
    for (const Picture& picture : m_vecPictures)
    {
        tessel::AlarmPictureBufferInfo buffer;
        if (!picture.data.isEmpty())
        {
            // The record's field is not const; the bytes are never written through it.
            buffer.pPicData = reinterpret_cast<unsigned char*>(const_cast<char*>(picture.data.constData()));
            buffer.uiPicLen = static_cast<unsigned int>(picture.data.size());
        }
        buffer.vecRects = picture.vecRects;
        buffer.llFlag = picture.llFlag;
        buffers.push_back(buffer);
    }
    return buffers;
}
} // namespace Vistrel
