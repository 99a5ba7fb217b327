// The resource tree model over the real group manager: rows, roles and look-ups follow creations, renames, moves
// and deletions made through the manager, one GUI-thread turn after the manager's notifications ran.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Entity/AlarmInputNode.h"
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/ExpandTreeView.h>
#include <Vistrel/FCExpandTreeView.h>
#include <Vistrel/LogicModel.h>

#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SortFilterModel.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <memory>

namespace tessel::test
{
namespace
{
// Exercises the resource tree models and the tree views laid over them, with groups and cameras
// made through the real group manager. The fixture hands a delegate to the model under test, and
// what exists when a model is built is already in its rows. Later changes travel through the
// manager's notification queue and then the GUI event queue, so a test has to call Turn() between
// a change and its check. Most checks flatten the tree into one line of text and compare that,
// then read single roles and look-ups. Further tests put filter proxies and real views on top.
constexpr int kNodeType = 657;
// The constants in this group are item data roles, passed to data() and to the proxies' filter
// settings. They all lie above Qt::UserRole (256), so they can't collide with Qt's own roles, and
// each has to equal the number the model answers to.
constexpr int kGroupID = 666;
constexpr int kOtherMaker = 670;
constexpr int kCameraID = 676;
constexpr int kAlarmInputID = 696;
constexpr int kDeviceGUID = 715;
constexpr int kFilterKey = 719;
constexpr int kChannelGUID = 721;

// Reads the display text of column 0 in row order. The default parent gives the top level; a
// parent without rows gives an empty list.
QStringList Texts(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        texts << model.index(row, 0, parent).data().toString();
    }
    return texts;
}

// "group: child, child | group: ..." of the whole two-level tree.
std::string Tree(const QAbstractItemModel& model)
{
    // A group without children still leaves its "name: " part, so an empty Gate before Hall reads
    // "Gate:  | Hall: " with two spaces. Rows below the second level are not shown, so a check
    // through this text says nothing about them.
    QStringList groups;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex group = model.index(row, 0);
        groups << group.data().toString() + ": " + Texts(model, group).join(", ");
    }
    return groups.join(" | ").toStdString();
}

// Keeps the order of the list, so a comparison checks the sequence of the cameras too. The
// pointers must not be null.
std::vector<unsigned int> IDs(const QVector<ICamera*>& cameras)
{
    std::vector<unsigned int> ids;
    for (const ICamera* camera : cameras)
    {
        ids.push_back(camera->GetCameraID());
    }
    return ids;
}
} // namespace

// The delegate is a member while the models are locals of the test bodies, so each model is
// destroyed before the delegate whose address it was given.
class CLogicModelTest : public CGroupTreeTest
{
protected:
    // The manager's notifications run, then one GUI-thread turn delivers them to the model.
    static void Turn()
    {
        // The order matters: what the notifications post to the GUI thread must already be queued
        // when processEvents() runs, or it would wait for the next turn.
        DrainNotifications();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Vistrel::CLogicModel> MakeModel(const Vistrel::LogicNodeParam& param = Vistrel::LogicNodeParam())
    {
        // Takes the address of the fixture's delegate. With the tester in Fatal mode an
        // inconsistent signal or index ends the whole test process, not just one expectation.
        auto model = std::make_unique<Vistrel::CLogicModel>(param, &m_delegate, nullptr);
        // A child of the model: it watches every change until the model goes.
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal, model.get());
        return model;
    }

    // A camera "Cam<number>" of channel "ch<number>" in the group.
    unsigned int NewCamera(const GroupRef& group, int number, bool online = false)
    {
        // The online flag is set on the channel before the camera is created from it. The
        // channel's key is also its GUID: number 1 gives "ch1", which the camera row answers for
        // kChannelGUID.
        AddChannel("ch" + std::to_string(number), number)->stRecord.bOnline = online;
        CameraRef camera = Create(group, "ch" + std::to_string(number));
        // ASSERT_TRUE can't be used in a function that returns a value, so a failed creation is
        // recorded here and 0 is returned in place of an ID.
        EXPECT_TRUE(camera);
        return camera ? camera->GetID() : 0;
    }

