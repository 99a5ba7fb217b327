// The wait watcher runs work off the GUI thread behind a modal wait dialog and returns once it has finished.

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Progress.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/SplashScreen.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <atomic>
#include <chrono>

namespace
{
using namespace std::chrono_literals;

// Waits on a worker thread, bounded, for a flag the GUI thread sets.
bool WaitOffGui(const std::atomic<bool>& flag)
{
    // The limit keeps a failing test from hanging: the worker gives up after 20 seconds and the
    // caller sees false.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!flag.load() && std::chrono::steady_clock::now() < deadline)
    {
        QThread::msleep(5);
    }
    // Read once more after the loop, so a flag set just as the time ran out still counts.
    return flag.load();
}

// The two atomic flags are set on the GUI thread while the work is running. The other members are
// plain, because the worker writes them and the tests read them only after Run has returned.
// Q_OBJECT is needed for the cancel slot to be found by its name.
class CPage : public QObject
{
    Q_OBJECT

public:
    std::atomic<bool> m_bModalSeen{false};
    std::atomic<bool> m_bCancelled{false};
    QThread* m_pWorkThread = nullptr;
    bool m_bDone = false;
    int m_nArgument = 0;

    // Works until the GUI thread has seen the wait dialog up, so the dialog is known to cover the work.
    void GetRemoteParameters()
    {
        m_pWorkThread = QThread::currentThread();
        m_bSawDialog = WaitOffGui(m_bModalSeen);
        m_bDone = true;
    }
    void LoadCamera(int cameraID)
    {
        m_pWorkThread = QThread::currentThread();
        m_nArgument = cameraID;
        m_bDone = true;
    }
    void Search()
    {
        // The work can only succeed if the slot is called while the work is still going on;
        // otherwise the wait times out and m_bSawCancel stays false.
        m_pWorkThread = QThread::currentThread();
        m_bSawCancel = WaitOffGui(m_bCancelled);
        m_bDone = true;
    }
    bool m_bSawDialog = false;
    bool m_bSawCancel = false;

public slots:
    void OnCancelSearch() { m_bCancelled = true; }
};

// Runs on the GUI thread inside the wait dialog's loop: answers `check` with the wait dialog now modal.
void WhenWaitDialogIsUp(const std::function<void(OxelGUIToolkit::CChaseDialog&)>& check)
{
    // Run blocks its caller, so the check has to be set up beforehand and is then driven by the
    // dialog's own event loop.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, check]
                     {
                         if (auto* dialog =
                                 qobject_cast<OxelGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()))
                         {
                             // Stopped before the check, so the check runs once even if it spins
                             // an event loop itself.
                             poll->stop();
                             // Deleting the timer outright would destroy this lambda, and the
                             // captured check with it, while it is running.
                             poll->deleteLater();
                             check(*dialog);
                         }
                     });
    poll->start(5);
}

TEST(WaitWatcherTest, RunReturnsAfterTheWorkFinishedOffTheGuiThread)
{
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel); // wait dialogs must ignore answers
    CPage page;
    QWidget parent;
    WhenWaitDialogIsUp(
        [&page](OxelGUIToolkit::CChaseDialog& dialog)
        {
            EXPECT_TRUE(dialog.isModal());
            // No cancel slot is passed to Run here, so the dialog offers no button.
            EXPECT_FALSE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
            // Lets GetRemoteParameters go on. Run can therefore not finish before the dialog has
            // been seen up.
            page.m_bModalSeen = true;
        });
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        &page, &CPage::GetRemoteParameters, &parent, ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif",
        "Processing...");
    EXPECT_TRUE(page.m_bDone);
    EXPECT_TRUE(page.m_bSawDialog);
    EXPECT_NE(page.m_pWorkThread, nullptr);
    EXPECT_NE(page.m_pWorkThread, QThread::currentThread());
    // The dialog must be gone by the time Run returns, not just about to close.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    OxelGUIToolkitSim::Reset();
}

TEST(WaitWatcherTest, WorkThatEndsAtOnceStillClosesTheDialog)
{
    CPage page;
    // The work may be over before the dialog has started its loop, and a stop lost at that point
    // would leave Run waiting for ever. Three rounds on the shared watcher also show that it can
    // be used again.
    for (int cameraID : {5, 6, 7})
    {
        // Cleared each round, or the first round's result would pass for the later ones.
        page.m_bDone = false;
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(&page, &CPage::LoadCamera, cameraID,
                                                                                    nullptr, "", "Loading...");
        EXPECT_TRUE(page.m_bDone);
        EXPECT_EQ(page.m_nArgument, cameraID);
        EXPECT_NE(page.m_pWorkThread, QThread::currentThread());
    }
}

