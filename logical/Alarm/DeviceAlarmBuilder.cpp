#include "logical/Alarm/DeviceAlarmBuilder.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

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
    Alarm::AlarmType alarmType;
    Kind kinds[3]; // by generation
};

// Every type not listed makes no record in any generation.
const KindRow kKinds[] = {
    {Alarm::AlarmSemaphore, {Kind::AlarmInput, Kind::AlarmInput, Kind::AlarmInput}},
    {Alarm::AlarmHDDFull, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {Alarm::AlarmSignalLoss, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmMotionDetection, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmHDDNotFormatted, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {Alarm::AlarmHDDReadAndWriteFailed, {Kind::Disk, Kind::Disk, Kind::Disk}},
    {Alarm::AlarmMaskAlarm, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmVideoStandardMismatch, {Kind::Device, Kind::Device, Kind::Device}},
    {Alarm::AlarmIllegalAccess, {Kind::Device, Kind::Device, Kind::Device}},
    {Alarm::AlarmVidoSignalExcepted, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmRecordExcepted, {Kind::Channel, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmRaidExcepted, {Kind::None, Kind::Disk, Kind::Disk}},
    {Alarm::AlarmResolutionNotMatch, {Kind::None, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmVCADetection, {Kind::None, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmPOEPower, {Kind::None, Kind::Device, Kind::None}},
    {Alarm::AlarmFaceLibraryHDDException, {Kind::None, Kind::Device, Kind::Device}},
    {Alarm::AlarmFaceLibraryChange, {Kind::None, Kind::Device, Kind::Device}},
    {Alarm::AlarmFaceLibraryPictureChange, {Kind::None, Kind::Device, Kind::Device}},
    {Alarm::AlarmCameraAngleExpection, {Kind::None, Kind::Channel, Kind::Channel}},
    {Alarm::AlarmDeviceOffline, {Kind::Offline, Kind::Offline, Kind::None}},
};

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
        if (static_cast<std::uint32_t>(row.alarmType) == alarmType)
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
    AlarmFactoryHelper::AppendAlarm(out, new CAlarmInputAlarm(Alarm::AlarmSemaphore, input.strDeviceGUID,
                                                              input.strDeviceName, input.eDeviceCategory,
                                                              input.strPluginID, std::time(nullptr),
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
