// What the alarm and event panel does when the operator acts on its rows and when the alarm model passes a door
// request on: the Preview, Send Email and TV-wall cells, the double click, clearing, the notes, the e-mails to a
// loopback SMTP server, and the door requests with their dialog.

#include "tests/ui/AlarmEvent/DoorRequestWorld.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/EventModel.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <Quarro/SQLite3.h>
#include <Tamber/Interrupted.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <gmock/gmock.h>

#include <ctime>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmEvent;
using Tessel::CAlarmModel;
using Tessel::CAlarmPreviewDlg;
using Kind = VistrelSim::AlarmEventValues::Kind;

// Column numbers of the list as shown, used by the tests to name a cell. kPreview does double
// duty: the row's roles (alarm ID, action, serial number, linked camera) are read from the cell in
// that column, whatever column a test then clicks.
constexpr int kContent = 4;
constexpr int kPreview = 5;
constexpr int kEmail = 6;
constexpr int kTvWall = 7;
constexpr int kNotes = 8;

// Gives each test a fresh panel on top of the door-request world. Tests call the panel's slots
// directly and read the outcome from the model, the proxy and the pop-up, which are looked up as
// children of the panel. Some tests replace the panel in a loop, so a reference or index taken
// from one panel must not be carried over to the next.
class AlarmListActionsTest : public CDoorRequestWorld
{
protected:
    // The world is set up first, so that the panel is built when the world already stands.
    void SetUp() override
    {
        CDoorRequestWorld::SetUp();
        m_panel = std::make_unique<CAlarmEvent>(nullptr);
    }
    void TearDown() override
    {
        // The panel goes before the world it was built on, the reverse of SetUp.
        m_panel.reset();
        CDoorRequestWorld::TearDown();
    }

    // Looked up at each call and not kept, so it follows m_panel when a test puts a new panel
    // there. The same holds for the three accessors below.
    CAlarmModel& Model() const { return *m_panel->findChild<CAlarmModel*>(); }
    OxelGUIToolkit::CTableView& View() const
    {
        return *m_panel->findChild<OxelGUIToolkit::CTableView*>(QStringLiteral("m_pAlarmView"));
    }
    // The view shows the model through a sorting proxy. Rows and indexes here are the proxy's and
    // need not match the model's own row numbers, so clicks and edits take their cells from here.
    QSortFilterProxyModel& Shown() const { return *qobject_cast<QSortFilterProxyModel*>(View().model()); }
    CAlarmPreviewDlg& PopUp() const { return *m_panel->findChild<CAlarmPreviewDlg*>(); }

    // A previewable alarm has its own camera linked with video.
    void Alarm(unsigned int alarmID, Kind kind, const std::string& cid = std::string(), bool previewable = false)
    {
        // The fixed values make all alarms of a test alike except for ID, kind, CID code and
        // camera. A Start and an End of the same alarmID therefore share the alarm ID, the device
        // and pulse number 0, and differ in their time.
        VistrelSim::AlarmEventValues values;
        values.kind = kind;
        values.uiAlarmID = alarmID;
        values.iAlarmType = 3;
        values.iObjectType = 5;
        values.strDeviceGUID = "dev";
        values.strCIDCode = cid;
        // An alarm begins at 1000 and ends ten seconds later. The log test below relies on the
        // 1000: its log entries carry the same time.
        values.tAlarmTime = kind == Kind::End ? 1010 : 1000;
        values.uiPulseNo = 0;
        const auto pool = VistrelSim::MakeAlarmEvent(values);
        TriggerActionStruct linkage;
        if (previewable)
        {
            linkage.TriggerVideo = true;
            // The camera is derived from the alarm, so a test can tell whose camera it got: alarm
            // 8 is linked with camera 108.
            linkage.TriggerCameraID = 100 + alarmID;
        }
        // The record stays owned by this function and ends with it; the model is only lent the
        // pointer for the length of the call.
        auto record = std::make_unique<Tessel::CAlarmInfoEvent>(
            pool.get(), linkage,
            kind == Kind::End ? Tessel::CAlarmInfoEvent::ACTION_STOP : Tessel::CAlarmInfoEvent::ACTION_START);
        record->m_strDeviceName = QStringLiteral("Hall");
        // The code is set in the pool values and again on the record, so both agree.
        record->m_strCIDCode = cid;
        Model().OnAlarmInfoEvent(record.get());
    }

    // The shown cell of the alarm's row that began (action 0) or ended (1).
    QModelIndex Cell(unsigned int alarmID, int action, int column) const
    {
        // Compares alarm ID and action in the Preview cell of each shown row and returns the first
        // match in the wanted column. The index is a plain one that does not follow its row when
        // others are inserted, so tests call this again after the list has changed.
        const QSortFilterProxyModel& shown = Shown();
        for (int row = 0; row < shown.rowCount(); ++row)
        {
            const QModelIndex preview = shown.index(row, kPreview);
            if (preview.data(CAlarmModel::ROLE_ALARM_ID).toUInt() == alarmID &&
                preview.data(CAlarmModel::ROLE_ACTION).toInt() == action)
            {
                return shown.index(row, column);
            }
        }
        // No such row gives an invalid index, whose data is an empty variant. Note checks for that
        // before it writes.
        return QModelIndex();
    }

