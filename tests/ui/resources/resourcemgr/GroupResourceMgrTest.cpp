// The group tree of the device management page on its own: what it tells the page about the current row, the
// right to manage groups, its menus, deletes, moves and drops, new groups, import results and name refreshes.
#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/AlarmInputNode.h"
#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include "tests/support/ScopeGuard.h"

#include <Tamber/Error.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/SiteEvent.h>

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <mutex>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Row numbers of the kind folders below a group, valid for the model that SetUp builds with these
// kinds switched on.
constexpr int kCameraFolder = 0;
constexpr int kAlarmInputFolder = 1;
constexpr int kAlarmOutputFolder = 2;
constexpr int kRegionFolder = 3;
constexpr int kDoorFolder = 4;
constexpr int kControllerFolder = 5;

// Puts a real page over a real logic model and drives it through the signals of its tree view. The
// tests then compare three things: the group manager's own order, the rows of the tree, and what
// the simulated dialogs and notices recorded.
class GroupResourceMgrTest : public CResourceMgrWorld
{
protected:
    void SetUp() override
    {
        CResourceMgrWorld::SetUp();
        Vistrel::LogicNodeParam param;
        param.bGroupNode = true;
        param.bCamera = true;
        param.bAlarmInput = true;
        param.bAllAlarmInputTypes = true;
        param.bAlarmOutput = true;
        param.bRegion = true;
        param.bDoor = true;
        param.bChannelController = true;
        m_pModel = std::make_unique<Vistrel::CLogicModel>(
            param, Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager(), nullptr);
        m_pPanel = MakePanel();
        // Attached before the model is handed in, because SetGroupMgrModel already emits a signal
        // that the first test reads with first().
        m_pSpy = std::make_unique<QSignalSpy>(m_pPanel.get(), &CGroupResourceMgr::SignalGroupResourceItemClicked);
        m_pPanel->SetGroupMgrModel(m_pModel.get());
        Settle();
    }

    // Releases the objects against their order of creation: the spy watches the page, and the page
    // was given a bare pointer to the model. All three go before the world beneath them is taken
    // down.
    void TearDown() override
    {
        m_pSpy.reset();
        m_pPanel.reset();
        m_pModel.reset();
        CResourceMgrWorld::TearDown();
    }

    // Separate from SetUp so that a test can change the user's rights and then build a second page
    // under them. The page has no model yet; the caller hands it in.
    std::unique_ptr<CGroupResourceMgr> MakePanel()
    {
        auto panel = std::make_unique<CGroupResourceMgr>(nullptr);
        panel->resize(300, 500);
        panel->show();
        return panel;
    }

    // Delivers the manager's notifications first and then runs the Qt events. A change made in the
    // manager shows in the tree only after this, so tests call it between the change and a look at
    // the rows.
    static void Settle()
    {
        DrainNotifications();
        ProcessEvents();
    }

    CGroupTreeView* View() const { return m_pPanel->m_pGroupTreeView; }
    QAbstractItemModel* Tree() const { return View()->model(); }
    QModelIndex GroupRow(int row) const { return Tree()->index(row, 0); }
    // Built anew on each call, since a plain QModelIndex must not be kept across a change of the
    // rows.
    QModelIndex Folder(int group, int folder) const { return Tree()->index(folder, 0, GroupRow(group)); }

