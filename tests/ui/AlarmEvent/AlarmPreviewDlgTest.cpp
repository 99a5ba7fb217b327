// The alarm pop-up over a recorder of the demo site with simulated video: the window choice in latest-first mode,
// paging, the switch to page mode, the unread tip, the hand-over from the latest-alarm centre, the cameras,
// playback period and division of an alarm, and the picture URL texts.

#include "tests/support/Layouts.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmPreviewWorld.h"
#include "tests/ui/AlarmEvent/PopupGuardWait.h"

#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/Entity/Camera.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtGui/QStandardItem>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmModel;
using Tessel::CAlarmPreviewDlg;
using SplitType = OxelGUIToolkit::struSplitTypeData::SplitType;

// Counts the notices whose text matches exactly. The count runs over whatever the simulation has
// collected so far, so a test checks it before and after the step that should be refused.
int Refusals()
{
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    return static_cast<int>(std::count_if(notices.begin(), notices.end(),
                                          [](const VistrelSim::Notice& notice)
                                          { return notice.text == QStringLiteral("Operating failed."); }));
}

// Collects the argument text of the journal's entries with this name, in journal order; the result
// is empty when there was no such call. The journal keeps growing during a test, so callers that
// count calls clear it first.
std::vector<std::string> Arguments(const std::string& name)
{
    std::vector<std::string> found;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            found.push_back(entry.args);
        }
    }
    return found;
}

using AlarmPreviewDlgTest = CAlarmPreviewWorldTest;

// Builds a row from the values the period and URL tests care about. Without a centre ID the row
// gets kNone.
Row RowOf(unsigned int serial, unsigned int camera, std::int64_t time, int state, unsigned int centreID = kNone)
{
    Row row;
    row.serial = serial;
    row.camera = camera;
    row.time = time;
    row.state = state;
    row.centreID = centreID;
    return row;
}

// Latest first: the alarms reach the pop-up one after another as the centre hands them over.
void HandOver(CAlarmPreviewDlg& dlg, CAlarmModel& model, std::initializer_list<unsigned int> serials)
{
    // The mode comes first, because the same alarm is placed differently in page mode.
    dlg.SetAlarmShowCur(true);
    for (unsigned int serial : serials)
    {
        // The signal announces the alarm to the pop-up, and the direct call then places it at
        // once, without waiting for the centre's queued hand-over. An alarm that was not announced
        // may only become current without being shown.
        emit model.SignalUpdateAlarm(serial);
        dlg.OnUpdateAlarmIndex(serial);
    }
}

// Alarms 1 to 4 fill windows 0 to 3 and alarm 5 replaces alarm 1 in window 0. That leaves window 1
// with the oldest assignment, so alarm 6 must go there, even though alarm 3 was selected in
// between.
TEST_F(AlarmPreviewDlgTest, InLatestFirstModeTheOldestAssignmentWinsAndAShownAlarmIsNotRestarted)
{
    AddAlarms(5);
    CAlarmPreviewDlg& dlg = ShownDlg();
    dlg.SetAlarmShowCur(true);
    // The mode has to bring the four-window division by itself, since the alarms below are
    // expected in windows 0 to 3.
    ASSERT_EQ(Division(), static_cast<SplitType>(2));
    for (unsigned int serial = 1; serial <= 5; ++serial)
    {
        emit m_pModel->SignalUpdateAlarm(serial);
        dlg.OnUpdateAlarmIndex(serial);
        EXPECT_EQ(dlg.GetAlarmId(), serial);
        // Latest-first mode has no pages to turn, so both buttons are checked after each alarm and
        // not just at the end.
        EXPECT_FALSE(Button("m_pPreBtn")->isEnabled());
        EXPECT_FALSE(Button("m_pNextBtn")->isEnabled());
    }
    // Windows untouched since construction tie-break to the lowest index; the fifth alarm takes window 0 again.
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 5u);
    // Window 0 is left out because alarm 5 took it over. The others still hold their first alarm:
    // window 1 has alarm 2 and camera index 1. The video starts some time after the assignment, so
    // it is waited for.
    for (int window = 1; window < 4; ++window)
    {
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, static_cast<unsigned int>(window + 1));
        EXPECT_TRUE(WaitFor([&] { return Previewed(window) == m_cameras[static_cast<std::size_t>(window)]; }))
            << "window " << window;
    }
    EXPECT_EQ(dlg.GetLastWindowIndex(), 0);

    // Alarm 3 is on show in window 2: it is selected there and keeps its place and video.
    const std::int64_t assigned = dlg.GetWindowSlot(2).iAssigned;
    dlg.OnUpdateAlarmIndex(3);
    EXPECT_EQ(dlg.GetAlarmId(), 3u);
    EXPECT_EQ(dlg.GetWindowSlot(2).iAssigned, assigned);
    EXPECT_EQ(dlg.GetWindowSlot(2).uiAlarmID, 3u);
    EXPECT_EQ(Previewed(2), m_cameras[2]);
    // Window 1 now holds the oldest assignment.
    Row sixth;
    sixth.serial = 6;
    // Window 3 already plays this camera for alarm 4. The new alarm still goes to window 1, so the
    // choice follows the age of the assignment and not the camera.
    sixth.camera = m_cameras[3];
    Add(sixth);
    emit m_pModel->SignalUpdateAlarm(6);
    dlg.OnUpdateAlarmIndex(6);
    EXPECT_EQ(dlg.GetWindowSlot(1).uiAlarmID, 6u);
    EXPECT_EQ(dlg.GetLastWindowIndex(), 1);
}

// The information texts must come from the chosen alarm and not from a window. Alarm 3 has no
// camera and so no video to go by, and returning to alarm 1 after it shows that its texts are not
// left standing.
TEST_F(AlarmPreviewDlgTest, AnAlarmChosenFromItsRowShowsItsInformationWhereverItsVideoIs)
{
    AddAlarms(2);
    Row cameraless;
    cameraless.serial = 3;
    Add(cameraless);
    CAlarmPreviewDlg& dlg = ShownDlg();
    dlg.SetAlarmShowCur(true);
    dlg.OnUpdateAlarmIndex(1);
    dlg.OnUpdateAlarmIndex(2);
    QLabel* source = Label("m_pInfoLable");
    ASSERT_NE(source, nullptr);
    // As the row's preview icon does it: page mode, then the row's alarm.
    for (unsigned int serial : {1U, 2U, 3U, 1U})
    {
        // The mode is set again before each alarm, as a click on a row would do it. After the
        // first round the pop-up is already in page mode, and the repeated call must not disturb
        // the choice that follows.
        dlg.SetAlarmShowCur(false);
        dlg.SetAlarmId(serial);
        EXPECT_EQ(source->text(), QStringLiteral("Source %1").arg(serial));
        EXPECT_EQ(Label("m_pLabelDetailText")->text(), QStringLiteral("Detail %1").arg(serial));
    }
}

