// The help-call command layer on the device-library stand-in: which records go out, what comes back, and which
// refusals touch the last error.

#include "tests/ui/AlarmEvent/HelpCallSiteTest.h"

#include "ui/AlarmEvent/AlarmForHelpMgr.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"

#include "logical/NetworkComm/BroadcastCtrl.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace tessel::test
{
namespace
{
using Tessel::AlarmForHelpMgr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Tamber::Error::_ErrorCode kUntouched{7, 77};

class AlarmForHelpMgrTest : public CHelpCallSiteTest
{
protected:
    void SetUp() override
    {
        CHelpCallSiteTest::SetUp();
        StartSite();
        m_iLogin = LoginOf(kTerminal);
        ASSERT_GE(m_iLogin, 0);
        Journal::Clear();
        Tamber::Error::SetLastError(kUntouched);
    }

    static AlarmForHelpMgr* Mgr() { return AlarmForHelpMgr::Instance(); }

    void SetStatus(unsigned char lamp, unsigned char lock, unsigned char siren)
    {
        std::vector<unsigned char> status = Block(kTerminal, DAXO_GET_ALARMHOST_OTHER_STATUS);
        ASSERT_EQ(status.size(), 1292u);
        status[4] = lamp;
        status[5] = lock;
        status[6] = siren;
        SetBlock(kTerminal, DAXO_GET_ALARMHOST_OTHER_STATUS, status);
    }

    int m_iLogin = -1;
};

// Each kind reads its own byte; only 0 and 1 are states.
TEST_F(AlarmForHelpMgrTest, EachStatusKindReadsItsByteAndOnlyZeroAndOneAreStates)
{
    struct Case
    {
        AlarmForHelpMgr::EnumOtherStatus kind;
        int byte;
    };
    const Case kinds[] = {{AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP, 4},
                          {AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER, 5},
                          {AlarmForHelpMgr::OTHER_STATUS_SIREN, 6}};
    for (const Case& c : kinds)
    {
        for (unsigned char value : {0, 1, 2})
        {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " byte value " << int(value));
            unsigned char bytes[3] = {9, 9, 9};
            bytes[c.byte - 4] = value;
            SetStatus(bytes[0], bytes[1], bytes[2]);
            Tamber::Error::SetLastError(kUntouched);
            bool on = value == 0; // the opposite of what a read would give
            const bool read = Mgr()->GetOtherStatus(m_iLogin, c.kind, on);
            EXPECT_EQ(read, value < 2);
            EXPECT_EQ(on, value < 2 ? value == 1 : false);
            EXPECT_EQ(Tamber::Error::GetLastError(), kUntouched);
        }
    }
    bool on = true;
    EXPECT_FALSE(Mgr()->GetOtherStatus(m_iLogin, static_cast<AlarmForHelpMgr::EnumOtherStatus>(3), on));
    EXPECT_TRUE(on);
    EXPECT_THAT(Calls("DAXO_GetDVRConfig"), testing::Each(std::to_string(m_iLogin) + ", 2228, -1, 1292"));
}

// A refused device call leaves its code (module 1); a refusal without traffic leaves the last error alone.
TEST_F(AlarmForHelpMgrTest, RefusalsSendOnlyWhatTheyMustAndSetTheErrorOnlyForTheDevice)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<bool()> act;
        std::vector<std::string> sent; // journal names of the device calls
        Tamber::Error::_ErrorCode error;
    };
    const int login = m_iLogin;
    const Case cases[] = {
        {"output 2",
         [] {},
         [login]
         { return Mgr()->AssistantControl(login, static_cast<AlarmForHelpMgr::EnumAssistantControl>(2), true); },
         {},
         kUntouched},
        {"output 3",
         [] {},
         [login]
         { return Mgr()->AssistantControl(login, static_cast<AlarmForHelpMgr::EnumAssistantControl>(3), false); },
         {},
         kUntouched},
        {"refused input-volume read",
         [] { DaxoSim::FailConfig(DAXO_GET_AUDIOIN_VOLUME_CFG, DaxoSim::kErrorNoSuchOutput); },
         [login] { return Mgr()->SetVolumnIn(login, 3); },
         {"DAXO_GetDVRConfig"},
         {1, static_cast<int>(DaxoSim::kErrorNoSuchOutput)}},
        {"refused output-volume write",
         [] { DaxoSim::FailConfig(DAXO_SET_AUDIOOUT_VOLUME_CFG, DaxoSim::kErrorRefused); },
         [login] { return Mgr()->SetVolumnOut(login, 3); },
         {"DAXO_GetDVRConfig", "DAXO_SetDVRConfig"},
         {1, static_cast<int>(DaxoSim::kErrorRefused)}},
        {"ring time of kind 4",
         []
         {
             std::vector<unsigned char> ring = Block(kTerminal, DAXO_GET_CALLER_RING_TIME);
             ring[4] = 4;
             SetBlock(kTerminal, DAXO_GET_CALLER_RING_TIME, ring);
         },
         [login]
         {
             unsigned int time = 0;
             return Mgr()->GetMaxRingTime(login, time);
         },
         {"DAXO_GetDVRConfig"},
         kUntouched},
        {"refused call handling",
         [] { DaxoSim::FailConfig(DAXO_EMERGENCE_ALARM_CONTROL, DaxoSim::kErrorParameter); },
         [login] {
             return Mgr()->AlarmControl(login, AlarmForHelpMgr::ALARM_CONTROL_REFUSE,
                                        AlarmForHelpMgr::EMERGENCE_TYPE_1129);
         },
         {"DAXO_STDControl"},
         {1, static_cast<int>(DaxoSim::kErrorParameter)}},
        {"unknown login",
         [] {},
         [] { return Mgr()->AssistantControl(-1, AlarmForHelpMgr::ASSISTANT_SIREN, true); },
         {"DAXO_AlarmHostAssistantControl"},
         {1, static_cast<int>(DaxoSim::kErrorNotLoggedIn)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case refuses a command of its own, so the scripted refusals stay in place.
        c.arrange();
        Journal::Clear();
        Tamber::Error::SetLastError(kUntouched);
        EXPECT_FALSE(c.act());
        std::vector<std::string> sent;
        for (const std::string& name : Journal::Names())
        {
            if (name.rfind("DAXO_", 0) == 0)
            {
                sent.push_back(name);
            }
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Tamber::Error::GetLastError(), c.error);
    }
}

TEST_F(AlarmForHelpMgrTest, ReadsAndWritesGoToTheirCommandsAndTheAssistantSwitchesTheStatusBytes)
{
    unsigned short volume = 0;
    ASSERT_TRUE(Mgr()->GetVolumnIn(m_iLogin, volume));
    EXPECT_EQ(volume, 5);
    ASSERT_TRUE(Mgr()->SetVolumnIn(m_iLogin, 8));
    ASSERT_TRUE(Mgr()->SetVolumnOut(m_iLogin, 2));
    ASSERT_TRUE(Mgr()->GetVolumnIn(m_iLogin, volume));
    EXPECT_EQ(volume, 8);
    ASSERT_TRUE(Mgr()->GetVolumnOut(m_iLogin, volume));
    EXPECT_EQ(volume, 2);
    const std::string login = std::to_string(m_iLogin);
    EXPECT_THAT(Calls("DAXO_SetDVRConfig"), ElementsAre(login + ", 6356, 1, 52", login + ", 6370, 1, 52"));
    // The written record is the read one with the new volume.
    const std::vector<unsigned char> written = Block(kTerminal, DAXO_GET_AUDIOIN_VOLUME_CFG);
    ASSERT_EQ(written.size(), 52u);
    EXPECT_EQ(written[0], 52);
    EXPECT_EQ(written[4], 8);
    EXPECT_TRUE(std::all_of(written.begin() + 6, written.end(), [](unsigned char b) { return b == 0; }));

    unsigned int ring = 0;
    ASSERT_TRUE(Mgr()->GetMaxRingTime(m_iLogin, ring));
    EXPECT_EQ(ring, 60u);
    unsigned short wait = 0;
    ASSERT_TRUE(Mgr()->GetCallWaitTime(m_iLogin, wait));
    EXPECT_EQ(wait, 30);

    struct Output
    {
        AlarmForHelpMgr::EnumAssistantControl output;
        AlarmForHelpMgr::EnumOtherStatus status;
    };
    for (const Output& o : {Output{AlarmForHelpMgr::ASSISTANT_ALARM_LAMP, AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP},
                            Output{AlarmForHelpMgr::ASSISTANT_ELEC_LOCKER, AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER},
                            Output{AlarmForHelpMgr::ASSISTANT_SIREN, AlarmForHelpMgr::OTHER_STATUS_SIREN}})
    {
        SCOPED_TRACE(o.output);
        bool on = false;
        ASSERT_TRUE(Mgr()->AssistantControl(m_iLogin, o.output, true));
        ASSERT_TRUE(Mgr()->GetOtherStatus(m_iLogin, o.status, on));
        EXPECT_TRUE(on);
        ASSERT_TRUE(Mgr()->AssistantControl(m_iLogin, o.output, false));
        ASSERT_TRUE(Mgr()->GetOtherStatus(m_iLogin, o.status, on));
        EXPECT_FALSE(on);
    }
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"),
                ElementsAre(login + ", 5, 1, 1", login + ", 5, 1, 0", login + ", 1, 1, 1", login + ", 1, 1, 0",
                            login + ", 4, 1, 1", login + ", 4, 1, 0"));
}

