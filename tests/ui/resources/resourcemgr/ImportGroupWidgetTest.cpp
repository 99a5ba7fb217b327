// The import page's group tree on its own: switching kinds, finding and adding groups, drops that reorder groups
// and members or move members, renames, deletes, name refreshes, the context menu and the right to manage groups.
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportGroupResModel.h"
#include "ui/resources/ImportGroupWidget.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/LocationViewWidget.h>
#include <Tamber/Error.h>
#include <Vistrel/ErrorTable.h>
#include <Vistrel/LogicNodeParam.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Type = CImportGroupWidget::ResourceType;
using IDs = std::vector<unsigned int>;

// These roles give the ID behind a tree row. IDOf turns a row that has no number under the role
// into kNone, so a row of the wrong kind does not pass for ID 0.
constexpr int kGroupIDRole = 666;
constexpr int kCameraIDRole = 676;
constexpr int kAlarmInputIDRole = 696;
// The conversion of -1 gives the largest size_t value. The limit test passes it for the size
// arguments of Init other than the third, which it lowers to 3 and later puts back to 256.
constexpr size_t kKeep = static_cast<size_t>(-1);

// Fixture for the group tree. Tests act as the operator by emitting the view's signals or
// triggering its menu actions, let the change arrive with Settle(), and then compare the group
// manager's contents, the journal and the recorded notices with what they expect.
class ImportGroupWidgetTest : public CGroupOperationsWorld
{
protected:
    void SetUp() override
    {
        CGroupOperationsWorld::SetUp();
        m_pWidget = std::make_unique<CImportGroupWidget>(nullptr);
        m_pWidget->resize(300, 500);
        m_pWidget->show();
    }

    void TearDown() override
    {
        // The order matters: the tester watches the tree's model, the widget shows a tree built on
        // the group models, and these depend on the world that the base class takes down. Each is
        // destroyed before what it relies on.
        m_pTester.reset();
        m_pWidget.reset();
        m_models.clear();
        CGroupOperationsWorld::TearDown();
    }

    // A group model of one kind, as the import page builds it; its group rows read "<name>-<kind>".
    Tessel::CImportGroupResModel* Model(bool Vistrel::LogicNodeParam::*kind)
    {
        Vistrel::LogicNodeParam param;
        param.bAllAlarmInputTypes = true;
        param.strGroupSuffix = QStringLiteral("-Kind");
        // The member pointer picks the single kind that OnlyKind leaves on. The vector holds
        // unique_ptrs, so a pointer returned earlier stays valid when later calls make the vector
        // grow.
        m_models.push_back(std::make_unique<Tessel::CImportGroupResModel>(Vistrel::OnlyKind(param, kind)));
        // The model is handed out after its rows have had time to arrive, so a test can give it to
        // the widget and look at row counts straight away.
        Settle();
        return m_models.back().get();
    }

    void Use(Type type, Vistrel::CLogicModel* model)
    {
        // The old tester has to go before SetModel replaces the model it watches, and the new one
        // is made afterwards because Tree() returns the view's current model. A null model still
        // leaves the view with an empty one, so the tester has something to attach to.
        m_pTester.reset();
        m_pWidget->SetModel(type, model);
        m_pTester =
            std::make_unique<QAbstractItemModelTester>(Tree(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        Settle();
    }

    void UseCameras() { Use(Type::RESOURCE_ENCODE_CHANNEL, Model(&Vistrel::LogicNodeParam::bCamera)); }

    static void Settle()
    {
        // Handling the first round's events can set off further notifications, which the second
        // round delivers. Tests that check the state between an operation and the tree's update
        // look before they call this.
        DrainNotifications();
        ProcessEvents();
        DrainNotifications();
        ProcessEvents();
    }

    static unsigned int IDOf(const QModelIndex& index, int role)
    {
        bool ok = false;
        // The ok flag tells a missing value from a real 0, which toUInt() alone would return for
        // both.
        const unsigned int id = index.data(role).toUInt(&ok);
        return ok ? id : kNone;
    }
    static unsigned int IDOfRow(const QModelIndex& index) { return IDOf(index, kGroupIDRole); }

    // Forgets what the toolkit showed; a refusal's modal message is still confirmed.
    static void ForgetShown()
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    }

    CGroupTreeView* View() const { return m_pWidget->findChild<CGroupTreeView*>("m_pGroupView"); }
    // This is the model the view shows, which is not the group model passed to SetModel. An index
    // taken from the group model cannot be compared with one from here.
    QAbstractItemModel* Tree() const { return View()->model(); }
    QModelIndex GroupRow(int row) const { return Tree()->index(row, 0); }
    // The index is built from positions at the moment of the call. After a row has gone, the same
    // arguments name another row, so tests that need the same member across a change keep its ID.
    QModelIndex Member(int group, int row) const { return Tree()->index(row, 0, GroupRow(group)); }
    QPushButton* AddButton() const { return m_pWidget->findChild<QPushButton*>("m_pAddGroupBtn"); }

    // Replaces the selection by these rows; the first becomes current.
    void Select(const std::vector<QModelIndex>& rows)
    {
        // The widget does not act in the order given here but in sorted row order: selecting rows
        // 3, 0 and 2 and dropping them in another group lands them as 0, 2, 3. What comes first in
        // the vector decides the current row only.
        QItemSelectionModel* selection = View()->selectionModel();
        selection->clearSelection();
        for (const QModelIndex& row : rows)
        {
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // NoUpdate moves the current row without touching the selection just built. The vector
        // must not be empty, since front() is read without a check.
        selection->setCurrentIndex(rows.front(), QItemSelectionModel::NoUpdate);
    }

    static std::vector<std::string> Groups()
    {
        // The names come from the group manager in its own order, not from the tree, so a test
        // sees whether a drop was really carried out and not just displayed.
        std::vector<CGroupManager::GroupRef> groups;
        Manager()->GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups)
        {
            names.push_back(group->GetName());
        }
        return names;
    }

    static IDs Cameras(const std::string& group) { return CameraIDs(Manager()->FindGroupByName(group)); }

    static std::string CameraName(unsigned int id) { return Manager()->FindCameraByID(id)->GetCameraName(); }

    static std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> calls;
        // The journal is filtered by call name and keeps the order of the calls, so comparisons
        // with ElementsAre also fix the order in which members were handled.
        for (const auto& entry : Journal::Entries())
        {
            if (entry.name == name)
            {
                calls.push_back(entry.args);
            }
        }
        return calls;
    }

    static std::vector<std::string> LogsOf(int type, const IDs& ids)
    {
        std::vector<std::string> logs;
        for (unsigned int id : ids)
        {
            // Builds the argument text that the journal holds for WriteLog: type 105 with IDs 7
            // and 8 gives "105, 7" and "105, 8". An empty ID list gives an empty result, which
            // stands for "nothing logged".
            logs.push_back(std::to_string(type) + ", " + std::to_string(id));
        }
        return logs;
    }

