// The help-call preview dialog offscreen: where calls go, how they wait and finish, the splits and their
// refusals, the close question, dropping a waiting call on a cell, the cell selection and the call-list toggle;
// the call list under the item-model tester and the split button's pixmaps.

#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmListTreeView.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/ImageButton.h"
#include "ui/AlarmEvent/SplitWidget.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItem.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CStandardItem;
using Tessel::AlarmForHelpDlg;
using Tessel::AlarmForHelpPreviewDlg;
using Tessel::CCallListModel;
using Tessel::SplitWidget;

// The row icons are compared with these resource pictures. A row that timed out is expected to
// show the same picture as a finished one, so kFinished alone does not tell those two states
// apart.
const char kRinging[] = ":/Tessel/Images/AlarmForHelp/icon-alarmwait.png";
const char kWaiting[] = ":/Tessel/Images/AlarmForHelp/alarmwait.png";
const char kFinished[] = ":/Tessel/Images/AlarmForHelp/icon-alarmfinish.png";

// QIcon has no comparison, so both icons are rendered at 16 by 16 and compared pixel by pixel. The
// null check matters: a path missing from the resources gives a null image, and two null images
// compare equal, which would let a row without an icon pass.
bool ShowsIcon(const QStandardItem* item, const char* path)
{
    const QImage expected = QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage();
    return !expected.isNull() && item->icon().pixmap(16, 16).toImage() == expected;
}

// A row without the role reads as 0, because toInt gives 0 for an invalid variant.
int State(const QStandardItem* item)
{
    return item->data(CCallListModel::CallStateRole).toInt();
}

// The terminal number is the tests' shorthand for a device: 5 becomes "help-terminal-5", and the
// same text has to come back out of the row.
std::string Guid(int terminal)
{
    return "help-terminal-" + std::to_string(terminal);
}

// Each test gets its own dialog and call list. The helpers reach into the dialog by object names
// and menu texts, so renaming a widget or a split entry there breaks the helpers before it breaks
// an expectation.
class AlarmForHelpPreviewDlgTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // Tests count the questions shown in absolute numbers, so the simulated toolkit has to
        // start over before the dialog exists.
        OxelGUIToolkitSim::Reset();
        MakeDialog();
    }

    // A fresh dialog whose call list the item-model tester watches for as long as it lives.
    void MakeDialog()
    {
        // The new dialog is fully built before the assignment destroys an old one, so a test that
        // calls this again has two dialogs on the same alarm model for a moment. Pointers to
        // cells, rows or windows of the old one dangle afterwards.
        m_pDialog = std::make_unique<AlarmForHelpPreviewDlg>(&m_alarmModel, nullptr);
        CCallListModel* calls = m_pDialog->GetCallListModel();
        // The model is the tester's parent, so the tester is deleted along with it. In Fatal mode
        // the first inconsistent signal or index aborts the whole test program instead of failing
        // one expectation.
        new QAbstractItemModelTester(calls, QAbstractItemModelTester::FailureReportingMode::Fatal, calls);
    }

    void TearDown() override
    {
        // The dialog is destroyed here by hand, not with the fixture's members, so that it is gone
        // before the simulated toolkit is reset and the base class tears down what it set up.
        m_pDialog.reset();
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    // A help call of terminal n on its camera n, with alarm index n.
    void Call(int terminal, unsigned int alarmIndex = 0)
    {
        // An alarmIndex of 0 means that none was given. Call(3) sends index 3 and camera 3, while
        // Call(3, 103) keeps terminal and camera and changes just the index, which makes it a
        // repeated call of the same camera.
        m_pDialog->SetPreview(alarmIndex == 0 ? terminal : alarmIndex, Guid(terminal), terminal,
                              QStringLiteral("1129"));
    }

    // Calls of terminals 1 and 2, ringing in cells 0 and 1: their windows.
    std::pair<AlarmForHelpDlg*, AlarmForHelpDlg*> TwoCalls()
    {
        // The order decides the cells: in a new dialog the first call takes cell 0 and the second
        // cell 1. A call that got no window shows up as a null pointer in the pair, which the
        // callers assert on.
        Call(1);
        Call(2);
        return {Cell(0)->GetAlarmForHelpDlg(), Cell(1)->GetAlarmForHelpDlg()};
    }
    CCallListModel& Calls() { return *m_pDialog->GetCallListModel(); }
    // The position counts every row in the list, ended ones too, so a row keeps its position while
    // calls finish. It stops being valid once the list is cleared.
    CStandardItem* Row(int i) { return Calls().CallItems().at(i); }
    // All sixteen cells exist whatever the split, so k runs from 0 to 15 even while the grid shows
    // four.
    SplitWidget* Cell(int k) { return m_pDialog->GetSplitWidgets().at(k); }
    // The text has to match the menu entry exactly. Without a match the result is null, and the
    // callers use it unchecked.
    QAction* SplitAction(const char* text)
    {
        const QMenu* menu = m_pDialog->findChild<QPushButton*>(QStringLiteral("m_pBtnSplitScreen"))->menu();
        for (QAction* action : menu->actions())
        {
            if (action->text() == QLatin1String(text))
            {
                return action;
            }
        }
        return nullptr;
    }
    // Looks from the smallest split upwards and returns the first one checked, or an empty string
    // when none is, so a comparison with a split's text also fails if the menu lost its check
    // mark.
    QString CheckedSplit()
    {
        for (const char* text : {"1 Split", "4 Split", "9 Split", "16 Split"})
        {
            if (SplitAction(text)->isChecked())
            {
                return QString::fromLatin1(text);
            }
        }
        return QString();
    }
    // The cell's place in the preview grid; (-1, -1) when it is not in it.
    std::pair<int, int> PlaceOf(SplitWidget* cell)
    {
        auto* grid =
            qobject_cast<QGridLayout*>(m_pDialog->findChild<QWidget*>(QStringLiteral("m_pWidgetPreview"))->layout());
        // indexOf gives -1 for a widget the layout does not hold. That is how a cell outside the
        // current split is recognised, although the cell object still exists.
        const int index = grid->indexOf(cell);
        if (index < 0)
        {
            return {-1, -1};
        }
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }

    // Declared before the dialog, which holds a pointer to it: members are destroyed in reverse
    // order, so the model outlives the dialog even when TearDown did not run to its end.
    Tessel::CAlarmModel m_alarmModel;
    std::unique_ptr<AlarmForHelpPreviewDlg> m_pDialog;
};

