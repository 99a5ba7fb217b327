#include "logical/NetworkComm/BroadcastCtrl.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "<state>:<login>/<channel>/<handle>/<failed>/<error>"
std::string Line(const BroadcastStateParam& p)
{
    return std::to_string(p.iState) + ":" + std::to_string(p.iLoginID) + "/" + std::to_string(p.iVoiceChannel) + "/" +
           std::to_string(p.iHandle) + "/" + std::to_string(p.iFailed) + "/" + std::to_string(p.iErrorCode);
}

class CRecorder : public CBroadcastObserver
{
public:
    void UpdateBroadcastState(const BroadcastStateParam& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(Line(param));
        m_onNotifyThread = m_onNotifyThread && NotifyLoop()->IsCurrentThread();
        if (m_leaveOnFirst && m_lines.size() == 1)
        {
            Tamber::CSingleton<CBroadcastCtrl>::Instance()->AsyncUnregisterObserver(this);
        }
    }
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    bool OnNotifyThread() const { return m_onNotifyThread; }
    static Tamber::CMessageLoopForNotify* NotifyLoop()
    {
        return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
    }

    bool m_leaveOnFirst = false;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::atomic<bool> m_onNotifyThread{true};
};

class CMarkTask final : public Tamber::CTask
{
public:
    explicit CMarkTask(std::atomic<bool>& done) : m_done(done) {}
    void Exec() override { m_done = true; }

private:
    std::atomic<bool>& m_done;
};

template <class Loop> void Drain(Loop* loop)
{
    std::atomic<bool> done{false};
    ASSERT_TRUE(loop->PostTask(new CMarkTask(done)));
    ASSERT_TRUE(test::WaitFor([&] { return done.load(); }));
}
} // namespace

class BroadcastCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        ASSERT_TRUE(NetLoop()->Start());
        ASSERT_TRUE(CRecorder::NotifyLoop()->Start());
        ASSERT_TRUE(Ctrl()->RegisterObserver(&m_recorder));
        Journal::Clear();
    }
    void TearDown() override
    {
        Ctrl()->StopBroadcast();
        DrainAll();
        Ctrl()->SyncUnregisterObserver(&m_recorder);
        EXPECT_TRUE(m_recorder.OnNotifyThread());
        NetLoop()->Stop();
        CRecorder::NotifyLoop()->Stop();
    }

    static CBroadcastCtrl* Ctrl() { return Tamber::CSingleton<CBroadcastCtrl>::Instance(); }
    static Tamber::CMessageLoopForNetSDK* NetLoop()
    {
        return Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance();
    }
    static void DrainAll()
    {
        Drain(NetLoop());
        Drain(CRecorder::NotifyLoop());
    }

    CRecorder m_recorder;
};

TEST_F(BroadcastCtrlTest, StartingTwiceStartsTheAudioOnce)
{
    EXPECT_TRUE(Ctrl()->StartBroadcast());
    EXPECT_TRUE(Ctrl()->StartBroadcast());
    EXPECT_TRUE(Ctrl()->IsBroadcasting());
    Ctrl()->StopBroadcast();
    Ctrl()->StopBroadcast(); // not broadcasting: nothing
    DrainAll();
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_ClientAudioStart_V30", "DAXO_ClientAudioStop"));
    EXPECT_EQ(Journal::Entries().at(0).args, "0, 0");
    EXPECT_THAT(m_recorder.Lines(), ElementsAre("1:-1/-1/-1/0/0", "2:-1/-1/-1/0/0"));
}

TEST_F(BroadcastCtrlTest, ARefusedStartReportsTheLibraryError)
{
    DaxoSim::Fail(DaxoSim::Call::ClientAudioStart, 5);
    EXPECT_FALSE(Ctrl()->StartBroadcast());
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 5);
    EXPECT_FALSE(Ctrl()->IsBroadcasting());
    DrainAll();
    EXPECT_THAT(m_recorder.Lines(), IsEmpty());
}

TEST_F(BroadcastCtrlTest, DevicesComeAndGoOnTheLibraryLoop)
{
    ASSERT_TRUE(Ctrl()->StartBroadcast());
    EXPECT_FALSE(Ctrl()->BroadcastAddDevice(-1, 1));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 113);
    EXPECT_TRUE(Ctrl()->BroadcastAddDevice(7, 1));
    DrainAll();
    DaxoSim::Fail(DaxoSim::Call::AddDVR, 42);
    EXPECT_TRUE(Ctrl()->BroadcastAddDevice(8, 2)); // refused later, not here
    EXPECT_TRUE(Ctrl()->BroadcastDelDevice(0));
    DrainAll();
    DaxoSim::Fail(DaxoSim::Call::DelDVR, 9);
    EXPECT_TRUE(Ctrl()->BroadcastDelDevice(3));
    DrainAll();

    EXPECT_THAT(m_recorder.Lines(),
                ElementsAre("1:-1/-1/-1/0/0", "3:7/1/0/0/0", "4:8/2/-1/1/42", "5:-1/-1/0/0/0", "6:-1/-1/3/1/9"));
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_ClientAudioStart_V30", "DAXO_AddDVR_V30", "DAXO_AddDVR_V30",
                                              "DAXO_DelDVR_V30", "DAXO_DelDVR_V30"));
}

TEST_F(BroadcastCtrlTest, AnObserverLeavingDuringAPassIsNotCalledAgain)
{
    CRecorder leaving;
    leaving.m_leaveOnFirst = true;
    ASSERT_TRUE(Ctrl()->RegisterObserver(&leaving));
    tessel::test::CScopeGuard unregisterLeaving([&] { Ctrl()->SyncUnregisterObserver(&leaving); });
    CRecorder after;
    ASSERT_TRUE(Ctrl()->RegisterObserver(&after));
    tessel::test::CScopeGuard unregisterAfter([&] { Ctrl()->SyncUnregisterObserver(&after); });
    ASSERT_TRUE(Ctrl()->StartBroadcast());
    Ctrl()->StopBroadcast();
    DrainAll();
    EXPECT_THAT(leaving.Lines(), ElementsAre("1:-1/-1/-1/0/0"));
    EXPECT_THAT(after.Lines(), ElementsAre("1:-1/-1/-1/0/0", "2:-1/-1/-1/0/0"));
}
} // namespace tessel
