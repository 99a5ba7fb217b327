#include "tests/logical/Nodes/NodeKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
using namespace tessel;
using namespace tessel::test;
using IDs = std::vector<unsigned int>;
using Sequences = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

template <class K> class NodeContainerTest : public CNodeKindTest<K>
{
protected:
    void SetUp() override
    {
        CNodeKindTest<K>::SetUp();
        for (int number = 1; number <= 8; ++number)
        {
            m_elements.push_back(K::Add(this->m_norv, "e" + std::to_string(number), number));
        }
    }

    void TearDown() override
    {
        for (const auto& group : m_watched)
        {
            group->SyncUnregisterObserver(&m_recorder);
        }
        CNodeKindTest<K>::TearDown();
    }

    void Watch(const CGroupTreeTest::GroupRef& group)
    {
        ASSERT_TRUE(group->RegisterObserver(&m_recorder));
        m_watched.push_back(group);
    }

    std::vector<std::shared_ptr<typename K::Data>> m_elements;
    CGroupRecorder m_recorder;
    std::vector<CGroupTreeTest::GroupRef> m_watched;
};

TYPED_TEST_SUITE(NodeContainerTest, AllNodeKinds, CNodeKindNames);

TYPED_TEST(NodeContainerTest, TheGroupLimitIsCheckedBeforeTheTreeLimit)
{
    using K = TypeParam;
    const unsigned int full = this->NewGroup("Full")->GetID();
    const unsigned int rest = this->NewGroup("Rest")->GetID();
    // One group at its limit and the tree at its limit.
    this->InsertRows(full, 1, K::GroupLimit());
    this->InsertRows(rest, static_cast<unsigned int>(K::GroupLimit()) + 1, K::TreeLimit() - K::GroupLimit());
    this->Restart();
    auto fullGroup = this->Manager()->FindGroupByID(full);
    auto restGroup = this->Manager()->FindGroupByID(rest);
    auto empty = this->NewGroup("Empty");
    ASSERT_TRUE(K::MIsMax());

    EXPECT_FALSE(this->Create(fullGroup, "e1"));
    EXPECT_EQ(this->LastCode(), K::kGroupFull);
    EXPECT_FALSE(this->Create(empty, "e1"));
    EXPECT_EQ(this->LastCode(), K::kTreeFull);

    // Room in the tree again: the group with room takes it, the full group still refuses.
    ASSERT_TRUE(K::Delete(*restGroup, static_cast<unsigned int>(K::TreeLimit())));
    EXPECT_FALSE(this->Create(fullGroup, "e1"));
    EXPECT_EQ(this->LastCode(), K::kGroupFull);
    auto node = this->Create(empty, "e1");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetID(), K::TreeLimit());
}

TYPED_TEST(NodeContainerTest, DuplicatesAreRefusedWithinTheGroupOnlyAndUnknownIDsWithTheKindsCode)
{
    using K = TypeParam;
    auto first = this->NewGroup("First");
    auto second = this->NewGroup("Second");
    ASSERT_TRUE(this->Create(first, "e1"));
    EXPECT_FALSE(this->Create(first, "e1"));
    EXPECT_EQ(this->LastCode(), K::kDuplicate);
    EXPECT_TRUE(this->Create(second, "e1"));

    EXPECT_FALSE(K::Delete(*first, 99));
    EXPECT_EQ(this->LastCode(), K::kNotFound);
    EXPECT_FALSE(K::ChangeOrder(*first, 99, 0));
    EXPECT_EQ(this->LastCode(), K::kNotFound);
    EXPECT_FALSE(K::MDelete(99));
    EXPECT_EQ(this->LastCode(), K::kNotFound);
    EXPECT_FALSE(K::MDelete(77, 1));
    EXPECT_EQ(this->LastCode(), 211);

    // A null element is refused without a code; the detach of an unknown ID likewise.
    Tamber::Error::SetLastError(0, 12345);
    EXPECT_FALSE(K::Create(*first, nullptr, kEnd));
    EXPECT_FALSE(K::Detach(*first, 99));
    EXPECT_EQ(this->LastCode(), 12345);
}

