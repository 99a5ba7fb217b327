#include "controller/Plugin/ControllerAlarmListener.h"

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/ClientAlarmEventReader.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QString>

#include <memory>

namespace tessel
{
using Vistrel::CClientAlarmEventPool;

void CControllerAlarmListener::Attach(CPublicClientController& controller)
{
    controller.SetAlarmListener(std::make_shared<CControllerAlarmListener>(controller));
}

void CControllerAlarmListener::BeginAlarm(const IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_START);
}

void CControllerAlarmListener::EndAlarm(const IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_END);
}

void CControllerAlarmListener::AlarmPulseCallBack(const IAlarm* alarm)
{
    Publish(alarm, CClientAlarmEventPool::ALARM_PULSE);
}

void CControllerAlarmListener::SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time,
                                           const std::string& objectGUID, const std::string& url, unsigned int urlType)
{
    m_controller.PostAlarmUrl(alarmID, pulseNo, objectGUID, url, time, urlType);
}

void CControllerAlarmListener::Publish(const IAlarm* alarm, int kind)
{
    if (alarm == nullptr)
    {
        return;
    }
    QString linkCameraName;
    if (ICamera* camera = m_controller.GetICameraByID(alarm->GetCameraID()))
    {
        linkCameraName = QString::fromStdString(camera->GetCameraName());
    }
    // The record is the alarm centre's: everything is copied before the call returns.
    m_controller.PostAlarmEvent(ClientAlarmEventReader::Read(*alarm, static_cast<CClientAlarmEventPool::Kind>(kind),
                                                             linkCameraName,
                                                             m_controller.GetAlarmTypeName(alarm->GetAlarmType())));
}
} // namespace tessel