    static std::vector<VistrelSim::Notice> NoticesOf(VistrelSim::NoticeKind kind)
    {
        std::vector<VistrelSim::Notice> found;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.kind == kind)
            {
                found.push_back(notice);
            }
        }
        return found;
    }

    // The name input dialog gets this text and is confirmed; the text it showed first is kept.
    void AnswerInput(const QString& text)
    {
        // Both the action and the answer are queued and used when a dialog opens, so this has to
        // be called before the click or menu action that opens it.
        OxelGUIToolkitSim::PushAction(
            [this, text](QDialog& dialog)
            {
                auto* edit = dialog.findChild<QLineEdit*>("m_pEditName");
                // The shown text is read before it is overwritten. That lets a test check what the
                // dialog offered as well as what became of the new name.
                m_strShown = edit->text();
                edit->setText(text);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }

    // The menu's entries after a right click on the row, as "text:enabled", separators as "-".
    std::vector<std::string> MenuAfterRightClick(const QModelIndex& row)
    {
        QMenu* menu = View()->GetMenu();
        // The menu is hidden first so that isVisible() after the signal tells whether this click
        // opened it. A menu left open by an earlier click would otherwise count as a new one.
        menu->hide();
        emit View()->SignalItemRightClicked(row);
        std::vector<std::string> entries;
        if (!menu->isVisible())
        {
            // An empty result means that no menu came up, as after a click beside the rows. An
            // open menu has entries, so the two cannot be mixed up.
            return entries;
        }
        for (QAction* action : menu->actions())
        {
            entries.push_back(
                action->isSeparator() ? "-" : action->text().toStdString() + (action->isEnabled() ? ":1" : ":0"));
        }
        menu->hide();
        return entries;
    }

    // The entry is matched by its exact text, in whatever menu the current kind has given the
    // view. Callers trigger the result directly, so the text has to be one the menu holds at that
    // time.
    QAction* MenuAction(const QString& text) const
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

    std::unique_ptr<CImportGroupWidget> m_pWidget;
    // Owns the group models, while the widget gets plain pointers to them. They have to outlive
    // the widget, which is why TearDown clears this list after resetting it.
    std::vector<std::unique_ptr<Tessel::CImportGroupResModel>> m_models;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
    // Filled by the action that AnswerInput queues, hence empty or stale until a dialog has really
    // opened.
    QString m_strShown;
};

// ---- Kinds and groups

TEST_F(ImportGroupWidgetTest, EachKindShowsOnlyTheGroupsOfItsOtherMakersFlag)
{
    GroupRef transit = Manager()->CreateGroup("Transit", true, kEnd);
    ASSERT_TRUE(transit);
    // The guard drops the reference on every way out of the test body, a failed ASSERT included,
    // so that none is held when TearDown runs.
    CScopeGuard release([&transit] { transit = GroupRef(); });
    Tessel::CImportGroupResModel* cameras = Model(&Vistrel::LogicNodeParam::bCamera);

    Use(Type::RESOURCE_ENCODE_CHANNEL, cameras);
    ASSERT_EQ(Tree()->rowCount(), 1);
    EXPECT_EQ(IDOfRow(GroupRow(0)), m_gate->GetID());
    EXPECT_EQ(Tree()->rowCount(GroupRow(0)), 4) << "the group's cameras";
    EXPECT_EQ(View()->currentIndex(), GroupRow(0)) << "the first group is current";
    EXPECT_EQ(Member(0, 0).data(OxelGUIToolkit::RightPixmapToolTipRole).toString(), "Delete");
    EXPECT_EQ(Member(0, 0).data(OxelGUIToolkit::SecondRightPixmapToolTipRole).toString(), "Modify");
    EXPECT_TRUE(AddButton()->isEnabled());

    // The same source model is used for both kinds. The one row that changes from Gate to Transit
    // shows that the choice of groups follows the resource type and not the model.
    Use(Type::RESOURCE_TRANSPORT_CHANNEL, cameras);
    ASSERT_EQ(Tree()->rowCount(), 1);
    EXPECT_EQ(IDOfRow(GroupRow(0)), transit->GetID());
}

TEST_F(ImportGroupWidgetTest, TheSameKindAgainOnlyClearsTheSearchAndANullModelEmptiesTheTree)
{
    Tessel::CImportGroupResModel* cameras = Model(&Vistrel::LogicNodeParam::bCamera);
    Tessel::CImportGroupResModel* inputs = Model(&Vistrel::LogicNodeParam::bAlarmInput);
    Use(Type::RESOURCE_ENCODE_CHANNEL, cameras);
    QAbstractItemModel* shown = Tree();
    auto* search = m_pWidget->findChild<OxelGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget");
    search->SetFilterText(QStringLiteral("Gate"));
    // SetModel is called directly, without Use(), because the tree's model is expected to stay the
    // same. The type equals the current one, so the other model passed here has no effect beyond
    // the cleared search.
    m_pWidget->SetModel(Type::RESOURCE_ENCODE_CHANNEL, inputs);
    EXPECT_TRUE(search->GetFilterText().isEmpty());
    EXPECT_EQ(Tree(), shown) << "the second model is ignored";

    // A null model still switches the kind. That is why the later call with the same type and a
    // real model counts as "the same kind again" and leaves the tree empty.
    Use(Type::RESOURCE_ALARM_INPUT, nullptr);
    EXPECT_EQ(Tree()->rowCount(), 0);
    EXPECT_FALSE(AddButton()->isEnabled());
    EXPECT_EQ(m_pWidget->CreateGroup(QStringLiteral("Gate")), kNone) << "no model";
    EXPECT_THAT(MenuAfterRightClick(QModelIndex()), IsEmpty());
    m_pWidget->SetModel(Type::RESOURCE_ALARM_INPUT, inputs);
    EXPECT_EQ(Tree()->rowCount(), 0) << "the kind has changed already";

    // The button follows the value passed to OnUpdate even though the tree has no group model at
    // this point.
    m_pWidget->OnUpdate(true);
    EXPECT_TRUE(AddButton()->isEnabled());
    m_pWidget->OnUpdate(false);
    EXPECT_FALSE(AddButton()->isEnabled());
}

// The page switches kinds at every tab change: the tree's former models go, so no old proxy follows its group
// model on for nothing.
TEST_F(ImportGroupWidgetTest, SwitchingKindsKeepsOnlyTheShownModel)
{
    Tessel::CImportGroupResModel* cameras = Model(&Vistrel::LogicNodeParam::bCamera);
    Tessel::CImportGroupResModel* inputs = Model(&Vistrel::LogicNodeParam::bAlarmInput);
    // Repeating the switches makes leftovers add up: with former models kept, the list of owned
    // models below would hold more than the one shown.
    for (int round = 0; round < 3; ++round)
    {
        Use(Type::RESOURCE_ENCODE_CHANNEL, cameras);
        Use(Type::RESOURCE_ALARM_INPUT, inputs);
        Use(Type::RESOURCE_ALARM_OUTPUT, nullptr);
    }
    Use(Type::RESOURCE_ENCODE_CHANNEL, cameras);
    // Objects released with deleteLater() stay children of the widget until their DeferredDelete
    // event is delivered. Sending these events explicitly keeps models that are already given up
    // from being counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search is limited to direct children so that models belonging to inner widgets are not
    // counted.
    const QList<QAbstractItemModel*> owned =
        m_pWidget->findChildren<QAbstractItemModel*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_THAT(owned, ElementsAre(Tree()));
    EXPECT_GT(Tree()->rowCount(), 0);
}

TEST_F(ImportGroupWidgetTest, CreateGroupFindsAGroupOfTheKindAndCreatesTheOthersWithTheKindsFlag)
{
    UseCameras();
    // An existing group of the same kind is found and its ID returned, so a caller can ask for a
    // name without knowing whether the group is there. The empty log further down confirms that
    // nothing was created.
    EXPECT_EQ(m_pWidget->CreateGroup(QStringLiteral("Gate")), m_gate->GetID());
    // An empty name gives kNone and leaves the groups as they were.
    EXPECT_EQ(m_pWidget->CreateGroup(QString()), kNone);
    EXPECT_THAT(Groups(), ElementsAre("Gate"));
    EXPECT_THAT(Logs(), IsEmpty()) << "nothing created";

    const unsigned int hall = m_pWidget->CreateGroup(QStringLiteral("Hall"));
    ASSERT_NE(hall, kNone);
    EXPECT_FALSE(Manager()->FindGroupByID(hall)->IsThirdParty());
    EXPECT_THAT(Logs(), ElementsAre("100 Hall/"));

    Use(Type::RESOURCE_TRANSPORT_CHANNEL, Model(&Vistrel::LogicNodeParam::bCamera));
    const unsigned int transit = m_pWidget->CreateGroup(QStringLiteral("Transit"));
    ASSERT_NE(transit, kNone);
    EXPECT_TRUE(Manager()->FindGroupByID(transit)->IsThirdParty());
    // The second request for the name returns the first one's ID, this time for a group with the
    // third-party flag.
    EXPECT_EQ(m_pWidget->CreateGroup(QStringLiteral("Transit")), transit);

    // A group of ordinary channels is no target for other makers' channels: the name is refused.
    Forget();
    EXPECT_EQ(m_pWidget->CreateGroup(QStringLiteral("Gate")), kNone);
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Hall", "Transit"));
    // CreateGroup reports the refusal itself through a notice, and its caller gets kNone. The
    // existing Gate is neither returned nor changed.
    EXPECT_THAT(Notices(), ElementsAre("|create group failed!|error"));
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(ImportGroupWidgetTest, AnAddedGroupBecomesCurrentWhenItsOwnRowArrives)
{
    UseCameras();
    // The spaces around the text check that the name is trimmed: the group created is "Lobby".
    AnswerInput(QStringLiteral("  Lobby "));
    AddButton()->click();
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Add Group");
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Lobby"));
    // Another group arrives first, at the top: it does not take the pending place.
    ASSERT_TRUE(Manager()->CreateGroup("Early", false, 0));
    // The groups exist in the manager, but no events have run since the click, so the tree still
    // has its single row and the current row cannot have moved.
    EXPECT_EQ(View()->currentIndex(), GroupRow(0)) << "not inserted yet";
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 3);
    // The rows are now Early, Gate, Lobby. Early arrived at row 0, yet row 2 is current, so the
    // awaited group is recognised by which group it is and not by being the next insertion.
    EXPECT_EQ(IDOfRow(View()->currentIndex()), Manager()->FindGroupByName("Lobby")->GetID());

    // A refused name leaves nothing pending.
    AnswerInput(QStringLiteral("Gate"));
    AddButton()->click();
    ASSERT_TRUE(Manager()->CreateGroup("Late", false, kEnd));
    // The first row is made current before Late arrives. Had the refused name left a group
    // awaited, the arrival could have moved the current row away from it.
    View()->setCurrentIndex(GroupRow(0));
    Settle();
    EXPECT_EQ(View()->currentIndex(), GroupRow(0));

    // Under other makers' channels the group is added for them, and shown there.
    Use(Type::RESOURCE_TRANSPORT_CHANNEL, Model(&Vistrel::LogicNodeParam::bCamera));
    AnswerInput(QStringLiteral("Transit"));
    AddButton()->click();
    const GroupRef transit = Manager()->FindGroupByName("Transit");
    ASSERT_TRUE(transit);
    EXPECT_TRUE(transit->IsThirdParty());
    Settle();
    EXPECT_EQ(IDOfRow(View()->currentIndex()), transit->GetID());
}

TEST_F(ImportGroupWidgetTest, AnIndexOfTheSourceModelSelectsTheSameGroupInTheTree)
{
    Tessel::CImportGroupResModel* cameras = Model(&Vistrel::LogicNodeParam::bCamera);
    Use(Type::RESOURCE_ENCODE_CHANNEL, cameras);
    NewGroup("Hall");
    Settle();
    ASSERT_EQ(Tree()->rowCount(), 2);
    // The index comes from the group model, not from the tree, and the widget has to translate it.
    // The lines below show that an index of the tree itself is taken as well and that an invalid
    // one leaves the current row alone.
    m_pWidget->SetCurrentGroupViewIndex(cameras->GetAreaIndexByAreaID(Manager()->FindGroupByName("Hall")->GetID()));
    EXPECT_EQ(m_pWidget->CurrentGroupViewIndex(), GroupRow(1));
    m_pWidget->SetCurrentGroupViewIndex(GroupRow(0));
    EXPECT_EQ(m_pWidget->CurrentGroupViewIndex(), GroupRow(0));
    m_pWidget->SetCurrentGroupViewIndex(QModelIndex());
    EXPECT_EQ(m_pWidget->CurrentGroupViewIndex(), GroupRow(0));

    m_pWidget->SetExpanded(GroupRow(0), true);
    EXPECT_TRUE(View()->isExpanded(GroupRow(0)));
    m_pWidget->SetExpanded(GroupRow(0), false);
    EXPECT_FALSE(View()->isExpanded(GroupRow(0)));
    Select({Member(0, 1), Member(0, 2)});
    EXPECT_EQ(m_pWidget->SelectedIndexes().size(), 2);
}

// ---- Drops

struct GroupDropCase
{
    const char* name;
    std::vector<int> dragged;
    // The row before which the groups land, counted while the dragged rows are still in place.
    // With four groups, 4 means behind the last one.
    int place;
    std::vector<std::string> order;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the structure.
void PrintTo(const GroupDropCase& drop, std::ostream* os)
{
    *os << drop.name;
}

class ImportGroupWidgetGroupDropTest : public ImportGroupWidgetTest, public ::testing::WithParamInterface<GroupDropCase>
{
};

TEST_P(ImportGroupWidgetGroupDropTest, DroppedGroupsLandBeforeTheGroupAtThePlace)
{
    // The world's own group becomes A, so that rows 0 to 3 read A, B, C, D and the expected orders
    // can be written as letters.
    ASSERT_TRUE(m_gate->SetName("A"));
    NewGroup("B");
    NewGroup("C");
    NewGroup("D");
    UseCameras();
    ASSERT_EQ(Tree()->rowCount(), 4);
    const GroupDropCase& drop = GetParam();
    std::vector<QModelIndex> rows;
    for (int row : drop.dragged)
    {
        rows.push_back(GroupRow(row));
    }
    Select(rows);
    // The second argument is the row of the group dropped into. A value of -1 stands for the top
    // level, which makes this a reordering of groups.
    emit View()->SignalDrop(drop.place, -1);
    EXPECT_EQ(View()->currentIndex(), rows.front()) << "the first dragged row, as the tree shows it at the drop";
    // The ID is taken before Settle() because the stored index names a position. Once the rows
    // have moved, that position may belong to another group.
    const unsigned int first = IDOfRow(rows.front());
    Settle();
    EXPECT_THAT(Groups(), ElementsAreArray(drop.order));
    EXPECT_EQ(IDOfRow(View()->currentIndex()), first) << "and once the tree has moved the rows";
}

// In the first case rows 0 and 2 go before row 1. A stands there already and C follows it, giving
// A, C, B, D. Past the end, A leaves row 0 and lands behind D. A group dropped at its own row
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Drops, ImportGroupWidgetGroupDropTest,
                         ::testing::Values(GroupDropCase{"AAndCBeforeB", {0, 2}, 1, {"A", "C", "B", "D"}},
                                           GroupDropCase{"OntoItsOwnRow", {1}, 1, {"A", "B", "C", "D"}},
                                           GroupDropCase{"PastTheEnd", {0}, 4, {"B", "C", "D", "A"}},
                                           GroupDropCase{"TheLastBeforeTheFirst", {3}, 0, {"D", "A", "B", "C"}}),
                         [](const ::testing::TestParamInfo<GroupDropCase>& info)
                         { return std::string(info.param.name); });

struct MemberDropCase
{
    const char* name;
    std::vector<int> dragged;
    int place;
    // Indexes into the group's cameras before the drop.
    std::vector<int> order;
    // The row that is current right after the drop, before the tree has moved anything. In the
    // cases below it is place - 1 when the first dragged row is not below the place, so 3 gives 2,
    // 4 gives 3 and 1 gives 0. For row 3 dragged up to place 0 it is the place itself.
    int current;
};

void PrintTo(const MemberDropCase& drop, std::ostream* os)
{
    *os << drop.name;
}

class ImportGroupWidgetMemberDropTest : public ImportGroupWidgetTest,
                                        public ::testing::WithParamInterface<MemberDropCase>
{
};

TEST_P(ImportGroupWidgetMemberDropTest, MembersDroppedInTheirGroupLandBeforeTheMemberAtThePlace)
{
    UseCameras();
    const MemberDropCase& drop = GetParam();
    std::vector<QModelIndex> rows;
    for (int row : drop.dragged)
    {
        rows.push_back(Member(0, row));
    }
    Select(rows);
    // Here the second argument is row 0, the group that already holds the members, so the drop
    // reorders them and does not move them to another group.
    emit View()->SignalDrop(drop.place, 0);
    EXPECT_EQ(View()->currentIndex(), Member(0, drop.current));
    Settle();
    IDs expected;
    for (int index : drop.order)
    {
        // The case speaks of positions before the drop, and m_cameras keeps that original order.
        // {2, 0, 1, 3} therefore becomes the IDs of the third, first, second and fourth camera.
        expected.push_back(m_cameras[index]);
    }
    EXPECT_EQ(Cameras("Gate"), expected);
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
}

// In the first case rows 0 and 1 are dropped at place 3: the third camera moves up, the two follow
// it, and the fourth stays last.
INSTANTIATE_TEST_SUITE_P(Drops, ImportGroupWidgetMemberDropTest,
                         ::testing::Values(MemberDropCase{"TwoBeforeTheLast", {0, 1}, 3, {2, 0, 1, 3}, 2},
                                           MemberDropCase{"TwoAfterTheLast", {0, 1}, 4, {2, 3, 0, 1}, 3},
                                           MemberDropCase{"TheLastToTheTop", {3}, 0, {3, 0, 1, 2}, 0},
                                           MemberDropCase{"OntoItsOwnRow", {1}, 1, {0, 1, 2, 3}, 0}),
                         [](const ::testing::TestParamInfo<MemberDropCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ImportGroupWidgetTest, MembersMovedToAnotherGroupLandOneAfterTheOtherFromThePlace)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    IDs hallCameras;
    for (int number = 5; number <= 8; ++number)
    {
        AddChannel("ch" + std::to_string(number), number);
        hallCameras.push_back(Create(hall, "ch" + std::to_string(number))->GetID());
    }
    UseCameras();
    ASSERT_EQ(Tree()->rowCount(), 2);
    // The rows are given out of order on purpose. The result shows them at places 2, 3 and 4 in
    // the order 0, 2, 3, between the second and the third camera that Hall had before.
    Select({Member(0, 3), Member(0, 0), Member(0, 2)});
    emit View()->SignalDrop(2, 1);
    EXPECT_EQ(View()->currentIndex(), Member(1, 2)) << "the place dropped on";
    Settle();
    EXPECT_EQ(Cameras("Hall"), (IDs{hallCameras[0], hallCameras[1], m_cameras[0], m_cameras[2], m_cameras[3],
                                    hallCameras[2], hallCameras[3]}))
        << "in selection order, at places 2, 3 and 4";
    EXPECT_EQ(Cameras("Gate"), (IDs{m_cameras[1]}));
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
}

TEST_F(ImportGroupWidgetTest, MovesIntoAGroupHoldingEveryChannelShowOnlyTheDuplicateNotice)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    // The channels ch1 and ch2 get a second camera in Hall. The cameras dragged later from Gate
    // belong to the same channels and so count as duplicates there.
    ASSERT_TRUE(Create(hall, "ch1"));
    ASSERT_TRUE(Create(hall, "ch2"));
    UseCameras();
    Select({Member(0, 0), Member(0, 1)});
    emit View()->SignalDrop(0, 1);
    Settle();
    // Both cameras are refused for the same reason, but one notice is shown. Nothing leaves the
    // source group.
    EXPECT_THAT(Notices(), ElementsAre("Camera already exists."));
    EXPECT_EQ(Cameras("Gate"), m_cameras);

    // Some duplicates and no other failure: nothing to say.
    VistrelSim::Reset();
    Select({Member(0, 0), Member(0, 2)});
    emit View()->SignalDrop(0, 1);
    Settle();
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
    // The camera of ch3 has moved and the one of ch1 has stayed as a duplicate. Duplicates are
    // mentioned only when no camera of the drop could be moved.
    EXPECT_EQ(Cameras("Gate"), (IDs{m_cameras[0], m_cameras[1], m_cameras[3]}));
}