TYPED_TEST(NodeContainerTest, InsertionAtTheStartInTheMiddleAndPastTheEndRenumbersTheGroup)
{
    using K = TypeParam;
    auto group = this->NewGroup("G");
    this->Watch(group);
    for (const char* guid : {"e1", "e2", "e3"})
    {
        ASSERT_TRUE(this->Create(group, guid));
    }
    ASSERT_TRUE(this->Create(group, "e4", 0));
    ASSERT_TRUE(this->Create(group, "e5", 2));
    ASSERT_TRUE(this->Create(group, "e6", 7));
    ASSERT_TRUE(this->Create(group, "e7", kEnd));

    EXPECT_EQ(this->IDs(group), (IDs{4, 1, 5, 2, 3, 6, 7}));
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2, 3, 4, 5, 6}));
    this->DrainNotifications();
    const std::string added = std::to_string(K::kAdded) + ":";
    EXPECT_EQ(this->Notices(this->m_recorder), (Lines{added + "1@0", added + "2@1", added + "3@2", added + "4@0",
                                                      added + "5@2", added + "6@5", added + "7@6"}));
    for (const auto& entry : this->m_recorder.Entries())
    {
        EXPECT_TRUE(entry.bOnNotifyThread);
        EXPECT_EQ(entry.param.uiGroupID, group->GetID());
    }
    // The row carries its position only once the orders are saved; only regions write -1 at once.
    EXPECT_EQ(this->Column(K::kTable, 4, "Sequence"), K::kInsertsSequence ? "-1" : "");
    EXPECT_EQ(this->Column(K::kTable, 4, "GroupID"), std::to_string(group->GetID()));
    EXPECT_EQ(this->Column(K::kTable, 4, "PID"), this->kNorvPlugin);
    EXPECT_EQ(this->Column(K::kTable, 4, "Name"), std::string(K::kNamePrefix) + "4_Hall");
    ASSERT_TRUE(group->SaveElementsOrders());
    EXPECT_EQ(this->Column(K::kTable, 4, "Sequence"), "0");
    EXPECT_EQ(this->Column(K::kTable, 7, "Sequence"), "6");
}

TYPED_TEST(NodeContainerTest, DeleteDetachAttachAndReorderRenumberAndNotify)
{
    using K = TypeParam;
    auto group = this->NewGroup("G");
    auto other = this->NewGroup("Other");
    for (const char* guid : {"e1", "e2", "e3", "e4", "e5"})
    {
        ASSERT_TRUE(this->Create(group, guid));
    }
    this->DrainNotifications();
    this->Watch(group);
    this->Watch(other);
    auto deleted = K::MFind(2);

    ASSERT_TRUE(K::Delete(*group, 2));
    EXPECT_EQ(this->IDs(group), (IDs{1, 3, 4, 5}));
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2, 3}));
    EXPECT_EQ(this->Column(K::kTable, 2, "ID"), "<no row>");
    EXPECT_FALSE(deleted->IsValid());
    EXPECT_EQ(deleted->GetSequence(), kEnd);
    EXPECT_FALSE(deleted->SetSequence(0));

    ASSERT_TRUE(K::ChangeOrder(*group, 5, 0));
    ASSERT_TRUE(K::ChangeOrder(*group, 5, 0)); // its own place: nothing happens
    ASSERT_TRUE(K::ChangeOrder(*group, 1, 99));
    EXPECT_EQ(this->IDs(group), (IDs{5, 3, 4, 1}));
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2, 3}));

    auto moved = K::Detach(*group, 3);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->IsValid());
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2}));
    ASSERT_TRUE(K::Attach(*other, moved, kEnd));
    EXPECT_FALSE(K::Attach(*other, moved, 0));
    EXPECT_EQ(this->LastCode(), K::kDuplicate);
    EXPECT_EQ(moved->GetGroupID(), other->GetID());
    EXPECT_EQ(this->Column(K::kTable, 3, "GroupID"), std::to_string(other->GetID()));
    ASSERT_TRUE(K::Attach(*group, K::Detach(*other, 3), 1));
    EXPECT_EQ(this->IDs(group), (IDs{5, 3, 4, 1}));
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2, 3}));

    this->DrainNotifications();
    const std::string removed = std::to_string(K::kRemoved) + ":";
    const std::string added = std::to_string(K::kAdded) + ":";
    const std::string moveKind = std::to_string(K::kMoved) + ":";
    EXPECT_EQ(this->Notices(this->m_recorder),
              (Lines{removed + "2@-1", moveKind + "5@0", moveKind + "1@3", removed + "3@-1", added + "3@0",
                     removed + "3@-1", added + "3@1"}));
}