    // Asks the manager and not the tree, so the order is that of the resource model even while the
    // tree has not caught up.
    static std::vector<std::string> Groups()
    {
        std::vector<CGroupManager::GroupRef> groups;
        Manager()->GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups)
        {
            names.push_back(group->GetName());
        }
        return names;
    }

    void MakeCurrent(const QModelIndex& index) { View()->setCurrentIndex(index); }

    // Replaces the selection with these rows of one parent; the first becomes current.
    void SelectRows(const std::vector<int>& rows, const QModelIndex& parent = QModelIndex())
    {
        QItemSelectionModel* selection = View()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
        {
            selection->select(Tree()->index(row, 0, parent), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // NoUpdate moves the current row without touching the selection just built. The list must
        // not be empty, because front() is read here.
        selection->setCurrentIndex(Tree()->index(rows.front(), 0, parent), QItemSelectionModel::NoUpdate);
    }

    // Looks an entry up by the text it shows, and gives nullptr if no entry has that text.
    QAction* GroupAction(const QString& text) const
    {
        for (QAction* action : View()->GetMenu()->actions())
        {
            if (action->text() == text)
            {
                return action;
            }
        }
        return nullptr;
    }

    // The enabled state of every entry of the group menu after a right click on the row, separator included.
    std::vector<bool> GroupMenuAfterRightClick(CGroupResourceMgr& panel, const QModelIndex& row)
    {
        // Emitting the view's signal stands in for the mouse. The flags are read straight
        // afterwards, in menu order, so position 3 is Move Up and position 4 is Move Down.
        emit panel.m_pGroupTreeView->SignalItemRightClicked(row);
        std::vector<bool> enabled;
        for (QAction* action : panel.m_pGroupTreeView->GetMenu()->actions())
        {
            enabled.push_back(action->isEnabled());
        }
        // Hidden again so that no popup stays open for the steps that follow.
        panel.m_pGroupTreeView->GetMenu()->hide();
        return enabled;
    }

    // The texts of the menus that run modally during the call; each is closed as soon as it shows.
    static std::vector<std::string> ModalMenusDuring(const std::function<void()>& call)
    {
        std::vector<std::string> shown;
        QTimer closer;
        closer.setInterval(5);
        // A modal menu blocks the caller but keeps an event loop running, and the timer fires
        // inside that loop. It copies the texts before it closes the menu, which lets the blocked
        // call return. If the call opens no menu, the list stays empty.
        QObject::connect(&closer, &QTimer::timeout,
                         [&shown]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (menu == nullptr)
                             {
                                 // No menu is showing at this tick, so the next one looks again.
                                 return;
                             }
                             for (QAction* action : menu->actions())
                             {
                                 shown.push_back(action->text().toStdString());
                             }
                             menu->close();
                         });
        // Has to run before the call, which does not come back while a menu is open.
        closer.start();
        // Stops the timer on every way out of the function, including an exception from the call.
        CScopeGuard stop([&closer] { closer.stop(); });
        call();
        return shown;
    }

    // Counts plain notices alone; notices of another kind, such as NoticeAndEvent or LastError,
    // add nothing.
    static int NoRightNotices()
    {
        int count = 0;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            count += notice.kind == VistrelSim::NoticeKind::Notice ? 1 : 0;
        }
        return count;
    }

    // Gives the recorded argument strings of one call in the order they were made. A WriteLog
    // entry starts with the log type, as in "102, " followed by an ID.
    static std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> calls;
        for (const auto& entry : Journal::Entries())
        {
            if (entry.name == name)
            {
                calls.push_back(entry.args);
            }
        }
        return calls;
    }

    // The group IDs the manager reported deleted, in order.
    std::vector<unsigned int> DeletedGroups()
    {
        DrainNotifications();
        std::vector<unsigned int> deleted;
        for (const std::string& line : m_managerRecorder.Lines())
        {
            // Lines of other events are passed over; the colon keeps a type such as 10 from
            // matching. In "1:12@" the '@' is at position 4, so two characters are taken from
            // position 2 and the ID is 12.
            if (line.rfind("1:", 0) == 0)
            {
                deleted.push_back(static_cast<unsigned int>(std::stoul(line.substr(2, line.find('@') - 2))));
            }
        }
        return deleted;
    }

    // Needs at least one recorded signal. The first value is the group ID and the second the kind,
    // which is -1 on a group row.
    std::pair<unsigned int, int> LastClicked() const
    {
        const QList<QVariant> last = m_pSpy->last();
        return {last.at(0).toUInt(), last.at(1).toInt()};
    }

    // Declared ahead of the page and the spy, so that even without TearDown it would be destroyed
    // after both.
    std::unique_ptr<Vistrel::CLogicModel> m_pModel;
    std::unique_ptr<CGroupResourceMgr> m_pPanel;
    std::unique_ptr<QSignalSpy> m_pSpy;
};

TEST_F(GroupResourceMgrTest, ThePageNamesTheCurrentGroupAndTheKindOfTheCurrentResourceRow)
{
    ASSERT_FALSE(m_pSpy->isEmpty());
    EXPECT_EQ(m_pSpy->first().at(0).toUInt(), kNone) << "nothing is current when the model is handed in";
    EXPECT_EQ(m_pSpy->first().at(1).toInt(), -1);
    ASSERT_EQ(Tree()->rowCount(), 1);
    EXPECT_EQ(GroupRow(0).data().toString(), "Gate");

    MakeCurrent(GroupRow(0));
    EXPECT_EQ(LastClicked(), std::make_pair(m_gate->GetID(), -1));
    // A folder row reports the group it lies in along with its own kind number, 2 for cameras and
    // 13 for regions, where the group row gave -1.
    MakeCurrent(Folder(0, kCameraFolder));
    EXPECT_EQ(LastClicked(), std::make_pair(m_gate->GetID(), 2));
    MakeCurrent(Folder(0, kRegionFolder));
    EXPECT_EQ(LastClicked(), std::make_pair(m_gate->GetID(), 13));
    EXPECT_EQ(m_pPanel->GroupID(GroupRow(0)), m_gate->GetID());
    // An invalid index is accepted and belongs to no group.
    EXPECT_EQ(m_pPanel->GroupID(QModelIndex()), kNone);
}

