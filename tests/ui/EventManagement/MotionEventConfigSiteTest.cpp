// The motion detection page against the simulated devices of the demo site: the picture block's motion part as
// the widgets show it and as a save writes it back, in the normal and the expert mode, with the holiday record,
// the alarm-device outputs and the copy choices. The last case runs in a real window (xcb) and is skipped
// elsewhere.

#include "ui/EventManagement/EventSchedule.h"
#include "ui/EventManagement/MotionEventConfig.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Entity/GroupManager.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "playwindow/ui/EventArea/EventAreaController.h"
#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "playwindow/ui/EventArea/MotionAreaExpertHandler.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/GroupComboBox.h"
#include "ui/resources/TreeViewWidget.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include "tests/ui/EventManagement/EventFormUi.h"
#include "tests/ui/EventManagement/IPGroupsSite.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/RankSlider.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// The tests replace this device's capability through CravelSim::SetDeviceEntry, and the
// replacement governs how kEntrance is shown, so an entry has to be in place before Load is called
// for that camera.
constexpr const char* kLobby = "192.0.2.11";
constexpr const char* kEntrance = "Entrance_Lobby NVR";
constexpr const char* kReception = "Reception_Lobby NVR";
constexpr const char* kOffice = "Open Office_Office Camera";
// The simulator keeps a channel's picture block under the read command. Keep, Block and Kept use
// this one, while the write command turns up only in the journal, where Writes finds it.
constexpr unsigned int kPictureRead = 6179;
constexpr unsigned int kPictureWrite = 6180;
constexpr std::size_t kBlockSize = 77140;
// Byte offset of the motion record inside the picture block. Keep and Kept copy the record to and
// from this place, so both depend on it matching the layout the page uses.
constexpr std::size_t kMotionAt = 33788;
// Marks an unused entry in the output and record channel lists. Zero cannot serve for the outputs,
// because output 0 is a real one.
constexpr std::uint32_t kFree = 0xFFFFFFFF;

CTemplateConfig* Templates()
{
    // The configuration is one shared object of the system manager, so SetUp and TearDown have to
    // pair InitConfig with UninitConfig, or its state reaches the next test.
    return Tamber::CSingleton<CSystemManager>::Instance()->GetTemplateConfig();
}

// Enabled with the upload bit, sensitivity level 3, free lists scanned whole.
DAXO_MOTION_V40 MotionRecord()
{
    DAXO_MOTION_V40 record;
    // Clearing the whole record, padding and reserved bytes included, is what lets the copy test
    // compare two records with memcmp.
    std::memset(&record, 0, sizeof(record));
    record.byEnableHandleMotion = 1;
    record.dwHandleType = 0x04;
    record.byMotionSensitive = 3;
    // A list left at zero would name output 0 in each entry, so both lists are filled with the
    // free marker instead.
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), kFree);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), kFree);
    return record;
}

// The rectangle is given in fractions of the picture, not in pixels: x 0.25 is pixel 88 of a
// picture 352 wide. The other fields of the area, such as its number and its sensitivity sets,
// stay as they are.
void SetArea(DAXO_MOTION_V40& record, int index, float x, float y, float width, float height)
{
    record.struArea[index].fX = x;
    record.struArea[index].fY = y;
    record.struArea[index].fWidth = width;
    record.struArea[index].fHeight = height;
}