// A page start is the index of the first alarm on the page, counted from 0. With eight alarms and
// one window, alarm 3 starts page 2; with four windows the starts used here are 0, 4 and the empty
// 8.
TEST_F(AlarmPreviewDlgTest, PreviousAndNextFollowTheModeAndThePage)
{
    AddAlarms(8);
    CAlarmPreviewDlg& dlg = Dlg();
    QPushButton* previous = Button("m_pPreBtn");
    QPushButton* next = Button("m_pNextBtn");
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);

    // Page mode, one window: by the alarm's place among the previewable ones.
    dlg.SetAlarmShowCur(false);
    ASSERT_EQ(dlg.GetSplitNum(), 1);
    // The first alarm has nothing before it and the last nothing after it, so each disables one
    // button. Alarm 3 then leaves the page start at index 2 for the next part.
    dlg.SetAlarmId(1);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    dlg.SetAlarmId(8);
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    dlg.SetAlarmId(3);
    EXPECT_EQ(dlg.GetPageStart(), 2);

    // Four windows: previous from page start 2 goes to 0, next twice reaches 8 and shows nothing more.
    dlg.OnCutBtnNumClicked(2);
    ASSERT_EQ(dlg.GetSplitNum(), 4);
    // A full step back from 2 would be 2 - 4 = -2; the start stops at 0 instead, so the page shows
    // alarms 1 to 4.
    dlg.OnPreBtnClicked();
    EXPECT_EQ(dlg.GetPageStart(), 0);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    for (int window = 0; window < 4; ++window)
    {
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, static_cast<unsigned int>(window + 1));
    }
    // The page starting at 4 holds alarms 5 to 8. Since 4 + 4 reaches the count of 8, Next is
    // disabled.
    dlg.OnNextBtnClicked();
    EXPECT_EQ(dlg.GetPageStart(), 4);
    EXPECT_FALSE(next->isEnabled());
    // The slot is called directly, past the disabled button. The start moves on to 8, where there
    // is no alarm, and the windows keep the page before.
    dlg.OnNextBtnClicked();
    EXPECT_EQ(dlg.GetPageStart(), 8);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 5u) << "an empty page changes nothing";
    // In this division SetAlarmId only updates the two buttons.
    dlg.SetAlarmId(2);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 5u);

    // Latest first: both stay disabled whatever the alarms.
    dlg.SetAlarmShowCur(true);
    // Alarm 8 is announced again to make the pop-up work out its buttons once more; the mode must
    // win over the alarm's place in the list.
    emit m_pModel->SignalUpdateAlarm(8);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
}

// Seven alarms make a full page of 1 to 4 and a short one of 5 to 7. The fourth window must lose
// both its alarm and its camera, or its old alarm could still be selected on the new page.
TEST_F(AlarmPreviewDlgTest, AShortLastPageOfFourEmptiesTheWindowsItDoesNotFill)
{
    AddAlarms(7);
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(false);
    dlg.OnCutBtnNumClicked(2);
    ASSERT_EQ(dlg.GetSplitNum(), 4);
    // Steps back until the first page, whatever page the switch to page mode left. The loop ends
    // because a step back stops at 0.
    while (dlg.GetPageStart() != 0)
    {
        dlg.OnPreBtnClicked();
    }
    // Window 3 has to hold alarm 4 and its camera first; otherwise finding it empty on the next
    // page would prove nothing.
    ASSERT_EQ(dlg.GetWindowSlot(3).uiAlarmID, 4u);
    ASSERT_EQ(dlg.GetWindowSlot(3).uiCameraID, m_cameras[3]);

    // Alarms 5 to 7: the fourth window showed alarm 4 of the page before, which is not on this page.
    dlg.OnNextBtnClicked();
    ASSERT_EQ(dlg.GetPageStart(), 4);
    for (int window = 0; window < 3; ++window)
    {
        // Windows 0, 1 and 2 show alarms 5, 6 and 7: page start 4, plus the window's index, plus 1
        // because serials start at 1.
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, static_cast<unsigned int>(window + 5));
    }
    EXPECT_EQ(dlg.GetWindowSlot(3).uiAlarmID, kNone);
    EXPECT_EQ(dlg.GetWindowSlot(3).uiCameraID, kNone);

    // Selecting the emptied window shows no alarm rather than the one of the former page.
    dlg.GetMWController()->SelectPlayWindow(dlg.GetPlayWindows()[3]);
    auto* source = dlg.findChild<QLabel*>(QStringLiteral("m_pInfoLable"));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->text().isEmpty());
}

// Leaving latest-first mode goes to one window. The alarm of the selected window moves into it;
// with no window selected the newest alarm is taken. The two halves use separate pop-ups, since a
// selection made in the first would decide the second.
TEST_F(AlarmPreviewDlgTest, UncheckingKeepsTheSelectedWindowsAlarmOrShowsTheNewest)
{
    AddAlarms(3);
    {
        // The block ends the life of this reference before the pop-up behind it is destroyed
        // below.
        CAlarmPreviewDlg& dlg = ShownDlg();
        dlg.SetAlarmShowCur(true);
        for (unsigned int serial : {1u, 2u})
        {
            emit m_pModel->SignalUpdateAlarm(serial);
            dlg.OnUpdateAlarmIndex(serial);
        }
        // Alarm 2 was handed over last, so its window 1 is the selected one. The choice is then
        // told apart from simply keeping window 0, which holds alarm 1.
        ASSERT_EQ(dlg.GetMWController()->GetSelectedPlayWindow(), dlg.GetPlayWindows()[1]);
        dlg.SetAlarmShowCur(false);
        EXPECT_EQ(Division(), static_cast<SplitType>(1));
        EXPECT_EQ(dlg.GetAlarmId(), 2u);
        EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 2u);
        EXPECT_EQ(dlg.GetWindowSlot(0).uiCameraID, m_cameras[1]);
        // Alarm 2 is now in window 0, so its former window 1 must be emptied and stopped like
        // windows 2 and 3.
        for (int window = 1; window < 4; ++window)
        {
            EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, kNone);
            EXPECT_EQ(Previewed(window), kNone);
        }
    }
    // Destroys the pop-up so that Dlg() makes a new one, in which no window has been selected.
    m_pDlg.reset();
    CAlarmPreviewDlg& fresh = Dlg();
    fresh.SetAlarmShowCur(true);
    fresh.SetAlarmShowCur(false);
    EXPECT_EQ(fresh.GetWindowSlot(0).uiAlarmID, 3u) << "nothing selected: the newest alarm";
    // With one window per page, the newest of three alarms has index 2, which is also its page
    // start.
    EXPECT_EQ(fresh.GetPageStart(), 2);
}

