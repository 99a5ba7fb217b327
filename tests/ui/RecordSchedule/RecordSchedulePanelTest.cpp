// The recording schedule page over the demo site: what a chosen camera shows, when the page asks to save,
// failed reads, rights after a user switch and an alarm that selects a camera.
#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"
#include "ui/RecordSchedule/RecordSchedule.h"

#include "tests/support/Wait.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
constexpr const char* kQuestion = "Record schedule config parameters have been modified, do you want to save?";
constexpr unsigned int kRecordRead = 1008;

struct ShownTemplate
{
    const char* name;
    const char* camera;
    const char* text;
};

using CRecordSchedulePanelTest = CRecordSchedulePanelSiteTest;

class CRecordScheduleShownTemplateTest : public CRecordSchedulePanelTest,
                                         public ::testing::WithParamInterface<ShownTemplate>
{
};

TEST_P(CRecordScheduleShownTemplateTest, TheDeviceScheduleShowsItsTemplateOrCustomAndCountsAsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(Choose(GetParam().camera));
    QComboBox* combo = Combo("m_pComboBoxRecordSchedule");
    EXPECT_EQ(combo->currentText(), GetParam().text);
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemData(11).toInt(), 1000);
    EXPECT_TRUE(m_pPanel->findChild<QCheckBox*>("m_pCheckBoxDVR")->isChecked());
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_TRUE(Button("m_pBtnSave")->isEnabled());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Notice).empty());
    if (combo->currentData().toInt() == 1000)
    {
        // The device's own schedule became the custom schedule.
        EXPECT_FALSE(OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance()
                         ->m_templateMaps.value(CScheduleDbMgr::RecordSchedule)
                         .isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(DemoCameras, CRecordScheduleShownTemplateTest,
                         ::testing::Values(ShownTemplate{"AllDayContinuous", "Entrance_Lobby NVR", "Day Template"},
                                           ShownTemplate{"WeekdayMotion", "Lift Hall_Lobby NVR", "Custom"},
                                           ShownTemplate{"AllDayMotion", "Fence_Yard DVR", "Event Template"}),
                         [](const ::testing::TestParamInfo<ShownTemplate>& info)
                         { return std::string(info.param.name); });

TEST_F(CRecordSchedulePanelTest, AnotherTemplateIsAChangeThatTheCameraChangeAndLeavingAskAbout)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    Combo("m_pComboBoxRecordSchedule")->setCurrentIndex(1);
    ASSERT_TRUE(m_pPanel->IsChanged());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(m_pPanel->IsWorking());
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question), std::vector<QString>{kQuestion});

    // Leaving without saving reloaded the camera: the change is gone.
    EXPECT_EQ(Combo("m_pComboBoxRecordSchedule")->currentText(), "Day Template");
    EXPECT_FALSE(m_pPanel->IsChanged());

    Combo("m_pComboBoxRecordSchedule")->setCurrentIndex(1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    ASSERT_NO_FATAL_FAILURE(Choose("Reception_Lobby NVR"));
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question), (std::vector<QString>{kQuestion, kQuestion}));
    // The other camera was loaded afresh, nothing of the change is left.
    EXPECT_EQ(Combo("m_pComboBoxRecordSchedule")->currentText(), "Day Template");
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_FALSE(m_pPanel->IsWorking());
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Question).size(), 2u);
}

TEST_F(CRecordSchedulePanelTest, AFailedRecordingReadIsReportedWithItsSourceAfterWhatCouldBeRead)
{
    DaxoSim::FailConfig(kRecordRead, 23);
    ASSERT_NO_FATAL_FAILURE(Choose("Stairs_Lobby NVR"));
    const std::vector<QString> notices = Shown(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().startsWith("Stairs_Lobby NVR: Get parameter failed.\nRecord Schedule: "))
        << notices.front().toStdString();
    EXPECT_FALSE(notices.front().contains("Snapshot Schedule"));
}

TEST_F(CRecordSchedulePanelTest, AnOperatorWithoutTheRightKeepsNoEnabledControlsAfterTheSwitch)
{
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    ASSERT_TRUE(Button("m_pBtnSave")->isEnabled());
    m_users.Refuse(406);
    m_pPanel->UpdateAfterSwitchUser();
    EXPECT_FALSE(Button("m_pBtnSave")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnCopyto")->isEnabled());
    EXPECT_FALSE(Combo("m_pComboBoxRecordSchedule")->isEnabled());
}

TEST_F(CRecordSchedulePanelTest, AnAlarmSelectionDuringALoadRunsAfterItForTheAlarmedCamera)
{
    const unsigned int alarmed = CameraID("Lift Hall_Lobby NVR");
    ASSERT_NE(alarmed, 0xFFFFFFFFu);
    CPublicClientController* facade = m_controller;
    // Delivered from inside the wait dialog's loop of the first load.
    QTimer::singleShot(0, facade, [facade, alarmed] { emit facade->SignalAlarmCameraTreeSelection(alarmed); });
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QApplication::processEvents();
            return Combo("m_pComboBoxRecordSchedule")->currentText() == "Custom";
        }));
    EXPECT_FALSE(m_pPanel->IsChanged());
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Question).empty());
}
} // namespace
} // namespace tessel::test
