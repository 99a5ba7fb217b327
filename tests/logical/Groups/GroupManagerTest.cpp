#include "logical/CustomConfig.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <fstream>

namespace
{
using tessel::test::kEnd;
using Sequences = std::vector<std::uint64_t>;
using IDs = std::vector<unsigned int>;
using Lines = std::vector<std::string>;

constexpr size_t kKeep = static_cast<size_t>(-1);

int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

class GroupManagerTest : public tessel::test::CGroupTreeTest
{
protected:
    // The "Entity" file's change counter (header bytes 24 to 27): one step for each transaction that wrote.
    unsigned int Commits() const
    {
        std::ifstream file(PathOf("Entity"), std::ios::binary);
        unsigned char bytes[28] = {};
        file.read(reinterpret_cast<char*>(bytes), sizeof(bytes));
        unsigned int counter = 0;
        for (int i = 24; i < 28; ++i)
        {
            counter = (counter << 8) | bytes[i];
        }
        return counter;
    }
};

TEST_F(GroupManagerTest, GroupPositionsRenumberAndReachTheTableAtShutDown)
{
    const unsigned int a = NewGroup("A")->GetID();
    const unsigned int b = NewGroup("B")->GetID();
    const unsigned int c = NewGroup("C")->GetID();
    const unsigned int d = NewGroup("D", 0)->GetID(); // D A B C
    EXPECT_EQ(GroupIDs(), (IDs{d, a, b, c}));
    EXPECT_EQ(GroupSequences(), (Sequences{0, 1, 2, 3}));
    const unsigned int e = NewGroup("E", 10)->GetID(); // past the end: appended

    ASSERT_TRUE(Manager()->ChangeGroupOrder(a, 99)); // to the end: D B C E A
    ASSERT_TRUE(Manager()->ChangeGroupOrder(b, 0));  // B D C E A
    ASSERT_TRUE(Manager()->ChangeGroupOrder(c, 2));  // where it is: nothing posted
    ASSERT_TRUE(Manager()->DeleteGroup(d));          // B C E A, no gap
    EXPECT_EQ(GroupIDs(), (IDs{b, c, e, a}));
    EXPECT_EQ(GroupSequences(), (Sequences{0, 1, 2, 3}));
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 4u);

    DrainNotifications();
    EXPECT_EQ(m_managerRecorder.Lines(),
              (Lines{"0:1@0", "0:2@1", "0:3@2", "0:4@0", "0:5@4", "2:1@4", "2:2@0", "1:4@-1"}));

    Restart();
    EXPECT_EQ(GroupIDs(), (IDs{b, c, e, a}));
    EXPECT_EQ(GroupSequences(), (Sequences{0, 1, 2, 3}));
    EXPECT_EQ(Column("Grouping", a, "Sequence"), "3");
    EXPECT_EQ(Column("Grouping", d, "ID"), "<no row>");
}

// A run that ends without a clean exit keeps the order: each creation and move stores the positions.
TEST_F(GroupManagerTest, GroupPositionsReachTheTableWhenCreatedAndMoved)
{
    const unsigned int a = NewGroup("A")->GetID();
    const unsigned int b = NewGroup("B")->GetID();
    const unsigned int c = NewGroup("C", 0)->GetID(); // C A B
    EXPECT_EQ(Column("Grouping", c, "Sequence"), "0");
    EXPECT_EQ(Column("Grouping", a, "Sequence"), "1");
    EXPECT_EQ(Column("Grouping", b, "Sequence"), "2");
    ASSERT_TRUE(Manager()->ChangeGroupOrder(c, 99)); // A B C
    EXPECT_EQ(Column("Grouping", a, "Sequence"), "0");
    EXPECT_EQ(Column("Grouping", b, "Sequence"), "1");
    EXPECT_EQ(Column("Grouping", c, "Sequence"), "2");
}

// After deletions an appended group must not share its stored position with a group before it, or a run
// that ends without a clean exit brings the tree back in another order.
TEST_F(GroupManagerTest, GroupPositionsReachTheTableWhenGroupsBeforeThemAreDeleted)
{
    const unsigned int a = NewGroup("A")->GetID();
    const unsigned int b = NewGroup("B")->GetID();
    const unsigned int c = NewGroup("C")->GetID();
    const unsigned int d = NewGroup("D")->GetID();
    const unsigned int e = NewGroup("E")->GetID();
    ASSERT_TRUE(Manager()->DeleteGroup(a));
    ASSERT_TRUE(Manager()->DeleteGroup(b));
    const unsigned int f = NewGroup("F")->GetID(); // C D E F
    EXPECT_EQ(GroupIDs(), (IDs{c, d, e, f}));
    std::vector<std::string> stored;
    for (const unsigned int id : {c, d, e, f})
    {
        stored.push_back(Column("Grouping", id, "Sequence"));
    }
    EXPECT_EQ(stored, (Lines{"0", "1", "2", "3"}));
}

