// The preview cycle's own timing: its timer, its pause and its manual steps over the simulated streams.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"

#include <Pendra/PreviewICamera.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <memory>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;

class PreviewCycleWrapperTest : public CLiveViewWorldTest
{
protected:
    static constexpr unsigned int kSeconds = 1;

    void SetUp() override
    {
        CLiveViewWorldTest::SetUp();
        for (unsigned int id = 101; id <= 103; ++id)
        {
            m_cameras.push_back(&AddCamera(id, "Cycle " + std::to_string(id), static_cast<int>(id - 100)));
        }
        m_pPreview = std::make_unique<Pendra::CPreviewICamera>();
        m_pCycle = std::make_unique<OxelPlayWindow::CPreviewCycleWrapper>();
        m_pTimer = m_pCycle->findChild<QTimer*>();
        ASSERT_NE(m_pTimer, nullptr);
    }

    void TearDown() override
    {
        // The cycle stops its preview, which goes before the simulated world does.
        m_pCycle.reset();
        m_pPreview.reset();
        CLiveViewWorldTest::TearDown();
    }

    bool Start(unsigned int seconds = kSeconds)
    {
        void* window = reinterpret_cast<void*>(m_pDisplay->winId());
        return m_pCycle->SetParams({window}, {Pendra::CBasePreview::STREAM_SUB}, {m_pPreview.get()}, m_cameras,
                                   seconds) &&
               m_pCycle->StartCycle();
    }

    unsigned int Shown() const
    {
        const ICamera* camera = m_pPreview->GetPreviewCamera();
        return camera != nullptr && m_pPreview->IsPreview() ? camera->GetCameraID() : 0;
    }

    std::unique_ptr<Pendra::CPreviewICamera> m_pPreview;
    std::unique_ptr<OxelPlayWindow::CPreviewCycleWrapper> m_pCycle;
    std::vector<ICamera*> m_cameras;
    QTimer* m_pTimer = nullptr;
};

TEST_F(PreviewCycleWrapperTest, StartShowsTheFirstCameraAndEachExpiryTheNext)
{
    QSignalSpy steps(m_pCycle.get(), &OxelPlayWindow::CPreviewCycleWrapper::SignalCycleTimerOut);
    EXPECT_FALSE(m_pCycle->StartCycle()) << "nothing to cycle through";
    EXPECT_FALSE(m_pTimer->isActive());

    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_pCycle->IsCycle());
    EXPECT_EQ(m_pCycle->GetCycleTime(), kSeconds);
    EXPECT_TRUE(m_pTimer->isActive());
    EXPECT_EQ(m_pTimer->interval(), 1000);
    EXPECT_EQ(Shown(), 101u);
    EXPECT_EQ(steps.count(), 0) << "the first camera is no automatic step";

    // The expiries come sooner: what counts is the camera each one shows, not the second between them.
    m_pTimer->setInterval(50);
    std::vector<unsigned int> shown;
    for (int step = 0; step < 3; ++step)
    {
        ASSERT_TRUE(steps.wait(30000));
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, ElementsAre(102u, 103u, 101u));

    ASSERT_TRUE(m_pCycle->PrevCycle());
    EXPECT_EQ(Shown(), 103u);
    m_pCycle->StopCycle();
    EXPECT_FALSE(m_pCycle->IsCycle());
    EXPECT_FALSE(m_pTimer->isActive());
    EXPECT_FALSE(m_pCycle->NextCycle()) << "no step without a cycle";
}

// A zero cycle time would switch on every pass of the event loop: no cycle starts with it, and a running cycle
// whose time is set to zero makes no more automatic steps.
TEST_F(PreviewCycleWrapperTest, AZeroCycleTimeNeverSwitchesOnItsOwn)
{
    EXPECT_FALSE(Start(0));
    EXPECT_FALSE(m_pCycle->IsCycle());
    EXPECT_FALSE(m_pTimer->isActive());
    EXPECT_EQ(Shown(), 0u);

    ASSERT_TRUE(Start());
    m_pCycle->SetCycleTime(0);
    ASSERT_TRUE(m_pCycle->NextCycle());
    EXPECT_EQ(Shown(), 102u);
    EXPECT_FALSE(m_pTimer->isActive());
    ASSERT_TRUE(m_pCycle->PauseCycle(true));
    ASSERT_TRUE(m_pCycle->PauseCycle(false));
    EXPECT_FALSE(m_pTimer->isActive());
}

