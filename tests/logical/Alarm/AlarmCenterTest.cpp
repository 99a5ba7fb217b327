/*
 * Drives the process-wide CAlarmCenter through its push, run, clear and register calls and checks
 * what listeners and uploaders are told. Most tests run the cycle by hand: PushAlarm queues a
 * record, Run processes the queue, and the test moves the clock itself, so merges and ends come at
 * known moments. The fakes write calls down as short strings, and the tests compare whole
 * sequences, so order counts as much as content. Because the centre is shared, the fixture resets
 * the counters first and takes its listener, look-up and uploaders away afterwards. One stress
 * test lets the centre's own thread do the work.
 */
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmNodeLookup.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Alarm/QueltAlarm.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <PluginAPI/Alarm/AlarmFacadeLookup.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// The look-up maps are keyed by the number behind this constant, so an entry events[3] is the
// mapping for kMotion.
const Alarm::AlarmType kMotion = static_cast<Alarm::AlarmType>(3);
const Device::DeviceCategory kEncoder = Device::ENCODE_DEVICE;

// One shape for cameras, alarm inputs and access-control objects. The own camera matters for
// cameras only; the other two look-ups throw it away.
struct Node
{
    unsigned int ownCameraID = ALARM_NO_ID;
    std::map<int, unsigned int> linked; // event type -> linked camera
};

// Answers from maps that the test fills, and an absent key is a failed look-up. The plug-in ID,
// device GUID and category are ignored, so this fake cannot show whether the centre passes them
// correctly.
class CFakeLookup : public IAlarmNodeLookup
{
public:
    Event::EventType AlarmTypeToEventType(Alarm::AlarmType type) const override
    {
        const auto it = events.find(type);
        // An unmapped type gives EVENT_NONE, which the case NoEventGivesOwnCamera relies on.
        return it == events.end() ? Event::EVENT_NONE : static_cast<Event::EventType>(it->second);
    }
    bool FindCameraByChannelGUID(const std::string& guid, const std::string& /*pluginID*/, Event::EventType event,
                                 unsigned int& own, unsigned int& linked) const override
    {
        return Find(cameras, guid, event, own, linked);
    }
    bool FindAlarmInputByGUID(const std::string& guid, const std::string& /*pluginID*/, Event::EventType event,
                              unsigned int& linked) const override
    {
        // Find has to write an own camera somewhere; an input has none to report, so the value is
        // dropped.
        unsigned int own = 0;
        return Find(inputs, guid, event, own, linked);
    }
    bool FindCameraByChannelID(unsigned int channelID, const std::string& /*pluginID*/,
                               unsigned int& own) const override
    {
        const auto it = cloudCameras.find(channelID);
        if (it == cloudCameras.end())
        {
            // The output is left alone here, and the caller must go by the result:
            // CloudUnknownKeepsTheID expects the earlier ID to survive.
            return false;
        }
        own = it->second;
        return true;
    }
    bool GetRegionLinkedCameras(const std::string& /*deviceGUID*/, Device::DeviceCategory /*category*/,
                                unsigned int regionNo, Event::EventType event,
                                std::vector<unsigned int>& cameraIDs) const override
    {
        const auto it = regions.find(regionNo);
        // Regions answer for event 400 only, so a region case also proves which event the centre
        // asks with: region 2 asked with event 7 would find nothing.
        if (it == regions.end() || event != 400)
        {
            return false;
        }
        cameraIDs = it->second;
        return true;
    }
    bool GetAcsObjectLinkedCamera(IAlarm::ObjectType /*type*/, const std::string& guid, Event::EventType event,
                                  unsigned int& linked) const override
    {
        unsigned int own = 0;
        return Find(acsObjects, guid, event, own, linked);
    }
    bool GetCameraIDByDeviceAndChannelNo(const std::string& /*deviceGUID*/, Device::DeviceCategory /*category*/,
                                         int channelNo, unsigned int& cameraID) const override
    {
        const auto it = channelCameras.find(channelNo);
        if (it == channelCameras.end())
        {
            return false;
        }
        cameraID = it->second;
        return true;
    }

    // Alarm type to event type.
    std::map<int, int> events;
    std::map<std::string, Node> cameras;
    std::map<std::string, Node> inputs;
    std::map<std::string, Node> acsObjects;
    // Cloud channel ID to own camera.
    std::map<unsigned int, unsigned int> cloudCameras;
    // Capture channel number to camera.
    std::map<int, unsigned int> channelCameras;
    // Region number to its cameras; their order matters, as the first one is taken for the alarm.
    std::map<unsigned int, std::vector<unsigned int>> regions;

private:
    // Shared by the GUID look-ups. True means that the node exists, even without a link for the
    // event. With the node {41, {}} and event 7 it gives own 41, linked ALARM_NO_ID and true; an
    // unknown GUID gives false and touches neither output.
    static bool Find(const std::map<std::string, Node>& nodes, const std::string& guid, Event::EventType event,
                     unsigned int& own, unsigned int& linked)
    {
        const auto it = nodes.find(guid);
        if (it == nodes.end())
        {
            return false;
        }
        own = it->second.ownCameraID;
        const auto link = it->second.linked.find(event);
        linked = link == it->second.linked.end() ? ALARM_NO_ID : link->second;
        return true;
    }
};