TYPED_TEST(NodeContainerTest, LoadingKeepsTheStoredOrderAndRenumbersWithoutWritingBack)
{
    using K = TypeParam;
    const unsigned int groupId = this->NewGroup("G")->GetID();
    this->InsertRows(groupId, 1, 3);
    this->InsertRows(groupId + 1, 4, 1); // another group's row
    this->Execute(std::string("UPDATE ") + K::kTable + " SET Sequence = 12 WHERE ID = 1");
    this->Execute(std::string("UPDATE ") + K::kTable + " SET Sequence = 3 WHERE ID = 2");
    this->Execute(std::string("UPDATE ") + K::kTable + " SET Sequence = 9 WHERE ID = 3");
    this->Restart();

    auto group = this->Manager()->FindGroupByID(groupId);
    EXPECT_EQ(this->IDs(group), (IDs{2, 3, 1}));
    EXPECT_EQ(this->Sequences(group), (Sequences{0, 1, 2}));
    EXPECT_EQ(this->Column(K::kTable, 1, "Sequence"), "12");
    auto loaded = K::MFind(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPluginID(), "elsewhere");
    EXPECT_EQ(loaded->GetDeviceName(), ""); // unbound
    EXPECT_EQ(loaded->GetGroupID(), groupId);
}

TYPED_TEST(NodeContainerTest, CreatingSeveralLeavesNoIDWhereNoNodeWasMade)
{
    using K = TypeParam;
    auto group = this->NewGroup("G");
    ASSERT_TRUE(this->Create(group, "e2"));
    auto* first = this->Copy("e1");
    auto* duplicate = this->Copy("e2");
    auto* third = this->Copy("e3");
    std::vector<unsigned int> ids(5, 7);
    EXPECT_TRUE(K::Creates(*group, ids, {first, nullptr, duplicate, third}));
    const unsigned int none = K::kKeepsIDs ? 7 : 0xFFFFFFFF;
    EXPECT_EQ(ids, (IDs{2, none, none, 3}));
    ids.clear();
    K::Creates(*group, ids, {nullptr});
    EXPECT_EQ(ids, (IDs{0xFFFFFFFF}));
    K::Release(this->m_norv, duplicate);
}

TYPED_TEST(NodeContainerTest, AFailedMaxIDReadRefusesTheCreation)
{
    using K = TypeParam;
    auto group = this->NewGroup("G");
    this->Execute(std::string("ALTER TABLE ") + K::kTable + " RENAME TO Unreadable");
    EXPECT_FALSE(this->Create(group, "e1"));
    EXPECT_EQ(this->LastCode(), 1);
    EXPECT_TRUE(this->IDs(group).empty());
    this->Execute(std::string("ALTER TABLE Unreadable RENAME TO ") + K::kTable);
    EXPECT_TRUE(this->Create(group, "e1"));
}

TYPED_TEST(NodeContainerTest, ConcurrentCreationsInTwoGroupsGetDistinctIDs)
{
    using K = TypeParam;
    constexpr int kPerGroup = 12;
    for (int number = 100; number < 100 + kPerGroup; ++number)
    {
        K::Add(this->m_norv, "c" + std::to_string(number), number);
    }
    std::vector<typename K::Element*> copiesA;
    std::vector<typename K::Element*> copiesB;
    for (int number = 100; number < 100 + kPerGroup; ++number)
    {
        copiesA.push_back(this->Copy("c" + std::to_string(number)));
        copiesB.push_back(this->Copy("c" + std::to_string(number)));
    }
    auto a = this->NewGroup("A");
    auto b = this->NewGroup("B");
    auto run = [](const CGroupTreeTest::GroupRef& group, const std::vector<typename K::Element*>& copies)
    {
        for (auto* copy : copies)
        {
            EXPECT_TRUE(K::Create(*group, copy, kEnd));
        }
    };
    std::thread first(run, a, copiesA);
    std::thread second(run, b, copiesB);
    first.join();
    second.join();

    std::set<unsigned int> ids;
    for (const auto& group : {a, b})
    {
        for (unsigned int id : this->IDs(group))
        {
            ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), 2u * kPerGroup);
    EXPECT_EQ(this->RowCount(K::kTable), 2 * kPerGroup);
}

