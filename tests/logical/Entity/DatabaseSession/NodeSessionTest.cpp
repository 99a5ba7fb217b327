#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace tessel;

// What differs between the six node tables; the sessions themselves have the same operations.
struct AlarmOutputNodeTable
{
    using Session = AlarmOutputNodeSession;
    using Info = AlarmOutputNodeInfo;
    static constexpr const char* kTable = "AlarmOutputNode";
    static constexpr const char* kAbsColumn = "AbsAlarmOutputID";
    static constexpr const char* kGuidColumn = "AlarmOutputGUID";
    static constexpr bool kInsertsSequence = false;
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string& guid,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, guid, pid);
    }
    static std::string Guid(const Info& info) { return info.szAlarmOutputGUID; }
    static unsigned int Abs(const Info& info) { return info.uiAbsAlarmOutputID; }
};

struct ChannelControllerNodeTable
{
    using Session = ChannelControllerNodeSession;
    using Info = ChannelControllerNodeInfo;
    static constexpr const char* kTable = "ChannelControllerNode";
    static constexpr const char* kAbsColumn = "AbsControllerID";
    static constexpr const char* kGuidColumn = "ControllerGUID";
    static constexpr bool kInsertsSequence = false;
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string& guid,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, guid, pid);
    }
    static std::string Guid(const Info& info) { return info.szControllerGUID; }
    static unsigned int Abs(const Info& info) { return info.uiAbsControllerID; }
};

// Door nodes: the session is ACSDoorNodeSession, the table DoorNode.
struct DoorNodeTable
{
    using Session = ACSDoorNodeSession;
    using Info = ACSDoorNodeInfo;
    static constexpr const char* kTable = "DoorNode";
    static constexpr const char* kAbsColumn = "AbsDoorID";
    static constexpr const char* kGuidColumn = "DoorGUID";
    static constexpr bool kInsertsSequence = false;
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string& guid,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, guid, pid);
    }
    static std::string Guid(const Info& info) { return info.szDoorGUID; }
    static unsigned int Abs(const Info& info) { return info.uiAbsDoorID; }
};

struct AlarmInputNodeTable
{
    using Session = AlarmInputNodeSession;
    using Info = AlarmInputNodeInfo;
    static constexpr const char* kTable = "AlarmInputNode";
    static constexpr const char* kAbsColumn = "AbsAlarmInputID";
    static constexpr const char* kGuidColumn = "AlarmInputGUID";
    static constexpr bool kInsertsSequence = false;
    // The plug-in ID comes before the GUID here.
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string& guid,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, pid, guid);
    }
    static std::string Guid(const Info& info) { return info.szAlarmInputGUID; }
    static unsigned int Abs(const Info& info) { return info.uiAbsAlarmInputID; }
};

// No GUID column.
struct DecodeOutputNodeTable
{
    using Session = DecodeOutputNodeSession;
    using Info = DecodeOutputNodeInfo;
    static constexpr const char* kTable = "DecodeOutputNode";
    static constexpr const char* kAbsColumn = "AbsDecodeOutputID";
    static constexpr const char* kGuidColumn = nullptr;
    static constexpr bool kInsertsSequence = false;
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string&,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, pid);
    }
    static std::string Guid(const Info&) { return ""; }
    static unsigned int Abs(const Info& info) { return info.uiAbsDecodeOutputID; }
};

struct RegionNodeTable
{
    using Session = RegionNodeSession;
    using Info = RegionNodeInfo;
    static constexpr const char* kTable = "RegionNode";
    static constexpr const char* kAbsColumn = "AbsRegionID";
    static constexpr const char* kGuidColumn = "RegionGUID";
    static constexpr bool kInsertsSequence = true;
    static Info Make(unsigned int id, unsigned int groupId, const std::string& name, const std::string& guid,
                     const std::string& pid)
    {
        return Info(id, groupId, name, 40 + id, pid, guid);
    }
    static std::string Guid(const Info& info) { return info.szRegionGUID; }
    static unsigned int Abs(const Info& info) { return info.uiAbsRegionID; }
};

template <typename Table> class NodeSessionTest : public test::CEntityTableTest
{
protected:
    using Session = typename Table::Session;
    using Info = typename Table::Info;

    static Info Node(unsigned int id, unsigned int groupId, const std::string& name = "node")
    {
        return Table::Make(id, groupId, name, "guid-" + std::to_string(id), "pid");
    }

    static std::vector<Info> InGroup(unsigned int groupId)
    {
        std::vector<Info> nodes;
        Session::Query(nodes, groupId);
        return nodes;
    }
};