TEST_F(GroupResourceMgrTest, WithoutTheGroupRightNothingChangesAndASwitchDisablesTheButtons)
{
    // The rights are emptied before this second page is built. The page from SetUp was built with
    // the right in place, so the test can compare a page that lacked it from the start with one
    // that loses it later.
    m_users.m_rights = {};
    std::unique_ptr<CGroupResourceMgr> panel = MakePanel();
    panel->SetGroupMgrModel(m_pModel.get());
    Settle();
    EXPECT_FALSE(panel->m_pGroupTreeView->dragEnabled());
    auto* add = panel->findChild<QToolButton*>("m_pAddGroupBtn");
    auto* remove = panel->findChild<QToolButton*>("m_pDeleteGroupBtn");
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(add->isEnabled()) << "construction alone leaves the buttons on";
    EXPECT_TRUE(remove->isEnabled());

    // Taken from this page's own view, because an index is valid only for the model that made it.
    const QModelIndex gate = panel->m_pGroupTreeView->model()->index(0, 0);
    EXPECT_THAT(GroupMenuAfterRightClick(*panel, gate),
                ElementsAre(true, true, false, false, false, false, false, false))
        << "only the view's own two entries";
    const QModelIndex cameras = panel->m_pGroupTreeView->model()->index(kCameraFolder, 0, gate);
    EXPECT_THAT(ModalMenusDuring([&] { emit panel->m_pGroupTreeView->SignalItemRightClicked(cameras); }), IsEmpty());

    // The row is made current and also selected, so the remove button has a target and the missing
    // right is the one reason for it to stop.
    panel->m_pGroupTreeView->setCurrentIndex(gate);
    panel->m_pGroupTreeView->selectionModel()->select(gate, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Any question would be confirmed. If a button got past the check for the right, the group
    // list would change and the test would notice.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    add->click();
    remove->click();
    EXPECT_EQ(NoRightNotices(), 2) << "each button ends at the refusal notice";
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(Groups(), ElementsAre("Gate"));

    // Losing the right through a user switch also disables the two buttons, which construction
    // without the right did not do.
    panel->UpdateAfterSwitchUser(false);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    m_pPanel->UpdateAfterSwitchUser(false);
    EXPECT_FALSE(View()->dragEnabled());
    EXPECT_THAT(GroupMenuAfterRightClick(*m_pPanel, GroupRow(0)),
                ElementsAre(true, true, false, false, false, false, false, false));
    // The flag passed in decides here: m_rights is still empty, and dragging is switched on all
    // the same.
    m_pPanel->UpdateAfterSwitchUser(true);
    EXPECT_TRUE(View()->dragEnabled());
}

TEST_F(GroupResourceMgrTest, MoveUpIsOffOnTheFirstGroupAndMoveDownOnTheLast)
{
    // Entries: the view's two, the separator, Move Up, Move Down, New, Rename, Delete.
    EXPECT_THAT(GroupMenuAfterRightClick(*m_pPanel, GroupRow(0)),
                ElementsAre(true, true, true, false, false, true, true, true))
        << "the only group";
    // Three groups give one row for each remaining case: the first lacks Move Up, the middle one
    // has both, and the last lacks Move Down.
    NewGroup("B");
    NewGroup("C");
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 3);
    EXPECT_THAT(GroupMenuAfterRightClick(*m_pPanel, GroupRow(0)),
                ElementsAre(true, true, true, false, true, true, true, true));
    EXPECT_THAT(GroupMenuAfterRightClick(*m_pPanel, GroupRow(1)),
                ElementsAre(true, true, true, true, true, true, true, true));
    EXPECT_THAT(GroupMenuAfterRightClick(*m_pPanel, GroupRow(2)),
                ElementsAre(true, true, true, true, false, true, true, true));

    // The menu actions work on the current row, so it is set explicitly. Moving C up turns Gate,
    // B, C into Gate, C, B, and the current row follows C.
    MakeCurrent(GroupRow(2));
    GroupAction("Move Up")->trigger();
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("Gate", "C", "B"));
    EXPECT_EQ(View()->currentIndex().data().toString(), "C");
}

TEST_F(GroupResourceMgrTest, DeleteFromTheMenuAsksFirstAndMakesTheFirstRowCurrent)
{
    NewGroup("B");
    Settle();
    MakeCurrent(GroupRow(1));
    // Answers are taken one per question. This Cancel is used up by the first delete, and the
    // Confirm pushed further down serves the second.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    GroupAction("Delete")->trigger();
    Settle();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "This operation will delete all resources in the group, are you sure to delete?");
    EXPECT_THAT(Groups(), ElementsAre("Gate", "B"));
    // A cancelled delete leaves the current row where it was, unlike a done one, which moves it to
    // the first row.
    EXPECT_EQ(View()->currentIndex(), GroupRow(1));

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    GroupAction("Delete")->trigger();
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("Gate"));
    EXPECT_EQ(View()->currentIndex(), GroupRow(0));
    const std::vector<std::string> logs = Calls("WriteLog");
    // The journal is not cleared between the two attempts, so a count of one shows both that the
    // confirmed delete was logged and that the cancelled one was not.
    EXPECT_EQ(
        std::count_if(logs.begin(), logs.end(), [](const std::string& log) { return log.rfind("102, ", 0) == 0; }), 1);
}

TEST_F(GroupResourceMgrTest, TheDeleteIconOfAGroupRowDeletesItAfterTheQuestionOnlyWithTheRight)
{
    NewGroup("B");
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 2);
    EXPECT_EQ(GroupRow(1).data(OxelGUIToolkit::RightPixmapToolTipRole).toString(), "Delete");
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // Taken away after the page was built, so the click itself must check the right and not rely
    // on what held at construction. With Confirm as the standing answer, nothing else would stop
    // the delete.
    m_users.m_rights = {};
    emit View()->SignalClicked(GroupRow(1), OxelGUIToolkit::RightPixmapRole);
    Settle();
    EXPECT_EQ(NoRightNotices(), 1);
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(Groups(), ElementsAre("Gate", "B"));

    // Gives the right back, and the same click now leads to the question.
    m_users.m_rights = {301};
    emit View()->SignalClicked(GroupRow(1), OxelGUIToolkit::RightPixmapRole);
    EXPECT_THAT(Groups(), ElementsAre("Gate", "B")) << "the click arrives after the view's own handling";
    Settle();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_THAT(Groups(), ElementsAre("Gate"));
    EXPECT_EQ(View()->currentIndex(), GroupRow(0));
}

// The click reaches the page after the tree has handled its mouse event, and the tree's own update may be
// waiting in the queue before it: rows the tree loses meanwhile do not turn it into a click on another group,
// and a row that went meanwhile deletes nothing.
TEST_F(GroupResourceMgrTest, TheDeleteIconDeletesTheClickedGroupEvenWhenRowsGoBeforeTheClickArrives)
{
    NewGroup("B");
    NewGroup("C");
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 3);
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // The rows are to be removed behind the page's back, which needs the concrete item model and
    // not just its abstract interface.
    auto* tree = qobject_cast<QStandardItemModel*>(Tree());
    ASSERT_NE(tree, nullptr);

    emit View()->SignalClicked(GroupRow(1), OxelGUIToolkit::RightPixmapRole);
    // Removes Gate's row from the tree alone; the manager keeps the group. B slides from row 1 to
    // row 0 and C to row 1, so a handler that remembered the bare row number would delete C.
    tree->removeRow(0);
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("Gate", "C")) << "B's icon was clicked";
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);

    Settle();
    // Gate and C are both expected as rows again, although Gate's row was removed by hand above.
    ASSERT_EQ(Tree()->rowCount(), 2);
    emit View()->SignalClicked(GroupRow(1), OxelGUIToolkit::RightPixmapRole);
    // This time the clicked row itself goes. The pending click has no group left, so it must not
    // fall on a neighbour, and the number of questions stays at one.
    tree->removeRow(1);
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("Gate", "C")) << "the clicked row went before the click arrived";
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
}

