// The quit question, and the device commands whose work is still to come: each refuses rather than report work done.
#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/MainWindow/Title/QuitDialog.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace tessel::test
{
namespace
{
// Queued answers are state shared by the whole process, so they are cleared on both sides of a
// test and none reaches the next one.
class QuitAndToolDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { OxelGUIToolkitSim::Reset(); }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }
};

TEST_F(QuitAndToolDialogsTest, TheQuitQuestionAsksToExitAndGivesOneOnlyWhenConfirmed)
{
    const std::vector<std::pair<OxelGUIToolkitSim::Answer, int>> cases = {
        {OxelGUIToolkitSim::Answer::Confirm, 1},
        {OxelGUIToolkitSim::Answer::Cancel, 0},
        {OxelGUIToolkitSim::Answer::Close, 0},
    };
    for (const auto& [answer, result] : cases)
    {
        tessel::CQuitDialog dialog(nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Exit");
        auto* label = dialog.findChild<QLabel*>("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Are you sure you want to exit?");
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        // The dialog is not shown yet, so isVisible() would be false; isVisibleTo() tells whether
        // the button would appear along with it.
        EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
        // Has to be queued before exec(), which does not return until the dialog is closed.
        OxelGUIToolkitSim::PushAnswer(answer);
        EXPECT_EQ(dialog.exec(), result);
    }
    // The size the main window gives it holds the whole question.
    tessel::CQuitDialog sized(nullptr);
    sized.setFixedSize(270, 183);
    sized.show();
    // Lets the layout give the label its final width. The check below then compares the height the
    // wrapped text needs at that width with the height it got.
    QCoreApplication::processEvents();
    auto* question = sized.findChild<QLabel*>("label");
    EXPECT_LE(question->heightForWidth(question->width()), question->height());

    tessel::CQuitDialog replaced(nullptr);
    // Only the question is replaced; the title has to stay as it was.
    replaced.SetContentText("Log out?");
    EXPECT_EQ(replaced.findChild<QLabel*>("label")->text(), "Log out?");
    EXPECT_EQ(replaced.GetTitle(), "Exit");
}

TEST_F(QuitAndToolDialogsTest, DeviceCommandsFailUntilTheyAreSentAndTheControlPanelHidesNothing)
{
    Tessel::CDeviceCfgBusiness business;
    // Negative, zero and positive log-ins all get -1, so a caller cannot take either command for
    // done.
    for (int login : {-1, 0, 7})
    {
        EXPECT_EQ(business.ResetDevice(login), -1) << login;
        EXPECT_EQ(business.RebootDevice(login), -1) << login;
    }
    Tessel::CControlPanelManager manager(nullptr);
    // Known, empty and unknown IDs are all answered with false.
    for (const char* frameID : {"Counting", "MixedTargetDetectionAlarm", "", "Unknown"})
    {
        EXPECT_FALSE(manager.FilterOperatorView(frameID)) << frameID;
    }
}
} // namespace
} // namespace tessel::test