    // The operator commits a note in the Alarm Notation cell.
    void Note(unsigned int alarmID, int action, const QString& note)
    {
        const QModelIndex cell = Cell(alarmID, action, kNotes);
        ASSERT_TRUE(cell.isValid());
        // Two steps, as in a real edit: the text is stored through the proxy, then the panel is
        // told that editing ended. The second step is the one that lets the panel act on the note;
        // setData alone reaches only the model.
        Shown().setData(cell, note);
        m_panel->OnEditingFinished(cell);
    }
    QString NoteOf(unsigned int alarmID, int action) const { return Cell(alarmID, action, kNotes).data().toString(); }

    // Looks for a journal entry by name. Empty args match an entry with whatever arguments, so a
    // call with no arguments cannot be singled out. Entries add up until Journal::Clear, which is
    // why tests clear the journal before the step they ask about.
    static bool Journaled(const std::string& name, const std::string& args = std::string())
    {
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == name && (args.empty() || entry.args == args))
            {
                return true;
            }
        }
        return false;
    }

    // Fills in complete settings for a mail server on this machine. Tests that never get as far as
    // connecting pass port 1; the others pass the port of their running test server. A failed
    // ASSERT here leaves only this helper, not the calling test.
    static void StoreEmailSettings(unsigned short port)
    {
        CEmailConfig* email = Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig();
        ASSERT_NE(email, nullptr);
        ASSERT_TRUE(email->SetSMTPAddress("127.0.0.1"));
        ASSERT_TRUE(email->SetSMTPPort(port));
        ASSERT_TRUE(email->SetEmailFrom("client@site.example"));
        ASSERT_TRUE(email->SetEmialTo("guard@site.example"));
        ASSERT_TRUE(email->SetEnableSmtpServerVerify(false));
    }

    // Assigning a new panel builds the new one first and deletes the old one after, so two panels
    // exist for a moment.
    std::unique_ptr<CAlarmEvent> m_panel;
};

// ---- Cells

struct PreviewCase
{
    const char* cid;
    // Says which window is expected, and by its negation whether the alarm gets a linked camera.
    bool helpCall;
};

// Goes through two codes that open the help-call dialog, one that resembles them in its last three
// digits, and an empty one. Each case has its own panel, so a window opened by the case before
// cannot count.
TEST_F(AlarmListActionsTest, ThePreviewCellOpensTheHelpCallDialogOnlyForTheTwoCallCodes)
{
    const std::vector<PreviewCase> cases = {{"1129", true}, {"1976", true}, {"3129", false}, {"", false}};
    for (const PreviewCase& c : cases)
    {
        SCOPED_TRACE(c.cid);
        m_panel = std::make_unique<CAlarmEvent>(nullptr);
        // Help-call rows come without a linked camera, so their dialog cannot depend on one. The
        // other rows need a camera, since without one the click would open nothing at all.
        Alarm(7, Kind::Start, c.cid, !c.helpCall);
        m_panel->OnClickAction(Cell(7, 0, kPreview));
        auto* help = m_panel->findChild<Tessel::AlarmForHelpPreviewDlg*>();
        // The help-call dialog is created on demand, so for the other codes there may be no such
        // child; a missing dialog counts as not shown.
        EXPECT_EQ(help != nullptr && help->isVisible(), c.helpCall);
        EXPECT_EQ(PopUp().isVisible(), !c.helpCall);
        if (!c.helpCall)
        {
            // Opening the pop-up by hand leaves this flag off.
            EXPECT_FALSE(PopUp().GetAlarmShowCur());
        }
    }
}

// A row without a camera to play has no Preview icon: a click there leaves the pop-up as it was, hidden or on
// the alarm it shows.
TEST_F(AlarmListActionsTest, APreviewClickWhereTheRowHasNothingToPlayOpensNothing)
{
    // With automatic preview on, the arrival of alarm 7 could open the pop-up by itself, and its
    // visibility would say nothing about the click.
    Model().SetAutoPreview(false);
    Alarm(7, Kind::Start, std::string(), true);
    Alarm(8, Kind::Start);
    // ROLE_USER on the Preview cell tells whether the row has something to play. Both rows are
    // checked first, so that the clicks below really meet one of each sort.
    ASSERT_TRUE(Cell(7, 0, kPreview).data(CAlarmModel::ROLE_USER).toBool());
    ASSERT_FALSE(Cell(8, 0, kPreview).data(CAlarmModel::ROLE_USER).toBool());

    m_panel->OnClickAction(Cell(8, 0, kPreview));
    EXPECT_FALSE(PopUp().isVisible());
    m_panel->OnClickAction(Cell(7, 0, kPreview));
    ASSERT_TRUE(PopUp().isVisible());
    // The pop-up's GetAlarmId is compared with the row's serial number, not with its alarm ID. The
    // serial is read from the list and not written as a constant.
    const unsigned int shown = Cell(7, 0, kPreview).data(CAlarmModel::ROLE_SERIAL).toUInt();
    EXPECT_EQ(PopUp().GetAlarmId(), shown);
    m_panel->OnClickAction(Cell(8, 0, kPreview));
    EXPECT_EQ(PopUp().GetAlarmId(), shown);
}

