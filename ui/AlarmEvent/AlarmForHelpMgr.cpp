#include "ui/AlarmEvent/AlarmForHelpMgr.h"

namespace Tessel
{
AlarmForHelpMgr::AlarmForHelpMgr() = default;
AlarmForHelpMgr::~AlarmForHelpMgr() = default;

bool AlarmForHelpMgr::ReadVolume(int, unsigned int, unsigned short&) const
{
    return false;
}
bool AlarmForHelpMgr::WriteVolume(int, unsigned int, unsigned int, unsigned short)
{
    return false;
}
bool AlarmForHelpMgr::GetVolumnIn(int, unsigned short&) const
{
    return false;
}
bool AlarmForHelpMgr::SetVolumnIn(int, unsigned short)
{
    return false;
}
bool AlarmForHelpMgr::GetVolumnOut(int, unsigned short&) const
{
    return false;
}
bool AlarmForHelpMgr::SetVolumnOut(int, unsigned short)
{
    return false;
}
bool AlarmForHelpMgr::AssistantControl(int, EnumAssistantControl, bool)
{
    return false;
}
bool AlarmForHelpMgr::GetOtherStatus(int, EnumOtherStatus, bool&) const
{
    return false;
}
bool AlarmForHelpMgr::GetMaxRingTime(int, unsigned int&)
{
    return false;
}
bool AlarmForHelpMgr::GetCallWaitTime(int, unsigned short&)
{
    return false;
}
bool AlarmForHelpMgr::AlarmControl(int, EnumAlarmControl, EnumEmergenceType)
{
    return false;
}
bool AlarmForHelpMgr::DeviceIsBroadcast(tessel::IAbstractDevice*, int)
{
    return false;
}
bool AlarmForHelpMgr::StopDeviceBroadcast(tessel::IAbstractDevice*, int)
{
    return false;
}
bool AlarmForHelpMgr::CompareCameraID(std::string, unsigned int) const
{
    return false;
}
} // namespace Tessel
