// The alarm listener's rules, each seen in what it emits: the record with its action, linkage and names, the
// status and door emitted, or nothing.

#include "tests/ui/AlarmEvent/AlarmRoadTest.h"

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include "tests/support/ScopeGuard.h"
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <Vistrel/ClientAlarmEventPool.h>

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmEventAlarmListener;
using Tessel::CAlarmInfoEvent;
// An ID with this value means that no sound or no camera is set; Text prints it as a dash.
constexpr unsigned int kNone = 0xFFFFFFFF;

// "sound soundID email emap video tvwall camera enable"; "camera" as the camera's own ID is "cam".
std::string Text(const TriggerActionStruct& a, unsigned int camera)
{
    std::ostringstream out;
    // The four flags run together as digits: "1 9 0010 42 0" reads as sound on with sound 9, video
    // alone of the four, camera 42, enable off. The test for kNone comes first, so an unset camera
    // prints a dash whatever `camera` is.
    out << a.TriggerAlarmSound << ' '
        << (a.TriggerSoundID == kNone ? std::string("-") : std::to_string(a.TriggerSoundID)) << ' '
        << a.TriggerSendEmail << a.TriggerEMap << a.TriggerVideo << a.TriggerTVWall << ' '
        << (a.TriggerCameraID == kNone    ? std::string("-")
            : a.TriggerCameraID == camera ? std::string("cam")
                                          : std::to_string(a.TriggerCameraID))
        << ' ' << a.TriggerEnable;
    return out.str();
}

// Linkage texts that recur in the table: nothing set, everything on with the alarm's own camera,
// and the same with no camera. Neither full one has a sound ID or the enable flag.
const char* const kNoLinkage = "0 - 0000 - 0";
const char* const kFullWithCamera = "1 - 1111 cam 0";
const char* const kFullNoCamera = "1 - 1111 - 0";

// The record signal and the other signals go to separate lists, so a test sees the order within
// each list but not between the two.
struct Heard
{
    std::vector<std::string> records; // "<action>|<linkage>|<object name>|<device name>"
    std::vector<std::string> emitted;
};

class AlarmEventAlarmListenerTest : public CAlarmRoadTest
{
public:
    // Feeds one alarm to the shared listener and returns what it emitted during the call. The
    // handlers write to `heard`, a local that the listener outlives. `context` is declared after
    // `heard`, so it is destroyed first and takes the connections with it, and no handler is left
    // over for the next run.
    Heard Run(const VistrelSim::AlarmEventValues& values)
    {
        CAlarmEventAlarmListener* listener = CAlarmEventAlarmListener::Instance();
        Heard heard;
        QObject context;
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, &context,
                         [&](QObject* object)
                         {
                             const auto* record = qobject_cast<CAlarmInfoEvent*>(object);
                             ASSERT_TRUE(record);
                             // Text is given the fixture camera's ID, so an expected text can say
                             // "cam" without knowing the number.
                             heard.records.push_back(std::to_string(record->m_iAction) + "|" +
                                                     Text(record->m_stTriggerAction, m_camera->GetID()) + "|" +
                                                     record->m_strObjectName.toStdString() + "|" +
                                                     record->m_strDeviceName.toStdString());
                         });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmStatusChanged, &context,
                         [&](bool start) { heard.emitted.push_back(start ? "status:1" : "status:0"); });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenOpenDoor, &context,
                         [&](const std::string& device, const std::string& door, time_t time)
                         { heard.emitted.push_back("open:" + device + ":" + door + ":" + std::to_string(time)); });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenTimeOut, &context,
                         [&](const std::string& device, const std::string& door)
                         { heard.emitted.push_back("timeout:" + device + ":" + door); });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenException, &context,
                         [&](const std::string& device, const std::string& door)
                         { heard.emitted.push_back("exception:" + device + ":" + door); });
        const auto pool = VistrelSim::MakeAlarmEvent(values);
        listener->OnClientAlarmEvent(pool.get());
        return heard;
    }

    // The kind is Pulse because a start or end of type 1600 gives only a status signal and no
    // record, as the table shows. Camera 42 is there to turn up in the linkage of a zone that is
    // found.
    VistrelSim::AlarmEventValues RegionAlarm(unsigned int regionNo) const
    {
        VistrelSim::AlarmEventValues values = DeviceAlarm(1600);
        values.kind = VistrelSim::AlarmEventValues::Pulse;
        values.uiRegionNo = regionNo;
        values.uiLinkCameraID = 42;
        return values;
    }

    // The object type says what objectID names: in the table 13 goes with the device, 14 with a
    // door, 15 with a card reader, 16 with an alarm input and 17 with a zone. The time 1234 comes
    // back in the text of the door-opened signal.
    VistrelSim::AlarmEventValues ACSAlarm(int objectType, const std::string& objectID) const
    {
        VistrelSim::AlarmEventValues values = DeviceAlarm(5000);
        values.iObjectType = objectType;
        values.strACSObjectID = objectID;
        values.uiLinkCameraID = 42;
        values.tAlarmTime = 1234;
        return values;
    }
};

