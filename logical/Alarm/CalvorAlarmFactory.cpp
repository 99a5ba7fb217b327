#include "logical/Alarm/CalvorAlarmFactory.h"

#include "logical/Alarm/CalvorAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <cstring>
#include <vector>

namespace tessel
{
namespace
{
const char* const kFactoryName = "CCalvorAlarmFactory";
const Alarm::AlarmType kDeviceEvent = static_cast<Alarm::AlarmType>(205500);
const Alarm::AlarmType kZoneEvent = static_cast<Alarm::AlarmType>(206000);
} // namespace

void CCalvorAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* /*alarmer*/, char* info, unsigned int length)
{
    if (info == nullptr)
    {
        details::LogRefusedAlarmRecord(kFactoryName, command, length, 1);
        return;
    }
    CCalvorAlarmTask* task =
        CCalvorAlarmTask::Take(kFactoryName, command, [this](const RawCalvorAlarm& raw) { ProduceEIT(raw); });
    if (task == nullptr)
    {
        return;
    }
    RawCalvorAlarm& raw = task->GetRaw();
    raw.iCommand = command;
    // A length bounds the text; without one the text ends at its zero, as the panel layer delivers it.
    raw.strText.assign(info, length != 0 ? ::strnlen(info, length) : std::strlen(info));
    PostAlarmTask(task);
}

// "<device ID>_<kind>_<zone>#<unused>_<description>_<time>": kind "1" is a zone event, any other a device
// event; further sections and fields are ignored.
void CCalvorAlarmFactory::ProduceEIT(const RawCalvorAlarm& raw)
{
    const std::vector<std::string> sections = Tamber::StringUtil::SplitString(raw.strText, "#");
    if (sections.size() < 2)
    {
        return;
    }
    const std::vector<std::string> source = Tamber::StringUtil::SplitString(sections[0], "_");
    const std::vector<std::string> event = Tamber::StringUtil::SplitString(sections[1], "_");
    if (source.size() < 3 || event.size() < 3)
    {
        return;
    }
    const int deviceID = StdStringToInt(source[0]);
    AbstractDeviceStruct device;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceID(
            device, static_cast<unsigned int>(deviceID)))
    {
        return;
    }
    const std::time_t occurred = static_cast<std::time_t>(StdStringToLong(event[2]));
    const bool zone = source[1] == "1";
    const Alarm::AlarmType type = zone ? kZoneEvent : kDeviceEvent;
    const IAlarm::ObjectType objectType = zone ? IAlarm::OBJECT_CALVOR_SECOND : IAlarm::OBJECT_CALVOR_FIRST;
    const int objectID = zone ? StdStringToInt(source[2]) : deviceID;
    details::PushOneAlarm(new CCalvorAlarm(type, objectType, device.uiDeviceID, static_cast<unsigned int>(objectID),
                                           std::string(), device.strDeviceName, occurred, device.strPluginID,
                                           event[1]));
}
} // namespace tessel
