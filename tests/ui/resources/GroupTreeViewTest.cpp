// The group tree view's press and drop rules, the draggable table view's drag, and the tree view widget, over
// a small group tree: "G0" with c0 c1, "G1" with d0 d1 d2, "G2" empty; every resource is a camera (node type 6).

#include "ui/resources/GroupTreeView.h"
#include "ui/resources/DragableTableView.h"
#include "ui/resources/TreeViewWidget.h"

#include <OxelGUIToolkit/LocationViewWidget.h>

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Item data role that holds a row's node type in these models: 1 on groups, 6 on resources, and 99
// in one case as a type the view does not know.
constexpr int kNodeTypeRole = 657;
using Pair = std::pair<int, int>;

// The fixtures call this once on an empty model, so the group at row g is named "G" plus g. The
// model owns the items once their group is appended. Fully expanded, the tree has eight rows.
void FillTree(QStandardItemModel& model)
{
    const std::vector<std::vector<const char*>> groups{{"c0", "c1"}, {"d0", "d1", "d2"}, {}};
    for (std::size_t g = 0; g < groups.size(); ++g)
    {
        auto* group = new QStandardItem(QStringLiteral("G%1").arg(g));
        group->setData(1, kNodeTypeRole);
        for (const char* name : groups[g])
        {
            auto* item = new QStandardItem(QString::fromLatin1(name));
            item->setData(6, kNodeTypeRole);
            group->appendRow(item);
        }
        // The group joins the model with its children already attached, so the model announces one
        // insertion per group and none for the children.
        model.appendRow(group);
    }
}

// The (row, parent row) pairs of a drop signal.
std::vector<Pair> Pairs(const QSignalSpy& spy)
{
    // Pairs keep the order of emission. A parent row of -1 stands for the root: {3, -1} is a group
    // dropped at row 3 of the top level, {2, 1} a resource at row 2 of G1.
    std::vector<Pair> pairs;
    for (const QList<QVariant>& arguments : spy)
    {
        pairs.emplace_back(arguments.at(0).toInt(), arguments.at(1).toInt());
    }
    return pairs;
}

// Runs `during` inside the drag that a move of the left button from `from` starts in `viewport`, then ends the
// drag; `during` sees nothing of a drag when the move starts none.
void MoveWhilePressed(QWidget* viewport, const QPoint& from, const std::function<void()>& during)
{
    // The timer is queued before the move is sent. When the move starts a drag, sendEvent stays
    // inside the drag's own event loop, which fires the timer; the callback then sends Escape,
    // without which sendEvent would not come back. The lambda holds references to locals, so it
    // has to run before this function returns.
    bool bRan = false;
    QTimer::singleShot(0, viewport,
                       [&]
                       {
                           bRan = true;
                           during();
                           QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                           QApplication::sendEvent(viewport, &escape);
                       });
    // The move must exceed the start distance or no drag begins: with a distance of 10 the pointer
    // goes 14 pixels down.
    const QPoint to = from + QPoint(0, QApplication::startDragDistance() + 4);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // No drag started, so no nested loop ran and the timer is still pending. Running it here lets
    // `during` happen either way, while the locals it refers to still exist.
    if (!bRan)
    {
        QCoreApplication::processEvents();
    }
}

// The view with its drag handlers within reach: events are handed to them as the viewport would.
class CTestGroupTreeView : public CGroupTreeView
{
public:
    using CGroupTreeView::dragEnterEvent;
    using CGroupTreeView::dragMoveEvent;
    using CGroupTreeView::dropEvent;
};

// The offscreen platform ends every drag at once; drags run on a real display only.
bool DragsRun()
{
    return QGuiApplication::platformName() != QStringLiteral("offscreen");
}

class CGroupTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Filled first, so the tester checks the whole tree when it attaches and again as it
        // changes. In Fatal mode a broken model rule ends the test program instead of failing one
        // case.
        FillTree(m_model);
        m_pTester =
            std::make_unique<QAbstractItemModelTester>(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_view.setModel(&m_model);
        m_view.SetMultiSelectEnabled(true);
        // As the pages that take drops set it.
        m_view.setAcceptDrops(true);
        // Tall enough that eight rows leave bare viewport at the bottom. Expanding comes after the
        // model is set: a row in a collapsed group has an empty visualRect and could not be
        // pressed.
        m_view.resize(300, 400);
        m_view.show();
        m_view.expandAll();
    }

    // The application keeps the modifiers of the last input event as the keys held: after a press with Control
    // or Shift, a later case's view would select as if the key were still down.
    void TearDown() override { QTest::keyRelease(&m_view, Qt::Key_Control); }

    QModelIndex Group(int row) const { return m_model.index(row, 0); }
    QModelIndex Child(int group, int row) const { return m_model.index(row, 0, Group(group)); }
    // The position holds for the tree's present layout only. Collapsing a group moves the rows
    // below it up, so it has to be taken after such a change.
    QPoint CentreOf(const QModelIndex& index) const { return m_view.visualRect(index).center(); }
    QPoint UpperOf(const QModelIndex& index) const { return m_view.visualRect(index).topLeft() + QPoint(20, 1); }
    // QRect's bottom is its last line of pixels: a row 20 pixels high that starts at 0 gives 19,
    // and the point lands at 18, still inside the row and not on the next one.
    QPoint LowerOf(const QModelIndex& index) const { return m_view.visualRect(index).bottomLeft() + QPoint(20, -1); }
    // Lies under no row only while the rows end more than five pixels above the bottom of the
    // viewport.
    QPoint EmptySpace() const { return QPoint(20, m_view.viewport()->height() - 5); }

    void Press(const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_view.viewport(), button, modifiers, pos);
        QTest::mouseRelease(m_view.viewport(), button, modifiers, pos);
    }

    // The order of selectedRows is nothing to rely on, so the names are sorted: comparisons say
    // what is selected, not in which order it was pressed. Each name occurs once in the tree.
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (const QModelIndex& index : m_view.selectionModel()->selectedRows())
        {
            names.push_back(index.data().toString().toStdString());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // A drop at `pos` of data carrying `format`.
    bool Drop(const QPoint& pos, const QString& format = QStringLiteral("Group/Stream"))
    {
        // The handler is called directly, with no enter or move event before it, so the answer is
        // that of dropEvent alone. The payload is empty; the format is what tells the cases apart.
        QMimeData data;
        data.setData(format, QByteArray());
        QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_view.dropEvent(&drop);
        return drop.isAccepted();
    }

    // Members are destroyed in reverse order: the view first, then the tester, then the model that
    // both of them point to.
    QStandardItemModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
    CTestGroupTreeView m_view;
};