class NodeTreeTest : public CGroupTreeTest
{
};

TEST_F(NodeTreeTest, DeletingAGroupDeletesTheNodesOfEveryKind)
{
    m_norv.AddAlarmInput("dev-guid", "ai", 1);
    m_norv.AddRegion("dev-guid", "rg", 1);
    m_norv.AddDoor("dev-guid", "dr", 1);
    m_norv.AddController("dev-guid", "cc", 1);
    m_norv.AddAlarmOutput("dev-guid", "ao", 1);
    auto group = NewGroup("G");
    std::vector<IAbstractAlarmInput*> inputs;
    std::vector<IAbstractRegion*> regions;
    std::vector<IAbstractACSDoor*> doors;
    std::vector<IAbstractController*> controllers;
    std::vector<IAbstractAlarmOutput*> outputs;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(inputs, "dev-guid"));
    ASSERT_TRUE(m_norv.CreateRegionCopys(regions, "dev-guid"));
    ASSERT_TRUE(m_norv.CreateDoorCopys(doors, "dev-guid", 0));
    ASSERT_TRUE(m_norv.CreateControllerCopys(controllers, "dev-guid"));
    ASSERT_TRUE(m_norv.CreateAlarmOutputCopys(outputs, "dev-guid", 0));
    ASSERT_TRUE(group->CreateAlarmInput(inputs.at(0), kEnd));
    ASSERT_TRUE(group->CreateRegion(regions.at(0), kEnd));
    ASSERT_TRUE(group->CreateDoor(doors.at(0), kEnd));
    ASSERT_TRUE(group->CreateChannelController(controllers.at(0), kEnd));
    ASSERT_TRUE(group->CreateAlarmOutput(outputs.at(0), kEnd));

    ASSERT_TRUE(Manager()->DeleteGroup(group->GetID()));
    for (const char* table : {"AlarmInputNode", "RegionNode", "DoorNode", "ChannelControllerNode", "AlarmOutputNode"})
    {
        EXPECT_EQ(RowCount(table), 0) << table;
    }
    // Every copy went back with its node.
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}

TEST_F(NodeTreeTest, SavingTheOrdersWritesEveryKindAndARestartRestoresThem)
{
    m_norv.AddAlarmInput("dev-guid", "ai", 1);
    m_norv.AddAlarmInput("dev-guid", "ai2", 2);
    m_norv.AddDoor("dev-guid", "dr", 1);
    m_norv.AddDoor("dev-guid", "dr2", 2);
    auto group = NewGroup("G");
    std::vector<IAbstractAlarmInput*> inputs;
    std::vector<IAbstractACSDoor*> doors;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(inputs, "dev-guid"));
    ASSERT_TRUE(m_norv.CreateDoorCopys(doors, "dev-guid", 0));
    ASSERT_TRUE(group->CreateAlarmInput(inputs.at(0), kEnd));
    ASSERT_TRUE(group->CreateAlarmInput(inputs.at(1), 0));
    ASSERT_TRUE(group->CreateDoor(doors.at(0), kEnd));
    ASSERT_TRUE(group->CreateDoor(doors.at(1), 0));

    Restart();
    auto reloaded = Manager()->FindGroupByID(group->GetID());
    std::vector<CGroup::AlarmInputRef> loadedInputs;
    std::vector<CGroup::DoorRef> loadedDoors;
    ASSERT_TRUE(reloaded->GetAllAlarmInputs(loadedInputs, true));
    ASSERT_TRUE(reloaded->GetAllDoors(loadedDoors));
    ASSERT_EQ(loadedInputs.size(), 2u);
    ASSERT_EQ(loadedDoors.size(), 2u);
    EXPECT_EQ(loadedInputs[0]->GetID(), 2u);
    EXPECT_EQ(loadedDoors[0]->GetID(), 2u);
    EXPECT_EQ(Column("AlarmInputNode", 1, "Sequence"), "1");
    EXPECT_EQ(Column("DoorNode", 1, "Sequence"), "1");
}
} // namespace
