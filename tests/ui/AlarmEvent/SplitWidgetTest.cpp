// A cell of the help-call dialog offscreen: which drags of the call list it takes, and what taking one does.

#include "ui/AlarmEvent/SplitWidget.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmListTreeView.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/CallListModel.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItem.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CStandardItem;
using Tessel::AlarmForHelpPreviewDlg;
using Tessel::CCallListModel;
using Tessel::SplitWidget;

// What a cell makes of a drag: whether it enters, and whether it drops.
struct Outcome
{
    bool entered;
    bool dropped;
};

// The drop is sent even when the enter was refused, so the two answers are recorded separately and
// a test can expect both to be false.
Outcome Offer(SplitWidget* cell, const QString& text)
{
    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Acceptance is cleared before sending, so an accepted event afterwards means that a handler
    // took it.
    enter.setAccepted(false);
    QApplication::sendEvent(cell, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(cell, &drop);
    // An enter that is accepted with an action other than copy counts as not entered.
    return {enter.isAccepted() && enter.dropAction() == Qt::CopyAction, drop.isAccepted()};
}

class SplitWidgetTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
        m_pDialog = std::make_unique<AlarmForHelpPreviewDlg>(&m_alarmModel, nullptr);
    }
    // The dialog is destroyed first, while the toolkit simulation and the application folder it
    // was built on are still in place; this is SetUp in reverse.
    void TearDown() override
    {
        m_pDialog.reset();
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    // The list is reached through the dialog, so the reference must not be used once TearDown has
    // reset it.
    CCallListModel& Calls() { return *m_pDialog->GetCallListModel(); }
    SplitWidget* Cell(int k) { return m_pDialog->GetSplitWidgets().at(k); }
    CStandardItem* Append(int state, const QString& source, unsigned int alarmIndex = 7)
    {
        CCallListModel::CallListStruct call;
        call.uiAlarmIndex = alarmIndex;
        call.strDeviceGUID = "terminal-" + std::to_string(++m_iTerminals);
        call.strAlarmSource = source;
        // This reads the counter after the increment above, so the first row gets terminal-1 with
        // camera 1 and the second terminal-2 with camera 2. No two rows of a test share a terminal
        // or a camera.
        call.uiCameraID = m_iTerminals;
        call.iCallState = state;
        return Calls().AppendRow(Calls().RootItem(), call);
    }

    // Declared before the dialog, which holds its address, so that it is also destroyed after it.
    Tessel::CAlarmModel m_alarmModel;
    std::unique_ptr<AlarmForHelpPreviewDlg> m_pDialog;
    int m_iTerminals = 0;
};