TEST_F(CGroupTreeViewTest, APlainPressOnEmptySpaceChangesNothing)
{
    Press(CentreOf(Child(0, 0)));
    // Asserted, since the next checks prove nothing unless one resource is selected to begin with.
    ASSERT_EQ(Selected(), (std::vector<std::string>{"c0"}));
    Press(EmptySpace());
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c0"}));
    EXPECT_EQ(m_view.currentIndex(), Child(0, 0));
    // A right press clears the selection before the standard handling selects the row pressed.
    Press(CentreOf(Child(1, 1)), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d1"}));
    // With a modifier, only the left button counts.
    Press(CentreOf(Child(1, 2)), Qt::ControlModifier, Qt::RightButton);
    // d2 is pressed while d1 is selected, so either a cleared selection or a moved one would show.
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d1"}));
}

// The presses build on one another: d0 alone, c1 and G2 refused, d2 added, d0 taken out again,
// which leaves d2.
TEST_F(CGroupTreeViewTest, ControlTogglesSiblingsAndRefusesAnotherLevel)
{
    Press(CentreOf(Child(1, 0)));
    // c1 is a resource like d0 but lies in G0. The same depth is not enough; the rows must share a
    // parent.
    Press(CentreOf(Child(0, 1)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d0"}));
    Press(CentreOf(Group(2)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d0"}));
    Press(CentreOf(Child(1, 2)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d0", "d2"}));
    EXPECT_EQ(m_view.currentIndex(), Child(1, 2));
    Press(CentreOf(Child(1, 0)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d2"}));
    // In single selection Control does nothing on a resource.
    m_view.SetMultiSelectEnabled(false);
    // d1 is a sibling of the selected d2 and would join it with multiple selection on, so the mode
    // alone keeps it out.
    Press(CentreOf(Child(1, 1)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d2"}));
}

// With G0 current there is no resource whose siblings could be toggled. The press replaces the
// selection, so G0 does not stay selected beside d1.
TEST_F(CGroupTreeViewTest, ControlOnAResourceWhileAGroupIsCurrentStartsAFreshSelection)
{
    Press(CentreOf(Group(0)));
    Press(CentreOf(Child(1, 1)), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d1"}));
}

namespace
{
// A group tree that fails the case when an index of a deleted item is asked for its parent: Qt's own models
// read the freed item then, unseen by the leak checker.
using LiveItems = std::set<const QStandardItem*>;

// An item that is in the set while it lives; the set outlives the model, which deletes its items last.
class CLiveItem : public QStandardItem
{
public:
    // The set tracks addresses: an entry goes in when the item is built and comes out in the
    // destructor. It can thus tell whether a pointer still leads to an item without reading
    // through that pointer.
    CLiveItem(LiveItems& live, const QString& text) : QStandardItem(text), m_live(live) { m_live.insert(this); }
    ~CLiveItem() override { m_live.erase(this); }

private:
    LiveItems& m_live;
};

// Sits between the view and QStandardItemModel to catch stale indexes. It relies on the model's
// indexes carrying a pointer to the parent item: after a group is deleted, an index of one of its
// children carries a pointer that is missing from the set.
class CDeadIndexModel : public QStandardItemModel
{
public:
    explicit CDeadIndexModel(const LiveItems& live) : m_live(live) {}

    QModelIndex parent(const QModelIndex& child) const override
    {
        auto* holder = static_cast<QStandardItem*>(child.internalPointer());
        // The root item never enters the set, so top-level rows, whose pointer is the root, need
        // the exception. Invalid indexes go on to the base class, which returns an invalid parent
        // for them.
        if (child.isValid() && holder != invisibleRootItem() && m_live.count(holder) == 0)
        {
            ADD_FAILURE() << "the parent of a deleted item's index was asked for";
            // ADD_FAILURE marks the case as failed and carries on, so the method must return here:
            // the base class would read the deleted item.
            return QModelIndex();
        }
        return QStandardItemModel::parent(child);
    }

private:
    const LiveItems& m_live;
};
} // namespace

// Presses a resource, deletes its group, then presses with Control. A view that kept a plain index
// to the pressed row would then ask for the parent of a dead item, and the model reports it.
TEST(CGroupTreeViewPressTest, ControlAfterThePressedResourcesGroupWasDeletedTogglesNothing)
{
    // Declared before the model, hence destroyed after it: the items take themselves out of the
    // set while the model deletes them.
    LiveItems live;
    CDeadIndexModel model(live);
    for (int g = 0; g < 2; ++g)
    {
        auto* group = new CLiveItem(live, QStringLiteral("G%1").arg(g));
        group->setData(1, kNodeTypeRole);
        for (int c = 0; c < 2; ++c)
        {
            // Named by group and row: "10" is the first resource of G1.
            auto* item = new CLiveItem(live, QStringLiteral("%1%2").arg(g).arg(c));
            item->setData(6, kNodeTypeRole);
            group->appendRow(item);
        }
        model.appendRow(group);
    }
    CGroupTreeView view;
    view.setModel(&model);
    view.SetMultiSelectEnabled(true);
    view.resize(300, 400);
    view.show();
    view.expandAll();
    auto press = [&view](const QModelIndex& index, Qt::KeyboardModifiers modifiers)
    {
        const QPoint pos = view.visualRect(index).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, pos);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, modifiers, pos);
    };
    auto selected = [&view]
    {
        std::vector<std::string> names;
        for (const QModelIndex& index : view.selectionModel()->selectedRows())
        {
            names.push_back(index.data().toString().toStdString());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    // A resource of G1 is pressed, G1 is deleted from the page, the keys move the current row into G0.
    press(model.index(1, 0, model.index(1, 0)), Qt::NoModifier);
    // Deletes G1 with its two resources. Their entries leave the set, and an index kept from the
    // press now refers to a dead parent.
    model.removeRow(1);
    const QModelIndex g0 = model.index(0, 0);
    // Set by the program and not by a press: a resource of G0 is current and selected, while the
    // last press still belongs to the deleted group.
    view.setCurrentIndex(model.index(0, 0, g0));
    // The press was in a group that is gone: there is no level to stay within.
    press(model.index(1, 0, g0), Qt::ControlModifier);
    // "01" is not added although its sibling "00" is current and selected: being next to the
    // current row is not enough.
    EXPECT_EQ(selected(), (std::vector<std::string>{"00"}));
    // A plain press gives the level again.
    press(model.index(0, 0, g0), Qt::NoModifier);
    press(model.index(1, 0, g0), Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{"00", "01"}));
    // This case has no fixture, so it releases the key itself to keep Control from staying held
    // for later cases.
    QTest::keyRelease(&view, Qt::Key_Control);
}

TEST_F(CGroupTreeViewTest, ShiftSelectsTheGroupsInBetweenWithoutMovingTheCurrentGroup)
{
    Press(CentreOf(Group(0)));
    Press(CentreOf(Group(2)), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"G0", "G1", "G2"}));
    EXPECT_EQ(m_view.currentIndex(), Group(0));
    // clearSelection leaves the current index alone, so G0 is still where a range would start. d1
    // is on another level than the current group, and the press selects nothing.
    m_view.selectionModel()->clearSelection();
    Press(CentreOf(Child(1, 1)), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), std::vector<std::string>());
    // Empty space counts as row -1: every group up to the current one.
    m_view.setCurrentIndex(Group(1));
    // setCurrentIndex also selects the row; the selection is emptied so that what follows is the
    // work of the press alone.
    m_view.selectionModel()->clearSelection();
    Press(EmptySpace(), Qt::ShiftModifier);
    // Rows -1 to 1 hold the groups 0 and 1; G2 stays out.
    EXPECT_EQ(Selected(), (std::vector<std::string>{"G0", "G1"}));
}

// With d0 current, Shift on c0 is refused because c0 lies in another group, while Shift on d2
// takes in d1 on the way.
TEST_F(CGroupTreeViewTest, ShiftStaysWithinTheCurrentResourcesGroupAndNeedsACurrentRow)
{
    Press(CentreOf(Child(1, 0)));
    Press(CentreOf(Child(0, 0)), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d0"}));
    Press(CentreOf(Child(1, 2)), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"d0", "d1", "d2"}));

    // clear drops the current index as well as the selection, which clearSelection would not. The
    // next presses need a view with no current row.
    m_view.selectionModel()->clear();
    ASSERT_FALSE(m_view.currentIndex().isValid());
    Press(CentreOf(Group(2)), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), std::vector<std::string>());
    // Another modifier works only while nothing is current.
    Press(CentreOf(Group(1)), Qt::AltModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"G1"}));
    // The Alt press before this one made G1 current, so G2 is refused.
    Press(CentreOf(Group(2)), Qt::AltModifier);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"G1"}));
}

TEST_F(CGroupTreeViewTest, RightClicksDoubleClicksAndShiftKeysAreLeftToThePage)
{
    QSignalSpy right(&m_view, &CGroupTreeView::SignalItemRightClicked);
    QSignalSpy twice(&m_view, &CGroupTreeView::SignalItemDoubleClicked);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, CentreOf(Child(0, 1)));
    QApplication::sendEvent(m_view.viewport(), &menu);
    QContextMenuEvent empty(QContextMenuEvent::Mouse, EmptySpace());
    QApplication::sendEvent(m_view.viewport(), &empty);
    // Two menu events were sent, but the one over empty space has no item to name and is not
    // signalled.
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toModelIndex(), Child(0, 1));

    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(Group(1)));
    ASSERT_EQ(twice.count(), 1);
    EXPECT_EQ(twice.at(0).at(0).toModelIndex(), Group(1));
    // By default a QTreeView toggles an expandable row on a double click; here the group has to
    // stay open.
    EXPECT_TRUE(m_view.isExpanded(Group(1)));

    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(&m_view, &shiftDown);
    // Events are created accepted, so the view must have ignored this one itself. An ignored key
    // goes on to the parent widget.
    EXPECT_FALSE(shiftDown.isAccepted());
}