TEST_F(AlarmForHelpPreviewDlgTest, OpensModalWithFourFreeCellsAndFourSplitChecked)
{
    EXPECT_EQ(m_pDialog->GetTitle(), QStringLiteral("Alarm For Help"));
    EXPECT_EQ(m_pDialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(m_pDialog->size(), QSize(1024, 768));
    EXPECT_EQ(m_pDialog->GetRows(), 2);
    EXPECT_EQ(m_pDialog->GetColumns(), 2);
    // An assertion, not an expectation, because the loop below reads all sixteen cells.
    ASSERT_EQ(m_pDialog->GetSplitWidgets().size(), 16);
    EXPECT_EQ(CheckedSplit(), QStringLiteral("4 Split"));
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ(Cell(k)->Available(), k < 4) << k;
        // Cells fill the grid row by row: with two columns cell 3 sits at (3 / 2, 3 % 2), which is
        // (1, 1). Cells 4 to 15 are in no grid position.
        EXPECT_EQ(PlaceOf(Cell(k)), k < 4 ? std::make_pair(k / 2, k % 2) : std::make_pair(-1, -1)) << k;
    }
    EXPECT_EQ(m_pDialog->AvailableSplitWidget(), Cell(0));
    EXPECT_TRUE(m_pDialog->PreviewFinished());
}

// A call that comes during the lock: the dialog shows, but as no modal window, so the lock's window stays the modal
// one and keeps the input for the unlock, and nothing closes the dialog. Once the lock has ended the dialog is
// modal again, as always.
TEST_F(AlarmForHelpPreviewDlgTest, ShownDuringTheLockItLeavesTheInputToTheLockAndIsModalAfterIt)
{
    QDialog lock;
    auto* unlock = new QPushButton(QStringLiteral("UnLock"), &lock);
    unlock->setGeometry(10, 10, 80, 30);
    int unlocks = 0;
    QObject::connect(unlock, &QPushButton::clicked, [&unlocks] { ++unlocks; });
    // This dialog plays the lock's window. Modal and shown before the call dialog, it is the one
    // that must keep the input.
    lock.setWindowModality(Qt::ApplicationModal);
    lock.resize(200, 60);
    lock.show();
    auto* manager = OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
    manager->SetLockState(Tessel::SoftWare::Locked);
    // A failed ASSERT returns from the test at once. The guard still unlocks the manager, which is
    // a singleton and would otherwise carry the locked state into later tests.
    CScopeGuard ended(
        [&]
        {
            manager->SetLockState(Tessel::SoftWare::UnLocked);
            lock.hide();
        });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lock));
    // The call comes first and the dialog is shown afterwards, both while the lock is on.
    Call(1);
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    EXPECT_EQ(m_pDialog->windowModality(), Qt::NonModal);
    // Had the call dialog been shown as a modal one, it would be the newest modal window and would
    // be returned here instead of the lock's.
    EXPECT_EQ(QApplication::activeModalWidget(), &lock);
    // Through the window system, which gives no input to a window that a modal one blocks.
    QTest::mouseClick(lock.windowHandle(), Qt::LeftButton, Qt::NoModifier, unlock->geometry().center());
    EXPECT_EQ(unlocks, 1) << "the unlock takes the click";
    // With Confirm prepared, a close that got as far as asking would go through. The dialog
    // staying visible therefore proves that the lock refuses the close itself, and the empty
    // question list proves that nothing was asked.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    m_pDialog->close();
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    // The refused close also leaves the call in the list.
    EXPECT_EQ(Calls().CallItems().size(), 1);

    // Runs the guard's action now instead of at the end of the scope. The dialog becomes modal
    // some time after the unlock, so the modality is waited for, together with visibility, since a
    // change of modality can involve hiding and showing the window again.
    ended.Undo();
    EXPECT_TRUE(WaitFor([&] { return m_pDialog->isVisible() && m_pDialog->windowModality() == Qt::ApplicationModal; }));
    EXPECT_EQ(QApplication::activeModalWidget(), m_pDialog.get());
}

