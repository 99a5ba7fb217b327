// The PTZ command executor over the simulated PTZ streams: what reaches the device, what is logged, what the
// operator is told on failure, and the channel states it shares.

#include "playwindow/ui/PTZ/PTZControl.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/DaxoPTZ.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Pendra/FishEyeDefine.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Pendra/PTZSim.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the executor that stands between the panels and the PTZ streams, after pinning the layout
// of the records it exchanges with the device library. Each test binds a camera with
// SetControlHandle, issues commands and compares the stream calls, the operation logs and the
// errors shown. The executor keeps its own memory of the last direction command, while the flags
// and preset names live in a channel state shared with other executors. Simulated failures last
// until they are set back to 0, so the tests clear them right after the call concerned.
TEST(PTZRecordsTest, TheDeviceRecordsKeepTheirSizesAndOffsets)
{
    // The library reads these records by byte position, so a changed member or packing would shift
    // data without a compile error. Here the number ends at byte 6 and the name starts at 8, which
    // leaves two bytes between them.
    EXPECT_EQ(sizeof(tagDAXO_PRESET_NAME), 104u);
    EXPECT_EQ(offsetof(tagDAXO_PRESET_NAME, dwSize), 0u);
    EXPECT_EQ(offsetof(tagDAXO_PRESET_NAME, wPresetNum), 4u);
    EXPECT_EQ(offsetof(tagDAXO_PRESET_NAME, byName), 8u);
    EXPECT_EQ(sizeof(tagDAXO_PRESET_NAME::byName), 32u);

    // 4 bytes come before the points and 256 points of 12 bytes follow, which ends at 3076; 64
    // more bytes complete the 3140.
    EXPECT_EQ(sizeof(DAXO_CRUISEPOINT_V50), 3140u);
    EXPECT_EQ(offsetof(DAXO_CRUISEPOINT_V50, struCruisePoint), 4u);
    EXPECT_EQ(sizeof(DAXO_CRUISEPOINT_PARAM), 12u);
    EXPECT_EQ(offsetof(DAXO_CRUISEPOINT_PARAM, wPresetNo), 0u);
    EXPECT_EQ(offsetof(DAXO_CRUISEPOINT_PARAM, wDwell), 2u);
    EXPECT_EQ(offsetof(DAXO_CRUISEPOINT_PARAM, bySpeed), 4u);
    EXPECT_EQ(offsetof(DAXO_CRUISEPOINT_PARAM, bySupport256PresetNo), 5u);
    DAXO_CRUISEPOINT_V50 route;
    const auto* base = reinterpret_cast<const unsigned char*>(&route);
    // The point at index 255 starts at 4 + 12 * 255 = 3064. Measuring the real address catches
    // padding between the points, which the single offsets would miss.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&route.struCruisePoint[255]) - base, 4 + 12 * 255);

    EXPECT_EQ(sizeof(DAXO_POINT_FRAME), 20u);
    EXPECT_EQ(sizeof(tagKB3DPTZCONTROL), 32u);
    // The record fills in its own size when it is made. A record with another size is refused, as
    // the test of the simulated heads shows.
    EXPECT_EQ(tagKB3DPTZCONTROL{}.dwSize, 32u);
    EXPECT_EQ(sizeof(Pendra::FishEyePresetInfo), 16u);
    EXPECT_EQ(offsetof(Pendra::FishEyePresetInfo, iPresetNo), 0u);
    // Value initialisation has to give zero dwell and speed, so a new point carries no leftover
    // bytes.
    const Pendra::FishEyeCruisePtInfo point{};
    EXPECT_EQ(point.byDwell, 0);
    EXPECT_EQ(point.bySpeed, 0);
    EXPECT_TRUE(Pendra::FishEyeCruisePathInfo{}.vecPoints.empty());
}

// Adds a short form of the journalled control calls to the shared world of cameras and streams.
class PTZControlTest : public CPTZWorldTest
{
protected:
    // "<command>, <stop>, <speed>" of the device PTZ controls sent, without the camera.
    static std::vector<std::string> Controls()
    {
        std::vector<std::string> shown;
        for (const std::string& args : Calls("CPTZCtrl::Control"))
        {
            // Cuts the camera off the front: "11, 21, 0, 4" becomes "21, 0, 4". The keyboard and
            // session forms keep their own marks, such as "3D, 0".
            shown.push_back(args.substr(args.find(", ") + 2));
        }
        return shown;
    }
};

