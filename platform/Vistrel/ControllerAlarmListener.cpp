#include <Vistrel/ControllerAlarmListener.h>

#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include "controller/Plugin/ICamera.h"
#include "logical/Alarm/Alarm.h"

namespace Vistrel
{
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
    m_controller.PostAlarmUrl(alarmID, pulseNo, objectGUID, url, time, urlType);
}

void CControllerAlarmListener::Publish(const tessel::IAlarm* alarm, int kind)
{
    if (alarm == nullptr)
    {
        return;
    }
    QString linkCameraName;
    if (tessel::ICamera* camera = m_controller.GetICameraByID(alarm->GetCameraID()))
    {
        linkCameraName = QString::fromStdString(camera->GetCameraName());
    }
    // The record is the alarm centre's: everything is copied before the call returns.
    m_controller.PostAlarmEvent(std::make_shared<CClientAlarmEventPool>(
        *alarm, static_cast<CClientAlarmEventPool::Kind>(kind), linkCameraName));
}
} // namespace Vistrel