// A call that comes while the operator types into a dialog of the client: the dialog shows, but as no modal
// window and without taking the keyboard, so what the operator types goes on into that dialog. Once that dialog
// ends the call dialog is modal, as always.
TEST_F(AlarmForHelpPreviewDlgTest, ShownWhileTheOperatorTypesInADialogItLeavesTheKeysThereAndIsModalAfterIt)
{
    QDialog working;
    auto* name = new QLineEdit(&working);
    name->setGeometry(10, 10, 200, 24);
    working.setWindowModality(Qt::ApplicationModal);
    working.resize(240, 60);
    working.show();
    CScopeGuard hidden([&working] { working.hide(); });
    working.activateWindow();
    // Activation arrives through the event loop. The call must not come before this window is the
    // active one, or the test would not be about an operator at work.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    name->setFocus();
    Call(1);
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    EXPECT_EQ(m_pDialog->windowModality(), Qt::NonModal);
    // The attribute must be set as well: a window that is not modal would still take the keyboard
    // on being shown if it were activated.
    EXPECT_TRUE(m_pDialog->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(QApplication::activeModalWidget(), &working);
    // Through the window system, which gives no input to a window that a modal one blocks.
    for (const char key : {'G', 'a', 't', 'e'})
    {
        QTest::keyClick(working.windowHandle(), key);
    }
    // All four characters are checked as one text, so a single key that went elsewhere is noticed.
    EXPECT_EQ(name->text(), QStringLiteral("Gate")) << "the keys reach the operator's dialog";

    hidden.Undo();
    EXPECT_TRUE(WaitFor([&] { return m_pDialog->isVisible() && m_pDialog->windowModality() == Qt::ApplicationModal; }));
    EXPECT_EQ(QApplication::activeModalWidget(), m_pDialog.get());
}

// A call that comes while the operator works in a window of the client that is no modal dialog: the dialog is
// modal, as always, but shows without taking the keyboard, so nothing typed on goes into it.
TEST_F(AlarmForHelpPreviewDlgTest, ShownWhileTheOperatorWorksInAWindowItIsModalWithoutTakingTheKeyboard)
{
    // No modality is set on this window. That is what makes the expectation below
    // ApplicationModal, where the test with the modal QDialog expects NonModal.
    QWidget working;
    working.resize(240, 60);
    working.show();
    CScopeGuard hidden([&working] { working.hide(); });
    working.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    Call(1);
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    EXPECT_EQ(m_pDialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), m_pDialog.get());
    // Being modal and taking the keyboard are separate here: the dialog blocks the other windows
    // and still leaves the activation alone.
    EXPECT_TRUE(m_pDialog->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(AlarmForHelpPreviewDlgTest, CallsRingInFreeCellsInOrderAndTheFifthWaitsWithoutAWindow)
{
    for (int terminal = 1; terminal <= 4; ++terminal)
    {
        Call(terminal);
        ASSERT_EQ(Calls().CallItems().size(), terminal);
        EXPECT_EQ(State(Row(terminal - 1)), CCallListModel::CallRinging);
        EXPECT_TRUE(ShowsIcon(Row(terminal - 1), kRinging));
        ASSERT_NE(Cell(terminal - 1)->GetAlarmForHelpDlg(), nullptr);
        // The link runs both ways: the cell holds the window, and the window points back to its
        // row in the call list. Later state changes depend on the two matching.
        EXPECT_EQ(Cell(terminal - 1)->GetAlarmForHelpDlg()->GetCallItem(), Row(terminal - 1));
        EXPECT_FALSE(Cell(terminal - 1)->Available());
    }
    // With all four cells of the split taken the answer is null, although twelve more cell objects
    // exist.
    EXPECT_EQ(m_pDialog->AvailableSplitWidget(), nullptr);
    EXPECT_EQ(m_pDialog->GetAlarmForHelpDlgSet().size(), 4);

    Call(5);
    ASSERT_EQ(Calls().CallItems().size(), 5);
    EXPECT_EQ(State(Row(4)), CCallListModel::CallWaiting);
    EXPECT_TRUE(ShowsIcon(Row(4), kWaiting));
    // The waiting call has a row and no window, so the set still counts four.
    EXPECT_EQ(m_pDialog->GetAlarmForHelpDlgSet().size(), 4);
    // The cells outside the split are empty, yet the fifth call must not have been put into one of
    // them, where nobody would see it.
    for (int k = 4; k < 16; ++k)
    {
        EXPECT_EQ(Cell(k)->GetAlarmForHelpDlg(), nullptr) << k;
    }
    // The row keeps what the call said of itself.
    EXPECT_EQ(Row(4)->data(CCallListModel::AlarmIndexRole).toUInt(), 5u);
    EXPECT_EQ(Row(4)->data(CCallListModel::DeviceGUIDRole).toString().toStdString(), Guid(5));
    EXPECT_EQ(Row(4)->data(CCallListModel::CIDCodeRole).toString(), QStringLiteral("1129"));
    EXPECT_EQ(Row(4)->data(CCallListModel::CameraIDRole).toUInt(), 5u);
}

TEST_F(AlarmForHelpPreviewDlgTest, AnUnfinishedCallOfTheSameCameraAddsNoRowAndAFinishedOneDoes)
{
    struct Case
    {
        int state;
        bool newRow;
    };
    // Of the six states, CallFinished alone lets the same camera call again. A timed-out call
    // still counts as unfinished for this purpose.
    const Case cases[] = {{CCallListModel::CallCameraUnconfirmed, false}, {CCallListModel::CallRinging, false},
                          {CCallListModel::CallWaiting, false},           {CCallListModel::CallAnswered, false},
                          {CCallListModel::CallTimeout, false},           {CCallListModel::CallFinished, true}};
    int terminal = 0;
    for (const Case& c : cases)
    {
        ++terminal;
        Call(terminal);
        CStandardItem* first = Calls().CallItems().last();
        // The state is written straight into the row, so each case gets its state no matter
        // whether the call rang or waited. From the fifth terminal on no cell is free and the call
        // starts out waiting.
        first->setData(c.state, CCallListModel::CallStateRole);
        const int rows = Calls().CallItems().size();
        Call(terminal, 100 + terminal);
        // For terminal 5 the first row holds alarm index 5 and the repeated call brings 105. The
        // row count must stay the same, and the index in the old row must stay 5.
        EXPECT_EQ(Calls().CallItems().size(), rows + (c.newRow ? 1 : 0)) << c.state;
        // A timed-out row of a camera that is not the terminal's own is not taken over either.
        EXPECT_NE(first->data(CCallListModel::AlarmIndexRole).toUInt(), 100u + terminal) << c.state;
    }
    // Another camera of the same terminal is another call.
    const int rows = Calls().CallItems().size();
    // The row of terminal 1 for camera 1 is still unfinished here, so a comparison by terminal
    // alone would refuse this call. The match needs terminal and camera together.
    m_pDialog->SetPreview(200, Guid(1), 77, QStringLiteral("1976"));
    EXPECT_EQ(Calls().CallItems().size(), rows + 1);
}

TEST_F(AlarmForHelpPreviewDlgTest, ARestoreFinishesAndDisablesAWaitingRowAndTimesOutARingingWindow)
{
    for (int terminal = 1; terminal <= 5; ++terminal)
    {
        Call(terminal);
    }
    ASSERT_EQ(State(Row(4)), CCallListModel::CallWaiting);

    // The restore names a terminal, not a row. A waiting call has no window to time out, so its
    // row goes directly to CallFinished.
    m_pDialog->SetTimeout(Guid(5));
    EXPECT_EQ(State(Row(4)), CCallListModel::CallFinished);
    EXPECT_TRUE(ShowsIcon(Row(4), kFinished));
    EXPECT_FALSE(Row(4)->isEnabled());
    EXPECT_EQ(m_pDialog->GetAlarmForHelpDlgSet().size(), 4);

    m_pDialog->SetTimeout(Guid(2));
    // A ringing call becomes CallTimeout and not CallFinished, because its window is still open.
    // Both kinds of row look alike to the operator: same icon, disabled.
    EXPECT_EQ(State(Row(1)), CCallListModel::CallTimeout);
    EXPECT_TRUE(ShowsIcon(Row(1), kFinished));
    EXPECT_FALSE(Row(1)->isEnabled());
    // The window stays in its cell, timed out; the other calls ring on.
    ASSERT_NE(Cell(1)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(Cell(1)->GetAlarmForHelpDlg()->GetState(), AlarmForHelpDlg::STATE_TIMED_OUT);
    for (int i : {0, 2, 3})
    {
        EXPECT_EQ(State(Row(i)), CCallListModel::CallRinging) << i;
    }
    // A restore of a terminal with nothing open changes nothing.
    m_pDialog->SetTimeout(Guid(9));
    EXPECT_EQ(State(Row(0)), CCallListModel::CallRinging);
}

TEST_F(AlarmForHelpPreviewDlgTest, SixteenSplitKeepsTheWindowsInTheFirstRowAndABusyCellRefusesEveryShrink)
{
    const auto [first, second] = TwoCalls();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // Changing the split places the cells in the grid anew, while the windows must stay the same
    // objects in the same cells. Cell 1 stays at (0, 1) in both grids; cell 2 would move from (1,
    // 0) to (0, 2).
    SplitAction("16 Split")->trigger();
    EXPECT_EQ(m_pDialog->GetRows(), 4);
    EXPECT_EQ(PlaceOf(Cell(0)), std::make_pair(0, 0));
    EXPECT_EQ(PlaceOf(Cell(1)), std::make_pair(0, 1));
    EXPECT_EQ(PlaceOf(Cell(15)), std::make_pair(3, 3));
    EXPECT_EQ(Cell(0)->GetAlarmForHelpDlg(), first);
    EXPECT_EQ(Cell(1)->GetAlarmForHelpDlg(), second);
    EXPECT_FALSE(Cell(1)->Available());
    EXPECT_TRUE(Cell(15)->Available());

    // Only cell 0 is busy, and it would remain: still refused.
    Cell(1)->DestroyAlarmForHelpDlg();
    // Even a confirmed message must not let the shrink through: it is a notice of refusal, not a
    // question that can be overridden.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    for (const char* smaller : {"9 Split", "4 Split", "1 Split"})
    {
        SplitAction(smaller)->trigger();
        EXPECT_EQ(m_pDialog->GetRows(), 4) << smaller;
        // Triggering a checkable action moves its check mark by itself, so a refusal has to put
        // the mark back on the split still shown, besides leaving the grid alone.
        EXPECT_EQ(CheckedSplit(), QStringLiteral("16 Split")) << smaller;
    }
    const auto warnings = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    // One message for each of the three refused splits. The assertion also covers the access to
    // the first element below.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].title, QStringLiteral("Error"));
    EXPECT_EQ(warnings[0].text, QStringLiteral("It has not handle alarm, can not split!"));

    // The split shown already changes nothing; with every cell free the split shrinks.
    SplitAction("16 Split")->trigger();
    EXPECT_EQ(m_pDialog->GetRows(), 4);
    Cell(0)->DestroyAlarmForHelpDlg();
    SplitAction("1 Split")->trigger();
    EXPECT_EQ(m_pDialog->GetRows(), 1);
    EXPECT_EQ(CheckedSplit(), QStringLiteral("1 Split"));
    EXPECT_TRUE(Cell(0)->Available());
    // Cell 1 has no window and is still not available, since a free cell must also belong to the
    // current split.
    EXPECT_FALSE(Cell(1)->Available());
    // Still three messages: neither choosing the current split again nor shrinking with free cells
    // shows another.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 3u);
}

TEST_F(AlarmForHelpPreviewDlgTest, CloseAsksWhileACallIsUnhandledAndClearsOnlyWhenItGoes)
{
    enum class Setup
    {
        Nothing,
        Ringing,
        // Every cell free, one call waits.
        WaitingOnly,
        // Every call handled, one window still in its cell.
        BusyCellOnly,
        OnlyEndedRows,
    };
    struct Case
    {
        Setup setup;
        bool asks;
        OxelGUIToolkitSim::Answer answer;
        bool closes;
    };
    // Closing asks when a call is unhandled or a cell is busy; WaitingOnly and BusyCellOnly each
    // meet just one of the two conditions. Where no question is expected the prepared answer is
    // Cancel, so an unexpected question would also keep the dialog open and fail the case twice.
    const Case cases[] = {
        {Setup::Nothing, false, OxelGUIToolkitSim::Answer::Cancel, true},
        {Setup::OnlyEndedRows, false, OxelGUIToolkitSim::Answer::Cancel, true},
        {Setup::Ringing, true, OxelGUIToolkitSim::Answer::Cancel, false},
        {Setup::Ringing, true, OxelGUIToolkitSim::Answer::Confirm, true},
        {Setup::WaitingOnly, true, OxelGUIToolkitSim::Answer::Cancel, false},
        {Setup::WaitingOnly, true, OxelGUIToolkitSim::Answer::Confirm, true},
        {Setup::BusyCellOnly, true, OxelGUIToolkitSim::Answer::Cancel, false},
        {Setup::BusyCellOnly, true, OxelGUIToolkitSim::Answer::Confirm, true},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n++);
        // Questions are counted per case, and an answer prepared for a case that asks nothing must
        // not be left over for the next one.
        OxelGUIToolkitSim::Reset();
        MakeDialog();
        switch (c.setup)
        {
        case Setup::Nothing:
            break;
        case Setup::Ringing:
            Call(1);
            break;
        case Setup::WaitingOnly:
            for (int terminal = 1; terminal <= 5; ++terminal)
            {
                Call(terminal);
            }
            // Emptying a cell does not bring the waiting call into it, so the fifth row still
            // waits afterwards. The state is set after the window is gone, so it is the last value
            // written to the row.
            for (int i = 0; i < 4; ++i)
            {
                Cell(i)->DestroyAlarmForHelpDlg();
                Row(i)->setData(CCallListModel::CallFinished, CCallListModel::CallStateRole);
            }
            break;
        case Setup::BusyCellOnly:
            Call(1);
            Row(0)->setData(CCallListModel::CallFinished, CCallListModel::CallStateRole);
            break;
        case Setup::OnlyEndedRows:
            // The cell is freed after each call, so all three calls ring in cell 0 one after
            // another. This leaves three rows and no window.
            for (int terminal = 1; terminal <= 3; ++terminal)
            {
                Call(terminal);
                Cell(0)->DestroyAlarmForHelpDlg();
            }
            // The three states that count as handled for closing: finished, timed out and camera
            // unconfirmed. Ringing and waiting calls make the dialog ask.
            Row(0)->setData(CCallListModel::CallFinished, CCallListModel::CallStateRole);
            Row(1)->setData(CCallListModel::CallTimeout, CCallListModel::CallStateRole);
            Row(2)->setData(CCallListModel::CallCameraUnconfirmed, CCallListModel::CallStateRole);
            break;
        }
        const int rows = Calls().CallItems().size();
        m_pDialog->show();
        // The answer has to be in place before the click, because the question is asked and
        // answered while the click is being handled.
        OxelGUIToolkitSim::PushAnswer(c.answer);
        // The title bar's close button is the operator's way.
        m_pDialog->GetCloseBtn()->click();

        const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
        ASSERT_EQ(questions.size(), c.asks ? 1u : 0u);
        if (c.asks)
        {
            EXPECT_EQ(questions[0].title, QStringLiteral("Information"));
            EXPECT_EQ(questions[0].text, QStringLiteral("Are you sure to quit?"));
        }
        EXPECT_EQ(m_pDialog->isVisible(), !c.closes);
        // The list of calls and the children of the root row are checked separately, since both
        // must be emptied together. A cancelled close must keep both at the count taken before the
        // click.
        EXPECT_EQ(Calls().CallItems().size(), c.closes ? 0 : rows);
        EXPECT_EQ(Calls().RootItem()->rowCount(), c.closes ? 0 : rows);
        if (c.closes)
        {
            EXPECT_TRUE(m_pDialog->PreviewFinished());
            EXPECT_TRUE(m_pDialog->GetAlarmForHelpDlgSet().isEmpty());
        }
        else
        {
            // The dialog stays open as long as one of the two is unfinished. In WaitingOnly, for
            // example, PreviewFinished holds and HandleFinished does not.
            EXPECT_FALSE(m_pDialog->PreviewFinished() && Calls().HandleFinished());
        }
    }
}

TEST_F(AlarmForHelpPreviewDlgTest, EscapeAsksTheSameQuestion)
{
    Call(1);
    m_pDialog->show();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The key goes to the dialog itself and does not pass through the close button, so this is a
    // second way out that must ask as well.
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_NE(Cell(0)->GetAlarmForHelpDlg(), nullptr);
}

// What a cell makes of a drag that names a call.
class CDrop
{
public:
    // The events keep just a pointer to the mime data, so it is a member and lives as long as this
    // object, beyond each sendEvent.
    explicit CDrop(const QString& text) { m_mime.setText(text); }
    bool Enter(SplitWidget* cell)
    {
        // Drag and drop events start out ignored, so an accepted one means that a handler took it.
        // sendEvent delivers at once, and the result can be read on the next line.
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &event);
        return event.isAccepted();
    }
    bool Drop(SplitWidget* cell)
    {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &event);
        return event.isAccepted();
    }

private:
    QMimeData m_mime;
};