TEST_F(GroupResourceMgrTest, ABatchDeleteAsksOnceAndDeletesFromTheBottomOfTheSelection)
{
    // Holds the group IDs by row: ids[0] is Gate and ids[5] is G5, so the row numbers selected
    // below can be used as indexes.
    std::vector<unsigned int> ids{m_gate->GetID()};
    for (const char* name : {"G1", "G2", "G3", "G4", "G5"})
    {
        ids.push_back(NewGroup(name)->GetID());
    }
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 6);
    auto* remove = m_pPanel->findChild<QToolButton*>("m_pDeleteGroupBtn");

    // Resource rows only: no question, nothing deleted.
    SelectRows({kCameraFolder, kRegionFolder}, GroupRow(0));
    remove->click();
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());

    // Selected out of order on purpose. Working from the bottom, rows 5, 3 and 2 keep their
    // numbers until their turn; deleting row 2 first would move row 3 up to 2 and row 5 up to 4.
    SelectRows({2, 5, 3});
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    remove->click();
    // One question covers all three groups, so the single Confirm pushed above is enough.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_THAT(DeletedGroups(), ElementsAre(ids[5], ids[3], ids[2]));
    EXPECT_THAT(Groups(), ElementsAre("Gate", "G1", "G4"));
}

struct DragCase
{
    const char* name;
    // Row numbers under the given parent that are selected before the drop.
    std::vector<int> dragged;
    // The row before which the dragged groups land. A value equal to the number of rows means
    // behind the last one.
    int target;
    // -1 for a drop between groups; otherwise the row of the group whose folders are dragged.
    int parent;
    // The names of the groups expected in the manager after the drop.
    std::vector<std::string> order;
};

// Found by gtest through the type's namespace, so a failing case prints its name and not the whole
// struct.
void PrintTo(const DragCase& drag, std::ostream* os)
{
    *os << drag.name;
}

class GroupResourceMgrDragTest : public GroupResourceMgrTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(GroupResourceMgrDragTest, DroppedGroupsLandBeforeTheTargetInTheirOrder)
{
    // Renames the world's own group so that the four groups read A, B, C, D and an expected order
    // can be seen at a glance.
    ASSERT_TRUE(m_gate->SetName("A"));
    NewGroup("B");
    NewGroup("C");
    NewGroup("D");
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 4);
    const DragCase& drag = GetParam();
    // Chooses the rows to match the drop: top-level groups for -1, otherwise folders of the first
    // group.
    if (drag.parent == -1)
    {
        SelectRows(drag.dragged);
    }
    else
    {
        SelectRows(drag.dragged, GroupRow(0));
    }
    // Stands in for the mouse gesture: the page works out what was dragged from the selection and
    // receives just the target from the signal.
    emit View()->SignalDrop(drag.target, drag.parent);
    Settle();
    EXPECT_THAT(Groups(), ElementsAreArray(drag.order));
}

