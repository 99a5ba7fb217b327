#pragma once
// Fixture of the device alarm factory tests: a maker-device manager with one device (login 7) in the
// registry and English texts in the translation records. Produce hands a record to a factory's reception,
// runs what it posted and one cycle of the centre, and returns what the centre began, in order.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace tessel::test
{
class CDeviceAlarmFactoryTest : public CAlarmCentreTest<SeenAlarm>
{
protected:
    static constexpr int kLogin = 7;
    static constexpr int kUnknownLogin = 8;

    void SetUp() override;
    void TearDown() override;

    // The record's bytes, as a device library hands them over.
    template <class Record> static std::vector<char> Bytes(const Record& record)
    {
        std::vector<char> bytes(sizeof(Record));
        std::memcpy(bytes.data(), &record, sizeof(Record));
        return bytes;
    }

    // The device an alarm names: GUID, name, category and plug-in, joined by "/".
    static std::string DeviceOf(const SeenAlarm& alarm)
    {
        return alarm.deviceGUID + "/" + alarm.deviceName + "/" + std::to_string(alarm.category) + "/" + alarm.pluginID;
    }

    std::vector<SeenAlarm> Produce(CBaseAlarmFactory& factory, int command, std::vector<char> bytes,
                                   int loginID = kLogin);
    template <class Record>
    std::vector<SeenAlarm> ProduceRecord(CBaseAlarmFactory& factory, int command, const Record& record,
                                         int loginID = kLogin)
    {
        return Produce(factory, command, Bytes(record), loginID);
    }

    std::shared_ptr<FakeNorvDeviceData> m_device;
};
} // namespace tessel::test