TEST_F(ImportGroupWidgetTest, RefusedMovesAreListedByNameInOneNotice)
{
    auto* limits = Tamber::CSingleton<CCustomConfig>::Instance();
    // The third argument limits the cameras of a group, here to 3. Full gets two below, which
    // leaves room for one. The configuration is a singleton shared with other tests, so the guard
    // puts 256 back on every way out.
    limits->Init(kKeep, kKeep, 3, kKeep, kKeep, kKeep, nullptr);
    CScopeGuard restore([limits] { limits->Init(kKeep, kKeep, 256, kKeep, kKeep, kKeep, nullptr); });
    GroupRef full = NewGroup("Full");
    GroupRef third = NewGroup("Third");
    CScopeGuard release(
        [&]
        {
            full = GroupRef();
            third = GroupRef();
        });
    AddChannel("ch5", 5);
    AddChannel("ch6", 6);
    ASSERT_TRUE(Create(full, "ch5"));
    ASSERT_TRUE(Create(full, "ch6"));
    AddChannel("ch9", 9);
    AddChannel("ch10", 10);
    // Braces evaluate their elements from left to right, so ch9 is created before ch10 and the IDs
    // match the order of the members in the tree.
    const IDs thirdCameras{Create(third, "ch9")->GetID(), Create(third, "ch10")->GetID()};
    UseCameras();
    ASSERT_EQ(Tree()->rowCount(), 3);

    // The group takes one more camera; the next two are listed with the group-full reason.
    Select({Member(0, 0), Member(0, 1), Member(0, 2)});
    emit View()->SignalDrop(0, 1);
    Settle();
    EXPECT_THAT(Notices(), ElementsAre("Operating failed! This group has maximum cameras. Failed list:\n" +
                                       CameraName(m_cameras[1]) + "\n" + CameraName(m_cameras[2]) + "\n"));
    ASSERT_EQ(Cameras("Full").size(), 3u);

    // Members of two groups: only the first row's group is the source; the other is refused without a reason.
    VistrelSim::Reset();
    ASSERT_EQ(Tree()->rowCount(GroupRow(0)), 3);
    // Gate has lost its first camera, so Member(0, 0) is now the second one of the original list.
    // Row 0 sorts before row 1, which makes Gate the source group and the member of Third the one
    // that does not belong.
    Select({Member(0, 0), Member(2, 1)});
    emit View()->SignalDrop(0, 1);
    Settle();
    EXPECT_THAT(Notices(), ElementsAre("Operating failed! This group has maximum cameras. Failed list:\n" +
                                       CameraName(m_cameras[1]) + "\n" + CameraName(thirdCameras[1]) + "\n"))
        << "the full group refuses the first, the second is not in the source group";

    limits->Init(kKeep, kKeep, 256, kKeep, kKeep, kKeep, nullptr);
    VistrelSim::Reset();
    Select({Member(2, 0), Member(0, 1)});
    emit View()->SignalDrop(0, 1);
    Settle();
    // The two spaces enclose an empty reason. The member of Third at row 0 sorts first and makes
    // Third the source. It moves, since the limit is up again, and Gate's camera at row 1 is
    // refused without an error text of its own.
    EXPECT_THAT(Notices(), ElementsAre("Operating failed!  Failed list:\n" + CameraName(m_cameras[2]) + "\n"));
    EXPECT_EQ(Cameras("Third"), IDs{thirdCameras[1]});
}

