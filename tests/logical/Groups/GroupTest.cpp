#include "logical/Device/AbstractEventManager.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Error.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using tessel::test::kEnd;

int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

class GroupTest : public tessel::test::CGroupTreeTest
{
protected:
    void TearDown() override
    {
        SetReadOnly(false);
        CGroupTreeTest::TearDown();
    }

    // Every write on the Entity database fails while it is read-only.
    static void SetReadOnly(bool readOnly) { Execute(readOnly ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0"); }
};

// At each camera deletion, counts the Camera rows that a second connection sees: inside one transaction
// of the first connection the earlier deletions are not visible to it yet.
class CRowWatcher : public tessel::IAbstractEventManager
{
public:
    CRowWatcher() { m_conn.Open(Tamber::FileUtil::GetCurExeDirUtf8() + "Entity", true, ""); }

    void OnCameraDeleted(unsigned int /*cameraId*/) override
    {
        Quarro::CSQLite3Recordset rows;
        m_counts.push_back(m_conn.Execute("SELECT COUNT(*) FROM Camera", rows) && !rows.IsEOF() ? rows.GetInt(0) : -1);
    }

    std::vector<int> m_counts;

private:
    Quarro::CSQLite3Conn m_conn;
};

// A rename the row did not take is reported and leaves the former name, so the operator is not told
// "saved" for a name the next start would not show.
TEST_F(GroupTest, ARenameTheRowDoesNotTakeIsRefusedAndKeepsTheFormerName)
{
    GroupRef group = NewGroup("Hall");
    DrainNotifications();
    tessel::test::CGroupRecorder recorder;
    ASSERT_TRUE(group->RegisterObserver(&recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { group->SyncUnregisterObserver(&recorder); });

    SetReadOnly(true);
    // A stale device error on the thread must not pass for the reason the operator is shown.
    Tamber::Error::SetLastError(1, 3);
    EXPECT_FALSE(group->SetName("Gate"));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 1);
    EXPECT_EQ(group->GetName(), "Hall");
    EXPECT_EQ(group->ToStruct().strGroupName, "Hall");
    EXPECT_FALSE(Manager()->FindGroupByName("Gate"));
    DrainNotifications();
    EXPECT_TRUE(recorder.Entries().empty());

    SetReadOnly(false);
    ASSERT_TRUE(group->SetName("Gate"));
    EXPECT_EQ(Column("Grouping", group->GetID(), "Name"), "Gate");
    DrainNotifications();
    EXPECT_EQ(recorder.Entries().size(), 1u);
    unregisterRecorder.Undo();

    Restart();
    EXPECT_EQ(Manager()->FindGroupByID(group->GetID())->GetName(), "Gate");
}

// Once deleted, a group refuses every changing operation of every kind with 2 before its container is
// asked, while the look-ups and counts still answer from the (empty) containers without an error.
TEST_F(GroupTest, ADeletedGroupRefusesChangesOfEveryKindAndStillAnswersLookUps)
{
    GroupRef group = NewGroup("Hall");
    AddChannel("ch1", 1);
    ASSERT_TRUE(Create(group, "ch1"));
    ASSERT_TRUE(Manager()->DeleteGroup(group->GetID()));
    ASSERT_FALSE(group->IsValid());
    tessel::IAbstractChannel* copy = m_norv.CreateChannelCopy("ch1");
    tessel::test::CScopeGuard giveBack(
        [&] { Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->DestroyChannelCopy(copy); });

    std::vector<unsigned int> ids;
    std::vector<CameraRef> cameras;
    std::vector<tessel::IAbstractChannel*> channels{copy};
    std::vector<tessel::IAbstractChannel*> unused;
    std::vector<tessel::CGroup::AlarmInputRef> inputs;
    std::vector<tessel::IAbstractAlarmInput*> noInputs;
    const struct
    {
        const char* what;
        std::function<bool()> call;
    } refused[] = {
        {"CreateCamera", [&] { return static_cast<bool>(group->CreateCamera(copy, kEnd)); }},
        {"CreateCameras", [&] { return group->CreateCameras(ids, channels); }},
        {"CreateCamerasByChanOrder", [&] { return group->CreateCamerasByChanOrder(unused, channels); }},
        {"DeleteCamera", [&] { return group->DeleteCamera(1); }},
        {"DeleteCameraByChannelGUID", [&] { return group->DeleteCameraByChannelGUID("ch1", kNorvPlugin); }},
        {"DeleteAllCameras", [&] { return group->DeleteAllCameras(true); }},
        {"DetachCamera", [&] { return static_cast<bool>(group->DetachCamera(1)); }},
        {"ChangeCameraOrder", [&] { return group->ChangeCameraOrder(1, 0); }},
        {"GetAllCameras", [&] { return group->GetAllCameras(cameras); }},
        {"CreateAlarmInputs", [&] { return group->CreateAlarmInputs(ids, noInputs); }},
        {"DeleteAllAlarmInputs", [&] { return group->DeleteAllAlarmInputs(false); }},
        {"GetAllAlarmInputs", [&] { return group->GetAllAlarmInputs(inputs, true); }},
        {"DeleteRegion", [&] { return group->DeleteRegion(1); }},
        {"DeleteAllRegions", [&] { return group->DeleteAllRegions(true); }},
        {"DeleteDoor", [&] { return group->DeleteDoor(1); }},
        {"DeleteAllDoors", [&] { return group->DeleteAllDoors(true); }},
        {"DeleteChannelController", [&] { return group->DeleteChannelController(1); }},
        {"DeleteAllChannelControllers", [&] { return group->DeleteAllChannelControllers(true); }},
        {"DeleteAlarmOutput", [&] { return group->DeleteAlarmOutput(1); }},
        {"DeleteAllAlarmOutputs", [&] { return group->DeleteAllAlarmOutputs(true); }},
        {"SetSequence", [&] { return group->SetSequence(3); }},
        {"SaveElementsOrders", [&] { return group->SaveElementsOrders(); }},
        {"SetName", [&] { return group->SetName("Gate"); }},
    };
    for (const auto& c : refused)
    {
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(LastCode(), 2) << c.what;
    }
    EXPECT_TRUE(unused.empty()); // the container was never asked

    Tamber::Error::SetLastError(0, 0);
    std::vector<tessel::CGroup::RegionRef> regions;
    EXPECT_TRUE(group->GetAllRegions(regions));
    EXPECT_FALSE(group->FindCameraByID(1));
    EXPECT_FALSE(group->FindCameraByIChannelGUID("ch1", kNorvPlugin));
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
    EXPECT_EQ(group->GetCurrentAlarmInputCount(), 0u);
    EXPECT_EQ(group->GetCurrentDoorCount(), 0u);
    group->RemoveSMSID(1);
    EXPECT_EQ(LastCode(), 0);
    EXPECT_EQ(group->GetSequence(), kEnd);
}
// Deleting every camera in one transaction makes the deletions visible together; without the flag each
// row goes at once.
TEST_F(GroupTest, DeletingAllCamerasInOneTransactionCommitsThemTogether)
{
    GroupRef group = NewGroup("Hall");
    for (const char* guid : {"ch1", "ch2", "ch3"})
    {
        AddChannel(guid, guid[2] - '0');
    }
    auto fill = [&]
    {
        for (const char* guid : {"ch1", "ch2", "ch3"})
        {
            ASSERT_TRUE(Create(group, guid));
        }
    };
    CRowWatcher watcher;
    tessel::CInterfaceSet* registry = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    registry->SetIAbstractEventManagers({&watcher});
    tessel::test::CScopeGuard unregisterWatcher([registry] { registry->SetIAbstractEventManagers({}); });

    fill();
    ASSERT_TRUE(group->DeleteAllCameras(true));
    EXPECT_EQ(watcher.m_counts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(RowCount("Camera"), 0);

    watcher.m_counts.clear();
    fill();
    ASSERT_TRUE(group->DeleteAllCameras(false));
    EXPECT_EQ(watcher.m_counts, (std::vector<int>{2, 1, 0}));
}
} // namespace