// Runs one page object against simulated devices. A test stores a record with Keep, loads a
// camera, works the widgets or the area editor, calls Save, and then reads the device back with
// Kept and the messages and commands with Shown and Writes. The simulators are shared by all tests
// of the program, hence the resets in SetUp and TearDown.
class MotionEventConfigSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        // The default templates are inserted into these tables, and the template configuration is
        // initialised after that, so the three steps have to stay in this order.
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
        ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
        Templates()->InitConfig();
        ASSERT_NO_FATAL_FAILURE(StartRoad(kSiteGroups, &m_system));
        // The cameras appear some time after the start, first by name and then in the group model.
        // Many helpers use CameraNamed without a null check, so no test may begin before all three
        // are there. The && order also keeps CameraID from being asked for a camera that has no
        // name yet.
        ASSERT_TRUE(WaitFor(
            [this]
            {
                Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
                return cameras != nullptr && CameraNamed(kEntrance) && CameraNamed(kOffice) &&
                       CameraNamed(kReception) && cameras->FindCameraByCameraID(CameraID(kEntrance)) != nullptr &&
                       cameras->FindCameraByCameraID(CameraID(kReception)) != nullptr &&
                       cameras->FindCameraByCameraID(CameraID(kOffice)) != nullptr;
            }));
        tessel::test::SetUpEventForm(m_ui, &m_frame);
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(0);
        // The linkage rows are added before the page is constructed, so the page finds them in the
        // table from its first moment.
        for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
        {
            const int row = m_ui.m_pTableWidget_Motion_Other->AddBottomLevelItem();
            m_ui.m_pTableWidget_Motion_Other->SetText(row, 0, QString::fromLatin1(text));
        }
        // The page comes last, on a form that is already complete. The message and journal resets
        // follow it, so that nothing shown or written during the setup is counted by a test.
        m_pPage = std::make_unique<CMotionEventConfig>(m_ui, &m_frame);
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
    }

    void TearDown() override
    {
        // The page goes first, while the widgets, the template configuration and the site it works
        // with still exist.
        m_pPage.reset();
        OxelGUIToolkitSim::Reset();
        GantrelSim::SetAlarmDeviceTypes({});
        // Clearing here covers a test that stopped at a failed ASSERT before its own clearing,
        // whose capability would otherwise stay in force for the next test.
        CravelSim::ClearDeviceEntry(kLobby, kPort);
        CravelSim::ClearDeviceEntry("192.0.2.21", kPort);
        Templates()->UninitConfig();
        CAlarmSiteTest::TearDown();
    }

    static unsigned int CameraID(const std::string& name)
    {
        // An unknown name gives 0xFFFFFFFF instead of a crash, so the wait in SetUp can look the
        // number up in the model without harm.
        const auto camera = CameraNamed(name);
        return camera ? camera->GetID() : 0xFFFFFFFF;
    }

    static AbstractNorvDeviceStruct DeviceOf(const std::string& name)
    {
        // The camera knows only its device's GUID, so the address and port that the simulator
        // needs are found by going through the manager's device list. With no such camera or
        // device the result is a default-constructed struct.
        const auto camera = CameraNamed(name);
        std::vector<AbstractNorvDeviceStruct> devices;
        if (camera && Manager()->GetDeviceStructs(devices))
        {
            for (const AbstractNorvDeviceStruct& device : devices)
            {
                if (device.strDeviceGUID == camera->GetDeviceGUID())
                {
                    return device;
                }
            }
        }
        return AbstractNorvDeviceStruct();
    }

    static std::vector<unsigned char> Block(const std::string& name)
    {
        // Gives an empty vector when the simulator holds no block for the channel. The camera
        // itself must exist, since its channel number is read without a check.
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        return DaxoSim::ChannelConfig(device.strIPAddress, device.usPort, kPictureRead,
                                      CameraNamed(name)->GetChannelNo())
            .value_or(std::vector<unsigned char>());
    }

    // The channel's picture block: the motion record inside bytes that mark the other parts.
    static void Keep(const std::string& name, const DAXO_MOTION_V40& record)
    {
        std::vector<unsigned char> block(kBlockSize);
        for (std::size_t at = 0; at < block.size(); ++at)
        {
            // The filler is (at * 7 + 1) modulo 256: 1, 8, 15 and so on, with byte 37 wrapping to
            // 4. As 7 is odd, any 256 neighbouring bytes differ from each other, so a shifted or
            // overwritten part shows up in a comparison.
            block[at] = static_cast<unsigned char>(at * 7 + 1);
        }
        std::memcpy(block.data() + kMotionAt, &record, sizeof(record));
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        // A failed ASSERT leaves only this function, so callers wrap Keep in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, kPictureRead,
                                              CameraNamed(name)->GetChannelNo(), block));
    }

    static DAXO_MOTION_V40 Kept(const std::string& name)
    {
        // The record is copied out byte by byte, as the block gives no promise about alignment.
        // When the block is missing or has another size, the result is all zero, and its lists
        // then hold 0 and not kFree.
        DAXO_MOTION_V40 record;
        std::memset(&record, 0, sizeof(record));
        const std::vector<unsigned char> block = Block(name);
        if (block.size() == kBlockSize)
        {
            std::memcpy(&record, block.data() + kMotionAt, sizeof(record));
        }
        return record;
    }

    // Byte 14 of the device's video output record: 0 for the 288-line picture.
    static void KeepVideoFormat(const std::string& name, unsigned char format)
    {
        std::vector<unsigned char> record(sizeof(DAXO_VIDEOOUT_V30), 0);
        record[14] = format;
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        // The channel is -1 because the record belongs to the device as a whole. A page reads it
        // with the data of a new login, so a page that has already loaded the camera has to be
        // replaced to see a new format.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, 1028, -1, record));
    }

    // The commands written by DAXO_SetDVRConfig, in order.
    static std::vector<unsigned int> Writes()
    {
        // The command is the second argument of the journalled call, so it is read from behind the
        // first comma. For arguments such as "3, 6180, 33" std::stoul starts at 6180 and stops at
        // the next comma.
        std::vector<unsigned int> commands;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_SetDVRConfig")
            {
                const std::size_t comma = entry.args.find(", ");
                commands.push_back(static_cast<unsigned int>(std::stoul(entry.args.substr(comma + 2))));
            }
        }
        return commands;
    }

    std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind) const
    {
        // The texts become std::string so that ElementsAre can compare them with plain literals
        // and print them readably on a failure.
        std::vector<std::string> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
        {
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    void Save()
    {
        // Both records are emptied first, so what Shown and Writes return afterwards belongs to
        // this save alone. The slot is called directly and not through the button, so it also runs
        // while the button is disabled.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        m_pPage->OnBtnSave();
    }

    // Accepts the copy dialog with these choices and targets.
    void CopyTo(const std::vector<std::string>& targets, const std::vector<std::string>& choices)
    {
        std::vector<unsigned int> ids;
        for (const std::string& name : targets)
        {
            // The dialog's model is given camera IDs, so the names are resolved before the dialog
            // opens.
            ids.push_back(CameraID(name));
        }
        // The action and the answer are queued before OnCopyto, because the dialog opens and
        // closes inside that call. The lambda holds its own copies of the lists.
        OxelGUIToolkitSim::PushAction(
            [ids, choices](QDialog& dialog)
            {
                auto* cameras = dialog.findChild<CCheckedEncodeGroupModel*>();
                ASSERT_NE(cameras, nullptr);
                cameras->SetCheckedCameras(ids);
                for (const char* name : {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions",
                                         "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage"})
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    // Each box is set in both directions, so the outcome does not depend on which
                    // boxes the dialog ticks by itself.
                    box->setChecked(std::find(choices.begin(), choices.end(), name) != choices.end());
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_pPage->OnCopyto();
    }

    // Reaches the area editor of the page's play window. It needs a live page, and after the page
    // is replaced the pointer has to be fetched again.
    CEventAreaController* Editor() const { return m_pPage->GetPlayWindow()->GetEventAreaController(); }

    // The member order matters. m_system takes the address of m_users and so follows it, and
    // m_pPage stands last, which destroys the page before the form and the frame it refers to.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    QFrame m_frame;
    Ui::CEventManagement m_ui;
    std::unique_ptr<CMotionEventConfig> m_pPage;
};

// These are static functions of the page, so the test needs neither the fixture nor a device.
TEST(MotionEventConfig, TickTextsRepeatANonZeroMinimumAndAReadRecordIsNormalised)
{
    // The arguments are minimum, maximum and step. From 0 to 100 by 20 gives six texts, while 1 to
    // 6 by 1 gives seven, as a minimum other than 0 appears twice. A minimum above the maximum, or
    // a step of 0, gives an empty list.
    EXPECT_EQ(CMotionEventConfig::ChangeToQStrings(0, 100, 20), QStringList({"0", "20", "40", "60", "80", "100"}));
    EXPECT_EQ(CMotionEventConfig::ChangeToQStrings(1, 6, 1), QStringList({"1", "1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(CMotionEventConfig::ChangeToQStrings(5, 1, 1).isEmpty());
    EXPECT_TRUE(CMotionEventConfig::ChangeToQStrings(0, 10, 0).isEmpty());

    struct Case
    {
        std::vector<std::uint32_t> outputs;
        std::uint32_t bits;
        std::vector<std::uint32_t> adjusted;
        std::uint32_t adjustedBits;
    };
    // The output list ends at its first free entry. {5, free, 7} loses the 7 but keeps bit 0x08,
    // since 5 is left. {free, 3} loses everything, so 0x0C becomes 0x04. {0, 1} stays whole, which
    // shows that output 0 counts as a real output.
    const Case cases[] = {
        {{5, kFree, 7}, 0x0C, {5, kFree, kFree}, 0x0C},
        {{kFree, 3}, 0x0C, {kFree, kFree}, 0x04},
        {{0, 1}, 0x08, {0, 1}, 0x08},
    };
    for (const Case& each : cases)
    {
        DAXO_MOTION_V40 record = MotionRecord();
        std::copy(each.outputs.begin(), each.outputs.end(), record.dwRelAlarmOut);
        record.dwHandleType = each.bits;
        // Channels follow another rule than outputs: 0 means none and becomes the free marker, but
        // the list is not cut there. 0, 2 and a 0 in the last entry therefore become free, 2 and
        // free.
        record.dwRelRecordChan[0] = 0;
        record.dwRelRecordChan[1] = 2;
        record.dwRelRecordChan[511] = 0;
        CMotionEventConfig::AdjustParams(record);
        EXPECT_TRUE(std::equal(each.adjusted.begin(), each.adjusted.end(), record.dwRelAlarmOut));
        EXPECT_EQ(record.dwRelAlarmOut[DAXO_MOTION_V40::kOutputs - 1], kFree);
        EXPECT_EQ(record.dwHandleType, each.adjustedBits);
        EXPECT_EQ(record.dwRelRecordChan[0], kFree);
        EXPECT_EQ(record.dwRelRecordChan[1], 2u);
        EXPECT_EQ(record.dwRelRecordChan[511], kFree);
    }
    // Equal times are refused, and one minute between them is enough.
    EXPECT_FALSE(CMotionEventConfig::CheckTimeValid(QTime(8, 0), QTime(8, 0)));
    EXPECT_TRUE(CMotionEventConfig::CheckTimeValid(QTime(8, 0), QTime(8, 1)));
}

// Each scale: what a stored level shows, what the edit makes of a typed number, what a save stores.
TEST_F(MotionEventConfigSiteTest, TheSensitivityFollowsTheScaleTheCapabilitySelects)
{
    // One pass through load, edit and save. shown is the slider position for the stored byte,
    // afterTyping the position after the edit, and saved the byte the device holds in the end.
    struct Case
    {
        const char* camera;
        const char* entry; // the lobby's capability; null: the kind's own
        std::uint8_t stored;
        bool shownEnabled;
        int shown;
        const char* typed; // null: the box is checked instead
        int afterTyping;
        std::uint8_t saved;
    };
    // With levels 0 to 5 the slider shows the level times 20, and typed numbers fall to the step
    // below: 75 gives 60, level 3, and 95 gives 80, level 4. With the range 0 to 100 the number is
    // stored as it is. With six steps the slider stands one above the byte, so 4 is stored as 3.
    // Stored 255 shows the box off, and ticking it picks step 3, stored as 2.
    const Case cases[] = {
        // Fixed camera: region types grid and area, levels 0 to 5.
        {kOffice, nullptr, 3, true, 60, "75", 60, 3},
        {kOffice, nullptr, 3, true, 60, "95", 80, 4},
        // The slider stands at the stored 0 already: the edit shows it all the same.
        {kEntrance, R"({"events": {"motion": {"sensitivity": [0, 100], "segments": 8, "regionTypes": ["grid"]}}})", 0,
         true, 0, "57", 57, 57},
        // The recorder's device range 0 to 100.
        {kEntrance, R"({"events": {"motion": {"sensitivity": [0, 100], "segments": 8, "regionTypes": ["grid"]}}})", 42,
         true, 42, "57", 57, 57},
        // One region type and no range: six steps.
        {kEntrance, R"({"events": {"motion": {"segments": 8, "regionTypes": ["grid"]}}})", 0, true, 1, "4", 4, 3},
        {kEntrance, R"({"events": {"motion": {"segments": 8, "regionTypes": ["grid"]}}})", 255, false, 0, nullptr, 3,
         2},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.camera) + " stored " + std::to_string(each.stored));
        if (each.entry != nullptr)
        {
            // Load reads the capability, so the entry has to be set before it. Rows without an
            // entry rely on the clearing at the end of each pass.
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, each.entry));
        }
        DAXO_MOTION_V40 record = MotionRecord();
        record.byMotionSensitive = each.stored;
        ASSERT_NO_FATAL_FAILURE(Keep(each.camera, record));
        ASSERT_TRUE(m_pPage->Load(CameraID(each.camera)));
        EXPECT_EQ(m_ui.m_pcheckBox_Motion->isChecked(), each.shownEnabled);
        if (each.shownEnabled)
        {
            EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->value(), each.shown);
            EXPECT_EQ(m_ui.m_pLineEdit_Motion_Sensitivity->text(), QString::number(each.shown));
            // IsChanged reads the widgets back into a record, so this proves that stored value to
            // slider and slider to stored value are exact inverses on each scale.
            EXPECT_FALSE(m_pPage->IsChanged()) << "shown and read back unchanged";
        }
        if (each.typed != nullptr)
        {
            m_pPage->OnSensitivityEditFinished(QString::fromLatin1(each.typed));
        }
        else
        {
            m_ui.m_pcheckBox_Motion->setChecked(true);
        }
        EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->value(), each.afterTyping);
        Save();
        EXPECT_EQ(Kept(each.camera).byMotionSensitive, each.saved);
        CravelSim::ClearDeviceEntry(kLobby, kPort);
    }
    // The last case leaves the six-step scale on the slider. Its ticks are what
    // ChangeToQStrings(1, 6, 1) returns, with the 1 repeated.
    EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->TickStrings(), QStringList({"1", "1", "2", "3", "4", "5", "6"}));
}

