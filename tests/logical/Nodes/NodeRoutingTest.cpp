#include "tests/logical/Nodes/NodeKinds.h"

#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include <gtest/gtest.h>

namespace
{
using namespace tessel;
using namespace tessel::test;
using IDs = std::vector<unsigned int>;

template <class K> class NodeRoutingTest : public CNodeKindTest<K>
{
protected:
    void SetUp() override
    {
        CNodeKindTest<K>::SetUp();
        for (int number = 1; number <= 6; ++number)
        {
            K::Add(this->m_norv, "e" + std::to_string(number), number);
        }
    }

    typename K::Ref MCreate(const std::string& guid, unsigned int groupId)
    {
        auto* copy = this->Copy(guid);
        typename K::Ref node = K::MCreate(copy, groupId, kEnd);
        if (!node)
        {
            K::Release(this->m_norv, copy);
        }
        return node;
    }

    IDs InGroup(unsigned int groupId) { return this->IDs(this->Manager()->FindGroupByID(groupId)); }
};

TYPED_TEST_SUITE(NodeRoutingTest, AllNodeKinds, CNodeKindNames);

TYPED_TEST(NodeRoutingTest, TheManagerFindsListsBindsAndCountsAcrossGroups)
{
    using K = TypeParam;
    const unsigned int a = this->NewGroup("A")->GetID();
    const unsigned int b = this->NewGroup("B")->GetID();
    Tamber::Error::SetLastError(0, 12345);
    EXPECT_FALSE(this->MCreate("e1", 99)); // no such group: the last error stays
    EXPECT_EQ(this->LastCode(), 12345);
    auto node = this->MCreate("e1", a);
    ASSERT_TRUE(node);
    ASSERT_TRUE(this->MCreate("e2", b));

    CGroupManager::GroupRef group;
    typename K::Ref found;
    EXPECT_EQ(K::MFind(1).get(), node.get());
    ASSERT_TRUE(K::MFindWithGroup(group, found, 1));
    EXPECT_EQ(group->GetID(), a);
    EXPECT_FALSE(K::MFindInGroup(group, found, b, 1));
    EXPECT_EQ(group->GetID(), b); // the group is handed back without the node
    ASSERT_TRUE(K::MFindByGUID(group, found, "e2", this->kNorvPlugin));
    EXPECT_EQ(found->GetID(), 2u);
    EXPECT_FALSE(K::MFindByGUID(group, found, "e2", "other-plugin"));
    std::vector<typename K::Ref> listed{node};
    EXPECT_FALSE(K::MList(listed, 99));
    EXPECT_EQ(listed.size(), 1u);
    ASSERT_TRUE(K::MList(listed, b));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->GetID(), 2u);
    EXPECT_EQ(K::MCount(), 2u);
    EXPECT_FALSE(K::MIsMax());

    auto* copy = this->Copy("e1");
    EXPECT_FALSE(K::MAttach(99, copy));
    EXPECT_EQ(this->LastCode(), K::kNotFound);
    EXPECT_FALSE(K::MAttach(1, copy)); // bound already
    EXPECT_EQ(this->LastCode(), 3);
    ASSERT_TRUE(K::MDelete(b, 2));
    EXPECT_EQ(K::MCount(), 1u);

    // After a restart the nodes are unbound until the plug-in host binds them.
    this->Restart();
    EXPECT_EQ(K::MFind(1)->GetDeviceName(), "");
    ASSERT_TRUE(K::MAttach(1, copy));
    EXPECT_EQ(K::MFind(1)->GetDeviceName(), "Hall");
}