// The operator presses a row's Preview cell; an alarm may come before he lets go and push the row down from under
// the pointer. The click is the pressed row's.
TEST_F(AlarmListActionsTest, AClickActsOnThePressedRowAlsoWhenARowCameBeforeTheRelease)
{
    struct Case
    {
        const char* name;
        bool rowComes;
    };
    // The second case is the control: the same press and release with the list at rest must give
    // the same result.
    for (const Case& c : {Case{"a row comes between press and release", true}, Case{"no row comes", false}})
    {
        SCOPED_TRACE(c.name);
        m_panel = std::make_unique<CAlarmEvent>(nullptr);
        Model().SetAutoPreview(false);
        // Real mouse events need a shown window with laid-out rows, or the cell would have no
        // place in the viewport to press.
        m_panel->resize(1024, 400);
        m_panel->ShowView();
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
        for (unsigned int alarmID : {7U, 8U, 9U})
        {
            Alarm(alarmID, Kind::Start, std::string(), true);
        }
        QWidget* viewport = View().viewport();
        // The index and its serial number are taken before the press. Once a row has come in, the
        // same index names a different alarm, so only the saved serial still tells which row was
        // pressed.
        const QModelIndex pressed = Cell(8, 0, kPreview);
        const unsigned int serial = pressed.data(CAlarmModel::ROLE_SERIAL).toUInt();
        const QPoint point = View().visualRect(pressed).center();
        // Makes sure the point lies on the cell within the visible part of the list; otherwise the
        // press would hit something else.
        ASSERT_EQ(View().indexAt(point), pressed);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, point);
        if (c.rowComes)
        {
            Alarm(10, Kind::Start, std::string(), true);
            const QModelIndex under = View().indexAt(point);
            // Proves that the list has moved under the pointer, without which the case would be
            // the same as the control. The sibling in the Preview column is taken because the
            // roles are read there.
            ASSERT_NE(under.sibling(under.row(), kPreview).data(CAlarmModel::ROLE_ALARM_ID).toUInt(), 8U)
                << "the pressed row went down";
        }
        // The release comes at the same point, which in the first case now lies over another
        // alarm's row.
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
        // The pop-up need not be open as soon as the release returns, so events are given time to
        // run.
        EXPECT_TRUE(WaitFor([&] { return PopUp().isVisible(); }));
        EXPECT_EQ(PopUp().GetAlarmId(), serial);
    }
}

TEST_F(AlarmListActionsTest, AHelpCallOpensOneDialogCentredWhoseAnswerReachesTheModel)
{
    // Alarm index 0 stands for no alarm and must create no dialog. The restore that follows has no
    // dialog to act on and must not create one either.
    m_panel->OnAlarmForHelp(0, "dev", 1, QStringLiteral("1129"));
    EXPECT_EQ(m_panel->findChild<Tessel::AlarmForHelpPreviewDlg*>(), nullptr) << "no alarm index, no dialog";
    m_panel->OnAlarmForHelpRestore("dev");
    EXPECT_EQ(m_panel->findChild<Tessel::AlarmForHelpPreviewDlg*>(), nullptr);

    // Two calls with different alarm indexes share one dialog. A dialog made for each call would
    // show up as a second child below.
    m_panel->OnAlarmForHelp(1, "dev", 1, QStringLiteral("1129"));
    m_panel->OnAlarmForHelp(2, "dev", 1, QStringLiteral("1129"));
    const QList<Tessel::AlarmForHelpPreviewDlg*> dialogs = m_panel->findChildren<Tessel::AlarmForHelpPreviewDlg*>();
    ASSERT_EQ(dialogs.size(), 1);
    Tessel::AlarmForHelpPreviewDlg* dialog = dialogs.front();
    EXPECT_TRUE(dialog->isVisible());
    // Expected place: half of the spare width and height, counted from the screen's own corner. A
    // dialog 600 wide on a screen 1920 wide that starts at 0 stands at 660; adding left and top
    // keeps this right for a screen that does not start at the origin.
    const QRect screen = m_panel->screen()->geometry();
    EXPECT_EQ(dialog->pos(), QPoint(screen.left() + (screen.width() - dialog->width()) / 2,
                                    screen.top() + (screen.height() - dialog->height()) / 2));
    // The spy listens on the panel while the dialog emits, so the count covers the way from dialog
    // to panel. A connection made anew at each call would give 2 here.
    QSignalSpy answered(m_panel.get(), &CAlarmEvent::SignalAnwserHelpAlarm);
    emit dialog->SignalAnwserHelpAlarm();
    EXPECT_EQ(answered.count(), 1) << "connected once, however many calls came";
}

