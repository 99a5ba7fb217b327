// The play-window alarm listener over the facade's alarm events: which camera channels are in alarm, keyed by
// channel GUID and plug-in ID, and the signal for each start and end.

#include "playwindow/controller/StreamPlayWindowAlarmListener.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ClientAlarmEventReader.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAreArray;
using Listener = OxelPlayWindow::CStreamPlayWindowAlarmListener;
using Kind = Vistrel::CClientAlarmEventPool::Kind;

// An event with this camera ID is expected to have no effect, even when it names a linked camera.
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
// Must differ from the ID that the fixture's camera receives, or the rows for an unknown camera
// would mark that camera instead.
constexpr unsigned int kUnknownCamera = 9999;

// Which camera the event names: the fixture's camera, none, or an ID no camera has.
enum class Source
{
    Camera,
    None,
    Unknown,
};

// The table is built before the fixture has a camera, so a row leaves the GUID and plug-in blank
// and Publish fills them in from m_camera when the test runs.
struct Event
{
    int type;
    Kind kind;
    std::string channelGUID; // "" stands for the camera's own channel
    std::string pluginID;    // "" stands for the camera's own plug-in
    Source source = Source::Camera;
};

// The events go out in order, and the signals, the list and the state per type are compared after
// the last one, so a row describes the end state and not the steps between.
struct Case
{
    const char* name;
    std::vector<Event> events;
    // "<channel GUID>|<plug-in ID>|<type>|<1 start, 0 end>", with "cam" for the camera's GUID and plug-in.
    std::vector<std::string> emitted;
    // Compared in order, and the order is the listener's own: starts of 100001, 2, 3 and 803 are
    // listed as 3, 2, 803, 100001.
    std::vector<int> listed;
    // A type can be in alarm without being listed: 100110 is expected here while the list stays
    // empty. The order does not matter, as the test searches this vector.
    std::vector<int> inAlarm; // IsCameraAlarm true for these, false for every other type of the events
};

// GoogleTest prints a failing parameter through this operator; without it the output would be a
// dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Start3 and End3 must stay above kCases: namespace-scope objects of one source file are
// initialized in the order of their definitions, and the table copies both.
const Event Start3{3, Kind::ALARM_START, "", ""};
const Event End3{3, Kind::ALARM_END, "", ""};

// The rows pin down the key. A sensor alarm (type 0) from "input-guid" and "other-plugin" is
// signalled as cam|cam, so the linked camera replaces both parts, while type 3 from "other-plugin"
// keeps that plug-in and leaves the camera unmarked. Alarms are not counted: two starts give two
// signals, yet one end clears the type.
const Case kCases[] = {
    {"MotionStartIsListed", {Start3}, {"cam|cam|3|1"}, {3}, {3}},
    {"TheEndRemovesIt", {Start3, End3}, {"cam|cam|3|1", "cam|cam|3|0"}, {}, {}},
    {"APulseChangesNothing", {Start3, {3, Kind::ALARM_PULSE, "", ""}}, {"cam|cam|3|1"}, {3}, {3}},
    {"APulseAloneChangesNothing", {{3, Kind::ALARM_PULSE, "", ""}}, {}, {}, {}},
    {"NoCameraIsIgnored", {{3, Kind::ALARM_START, "", "", Source::None}}, {}, {}, {}},
    {"AnEndWithoutStartStillSignals", {End3}, {"cam|cam|3|0"}, {}, {}},
    {"TwoStartsOneEnd", {Start3, Start3, End3}, {"cam|cam|3|1", "cam|cam|3|1", "cam|cam|3|0"}, {}, {}},
    {"EnterAndExitAreaAreNotTracked",
     {{100002, Kind::ALARM_START, "", ""}, {100003, Kind::ALARM_START, "", ""}},
     {},
     {},
     {}},
    {"NotACameraAlarmType", {{17, Kind::ALARM_START, "", ""}, {-5, Kind::ALARM_START, "", ""}}, {}, {}, {}},
    {"ASensorAlarmMarksTheLinkedCamera",
     {{0, Kind::ALARM_START, "input-guid", "other-plugin"}},
     {"cam|cam|0|1"},
     {0},
     {0}},
    {"ASensorAlarmWithAnUnknownLinkedCameraIsIgnored",
     {{0, Kind::ALARM_START, "", "", Source::Unknown}, {802, Kind::ALARM_START, "", "", Source::Unknown}},
     {},
     {},
     {}},
    {"AnotherPluginIsAnotherKey", {{3, Kind::ALARM_START, "", "other-plugin"}}, {"cam|other-plugin|3|1"}, {}, {}},
    {"AnotherChannelMarksNoCamera", {{2, Kind::ALARM_START, "chan-2", ""}}, {"chan-2|cam|2|1"}, {}, {}},
    {"ATypeOnlyAlarmIsNotListed", {{100110, Kind::ALARM_START, "", ""}}, {"cam|cam|100110|1"}, {}, {100110}},
    {"AnUnreportedTypeIsNotListed", {{1103, Kind::ALARM_START, "", ""}}, {"cam|cam|1103|1"}, {}, {1103}},
    {"TheListFollowsTheReportingOrder",
     {{100001, Kind::ALARM_START, "", ""}, {2, Kind::ALARM_START, "", ""}, Start3, {803, Kind::ALARM_START, "", ""}},
     {"cam|cam|100001|1", "cam|cam|2|1", "cam|cam|3|1", "cam|cam|803|1"},
     {3, 2, 803, 100001},
     {2, 3, 803, 100001}},
};