struct Case
{
    const char* name;
    // Sets the world and gives the alarm.
    std::function<VistrelSim::AlarmEventValues(AlarmEventAlarmListenerTest&)> make;
    int eventType; // what the facade maps the alarm type to; 0 leaves the default (-1)
    std::vector<std::string> records;
    std::vector<std::string> emitted;
};

// The objects get their linkages up front, keyed by event type; each row then maps its alarm type
// to an event type and so chooses the entry the listener finds. The entries are built from
// differing values, so the record's text tells which one was read.
TEST_F(AlarmEventAlarmListenerTest, EachRuleShowsInTheRecordOrItsAbsence)
{
    TriggerActionStruct cameraMotion = Linkage(3, true, true, 77);
    TriggerActionStruct cameraLoss = Linkage(4, false, true, kNone);
    TriggerActionStruct cameraTamper = Linkage(5, true, false, kNone);
    m_channel->mapEvents[10] = cameraMotion;
    m_channel->mapEvents[11] = cameraLoss;
    m_channel->mapEvents[13] = cameraTamper;
    m_input->mapEvents[20] = Linkage(6, true, false, 78);
    // A zone's linkage holds a list of cameras where the record has a single ID. The rows expect
    // 42, the alarm's link camera, and neither 1 nor 2 from this list.
    TriggerMultiCameraActionStruct zone;
    zone.TriggerAlarmSound = true;
    zone.TriggerVideo = true;
    zone.TriggerSoundID = 9;
    zone.TriggerCameraIDs = {1, 2};
    m_zone->mapEvents[30] = zone;
    m_device->mapEvents[37] = Linkage(2, true, false, kNone, true);
    // The door gets no entry for 1527: the time-out row relies on that to show that the signal
    // goes out even without a linkage.
    m_door->mapEvents[1519] = Linkage(8, false, false, kNone);
    m_door->mapEvents[1524] = Linkage(8, true, false, kNone);
    m_reader->mapEvents[40] = Linkage(11, true, true, 79);

    using T = AlarmEventAlarmListenerTest;
    const auto camera = [](T& t) { return t.CameraAlarm(); };
    // Codes 3941, 1940 and 3942 override the mapped event type: their rows map to 99, which has no
    // entry on the channel, so a linkage from 10, 11 or 13 can come only from the code. Rows 1943
    // and 194 show the opposite case: 10 is mapped and has an entry, yet full linkage is expected.
    const auto cameraCID = [](const char* cid)
    {
        return [cid](T& t)
        {
            auto values = t.CameraAlarm();
            values.strCIDCode = cid;
            return values;
        };
    };
    const auto input = [](T& t)
    {
        auto values = DeviceAlarm(4);
        values.iObjectType = 3;
        values.uiAlarmInputID = t.m_uiInputID;
        return values;
    };
    // Region 4 finds the fixture's zone and 5 finds none. Without a zone, event 30 still gives
    // full linkage with no camera, and the object name stays empty.
    const auto region = [](unsigned int no) { return [no](T& t) { return t.RegionAlarm(no); }; };
    // With an empty code the device's own entry for the event is read; with "1130" the entry for
    // 37 is passed over and full linkage without a camera is expected.
    const auto device = [](int type, const char* cid)
    {
        return [type, cid](T&)
        {
            auto values = DeviceAlarm(type);
            values.strCIDCode = cid;
            return values;
        };
    };
    // Rewrites the device's entry for event 36, which then stays for later rows, so each row that
    // uses 36 sets it anew. With the flag off no record is emitted at all.
    const auto deviceException = [](bool enable)
    {
        return [enable](T& t)
        {
            t.m_device->mapEvents[36] = Linkage(2, false, false, kNone, enable);
            return DeviceAlarm(5);
        };
    };
    // An unknown reader gives no linkage, unlike an unknown region, which can give the full one.
    // Names come without the device here: "Fence zone", where the region row has "Fence
    // zone_Hall".
    const auto acs = [](int objectType, const char* id)
    { return [objectType, id](T& t) { return t.ACSAlarm(objectType, id); }; };
    // Start and end give the status signal alone; a pulse gives a record alone, with action 2.
    const auto pulseType = [](VistrelSim::AlarmEventValues::Kind kind)
    {
        return [kind](T&)
        {
            auto values = DeviceAlarm(1600);
            values.kind = kind;
            return values;
        };
    };

    // Event type -2 means no linkage and -1 full linkage; a positive one is looked up on the
    // alarm's object. Expected texts built with camera 0 print a camera ID as a number, while Run
    // prints the fixture camera's as "cam", so a linkage added here must use neither 0 nor that
    // camera's ID.
    const std::vector<Case> cases = {
        {"100608 is never listed", device(100608, ""), 0, {}, {}},
        {"pulse-type start", pulseType(VistrelSim::AlarmEventValues::Start), 0, {}, {"status:1"}},
        {"pulse-type end", pulseType(VistrelSim::AlarmEventValues::End), 0, {}, {"status:0"}},
        {"pulse-type pulse",
         pulseType(VistrelSim::AlarmEventValues::Pulse),
         0,
         {std::string("2|") + kFullNoCamera + "||Hall"},
         {}},
        {"camera, no linkage", camera, -2, {std::string("0|") + kNoLinkage + "|Cam1_Hall|Hall"}, {}},
        {"camera, full linkage", camera, -1, {std::string("0|") + kFullWithCamera + "|Cam1_Hall|Hall"}, {}},
        {"camera, its event", camera, 10, {"0|" + Text(cameraMotion, 0) + "|Cam1_Hall|Hall"}, {}},
        {"camera CID 3941 reads event 10",
         cameraCID("3941"),
         99,
         {"0|" + Text(cameraMotion, 0) + "|Cam1_Hall|Hall"},
         {}},
        {"camera CID 1940 reads event 11", cameraCID("1940"), 99, {"0|" + Text(cameraLoss, 0) + "|Cam1_Hall|Hall"}, {}},
        {"camera CID 3942 reads event 13",
         cameraCID("3942"),
         99,
         {"0|" + Text(cameraTamper, 0) + "|Cam1_Hall|Hall"},
         {}},
        {"camera CID 1943", cameraCID("1943"), 10, {std::string("0|") + kFullWithCamera + "|Cam1_Hall|Hall"}, {}},
        {"camera CID 194", cameraCID("194"), 10, {std::string("0|") + kFullWithCamera + "|Cam1_Hall|Hall"}, {}},
        {"alarm input, its event",
         input,
         20,
         {"0|" + Text(Linkage(6, true, false, 78), 0) + "|Gate contact_Hall|Hall"},
         {}},
        {"alarm input, no linkage", input, -2, {std::string("0|") + kNoLinkage + "|Gate contact_Hall|Hall"}, {}},
        {"zone found", region(4), 30, {"2|1 9 0010 42 0|Fence zone_Hall|Hall"}, {}},
        {"zone missing, no linkage", region(5), -2, {std::string("2|") + kNoLinkage + "||Hall"}, {}},
        {"zone missing, its event", region(5), 30, {std::string("2|") + kFullNoCamera + "||Hall"}, {}},
        {"device, its event", device(5, ""), 37, {"0|" + Text(Linkage(2, true, false, kNone, true), 0) + "||Hall"}, {}},
        {"device with a CID code", device(5, "1130"), 37, {std::string("0|") + kFullNoCamera + "||Hall"}, {}},
        {"device event 36, flag off", deviceException(false), 36, {}, {}},
        {"device event 36, flag on",
         deviceException(true),
         36,
         {"0|" + Text(Linkage(2, false, false, kNone, true), 0) + "||Hall"},
         {}},
        {"access-control device",
         acs(13, kDevice),
         37,
         {"0|" + Text(Linkage(2, true, false, kNone, true), 0) + "|Hall|Hall"},
         {}},
        {"door, authentication exception",
         acs(14, "door-1"),
         1519,
         {"0|" + Text(Linkage(8, false, false, kNone), 0) + "|Main door|Hall"},
         {"exception:dev-guid:door-1"}},
        {"door, opened by authentication",
         acs(14, "door-1"),
         1524,
         {"0|" + Text(Linkage(8, true, false, kNone), 0) + "|Main door|Hall"},
         {"open:dev-guid:door-1:1234"}},
        {"door, time-out without linkage",
         acs(14, "door-1"),
         1527,
         {std::string("0|") + kNoLinkage + "|Main door|Hall"},
         {"timeout:dev-guid:door-1"}},
        {"card reader",
         acs(15, "reader-1"),
         40,
         {"0|" + Text(Linkage(11, true, true, 79), 0) + "|Entry reader|Hall"},
         {}},
        {"card reader, no linkage",
         acs(15, "reader-1"),
         -2,
         {std::string("0|") + kNoLinkage + "|Entry reader|Hall"},
         {}},
        {"card reader unknown", acs(15, "reader-9"), 40, {std::string("0|") + kNoLinkage + "||Hall"}, {}},
        {"access-control alarm input",
         acs(16, "in-1"),
         20,
         {"0|" + Text(Linkage(6, true, false, 78), 0) + "|Gate contact|Hall"},
         {}},
        {"access-control zone", acs(17, "reg-1"), 30, {"0|1 9 0010 42 0|Fence zone|Hall"}, {}},
        {"another object type", acs(18, "reg-1"), -1, {std::string("0|") + kFullNoCamera + "||Hall"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A mapping from the row before would otherwise remain, and a row with 0 counts on the
        // default.
        VistrelSim::ClearAlarmEventTypes();
        VistrelSim::AlarmEventValues values = c.make(*this);
        if (c.eventType != 0)
        {
            VistrelSim::SetAlarmEventType(values.iAlarmType, c.eventType);
        }
        const Heard heard = Run(values);
        EXPECT_EQ(heard.records, c.records);
        EXPECT_EQ(heard.emitted, c.emitted);
    }
}

// The ID is 100 past the fixture camera's, so no camera is found and the object name is empty, yet
// the linkage still carries the ID from the alarm. Text prints it as a number because it is not
// the fixture camera's.
TEST_F(AlarmEventAlarmListenerTest, FullLinkageNamesTheAlarmsCameraEvenWhenItIsNotFound)
{
    auto values = CameraAlarm();
    values.uiCameraID = m_camera->GetID() + 100;
    const Heard heard = Run(values);
    ASSERT_EQ(heard.records.size(), 1u);
    EXPECT_EQ(heard.records[0], "0|1 - 1111 " + std::to_string(m_camera->GetID() + 100) + " 0||Hall");
}

TEST_F(AlarmEventAlarmListenerTest, TheRecordCarriesThePoolsValues)
{
    auto values = CameraAlarm();
    values.kind = VistrelSim::AlarmEventValues::Pulse;
    // Five seconds apart, so the summary's time shows which of the two was taken; the pulse time
    // is expected.
    values.tPulseTime = values.tAlarmTime + 5;
    values.uiPulseNo = 3;
    values.iPictureUrlType = 2;
    values.iFireScanWaitMode = 4;
    values.vecSubChannelIDs = {"a", "b"};
    values.strLinkCameraName = QStringLiteral("Cam1_Hall");
    CAlarmEventAlarmListener* listener = CAlarmEventAlarmListener::Instance();
    // The record lives for the emit only: what it carried is read there.
    bool heard = false;
    Tessel::AlarmSummaryStruct summary{};
    int fireScanWaitMode = 0;
    std::vector<std::string> subChannels;
    int act = -1;
    QObject context;
    QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, &context,
                     [&](QObject* object)
                     {
                         const auto* heardRecord = qobject_cast<CAlarmInfoEvent*>(object);
                         ASSERT_TRUE(heardRecord);
                         heard = true;
                         // Copied as a whole, since the pointer must not be read after the emit.
                         summary = heardRecord->m_stSummary;
                         fireScanWaitMode = heardRecord->m_iFireScanWaitMode;
                         subChannels = heardRecord->m_vecSubChannelIDs;
                         act = heardRecord->m_iAction;
                     });
    const auto pool = VistrelSim::MakeAlarmEvent(values);
    listener->OnClientAlarmEvent(pool.get());
    // Without a record the checks below would only compare the defaults set above.
    ASSERT_TRUE(heard);
    EXPECT_EQ(summary.iObjectType, 1);
    EXPECT_EQ(summary.iObjectID, static_cast<int>(m_camera->GetID()));
    EXPECT_EQ(summary.strObjectGUID, "chan-1");
    EXPECT_EQ(summary.uiAlarmID, 7u);
    EXPECT_EQ(summary.eAlarmType, 3);
    EXPECT_EQ(summary.strDeviceGUID, kDevice);
    EXPECT_EQ(summary.iDeviceCategory, 0);
    EXPECT_EQ(summary.strPluginID, kNorvPlugin);
    EXPECT_EQ(summary.tAlarmTime, values.tPulseTime);
    EXPECT_EQ(summary.iPulseNo, 3);
    EXPECT_EQ(summary.iPictureUrlType, 2);
    EXPECT_EQ(summary.strLinkCameraName, QStringLiteral("Cam1_Hall"));
    EXPECT_EQ(fireScanWaitMode, 4);
    EXPECT_EQ(subChannels, (std::vector<std::string>{"a", "b"}));
    // The action follows the kind set above, not the type: 3 is no pulse type, as the last test
    // checks.
    EXPECT_EQ(act, CAlarmInfoEvent::ACTION_PULSE);
}

TEST_F(AlarmEventAlarmListenerTest, AnObjectOfAnotherClassIsIgnored)
{
    CAlarmEventAlarmListener* listener = CAlarmEventAlarmListener::Instance();
    int heard = 0;
    QObject context;
    QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, &context, [&](QObject*) { ++heard; });
    QObject other;
    // The slot takes a plain QObject pointer, so the class has to be checked inside; a foreign
    // object and null must both pass without a record.
    listener->OnClientAlarmEvent(&other);
    listener->OnClientAlarmEvent(nullptr);
    EXPECT_EQ(heard, 0);
}