TEST_F(AlarmListActionsTest, TheTvWallCellAsksForTheLinkedCameraAndADoubleClickWithoutPreviewDoesNothing)
{
    // This alarm has no linked camera. The TV-wall cell still sends its signal, with whatever
    // camera ID the row holds, while the double click needs a row with something to play.
    Alarm(7, Kind::Start);
    QSignalSpy wall(m_panel.get(), &CAlarmEvent::SignalShowAlarmVideoOnTvWall);
    m_panel->OnClickAction(Cell(7, 0, kTvWall));
    ASSERT_EQ(wall.count(), 1);
    // The first index picks the emission, the second the argument.
    EXPECT_EQ(wall[0][0].toUInt(), Cell(7, 0, kPreview).data(CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt());

    ASSERT_FALSE(Cell(7, 0, kPreview).data(CAlarmModel::ROLE_USER).toBool());
    m_panel->OnDoubleClickAction(Cell(7, 0, 2));
    EXPECT_FALSE(PopUp().isVisible());
}

TEST_F(AlarmListActionsTest, ClearingAsksAndAnEmptyListOnlyClearsTheCentre)
{
    Alarm(7, Kind::Start);
    // The answer is queued before the slot runs, since the question is asked and answered inside
    // OnClear.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_panel->OnClear();
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question)[0].text,
              QStringLiteral("Are you sure you want to clear alarm information?"));
    EXPECT_EQ(Model().rowCount(), 1);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // This time through the button, which also covers its connection to the slot; the other two
    // rounds call the slot directly.
    auto* clear = m_panel->findChild<QAbstractButton*>(QStringLiteral("m_pClearAlarmBtn"));
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(Model().rowCount(), 0);

    m_panel->OnClear();
    // The simulator keeps the shown questions, so the count still stands at the two from above
    // when an empty list is cleared without asking.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 2u) << "no question";
}

// Whatever column is double-clicked, a row with something to preview opens the pop-up on its alarm; the
// TV-wall cell passes the row's alarm type with its camera.
TEST_F(AlarmListActionsTest, ADoubleClickAnywhereOnAPreviewableRowOpensThePopUpOnItsAlarm)
{
    Model().SetAutoPreview(false);
    Alarm(7, Kind::Start, std::string(), true);
    Alarm(8, Kind::Start, std::string(), true);
    // The first column, one in the middle, and the notes, which can also be edited.
    for (int column : {0, 2, kNotes})
    {
        SCOPED_TRACE(column);
        // Each round starts from the opposite of what it expects, a hidden pop-up with the flag
        // on. Otherwise the checks below would pass on what the round before left behind.
        PopUp().hide();
        PopUp().SetAlarmShowCur(true);
        const unsigned int serial = Cell(7, 0, kPreview).data(CAlarmModel::ROLE_SERIAL).toUInt();
        m_panel->OnDoubleClickAction(Cell(7, 0, column));
        EXPECT_TRUE(PopUp().isVisible());
        EXPECT_FALSE(PopUp().GetAlarmShowCur());
        EXPECT_EQ(PopUp().GetAlarmId(), serial);
    }

    QSignalSpy wall(m_panel.get(), &CAlarmEvent::SignalShowAlarmVideoOnTvWall);
    m_panel->OnClickAction(Cell(8, 0, kTvWall));
    ASSERT_EQ(wall.count(), 1);
    // Alarm 8 is linked with camera 100 + 8.
    EXPECT_EQ(wall[0][0].toUInt(), 108u);
    // The second argument travels as a variant of a custom type and is read through its raw
    // pointer. That works only while the signal's parameter is exactly this type; change both
    // together.
    EXPECT_EQ(static_cast<int>(*static_cast<const tessel::Alarm::AlarmType*>(wall[0][1].constData())),
              Cell(8, 0, kPreview).data(CAlarmModel::ROLE_ALARM_TYPE).toInt());
}