// A channel's linkage is shared by its nodes in every group, so it can name the node of a group deleted since.
TEST_F(MotionEventConfigSiteTest, ALinkedCameraWhoseGroupIsDeletedIsNoChangeWhileAChoiceStillIs)
{
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, MotionRecord()));
    const unsigned int office = CameraID(kOffice);
    const unsigned int reception = CameraID(kReception);
    // The linkage is set on the camera object and not in the device's record, so it goes on naming
    // the Reception camera after that camera's group is gone.
    TriggerActionStruct linkage;
    linkage.TriggerAlarmSound = true;
    linkage.TriggerCameraID = reception;
    ASSERT_TRUE(CameraNamed(kOffice)->SetEvent(Event::EventType(11), linkage));
    ASSERT_TRUE(m_pPage->Load(office));
    CGroupComboBox* linked = m_ui.m_pCmb_Motion_TriggerCamera;
    // Role 676 returns the camera ID of a row, which makes it possible to check the selection
    // independently of its text.
    ASSERT_EQ(linked->GetCurrentIndex().data(676).toUInt(), reception);
    EXPECT_FALSE(m_pPage->IsChanged());

    GroupRef lobby;
    for (const GroupRef& group : Groups())
    {
        // The variable changes only when the name matches, so the group found stays in it through
        // the rest of the loop.
        lobby = group->GetName() == "Lobby NVR" ? group : lobby;
    }
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(Tamber::CSingleton<CGroupManager>::Instance()->DeleteGroup(lobby->GetID()));
    // The test gives up its own reference before it waits, so that it holds on to nothing of the
    // deleted group.
    lobby = GroupRef();
    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    // The deletion reaches the group model with a delay. The combo box loses its selection when
    // the node leaves the model, so the checks below mean nothing before that.
    ASSERT_TRUE(WaitFor([cameras, reception] { return cameras->FindCameraByCameraID(reception) == nullptr; }));
    EXPECT_FALSE(linked->GetCurrentIndex().isValid());
    // The combo box is empty while the linkage still names a camera. A plain comparison of the two
    // would report an edit that nobody made, so a selection lost with its node has to count as
    // unchanged.
    EXPECT_FALSE(m_pPage->IsChanged()) << "while the page shows the camera";
    ASSERT_TRUE(m_pPage->Load(office));
    EXPECT_FALSE(linked->GetCurrentIndex().isValid());
    EXPECT_FALSE(m_pPage->IsChanged()) << "loaded with the linkage naming it";
    Save();
    EXPECT_THAT(Writes(), ElementsAre()) << "nothing to save";

    // A camera the operator chooses is a change, and so is clearing it again.
    EventPage::SelectLinkedCamera(linked, office);
    EXPECT_TRUE(m_pPage->IsChanged());
    m_pPage->Restore();
    EXPECT_FALSE(m_pPage->IsChanged());
    EventPage::SelectLinkedCamera(linked, office);
    // Run for its effect and not for its answer: the choice is compared once, and clearing it
    // after that comparison must still be seen as a change.
    m_pPage->IsChanged();
    linked->ClearCurrentIndex();
    EXPECT_TRUE(m_pPage->IsChanged());
}

// When the picture block cannot be read, the page has no record to merge edits into. A save from
// that state would overwrite the device's settings with made-up values, so the page has to stay
// locked until a Load succeeds.
TEST_F(MotionEventConfigSiteTest, ARefusedReadOfThePictureBlockLeavesThePageDisabledAndNothingWritten)
{
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, MotionRecord()));
    // Only this one channel is refused, with error 1. The confirmation queued next is for the
    // error message that Load brings up.
    DaxoSim::FailConfigChannel(kPictureRead, CameraNamed(kEntrance)->GetChannelNo(), 1);
    // The device library's error is shown once the wait has ended.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(m_pPage->Load(CameraID(kEntrance)));
    // No answer left over means that the message was really shown and took the queued one.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_FALSE(m_ui.m_pcheckBox_Motion->isEnabled());
    EXPECT_FALSE(m_ui.m_pcheckBox_Motion->isChecked()) << "nothing of the device's is shown";
    EXPECT_FALSE(m_pPage->IsChanged());
    // A user switch updates every page; the page stays locked.
    DaxoSim::SucceedConfig(kPictureRead);
    // The read would succeed by now, so the boxes below stay disabled because of the failed load
    // and not because of a second refusal.
    m_pPage->Update();
    EXPECT_FALSE(m_ui.m_pcheckBox_Motion->isEnabled());
    EXPECT_FALSE(m_ui.m_pBtnCameraEventSave->isEnabled());
    // setChecked also works on a disabled box, and Save bypasses the disabled button. That nothing
    // is written therefore shows that the page itself refuses, not merely its widgets.
    m_ui.m_pcheckBox_Motion->setChecked(true);
    Save();
    EXPECT_THAT(Writes(), ElementsAre());
    EXPECT_EQ(Kept(kEntrance).byEnableHandleMotion, 1);
}

// The tables of outputs and channels are filled from the device's data. If the login for the next
// camera fails there is nothing to fill them with, and rows of the device shown before would be
// ticked and saved for the wrong one.
TEST_F(MotionEventConfigSiteTest, ACameraWhoseDeviceCannotLogInShowsNoneOfThePreviousDevicesOutputsOrChannels)
{
    constexpr const char* kGate = "Gate_Yard DVR";
    // SetUp waits for three cameras, and this one is not among them, so the test waits for it
    // separately.
    ASSERT_TRUE(WaitFor(
        [this, kGate]
        {
            return CameraNamed(kGate) &&
                   m_controller->GetEncodeGroupMgrModel()->FindCameraByCameraID(CameraID(kGate)) != nullptr;
        }));
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, MotionRecord()));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    // The tables must hold rows first; otherwise finding them empty at the end would prove
    // nothing.
    ASSERT_GT(m_ui.m_pTableWidget_Motion_Alarmout->rowCount(), 0);
    ASSERT_GT(m_ui.m_pTableWidget_Motion_Record->rowCount(), 0);

    // The Gate device logged out and kept from logging in again: the login the page starts fails.
    const AbstractNorvDeviceStruct gate = DeviceOf(kGate);
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(gate.strDeviceGUID);
    ASSERT_NE(device, nullptr);
    // The device copy is handed back through the manager on each way out, including a return from
    // a failed ASSERT below.
    const auto destroy = qScopeGuard([this, device] { Manager()->DestroyDeviceCopy(device); });
    // The device goes offline before the logout. In the other order a new login could succeed in
    // between, and the wait for user ID -1 might not end.
    ASSERT_TRUE(DaxoSim::SetOnline(gate.strIPAddress, gate.usPort, false));
    ASSERT_TRUE(device->Logout());
    ASSERT_TRUE(WaitFor([kGate] { return CameraNamed(kGate) && CameraNamed(kGate)->GetUserID() == -1; }));
    // Load reports success here, unlike with a refused picture block: a failed login empties the
    // lists but does not make the load fail.
    EXPECT_TRUE(m_pPage->Load(CameraID(kGate)));
    EXPECT_EQ(m_ui.m_pTableWidget_Motion_Alarmout->rowCount(), 0);
    EXPECT_EQ(m_ui.m_pTableWidget_Motion_Record->rowCount(), 0);
    EXPECT_FALSE(m_pPage->IsChanged());
}

// The page reads the IP groups as the other camera pages do: a refused later group keeps its place, and a refused
// first group is told with the library's text while the page loads on.
class MotionIPGroupsSiteTest : public MotionEventConfigSiteTest
{
protected:
    void SetUp() override
    {
        MotionEventConfigSiteTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a site that is not ready.
        if (HasFatalFailure())
        {
            return;
        }
        const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
        std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
        device[131] = 192;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(lobby.strIPAddress, lobby.usPort, 1100, -1, device));
        ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, MotionRecord()));
        ASSERT_NO_FATAL_FAILURE(IPGroups::KeepThreeGroupsTheSecondRefused(lobby.strIPAddress, lobby.usPort));
    }
};