TYPED_TEST(NodeRoutingTest, MovesReorderWithinTheGroupOrMoveToTheTargetAndRefusalsChangeNothing)
{
    using K = TypeParam;
    const unsigned int a = this->NewGroup("A")->GetID();
    const unsigned int b = this->NewGroup("B")->GetID();
    for (const char* guid : {"e1", "e2", "e3"})
    {
        ASSERT_TRUE(this->MCreate(guid, a));
    }
    ASSERT_TRUE(this->MCreate("e4", b));

    ASSERT_TRUE(K::MMove(3, a, a, 0));
    EXPECT_EQ(this->InGroup(a), (IDs{3, 1, 2}));
    ASSERT_TRUE(K::MMove(1, a, b, 0));
    EXPECT_EQ(this->InGroup(a), (IDs{3, 2}));
    EXPECT_EQ(this->InGroup(b), (IDs{1, 4}));
    EXPECT_EQ(this->Sequences(this->Manager()->FindGroupByID(b)), (std::vector<std::uint64_t>{0, 1}));
    auto moved = K::MFind(1);
    EXPECT_EQ(moved->GetGroupID(), b);
    EXPECT_EQ(moved->GetDeviceName(), "Hall"); // the same object, still bound
    EXPECT_EQ(this->Column(K::kTable, 1, "GroupID"), std::to_string(b));

    EXPECT_FALSE(K::MMove(99, a, b, 0));
    EXPECT_EQ(this->LastCode(), K::kNotFound);
    EXPECT_FALSE(K::MMove(2, a, 99, 0));
    EXPECT_EQ(this->LastCode(), 211);
    // The target holds a node of the same element GUID.
    ASSERT_TRUE(this->MCreate("e1", a));
    EXPECT_FALSE(K::MMove(5, a, b, 0));
    EXPECT_EQ(this->LastCode(), K::kDuplicate);
    EXPECT_EQ(this->InGroup(a), (IDs{3, 2, 5}));

    // A target at its group limit.
    this->InsertRows(b, 1000, K::GroupLimit() - 2);
    this->Restart();
    EXPECT_FALSE(K::MMove(3, a, b, 0));
    EXPECT_EQ(this->LastCode(), K::kGroupFull);
    EXPECT_EQ(this->InGroup(a), (IDs{3, 2, 5}));
}

TYPED_TEST(NodeRoutingTest, AMoveWhoseRowWriteFailsLeavesTheNodeWhereItWas)
{
    using K = TypeParam;
    const unsigned int a = this->NewGroup("A")->GetID();
    const unsigned int b = this->NewGroup("B")->GetID();
    for (const char* guid : {"e1", "e2", "e3"})
    {
        ASSERT_TRUE(this->MCreate(guid, a));
    }
    this->Execute(std::string("CREATE TRIGGER KeepGroup BEFORE UPDATE OF GroupID ON ") + K::kTable +
                  " BEGIN SELECT RAISE(ABORT, 'read-only'); END");

    EXPECT_FALSE(K::MMove(2, a, b, 0));

    EXPECT_EQ(this->InGroup(a), (IDs{1, 2, 3}));
    EXPECT_EQ(this->Sequences(this->Manager()->FindGroupByID(a)), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_TRUE(this->InGroup(b).empty());
    auto node = K::MFind(2);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->IsValid());
    EXPECT_EQ(node->GetGroupID(), a);
    EXPECT_EQ(node->GetDeviceName(), "Hall"); // still bound
    EXPECT_EQ(this->Column(K::kTable, 2, "GroupID"), std::to_string(a));
}

class NodeRecordTest : public CGroupTreeTest
{
protected:
    template <class K> typename K::Ref Make(const std::string& guid)
    {
        K::Add(m_norv, guid, 1);
        if (!m_group)
        {
            m_group = NewGroup("G");
        }
        return K::Create(*m_group, CopyOf<K>(m_norv, guid), kEnd);
    }

    GroupRef m_group;
};