// Writes down what the centre hands on. A begin notice goes into both lists: the short form keeps
// its place among the other calls, the long one adds camera and time. The mutex is needed because
// the centre's thread may add while the test reads.
class CFakeUploaders : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm* alarm) override { Add("push " + std::to_string(alarm->GetAlarmID())); }
    void FreePic(unsigned int picID) override { Add("free " + std::to_string(picID)); }
    void PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID, std::time_t time) override
    {
        // A notice without a pulse carries the highest unsigned number, which the cast prints as
        // -1, hence "begin 1/-1" for a plain channel alarm.
        Add("begin " + std::to_string(alarmID) + "/" + std::to_string(static_cast<int>(pulseNo)));
        // Taken only after Add has returned: Add locks the same non-recursive mutex, so holding it
        // across that call would deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        notices.push_back(std::to_string(alarmID) + "/" + std::to_string(static_cast<int>(pulseNo)) + " camera " +
                          std::to_string(static_cast<int>(cameraID)) + " at " + std::to_string(time));
    }
    void RegisterUrlListener(IAlarmListener* /*listener*/) override {}
    void UnregisterUrlListener(IAlarmListener* /*listener*/) override {}

    // Gives a copy made under the lock, so the caller can compare it while further calls come in.
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    // "<alarm ID>/<pulse number> camera <camera ID> at <time>" per URL notice.
    std::vector<std::string> Notices()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return notices;
    }

private:
    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call);
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> notices;
};

// Writes "B id", "P id/pulse", "E id" per call; the plug-in filter refuses `filteredPlugin`.
class CRecordingListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType /*type*/) const override { return false; }
    bool FilterDevice(unsigned int /*deviceID*/, const std::string& pluginID) const override
    {
        // True means refused; the other filters let everything through.
        return pluginID == filteredPlugin;
    }
    bool FilterChannel(unsigned int /*objectID*/) const override { return false; }
    bool FilterAlarmInput(unsigned int /*objectID*/) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override
    {
        // Noted before the hook runs, so a listener that unregisters itself in the hook still
        // shows its own "B" entry. The mutex is free again by then, so the hook may use the
        // listener.
        Add("B " + std::to_string(alarm->GetAlarmID()));
        if (onBegin)
        {
            onBegin(this);
        }
    }
    void EndAlarm(const IAlarm* alarm) override { Add("E " + std::to_string(alarm->GetAlarmID())); }
    void AlarmPulseCallBack(const IAlarm* alarm) override
    {
        // The time is the record's occurred time, not the pulse's trigger time, so a merged repeat
        // still prints the first occurrence, as in "P 1/2 t1000". The record must have a pulse
        // when this is called.
        Add("P " + std::to_string(alarm->GetAlarmID()) + "/" +
            std::to_string(alarm->GetLastAlarmPulse()->GetPulseNo()) + " t" + std::to_string(alarm->GetOccurredTime()));
    }
    void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& guid,
                     const std::string& url, unsigned int urlType) override
    {
        // The short entry fixes the place of the URL among the begins and pulses; Urls() keeps all
        // the arguments.
        Add("U " + std::to_string(alarmID) + " " + url);
        std::lock_guard<std::mutex> lock(mutex);
        urls.push_back(std::to_string(alarmID) + "/" + std::to_string(pulseNo) + " at " + std::to_string(time) + " [" +
                       guid + "] " + url + " type " + std::to_string(urlType));
    }

    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.size();
    }
    // "<alarm ID>/<pulse number> at <time> [<object GUID>] <url> type <url type>" per picture URL.
    std::vector<std::string> Urls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return urls;
    }

    // No record in these tests has the plug-in ID "none", so by default nothing is refused.
    std::string filteredPlugin = "none";
    // Optional; it runs inside BeginAlarm, on the thread that is running the cycle, and gets the
    // listener itself.
    std::function<void(CRecordingListener*)> onBegin;

private:
    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call);
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> urls;
};

// A plain channel record has no pulse: listeners get a begin and no pulse call for it. The raw
// pointer is handed to PushAlarm, and the tests do not delete it.
IAlarm* Channel(const std::string& guid = "ch-1", std::time_t time = 1000, unsigned int pic = ALARM_NO_ID,
                const std::string& plugin = "plugin")
{
    return new CChannelAlarm(kMotion, "dev", "dev", kEncoder, plugin, time, guid, "ch", pic, ALARM_NO_ID);
}

// A channel record with a pulse. The time goes in twice, as the occurred time and as the pulse's
// trigger time; tests that must tell the two apart build the record themselves.
IAlarm* Intel(std::time_t time = 1000, const std::string& guid = "ch-1")
{
    return new CChannelIntelAlarm(kMotion, "dev", "dev", kEncoder, "plugin", time, guid, "ch", time, ALARM_NO_ID,
                                  ALARM_NO_ID);
}