// Channel numbers of IP cameras are counted by group position. If the refused second group were
// left out, the third would move up and a tick on it would save a channel belonging to the second.
TEST_F(MotionIPGroupsSiteTest, ARefusedIPGroupKeepsItsPlaceSoTheLaterGroupsKeepTheirChannelNumbers)
{
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    IPGroups::ExpectGroupsInPlaceAndTickTheThird(m_ui.m_pTableWidget_Motion_Record,
                                                 m_ui.m_pTableWidget_Motion_Alarmout);
    Save();
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
    // The ticked channel of the third group lies 128 past the first IP channel, so the refused
    // group still takes up its share of the numbers. The free entry behind it shows that one tick
    // saves exactly one channel.
    EXPECT_EQ(Kept(kEntrance).dwRelRecordChan[0], IPGroups::kFirstIPChannel + 128);
    EXPECT_EQ(Kept(kEntrance).dwRelRecordChan[1], kFree);
}

// Unlike a refused later group, a refused first one is reported to the operator. The error is not
// fatal, though: Load returns true and the page stays usable.
TEST_F(MotionIPGroupsSiteTest, ARefusedFirstIPGroupIsToldWithTheLibrarysTextAndThePageStillLoads)
{
    // Refuses the group at index 0, in addition to the second group that the fixture already
    // refuses.
    DaxoSim::FailConfigChannel(1062, 0, IPGroups::kRefused);
    VistrelSim::Reset();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    // The expected text is looked up by the same error code, so the test does not depend on the
    // library's wording.
    EXPECT_THAT(IPGroups::ShownErrors(),
                ElementsAre(m_controller->GetErrorInfoByCode(1, int(IPGroups::kRefused)).toStdString()));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_TRUE(m_ui.m_pcheckBox_Motion->isEnabled());
    // With the first group refused no IP camera row is listed at all, not even for the third
    // group, which could still be read.
    EXPECT_TRUE(IPGroups::Rows(m_ui.m_pTableWidget_Motion_Record, "IP Camera").empty());
}

// The grid over either picture: cells read back from the editor, bytes outside the drawn grid as read.
TEST_F(MotionEventConfigSiteTest, TheGridCoversTheRowsOfTheVideoFormatAndKeepsTheRestOfTheScope)
{
    // A cell is 16 pixels high, so 288 lines hold 18 rows and 240 lines hold 15. Scope row 16 lies
    // inside the first grid and outside the second, which is why the same byte is rewritten in one
    // case and preserved in the other.
    struct Case
    {
        unsigned char format;
        int rows;
        int height;
        std::uint8_t savedAt16x3; // a 3 inside the PAL grid is not armed and becomes 0
    };
    for (const Case& each : {Case{0, 18, 288, 0}, Case{1, 15, 240, 3}})
    {
        SCOPED_TRACE(each.rows);
        ASSERT_NO_FATAL_FAILURE(KeepVideoFormat(kOffice, each.format));
        DAXO_MOTION_V40 record = MotionRecord();
        // A 1 beside a 2 tests that only 1 counts as armed. Column 22 is the first one past the 22
        // drawn, and (63, 95) lies far outside either grid, so both must come back unchanged.
        record.byMotionScope[0][0] = 1;
        record.byMotionScope[0][1] = 2;
        record.byMotionScope[16][3] = 3;
        record.byMotionScope[0][22] = 5;
        record.byMotionScope[63][95] = 9;
        ASSERT_NO_FATAL_FAILURE(Keep(kOffice, record));
        // A fresh page: the video output record is read with the device-level data of a new login.
        m_pPage.reset();
        // The old page is destroyed before this line. Assigning straight over it would build the
        // second page while the first still worked on the same form.
        m_pPage = std::make_unique<CMotionEventConfig>(m_ui, &m_frame);
        ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
        CEventPlayWindow* window = m_pPage->GetPlayWindow();
        ASSERT_TRUE(window->IsLiveViewWorking());
        EXPECT_EQ(m_ui.m_pPreviewWnd_Motion->height(), each.height);
        QVector<bool> cells;
        window->GetCellInfo(cells);
        // The cells come row by row with 22 to a row, so cell (row, column) has the index row * 22
        // + column.
        ASSERT_EQ(cells.size(), each.rows * 22);
        EXPECT_TRUE(cells[0]);
        EXPECT_FALSE(cells[1]) << "only a 1 is armed";
        EXPECT_EQ(std::count(cells.begin(), cells.end(), true), 1);

        // The operator's drag arms (1, 1) and (row - 1, 21).
        cells[1 * 22 + 1] = true;
        // This is the last cell of the grid, index 395 with 18 rows and 329 with 15, so an error
        // at the far edge would be noticed.
        cells[(each.rows - 1) * 22 + 21] = true;
        window->SetCellInfo(cells);
        Save();
        const DAXO_MOTION_V40 saved = Kept(kOffice);
        EXPECT_EQ(saved.byMotionScope[0][0], 1);
        // Inside the drawn grid a save writes just 0 or 1, so the unarmed 2 turns into 0.
        EXPECT_EQ(saved.byMotionScope[0][1], 0);
        EXPECT_EQ(saved.byMotionScope[1][1], 1);
        EXPECT_EQ(saved.byMotionScope[each.rows - 1][21], 1);
        EXPECT_EQ(saved.byMotionScope[16][3], each.savedAt16x3);
        EXPECT_EQ(saved.byMotionScope[0][22], 5);
        EXPECT_EQ(saved.byMotionScope[63][95], 9);
        // Only the motion part of the block changed.
        std::vector<unsigned char> expected(kBlockSize);
        for (std::size_t at = 0; at < expected.size(); ++at)
        {
            expected[at] = static_cast<unsigned char>(at * 7 + 1);
        }
        // The saved record itself goes into the expected block. The comparison is thus about the
        // bytes before and after it, which must still be Keep's filler.
        std::memcpy(expected.data() + kMotionAt, &saved, sizeof(saved));
        EXPECT_EQ(Block(kOffice), expected);
    }
}

// A capability without region types leaves the mode combo empty: the grid is the page's only mode, shown with its
// sensitivity and grid buttons (also after a camera in another mode) and saved.
TEST_F(MotionEventConfigSiteTest, WithoutRegionTypesTheGridAndItsSensitivityAreShownAndSaved)
{
    // A camera whose modes hide the grid buttons is loaded first, so the second load has to bring
    // them back and not merely leave them as they were.
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, MotionRecord()));
    ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
    ASSERT_TRUE(m_ui.m_pBtnWhole_Motion->isHidden()) << "the fixed camera's modes hide the grid buttons";

    ASSERT_TRUE(
        CravelSim::SetDeviceEntry(kLobby, kPort, R"({"events": {"motion": {"sensitivity": [0, 100], "segments": 8}}})"));
    DAXO_MOTION_V40 record = MotionRecord();
    record.byMotionSensitive = 42;
    record.byMotionScope[0][0] = 1;
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_EQ(m_ui.m_pcomboBox_Configuration->count(), 0);
    EXPECT_EQ(m_ui.m_pSlider_Motion_Sensitivity->value(), 42);
    EXPECT_EQ(m_ui.m_pLineEdit_Motion_Sensitivity->text(), QStringLiteral("42"));
    // isHidden asks for the widget's own flag. isVisible would be false for all of them, because
    // the frame around the form is not shown in this test.
    for (QWidget* shown : std::initializer_list<QWidget*>{m_ui.label_21, m_ui.m_pSlider_Motion_Sensitivity,
                                                          m_ui.m_pLineEdit_Motion_Sensitivity, m_ui.m_pBtnWhole_Motion,
                                                          m_ui.m_pBtnDeleteAll_Motion})
    {
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    }
    EXPECT_FALSE(m_pPage->IsChanged());

    CEventPlayWindow* window = m_pPage->GetPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    QVector<bool> cells;
    window->GetCellInfo(cells);
    ASSERT_EQ(cells.size(), 18 * 22);
    EXPECT_TRUE(cells[0]);
    // Index 1 is row 0, column 1, right beside the cell that the record already arms.
    cells[1] = true;
    window->SetCellInfo(cells);
    m_pPage->OnSensitivityEditFinished(QStringLiteral("57"));
    Save();
    const DAXO_MOTION_V40 saved = Kept(kEntrance);
    EXPECT_EQ(saved.byMotionScope[0][0], 1);
    EXPECT_EQ(saved.byMotionScope[0][1], 1);
    EXPECT_EQ(saved.byMotionSensitive, 57);
}

