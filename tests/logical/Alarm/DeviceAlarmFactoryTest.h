#pragma once
// Fixture of the device alarm factory tests: a maker-device manager with one device (login 7) in the
// registry, English texts in the translation records, and the alarm centre with a look-up that links no
// camera. Produce hands a record to a factory's reception, runs the alarm work thread until it is idle and
// one cycle of the centre, and returns what the centre began, in order.

#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "tests/fakes/FakeNorvDeviceManager.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace tessel::test
{
// What a listener can see of a record, copied during its call.
struct AlarmSnapshot
{
    int type = 0;
    std::string deviceGUID;
    std::string deviceName;
    int category = 0;
    std::string pluginID;
    int objectType = 0;
    unsigned int objectID = 0;
    std::string objectGUID;
    std::string objectName;
    unsigned int picID = 0;
    unsigned int picID2 = 0;
    std::time_t occurred = 0;
    bool hasDetails = false;
    std::string details;
    // Device-information details: every number and text other than the details text, joined.
    std::string emptyDetails;
    std::string extraInfo;
    std::string deviceAddress;
};

void PrintTo(const AlarmSnapshot& alarm, std::ostream* os);

class CLogCapture;
// The messages logged at error level, in order.
std::vector<std::string> ErrorMessages(const CLogCapture& log);

class CSnapshotListener final : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm*) override {}
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    std::vector<AlarmSnapshot> Take();

private:
    std::mutex m_mutex;
    std::vector<AlarmSnapshot> m_vecBegun;
};

class CNoCameraLookup final : public IAlarmNodeLookup
{
public:
    Event::EventType AlarmTypeToEventType(Alarm::AlarmType) const override { return Event::EVENT_NONE; }
    bool FindCameraByChannelGUID(const std::string&, const std::string&, Event::EventType, unsigned int&,
                                 unsigned int&) const override
    {
        return false;
    }
    bool FindAlarmInputByGUID(const std::string&, const std::string&, Event::EventType, unsigned int&) const override
    {
        return false;
    }
    bool FindCameraByChannelID(unsigned int, const std::string&, unsigned int&) const override { return false; }
    bool GetRegionLinkedCameras(const std::string&, Device::DeviceCategory, unsigned int, Event::EventType,
                                std::vector<unsigned int>&) const override
    {
        return false;
    }
    bool GetAcsObjectLinkedCamera(IAlarm::ObjectType, const std::string&, Event::EventType,
                                  unsigned int&) const override
    {
        return false;
    }
    bool GetCameraIDByDeviceAndChannelNo(const std::string&, Device::DeviceCategory, int, unsigned int&) const override
    {
        return false;
    }
};

class CNoUploaders final : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm*) override {}
    void FreePic(unsigned int) override {}
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener*) override {}
    void UnregisterUrlListener(IAlarmListener*) override {}
};

class CDeviceAlarmFactoryTest : public ::testing::Test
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

    std::vector<AlarmSnapshot> Produce(CBaseAlarmFactory& factory, int command, std::vector<char> bytes,
                                       int loginID = kLogin);
    template <class Record>
    std::vector<AlarmSnapshot> ProduceRecord(CBaseAlarmFactory& factory, int command, const Record& record,
                                             int loginID = kLogin)
    {
        return Produce(factory, command, Bytes(record), loginID);
    }
    // Runs what production pushed directly through the centre.
    std::vector<AlarmSnapshot> Begun();

    CFakeNorvDeviceManager m_norv{"norv-plugin"};
    std::shared_ptr<FakeNorvDeviceData> m_device;
    CSnapshotListener m_listener;
    CNoCameraLookup m_lookup;
    CNoUploaders m_uploaders;
};
} // namespace tessel::test