// The positions a creation or a move stores go to the disk as one write: one sync per group would hold the
// operator's window for seconds in a full tree.
TEST_F(GroupManagerTest, TheStoredPositionsOfACreationOrAMoveAreWrittenAsOne)
{
    std::vector<unsigned int> ids;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
    {
        ids.push_back(NewGroup(name)->GetID());
    }
    unsigned int before = Commits();
    ASSERT_TRUE(Manager()->ChangeGroupOrder(ids.back(), 0)); // F A B C D E
    EXPECT_EQ(Commits() - before, 1u);
    EXPECT_EQ(Column("Grouping", ids.back(), "Sequence"), "0");
    EXPECT_EQ(Column("Grouping", ids.front(), "Sequence"), "1");

    before = Commits();
    const unsigned int g = NewGroup("G", 0)->GetID(); // G F A B C D E
    EXPECT_EQ(Commits() - before, 1u);
    EXPECT_EQ(Column("Grouping", g, "Sequence"), "0");
    EXPECT_EQ(Column("Grouping", ids.back(), "Sequence"), "1");
    EXPECT_EQ(Column("Grouping", ids[4], "Sequence"), "6");
}

TEST_F(GroupManagerTest, CreateGroupRefusesTakenNamesWhateverTheFlagAndAFullTree)
{
    Tamber::CSingleton<tessel::CCustomConfig>::Instance()->Init(3, kKeep, kKeep, kKeep, kKeep, kKeep, nullptr);
    GroupRef yard = Manager()->CreateGroup("Yard", true, kEnd);
    ASSERT_TRUE(yard);
    EXPECT_TRUE(yard->IsThirdParty());
    EXPECT_FALSE(Manager()->CreateGroup("Yard", false, kEnd));
    EXPECT_EQ(LastCode(), 210);
    EXPECT_FALSE(Manager()->CreateGroup("Yard", true, kEnd));
    EXPECT_EQ(LastCode(), 210);
    EXPECT_EQ(Manager()->FindGroupByNameAndIsThirdParty("Yard", true), yard);
    EXPECT_FALSE(Manager()->FindGroupByNameAndIsThirdParty("Yard", false));
    EXPECT_FALSE(Manager()->FindGroupByName("yard")); // byte for byte

    // The row keeps 64 bytes; the group keeps the whole name until the next start.
    const std::string longName(70, 'n');
    GroupRef longOne = NewGroup(longName);
    EXPECT_EQ(longOne->GetName(), longName);
    EXPECT_EQ(Column("Grouping", longOne->GetID(), "Name"), std::string(64, 'n'));

    NewGroup("Third");
    EXPECT_FALSE(Manager()->CreateGroup("Fourth", false, kEnd));
    EXPECT_EQ(LastCode(), 200);
    EXPECT_FALSE(Manager()->CreateGroup("Yard", false, kEnd)); // the name is checked first
    EXPECT_EQ(LastCode(), 210);
    EXPECT_EQ(RowCount("Grouping"), 3);
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 3u);
}

TEST_F(GroupManagerTest, UnknownGroupIDsAreRefusedWith211)
{
    NewGroup("A");
    DrainNotifications();
    m_managerRecorder.Clear();

    EXPECT_FALSE(Manager()->DeleteGroup(42));
    EXPECT_EQ(LastCode(), 211);
    EXPECT_FALSE(Manager()->ChangeGroupOrder(42, 0));
    EXPECT_EQ(LastCode(), 211);
    DrainNotifications();
    EXPECT_TRUE(m_managerRecorder.Lines().empty());
}

TEST_F(GroupManagerTest, ACreationWithoutAFreshIDIsRefusedAndWritesNothing)
{
    const unsigned int a = NewGroup("A")->GetID();
    // Its row gone, the table's next ID is one the tree still uses.
    Execute("DELETE FROM Grouping");
    EXPECT_FALSE(Manager()->CreateGroup("B", false, kEnd));
    EXPECT_EQ(LastCode(), 1);
    EXPECT_EQ(RowCount("Grouping"), 0);

    // An unreadable table gives no ID at all.
    Execute("DROP TABLE Grouping");
    EXPECT_FALSE(Manager()->CreateGroup("C", false, kEnd));
    EXPECT_EQ(LastCode(), 1);

    EXPECT_EQ(GroupIDs(), (IDs{a}));
    EXPECT_FALSE(Manager()->FindGroupByName("B"));
    DrainNotifications();
    EXPECT_EQ(m_managerRecorder.Lines(), (Lines{"0:1@0"}));
}

