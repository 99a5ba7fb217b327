#include <DaxoSDK/Private.h>

#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoVcaRuleRecords.h>
#include <DaxoSDK/Sim.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace
{
constexpr unsigned int kAlarmOutRead = 1026;
constexpr unsigned int kAlarmOutHolidayRead = 1250;
constexpr unsigned int kIPAlarmOutRead = 6185;
constexpr unsigned int kFaceRead = 3352;
constexpr unsigned int kAlarmInRead = 6181;
constexpr unsigned int kAlarmInHolidayRead = 1248;
constexpr unsigned int kExceptionRead = 6177;
constexpr int kLocalPorts = 32;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
constexpr std::uint32_t kHandleAlarmOut = 0x08;

bool HasLocalOutput(const DaxoSim::Device& device, int number)
{
    return std::any_of(device.alarmOutputs.begin(), device.alarmOutputs.end(),
                       [number](const DaxoSim::AlarmPort& port) { return port.number == number; });
}

int LocalOutputs(const DaxoSim::Device& device)
{
    return static_cast<int>(std::count_if(device.alarmOutputs.begin(), device.alarmOutputs.end(),
                                          [](const DaxoSim::AlarmPort& port)
                                          { return port.number >= 1 && port.number <= kLocalPorts; }));
}

// Output slot n of the alarm-output records: local output n + 1 below 32, IP alarm output n - 32 from there.
bool HasOutputSlot(const DaxoSim::Device& device, int slot)
{
    if (slot < 0)
    {
        return false;
    }
    if (slot < kLocalPorts)
    {
        return HasLocalOutput(device, slot + 1);
    }
    return static_cast<std::size_t>(slot - kLocalPorts) < device.ipAlarmOutputs.size();
}

bool HasIPDevice(const DaxoSim::IPChannel& channel)
{
    return channel.deviceID != 0 || channel.deviceIDHigh != 0;
}

// The channel numbers the device records: its own and those of its IP channels with a device.
bool IsRecordedChannel(const DaxoSim::Device& device, int channel)
{
    const bool own = std::any_of(device.channels.begin(), device.channels.end(),
                                 [channel](const DaxoSim::Channel& each) { return each.number == channel; });
    const long long slot = static_cast<long long>(channel) - device.startChannel;
    return own || (slot >= 0 && static_cast<std::size_t>(slot) < device.ipChannels.size() &&
                   HasIPDevice(device.ipChannels[static_cast<std::size_t>(slot)]));
}

std::uint32_t HighestChannel(const DaxoSim::Device& device)
{
    std::uint32_t highest = 0;
    for (const DaxoSim::Channel& channel : device.channels)
    {
        highest = std::max(highest, static_cast<std::uint32_t>(std::max(channel.number, 0)));
    }
    for (std::size_t slot = 0; slot < device.ipChannels.size(); ++slot)
    {
        if (HasIPDevice(device.ipChannels[slot]))
        {
            highest = std::max(highest, static_cast<std::uint32_t>(device.startChannel + slot));
        }
    }
    return highest;
}

void IPAlarmOutList(const DaxoSim::Device& device, unsigned char* record, std::size_t size)
{
    const std::size_t fits =
        size < tagDAXO_IPALARMOUTCFG_V40::kEntryOffset
            ? 0
            : (size - tagDAXO_IPALARMOUTCFG_V40::kEntryOffset) / tagDAXO_IPALARMOUTCFG_V40::kEntrySize;
    const std::size_t count = std::min(device.ipAlarmOutputs.size(), fits);
    DaxoRecord::SetWord(record, 0, static_cast<std::uint32_t>(size));
    DaxoRecord::SetWord(record, 4, static_cast<std::uint32_t>(count));
    for (std::size_t entry = 0; entry < count; ++entry)
    {
        const std::size_t at = tagDAXO_IPALARMOUTCFG_V40::kEntryOffset + entry * tagDAXO_IPALARMOUTCFG_V40::kEntrySize;
        DaxoRecord::SetWord(record, at, device.ipAlarmOutputs[entry].ipDevice);
        DaxoRecord::SetWord(record, at + 4, device.ipAlarmOutputs[entry].output);
    }
}

// The schedule and linkage of the channel-group records: every day armed whole, the device's outputs and channels
// linkable, the first local output linked in group 0.
template <class Record> void GroupLinkage(const DaxoSim::Device& device, unsigned int group, Record& rule)
{
    rule.dwMaxRelAlarmOutChanNum = static_cast<std::uint32_t>(LocalOutputs(device) + device.ipAlarmOutputs.size());
    rule.dwMaxRecordChanNum = HighestChannel(device);
    std::fill(std::begin(rule.dwRelAlarmOut), std::end(rule.dwRelAlarmOut), kFreeEntry);
    std::fill(std::begin(rule.dwRelRecordChan), std::end(rule.dwRelRecordChan), kFreeEntry);
    for (int day = 0; day < 7; ++day)
    {
        rule.struAlarmSched[day * 8 * 4 + 2] = 24;
    }
    const auto first = std::min_element(device.alarmOutputs.begin(), device.alarmOutputs.end(),
                                        [](const DaxoSim::AlarmPort& left, const DaxoSim::AlarmPort& right)
                                        { return left.number < right.number; });
    if (group == 0 && first != device.alarmOutputs.end() && first->number >= 1 && first->number <= kLocalPorts)
    {
        rule.dwHandleType = kHandleAlarmOut;
        rule.dwRelAlarmOutChanNum = 1;
        rule.dwRelAlarmOut[0] = static_cast<std::uint32_t>(first->number);
    }
}

// Face detection off, every day armed whole, nothing linked but the first local output in group 0.
void FaceRecord(const DaxoSim::Device& device, unsigned int group, unsigned char* record)
{
    tagDAXO_DETECT_FACE face;
    std::memset(&face, 0, sizeof(face));
    face.dwSize = sizeof(face);
    face.bySensitivity = 50;
    GroupLinkage(device, group, face);
    std::memcpy(record, &face, sizeof(face));
}

// Intrusion: one region over the middle of the picture.
void FieldRecord(const DaxoSim::Device& device, unsigned int group, unsigned char* record)
{
    tagDAXO_VCA_FIELD_RECORD field;
    std::memset(&field, 0, sizeof(field));
    field.dwSize = sizeof(field);
    tagDAXO_VCA_FIELD_REGION& region = field.struRegion[0];
    region.struRegion.dwPointNum = 4;
    region.struRegion.struPos[0] = {0.25f, 0.25f};
    region.struRegion.struPos[1] = {0.75f, 0.25f};
    region.struRegion.struPos[2] = {0.75f, 0.75f};
    region.struRegion.struPos[3] = {0.25f, 0.75f};
    for (tagDAXO_VCA_FIELD_REGION& each : field.struRegion)
    {
        each.bySensitivity = 50;
        each.wDuration = 5;
    }
    GroupLinkage(device, group, field);
    std::memcpy(record, &field, sizeof(field));
}

// Line crossing: two lines, the second crossed from A to B only.
void PlaneRecord(const DaxoSim::Device& device, unsigned int group, unsigned char* record)
{
    tagDAXO_VCA_PLANE_RECORD plane;
    std::memset(&plane, 0, sizeof(plane));
    plane.dwSize = sizeof(plane);
    plane.struLine[0].struStart = {0.2f, 0.5f};
    plane.struLine[0].struEnd = {0.8f, 0.5f};
    plane.struLine[1].struStart = {0.5f, 0.2f};
    plane.struLine[1].struEnd = {0.5f, 0.8f};
    plane.struLine[1].dwCrossDirection = 1;
    for (tagDAXO_VCA_PLANE_LINE& each : plane.struLine)
    {
        each.bySensitivity = 50;
    }
    GroupLinkage(device, group, plane);
    std::memcpy(record, &plane, sizeof(plane));
}
} // namespace

