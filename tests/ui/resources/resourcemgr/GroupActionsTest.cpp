// The actions of the Group tab: delete, rename, remote configuration and import, with the rights they need;
// the remote configuration menu; the alarm host the set-up guide asks for.
#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/resources/GroupRemoteConfigMenu.h"
#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportGroupWidget.h"

#include <OxelGUIToolkit/RegExpValidator.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds a second group, the yard, with eight cameras and a recorder of its changes, beside the base
// fixture's gate group, whose rows are of mixed kinds.
class GroupActionsTest : public CResourceMgrWorld
{
protected:
    void SetUp() override
    {
        CResourceMgrWorld::SetUp();
        m_yard = NewGroup("Yard");
        // Channels 11 to 18 become rows 0 to 7, so m_yardCameras[i] is the camera of channel 11 +
        // i.
        for (int number = 11; number <= 18; ++number)
        {
            const std::string guid = "ch" + std::to_string(number);
            AddChannel(guid, number);
            CameraRef camera = Create(m_yard, guid);
            ASSERT_TRUE(camera);
            m_yardCameras.push_back(camera->GetID());
        }
        // Delivers the notices of the eight creations before the recorder is registered, so that
        // they do not reach it.
        DrainNotifications();
        ASSERT_TRUE(m_yard->RegisterObserver(&m_recorder));
    }

    void TearDown() override
    {
        // The group can be missing when SetUp stopped early. The recorder is taken off and the
        // reference dropped before the base fixture takes down its world.
        if (m_yard)
        {
            m_yard->SyncUnregisterObserver(&m_recorder);
        }
        m_yard = GroupRef();
        CResourceMgrWorld::TearDown();
    }

    // The IDs of the cameras the group removed, in order.
    std::vector<unsigned int> RemovedCameras()
    {
        // Removals are reported through queued notifications, so the queue is emptied before
        // reading. Entries stay until m_recorder.Clear(), so a second call repeats the earlier
        // ones.
        DrainNotifications();
        std::vector<unsigned int> removed;
        for (const CGroupRecorder::Entry& entry : m_recorder.Entries())
        {
            if (entry.param.iType == IGroupObserver::CAMERA_REMOVED)
            {
                removed.push_back(entry.param.uiCameraID);
            }
        }
        return removed;
    }

    // Enables the button first because click() does nothing on a disabled one. This way a test
    // reaches the handler's own checks of rights and selection, whatever state the page gave the
    // button.
    void Delete()
    {
        Child<QPushButton>("m_pBtnDelete")->setEnabled(true);
        Child<QPushButton>("m_pBtnDelete")->click();
    }

    // "<name>: <args>" of the journal entries with that name.
    static std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> calls;
        for (const auto& entry : Journal::Entries())
        {
            if (entry.name == name)
            {
                calls.push_back(entry.args);
            }
        }
        return calls;
    }

    // Counts every entry of kind Notice without looking at its text. The count runs on through a
    // test, so an unchanged number later means that no further notice came.
    static int NoRightNotices()
    {
        int count = 0;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            count += notice.kind == VistrelSim::NoticeKind::Notice ? 1 : 0;
        }
        return count;
    }

    GroupRef m_yard;
    // In order of creation, which is also the row order at the start.
    std::vector<unsigned int> m_yardCameras;
    CGroupRecorder m_recorder;
};

// Rows 2, 5 and 7 must go as 7, 5, 2: removing from the bottom up leaves the remaining row numbers
// valid. The current row is read once right after the click and again after the events, when the
// table has followed its group.
TEST_F(GroupActionsTest, DeletingRemovesTheHighestRowFirstAndTheTitleAndCurrentRowFollow)
{
    Page().OnGroupResourceItemClicked(m_yard->GetID(), -1);
    Select({2, 5, 7});
    Delete();
    // Row 1 lies just above the lowest deleted row, 2, and holds the camera of channel 12.
    EXPECT_EQ(Table()->currentIndex().row(), 1);
    EXPECT_THAT(RemovedCameras(), ElementsAre(m_yardCameras[7], m_yardCameras[5], m_yardCameras[2]));
    ProcessEvents();
    EXPECT_EQ(Title(), "Resources of Group Yard(5)");
    EXPECT_EQ(Table()->currentIndex().data().toString(), "Cam12_NVR") << "the current row stays on its camera";

    m_recorder.Clear();
    Select({0});
    Delete();
    // No row lies above row 0, so the row below it becomes current. It is Cam12 again, and it
    // stays current when the rows move up.
    EXPECT_EQ(Table()->currentIndex().row(), 1);
    EXPECT_THAT(RemovedCameras(), ElementsAre(m_yardCameras[0]));
    ProcessEvents();
    EXPECT_EQ(Title(), "Resources of Group Yard(4)");
    EXPECT_EQ(Table()->currentIndex().data().toString(), "Cam12_NVR");

    // Channels 12, 14, 15 and 17 are left. With the last row gone there is no current index to
    // keep.
    Select({0, 1, 2, 3});
    Delete();
    ProcessEvents();
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_FALSE(Table()->currentIndex().isValid());
    EXPECT_EQ(Title(), "Resources of Group Yard(0)");
}