// The standard calls carry the 104-byte block with only the buffer the command names, and all else zero.
TEST_F(AlarmForHelpMgrTest, TheParameterBlocksCarryOnlyTheirBufferByteByByte)
{
    unsigned short wait = 0;
    ASSERT_TRUE(Mgr()->GetCallWaitTime(m_iLogin, wait));
    struct Call
    {
        AlarmForHelpMgr::EnumAlarmControl command;
        AlarmForHelpMgr::EnumEmergenceType kind;
    };
    const Call calls[] = {{AlarmForHelpMgr::ALARM_CONTROL_CALL_WAIT, AlarmForHelpMgr::EMERGENCE_TYPE_1129},
                          {AlarmForHelpMgr::ALARM_CONTROL_REFUSE, AlarmForHelpMgr::EMERGENCE_TYPE_1976}};
    for (const Call& call : calls)
    {
        ASSERT_TRUE(Mgr()->AlarmControl(m_iLogin, call.command, call.kind));
    }
    const std::vector<DaxoSim::StdCall> sent = DaxoSim::StdCalls();
    ASSERT_EQ(sent.size(), 3u);

    // The call-wait read: the output buffer (pointer at 32, size at 40) only.
    std::vector<unsigned char> expected(104, 0);
    expected[32] = 1;
    expected[40] = 520 & 0xFF;
    expected[41] = 520 >> 8;
    EXPECT_EQ(sent[0].command, DAXO_GET_CALL_WAIT_CFG);
    EXPECT_EQ(sent[0].block, expected);
    ASSERT_EQ(sent[0].buffer.size(), 520u);
    EXPECT_EQ(sent[0].buffer[6], 30);

    // The call handling: the condition buffer (pointer at 0, size at 8) only, the record size, command and kind.
    expected.assign(104, 0);
    expected[0] = 1;
    expected[8] = 516 & 0xFF;
    expected[9] = 516 >> 8;
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i + 1].command, DAXO_EMERGENCE_ALARM_CONTROL);
        EXPECT_EQ(sent[i + 1].loginID, m_iLogin);
        EXPECT_EQ(sent[i + 1].block, expected);
        std::vector<unsigned char> condition(516, 0);
        condition[0] = 516 & 0xFF;
        condition[1] = 516 >> 8;
        condition[4] = static_cast<unsigned char>(calls[i].command);
        condition[5] = static_cast<unsigned char>(calls[i].kind);
        EXPECT_EQ(sent[i + 1].buffer, condition);
    }
}