TEST_F(ImportGroupWidgetTest, ASameGroupSeriesStopsAtAMemberOfAnotherGroupAndGroupRowsFirstMoveNothing)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    AddChannel("ch5", 5);
    AddChannel("ch6", 6);
    const unsigned int first = Create(hall, "ch5")->GetID();
    const unsigned int second = Create(hall, "ch6")->GetID();
    UseCameras();
    Select({Member(0, 0), Member(1, 1), Member(0, 3)});
    emit View()->SignalDrop(3, 0);
    Settle();
    // Sorted by row the selection is Gate's first camera, Hall's second and Gate's fourth. The
    // first goes before the fourth and gives 1, 2, 0, 3. The series then ends at Hall's camera,
    // without a notice.
    EXPECT_EQ(Cameras("Gate"), (IDs{m_cameras[1], m_cameras[2], m_cameras[0], m_cameras[3]}))
        << "the first moved, the one after the stranger not";
    EXPECT_EQ(Cameras("Hall"), (IDs{first, second}));
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty()) << "the stranger is not reported";

    // Rows of one number sort by the indexes' internal identifiers, which are addresses: the member's number is
    // past the group row's so that the group row leads whatever the heap did.
    Select({GroupRow(1), Member(0, 2)});
    emit View()->SignalDrop(0, 0);
    Settle();
    EXPECT_EQ(Cameras("Gate"), (IDs{m_cameras[1], m_cameras[2], m_cameras[0], m_cameras[3]}));
    EXPECT_EQ(Cameras("Hall"), (IDs{first, second}));
}

