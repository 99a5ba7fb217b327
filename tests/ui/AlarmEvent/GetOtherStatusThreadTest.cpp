// The help-call status poller over a site of help-call terminals: what a pass asks and reports, pausing while
// hidden, resuming on a change of its set, stopping, and a window that never waits for a slow terminal.

#include "tests/ui/AlarmEvent/HelpCallSiteTest.h"

#include "ui/AlarmEvent/AlarmForHelpMgr.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::AlarmForHelpMgr;
using Tessel::GetOtherStatusThread;

// Long enough for two passes of an idle poller, so a poller that does not pause is seen.
constexpr std::chrono::milliseconds kTwoPasses{2500};

class GetOtherStatusThreadTest : public CHelpCallSiteTest
{
protected:
    void SetUp() override
    {
        CHelpCallSiteTest::SetUp();
        StartSite();
        m_iTerminal = LoginOf(kTerminal);
        m_iTwin = LoginOf(kTwin);
        ASSERT_GE(m_iTerminal, 0);
        ASSERT_GE(m_iTwin, 0);
        m_pThread = std::make_unique<GetOtherStatusThread>();
        QObject::connect(
            m_pThread.get(), &GetOtherStatusThread::SignalOtherStatus, &m_receiver,
            [this](LONG login, AlarmForHelpMgr::EnumOtherStatus kind, bool open)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_reports.push_back(std::to_string(login) + ":" + std::to_string(kind) + ":" + (open ? "1" : "0"));
            },
            Qt::QueuedConnection);
        Journal::Clear();
    }
    void TearDown() override
    {
        DaxoSim::HoldConfig(DAXO_GET_ALARMHOST_OTHER_STATUS, false);
        m_pThread.reset();
        CHelpCallSiteTest::TearDown();
    }

    std::vector<std::string> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    int ReportsOf(int login)
    {
        int count = 0;
        for (const std::string& report : Reports())
        {
            count += report.rfind(std::to_string(login) + ":", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // The output-state reads sent to the terminals.
    static std::size_t Queries()
    {
        std::size_t count = 0;
        for (const std::string& call : Calls("DAXO_GetDVRConfig"))
        {
            count += call.find(", 2228, ") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Waits for the condition, releasing the poller at each look: the pause after a pass is cut short, so the
    // passes follow each other without their second in between.
    bool WaitReleasing(const std::function<bool()>& condition)
    {
        return WaitFor(
            [&]
            {
                m_pThread->SetWait(false);
                return condition();
            });
    }
    // The pass lines the poller wrote with this many terminals.
    static int PassLines(const CLogCapture& log, int terminals)
    {
        int count = 0;
        for (const LogLine& line : log.LinesAt("DEBUG"))
        {
            count += line.message.find("UserId count:" + std::to_string(terminals)) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    int m_iTerminal = -1;
    int m_iTwin = -1;
    QObject m_receiver;
    std::mutex m_mutex;
    std::vector<std::string> m_reports;
    std::unique_ptr<GetOtherStatusThread> m_pThread;
};

TEST_F(GetOtherStatusThreadTest, AnEmptySetLoopsWritingOnlyItsPassLine)
{
    CLogCapture log;
    m_pThread->start();
    m_pThread->SetWait(false);
    ASSERT_TRUE(WaitFor([&] { return PassLines(log, 0) >= 2; }));
    EXPECT_EQ(Queries(), 0u);
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

TEST_F(GetOtherStatusThreadTest, HiddenItAsksNothingAndAChangeOfTheSetResumesPolling)
{
    m_pThread->start();
    m_pThread->InsertIntoUserIdSet(m_iTerminal);
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTerminal) >= 3; }));
    m_pThread->SetWait(true);
    // A pass under way ends; no other starts.
    const std::size_t asked = Queries();
    EXPECT_FALSE(WaitFor([&] { return Queries() > asked + 3; }, kTwoPasses));

    // Still hidden: the new terminal is polled, and so is the one already in the set.
    m_pThread->InsertIntoUserIdSet(m_iTwin);
    // The insertion alone resumes it; the pass after that one is then released without its pause.
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTwin) >= 3; }));
    m_pThread->SetWait(false);
    EXPECT_TRUE(WaitFor([&] { return ReportsOf(m_iTwin) >= 6 && Queries() > asked + 6; }));
}

