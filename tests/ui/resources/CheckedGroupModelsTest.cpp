// The checkable group models over the resource tree: ticks are each item's own, and the getters read the
// resources under the groups.
#include "ui/resources/CheckedAlarmInModel.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/CheckedRegionModel.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"

#include "tests/ui/resources/ResourceModelTest.h"

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the checkable models over a small resource tree of two groups, "Gate" with two cameras and
// "Hall" with one. The fixture builds the tree first; each test then makes a model over it, sets
// check states through setData and compares what the getters return with the ids kept at creation.
// Alarm inputs and regions are added by the tests that need them, partly before the model exists
// and partly while it is live, so both the first read and later insertions are exercised.
constexpr int kAlarmInputType = 698;

class CheckedGroupModelsTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        StartPlugins({"FakeManagerNorv.so"});
        m_gate = NewGroup("Gate");
        m_hall = NewGroup("Hall");
        // The pairs hold addresses of the group members, so the loop works on m_gate and m_hall
        // themselves. Cameras 1 and 2 go to Gate and 3 to Hall, which makes m_cameras[0] and
        // m_cameras[1] rows 0 and 1 of Gate, and m_cameras[2] row 0 of Hall.
        for (const auto& camera : {std::make_pair(&m_gate, 1), std::make_pair(&m_gate, 2), std::make_pair(&m_hall, 3)})
        {
            const std::string guid = "ch" + std::to_string(camera.second);
            AddChannel(guid, camera.second);
            CameraRef made = Create(*camera.first, guid);
            ASSERT_TRUE(made);
            m_cameras.push_back(made->GetID());
        }
        DrainNotifications();
    }

    void TearDown() override
    {
        // The group references are released before the base class tears down, so this fixture
        // holds none of them while the base takes its own state apart.
        m_gate = GroupRef();
        m_hall = GroupRef();
        CResourceModelTest::TearDown();
    }

    // Alarm inputs of the device with the given numbers and types, made into nodes of the group in one call.
    std::vector<unsigned int> AddAlarmInputs(const GroupRef& group, const std::vector<std::pair<int, int>>& inputs)
    {
        std::vector<IAbstractAlarmInput*> copies;
        for (const auto& input : inputs)
        {
            const std::string guid = "input-" + std::to_string(input.first);
            // The type is written to the record before the input is looked up for the group, so it
            // is already set when the nodes are made. The pair {2, 5} gives the input "input-2"
            // with type 5.
            m_norv.AddAlarmInput("dev-guid", guid, input.first)->stRecord.iAlarmInputType = input.second;
            copies.push_back(m_norv.FindAlarmInputByGUID(guid));
        }
        std::vector<unsigned int> ids;
        // One call takes the whole batch, which lets a test observe several nodes arriving
        // together. A fatal ASSERT cannot be used here because the helper returns a value.
        EXPECT_TRUE(group->CreateAlarmInputs(ids, copies));
        DrainNotifications();
        return ids;
    }

    GroupRef m_gate;
    GroupRef m_hall;
    // Camera ids in creation order; the tests index into it to name the camera they expect.
    std::vector<unsigned int> m_cameras;
};

TEST_F(CheckedGroupModelsTest, TheHeaderTicksNothingAndIsCheckable)
{
    CCheckedEncodeGroupModel model(nullptr);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "All");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
}

