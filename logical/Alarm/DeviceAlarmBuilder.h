#pragma once
// The production steps that the three generations of classic device alarm records share: which record an
// alarm type makes, and the alarm-input, disk and channel builders. The flags are read from the task's
// copy: an entry counts only when it is exactly 1.

#include "logical/Alarm/AlarmFactoryHelper.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessel
{
class IAlarm;

namespace DeviceAlarmBuilder
{
enum class Generation
{
    First,  // command 0x1100
    Second, // command 0x4000
    Third   // command 0x4007
};

enum class Kind
{
    None,
    AlarmInput,
    Disk,
    Channel,
    Device,
    Offline
};

Kind KindOf(std::uint32_t alarmType, Generation generation);

// One alarm-input record for input `inputNo` of the device; nothing when the input is not known.
void AddAlarmInputAlarm(std::vector<IAlarm*>& out, int loginID, unsigned int inputNo);
// One device record carrying the disk names ("HDD1 HDD3", empty when none); nothing when the device is
// not known.
void AddDiskAlarm(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type, const std::string& diskNames);
// One channel record per flagged channel, in the device's channel order. The walk ends at a channel of
// type 2 or at one whose index (number minus the device's channel-number base) is `count` or more.
void AddChannelAlarms(std::vector<IAlarm*>& out, int loginID, Alarm::AlarmType type, std::size_t count,
                      const std::function<bool(std::size_t)>& flagged);

template <typename Flag> std::string DiskNames(const Flag* flags, std::size_t count)
{
    std::string names;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (flags[i] == 1)
        {
            names += names.empty() ? "HDD" : " HDD";
            names += std::to_string(i + 1);
        }
    }
    return names;
}

// The records of one classic alarm, appended to `out`, by the kind its type has in that generation.
template <typename Flag>
void Produce(std::vector<IAlarm*>& out, Generation generation, int loginID, std::uint32_t alarmType,
             unsigned int inputNo, const Flag* channels, std::size_t channelCount, const Flag* disks,
             std::size_t diskCount)
{
    // Device codes are alarm types unchanged.
    const auto type = static_cast<Alarm::AlarmType>(alarmType);
    switch (KindOf(alarmType, generation))
    {
    case Kind::AlarmInput:
        AddAlarmInputAlarm(out, loginID, inputNo);
        break;
    case Kind::Disk:
        AddDiskAlarm(out, loginID, type, DiskNames(disks, diskCount));
        break;
    case Kind::Channel:
        AddChannelAlarms(out, loginID, type, channelCount, [channels](std::size_t i) { return channels[i] == 1; });
        break;
    case Kind::Device:
        AlarmFactoryHelper::CreateSimpleAlarm(out, loginID, type);
        break;
    case Kind::Offline:
        AlarmFactoryHelper::CreateDeviceOfflineAlarm(out, loginID, type);
        break;
    case Kind::None:
        break;
    }
}

// Makes the records of one classic alarm whose record lists channels and disks as flag arrays, and hands
// them to the alarm centre.
template <typename Flag, std::size_t Channels, std::size_t Disks>
void PushClassicAlarms(Generation generation, int loginID, std::uint32_t alarmType, unsigned int inputNo,
                       const Flag (&channels)[Channels], const Flag (&disks)[Disks])
{
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    Produce(alarms, generation, loginID, alarmType, inputNo, channels, Channels, disks, Disks);
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace DeviceAlarmBuilder
} // namespace tessel