struct DropCase
{
    // Becomes part of the test name, so it has to be unique among the cases and free of spaces and
    // punctuation.
    const char* name;
    int iGroup; // the target: a group row, or the group of a resource
    int iChild; // -1 for the group itself
    bool bLower;
    bool bCollapseTarget;
    // Expected (row, parent row) pairs; empty when the drop must signal nothing.
    std::vector<Pair> fromOther;
};

// The case's name stands for it in test names.
void PrintTo(const DropCase& param, std::ostream* out)
{
    *out << param.name;
}

class CGroupTreeViewDropTest : public CGroupTreeViewTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(CGroupTreeViewDropTest, AForeignDropNamesTheTargetRowAndParent)
{
    const DropCase& param = GetParam();
    if (param.bCollapseTarget)
    {
        m_view.collapse(Group(param.iGroup));
    }
    const QModelIndex target = param.iChild < 0 ? Group(param.iGroup) : Child(param.iGroup, param.iChild);
    QSignalSpy other(&m_view, &CGroupTreeView::SignalDragDropFromOther);
    QSignalSpy own(&m_view, &CGroupTreeView::SignalDrop);
    // The drop is accepted in each case, also in the one that signals nothing.
    EXPECT_TRUE(Drop(param.bLower ? LowerOf(target) : UpperOf(target)));
    EXPECT_EQ(Pairs(other), param.fromOther);
    // No drag began in this view, so the signal for its own drags stays silent.
    EXPECT_EQ(own.count(), 0);
}

