// The road of an access-control alarm through the cross-device rules: from the gateway's event through the
// access-control factory, the alarm centre and the facade to the listener, whose tasks switch alarm outputs and
// doors of other hosts on the alarm work thread.

#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/ACCEventManage/CrossDeviceLinkManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>
#include <Zebo/ZeboEvent.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using TESSEL::CrossDeviceLinkCfgStruct;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Source host of both the rules and the events. A rule can only match when the two agree.
constexpr const char* kSource = "host-A";

CMessageLoopForAlarmFactory* WorkThread()
{
    return Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance();
}

// Runs a function on the alarm work thread.
class CCallTask : public Tamber::CTask
{
public:
    // Handed to PostTask as a plain new pointer; the tests do not delete it afterwards.
    explicit CCallTask(std::function<void()> call) : m_call(std::move(call)) {}
    void Exec() override { m_call(); }

private:
    std::function<void()> m_call;
};

// What the alarm work thread sees after everything posted so far: its own ID and last error.
struct WorkThreadState
{
    std::thread::id id;
    // Read inside the posted task, on the thread that ran the commands, so it shows what those
    // commands left there.
    Tamber::Error::_ErrorCode lastError;
};

// Tasks run in the order they were posted, so once this one has run, the work posted before it is
// done. Tests that expect no command depend on this, since there is nothing else to wait for.
WorkThreadState DrainWorkThread()
{
    // State and flag are shared with the task. If the wait below gives up, a task that runs late
    // still writes into live memory instead of a finished stack frame.
    auto state = std::make_shared<WorkThreadState>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    EXPECT_TRUE(WorkThread()->PostTask(new CCallTask(
        [state, done]
        {
            state->id = std::this_thread::get_id();
            state->lastError = Tamber::Error::GetLastError();
            // Stored last, so that a reader who sees true also sees the finished state.
            done->store(true);
        })));
    EXPECT_TRUE(WaitFor([&done] { return done->load(); }));
    return *state;
}

// The control commands the gateway received, as "host:object:kind:command".
std::vector<std::string> Commands()
{
    std::vector<std::string> commands;
    for (const ZeboSim::ControlCall& call : ZeboSim::ControlCalls())
    {
        // "host-B:2:1:2" is object 2 of host-B, kind 1 (a door), command 2 (open). Kind 0 is an
        // alarm output, where command 0 opens and 1 closes.
        commands.push_back(call.strTarget + ":" + std::to_string(call.iObjectNo) + ":" +
                           std::to_string(call.iControlType) + ":" + std::to_string(call.iCommand));
    }
    return commands;
}

// Mode 1 matches by card number and leaves main and sub type at 0; mode 0 matches by main and sub
// type and leaves the card empty. The object is the reader or alarm input number at the source
// host. The lists of outputs and doors start empty and are filled by the caller.
CrossDeviceLinkCfgStruct Rule(const std::string& id, int mode, int main, int sub, const std::string& card, int object,
                              const std::string& target)
{
    CrossDeviceLinkCfgStruct rule;
    rule.Id = id;
    rule.Source.IdSourceHost = kSource;
    rule.Source.iProMode = mode;
    rule.Source.iMainType = main;
    rule.Source.iSubType = sub;
    rule.Source.CardNo = card;
    rule.Source.iEventSourceID = object;
    rule.Target.IdTargetHost = target;
    return rule;
}

class CrossDeviceAlarmListenerTest : public CAppFolderTest
{
protected:
    // A failed assertion here skips the test body, but TearDown still runs. The pointers therefore
    // start as null.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        ZeboSim::Reset();
        GantrelSim::Reset();
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
        m_norv.AddDevice(kSource, 21)->stRecord.strDeviceName = "Gate A";
        ASSERT_TRUE(centre::WireCentre(&m_noLinks, &m_uploaders, &m_seen, &m_norv));
        Tamber::CSingleton<CAlarmCenter>::Instance()->InitCenter();
        // Created without a parent, as is the listener below, so TearDown has to delete both.
        m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        CControllerAlarmListener::Attach(*m_controller);
        m_controller->InitController(nullptr, nullptr, &m_alarmCenter, nullptr);
        m_controller->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_controller->StartListenAlarm();
        m_listener = OxelGUIToolkit::CObjectSingleton<TESSEL::CCrossDeviceAlarmListener>::Instance(nullptr);