// A run of control calls and the shorter list that must reach the device.
struct DirectionCase
{
    const char* name;
    // (command, stop, speed) in order
    std::vector<std::vector<int>> calls;
    std::vector<std::string> sent;
};

// The executor remembers the last direction start and holds back an exact repeat. Another speed,
// another direction, a stop or a zoom in between makes the next start count as new. A stop value
// is a stop only when it is 1: 2 is sent as 0, and the following start with 0 is then a repeat.
TEST_F(PTZControlTest, DirectionStartsRepeatedAtTheSameSpeedAreSentOnce)
{
    const std::vector<DirectionCase> cases = {
        {"up twice at 4", {{21, 0, 4}, {21, 0, 4}}, {"21, 0, 4"}},
        {"up at 4 then 5", {{21, 0, 4}, {21, 0, 5}}, {"21, 0, 4", "21, 0, 5"}},
        {"up, stop, up", {{21, 0, 4}, {21, 1, 4}, {21, 0, 4}}, {"21, 0, 4", "21, 1, 4", "21, 0, 4"}},
        {"zoom is never held back", {{11, 0, 4}, {11, 0, 4}}, {"11, 0, 4", "11, 0, 4"}},
        {"zoom resets the memory", {{24, 0, 3}, {11, 0, 3}, {24, 0, 3}}, {"24, 0, 3", "11, 0, 3", "24, 0, 3"}},
        {"another direction is sent", {{21, 0, 4}, {28, 0, 4}, {21, 0, 4}}, {"21, 0, 4", "28, 0, 4", "21, 0, 4"}},
        {"a stop value other than 1 starts", {{22, 2, 4}, {22, 0, 4}}, {"22, 0, 4"}},
    };
    CPTZCamera& camera = PTZCamera(11, 1, true);
    for (const DirectionCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // The memory belongs to the executor, so a new one for each case starts with nothing
        // remembered.
        CPTZControl control(nullptr, false);
        ASSERT_TRUE(control.SetControlHandle(&camera));
        Journal::Clear();
        for (const std::vector<int>& call : entry.calls)
        {
            // A start that is held back returns true as well; the caller cannot tell it from one
            // that was sent.
            EXPECT_TRUE(control.PTZControl(static_cast<unsigned int>(call[0]), static_cast<unsigned int>(call[1]),
                                           call[2], std::string()));
        }
        EXPECT_EQ(Controls(), entry.sent);
        // Ends the movement and the zoom the case may have left running on the simulated head. The
        // comparison is already done, so these calls are not part of it.
        control.PTZControl(21, 1, 4, std::string());
        control.PTZControl(11, 1, 4, std::string());
    }
}

TEST_F(PTZControlTest, OnlyADifferentCameraResetsTheDirectionMemory)
{
    CPTZCamera& first = PTZCamera(11, 1, true);
    CPTZCamera& second = PTZCamera(12, 2, false);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&first);
    EXPECT_TRUE(control.PTZControl(21, 0, 4, std::string()));
    // Binding the camera that is already bound must not clear the memory, or a repeated start
    // would go to the device again.
    EXPECT_TRUE(control.SetControlHandle(&first));
    EXPECT_TRUE(control.IsSamePtzDirectionControl(21, 0, 4)) << "the same camera keeps the memory";

    control.SetControlHandle(&second);
    EXPECT_FALSE(control.IsSamePtzDirectionControl(21, 0, 4)) << "another camera forgets it";
    // The same question now gives true, because the call before stored its arguments. Asking
    // changes the memory, so an extra call would hold back a real start.
    EXPECT_TRUE(control.IsSamePtzDirectionControl(21, 0, 4));
    // A stop is not treated as a repeat and it clears the memory, which is why the start on the
    // next line counts as new again.
    EXPECT_FALSE(control.IsSamePtzDirectionControl(21, 1, 4));
    EXPECT_FALSE(control.IsSamePtzDirectionControl(21, 0, 4));
    control.SetControlHandle(nullptr);
}

