#include "logical/Alarm/AlarmFactoryHelper.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <ctime>
#include <memory>

namespace tessel
{
namespace
{
const char* const kLogCategory = "[AlarmFactory]";

constexpr std::int32_t kTranscoder = 8;

bool GetsOfflineAlarm(Device::DeviceCategory category)
{
    switch (static_cast<std::int32_t>(category))
    {
    case Device::ENCODE_DEVICE:
    case Device::DECODE_DEVICE:
    case Device::STORAGE_SERVER:
    case Device::CASCADE_SERVER:
    case kTranscoder:
        return true;
    default:
        return false;
    }
}
} // namespace

namespace AlarmFactoryHelper
{
bool CreateSimpleAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type)
{
    AbstractNorvDeviceStruct device;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, loginID))
    {
        return false;
    }
    AppendAlarm(out, new CNoneObjectAlarm(type, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                                          device.strPluginID, std::time(nullptr)));
    return true;
}

bool CreateDeviceOfflineAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type)
{
    AbstractNorvDeviceStruct device;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, loginID) ||
        !GetsOfflineAlarm(device.eDeviceCategory))
    {
        return false;
    }
    AppendAlarm(out, details::NewDeviceInfoAlarm(type, device, std::string()));
    return true;
}

void AppendAlarm(std::vector<IAlarm*>& out, IAlarm* alarm)
{
    std::unique_ptr<IAlarm> owned(alarm);
    out.push_back(alarm);
    owned.release();
}

void PushAlarms(std::vector<IAlarm*>& alarms)
{
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    for (IAlarm*& slot : alarms)
    {
        // A record leaves the list only once the centre took it: should a later push fail, the list's guard
        // discards what was not pushed and never what the centre holds.
        center->PushAlarm(slot);
        slot = nullptr;
    }
    alarms.clear();
}
} // namespace AlarmFactoryHelper

CAlarmListGuard::~CAlarmListGuard()
{
    for (IAlarm* alarm : m_alarms)
    {
        delete alarm;
    }
    m_alarms.clear();
}

bool PostAlarmTask(Tamber::CTask* task)
{
    return Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->PostTask(task);
}

namespace details
{
void LogRefusedAlarmRecord(const char* factory, int command, unsigned int length, std::size_t expected)
{
    TLOG_ERROR(kLogCategory, "%s refused an alarm record: command 0x%x, length %u, expected %u.", factory, command,
               length, static_cast<unsigned int>(expected));
}

void LogAlarmTaskNoMemory(const char* factory, int command)
{
    TLOG_ERROR(kLogCategory, "%s dropped an alarm: no memory for its task, command 0x%x.", factory, command);
}

void LogAlarmProductionNoMemory()
{
    TLOG_ERROR(kLogCategory, "An alarm was dropped: no memory for its records.");
}

void LogAlarmProductionFailed(const char* factory, const char* what)
{
    TLOG_ERROR(kLogCategory, "%s dropped an alarm: its production failed: %s.", factory,
               what != nullptr ? what : "unknown exception");
}
} // namespace details
} // namespace tessel