// Region, channel and CID code default to none, so a case names just the parts that its linkage
// should come from.
IAlarm* Info(Alarm::AlarmType type = kMotion, unsigned int region = ALARM_NO_ID, const std::string& channel = "",
             const std::string& cid = "")
{
    return new CDeviceInfoAlarm(type, "dev", "dev", kEncoder, "plugin", 1000, "text", region, "", channel, cid,
                                ALARM_NO_ID, ALARM_NO_ID, "", ALARM_NO_ID);
}

// A capture channel of -1 stands for none. The event structure is a local of this helper, so its
// address is good only while the constructor runs.
IAlarm* Acs(const std::string& objectGUID, unsigned int picID, int captureChannel)
{
    ACSAlarmStruct event;
    event.iCaptureChannel = captureChannel;
    return static_cast<CBaseAlarm*>(new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_DOOR, objectGUID, ALARM_NO_ID, "dev",
                                                       "door", "dev", 1000, "plugin", picID, ALARM_NO_ID, "", &event));
}

// Cloud records are linked by their numeric object ID, so channelID is the key that the centre
// looks up in cloudCameras. The record has a pulse even when the URL is empty.
IAlarm* Cloud(unsigned int channelID, const std::string& url = "")
{
    return static_cast<CBaseAlarm*>(
        new CQueltAlarm(kMotion, IAlarm::OBJECT_QUELT_CHANNEL, channelID, "cam", 3, "dev", 1000, "plugin", "", url));
}

// The text decides whether two such records merge, so it is the one thing a test can vary here.
IAlarm* Extra(const std::string& text)
{
    return static_cast<CBaseAlarm*>(new CExtraInfoAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, text));
}

class AlarmCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // IDs and pulse numbers come from process-wide counters; without the reset, an expected "B
        // 1" would depend on the tests that ran before.
        details::uAlarmIDRefCount = 0;
        details::uAlarmPulseNoRefCount = 0;
        center->SetNodeLookup(&lookup);
        center->SetUploaders(&uploaders);
        // Tests move time by assigning to now. It starts at 1000, the default occurred time of the
        // helpers above.
        center->SetClock([this] { return now.load(); });
        ASSERT_TRUE(center->RegisterListener(&listener));
    }
    void TearDown() override
    {
        // The thread stops first, so it cannot call fakes that are about to go away. The clear
        // comes next, while listener and uploaders are still attached, and ends what is still
        // active, so that the next test does not inherit it.
        center->EndThread();
        center->ClearAlarm();
        center->UnregisterListener(&listener);
        center->SetNodeLookup(nullptr);
        center->SetUploaders(nullptr);
    }

    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    CFakeLookup lookup;
    CFakeUploaders uploaders;
    CRecordingListener listener;
    std::atomic<std::time_t> now{1000};
};

// The null push is ignored and uses up no ID. Alarm IDs count records, pulse numbers count pulses
// over all alarms: the plain ch-1 takes ID 1 but no pulse number, so ch-2 gets 2/1 and ch-3 gets
// 3/2, although that is its first pulse.
TEST_F(AlarmCenterTest, NewAlarmsAreNumberedAndPulsesCountedProcessWide)
{
    center->PushAlarm(nullptr);
    center->PushAlarm(Channel("ch-1"));
    center->PushAlarm(Intel(1000, "ch-2"));
    center->PushAlarm(Intel(1000, "ch-3"));
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "P 2/1 t1000", "B 3", "P 3/2 t1000"));
}

// Holds factories, not alarms, because a pushed record belongs to one run and must be built fresh.
// The two lists are the full, ordered expectation after both rounds.
struct MergeCase
{
    const char* name;
    std::function<IAlarm*()> first;
    std::function<IAlarm*()> repeat;
    std::vector<std::string> calls;
    std::vector<std::string> uploads;
};

// GoogleTest finds this by argument-dependent look-up and prints the name in its messages instead
// of the raw bytes of the structure.
void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class AlarmMergeTest : public AlarmCenterTest, public ::testing::WithParamInterface<MergeCase>
{
};

// The second record comes at 1003, well before the first one's end at 1010, so a matching record
// still finds its alarm active. Each push gets its own Run, so the merge is with a kept alarm and
// not with one waiting in the queue.
TEST_P(AlarmMergeTest, RepeatsMergeOnlyWhereTheyShould)
{
    center->PushAlarm(GetParam().first());
    center->Run();
    now = 1003;
    center->PushAlarm(GetParam().repeat());
    center->Run();
    EXPECT_EQ(listener.Calls(), GetParam().calls);
    EXPECT_EQ(uploaders.Calls(), GetParam().uploads);
}