TEST_F(GetOtherStatusThreadTest, ATerminalInsertedTwiceIsPolledOnceAndOneRemovalTakesItOut)
{
    CLogCapture log;
    m_pThread->start();
    m_pThread->InsertIntoUserIdSet(m_iTerminal);
    m_pThread->InsertIntoUserIdSet(m_iTerminal);
    ASSERT_TRUE(WaitReleasing([&] { return PassLines(log, 1) >= 2; }));
    EXPECT_EQ(PassLines(log, 2), 0);
    // The second pass's reports are in: the removal comes in the pause after it and cuts it short, rather than
    // during the pass, whose pause would then run its whole second.
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTerminal) >= 6; }));
    m_pThread->RemoveFromUserIdSet(m_iTerminal);
    ASSERT_TRUE(WaitReleasing([&] { return PassLines(log, 0) >= 1; }));
    log.Clear();
    const std::size_t asked = Queries();
    ASSERT_TRUE(WaitReleasing([&] { return PassLines(log, 0) >= 2; }));
    EXPECT_EQ(Queries(), asked);
}

TEST_F(GetOtherStatusThreadTest, ATerminalThatCannotBeReadIsNotReportedWhileTheOtherIs)
{
    // The twin answers a state byte that is neither closed nor open.
    std::vector<unsigned char> status = Block(kTwin, DAXO_GET_ALARMHOST_OTHER_STATUS);
    ASSERT_EQ(status.size(), 1292u);
    status[4] = status[5] = status[6] = 2;
    SetBlock(kTwin, DAXO_GET_ALARMHOST_OTHER_STATUS, status);

    m_pThread->start();
    m_pThread->InsertIntoUserIdSet(m_iTwin);
    m_pThread->InsertIntoUserIdSet(m_iTerminal);
    // Two passes of the terminal: the twin was asked as often. The second is released at the end of the first
    // rather than after its pause.
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTerminal) >= 3; }));
    m_pThread->SetWait(false);
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTerminal) >= 6; }));
    EXPECT_EQ(ReportsOf(m_iTwin), 0);
    EXPECT_GE(Queries(), 9u);
}

TEST_F(GetOtherStatusThreadTest, StopEndsAWaitingPoller)
{
    m_pThread->start();
    ASSERT_TRUE(WaitFor([&] { return m_pThread->isRunning(); }));
    // Hidden with an empty set it waits without a limit: only the stop's wake-up ends it.
    m_pThread->Stop();
    EXPECT_TRUE(m_pThread->isFinished());
    EXPECT_EQ(Queries(), 0u);
}

TEST_F(GetOtherStatusThreadTest, TheWindowsCallsReturnWhileAPassWaitsForASlowTerminal)
{
    DaxoSim::HoldConfig(DAXO_GET_ALARMHOST_OTHER_STATUS, true);
    CScopeGuard release([] { DaxoSim::HoldConfig(DAXO_GET_ALARMHOST_OTHER_STATUS, false); });
    m_pThread->start();
    m_pThread->InsertIntoUserIdSet(m_iTerminal);
    ASSERT_TRUE(WaitFor([] { return DaxoSim::HeldConfigQueries() == 1; }));

    // Called on another thread, so that a poller holding its lock through the pass fails the test, not hangs it.
    std::atomic<bool> returned{false};
    GetOtherStatusThread* poller = m_pThread.get();
    const int twin = m_iTwin;
    std::thread window(
        [&returned, poller, twin]
        {
            poller->InsertIntoUserIdSet(twin);
            poller->RemoveFromUserIdSet(twin);
            poller->SetWait(true);
            poller->SetWait(false);
            poller->InsertIntoUserIdSet(twin);
            returned = true;
        });
    CScopeGuard join(
        [&window]
        {
            DaxoSim::HoldConfig(DAXO_GET_ALARMHOST_OTHER_STATUS, false);
            if (window.joinable())
            {
                window.join();
            }
        });
    EXPECT_TRUE(WaitFor([&] { return returned.load(); }));
    EXPECT_EQ(DaxoSim::HeldConfigQueries(), 1) << "the slow terminal is still being asked";

    release.Undo();
    // The held pass ends with the slow terminal's reports; the window's calls came during it, so it is released
    // once more to cut the pause after it short.
    ASSERT_TRUE(WaitFor([&] { return ReportsOf(m_iTerminal) >= 3; }));
    m_pThread->SetWait(false);
    // The next pass asks the terminal inserted meanwhile.
    EXPECT_TRUE(WaitFor([&] { return ReportsOf(m_iTwin) >= 3 && ReportsOf(m_iTerminal) >= 6; }));
}
// The names the signal's queued connections look its argument types up by.
TEST(GetOtherStatusThreadTypesTest, TheSignalsTypesAreKnownByTheirNamesOnceAPollerExists)
{
    const GetOtherStatusThread poller;
    EXPECT_EQ(QMetaType::type("LONG"), qMetaTypeId<int>());
    EXPECT_EQ(QMetaType::sizeOf(QMetaType::type("LONG")), 4);
    EXPECT_EQ(QMetaType::type("AlarmForHelpMgr::EnumOtherStatus"), qMetaTypeId<AlarmForHelpMgr::EnumOtherStatus>());
    EXPECT_FALSE(poller.isRunning());
}
} // namespace
} // namespace tessel::test