TEST_F(AlarmForHelpPreviewDlgTest, OnlyAWaitingCallDropsAndOnlyOnAFreeVisibleCell)
{
    for (int terminal = 1; terminal <= 5; ++terminal)
    {
        Call(terminal);
    }
    for (int i = 0; i < 5; ++i)
    {
        // The source text is part of what a drag carries, so each row needs a distinct one. The
        // row number counts from 0 and the terminal from 1: row 4 is "Terminal 5".
        Row(i)->setData(QStringLiteral("Terminal %1").arg(i + 1), CCallListModel::AlarmSourceRole);
    }
    // Cell 3 is now the one free cell in the split, so a refusal there is due to the dragged text
    // or the call's state, not to the cell.
    Cell(3)->DestroyAlarmForHelpDlg();
    // What the call list's drag of the waiting row carries; the root row carries nothing.
    const QString waiting = Tessel::AlarmListTreeView::DragText(Row(4));
    EXPECT_EQ(waiting, QStringLiteral("4|Terminal 5"));
    EXPECT_TRUE(Tessel::AlarmListTreeView::DragText(Calls().RootItem()).isEmpty());

    EXPECT_FALSE(CDrop(QStringLiteral("0|Terminal 1")).Enter(Cell(3))) << "ringing";
    EXPECT_FALSE(CDrop(waiting).Enter(Cell(0))) << "busy cell";
    EXPECT_FALSE(CDrop(waiting).Enter(Cell(4))) << "cell outside the split";
    // Malformed texts on a cell that would take the call: a third field, a number that is no
    // number, a number and a source of different rows, and no separator. Number and source must
    // both fit the same row, so "4|Terminal 4" fails although row 4 exists.
    EXPECT_FALSE(CDrop(QStringLiteral("4|Terminal 5|x")).Enter(Cell(3)));
    EXPECT_FALSE(CDrop(QStringLiteral("four|Terminal 5")).Enter(Cell(3)));
    EXPECT_FALSE(CDrop(QStringLiteral("4|Terminal 4")).Enter(Cell(3))) << "number of another row";
    EXPECT_FALSE(CDrop(QStringLiteral("4 Terminal 5")).Enter(Cell(3)));
    EXPECT_EQ(Cell(3)->GetAlarmForHelpDlg(), nullptr);

    // Enter and drop come in the order a real drag has them. Enter just accepts; the drop makes
    // the window and turns the row from waiting to ringing.
    EXPECT_TRUE(CDrop(waiting).Enter(Cell(3)));
    EXPECT_TRUE(CDrop(waiting).Drop(Cell(3)));
    EXPECT_EQ(State(Row(4)), CCallListModel::CallRinging);
    EXPECT_TRUE(ShowsIcon(Row(4), kRinging));
    ASSERT_NE(Cell(3)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(Cell(3)->GetAlarmForHelpDlg()->GetCallItem(), Row(4));
    // The window from a drop must be registered like the one of a call that rang at once, since
    // the set is how the dialog keeps track of its open windows.
    EXPECT_TRUE(m_pDialog->GetAlarmForHelpDlgSet().contains(Cell(3)->GetAlarmForHelpDlg()));
    // The call rings now: a second drop of it is refused.
    Cell(2)->DestroyAlarmForHelpDlg();
    // Cell 2 has been emptied, so the refusal comes from the call's state. No enter event precedes
    // this drop, which shows that the drop checks the call for itself.
    EXPECT_FALSE(CDrop(waiting).Drop(Cell(2)));
}

TEST_F(AlarmForHelpPreviewDlgTest, APressSelectsOneCellAndTheCallListToggleWidensThePreview)
{
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    m_pDialog->SetWndNormal();
    QTest::mousePress(Cell(1), Qt::LeftButton);
    // The second press has to take the border off cell 1 as well as put it on cell 2.
    QTest::mousePress(Cell(2), Qt::LeftButton);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(Cell(k)->IsBorderVisible(), k == 2) << k;
    }

    auto* preview = m_pDialog->findChild<QWidget*>(QStringLiteral("m_pWidgetPreview"));
    auto* toggle = m_pDialog->findChild<QPushButton*>(QStringLiteral("m_pBtnFlexible"));
    auto* list = m_pDialog->findChild<QTreeView*>(QStringLiteral("m_pTreeviewCallerList"));
    // The sizes are fixed ones: the layout applies them later.
    const int width = m_pDialog->width();
    // At a width of 1024 this is 1024 * 977 / 1242 = 805.5, cut to 805, and a cell gets (805 - 1)
    // / 2 = 402. With the list hidden the same steps give 1015 and 507. The cast cuts off and does
    // not round, so the test has to do the same.
    EXPECT_EQ(preview->minimumWidth(), static_cast<int>(width * 977.0 / 1242.0));
    EXPECT_EQ(Cell(0)->minimumWidth(), (preview->minimumWidth() - 1) / 2);
    EXPECT_EQ(Cell(0)->minimumHeight(), (preview->minimumHeight() - 1) / 2);
    toggle->click();
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(preview->minimumWidth(), static_cast<int>(width * 1232.0 / 1242.0));
    EXPECT_EQ(Cell(0)->minimumWidth(), (preview->minimumWidth() - 1) / 2);
    toggle->click();
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(preview->minimumWidth(), static_cast<int>(width * 977.0 / 1242.0));
}