        // Card 10086 at reader 2: alarm output 1 and door 2 of B. The swipe's own event at reader 2: door 4 of C
        // remains closed.
        CrossDeviceLinkCfgStruct card = Rule("card", 1, 0, 0, "10086", 2, "host-B");
        // Each target list becomes one kind of command: LinkAlarmOut gives 0:0, LinkDoorOpen gives
        // 1:2 and LinkDoorCloseAlways gives 1:3.
        card.Target.LinkAlarmOut = {1};
        card.Target.LinkDoorOpen = {2};
        CrossDeviceLinkCfgStruct swipe = Rule("swipe", 0, 3, 2, "", 2, "host-C");
        swipe.Target.LinkDoorCloseAlways = {4};
        // The rules go in after the listener has been created, and tests add more later. They
        // still take effect, so rules are looked up when an alarm arrives.
        ASSERT_TRUE(Rules()->AddLink(card));
        ASSERT_TRUE(Rules()->AddLink(swipe));
        // Leaves only the entries made by the test itself.
        Journal::Clear();
    }

    void TearDown() override
    {
        // Goes before the controller, whose signal brings it the alarms. Deleting a null pointer
        // does nothing, so a SetUp that stopped early is covered too.
        delete m_listener;
        Tamber::CSingleton<CAlarmCenter>::Instance()->UninitCenter();
        // Null when SetUp stopped before the controller was made.
        if (m_controller != nullptr)
        {
            m_controller->UninitAlarmListener();
            m_controller->UninitController();
            delete m_controller;
        }
        centre::UnwireCentre(&m_seen);
        ZeboSim::Reset();
        GantrelSim::Reset();
        CAppFolderTest::TearDown();
    }

    static TESSEL::CCrossDeviceLinkCfgManager* Rules()
    {
        return Tamber::CSingleton<TESSEL::CCrossDeviceLinkCfgManager>::Instance();
    }

    // A swipe of the card at the card reader, as the gateway reports it.
    static bool RaiseSwipe(const std::string& card, int reader, int eventType = 0)
    {
        // Zeroed first, because strncpy below copies at most one byte less than each field holds
        // and the last byte has to stay a terminator.
        Zebo::struZeboEventInfo record{};
        record.iEventCode = 0x30902; // legal card at a card reader
        std::strncpy(record.szDeviceGUID, kSource, sizeof(record.szDeviceGUID) - 1);
        std::strncpy(record.szOccurTime, "2026-12-18 04:00:00", sizeof(record.szOccurTime) - 1);
        // Event type, reader and card number travel in this text; the record itself holds only the
        // code, the device and the time.
        const std::string text = "<Event><ExtEventType>" + std::to_string(eventType) +
                                 "</ExtEventType><ExtEventReaderID>" + std::to_string(reader) +
                                 "</ExtEventReaderID><ExtEventCardNo>" + card + "</ExtEventCardNo></Event>";
        return GantrelSim::RaiseACSEvent(&record, text.c_str());
    }

    // Hands the event to the facade's signal, as the controller does on the GUI thread.
    void Publish(const VistrelSim::AlarmEventValues& values)
    {
        // The event object lives until this function returns, so a listener has to copy what it
        // needs while the signal is being delivered. The commands then run later on the work
        // thread.
        const auto pool = VistrelSim::MakeAlarmEvent(values);
        emit m_controller->SignalClientAlarmEvent(pool.get());
    }

    // The same swipe as it looks at the facade, for tests that skip the gateway and the alarm
    // centre.
    static VistrelSim::AlarmEventValues Swipe(const std::string& card, int reader)
    {
        VistrelSim::AlarmEventValues values;
        values.kind = VistrelSim::AlarmEventValues::Pulse;
        values.uiAlarmID = 5;
        values.iObjectType = IAlarm::OBJECT_ACS_CARD_READER;
        // The object's ID is deliberately not the reader number. Rules match on iReaderID, so a
        // mix-up of the two would find no rule for reader 2.
        values.uiObjectID = 31;
        values.strObjectName = QStringLiteral("Reader 2");
        values.strDeviceGUID = kSource;
        values.strDeviceName = QStringLiteral("Gate A");
        values.stACSData.iEventCode = 0x30902;
        values.stACSData.iReaderID = reader;
        values.stACSData.strCardNo = card;
        return values;
    }

    CFakeNorvDeviceManager m_norv{"norv-plugin"};
    CNoLinkLookup m_noLinks;
    CNoUploaders m_uploaders;
    CRecordingListener<SeenAlarm> m_seen;
    CAlarmCenterDelegate m_alarmCenter;
    CPublicClientController* m_controller = nullptr;
    TESSEL::CCrossDeviceAlarmListener* m_listener = nullptr;
};