TEST_F(GroupActionsTest, DeletingNeedsRightThreeHundredOneAndASelection)
{
    Page().OnGroupResourceItemClicked(m_yard->GetID(), -1);
    // With nothing selected the click must remove nothing, even though Delete() forces the button
    // on.
    Table()->selectionModel()->clear();
    Delete();
    EXPECT_THAT(RemovedCameras(), IsEmpty());
    EXPECT_EQ(Title(), "Resources of Group Yard(8)");

    m_users.m_rights = {};
    Select({0, 1});
    Delete();
    EXPECT_THAT(RemovedCameras(), IsEmpty());
    // Exactly one notice for both attempts: the refused deletion is reported, the empty selection
    // is not.
    EXPECT_EQ(NoRightNotices(), 1) << "the operator is told";
    ProcessEvents();
    EXPECT_EQ(Rows().size(), 8u);
}

TEST_F(GroupActionsTest, EveryOtherKindIsDeletedThroughItsOwnCall)
{
    Page().OnGroupResourceItemClicked(m_gate->GetID(), -1);
    // Rows 4 to 9 hold the alarm inputs and outputs, the region, the door and the channel
    // controller. Of ten rows the four cameras remain.
    Select({4, 5, 6, 7, 8, 9});
    Delete();
    ProcessEvents();
    EXPECT_THAT(Rows(), ElementsAre("Cam1_NVR", "Cam2_NVR", "Cam3_NVR", "Cam4_NVR"));
    EXPECT_EQ(Title(), "Resources of Group Gate(4)");
}

// One rename through the dialog: the row, the title the dialog must have, and the text entered.
struct RenameCase
{
    const char* name;
    int row;
    const char* title;
    const char* entered;
    const char* expected; // the row's name afterwards
};

TEST_F(GroupActionsTest, ModifyRenamesEachKindThroughANameDialogWithItsTitle)
{
    // The order matters: the last case goes back to row 4, which the first has renamed to "Back
    // window". Its blank entry must leave that name in place.
    const RenameCase cases[] = {
        {"AlarmInput", 4, "Modify Alarm Input", "Back window", "Back window"},
        {"AlarmOutput", 6, "Modify Alarm Output", "Horn", "Horn"},
        {"Region", 7, "Modify Region", "Zone B", "Zone B"},
        {"Door", 8, "Modify Door", "Back door", "Back door"},
        {"Controller", 9, "Modify Channel Controller", "Elevator", "Elevator"},
        {"EmptyName", 4, "Modify Alarm Input", "   ", "Back window"},
    };
    Page().OnGroupResourceItemClicked(m_gate->GetID(), -1);
    for (const RenameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Forgets the dialog of the case before, so that exactly one is counted below.
        OxelGUIToolkitSim::Reset();
        Select({c.row});
        QString shownName;
        int validatorLength = 0;
        // The action and the answer are queued before the click, because the dialog opens and
        // closes inside it. The lambda writes to locals of this loop turn, which are still alive
        // then.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog& dialog)
            {
                auto* edit = dialog.findChild<QLineEdit*>();
                shownName = edit->text();
                // Without a validator of this class the length stays 0 and the check for 64 fails.
                if (const auto* validator = qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(edit->validator()))
                {
                    validatorLength = validator->GetNumber();
                }
                edit->setText(c.entered);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Child<QPushButton>("m_pBtnModify")->click();
        const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs.front().title, c.title);
        EXPECT_EQ(validatorLength, 64);
        EXPECT_FALSE(shownName.isEmpty());
        // The table takes the new name on the next turn of the event loop, so reading it earlier
        // could show the old one.
        ProcessEvents();
        EXPECT_EQ(Table()->model()->index(c.row, 0).data().toString(), c.expected);
    }
}

