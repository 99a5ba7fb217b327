// Emptying a group of its alarm inputs, alarm outputs or channel controllers (deleting them all, or
// unbinding them all as the plug-ins stop), what nodes rebuilt from rows answer for their keys, and the
// linkage settings that alarm inputs and outputs pass to their elements.
#include "tests/logical/Nodes/NodeKinds.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <gtest/gtest.h>

namespace
{
using namespace tessel;
using namespace tessel::test;
using IDs = std::vector<unsigned int>;
using Lines = std::vector<std::string>;

// What these tests ask of each kind beyond NodeKinds.h.
template <class K> struct Extra;

template <> struct Extra<AlarmInputKind>
{
    static constexpr const char* kAbsColumn = "AbsAlarmInputID";
    static constexpr const char* kGUIDColumn = "AlarmInputGUID";
    // By GUID alone the inputs are walked in ID order.
    static constexpr bool kGUIDByID = true;
    // Unbound, the record carries -1 for the abstract ID, whatever the row holds.
    static constexpr bool kRecordKeepsAbsID = false;
    // A node made from element number 1 stores the element's ID.
    static constexpr const char* kCreatedAbsID = "1";
    static bool DeleteAll(CGroup& group) { return group.DeleteAllAlarmInputs(false); }
    static AlarmInputKind::Ref ByGUID(CGroup& group, const std::string& guid)
    {
        return group.FindAlarmInputNodeByAbsAlarmInputGUID(guid);
    }
    static AlarmInputKind::Ref ByGUID(CGroup& group, const std::string& guid, const std::string& pluginId)
    {
        return group.FindAlarmInputByAbsIAlarmInputGUID(guid, pluginId);
    }
    static unsigned int AbsID(const CAlarmInputNode& node) { return node.GetAbstractAlarmInputID(); }
    static unsigned int RecordAbsID(const CAlarmInputNode& node) { return node.ToStruct().uiAbsAlarmInputID; }
};

template <> struct Extra<AlarmOutputKind>
{
    static constexpr const char* kAbsColumn = "AbsAlarmOutputID";
    static constexpr const char* kGUIDColumn = "AlarmOutputGUID";
    static constexpr bool kGUIDByID = false;
    static constexpr bool kRecordKeepsAbsID = true;
    static constexpr const char* kCreatedAbsID = "-1";
    static bool DeleteAll(CGroup& group) { return group.DeleteAllAlarmOutputs(false); }
    static AlarmOutputKind::Ref ByGUID(CGroup& group, const std::string& guid)
    {
        return group.FindAlarmOutputByAbsAlarmOutputGUID(guid);
    }
    static AlarmOutputKind::Ref ByGUID(CGroup& group, const std::string& guid, const std::string& pluginId)
    {
        return group.FindAlarmOutputByAbsAlarmOutputGUID(guid, pluginId);
    }
    static unsigned int AbsID(const CAlarmOutputNode& node) { return node.GetAbsAlarmOutputID(); }
    static unsigned int RecordAbsID(const CAlarmOutputNode& node) { return node.ToStruct().uiAbsAlarmOutputID; }
};

template <> struct Extra<ChannelControllerKind>
{
    static constexpr const char* kAbsColumn = "AbsControllerID";
    static constexpr const char* kGUIDColumn = "ControllerGUID";
    static constexpr bool kGUIDByID = false;
    static constexpr bool kRecordKeepsAbsID = true;
    static constexpr const char* kCreatedAbsID = "-1";
    static bool DeleteAll(CGroup& group) { return group.DeleteAllChannelControllers(false); }
    static ChannelControllerKind::Ref ByGUID(CGroup& group, const std::string& guid)
    {
        return group.FindChannelControllerByAbsControllerGUID(guid);
    }
    static ChannelControllerKind::Ref ByGUID(CGroup& group, const std::string& guid, const std::string& pluginId)
    {
        return group.FindChannelControllerByAbsControllerGUID(guid, pluginId);
    }
    static unsigned int AbsID(const CChannelControllerNode& node) { return node.GetAbsControllerID(); }
    static unsigned int RecordAbsID(const CChannelControllerNode& node) { return node.ToStruct().AbsControllerID; }
};

template <class K> class NodeClearingTest : public CNodeKindTest<K>
{
protected:
    void SetUp() override
    {
        CNodeKindTest<K>::SetUp();
        for (int number = 1; number <= 4; ++number)
        {
            K::Add(this->m_norv, "e" + std::to_string(number), number);
        }
        m_group = this->NewGroup("G");
        // Display order 3 1 2: the order and the IDs differ.
        ASSERT_TRUE(this->Create(m_group, "e1"));
        ASSERT_TRUE(this->Create(m_group, "e2"));
        ASSERT_TRUE(this->Create(m_group, "e3", 0));
        this->DrainNotifications();
        ASSERT_TRUE(m_group->RegisterObserver(&m_recorder));
    }

    void TearDown() override
    {
        if (m_group)
        {
            m_group->SyncUnregisterObserver(&m_recorder);
        }
        CNodeKindTest<K>::TearDown();
    }

    // The tree as the next start sees it, the reloaded group watched again.
    void RestartWatched()
    {
        m_group->SyncUnregisterObserver(&m_recorder);
        this->Restart();
        m_group = this->Manager()->FindGroupByID(m_group->GetID());
        ASSERT_TRUE(m_group);
        ASSERT_TRUE(m_group->RegisterObserver(&m_recorder));
    }

    CGroupTreeTest::GroupRef m_group;
    CGroupRecorder m_recorder;
};

using ClearedKinds = ::testing::Types<AlarmInputKind, ChannelControllerKind, AlarmOutputKind>;
TYPED_TEST_SUITE(NodeClearingTest, ClearedKinds, CNodeKindNames);

TYPED_TEST(NodeClearingTest, DeletingAllRemovesEveryRowAndTellsEachRemovalInIDOrder)
{
    using K = TypeParam;
    ASSERT_EQ(this->IDs(this->m_group), (IDs{3, 1, 2}));
    const std::vector<typename K::Ref> held = K::All(*this->m_group);

    ASSERT_TRUE(Extra<K>::DeleteAll(*this->m_group));

    EXPECT_TRUE(this->IDs(this->m_group).empty());
    EXPECT_EQ(this->RowCount(K::kTable), 0);
    for (const auto& node : held)
    {
        EXPECT_FALSE(node->IsValid()) << node->GetID();
        EXPECT_EQ(node->GetDeviceName(), "") << node->GetID();
    }
    EXPECT_EQ(this->m_norv.Outstanding(), 0u);
    this->DrainNotifications();
    const std::string removed = std::to_string(K::kRemoved) + ":";
    EXPECT_EQ(this->Notices(this->m_recorder), (Lines{removed + "1@-1", removed + "2@-1", removed + "3@-1"}));
    // The emptied group takes a node again, first in its order.
    auto node = this->Create(this->m_group, "e4");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetSequence(), 0u);
}