TEST_F(PreviewCycleWrapperTest, AManualStepGivesTheNextAutomaticStepAFullInterval)
{
    QSignalSpy steps(m_pCycle.get(), &OxelPlayWindow::CPreviewCycleWrapper::SignalCycleTimerOut);
    ASSERT_TRUE(Start());
    // A fifth of the interval gone: a timer left running would fall short of the check below by a tenth.
    ASSERT_TRUE(WaitFor([this] { return m_pTimer->remainingTime() >= 0 && m_pTimer->remainingTime() < 800; }));
    ASSERT_EQ(steps.count(), 0);
    QElapsedTimer sinceManual;
    sinceManual.start();
    ASSERT_TRUE(m_pCycle->NextCycle());
    // The timer starts again at the step: what is left and what has passed since make the whole interval (a
    // timer left running would have had less than four fifths of it left), however slowly the machine got here.
    const int remaining = m_pTimer->remainingTime();
    EXPECT_GE(remaining, 0) << "the timer runs";
    EXPECT_GT(remaining + sinceManual.elapsed(), 900);
    EXPECT_EQ(Shown(), 102u);

    ASSERT_TRUE(steps.wait(30000));
    // Qt's coarse timers may fire up to 5% early.
    EXPECT_GE(sinceManual.elapsed(), 900);
    EXPECT_EQ(Shown(), 103u);
}

TEST_F(PreviewCycleWrapperTest, PausingStopsTheTimerOnceAndKeepsTheCamera)
{
    EXPECT_FALSE(m_pCycle->PauseCycle(true)) << "no cycle";
    EXPECT_FALSE(m_pCycle->IsPauseCycle());

    ASSERT_TRUE(Start());
    QSignalSpy steps(m_pCycle.get(), &OxelPlayWindow::CPreviewCycleWrapper::SignalCycleTimerOut);
    ASSERT_TRUE(m_pCycle->PauseCycle(true));
    EXPECT_TRUE(m_pCycle->IsPauseCycle());
    EXPECT_FALSE(m_pTimer->isActive());
    EXPECT_EQ(Shown(), 101u) << "the current camera stays on";
    // A second pause changes nothing: in particular it does not start the timer again.
    ASSERT_TRUE(m_pCycle->PauseCycle(true));
    EXPECT_FALSE(m_pTimer->isActive());

    // A manual step while paused shows the camera but starts no timer.
    ASSERT_TRUE(m_pCycle->NextCycle());
    EXPECT_EQ(Shown(), 102u);
    EXPECT_FALSE(m_pTimer->isActive());
    ASSERT_TRUE(m_pCycle->PrevCycle());
    EXPECT_EQ(Shown(), 101u);
    EXPECT_FALSE(m_pTimer->isActive());

    // A changed cycle time applies when the timer next starts.
    m_pCycle->SetCycleTime(2);
    ASSERT_TRUE(m_pCycle->PauseCycle(false));
    EXPECT_FALSE(m_pCycle->IsPauseCycle());
    EXPECT_TRUE(m_pTimer->isActive());
    EXPECT_EQ(m_pTimer->interval(), 2000);
    ASSERT_TRUE(m_pCycle->PauseCycle(false));
    EXPECT_EQ(steps.count(), 0);
}

TEST_F(PreviewCycleWrapperTest, StartingAfterAStopWhilePausedClearsThePause)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_pCycle->PauseCycle(true));
    m_pCycle->StopCycle();
    EXPECT_TRUE(m_pCycle->IsPauseCycle()) << "stopping leaves the flag";
    EXPECT_FALSE(m_pCycle->PauseCycle(false)) << "no cycle to resume";

    ASSERT_TRUE(m_pCycle->StartCycle());
    EXPECT_FALSE(m_pCycle->IsPauseCycle());
    EXPECT_TRUE(m_pTimer->isActive());
    EXPECT_EQ(Shown(), 101u);
}

TEST_F(PreviewCycleWrapperTest, TheQueueIsTheStreamCyclesOwn)
{
    ASSERT_TRUE(Start());
    AddCamera(104, "Cycle 104", 4);
    ICamera* added = m_plugin.ConverIdToPointer(104);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(m_pCycle->IsInICameraQue(added));
    m_pCycle->InsertCamera(added, 1);
    EXPECT_TRUE(m_pCycle->IsInICameraQue(added));
    std::vector<ICamera*> queue;
    m_pCycle->GetICameraQue(queue);
    EXPECT_THAT(queue, ElementsAre(m_cameras[0], added, m_cameras[1], m_cameras[2]));
    ASSERT_TRUE(m_pCycle->NextCycle());
    EXPECT_EQ(Shown(), 104u);

    m_pCycle->TemporaryPreview(m_cameras[2], reinterpret_cast<void*>(m_pDisplay->winId()),
                               Pendra::CBasePreview::STREAM_MAIN);
    EXPECT_EQ(Shown(), 103u);
    m_pCycle->RemoveCamera(added);
    EXPECT_FALSE(m_pCycle->IsInICameraQue(added));
    m_pCycle->Clear();
    m_pCycle->GetICameraQue(queue);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(m_pCycle->IsCycle());
}
} // namespace