TEST_F(AlarmForHelpMgrTest, OnlyTheOneCameraOfATerminalIsItsCamera)
{
    struct Case
    {
        const char* device;
        const char* camera;
        bool own;
    };
    const Case cases[] = {{kTerminal, "Booth_Help Point", true},
                          {kTerminal, "Yard_Plain Camera", false},
                          {kTwin, "Left_Twin Point", false},
                          {kPlain, "Yard_Plain Camera", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " " + c.camera);
        EXPECT_EQ(Mgr()->CompareCameraID(DeviceAt(c.device).strDeviceGUID, CameraID(c.camera)), c.own);
    }
    EXPECT_FALSE(Mgr()->CompareCameraID("no-such-device", CameraID("Booth_Help Point")));
}

TEST_F(AlarmForHelpMgrTest, TheBroadcastTestMatchesTheDeviceAndChannelAndTheStopEndsTheWholeBroadcast)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    IAbstractDevice* terminal = facade->GetIDeviceByGUID(DeviceAt(kTerminal).strDeviceGUID);
    IAbstractDevice* other = facade->GetIDeviceByGUID(DeviceAt(kPlain).strDeviceGUID);
    ASSERT_NE(terminal, nullptr);
    ASSERT_NE(other, nullptr);
    CBroadcastMgr* queue = OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
    CBroadcastCtrl* broadcast = Tamber::CSingleton<CBroadcastCtrl>::Instance();
    CScopeGuard stop([broadcast] { broadcast->StopBroadcast(); });

    EXPECT_FALSE(Mgr()->DeviceIsBroadcast(nullptr, 1));
    queue->AddtoBroadcastQueue(terminal, 2, true, -1);
    queue->AddtoBroadcastQueue(other, 1, true, -1);
    EXPECT_FALSE(Mgr()->DeviceIsBroadcast(terminal, 1)) << "another channel of the terminal";
    queue->AddtoBroadcastQueue(terminal, 1, false, -1);
    EXPECT_TRUE(Mgr()->DeviceIsBroadcast(terminal, 1));

    ASSERT_TRUE(broadcast->StartBroadcast());
    EXPECT_TRUE(Mgr()->StopDeviceBroadcast(terminal, 1));
    EXPECT_FALSE(broadcast->IsBroadcasting()) << "the broadcast to the other device stops as well";
    EXPECT_FALSE(Mgr()->DeviceIsBroadcast(terminal, 1));
    EXPECT_TRUE(queue->QueryIsExist(terminal, 2));
    EXPECT_TRUE(queue->QueryIsExist(other, 1));

    ASSERT_TRUE(broadcast->StartBroadcast());
    EXPECT_TRUE(Mgr()->StopDeviceBroadcast(terminal, 1)) << "not in the queue any more";
    EXPECT_FALSE(broadcast->IsBroadcasting());
}
// The poller reports the three outputs of every terminal in its set, siren first, over a queued connection.
TEST_F(AlarmForHelpMgrTest, TheStatusThreadReportsTheOutputsOfTheTerminalsInItsSet)
{
    SetStatus(1, 0, 1);
    std::vector<std::string> heard;
    QObject receiver;
    auto thread = std::make_unique<Tessel::GetOtherStatusThread>();
    CScopeGuard stop([&thread] { thread.reset(); });
    QObject::connect(
        thread.get(), &Tessel::GetOtherStatusThread::SignalOtherStatus, &receiver,
        [&heard](LONG login, AlarmForHelpMgr::EnumOtherStatus kind, bool on)
        { heard.push_back(std::to_string(login) + ":" + std::to_string(kind) + ":" + (on ? "1" : "0")); },
        Qt::QueuedConnection);
    thread->start();
    // Paused at the start, and a login that reads nothing reports nothing.
    thread->InsertIntoUserIdSet(-1);
    thread->InsertIntoUserIdSet(m_iLogin);
    const std::string login = std::to_string(m_iLogin);
    ASSERT_TRUE(WaitFor([&] { return heard.size() >= 3; }));
    EXPECT_THAT(std::vector<std::string>(heard.begin(), heard.begin() + 3),
                ElementsAre(login + ":2:1", login + ":1:0", login + ":0:1"));
    thread->RemoveFromUserIdSet(m_iLogin);
    thread->SetWait(true);
    stop.Undo();
    EXPECT_FALSE(thread);
}
} // namespace
} // namespace tessel::test