TEST_F(PTZControlTest, AFailedStartIsHeldBackUntilAStopAndTellsTheOperator)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    PendraSim::SetPTZFailure("Control", 23);
    EXPECT_FALSE(control.PTZControl(21, 0, 4, std::string()));
    // The start is remembered before its result is known. The repeat is held back and reported as
    // true, so the operator sees one error and not one for every repeat.
    EXPECT_TRUE(control.PTZControl(21, 0, 4, std::string())) << "the repeated start counts as sent";
    PendraSim::SetPTZFailure("Control", 0);
    EXPECT_THAT(Controls(), ElementsAre("21, 0, 4"));
    // Only commands the device accepted are logged.
    EXPECT_EQ(PTZLogs(), 0);

    const std::vector<VistrelSim::Notice> errors = LastErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Gate dome");
    EXPECT_EQ(errors[0].text, "controls PTZ failed.");
    // The detail is the facade's text for the same code 23 that the simulated failure gave.
    EXPECT_EQ(errors[0].detail, m_pFacade->GetErrorInfoByCode(1, 23));
}

TEST_F(PTZControlTest, StartsAreLoggedAndStopsAreNot)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    EXPECT_TRUE(control.PTZControl(23, 0, 7, std::string()));
    EXPECT_TRUE(control.PTZControl(23, 1, 7, std::string()));
    // Two accepted calls give one entry, the start's; a stop belongs to the movement already
    // logged.
    EXPECT_EQ(PTZLogs(), 1);
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("300, 11"));

    tagKB3DPTZCONTROL keyboard;
    keyboard.iPanSpeed = 3;
    keyboard.iZoomSpeed = -2;
    // The second argument is the stop flag: false is sent as "3D, 0" and logged, true as "3D, 1"
    // and not logged. The count therefore goes from 1 to 2.
    EXPECT_TRUE(control.PTZControl(&keyboard, false));
    EXPECT_TRUE(control.PTZControl(&keyboard, true));
    EXPECT_EQ(PTZLogs(), 2);
    EXPECT_THAT(Controls(), ElementsAre("23, 0, 7", "23, 1, 7", "3D, 0", "3D, 1"));
}

TEST_F(PTZControlTest, ACloudSessionTakesTheControlFormWithTheSession)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    // The simulated devices are no cloud devices: the form is refused, with the text.
    EXPECT_FALSE(control.PTZControl(21, 0, 4, "session-7"));
    EXPECT_THAT(Controls(), ElementsAre("session, 21, 0, 4"));
    EXPECT_EQ(LastErrors().size(), 1u);
}

TEST_F(PTZControlTest, WithoutAValidCameraNothingIsSentShownOrLogged)
{
    CPTZCamera& zero = PTZCamera(13, 3, false);
    // The channel type alone makes this a zero channel; binding it leaves the executor without a
    // camera.
    zero.m_record.iChannelType = CPublicClientController::kZeroChannelType;
    CPTZCamera& unknown = PTZCamera(0xFFFFFFFF, 2, false);
    for (tessel::ICamera* camera : {static_cast<tessel::ICamera*>(&zero), static_cast<tessel::ICamera*>(&unknown),
                                    static_cast<tessel::ICamera*>(nullptr)})
    {
        // Three ways to have no usable camera: a zero channel, an unknown camera number and null.
        // Binding reports success for each of them, so the commands have to check for themselves.
        CPTZControl control(nullptr, false);
        EXPECT_TRUE(control.SetControlHandle(camera));
        EXPECT_EQ(control.GetControlHandle(), camera == &zero ? nullptr : camera) << "a zero channel binds as null";
        EXPECT_FALSE(control.PTZControl(21, 0, 4, std::string()));
        EXPECT_FALSE(control.PTZPreset(39, 1));
        EXPECT_FALSE(control.PTZMenu());
        EXPECT_FALSE(control.PTZResetPosition());
        EXPECT_FALSE(control.SetLight(true));
        EXPECT_FALSE(control.IsLight());
        // Calls that answer with a number give -1 here, which keeps "no camera" apart from 0, the
        // answer for success or for linkage off.
        EXPECT_EQ(control.SetDeicing(true), -1);
        EXPECT_EQ(control.GetLinkageStatus(), -1);
        EXPECT_TRUE(control.GetPresetName(0).isEmpty());
        DAXO_CRUISEPOINT_V50 route{};
        EXPECT_FALSE(control.GetPTZPatrol(1, route, 1));
    }
    // The unknown camera is no zero channel. It stays bound and is turned away by the commands.
    EXPECT_FALSE(CPTZControl(nullptr, false).IsZeroChannel(&unknown));
    EXPECT_TRUE(CPTZControl(nullptr, false).IsZeroChannel(&zero));
    EXPECT_THAT(Journal::Names(), IsEmpty());
    // A missing camera is silent, unlike a refusal by the device, which shows an error.
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());
}