TEST(WaitWatcherTest, TheCancelButtonCallsTheNamedSlotAndTheDialogWaitsForTheWork)
{
    CPage page;
    WhenWaitDialogIsUp(
        [](OxelGUIToolkit::CChaseDialog& dialog)
        {
            ASSERT_TRUE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
            // The click leads to OnCancelSearch, which sets the flag Search waits for. Cancelling
            // does not end Run by itself: m_bDone below shows that the work ran to its end.
            dialog.GetCancelBtn()->click();
        });
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        &page, &CPage::Search, SLOT(OnCancelSearch()), nullptr, "", "Searching...");
    EXPECT_TRUE(page.m_bSawCancel);
    EXPECT_TRUE(page.m_bDone);
}

TEST(WaitWatcherTest, AStopBeforeExecEndsItAtOnce)
{
    OxelGUIToolkit::CChaseDialog dialog(nullptr, "", "Processing...", false);
    // Nothing is running yet, so the dialog has to remember the stop; exec then returns 1,
    // accepted, instead of blocking.
    dialog.OnStopChaseByAccept();
    EXPECT_EQ(dialog.exec(), 1);
}

TEST(WaitWatcherTest, ProgressFollowsItsPercentageAndReportsCancel)
{
    OxelGUIToolkit::CProgress progress;
    int cancels = 0;
    QObject::connect(&progress, &OxelGUIToolkit::CProgress::SignalCancel, [&cancels] { ++cancels; });
    struct Case
    {
        float percent;
        int shown;
    };
    // Values are rounded, then kept within 0 to 100: 99.6 gives 100 where cutting off would give
    // 99, 150 is held at 100 and -3 at 0.
    for (const Case& c : {Case{0.0f, 0}, Case{42.4f, 42}, Case{99.6f, 100}, Case{150.0f, 100}, Case{-3.0f, 0}})
    {
        progress.OnProgressChanged(c.percent);
        EXPECT_EQ(progress.GetProgress(), c.shown) << c.percent;
    }
    progress.show();
    // Cancel both reports itself and closes the dialog.
    progress.GetCancelBtn()->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(progress.isVisible());

    // A shown dialog that reaches 100 ends by itself, accepted; 99 does not end it.
    progress.show();
    progress.OnProgressChanged(99.0f);
    EXPECT_TRUE(progress.isVisible());
    progress.OnProgressChanged(100.0f);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.result(), QDialog::Accepted);
    // Still the one from the click: ending at 100 is not reported as a cancel.
    EXPECT_EQ(cancels, 1);
}

TEST(WaitWatcherTest, SnapshotViewerSplashAndToolTipShowWhatTheyAreGiven)
{
    // Drops what earlier tests have shown, so the single tool tip counted below is the one from
    // this test.
    OxelGUIToolkitSim::Reset();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Gate_20261217.png");
    QPixmap picture(160, 90);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));

    OxelGUIToolkit::CSnapShotDialog viewer;
    EXPECT_TRUE(viewer.SetSnapFile(path));
    // The title is the file's name without its folder.
    EXPECT_EQ(viewer.GetTitle(), "Gate_20261217.png");
    EXPECT_FALSE(viewer.isModal());
    // A missing file is told by the result.
    EXPECT_FALSE(viewer.SetSnapFile(folder.filePath("missing.png")));

    OxelGUIToolkit::CSplashScreen splash(picture);
    splash.SetMessageInfo("Loading <b>plug-ins</b>...", Qt::AlignBottom | Qt::AlignRight, Qt::white);
    // The text comes back with its markup untouched, both here and through the splash screen's own
    // message().
    EXPECT_EQ(splash.GetMessageInfo(), "Loading <b>plug-ins</b>...");
    EXPECT_EQ(splash.message(), "Loading <b>plug-ins</b>...");

    QWidget field;
    OxelGUIToolkit::CToolTip::ShowText(QPoint(10, 10), "Name can't be empty.", &field);
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    // Stops the test before tips[0] is read from an empty list.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "Name can't be empty.");
    OxelGUIToolkitSim::Reset();
}
} // namespace

#include "WaitWatcherTest.moc"