// The tip is worked out from the read map when an alarm is announced. Three new alarms give 3,
// viewing one leaves 2, and removing the two unread ones leaves nothing to tell.
TEST_F(AlarmPreviewDlgTest, TheUnreadTipCountsAlarmsNotViewed)
{
    CAlarmPreviewDlg& dlg = Dlg();
    // One window per page, so that Next is enabled to take the focus.
    dlg.SetAlarmShowCur(false);
    QLabel* tip = Label("m_pNextLable");
    ASSERT_NE(tip, nullptr);
    // The map is cleared first, so the signal that follows finds no unread alarm to count.
    dlg.ClearAlarmHash();
    emit m_pModel->SignalUpdateAlarm(0);
    EXPECT_TRUE(tip->isHidden()) << "an empty read map";

    AddAlarms(3);
    for (unsigned int serial : {1u, 2u, 3u})
    {
        emit m_pModel->SignalUpdateAlarm(serial);
    }
    EXPECT_FALSE(tip->isHidden());
    EXPECT_EQ(
        tip->text(),
        QStringLiteral("You have <font color=red>3</font> new alarm messages not to check, please click to view."));
    // The tip asks the operator to click, so the focus moves to Next. This needs an enabled
    // button, which is why the test runs in page mode.
    EXPECT_EQ(dlg.focusWidget(), Button("m_pNextBtn"));

    // Choosing the alarm marks it as viewed, but the tip is read only after the next signal. That
    // signal names alarm 2 again, which must not turn it back to unread.
    dlg.SetAlarmId(2);
    EXPECT_TRUE(dlg.GetAlarmReadMap().value(2));
    emit m_pModel->SignalUpdateAlarm(2);
    EXPECT_TRUE(dlg.GetAlarmReadMap().value(2)) << "a known alarm keeps its viewed state";
    // The number stands between the font tags, so \">2<\" matches the count and not some other 2
    // in the text.
    EXPECT_NE(tip->text().indexOf(QStringLiteral(">2<")), -1);
    // Only alarm 2 stays in the map, and it has been viewed. The signal for it refreshes the tip,
    // which then has a count of 0 and hides.
    emit m_pModel->SignalDeleteAlarmRead(1);
    emit m_pModel->SignalDeleteAlarmRead(3);
    emit m_pModel->SignalUpdateAlarm(2);
    EXPECT_TRUE(tip->isHidden()) << "every alarm viewed";
}

// The unread tip of ten alarms (the eleventh is the one shown) is read whole in the bottom bar of the window's
// fixed size, and in its tool tip.
TEST_F(AlarmPreviewDlgTest, TheUnreadTipOfTenAlarmsShowsWholeInTheBar)
{
    // Eleven alarms with one on show leave ten unread, which puts two digits in the tip.
    AddAlarms(11);
    CAlarmPreviewDlg& dlg = ShownDlg();
    dlg.SetAlarmShowCur(false);
    for (unsigned int serial = 1; serial <= 11; ++serial)
    {
        emit m_pModel->SignalUpdateAlarm(serial);
    }
    QLabel* tip = Label("m_pNextLable");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVisible());
    // Sizes are compared below, so pending layout work has to be finished first; before that the
    // label may still have an earlier size.
    SettleLayouts();
    // The tool tip is the same sentence without markup: the pattern removes each tag from \"<\" to
    // the next \">\", so the red number becomes a plain 10.
    EXPECT_EQ(tip->toolTip(), QString(tip->text()).remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
    // The label lays out its own rich text: what it needs at its width against what the bar gives it.
    const QRect room = tip->contentsRect();
    // A label that wraps needs a height that depends on its width, so it is asked for the height
    // at its present width. Otherwise the size hint gives the height of the text.
    const int needed = tip->hasHeightForWidth() ? tip->heightForWidth(tip->width()) : tip->sizeHint().height();
    EXPECT_LE(needed, tip->height()) << "needs " << needed << " has " << room.width() << "x" << room.height();
    EXPECT_LE(tip->minimumSizeHint().width(), tip->width());
    const QWidget* bar = tip->parentWidget();
    // The label's lower edge is converted to the bar's coordinates. A label tall enough for its
    // text would still be cut if it reached below the bar.
    EXPECT_LE(tip->mapTo(bar, QPoint(0, tip->height())).y(), bar->height());
}

// UpdateState runs on the centre's thread, where widgets must not be touched. It may only queue
// the alarm, and the GUI thread shows it when it next handles events.
TEST_F(AlarmPreviewDlgTest, TheCentresHandOverOnlyEmitsAndTheGuiThreadShowsTheAlarm)
{
    AddAlarms(2);
    CAlarmPreviewDlg& dlg = ShownDlg();
    dlg.SetAlarmShowCur(true);
    emit m_pModel->SignalUpdateAlarm(2);
    // The thread is joined before the check. The call has then returned, while the GUI thread has
    // handled no events yet, so an alarm that is already current would have been set by the wrong
    // thread.
    std::thread loop([&dlg] { dlg.UpdateState(tessel::CPrioritizeDisplayLatestAlarmObserver::Param{0, 2}); });
    loop.join();
    EXPECT_NE(dlg.GetAlarmId(), 2u) << "nothing changes on the notify loop";
    ASSERT_TRUE(WaitFor([&] { return dlg.GetAlarmId() == 2u; }));
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 2u);

    // Other kinds do nothing; an alarm the window never heard of becomes current without being shown.
    dlg.UpdateState(tessel::CPrioritizeDisplayLatestAlarmObserver::Param{1, 1});
    dlg.OnUpdateAlarmIndex(77);
    EXPECT_EQ(dlg.GetAlarmId(), 77u);
    EXPECT_EQ(dlg.GetWindowSlot(1).uiAlarmID, kNone);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 2u);
    // Handles events once more, in case the ignored message had queued something after all; alarm
    // 77 must still be current.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.GetAlarmId(), 77u);
}

// A queued call can arrive after the window has closed. It must then change neither the current
// alarm nor the windows nor the read state, since the operator saw nothing of it.
TEST_F(AlarmPreviewDlgTest, AnAlarmHandedOverAsTheWindowClosesIsNotShownInTheClosedWindow)
{
    AddAlarms(2);
    CAlarmPreviewDlg& dlg = ShownDlg();
    dlg.SetAlarmShowCur(true);
    for (unsigned int serial : {1u, 2u})
    {
        emit m_pModel->SignalUpdateAlarm(serial);
    }
    dlg.OnUpdateAlarmIndex(1);
    ASSERT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 1u);
    int focusMoves = 0;
    // Connected after alarm 1 was placed, so the count covers only what happens from here on.
    QObject::connect(&dlg, &CAlarmPreviewDlg::SignalUpdateCurAlarmFocus, &dlg, [&] { ++focusMoves; });

    // The centre released alarm 2 just before the operator closed the window; its queued call comes after.
    std::thread loop([&dlg] { dlg.UpdateState(tessel::CPrioritizeDisplayLatestAlarmObserver::Param{0, 2}); });
    // Joining before the click makes the order certain: the call for alarm 2 is queued, then the
    // window closes, and processEvents delivers the call last.
    loop.join();
    Button("m_pExitBtn")->click();
    ASSERT_FALSE(dlg.isVisible());
    QCoreApplication::processEvents();

    EXPECT_NE(dlg.GetAlarmId(), 2u);
    EXPECT_EQ(focusMoves, 0) << "the alarm list keeps its focus";
    // The default of true makes a missing entry fail as well: alarm 2 must still be in the map,
    // and unread.
    EXPECT_FALSE(dlg.GetAlarmReadMap().value(2, true)) << "alarm 2 was never seen";
    // Closing also empties the window that held alarm 1, so the loop expects no alarm and no video
    // in the four windows.
    for (int window = 0; window < 4; ++window)
    {
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, kNone) << window;
        EXPECT_EQ(Previewed(window), kNone) << window;
    }
}