// In the first case A and B go before row 3, which is D, giving C, A, B, D with their own order
// kept. Target 4 lies behind the last of four rows, so A moves to the end. Dragging a folder
// leaves the order of the groups as it was.
INSTANTIATE_TEST_SUITE_P(
    Drops, GroupResourceMgrDragTest,
    ::testing::Values(DragCase{"TwoOntoTheUpperHalfOfTheLast", {0, 1}, 3, -1, {"C", "A", "B", "D"}},
                      DragCase{"TheLastOntoTheUpperHalfOfTheSecond", {3}, 1, -1, {"A", "D", "B", "C"}},
                      DragCase{"TheFirstBelowTheLast", {0}, 4, -1, {"B", "C", "D", "A"}},
                      DragCase{"AResourceRow", {kCameraFolder}, 0, 0, {"A", "B", "C", "D"}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(GroupResourceMgrTest, ANewGroupBecomesCurrentOnceItsRowIsInserted)
{
    MakeCurrent(GroupRow(0));
    // The action runs on the dialog before the pushed answer closes it, which is how the name gets
    // typed. The click below returns when the dialog is done, so both must be queued beforehand.
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QLineEdit*>("m_pEditName")->setText(QStringLiteral("Lobby")); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pPanel->findChild<QToolButton*>("m_pAddGroupBtn")->click();
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Add Group");
    // The manager holds the new group as soon as the dialog closes, while the tree learns of it
    // through a notification. The page can therefore make the row current only when it has been
    // inserted.
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Lobby"));
    EXPECT_EQ(View()->currentIndex(), GroupRow(0)) << "the row is not there yet";
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 2);
    EXPECT_EQ(View()->currentIndex(), GroupRow(1));
    // The change of the current row is also announced to the page's listeners, with the ID of the
    // new group.
    EXPECT_EQ(LastClicked().first, Manager()->FindGroupByName("Lobby")->GetID());
}

TEST_F(GroupResourceMgrTest, ADoubleClickRenamesAGroupButNotAResourceRow)
{
    // The standing answer for dialogs that have none pushed. The Confirm pushed later is used
    // ahead of it, otherwise the rename would not go through.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    emit View()->SignalItemDoubleClicked(Folder(0, kCameraFolder));
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());

    QString prefilled;
    // First records what the dialog offered and then types a padded name. The outer blanks must go
    // while the one inside stays, so "  North Gate " becomes "North Gate".
    OxelGUIToolkitSim::PushAction(
        [&prefilled](QDialog& dialog)
        {
            auto* edit = dialog.findChild<QLineEdit*>("m_pEditName");
            prefilled = edit->text();
            edit->setText(QStringLiteral("  North Gate "));
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    emit View()->SignalItemDoubleClicked(GroupRow(0));
    EXPECT_EQ(prefilled, "Gate");
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Modify Group");
    EXPECT_THAT(Groups(), ElementsAre("North Gate"));
}

// The module may hand the model in again: the page keeps its tree model and is bound to everything once.
TEST_F(GroupResourceMgrTest, HandingTheModelInAgainBindsTheTreeAndTheResultsOnce)
{
    QAbstractItemModel* before = Tree();
    // Taking the model away and handing it back is the point where connections could pile up. The
    // checks that follow each count one effect, which would come twice if something were bound
    // twice.
    m_pPanel->SetGroupMgrModel(nullptr);
    m_pPanel->SetGroupMgrModel(m_pModel.get());
    Settle();
    EXPECT_EQ(Tree(), before);

    // Drops the signals caused by the rebinding itself, so that the count below covers one change
    // of the current row.
    m_pSpy->clear();
    MakeCurrent(GroupRow(0));
    EXPECT_EQ(m_pSpy->count(), 1) << "one selection signal per change";

    IGroupManagerObserver::Param param;
    param.vecCameraIDs = {1};
    // Clears the earlier notices, for the same reason.
    VistrelSim::Reset();
    emit m_pModel->SignalSiteEvent(Vistrel::CSiteEvent(7, param));
    EXPECT_EQ(VistrelSim::Notices().size(), 1u) << "one notice per import result";

    // Serves as the context of the connection below. When it is destroyed the connection ends, so
    // the lambda cannot run after the local counter is gone.
    QObject rows;
    int inserted = 0;
    // Counts insertions at the top level alone. The folders of a new group arrive under a valid
    // parent and would otherwise raise the number.
    QObject::connect(Tree(), &QAbstractItemModel::rowsInserted, &rows,
                     [&inserted](const QModelIndex& parent) { inserted += parent.isValid() ? 0 : 1; });
    NewGroup("B");
    Settle();
    ASSERT_EQ(inserted, 1);
    EXPECT_EQ(View()->currentIndex(), GroupRow(1));
}

// Each entry of the group menu runs its own action on the current row. A moved group stays current, so that
// moving it again moves it on rather than back.
TEST_F(GroupResourceMgrTest, EachMenuEntryRunsItsActionOnTheCurrentRowAndAMovedGroupStaysCurrent)
{
    NewGroup("B");
    NewGroup("C");
    Settle();
    MakeCurrent(GroupRow(0));
    // Gate goes from row 0 to 1 and then to 2, and Move Up brings it back to 1. If the current row
    // stayed at a number instead of following Gate, the second Move Down would act on another
    // group.
    GroupAction("Move Down")->trigger();
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("B", "Gate", "C"));
    EXPECT_EQ(View()->currentIndex().data().toString(), "Gate");
    GroupAction("Move Down")->trigger();
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("B", "C", "Gate"));
    EXPECT_EQ(View()->currentIndex().data().toString(), "Gate");
    GroupAction("Move Up")->trigger();
    Settle();
    EXPECT_THAT(Groups(), ElementsAre("B", "Gate", "C"));
    EXPECT_EQ(View()->currentIndex().data().toString(), "Gate");

    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    QString prefilled;
    // Runs on the first dialog that opens, which is the one for Rename, so the text recorded is
    // the name offered there.
    OxelGUIToolkitSim::PushAction([&prefilled](QDialog& dialog)
                                  { prefilled = dialog.findChild<QLineEdit*>("m_pEditName")->text(); });
    GroupAction("Rename")->trigger();
    GroupAction("New")->trigger();
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, "Modify Group");
    EXPECT_EQ(prefilled, "Gate");
    EXPECT_EQ(dialogs[1].title, "Add Group");
    // Both dialogs were cancelled, so neither the rename nor the new group may have reached the
    // manager.
    EXPECT_THAT(Groups(), ElementsAre("B", "Gate", "C"));
}

struct ResourceMenuCase
{
    int folder;
    // The entries expected in the menu; an empty list means that no menu opens.
    std::vector<std::string> menu;
};

TEST_F(GroupResourceMgrTest, ResourceRowsOfferTheNameRefreshOfTheirKind)
{
    const ResourceMenuCase cases[] = {{kCameraFolder, {"Update Camera Name"}},
                                      {kAlarmInputFolder, {"Update Alarm Input Name"}},
                                      {kRegionFolder, {"Update Region Name"}},
                                      {kAlarmOutputFolder, {}},
                                      {kDoorFolder, {}},
                                      {kControllerFolder, {}}};
    // One loop covers all six folders, and the message names the folder because a bare mismatch
    // would not tell which of them failed.
    for (const ResourceMenuCase& each : cases)
    {
        const QModelIndex row = Folder(0, each.folder);
        EXPECT_THAT(ModalMenusDuring([&] { emit View()->SignalItemRightClicked(row); }), ElementsAreArray(each.menu))
            << "folder " << each.folder;
    }
}

