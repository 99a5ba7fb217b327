#pragma once
// Fixture of the alarm factory tests: a fake maker-device manager with one device (login 7), the alarm
// centre with a recording listener and no linkage or uploads, and the alarm work thread.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "tests/fakes/FakeNorvDeviceManager.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// What a listener saw of one new alarm.
struct SeenAlarm
{
    int type = -1;
    IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
    std::string deviceGUID;
    std::string objectGUID;
    std::string objectName;
    std::string hddNames;
    std::string pluginID;
    Device::DeviceCategory category = Device::CATEGORY_NONE;
    std::time_t occurred = 0;
};

class CSeenAlarmListener : public IAlarmListener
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

    std::vector<SeenAlarm> Seen() const;
    std::size_t Count() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<SeenAlarm> m_seen;
};

class CNoLinkLookup : public IAlarmNodeLookup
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

class CNoUploaders : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm*) override {}
    void FreePic(unsigned int) override {}
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener*) override {}
    void UnregisterUrlListener(IAlarmListener*) override {}
};

// A raw record as the device library hands it: the alarmer of a login and the bytes of a record.
template <typename Record> struct RawInput
{
    explicit RawInput(int loginID = 7)
    {
        std::memset(&alarmer, 0, sizeof(alarmer));
        std::memset(&record, 0, sizeof(record));
        alarmer.lUserID = loginID;
    }
    char* Info() { return reinterpret_cast<char*>(&record); }
    unsigned int Length() const { return sizeof(Record); }

    DAXO_ALARMER alarmer;
    Record record;
};

class CAlarmFactoryTest : public ::testing::Test
{
protected:
    static constexpr int kLoginID = 7;
    static constexpr const char* kPlugin = "norv-plugin";

    void SetUp() override;
    void TearDown() override;

    // Channels numbered from the device's base (1) upwards, "ch-<number>".
    void AddChannels(int count);
    std::shared_ptr<FakeChannelData> AddChannel(int channelNo, int channelType = 0);
    std::shared_ptr<FakeAlarmInputData> AddAlarmInput(unsigned int inputNo);

    // Keeps the alarm work thread busy until Produced, so that what reception posts waits.
    void HoldWorkThread();
    // Runs what reception posted on the alarm work thread, hands the records to the listeners and returns
    // what they saw since the last call.
    std::vector<SeenAlarm> Produced();

    CFakeNorvDeviceManager m_norv{kPlugin};
    std::shared_ptr<FakeNorvDeviceData> m_device;
    CNoLinkLookup m_lookup;
    CNoUploaders m_uploaders;
    CSeenAlarmListener m_listener;
    std::unique_ptr<std::promise<void>> m_pRelease;
};

std::vector<std::string> ObjectGUIDs(const std::vector<SeenAlarm>& seen);
} // namespace tessel::test