// Every other kind moves, reorders and deletes its members through its own operations.
struct KindCase
{
    // Becomes part of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    Type type;
    // A pointer to the flag in LogicNodeParam, handed to Model() to build a group model with this
    // kind of member.
    bool Vistrel::LogicNodeParam::*flag;
    int idRole;
    // The world's member: the second alarm input, the output, the region, the door, the controller.
    int member;
    // Each kind has its own getter and node type in CGroup, so every case brings a function that
    // reduces them to a list of IDs in the group's order.
    std::function<IDs(CGroup&)> members;
    // Whether deleting a member writes a log entry of type 105. It is false for alarm outputs and
    // true for the other four kinds.
    bool logged;
    // What a move into a group that holds the member already shows.
    const char* duplicate;
    const char* renameTitle;
};

void PrintTo(const KindCase& kind, std::ostream* os)
{
    *os << kind.name;
}

template <class Ref> IDs IDsOf(const std::vector<Ref>& nodes)
{
    // Works for any reference type whose target has GetID(), which lets the five kinds share one
    // conversion.
    IDs ids;
    for (const Ref& node : nodes)
    {
        ids.push_back(node->GetID());
    }
    return ids;
}

class ImportGroupWidgetKindTest : public ImportGroupWidgetTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    unsigned int MemberOf(const KindCase& kind) const
    {
        // The position in this array is the number that KindCase::member holds. NameOf and
        // AddAgain switch on the same number, so a new kind or another order has to be carried
        // through all three.
        const unsigned int members[] = {m_inputs[1], m_output, m_region, m_door, m_controller};
        return members[kind.member];
    }
    IDs Members(const std::string& group) const { return GetParam().members(*Manager()->FindGroupByName(group)); }
    // The member's row in the first group; invalid when it has none.
    QModelIndex RowOf(unsigned int id) const
    {
        for (int row = 0; row < Tree()->rowCount(GroupRow(0)); ++row)
        {
            if (IDOf(Member(0, row), GetParam().idRole) == id)
            {
                return Member(0, row);
            }
        }
        return {};
    }
    // Drags the member's row of the first group onto the second group's row.
    void DropOnTheSecondGroup(unsigned int id)
    {
        const QModelIndex row = RowOf(id);
        // A fatal failure ends this helper but not the test that called it. Callers therefore wrap
        // the call in ASSERT_NO_FATAL_FAILURE, without which they would go on as if the drop had
        // happened.
        ASSERT_TRUE(row.isValid());
        Select({row});
        emit View()->SignalDrop(0, 1);
    }
    static std::string NameOf(int member, unsigned int id)
    {
        // Every kind has its own look-up in the group manager. The name is read from there, so the
        // rename test sees what was stored and not what the row displays. The ID has to exist, as
        // the result is used directly.
        switch (member)
        {
        case 0:
            return Manager()->FindAlarmInputNodeByID(id)->GetAlarmInputName();
        case 1:
            return Manager()->FindAlarmOutputNodeByAlarmOutputID(id)->GetAlarmOutputName();
        case 2:
            return Manager()->FindRegionNodeByRegionID(id)->GetRegionName();
        case 3:
            return Manager()->FindDoorNodeByDoorID(id)->GetDoorName();
        default:
            return Manager()->FindChannelControllerNodeByChannelControllerID(id)->GetChannelControllerName();
        }
    }
    // A node of the member's own element in the group.
    bool AddAgain(CGroup& group)
    {
        // The group gets a second node for an element that the first group already contains. A
        // later move then meets a duplicate although the two nodes are different members.
        std::vector<unsigned int> ids;
        switch (GetParam().member)
        {
        case 0:
            group.CreateAlarmInputs(ids, {m_norv.FindAlarmInputByGUID("input-Smoke")});
            break;
        case 1:
            group.CreateAlarmOutputs(ids, {m_norv.FindAlarmOutputByGUID("output-Siren")});
            break;
        case 2:
            group.CreateRegions(ids, {m_norv.FindRegionByGUID("region-Zone A")});
            break;
        case 3:
            group.CreateDoors(ids, {m_norv.FindDoorByGUID("door-Front door")});
            break;
        default:
            group.CreateChannelControllers(ids, {m_norv.FindControllerByGUID("controller-Lift")});
            break;
        }
        // Both conditions count: one ID has to come back and it must not be kNone, the mark of a
        // node that was not created.
        return ids.size() == 1 && ids.front() != kNone;
    }
};

TEST_P(ImportGroupWidgetKindTest, MembersMoveToAnotherGroupAndAreDeletedThere)
{
    const KindCase& kind = GetParam();
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    Use(kind.type, Model(kind.flag));
    ASSERT_EQ(Tree()->rowCount(), 2);
    const unsigned int id = MemberOf(kind);
    ASSERT_NO_FATAL_FAILURE(DropOnTheSecondGroup(id));
    Settle();
    EXPECT_EQ(Members("Hall"), IDs{id});
    EXPECT_THAT(Members("Gate"), ::testing::Not(::testing::Contains(id)));
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());

    // The journal is cleared after the move, so the log comparison below covers the deletion
    // alone.
    Journal::Clear();
    // Hall was empty before, so its single row must be the moved member. This makes it right to
    // address it by position in the next line.
    ASSERT_EQ(Tree()->rowCount(GroupRow(1)), 1);
    Select({Member(1, 0)});
    MenuAction("Delete")->trigger();
    Settle();
    EXPECT_EQ(Members("Hall"), IDs{});
    // Both branches of the conditional need one type. That is why the case without logs compares
    // with an empty list through ElementsAreArray and does not use IsEmpty().
    EXPECT_THAT(Calls("WriteLog"),
                kind.logged ? ElementsAreArray(LogsOf(105, {id})) : ElementsAreArray(LogsOf(105, {})));
}

TEST_P(ImportGroupWidgetKindTest, AMoveIntoAGroupHoldingTheMemberShowsOnlyTheKindsDuplicateNotice)
{
    const KindCase& kind = GetParam();
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    ASSERT_TRUE(AddAgain(*hall));
    Use(kind.type, Model(kind.flag));
    // Hall's members are recorded before the drop, because the node added there has an ID of its
    // own that differs from the dragged member's.
    const IDs hallBefore = Members("Hall");
    const unsigned int id = MemberOf(kind);
    ASSERT_NO_FATAL_FAILURE(DropOnTheSecondGroup(id));
    Settle();
    EXPECT_THAT(Notices(), ElementsAre(kind.duplicate));
    EXPECT_EQ(Members("Hall"), hallBefore);
    EXPECT_THAT(Members("Gate"), ::testing::Contains(id));
}