TEST_F(CrossDeviceAlarmListenerTest, ASwipeRaisedAtTheGatewayDrivesTheTargetsOnTheAlarmWorkThread)
{
    // Counts the pulses that reach the facade. The controller is the context object, so the
    // handler runs on its thread, which is the test's own, and a plain int is enough.
    int pulses = 0;
    const QMetaObject::Connection counting =
        QObject::connect(m_controller, &CPublicClientController::SignalClientAlarmEvent, m_controller,
                         [&pulses](QObject* event)
                         { pulses += qobject_cast<Vistrel::CClientAlarmEventPool*>(event)->IsAlarmPulse() ? 1 : 0; });
    // The handler refers to a local variable while the controller lives on until TearDown. It has
    // to be disconnected on each way out, including a failed assertion.
    const CScopeGuard disconnect([counting] { QObject::disconnect(counting); });

    ASSERT_TRUE(RaiseSwipe("10086", 2));
    ASSERT_TRUE(WaitFor([] { return ZeboSim::ControlCalls().size() >= 3; }));
    // Waiting for three commands would miss a fourth; after the drain the exact list can be
    // compared.
    const WorkThreadState work = DrainWorkThread();
    // The order is part of the check: the card rule acts before the event rule, and within a rule
    // the alarm output comes before the door.
    EXPECT_THAT(Commands(), ElementsAre("host-B:1:0:0", "host-B:2:1:2", "host-C:4:1:3"));
    for (const ZeboSim::ControlCall& call : ZeboSim::ControlCalls())
    {
        EXPECT_EQ(call.threadId, work.id);
        EXPECT_TRUE(call.bTerminated);
    }
    std::vector<std::string> journal;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "Zebo_DoControl")
        {
            journal.push_back(entry.args);
        }
    }
    EXPECT_THAT(journal, ElementsAre("host-B, 1, 0, 0", "host-B, 2, 1, 2", "host-C, 4, 1, 3"));

    // The same card at reader 1 matches neither rule; a gateway event of type 2 matches nothing.
    const int before = pulses;
    ASSERT_TRUE(RaiseSwipe("10086", 1));
    ASSERT_TRUE(RaiseSwipe("10086", 2, 2));
    // No command is expected, so the test waits for both pulses to arrive and then drains the work
    // thread. Checking at once would pass merely because nothing had happened yet.
    ASSERT_TRUE(WaitFor([&] { return pulses >= before + 2; }));
    DrainWorkThread();
    EXPECT_EQ(Commands().size(), 3u);

    // Every pulse of a repeated alarm acts again.
    ASSERT_TRUE(RaiseSwipe("10086", 2));
    ASSERT_TRUE(WaitFor([] { return ZeboSim::ControlCalls().size() >= 6; }));
    DrainWorkThread();
    EXPECT_EQ(Commands().size(), 6u);
}