// A group whose row the table refused would be gone at the next start with all that was put into it:
// the creation fails, and the tree, the table and the observers stay as they were.
TEST_F(GroupManagerTest, ACreationWhoseRowTheTableRefusesFailsAndLeavesNoGroup)
{
    const unsigned int a = NewGroup("A")->GetID();
    DrainNotifications();
    m_managerRecorder.Clear();
    Execute("CREATE TRIGGER RefuseGroup BEFORE INSERT ON Grouping BEGIN SELECT RAISE(ABORT, 'refused'); END");

    Tamber::Error::SetLastError(1, 3); // a stale error of the thread must not pass for this one
    EXPECT_FALSE(Manager()->CreateGroup("B", false, 0));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(LastCode(), 1);
    EXPECT_EQ(GroupIDs(), (IDs{a}));
    EXPECT_EQ(GroupSequences(), (Sequences{0}));
    EXPECT_FALSE(Manager()->FindGroupByName("B"));
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 1u);
    EXPECT_EQ(Column("Grouping", a, "Sequence"), "0");
    DrainNotifications();
    EXPECT_TRUE(m_managerRecorder.Lines().empty());

    // Once the table takes rows again the name is free.
    Execute("DROP TRIGGER RefuseGroup");
    const unsigned int b = NewGroup("B")->GetID();
    Restart();
    EXPECT_EQ(GroupIDs(), (IDs{a, b}));
}

// A deletion whose row the table keeps would bring the group back at the next start: it fails before
// anything is taken away.
TEST_F(GroupManagerTest, ADeletionWhoseRowTheTableKeepsFailsAndChangesNothing)
{
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    AddChannel("ch1", 1);
    CameraRef camera = Create(b, "ch1");
    ASSERT_TRUE(camera);
    DrainNotifications();
    m_managerRecorder.Clear();
    Execute("CREATE TRIGGER KeepGroup BEFORE DELETE ON Grouping BEGIN SELECT RAISE(ABORT, 'kept'); END");

    Tamber::Error::SetLastError(1, 3);
    EXPECT_FALSE(Manager()->DeleteGroup(a->GetID()));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(LastCode(), 1);
    EXPECT_FALSE(Manager()->DeleteGroup(b->GetID()));
    EXPECT_TRUE(a->IsValid() && b->IsValid());
    EXPECT_EQ(GroupIDs(), (IDs{a->GetID(), b->GetID()}));
    EXPECT_EQ(GroupSequences(), (Sequences{0, 1}));
    EXPECT_EQ(Column("Grouping", b->GetID(), "Sequence"), "1");
    EXPECT_EQ(CameraIDs(b), (IDs{camera->GetID()}));
    EXPECT_TRUE(camera->IsValid());
    EXPECT_EQ(RowCount("Camera"), 1);
    DrainNotifications();
    EXPECT_TRUE(m_managerRecorder.Lines().empty());

    Execute("DROP TRIGGER KeepGroup");
    ASSERT_TRUE(Manager()->DeleteGroup(a->GetID()));
    Restart();
    EXPECT_EQ(GroupIDs(), (IDs{b->GetID()}));
    EXPECT_EQ(CameraIDs(Manager()->FindGroupByID(b->GetID())), (IDs{camera->GetID()}));
}

TEST_F(GroupManagerTest, NothingExistsBeforeInitManagerAndASecondInitChangesNothing)
{
    const unsigned int a = NewGroup("A")->GetID();
    Manager()->UninitManager();
    EXPECT_FALSE(Manager()->FindGroupByID(a));
    EXPECT_FALSE(Manager()->FindGroupByName("A"));
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 0u);

    Manager()->InitManager();
    NewGroup("B");
    Manager()->InitManager();
    EXPECT_EQ(Manager()->GetCurrentGroupCount(), 2u);
    EXPECT_EQ(Manager()->FindGroupByID(a)->GetName(), "A");
}