// One executor command with the trace it must leave when it succeeds and when it is refused.
struct CommandCase
{
    const char* name;
    std::function<bool(CPTZControl&)> run;
    // Used twice: as the end of the journalled name after "CPTZCtrl::" and as the name under which
    // the failure is simulated.
    const char* call; // the stream call, as journalled
    int logs;         // operation logs on success
    // Null means that the operator is told nothing, as for reading the preset names.
    const char* failure;
};

// Each command runs once accepted and once refused. Accepted commands that begin something are
// logged, and those that end it are not: recording starts with 34 and one entry, and ends with 35
// and none. Putting a patrol point is logged but its dwell time is not. A refused command is never
// logged, and its error text depends on the command.
TEST_F(PTZControlTest, EachCommandLogsAndFailsAsItsOwnRuleSays)
{
    DAXO_POINT_FRAME frame;
    frame.xTop = 40;
    frame.yTop = 40;
    frame.xBottom = 200;
    frame.yBottom = 180;
    tagDAXO_PRESET_NAME names[2];
    names[0].wPresetNum = 1;
    names[1].wPresetNum = 2;
    // The order of the rows matters. Running pattern 2 succeeds because the rows before it
    // recorded that pattern on the same simulated head; with nothing recorded the device refuses
    // it.
    const std::vector<CommandCase> cases = {
        {"set a preset", [](CPTZControl& c) { return c.PTZPreset(8, 3); }, "Preset", 1, "controls PTZ failed."},
        {"start recording", [](CPTZControl& c) { return c.PTZTrackEx(34, 2); }, "TrackEx", 1, "controls PTZ failed."},
        {"end recording", [](CPTZControl& c) { return c.PTZTrackEx(35, 2); }, "TrackEx", 0, "controls PTZ failed."},
        {"run", [](CPTZControl& c) { return c.PTZTrackEx(36, 2); }, "TrackEx", 1, "controls PTZ failed."},
        {"stop running", [](CPTZControl& c) { return c.PTZTrack(44); }, "Track", 0, "controls PTZ failed."},
        {"put a point", [](CPTZControl& c) { return c.PTZPatrol(30, 1, 1, 3); }, "Cruise", 1, "controls PTZ failed."},
        {"dwell", [](CPTZControl& c) { return c.PTZPatrol(31, 1, 1, 5); }, "Cruise", 0, "controls PTZ failed."},
        {"run the route", [](CPTZControl& c) { return c.PTZPatrol(37, 1, 0, 0); }, "Cruise", 1, "controls PTZ failed."},
        {"stop the route", [](CPTZControl& c) { return c.PTZPatrol(38, 1, 0, 0); }, "Cruise", 0,
         "controls PTZ failed."},
        {"3D positioning", [&](CPTZControl& c) { return c.PTZSelZoomIn(frame); }, "SelZoomIn", 1,
         "controls PTZ failed."},
        {"one-touch patrol", [](CPTZControl& c) { return c.OneTouchCurise(false); }, "OneTouchCurise", 1,
         "controls PTZ failed."},
        {"one-touch park", [](CPTZControl& c) { return c.OneTouchLightHouse(true); }, "OneTouchLightHouse", 1,
         "controls PTZ failed."},
        {"face snapshot", [](CPTZControl& c) { return c.SetManualFaceSnap(true); }, "SetManualFaceSnap", 1,
         "controls PTZ failed."},
        {"manual track", [](CPTZControl& c) { return c.ManualTrack(0.2F, 0.2F, 0.3F, 0.3F, 0); }, "ManualTrack", 1,
         "manual track failed."},
        {"focus", [](CPTZControl& c) { return c.PTZOneKeyFocus(); }, "FocusOnePush", 1, "Onekey focus failed."},
        {"lens reset", [](CPTZControl& c) { return c.PTZResetPosition(); }, "ResetLens", 1, "Reset length failed."},
        {"write names", [&](CPTZControl& c) { return c.SetPresetName(names, 2); }, "SetPresetName", 1,
         "set preset failed."},
        {"read names", [&](CPTZControl& c) { return c.GetPresetName(names, 2); }, "GetPresetName", 1, nullptr},
    };
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    for (const CommandCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // All cases share one executor and one camera, so the journal and the notices are emptied
        // before each of them.
        Journal::Clear();
        VistrelSim::Reset();
        EXPECT_TRUE(entry.run(control));
        EXPECT_EQ(PTZLogs(), entry.logs);
        // Exactly one stream call: the executor neither retries nor sends a second command along
        // with it.
        EXPECT_EQ(Calls(std::string("CPTZCtrl::") + entry.call).size(), 1u);
        EXPECT_THAT(LastErrors(), IsEmpty());

        Journal::Clear();
        PendraSim::SetPTZFailure(entry.call, 23);
        EXPECT_FALSE(entry.run(control));
        // Lifted before the checks, so that a failing check or the continue below cannot carry the
        // failure into the next case.
        PendraSim::SetPTZFailure(entry.call, 0);
        EXPECT_EQ(PTZLogs(), 0);
        const std::vector<VistrelSim::Notice> errors = LastErrors();
        if (entry.failure == nullptr)
        {
            EXPECT_THAT(errors, IsEmpty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].title, "Gate dome");
        EXPECT_EQ(errors[0].text, entry.failure);
        EXPECT_EQ(errors[0].detail, m_pFacade->GetErrorInfoByCode(1, 23));
    }
}