TEST_F(AlarmForHelpPreviewDlgTest, TheCellsEndAboveTheToolBarAtTheNormalAndTheFullSize)
{
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    auto* preview = m_pDialog->findChild<QWidget*>(QStringLiteral("m_pWidgetPreview"));
    auto* bar = m_pDialog->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    auto* toggle = m_pDialog->findChild<QPushButton*>(QStringLiteral("m_pBtnFlexible"));
    ASSERT_TRUE(preview != nullptr && bar != nullptr && toggle != nullptr);
    QWidget* content = preview->parentWidget();
    for (const bool full : {false, true})
    {
        SCOPED_TRACE(full ? "full" : "normal");
        full ? m_pDialog->SetWndFullScreen() : m_pDialog->SetWndNormal();
        // The window system applies the new size later. The full size is recognised by either
        // state, the normal one by its exact size.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return full ? m_pDialog->IsMaximized() || m_pDialog->IsFullScreen()
                            : m_pDialog->size() == QSize(1024, 768);
            },
            20000));
        // Lets the pending layout run, so that the content's height is final before the toggles
        // below make the dialog compute from it.
        QCoreApplication::processEvents();
        // Sized again at the content's settled height: the call list's toggle, there and back.
        toggle->click();
        toggle->click();
        // A lower bound, without which a preview that collapsed to nothing would pass the two
        // checks below.
        EXPECT_GT(preview->minimumHeight(), content->height() / 2);
        EXPECT_LE(preview->minimumHeight() + bar->minimumSize().height(), content->height())
            << preview->minimumHeight() << " + " << bar->minimumSize().height() << " in " << content->height();
        // The preview may take at most 20/21 of the content's height: for a height of 700 that is
        // 666.
        EXPECT_LE(preview->minimumHeight(), static_cast<int>(content->height() * 20.0 / 21.0));
    }
}