TEST_F(CheckedGroupModelsTest, TicksAreTheItemsOwnAndTheCamerasComeOutInTreeOrder)
{
    CCheckedEncodeGroupModel model(nullptr);
    // In Fatal mode the tester aborts the run as soon as the model breaks a rule of
    // QAbstractItemModel. It is declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_THAT(Texts(model, Qt::DisplayRole), ElementsAre("Gate", "Hall"));
    const QModelIndex gate = model.index(0, 0);
    const QModelIndex hall = model.index(1, 0);
    ASSERT_EQ(model.rowCount(gate), 2);
    const QModelIndex first = model.index(0, 0, gate);
    const QModelIndex second = model.index(1, 0, gate);
    const QModelIndex third = model.index(0, 0, hall);
    EXPECT_TRUE(model.flags(gate) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.flags(third) & Qt::ItemIsUserCheckable);
    // Untouched: the base model's own answer, an empty box.
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Role 360 tells an untouched item from an unticked one: it stays invalid until a state has
    // been set, while Qt::CheckStateRole already reads as Unchecked.
    EXPECT_FALSE(first.data(360).isValid());

    // Ticking a group does not reach its cameras: the first camera stays unticked and the camera
    // getter stays empty.
    ASSERT_TRUE(model.setData(gate, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(gate.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(gate.data(360).toInt(), Qt::Checked);
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(first.data(360).isValid());
    EXPECT_THAT(model.GetCheckedCameras(), IsEmpty());

    // The states are set in reverse tree order, yet the result lists Gate's second camera before
    // Hall's. The first camera is missing from it because a partial check does not count as
    // ticked.
    model.setData(third, Qt::Checked, Qt::CheckStateRole);
    model.setData(second, Qt::Checked, Qt::CheckStateRole);
    model.setData(first, Qt::PartiallyChecked, Qt::CheckStateRole);
    EXPECT_THAT(model.GetCheckedCameras(), ElementsAre(m_cameras[1], m_cameras[2]));
    model.setData(hall, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(third.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // The call replaces the previous ticks instead of adding to them: cameras 1 and 2 of m_cameras
    // drop out, 0 comes in, and 9999, which belongs to no camera here, leaves no trace in the
    // result.
    model.SetCheckedCameras({m_cameras[0], 9999});
    EXPECT_THAT(model.GetCheckedCameras(), ElementsAre(m_cameras[0]));
    EXPECT_EQ(gate.data(Qt::CheckStateRole).toInt(), Qt::Checked) << "groups keep their own state";
    // The ids are passed with Hall's camera first and still come back in tree order.
    model.SetCheckedCameras({m_cameras[2], m_cameras[1]});
    EXPECT_THAT(model.GetCheckedCameras(), ElementsAre(m_cameras[1], m_cameras[2]));
    model.ClearAllChecked();
    EXPECT_THAT(model.GetCheckedCameras(), IsEmpty());
    EXPECT_EQ(second.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(CheckedGroupModelsTest, EveryAlarmInputCarriesItsTypeAlsoWhenSeveralArriveAtOnce)
{
    // This input exists before the model does, so its type must come from the model's first read
    // of the tree; the two added later must get theirs on insertion.
    const std::vector<unsigned int> before = AddAlarmInputs(m_gate, {{1, 3}});
    CCheckedAlarmInModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex gate = model.index(0, 0);
    ASSERT_EQ(model.rowCount(gate), 1);
    EXPECT_EQ(model.index(0, 0, gate).data(kAlarmInputType).toInt(), 3);

    // Insertions under the group, as they come, and whether any change carried the type.
    std::vector<int> inserted;
    bool typeChanged = false;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                     [&inserted](const QModelIndex& parent, int first, int last)
                     {
                         // Insertions at the top level have an invalid parent and are groups, so
                         // they are not counted.
                         if (parent.isValid())
                         {
                             // Both ends of the range are inclusive: rows 1 to 2 give 2 - 1 + 1 =
                             // 2.
                             inserted.push_back(last - first + 1);
                         }
                     });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&typeChanged](const QModelIndex&, const QModelIndex&, const QVector<int>& roles)
                     { typeChanged = typeChanged || roles.contains(kAlarmInputType); });
    // With a listener in place, the type has to be readable once the rows are in, without a later
    // dataChanged naming that role.
    const std::vector<unsigned int> later = AddAlarmInputs(m_gate, {{2, 5}, {3, 7}});
    ProcessEvents();
    ASSERT_EQ(model.rowCount(gate), 3);
    EXPECT_THAT(inserted, ElementsAre(2)) << "both inputs come in one insertion";
    EXPECT_FALSE(typeChanged);
    EXPECT_THAT(Texts(model, kAlarmInputType, gate), ElementsAre("3", "5", "7"));

    model.setData(model.index(2, 0, gate), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(0, 0, gate), Qt::Checked, Qt::CheckStateRole);
    // Row 2 was ticked before row 0, but the ids follow the rows: the input of type 3 first, then
    // the one of type 7.
    EXPECT_THAT(model.GetCheckedAlarmIns(), ElementsAre(before[0], later[1]));
}

TEST_F(CheckedGroupModelsTest, TheRegionModelGivesTheTickedRegions)
{
    std::vector<IAbstractRegion*> copies;
    for (int number : {1, 2})
    {
        m_norv.AddRegion("dev-guid", "region-" + std::to_string(number), number);
    }
    ASSERT_TRUE(m_norv.CreateRegionCopys(copies, "dev-guid"));
    std::vector<unsigned int> ids;
    ASSERT_TRUE(m_hall->CreateRegions(ids, copies));
    DrainNotifications();
    CCheckedRegionModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex hall = model.index(1, 0);
    ASSERT_EQ(model.rowCount(hall), 2);
    // Gate has cameras but no regions, and the region model shows no children for it.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    model.setData(model.index(1, 0, hall), Qt::Checked, Qt::CheckStateRole);
    // Row 1 under Hall is the second region created, so its id is ids[1]; the unticked first
    // region is left out.
    EXPECT_THAT(model.GetCheckedRegions(), ElementsAre(ids[1]));
}
} // namespace
} // namespace tessel::test