// The output list and bit 0x08 have to agree after each save: the bit is set while at least one
// output is listed and cleared with the last one.
TEST_F(MotionEventConfigSiteTest, AnAlarmDeviceListsItsOwnOutputsAndTheOutputBitFollowsTheList)
{
    // The two ranges give 4 and 2 outputs, numbered on as one list, so the table has six rows and
    // row n stands for output n, counted from 0.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(
        kLobby, kPort, R"({"events": {"motion": {"segments": 8}}, "outputs": {"ranges": [[1, 4], [1, 2]]}})"));
    GantrelSim::SetAlarmDeviceTypes({static_cast<unsigned short>(CameraNamed(kEntrance)->GetDeviceType())});
    DAXO_MOTION_V40 record = MotionRecord();
    record.dwHandleType |= 0x08;
    record.dwRelAlarmOut[0] = 5;
    // A free entry stands between the 5 and this 1. The list ends there, so output 1 must not be
    // ticked.
    record.dwRelAlarmOut[2] = 1;
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));

    CCheckTableWidget* table = m_ui.m_pTableWidget_Motion_Alarmout;
    ASSERT_EQ(table->rowCount(), 6) << "no IP rows";
    for (int row = 0; row < 6; ++row)
    {
        EXPECT_EQ(table->item(row, 0)->text(), QStringLiteral("A->%1").arg(row + 1));
        // Output 1 came after the end of the list.
        EXPECT_EQ(table->item(row, 0)->checkState() == Qt::Checked, row == 5);
    }
    EXPECT_FALSE(m_pPage->IsChanged());

    table->SetCheckState(5, 0, false);
    table->SetCheckState(2, 0, true);
    Save();
    DAXO_MOTION_V40 saved = Kept(kEntrance);
    // Output 2 takes the first place and the old 1 in the third entry is gone, so the list is
    // written anew from the ticks and not patched in place.
    EXPECT_EQ(saved.dwRelAlarmOut[0], 2u);
    EXPECT_EQ(saved.dwRelAlarmOut[1], kFree);
    EXPECT_EQ(saved.dwRelAlarmOut[2], kFree);
    EXPECT_EQ(saved.dwHandleType & 0x08, 0x08u);

    // Nothing checked any more: the bit goes with the list.
    table->SetCheckState(2, 0, false);
    Save();
    saved = Kept(kEntrance);
    EXPECT_EQ(saved.dwRelAlarmOut[0], kFree);
    EXPECT_EQ(saved.dwHandleType & 0x08, 0u);
}

// A box or a tick changed after a comparison and put back again is no change, and a later save writes the
// enable byte and the bits as read.
TEST_F(MotionEventConfigSiteTest, TheEnableBoxOrAnOutputChangedAndPutBackAfterAComparisonIsNoChange)
{
    // touch moves one widget away from its loaded state and back. enable and bits are what the
    // device holds, and they must survive a save made for another reason.
    struct Case
    {
        const char* name;
        std::uint8_t enable;
        std::uint32_t bits;
        bool linked;                     // output 0 listed
        std::function<void(bool)> touch; // true: change, false: put back
    };
    CCheckTableWidget* outputs = m_ui.m_pTableWidget_Motion_Alarmout;
    // The box is ticked only when the enable byte and the upload bit 0x04 are both set. In both
    // cases that use it the box starts off, so true ticks it and false takes the tick away.
    const auto box = [this](bool change) { m_ui.m_pcheckBox_Motion->setChecked(change); };
    // change != linked gives the new tick. A listed output is unticked for a change and ticked
    // again to put it back, and an unlisted one the other way round.
    const auto output = [outputs](bool linked)
    { return [outputs, linked](bool change) { outputs->SetCheckState(0, 0, change != linked); }; };
    const std::vector<Case> cases = {
        {"enabled by the device without the upload bit", 1, 0x00, false, box},
        {"off", 0, 0x00, false, box},
        {"an output listed with bit 0x08", 1, 0x0C, true, output(true)},
        {"no output and no bit 0x08", 1, 0x04, false, output(false)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        DAXO_MOTION_V40 record = MotionRecord();
        record.byEnableHandleMotion = each.enable;
        record.dwHandleType = each.bits;
        if (each.linked)
        {
            record.dwRelAlarmOut[0] = 0;
        }
        ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
        ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
        ASSERT_GT(outputs->rowCount(), 0);
        ASSERT_EQ(outputs->item(0, 0)->checkState() == Qt::Checked, each.linked);
        // This comparison comes before the first touch on purpose: it must not leave behind
        // anything that makes the restored state look different later.
        ASSERT_FALSE(m_pPage->IsChanged());
        each.touch(true);
        EXPECT_TRUE(m_pPage->IsChanged());
        each.touch(false);
        EXPECT_FALSE(m_pPage->IsChanged());

        // Something else to save: the enable byte and the bits go back as read.
        m_ui.m_pTableWidget_Motion_Record->SetCheckState(0, 0, true);
        // Ticking a recording channel gives the save something to write. In the first case the
        // device holds enable 1 without the upload bit and the box shows off, so deriving the byte
        // from the box would write 0 where 1 was read.
        Save();
        const DAXO_MOTION_V40 saved = Kept(kEntrance);
        EXPECT_EQ(saved.byEnableHandleMotion, each.enable);
        EXPECT_EQ(saved.dwHandleType & 0x0Cu, each.bits & 0x0Cu);
    }
}

// A save makes two writes, first the picture block and then the holiday record. A device that does
// not know the holiday record answers with error 23, and that must not turn a good save into a
// failed one.
TEST_F(MotionEventConfigSiteTest, ASaveWritesTheBlockThenTheHolidayAndANotSupportedHolidayCountsAsSaved)
{
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, MotionRecord()));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    DaxoSim::FailConfig(1243, 23);
    for (bool changed : {true, false})
    {
        SCOPED_TRACE(changed);
        // The edit status of the area editor is switched on so that the test can see a successful
        // save switch it off, also when there is nothing to write.
        Editor()->SetMotionStatus(true);
        if (changed)
        {
            m_ui.m_pcheckBox_Motion->setChecked(false);
        }
        Save();
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
        EXPECT_FALSE(Editor()->GetMotionStatus());
        if (changed)
        {
            EXPECT_THAT(Writes(), ElementsAre(kPictureWrite, 1243u));
            EXPECT_EQ(Kept(kEntrance).byEnableHandleMotion, 0);
        }
        else
        {
            // Without a change no command goes out, yet the operator is still told that the save
            // succeeded.
            EXPECT_THAT(Writes(), ElementsAre());
        }
    }

    // Any other holiday answer fails the camera and keeps the page changed.
    DaxoSim::FailConfig(1243, 1);
    m_ui.m_pcheckBox_Motion->setChecked(true);
    Editor()->SetMotionStatus(true);
    Save();
    // The block may have been written already, but the camera is reported by name as failed. The
    // edit status and the changed state remain, so the same save can be tried again.
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice),
                ElementsAre("Motion Detection Event Configuration Save failed! Error item:\nEntrance_Lobby NVR"));
    EXPECT_TRUE(Editor()->GetMotionStatus());
    EXPECT_TRUE(m_pPage->IsChanged());
}