// Device-information records begin anew even when nothing differs, so the second gives "B 2" with
// pulse 2. Extra-text records merge on equal text: "a" then "b" makes two alarms, "a" twice makes
// one. Neither kind causes an uploader call, hence the empty lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmMergeTest,
    ::testing::Values(
        // A pulse-less repeat calls nobody; its picture is the centre's to free.
        MergeCase{"PlainChannel",
                  [] { return Channel("ch-1", 1000, 5); },
                  [] { return Channel("ch-1", 1003, 6); },
                  {"B 1"},
                  {"push 1", "begin 1/-1", "free 6"}},
        // The repeat carries the alarm's ID and first time, and the second pulse number.
        MergeCase{"IntelChannel",
                  [] { return Intel(1000); },
                  [] { return Intel(1003); },
                  {"B 1", "P 1/1 t1000", "P 1/2 t1000"},
                  {"push 1", "begin 1/1", "push 1", "begin 1/2"}},
        MergeCase{"DeviceInfoNeverMerged",
                  [] { return Info(); },
                  [] { return Info(); },
                  {"B 1", "P 1/1 t1000", "B 2", "P 2/2 t1000"},
                  {}},
        MergeCase{"ExtraInfoDifferentText", [] { return Extra("a"); }, [] { return Extra("b"); }, {"B 1", "B 2"}, {}},
        MergeCase{"ExtraInfoSameText", [] { return Extra("a"); }, [] { return Extra("a"); }, {"B 1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One round with three kinds of pulse. The cloud and URL-channel records give a URL call right
// after their pulse and no begin notice; the door record has picture 8 and no URL, so it goes to
// the uploaders instead.
TEST_F(AlarmCenterTest, PulseUrlsGoToTheListenersAndNoticesToTheUploaders)
{
    center->PushAlarm(Cloud(9, "http://cloud/pic"));
    center->PushAlarm(new CChannelIntelUrlAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, "ch-1", "ch", 1000,
                                                "http://dev/pic", {}));
    center->PushAlarm(Acs("door-1", 8, -1));
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "P 1/1 t1000", "U 1 http://cloud/pic", "B 2", "P 2/2 t1000",
                                              "U 2 http://dev/pic", "B 3", "P 3/3 t1000"));
    // Only the access-control record's pictures go to the picture uploader.
    EXPECT_THAT(uploaders.Calls(), ElementsAre("push 3", "begin 3/3"));
}

// The URL uploader pairs a picture URL with its alarm by camera and time: a begin notice carries the
// record's linked camera and its occurred time, a pulse notice the pulse's own trigger time, also for a
// repeat, which by then holds the first occurrence time.
TEST_F(AlarmCenterTest, UrlNoticesCarryTheLinkedCameraAndTheTimeOfTheirBeginOrPulse)
{
    // Type 3 maps to event 7, and both channels link that event to camera 50. Their own cameras,
    // 41 and 42, are different, so a notice that carried the own camera would be noticed.
    lookup.events[3] = 7;
    lookup.cameras["ch-1"] = {41, {{7, 50}}};
    lookup.cameras["ch-2"] = {42, {{7, 50}}};
    lookup.inputs["in-1"] = {0, {{7, 60}}};
    center->PushAlarm(Channel("ch-1", 990));
    center->PushAlarm(new CAlarmInputAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 995, "in-1", "in"));
    center->PushAlarm(new CChannelIntelAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, "ch-2", "ch", 1001,
                                             ALARM_NO_ID, ALARM_NO_ID));
    center->Run();
    // Four seconds later the alarm is still kept, so the next record merges into alarm 3. It
    // occurred at 1004 and was triggered at 1005; the notice must say 1005, while the pulse call
    // still prints t1000.
    now = 1004;
    center->PushAlarm(new CChannelIntelAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1004, "ch-2", "ch", 1005,
                                             ALARM_NO_ID, ALARM_NO_ID));
    center->Run();
    // Records without a pulse show -1 and their occurred times, 990 and 995. Alarm 3 occurred at
    // 1000 but shows 1001, its pulse's trigger time.
    EXPECT_THAT(uploaders.Notices(), ElementsAre("1/-1 camera 50 at 990", "2/-1 camera 60 at 995",
                                                 "3/1 camera 50 at 1001", "3/2 camera 50 at 1005"));
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "B 3", "P 3/1 t1000", "P 3/2 t1000"));
}

// A channel pulse whose picture the device gives by URL brings that URL, with its trigger time and the
// record's URL kind; the same URL on a record whose pictures are held by ID brings none, nor does an empty
// one. Cloud and URL-channel pulses bring theirs as kind 1, an empty one too.
TEST_F(AlarmCenterTest, PulsePictureUrlsGoToTheListenersWithTheirTimeAndKind)
{
    // Occurred at 1000 but triggered at 1002, so the time in the URL call tells which of the two
    // was passed on.
    const auto channel = [](const std::string& guid, AlarmPictureUrlType::enumAlarmPictureUrlType kind,
                            const std::string& url)
    {
        auto* alarm = new CChannelIntelAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, guid, "ch", 1002,
                                             ALARM_NO_ID, ALARM_NO_ID);
        alarm->SetAlarmPictureUrlType(kind);
        alarm->SetAlarmPicUrl(url);
        return alarm;
    };
    center->PushAlarm(channel("ch-1", AlarmPictureUrlType::ALARM_PICTURE_BY_URL, "http://dev/1.jpg"));
    center->PushAlarm(channel("ch-2", AlarmPictureUrlType::ALARM_PICTURE_BY_ID, "http://dev/2.jpg"));
    center->PushAlarm(channel("ch-3", AlarmPictureUrlType::ALARM_PICTURE_BY_URL, ""));
    center->PushAlarm(Cloud(9));
    center->PushAlarm(new CChannelIntelUrlAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, "ch-4", "ch", 1003,
                                                "", {}));
    center->Run();
    // Alarms 2 and 3 bring no URL but still use up pulse numbers, so the cloud record is 4/4. It
    // has no object GUID, hence the empty brackets.
    EXPECT_THAT(listener.Urls(), ElementsAre("1/1 at 1002 [ch-1] http://dev/1.jpg type 2", "4/4 at 1000 []  type 1",
                                             "5/5 at 1003 [ch-4]  type 1"));
}