TEST_P(ImportGroupWidgetKindTest, ModifyRenamesTheMemberInTheNameDialogOfItsKind)
{
    const KindCase& kind = GetParam();
    Use(kind.type, Model(kind.flag));
    const unsigned int id = MemberOf(kind);
    const QModelIndex row = RowOf(id);
    ASSERT_TRUE(row.isValid());
    // The row's text is kept before the dialog opens, since the rename changes it. It is compared
    // with what the dialog offered for editing.
    const QString shown = row.data().toString();
    View()->setCurrentIndex(row);
    AnswerInput(QStringLiteral(" Renamed "));
    MenuAction("Modify")->trigger();
    Settle();
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog)[0].title, kind.renameTitle);
    EXPECT_EQ(m_strShown, shown) << "the row's text";
    // The confirmed text had a space at each end, so the stored name also shows that it was
    // trimmed.
    EXPECT_EQ(NameOf(kind.member, id), "Renamed");
}

// Each of the tests above runs once per kind. What differs between kinds, from the row's ID role
// to the notice texts, stands in these cases, so the test bodies need no branches of their own
// apart from the log check.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ImportGroupWidgetKindTest,
    ::testing::Values(KindCase{"AlarmInputs", Type::RESOURCE_ALARM_INPUT, &Vistrel::LogicNodeParam::bAlarmInput,
                               kAlarmInputIDRole, 0,
                               [](CGroup& group)
                               {
                                   std::vector<CGroup::AlarmInputRef> nodes;
                                   group.GetAllAlarmInputs(nodes, true);
                                   return IDsOf(nodes);
                               },
                               true, "Alarm input has already existed.", "Modify Alarm Input"},
                      KindCase{"AlarmOutputs", Type::RESOURCE_ALARM_OUTPUT, &Vistrel::LogicNodeParam::bAlarmOutput, 701,
                               1,
                               [](CGroup& group)
                               {
                                   std::vector<CGroup::AlarmOutputRef> nodes;
                                   group.GetAllAlarmOutputs(nodes);
                                   return IDsOf(nodes);
                               },
                               false, "Alarm output has already existed.", "Modify Alarm Output"},
                      KindCase{"Regions", Type::RESOURCE_REGION, &Vistrel::LogicNodeParam::bRegion, 821, 2,
                               [](CGroup& group)
                               {
                                   std::vector<CGroup::RegionRef> nodes;
                                   group.GetAllRegions(nodes);
                                   return IDsOf(nodes);
                               },
                               true, "Region has already existed.", "Modify Region"},
                      KindCase{"Doors", Type::RESOURCE_DOOR, &Vistrel::LogicNodeParam::bDoor, 824, 3,
                               [](CGroup& group)
                               {
                                   std::vector<CGroup::DoorRef> nodes;
                                   group.GetAllDoors(nodes);
                                   return IDsOf(nodes);
                               },
                               true, "Door has already existed.", "Modify Door"},
                      KindCase{"ChannelControllers", Type::RESOURCE_CHANNEL_CONTROLLER,
                               &Vistrel::LogicNodeParam::bChannelController, 827, 4,
                               [](CGroup& group)
                               {
                                   std::vector<CGroup::ChannelControllerRef> nodes;
                                   group.GetAllChannelControllers(nodes);
                                   return IDsOf(nodes);
                               },
                               true, "Controller has already existed.", "Modify Channel Controller"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(ImportGroupWidgetTest, AlarmInputsReorderInTheirGroup)
{
    Use(Type::RESOURCE_ALARM_INPUT, Model(&Vistrel::LogicNodeParam::bAlarmInput));
    ASSERT_EQ(Tree()->rowCount(GroupRow(0)), 2);
    // Row 1 is dropped at place 0 of its own group, so the second input ends up before the first.
    // The order is then read from the group itself.
    Select({Member(0, 1)});
    emit View()->SignalDrop(0, 0);
    Settle();
    std::vector<CGroup::AlarmInputRef> nodes;
    m_gate->GetAllAlarmInputs(nodes, true);
    EXPECT_EQ(IDsOf(nodes), (IDs{m_inputs[1], m_inputs[0]}));
}

// ---- Renames

TEST_F(ImportGroupWidgetTest, RenamesGoThroughTheirDialogsAndAnUnchangedNameRenamesNothing)
{
    UseCameras();
    View()->setCurrentIndex(Member(0, 1));
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QLineEdit*>("m_pEditName")->setText(QStringLiteral(" Porch ")); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // A double click on a single selected row opens the same kind of name dialog as the menu's
    // Modify entry. The text " Porch " is stored without its spaces.
    emit View()->SignalItemDoubleClicked(Member(0, 1));
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog)[0].title, "Modify Camera");
    EXPECT_EQ(CameraName(m_cameras[1]), "Porch");
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("104, " + std::to_string(m_cameras[1])));

    // A group shows its name, not the row's text.
    ForgetShown();
    Journal::Clear();
    View()->setCurrentIndex(GroupRow(0));
    EXPECT_EQ(GroupRow(0).data().toString(), "Gate-Kind");
    AnswerInput(QStringLiteral("North"));
    // A click reported with the second right pixmap role is a click on the row's modify icon, a
    // third way to start a rename besides the double click and the menu.
    emit View()->SignalClicked(GroupRow(0), OxelGUIToolkit::SecondRightPixmapRole);
    Settle();
    // The row reads "Gate-Kind" while the dialog offers "Gate". Were the row's text offered,
    // confirming it would write the model's suffix into the group's name.
    EXPECT_EQ(m_strShown, "Gate");
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).at(0).title, "Modify Group");
    EXPECT_THAT(Groups(), ElementsAre("North"));

    // An alarm input confirmed unchanged closes as cancelled.
    Use(Type::RESOURCE_ALARM_INPUT, Model(&Vistrel::LogicNodeParam::bAlarmInput));
    ForgetShown();
    Journal::Clear();
    const std::string before = Manager()->FindAlarmInputNodeByID(m_inputs[0])->GetAlarmInputName();
    View()->setCurrentIndex(Member(0, 0));
    // The input's present name is given back unchanged and confirmed. No log entry may follow,
    // which shows that no rename was carried out. The second input, with a new name, is the
    // counter-check.
    AnswerInput(QString::fromStdString(before));
    MenuAction("Modify")->trigger();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).at(0).title, "Modify Alarm Input");
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());
    View()->setCurrentIndex(Member(0, 1));
    AnswerInput(QStringLiteral("Garage"));
    MenuAction("Modify")->trigger();
    EXPECT_EQ(Manager()->FindAlarmInputNodeByID(m_inputs[1])->GetAlarmInputName(), "Garage");

    // Two rows selected: a double click renames nothing.
    ForgetShown();
    // The current row would be a valid target here. It is the size of the selection that keeps the
    // dialog from opening.
    Select({Member(0, 0), Member(0, 1)});
    emit View()->SignalItemDoubleClicked(Member(0, 0));
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
}

// ---- Deletes

TEST_F(ImportGroupWidgetTest, DeletingMembersMovesTheCurrentRowToANeighbourWithoutAsking)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    AddChannel("ch5", 5);
    const unsigned int only = Create(hall, "ch5")->GetID();
    UseCameras();
    // Members are given as positions at the time of each call, after the previous deletion has
    // settled. The row numbers below therefore refer to the shrinking group and not to the
    // original one.
    const auto deleteRows = [this](const std::vector<QModelIndex>& rows)
    {
        Select(rows);
        MenuAction("Delete")->trigger();
        Settle();
    };

    // A click with the right pixmap role is the delete icon. Gate goes from cameras 0, 1, 2, 3 to
    // 0, 2, 3, and camera 2, which moves into the free place, becomes current.
    emit View()->SignalClicked(Member(0, 1), OxelGUIToolkit::RightPixmapRole);
    Settle();
    EXPECT_EQ(IDOf(View()->currentIndex(), kCameraIDRole), m_cameras[2]) << "the one below";
    // Row 2 now holds camera 3, the last one. There is nothing below it, so the current row goes
    // up to camera 2.
    deleteRows({Member(0, 2)});
    EXPECT_EQ(IDOf(View()->currentIndex(), kCameraIDRole), m_cameras[2]) << "the one above the last";
    deleteRows({Member(1, 0)});
    EXPECT_EQ(View()->currentIndex(), GroupRow(1)) << "the group of its only member";
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(Calls("WriteLog"), ElementsAreArray(LogsOf(105, {m_cameras[1], m_cameras[3], only})));
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Hall"));
}

