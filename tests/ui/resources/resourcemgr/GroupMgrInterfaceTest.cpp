// The group operations of the user interface over the landed resource model: one notice per refusal with the
// object's name and the kind's caption, one operation log per done change, nothing for what is not found.
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "ui/resources/GroupMgrInterface.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Used both as a group ID and as a node ID, so it must stay a number that the world gives to
// neither; the not-found stages below depend on that.
constexpr unsigned int kMissing = 4242;

// Chooses which member of each family of interface calls a parameterized test drives. The five
// switches in GroupMgrInterfaceKindTest have no default branch, so a new kind needs a case in Id,
// Name, Rename, Delete and DeleteInGroup. A kind without one drops to the return behind the
// switch: kNone, an empty name or false.
enum class Kind
{
    Camera,
    AlarmInput,
    AlarmOutput,
    Region,
    Door,
    Controller
};

struct KindCase
{
    Kind kind;
    // The table's name in the store. RefuseUpdates pastes it into the SQL text, so it has to match
    // the schema; it is also what the test output prints for the case.
    const char* table;
    // The middle field of the notice expected when the store refuses a rename.
    const char* renameCaption;
    const char* deleteCaption;
    // False for alarm outputs, whose changes leave no operation log; LogOf turns that into an
    // empty expectation.
    bool logged;
};

// Picked up by gtest when it prints the parameter of a failing case, so the output names the table
// instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const KindCase& c)
{
    return out << c.table;
}

class GroupMgrInterfaceTest : public CGroupOperationsWorld
{
protected:
    // Reads the resource model behind the interface, so a test can check the state itself as well
    // as the flag the interface returned.
    static CGroupManager* Groups() { return Tamber::CSingleton<CGroupManager>::Instance(); }

    CGroupMgrInterface m_interface;
};

// Runs the same tests once for each kind. The helpers hide which interface call belongs to the
// kind, so the test bodies hold just the rules that all kinds share.
class GroupMgrInterfaceKindTest : public GroupMgrInterfaceTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    // The first node of the kind in "Gate".
    unsigned int Id() const
    {
        // front() needs the world to have created at least one camera and one alarm input; the
        // other kinds are held as single IDs.
        switch (GetParam().kind)
        {
        case Kind::Camera:
            return m_cameras.front();
        case Kind::AlarmInput:
            return m_inputs.front();
        case Kind::AlarmOutput:
            return m_output;
        case Kind::Region:
            return m_region;
        case Kind::Door:
            return m_door;
        case Kind::Controller:
            return m_controller;
        }
        // Not reached for the kinds listed above. The rename test asserts against kNone first, so
        // a forgotten case fails there and not in a later step.
        return kNone;
    }

    // The node's name in the resource model; empty once it is gone.
    static std::string Name(Kind kind, unsigned int id)
    {
        // The node is looked up afresh on each call, and its getter runs only if the lookup found
        // something. That lets a test ask for the name after a delete and read "" as gone.
        switch (kind)
        {
        case Kind::Camera:
        {
            auto node = Groups()->FindCameraByID(id);
            return node ? node->GetCameraName() : std::string();
        }
        case Kind::AlarmInput:
        {
            auto node = Groups()->FindAlarmInputNodeByID(id);
            return node ? node->GetAlarmInputName() : std::string();
        }
        case Kind::AlarmOutput:
        {
            auto node = Groups()->FindAlarmOutputNodeByAlarmOutputID(id);
            return node ? node->GetAlarmOutputName() : std::string();
        }
        case Kind::Region:
        {
            auto node = Groups()->FindRegionNodeByRegionID(id);
            return node ? node->GetRegionName() : std::string();
        }
        case Kind::Door:
        {
            auto node = Groups()->FindDoorNodeByDoorID(id);
            return node ? node->GetDoorName() : std::string();
        }
        case Kind::Controller:
        {
            auto node = Groups()->FindChannelControllerNodeByChannelControllerID(id);
            return node ? node->GetChannelControllerName() : std::string();
        }
        }
        return std::string();
    }

    // Passes the call to the interface's rename for the kind under test and hands its result back
    // unchanged.
    bool Rename(unsigned int id, const QString& name)
    {
        switch (GetParam().kind)
        {
        case Kind::Camera:
            return m_interface.ModifyCameraName(id, name);
        case Kind::AlarmInput:
            return m_interface.ModifyAlarmInputName(id, name);
        case Kind::AlarmOutput:
            return m_interface.ModifyAlarmOutputName(id, name);
        case Kind::Region:
            return m_interface.ModifyRegionName(id, name);
        case Kind::Door:
            return m_interface.ModifyACSDoorName(id, name);
        case Kind::Controller:
            return m_interface.ModifyChannelControllerName(id, name);
        }
        return false;
    }

    // Uses the overloads that take an ID alone, so the interface has to find the group that holds
    // the node.
    bool Delete(unsigned int id)
    {
        switch (GetParam().kind)
        {
        case Kind::Camera:
            return m_interface.DeleteCamera(id);
        case Kind::AlarmInput:
            return m_interface.DeleteAlarmInput(id);
        case Kind::AlarmOutput:
            return m_interface.DeleteAlarmOutput(id);
        case Kind::Region:
            return m_interface.DeleteRegion(id);
        case Kind::Door:
            return m_interface.DeleteACSDoor(id);
        case Kind::Controller:
            return m_interface.DeleteChannelController(id);
        }
        return false;
    }

    // Uses the overloads with a group in front of the node. Both arguments are unsigned int, so
    // swapping them would still compile and simply look for something else.
    bool DeleteInGroup(unsigned int groupId, unsigned int id)
    {
        switch (GetParam().kind)
        {
        case Kind::Camera:
            return m_interface.DeleteCamera(groupId, id);
        case Kind::AlarmInput:
            return m_interface.DeleteAlarmInput(groupId, id);
        case Kind::AlarmOutput:
            return m_interface.DeleteAlarmOutput(groupId, id);
        case Kind::Region:
            return m_interface.DeleteRegion(groupId, id);
        case Kind::Door:
            return m_interface.DeleteACSDoor(groupId, id);
        case Kind::Controller:
            return m_interface.DeleteChannelController(groupId, id);
        }
        return false;
    }

    // The one log line of a done change, or none for alarm outputs.
    std::vector<std::string> LogOf(int type, const std::string& name) const
    {
        // An empty list equals the empty result of Logs(), which spares the tests a separate
        // branch for alarm outputs.
        if (!GetParam().logged)
        {
            return {};
        }
        // Same layout as COperationLogRecorder::Lines(): type 104 with the name "Renamed" gives
        // "104 Gate/Renamed".
        return {std::to_string(type) + " Gate/" + name};
    }
};