TEST_F(SplitWidgetTest, AFreeCellTakesOnlyAWaitingCallWithASourceAndAnAlarm)
{
    struct Case
    {
        const char* name;
        int state;
        QString source;
        unsigned int alarmIndex;
        bool takes;
    };
    // The two bar cases pin down how the text is split. A row numbered 9 with the source
    // Gate|North is dragged as 9|Gate|North, so everything after the first bar has to count as the
    // source; cutting at the last bar would find no such row.
    const Case cases[] = {
        {"no activity", CCallListModel::CallCameraUnconfirmed, QStringLiteral("Gate"), 7, false},
        {"ringing", CCallListModel::CallRinging, QStringLiteral("Gate"), 7, false},
        {"waiting", CCallListModel::CallWaiting, QStringLiteral("Gate"), 7, true},
        {"answered", CCallListModel::CallAnswered, QStringLiteral("Gate"), 7, false},
        {"timed out", CCallListModel::CallTimeout, QStringLiteral("Gate"), 7, false},
        {"finished", CCallListModel::CallFinished, QStringLiteral("Gate"), 7, false},
        {"empty source", CCallListModel::CallWaiting, QString(), 7, false},
        {"no alarm", CCallListModel::CallWaiting, QStringLiteral("Gate"), 0xFFFFFFFFu, false},
        {"source with a bar", CCallListModel::CallWaiting, QStringLiteral("Gate|North"), 7, true},
        {"source ending in a bar", CCallListModel::CallWaiting, QStringLiteral("Gate|"), 7, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStandardItem* row = Append(c.state, c.source, c.alarmIndex);
        const QString text = Tessel::AlarmListTreeView::DragText(row);
        // This fixes the form of the drag text, the row's sequence number, a bar and then the
        // source, on which the handwritten texts of the next test rely.
        ASSERT_EQ(text, QString::number(row->data(CCallListModel::SequenceRole).toUInt()) + "|" + c.source);
        const Outcome outcome = Offer(Cell(0), text);
        EXPECT_EQ(outcome.entered, c.takes);
        EXPECT_EQ(outcome.dropped, c.takes);
        // Taking a waiting call sets it ringing; a refused row has to keep the state it was
        // appended with.
        EXPECT_EQ(row->data(CCallListModel::CallStateRole).toInt(), c.takes ? CCallListModel::CallRinging : c.state);
        // A failure has to end the test here, because the branch below dereferences the window.
        ASSERT_EQ(Cell(0)->GetAlarmForHelpDlg() != nullptr, c.takes);
        EXPECT_EQ(Cell(0)->Available(), !c.takes);
        if (c.takes)
        {
            EXPECT_EQ(Cell(0)->GetAlarmForHelpDlg()->GetCallItem(), row);
            EXPECT_TRUE(m_pDialog->GetAlarmForHelpDlgSet().contains(Cell(0)->GetAlarmForHelpDlg()));
            // The same cell serves all cases, so it has to be freed again. Otherwise the later
            // rows would be refused because the cell is busy, whatever their own state, and the
            // two bar cases would fail.
            Cell(0)->DestroyAlarmForHelpDlg();
            EXPECT_TRUE(Cell(0)->Available());
        }
    }
}

TEST_F(SplitWidgetTest, ADragThatNamesNoWaitingRowIsRefused)
{
    CStandardItem* row = Append(CCallListModel::CallWaiting, QStringLiteral("Gate"));
    const QString number = QString::number(row->data(CCallListModel::SequenceRole).toUInt());
    // Only the row's number, a bar and Gate would be taken. Each text spoils one part: the bar is
    // absent, the number is missing or unreadable, or the source differs in case or by a trailing
    // bar. The last text names no row only as long as this row's own number is not 9.
    for (const QString& text :
         {QString(), QStringLiteral("Gate"), number + QStringLiteral(" Gate"), QStringLiteral("zero|Gate"),
          QStringLiteral("-1|Gate"), QStringLiteral("|Gate"), number + QStringLiteral("|gate"),
          number + QStringLiteral("|Gate|"), QStringLiteral("9|Gate")})
    {
        SCOPED_TRACE(text.toStdString());
        const Outcome outcome = Offer(Cell(0), text);
        EXPECT_FALSE(outcome.entered);
        EXPECT_FALSE(outcome.dropped);
    }
    // Checking once after the loop is enough: the row is never set back to waiting and the cell is
    // never emptied, so a text taken along the way would still show here.
    EXPECT_EQ(Cell(0)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(row->data(CCallListModel::CallStateRole).toInt(), CCallListModel::CallWaiting);
}

TEST_F(SplitWidgetTest, ABusyCellACellTheGridHidesAndACellOfNoDialogRefuseAWaitingCall)
{
    CStandardItem* ringing = Append(CCallListModel::CallRinging, QStringLiteral("Yard"));
    Cell(1)->StartPreview(ringing);
    ASSERT_NE(Cell(1)->GetAlarmForHelpDlg(), nullptr);
    // Cell 2 is taken out of use explicitly, while cell 5 is left as the new dialog set it up, so
    // both ways of being hidden are covered.
    Cell(2)->ClosePreviewOnSplit();
    QWidget host;
    // This cell shares both models but has a plain widget as its parent. It reports itself
    // available, so its refusal below comes from having no dialog and not from being busy. The
    // host is declared first so that the cell is destroyed before it; in the other order the host
    // would try to delete an object on the stack.
    SplitWidget lone(&m_alarmModel, &Calls(), &host);
    EXPECT_FALSE(lone.acceptDrops());
    EXPECT_TRUE(lone.Available());

    CStandardItem* waiting = Append(CCallListModel::CallWaiting, QStringLiteral("Gate"));
    const QString text = Tessel::AlarmListTreeView::DragText(waiting);
    // All four cells are offered the same row while it is still waiting, so the refusals come from
    // the cells and not from the call.
    for (SplitWidget* cell : {Cell(1), Cell(2), Cell(5), &lone})
    {
        const Outcome outcome = Offer(cell, text);
        EXPECT_FALSE(outcome.entered);
        EXPECT_FALSE(outcome.dropped);
    }
    EXPECT_EQ(Cell(1)->GetAlarmForHelpDlg()->GetCallItem(), ringing);
    EXPECT_EQ(Cell(2)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(lone.GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(waiting->data(CCallListModel::CallStateRole).toInt(), CCallListModel::CallWaiting);

    // The hidden cell takes calls again once the grid shows it free.
    Cell(2)->SetAvailableOnSplit();
    // This is the very text the cell refused above, so only the cell's own availability has
    // changed.
    EXPECT_TRUE(Offer(Cell(2), text).dropped);
    // A busy cell stays unavailable when asked, and becomes free only without its window.
    Cell(1)->SetAvailableOnSplit();
    EXPECT_FALSE(Cell(1)->Available());
    Cell(1)->StopPreview();
    EXPECT_EQ(Cell(1)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_TRUE(Cell(1)->Available());
    // A second stop finds no window to close and has to leave the cell free.
    Cell(1)->StopPreview();
    EXPECT_TRUE(Cell(1)->Available());
}
TEST_F(SplitWidgetTest, ACellIsFilledInItsGreyAndFramedInRedOnlyWithItsBorder)
{
    SplitWidget* cell = Cell(0);
    // With this size the edge pixels lie at x 0 and 39 and at y 0 and 29, and the points below are
    // taken from the middle of each side.
    cell->setFixedSize(40, 30);
    // The border is shown first and hidden second, so the second pass also proves that the red is
    // painted over when the border goes.
    for (const bool border : {true, false})
    {
        SCOPED_TRACE(border);
        cell->SetBorderVisible(border);
        const QImage painted = cell->grab().toImage();
        ASSERT_EQ(painted.size(), QSize(40, 30));
        const QColor edge = border ? QColor(Qt::red) : QColor(49, 49, 49);
        for (const QPoint& p : {QPoint(20, 0), QPoint(20, 29), QPoint(0, 15), QPoint(39, 15)})
        {
            EXPECT_EQ(painted.pixelColor(p), edge) << p.x() << "," << p.y();
        }
        // The points one pixel in from two opposite corners stay grey even with the border on,
        // which holds the frame to a width of one pixel.
        EXPECT_EQ(painted.pixelColor(1, 1), QColor(49, 49, 49));
        EXPECT_EQ(painted.pixelColor(20, 15), QColor(49, 49, 49));
        EXPECT_EQ(painted.pixelColor(38, 28), QColor(49, 49, 49));
    }
}
} // namespace
} // namespace tessel::test
