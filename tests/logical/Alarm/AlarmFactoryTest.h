#pragma once
// What the alarm factory tests share: the alarm centre wired to a fake maker-device manager, a look-up that
// links nothing, no uploads and a listener that copies each new alarm, and the alarm work thread running.
// Produced() runs every production reception posted and one centre cycle; HoldWorkThread() makes the
// productions wait for it.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Common/TranslationField.h"
#include "tests/fakes/FakeNorvDeviceManager.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace tessel::test
{
class CLogCapture;

// What a listener can see of a new alarm, copied during its call.
struct SeenAlarm
{
    int type = -1;
    IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
    unsigned int objectID = 0;
    std::string objectGUID;
    std::string objectName;
    std::string deviceGUID;
    std::string deviceName;
    Device::DeviceCategory category = Device::CATEGORY_NONE;
    std::string pluginID;
    std::string hddNames;
    std::time_t occurred = 0;
    unsigned int picID = ALARM_NO_ID;
    unsigned int picID2 = ALARM_NO_ID;
    bool hasDetails = false;
    int detailsType = -1;
    std::string details;
    // Device-information details: every number and text other than the details text, joined.
    std::string emptyDetails;
    std::string extraInfo;
    std::string deviceAddress;
};

void Note(const IAlarm& alarm, SeenAlarm& seen);
void PrintTo(const SeenAlarm& alarm, std::ostream* os);

// Takes every alarm, copying it as Note(alarm, snapshot) does for the snapshot's type.
template <class Snapshot> class CRecordingListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override
    {
        Snapshot seen;
        Note(*alarm, seen);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(seen);
    }
    void EndAlarm(const IAlarm*) override {}
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    std::vector<Snapshot> Seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    std::size_t Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen.size();
    }
    std::vector<Snapshot> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Snapshot> seen;
        seen.swap(m_seen);
        return seen;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Snapshot> m_seen;
};

// Knows no node: links no camera and no alarm input.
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

class CNoUploaders final : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm*) override {}
    void FreePic(unsigned int) override {}
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener*) override {}
    void UnregisterUrlListener(IAlarmListener*) override {}
};

// The English source texts, as start-up stores them for an English interface.
template <class Record> void UseSourceTexts(Record& record)
{
    for (const TranslationField<Record>& field : GetTranslationFields<Record>())
    {
        record.*field.member = field.sourceText != nullptr ? field.sourceText : field.defaultText;
    }
}

// The real picture store, started for one test. In a fresh process its IDs count from 1.
class CPictureStore
{
public:
    CPictureStore();
    ~CPictureStore();
    CPictureStore(const CPictureStore&) = delete;
    CPictureStore& operator=(const CPictureStore&) = delete;

    bool Holds(unsigned int picID) const;
    // Stores a picture of its own; its ID shows which IDs were handed out before.
    unsigned int Push();
};

// The messages logged at error level, in order.
std::vector<std::string> ErrorMessages(const CLogCapture& log);
std::vector<std::string> ObjectGUIDs(const std::vector<SeenAlarm>& seen);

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

namespace centre
{
// Gives the centre the look-up, uploaders and listener, and the interface set the device manager; starts
// the alarm work thread.
bool WireCentre(IAlarmNodeLookup* lookup, IAlarmUploaders* uploaders, IAlarmListener* listener,
                CFakeNorvDeviceManager* norv);
// Stops the alarm work thread (what it holds runs first) and takes every piece back.
void UnwireCentre(IAlarmListener* listener);
void HoldWorkThread(std::unique_ptr<std::promise<void>>& release);
// Releases a hold and stops the alarm work thread, which then refuses what reception posts.
void StopWorkThread(std::unique_ptr<std::promise<void>>& release);
// Releases a hold, runs every task the alarm work thread has queued and leaves it running, then runs one
// centre cycle.
void RunPostedWork(std::unique_ptr<std::promise<void>>& release);
// Ends what was delivered, so that a later alarm of the same kind is new again.
void EndDelivered();
} // namespace centre

// The centre wired for one test, with a listener copying alarms as Snapshot.
template <class Snapshot> class CAlarmCentreTest : public ::testing::Test
{
protected:
    explicit CAlarmCentreTest(const char* plugin = "norv-plugin") : m_norv(plugin) {}

    void SetUp() override { ASSERT_TRUE(centre::WireCentre(m_pLookup, &m_uploaders, &m_listener, &m_norv)); }
    void TearDown() override
    {
        if (m_pRelease)
        {
            m_pRelease->set_value();
            m_pRelease.reset();
        }
        centre::UnwireCentre(&m_listener);
    }

    // Keeps the alarm work thread busy until Produced, so that what reception posts waits.
    void HoldWorkThread() { centre::HoldWorkThread(m_pRelease); }
    void StopWorkThread() { centre::StopWorkThread(m_pRelease); }
    // Runs what reception posted, hands the records to the listener and returns what it saw since the
    // last call, in push order.
    std::vector<Snapshot> Produced()
    {
        centre::RunPostedWork(m_pRelease);
        std::vector<Snapshot> seen = m_listener.Take();
        centre::EndDelivered();
        return seen;
    }

    CFakeNorvDeviceManager m_norv;
    CNoLinkLookup m_noLinks;
    IAlarmNodeLookup* m_pLookup = &m_noLinks; // a fixture of its own may link more, set before SetUp
    CNoUploaders m_uploaders;
    CRecordingListener<Snapshot> m_listener;

private:
    std::unique_ptr<std::promise<void>> m_pRelease;
};

// One recorder (login 7, "dev-1") whose channels count from 1.
class CAlarmFactoryTest : public CAlarmCentreTest<SeenAlarm>
{
protected:
    static constexpr int kLoginID = 7;
    static constexpr const char* kPlugin = "norv-plugin";

    void SetUp() override;

    // Channels numbered from the device's base (1) upwards, "ch-<number>".
    void AddChannels(int count);
    std::shared_ptr<FakeChannelData> AddChannel(int channelNo, int channelType = 0);
    std::shared_ptr<FakeAlarmInputData> AddAlarmInput(unsigned int inputNo);

    std::shared_ptr<FakeNorvDeviceData> m_device;
};
} // namespace tessel::test
