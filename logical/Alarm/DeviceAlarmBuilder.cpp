#include "logical/Alarm/DeviceAlarmBuilder.h"

#include "logical/Device/AbstractDeviceStruct.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>

#include <ctime>

namespace tessel
{
namespace DeviceAlarmBuilder
{
namespace
{
struct KindRow
{
    std::uint32_t alarmType;
    Kind kinds[3]; // by generation
};

// Every type not listed makes no record in any generation.
const KindRow kKinds[] = {
    {0, {Kind::AlarmInput, Kind::AlarmInput, Kind::AlarmInput}},
    {1, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {2, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {3, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {4, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {5, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {6, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {7, {Kind::Device, Kind::Device, Kind::Device}},
    {8, {Kind::Device, Kind::Device, Kind::Device}},
    {9, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {10, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {12, {Kind::None, Kind::Disk, Kind::Disk}},
    {13, {Kind::None, Kind::Channel, Kind::Channel}},
    {15, {Kind::None, Kind::Channel, Kind::Channel}},
    {16, {Kind::None, Kind::Device, Kind::None}},
    {24, {Kind::None, Kind::Device, Kind::Device}},
    {25, {Kind::None, Kind::Device, Kind::Device}},
    {26, {Kind::None, Kind::Device, Kind::Device}},
    {28, {Kind::None, Kind::Channel, Kind::Channel}},
    {110000, {Kind::Offline, Kind::Offline, Kind::None}},
};

constexpr Alarm::AlarmType kAlarmSemaphore = static_cast<Alarm::AlarmType>(0);
// Channels of this type (and every channel after them in the device's list) get no channel alarm.
constexpr int kWalkEndChannelType = 2;

CInterfaceSet* Devices()
{
    return Tamber::CSingleton<CInterfaceSet>::Instance();
}
} // namespace

Kind KindOf(std::uint32_t alarmType, Generation generation)
{
    for (const KindRow& row : kKinds)
    {
        if (row.alarmType == alarmType)
        {
            return row.kinds[static_cast<int>(generation)];
        }
    }
    return Kind::None;
}

void AddAlarmInputAlarm(std::vector<IAlarm*>& out, int loginID, unsigned int inputNo)
{
    AbstractAlarmInputStruct input;
    if (!Devices()->GetAbstractAlarmInputStruct(input, inputNo, loginID))
    {
        return;
    }
    AlarmFactoryHelper::AppendAlarm(out,
                                    new CAlarmInputAlarm(kAlarmSemaphore, input.strDeviceGUID, input.strDeviceName,
                                                         input.eDeviceCategory, input.strPluginID, std::time(nullptr),
                                                         input.strAlarmInputGUID, input.strAlarmInputName));
}

void AddDiskAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type, const std::string& diskNames)
{
    AbstractNorvDeviceStruct device;
    if (!Devices()->GetAbstractDeviceStruct(device, loginID))
    {
        return;
    }
    auto* alarm = new CNoneObjectAlarm(type, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                                       device.strPluginID, std::time(nullptr));
    AlarmFactoryHelper::AppendAlarm(out, alarm);
    alarm->SetRelatedHDDNames(diskNames);
}

void AddChannelAlarms(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type, std::size_t count,
                      const std::function<bool(std::size_t)>& flagged)
{
    std::vector<AbstractChannelStruct> channels;
    if (!Devices()->GetAbstractChannelStructs(channels, loginID))
    {
        return;
    }
    const std::time_t now = std::time(nullptr);
    for (const AbstractChannelStruct& channel : channels)
    {
        // A number below the base wraps to a large index and ends the walk too.
        const unsigned int index =
            static_cast<unsigned int>(channel.iChannelNo) - static_cast<unsigned int>(channel.iStartAChanNo);
        if (channel.iChannelType == kWalkEndChannelType || index >= count)
        {
            break;
        }
        if (flagged(index))
        {
            AlarmFactoryHelper::AppendAlarm(out, new CChannelAlarm(type, channel.strDeviceGUID, channel.strDeviceName,
                                                                   channel.eDeviceCategory, channel.strPluginID, now,
                                                                   channel.strChannelGUID, channel.strChannelName,
                                                                   ALARM_NO_ID, ALARM_NO_ID));
        }
    }
}
} // namespace DeviceAlarmBuilder
} // namespace tessel