// A row's delete icon clicked while a change to its group is on its way acts on the row clicked, not on the row
// that the change moves into its place.
TEST_F(ImportGroupWidgetTest, ARowIconClickedAsItsGroupChangesActsOnTheRowClicked)
{
    UseCameras();
    // Another operator's change: the tree learns of it with its next events, which wait until after the click.
    ASSERT_TRUE(m_gate->DeleteCamera(m_cameras[0]));
    DrainNotificationsHoldingEvents();
    // This proves that the situation is the intended one: the group has lost its first camera
    // already, while the tree still shows the second one at row 1.
    ASSERT_EQ(IDOf(Member(0, 1), kCameraIDRole), m_cameras[1]);
    emit View()->SignalClicked(Member(0, 1), OxelGUIToolkit::RightPixmapRole);
    Settle();
    // Had the position been used after the tree caught up, row 1 would have been camera 2 and
    // camera 1 would have survived. That cameras 2 and 3 remain shows that the clicked one was
    // deleted.
    EXPECT_EQ(Cameras("Gate"), (IDs{m_cameras[2], m_cameras[3]}));
}

TEST_F(ImportGroupWidgetTest, AGroupRowFirstAsksAndThenEmptiesTheGroupsFromTheLastSelectedRowUp)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    AddChannel("ch5", 5);
    AddChannel("ch6", 6);
    const IDs hallCameras{Create(hall, "ch5")->GetID(), Create(hall, "ch6")->GetID()};
    GroupRef yard = NewGroup("Yard");
    CScopeGuard releaseYard([&yard] { yard = GroupRef(); });
    AddChannel("ch7", 7);
    const unsigned int yardCamera = Create(yard, "ch7")->GetID();
    UseCameras();

    // The group row has row number 0 and the member 1, so the group row leads the sorted
    // selection. That is what brings up the question.
    Select({GroupRow(0), Member(1, 1)});
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    MenuAction("Delete")->trigger();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "The operation will only delete resources in the group, the group will be kept. Are "
                                 "you sure want to delete?");
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());
    EXPECT_EQ(View()->currentIndex(), GroupRow(0)) << "no leaves everything as it was";

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    MenuAction("Delete")->trigger();
    // This is checked before Settle(), while the row still exists in the tree. The deletion
    // reaches the tree afterwards.
    EXPECT_EQ(View()->currentIndex(), Member(1, 1)) << "the last selected row";
    Settle();
    // The selection is worked through from its end: first Hall's second camera, then the cameras
    // of Gate. Inside a group they go in the group's own order, from the first to the fourth.
    EXPECT_THAT(Calls("WriteLog"), ElementsAreArray(LogsOf(
                                       105, {hallCameras[1], m_cameras[0], m_cameras[1], m_cameras[2], m_cameras[3]})));
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Hall", "Yard")) << "the groups stay";
    EXPECT_EQ(Cameras("Gate"), IDs{});

    // A member row first empties a selected group as well, without the question.
    Journal::Clear();
    ForgetShown();
    // Hall's remaining camera is at row 0 and Yard at row 2, so the member leads and no question
    // is asked. Going from the end, Yard's camera is deleted before Hall's.
    Select({Member(1, 0), GroupRow(2)});
    MenuAction("Delete")->trigger();
    Settle();
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(Calls("WriteLog"), ElementsAreArray(LogsOf(105, {yardCamera, hallCameras[0]})));
    EXPECT_THAT(Groups(), ElementsAre("Gate", "Hall", "Yard"));
}

TEST_F(ImportGroupWidgetTest, AGroupAddedWhileTheQuestionIsOpenLeavesTheLastSelectedRowCurrent)
{
    GroupRef hall = NewGroup("Hall");
    GroupRef yard = NewGroup("Yard");
    GroupRef porch;
    CScopeGuard release(
        [&]
        {
            hall = GroupRef();
            yard = GroupRef();
            porch = GroupRef();
        });
    UseCameras();
    ASSERT_EQ(Tree()->rowCount(), 3);

    // A group put in front of the others while the operator reads the question moves every row down by one.
    Select({GroupRow(0), GroupRow(1)});
    // The action runs while the question is open. It settles too, so the tree has already moved
    // its rows when the answer arrives and positions remembered from before would be off by one.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog&)
        {
            porch = NewGroup("Porch", 0);
            Settle();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    MenuAction("Delete")->trigger();
    // Porch is created inside the queued action, so this also shows that the question did appear.
    ASSERT_TRUE(porch);
    ASSERT_EQ(Tree()->rowCount(), 4);
    // Hall was at row 1 and is now at row 2. A remembered row number would have pointed at Gate.
    EXPECT_EQ(IDOfRow(View()->currentIndex()), hall->GetID()) << "the last selected row, wherever it went";
    Settle();
    EXPECT_EQ(Cameras("Gate"), IDs{});
    EXPECT_THAT(Groups(), ElementsAre("Porch", "Gate", "Hall", "Yard"));
}

TEST_F(ImportGroupWidgetTest, TheCurrentRowGoesBelowAboveToTheParentOrToTheSecondGroupAndAGroupIsDeletedWhole)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    AddChannel("ch5", 5);
    const unsigned int only = Create(hall, "ch5")->GetID();
    UseCameras();
    ASSERT_EQ(Tree()->rowCount(), 2);
    // The rows passed are those about to go. After rows 1 and 2 comes row 3. For rows 2 and 3
    // nothing follows, so row 1 above them is taken. An only member leads to its group, and an
    // empty list changes nothing.
    m_pWidget->SetCurrentSelItem({Member(0, 1), Member(0, 2)});
    EXPECT_EQ(View()->currentIndex(), Member(0, 3));
    m_pWidget->SetCurrentSelItem({Member(0, 2), Member(0, 3)});
    EXPECT_EQ(View()->currentIndex(), Member(0, 1));
    m_pWidget->SetCurrentSelItem({Member(1, 0)});
    EXPECT_EQ(View()->currentIndex(), GroupRow(1));
    m_pWidget->SetCurrentSelItem({GroupRow(0), GroupRow(1)});
    EXPECT_EQ(View()->currentIndex(), GroupRow(1)) << "no neighbour and no parent";
    View()->setCurrentIndex(GroupRow(0));
    m_pWidget->SetCurrentSelItem({});
    EXPECT_EQ(View()->currentIndex(), GroupRow(0));

    // Unlike the menu's Delete on a group row, this removes the group itself along with its
    // camera, and it does so without a question.
    m_pWidget->DeleteAreaItem(GroupRow(1));
    Settle();
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_THAT(Groups(), ElementsAre("Gate"));
    EXPECT_FALSE(Manager()->FindCameraByID(only));
    EXPECT_EQ(Cameras("Gate"), m_cameras);
}

// ---- Name refresh and the menu