// A hidden pop-up notes a new alarm as unread but does not push it to the centre. Dlg() is used
// instead of ShownDlg() because alarm 1 has to arrive before the window is shown.
TEST_F(AlarmPreviewDlgTest, OnlyAShownWindowPushesNewAlarmsAndTheCentreHandsThemBack)
{
    AddAlarms(2);
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(true);
    emit m_pModel->SignalUpdateAlarm(1);
    dlg.show();
    emit m_pModel->SignalUpdateAlarm(2);
    // The centre releases keys in the order they came: a pushed 1 would have been placed before 2.
    ASSERT_TRUE(WaitFor([&] { return dlg.GetAlarmId() == 2u; }));
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, 2u);
    for (int window = 0; window < 4; ++window)
    {
        EXPECT_NE(dlg.GetWindowSlot(window).uiAlarmID, 1u) << "alarm 1 came while the window was hidden";
    }
    // Alarm 1 is not lost: it is in the map as unread. A missing entry would give the default true
    // and fail here.
    EXPECT_FALSE(dlg.GetAlarmReadMap().value(1, true));
}

// Hears what the centre hands out, after the pop-up in its observer list.
class CLatestProbe : public tessel::CPrioritizeDisplayLatestAlarmObserver
{
public:
    // Runs on the centre's side while the test waits on its own thread, so the key is kept in an
    // atomic.
    void UpdateState(const Param& param) override { m_last = param.uiKey; }
    std::atomic<unsigned int> m_last{0};
};

// The pop-up registers with the centre, so its destruction has to take it off the observer list.
// The probe shows that the centre did hand out a key after the pop-up had gone.
TEST_F(AlarmPreviewDlgTest, ADestroyedPopUpHearsNothingMoreFromTheCentre)
{
    auto* centre = Tamber::CSingleton<tessel::CPrioritizeDisplayLatestAlarmCenter>::Instance();
    // Creates the pop-up just so that it can be destroyed two lines below.
    Dlg();
    CLatestProbe probe;
    m_pDlg.reset();
    centre->InitCenter();
    ASSERT_TRUE(centre->RegisterObserver(&probe));
    // Declared after the probe, so it runs before the probe is destroyed, also when an ASSERT
    // leaves the test early. The centre must not keep a pointer to a local object.
    CScopeGuard away(
        [centre, &probe]
        {
            centre->SyncUnregisterObserver(&probe);
            centre->UninitCenter();
        });
    // The probe starts at 0, so reading 41 means that this push has gone through the observers.
    centre->PushAlarm(41);
    // A pop-up still listed would be told first, and the sanitizers would see it.
    ASSERT_TRUE(WaitFor([&] { return probe.m_last == 41u; }));
}

// An alarm's own camera comes first, then its linked ones in the order of the text. They go into
// windows from the last window index onwards, wrapping round after window 3.
TEST_F(AlarmPreviewDlgTest, TheCamerasOfAnAlarmTakeWindowsOnFromTheLastAndChooseTheDivision)
{
    const QString two = m_guids[1] + QStringLiteral("##") + m_guids[2];
    // The text holds camera indexes 1, 2, an empty piece, 3, 0, 1 and a name that matches no
    // channel. The empty and the unknown piece are dropped but repeats are kept, so with the
    // alarm's own camera 0 the list has 1 + 5 = 6 entries.
    const QString five = m_guids[1] + QStringLiteral("##") + m_guids[2] + QStringLiteral("####") + m_guids[3] +
                         QStringLiteral("##") + m_guids[0] + QStringLiteral("##") + m_guids[1] +
                         QStringLiteral("##not-a-channel");
    Row linkedOnly;
    linkedOnly.serial = 1;
    linkedOnly.linked = two;
    Row six;
    six.serial = 2;
    six.camera = m_cameras[0];
    six.linked = five;
    Add(linkedOnly);
    Add(six);
    CAlarmPreviewDlg& dlg = Dlg();
    const QList<unsigned int> linked = dlg.GetAlarmCameras(Alarm(1));
    EXPECT_THAT(std::vector<unsigned int>(linked.begin(), linked.end()),
                testing::ElementsAre(m_cameras[1], m_cameras[2]));
    EXPECT_EQ(dlg.GetAlarmCameras(Alarm(2)).size(), 6);

    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    EXPECT_EQ(Division(), static_cast<SplitType>(110));
    // The starting window is read back and not assumed, and the second camera is looked for at (w
    // + 1) % 4: for w = 3 that is window 0.
    const int w = dlg.GetLastWindowIndex();
    EXPECT_EQ(dlg.GetWindowSlot(w).uiCameraID, m_cameras[1]);
    EXPECT_EQ(dlg.GetWindowSlot((w + 1) % 4).uiCameraID, m_cameras[2]);
    EXPECT_EQ(dlg.GetWindowSlot(w).uiAlarmID, 1u);

    // Six cameras: no division for six, and the fifth and sixth land where the first and second did.
    dlg.SetAlarmId(2);
    EXPECT_EQ(Division(), static_cast<SplitType>(110));
    // In order the cameras are 0, 1, 2, 3, 0, 1. The last two wrap onto windows v and v + 1, which
    // already have cameras 0 and 1, so the expected values are the same after the wrap.
    const int v = dlg.GetLastWindowIndex();
    EXPECT_EQ(dlg.GetWindowSlot(v).uiCameraID, m_cameras[0]);
    EXPECT_EQ(dlg.GetWindowSlot((v + 1) % 4).uiCameraID, m_cameras[1]);
    EXPECT_EQ(dlg.GetWindowSlot((v + 2) % 4).uiCameraID, m_cameras[2]);
}

// Alarm 1 comes back while window 1 was the last one used. Its cameras must be counted from its
// own window 0; counted from the last index, camera 0 would be written into window 1, which plays
// alarm 2.
TEST_F(AlarmPreviewDlgTest, AnAlarmShownAgainCountsItsCamerasFromItsOwnWindow)
{
    AddAlarms(2);
    CAlarmPreviewDlg& dlg = ShownDlg();
    HandOver(dlg, *m_pModel, {1u, 2u, 1u});
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0] && Previewed(1) == m_cameras[1]; }));
    EXPECT_EQ(dlg.GetLastWindowIndex(), 0);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiCameraID, m_cameras[0]);
    EXPECT_EQ(dlg.GetWindowSlot(1).uiCameraID, m_cameras[1]) << "the other alarm's window keeps naming its camera";

    // Removing the second alarm's camera stops the window that plays it, and only that one.
    Vistrel::CLogicModel* groups = m_controller->GetEncodeGroupMgrModel();
    ASSERT_NE(groups, nullptr);
    const QModelIndex second = groups->GetCameraIndexByCameraID(m_cameras[1]);
    ASSERT_TRUE(second.isValid());
    // The slot is called directly, with the same row as first and last, so it sees the removal of
    // one camera. The group model itself is left unchanged. If window 1 named the wrong camera,
    // the wrong video would stop.
    dlg.OnGroupRowsAboutToBeRemoved(second.parent(), second.row(), second.row());
    EXPECT_EQ(Previewed(1), kNone);
    EXPECT_EQ(Previewed(0), m_cameras[0]);
}

