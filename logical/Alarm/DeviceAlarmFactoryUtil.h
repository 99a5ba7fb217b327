#pragma once
// Production steps of the factories whose alarms concern a device as a whole: the device look-up and the
// device-level records they make, occurred at the time of production.

#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <cstdint>
#include <string>
#include <utility>

namespace tessel
{
class IAlarm;
struct AbstractNorvDeviceStruct;

namespace details
{
inline Alarm::AlarmType AlarmCode(std::int32_t code)
{
    return static_cast<Alarm::AlarmType>(code);
}

// The maker-device record of the device logged in under that handle; false when it is not known.
bool FindAlarmDevice(AbstractNorvDeviceStruct& device, int loginID);

// A device-information record whose only detail is the text (numbers no ID, texts empty).
IAlarm* NewDeviceInfoAlarm(Alarm::AlarmType type, const AbstractNorvDeviceStruct& device, const std::string& details);
// An extra-information record: the text tells repeats apart.
IAlarm* NewExtraInfoAlarm(Alarm::AlarmType type, const AbstractNorvDeviceStruct& device, const std::string& extraInfo);

// Reception of a factory that keeps the fixed part of the record and nothing else.
template <class Raw>
void ReceiveFixedRecord(const char* name, typename CRawAlarmTask<Raw>::Produce produce, int command,
                        const DAXO_ALARMER* alarmer, const char* info, unsigned int length,
                        RecordLength rule = RecordLength::AtLeast)
{
    CRawAlarmTask<Raw>* task = TakeRecordTask<Raw>(name, std::move(produce), command, alarmer, info, length, rule);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

// The same for a factory whose production is its public ProduceEIT.
template <class Raw, class Factory>
void ReceiveFixedRecord(const char* name, Factory* factory, int command, const DAXO_ALARMER* alarmer, const char* info,
                        unsigned int length, RecordLength rule = RecordLength::AtLeast)
{
    ReceiveFixedRecord<Raw>(
        name, [factory](const Raw& raw) { factory->ProduceEIT(raw); }, command, alarmer, info, length, rule);
}

// Hands one finished record to the alarm centre. When the centre cannot take it, the record is deleted, its
// pictures go back to the store and the failure goes on.
void PushOneAlarm(IAlarm* alarm);
// Gives a picture kept at reception back to the picture store; no ID is skipped.
void FreeKeptPicture(unsigned int picID);
} // namespace details
} // namespace tessel