TEST_F(ImportGroupWidgetTest, TheNameRefreshLogsEachSuccessAndListsTheFailuresInOneNotice)
{
    GroupRef hall = NewGroup("Hall");
    CScopeGuard release([&hall] { hall = GroupRef(); });
    IDs ids;
    for (int number = 5; number <= 7; ++number)
    {
        auto channel = AddChannel("ch" + std::to_string(number), number);
        // Only ch5 can be refreshed from its device. The other two fail and supply the lines of
        // the notice.
        channel->bNameUpdatable = number == 5;
        ids.push_back(Create(hall, "ch" + std::to_string(number))->GetID());
    }
    UseCameras();
    Journal::Clear();
    Select({GroupRow(1)});
    // An earlier operation's refusal is not the reason of a refresh that fails without one of its own.
    Tamber::Error::SetLastError(0, 210);
    MenuAction("Update Camera Name")->trigger();
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("104, " + std::to_string(ids[0])));
    const auto notices = NoticesOf(VistrelSim::NoticeKind::NoticeAndEvent);
    ASSERT_EQ(notices.size(), 1u);
    const QStringList lines = notices[0].text.split('\n');
    // Three lines are the heading and one per failure, so the text must not end with a newline.
    // The count is asserted because the lines are then read by index.
    ASSERT_EQ(lines.size(), 3) << notices[0].text.toStdString();
    EXPECT_EQ(lines[0], "Update camera name failed! Failed list:");
    // This is the text expected for a failure that brings no reason of its own. The error 210 set
    // above must not show through in its place.
    const QString failed = Vistrel::CErrorTable::Text(0, 1);
    EXPECT_EQ(lines[1], QString::fromStdString(CameraName(ids[1])) + ": " + failed);
    EXPECT_EQ(lines[2], QString::fromStdString(CameraName(ids[2])) + ": " + failed);

    // Nothing fails: no notice.
    VistrelSim::Reset();
    Select({Member(0, 0)});
    MenuAction("Update Camera Name")->trigger();
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
}

// A member selected on its own and again through its selected group is refreshed twice, the group's members
// first; alarm outputs are refreshed without a log and without a notice.
TEST_F(ImportGroupWidgetTest, TheNameRefreshTakesEachSelectedRowAndItsKindsLog)
{
    UseCameras();
    Journal::Clear();
    Select({Member(0, 1), GroupRow(0)});
    MenuAction("Update Camera Name")->trigger();
    std::vector<std::string> expected;
    // The group row has row number 0 and is taken before the member at row 1. Its four cameras
    // come first, and the second camera follows once more for its own row.
    for (unsigned int id : {m_cameras[0], m_cameras[1], m_cameras[2], m_cameras[3], m_cameras[1]})
    {
        expected.push_back("104, " + std::to_string(id));
    }
    EXPECT_THAT(Calls("WriteLog"), ElementsAreArray(expected));
    EXPECT_EQ(CameraName(m_cameras[1]), "Cam2_NVR");

    Use(Type::RESOURCE_ALARM_OUTPUT, Model(&Vistrel::LogicNodeParam::bAlarmOutput));
    Journal::Clear();
    VistrelSim::Reset();
    Select({GroupRow(0)});
    MenuAction("Update Alarm Output Name")->trigger();
    EXPECT_EQ(Manager()->FindAlarmOutputNodeByAlarmOutputID(m_output)->GetAlarmOutputName(), "Siren_Panel");
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
}

TEST_F(ImportGroupWidgetTest, TheMenuOffersModifyForOneRowAndTheKindsNameRefresh)
{
    // Channel type 2 is set before the camera is created. The camera becomes the fifth member, row
    // 4 of the group.
    AddChannel("ch5", 5)->stRecord.iChannelType = 2;
    ASSERT_TRUE(Create(m_gate, "ch5"));
    UseCameras();
    EXPECT_THAT(MenuAfterRightClick(QModelIndex()), IsEmpty());
    Select({Member(0, 0)});
    EXPECT_THAT(MenuAfterRightClick(Member(0, 0)),
                ElementsAre("All Expand:1", "All Shrink:1", "-", "Modify:1", "Delete:1", "Update Camera Name:1"));
    // Two selected rows disable Modify. The name refresh depends on the row clicked: it is off for
    // row 4 although row 0 could be refreshed, and it is on again for the group row below with the
    // same selection.
    Select({Member(0, 0), Member(0, 4)});
    EXPECT_THAT(MenuAfterRightClick(Member(0, 4)),
                ElementsAre("All Expand:1", "All Shrink:1", "-", "Modify:0", "Delete:1", "Update Camera Name:0"))
        << "a camera of channel type 2 has no name refresh";
    EXPECT_THAT(MenuAfterRightClick(GroupRow(0)),
                ElementsAre("All Expand:1", "All Shrink:1", "-", "Modify:0", "Delete:1", "Update Camera Name:1"));

    // Alarm inputs of types 0 and 1 have a name refresh, others not.
    for (const auto& [name, type] : {std::pair<std::string, int>{"Pump", 2}, {"Hatch", 1}})
    {
        auto input = m_norv.AddAlarmInput("panel-guid", "input-" + name, 3);
        input->stRecord.strAlarmInputName = name;
        input->stRecord.iAlarmInputType = type;
        std::vector<unsigned int> ids;
        ASSERT_TRUE(m_gate->CreateAlarmInputs(ids, {m_norv.FindAlarmInputByGUID("input-" + name)}));
    }
    Use(Type::RESOURCE_ALARM_INPUT, Model(&Vistrel::LogicNodeParam::bAlarmInput));
    ASSERT_EQ(Tree()->rowCount(GroupRow(0)), 4);
    std::vector<std::string> inputs;
    for (int row = 0; row < 4; ++row)
    {
        Select({Member(0, row)});
        // The name refresh is the menu's last entry for this kind, so back() picks it. The rows
        // are the world's two inputs followed by Pump and Hatch, the latter two with types 2 and
        // 1.
        inputs.push_back(MenuAfterRightClick(Member(0, row)).back());
    }
    EXPECT_THAT(inputs, ElementsAre("Update Alarm Input Name:1", "Update Alarm Input Name:1",
                                    "Update Alarm Input Name:0", "Update Alarm Input Name:1"));

    Use(Type::RESOURCE_ALARM_OUTPUT, Model(&Vistrel::LogicNodeParam::bAlarmOutput));
    Select({Member(0, 0)});
    // The last right click was on Hatch, an input of type 1 with the refresh enabled. Alarm
    // outputs do not set the state themselves, so the outcome here depends on the steps before it.
    EXPECT_EQ(MenuAfterRightClick(Member(0, 0)).back(), "Update Alarm Output Name:1")
        << "alarm outputs keep the state of the last right click";
    Use(Type::RESOURCE_DOOR, Model(&Vistrel::LogicNodeParam::bDoor));
    EXPECT_THAT(MenuAfterRightClick(Member(0, 0)),
                ElementsAre("All Expand:1", "All Shrink:1", "-", "Modify:1", "Delete:1"));
    // Doors have no name refresh of their own. The call adds an enabled entry with the given text
    // at the end of the menu.
    m_pWidget->SetUpdateNameMenuAction(true, QStringLiteral("Update Door Name"));
    EXPECT_EQ(MenuAfterRightClick(Member(0, 0)).back(), "Update Door Name:1");
}

TEST_F(ImportGroupWidgetTest, WithoutTheGroupRightEditsEndAtTheRefusalNotice)
{
    UseCameras();
    // The rights are taken away after the world and the tree have been built, so what is refused
    // below is the edits alone.
    m_users.m_rights = {};
    // A refusal may show a modal message. Answering all of them keeps the test from depending on
    // how many come up.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Select({Member(0, 0)});
    MenuAction("Modify")->trigger();
    MenuAction("Delete")->trigger();
    MenuAction("Update Camera Name")->trigger();
    emit View()->SignalDrop(3, 0);
    Settle();
    // Three menu actions and one drop make four. No dialog or question may have opened, so the
    // right is checked before the operator is asked for anything.
    EXPECT_EQ(NoticesOf(VistrelSim::NoticeKind::Notice).size(), 4u) << "one refusal per edit";
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_EQ(Cameras("Gate"), m_cameras);
    EXPECT_THAT(Calls("WriteLog"), IsEmpty());
}
} // namespace
} // namespace tessel::test