// The period must be set before the pop-up gives up on an alarm without cameras. Otherwise the
// plug-in would keep the period of alarm 1 and play back the wrong time.
TEST_F(AlarmPreviewDlgTest, AnAlarmWithoutCamerasStillLeavesItsPlaybackPeriodInThePlugIn)
{
    Add(RowOf(1, m_cameras[0], kNoon, 2));
    Add(RowOf(2, 0, kNoon + 100, 2)); // no camera of its own, none linked
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    // Makes sure that the plug-in holds alarm 1's period, so that the values below are seen to
    // change.
    ASSERT_EQ(dlg.GetPlaybackPlugin()->m_iPlaybackBegin, kNoon);
    dlg.SetAlarmId(2);
    EXPECT_EQ(dlg.GetPlaybackPlugin()->m_iPlaybackBegin, kNoon + 100);
    // State 2 is a pulse, which lasts five seconds: it begins at kNoon + 100 and ends at kNoon +
    // 105.
    EXPECT_EQ(dlg.GetPlaybackPlugin()->m_iPlaybackEnd, kNoon + 105);
    EXPECT_EQ(dlg.GetPlaybackPlugin()->m_iAlarmTime, kNoon + 100);
}

// Going to fewer windows has to stop the video of those that disappear and clear their slots.
// Choosing the four-window division again must leave running video alone.
TEST_F(AlarmPreviewDlgTest, LeavingTheFourWindowDivisionStopsWindowsOneToThreeAndEnteringItStopsNothing)
{
    AddAlarms(4);
    CAlarmPreviewDlg& dlg = ShownDlg();
    HandOver(dlg, *m_pModel, {1u, 2u, 3u, 4u});
    // True when each window plays the camera with its own index. It serves first as the condition
    // to wait for and then as the check that nothing was stopped.
    const auto allPlaying = [&]
    {
        for (int window = 0; window < 4; ++window)
        {
            if (Previewed(window) != m_cameras[static_cast<std::size_t>(window)])
            {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(WaitFor(allPlaying));
    dlg.OnCutBtnNumClicked(2);
    EXPECT_TRUE(allPlaying()) << "the four-window division stops nothing";
    EXPECT_EQ(dlg.GetWindowSlot(3).uiAlarmID, 4u);

    dlg.OnCutBtnNumClicked(1);
    EXPECT_EQ(Division(), static_cast<SplitType>(1));
    EXPECT_EQ(Previewed(0), m_cameras[0]);
    // Window 0 stays in the one-window division and plays on. The others lose video, alarm and
    // camera together, so no slot names a camera that is no longer playing.
    for (int window = 1; window < 4; ++window)
    {
        EXPECT_EQ(Previewed(window), kNone) << window;
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, kNone) << window;
        EXPECT_EQ(dlg.GetWindowSlot(window).uiCameraID, kNone) << window;
    }
}

TEST_F(AlarmPreviewDlgTest, APlayingWindowKeepsItsCameraAndIsStoppedForAnother)
{
    CAlarmPreviewDlg& dlg = Dlg();
    CStreamPlayWindow* window = dlg.GetPlayWindows()[0];
    // The preview is started on the window itself, without an alarm, so that SetStream meets a
    // window that is already playing.
    ASSERT_TRUE(window->StartLiveView(m_cameras[0], static_cast<Pendra::CBasePreview::StreamType>(100)));
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0]; }));
    // Asking for the camera that is already playing must not interrupt it, but it does become the
    // selected camera.
    dlg.SetStream(m_cameras[0], 0);
    EXPECT_EQ(Previewed(0), m_cameras[0]);
    EXPECT_EQ(dlg.GetSelectedCameraID(), m_cameras[0]);
    // For another camera the running preview is stopped and the slot takes the new camera's ID.
    // The check directly after the call finds the window without video.
    dlg.SetStream(m_cameras[1], 0);
    EXPECT_EQ(Previewed(0), kNone);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiCameraID, m_cameras[1]);
    // Window indexes run from 0 to 3, so index 4 must be ignored without touching window 0.
    dlg.SetStream(m_cameras[2], 4);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiCameraID, m_cameras[1]) << "no fifth window";
}