TEST_F(GroupResourceMgrTest, GroupsOfOtherMakersOpenNoResourceMenu)
{
    // The second argument is what sets this group apart from the others. Its camera folder would
    // offer "Update Camera Name" in an ordinary group, as the test above shows.
    GroupRef transit = Manager()->CreateGroup("Transit", true, kEnd);
    ASSERT_TRUE(transit);
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 2);
    EXPECT_THAT(ModalMenusDuring([&] { emit View()->SignalItemRightClicked(Folder(1, kCameraFolder)); }), IsEmpty());
    transit = GroupRef();
}

struct ResultCase
{
    const char* name;
    // The event number given to CSiteEvent. The cases use 7 for an import that finished and 8 for
    // one that failed.
    int state;
    // The error code within module 0; with 0 there is no error text in the notice.
    int code;
    // Imported cameras. With state 7 and code 0, a single ID decides between "Import succeed!" and
    // the text for nothing to import.
    std::vector<unsigned int> cameras;
    // Names listed ahead of those in failedRegions.
    std::vector<std::string> failedCameras;
    std::vector<std::string> failedRegions;
    VistrelSim::NoticeKind kind;
    // "<error>" stands for the error text of the code.
    std::string text;
};

void PrintTo(const ResultCase& result, std::ostream* os)
{
    *os << result.name;
}

class GroupResourceMgrResultTest : public GroupResourceMgrTest, public ::testing::WithParamInterface<ResultCase>
{
};

// Emits the model's event directly, so the wording of the notice is tested without running an
// import.
TEST_P(GroupResourceMgrResultTest, EachImportResultShowsOneNotice)
{
    const ResultCase& result = GetParam();
    IGroupManagerObserver::Param param;
    param.stError.module = 0;
    param.stError.code = result.code;
    param.vecCameraIDs = result.cameras;
    for (const std::string& name : result.failedCameras)
    {
        AbstractChannelStruct channel;
        channel.strChannelName = name;
        param.vecFailedChannels.push_back(channel);
    }
    for (const std::string& name : result.failedRegions)
    {
        AbstractRegionStruct region;
        region.strRegionName = name;
        param.vecFailedRegions.push_back(region);
    }
    // Leaves the notices of the setup out of the count below.
    VistrelSim::Reset();
    emit m_pModel->SignalSiteEvent(Vistrel::CSiteEvent(result.state, param));
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, result.kind);
    QString expected = QString::fromStdString(result.text);
    // The text is fetched from the facade while the test runs, so the cases do not depend on its
    // wording. Where the expected text has no placeholder, the call changes nothing.
    expected.replace(QStringLiteral("<error>"), m_pFacade->GetErrorInfoByCode(0, result.code));
    EXPECT_EQ(notices[0].text, expected);
}