using NodeTables = ::testing::Types<AlarmOutputNodeTable, ChannelControllerNodeTable, DoorNodeTable,
                                    AlarmInputNodeTable, DecodeOutputNodeTable, RegionNodeTable>;
TYPED_TEST_SUITE(NodeSessionTest, NodeTables);

TYPED_TEST(NodeSessionTest, ARowRoundTripsThroughItsTable)
{
    using Session = typename TypeParam::Session;
    unsigned int maxId = 99;
    ASSERT_TRUE(Session::QueryMaxID(maxId));
    ASSERT_EQ(maxId, 0u);

    const auto node = TypeParam::Make(maxId + 1, 4294967295u, "O'Brien", "g'uid", "p'id");
    Session::Insert(node);

    const auto stored = this->StoredRow(TypeParam::kTable, 1);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.at("GroupID"), "-1");
    EXPECT_EQ(stored.at("Name"), "O'Brien");
    EXPECT_EQ(stored.at(TypeParam::kAbsColumn), "41");
    EXPECT_EQ(stored.at("PID"), "p'id");
    if (TypeParam::kGuidColumn != nullptr)
    {
        EXPECT_EQ(stored.at(TypeParam::kGuidColumn), "g'uid");
    }
    // Only regions write Sequence on insert: the constructor's -1.
    EXPECT_EQ(stored.at("Sequence"), TypeParam::kInsertsSequence ? "-1" : "");

    const auto nodes = this->InGroup(4294967295u);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].uiID, 1u);
    EXPECT_EQ(nodes[0].uiGroupID, 4294967295u);
    EXPECT_STREQ(nodes[0].szName, "O'Brien");
    EXPECT_EQ(TypeParam::Abs(nodes[0]), 41u);
    EXPECT_STREQ(nodes[0].szPID, "p'id");
    EXPECT_EQ(TypeParam::Guid(nodes[0]), TypeParam::kGuidColumn != nullptr ? "g'uid" : "");
    EXPECT_EQ(nodes[0].iSequence, TypeParam::kInsertsSequence ? -1 : 0);
    EXPECT_EQ(Session::QueryMaxID(), 1u);
    EXPECT_TRUE(this->Fatal().empty());
}

TYPED_TEST(NodeSessionTest, QueryAppendsTheGroupsNodesInStoredSequenceOrder)
{
    using Session = typename TypeParam::Session;
    for (unsigned int id = 1; id <= 4; ++id)
    {
        Session::Insert(this->Node(id, id == 4 ? 2 : 1));
    }
    Session::UpdateSequence(12, 1);
    Session::UpdateSequence((1ul << 32) + 3, 2); // the low 32 bits
    Session::UpdateSequence(9, 3);
    Session::UpdateSequence(0, 4);

    std::vector<typename TypeParam::Info> nodes{this->Node(99, 9)};
    Session::Query(nodes, 1);

    // The table keeps the positions it was given; renumbering them is the container's work.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].uiID, 99u);
    EXPECT_EQ(nodes[1].uiID, 2u);
    EXPECT_EQ(nodes[1].iSequence, 3);
    EXPECT_EQ(nodes[2].uiID, 3u);
    EXPECT_EQ(nodes[2].iSequence, 9);
    EXPECT_EQ(nodes[3].uiID, 1u);
    EXPECT_EQ(nodes[3].iSequence, 12);
    EXPECT_TRUE(this->InGroup(7).empty());
}

TYPED_TEST(NodeSessionTest, UpdatesAndRemoveTouchOnlyTheirRow)
{
    using Session = typename TypeParam::Session;
    Session::Insert(this->Node(1, 1));
    Session::Insert(this->Node(2, 1));
    const auto otherBefore = this->StoredRow(TypeParam::kTable, 2);

    const struct
    {
        std::string name;
        std::string stored;
    } names[] = {{"it's", "it's"},
                 {std::string(200, 'n'), std::string(128, 'n')},
                 {std::string(128, '\''), std::string(128, '\'')}};
    for (const auto& c : names)
    {
        Session::UpdateName(c.name, 1);
        EXPECT_EQ(this->StoredRow(TypeParam::kTable, 1).at("Name"), c.stored);
    }
    Session::UpdateGroupID(5, 1);
    EXPECT_EQ(this->InGroup(5).size(), 1u);
    EXPECT_EQ(this->InGroup(1).size(), 1u);
    EXPECT_EQ(this->StoredRow(TypeParam::kTable, 2), otherBefore);

    Session::Remove(1);
    EXPECT_TRUE(this->InGroup(5).empty());
    EXPECT_EQ(this->StoredRow(TypeParam::kTable, 2), otherBefore);
    Session::Remove(7); // no such row
    EXPECT_TRUE(this->Fatal().empty());
}