// Both alarms are kept at 1000, and the repeat at 1005 renews ch-1. At 1014 only ch-2, due since
// 1010, has ended; ch-1 is due at 1015, ten seconds after its repeat. Without the renewal both
// would have ended at 1014.
TEST_F(AlarmCenterTest, RepeatMovesItsAlarmToTheEndAndRefreshesIt)
{
    center->PushAlarm(Channel("ch-1"));
    center->PushAlarm(Channel("ch-2"));
    center->Run();
    now = 1005;
    center->PushAlarm(Channel("ch-1"));
    center->Run();
    now = 1014;
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "E 2"));
    now = 1015;
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "E 2", "E 1"));
}

// Checks both sides of the limit: nine seconds after being kept the alarm is active, at exactly
// ten it ends. The ten seconds run on the centre's clock.
TEST_F(AlarmCenterTest, AlarmEndsTenSecondsAfterItWasKept)
{
    center->PushAlarm(Channel("ch-1", 1000, 5));
    center->Run();
    now = 1009;
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1"));
    now = 1010;
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "E 1"));
    // Handed to the picture uploader at begin: not freed here.
    EXPECT_THAT(uploaders.Calls(), ElementsAre("push 1", "begin 1/-1"));
}

TEST_F(AlarmCenterTest, PicturesNeverHandedOnAreFreedWhenTheAlarmEnds)
{
    // A pulse whose pictures are reached by URL never goes to the picture uploader.
    auto* alarm = new CChannelIntelAlarm(kMotion, "dev", "dev", kEncoder, "plugin", 1000, "ch-1", "ch", 1000, 5, 6);
    alarm->SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
    center->PushAlarm(alarm);
    center->Run();
    center->ClearAlarm();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "P 1/1 t1000", "E 1"));
    // The begin notice goes out all the same. With no push, pictures 5 and 6 stay the centre's,
    // and ending the alarm frees both.
    EXPECT_THAT(uploaders.Calls(), ElementsAre("begin 1/1", "free 5", "free 6"));
}

// A face comparison whose pictures came with the report has them uploaded as a channel alarm's, so that its
// log row gets their URLs; one whose pictures are reached by URL keeps the pulse URL alone, and its pictures
// (none here) are the centre's.
TEST_F(AlarmCenterTest, AFaceComparisonSentWithItsPicturesHandsThemToTheUploaders)
{
    // Leaves the picture IDs and the scene URL to the caller, since these decide who gets the
    // pictures.
    const auto faceComparison = [](const std::string& channel, unsigned int facePicID, std::vector<unsigned int> subIDs,
                                   const std::string& sceneUrl)
    {
        IntelAlarmInfoStruct info;
        info.strScenePicUrl = sceneUrl;
        return new CFaceContrastAlarm(static_cast<Alarm::AlarmType>(100103), "dev", "dev", kEncoder, "plugin", 1000,
                                      channel, "ch", 1000, "match", facePicID, std::move(subIDs), {}, info);
    };
    center->PushAlarm(faceComparison("ch-1", 5, {6, ALARM_NO_ID}, ""));
    center->PushAlarm(faceComparison("ch-2", ALARM_NO_ID, {}, "http://dev/scene"));
    center->Run();
    center->ClearAlarm();
    // The URL text is the scene URL followed by two separators, which stay even when the parts are
    // empty: no URL at all gives "##".
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "P 1/1 t1000", "U 1 ##", "B 2", "P 2/2 t1000",
                                              "U 2 http://dev/scene##", "E 1", "E 2"));
    // No "free" entry follows the clear: pictures 5 and 6 left with "push 1", and the second
    // record has no picture IDs.
    EXPECT_THAT(uploaders.Calls(), ElementsAre("push 1", "begin 1/1"));
}