// Each list asks before it is cleared; a refusal leaves the rows, the pop-up and the last line as they were.
TEST_F(AlarmListActionsTest, ClearingEitherListAsksAndOnlyAConfirmationEmptiesIt)
{
    auto* label = m_panel->findChild<QLabel*>(QStringLiteral("m_pInformationLabel"));
    ASSERT_NE(label, nullptr);
    auto* events = m_panel->findChild<Tessel::CEventModel*>();
    ASSERT_NE(events, nullptr);
    struct Case
    {
        const char* name;
        // True when the alarm list is the one on show as OnClear is called, false for the event
        // list.
        bool alarms;
        OxelGUIToolkitSim::Answer answer;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {"alarm list declined", true, OxelGUIToolkitSim::Answer::Cancel, false},
        {"alarm list confirmed", true, OxelGUIToolkitSim::Answer::Confirm, true},
        {"event list declined", false, OxelGUIToolkitSim::Answer::Cancel, false},
        {"event list confirmed", false, OxelGUIToolkitSim::Answer::Confirm, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops what the earlier round asked, so that exactly one question can be expected in each
        // round.
        OxelGUIToolkitSim::Reset();
        Model().SetAutoPreview(false);
        // Rows from a declined round are still there, so the list may already hold an alarm 7. The
        // checks below therefore compare with counts taken just before clearing, not with fixed
        // numbers.
        Alarm(7, Kind::Start, std::string(), true);
        const int before = events->rowCount();
        events->AddEvent(QStringLiteral("a notice"), QDateTime::currentDateTime());
        // An added event does not have to be in the model when AddEvent returns, so the row is
        // waited for; counting too early would spoil eventRows.
        ASSERT_TRUE(WaitFor([&] { return events->rowCount() > before; }));
        // The pop-up is opened from the alarm list in every round, also when the event list is
        // then chosen. Only so can the event rounds show that clearing events leaves it open.
        m_panel->OnAlarmbtnClicked();
        m_panel->OnClickAction(Cell(7, 0, kPreview));
        ASSERT_TRUE(PopUp().isVisible());
        if (!c.alarms)
        {
            m_panel->OnEventbtnClicked();
        }
        // Set last, after the steps that might write a line of their own, so the label is known
        // when clearing starts.
        label->setText(QStringLiteral("last line"));
        const int alarmRows = Model().rowCount();
        const int eventRows = events->rowCount();

        OxelGUIToolkitSim::PushAnswer(c.answer);
        m_panel->OnClear();
        const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, c.alarms ? QStringLiteral("Are you sure you want to clear alarm information?")
                                              : QStringLiteral("Are you sure you want to clear event information?"));
        // A list is emptied only if it is the one shown and the answer was yes. For "event list
        // confirmed" the alarm rows stay, the event rows go to 0, the pop-up stays open and the
        // label is emptied.
        EXPECT_EQ(Model().rowCount(), c.alarms && c.cleared ? 0 : alarmRows);
        EXPECT_EQ(events->rowCount(), !c.alarms && c.cleared ? 0 : eventRows);
        EXPECT_EQ(PopUp().isVisible(), !(c.alarms && c.cleared)) << "only clearing the alarms closes the pop-up";
        EXPECT_EQ(label->text(), c.cleared ? QString() : QStringLiteral("last line"));
    }

    // An empty event list is not asked about.
    OxelGUIToolkitSim::Reset();
    // The last case left the event list on show, so OnClear is about that list. Removing the rows
    // here makes it empty whatever that case left.
    events->removeRows(0, events->rowCount());
    m_panel->OnClear();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
}

// The list's context menu holds the one action "Clear", made once and kept.
TEST_F(AlarmListActionsTest, TheContextMenuClearsTheListShownAndIsMadeOnce)
{
    Alarm(7, Kind::Start);
    // Clearing asks, also from the menu, so each question is confirmed.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    QList<QMenu*> seen;
    // The menu runs its own event loop and RightMouseResponse returns only after it closes. The
    // choice must therefore be queued beforehand; the zero timer then fires inside that loop.
    const auto choose = [&seen]
    {
        QTimer::singleShot(0,
                           [&seen]
                           {
                               auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                               // With no menu open nothing is recorded, and the check on the size
                               // of seen fails.
                               if (menu == nullptr)
                               {
                                   return;
                               }
                               seen.append(menu);
                               const QList<QAction*> actions = menu->actions();
                               // "Clear" is triggered only if it is the sole action and has no
                               // shortcut. With another menu the rows stay, and the row count
                               // tells of it.
                               if (actions.size() == 1 && actions[0]->text() == QStringLiteral("Clear") &&
                                   actions[0]->shortcut().isEmpty())
                               {
                                   actions[0]->trigger();
                               }
                               // Triggering an action from code does not close the menu. Without
                               // this the menu's loop would go on and the test would hang.
                               menu->close();
                           });
    };
    choose();
    m_panel->RightMouseResponse(QPoint());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(Model().rowCount(), 0);

    Alarm(8, Kind::Start);
    choose();
    m_panel->RightMouseResponse(QPoint());
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], seen[1]) << "the menu is kept";
    EXPECT_EQ(Model().rowCount(), 0);
}

// ---- Notes

TEST_F(AlarmListActionsTest, ANoteGoesToThePartnerRow)
{
    // The begun and the ended row of one alarm are partners. A note written on either must appear
    // on the other, and a later note replaces the earlier one on both.
    Alarm(7, Kind::Start);
    Alarm(7, Kind::End);
    ASSERT_EQ(Model().rowCount(), 2);
    Note(7, 0, QStringLiteral("guard sent"));
    EXPECT_EQ(NoteOf(7, 1), QStringLiteral("guard sent"));
    Note(7, 1, QStringLiteral("all clear"));
    EXPECT_EQ(NoteOf(7, 0), QStringLiteral("all clear"));
}