// d1 is row 1: its upper half means insert at 1, its lower half at 2. An open G1 takes the drop at
// 0, before d0, a closed one at 3, behind its three resources. The upper half of G1 means the end
// of G0, row 2 after c0 and c1. Above G0 there is no group to take the drop.
INSTANTIATE_TEST_SUITE_P(Positions, CGroupTreeViewDropTest,
                         ::testing::Values(DropCase{"UpperHalfOfAResource", 1, 1, false, false, {{1, 1}}},
                                           DropCase{"LowerHalfOfAResource", 1, 1, true, false, {{2, 1}}},
                                           DropCase{"LowerHalfOfAnExpandedGroup", 1, -1, true, false, {{0, 1}}},
                                           DropCase{"LowerHalfOfACollapsedGroup", 1, -1, true, true, {{3, 1}}},
                                           DropCase{
                                               "UpperHalfOfAGroupGoesToTheGroupAbove", 1, -1, false, true, {{2, 0}}},
                                           DropCase{"UpperHalfOfTheFirstGroup", 0, -1, false, false, {}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(CGroupTreeViewTest, DataWithoutTheMimeTypeIsRefusedEverywhere)
{
    QSignalSpy other(&m_view, &CGroupTreeView::SignalDragDropFromOther);
    QMimeData data;
    data.setData(QStringLiteral("text/plain"), QByteArray("x"));
    QDragEnterEvent enter(CentreOf(Group(0)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_view.dragEnterEvent(&enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(CentreOf(Group(0)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_view.dragMoveEvent(&move);
    EXPECT_FALSE(move.isAccepted());
    // The position itself is good: with the right format it gives (2, 1), so the format alone
    // causes the refusal.
    EXPECT_FALSE(Drop(LowerOf(Child(1, 1)), QStringLiteral("text/plain")));
    // Nothing lies under empty space.
    Drop(EmptySpace());
    EXPECT_EQ(other.count(), 0);

    QMimeData ours;
    ours.setData(QStringLiteral("Group/Stream"), QByteArray());
    QDragEnterEvent accepted(CentreOf(Group(0)), Qt::MoveAction, &ours, Qt::LeftButton, Qt::NoModifier);
    m_view.dragEnterEvent(&accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // A move is left to the standard handling, which asks the model: it takes its own format.
    const QString modelFormat = m_model.mimeTypes().first();
    // The view looks at its own mime type and the base class then asks the model, so a move passes
    // only with a format that suits both. Giving the view the model's format lets one piece of
    // data satisfy the two.
    m_view.SetMimeType(modelFormat);
    QMimeData model;
    model.setData(modelFormat, QByteArray());
    QDragMoveEvent moved(CentreOf(Group(0)), Qt::MoveAction, &model, Qt::LeftButton, Qt::NoModifier);
    m_view.dragMoveEvent(&moved);
    EXPECT_TRUE(moved.isAccepted());
    // Without a mime type no move is taken.
    m_view.SetMimeType(QString());
    // The data is the same as before and still suits the model; only the view's mime type has
    // changed, so the refusal comes from there.
    QDragMoveEvent refused(CentreOf(Group(0)), Qt::MoveAction, &model, Qt::LeftButton, Qt::NoModifier);
    m_view.dragMoveEvent(&refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(CGroupTreeViewTest, AGroupDraggedInsideTheViewCollapsesTheTreeAndDropsUnderTheRoot)
{
    if (!DragsRun())
    {
        GTEST_SKIP() << "drags need a display";
    }
    m_view.SetViewDragEnable(true);
    QSignalSpy own(&m_view, &CGroupTreeView::SignalDrop);
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(Group(0)));
    // A start value that differs from the expected empty payload, so a drag that was not found
    // shows in the check below.
    QByteArray carried("none");
    bool bPicture = false;
    MoveWhilePressed(m_view.viewport(), CentreOf(Group(0)),
                     [&]
                     {
                         EXPECT_FALSE(m_view.isExpanded(Group(1)));
                         // The drag is a child of the view while it runs, so its data and picture
                         // are copied out here, before it ends.
                         if (auto* drag = m_view.findChild<QDrag*>())
                         {
                             carried = drag->mimeData()->data(QStringLiteral("Group/Stream"));
                             bPicture = !drag->pixmap().isNull();
                         }
                         // The position is taken after the collapse, when G2 is the last of three
                         // rows. The lower half of row 2 means row 3, and groups go under the
                         // root, hence {3, -1}.
                         Drop(LowerOf(Group(2)));
                     });
    EXPECT_EQ(carried, QByteArray());
    EXPECT_TRUE(bPicture);
    EXPECT_EQ(Pairs(own), (std::vector<Pair>{{3, -1}}));
}

TEST_F(CGroupTreeViewTest, AGroupDraggedFromBelowAnExpandedGroupStillDropsAsAGroup)
{
    if (!DragsRun())
    {
        GTEST_SKIP() << "drags need a display";
    }
    m_view.SetViewDragEnable(true);
    QSignalSpy own(&m_view, &CGroupTreeView::SignalDrop);
    // G1 sits below G0's two resources; the collapse moves it up, away from the press.
    const QPoint from = CentreOf(Group(1));
    // Before the collapse G1 is the fourth visible row, after G0, c0 and c1. Afterwards three rows
    // are left and the pressed point lies below them all, so looking up the row at that point once
    // more would find nothing.
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    MoveWhilePressed(m_view.viewport(), from, [&] { Drop(LowerOf(Group(0))); });
    EXPECT_EQ(Pairs(own), (std::vector<Pair>{{1, -1}}));
}

TEST_F(CGroupTreeViewTest, AResourceDraggedInsideTheViewDropsBesideAResourceOrIntoAGroup)
{
    if (!DragsRun())
    {
        GTEST_SKIP() << "drags need a display";
    }
    m_view.SetViewDragEnable(true);
    QSignalSpy own(&m_view, &CGroupTreeView::SignalDrop);
    // The target is a function, so its position is worked out once the drag is running and fits
    // the layout of that moment.
    const auto dragTo = [this](const std::function<QPoint()>& target)
    {
        QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(Child(0, 0)));
        MoveWhilePressed(m_view.viewport(), CentreOf(Child(0, 0)), [&] { Drop(target()); });
        QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(Child(0, 0)));
    };
    dragTo([this] { return UpperOf(Child(1, 1)); });
    dragTo([this] { return UpperOf(Group(1)); });
    m_view.collapse(Group(1));
    dragTo([this] { return UpperOf(Group(1)); });
    // The upper half of d1 gives row 1. An open G1 takes the resource at its top, a closed one at
    // its end, row 3. A foreign drop on the upper half of the closed G1 goes to G0 instead; a
    // resource dragged inside the view goes into the group under the pointer.
    EXPECT_EQ(Pairs(own), (std::vector<Pair>{{1, 1}, {0, 1}, {3, 1}}));
}

TEST_F(CGroupTreeViewTest, NoDragStartsForAForbiddenGroupOrAnUnknownResource)
{
    if (!DragsRun())
    {
        GTEST_SKIP() << "drags need a display";
    }
    m_view.SetViewDragEnable(true);
    m_view.SetDragRootItemEnable(false);
    // Two reasons for refusing a drag are tried: G0 is a group, which the line above forbids, and
    // d0 now has a node type the view does not know.
    m_model.itemFromIndex(Child(1, 0))->setData(99, kNodeTypeRole);
    QSignalSpy own(&m_view, &CGroupTreeView::SignalDrop);
    QSignalSpy other(&m_view, &CGroupTreeView::SignalDragDropFromOther);
    for (const QModelIndex& pressed : {Group(0), Child(1, 0)})
    {
        QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(pressed));
        // No drag starts, so the drop runs from the fallback in MoveWhilePressed, after the move
        // has returned.
        MoveWhilePressed(m_view.viewport(), CentreOf(pressed), [&] { Drop(LowerOf(Child(1, 1))); });
        QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(pressed));
    }
    // A group drag would have collapsed the tree.
    EXPECT_TRUE(m_view.isExpanded(Group(1)));
    EXPECT_EQ(own.count(), 0);
    // Without a drag the drops came from nowhere in this view.
    EXPECT_EQ(other.count(), 2);
}

class CDragableTableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Door", "Gate", "Yard"})
        {
            m_model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        }
        m_view.setModel(&m_model);
        m_view.resize(300, 300);
        m_view.show();
    }

    // What a drag from a press at `pos` carries, "no drag" when none starts.
    QByteArray DragFrom(const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QByteArray carried("no drag");
        QTest::mousePress(m_view.viewport(), Qt::LeftButton, modifiers, pos);
        // MoveWhilePressed sends its move without modifiers, so a press with a key held needs its
        // own move, in the else branch, that carries the same modifiers.
        if (modifiers == Qt::NoModifier)
        {
            MoveWhilePressed(m_view.viewport(), pos,
                             [&]
                             {
                                 if (auto* drag = m_view.findChild<QDrag*>())
                                 {
                                     carried = drag->mimeData()->data(CDragableTableView::kMimeType);
                                     EXPECT_FALSE(drag->pixmap().isNull());
                                 }
                             });
        }
        else
        {
            const QPoint to = pos + QPoint(0, QApplication::startDragDistance() + 4);
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
            QApplication::sendEvent(m_view.viewport(), &move);
        }
        QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, modifiers, pos);
        return carried;
    }

    QStandardItemModel m_model;
    CDragableTableView m_view;
};

// The payload is the row number as text: Yard is row 2, so "2". The first drags work without any
// call to SetViewDragEnable; a held Shift or a disabled view stops them.
TEST_F(CDragableTableViewTest, TheDragCarriesThePressedRowOrMinusOneOffTheRows)
{
    if (!DragsRun())
    {
        GTEST_SKIP() << "drags need a display";
    }
    EXPECT_EQ(DragFrom(m_view.visualRect(m_model.index(2, 0)).center()), QByteArray("2"));
    EXPECT_EQ(DragFrom(QPoint(20, m_view.viewport()->height() - 10)), QByteArray("-1"));
    EXPECT_EQ(DragFrom(m_view.visualRect(m_model.index(1, 0)).center(), Qt::ShiftModifier), QByteArray("no drag"));
    m_view.SetViewDragEnable(false);
    EXPECT_EQ(DragFrom(m_view.visualRect(m_model.index(1, 0)).center()), QByteArray("no drag"));
}

class CTreeViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The model is filled but not yet given to the widget, because what SetModel sets off is
        // part of what the cases check.
        FillTree(m_model);
        m_widget.resize(300, 500);
        m_widget.show();
    }

    Vistrel::CExpandTreeView* Tree() const { return m_widget.GetTreeView(); }

    QStandardItemModel m_model;
    CTreeViewWidget m_widget;
};

TEST_F(CTreeViewWidgetTest, TheModelsFirstRowBecomesCurrentAndEverySelectionIsAnnounced)
{
    EXPECT_EQ(m_widget.objectName(), QStringLiteral("CTreeViewWidgetClass"));
    // The spy listens before SetModel, so the announcement of the first row is counted.
    QSignalSpy changed(&m_widget, &CTreeViewWidget::SignalCurrentIndexChanged);
    m_widget.SetModel(&m_model);
    EXPECT_EQ(m_widget.GetModel(), &m_model);
    EXPECT_EQ(m_widget.CurrentGroupViewIndex(), m_model.index(0, 0));
    ASSERT_EQ(changed.count(), 1);

    // SetCurrentIndex ignores an invalid index: G0 stays current and, as the count of 2 further
    // down shows, nothing is announced.
    m_widget.SetCurrentIndex(QModelIndex());
    EXPECT_EQ(m_widget.CurrentGroupViewIndex(), m_model.index(0, 0));
    m_widget.SetCurrentIndex(m_model.index(1, 0));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex(), m_model.index(1, 0));
    // SetCurrentGroupViewIndex, in contrast, takes the invalid index and leaves nothing current.
    m_widget.SetCurrentGroupViewIndex(QModelIndex());
    EXPECT_FALSE(m_widget.CurrentGroupViewIndex().isValid());

    // Without a model the old one stays in the tree but is no longer heard.
    const int before = changed.count();
    m_widget.SetModel(nullptr);
    EXPECT_EQ(m_widget.GetModel(), nullptr);
    EXPECT_EQ(Tree()->model(), &m_model);
    // The current row does change in the tree, so an unchanged count means that the widget has
    // stopped listening.
    Tree()->setCurrentIndex(m_model.index(2, 0));
    EXPECT_EQ(changed.count(), before);

    m_widget.SetTitle(QStringLiteral("Encoding Device"));
    auto* title = m_widget.findChild<QLabel*>(QStringLiteral("m_pLabelName"));
    EXPECT_EQ(title->text(), QStringLiteral("Encoding Device"));
    m_widget.SetTitleVisible(false);
    // isHidden tells of the label's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(title->isHidden());
}

