// The controller's title and Help menu calls: the access-control library's flag, the language passed on, the
// video-wall guide and the attendance request.
#include <Journal/Journal.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShellSim.h>

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;

TEST(ControllerGuidesTest, TheCallsAreRecordedAndTheAttendanceRequestIsSignalled)
{
    CPublicClientController controller;
    EXPECT_FALSE(controller.IsACSClientLibLoaded());
    VistrelShellSim::SetACSClientLibLoaded(controller, true);
    EXPECT_TRUE(controller.IsACSClientLibLoaded());

    int attendance = 0;
    QObject::connect(&controller, &CPublicClientController::SignalShowAttendanceFrame, [&attendance] { ++attendance; });
    Journal::Clear();
    controller.SetACSClientSystemLanguageType(6);
    controller.OpenVideoWallGuide(nullptr);
    controller.ShowAttendanceFrame();
    EXPECT_EQ(attendance, 1);
    EXPECT_EQ(controller.GetACSClientSystemLanguageType(), 6);
    EXPECT_THAT(Journal::Names(),
                ElementsAre("SetACSClientSystemLanguageType", "OpenVideoWallGuide", "ShowAttendanceFrame"));
    EXPECT_EQ(Journal::Entries().front().args, "6");
}
} // namespace