TEST_F(AlarmForHelpPreviewDlgTest, TheTitleButtonSwitchesBetweenFullScreenAndTheNormalSize)
{
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    m_pDialog->SetWndNormal();
    auto* button = m_pDialog->findChild<QToolButton*>(QStringLiteral("m_pBtnMaxNormal"));
    ASSERT_NE(button, nullptr);
    // The button shows the state it leads to, not the present one: the full-screen picture at the
    // normal size, and the normal picture at full screen.
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("Dialog/FullScreen.png")));
    auto* preview = m_pDialog->findChild<QWidget*>(QStringLiteral("m_pWidgetPreview"));

    button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->IsMaximized() || m_pDialog->IsFullScreen(); }, 20000));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("Dialog/Normal.png")));
    // The preview follows the dialog's new width.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return preview->minimumWidth() == static_cast<int>(m_pDialog->width() * 977.0 / 1242.0); }, 20000));

    button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->size() == QSize(1024, 768); }, 20000));
    EXPECT_FALSE(m_pDialog->IsMaximized());
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("Dialog/FullScreen.png")));
    // Back at 1024 the preview must return to 805 and not keep the width it had at full screen.
    EXPECT_EQ(preview->minimumWidth(), static_cast<int>(1024 * 977.0 / 1242.0));
}