TEST_F(PTZControlTest, TheMenuFallsBackToPreset95AndIsLoggedOnce)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    // Stores preset 95 first, so that the fallback below has a preset to go to.
    ASSERT_TRUE(control.PTZPreset(8, 95));
    Journal::Clear();
    EXPECT_TRUE(control.PTZMenu());
    EXPECT_THAT(Controls(), ElementsAre("56, 0, -1"));
    // When the menu command is accepted, the preset is left alone.
    EXPECT_THAT(Calls("CPTZCtrl::Preset"), IsEmpty());

    Journal::Clear();
    PendraSim::SetPTZFailure("Control", 23);
    // The result is true although the first command was refused, because the preset took its
    // place.
    EXPECT_TRUE(control.PTZMenu());
    PendraSim::SetPTZFailure("Control", 0);
    EXPECT_THAT(Controls(), ElementsAre("56, 0, -1"));
    // Code 39 goes to a preset, where 8 above stored it.
    EXPECT_THAT(Calls("CPTZCtrl::Preset"), ElementsAre("11, 39, 95"));
    // Two device calls count as one operation. The refusal of the first is not shown either, since
    // the operator got the menu.
    EXPECT_EQ(PTZLogs(), 1);
    EXPECT_THAT(LastErrors(), IsEmpty());
}

TEST_F(PTZControlTest, CloudCamerasTakeSessionControlsAndCloudPresetsThatAreNeverLogged)
{
    CPTZCamera& cloud = PTZCamera(50, 1, false);
    // This camera has no device login, so only the forms made for cloud cameras can work on it.
    cloud.m_record.iUserID = -1;
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&cloud);
    int preset = 12;
    // Stores preset 12 on the cloud side; the following 39 can go to it, while 13 was never stored
    // and fails.
    EXPECT_TRUE(control.PTZQueltPreset(8, preset));
    // The number is passed as a variable, and the call must leave it unchanged.
    EXPECT_EQ(preset, 12);
    EXPECT_TRUE(control.PTZQueltPreset(39, preset));
    // Both calls succeeded and still left no entry: cloud presets are outside the log, while the
    // session control further down is logged like any other start.
    EXPECT_EQ(PTZLogs(), 0);
    int missing = 13;
    EXPECT_FALSE(control.PTZQueltPreset(39, missing));
    EXPECT_EQ(PTZLogs(), 0);
    ASSERT_EQ(LastErrors().size(), 1u);
    EXPECT_EQ(LastErrors()[0].text, "controls PTZ failed.");
    EXPECT_THAT(Calls("CPTZCtrl::PresetQuelt"), ElementsAre("50, 8, 12", "50, 39, 12", "50, 39, 13"));

    EXPECT_TRUE(control.PTZControl(21, 0, 4, "session-7"));
    EXPECT_TRUE(control.PTZControl(21, 1, 4, "session-7"));
    EXPECT_EQ(PTZLogs(), 1);
    // An empty session text selects the plain form. The stop before it cleared the direction
    // memory, so this start does reach the stream and fails there instead of being held back as a
    // repeat.
    EXPECT_FALSE(control.PTZControl(21, 0, 4, std::string())) << "no login for the plain form";
    EXPECT_THAT(Controls(), ElementsAre("session, 21, 0, 4", "session, 21, 1, 4", "21, 0, 4"));

    CPTZCamera& dome = PTZCamera(11, 1, true);
    control.SetControlHandle(&dome);
    int devicePreset = 3;
    EXPECT_FALSE(control.PTZQueltPreset(8, devicePreset)) << "a device with a login has no cloud presets";
}

