// The two device tables of the server page: row selection by Shift and the right button, the drops the server
// table refuses, and the cell the mouse rests on.
#include "ui/resources/TableViewDrag.h"
#include "ui/resources/TableViewWithStatus.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;

// Each row gets two cells, so a selected row is more than one selected cell. The model takes
// ownership of the items made here.
void Fill(QStandardItemModel& model, int rows)
{
    for (int row = 0; row < rows; ++row)
    {
        model.appendRow({new QStandardItem(QString("Device %1").arg(row)), new QStandardItem("10.0.0.1")});
    }
}

// selectedRows() reports a row only when all its columns are selected, so an expected row number
// here also proves that the whole row was taken. The order of the result is not fixed, hence the
// sort.
std::vector<int> SelectedRows(const QAbstractItemView& view)
{
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
    {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QPoint CellCentre(const QAbstractItemView& view, int row)
{
    return view.visualRect(view.model()->index(row, 0)).center();
}

TEST(TableViewDragTest, ShiftAndLeftClickAddsTheRowsBetweenAndKeepsTheCurrentRow)
{
    QStandardItemModel model;
    Fill(model, 10);
    CTableViewDrag view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(300, 400);
    view.show();
    // Row 7 is the current row and row 9 is selected apart from it. The Shift click on row 3 must
    // add 3 to 7 and leave 9 in place, so a selection that was replaced rather than extended would
    // show at once.
    view.setCurrentIndex(model.index(7, 0));
    view.selectionModel()->select(model.index(9, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(view, 3));
    EXPECT_THAT(SelectedRows(view), ElementsAre(3, 4, 5, 6, 7, 9));
    EXPECT_EQ(view.currentIndex().row(), 7);

    // Another button with a modifier does nothing.
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, Qt::ShiftModifier, CellCentre(view, 1));
    EXPECT_THAT(SelectedRows(view), ElementsAre(3, 4, 5, 6, 7, 9));
    // A right click drops the earlier selection before the view's own handling selects the clicked row.
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(view, 2));
    EXPECT_THAT(SelectedRows(view), ElementsAre(2));
}

// Whether a left press at `press` and a move to `to` with `modifiers` start a drag; a started drag is cancelled
// from inside its own loop.
bool StartsDrag(CTableViewDrag& view, QPoint press, QPoint to, Qt::KeyboardModifiers modifiers)
{
    // The count rises only if the view is the direct parent of the new QDrag, so this helper
    // depends on the view creating its drag that way.
    const auto drags = [&view] { return view.findChildren<QDrag*>(QString(), Qt::FindDirectChildrenOnly).size(); };
    const int before = drags();
    // Armed before the move is sent, because a drag runs its own event loop inside that call: the
    // timer fires there and ends it, and without it the test would hang.
    QTimer::singleShot(0, &view, [] { QDrag::cancel(); });
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view.viewport(), &move);
    // Counted before the deferred deletes are sent below, since a finished drag may be gone after
    // them.
    const bool started = drags() > before;
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletes of this loop level pending. A drag left over from
    // one case would be counted in `before` of the next, and its later removal could hide a new
    // drag.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return started;
}

TEST(TableViewDragTest, ADragStartsOnlyFromARowBeyondTheStartDistanceWithoutModifiers)
{
    QStandardItemModel model;
    Fill(model, 2);
    CTableViewDrag view;
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    const QPoint row = CellCentre(view, 0);
    const QPoint belowRows(row.x(), view.viewport()->height() - 5);
    ASSERT_FALSE(view.indexAt(belowRows).isValid());
    // With a start distance of 10 pixels, a move of 10 starts a drag and one of 9 does not. The
    // modifier cases move 30, so the distance cannot be what stops them.
    const int distance = QApplication::startDragDistance();
    struct Case
    {
        const char* name;
        QPoint press;
        QPoint to;
        Qt::KeyboardModifiers modifiers;
        bool drag;
    } cases[] = {
        {"far enough", row, row + QPoint(distance, 0), Qt::NoModifier, true},
        {"too short", row, row + QPoint(distance - 1, 0), Qt::NoModifier, false},
        {"outside the rows", belowRows, belowRows - QPoint(0, 200), Qt::NoModifier, false},
        {"with Ctrl", row, row + QPoint(3 * distance, 0), Qt::ControlModifier, false},
        {"with Shift", row, row + QPoint(3 * distance, 0), Qt::ShiftModifier, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StartsDrag(view, c.press, c.to, c.modifiers), c.drag) << c.name;
    }
}

TEST(TableViewWithStatusTest, DragsFromOutsideOrOfAnotherKindAreRefused)
{
    QStandardItemModel model;
    Fill(model, 2);
    CTableViewWithStatus view;
    view.setModel(&model);
    QSignalSpy drops(&view, &CTableViewWithStatus::SignalOnlineDeviceDrop);
    for (const QString& format : {QString("DeviceMrg/Drag"), QString("text/plain")})
    {
        QMimeData data;
        data.setData(format, QByteArray());
        // No source: the drag comes from another application.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted()) << format.toStdString();
        // Sent although the enter was refused, so the drop handler is shown to refuse by itself.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &drop);
        EXPECT_FALSE(drop.isAccepted()) << format.toStdString();
    }
    EXPECT_EQ(drops.count(), 0);
    EXPECT_TRUE(view.acceptDrops());
}

TEST(TableViewWithStatusTest, TheMouseOnACellIsReportedByRole796)
{
    QStandardItemModel model;
    Fill(model, 2);
    // Qt::UserRole is 256, which makes this role 796. Only the first cell of row 0 carries it, so
    // moving on to row 1 gives a leave and no second report.
    model.item(0, 0)->setData(true, Qt::UserRole + 540);
    CTableViewWithStatus view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QSignalSpy on(&view, &CTableViewWithStatus::SignalModelIndexMouseOn);
    QSignalSpy leave(&view, &CTableViewWithStatus::SignalModelIndexMouseLeave);
    QTest::mouseMove(view.viewport(), CellCentre(view, 0));
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(on.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(leave.count(), 0);
    QTest::mouseMove(view.viewport(), CellCentre(view, 1));
    EXPECT_EQ(on.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_FALSE(view.CheckMouseOnSignalValid(QModelIndex()));
}
} // namespace