// A reported output reaches only the windows of the login it was read from, and every act in a window reaches the
// dialog's signal once, also after the window registered again.
TEST_F(AlarmForHelpPreviewDlgTest, AReportedOutputReachesOnlyItsLoginsWindowsAndEachActIsRelayedOnce)
{
    const auto [first, second] = TwoCalls();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The two windows get different logins by hand, so that the status report for login 11 has one
    // window to reach and one to pass by.
    first->m_iUserID = 11;
    second->m_iUserID = 12;
    auto* firstSiren = first->findChild<QWidget*>(QStringLiteral("m_pSirenBtn"));
    auto* secondSiren = second->findChild<QWidget*>(QStringLiteral("m_pSirenBtn"));
    ASSERT_NE(firstSiren, nullptr);
    ASSERT_NE(secondSiren, nullptr);
    // Taken before the report, since the test needs no knowledge of the starting text, just that
    // it does not change.
    const QString untouched = secondSiren->toolTip();
    m_pDialog->OnSetOtherStatus(11, Tessel::AlarmForHelpMgr::OTHER_STATUS_SIREN, true);
    EXPECT_EQ(firstSiren->toolTip(), QStringLiteral("Close Siren"));
    EXPECT_EQ(secondSiren->toolTip(), untouched);

    QSignalSpy acted(m_pDialog.get(), &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm);
    // The window was registered when the call rang. If registering again connected its signal a
    // second time, the count after one act would be 2.
    m_pDialog->InsertIntoAlarmForHelpDlgSet(first);
    emit first->SignalAnwserHelpAlarm();
    EXPECT_EQ(acted.count(), 1);
    emit second->SignalAnwserHelpAlarm();
    EXPECT_EQ(acted.count(), 2);
}