// An armed schedule is the week plus, when the device has an enabled holiday, the holiday's
// segments. The enabling flag is read from the device at each show, so a change made elsewhere is
// noticed without a new page.
TEST_F(MotionEventConfigSiteTest, WithAHolidayPlanTheHolidaySegmentsAreShownSavedAndTheFlagIsAskedAtEachShow)
{
    const AbstractNorvDeviceStruct device = DeviceOf(kEntrance);
    const int channel = CameraNamed(kEntrance)->GetChannelNo();
    std::vector<unsigned char> plan(sizeof(tagDAXO_HOLIDAY_PARAM_CFG), 0);
    // This byte enables the holiday. With the whole record at zero, as at the end of the test, no
    // holiday is enabled.
    plan[4] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, 1240, -1, plan));
    // 08:00 to 12:00 on the holiday; the week is armed all day.
    std::vector<unsigned char> holiday(sizeof(tagDAXO_HOLIDAY_HANDLE), 0);
    // The segments start at byte 4, each with start hour, start minute, end hour and end minute.
    // Setting bytes 4 and 6 therefore gives 08:00 to 12:00.
    holiday[4] = 8;
    holiday[6] = 12;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, 1242, channel, holiday));
    DAXO_MOTION_V40 record = MotionRecord();
    std::memset(record.struAlarmTime, 0, sizeof(record.struAlarmTime));
    for (int day = 0; day < 7; ++day)
    {
        // The third byte of a segment is its end hour, so the first segment of each day runs from
        // 00:00 to 24:00.
        record.struAlarmTime[day][0][2] = 24;
    }
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    // The week alone would match a template; with its holiday it is the custom schedule.
    EXPECT_EQ(m_ui.m_pcomboBox_MotionSchedule->currentData().toInt(), EventPage::kCustomSchedule);
    EXPECT_FALSE(m_pPage->IsChanged());

    // The toggle is there only to give the save a change; the holiday itself is not edited and
    // must be written back as it was read.
    m_ui.m_pcheckBox_Motion->setChecked(!m_ui.m_pcheckBox_Motion->isChecked());
    Save();
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
    const std::vector<unsigned char> saved = DaxoSim::ChannelConfig(device.strIPAddress, device.usPort, 1242, channel)
                                                 .value_or(std::vector<unsigned char>());
    ASSERT_EQ(saved.size(), sizeof(tagDAXO_HOLIDAY_HANDLE));
    EXPECT_EQ(std::vector<unsigned char>(saved.begin() + 4, saved.begin() + 12),
              (std::vector<unsigned char>{8, 0, 12, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(m_pPage->IsChanged());

    // Without an enabled holiday the next show matches the week alone.
    std::fill(plan.begin(), plan.end(), 0);
    ASSERT_TRUE(DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, 1240, -1, plan));
    m_pPage->Update();
    // The week is still armed all day, which matches a template again once the holiday no longer
    // counts.
    EXPECT_NE(m_ui.m_pcomboBox_MotionSchedule->currentData().toInt(), EventPage::kCustomSchedule);
}

// Source and target differ in the fields of each choice and also in fields outside them. Each
// choice is copied alone and the whole record is compared, so a field copied too many fails just
// like one left out.
TEST_F(MotionEventConfigSiteTest, EachCopyChoiceCopiesItsOwnFieldsAndNothingElse)
{
    DAXO_MOTION_V40 source = MotionRecord();
    source.byEnableDisplay = 1;
    source.byMotionScope[2][3] = 1;
    source.struAlarmTime[0][0][2] = 24;
    source.byConfigurationMode = 1;
    source.byDayNightCtrl = 2;
    source.byBeginHour = 7;
    source.byEndHour = 19;
    SetArea(source, 0, 0.25F, 0.5F, 0.5F, 0.25F);
    // Areas 0 and 23 are the first and the last of the 24, so a copy loop that ends too early is
    // caught.
    SetArea(source, 23, 0.5F, 0.5F, 0.1F, 0.1F);
    source.struArea[0].struDay.bySensitive = 80;
    source.struArea[23].struNight.byObjectSize = 30;
    // A linked output that none of the choices below covers, so it must not arrive at the target.
    source.dwHandleType |= 0x08;
    source.dwRelAlarmOut[0] = 0;

    DAXO_MOTION_V40 target = MotionRecord();
    target.byEnableHandleMotion = 0;
    target.dwHandleType = 0;
    target.byMotionSensitive = 1;
    target.byMotionScope[9][9] = 1;
    target.struArea[0].byAreaNo = 1;
    // The area number and a reserved byte belong to the target. They lie in the same struct as the
    // copied rectangle and have to survive the copying.
    target.struArea[0].byRes2[0] = 0x5A;
    target.dwRelRecordChan[0] = 1;

    struct Case
    {
        const char* choice;
        std::function<void(DAXO_MOTION_V40&)> expected;
    };
    const Case cases[] = {
        {"m_pCheckBoxEnable",
         [&](DAXO_MOTION_V40& r)
         {
             r.byEnableHandleMotion = 1;
             // The source has 0x0C here and the target 0, but only the upload bit may come across.
             // Copying the whole word would switch on the output linkage too.
             r.dwHandleType |= 0x04;
             r.byEnableDisplay = 1;
         }},
        {"m_pCheckBoxArmSchedule",
         [&](DAXO_MOTION_V40& r) { std::memcpy(r.struAlarmTime, source.struAlarmTime, sizeof(r.struAlarmTime)); }},
        {"m_pCheckBoxArmRegions",
         [&](DAXO_MOTION_V40& r)
         {
             std::memcpy(r.byMotionScope, source.byMotionScope, sizeof(r.byMotionScope));
             for (int area = 0; area < 24; ++area)
             {
                 // 16 bytes are the four floats of the rectangle: x, y, width and height. The
                 // area's sensitivity sets are left to the sensitivity choice.
                 std::memcpy(&r.struArea[area].fX, &source.struArea[area].fX, 16);
             }
         }},
        {"m_pCheckBoxSensitivity",
         [&](DAXO_MOTION_V40& r)
         {
             r.byMotionSensitive = 3;
             r.byConfigurationMode = 1;
             r.byDayNightCtrl = 2;
             // These 16 bytes start at the begin hour and take in the end hour, so the switch
             // times travel with the day and night mode.
             std::memcpy(&r.byBeginHour, &source.byBeginHour, 16);
             r.struArea[0].struDay.bySensitive = 80;
             r.struArea[23].struNight.byObjectSize = 30;
         }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.choice);
        ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, source));
        // Both records are stored anew for each choice, so nothing copied in an earlier pass can
        // hide a missing field.
        ASSERT_NO_FATAL_FAILURE(Keep(kReception, target));
        ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
        CopyTo({kReception}, {each.choice});
        Save();
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
        DAXO_MOTION_V40 expected = target;
        each.expected(expected);
        const DAXO_MOTION_V40 copied = Kept(kReception);
        EXPECT_EQ(std::memcmp(&copied, &expected, sizeof(expected)), 0);
    }
}

// The record stores fractions and the editor draws pixels, so each load and each read-back
// converts. The test checks that a round trip is exact and that the editor's rectangles count only
// while its edit status is on.
TEST_F(MotionEventConfigSiteTest, ExpertAreasAreDrawnInPicturePixelsAndReadBackAsTheSameFractions)
{
    struct Case
    {
        unsigned char format;
        QRect drawn;
    };
    // In 352 x 288 the area starts at 0.25 * 352 = 88 and 0.5 * 288 = 144 and measures 176 x 72.
    // QRect counts its bottom right corner in, so that is 88 + 176 - 1 = 263 and 144 + 72 - 1 =
    // 215. With 240 lines the rows are 120 to 179.
    for (const Case& each :
         {Case{0, QRect(QPoint(88, 144), QPoint(263, 215))}, Case{1, QRect(QPoint(88, 120), QPoint(263, 179))}})
    {
        SCOPED_TRACE(each.drawn.top());
        ASSERT_NO_FATAL_FAILURE(KeepVideoFormat(kOffice, each.format));
        DAXO_MOTION_V40 record = MotionRecord();
        record.byConfigurationMode = 1;
        SetArea(record, 0, 0.25F, 0.5F, 0.5F, 0.25F);
        ASSERT_NO_FATAL_FAILURE(Keep(kOffice, record));
        m_pPage.reset();
        m_pPage = std::make_unique<CMotionEventConfig>(m_ui, &m_frame);
        ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
        EXPECT_EQ(m_ui.m_pcomboBox_Configuration->currentText(), QStringLiteral("Expert"));
        EXPECT_FALSE(m_ui.m_pWidget_Expert->isHidden());
        EXPECT_TRUE(m_ui.m_pSlider_Motion_Sensitivity->isHidden());
        CMotionAreaExpertHandler* handler = Editor()->GetMotionExpertHandler();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->m_rcArea[0], each.drawn);
        EXPECT_TRUE(handler->m_rcArea[1].isNull());

        // Read back from the editor, the same fractions.
        Editor()->SetMotionStatus(true);
        // With the status on, the comparison takes the areas from the editor, so any rounding in
        // the conversion would appear here as a change.
        EXPECT_FALSE(m_pPage->IsChanged());
        // Without an edit on the areas the loaded rectangles stay, whatever the editor shows.
        handler->m_rcArea[0] = QRect(QPoint(0, 0), QPoint(175, 143));
        Editor()->SetMotionStatus(false);
        EXPECT_FALSE(m_pPage->IsChanged());
        Editor()->SetMotionStatus(true);
        EXPECT_TRUE(m_pPage->IsChanged());
        Save();
        const DAXO_MOTION_V40 saved = Kept(kOffice);
        EXPECT_EQ(saved.struArea[0].fX, 0.0F);
        EXPECT_EQ(saved.struArea[0].fWidth, 0.5F);
        // The new rectangle is 176 x 144 pixels. Its width is half of 352, and its height is 0.5
        // of 288 lines or 0.6 of 240.
        EXPECT_EQ(saved.struArea[0].fHeight, 144.0F / float(each.format == 0 ? 288 : 240));
    }

    // A deleted area is saved as none.
    m_ui.m_pcomboBox_RegionID->setCurrentIndex(0);
    // The status is off when the area is deleted, so the deletion alone has to make the page take
    // over the areas; otherwise the loaded rectangle would be saved again.
    Editor()->SetMotionStatus(false);
    m_pPage->OnDeleteArea();
    Save();
    EXPECT_EQ(Kept(kOffice).struArea[0].fWidth, 0.0F);
}