    CGroupManagerDeletage m_delegate;
};

// Takes one model through creation, renaming, moving, reordering and deletion. Every expected tree
// builds on the step before, so steps can't be swapped or dropped alone.
TEST_F(CLogicModelTest, RowsAndRolesFollowTheGroupManager)
{
    GroupRef gate = NewGroup("Gate");
    GroupRef hall = NewGroup("Hall");
    const unsigned int cam1 = NewCamera(gate, 1);
    const unsigned int cam2 = NewCamera(gate, 2);
    auto model = MakeModel();
    // The "_Hall" ending is part of the camera names here and has nothing to do with the group
    // Hall: cameras in Gate carry it too. No Turn() is needed, as the model reads the existing
    // groups when it is built.
    ASSERT_EQ(Tree(*model), "Gate: Cam1_Hall, Cam2_Hall | Hall: ");

    const QModelIndex gateRow = model->index(0, 0);
    // The node type tells the kinds of row apart: 1 for a group, 6 for a camera, and in later
    // tests 8 for an alarm input and 2 for a folder.
    EXPECT_EQ(gateRow.data(kNodeType).toInt(), 1);
    EXPECT_EQ(gateRow.data(kGroupID).toUInt(), gate->GetID());
    // Compared as text because the proxies in the filter test match this role against the pattern
    // "0".
    EXPECT_EQ(gateRow.data(kOtherMaker).toString(), "0");
    EXPECT_EQ(gateRow.data(kFilterKey).toInt(), 0);
    const QModelIndex cam1Row = model->index(0, 0, gateRow);
    EXPECT_EQ(cam1Row.data(kNodeType).toInt(), 6);
    EXPECT_EQ(cam1Row.data(kCameraID).toUInt(), cam1);
    // A camera row answers with the ID of its group, which is the only link to the group once the
    // group rows are switched off.
    EXPECT_EQ(cam1Row.data(kGroupID).toUInt(), gate->GetID());
    EXPECT_EQ(cam1Row.data(kOtherMaker).toString(), "0");
    EXPECT_EQ(cam1Row.data(kFilterKey).toInt(), 1);
    EXPECT_EQ(cam1Row.data(kDeviceGUID).toString(), "dev-guid");
    EXPECT_EQ(cam1Row.data(kChannelGUID).toString(), "ch1");
    ASSERT_NE(model->FindCameraByCameraIndex(cam1Row), nullptr);
    EXPECT_EQ(model->FindCameraByCameraIndex(cam1Row)->GetCameraID(), cam1);
    // A valid index that isn't a camera gives null, so callers can pass any row and test the
    // result.
    EXPECT_EQ(model->FindCameraByCameraIndex(gateRow), nullptr);
    EXPECT_EQ(model->GetCameraIndexByCameraID(cam2), model->index(1, 0, gateRow));
    // The 2 is the channel number given to NewCamera(), not a camera ID. All channels share one
    // device GUID, so the number has to decide.
    ASSERT_NE(model->FindCameraByDeviceGUIDChannelNo("dev-guid", 2), nullptr);
    EXPECT_EQ(model->FindCameraByDeviceGUIDChannelNo("dev-guid", 2)->GetCameraID(), cam2);

    // Created: shows on the next turn, not before the notification ran.
    const unsigned int cam3 = NewCamera(hall, 3);
    Turn();
    EXPECT_EQ(Tree(*model), "Gate: Cam1_Hall, Cam2_Hall | Hall: Cam3_Hall");

    // Renamed camera and group.
    ASSERT_TRUE(Manager()->FindCameraByID(cam2)->SetNickName("Door"));
    ASSERT_TRUE(hall->SetName("Lobby"));
    // Both renames are delivered by a single turn, and neither changes the order of the rows.
    Turn();
    EXPECT_EQ(Tree(*model), "Gate: Cam1_Hall, Door | Lobby: Cam3_Hall");
    EXPECT_EQ(model->FindCameraByCameraID(cam2)->GetCameraName(), "Door");

    // Moved to the front of another group, then reordered there.
    ASSERT_TRUE(Manager()->CameraMoveTo(cam1, gate->GetID(), hall->GetID(), 0));
    // The arguments were camera, source group, target group and position. Position 0 puts cam1
    // ahead of cam3, which was there first.
    Turn();
    EXPECT_EQ(Tree(*model), "Gate: Door | Lobby: Cam1_Hall, Cam3_Hall");
    QVector<ICamera*> cameras;
    ASSERT_TRUE(model->GetAllCamerasByAreaID(cameras, hall->GetID()));
    EXPECT_EQ(IDs(cameras), (std::vector<unsigned int>{cam1, cam3}));
    // Source and target are the same group here, which makes the move a reordering: cam3 goes from
    // position 1 to 0.
    ASSERT_TRUE(Manager()->CameraMoveTo(cam3, hall->GetID(), hall->GetID(), 0));
    Turn();
    EXPECT_EQ(Tree(*model), "Gate: Door | Lobby: Cam3_Hall, Cam1_Hall");
    cameras.clear();
    ASSERT_TRUE(model->GetAllCamerasByAreaID(cameras, hall->GetID()));
    EXPECT_EQ(IDs(cameras), (std::vector<unsigned int>{cam3, cam1}));
    // The list still holds cam3 and cam1 from the call before. Three expected entries, not five,
    // mean that GetAllCameras() starts the list anew. They come in tree order: Gate's camera, then
    // Lobby's two.
    ASSERT_TRUE(model->GetAllCameras(cameras));
    EXPECT_EQ(IDs(cameras), (std::vector<unsigned int>{cam2, cam3, cam1}));

    // Deleted: the row is announced before it goes, and its camera still answers then.
    std::vector<unsigned int> announced;
    // This signal comes before the rows are taken out, so the indexes and the look-up still have
    // to work inside the handler. A row without a camera is noted as 0, which makes the comparison
    // below fail instead of crashing.
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex& parent, int first, int last)
                     {
                         for (int row = first; row <= last; ++row)
                         {
                             ICamera* camera = model->FindCameraByCameraIndex(model->index(row, 0, parent));
                             announced.push_back(camera != nullptr ? camera->GetCameraID() : 0);
                         }
                     });
    ASSERT_TRUE(Manager()->DeleteCamera(cam2));
    Turn();
    EXPECT_EQ(announced, std::vector<unsigned int>{cam2});
    // Gate stays as an empty row after its last camera has gone; only deleting the group itself
    // removes it.
    EXPECT_EQ(Tree(*model), "Gate:  | Lobby: Cam3_Hall, Cam1_Hall");
    EXPECT_EQ(model->FindCameraByCameraID(cam2), nullptr);
    EXPECT_FALSE(model->GetCameraIndexByCameraID(cam2).isValid());

    ASSERT_TRUE(Manager()->DeleteGroup(gate->GetID()));
    Turn();
    EXPECT_EQ(Tree(*model), "Lobby: Cam3_Hall, Cam1_Hall");
    cameras.clear();
    // An unknown group is reported as false, unlike a known group, for which the same call
    // returned true above.
    EXPECT_FALSE(model->GetAllCamerasByAreaID(cameras, gate->GetID()));
}