// Goes through three stages with Forget between them: a rename that is done, one that the store
// refuses, and one for an ID that does not exist. Without Forget the log of the first stage would
// count against the later ones.
TEST_P(GroupMgrInterfaceKindTest, ARenameIsLoggedWithTheNewNameAndARefusalShowsTheNameItKept)
{
    const unsigned int id = Id();
    ASSERT_NE(id, kNone);
    EXPECT_TRUE(Rename(id, QStringLiteral("Renamed")));
    EXPECT_EQ(Name(GetParam().kind, id), "Renamed");
    EXPECT_EQ(Logs(), LogOf(104, "Renamed"));
    EXPECT_THAT(Notices(), IsEmpty());

    Forget();
    // The trigger stays in place for the rest of the test. The rename now fails in the store, and
    // the model has to keep the name from the first stage rather than run ahead of the store.
    RefuseUpdates(GetParam().table);
    EXPECT_FALSE(Rename(id, QStringLiteral("Other")));
    EXPECT_EQ(Name(GetParam().kind, id), "Renamed");
    // The title is the name the node kept, not the refused "Other". For a camera the line is
    // "Renamed|modify camera failed!|error".
    EXPECT_THAT(Notices(), ElementsAre(std::string("Renamed|") + GetParam().renameCaption + "|error"));
    EXPECT_THAT(Logs(), IsEmpty());

    Forget();
    EXPECT_FALSE(Rename(kMissing, QStringLiteral("Other")));
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_THAT(Logs(), IsEmpty());
}