TEST_F(NodeRecordTest, RecordsComeFromTheElementWhenBoundAndFromTheNodeAlone)
{
    auto input = Make<AlarmInputKind>("ai");
    auto output = Make<AlarmOutputKind>("ao");
    auto controller = Make<ChannelControllerKind>("cc");
    auto door = Make<DoorKind>("dr");
    auto region = Make<RegionKind>("rg");
    ASSERT_TRUE(input && output && controller && door && region);
    const unsigned int groupId = m_group->GetID();

    const AlarmInputStruct boundInput = input->ToStruct();
    EXPECT_EQ(boundInput.strDeviceName, "Hall");
    EXPECT_EQ(boundInput.uiDeviceID, kDeviceID);
    EXPECT_EQ(boundInput.uiAbsAlarmInputID, 1u);
    EXPECT_EQ(boundInput.iAlarmInputNo, 1);
    EXPECT_TRUE(boundInput.bOnline);
    EXPECT_EQ(output->ToStruct().iAlarmOutputNo, 1);
    EXPECT_EQ(controller->ToStruct().GroupID, static_cast<int>(groupId));
    EXPECT_EQ(door->ToStruct().DoorNo, 1);
    EXPECT_EQ(region->ToStruct().strGroupName, "G");
    // Nodes made from elements keep -1 as their abstract ID, except alarm inputs.
    EXPECT_EQ(Column("AlarmOutputNode", output->GetID(), "AbsAlarmOutputID"), "-1");
    EXPECT_EQ(Column("RegionNode", region->GetID(), "AbsRegionID"), "-1");
    EXPECT_EQ(Column("AlarmInputNode", input->GetID(), "AbsAlarmInputID"), "1");

    Restart();
    const AlarmInputStruct inputRecord = AlarmInputKind::MFind(input->GetID())->ToStruct();
    EXPECT_EQ(inputRecord.strPluginID, kNorvPlugin); // alarm inputs keep their plug-in ID and group
    EXPECT_EQ(inputRecord.uiGroupID, groupId);
    EXPECT_EQ(inputRecord.strGroupName, "G");
    EXPECT_EQ(inputRecord.strAlarmInputName, "In1_Hall");
    EXPECT_EQ(inputRecord.uiAbsAlarmInputID, 0xFFFFFFFFu);
    EXPECT_EQ(inputRecord.iAlarmInputNo, -1);
    EXPECT_EQ(inputRecord.iAlarmInputType, 0);
    EXPECT_EQ(inputRecord.iRelatedChannelNo, -1);
    EXPECT_FALSE(inputRecord.bOnline);
    EXPECT_EQ(inputRecord.strDeviceName, "");
    EXPECT_EQ(inputRecord.uiDeviceID, 0xFFFFFFFFu);
    EXPECT_EQ(inputRecord.iCompanyType, 1);
    EXPECT_EQ(inputRecord.iStartAChanNo, 1);

    const AlarmOutputStruct outputRecord = AlarmOutputKind::MFind(output->GetID())->ToStruct();
    EXPECT_EQ(outputRecord.strPluginID, "");
    EXPECT_EQ(outputRecord.uiGroupID, 0xFFFFFFFFu);
    EXPECT_EQ(outputRecord.strGroupName, "");
    EXPECT_EQ(outputRecord.uiAlarmOutputID, output->GetID());
    EXPECT_EQ(outputRecord.strAlarmOutputName, "Out1_Hall");
    EXPECT_EQ(outputRecord.iAlarmOutputNo, -1);
    EXPECT_EQ(outputRecord.uiAbsAlarmOutputID, 0xFFFFFFFFu);
    EXPECT_EQ(outputRecord.iStartAChanNo, 1);

    const ChannelControllerStruct controllerRecord = ChannelControllerKind::MFind(controller->GetID())->ToStruct();
    EXPECT_EQ(controllerRecord.strPluginID, "");
    EXPECT_EQ(controllerRecord.GroupID, -1);
    EXPECT_EQ(controllerRecord.ControllerNo, -1);
    EXPECT_EQ(controllerRecord.ChannelControllerName, "Ctl1_Hall");
    EXPECT_EQ(controllerRecord.iStartAChanNo, 1);

    const DoorStruct doorRecord = DoorKind::MFind(door->GetID())->ToStruct();
    EXPECT_EQ(doorRecord.GroupID, -1);
    EXPECT_EQ(doorRecord.DoorNo, -1);
    EXPECT_EQ(doorRecord.DoorID, door->GetID());

    const RegionStruct regionRecord = RegionKind::MFind(region->GetID())->ToStruct();
    EXPECT_EQ(regionRecord.strPluginID, "");
    EXPECT_EQ(regionRecord.iGroupID, -1);
    EXPECT_EQ(regionRecord.iRegionNo, -1);
    EXPECT_EQ(regionRecord.iStateValue, -1);
    EXPECT_FALSE(regionRecord.bOnline);
    EXPECT_EQ(regionRecord.strRegionName, "Zone1_Hall");
    EXPECT_EQ(regionRecord.uiAbsRegionID, 0xFFFFFFFFu);
}

class AlarmInputOrderTest : public CNodeKindTest<AlarmInputKind>
{
protected:
    void SetUp() override
    {
        CNodeKindTest<AlarmInputKind>::SetUp();
        for (int number = 1; number <= 6; ++number)
        {
            m_inputs.push_back(AlarmInputKind::Add(m_norv, "e" + std::to_string(number), number));
        }
        m_group = NewGroup("G");
        for (const char* guid : {"e1", "e2", "e5"})
        {
            ASSERT_TRUE(Create(m_group, guid));
        }
        DrainNotifications();
        ASSERT_TRUE(m_group->RegisterObserver(&m_recorder));
    }

    void TearDown() override
    {
        m_group->SyncUnregisterObserver(&m_recorder);
        CNodeKindTest<AlarmInputKind>::TearDown();
    }