namespace DaxoPrivate
{
// An alarm input no one wrote: armed all week with its name, linked to the first local output and the first
// recorded channel the device has.
void AlarmInRecord(const DaxoSim::Device& device, const DaxoSim::AlarmPort& input, unsigned char* record,
                   std::size_t size)
{
    DaxoRecord::SetWord(record, DaxoAlarmIn::kSize, static_cast<std::uint32_t>(size));
    std::memcpy(record + DaxoAlarmIn::kName, input.name.data(), std::min(input.name.size(), DaxoAlarmIn::kNameBytes));
    record[DaxoAlarmIn::kEnable] = 1;
    std::uint32_t handle = 0x04;
    std::memset(record + DaxoAlarmIn::kOutputs, 0xFF, std::size_t(DaxoAlarmIn::kOutputEntries) * 4);
    if (HasLocalOutput(device, 1))
    {
        handle |= kHandleAlarmOut;
        DaxoRecord::SetWord(record, DaxoAlarmIn::kOutputCount, 1);
        DaxoRecord::SetWord(record, DaxoAlarmIn::kOutputs, 0);
    }
    DaxoRecord::SetWord(record, DaxoAlarmIn::kHandleType, handle);
    for (int day = 0; day < 7; ++day)
    {
        unsigned char* segment = record + DaxoAlarmIn::kSchedule + std::size_t(day) * 8 * 4;
        segment[2] = 24;
    }
    std::memset(record + DaxoAlarmIn::kChannels, 0xFF, std::size_t(DaxoAlarmIn::kChannelEntries) * 4);
    if (!device.channels.empty() && device.channels.front().number > 0)
    {
        DaxoRecord::SetWord(record, DaxoAlarmIn::kChannelCount, 1);
        DaxoRecord::SetWord(record, DaxoAlarmIn::kChannels, static_cast<std::uint32_t>(device.channels.front().number));
    }
}

// An exception block no one wrote: a full or failed disk is reported, and a failed one also sounds the first local
// output.
void ExceptionBlock(const DaxoSim::Device& device, unsigned char* block, std::size_t size)
{
    DaxoRecord::SetWord(block, 0, static_cast<std::uint32_t>(size));
    for (int type = 0; type < DaxoException::kRecords; ++type)
    {
        unsigned char* record = block + DaxoException::Record(type);
        std::memset(record + DaxoException::kOutputs, 0xFF, std::size_t(DaxoException::kOutputEntries) * 4);
    }
    DaxoRecord::SetWord(block + DaxoException::Record(0), DaxoException::kHandleType, 0x04);
    unsigned char* fault = block + DaxoException::Record(1);
    std::uint32_t handle = 0x04;
    if (HasLocalOutput(device, 1))
    {
        handle |= kHandleAlarmOut;
        DaxoRecord::SetWord(fault, DaxoException::kOutputCount, 1);
        DaxoRecord::SetWord(fault, DaxoException::kOutputs, 0);
    }
    DaxoRecord::SetWord(fault, DaxoException::kHandleType, handle);
}

void ChannelsToDeviceRecord(const DaxoSim::Device& device, unsigned char* record)
{
    int analogue = 0;
    int first = 0;
    for (const DaxoSim::Channel& channel : device.channels)
    {
        if (channel.number >= 1 && static_cast<unsigned int>(channel.number) < device.startChannel)
        {
            ++analogue;
            first = first == 0 ? channel.number : std::min(first, channel.number);
        }
    }
    record[124] = static_cast<unsigned char>(analogue);
    record[125] = static_cast<unsigned char>(first == 0 ? 1 : first);
}

bool BuildDVRRecord(const DaxoSim::Device& device, unsigned int command, int channel, unsigned char* record,
                    std::size_t size)
{
    if ((command == kAlarmOutRead || command == kAlarmOutHolidayRead) && size >= 4 && HasOutputSlot(device, channel))
    {
        DaxoRecord::SetWord(record, 0, static_cast<std::uint32_t>(size));
        return true;
    }
    if (command == kAlarmInRead || command == kAlarmInHolidayRead)
    {
        const auto input = std::find_if(device.alarmInputs.begin(), device.alarmInputs.end(),
                                        [channel](const DaxoSim::AlarmPort& port)
                                        { return port.type <= 1 && port.number == channel; });
        if (input == device.alarmInputs.end() || size < 4)
        {
            return false;
        }
        if (command == kAlarmInRead && size == sizeof(tagDAXO_ALARMINCFG_V40))
        {
            AlarmInRecord(device, *input, record, size);
        }
        else
        {
            DaxoRecord::SetWord(record, 0, static_cast<std::uint32_t>(size));
        }
        return true;
    }
    if (command == kExceptionRead && size == sizeof(tagDAXO_EXCEPTION_V40))
    {
        ExceptionBlock(device, record, size);
        return true;
    }
    if (command == kIPAlarmOutRead && size >= tagDAXO_IPALARMOUTCFG_V40::kEntryOffset)
    {
        IPAlarmOutList(device, record, size);
        return true;
    }
    if (command == DAXO_GET_PICCFG_V40 && size == sizeof(tagDAXO_PICCFG_V40))
    {
        // The channel's name, by the recorder's channel number.
        const auto named = std::find_if(device.channels.begin(), device.channels.end(),
                                        [channel](const DaxoSim::Channel& own) { return own.number == channel; });
        if (named == device.channels.end())
        {
            return false;
        }
        auto* picture = reinterpret_cast<tagDAXO_PICCFG_V40*>(record);
        picture->dwSize = sizeof(tagDAXO_PICCFG_V40);
        std::memcpy(picture->sChanName, named->name.data(), std::min(named->name.size(), sizeof(picture->sChanName)));
        return true;
    }
    return false;
}

bool BuildGroupRecord(const DaxoSim::Device& device, unsigned int command, int channel, unsigned int group,
                      unsigned char* record, std::size_t size)
{
    if (command == kFaceRead && size == sizeof(tagDAXO_DETECT_FACE) && IsRecordedChannel(device, channel))
    {
        FaceRecord(device, group, record);
        return true;
    }
    if (command == DAXO_GET_FIELD_DETECTION && size == sizeof(tagDAXO_VCA_FIELD_RECORD) &&
        IsRecordedChannel(device, channel))
    {
        FieldRecord(device, group, record);
        return true;
    }
    if (command == DAXO_GET_TRAVERSE_PLANE_DETECTION && size == sizeof(tagDAXO_VCA_PLANE_RECORD) &&
        IsRecordedChannel(device, channel))
    {
        PlaneRecord(device, group, record);
        return true;
    }
    return false;
}
} // namespace DaxoPrivate