TYPED_TEST(NodeClearingTest, UnbindingAllKeepsTheRowsTheNodesAndTellsNobody)
{
    using K = TypeParam;
    const std::vector<typename K::Ref> held = K::All(*this->m_group);
    ASSERT_TRUE(this->m_group->SaveElementsOrders());

    this->m_group->DetachAllElementsNTS();

    EXPECT_TRUE(this->IDs(this->m_group).empty());
    EXPECT_EQ(this->RowCount(K::kTable), 3);
    for (const auto& node : held)
    {
        EXPECT_TRUE(node->IsValid()) << node->GetID();
        EXPECT_EQ(node->GetDeviceName(), "") << node->GetID(); // unbound, its copy given back
    }
    EXPECT_EQ(this->m_norv.Outstanding(), 0u);
    this->DrainNotifications();
    EXPECT_TRUE(this->m_recorder.Entries().empty());

    // The next start finds them as they were.
    ASSERT_NO_FATAL_FAILURE(this->RestartWatched());
    EXPECT_EQ(this->IDs(this->m_group), (IDs{3, 1, 2}));
}

TYPED_TEST(NodeClearingTest, AGUIDAloneFindsByIDForInputsAndInDisplayOrderOtherwise)
{
    using K = TypeParam;
    // Three nodes of one GUID: only the plug-in ID would tell them apart.
    this->Execute(std::string("UPDATE ") + K::kTable + " SET " + Extra<K>::kGUIDColumn + " = 'shared'");
    ASSERT_NO_FATAL_FAILURE(this->RestartWatched());
    ASSERT_EQ(this->IDs(this->m_group), (IDs{3, 1, 2}));

    auto byGUID = Extra<K>::ByGUID(*this->m_group, "shared");
    ASSERT_TRUE(byGUID);
    EXPECT_EQ(byGUID->GetID(), Extra<K>::kGUIDByID ? 1u : 3u);
    auto withPlugin = Extra<K>::ByGUID(*this->m_group, "shared", this->kNorvPlugin);
    ASSERT_TRUE(withPlugin);
    EXPECT_EQ(withPlugin->GetID(), 3u);
    EXPECT_FALSE(Extra<K>::ByGUID(*this->m_group, "shared", "other-plugin"));
    EXPECT_FALSE(Extra<K>::ByGUID(*this->m_group, "e1"));
}

