// What the play window's PTZ panel hands to the libraries for a camera: the device PTZ codes of the on-screen
// directions.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/ICamera.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> Args(const std::string& name)
{
    std::vector<std::string> args;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            args.push_back(entry.args);
        }
    }
    return args;
}

class PTZControlWndTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        m_group = NewGroup("Yard");
        AddChannel("chan-1", 1);
        m_node = Create(m_group, "chan-1");
        ASSERT_TRUE(m_node);
        m_camera = m_groups.CreateCameraCopy(m_node->GetID());
        ASSERT_NE(m_camera, nullptr);
        Journal::Clear();
    }

    void TearDown() override
    {
        if (m_camera != nullptr)
        {
            m_groups.DestroyCameraCopy(m_camera);
        }
        m_node = nullptr;
        m_group = nullptr;
        CGroupTreeTest::TearDown();
    }

    // "<command>, <stop>, <speed>" of the journalled device PTZ calls, without the camera.
    static std::vector<std::string> Controls()
    {
        std::vector<std::string> shown;
        for (const std::string& args : Args("CPTZCtrl::Control"))
        {
            shown.push_back(args.substr(args.find(", ") + 2));
        }
        return shown;
    }

    CGroupManagerDeletage m_groups;
    GroupRef m_group;
    CameraRef m_node;
    ICamera* m_camera = nullptr;
};

TEST_F(PTZControlWndTest, OnScreenDirectionsRunTheirDevicePTZCodes)
{
    CPTZControlWnd panel;
    EXPECT_FALSE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, 0, false, std::string())) << "no camera";
    EXPECT_TRUE(Controls().empty());
    panel.SetCamera(m_camera);

    struct Direction
    {
        CPTZControlWnd::PtzControlType command;
        unsigned int code;
    };
    const Direction directions[] = {
        {CPTZControlWnd::PtzUp, 21},        {CPTZControlWnd::PtzUpRight, 26}, {CPTZControlWnd::PtzRight, 24},
        {CPTZControlWnd::PtzDownRight, 28}, {CPTZControlWnd::PtzDown, 22},    {CPTZControlWnd::PtzDownLeft, 27},
        {CPTZControlWnd::PtzLeft, 23},      {CPTZControlWnd::PtzUpLeft, 25},
    };
    std::vector<std::string> expected;
    for (const Direction& direction : directions)
    {
        panel.PtzControl(direction.command, false, -1, 0, false, std::string());
        panel.PtzControl(direction.command, true, 6, 0, false, std::string());
        expected.push_back(std::to_string(direction.code) + ", 0, 4"); // the panel's speed
        expected.push_back(std::to_string(direction.code) + ", 1, 6");
    }
    EXPECT_THAT(Controls(), ElementsAreArray(expected));

    Journal::Clear();
    EXPECT_FALSE(panel.PtzControl(CPTZControlWnd::PtzNone, false, 3, 0, false, std::string()));
    EXPECT_FALSE(panel.PtzControl(CPTZControlWnd::PtzFocusAdd, false, 3, 0, false, std::string()))
        << "a panel command still to be built";
    EXPECT_TRUE(Controls().empty());
    // The wheel's zoom.
    panel.PtzControl(CPTZControlWnd::PtzZoomIn, false, 3, 0, false, std::string());
    panel.PtzControl(CPTZControlWnd::PtzZoomOut, true, 3, 0, false, std::string());
    EXPECT_THAT(Controls(), ElementsAre("11, 0, 3", "12, 1, 3"));
}

TEST_F(PTZControlWndTest, GesturesReachTheCameraAsTrackingAndSelectZoom)
{
    CPTZControlWnd panel;
    EXPECT_FALSE(panel.PTZ3DPositionControl(0, 0, 254, 254));
    EXPECT_FALSE(panel.ManualTrackControl(0, 0.25F, 0.25F, 0.75F, 0.75F));
    panel.SetCamera(m_camera);
    panel.PTZ3DPositionControl(10, 20, 200, 220);
    panel.ManualTrackControl(1, 0.75F, 0.5F, 0.25F, 0.25F);
    std::vector<std::string> zooms = Args("CPTZCtrl::SelZoomIn");
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].substr(zooms[0].find(", ") + 2), "10, 20, 200, 220");
    std::vector<std::string> tracks = Args("CPTZCtrl::ManualTrack");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].substr(tracks[0].find(", ") + 2), "0.25, 0.25, 0.5, 0.25, 1");

    panel.Set3DPosition(true);
    panel.SetManualTrack(true);
    panel.SetBallLinkage(true);
    EXPECT_TRUE(panel.Is3DPosition());
    EXPECT_TRUE(panel.IsManualTrack());
    EXPECT_TRUE(panel.IsBallLinkage());
    panel.SetLinkageStatus(true);
    EXPECT_EQ(Args("CPTZCtrl::SetLinkageStatus").size(), 1u);
}
TEST_F(PTZControlWndTest, TheKeyboardRecordTheMouseFormOfTrackingAndTheLinkageStateNeedACamera)
{
    CPTZControlWnd panel(nullptr, false, false, false);
    // The record's layout is the keyboard library's; the panel only hands it on.
    alignas(8) unsigned char storage[64] = {};
    auto* record = reinterpret_cast<tagKB3DPTZCONTROL*>(storage);
    EXPECT_FALSE(panel.PtzControl(record, false));
    EXPECT_FALSE(panel.ManualTrackControl(0.25F, 0.25F, 0.75F, 0.75F, 0));
    EXPECT_EQ(panel.GetLinkageStatus(), -1) << "no camera: neither on nor off";
    EXPECT_TRUE(Journal::Entries().empty());

    panel.SetCamera(m_camera);
    EXPECT_FALSE(panel.PtzControl(nullptr, false));
    // The simulated library journals the record and refuses it until keyboards are supported.
    EXPECT_FALSE(panel.PtzControl(record, true));
    const std::vector<std::string> controls = Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0], "3D, 1");

    // The mode-last form is the same tracking call.
    panel.ManualTrackControl(0.75F, 0.5F, 0.25F, 0.25F, 1);
    std::vector<std::string> tracks = Args("CPTZCtrl::ManualTrack");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].substr(tracks[0].find(", ") + 2), "0.25, 0.25, 0.5, 0.25, 1");

    // This camera's channel is on no simulated device: the library cannot tell.
    EXPECT_EQ(panel.GetLinkageStatus(), -1);
}
} // namespace
} // namespace tessel::test
