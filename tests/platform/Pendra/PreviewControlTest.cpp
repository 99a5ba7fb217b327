// The control header's own levers: states raised on a stream, injected failures, records the library ends, and
// the sound and thermometry calls a live view makes.

#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Medrion/MedrionDefine.h>
#include <Pendra/AdditionDataInfo.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Error.h>

#include <QFileInfo>
#include <QWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>

namespace
{
using tessel::test::CPreviewStates;
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
using ::testing::ElementsAre;

// Every test here works on one camera with ID 11, the number by which the PendraSim calls pick its
// stream.
class PreviewControlTest : public tessel::test::CPendraWorldTest
{
public:
    void SetUp() override
    {
        CPendraWorldTest::SetUp();
        m_lobby = AddCamera(11, "Lobby", kPTZAddress, 1);
        m_display.resize(320, 240);
    }

    // A stream of the lobby, started, with `states` registered until the scope ends.
    void Start(Pendra::CPreviewICamera& preview, CPreviewStates& states)
    {
        // The observer is registered before the start so that state 0 cannot be missed. Waiting
        // for that 0 at the end means the state lists in the tests begin with it. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(preview.RegisterObserver(&states));
        ASSERT_TRUE(preview.SetParam(m_lobby));
        ASSERT_TRUE(
            preview.StartPreview(reinterpret_cast<void*>(m_display.winId()), Pendra::CBasePreview::STREAM_MAIN));
        ASSERT_TRUE(states.WaitForState(0));
    }

    tessel::ICamera* m_lobby = nullptr;
    QWidget m_display;
};

TEST_F(PreviewControlTest, RaisedStatesArriveInOrderOnTheStreamThreadWithTheirErrors)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    // Declared after the preview and the observer, so it runs before either is destroyed, also
    // when an ASSERT ends the test early.
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    Start(preview, states);

    // The repeated 7 and 8 show that equal states in a row are not merged. States 7 and 8 carry
    // module 1 and codes 107 and 108; the others carry zeros.
    for (const int state : {7, 7, 8, 8, 6, 11, 12})
    {
        Pendra::CPreviewObserver::Param param;
        param.state = state;
        param.errorModule = state == 7 || state == 8 ? 1 : 0;
        param.errorCode = state == 7 || state == 8 ? 100 + state : 0;
        param.cameraID = 999; // the stream's own camera is reported
        EXPECT_EQ(PendraSim::RaiseState(11, param), 1);
    }
    // No stream runs for camera 12, so nobody is notified and the list below gains no entry.
    EXPECT_EQ(PendraSim::RaiseState(12, Pendra::CPreviewObserver::Param{}), 0);
    // State 12 is raised last, so once it is here the whole list can be compared.
    ASSERT_TRUE(states.WaitForState(12));

    EXPECT_THAT(states.States(), ElementsAre(0, 7, 7, 8, 8, 6, 11, 12));
    const std::vector<Pendra::CPreviewObserver::Param> params = states.Params();
    // Entry 0 is the start and entries 1 and 2 are the two 7s, so entry 3 is the first 8, with
    // code 100 + 8.
    EXPECT_EQ(params[3].errorCode, 108);
    EXPECT_EQ(params[3].errorModule, 1);
    for (const Pendra::CPreviewObserver::Param& param : params)
    {
        EXPECT_EQ(param.cameraID, 11u);
    }
    for (const std::thread::id thread : states.Threads())
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

// One row of the failure test: the operation to make fail and the call that must then answer
// false.
struct FailureCase
{
    const char* name;
    PendraSim::Operation operation;
    std::function<bool(Pendra::CPreviewICamera&)> call;
};

TEST_F(PreviewControlTest, AnInjectedFailureAnswersFalseWithItsCodeUntilTakenBack)
{
    const std::vector<FailureCase> cases = {
        {"start", PendraSim::Operation::StartPreview,
         [this](Pendra::CPreviewICamera& preview) {
             return preview.StartPreview(reinterpret_cast<void*>(m_display.winId()), Pendra::CBasePreview::STREAM_MAIN);
         }},
        {"record", PendraSim::Operation::StartRecord, [](Pendra::CPreviewICamera& p) { return p.StartRecord(); }},
        {"sound", PendraSim::Operation::OpenSound, [](Pendra::CPreviewICamera& p) { return p.OpenSound(); }},
        {"snapshot", PendraSim::Operation::Snapshot, [](Pendra::CPreviewICamera& p) { return p.Snapshot(); }},
    };
    for (const FailureCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Pendra::CPreviewICamera preview;
        CPreviewStates states;
        CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
        // The start case needs a preview that has its camera but no stream yet, because the start
        // is the call under test. The other calls need a running stream.
        if (test.operation != PendraSim::Operation::StartPreview)
        {
            Start(preview, states);
        }
        else
        {
            ASSERT_TRUE(preview.SetParam(m_lobby));
        }
        PendraSim::SetFailure(test.operation, 4321);
        EXPECT_FALSE(test.call(preview));
        // Read straight after the failed call, before another call can replace it. The same code
        // must show in both places, the SDK's last error and the Tamber error.
        EXPECT_EQ(DAXO_GetLastError(), 4321u);
        EXPECT_EQ(Tamber::Error::GetLastError().code, 4321);
        PendraSim::SetFailure(test.operation, 0);
        // Code 0 has taken the failure back, and the same call on the same preview now works, so
        // the failed attempt left nothing behind that blocks it.
        EXPECT_TRUE(test.call(preview));
        preview.StopPreview();
    }
}

TEST_F(PreviewControlTest, SoundOpensAndClosesWithItsStatesAndEndsWithThePreview)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    // Without a stream the sound is refused, and no state comes of it: the list at the end starts
    // with the 0 of the start.
    EXPECT_FALSE(preview.OpenSound());
    Start(preview, states);