// The replay keeps the numbers the alarms already have: alarm 2's pulse comes again as 2/1 and no
// new pulse number is drawn. Alarm 4 was pushed after the registration and must come last.
TEST_F(AlarmCenterTest, LateListenerGetsReplaysBeforeNewAlarms)
{
    center->PushAlarm(Channel("ch-1"));
    center->PushAlarm(Intel(1000, "ch-2"));
    center->PushAlarm(Channel("ch-3"));
    center->Run();
    const auto uploadsBefore = uploaders.Calls();
    CRecordingListener late;
    ASSERT_TRUE(center->RegisterListener(&late));
    // The listener is a local, and the centre keeps its address. The guard is declared after it
    // and so runs before it is destroyed, even when the test leaves early.
    tessel::test::CScopeGuard unregisterLate([&] { center->UnregisterListener(&late); });
    center->PushAlarm(Channel("ch-4"));
    center->Run();
    EXPECT_THAT(late.Calls(), ElementsAre("B 1", "B 2", "P 2/1 t1000", "B 3", "B 4"));
    // Replays hand nothing to the uploaders again; only alarm 4 does.
    auto expected = uploadsBefore;
    expected.insert(expected.end(), {"push 4", "begin 4/-1"});
    EXPECT_EQ(uploaders.Calls(), expected);
}

TEST_F(AlarmCenterTest, FilteredPluginGetsNothingNotEvenTheEnd)
{
    CRecordingListener filtering;
    filtering.filteredPlugin = "other";
    center->RegisterListener(&filtering);
    tessel::test::CScopeGuard unregisterFiltering([&] { center->UnregisterListener(&filtering); });
    // A round with no alarms present, so the begins below reach the new listener as new alarms and
    // not as replays.
    center->Run();
    center->PushAlarm(Channel("ch-1", 1000, ALARM_NO_ID, "other"));
    center->PushAlarm(Channel("ch-2"));
    center->Run();
    center->ClearAlarm();
    // Alarm 1 is missing altogether: a listener that was refused the begin must not get an end for
    // an alarm it never heard of. The other listener still gets both alarms.
    EXPECT_THAT(filtering.Calls(), ElementsAre("B 2", "E 2"));
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "E 1", "E 2"));
}

TEST_F(AlarmCenterTest, ListenerUnregisteredDuringARoundIsNotCalledAgain)
{
    CRecordingListener leaving;
    // The listener leaves from inside its own callback, so UnregisterListener has to work while
    // the centre is in the middle of a round on the same thread.
    leaving.onBegin = [this](CRecordingListener* self) { EXPECT_TRUE(center->UnregisterListener(self)); };
    center->RegisterListener(&leaving);
    // Normally the listener has left by now and this call just returns false; it matters when the
    // begin never came.
    tessel::test::CScopeGuard unregisterLeaving([&] { center->UnregisterListener(&leaving); });
    center->Run();
    center->PushAlarm(Intel(1000, "ch-1"));
    center->PushAlarm(Intel(1000, "ch-2"));
    center->Run();
    // Not even the pulse of the same alarm, 1/1, follows the begin in which it left.
    EXPECT_THAT(leaving.Calls(), ElementsAre("B 1"));
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "P 1/1 t1000", "B 2", "P 2/2 t1000"));
    // Removing a listener that is already gone, or null, and registering null are refused with
    // false.
    EXPECT_FALSE(center->UnregisterListener(&leaving));
    EXPECT_FALSE(center->UnregisterListener(nullptr));
    EXPECT_FALSE(center->RegisterListener(nullptr));
}

// The first clear shows that an empty centre is accepted. The second ends alarms 1 and 2, but ch-3
// is only queued and has not begun, so it survives and begins in the next round.
TEST_F(AlarmCenterTest, ClearEndsActiveAlarmsAndLeavesTheQueue)
{
    center->ClearAlarm();
    center->PushAlarm(Channel("ch-1"));
    center->PushAlarm(Channel("ch-2"));
    center->Run();
    center->PushAlarm(Channel("ch-3"));
    center->ClearAlarm();
    center->Run();
    EXPECT_THAT(listener.Calls(), ElementsAre("B 1", "B 2", "E 1", "E 2", "B 3"));
}

// The expected camera is the one seen at the begin. An expected 5 means that linking left the
// earlier ID alone.
struct LinkCase
{
    const char* name;
    std::function<IAlarm*()> make;
    unsigned int cameraID;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class AlarmLinkTest : public AlarmCenterTest, public ::testing::WithParamInterface<LinkCase>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it resets the counters and attaches the look-up. The
        // maps can be filled afterwards because the centre holds the look-up's address.
        AlarmCenterTest::SetUp();
        lookup.events[3] = 7;                // motion -> event 7
        lookup.cameras["ch-own"] = {41, {}}; // no linkage
        lookup.cameras["ch-linked"] = {42, {{7, 50}}};
        // Each event leads to a different camera, so the result shows which event a CID code was
        // turned into: 3941 gives 60 through event 10, 1940 gives 61 through event 11, and 3942
        // gives 62 through event 13. Code "0000" leads to no link and falls back to the own camera
        // 43, which also beats the region's 90.
        lookup.cameras["cid-ch"] = {43, {{10, 60}, {11, 61}, {13, 62}}};
        // Found but without a link: an input has no own camera to fall back on, so the earlier ID
        // 5 is replaced with ALARM_NO_ID.
        lookup.inputs["in-1"] = {0, {}};
        lookup.acsObjects["door-1"] = {0, {{7, 70}}};
        lookup.cloudCameras[9] = 80;
        // The capture channel beats the door's link only when the record has a picture. Picture 8
        // with channel 4 gives 75; without a picture, or with channel -1, the link's 70 is taken.
        lookup.channelCameras[4] = 75;
        lookup.regions[2] = {90, 91};
    }
};