TEST_F(CrossDeviceAlarmListenerTest, EachKindOfAlarmFindsItsRules)
{
    // An alarm input's "IO triggered:In" by its trigger, a zone and an alarm input of main type 1, two special card
    // numbers through the door configuration, and an identity card by its number.
    const auto addRule = [](const CrossDeviceLinkCfgStruct& base, const std::vector<int>& alarmOuts)
    {
        CrossDeviceLinkCfgStruct rule = base;
        rule.Target.LinkAlarmOut = alarmOuts;
        // A failed assertion inside a lambda leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(Rules()->AddLink(rule));
    };
    // This rule and the next watch the same input 3 and differ only in sub type, 4 against 6. The
    // trigger decides which of them an event finds.
    addRule(Rule("in", 0, 1, 4, "", 3, "host-D"), {1});
    addRule(Rule("io", 0, 1, 6, "", 3, "host-E"), {1});
    addRule(Rule("zone", 0, 1, 0, "", 5, "host-F"), {1});
    // The two rules at host-G hold the card numbers that the door configuration will supply, not
    // the numbers the events carry.
    addRule(Rule("special", 1, 0, 0, "880001", 2, "host-G"), {2});
    addRule(Rule("second", 1, 0, 0, "990001", 2, "host-G"), {3});
    addRule(Rule("id", 1, 0, 0, "ID-123", 2, "host-H"), {4});

    // With trigger 1 the code 0x90001 is replaced by an input alarm's code and finds sub type 4;
    // with trigger 3 it stays as it is and finds sub type 6.
    const auto io = [](int trigger)
    {
        VistrelSim::AlarmEventValues values = Swipe("", 0);
        values.iObjectType = IAlarm::OBJECT_ACS_ALARM_INPUT;
        values.stACSData.iEventCode = 0x90001;
        values.stACSData.iTrigger = trigger;
        values.stACSData.iAlarmInID = 3;
        return values;
    };
    // The two numbers tell which one is matched. A zone goes by iEventAlarmInID and an alarm input
    // by iAlarmInID, so against the rule for 5 a zone with 9 and 5 matches, while one with 5 and 9
    // does not.
    const auto zone = [](int objectType, int alarmIn, int eventAlarmIn)
    {
        VistrelSim::AlarmEventValues values = Swipe("", 0);
        values.iObjectType = objectType;
        values.stACSData.iEventCode = 0x10315; // zone short-circuited
        values.stACSData.iAlarmInID = alarmIn;
        values.stACSData.iEventAlarmInID = eventAlarmIn;
        return values;
    };
    VistrelSim::AlarmEventValues start = Swipe("10086", 2);
    start.kind = VistrelSim::AlarmEventValues::Start;
    VistrelSim::AlarmEventValues typeTwo = Swipe("10086", 2);
    typeTwo.stACSData.iEventType = 2;
    VistrelSim::AlarmEventValues channel = Swipe("10086", 2);
    channel.iObjectType = IAlarm::OBJECT_CHANNEL;
    // Just outside the access-control object types, on both sides.
    VistrelSim::AlarmEventValues below = Swipe("10086", 2);
    below.iObjectType = IAlarm::OBJECT_ACS_DEVICE - 1;
    VistrelSim::AlarmEventValues above = Swipe("10086", 2);
    above.iObjectType = IAlarm::OBJECT_ACS_ZONE + 1;
    VistrelSim::AlarmEventValues device = Swipe("10086", 2);
    // The lowest accepted object type. Together with the two neighbours above it fixes the range
    // from OBJECT_ACS_DEVICE to OBJECT_ACS_ZONE.
    device.iObjectType = IAlarm::OBJECT_ACS_DEVICE;
    VistrelSim::AlarmEventValues identity = Swipe("10086", 2);
    identity.stACSData.iEventType = 1;
    // The swipe still carries card 10086, but for event type 1 the identity number takes its
    // place. The rule for host-H matches and the one for host-B does not.
    identity.stACSData.struIdentityCard.strIdNum = "ID-123";
    // 18446744073709551614 is 2^64 - 2, and the number used for second is 2^64 - 3. They stand for
    // the first and second card number in the configuration of door 1, so they become 880001 and
    // 990001 before the rules are searched.
    VistrelSim::AlarmEventValues first = Swipe("18446744073709551614", 2);
    first.stACSData.iDoorID = 1;
    VistrelSim::AlarmEventValues second = Swipe("18446744073709551613", 2);
    second.stACSData.iDoorID = 1;

    const struct
    {
        const char* name;
        VistrelSim::AlarmEventValues values;
        // Whether the door configuration can be read. If it cannot, the special number matches no
        // card rule, and only the rule for the event itself acts.
        bool doorTexts;
        std::vector<std::string> commands;
    } cases[] = {
        {"card and event", Swipe("10086", 2), false, {"host-B:1:0:0", "host-B:2:1:2", "host-C:4:1:3"}},
        {"other reader", Swipe("10086", 1), false, {}},
        {"gateway type 2", typeTwo, false, {}},
        {"not a pulse", start, false, {}},
        {"not access control", channel, false, {}},
        {"object type below the range", below, false, {}},
        {"object type above the range", above, false, {}},
        {"the host itself", device, false, {"host-B:1:0:0", "host-B:2:1:2", "host-C:4:1:3"}},
        {"input trigger 1", io(1), false, {"host-D:1:0:0"}},
        {"input trigger 3", io(3), false, {"host-E:1:0:0"}},
        {"zone", zone(IAlarm::OBJECT_ACS_ZONE, 9, 5), false, {"host-F:1:0:0"}},
        {"zone by its own number", zone(IAlarm::OBJECT_ACS_ZONE, 5, 9), false, {}},
        {"alarm input", zone(IAlarm::OBJECT_ACS_ALARM_INPUT, 5, 9), false, {"host-F:1:0:0"}},
        {"first door card", first, true, {"host-G:2:0:0", "host-C:4:1:3"}},
        {"second door card", second, true, {"host-G:3:0:0", "host-C:4:1:3"}},
        {"door card unread", first, false, {"host-C:4:1:3"}},
        {"identity card", identity, false, {"host-H:4:0:0", "host-C:4:1:3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the commands of the previous row and the replies set for it, so the door texts
        // have to be set again after this line.
        ZeboSim::Reset();
        if (c.doorTexts)
        {
            ZeboSim::SetDoorTexts(kSource, 1, "880001", "990001");
        }
        else
        {
            // An unclosed element, so that reading the door configuration fails.
            ZeboSim::SetRawReply(kSource, "4020", "<table>");
        }
        Publish(c.values);
        DrainWorkThread();
        EXPECT_EQ(Commands(), c.commands);
    }
}

TEST_F(CrossDeviceAlarmListenerTest, AFailingAlarmOutputLeavesTheDoorsSwitchingAndItsError)
{
    // Only alarm output 1 of host-B fails, with a return value of -7.
    ZeboSim::FailControl("host-B", 0, 1, -7, 1, 99);
    Publish(Swipe("10086", 2));
    const WorkThreadState work = DrainWorkThread();
    // A refused command is still recorded by the gateway, so the list is the same as on success.
    EXPECT_THAT(Commands(), ElementsAre("host-B:1:0:0", "host-B:2:1:2", "host-C:4:1:3"));
    // The code is the return value -7 and not the 99 set beside it. The two door commands that
    // follow succeed and leave this error standing.
    EXPECT_EQ(work.lastError, (Tamber::Error::_ErrorCode{1, -7}));
}

TEST_F(CrossDeviceAlarmListenerTest, TheCopyTakesWhatTheEventCarries)
{
    // The event carries just the card number. The holder's key and name come from a lookup of card
    // to person and person to name.
    VistrelSim::AddCard("card-1", "person-1", "10086");
    VistrelSim::AddPerson("person-1", "Ada");
    VistrelSim::AlarmEventValues values = Swipe("10086", 2);
    values.uiAlarmID = 77;
    values.tAlarmTime = 1700000000;
    values.stACSData.iDoorID = 3;
    values.stACSData.iSubDevID = 4;
    values.stACSData.iCardReaderKind = 2;
    values.stACSData.iAlarmOutID = 6;
    values.stACSData.iInOut = 1;
    values.stACSData.uiSerialNo = 4000000000u;
    values.stACSData.strPictureURL = "http://pic";
    values.stACSData.struCustomerNum.iEntryTimes = 8;
    values.stACSData.struCustomerNum.iExitTimes = 9;
    const auto pool = VistrelSim::MakeAlarmEvent(values);
    ACC::ACCAlarmInfoStruct info;
    TESSEL::AlarmPoll2Alarm(info, pool.get());
    EXPECT_EQ(info.strAlarmID, "77");
    // Main and sub type are not in the event; they are derived from its code, 0x30902 giving 3/2.
    EXPECT_EQ(info.iMainType, 3);
    EXPECT_EQ(info.iSubType, 2);
    EXPECT_EQ(info.iEventCode, 0x30902);
    EXPECT_EQ(info.llAlarmTime, 1700000000);
    EXPECT_EQ(info.strDeviceGUID, kSource);
    EXPECT_EQ(info.strDeviceName, "Gate A");
    EXPECT_EQ(info.strCardReaderID, "31");
    EXPECT_EQ(info.strCardReaderName, "Reader 2");
    EXPECT_EQ(info.strDoorID, "");
    // A card reader event has no alarm input, so the number stays at 0.
    EXPECT_EQ(info.iAlarmInNo, 0);
    EXPECT_EQ(info.iDoorNo, 3);
    EXPECT_EQ(info.iSubDevID, 4);
    EXPECT_EQ(info.iCardReaderKind, 2);
    EXPECT_EQ(info.iCardReaderNo, 2);
    EXPECT_EQ(info.iAlarmOutNo, 6);
    EXPECT_EQ(info.strCardNo, "10086");
    EXPECT_EQ(info.strPersonName, "Ada");
    EXPECT_EQ(info.strPersonKey, "person-1");
    EXPECT_EQ(info.iInOut, 1);
    // Larger than a signed 32-bit integer can hold, so a detour through int would show here.
    EXPECT_EQ(info.uiSerialNo, 4000000000u);
    EXPECT_EQ(info.strPictureURL, "http://pic");
    // 1 is the value without an identity card, not 0 as for the other numbers of the card.
    EXPECT_EQ(info.iNation, 1);
    EXPECT_EQ(info.iEntryTimes, 8);
    EXPECT_EQ(info.iExitTimes, 9);

    // The "IO triggered" codes tell input from output by their trigger.
    const struct
    {
        int code;
        int trigger;
        // Trigger 1 or 2 replaces the two general codes by a specific one: 589825 (0x90001)
        // becomes 66349 or 66350, and 589826 (0x90002) becomes 200451 or 200452. Another trigger,
        // or another code such as 12345, passes through unchanged. The object type stays a card
        // reader throughout, so it plays no part.
        int copied;
    } codes[] = {{589825, 1, 66349},  {589825, 2, 66350},  {589825, 3, 589825}, {589826, 1, 200451},
                 {589826, 2, 200452}, {589826, 0, 589826}, {12345, 1, 12345}};
    for (const auto& c : codes)
    {
        values.stACSData.iEventCode = c.code;
        values.stACSData.iTrigger = c.trigger;
        ACC::ACCAlarmInfoStruct copy;
        TESSEL::AlarmPoll2Alarm(copy, VistrelSim::MakeAlarmEvent(values).get());
        EXPECT_EQ(copy.iEventCode, c.copied) << c.code << "/" << c.trigger;
    }

    // The demo's holder of the same card.
    ACC::ACCAlarmInfoStruct demo;
    VistrelSim::AddDemoCards();
    values.stACSData.iEventCode = 0x30902;
    values.stACSData.strCardNo = "10087";
    TESSEL::AlarmPoll2Alarm(demo, VistrelSim::MakeAlarmEvent(values).get());
    EXPECT_EQ(demo.strPersonName, "Bob Li");
    values.stACSData.strCardNo = "10086";

    // Without a personnel manager the holder stays unknown.
    VistrelSim::SetPersonelManager(false, true);
    ACC::ACCAlarmInfoStruct unknown;
    values.stACSData.iEventCode = 0x30902;
    TESSEL::AlarmPoll2Alarm(unknown, VistrelSim::MakeAlarmEvent(values).get());
    // Put back by hand right after the call, because the fixture's SetUp and TearDown reset only
    // the other two simulations. Later tests need the manager for their lookups.
    VistrelSim::SetPersonelManager(true, true);
    EXPECT_EQ(unknown.strPersonName, "");
}

TEST_F(CrossDeviceAlarmListenerTest, EachFieldOfTheCopyComesFromItsOwnSource)
{
    VistrelSim::AlarmEventValues values = Swipe("10086", 2);
    // The numbers differ from field to field, so a value copied from the wrong source shows up.
    values.uiObjectID = 41;
    values.strObjectName = QStringLiteral("Object");
    values.stACSData.iAlarmInID = 3;
    values.stACSData.iEventAlarmInID = 5;
    values.stACSData.iVerifyID = 11;
    values.stACSData.iRoleID = 12;
    values.stACSData.iWhiteListNo = 13;
    values.stACSData.iReportChannel = 14;
    // The identity fields below are filled although this type does not use them, which lets the
    // test prove that they are held back.
    values.stACSData.iEventType = 0;
    values.stACSData.struIdentityCard.strName = "Lin Wei";
    values.stACSData.struIdentityCard.iSex = 2;
    values.stACSData.struIdentityCard.iNation = 7;
    values.stACSData.struIdentityCard.strBirth = "19900101";
    values.stACSData.struIdentityCard.strAddress = "1 Harbour Road";
    values.stACSData.struIdentityCard.strIdNum = "ID-123";
    values.stACSData.struIdentityCard.strIssuingAuthority = "City Office";
    values.stACSData.struIdentityCard.iTermOfValidity = 20;
    values.stACSData.struIdentityCard.strStartDate = "20200101";
    values.stACSData.struIdentityCard.strEndDate = "20400101";

    // The object's ID and name go to the element of its own type; the alarm input number only for inputs and zones.
    const struct
    {
        const char* name;
        int objectType;
        const char* door;
        const char* reader;
        const char* input;
        // An alarm input takes its own number, 3; a zone takes the event's number, 5.
        int alarmInNo;
    } objects[] = {
        {"host", IAlarm::OBJECT_ACS_DEVICE, "", "", "", 0},
        {"door", IAlarm::OBJECT_ACS_DOOR, "41", "", "", 0},
        {"card reader", IAlarm::OBJECT_ACS_CARD_READER, "", "41", "", 0},
        {"alarm input", IAlarm::OBJECT_ACS_ALARM_INPUT, "", "", "41", 3},
        {"zone", IAlarm::OBJECT_ACS_ZONE, "", "", "41", 5},
    };
    for (const auto& o : objects)
    {
        SCOPED_TRACE(o.name);
        values.iObjectType = o.objectType;
        ACC::ACCAlarmInfoStruct info;
        TESSEL::AlarmPoll2Alarm(info, VistrelSim::MakeAlarmEvent(values).get());
        EXPECT_EQ(info.strDoorID, o.door);
        // An empty ID in the table means that the element is not concerned, and then its name has
        // to stay empty as well.
        EXPECT_EQ(info.strDoorName, *o.door == '\0' ? "" : "Object");
        EXPECT_EQ(info.strCardReaderID, o.reader);
        EXPECT_EQ(info.strCardReaderName, *o.reader == '\0' ? "" : "Object");
        EXPECT_EQ(info.strAlarmInID, o.input);
        EXPECT_EQ(info.strAlarmInName, *o.input == '\0' ? "" : "Object");
        EXPECT_EQ(info.iAlarmInNo, o.alarmInNo);
        // Copied for each object type, unlike iAlarmInNo, which depends on it.
        EXPECT_EQ(info.iEventAlarmInID, 5);
    }

    // An event that is not an identity-card event carries none of the card's fields.
    values.iObjectType = IAlarm::OBJECT_ACS_CARD_READER;
    ACC::ACCAlarmInfoStruct swipe;
    TESSEL::AlarmPoll2Alarm(swipe, VistrelSim::MakeAlarmEvent(values).get());
    EXPECT_EQ(swipe.iVerifyMode, 11);
    EXPECT_EQ(swipe.iRoleID, 12);
    EXPECT_EQ(swipe.iWhiteListNo, 13);
    EXPECT_EQ(swipe.iReportChannel, 14);
    EXPECT_EQ(swipe.iEventType, 0);
    // The card number of the swipe is kept here, although an identity number is present in the
    // event.
    EXPECT_EQ(swipe.strCardNo, "10086");
    EXPECT_EQ(swipe.strIdentityName, "");
    EXPECT_EQ(swipe.strIdNum, "");
    EXPECT_EQ(swipe.iSex, 0);
    EXPECT_EQ(swipe.iNation, 1);
    EXPECT_EQ(swipe.iTermOfValidity, 0);

    // An identity-card event: the card's fields, its holder's name, and its number in place of the card number.
    values.stACSData.iEventType = 1;
    ACC::ACCAlarmInfoStruct identity;
    TESSEL::AlarmPoll2Alarm(identity, VistrelSim::MakeAlarmEvent(values).get());
    EXPECT_EQ(identity.iEventType, 1);
    EXPECT_EQ(identity.strIdentityName, "Lin Wei");
    // The holder's name comes from the identity card itself.
    EXPECT_EQ(identity.strPersonName, "Lin Wei");
    EXPECT_EQ(identity.strBirth, "19900101");
    EXPECT_EQ(identity.strAddress, "1 Harbour Road");
    EXPECT_EQ(identity.strIdNum, "ID-123");
    // This replacement lets a rule by card number match an identity card.
    EXPECT_EQ(identity.strCardNo, "ID-123");
    EXPECT_EQ(identity.strIssuingAuthority, "City Office");
    EXPECT_EQ(identity.strStartDate, "20200101");
    EXPECT_EQ(identity.strEndDate, "20400101");
    EXPECT_EQ(identity.iSex, 2);
    EXPECT_EQ(identity.iNation, 7);
    EXPECT_EQ(identity.iTermOfValidity, 20);
}

// Has no fixture, so it resets the gateway itself at both ends.
TEST(CrossDeviceLinkManagerTest, CommandsCarryTheirPairsAndACutTarget)
{
    ZeboSim::Reset();
    TESSEL::CCrossDeviceLinkManager* link = Tamber::CSingleton<TESSEL::CCrossDeviceLinkManager>::Instance();
    const std::string longHost(300, 'g');
    EXPECT_TRUE(link->SetAlarmOutputOpen("h", 1));
    EXPECT_TRUE(link->SetAlarmOutputClose("h", 2));
    EXPECT_TRUE(link->SetDoorNormallyOpen("h", 3));
    EXPECT_TRUE(link->SetDoorClose("h", 4));
    EXPECT_TRUE(link->SetDoorOpen("h", 5));
    // The target field holds 255 characters, so the 300-character name arrives cut but the command
    // is still sent.
    EXPECT_TRUE(link->SetDoorNormallyClose(longHost, 6));
    // The general call, with kind and command passed in directly. 1 and 1 is the same pair that
    // SetDoorClose sends.
    EXPECT_TRUE(link->SetDeviceControl("h", 7, 1, 1));
    EXPECT_THAT(Commands(), ElementsAre("h:1:0:0", "h:2:0:1", "h:3:1:0", "h:4:1:1", "h:5:1:2",
                                        std::string(255, 'g') + ":6:1:3", "h:7:1:1"));
    // Index 5 is the command with the cut host name, the one in which a full field could have lost
    // its terminator.
    EXPECT_TRUE(ZeboSim::ControlCalls()[5].bTerminated);

    ZeboSim::SetControlResult(-3, 1, 5);
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(link->SetDoorOpen("h", 1));
    // The first part is the 1 set at the gateway; the second is the return value -3, not the 5.
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, -3}));

    Zebo::struZeboDevTime time{};
    time.iYear = 2026;
    EXPECT_TRUE(link->SynchronizeTime("h", time));
    ASSERT_EQ(ZeboSim::ReceivedTimes("h").size(), 1u);
    EXPECT_EQ(ZeboSim::ReceivedTimes("h")[0].iYear, 2026);
    ZeboSim::SetTimeResult(-4, 1, 6);
    EXPECT_FALSE(link->SynchronizeTime("h", time));
    // Setting the time follows the same rule as the control commands: the return value -4 becomes
    // the code.
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, -4}));
    ZeboSim::Reset();
}
} // namespace
} // namespace tessel::test