// The end of the period depends on the alarm: a pulse ends after five seconds, and a started alarm
// ends with the end row of the same centre alarm and camera. Without such a row it is taken to run
// until 300 seconds from now.
TEST_F(AlarmPreviewDlgTest, ThePlaybackPeriodComesFromTheStateAndTheEndRow)
{
    Row pulse;
    pulse.serial = 1;
    pulse.camera = m_cameras[0];
    pulse.state = 2;
    Row started;
    started.serial = 2;
    started.camera = m_cameras[0];
    started.centreID = 500;
    // This row comes before the right one in the model. A search by centre ID alone would stop
    // here and give kNoon + 20 instead of kNoon + 42.
    Row otherEnd; // another camera's end of the same alarm does not count
    otherEnd.serial = 3;
    otherEnd.camera = m_cameras[1];
    otherEnd.state = 1;
    otherEnd.centreID = 500;
    otherEnd.endTime = kNoon + 20;
    Row end;
    end.serial = 4;
    end.camera = m_cameras[0];
    end.state = 1;
    end.centreID = 500;
    end.endTime = kNoon + 42;
    // Has a centre ID that no other row shares, so there is no end to be found.
    Row lonely;
    lonely.serial = 5;
    lonely.camera = m_cameras[0];
    lonely.centreID = 600;
    Row noCentre;
    noCentre.serial = 6;
    noCentre.camera = m_cameras[0];
    for (const Row& row : {pulse, started, otherEnd, end, lonely, noCentre})
    {
        Add(row);
    }
    CAlarmPreviewDlg& dlg = Dlg();
    Tessel::CAlarmLiveViewPlaybackBasePlugin* plugin = dlg.GetPlaybackPlugin();
    struct Case
    {
        const char* name;
        unsigned int serial;
        std::int64_t end; // 0: now + 300
    };
    // An end of 0 is only a mark in this table for a time that depends on the clock. The -1 of the
    // last case is the value expected in the plug-in itself.
    const std::vector<Case> cases = {
        {"a pulse lasts five seconds", 1, kNoon + 5},
        {"the first end row of the same camera", 2, kNoon + 42},
        {"no second row", 5, 0},
        {"no centre alarm", 6, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The clock is read before and after the call, because a second may pass in between. If it
        // reads 1000 and then 1001, an end from 1300 to 1301 is right.
        const std::int64_t before = QDateTime::currentSecsSinceEpoch();
        dlg.UpdatePlaybackPeriod(Alarm(c.serial));
        const std::int64_t after = QDateTime::currentSecsSinceEpoch();
        EXPECT_EQ(plugin->m_iPlaybackBegin, kNoon);
        EXPECT_EQ(plugin->m_iAlarmTime, kNoon);
        if (c.end == 0)
        {
            EXPECT_GE(plugin->m_iPlaybackEnd, before + 300);
            EXPECT_LE(plugin->m_iPlaybackEnd, after + 300);
        }
        else
        {
            EXPECT_EQ(plugin->m_iPlaybackEnd, c.end);
        }
    }
}

// A removal can cover several rows, and each camera in the range has to be looked up. Windows that
// show one of them are stopped and forget the camera, while the others play on.
TEST_F(AlarmPreviewDlgTest, EveryRemovedCameraRowStopsTheWindowsThatShowIt)
{
    AddAlarms(3);
    CAlarmPreviewDlg& dlg = ShownDlg();
    HandOver(dlg, *m_pModel, {1u, 2u, 3u});
    ASSERT_TRUE(WaitFor([&] { return Previewed(0) == m_cameras[0] && Previewed(1) == m_cameras[1]; }));
    Vistrel::CLogicModel* groups = m_controller->GetEncodeGroupMgrModel();
    ASSERT_NE(groups, nullptr);
    const QModelIndex first = groups->GetCameraIndexByCameraID(m_cameras[0]);
    const QModelIndex second = groups->GetCameraIndexByCameraID(m_cameras[1]);
    ASSERT_TRUE(first.isValid());
    // The slot gets one parent and a range of rows, so the two cameras can only be removed in one
    // call if they have the same parent.
    ASSERT_EQ(second.parent(), first.parent());
    CPTZControlWnd* ptz = dlg.GetPTZControlWnd();
    ICamera* shown = m_controller->GetICameraByID(m_cameras[1]);
    ASSERT_NE(shown, nullptr);
    ptz->SetCamera(shown);
    ASSERT_EQ(ptz->GetCamera(), shown);
    // The first row must not be greater than the last, and the order of the two cameras in the
    // group is not assumed.
    dlg.OnGroupRowsAboutToBeRemoved(first.parent(), std::min(first.row(), second.row()),
                                    std::max(first.row(), second.row()));
    for (int window : {0, 1})
    {
        EXPECT_EQ(dlg.GetWindowSlot(window).uiCameraID, kNone) << window;
        EXPECT_EQ(Previewed(window), kNone) << window;
    }
    EXPECT_EQ(ptz->GetCamera(), nullptr) << "the PTZ panel forgets a removed camera a window showed";
    EXPECT_EQ(Previewed(2), m_cameras[2]) << "a camera that stays plays on";
    EXPECT_EQ(dlg.GetAlarmId(), 3u) << "the alarm stays current";

    // A camera no window shows leaves the PTZ panel alone.
    ICamera* unseen = m_controller->GetICameraByID(m_cameras[3]);
    ASSERT_NE(unseen, nullptr);
    // Only three alarms were handed over, so camera index 3 is in no window, and the panel must
    // keep it when its row goes.
    ptz->SetCamera(unseen);
    const QModelIndex fourth = groups->GetCameraIndexByCameraID(m_cameras[3]);
    ASSERT_TRUE(fourth.isValid());
    dlg.OnGroupRowsAboutToBeRemoved(fourth.parent(), fourth.row(), fourth.row());
    EXPECT_EQ(ptz->GetCamera(), unseen);
    EXPECT_EQ(Previewed(2), m_cameras[2]);
}

// The button belongs to fire alarms: it is hidden for the plain alarm 2 and shown for alarm 1. A
// click sends one scan command to the alarm's camera, and a refusal by the device is told in a
// notice.
TEST_F(AlarmPreviewDlgTest, DealFireAsksTheDeviceToScanAgainAndTellsARefusal)
{
    AddFireAlarm();
    Row plain;
    plain.serial = 2;
    plain.camera = m_cameras[1];
    Add(plain);
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(false);
    QPushButton* deal = Button("m_pBtnDeal");
    dlg.SetAlarmId(2);
    // The pop-up is not on screen here, so isVisible would be false either way. isHidden tells
    // whether the button itself was hidden.
    EXPECT_TRUE(deal->isHidden());
    dlg.SetAlarmId(1);
    ASSERT_FALSE(deal->isHidden());
    Journal::Clear();
    deal->click();
    const tessel::ICamera* camera = m_controller->GetICameraByID(m_cameras[1]);
    ASSERT_NE(camera, nullptr);
    // The command is recorded with the login and the channel as \"user, channel\", so the
    // comparison covers both the device and the camera.
    const std::string call = std::to_string(camera->GetUserID()) + ", " + std::to_string(camera->GetChannelNo());
    EXPECT_THAT(Arguments("FireSacanStart"), testing::ElementsAre(call));
    EXPECT_EQ(Refusals(), 0);

    // From here on the device refuses the command. The guard takes the entry away again, also when
    // a check ends the test early.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kRecorder, kPort, "{\"fireScanStart\": false}"));
    CScopeGuard entry([] { CravelSim::ClearDeviceEntry(kRecorder, kPort); });
    deal->click();
    EXPECT_EQ(Refusals(), 1);
    // Closing with the button shown sends the command once more, before the windows are cleared.
    dlg.SaveInfo();
    // The three calls are the accepted click, the refused click and the one sent on closing; a
    // refused call is recorded too.
    EXPECT_EQ(Arguments("FireSacanStart").size(), 3u);
    EXPECT_EQ(dlg.GetWindowSlot(0).uiAlarmID, kNone);
}

// The pop-up comes up by itself for a new alarm: for a moment after it shows, a click or key aimed at the window
// below does not handle the alarm in it; then the click does.
TEST_F(AlarmPreviewDlgTest, JustShownItTakesNoClickOrKeyAndAMomentLaterDeals)
{
    AddFireAlarm();
    CAlarmPreviewDlg& dlg = Dlg();
    // Hides the pop-up however the test ends, including a return from a failed ASSERT.
    CScopeGuard hidden([&dlg] { dlg.hide(); });
    dlg.SetAlarmShowCur(false);
    dlg.show();
    dlg.SetAlarmId(1);
    QPushButton* deal = Button("m_pBtnDeal");
    ASSERT_FALSE(deal->isHidden());
    Journal::Clear();
    // The click and the key are sent directly after the window was shown, while it still ignores
    // input. Space would press the focused button, so the keyboard is tried as well as the mouse.
    QTest::mouseClick(deal, Qt::LeftButton);
    deal->setFocus();
    QTest::keyClick(deal, Qt::Key_Space);
    EXPECT_TRUE(Arguments("FireSacanStart").empty());

    ASSERT_TRUE(WaitForTheGuard(*deal));
    QTest::mouseClick(deal, Qt::LeftButton);
    // Exactly one call also shows that the ignored click and key were dropped and not carried out
    // later.
    EXPECT_EQ(Arguments("FireSacanStart").size(), 1u);
}

// The plug-in is created on its own, without a pop-up, and still turns an ID into a camera; an ID
// that is not in the model gives a null pointer that callers must expect.
TEST_F(AlarmPreviewDlgTest, TheLiveViewPlugInFindsCamerasOfTheFacadesGroupModel)
{
    Tessel::CAlarmLiveViewBasePlugin plugin;
    tessel::ICamera* camera = plugin.ConverIdToPointer(m_cameras[2]);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraID(), m_cameras[2]);
    EXPECT_EQ(plugin.ConverIdToPointer(9999), nullptr);
}