TYPED_TEST(NodeClearingTest, ANodeRebuiltFromItsRowKeepsTheStoredAbstractID)
{
    using K = TypeParam;
    EXPECT_EQ(this->Column(K::kTable, 1, Extra<K>::kAbsColumn), Extra<K>::kCreatedAbsID);
    this->Execute(std::string("UPDATE ") + K::kTable + " SET " + Extra<K>::kAbsColumn + " = 7 WHERE ID = 1");
    ASSERT_NO_FATAL_FAILURE(this->RestartWatched());

    auto node = K::MFind(1);
    ASSERT_TRUE(node);
    EXPECT_EQ(Extra<K>::AbsID(*node), 7u);
    EXPECT_EQ(Extra<K>::RecordAbsID(*node), Extra<K>::kRecordKeepsAbsID ? 7u : 0xFFFFFFFFu);
}

template <class K> class NodeLinkageTest : public CNodeKindTest<K>
{
};

using LinkedKinds = ::testing::Types<AlarmInputKind, AlarmOutputKind>;
TYPED_TEST_SUITE(NodeLinkageTest, LinkedKinds, CNodeKindNames);

TYPED_TEST(NodeLinkageTest, TheLinkageIsTheElementsAnswerWhileBoundAndFalseOtherwise)
{
    using K = TypeParam;
    const auto type = static_cast<Event::EventType>(5);
    auto data = K::Add(this->m_norv, "e1", 1);
    auto node = this->Create(this->NewGroup("G"), "e1");
    ASSERT_TRUE(node);

    TriggerActionStruct action;
    action.TriggerCameraID = 9;
    EXPECT_TRUE(node->SetEvent(type, action));
    TriggerActionStruct read;
    EXPECT_TRUE(node->GetEvent(read, type));
    EXPECT_EQ(read.TriggerCameraID, 9u);

    // A refusal of the element is the node's answer.
    data->bEventAnswer = false;
    action.TriggerCameraID = 10;
    EXPECT_FALSE(node->SetEvent(type, action));
    EXPECT_FALSE(node->GetEvent(read, type));
    EXPECT_EQ(data->mapEvents.at(type).TriggerCameraID, 9u);
    data->bEventAnswer = true;

    // Unbound, as after a restart until the plug-in host binds it: nothing reaches the element.
    const unsigned int id = node->GetID();
    this->Restart();
    node = K::MFind(id);
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->SetEvent(type, action));
    TriggerActionStruct untouched;
    untouched.TriggerCameraID = 77;
    EXPECT_FALSE(node->GetEvent(untouched, type));
    EXPECT_EQ(untouched.TriggerCameraID, 77u);
    EXPECT_EQ(data->mapEvents.at(type).TriggerCameraID, 9u);
}
} // namespace