// The two paths differ in where they stop: an alarm input is refused before a dialog opens, with a
// notice, while a camera's dialog opens and its confirmation has no effect.
TEST_F(GroupActionsTest, RenamingWithoutTheRightShowsNoDialogExceptForCamerasWhichChangeNothing)
{
    Page().OnGroupResourceItemClicked(m_gate->GetID(), -1);
    m_users.m_rights = {};
    Select({4});
    // Forced on, so that the refusal comes from the handler and not from a disabled button.
    Child<QPushButton>("m_pBtnModify")->setEnabled(true);
    Child<QPushButton>("m_pBtnModify")->click();
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
    EXPECT_EQ(NoRightNotices(), 1);

    // The camera dialog opens; confirming a new name without the right renames nothing and says nothing.
    Select({0});
    QString shownName;
    OxelGUIToolkitSim::PushAction(
        [&shownName](QDialog& dialog)
        {
            auto* edit = dialog.findChild<QLineEdit*>("m_pEditName");
            ASSERT_NE(edit, nullptr);
            shownName = edit->text();
            edit->setText("Entrance");
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // Emits the table's signal directly, so this also covers the way into the dialog by double
    // click.
    emit Table()->doubleClicked(Table()->model()->index(0, 0));
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().title, "Modify Camera");
    EXPECT_EQ(shownName, "Cam1_NVR");
    // Still the one notice from the alarm input.
    EXPECT_EQ(NoRightNotices(), 1);
    ProcessEvents();
    EXPECT_EQ(Rows().front(), "Cam1_NVR");

    // The same entry with right 301 goes through, which shows that the right alone held it back.
    m_users.m_rights = {301};
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QLineEdit*>("m_pEditName")->setText("Entrance"); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>("m_pBtnModify")->click();
    ProcessEvents();
    EXPECT_EQ(Rows().front(), "Entrance");
}

TEST_F(GroupActionsTest, ConfigOpensTheRemoteConfigurationOfTheRowsDeviceAfterRightOneHundredOne)
{
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Page().OnGroupResourceItemClicked(m_gate->GetID(), -1);
    // Drops the calls recorded so far, so that the lists below hold what each click caused.
    Journal::Clear();
    Select({0});
    Child<QPushButton>("m_pBtnConfig")->click();
    // The first argument is the GUID of the device behind the row: the recorder for a camera, the
    // panel for the alarm input in row 4 and the door in row 8.
    EXPECT_THAT(Calls("ShowRemoteConfig"), ElementsAre("dev-guid, 0, 1, 0"));

    Journal::Clear();
    Select({4});
    Child<QPushButton>("m_pBtnConfig")->click();
    Select({8});
    Child<QPushButton>("m_pBtnConfig")->click();
    EXPECT_THAT(Calls("ShowRemoteConfig"), ElementsAre("panel-guid, 0, 0, 0", "panel-guid, 0, 0, 0"));

    // The recorder is gone: its channels open nothing.
    Journal::Clear();
    // The row stays in the table after its device has gone, so the handler has to cope with a
    // device it cannot find. It does so without a notice, as the count of 1 at the end shows.
    m_norv.RemoveDevice("dev-guid");
    Select({1});
    Child<QPushButton>("m_pBtnConfig")->click();
    EXPECT_THAT(Calls("ShowRemoteConfig"), IsEmpty());

    Journal::Clear();
    // Right 301, enough for renaming, does not open the configuration.
    m_users.m_rights = {301};
    Select({5});
    Child<QPushButton>("m_pBtnConfig")->click();
    EXPECT_THAT(Calls("ShowRemoteConfig"), IsEmpty());
    EXPECT_EQ(NoRightNotices(), 1);
}

TEST_F(GroupActionsTest, TheRemoteConfigurationMenuAsksRightOneHundredOneAndOpensBasicOrAdvanced)
{
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // The host must be declared first. The menu is its child and is destroyed before it, which
    // takes the menu off the host's list; the other way round the host would delete an object on
    // the stack.
    QWidget host;
    Tessel::CGroupRemoteConfigMenu menu(&host);
    // Stops here on another count, since at() below needs both entries.
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions().at(0)->text(), "Basic");
    EXPECT_EQ(menu.actions().at(1)->text(), "Advanced");
    // The GUID stays set, so one call serves both entries.
    menu.SetDeviceGUID("dev-guid");
    menu.actions().at(0)->trigger();
    menu.actions().at(1)->trigger();
    EXPECT_THAT(Calls("ShowRemoteConfig"), ElementsAre("dev-guid, 0, 0, 0", "dev-guid, 0, 1, 1"));

    Journal::Clear();
    m_users.m_rights = {};
    menu.actions().at(0)->trigger();
    EXPECT_THAT(Calls("ShowRemoteConfig"), IsEmpty());
    EXPECT_EQ(NoRightNotices(), 1);
    // The right is back, so nothing but the unknown device can keep the configuration closed.
    m_users.m_rights = {kDeviceConfig};
    menu.SetDeviceGUID("no-such-device");
    menu.actions().at(1)->trigger();
    EXPECT_THAT(Calls("ShowRemoteConfig"), IsEmpty());
}

