// The batch wiper dialog over the demo site: the ticked cameras get the wiper command in tree order, a failed start
// names the cameras in one notice, a stop tells nothing, without camera right 2 no command is sent, and the kept
// dialog gives its group tree back before the plug-ins go.

#include "ui/MainWindow/Title/WiperConfig.h"

#include "logical/AbstractPTZ.h"
#include "logical/Entity/Camera.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/System/Permission.h>

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TreeView.h>
#include <Pendra/PTZSim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <memory>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// SetUp starts the road site with this fixture's own users system, so a right refused on m_users
// is refused to the dialog under test. Each test builds its own dialog and reads the outcome from
// the journal (commands sent), the notices (what the operator is told) and the cameras' wiper
// state.
class WiperConfigSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        // Reset after the base has set up, so Notices() holds only what the test itself causes.
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        StartRoad(kSiteGroups, &m_system);
    }

    void TearDown() override
    {
        // Code 0 takes back the failure a test has set. SetUp does not do this, so a code left
        // here would make later tests' commands fail.
        PendraSim::SetPTZFailure("Control", 0);
        OxelGUIToolkitSim::Reset();
        CAlarmSiteTest::TearDown();
    }

    // Gives 0 for a name the site does not have; the first test asserts on that before it ticks
    // anything.
    unsigned int IDOf(const std::string& name)
    {
        const auto camera = CameraNamed(name);
        return camera ? camera->GetID() : 0;
    }

    // Dereferences the view's model unchecked, so call it only while the dialog still has its
    // tree, not after UninitAlarmListener.
    static CCheckedEncodeGroupModel& Model(CWiperConfig& dialog)
    {
        return *qobject_cast<CCheckedEncodeGroupModel*>(
            dialog.findChild<OxelGUIToolkit::CTreeView*>("m_pTableChannelList")->model());
    }

    // Reads the whole journal, so clear it before each click to see that click's commands alone.
    static std::vector<std::string> Commands()
    {
        std::vector<std::string> commands;
        for (const auto& entry : Journal::Entries())
        {
            if (entry.name == "CPTZCtrl::Control")
            {
                commands.push_back(entry.args);
            }
        }
        return commands;
    }

    // False also when the camera or its PTZ is not found, so an expected false counts only beside
    // an earlier true for the same camera.
    bool WiperOf(unsigned int id) const
    {
        tessel::ICamera* camera = m_controller->GetEncodeGroupMgrModel()->FindCameraByCameraID(id);
        return camera != nullptr && camera->GetAbstractPTZ() != nullptr && camera->GetAbstractPTZ()->IsWiper();
    }

    static std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text.toStdString());
        }
        return texts;
    }

    // Declared before m_system, which is built from its address.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
};

TEST_F(WiperConfigSiteTest, TheTickedCamerasGetTheWiperCommandInTreeOrderAndAFailedStartNamesThem)
{
    CWiperConfig dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(400, 400));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Close");
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisibleTo(&dialog));
    const unsigned int dome = IDOf("Square_Square Dome");
    const unsigned int panorama = IDOf("Forecourt_Panorama Camera");
    ASSERT_NE(dome, 0u);
    ASSERT_NE(panorama, 0u);
    Model(dialog).SetCheckedCameras({dome, panorama});
    // The order is read back from the model, because the commands follow the tree and not the
    // order of the ids passed in.
    const std::vector<unsigned int> order = Model(dialog).GetCheckedCameras();
    ASSERT_EQ(order.size(), 2u);

    Journal::Clear();
    dialog.findChild<QPushButton*>("m_pBtnStartWiper")->click();
    // Camera 12 started gives "12, 3, 0, 4" and stopped "12, 3, 1, 4"; only the id and the stop
    // flag vary.
    const auto on = [](unsigned int id, int stop)
    { return std::to_string(id) + ", 3, " + std::to_string(stop) + ", 4"; };
    EXPECT_THAT(Commands(), ElementsAre(on(order[0], 0), on(order[1], 0)));
    EXPECT_TRUE(WiperOf(dome));
    EXPECT_TRUE(WiperOf(panorama));
    EXPECT_THAT(Notices(), IsEmpty());

    Journal::Clear();
    // From here on each Control call fails with 23. The failed stop still clears the wiper state
    // and stays silent, unlike the failed start after it.
    PendraSim::SetPTZFailure("Control", 23);
    dialog.findChild<QPushButton*>("m_pBtnStopWiper")->click();
    EXPECT_THAT(Commands(), ElementsAre(on(order[0], 1), on(order[1], 1)));
    EXPECT_FALSE(WiperOf(dome));
    EXPECT_THAT(Notices(), IsEmpty());

    dialog.findChild<QPushButton*>("m_pBtnStartWiper")->click();
    const std::string first = order[0] == dome ? "Square_Square Dome" : "Forecourt_Panorama Camera";
    const std::string second = order[0] == dome ? "Forecourt_Panorama Camera" : "Square_Square Dome";
    EXPECT_THAT(Notices(), ElementsAre(::testing::HasSubstr(first + ", " + second + " Failed to enable the wiper.")));
    EXPECT_FALSE(WiperOf(dome));
}

TEST_F(WiperConfigSiteTest, WithoutCameraRightTwoNoCommandIsSentAndTheRefusalIsToldOnce)
{
    CWiperConfig dialog(nullptr);
    Model(dialog).SetCheckedCameras({IDOf("Square_Square Dome")});
    // Refused only after the dialog is built and the camera ticked, so the notice has to come from
    // the click.
    m_users.Refuse(static_cast<int>(Permission::PERMISSION_PTZ_CONTROL));
    Journal::Clear();
    dialog.findChild<QPushButton*>("m_pBtnStartWiper")->click();
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Notices().size(), 1u);

    // Nothing ticked: nothing is sent and nothing is told.
    VistrelSim::Reset();
    // The right is still refused here, so the silence shows that an empty selection ends before
    // any refusal is told.
    Model(dialog).ClearAllChecked();
    dialog.findChild<QPushButton*>("m_pBtnStopWiper")->click();
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(WiperConfigSiteTest, TheKeptDialogGivesItsTreeBackBeforeThePlugInHostDeletesTheGroupManager)
{
    auto dialog = std::make_unique<CWiperConfig>(nullptr);
    Model(*dialog).SetCheckedCameras({IDOf("Square_Square Dome")});
    ASSERT_EQ(Model(*dialog).GetCheckedCameras().size(), 1u);

    // The client's end: the facade's release, then the plug-in host (and the group manager it made), and only then
    // the main window with the dialog the tool menu keeps. The facade here works on that same group manager, so it
    // goes first.
    m_pModel.reset();
    // This call makes the dialog drop its model, as the next line checks while the controller
    // still exists.
    m_controller->UninitAlarmListener();
    EXPECT_EQ(dialog->findChild<OxelGUIToolkit::CTreeView*>("m_pTableChannelList")->model(), nullptr);
    m_controller->UninitController();
    delete m_controller;
    // The fixture's pointer must not carry the deleted address into TearDown.
    m_controller = nullptr;
    Stop();

    // Nothing is left to run on.
    Journal::Clear();
    // The button still works as a widget, but its handler now finds a view without a model and has
    // to end quietly.
    dialog->findChild<QPushButton*>("m_pBtnStartWiper")->click();
    EXPECT_THAT(Commands(), IsEmpty());
    dialog.reset();
}
} // namespace
} // namespace tessel::test