// Serves the table test and the TEST_F tests alike; the latter have no parameter, so GetParam must
// not be called in them or in SetUp.
class StreamPlayWindowAlarmListenerTest : public CGroupTreeTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // The facade receives the addresses of two fixture members. They outlive it because
        // TearDown shuts it down and deletes it before the fixture is destroyed.
        m_facade->InitController(nullptr, nullptr, &m_alarmDelegate, &m_groupsDelegate);
        m_group = NewGroup("Yard");
        AddChannel("chan-1", 1);
        m_node = Create(m_group, "chan-1");
        ASSERT_TRUE(m_node);
        // Looked up by the node's ID, so the node and the ICamera describe the same channel; the
        // GUID check below confirms it before the tests rely on the "cam" shorthand.
        m_camera = m_facade->GetICameraByID(m_node->GetID());
        ASSERT_NE(m_camera, nullptr);
        ASSERT_EQ(m_camera->GetChannelGUID(), "chan-1");
        m_listener = Listener::Instance();
        // The facade is the context object, so deleting it in TearDown also cuts this connection.
        // The lambda captures the fixture and would otherwise be left with a dangling pointer if
        // the listener lived on.
        QObject::connect(
            m_listener, &Listener::SignalUpdateAlarmState, m_facade,
            [this](const std::string& guid, const std::string& pid, Alarm::AlarmType type, bool start, const QString&)
            {
                std::ostringstream line;
                line << Shown(guid, m_camera->GetChannelGUID()) << '|' << Shown(pid, m_camera->GetPluginID()) << '|'
                     << type << '|' << (start ? 1 : 0);
                m_signals.push_back(line.str());
            });
    }

    void TearDown() override
    {
        // The facade is shut down while its delegates still exist, then deleted. The camera
        // pointer and the references are dropped before the base fixture takes down what they
        // refer to.
        m_facade->UninitController();
        delete m_facade;
        m_camera = nullptr;
        m_node = nullptr;
        m_group = nullptr;
        CGroupTreeTest::TearDown();
    }

    // Replaces the camera's own GUID or plug-in ID by "cam", so the table needs no run-time
    // values; a foreign value such as "chan-2" passes through unchanged.
    static std::string Shown(const std::string& value, const std::string& own) { return value == own ? "cam" : value; }

    // Emits the facade's signal directly, without an alarm centre. The tests check the results
    // right after the call, so they rely on the listener handling the event before this returns.
    void Publish(const Event& event)
    {
        CChannelAlarm alarm(static_cast<Alarm::AlarmType>(event.type), "dev-guid", "Hall", Device::ENCODE_DEVICE,
                            event.pluginID.empty() ? m_camera->GetPluginID() : event.pluginID, 1000,
                            event.channelGUID.empty() ? m_camera->GetChannelGUID() : event.channelGUID, "Cam1", 0, 0);
        // The ID is set independently of the channel GUID, so the two can disagree:
        // AnotherChannelMarksNoCamera keeps the camera's ID but sends "chan-2", and the alarm is
        // filed under that channel.
        alarm.SetCameraID(event.source == Source::Camera ? m_camera->GetCameraID()
                          : event.source == Source::None ? kNoCamera
                                                         : kUnknownCamera);
        const auto pool = tessel::ClientAlarmEventReader::Read(alarm, event.kind, QString());
        emit m_facade->SignalClientAlarmEvent(pool.get());
    }

    // The call must succeed for a valid camera even with nothing in alarm; the result is then an
    // empty list, not a failure.
    std::vector<int> Listed()
    {
        QList<QVariant> list;
        EXPECT_TRUE(m_listener->GetCameraAlarmType(m_camera, list));
        std::vector<int> types;
        for (const QVariant& entry : list)
        {
            // Checked first because value() on a variant of another type returns a
            // default-constructed AlarmParam, which would look like a real entry.
            EXPECT_TRUE(entry.canConvert<OxelPlayWindow::AlarmParam>());
            types.push_back(entry.value<OxelPlayWindow::AlarmParam>().enumAlarmType);
        }
        return types;
    }

    CAlarmCenterDelegate m_alarmDelegate;
    CGroupManagerDeletage m_groupsDelegate;
    CPublicClientController* m_facade = nullptr;
    GroupRef m_group;
    CameraRef m_node;
    ICamera* m_camera = nullptr;
    Listener* m_listener = nullptr;
    std::vector<std::string> m_signals;
};