TEST(AlarmEventAlarmListenerTypes, FilterAndPulseTypes)
{
    CAlarmEventAlarmListener* listener = CAlarmEventAlarmListener::Instance();
    const auto type = [](long value) { return static_cast<Alarm::AlarmType>(value); };
    EXPECT_TRUE(listener->IsNeddFilter(type(100608)));
    EXPECT_FALSE(listener->IsNeddFilter(type(100607)));
    // Holds both ends of 1103 to 1110, 2000 to 2099 and 100000 to 209999; the next list has their
    // outer neighbours, such as 1102 and 1111. 100608 is here too, so being filtered and being a
    // pulse type are separate answers.
    for (long pulse : {901L,  904L,  1600L, 1601L, 1800L,   1900L,   18L,     400L,    500L,    1002L,   1004L,
                       1103L, 1110L, 2000L, 2099L, 100000L, 100608L, 199999L, 200000L, 204999L, 205000L, 209999L})
    {
        EXPECT_TRUE(listener->IsPlusAlarm(type(pulse))) << pulse;
    }
    for (long other : {3L, 17L, 399L, 501L, 1001L, 1005L, 1102L, 1111L, 2100L, 99999L, 210000L})
    {
        EXPECT_FALSE(listener->IsPlusAlarm(type(other))) << other;
    }
}
} // namespace
} // namespace tessel::test