    ASSERT_TRUE(preview.OpenSound());
    EXPECT_TRUE(preview.IsOpenSound());
    ASSERT_TRUE(preview.CloseSound());
    EXPECT_FALSE(preview.IsOpenSound());
    ASSERT_TRUE(preview.OpenSound());
    preview.StopPreview();
    EXPECT_FALSE(preview.IsOpenSound());
    // Start 0, open 9, close 10, open 9, stop 1. Stopping the preview ends the open sound without
    // a second 10.
    EXPECT_THAT(states.States(), ElementsAre(0, 9, 10, 9, 1));
}

TEST_F(PreviewControlTest, ARecordTheLibraryEndsReportsItsFinishedFile)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    Start(preview, states);
    ASSERT_TRUE(preview.StartRecord());
    // The record must have reported its begin before the simulator is told to finish it.
    ASSERT_TRUE(states.WaitForState(2));

    EXPECT_EQ(PendraSim::FinishRecord(11), 1);
    EXPECT_FALSE(preview.IsRecord());
    // The first call ended the only record, so the second finds none and adds no state to the list
    // below.
    EXPECT_EQ(PendraSim::FinishRecord(11), 0);
    EXPECT_THAT(states.States(), ElementsAre(0, 2, 3, 4));
    // The last notification, state 4, carries the path of the finished file in its text.
    const std::string file = states.Params().back().text;
    EXPECT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(file.c_str()))) << file;
    preview.StopPreview();
}

// Filled on the delivering thread and read by the test, hence the atomics. The thread ID is taken
// at construction, so the object has to be created on the test's thread.
struct Received
{
    std::atomic<int> calls{0};
    std::atomic<long> port{-1};
    std::atomic<unsigned int> length{0};
    std::atomic<bool> onOtherThread{false};
    std::thread::id test = std::this_thread::get_id();
};

void ReceiveThermometricData(long port, AdditionDataInfo* info, void* user)
{
    auto* received = static_cast<Received*>(user);
    received->port = port;
    // Missing info or missing data counts as length 0.
    received->length = info != nullptr && info->pData != nullptr ? info->dwDataLen : 0;
    received->onOtherThread = std::this_thread::get_id() != received->test;
    // Raised last, so whoever sees the new count also sees the values stored before it.
    ++received->calls;
}

TEST_F(PreviewControlTest, ThermometricDataReachTheRegisteredFunctionOnItsPortUntilItIsRemoved)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    Start(preview, states);
    Received received;
    const long port = preview.GetPlayPort();

    // Only the preview's own port is accepted; the next number is refused.
    EXPECT_FALSE(preview.RegisterThermometricDataFun(port + 1, &ReceiveThermometricData, &received));
    ASSERT_TRUE(preview.RegisterThermometricDataFun(port, &ReceiveThermometricData, &received));
    // Declared after `received`, so the function is removed before the object its user pointer
    // leads to goes away.
    CScopeGuard remove([&] { preview.RegisterThermometricDataFun(port, nullptr, nullptr); });
    EXPECT_EQ(PendraSim::DeliverThermometricData(11, std::string(8540, '\x01')), 1);
    // Checked without waiting: the function has run by the time the delivery returns, although on
    // another thread.
    EXPECT_EQ(received.calls.load(), 1);
    EXPECT_EQ(received.port.load(), port);
    EXPECT_EQ(received.length.load(), 8540u);
    EXPECT_TRUE(received.onOtherThread.load());

    // Removes the function now instead of at the end of the scope, so the next delivery reaches
    // nobody and the count stays at 1.
    remove.Undo();
    EXPECT_EQ(PendraSim::DeliverThermometricData(11, std::string(8540, '\x01')), 0);
    EXPECT_EQ(received.calls.load(), 1);
    Medrion::TemperatureData data;
    EXPECT_FALSE(preview.GetTemperatureData(data, 100, 100, 0.5f, 0.5f));
    preview.StopPreview();
}
} // namespace