TEST_F(GroupManagerTest, RenamingChecksTheOtherGroupsAndPostsTheNewName)
{
    GroupRef a = NewGroup("A");
    GroupRef b = NewGroup("B");
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(a->RegisterObserver(&recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { a->SyncUnregisterObserver(&recorder); });

    EXPECT_FALSE(a->SetName("B"));
    EXPECT_EQ(LastCode(), 210);
    EXPECT_TRUE(a->SetName("A")); // its own name: nothing happens
    EXPECT_TRUE(a->SetName("Gate"));
    EXPECT_EQ(a->GetName(), "Gate");
    EXPECT_EQ(a->ToStruct().strGroupName, "Gate");
    EXPECT_EQ(Column("Grouping", a->GetID(), "Name"), "Gate");
    EXPECT_TRUE(Manager()->IsNameExisted("Gate", b->GetID()));
    EXPECT_FALSE(Manager()->IsNameExisted("Gate", a->GetID()));

    DrainNotifications();
    const auto entries = recorder.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].param.iType, tessel::IGroupObserver::GROUP_RENAMED);
    EXPECT_EQ(entries[0].param.uiGroupID, a->GetID());
    EXPECT_EQ(entries[0].param.strText, "Gate");
    EXPECT_EQ(entries[0].param.uiCameraID, 0xFFFFFFFFu);
    EXPECT_EQ(entries[0].param.ullSequence, kEnd);
    EXPECT_TRUE(entries[0].bOnNotifyThread);
}

TEST_F(GroupManagerTest, DeleteGroupEmptiesItsNodesRemovesItsRowAndLeavesAnInvalidGroup)
{
    GroupRef group = NewGroup("A");
    GroupRef other = NewGroup("B");
    AddChannel("ch1", 1);
    AddChannel("ch2", 2);
    CameraRef first = Create(group, "ch1");
    CameraRef second = Create(group, "ch2");
    ASSERT_TRUE(first && second);
    DrainNotifications(); // earlier changes are not this recorder's
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(group->RegisterObserver(&recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { group->SyncUnregisterObserver(&recorder); });

    ASSERT_TRUE(Manager()->DeleteGroup(group->GetID()));
    EXPECT_FALSE(group->IsValid());
    EXPECT_EQ(group->GetSequence(), kEnd);
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
    EXPECT_EQ(Column("Grouping", group->GetID(), "ID"), "<no row>");
    EXPECT_EQ(RowCount("Camera"), 0);
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(first->GetGroupID(), 0xFFFFFFFFu);
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    EXPECT_EQ(m_deletedLog, (Lines{"A:1", "B:1", "A:2", "B:2"}));
    EXPECT_EQ(other->GetSequence(), 0u);

    // A caller still holding the group sees it refuse changes, while look-ups answer from the empty tree.
    tessel::IAbstractChannel* copy = m_norv.CreateChannelCopy("ch1");
    EXPECT_FALSE(group->CreateCamera(copy, kEnd));
    EXPECT_EQ(LastCode(), 2);
    Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->DestroyChannelCopy(copy);
    EXPECT_FALSE(group->SetName("Z"));
    EXPECT_EQ(LastCode(), 2);
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(group->FindCameraByID(first->GetID()));
    EXPECT_EQ(LastCode(), 0);

    DrainNotifications();
    EXPECT_EQ(recorder.Lines(), (Lines{"2:1@-1", "2:2@-1"}));
    EXPECT_EQ(m_managerRecorder.Lines().back(), "1:" + std::to_string(group->GetID()) + "@-1");
    unregisterRecorder.Undo();

    Restart();
    EXPECT_EQ(GroupIDs(), (IDs{other->GetID()}));
}

TEST_F(GroupManagerTest, DetachAllElementsSavesTheNodeOrdersAndKeepsTheGroups)
{
    GroupRef group = NewGroup("A");
    AddChannel("ch1", 1);
    AddChannel("ch2", 2);
    ASSERT_TRUE(Create(group, "ch1"));
    ASSERT_TRUE(Create(group, "ch2", 0)); // 2 1

    Manager()->DetachAllElements();
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
    EXPECT_EQ(GroupIDs(), (IDs{group->GetID()}));
    EXPECT_EQ(Column("Camera", 2, "Sequence"), "0");
    EXPECT_EQ(Column("Camera", 1, "Sequence"), "1");

    Restart();
    EXPECT_EQ(CameraIDs(Manager()->FindGroupByID(group->GetID())), (IDs{2, 1}));
}

TEST_F(GroupManagerTest, CreatGroupBySizeAddsTheSizeAsSuffix)
{
    EXPECT_EQ(Manager()->CreatGroupBySize(0, "Hall"), "Hall");
    EXPECT_EQ(Manager()->CreatGroupBySize(3, "Hall"), "Hall_3");
}
} // namespace