// The record has room for 24 areas, so a capability that allows 30 must not list more. Each area
// keeps three sets of values, and an edit may reach just the set now shown for the area now
// selected.
TEST_F(MotionEventConfigSiteTest, TheAreaListIsBoundedAndTheSensitivityGoesToTheShownSetOfTheCurrentArea)
{
    struct Case
    {
        int allowed;
        int listed;
    };
    for (const Case& each : {Case{8, 8}, Case{30, 24}})
    {
        SCOPED_TRACE(each.allowed);
        const std::string entry =
            R"({"events": {"motion": {"segments": 8, "regionTypes": ["grid", "area"], "levels": [0, 5],
                 "expert": {"areas": )" +
            std::to_string(each.allowed) + R"(, "switchModes": ["off", "autoSwitch", "scheduleSwitch"],
                 "off": {"proportion": [0, 100], "sensitivity": [0, 100]},
                 "autoSwitch": {"dayNight": ["day", "night"], "dayProportion": [0, 100], "daySensitivity": [0, 100],
                                "nightProportion": [0, 100], "nightSensitivity": [0, 100]}}}}})";
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, entry));
        DAXO_MOTION_V40 record = MotionRecord();
        record.byConfigurationMode = 1;
        record.byDayNightCtrl = 1;
        for (int area = 0; area < 24; ++area)
        {
            // Three different values let the slider tell which set it shows: 22 means the day set.
            record.struArea[area].struSwitchOff.bySensitive = 11;
            record.struArea[area].struDay.bySensitive = 22;
            record.struArea[area].struNight.bySensitive = 33;
        }
        ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
        ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
        ASSERT_EQ(m_ui.m_pcomboBox_RegionID->count(), each.listed);
        EXPECT_EQ(m_ui.m_pcomboBox_RegionID->itemText(0), QStringLiteral("Area1"));
        EXPECT_EQ(m_ui.m_pcomboBox_RegionID->itemText(each.listed - 1), QStringLiteral("Area%1").arg(each.listed));
        EXPECT_EQ(m_ui.m_pcomboBox_SwitchDayNight->currentText(), QStringLiteral("autoSwitch"));
        EXPECT_EQ(m_ui.m_pcomboBox_DayAndNight->currentText(), QStringLiteral("day"));
        EXPECT_TRUE(m_ui.m_ptimeEdit_Schedule_start->isHidden());

        m_ui.m_pcomboBox_RegionID->setCurrentIndex(2);
        EXPECT_EQ(m_ui.m_pSlider_Sensitivity_Expert->value(), 22);
        m_ui.m_pSlider_Sensitivity_Expert->setValue(77);
        EXPECT_EQ(m_ui.m_pSensitivityLineEdit->text(), QStringLiteral("77"));
        Save();
        DAXO_MOTION_V40 expected = record;
        // One byte is expected to differ. Comparing all 24 areas shows that neither another area
        // nor another set of the same area was touched.
        expected.struArea[2].struDay.bySensitive = 77;
        const DAXO_MOTION_V40 saved = Kept(kEntrance);
        EXPECT_EQ(std::memcmp(saved.struArea, expected.struArea, sizeof(expected.struArea)), 0);
        CravelSim::ClearDeviceEntry(kLobby, kPort);
    }
}

// In scheduled switching the times have to pass CheckTimeValid before anything is written. The
// refusal appears as a tooltip and leaves the device alone.
TEST_F(MotionEventConfigSiteTest, EqualSwitchTimesBlockTheSaveWithATipAtTheStartTime)
{
    DAXO_MOTION_V40 record = MotionRecord();
    record.byConfigurationMode = 1;
    record.byDayNightCtrl = 2;
    record.byBeginHour = 8;
    record.byEndHour = 8;
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
    EXPECT_FALSE(m_ui.m_ptimeEdit_Schedule_start->isHidden());
    EXPECT_EQ(m_ui.m_ptimeEdit_Schedule_start->displayFormat(), QStringLiteral("hh:mm"));
    EXPECT_EQ(m_ui.m_ptimeEdit_Schedule_start->time(), QTime(8, 0));
    // Something must have changed, or the save would have nothing to write and the missing
    // commands would prove nothing.
    m_ui.m_pcheckBox_Motion->setChecked(false);
    Save();
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip),
                ElementsAre("The start time should be earlier than end time."));
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre());
    EXPECT_THAT(Writes(), ElementsAre());

    // With 08:00 to 20:30 the times are valid, and the same pending change goes through without
    // being entered again.
    m_ui.m_ptimeEdit_Schedule_end->setTime(QTime(20, 30));
    Save();
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
    EXPECT_EQ(Kept(kOffice).byEndHour, 20);
    EXPECT_EQ(Kept(kOffice).byEndMin, 30);
}

// The switch-off ranges are narrower than the day set's: a slider at the day value must not clamp into the
// switch-off set when that range is applied, on a mode change or on the first listed mode of a new load.
TEST_F(MotionEventConfigSiteTest, ApplyingTheSwitchOffRangesKeepsTheAreasStoredSwitchOffSet)
{
    // A Qt slider clamps its value when its range shrinks and reports the new value. Going from 77
    // to the range 0 to 10 would report 10, and a handler that stored this would destroy the
    // switch-off value 5.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, R"({"events": {"motion": {"segments": 8,
        "regionTypes": ["grid", "area"], "levels": [0, 5], "expert": {"areas": 4,
        "switchModes": ["off", "autoSwitch"], "off": {"proportion": [0, 10], "sensitivity": [0, 10]},
        "autoSwitch": {"dayNight": ["day", "night"], "dayProportion": [0, 100], "daySensitivity": [0, 100],
                       "nightProportion": [0, 100], "nightSensitivity": [0, 100]}}}}})"));
    DAXO_MOTION_V40 record = MotionRecord();
    record.byConfigurationMode = 1;
    record.byDayNightCtrl = 1;
    for (DAXO_MOTION_AREA& area : record.struArea)
    {
        // The first number is the object size and the second the sensitivity, in both sets. The
        // day values lie far above the switch-off limit of 10 so that any clamping becomes
        // visible.
        area.struSwitchOff = {4, 5};
        area.struDay = {70, 77};
    }
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    ASSERT_EQ(m_ui.m_pSlider_Sensitivity_Expert->value(), 77);
    EXPECT_FALSE(m_pPage->IsChanged());

    // Loaded again with the sliders at the day values.
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_pPage->IsChanged());

    // Entry data 0 is the switch-off mode. It is found by its data, so the test does not depend on
    // its position in the list.
    m_ui.m_pcomboBox_SwitchDayNight->setCurrentIndex(m_ui.m_pcomboBox_SwitchDayNight->findData(0));
    EXPECT_EQ(m_ui.m_pSlider_Sensitivity_Expert->value(), 5);
    EXPECT_EQ(m_ui.m_pSensitivityLineEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(m_ui.m_pSlider_Proportion->value(), 4);
    EXPECT_EQ(m_ui.m_pProportionLineEdit->text(), QStringLiteral("4"));
    Save();
    const DAXO_MOTION_V40 saved = Kept(kEntrance);
    EXPECT_EQ(saved.byDayNightCtrl, 0);
    // All four allowed areas are checked, since a clamped value could be written into one that is
    // not selected.
    for (int area = 0; area < 4; ++area)
    {
        SCOPED_TRACE(area);
        EXPECT_EQ(saved.struArea[area].struSwitchOff.bySensitive, 5);
        EXPECT_EQ(saved.struArea[area].struSwitchOff.byObjectSize, 4);
        EXPECT_EQ(saved.struArea[area].struDay.bySensitive, 77);
    }
}

// The editor's slots past the camera's area count show none of the last camera's areas.
TEST_F(MotionEventConfigSiteTest, SlotsPastTheAreaCountShowNoAreaOfTheLastCamera)
{
    DAXO_MOTION_V40 record = MotionRecord();
    record.byConfigurationMode = 1;
    // Area 6 exists for this camera but lies past the four areas of the next one, so a slot that
    // is not cleared would keep showing it.
    SetArea(record, 6, 0.25F, 0.5F, 0.5F, 0.25F);
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
    CMotionAreaExpertHandler* handler = Editor()->GetMotionExpertHandler();
    ASSERT_NE(handler, nullptr);
    ASSERT_FALSE(handler->m_rcArea[6].isNull());

    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, R"({"events": {"motion": {"segments": 8,
        "regionTypes": ["grid", "area"], "levels": [0, 5], "expert": {"areas": 4, "switchModes": ["off"],
        "off": {"proportion": [0, 100], "sensitivity": [0, 100]}}}}})"));
    // Stored past the four the device allows: kept in the record, not drawn.
    DAXO_MOTION_V40 fewer = MotionRecord();
    fewer.byConfigurationMode = 1;
    SetArea(fewer, 1, 0.25F, 0.5F, 0.5F, 0.25F);
    SetArea(fewer, 5, 0.25F, 0.25F, 0.25F, 0.25F);
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, fewer));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    ASSERT_TRUE(m_pPage->GetPlayWindow()->IsLiveViewWorking());
    EXPECT_EQ(handler->m_rcArea[1], QRect(QPoint(88, 144), QPoint(263, 215)));
    // This runs over slots 4 to 23 and so includes both slot 6 of the last camera and the stored
    // but disallowed area 5.
    for (int slot = 4; slot < 24; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(handler->m_rcArea[slot].isNull());
    }
    Editor()->SetMotionStatus(true);
    // With the status on the areas come from the editor, where slot 5 is empty although the record
    // has an area there. That must not be taken for a deletion.
    EXPECT_FALSE(m_pPage->IsChanged());
}