TYPED_TEST(NodeSessionTest, AFailedReadIsReportedOnlyByTheBoolForm)
{
    using Session = typename TypeParam::Session;
    Session::Insert(this->Node(1, 1));
    this->Execute(std::string("DROP TABLE ") + TypeParam::kTable);
    this->m_log.Clear();

    unsigned int maxId = 5;
    EXPECT_FALSE(Session::QueryMaxID(maxId));
    EXPECT_EQ(maxId, 5u);
    EXPECT_EQ(Session::QueryMaxID(), 0u);
    std::vector<typename TypeParam::Info> nodes(1);
    Session::Query(nodes, 1);
    EXPECT_EQ(nodes.size(), 1u);
    EXPECT_EQ(this->Fatal().size(), 3u);
}

class NodeQuirkTest : public test::CEntityTableTest
{
};

TEST_F(NodeQuirkTest, IsSubsystemIsWrittenAsOneAndAnyNonZeroReadsTrue)
{
    AlarmInputNodeInfo input(1, 1, "in", 3, "pid", "guid");
    EXPECT_FALSE(input.bIsSubsystem);
    input.bIsSubsystem = true;
    AlarmInputNodeSession::Insert(input);
    DecodeOutputNodeInfo output(1, 1, "out", 3, "pid");
    output.bIsSubsystem = true;
    DecodeOutputNodeSession::Insert(output);
    EXPECT_EQ(StoredRow("AlarmInputNode", 1).at("IsSubsystem"), "1");
    EXPECT_EQ(StoredRow("DecodeOutputNode", 1).at("IsSubsystem"), "1");

    Execute("UPDATE AlarmInputNode SET IsSubsystem = 2");
    Execute("UPDATE DecodeOutputNode SET IsSubsystem = 2");
    std::vector<AlarmInputNodeInfo> inputs;
    AlarmInputNodeSession::Query(inputs, 1);
    std::vector<DecodeOutputNodeInfo> outputs;
    DecodeOutputNodeSession::Query(outputs, 1);
    ASSERT_EQ(inputs.size(), 1u);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(inputs[0].bIsSubsystem);
    EXPECT_TRUE(outputs[0].bIsSubsystem);

    Execute("UPDATE AlarmInputNode SET IsSubsystem = 0");
    inputs.clear();
    AlarmInputNodeSession::Query(inputs, 1);
    EXPECT_FALSE(inputs.at(0).bIsSubsystem);
}

TEST_F(NodeQuirkTest, ARegionRowKeepsTheSequenceItWasInsertedWith)
{
    RegionNodeInfo region(1, 1, "r", 3, "pid", "guid");
    EXPECT_EQ(region.iSequence, -1);
    region.iSequence = 6;
    RegionNodeSession::Insert(region);
    AlarmOutputNodeInfo output(1, 1, "o", 3, "guid", "pid");
    output.iSequence = 6; // not written: the table's default stays
    AlarmOutputNodeSession::Insert(output);

    std::vector<RegionNodeInfo> regions;
    RegionNodeSession::Query(regions, 1);
    std::vector<AlarmOutputNodeInfo> outputs;
    AlarmOutputNodeSession::Query(outputs, 1);
    ASSERT_EQ(regions.size(), 1u);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(regions[0].iSequence, 6);
    EXPECT_EQ(outputs[0].iSequence, 0);
}

TEST_F(NodeQuirkTest, ConstructorsCutTextsToTheirWidths)
{
    const std::string longText(600, 'x');
    const ACSDoorNodeInfo door(1, 2, longText, 3, longText, longText);
    EXPECT_EQ(std::string(door.szName).size(), 128u);
    EXPECT_EQ(std::string(door.szDoorGUID).size(), 64u);
    EXPECT_EQ(std::string(door.szPID).size(), 512u);
    EXPECT_EQ(door.iSequence, -1);
}
} // namespace