// Tries an existing group that does not hold the node, then a missing group, and then the right
// one. The first two must leave both the node and the log alone.
TEST_P(GroupMgrInterfaceKindTest, ADeleteInAGroupNeedsThatGroupToHoldTheNodeAndIsLoggedWithItsRecord)
{
    const unsigned int id = Id();
    // Read before the delete, because the expected log line needs it and the model can no longer
    // give it afterwards.
    const std::string name = Name(GetParam().kind, id);
    const GroupRef other = NewGroup("Other");
    ASSERT_TRUE(other);
    Forget();

    EXPECT_FALSE(DeleteInGroup(other->GetID(), id));
    EXPECT_FALSE(DeleteInGroup(kMissing, id));
    EXPECT_EQ(Name(GetParam().kind, id), name) << "still there";
    EXPECT_THAT(Logs(), IsEmpty());

    EXPECT_TRUE(DeleteInGroup(m_gate->GetID(), id));
    EXPECT_EQ(Name(GetParam().kind, id), "");
    EXPECT_EQ(Logs(), LogOf(105, name));

    Forget();
    // With the node gone, both forms of the delete return false, and neither adds a log or a
    // notice.
    EXPECT_FALSE(DeleteInGroup(m_gate->GetID(), id));
    EXPECT_FALSE(Delete(id));
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_THAT(Notices(), IsEmpty());
}

// No group is passed in, yet the expected log line starts with "Gate/", so the interface must take
// the group's name from the group in which it found the node.
TEST_P(GroupMgrInterfaceKindTest, ADeleteByIDFindsTheNodeInAnyGroupAndIsLoggedOnce)
{
    const unsigned int id = Id();
    const std::string name = Name(GetParam().kind, id);
    EXPECT_TRUE(Delete(id));
    EXPECT_EQ(Name(GetParam().kind, id), "");
    EXPECT_EQ(Logs(), LogOf(105, name));
    EXPECT_THAT(Notices(), IsEmpty());
}

// Without a name generator gtest numbers the cases by position: 0 is the camera and 2 the alarm
// output. Moving a row therefore changes the test names that a filter may use.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GroupMgrInterfaceKindTest,
    ::testing::Values(KindCase{Kind::Camera, "Camera", "modify camera failed!", "delete camera failed!", true},
                      KindCase{Kind::AlarmInput, "AlarmInputNode", "modify alarm input failed!",
                               "delete alarm input failed!", true},
                      KindCase{Kind::AlarmOutput, "AlarmOutputNode", "modify alarm output failed!",
                               "delete alarm output failed!", false},
                      KindCase{Kind::Region, "RegionNode", "modify region failed!", "delete region failed!", true},
                      KindCase{Kind::Door, "DoorNode", "modify door failed!", "delete door failed!", true},
                      KindCase{Kind::Controller, "ChannelControllerNode", "modify channel controller failed!",
                               "delete channel controller failed!", true}));

TEST_F(GroupMgrInterfaceTest, ACreatedGroupIsLoggedUnderItsNameAndATakenNameShowsOneNotice)
{
    const GroupRef lobby = m_interface.CreateGroup(QStringLiteral("Lobby"), false, static_cast<unsigned long>(kEnd));
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GetName(), "Lobby");
    // A group log carries no element name, so nothing follows the slash.
    EXPECT_THAT(Logs(), ElementsAre("100 Lobby/"));
    EXPECT_THAT(Notices(), IsEmpty());

    Forget();
    EXPECT_FALSE(m_interface.CreateGroup(QStringLiteral("Gate"), false, static_cast<unsigned long>(kEnd)));
    // A refused creation leaves no group to name, so the title is empty and the line starts with
    // the separator.
    EXPECT_THAT(Notices(), ElementsAre("|create group failed!|error"));
    EXPECT_THAT(Logs(), IsEmpty());
}