TEST_F(CTreeViewWidgetTest, ADoubleClickIsPassedOnForOneSelectedResourceOnly)
{
    m_widget.SetModel(&m_model);
    // Extended mode lets two rows be selected together, which the last part of the case needs.
    Tree()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QSignalSpy twice(&m_widget, &CTreeViewWidget::SignalItemDoubleClicked);
    const QModelIndex resource = m_model.index(1, 0, m_model.index(1, 0));

    m_widget.SetCurrentGroupViewIndex(m_model.index(1, 0));
    m_widget.GroupDoubleClicked(m_model.index(1, 0));
    EXPECT_EQ(twice.count(), 0);

    m_widget.SetCurrentGroupViewIndex(resource);
    ASSERT_EQ(m_widget.SelectedIndexes().size(), 1);
    m_widget.GroupDoubleClicked(resource);
    ASSERT_EQ(twice.count(), 1);
    EXPECT_EQ(twice.at(0).at(0).toModelIndex(), resource);

    // Adds d0 and keeps d1. With two rows selected, the same call for the same resource is no
    // longer passed on.
    Tree()->selectionModel()->select(m_model.index(0, 0, m_model.index(1, 0)), QItemSelectionModel::Select);
    m_widget.GroupDoubleClicked(resource);
    EXPECT_EQ(twice.count(), 1);
}