// The text is put together in parts. State 8 starts it with "Import failed!", a code other than 0
// adds the error text, and failed names follow "Failed list:" on a line each. State 7 with code 5,
// channel "A" and region "Z" therefore gives the error text and then A and Z, without "Import
// failed!".
INSTANTIATE_TEST_SUITE_P(
    Results, GroupResourceMgrResultTest,
    ::testing::Values(
        ResultCase{"NothingImported",
                   7,
                   0,
                   {},
                   {},
                   {},
                   VistrelSim::NoticeKind::Notice,
                   "There is no resource to be imported."},
        ResultCase{"OneCamera", 7, 0, {1}, {}, {}, VistrelSim::NoticeKind::Notice, "Import succeed!"},
        ResultCase{"FailedWithTwoNames",
                   8,
                   5,
                   {},
                   {"A", "B"},
                   {},
                   VistrelSim::NoticeKind::NoticeAndEvent,
                   "Import failed! <error> Failed list:\nA\nB"},
        ResultCase{"FinishedWithAnError",
                   7,
                   5,
                   {1},
                   {"A"},
                   {"Z"},
                   VistrelSim::NoticeKind::NoticeAndEvent,
                   "<error> Failed list:\nA\nZ"},
        ResultCase{"FailedWithoutCode", 8, 0, {}, {}, {}, VistrelSim::NoticeKind::NoticeAndEvent, "Import failed!"},
        ResultCase{"FailedWithoutCodeWithNames",
                   8,
                   0,
                   {},
                   {},
                   {"Z"},
                   VistrelSim::NoticeKind::NoticeAndEvent,
                   "Import failed! Failed list:\nZ"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// Feeds one finished import that mixes known and unknown IDs. It checks the logs and the linkage
// together, since both have to skip the same unknown entries.
TEST_F(GroupResourceMgrTest, ImportedCamerasAndAlarmInputsGetTheDefaultLinkageAndTheirLogs)
{
    IGroupManagerObserver::Param param;
    param.stError.code = 0;
    // Naming a created group is what adds the log of type 100 in front of the imports.
    param.strCreatedGroupName = "Gate";
    // IDs the UI data controller does not know are left out of the logs and of the linkage.
    param.vecCameraIDs = {m_cameras[0], 4242, m_cameras[1]};
    param.vecAlarmInputIDs = {4243, m_inputs[0]};
    param.vecRegionIDs = {m_region, 4244};
    // The world has already created nodes, and their calls must not mix with those of the import.
    Journal::Clear();
    emit m_pModel->SignalSiteEvent(Vistrel::CSiteEvent(7, param));

    // Compared as a whole sequence: the order counts as well as the values, and the last call has
    // to be the one with 0.
    EXPECT_THAT(Calls("SetImportProcess"), ElementsAre("1", "2", "1", "2", "0"));
    // The created group first, then each camera, alarm input and zone found.
    EXPECT_THAT(Calls("WriteLog"),
                ElementsAre("100, " + std::to_string(kNone), "103, " + std::to_string(m_cameras[0]),
                            "103, " + std::to_string(m_cameras[1]), "103, " + std::to_string(m_inputs[0]),
                            "103, " + std::to_string(m_region)));

    // Pairs of event type and expected sound ID. The five types at the front use sound 2 and the
    // remaining ones sound 1.
    const std::pair<int, unsigned int> expected[] = {
        {10, 2}, {13, 2},  {102, 2}, {103, 2}, {105, 2}, {11, 1},  {12, 1},  {100, 1}, {101, 1}, {104, 1},
        {15, 1}, {106, 1}, {107, 1}, {108, 1}, {109, 1}, {110, 1}, {111, 1}, {112, 1}, {113, 1}};
    // Both known cameras are checked, which also shows that the unknown ID between them did not
    // end the work early.
    for (unsigned int cameraID : {m_cameras[0], m_cameras[1]})
    {
        const CameraRef camera = Manager()->FindCameraByID(cameraID);
        ASSERT_TRUE(camera);
        for (const auto& [type, sound] : expected)
        {
            // A fresh struct for each type, so that nothing read for the previous type can make a
            // missing setting look present.
            TriggerActionStruct action;
            ASSERT_TRUE(camera->GetEvent(action, static_cast<Event::EventType>(type))) << type;
            EXPECT_TRUE(action.TriggerAlarmSound);
            EXPECT_EQ(action.TriggerSoundID, sound) << type;
            EXPECT_TRUE(action.TriggerSendEmail && action.TriggerEMap && action.TriggerVideo && action.TriggerTVWall);
            // The linked camera is the one that raises the event, so two cameras must not end up
            // with the same ID here.
            EXPECT_EQ(action.TriggerCameraID, cameraID);
        }
    }
    auto input = Manager()->FindAlarmInputNodeByID(m_inputs[0]);
    ASSERT_TRUE(input);
    TriggerActionStruct action;
    // An alarm input is checked for event type 0 alone. It has no picture of its own, so its
    // linked camera is kNone, and its sound is 3.
    ASSERT_TRUE(input->GetEvent(action, static_cast<Event::EventType>(0)));
    EXPECT_EQ(action.TriggerSoundID, 3u);
    EXPECT_EQ(action.TriggerCameraID, kNone);
}

TEST_F(GroupResourceMgrTest, TheCameraNameRefreshLogsEachSuccessAndListsTheFailuresInOneNotice)
{
    GroupRef hall = NewGroup("Hall");
    // The three channels stand for the three outcomes: r1 can be renamed, r2 refuses the new name,
    // and r3 has a channel type for which the refresh leaves neither a log nor a failure.
    auto fresh = AddChannel("r1", 31);
    auto stuck = AddChannel("r2", 32);
    auto mirror = AddChannel("r3", 33);
    fresh->stRecord.strChannelName = "Door";
    stuck->bNameUpdatable = false;
    mirror->stRecord.iChannelType = 2;
    std::vector<unsigned int> ids;
    for (const char* guid : {"r1", "r2", "r3"})
    {
        CameraRef camera = Create(hall, guid);
        ASSERT_TRUE(camera);
        ids.push_back(camera->GetID());
    }
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 2);
    // Read before the refresh, as this is the name the failure line has to show.
    const std::string stuckName = Manager()->FindCameraByID(ids[1])->GetCameraName();
    // Creating the cameras may have left calls and notices behind; both records are emptied so
    // that what follows comes from the refresh.
    Journal::Clear();
    VistrelSim::Reset();
    // A refresh that fails without a reason of its own does not show the reason of an earlier refusal.
    Tamber::Error::SetLastError(0, 210);

    m_pPanel->UpdateName(Folder(1, kCameraFolder));

    // Exactly one log: r2 failed, and r3 must not appear as a success either.
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("104, " + std::to_string(ids[0])));
    EXPECT_THAT(Manager()->FindCameraByID(ids[0])->GetCameraName(), ::testing::StartsWith("Door_"));
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    // The reason shown is that of code 1, not of the 210 set before the call.
    EXPECT_EQ(notices[0].text, QStringLiteral("Update camera name failed! Failed list:\n") +
                                   QString::fromStdString(stuckName) + ": " + m_pFacade->GetErrorInfoByCode(0, 1));
    // The heading ends with the one line break allowed, so a second failure, for example for r3,
    // would raise the count.
    EXPECT_EQ(notices[0].text.count('\n'), 1) << "one line per failure";
    hall = GroupRef();
}
TEST_F(GroupResourceMgrTest, ATickedDeviceOfTheMakerIsImportedByItsGUIDBehindTheWait)
{
    // Emitted by the worker on a pool thread, read here once the wait has ended.
    std::mutex mutex;
    std::vector<std::string> imports;
    // With a direct connection the lambda runs on the thread that emits, here the worker's. A
    // queued one would wait for this thread's event loop and might arrive after the list has been
    // compared. That is also why the list needs the mutex.
    const QMetaObject::Connection recording = QObject::connect(
        m_pPanel.get(), &CGroupResourceMgr::SignalDeviceToGroup, m_pPanel.get(),
        [&](ID deviceID, const StrGUID& guid, const std::string& pluginID, Device::DeviceCategory category)
        {
            std::lock_guard<std::mutex> lock(mutex);
            imports.push_back(std::to_string(deviceID) + " " + guid + " " + pluginID + " " +
                              std::to_string(static_cast<int>(category)));
        },
        Qt::DirectConnection);
    // Declared after the mutex and the list, so it runs before they are destroyed. The page
    // outlives the test body and must not keep a lambda that refers to them.
    CScopeGuard disconnect([&recording] { QObject::disconnect(recording); });
    // Builds an action for the dialog: it turns on the import checkbox and then ticks the device
    // whose GUID was given. The GUID is captured as a pointer, so a string literal must be passed.
    const auto tick = [](const char* guid)
    {
        return [guid](QDialog& dialog)
        {
            dialog.findChild<QCheckBox*>("m_pCheckbox")->setChecked(true);
            QAbstractItemModel* devices = dialog.findChild<QAbstractItemView*>("m_pTableView")->model();
            for (int row = 0; row < devices->rowCount(); ++row)
            {
                const QModelIndex device = devices->index(row, 0);
                // Role 715 of the first column holds the GUID by which a row is recognised.
                if (device.data(715).toString() == QLatin1String(guid))
                {
                    // Sets the check state through the model, so no mouse position or visible row
                    // is needed.
                    devices->setData(device, Qt::Checked, Qt::CheckStateRole);
                }
            }
        };
    };
    OxelGUIToolkitSim::PushAction(tick("dev-guid"));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pPanel->findChild<QToolButton*>("m_pAddGroupBtn")->click();
    const std::string plugin =
        Tamber::CSingleton<CPluginManager>::Instance()->GetIAbstractNorvDeviceManager()->GetPluginID();
    // The entry is made of device ID, GUID, plug-in ID and category. This device has no ID of its
    // own in the list, so kNone stands first and the GUID tells which device is meant.
    EXPECT_THAT(imports, ElementsAre(std::to_string(kNone) + " dev-guid " + plugin + " 0"));

    // Nothing ticked the next time: the earlier choice is gone, nothing is imported.
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QCheckBox*>("m_pCheckbox")->setChecked(true); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // Queued behind the Confirm for whatever still asks once nothing was found ticked.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_pPanel->findChild<QToolButton*>("m_pAddGroupBtn")->click();
    // Still the one entry from the first round, so the page did not reuse its earlier choice.
    EXPECT_EQ(imports.size(), 1u);
}
// The three families of the Part's order with a facade over a user who manages groups.
class GroupResourceMgrFamiliesTest : public CResourceModelTest
{
protected:
    // Starts from the plain resource model and not from the device management world, so it has to
    // start the plug-ins and bind the facade by itself.
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        // The devices are added before StartPlugins, so all families have theirs in place when the
        // plug-ins come up.
        AbstractDeviceStruct& transport = m_transport.AddDevice(9);
        transport.strDeviceName = "Other NVR";
        transport.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
        m_quelt.AddDevice(7, "QL7").strDeviceName = "Cloud camera";
        // The plug-ins are started in another order than the one the test expects for the imports,
        // so that order cannot simply come from the loading.
        StartPlugins({"FakeManagerNorv.so", "FakeManagerTransport.so", "FakeManagerQuelt.so"});
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // The right to manage groups; without it the add button would end at a notice and no
        // dialog would open.
        m_users.m_rights = {301};
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
    }

    // The facade is released by hand here: first unbound from the objects of this fixture, then
    // deleted, and after that the base takes down the model beneath it.
    void TearDown() override
    {
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        CResourceModelTest::TearDown();
    }

    CSMSUsers m_users;
    // Takes the address of m_users, so it has to stay declared after it.
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(GroupResourceMgrFamiliesTest, TickedDevicesGoInTheOrderTransportCloudMakerWithTheirCategories)
{
    // No model is handed in. The import from the dialog works from the ticked devices and does not
    // need the tree.
    CGroupResourceMgr panel(nullptr);
    std::mutex mutex;
    std::vector<std::string> imports;
    // Direct again, so each import is recorded at the moment it is emitted and the list keeps the
    // order of emission.
    const QMetaObject::Connection recording = QObject::connect(
        &panel, &CGroupResourceMgr::SignalDeviceToGroup, &panel,
        [&](ID deviceID, const StrGUID& guid, const std::string& pluginID, Device::DeviceCategory category)
        {
            std::lock_guard<std::mutex> lock(mutex);
            imports.push_back(std::to_string(deviceID) + " " + guid + " " + pluginID + " " +
                              std::to_string(static_cast<int>(category)));
        },
        Qt::DirectConnection);
    // Runs before the list, the mutex and the page are destroyed, because it is declared after
    // them.
    CScopeGuard disconnect([&recording] { QObject::disconnect(recording); });
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            dialog.findChild<QCheckBox*>("m_pCheckbox")->setChecked(true);
            QAbstractItemModel* devices = dialog.findChild<QAbstractItemView*>("m_pTableView")->model();
            // Ticks all rows in the order of the table. The order of the imports is a rule of the
            // page and is compared below.
            for (int row = 0; row < devices->rowCount(); ++row)
            {
                devices->setData(devices->index(row, 0), Qt::Checked, Qt::CheckStateRole);
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    panel.findChild<QToolButton*>("m_pAddGroupBtn")->click();
    const std::string norv =
        Tamber::CSingleton<CPluginManager>::Instance()->GetIAbstractNorvDeviceManager()->GetPluginID();
    // The transport and cloud devices go by their numeric ID, 9 and 7, and carry the plug-in ID in
    // place of a GUID. The last one is the reverse: its ID is the largest 32-bit value and the
    // GUID identifies it. The categories at the end are 7, 100 and 0.
    EXPECT_THAT(imports, ElementsAre(std::string("9 ") + kTransportPlugin + " " + kTransportPlugin + " 7",
                                     std::string("7 ") + kQueltPlugin + " " + kQueltPlugin + " 100",
                                     std::to_string(0xFFFFFFFFu) + " dev-guid " + norv + " 0"));
}
} // namespace
} // namespace tessel::test