TEST_F(PTZControlTest, RoutesAreReadBackFromTheDeviceButNotFromCloudOrSubsystemCameras)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&camera);
    // The arguments are the code, the route, the point and a value. Code 30 puts preset 5 at point
    // 1, 31 sets its dwell to 9 and 32 its speed to 3.
    ASSERT_TRUE(control.PTZPatrol(30, 2, 1, 5));
    ASSERT_TRUE(control.PTZPatrol(31, 2, 1, 9));
    ASSERT_TRUE(control.PTZPatrol(32, 2, 1, 3));
    ASSERT_TRUE(control.PTZPatrol(30, 2, 4, 7));
    DAXO_CRUISEPOINT_V50 route{};
    ASSERT_TRUE(control.GetPTZPatrol(2, route, 1));
    // Points count from 1 in the commands and from 0 in the record, so point 1 is read at index 0
    // and point 4 at index 3. Points that were not set read as preset 0.
    EXPECT_EQ(route.struCruisePoint[0].wPresetNo, 5);
    EXPECT_EQ(route.struCruisePoint[0].wDwell, 9);
    EXPECT_EQ(route.struCruisePoint[0].bySpeed, 3);
    EXPECT_EQ(route.struCruisePoint[1].wPresetNo, 0);
    EXPECT_EQ(route.struCruisePoint[3].wPresetNo, 7);

    Journal::Clear();
    CLogCapture log;
    PendraSim::SetPTZFailure("GetCruise", 7);
    DAXO_CRUISEPOINT_V50 failed{};
    EXPECT_FALSE(control.GetPTZPatrol(2, failed, 1));
    PendraSim::SetPTZFailure("GetCruise", 0);
    // The read did go to the device, so the failure handled here is the device's refusal and not
    // an early return.
    EXPECT_EQ(Calls("CPTZCtrl::GetCruise").size(), 1u);
    EXPECT_THAT(LastErrors(), IsEmpty()) << "a failed read only writes the error log";
    const std::vector<LogLine> errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Failed to get patrol information.Camera Name is Gate dome. Error Info is " +
                                     m_pFacade->GetErrorInfoByCode(1, 7).toStdString());
    // Emptied so that the last check of this test sees only the lines written in the loop.
    log.Clear();

    for (const int category : {5, 100})
    {
        // The category is changed on the camera that is already bound. The executor has to look at
        // the record on each read, not only when binding.
        camera.m_record.eDeviceCategory = static_cast<Device::DeviceCategory>(category);
        Journal::Clear();
        DAXO_CRUISEPOINT_V50 skipped{};
        EXPECT_FALSE(control.GetPTZPatrol(2, skipped, 1));
        EXPECT_THAT(Calls("CPTZCtrl::GetCruise"), IsEmpty());
    }
    EXPECT_THAT(log.LinesAt("ERROR"), IsEmpty()) << "cloud and subsystem cameras are skipped silently";
}

TEST_F(PTZControlTest, FlagsAndNamesLiveInTheChannelStateSharedByEveryExecutor)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    // Another camera object with another number, but on the same channel as the first, so both
    // lead to one state.
    CPTZCamera& sameChannel = PTZCamera(21, 1, true);
    // The last argument leaves this camera without a channel state.
    CPTZCamera& stateless = PTZCamera(12, 2, false, false);
    CPTZControl first(nullptr, false);
    CPTZControl second(nullptr, false);
    first.SetControlHandle(&camera);
    second.SetControlHandle(&sameChannel);

    EXPECT_TRUE(first.SetLight(true));
    EXPECT_TRUE(first.SetWiper(true));
    EXPECT_TRUE(first.SetAutoTurn(true, 4));
    EXPECT_TRUE(first.SetRecordPattern(true));
    EXPECT_TRUE(first.SetRunPattern(true));
    EXPECT_TRUE(first.SetRunPatrol(true));
    // Everything set through the first executor is visible in the second, although no command
    // passed between them.
    EXPECT_TRUE(second.IsLight() && second.IsWiper() && second.IsAutoTurn() && second.IsRecordPattern() &&
                second.IsRunPattern() && second.IsRunPatrol());
    // Sharing works in both directions: the light switched off here is off for the first executor
    // too.
    EXPECT_TRUE(second.SetLight(false));
    EXPECT_FALSE(first.IsLight());

    // A name with a letter outside ASCII must come back unchanged.
    EXPECT_TRUE(first.SetPresetName(QString::fromUtf8("Tor Süd"), 4));
    EXPECT_EQ(second.GetPresetName(4), QString::fromUtf8("Tor Süd"));
    EXPECT_TRUE(second.GetPresetName(5).isEmpty());
    EXPECT_FALSE(first.SetPresetName(QStringLiteral("Beyond"), 300)) << "the state's own refusal";

    second.SetControlHandle(&stateless);
    // Without a state the setters return false and the getters give false, but nothing crashes and
    // no error is shown.
    EXPECT_FALSE(second.SetLight(true));
    EXPECT_FALSE(second.IsAutoTurn());
    EXPECT_FALSE(second.SetPresetName(QStringLiteral("Gate"), 1));
    EXPECT_THAT(Journal::Names(), IsEmpty()) << "no device traffic";
}