TEST_P(StreamPlayWindowAlarmListenerTest, EventsMarkAndUnmarkTheCamera)
{
    const Case& c = GetParam();
    for (const Event& event : c.events)
    {
        Publish(event);
    }
    EXPECT_THAT(m_signals, ElementsAreArray(c.emitted));
    EXPECT_THAT(Listed(), ElementsAreArray(c.listed));
    // Walks the types of the events rather than inAlarm, so the types expected to be off are
    // checked too. A type in inAlarm that no event of the row carries would go unchecked.
    for (const Event& event : c.events)
    {
        const bool expected = std::find(c.inAlarm.begin(), c.inAlarm.end(), event.type) != c.inAlarm.end();
        EXPECT_EQ(m_listener->IsCameraAlarm(m_camera, static_cast<Alarm::AlarmType>(event.type)), expected)
            << "type " << event.type;
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Events, StreamPlayWindowAlarmListenerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(StreamPlayWindowAlarmListenerTest, TypeTestsAndNullCameras)
{
    struct TypeCase
    {
        int type;
        bool camera;
    };
    // 100002 and 100003 count as camera alarm types here although their starts are not tracked:
    // the type test alone does not tell whether an event will be signalled.
    const TypeCase types[] = {{0, true},       {3, true},       {100002, true},  {100003, true},
                              {100902, true},  {17, false},     {-1, false},     {100019, false},
                              {100105, false}, {100408, false}, {110000, false}, {1600, false}};
    for (const TypeCase& t : types)
    {
        const auto type = static_cast<Alarm::AlarmType>(t.type);
        EXPECT_EQ(m_listener->IsCameraAlarmType(type), t.camera) << t.type;
        EXPECT_EQ(m_listener->FilterAlarmType(type), !t.camera) << t.type;
    }

    // With an alarm active, the false results for the null camera below cannot come from an empty
    // listener.
    Publish(Start3);
    // Starts with one entry, so that the clearing can be seen.
    QList<QVariant> list{QVariant(1)};
    EXPECT_FALSE(m_listener->GetCameraAlarmType(nullptr, list));
    EXPECT_TRUE(list.isEmpty()) << "emptied even for a null camera";
    EXPECT_FALSE(m_listener->IsCameraAlarm(nullptr, Alarm::AlarmMotionDetection));
    EXPECT_TRUE(m_listener->IsCameraAlarm(m_camera, Alarm::AlarmMotionDetection));
    EXPECT_FALSE(m_listener->IsCameraAlarm(m_camera, static_cast<Alarm::AlarmType>(100002)));

    // An event object of another kind, and none at all, are ignored.
    QObject other;
    emit m_facade->SignalClientAlarmEvent(&other);
    emit m_facade->SignalClientAlarmEvent(nullptr);
    // The one signal is from Start3; neither of the two emits added another.
    EXPECT_EQ(m_signals.size(), 1u);
}

// Events as the facade may send them, with a camera and a linked camera of their own.
TEST_F(StreamPlayWindowAlarmListenerTest, TheEventsOwnCameraDecidesAndTheLinkedCameraKeysSensorAlarms)
{
    // Fills the record by hand because Publish sets a single camera ID, while these cases need the
    // event's camera and its linked camera to differ.
    const auto publish = [this](int type, Kind kind, unsigned int cameraID, unsigned int linkCameraID,
                                const std::string& pluginID)
    {
        Vistrel::CClientAlarmEventPool::Record record;
        record.m_iAlarmType = type;
        record.m_uiCameraID = cameraID;
        record.m_uiLinkCameraID = linkCameraID;
        record.m_strChannelGUID = m_camera->GetChannelGUID();
        record.m_strPluginID = pluginID;
        // The event lives on the stack and is gone after the emit, so the listener has to copy
        // what it keeps.
        Vistrel::CClientAlarmEventPool event(kind, record);
        emit m_facade->SignalClientAlarmEvent(&event);
    };
    const unsigned int own = m_camera->GetCameraID();
    const std::string plugin = m_camera->GetPluginID();
    // Without a camera of its own the event is ignored, though it names a linked camera.
    for (const int type : {0, 802, 803, 3})
    {
        publish(type, Kind::ALARM_START, kNoCamera, own, plugin);
    }
    // A sensor alarm without a linked camera marks nothing.
    publish(0, Kind::ALARM_START, own, kNoCamera, plugin);
    // Five starts have been sent by now, four without a camera and one sensor alarm without a
    // linked camera.
    EXPECT_TRUE(m_signals.empty());
    EXPECT_TRUE(Listed().empty());

    // The same channel under two plug-ins: two entries, each ended on its own.
    publish(3, Kind::ALARM_START, own, own, plugin);
    publish(3, Kind::ALARM_START, own, own, "other-plugin");
    publish(3, Kind::ALARM_END, own, own, "other-plugin");
    EXPECT_THAT(m_signals, ElementsAreArray({"cam|cam|3|1", "cam|other-plugin|3|1", "cam|other-plugin|3|0"}));
    // The end for "other-plugin" leaves the entry under the camera's own plug-in in place,
    // although both events carried the same camera ID and channel.
    EXPECT_EQ(Listed(), std::vector<int>{3});
    publish(3, Kind::ALARM_END, own, own, plugin);
    EXPECT_TRUE(Listed().empty());
}
} // namespace
} // namespace tessel::test