TEST_F(AlarmPreviewDlgTest, PicturesOfALoggedInDeviceAreAskedAndAnUnknownCameraShowsThePlaceholder)
{
    CAlarmPreviewDlg& dlg = Dlg();
    // Counts the offline notices anew at each call, so it can be asked after every step.
    const auto offline = []
    {
        const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
        return std::count_if(notices.begin(), notices.end(),
                             [](const VistrelSim::Notice& notice)
                             { return notice.text == QStringLiteral("Camera is offline."); });
    };
    // At the recorder's own port, where the simulated device answers in-process: a URL without it went out to the
    // network and held the next request until its time-out.
    const QVector<QString> urls{QStringLiteral("http://192.0.2.11:8000/picture/1.jpg")};
    const auto deviceUrls = static_cast<tessel::AlarmPictureUrlType::enumAlarmPictureUrlType>(2);
    dlg.UpdateAlarmPic(m_cameras[0], urls, static_cast<tessel::Device::DeviceCategory>(0), deviceUrls);
    EXPECT_EQ(offline(), 0) << "a logged-in device is asked";
    // The request goes out after UpdateAlarmPic has returned, so the journal is polled. The URL is
    // searched for within the arguments, which may hold more than the URL.
    EXPECT_TRUE(WaitFor(
        []
        {
            const std::vector<std::string> asked = Arguments("NET_HTTPCLIENT_ShortLinkExchange");
            return std::any_of(asked.begin(), asked.end(),
                               [](const std::string& args)
                               { return args.find("http://192.0.2.11:8000/picture/1.jpg") != std::string::npos; });
        }));

    // No camera: the placeholder, and the Config button only for what is not a cloud device.
    QPushButton* config = Button("m_pBtnConfig");
    // No camera has the ID 9999, so only the device category differs between the two calls, and it
    // alone decides about the Config button.
    dlg.UpdateAlarmPic(9999, urls, static_cast<tessel::Device::DeviceCategory>(100), deviceUrls);
    EXPECT_TRUE(config->isHidden());
    dlg.UpdateAlarmPic(9999, urls, static_cast<tessel::Device::DeviceCategory>(0), deviceUrls);
    EXPECT_FALSE(config->isHidden());
    // An unknown camera is not an offline one: the placeholder appears without the notice.
    EXPECT_EQ(offline(), 0);
}

// Device pictures need a login. Without one the pop-up must tell the operator once and send no
// request for the URL.
TEST_F(AlarmPreviewDlgTest, DevicePicturesOfALoggedOutDeviceTellTheCameraIsOfflineAndAskNothing)
{
    CAlarmPreviewDlg& dlg = Dlg();
    tessel::ICamera* camera = m_controller->GetICameraByID(m_cameras[0]);
    ASSERT_NE(camera, nullptr);
    auto* device =
        dynamic_cast<tessel::IAbstractNorvDevice*>(m_controller->GetIDeviceByGUID(camera->ToStruct().strDeviceGUID));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Logout());
    // Logs the device in again at the end of the test, whichever check ends it.
    CScopeGuard login([device] { device->Login(); });
    // A user ID of -1 is how the camera shows that its device is logged out; the rest of the test
    // depends on it.
    ASSERT_EQ(camera->GetUserID(), -1);
    // Leaves only the requests made from here on to be searched.
    Journal::Clear();
    const QString url = QStringLiteral("http://192.0.2.11:8000/picture/2.jpg");
    dlg.UpdateAlarmPic(m_cameras[0], QVector<QString>{url}, static_cast<tessel::Device::DeviceCategory>(0),
                       static_cast<tessel::AlarmPictureUrlType::enumAlarmPictureUrlType>(2));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [](const VistrelSim::Notice& notice)
                            { return notice.text == QStringLiteral("Camera is offline."); }),
              1);
    // Other requests may be in the journal; it is just this URL that none of them may contain.
    for (const std::string& args : Arguments("NET_HTTPCLIENT_ShortLinkExchange"))
    {
        EXPECT_EQ(args.find(url.toStdString()), std::string::npos) << args;
    }
}

// A picture URL can arrive after its alarm is already on show. It is loaded only if the centre ID
// belongs to the current alarm; otherwise the picture of one alarm would appear beside the texts
// of another.
TEST_F(AlarmPreviewDlgTest, ALateUrlIsLoadedOnlyForTheCurrentAlarmOfItsCentreAlarm)
{
    Add(RowOf(1, m_cameras[0], kNoon, 0, 500));
    Add(RowOf(2, m_cameras[1], kNoon, 0, 600));
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    // Looks through the picture windows of the pop-up for one that was given this URL, so the test
    // does not depend on which window is used.
    const auto shown = [&dlg](const QString& url)
    {
        const QList<CAlarmPictureWnd*> windows = dlg.findChildren<CAlarmPictureWnd*>();
        return std::any_of(windows.begin(), windows.end(),
                           [&url](const CAlarmPictureWnd* window)
                           { return window->GetAlarmImageUrl() == url.toStdString(); });
    };
    const QString first = QStringLiteral("http://192.0.2.11:8000/picture/3.jpg");
    const QString second = QStringLiteral("http://192.0.2.11:8000/picture/4.jpg");
    // The URLs are written after alarm 1 was chosen, so showing the alarm cannot have loaded them.
    // Rows 0 and 1 belong to alarms 1 and 2.
    m_pModel->item(0, CAlarmModel::COLUMN_PREVIEW)->setData(first, CAlarmModel::ROLE_PICTURE_URL);
    m_pModel->item(1, CAlarmModel::COLUMN_PREVIEW)->setData(second, CAlarmModel::ROLE_PICTURE_URL);

    // 600 belongs to alarm 2, which is in the model but not current; 501 belongs to neither row.
    // Only 500 matches the current alarm 1.
    dlg.UpdateAlarmUrl(600, 0);
    EXPECT_FALSE(shown(second)) << "not the current alarm";
    dlg.UpdateAlarmUrl(501, 0);
    EXPECT_FALSE(shown(first)) << "another centre alarm";
    dlg.UpdateAlarmUrl(500, 0);
    EXPECT_TRUE(shown(first));
}

// The settings are handed over by a signal on closing, once through the Exit button and once
// through SaveInfo. The mode is changed in between, so the two sets must differ.
TEST_F(AlarmPreviewDlgTest, ClosingHandsOverTheSettingsAndConfigPointsTheTreeAtTheCamera)
{
    AddAlarms(1);
    CAlarmPreviewDlg& dlg = Dlg();
    std::vector<tessel::AlarmWindowStruct> handed;
    QObject::connect(&dlg, &CAlarmPreviewDlg::SignalSetWindowLocation, &dlg,
                     [&handed](const tessel::AlarmWindowStruct& window) { handed.push_back(window); });
    std::vector<unsigned int> selected;
    QObject::connect(m_controller, &CPublicClientController::SignalAlarmCameraTreeSelection, &dlg,
                     [&selected](unsigned int camera) { selected.push_back(camera); });
    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    // Config sends the ID of the current alarm's camera through the facade, which is why the
    // signal is observed on the controller and not on the pop-up.
    Button("m_pBtnConfig")->click();
    EXPECT_THAT(selected, testing::ElementsAre(m_cameras[0]));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(),
                            [](const VistrelSim::Notice& notice) {
                                return notice.text ==
                                       QStringLiteral("Already open storage plan page to configure storage plan.");
                            }));

    dlg.show();
    Button("m_pExitBtn")->click();
    EXPECT_FALSE(dlg.isVisible());
    // Turning latest-first mode on changes the division too, so the second set has four panes
    // where the first had one.
    dlg.SetAlarmShowCur(true);
    dlg.SaveInfo();
    ASSERT_EQ(handed.size(), 2u) << "the Exit button once, SaveInfo once";
    EXPECT_EQ(handed[0].iPaneCount, 1);
    EXPECT_FALSE(handed[0].bShowCurrent);
    EXPECT_EQ(handed[0].iWidth, 760);
    EXPECT_EQ(handed[0].iHeight, 550);
    EXPECT_FALSE(handed[0].bMaximized);
    EXPECT_EQ(handed[1].iPaneCount, 4);
    EXPECT_TRUE(handed[1].bShowCurrent);
    // Saving also clears the windows, so a later opening does not start with the alarms of this
    // one.
    for (int window = 0; window < 4; ++window)
    {
        EXPECT_EQ(dlg.GetWindowSlot(window).uiAlarmID, kNone);
    }

    // The picture's double click gives it the whole window, a second one brings the rest back.
    QWidget* preview = Dlg().findChild<QWidget*>(QStringLiteral("m_pPreviewFrame"));
    // The slot is called directly and the state is read with isHidden, because the pop-up itself
    // is closed at this point.
    dlg.OnAlarmPictureDoubleClicked();
    EXPECT_TRUE(preview->isHidden());
    dlg.OnAlarmPictureDoubleClicked();
    EXPECT_FALSE(preview->isHidden());
}