// Unlike the node renames above, which are logged with the new name, a group rename is logged with
// the name the group had before.
TEST_F(GroupMgrInterfaceTest, AGroupRenameIsLoggedUnderTheOldNameAndATakenNameKeepsIt)
{
    const GroupRef other = NewGroup("Other");
    Forget();
    EXPECT_TRUE(m_interface.ModifyGoupName(m_gate->GetID(), QStringLiteral("Porch")));
    EXPECT_EQ(m_gate->GetName(), "Porch");
    EXPECT_THAT(Logs(), ElementsAre("101 Gate/"));

    Forget();
    // "Other" belongs to the group made at the start. The notice has to show "Porch", the name the
    // group holds by now, and neither "Gate" nor the refused name.
    EXPECT_FALSE(m_interface.ModifyGoupName(m_gate->GetID(), QStringLiteral("Other")));
    EXPECT_EQ(m_gate->GetName(), "Porch");
    EXPECT_THAT(Notices(), ElementsAre("Porch|modify group failed!|error"));
    EXPECT_THAT(Logs(), IsEmpty());

    Forget();
    EXPECT_FALSE(m_interface.ModifyGoupName(kMissing, QStringLiteral("Any")));
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(GroupMgrInterfaceTest, AGroupDeleteIsLoggedUnderItsNameAndAMissingGroupGivesFalseSilently)
{
    // Kept in a local, since the same ID is needed after the delete for the lookup and for the
    // second, silent attempt.
    const unsigned int gate = m_gate->GetID();
    EXPECT_TRUE(m_interface.DeleteGroup(gate));
    EXPECT_FALSE(Groups()->FindGroupByID(gate));
    EXPECT_THAT(Logs(), ElementsAre("102 Gate/"));

    Forget();
    EXPECT_FALSE(m_interface.DeleteGroup(gate));
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(GroupMgrInterfaceTest, AGroupDeleteTheStoreRefusesKeepsTheGroupAndShowsItsName)
{
    const GroupRef other = NewGroup("Other");
    ASSERT_TRUE(other);
    // RefuseUpdates covers updates alone, so the trigger against deletes is written out here. It
    // aborts the statement for any row of Grouping.
    Execute("CREATE TRIGGER RefuseGroupDelete BEFORE DELETE ON Grouping BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Forget();
    EXPECT_FALSE(m_interface.DeleteGroup(other->GetID()));
    // The group must still be in the model, or the model and the store would disagree after the
    // refusal.
    EXPECT_TRUE(Groups()->FindGroupByID(other->GetID()));
    EXPECT_THAT(Notices(), ElementsAre("Other|delete group failed!|error"));
    EXPECT_THAT(Logs(), IsEmpty());
}

// "Gate" is at place 0 and "Second" at place 1. Moving "Second" to 1 succeeds without a change,
// and moving it to 0 swaps the two; neither is logged.
TEST_F(GroupMgrInterfaceTest, AReorderToItsOwnPlaceChangesNothingAndARefusalShowsOnlyTheErrorText)
{
    const GroupRef second = NewGroup("Second");
    Forget();
    const std::vector<unsigned int> before = GroupIDs();
    EXPECT_TRUE(m_interface.ChangeGroupOrder(second->GetID(), 1));
    EXPECT_EQ(GroupIDs(), before);
    EXPECT_TRUE(m_interface.ChangeGroupOrder(second->GetID(), 0));
    EXPECT_EQ(GroupIDs(), (std::vector<unsigned int>{second->GetID(), m_gate->GetID()}));
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_THAT(Notices(), IsEmpty());

    // A missing group is not silent here, in contrast to rename and delete: a notice appears with
    // an empty title and an empty text, so that just the error part remains.
    EXPECT_FALSE(m_interface.ChangeGroupOrder(kMissing, 0));
    EXPECT_THAT(Notices(), ElementsAre("||error"));
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(GroupMgrInterfaceTest, FindGroupByNameWritesTheIDOnlyWhenFound)
{
    // An arbitrary marker. If the failed search wrote to its output parameter, the 77 would be
    // lost.
    unsigned int id = 77;
    EXPECT_FALSE(m_interface.FindGroupByName(QStringLiteral("Nowhere"), id));
    EXPECT_EQ(id, 77u);
    EXPECT_TRUE(m_interface.FindGroupByName(QStringLiteral("Gate"), id));
    EXPECT_EQ(id, m_gate->GetID());
}

// kAnyGroup widens the search to all groups. With a real group ID the camera must be in that
// group, so an existing group without it and a missing group both give nothing.
TEST_F(GroupMgrInterfaceTest, FindCameraByIDSearchesEveryGroupOrOnlyTheNamedOne)
{
    const GroupRef other = NewGroup("Other");
    const unsigned int camera = m_cameras.front();
    EXPECT_TRUE(m_interface.FindCameraByID(camera, CGroupMgrInterface::kAnyGroup));
    EXPECT_TRUE(m_interface.FindCameraByID(camera, m_gate->GetID()));
    EXPECT_FALSE(m_interface.FindCameraByID(camera, other->GetID()));
    EXPECT_FALSE(m_interface.FindCameraByID(camera, kMissing));
    EXPECT_FALSE(m_interface.FindCameraByID(kMissing, CGroupMgrInterface::kAnyGroup));
}

TEST_F(GroupMgrInterfaceTest, CreatedNodesAreLoggedAsImportsExceptAlarmOutputs)
{
    // The channel is first made known to the fake device manager, which then hands out the copy
    // that CreateCamera takes.
    AddChannel("ch9", 9);
    IAbstractChannel* channel = m_norv.CreateChannelCopy("ch9");
    ASSERT_NE(channel, nullptr);
    const auto camera = m_interface.CreateCamera(channel, m_gate->GetID(), static_cast<unsigned long>(kEnd));
    ASSERT_TRUE(camera);
    EXPECT_THAT(Logs(), ElementsAre("103 Gate/" + camera->GetCameraName()));

    Forget();
    m_norv.AddAlarmOutput("panel-guid", "output-Bell", 2)->stRecord.strAlarmOutputName = "Bell";
    IAbstractAlarmOutput* output = m_norv.FindAlarmOutputByGUID("output-Bell");
    ASSERT_NE(output, nullptr);
    // The same output is accepted by the next call, so the refused attempt must not leave it
    // marked as taken.
    EXPECT_FALSE(m_interface.CreateAlarmOutput(output, kMissing, 0)) << "no such group";
    EXPECT_TRUE(m_interface.CreateAlarmOutput(output, m_gate->GetID(), static_cast<unsigned long>(kEnd)));
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_THAT(Notices(), IsEmpty());
}

// Source and target group are the same, which makes the move a pure change of place: the last
// camera ends up in front, and nothing is logged as a delete or an import.
TEST_F(GroupMgrInterfaceTest, ANodeMovedWithinItsGroupOnlyChangesItsPlace)
{
    const unsigned int last = m_cameras.back();
    EXPECT_TRUE(m_interface.CameraMoveTo(last, m_gate->GetID(), m_gate->GetID(), 0));
    EXPECT_EQ(CameraIDs(m_gate).front(), last);
    EXPECT_TRUE(m_interface.AlarmOutputMoveTo(m_output, m_gate->GetID(), m_gate->GetID(), 0));
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(GroupMgrInterfaceTest, ALongNameOfWideCharactersIsCutAtAWholeCharacterAndSurvivesARestart)
{
    const QString wide(40, QChar(0x4E2D));
    ASSERT_EQ(OxelGUIToolkit::ConvertFromUnicode(wide).size(), 120u) << "three bytes each";
    const GroupRef group = m_interface.CreateGroup(wide, false, static_cast<unsigned long>(kEnd));
    ASSERT_TRUE(group);
    const unsigned int id = group->GetID();
    const std::string held = group->GetName();
    // 21 characters of three bytes make 63 bytes, and a 22nd would make 66. Cutting at a byte
    // count alone could leave part of a character at the end.
    EXPECT_EQ(held.size(), 63u);
    EXPECT_EQ(OxelGUIToolkit::ConvertToUnicode(held.c_str()), QString(21, QChar(0x4E2D)));

    // Reads the groups back from the store, which shows that the stored name is the same cut name
    // that the model held before.
    Restart();
    const GroupRef reloaded = Groups()->FindGroupByID(id);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GetName(), held);
    unsigned int found = kNone;
    // The search is given all 40 characters and still has to match the 21 that were kept, so the
    // lookup must shorten its argument as the creation did.
    EXPECT_TRUE(m_interface.FindGroupByName(wide, found)) << "the same cut finds it";
    EXPECT_EQ(found, id);
}

// The width counts bytes of the converted text, not characters, and no byte is held back for a
// terminator: 70 letters at width 64 give exactly 64.
TEST(GroupMgrInterfaceNames, ANarrowNameKeepsWholeCharactersWithinItsWidth)
{
    EXPECT_EQ(CGroupMgrInterface::NarrowName(QStringLiteral("Gate"), 64), "Gate");
    EXPECT_EQ(CGroupMgrInterface::NarrowName(QString(70, QLatin1Char('a')), 64), std::string(64, 'a'));
    // A character outside the basic plane is never split into halves.
    const QString astral = QString::fromUcs4(U"\U0001F600\U0001F600");
    // Each of the two characters takes four bytes. Width 7 has room for one of them, so 4 bytes
    // remain; width 3 has room for none, so the result is empty.
    EXPECT_EQ(CGroupMgrInterface::NarrowName(astral, 7).size(), 4u);
    EXPECT_EQ(CGroupMgrInterface::NarrowName(astral, 3), "");
}
} // namespace
} // namespace tessel::test