TEST_F(PTZControlTest, DeicingFaceSnapshotAndLinkageComeFromTheDevice)
{
    CPTZCamera& dome = PTZCamera(11, 1, true);
    CPTZCamera& recorder = PTZCamera(12, 2, false);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&dome);
    EXPECT_FALSE(control.IsDeicing());
    EXPECT_EQ(control.SetDeicing(true), 0);
    EXPECT_TRUE(control.IsDeicing());
    PendraSim::SetDeicingAnswer(3003);
    // The device's number is returned as it is. The heater was not switched, so the state read
    // back further down is still on.
    EXPECT_EQ(control.SetDeicing(false), 3003);
    PendraSim::SetDeicingAnswer(0);
    EXPECT_TRUE(control.IsDeicing());

    EXPECT_FALSE(control.IsManualFaceSnap());
    // Changed on the simulated device without the executor knowing. The next line sees it, so the
    // answer is read each time and not remembered.
    PendraSim::SetManualFaceSnapState(static_cast<unsigned int>(m_iDomeLogin), 1, true);
    EXPECT_TRUE(control.IsManualFaceSnap());
    PendraSim::SetPTZFailure("GetManualFaceSnap", 23);
    EXPECT_FALSE(control.IsManualFaceSnap()) << "a failed read is no state";
    PendraSim::SetPTZFailure("GetManualFaceSnap", 0);

    // 0 and 1 are real states of the linkage; -1 is what an executor without a camera gives.
    EXPECT_EQ(control.GetLinkageStatus(), 0);
    EXPECT_TRUE(control.SetLinkageStatus(true));
    EXPECT_EQ(control.GetLinkageStatus(), 1);

    control.SetControlHandle(&recorder);
    EXPECT_EQ(control.SetDeicing(true), 3001) << "not in the recorder's power mode";
    // The refused switches were sent as well: the device decides, and the executor does not judge
    // the power mode beforehand.
    EXPECT_THAT(Calls("CPTZCtrl::SetManualDeicingStatus"), ElementsAre("11, 1", "11, 0", "12, 1"));
}