TEST_P(AlarmLinkTest, CameraIsLinkedByObjectType)
{
    IAlarm* alarm = GetParam().make();
    // The number 5 is used nowhere in the look-up, so it can only come from here.
    alarm->SetCameraID(5); // what a factory may have set
    center->PushAlarm(alarm);
    unsigned int cameraID = 0;
    listener.onBegin = nullptr;
    // Reads the camera inside the callback, while the record is known to be alive; the test does
    // not touch its own pointer after the round.
    struct CCameraListener : CRecordingListener
    {
        void BeginAlarm(const IAlarm* a) override { *out = a->GetCameraID(); }
        unsigned int* out = nullptr;
    } probe;
    probe.out = &cameraID;
    // Joining after the push is early enough, since begins are sent by Run.
    center->RegisterListener(&probe);
    tessel::test::CScopeGuard unregisterProbe([&] { center->UnregisterListener(&probe); });
    center->Run();
    EXPECT_EQ(cameraID, GetParam().cameraID);
}

// Has no entry in the look-up's events, so it gives EVENT_NONE and channel records of this type
// take their own camera.
const Alarm::AlarmType kUnlinked = static_cast<Alarm::AlarmType>(4);
const Alarm::AlarmType kCID = Alarm::AlarmCID;

// A channel with an event but no link keeps 5, and so does an unknown channel. An unknown door
// behaves differently: its ID is overwritten with ALARM_NO_ID, as it is for object types that have
// no linkage. Keep this difference when changing the link step.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmLinkTest,
    ::testing::Values(LinkCase{"LinkedCamera", [] { return Channel("ch-linked"); }, 50},
                      LinkCase{"NoEventGivesOwnCamera",
                               [] {
                                   return new CChannelAlarm(kUnlinked, "d", "d", kEncoder, "p", 1, "ch-own", "c",
                                                            ALARM_NO_ID, ALARM_NO_ID);
                               },
                               41},
                      LinkCase{"EventWithoutLinkKeepsTheID", [] { return Channel("ch-own"); }, 5},
                      LinkCase{"NodeNotFoundKeepsTheID", [] { return Channel("ch-missing"); }, 5},
                      LinkCase{"AlarmInputTakesItsLinkEvenNone",
                               [] { return new CAlarmInputAlarm(kMotion, "d", "d", kEncoder, "p", 1, "in-1", "in"); },
                               ALARM_NO_ID},
                      LinkCase{"CIDRegionFirstCamera", [] { return Info(kCID, 2); }, 90},
                      LinkCase{"CIDChannelOverridesRegion", [] { return Info(kCID, 2, "cid-ch", "0000"); }, 43},
                      LinkCase{"CIDCode3941", [] { return Info(kCID, ALARM_NO_ID, "cid-ch", "3941"); }, 60},
                      LinkCase{"CIDCode1940", [] { return Info(kCID, ALARM_NO_ID, "cid-ch", "1940"); }, 61},
                      LinkCase{"CIDCode3942", [] { return Info(kCID, ALARM_NO_ID, "cid-ch", "3942"); }, 62},
                      LinkCase{"DeviceInfoOtherTypeUnchanged", [] { return Info(kMotion, 2, "cid-ch"); }, 5},
                      LinkCase{"AcsLinkage", [] { return Acs("door-1", ALARM_NO_ID, 4); }, 70},
                      LinkCase{"AcsUnknownObject", [] { return Acs("door-2", ALARM_NO_ID, 4); }, ALARM_NO_ID},
                      LinkCase{"AcsCaptureChannelWithPicture", [] { return Acs("door-1", 8, 4); }, 75},
                      LinkCase{"AcsCaptureChannelNone", [] { return Acs("door-1", 8, -1); }, 70},
                      LinkCase{"CloudByObjectID", [] { return Cloud(9); }, 80},
                      LinkCase{"CloudUnknownKeepsTheID", [] { return Cloud(10); }, 5},
                      LinkCase{"OtherObjectTypeNone", [] { return Extra("x"); }, ALARM_NO_ID}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlarmCenterTest, ConcurrentPushesClearsAndRegistrationsDoNotDeadlock)
{
    center->SetClock(nullptr);
    // From here the centre's own thread does the rounds; the test never calls Run.
    ASSERT_TRUE(center->BeginThread(1));
    constexpr int kPushers = 4;
    constexpr int kPerPusher = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kPushers; ++t)
    {
        // The index is captured by value, since the loop changes it while the threads run.
        threads.emplace_back(
            [this, t]
            {
                for (int i = 0; i < kPerPusher; ++i)
                {
                    // The GUIDs run from ch-0 to ch-199 without a repeat (the last is 3 * 50 +
                    // 49). A repeated GUID would merge into an active alarm and leave the count of
                    // begins short.
                    center->PushAlarm(Intel(1000, "ch-" + std::to_string(t * kPerPusher + i)));
                }
            });
    }
    std::atomic<bool> stop{false};
    std::thread other(
        [this, &stop]
        {
            CRecordingListener visitor;
            // The flag is looked at only between turns, so the visitor has always been
            // unregistered when the loop ends.
            while (!stop)
            {
                center->RegisterListener(&visitor);
                center->ClearAlarm();
                center->UnregisterListener(&visitor);
                std::this_thread::yield();
            }
        });
    for (auto& thread : threads)
    {
        thread.join();
    }
    // Every alarm begins exactly once, whether it then ends by clearing or not.
    EXPECT_TRUE(test::WaitFor(
        [this]
        {
            // Counts on a copy, so the centre's thread can go on adding. The goal is 4 * 50 = 200
            // begins; the clears running alongside must not lose a queued record.
            const auto calls = listener.Calls();
            return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c[0] == 'B'; }) ==
                   kPushers * kPerPusher;
        }));
    // The wait above is an EXPECT, so this is reached after a timeout too. Returning with the
    // thread still joinable would end the whole program through std::terminate.
    stop = true;
    other.join();
    center->EndThread();
}