TEST_F(AlarmListActionsTest, ANoteOfABegunAlarmIsParkedForItsEndRowAcrossAClear)
{
    // The clear between writing the notes and the arrival of the end rows must really happen, so
    // its question is confirmed.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Alarm(7, Kind::Start);
    Note(7, 0, QStringLiteral("first"));
    // A second note on the same alarm, to show that the last one is kept and the two are not
    // joined.
    Note(7, 0, QStringLiteral("at the gate"));
    Alarm(8, Kind::Start);
    // A text that is written and then emptied again: the end row must not bring back "written".
    Note(8, 0, QStringLiteral("written"));
    Note(8, 0, QString());
    // Takes the begun rows away. From here on the notes can come only from what the panel has put
    // aside, not from a partner row in the list.
    m_panel->OnClear();
    ASSERT_EQ(Model().rowCount(), 0);

    Alarm(7, Kind::End);
    Alarm(8, Kind::End);
    // Lets the queued events run before the end rows' notes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(NoteOf(7, 1), QStringLiteral("at the gate")) << "the second note replaced the first";
    EXPECT_EQ(NoteOf(8, 1), QString()) << "an empty note is parked but not written";
}

// The note is stored with the alarm's log entry, found by alarm ID, pulse number and alarm time.
TEST_F(AlarmListActionsTest, ANoteIsStoredWithTheAlarmsLogEntry)
{
    // The tables must exist before the manager starts and the log entries are inserted.
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
    CLocalDataManager* local = Tamber::CSingleton<CLocalDataManager>::Instance();
    local->InitManager();
    // Runs also when an ASSERT leaves the test early, so the manager does not stay started for the
    // tests that follow.
    CScopeGuard uninit([local] { local->UninitManager(); });
    // Both entries have the same pulse number and time, so only the alarm ID tells them apart.
    // Entry 8 shows that the note is not written to its neighbour.
    for (unsigned int alarmID : {7U, 8U})
    {
        AlarmLogStruct entry;
        entry.ID = alarmID;
        entry.AlarmID = alarmID;
        entry.PulseNo = 0;
        // Equal to the time that Alarm gives a begun row. With another value the note would find
        // no entry.
        entry.OccurTime = 1000;
        entry.UserID = 5;
        AlarmLogSession::Insert(entry);
    }
    Alarm(7, Kind::Start);
    Alarm(8, Kind::Start);
    Note(7, 0, QStringLiteral("guard sent"));

    class CWake : public Tamber::CTask
    {
    public:
        // Shared with the waiting test: if the wait runs out and the test leaves, a task that runs
        // later still has a live object to wake.
        explicit CWake(std::shared_ptr<Tamber::CInterrupted> done) : m_done(std::move(done)) {}
        void Exec() override { m_done->Wakeup(); }

    private:
        std::shared_ptr<Tamber::CInterrupted> m_done;
    };
    auto done = std::make_shared<Tamber::CInterrupted>();
    // The note is written on the log's message loop, not in the call that commits it. The wake-up
    // is posted behind it, so once it has run the table can be read.
    ASSERT_TRUE(Tamber::CSingleton<CMessageLoopForLog>::Instance()->PostTask(new CWake(done)));
    ASSERT_TRUE(done->Wait(static_cast<int>(kWaitLimit.count())));
    std::vector<std::string> comments;
    Tamber::CSingleton<CLocalDBConn>::Instance()->ForEachRow(
        "SELECT AlarmID || ':' || Comment FROM AlarmLog ORDER BY AlarmID", {},
        [&comments](const Quarro::CSQLite3Recordset& row) { comments.push_back(row.GetString(0)); });
    EXPECT_THAT(comments, ::testing::ElementsAre("7:guard sent", "8:"));
}

// ---- E-mail

TEST_F(AlarmListActionsTest, TheSendEmailCellMailsTheRowWithItsSubjectOnOneHeaderLine)
{
    CSmtpTestServer server;
    StoreEmailSettings(server.Port());
    Alarm(7, Kind::Start);
    // The content becomes the mail's subject. It carries a line break followed by what looks like
    // a header of its own, and a control character; the subject must come out with all three
    // characters dropped and the rest joined.
    Shown().setData(Cell(7, 0, kContent), QStringLiteral("Gate\r\nBcc: spy@site.example\x01 open"));
    const auto text = [this](int column) { return Cell(7, 0, column).data().toString(); };
    // The body is built from the cells as shown in columns 1 to 3. The edited column 4 is not part
    // of it.
    const QString body = QStringLiteral("Alarm Time: ") + text(1) + QStringLiteral("\nAlarm Source: ") + text(2) +
                         QStringLiteral("\nAlarm Detail: ") + text(3);

    m_panel->OnClickAction(Cell(7, 0, kEmail));
    // The sender is done once it said goodbye and gave its client back.
    ASSERT_TRUE(
        WaitFor([&server] { return server.FinishedConnections() >= 1 && Journaled("NET_SMTPCLIENT_Destroy"); }));
    ASSERT_EQ(server.Messages().size(), 1u);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    const QByteArray message = server.Messages().front();
    const QList<QByteArray> lines = message.split('\n');
    int subjects = 0;
    for (const QByteArray& line : lines)
    {
        // Had the line break got through, the rest of the content would begin a line here and
        // count as a further header. Splitting at '\n' leaves a '\r' at the line's end, which does
        // not disturb startsWith.
        EXPECT_FALSE(line.startsWith("Bcc:")) << line.toStdString();
        subjects += line.startsWith("Subject:") ? 1 : 0;
    }
    EXPECT_EQ(subjects, 1);
    EXPECT_TRUE(message.contains("Subject: GateBcc: spy@site.example open\r\n")) << message.toStdString();
    // The encoded body may be broken over several lines. Taking the line breaks out lets it be
    // found in one piece.
    QByteArray joined = message;
    joined.replace("\r\n", "");
    EXPECT_TRUE(joined.contains(body.toUtf8().toBase64())) << body.toStdString();
}