// A camera whose capability lists no switch modes or areas shows empty combos, not the last camera's, whose
// scheduled switch and times would otherwise be saved into its record.
TEST_F(MotionEventConfigSiteTest, ACapabilityWithoutTheExpertListsShowsNoneOfTheLastCamerasLists)
{
    // The first camera leaves scheduled switching, visible time boxes and a filled area list
    // behind, which is everything the second load has to clear away.
    DAXO_MOTION_V40 scheduled = MotionRecord();
    scheduled.byConfigurationMode = 1;
    scheduled.byDayNightCtrl = 2;
    scheduled.byBeginHour = 8;
    scheduled.byEndHour = 20;
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, scheduled));
    ASSERT_TRUE(m_pPage->Load(CameraID(kOffice)));
    ASSERT_EQ(m_ui.m_pcomboBox_SwitchDayNight->currentData().toInt(), 2);
    ASSERT_FALSE(m_ui.m_ptimeEdit_Schedule_start->isHidden());
    ASSERT_GT(m_ui.m_pcomboBox_RegionID->count(), 0);

    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, R"({"events": {"motion": {"segments": 8,
        "regionTypes": ["grid", "area"], "levels": [0, 5], "expert": {}}}})"));
    DAXO_MOTION_V40 record = MotionRecord();
    record.byConfigurationMode = 1;
    ASSERT_NO_FATAL_FAILURE(Keep(kEntrance, record));
    ASSERT_TRUE(m_pPage->Load(CameraID(kEntrance)));
    EXPECT_EQ(m_ui.m_pcomboBox_Configuration->currentData().toInt(), 1);
    EXPECT_EQ(m_ui.m_pcomboBox_SwitchDayNight->count(), 0);
    EXPECT_EQ(m_ui.m_pcomboBox_RegionID->count(), 0);
    EXPECT_TRUE(m_ui.m_ptimeEdit_Schedule_start->isHidden());
    EXPECT_TRUE(m_ui.m_ptimeEdit_Schedule_end->isHidden());
    EXPECT_TRUE(m_ui.m_pcomboBox_DayAndNight->isHidden());
    // With empty combo boxes there is no selection to read, so the comparison has to keep the
    // record's own values and not treat the gap as an edit.
    EXPECT_FALSE(m_pPage->IsChanged());
    Save();
    // The stored begin and end times are both 0 and thus equal. The check for equal times must not
    // speak up here, because no scheduled switching is selected.
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), ElementsAre());
    const DAXO_MOTION_V40 saved = Kept(kEntrance);
    EXPECT_EQ(saved.byDayNightCtrl, 0);
    EXPECT_EQ(saved.byBeginHour, 0);
    EXPECT_EQ(saved.byEndHour, 0);
}

// On an X server, the event management dialog as the operator opens it: the fixed camera's "Motion Detection"
// shows the live test pattern in its 352 x 288 frame with the armed cells over it; a drag arms more, and "Save"
// writes them.
TEST_F(MotionEventConfigSiteTest, TheLivePatternShowsTheArmedCellsAndADragArmsMore)
{
    // The test grabs pixels from the screen and sends mouse events to a native window, which other
    // Qt platforms such as offscreen do not offer in the same way.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    // The dialog brings its own motion page, so the fixture's page is removed before the record is
    // stored.
    m_pPage.reset();
    DAXO_MOTION_V40 record = MotionRecord();
    for (int row = 1; row <= 4; ++row)
    {
        for (int column = 1; column <= 6; ++column)
        {
            record.byMotionScope[row][column] = 1;
        }
    }
    ASSERT_NO_FATAL_FAILURE(Keep(kOffice, record));
    const auto camera = CameraNamed(kOffice);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = dialog.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
    auto* types = dialog.findChild<OxelGUIToolkit::CComboBox*>(QStringLiteral("m_pComboBoxCameraEventType"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelCameraEvent"));
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnCameraEventSave"));
    ASSERT_TRUE(tree && types && label && save);
    QModelIndex found;
    const QAbstractItemModel* model = tree->GetModel();
    // The tree has groups at the top and cameras below them. The outer loop stops as soon as a
    // camera with the wanted ID has been found.
    for (int group = 0; group < model->rowCount() && !found.isValid(); ++group)
    {
        const QModelIndex parent = model->index(group, 0);
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            if (model->index(row, 0, parent).data(676).toUInt() == camera->GetID())
            {
                found = model->index(row, 0, parent);
            }
        }
    }
    ASSERT_TRUE(found.isValid());
    tree->SetExpanded(found.parent(), true);
    tree->SetCurrentIndex(found);
    // The label names the camera once the selection has been taken over. Choosing the event type
    // earlier could act on the camera shown before.
    ASSERT_TRUE(WaitFor([&] { return label->text() == QString::fromStdString(kOffice) + " Event Configuration"; }));
    const int motion = types->findData(0);
    ASSERT_GE(motion, 0);
    types->setCurrentIndex(motion);
    EXPECT_EQ(types->currentText(), QStringLiteral("Motion Detection"));
    // Each page over live video has its play window; the motion page's sits in its preview frame.
    auto* preview = dialog.findChild<QWidget*>(QStringLiteral("m_pPreviewWnd_Motion"));
    ASSERT_NE(preview, nullptr);
    auto* window = preview->findChild<CEventPlayWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->IsLiveViewWorking() && window->isVisible(); }));
    // 22 columns and 18 rows of 16 pixels fill exactly this size, which is what allows cell
    // positions to be computed in pixels below.
    EXPECT_EQ(window->size(), QSize(352, 288));

    // The picture is taken from the screen and not from the widget, so it holds what an operator
    // would see, with the cells over the video.
    const auto grab = [window]
    {
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), 352, 288).toImage();
    };
    // Three neighbouring pixels are tried, because the line of a cell edge may be drawn on either
    // side of the computed position.
    const auto red = [](const QImage& image, QPoint at)
    {
        for (int dx = -1; dx <= 1; ++dx)
        {
            const QColor c = image.pixelColor(at + QPoint(dx, 0));
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
            {
                return true;
            }
        }
        return false;
    };
    // Cell edges on the yellow and cyan bars, where the pattern has no red of its own.
    const QPoint armedEdge(3 * 16, 3 * 16 + 8);
    // The left edge of cell (9, 3), halfway down the row. Only rows 1 to 4 are armed at the start,
    // so it must not be red before the drag and must be red afterwards.
    const QPoint dragEdge(3 * 16, 9 * 16 + 8);
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            shot = grab();
            return red(shot, armedEdge);
        }))
        << "armed cells over the picture";
    EXPECT_FALSE(red(shot, dragEdge));
    // One point is taken every 8 pixels, 44 * 36 = 1584 in all. A black or grey picture has no
    // saturated points, so more than 200 of them show that video is playing.
    int colourful = 0;
    for (int y = 0; y < 288; y += 8)
    {
        for (int x = 0; x < 352; x += 8)
        {
            colourful += shot.pixelColor(x, y).saturation() > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(colourful, 200) << "the test pattern plays";

    // A drag from cell (8, 3) to (10, 6) arms that block.
    QWindow* handle = dialog.windowHandle();
    // The mouse events go to the dialog's native window, so positions inside the play window have
    // to be shifted by its place in the dialog.
    const QPoint offset = window->mapTo(&dialog, QPoint(0, 0));
    // Adding 8 aims at the middle of a cell: column 3, row 8 gives (56, 136), and the end point
    // for column 6, row 10 is (104, 168).
    const QPoint from = offset + QPoint(3 * 16 + 8, 8 * 16 + 8);
    const QPoint to = offset + QPoint(6 * 16 + 8, 10 * 16 + 8);
    QTest::mouseMove(handle, from);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
    {
        // The way of (48, 32) is split into eight moves of (6, 4), so the window sees a real drag
        // and not a jump from press to release.
        QTest::mouseMove(handle, from + (to - from) * step / 8);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
    QVector<bool> cells;
    window->GetCellInfo(cells);
    ASSERT_EQ(cells.size(), 18 * 22);
    EXPECT_TRUE(cells[8 * 22 + 3]);
    EXPECT_TRUE(cells[10 * 22 + 6]);
    // This cell was armed by the record. It is still armed, so a drag adds to the cells and does
    // not replace them.
    EXPECT_TRUE(cells[2 * 22 + 1]);
    EXPECT_TRUE(WaitFor([&] { return red(grab(), dragEdge); })) << "the dragged cells are drawn";

    // The screenshot goes to the directory named by the environment variable, or to the working
    // directory without it. It is kept for looking at and is not checked.
    const char* dir = std::getenv("TESSEL_SHOT_DIR");
    dialog.screen()->grabWindow(0).toImage().save((dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral(".")) +
                                                  QStringLiteral("/motion-page.png"));

    // Messages are emptied right before the click, so the notice awaited below can only come from
    // this save.
    OxelGUIToolkitSim::Reset();
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !Shown(OxelGUIToolkitSim::Kind::Notice).empty(); }));
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Save successful."));
    const DAXO_MOTION_V40 saved = Kept(kOffice);
    // (9, 4) lies inside the dragged block without being one of its corners, (3, 4) comes from the
    // loaded record, and (11, 4) is the first row below the block and must stay off.
    EXPECT_EQ(saved.byMotionScope[9][4], 1);
    EXPECT_EQ(saved.byMotionScope[3][4], 1);
    EXPECT_EQ(saved.byMotionScope[11][4], 0);
}
} // namespace
} // namespace tessel::test