// Starts are not counted: after two InitCenter calls one UninitCenter is enough to stop the
// centre. A further UninitCenter does nothing, and the centre can be started again afterwards.
TEST(AlarmCenterLifeTest, InitAndUninitRunOnce)
{
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    center->InitCenter();
    center->InitCenter();
    EXPECT_TRUE(center->IsRunning());
    center->UninitCenter();
    EXPECT_FALSE(center->IsRunning());
    center->UninitCenter();
    center->InitCenter();
    EXPECT_TRUE(center->IsRunning());
    center->UninitCenter();
}
// Through the UI data controller's maker-device manager: an access-control device takes its own event's
// linked camera, as a door does.
TEST_F(AlarmCenterTest, AnAccessControlDeviceTakesItsLinkedCameraFromTheMakerDeviceManager)
{
    // Refuses the region and channel look-ups, so a camera can come only from the device manager.
    class CFacade : public IAlarmFacadeLookup
    {
    public:
        // Enters itself in the slot and leaves it on destruction, so it has to live for as long as
        // the centre may ask.
        explicit CFacade(IAbstractNorvDeviceManager* manager) : m_pManager(manager) { CAlarmFacadeLookupSlot::Set(this); }
        ~CFacade() { CAlarmFacadeLookupSlot::Reset(this); }
        // Every alarm type becomes event 7, the key under which the linkage is stored below.
        int AlarmTypeToEventType(int /*alarmType*/) const override { return 7; }
        bool GetRegionLinkedCameras(const std::string&, Device::DeviceCategory, unsigned int, Event::EventType,
                                    std::vector<unsigned int>&) const override
        {
            return false;
        }
        bool GetCameraIDByDeviceAndChannelNo(const std::string&, Device::DeviceCategory, int,
                                             unsigned int&) const override
        {
            return false;
        }
        IAbstractNorvDeviceManager* GetNorvDeviceManager() const override { return m_pManager; }

    private:
        IAbstractNorvDeviceManager* m_pManager;
    };
    test::CFakeNorvDeviceManager norv("plugin");
    TriggerActionStruct linkage;
    linkage.TriggerCameraID = 55;
    // The device gets a link from event 7 to camera 55, which is the number expected at the end.
    norv.AddDevice("acs-guid", 8)->mapEvents[7] = linkage;
    // Takes off the fixture's look-up, so that the centre goes through the facade instead.
    center->SetNodeLookup(nullptr);
    // Must be in place before the pushes, because the camera is looked up in PushAlarm and not in
    // the round.
    const CFacade facade(&norv);
    // Only the object GUID varies; the device GUID is "acs-guid" both times. The unknown record
    // thus shows that the look-up goes by object GUID.
    const auto device = [](const std::string& guid)
    {
        ACSAlarmStruct event;
        return static_cast<CBaseAlarm*>(new CACSIntelAlarm(kMotion, IAlarm::OBJECT_ACS_DEVICE, guid, ALARM_NO_ID,
                                                           "acs-guid", "host", "Gate", 1000, "plugin", ALARM_NO_ID,
                                                           ALARM_NO_ID, "", &event));
    };
    IAlarm* known = device("acs-guid");
    IAlarm* unknown = device("other-guid");
    center->PushAlarm(known);
    center->PushAlarm(unknown);
    // Still queued: the cycle has not run.
    EXPECT_EQ(known->GetCameraID(), 55u);
    EXPECT_EQ(unknown->GetCameraID(), ALARM_NO_ID);
    // One return for two pushes: the unknown GUID found no device, so there was no copy to give
    // back.
    EXPECT_EQ(norv.CountOf("DestroyDeviceCopy"), 1u); // the copy went back
}
} // namespace
} // namespace tessel