// Five creations before one turn have to reach the model together. Delivered singly, they would
// show as {0, 0}, {1, 1} and so on instead of the one range {0, 4}.
TEST_F(CLogicModelTest, BurstOfCreationsArrivesAsOneInsertion)
{
    GroupRef gate = NewGroup("Gate");
    auto model = MakeModel();
    std::vector<std::pair<int, int>> inserted;
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex& parent, int first, int last)
                     {
                         // Group rows have an invalid parent, so this leaves insertions at the top
                         // level out and counts camera rows only.
                         if (parent.isValid())
                         {
                             inserted.push_back({first, last});
                         }
                     });
    // No Turn() inside the loop: it would deliver each camera separately and split the insertion.
    for (int number = 1; number <= 5; ++number)
    {
        NewCamera(gate, number);
    }
    Turn();
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 5);
}

// Runs two filter set-ups over the same source model and expects the same tree from both, at first
// and after later changes.
TEST_F(CLogicModelTest, CameraTreeFiltersKeepMakerCameras)
{
    GroupRef gate = NewGroup("Gate");
    // Other and its camera appear in the unfiltered tree but in neither proxy's tree, so the
    // filters have a whole group to drop as well as a single row.
    GroupRef other = Manager()->CreateGroup("Other", true, kEnd);
    ASSERT_TRUE(other);
    NewCamera(gate, 1);
    NewCamera(other, 2);
    m_norv.AddAlarmInput("dev-guid", "in1", 1)->stRecord.strAlarmInputName = "Input1";
    IAbstractAlarmInput* input = m_norv.FindAlarmInputByGUID("in1");
    ASSERT_NE(input, nullptr);
    auto node = gate->CreateAlarmInput(input, kEnd);
    // Without a node the input is still the test's to destroy. That has to happen before
    // ASSERT_TRUE, which leaves the test at once on failure.
    if (!node)
    {
        m_norv.DestroyAlarmInputCopy(input);
    }
    ASSERT_TRUE(node);

    Vistrel::LogicNodeParam param;
    // Puts the alarm input into the tree, so that there is a row under Gate which the filters must
    // remove while keeping the camera beside it.
    param.bAlarmInput = true;
    auto model = MakeModel(param);
    ASSERT_EQ(Tree(*model), "Gate: Cam1_Hall, Input1_Hall | Other: Cam2_Hall");
    const QModelIndex inputRow = model->index(1, 0, model->index(0, 0));
    EXPECT_EQ(inputRow.data(kNodeType).toInt(), 8);
    EXPECT_EQ(inputRow.data(kAlarmInputID).toUInt(), node->GetID());
    ASSERT_NE(model->FindAlarmInputByAlarmInputID(node->GetID()), nullptr);
    EXPECT_EQ(model->FindAlarmInputByAlarmInputID(node->GetID())->GetAbstractAlarmInputGUID(), "in1");

    // The camera trees' filters, as the pages set them up: two chained proxies, or one with a second role.
    OxelGUIToolkit::CSortFilterModel makers;
    // A dynamic proxy filters again when its source changes, which the camera added and deleted
    // further down depends on.
    makers.setDynamicSortFilter(true);
    makers.setFilterRole(kOtherMaker);
    makers.setFilterRegExp("0");
    makers.setSourceModel(model.get());
    OxelGUIToolkit::CSortFilterModel chained;
    chained.setDynamicSortFilter(true);
    chained.setFilterRole(kFilterKey);
    // Group rows answer 0 for this role and camera rows 1, so the pattern keeps both. Accepting 1
    // alone would not match the group rows above the cameras.
    chained.setFilterRegExp("0|1");
    // The data runs from the model through makers to chained. Each proxy is declared after its
    // source and so is destroyed before it.
    chained.setSourceModel(&makers);
    // Does in one proxy what the chain does in two: a row has to pass the first role's pattern and
    // the second's.
    OxelGUIToolkit::CSecondarySortFilterModel secondary;
    secondary.setDynamicSortFilter(true);
    secondary.setFilterRole(kOtherMaker);
    secondary.setFilterRegExp("0");
    secondary.SetSecondaryFilterRole(kFilterKey);
    secondary.SetSecondaryFilterRegExp(QString("0|1"));
    secondary.setSourceModel(model.get());
    struct
    {
        const char* name;
        QAbstractItemModel* proxy;
    } const trees[] = {{"chained", &chained}, {"secondary", &secondary}};
    // Declared after the proxies, so the testers go first. They are attached once the filters and
    // sources are set and then watch each later change.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (const auto& tree : trees)
    {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            tree.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    const auto expectTrees = [&](const std::string& expected)
    {
        for (const auto& tree : trees)
        {
            SCOPED_TRACE(tree.name);
            EXPECT_EQ(Tree(*tree.proxy), expected);
        }
    };
    expectTrees("Gate: Cam1_Hall");

    // A camera added later passes the same filters on the next turn; a deleted one leaves them.
    const unsigned int cam3 = NewCamera(gate, 3);
    Turn();
    expectTrees("Gate: Cam1_Hall, Cam3_Hall");
    ASSERT_TRUE(Manager()->DeleteCamera(cam3));
    Turn();
    expectTrees("Gate: Cam1_Hall");
}

// Ticks travel both ways: from the group down to its cameras, and from the cameras up to the state
// the group shows.
TEST_F(CLogicModelTest, GroupCheckStateFollowsItsCameras)
{
    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    NewCamera(gate, 2);
    // The creations are delivered before the model exists, so no late refresh meets the ticks below.
    Turn();
    Vistrel::CEncodeLogicModel model(&m_delegate);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex group = model.index(0, 0);
    // Before the first tick the group has no check state at all. The test asks isValid() because
    // toInt() on an empty QVariant gives 0, the same as Qt::Unchecked.
    EXPECT_FALSE(group.data(Qt::CheckStateRole).isValid());

    ASSERT_TRUE(model.setData(group, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.index(0, 0, group).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.index(1, 0, group).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Row 0 is still ticked, so one of two cameras leaves the group partially checked. Unticking
    // row 0 as well brings it to Unchecked, now a real value and no longer an empty one.
    ASSERT_TRUE(model.setData(model.index(1, 0, group), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    ASSERT_TRUE(model.setData(model.index(0, 0, group), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// Builds a new model for each parameter set over the same two groups, and compares the whole tree
// and the type of the first child.
TEST_F(CLogicModelTest, NodeParamShapesTheTree)
{
    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    GroupRef hall = NewGroup("Hall");
    NewCamera(hall, 2);

    struct Case
    {
        const char* name;
        Vistrel::LogicNodeParam param;
        std::string tree;
        // Node type of the first row under the first group, or -1 when that group has no rows.
        int childType;
    };
    Vistrel::LogicNodeParam groupsOnly;
    groupsOnly.bCamera = false;
    Vistrel::LogicNodeParam suffix;
    // The suffix goes on the group texts only; the camera names stay as they are.
    suffix.strGroupSuffix = "-Encode Channel";
    Vistrel::LogicNodeParam folders;
    // With folders the second level holds six folder rows per group in place of the cameras, so
    // the first child is of type 2 and not 6.
    folders.bResourceFolder = true;
    const Case cases[] = {
        {"default", Vistrel::LogicNodeParam(), "Gate: Cam1_Hall | Hall: Cam2_Hall", 6},
        {"groups only", groupsOnly, "Gate:  | Hall: ", -1},
        {"suffix", suffix, "Gate-Encode Channel: Cam1_Hall | Hall-Encode Channel: Cam2_Hall", 6},
        {"folders", folders,
         "Gate: Encode Channel, Alarm Input, Alarm Output, Arming Region, Door, Channel Controller | Hall: Encode "
         "Channel, Alarm Input, Alarm Output, Arming Region, Door, Channel Controller",
         2},
    };
    for (const Case& test : cases)
    {
        auto model = MakeModel(test.param);
        EXPECT_EQ(Tree(*model), test.tree) << test.name;
        // For a group without children this index is invalid, and reading a type from it would
        // give 0, so the next line turns that case into -1.
        const QModelIndex child = model->index(0, 0, model->index(0, 0));
        EXPECT_EQ(child.isValid() ? child.data(kNodeType).toInt() : -1, test.childType) << test.name;
    }

    Vistrel::LogicNodeParam flat;
    // Without group nodes the cameras themselves are the top level, in group order. Row 1 is
    // Hall's camera, and its group ID shows that the link to the group is kept.
    flat.bGroupNode = false;
    auto model = MakeModel(flat);
    EXPECT_EQ(Texts(*model), (QStringList{"Cam1_Hall", "Cam2_Hall"}));
    EXPECT_EQ(model->index(1, 0).data(kGroupID).toUInt(), hall->GetID());
}

// Puts one success notice and one failure notice into the manager's queue and expects one site
// event for each, in the same order.
TEST_F(CLogicModelTest, ImportNoticesBecomeSiteEvents)
{
    auto model = MakeModel();
    std::vector<Vistrel::CSiteEvent> events;
    QObject::connect(model.get(), &Vistrel::CLogicModel::SignalSiteEvent,
                     [&](const Vistrel::CSiteEvent& event) { events.push_back(event); });
    IGroupManagerObserver::Param done;
    done.iType = IGroupManagerObserver::DEVICE_IMPORTED;
    done.strCreatedGroupName = "Hall";
    // No camera with these IDs is made in this test: the event has to carry the numbers on as they
    // came.
    done.vecCameraIDs = {4, 5};
    IGroupManagerObserver::Param failed;
    failed.iType = IGroupManagerObserver::DEVICE_IMPORT_FAILED;
    failed.stError = {0, 201};
    Manager()->AddToNotifyQueue(done);
    Manager()->AddToNotifyQueue(failed);
    // Waits until both events have arrived instead of taking a single turn. It has to be an
    // ASSERT, since events[0] and events[1] are read right after it.
    ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events[0].GetStateType(), 7);
    EXPECT_EQ(events[0].GetCreateAreaName(), "Hall");
    EXPECT_EQ(events[0].GetCameraIDs(), (std::vector<unsigned int>{4, 5}));
    EXPECT_EQ(events[1].GetStateType(), 8);
    // Starting from -1 shows whether GetErrorCode() really wrote both values; a module left at 0
    // would look correct.
    int module = -1;
    int code = -1;
    events[1].GetErrorCode(module, code);
    EXPECT_EQ(module, 0);
    EXPECT_EQ(code, 201);
}

// A null delegate gives a model that works but has no rows. Look-ups return null, while
// GetAllCameras() still succeeds with an empty list.
TEST_F(CLogicModelTest, WithoutManagerTheModelIsEmpty)
{
    Vistrel::CLogicModel model(Vistrel::LogicNodeParam(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.FindCameraByCameraID(1), nullptr);
    QVector<ICamera*> cameras;
    EXPECT_TRUE(model.GetAllCameras(cameras));
    EXPECT_TRUE(cameras.isEmpty());
}
} // namespace tessel::test

namespace tessel::test
{
// Shows the tree in a real window and checks expansion, icons and the view's own menu.
TEST_F(CLogicModelTest, ExpandTreeViewShowsGroupsAndCameras)
{
    GroupRef gate = NewGroup("Gate");
    // Cam1 and Cam3 are online and Cam2 is not, which gives the icon checks below one row of each
    // kind.
    NewCamera(gate, 1, true);
    NewCamera(gate, 2);
    GroupRef hall = NewGroup("Hall");
    NewCamera(hall, 3, true);
    NewGroup("Parking");
    auto model = MakeModel();
    Vistrel::CExpandTreeView view;
    view.setModel(model.get());
    view.resize(320, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    std::vector<bool> reports;
    QObject::connect(&view, &Vistrel::CExpandTreeView::SignalAllExpanded,
                     [&](bool expanded) { reports.push_back(expanded); });
    // Expanding from code sends no signal; only the menu entries triggered below report.
    view.SetAllExpand(true);
    EXPECT_TRUE(reports.empty());
    const QModelIndex cam3 = model->index(0, 0, model->index(1, 0));
    EXPECT_TRUE(view.isExpanded(model->index(1, 0)));
    // Groups, online and offline cameras each have their own icon.
    const QIcon groupIcon = model->index(1, 0).data(Qt::DecorationRole).value<QIcon>();
    const QIcon onlineIcon = cam3.data(Qt::DecorationRole).value<QIcon>();
    const QIcon offlineIcon = model->index(1, 0, model->index(0, 0)).data(Qt::DecorationRole).value<QIcon>();
    // A null icon's cache key would also differ from a real one, so the comparisons below mean
    // something only after these checks.
    ASSERT_FALSE(groupIcon.isNull());
    ASSERT_FALSE(onlineIcon.isNull());
    ASSERT_FALSE(offlineIcon.isNull());
    EXPECT_NE(groupIcon.cacheKey(), onlineIcon.cacheKey());
    EXPECT_NE(onlineIcon.cacheKey(), offlineIcon.cacheKey());
    // A row under a collapsed group has an empty rectangle, so this shows that the camera is
    // really laid out.
    EXPECT_FALSE(view.visualRect(cam3).isEmpty());
    // The view's own entries report what they did.
    ASSERT_GE(view.GetMenu()->actions().size(), 2);
    // Entry 1 collapses and entry 0 expands. Triggered in this order they report false, then true.
    view.GetMenu()->actions().at(1)->trigger();
    EXPECT_FALSE(view.isExpanded(model->index(1, 0)));
    view.GetMenu()->actions().at(0)->trigger();
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    view.CloseDefaultContextMenu(true);
    EXPECT_TRUE(view.IsDefaultContextMenuClosed());

    // For a look at the tree on a real screen: the time to hold it there.
    const int hold = qEnvironmentVariableIntValue("TESSEL_VIEW_HOLD_MS");
    // An unset or non-numeric variable reads as 0, so a normal run doesn't wait here.
    if (hold > 0)
    {
        QTest::qWait(hold);
    }
}

// Follows one context menu request and one double click on a camera row through the view's three
// signals.
TEST_F(CLogicModelTest, StreamTreeOffersTheStreamChoice)
{
    GroupRef gate = NewGroup("Gate");
    NewCamera(gate, 1);
    auto model = MakeModel();
    Vistrel::CFCExpandTreeView view;
    view.setModel(model.get());
    // The camera needs a visible row, because its rectangle gives the point for the menu request
    // and for the mouse events.
    view.expandAll();
    view.resize(320, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex camera = model->index(0, 0, model->index(0, 0));
    view.setCurrentIndex(camera);

    QModelIndexList shown;
    // The handler answers while the signal is still being sent: the stream type set here decides
    // which menu entry is ticked when the menu is inspected.
    QObject::connect(&view, &Vistrel::CFCExpandTreeView::SignalStreamShow,
                     [&](const QModelIndexList& indexes)
                     {
                         shown = indexes;
                         view.SetStreamType(true, Stream::SUB_STREAM);
                     });
    std::vector<std::pair<QModelIndexList, Stream::StreamType>> chosen;
    QObject::connect(&view, &Vistrel::CFCExpandTreeView::SignelModelIndexList,
                     [&](const QModelIndexList& indexes, Stream::StreamType type) {
                         chosen.push_back({indexes, type});
                     });
    QModelIndexList doubled;
    QObject::connect(&view, &Vistrel::CFCExpandTreeView::SignalDoubleClicked,
                     [&](const QModelIndex& index) { doubled << index; });

    // Stands in for a right click at the camera's row. The menu is open but not blocking when the
    // call returns, so the test can go on to inspect it.
    emit view.customContextMenuRequested(view.visualRect(camera).center());
    EXPECT_EQ(shown, QModelIndexList{camera});
    auto* menu = view.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    // Entry 0 is the main stream and entry 1 the sub stream. The tick follows the SUB_STREAM set
    // in the handler.
    EXPECT_FALSE(menu->actions().at(0)->isChecked());
    EXPECT_TRUE(menu->actions().at(1)->isChecked());
    menu->actions().at(0)->trigger();
    // Triggering an action from code doesn't close the menu, and it should not stay open over the
    // tree during the clicks below.
    menu->close();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, QModelIndexList{camera});
    EXPECT_EQ(chosen[0].second, Stream::MAIN_STREAM);

    const QPoint at = view.visualRect(camera).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A Qt item view accepts a double click only on the index pressed before it, so the press goes
    // to the same point first. The single click above must not add an entry.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(doubled, QModelIndexList{camera});
}
} // namespace tessel::test