// The enlarged state can be a maximised or a full-screen window, depending on the manager's mode.
// In both the button must switch back, and closing must report the window as enlarged.
TEST_F(AlarmPreviewDlgTest, TheMaximiseButtonSwitchesBackAndTheFlagIsHandedOverInBothMaximiseModes)
{
    using OxelGUIToolkit::CWidgetMaximizeManager;
    CWidgetMaximizeManager* manager = OxelGUIToolkit::CUiSingleton<CWidgetMaximizeManager>::Instance();
    const OxelGUIToolkit::WidgetMaximizeMode before = manager->GetWidgetMaximizeMode();
    // The manager is shared by the whole program, so its mode is put back for the tests that
    // follow.
    CScopeGuard restore([manager, before] { manager->SetWidgetMaximizeMode(before); });
    CAlarmPreviewDlg& dlg = Dlg();
    std::vector<tessel::AlarmWindowStruct> handed;
    QObject::connect(&dlg, &CAlarmPreviewDlg::SignalSetWindowLocation, &dlg,
                     [&handed](const tessel::AlarmWindowStruct& window) { handed.push_back(window); });
    auto* maximise = dlg.findChild<QAbstractButton*>(QStringLiteral("m_pBtnMaxNormal"));
    ASSERT_NE(maximise, nullptr);
    for (const OxelGUIToolkit::WidgetMaximizeMode mode :
         {OxelGUIToolkit::WidgetMaximizeNormal, OxelGUIToolkit::WidgetMaximizeFullScreen})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        manager->SetWidgetMaximizeMode(mode);
        // The round before closed the window enlarged, so each round starts from the normal size.
        dlg.SetWndNormal();
        dlg.show();
        maximise->click();
        // Either state counts as enlarged, since which one is used depends on the mode.
        EXPECT_TRUE(dlg.isMaximized() || dlg.isFullScreen());
        maximise->click();
        EXPECT_FALSE(dlg.isMaximized() || dlg.isFullScreen()) << "the second click gives the normal size back";
        EXPECT_EQ(dlg.size(), QSize(760, 550));
        // Enlarges the window a third time, so that it is closed in the state that the flag has to
        // report.
        maximise->click();
        // Drops what earlier rounds handed over, so that the single entry belongs to this round's
        // Exit click.
        handed.clear();
        Button("m_pExitBtn")->click();
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_TRUE(handed[0].bMaximized) << "the next opening restores the enlarged window";
    }
}

TEST_F(AlarmPreviewDlgTest, TheInformationCaptionsAreReadWholeBesideTheirValues)
{
    AddAlarms(1);
    CAlarmPreviewDlg& dlg = Dlg();
    dlg.SetAlarmShowCur(false);
    dlg.SetAlarmId(1);
    dlg.show();
    CScopeGuard hidden([&dlg] { dlg.hide(); });
    // Lets the layout take effect after show, so that the widths measured below are the final
    // ones.
    QCoreApplication::processEvents();
    const QWidget* info = dlg.findChild<QWidget*>(QStringLiteral("m_pAlarmInfoFrame"));
    ASSERT_NE(info, nullptr);
    for (const char* name :
         {"m_pAddrLable", "m_pLabelLinkCamera", "m_pTnameLable", "m_LableAlarmTime", "m_pLabelDetail"})
    {
        SCOPED_TRACE(name);
        const QLabel* caption = dlg.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(caption, nullptr);
        // The width of the text in the label's own font is compared with the room inside the
        // label. A caption can be wide enough in itself and still stick out of the area, so its
        // right edge is checked as well.
        EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_LE(caption->geometry().right(), info->contentsRect().right());
    }
    for (const char* name : {"m_pInfoLable", "m_pLabelLinkNameInfo", "m_pTypeLable", "m_EditAlarmTime"})
    {
        SCOPED_TRACE(name);
        const QLabel* value = dlg.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(value, nullptr);
        // For most of these values only the edge is checked, since their length depends on the
        // alarm's data. The time is also measured below, because it must not be cut.
        EXPECT_LE(value->geometry().right(), info->contentsRect().right()) << "the value stays inside the area";
    }
    const QLabel* time = dlg.findChild<QLabel*>(QStringLiteral("m_EditAlarmTime"));
    EXPECT_GE(time->contentsRect().width(), time->fontMetrics().horizontalAdvance(time->text()))
        << "the time is read whole";
}

// Covers two readers of the same text. ParsePicUrl gives a list of URLs, and IsUrlSupport2Pic
// tells whether a separator is present and splits the text in two.
TEST(AlarmPreviewDlgUrls, TheUrlTextSplitsAtDoubleHashes)
{
    struct Case
    {
        QString text;
        // The vector is not empty beforehand, so the result shows whether it was replaced. Only
        // the empty text leaves \"old\" in place.
        QVector<QString> parsed; // from a vector holding "old"
        bool two;
        QString first;
        QString second;
    };
    // The two readers differ for \"a##\": the list has the one entry \"a\", yet the text counts as
    // two pictures with an empty second URL. For \"##\" the list has one empty entry, and both
    // URLs are empty.
    const std::vector<Case> cases = {
        {QString(), {QStringLiteral("old")}, false, QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("##"), {QString()}, true, QString(), QString()},
        {QStringLiteral("a##b"),
         {QStringLiteral("a"), QStringLiteral("b")},
         true,
         QStringLiteral("a"),
         QStringLiteral("b")},
        {QStringLiteral("a##"), {QStringLiteral("a")}, true, QStringLiteral("a"), QString()},
        {QStringLiteral("a"), {QStringLiteral("a")}, false, QStringLiteral("-"), QStringLiteral("-")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text.toStdString());
        QVector<QString> urls{QStringLiteral("old")};
        CAlarmPreviewDlg::ParsePicUrl(c.text, urls);
        EXPECT_EQ(urls, c.parsed);
        // The \"-\" marks an output that was not written. Without a separator both must keep it,
        // while with one even an empty URL replaces it.
        QString first = QStringLiteral("-");
        QString second = QStringLiteral("-");
        EXPECT_EQ(CAlarmPreviewDlg::IsUrlSupport2Pic(c.text, first, second), c.two);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}
} // namespace
} // namespace tessel::test
