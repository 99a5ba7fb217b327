/*
 * Turns the alarm centre's callbacks into self-contained events for the controller. Starts, ends
 * and pulses go through Publish, which asks the controller for the linked camera's name, has
 * ClientAlarmEventReader::Read copy the alarm and posts the result. Picture URLs skip that path
 * and are posted as they come. The listener keeps nothing between calls, so an event and a URL
 * that belongs to it are related through the alarm ID and pulse number that both carry.
 */
#include <Vistrel/ControllerAlarmListener.h>

#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include "controller/Plugin/ICamera.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/IntelAlarmInfoSource.h"

namespace Vistrel
{
std::unique_ptr<CClientAlarmEventPool> ClientAlarmEventReader::Read(const tessel::IAlarm& alarm,
                                                                    CClientAlarmEventPool::Kind kind,
                                                                    const QString& linkCameraName)
{
    std::unique_ptr<CClientAlarmEventPool> pool(new CClientAlarmEventPool(kind));
    pool->m_uiAlarmID = alarm.GetAlarmID();
    pool->m_iAlarmType = static_cast<int>(alarm.GetAlarmType());
    pool->m_iObjectType = static_cast<int>(alarm.GetObjectType());
    pool->m_uiObjectID = alarm.GetObjectID();
    pool->m_strObjectGUID = alarm.GetObjectGUID();
    pool->m_strObjectName = QString::fromStdString(alarm.GetObjectName());
    pool->m_strDeviceGUID = alarm.GetAbstrctDeviceGUID();
    pool->m_strDeviceName = QString::fromStdString(alarm.GetDeviceName());
    pool->m_eDeviceCategory = alarm.GetDeviceCategory();
    pool->m_strPluginID = alarm.GetPluginID();
    // Set whatever the alarm's object is; m_uiCameraID below takes the same ID only when the
    // object is itself a channel.
    pool->m_uiLinkCameraID = alarm.GetCameraID();
    pool->m_strLinkCameraName = linkCameraName;
    pool->m_tAlarmTime = alarm.GetOccurredTime();
    // An alarm without a last pulse thus reports its own time as the pulse time; the pulse block
    // below overwrites it.
    pool->m_tPulseTime = pool->m_tAlarmTime;
    pool->m_iPictureUrlType = static_cast<int>(alarm.GetAlarmPictureUrlType());
    pool->m_iFireScanWaitMode = alarm.GetFireScanWaitMode();
    pool->m_vecSubChannelIDs = alarm.GetSubChannelIDs();

    // The object type decides which specific ID is filled. A door alarm, for example, puts its
    // object GUID in m_strACSObjectID and does not touch m_strChannelGUID here. Other types have
    // just the general object fields set above.
    switch (alarm.GetObjectType())
    {
    case tessel::IAlarm::OBJECT_CHANNEL:
    case tessel::IAlarm::OBJECT_CHANNEL_URL:
    case tessel::IAlarm::OBJECT_QUELT_CHANNEL:
        pool->m_uiCameraID = alarm.GetCameraID();
        pool->m_strChannelGUID = alarm.GetObjectGUID();
        break;
    case tessel::IAlarm::OBJECT_ALARM_INPUT:
        pool->m_uiAlarmInputID = alarm.GetObjectID();
        break;
    case tessel::IAlarm::OBJECT_ACS_DEVICE:
    case tessel::IAlarm::OBJECT_ACS_DOOR:
    case tessel::IAlarm::OBJECT_ACS_CARD_READER:
    case tessel::IAlarm::OBJECT_ACS_ALARM_INPUT:
    case tessel::IAlarm::OBJECT_ACS_ZONE:
        pool->m_strACSObjectID = alarm.GetObjectGUID();
        break;
    default:
        break;
    }

    if (const tessel::IAlarmPulse* pulse = alarm.GetLastAlarmPulse())
    {
        pool->m_tPulseTime = pulse->GetTriggerTime();
        pool->m_uiPulseNo = pulse->GetPulseNo();
    }
    if (const tessel::IAlarmDetails* details = alarm.GetAlarmDetails())
    {
        pool->m_iAlarmDetailType = details->GetDetailsType();
        pool->m_strAlarmDetail = QString::fromStdString(details->GetDetails());
        // The cast gives null for details of another kind, and the region number and CID code then
        // keep their initial values.
        if (const auto* info = dynamic_cast<const tessel::IDeviceInfoAlarmDetails*>(details))
        {
            pool->m_uiRegionNo = info->GetRegionNo();
            pool->m_strCIDCode = info->GetCIDCode();
            // A channel GUID taken from the alarm's own object wins; the details supply one only
            // where the switch left it empty, as for an alarm input.
            if (pool->m_strChannelGUID.empty())
            {
                pool->m_strChannelGUID = info->GetChannelGUID();
            }
        }
    }
    // Tested separately from the intel cast below, not as an alternative to it: an alarm that
    // implements both interfaces fills both blocks.
    if (const auto* acs = dynamic_cast<const tessel::IAcsAlarm*>(&alarm))
    {
        pool->m_stACSData = acs->GetAcsAlarmData();
    }
    if (const auto* intel = dynamic_cast<const tessel::IIntelAlarmInfoSource*>(&alarm))
    {
        pool->m_stIntelData = intel->GetIntelAlarmInfoData();
    }
    for (const auto& buffer : alarm.GetAlarmPicBufferInfo())
    {
        CClientAlarmEventPool::Picture picture;
        // A buffer without bytes still gets an entry, so its rectangles and flag are kept and the
        // entries follow the alarm's order. This QByteArray constructor copies the bytes, so the
        // picture does not depend on the alarm's buffer.
        if (buffer.pPicData != nullptr && buffer.uiPicLen > 0)
        {
            picture.data =
                QByteArray(reinterpret_cast<const char*>(buffer.pPicData), static_cast<int>(buffer.uiPicLen));
        }
        picture.vecRects = buffer.vecRects;
        picture.llFlag = buffer.llFlag;
        pool->m_vecPictures.push_back(picture);
    }
    return pool;
}

void CControllerAlarmListener::BeginAlarm(const tessel::IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_START);
}

void CControllerAlarmListener::EndAlarm(const tessel::IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_END);
}

void CControllerAlarmListener::AlarmPulseCallBack(const tessel::IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_PULSE);
}

void CControllerAlarmListener::SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time,
                                           const std::string& objectGUID, const std::string& url, unsigned int urlType)
{
    // The order changes here: time is third in the callback but fifth in PostAlarmUrl, after both
    // strings.
    m_controller.PostAlarmUrl(alarmID, pulseNo, objectGUID, url, time, urlType);
}

// kind must be a CClientAlarmEventPool::Kind value, as it is cast back without a check.
void CControllerAlarmListener::Publish(const tessel::IAlarm* alarm, int kind)
{
    if (alarm == nullptr)
    {
        return;
    }
    QString linkCameraName;
    // A camera the controller cannot find does not stop the alarm: the event goes out with an
    // empty camera name and the ID still set.
    if (tessel::ICamera* camera = m_controller.GetICameraByID(alarm->GetCameraID()))
    {
        linkCameraName = QString::fromStdString(camera->GetCameraName());
    }
    // The record is the alarm centre's: everything is copied before the call returns.
    m_controller.PostAlarmEvent(
        ClientAlarmEventReader::Read(*alarm, static_cast<CClientAlarmEventPool::Kind>(kind), linkCameraName));
}
} // namespace Vistrel