// Follows the pattern codes through the simulated head: 34 and 35 enclose a recording, 36 runs a
// pattern, 44 stops it, 45 deletes one and 46 deletes all. The recorded set goes from empty to 1
// and 3, then to 3 alone, then back to empty.
TEST_F(PTZControlTest, TheSimulatedHeadsKeepTheirPatternsAndTheFisheyeStreamItsPaths)
{
    CPTZCamera& dome = PTZCamera(11, 1, true);
    CPTZControl control(nullptr, false);
    control.SetControlHandle(&dome);
    EXPECT_FALSE(control.PTZTrackEx(36, 1)) << "nothing recorded yet";
    ASSERT_TRUE(control.PTZTrackEx(34, 1));
    ASSERT_TRUE(control.PTZTrackEx(35, 1));
    ASSERT_TRUE(control.PTZTrackEx(34, 3));
    ASSERT_TRUE(control.PTZTrackEx(35, 3));
    EXPECT_EQ(PendraSim::RecordedPatterns(m_iDomeLogin, 1), (std::set<int>{1, 3}));
    ASSERT_TRUE(control.PTZTrackEx(36, 3));
    EXPECT_EQ(PendraSim::RunningPattern(m_iDomeLogin, 1), 3);
    // Stopping takes no pattern number, because it ends whichever pattern is running; afterwards
    // the running pattern reads as 0.
    ASSERT_TRUE(control.PTZTrack(44));
    EXPECT_EQ(PendraSim::RunningPattern(m_iDomeLogin, 1), 0);
    ASSERT_TRUE(control.PTZTrackEx(45, 1));
    EXPECT_EQ(PendraSim::RecordedPatterns(m_iDomeLogin, 1), (std::set<int>{3}));
    // The number 1 is passed although pattern 1 is already gone; pattern 3 disappears too, so this
    // code does not depend on the number.
    ASSERT_TRUE(control.PTZTrackEx(46, 1));
    EXPECT_TRUE(PendraSim::RecordedPatterns(m_iDomeLogin, 1).empty());

    tagKB3DPTZCONTROL wrong;
    // Half of the 32 bytes the record really has.
    wrong.dwSize = 16;
    EXPECT_FALSE(control.PTZControl(&wrong, false)) << "a record of another size is refused";

    // The dome is no fisheye: its dewarped paths are refused with the last error.
    std::vector<Pendra::FishEyeCruisePathInfo> paths;
    EXPECT_FALSE(control.GetFishEyePTZCruise(paths));
    // The fisheye mode comes from the constructor argument, so it is known before any camera is
    // bound; reading paths still needs a camera.
    CPTZControl unbound(nullptr, true);
    EXPECT_TRUE(unbound.IsFishEye());
    EXPECT_FALSE(unbound.GetFishEyePTZCruise(paths));
}
TEST_F(PTZControlTest, AFisheyeExecutorReadsTheDewarpedCruisePathsOfItsStream)
{
    // The fixture's cameras are no fisheyes, so this test adds such a device to the simulation and
    // logs in to it.
    DaxoSim::Device hall;
    hall.kind = DaxoSim::DeviceKind::FisheyeCamera;
    hall.name = "Hall";
    hall.address = "192.0.2.32";
    hall.port = kPort;
    hall.userName = "operator";
    hall.password = "demo-secret";
    DaxoSim::Channel channel;
    channel.number = 1;
    channel.name = "Hall";
    hall.channels.push_back(channel);
    DaxoSim::AddDevice(hall);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30("192.0.2.32", kPort, "operator", "demo-secret", &info);
    ASSERT_GE(login, 0);
    CPTZCamera& camera = PTZCamera(60, 1, false);
    // The camera gets the new login before it is bound, so its calls go to the fisheye and not to
    // the fixture's device.
    camera.m_record.iUserID = login;

    CPTZControl control(nullptr, true);
    control.SetControlHandle(&camera);
    Pendra::CFishEyePTZCtrlStream* fisheye = control.GetFishEyePTZStream();
    // The preset is stored first and then put into path 0 as point 0 with the same values. Paths
    // and points count from 0 here, unlike the routes of ordinary heads.
    ASSERT_TRUE(fisheye->AddPreset(Pendra::FishEyePresetInfo{2, 10.0F, 5.0F, 1.0F}));
    ASSERT_TRUE(fisheye->AddPresetToCruise(0, 0, Pendra::FishEyePresetInfo{2, 10.0F, 5.0F, 1.0F}));
    ASSERT_TRUE(fisheye->SetCruisePtDwell(0, 0, 5));
    std::vector<Pendra::FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(control.GetFishEyePTZCruise(paths));
    ASSERT_FALSE(paths.empty());
    // Only the point that was added is returned; the path is not filled up with empty points as
    // the ordinary route record is.
    ASSERT_EQ(paths[0].vecPoints.size(), 1u);
    EXPECT_EQ(paths[0].vecPoints[0].stPreset.iPresetNo, 2);
    EXPECT_EQ(paths[0].vecPoints[0].byDwell, 5);

    PendraSim::SetPTZFailure("GetAllCruisePaths", 23);
    EXPECT_FALSE(control.GetFishEyePTZCruise(paths));
    // A refused read returns false and leaves its code in the device library, where the caller has
    // to fetch it.
    EXPECT_EQ(DAXO_GetLastError(), 23u);
    PendraSim::SetPTZFailure("GetAllCruisePaths", 0);
    // The camera's 60, path 0, point 0 and the dwell of 5.
    EXPECT_THAT(Calls("CFishEyePTZCtrlStream::SetCruisePtDwell"), ElementsAre("60, 0, 0, 5"));
}
} // namespace
} // namespace tessel::test