TEST_F(AlarmListActionsTest, WithoutTheMailRightOrWithEmptySettingsDeclinedNothingIsSent)
{
    Alarm(7, Kind::Start);
    // First a user without the mail right: neither the click nor the linkage may get past the
    // check.
    LoginAs("op");
    Journal::Clear();
    m_panel->OnClickAction(Cell(7, 0, kEmail));
    m_panel->OnAutoEmail(QStringLiteral("Motion"), QStringLiteral("body"));
    // The two checks differ in their last argument, 1 from the cell and 0 from the linkage, so the
    // journal shows that both ways asked.
    EXPECT_TRUE(Journaled("CheckRight", "200, -1, 1"));
    EXPECT_TRUE(Journaled("CheckRight", "200, -1, 0")) << "the linkage's e-mail tells nobody";
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());

    // Now the right is there but the settings are empty, so the click asks whether to set them up.
    // Cancel must end it there.
    LoginAs("root");
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_panel->OnClickAction(Cell(7, 0, kEmail));
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question)[0].text,
              QStringLiteral("Do you want to configure email?"));
    // The journal has not been cleared since the first half, so this covers both users.
    EXPECT_FALSE(Journaled("NET_SMTPCLIENT_Create"));
}

TEST_F(AlarmListActionsTest, ALinkageMailWithoutAMailServerIsToldOnceUntilOneIsSetUp)
{
    Alarm(7, Kind::Start);
    LoginAs("root");
    VistrelSim::Reset();
    Journal::Clear();
    // Three alarms in a row without a mail server must give one notice, not three.
    for (int alarm = 0; alarm < 3; ++alarm)
    {
        m_panel->OnAutoEmail(QStringLiteral("Motion"), QStringLiteral("body"));
    }
    std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    EXPECT_EQ(notices[0].text, QStringLiteral("Email linkage: no mail server is set up, alarm emails are not sent."));
    EXPECT_FALSE(Journaled("NET_SMTPCLIENT_Create"));
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());

    // Set up and then emptied again, it is told again.
    StoreEmailSettings(1);
    // There is a server now but nobody to send to, so the mail that follows passes the check for a
    // server and still goes nowhere.
    ASSERT_TRUE(Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig()->SetEmialTo(" ; "));
    // This mail finds a server set up, which makes the panel ready to tell again when the server
    // is gone. Without it the next mail would stay silent.
    m_panel->OnAutoEmail(QStringLiteral("Motion"), QStringLiteral("body"));
    ASSERT_TRUE(Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig()->SetSMTPAddress(""));
    // Drops any notice of the mail just tried, so that the one counted below belongs to the mail
    // without a server.
    VistrelSim::Reset();
    m_panel->OnAutoEmail(QStringLiteral("Motion"), QStringLiteral("body"));
    notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, QStringLiteral("Email linkage: no mail server is set up, alarm emails are not sent."));
}

struct SettingsWindowCase
{
    const char* name;
    // Whether the settings window stores settings before it returns.
    bool saves;
};

TEST_F(AlarmListActionsTest, AfterTheSettingsWindowTheMailGoesOutOnlyWhenSettingsWereSaved)
{
    // The settings start empty, and the case that leaves them so comes first.
    const std::vector<SettingsWindowCase> cases = {{"left without saving", false}, {"saved", true}};
    for (const SettingsWindowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSmtpTestServer server;
        // The settings window is modal: what it saves is there when it returns.
        const QMetaObject::Connection window =
            QObject::connect(m_controller, &CPublicClientController::SignalShowEmailConfig,
                             [&c, &server](QWidget*)
                             {
                                 if (c.saves)
                                 {
                                     StoreEmailSettings(server.Port());
                                 }
                             });
        // The slot refers to the server and the case of this round. The guard is declared after
        // the server and so runs first, cutting the connection before either is gone.
        CScopeGuard undo([&window] { QObject::disconnect(window); });
        m_panel = std::make_unique<CAlarmEvent>(nullptr);
        Alarm(7, Kind::Start);
        LoginAs("root");
        Journal::Clear();
        VistrelSim::Reset();
        // Answers the question whether to set up e-mail with yes, which leads to the window.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

        m_panel->OnClickAction(Cell(7, 0, kEmail));

        if (c.saves)
        {
            ASSERT_TRUE(WaitFor([&server]
                                { return server.FinishedConnections() >= 1 && Journaled("NET_SMTPCLIENT_Destroy"); }));
            EXPECT_EQ(server.Messages().size(), 1u);
        }
        else
        {
            EXPECT_FALSE(Journaled("NET_SMTPCLIENT_Create"));
        }
        EXPECT_TRUE(VistrelSim::Notices().empty()) << "nothing failed";
    }
}