TEST(CallListModelTest, AnswersForItsCallsWhileTheTesterWatches)
{
    CCallListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The only top-level row is the root; the calls are its children. The count at this level
    // therefore stays 1 however many calls there are.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.RootItem()->text(), QStringLiteral("Alarm List"));
    EXPECT_EQ(model.RootItem()->data(CCallListModel::AlarmIndexRole).toUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(model.AppendRow(nullptr, {}), nullptr);
    // A list without calls counts as handled, which lets an empty dialog close without a question.
    EXPECT_TRUE(model.HandleFinished());

    auto call = [](const char* guid, unsigned int camera, int state, const char* source)
    {
        CCallListModel::CallListStruct record;
        record.uiAlarmIndex = camera;
        record.strDeviceGUID = guid;
        record.strAlarmSource = QString::fromLatin1(source);
        record.uiCameraID = camera;
        record.iCallState = state;
        return record;
    };
    CStandardItem* finished = model.AppendRow(model.RootItem(), call("a", 1, CCallListModel::CallFinished, "A"));
    CStandardItem* timedOut = model.AppendRow(model.RootItem(), call("b", 2, CCallListModel::CallTimeout, "B"));
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->text(), QStringLiteral("A"));
    // Rows are numbered from 0 in the order they are added, and the number is kept in the row.
    EXPECT_EQ(finished->data(CCallListModel::SequenceRole).toUInt(), 0u);
    EXPECT_EQ(timedOut->data(CCallListModel::SequenceRole).toUInt(), 1u);
    // A finished call frees its camera and a timed-out one does not, while another camera of the
    // same terminal can be added at any time.
    EXPECT_TRUE(model.CanAppend("a", 1));
    EXPECT_FALSE(model.CanAppend("b", 2));
    EXPECT_TRUE(model.CanAppend("b", 3));
    EXPECT_TRUE(model.HandleFinished());
    // No help-call terminal is known here: the timed-out row is not the terminal's own camera.
    EXPECT_TRUE(model.GetTimeoutItemList("b", 2).isEmpty());

    model.AppendRow(model.RootItem(), call("c", 3, CCallListModel::CallAnswered, "C"));
    // One answered call is enough to turn the result, whatever the other rows say: answered is not
    // yet handled.
    EXPECT_FALSE(model.HandleFinished());
    // Number and source must agree. Row 1 has the source "B", so asking for 1 with "A" finds
    // nothing instead of the nearest row.
    EXPECT_EQ(model.GetItem(1, QStringLiteral("B")), timedOut);
    EXPECT_EQ(model.GetItem(1, QStringLiteral("A")), nullptr);
    // Before this change the row refused a new call from "b" with camera 2. A camera that cannot
    // be converted must not be taken as a match, nor as camera 0.
    timedOut->setData(QStringLiteral("not a number"), CCallListModel::CameraIDRole);
    EXPECT_TRUE(model.CanAppend("b", 2)) << "a row that cannot be read matches nothing";

    model.Clear();
    // Clearing removes the calls and keeps the root row, so RootItem can still be used as a parent
    // right afterwards.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.RootItem()->rowCount(), 0);
    EXPECT_TRUE(model.CallItems().isEmpty());
    CStandardItem* again = model.AppendRow(model.RootItem(), call("a", 1, CCallListModel::CallRinging, "A"));
    // The numbering starts again at 0 after clearing and does not go on from the three earlier
    // rows.
    EXPECT_EQ(again->data(CCallListModel::SequenceRole).toUInt(), 0u);
}

TEST(ImageButtonTest, PaintsTheBackgroundOfItsStateWithTheForegroundOver)
{
    auto solid = [](QColor colour)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(colour);
        return pixmap;
    };
    CImageButton button;
    QPixmap foreground(8, 8);
    // The foreground is transparent apart from a green square over the pixels 3 and 4 in both
    // directions. Pixel (0, 0) thus shows the background, and (3, 3) or (4, 4) the foreground.
    foreground.fill(Qt::transparent);
    {
        QPainter painter(&foreground);
        painter.fillRect(3, 3, 2, 2, Qt::green);
    }
    button.m_pixmapImage = foreground;
    button.m_pixmapNormal = solid(Qt::red);
    button.m_pixmapHover = solid(Qt::yellow);
    button.m_pixmapDisable = solid(Qt::blue);
    button.setEnabled(false);
    button.show();
    // Shown disabled, it still starts from the normal background.
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(3, 3), QColor(Qt::green));
    // The button is enabled first because disabling a widget that is already disabled changes
    // nothing and sends no event, so the background would stay the normal one.
    button.setEnabled(true);
    button.setEnabled(false);
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(4, 4), QColor(Qt::green));
    // The backgrounds themselves stay clean.
    EXPECT_EQ(button.m_pixmapDisable.toImage().pixelColor(4, 4), QColor(Qt::blue));
}
} // namespace
} // namespace tessel::test