// Rows 0, 1 and 4 of the gate, two cameras and an alarm input, go to the yard: its eight rows
// become eleven, with the moved cameras in rows 8 and 9 and the alarm input in row 10.
TEST_F(GroupActionsTest, MovingRowsToAnotherGroupAppendsThemThereAndChoosesIt)
{
    auto* panel = Page().findChild<CGroupResourceMgr*>("m_pGroupResMgr");
    QAbstractItemModel* tree = panel->m_pGroupTreeView->model();
    panel->m_pGroupTreeView->setCurrentIndex(tree->index(0, 0));
    ProcessEvents();
    ASSERT_EQ(Title(), "Resources of Group Gate(10)");
    Select({0, 1, 4});
    // Beyond the last group: the last one, the yard.
    Page().OnDragItemFromTableList2GroupTree(7, -1);
    ProcessEvents();
    EXPECT_EQ(panel->m_pGroupTreeView->currentIndex(), tree->index(1, 0));
    // The cameras go after the yard's own, the alarm input into its alarm inputs.
    EXPECT_EQ(Title(), "Resources of Group Yard(11)");
    EXPECT_EQ(Rows()[9], "Cam2_NVR");
    EXPECT_EQ(Rows().back(), "Window_Panel");
    // The group itself is checked too, not just the table. The cameras arrive in their old order
    // and under the IDs they had in the gate.
    const std::vector<unsigned int> yard = CameraIDs(m_yard);
    ASSERT_EQ(yard.size(), 10u);
    EXPECT_EQ(yard[8], m_cameras[0]);
    EXPECT_EQ(yard[9], m_cameras[1]);

    // Without the right nothing moves.
    m_users.m_rights = {};
    // The yard is on show now, so row 0 is one of its cameras. Dropped on the gate without the
    // right, it leaves the yard's ten cameras as they are.
    Select({0});
    Page().OnDragItemFromTableList2GroupTree(0, 0);
    EXPECT_EQ(CameraIDs(m_yard).size(), 10u);
}

TEST_F(GroupActionsTest, ImportOpensOnTheFoldersKindWithTheGroupChosen)
{
    Page().OnGroupResourceItemClicked(m_gate->GetID(), 13);
    QString kind;
    QString group;
    // Runs while the import dialog is open and copies what it shows, since the dialog's widgets
    // may be gone after the click. Were no dialog to open, both strings would stay empty and the
    // checks fail.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            const auto* tabs = dialog.findChild<QTabWidget*>("m_pTabTitle");
            kind = tabs->tabText(tabs->currentIndex());
            group = dialog.findChild<CImportGroupWidget*>()->CurrentGroupViewIndex().data().toString();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // The panel's choice names the group: its folder of regions.
    auto* panel = Child<QWidget>("m_pGroupResMgr");
    auto* tree = panel->findChild<QAbstractItemView*>();
    // Row 0 at the top is the gate, and row 3 below it the folder of regions.
    tree->setCurrentIndex(tree->model()->index(3, 0, tree->model()->index(0, 0)));
    ProcessEvents();
    Child<QPushButton>("m_pBtnImport")->click();
    EXPECT_EQ(kind, "RegionInput");
    EXPECT_EQ(group, "Gate-RegionInput");
    EXPECT_THAT(Calls("SetImportProcess"), IsEmpty()) << "nothing is imported";
}
} // namespace
} // namespace tessel::test