TEST_F(AlarmListActionsTest, AMailThatCannotBeMadeIsToldAtTheLowerRightAndInTheEventList)
{
    // The port is not reached: the mail has no recipient and fails before a client would connect.
    StoreEmailSettings(1);
    // Separators only: the settings are not empty, yet the mail has nobody to go to.
    ASSERT_TRUE(Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig()->SetEmialTo(" ; "));
    Alarm(7, Kind::Start);
    LoginAs("root");
    VistrelSim::Reset();

    m_panel->OnClickAction(Cell(7, 0, kEmail));
    m_panel->OnAutoEmail(QStringLiteral("Motion"), QStringLiteral("body"));

    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    // Unlike the missing server, which is told once, a mail that fails is told each time, and in
    // the same words from the cell and from the linkage.
    ASSERT_EQ(notices.size(), 2u) << "the cell's mail and the linkage's";
    for (const VistrelSim::Notice& notice : notices)
    {
        EXPECT_EQ(notice.kind, VistrelSim::NoticeKind::NoticeAndEvent);
        EXPECT_EQ(notice.text, QStringLiteral("Failed to send email."));
    }
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
}

// ---- Door requests

TEST_F(AlarmListActionsTest, ADoorRequestShowsTheDialogOnlyForTheReportingDevicesOwnDoor)
{
    // The dialog exists from the start as a hidden child of the panel, so its visibility is what
    // counts, not its presence.
    auto* dialog = m_panel->findChild<Tessel::CMultiAuthRemoteController*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());

    // A door that does not belong to the reporting host creates no event and leaves the dialog
    // hidden.
    m_panel->OnShowMultiAuthRemoteController(kHost, kForeignDoor, std::time(nullptr));
    EXPECT_EQ(Events()->GetEventCount(), 0);
    EXPECT_FALSE(dialog->isVisible());

    m_panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    EXPECT_EQ(Events()->GetEventCount(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AlarmListActionsTest, ARepeatedRequestWithNoTimeLeftTimesOutAndTheDeviceReportsCountOnce)
{
    auto* dialog = m_panel->findChild<Tessel::CMultiAuthRemoteController*>();
    m_panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    // Kept over the whole test. A repeated request for the same host and door changes this event
    // and adds no second one, so later results are read from it.
    const auto event = Events()->FindMultiAuthEvent(kHost, kDoor1);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetInterval(), 10) << "the host keeps no time-out of its own";
    // Hidden so that its being visible below proves that the repeated request showed it again.
    dialog->hide();

    // Makes the host's configuration unreadable for the repeated request, which then times the
    // event out.
    ZeboSim::FailConfigRead(kHost, "4030", -1, 1, 5);
    m_panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    EXPECT_EQ(Events()->GetEventCount(), 1);
    EXPECT_EQ(event->GetEventProcessResult(), Tessel::EVENT_TIMEOUT);
    EXPECT_TRUE(dialog->isVisible());

    // Two stages in this order: first the notify loop finishes its work, then this thread takes
    // what was posted to it.
    ASSERT_TRUE(DrainNotifyLoop());
    QCoreApplication::processEvents();
    // Lifts the failure, and the next line gives the host a time-out of its own, so that the same
    // door can be requested anew.
    ZeboSim::FailConfigRead(kHost, "4030", 0, 0, 0);
    ZeboSim::SetMultiAuthTimeout(kHost, 1, 30);
    m_panel->OnShowMultiAuthRemoteController(kHost, kDoor1, std::time(nullptr));
    EXPECT_TRUE(event->EventEnable()) << "opened again";
    // From here the log records of the two device reports are counted alone.
    Journal::Clear();
    // The first report decides the request as an exception. The time-out comes when it is already
    // decided and must leave neither another result nor a record.
    m_panel->OnMultiAuthException(kHost, kDoor1);
    m_panel->OnMultiAuthTimeOut(kHost, kDoor1);
    ASSERT_TRUE(DrainNotifyLoop());
    QCoreApplication::processEvents();
    EXPECT_EQ(event->GetEventProcessResult(), Tessel::EVENT_EXCEPTION);
    EXPECT_EQ(LogRecords(4153), 1);
    EXPECT_EQ(LogRecords(4152), 0) << "a report about a decided request changes nothing";
}
} // namespace
} // namespace tessel::test