TEST_F(CTreeViewWidgetTest, TheTreesDoubleClicksAndIndexListsReachThePageAndTheSearchLineClears)
{
    m_widget.SetModel(&m_model);
    QSignalSpy twice(&m_widget, &CTreeViewWidget::SignalItemDoubleClicked);
    // Collected by a lambda with typed parameters; a QSignalSpy would rely on the stream type
    // being known to Qt's meta-type system.
    std::vector<std::pair<QModelIndexList, tessel::Stream::StreamType>> lists;
    QObject::connect(&m_widget, &CTreeViewWidget::SignelModelIndexList, &m_widget,
                     [&lists](const QModelIndexList& indexes, tessel::Stream::StreamType stream)
                     { lists.emplace_back(indexes, stream); });
    const QModelIndex resource = m_model.index(1, 0, m_model.index(1, 0));
    // Needed for the double click to get through, as the widget asks for exactly one selected
    // resource.
    m_widget.SetCurrentGroupViewIndex(resource);
    // Raised on the tree instead of calling GroupDoubleClicked, to check the connection between
    // the two.
    emit Tree()->SignalDoubleClicked(resource);
    ASSERT_EQ(twice.count(), 1);
    EXPECT_EQ(twice.at(0).at(0).toModelIndex(), resource);

    emit Tree()->SignelModelIndexList(QModelIndexList{resource, m_model.index(0, 0)}, tessel::Stream::SUB_STREAM);
    ASSERT_EQ(lists.size(), 1U);
    EXPECT_EQ(lists[0].first, (QModelIndexList{resource, m_model.index(0, 0)}));
    EXPECT_EQ(lists[0].second, tessel::Stream::SUB_STREAM);

    auto* search = m_widget.findChild<OxelGUIToolkit::CLocationViewWidget*>(QStringLiteral("m_pLocationViewWidget"));
    ASSERT_NE(search, nullptr);
    // Filled first, so that the empty text afterwards is the work of ClearLocationView.
    search->SetFilterText(QStringLiteral("Camera"));
    m_widget.ClearLocationView();
    EXPECT_TRUE(search->GetFilterText().isEmpty());
}
} // namespace