    void GiveBack(const std::vector<IAbstractAlarmInput*>& copies)
    {
        for (IAbstractAlarmInput* copy : copies)
        {
            AlarmInputKind::Release(m_norv, copy);
        }
    }

    std::vector<std::shared_ptr<FakeAlarmInputData>> m_inputs;
    GroupRef m_group;
    CGroupRecorder m_recorder;
};

TEST_F(AlarmInputOrderTest, TheOrderFollowsTheElementsAndUnlistedNodesStayBehindThem)
{
    IAbstractAlarmInput* third = Copy("e3");
    IAbstractAlarmInput* second = Copy("e2");
    IAbstractAlarmInput* first = Copy("e1");
    std::vector<IAbstractAlarmInput*> existing;
    ASSERT_TRUE(m_group->CreateAlarmInputByOrder(existing, {third, second, first}));

    // The elements that had a node come back to the caller.
    EXPECT_EQ(existing, (std::vector<IAbstractAlarmInput*>{second, first}));
    EXPECT_EQ(IDs(m_group), (std::vector<unsigned int>{4, 2, 1, 3}));
    EXPECT_EQ(Sequences(m_group), (std::vector<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(Column("AlarmInputNode", 4, "AlarmInputGUID"), "e3");
    EXPECT_EQ(m_group->GetCurrentAlarmInputCount(), 4u);
    DrainNotifications();
    EXPECT_EQ(Notices(m_recorder), (std::vector<std::string>{"4:4@-1"}));
    GiveBack(existing);
}

TEST_F(AlarmInputOrderTest, ANodeThatCannotBeMadeStopsTheOrderAndKeepsMapAndListEqual)
{
    IAbstractAlarmInput* second = Copy("e2");
    IAbstractAlarmInput* sixth = Copy("e6");
    IAbstractAlarmInput* first = Copy("e1");
    Execute("ALTER TABLE AlarmInputNode RENAME TO Unreadable");
    std::vector<IAbstractAlarmInput*> existing;
    EXPECT_FALSE(m_group->CreateAlarmInputByOrder(existing, {second, sixth, first}));
    EXPECT_EQ(LastCode(), 1);
    Execute("ALTER TABLE Unreadable RENAME TO AlarmInputNode");

    // The element without a node and every one after it come back; the nodes not reached keep their place.
    EXPECT_EQ(existing, (std::vector<IAbstractAlarmInput*>{second, sixth, first}));
    EXPECT_EQ(IDs(m_group), (std::vector<unsigned int>{2, 1, 3}));
    EXPECT_EQ(Sequences(m_group), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(m_group->GetCurrentAlarmInputCount(), 3u);
    GiveBack(existing);
    // Every node can still be deleted from both the map and the list.
    for (unsigned int id : {1u, 2u, 3u})
    {
        EXPECT_TRUE(m_group->DeleteAlarmInput(id));
    }
    EXPECT_TRUE(IDs(m_group).empty());
}

TEST_F(AlarmInputOrderTest, OrdinaryListingsLeaveOutInputsOfType4)
{
    m_inputs[1]->stRecord.iAlarmInputType = 4;
    std::vector<CGroup::AlarmInputRef> nodes;
    ASSERT_TRUE(Nodes()->FindAlarmInputNodesByGroupID(nodes, m_group->GetID(), false));
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1]->GetID(), 3u);
    ASSERT_TRUE(m_group->GetAllAlarmInputs(nodes, true));
    EXPECT_EQ(nodes.size(), 3u);
}

TEST_F(AlarmInputOrderTest, AStoredSubsystemFlagOfTwoReadsTrueAndTheNodeLoads)
{
    Execute("UPDATE AlarmInputNode SET IsSubsystem = 2 WHERE ID = 2");
    std::vector<AlarmInputNodeInfo> rows;
    AlarmInputNodeSession::Query(rows, m_group->GetID());
    ASSERT_EQ(rows.size(), 3u);
    for (const AlarmInputNodeInfo& row : rows)
    {
        EXPECT_EQ(row.bIsSubsystem, row.uiID == 2) << row.uiID;
    }
    m_group->SyncUnregisterObserver(&m_recorder);
    Restart();
    m_group = Manager()->FindGroupByID(m_group->GetID());
    ASSERT_TRUE(m_group->RegisterObserver(&m_recorder));
    EXPECT_EQ(IDs(m_group), (std::vector<unsigned int>{1, 2, 3}));
}
} // namespace
