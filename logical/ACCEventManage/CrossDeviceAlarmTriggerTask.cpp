#include "logical/ACCEventManage/CrossDeviceAlarmTriggerTask.h"

#include "logical/ACCEventManage/CrossDeviceLinkManager.h"

namespace TESSEL
{
void CCrossDeviceAlarmTriggerTask::Exec()
{
    CCrossDeviceLinkManager* link = Tamber::CSingleton<CCrossDeviceLinkManager>::Instance();
    for (const auto& target : m_listTargets)
    {
        const std::string& host = target->IdTargetHost;
        for (int alarmOut : target->LinkAlarmOut)
        {
            link->SetAlarmOutputOpen(host, alarmOut);
        }
        for (int door : target->LinkDoorOpen)
        {
            link->SetDoorOpen(host, door);
        }
        for (int door : target->LinkDoorClose)
        {
            link->SetDoorClose(host, door);
        }
        for (int door : target->LinkDoorOpenAlways)
        {
            link->SetDoorNormallyOpen(host, door);
        }
        for (int door : target->LinkDoorCloseAlways)
        {
            link->SetDoorNormallyClose(host, door);
        }
    }
}
} // namespace TESSEL
