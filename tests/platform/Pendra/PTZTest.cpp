/*
 * Drives the PTZ control streams against a simulated device and checks what the simulated head,
 * the preview pictures and the device library's error codes say afterwards. Each test binds a
 * stream to one of three cameras from the shared fixture: one with a movable head, a fixed one and
 * a fisheye. Commands go in through the stream, while positions are read from the simulator
 * directly, so a stream cannot vouch for itself. A refused command returns false and leaves its
 * reason in DAXO_GetLastError, which has to be read before another call replaces it. Whatever is
 * started is also stopped by a scope guard, so a failed assertion leaves nothing running.
 */
#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"

#include <DaxoSDK/DaxoPTZ.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Pendra/PTZCtrlStream.h>
#include <Pendra/PreviewICamera.h>

#include <QImageReader>
#include <QWidget>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>

namespace
{
using tessel::test::CScopeGuard;
using tessel::test::RowAgreement;
using tessel::test::WaitFor;

// The three cameras differ in what they can do, so one command can be tried where it works and
// where it must be refused.
class PTZTest : public tessel::test::CPendraWorldTest
{
protected:
    void SetUp() override
    {
        CPendraWorldTest::SetUp();
        // The first number is the camera's id, which comes back as the 11 in the journal test.
        m_lobby = AddCamera(11, "Lobby", kPTZAddress, 1);
        m_gate = AddCamera(12, "Gate", kFixedAddress, 1);
        m_hall = AddCamera(13, "Hall", kFisheyeAddress, 1);
    }

    // Asks the simulator, not the stream under test. A missing position makes value() throw, so it
    // cannot pass for a real one.
    DaxoSim::PTZPosition Head() const { return DaxoSim::GetPTZPosition(LoginOf(kPTZAddress), 1).value(); }

    tessel::ICamera* m_lobby = nullptr;
    tessel::ICamera* m_gate = nullptr;
    tessel::ICamera* m_hall = nullptr;
};

// Gives a null image if the snapshot fails or its file cannot be read. Pictures are brought to one
// pixel format so that two of them can be compared.
QImage SnapshotOf(Pendra::CPreviewICamera& preview)
{
    if (!preview.Snapshot())
    {
        return QImage();
    }
    return QImage(QString::fromLocal8Bit(preview.GetLastSnapshotPath().c_str())).convertToFormat(QImage::Format_RGB32);
}

TEST_F(PTZTest, PanningLeftForASecondShiftsTheFrameAndAPresetBringsItBack)
{
    QWidget display;
    display.resize(320, 240);
    display.show();
    Pendra::CPreviewICamera preview;
    preview.SetParam(m_lobby);
    ASSERT_TRUE(preview.StartPreview(reinterpret_cast<void*>(display.winId()), Pendra::CBasePreview::STREAM_MAIN));
    // Declared after the window and the preview, so it runs before either is destroyed, also when
    // an assertion leaves the test early.
    CScopeGuard stopPreview([&] { preview.StopPreview(); });
    Pendra::CPTZCtrlStream ptz;
    ASSERT_TRUE(ptz.SetStream(m_lobby));

    // Command 8 stores the current position as preset 5; 39 goes back to it further down, and 9
    // removes it.
    ASSERT_TRUE(ptz.Preset(8, 5));
    const DaxoSim::PTZPosition home = Head();
    const QImage before = SnapshotOf(preview);
    ASSERT_FALSE(before.isNull());

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(ptz.Control(23, false, 4));
    // Covers an early exit between start and stop. On the normal path it merely sends a second
    // stop.
    CScopeGuard halt([&] { ptz.Control(23, true, 4); });
    // Used as a timer: the condition comes true once a full second has passed.
    ASSERT_TRUE(WaitFor([&] { return std::chrono::steady_clock::now() - started >= std::chrono::seconds(1); }));
    ASSERT_TRUE(ptz.Control(23, true, 4));
    // Measured after the stop, so it includes any delay in sending it and the upper limit below
    // grows with a slow run.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const DaxoSim::PTZPosition moved = Head();
    // Left at speed 4: 30 degrees a second, the head wrapping below 0.
    const double turned = std::fmod(home.pan - moved.pan + 360.0, 360.0);
    // Adding 360 before the remainder handles the wrap: from 0 to 330 gives 0 - 330 + 360 = 30
    // degrees turned. A full second at 30 degrees makes 25 a lower limit with some slack.
    EXPECT_GT(turned, 25.0);
    // For a run of 1.2 seconds the limit is 30 * 1.2 + 5 = 41 degrees.
    EXPECT_LT(turned, 4 * PendraSim::kDegreesPerSecondPerSpeed * seconds + 5.0);
    // Panning must leave the tilt alone, so exact equality is right.
    EXPECT_EQ(moved.tilt, home.tilt);
    // Stopped: it stays.
    const double stoppedAt = Head().pan;
    const auto waited = std::chrono::steady_clock::now();
    // Gives a head that had not really stopped 200 milliseconds to give itself away.
    ASSERT_TRUE(WaitFor([&] { return std::chrono::steady_clock::now() - waited >= std::chrono::milliseconds(200); }));
    EXPECT_EQ(Head().pan, stoppedAt);

    const QImage shifted = SnapshotOf(preview);
    ASSERT_EQ(shifted.size(), before.size());
    // One row at two fifths of the height is compared in all the pictures, so the results can be
    // set against each other.
    const int row = before.height() * 2 / 5;
    EXPECT_LT(RowAgreement(before, shifted, row), 0.5);

    ASSERT_TRUE(ptz.Preset(39, 5));
    EXPECT_EQ(Head(), home);
    // The picture need not match fully even at the same position, so the limit is 0.75 and not 1.
    EXPECT_GT(RowAgreement(before, SnapshotOf(preview), row), 0.75);

    ASSERT_TRUE(ptz.Preset(9, 5));
    // Going to a preset that has been removed is refused as a wrong parameter.
    EXPECT_FALSE(ptz.Preset(39, 5));
    EXPECT_EQ(DAXO_GetLastError(), PendraSim::kErrorParameter);
}

// Each continuous action moves the head its own way while it runs, and stops with its stop.
TEST_F(PTZTest, ContinuousActionsMoveTheHeadTheirWay)
{
    struct Case
    {
        unsigned int command;
        std::function<bool(const DaxoSim::PTZPosition&, const DaxoSim::PTZPosition&)> moved;
    };
    // Adding 360 keeps the difference positive over the wrap: from 358 to 2 gives -356 + 360 = 4,
    // which is more than 3.
    const auto panUp = [](const DaxoSim::PTZPosition& from, const DaxoSim::PTZPosition& to)
    { return std::fmod(to.pan - from.pan + 360.0, 360.0) > 3.0 && to.pan != from.pan; };
    const std::vector<Case> cases = {
        {24, panUp},
        {29, panUp},
        {21, [](const auto& from, const auto& to) { return to.tilt > from.tilt + 3.0; }},
        {22, [](const auto& from, const auto& to) { return to.tilt < from.tilt - 3.0; }},
        {11, [](const auto& from, const auto& to) { return to.zoom > from.zoom * 1.2; }},
    };
    Pendra::CPTZCtrlStream ptz;
    ASSERT_TRUE(ptz.SetStream(m_lobby));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Every case starts from the same position, so a tilt or zoom left by the one before
        // cannot decide this one.
        ASSERT_TRUE(DaxoSim::SetPTZPosition(LoginOf(kPTZAddress), 1, DaxoSim::PTZPosition{}));
        const DaxoSim::PTZPosition from = Head();
        ASSERT_TRUE(ptz.Control(c.command, false, 6));
        // Lives for one pass of the loop, so the action has ended before the next case puts the
        // head back.
        CScopeGuard halt([&] { ptz.Control(c.command, true, 6); });
        EXPECT_TRUE(WaitFor([&] { return c.moved(from, Head()); }));
    }
    // The last case has left the lens zoomed in, so there is something to reset.
    ASSERT_TRUE(ptz.ResetLens());
    EXPECT_EQ(Head().zoom, 1.0);
    // Binding another camera ends what the stream started.
    ASSERT_TRUE(ptz.Control(24, false, 7));
    // Binding no camera is allowed and succeeds. The pan started above is never stopped
    // explicitly; unbinding has to do it.
    ASSERT_TRUE(ptz.SetStream(nullptr));
    const double at = Head().pan;
    const auto waited = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return std::chrono::steady_clock::now() - waited >= std::chrono::milliseconds(200); }));
    EXPECT_EQ(Head().pan, at);
}

TEST_F(PTZTest, CommandsAnswerWithTheDeviceLibrarysCodes)
{
    Pendra::CPTZCtrlStream lobby;
    Pendra::CPTZCtrlStream gate;
    Pendra::CPTZCtrlStream none;
    lobby.SetStream(m_lobby);
    gate.SetStream(m_gate);
    tagKB3DPTZCONTROL keyboard;
    // A negative speed is accepted in the keyboard record, whereas the 8 in the other record is
    // beyond the limit.
    keyboard.iTiltSpeed = -3;
    tagKB3DPTZCONTROL fast;
    fast.iPanSpeed = 8;
    struct Case
    {
        const char* name;
        std::function<bool()> call;
        bool result;
        unsigned int error;
    };
    // Speeds 0 and 8 lie just outside the range for movements, while the menu code takes even -1,
    // so the range does not apply to it. Presets end at 300 and routes at 32, hence 301 and 33.
    // The tracked area is given as fractions of the picture: 0.9 + 0.2 = 1.1 reaches past its
    // edge. The fixed camera refuses a movement as not supported, an unbound stream as a wrong
    // parameter.
    const std::vector<Case> cases = {
        {"nothing bound", [&] { return none.Control(23, false, 4); }, false, PendraSim::kErrorParameter},
        {"fixed camera", [&] { return gate.Control(23, false, 4); }, false, PendraSim::kErrorNotSupported},
        {"speed 0", [&] { return lobby.Control(23, false, 0); }, false, PendraSim::kErrorParameter},
        {"speed 8", [&] { return lobby.Control(23, false, 8); }, false, PendraSim::kErrorParameter},
        {"menu", [&] { return lobby.Control(56, false, -1); }, true, 0},
        {"light", [&] { return lobby.Control(2, false, 4); }, true, 0},
        {"unknown code", [&] { return lobby.Control(99, false, 4); }, false, PendraSim::kErrorNotSupported},
        {"cloud session", [&] { return lobby.Control("session", 23, false, 4); }, false, PendraSim::kErrorNotSupported},
        {"preset 0", [&] { return lobby.Preset(8, 0); }, false, PendraSim::kErrorParameter},
        {"preset 301", [&] { return lobby.Preset(8, 301); }, false, PendraSim::kErrorParameter},
        {"unknown preset command", [&] { return lobby.Preset(10, 1); }, false, PendraSim::kErrorParameter},
        {"3D position",
         [&] {
             return lobby.SelZoomIn(DAXO_POINT_FRAME{64, 64, 192, 192, 0});
         },
         true, 0},
        {"empty 3D frame",
         [&] {
             // Both corners are the same point, so the frame has no area to zoom into.
             return lobby.SelZoomIn(DAXO_POINT_FRAME{64, 64, 64, 64, 0});
         },
         false, PendraSim::kErrorParameter},
        {"manual track", [&] { return lobby.ManualTrack(0.1f, 0.1f, 0.2f, 0.2f, 0); }, true, 0},
        {"manual track outside", [&] { return lobby.ManualTrack(0.9f, 0.1f, 0.2f, 0.2f, 0); }, false,
         PendraSim::kErrorParameter},
        {"running a pattern never recorded", [&] { return lobby.TrackEx(36, 1); }, false, PendraSim::kErrorParameter},
        {"pattern 5", [&] { return lobby.TrackEx(34, 5); }, false, PendraSim::kErrorParameter},
        {"recording a pattern", [&] { return lobby.TrackEx(34, 2); }, true, 0},
        {"the keyboard record", [&] { return lobby.Control(&keyboard, false); }, true, 0},
        {"a keyboard speed of 8", [&] { return lobby.Control(&fast, false); }, false, PendraSim::kErrorParameter},
        {"patrol of an empty route", [&] { return lobby.Cruise(37, 2, 0, 0); }, false, PendraSim::kErrorParameter},
        {"route 33", [&] { return lobby.Cruise(30, 33, 1, 1); }, false, PendraSim::kErrorParameter},
        {"face snapshot", [&] { return lobby.SetManualFaceSnap(true); }, true, 0},
        {"linkage", [&] { return lobby.SetLinkageStatus(true); }, true, 0},
        {"focus", [&] { return lobby.FocusOnePush(); }, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared before each call, so an error left by an earlier case cannot pass for this
        // one's.
        DaxoSim::SetLastError(0);
        EXPECT_EQ(c.call(), c.result);
        // The code means something only after a failure, so the 0 in the successful rows is not
        // compared.
        if (!c.result)
        {
            EXPECT_EQ(DAXO_GetLastError(), c.error);
        }
    }
    // Starts as false, so the true expected below has to come from the device. It was switched on
    // by the "face snapshot" case above, just as the linkage was by its own.
    bool snapping = false;
    EXPECT_TRUE(lobby.GetManualFaceSnap(snapping));
    EXPECT_TRUE(snapping);
    EXPECT_EQ(lobby.GetLinkageStatus(), 1);
    EXPECT_EQ(gate.GetLinkageStatus(), 0);
    // Three answers are told apart: 1 for on, 0 for off and -1 when no camera is bound.
    EXPECT_EQ(none.GetLinkageStatus(), -1);
}

TEST_F(PTZTest, DeicingAnswersZero3001Or3003)
{
    Pendra::CPTZCtrlStream lobby;
    Pendra::CPTZCtrlStream gate;
    lobby.SetStream(m_lobby);
    gate.SetStream(m_gate);
    EXPECT_EQ(lobby.GetManualDeicingStatus(), 0);
    EXPECT_EQ(lobby.SetManualDeicingStatus(true), 0);
    EXPECT_EQ(lobby.GetManualDeicingStatus(), 1);
    EXPECT_EQ(lobby.SetManualDeicingStatus(false), 0);
    EXPECT_EQ(lobby.GetManualDeicingStatus(), 0);
    // A camera without the feature is told by 3001 when setting, yet asking it for the status
    // gives a plain 0, not an error.
    EXPECT_EQ(gate.SetManualDeicingStatus(true), 3001);
    EXPECT_EQ(gate.GetManualDeicingStatus(), 0);
    // Makes the simulated device itself answer 3003, which must be handed on as it is.
    PendraSim::SetDeicingAnswer(3003);
    EXPECT_EQ(lobby.SetManualDeicingStatus(true), 3003);
    // Back to normal, so the next 3003 can only come from the device being offline.
    PendraSim::SetDeicingAnswer(0);
    ASSERT_TRUE(DaxoSim::SetOnline(kPTZAddress, kPort, false));
    EXPECT_EQ(lobby.SetManualDeicingStatus(true), 3003);
    // An offline device gives the same 3003 as a refusing one; only the library's error code tells
    // them apart.
    EXPECT_EQ(DAXO_GetLastError(), PendraSim::kErrorConnect);
    EXPECT_EQ(lobby.GetManualDeicingStatus(), -1);
}

TEST_F(PTZTest, PresetNamesAndPatrolRoutesAreKeptByTheDeviceAndAPatrolVisitsItsPresets)
{
    Pendra::CPTZCtrlStream ptz;
    ptz.SetStream(m_lobby);
    // Three records but only two are sent: the count passed on, not the size of the list, decides.
    std::vector<tagDAXO_PRESET_NAME> names(3);
    names[0].wPresetNum = 2;
    std::strcpy(names[0].byName, "Door");
    names[1].wPresetNum = 3;
    // The name fills its whole field of 32 bytes, the longest that can be stored.
    std::memset(names[1].byName, 'x', sizeof(names[1].byName)); // no terminating zero
    ASSERT_TRUE(ptz.SetPresetName(names.data(), 2));
    // One record for each preset a device can have, in order: preset n is at index n - 1, so
    // "Door" for preset 2 comes back in read[1].
    std::vector<tagDAXO_PRESET_NAME> read(300);
    ASSERT_TRUE(ptz.GetPresetName(read.data(), 300));
    EXPECT_EQ(read[0].wPresetNum, 1);
    EXPECT_STREQ(read[0].byName, "");
    EXPECT_EQ(read[1].dwSize, 104u);
    EXPECT_STREQ(read[1].byName, "Door");
    // Compared by length, because a name that fills the field has no terminator and a string
    // comparison would read past it.
    EXPECT_EQ(std::string(read[2].byName, sizeof(read[2].byName)), std::string(32, 'x'));
    EXPECT_FALSE(ptz.GetPresetName(nullptr, 1));

    const int login = LoginOf(kPTZAddress);
    // The positions are put into the simulator directly, so the patrol has known places to visit:
    // pan 40 first, then pan 80 with zoom 2.
    ASSERT_TRUE(DaxoSim::SetPreset(login, 1, 1, DaxoSim::PTZPosition{40.0, 0.0, 1.0}));
    ASSERT_TRUE(DaxoSim::SetPreset(login, 1, 2, DaxoSim::PTZPosition{80.0, 10.0, 2.0}));
    // Each pair is a point of the route and the preset it visits.
    for (const auto& point : std::vector<std::pair<unsigned char, unsigned short>>{{1, 1}, {2, 2}})
    {
        ASSERT_TRUE(ptz.Cruise(41, 1, point.first, point.second));
        // Command 30 puts the preset at the point, 31 sets how long to stay and 32 the speed.
        // Point 2 thus ends up with preset 2, dwell 1 and speed 5, read back below at index 1.
        ASSERT_TRUE(ptz.Cruise(30, 1, point.first, point.second));
        ASSERT_TRUE(ptz.Cruise(31, 1, point.first, 1));
        ASSERT_TRUE(ptz.Cruise(32, 1, point.first, 5));
        ASSERT_TRUE(ptz.Cruise(42, 1, point.first, point.second));
    }
    DAXO_CRUISEPOINT_V50 route;
    ASSERT_TRUE(ptz.GetCruise(route, 1, 1));
    EXPECT_EQ(route.struCruisePoint[0].wPresetNo, 1);
    EXPECT_EQ(route.struCruisePoint[1].wPresetNo, 2);
    EXPECT_EQ(route.struCruisePoint[1].wDwell, 1);
    EXPECT_EQ(route.struCruisePoint[1].bySpeed, 5);
    // A point without a preset reads as 0, which is how the end of the route shows.
    EXPECT_EQ(route.struCruisePoint[2].wPresetNo, 0);

    ASSERT_TRUE(ptz.Cruise(37, 1, 0, 0));
    CScopeGuard stop([&] { ptz.Cruise(38, 1, 0, 0); });
    // The two waits follow each other, so the presets have to be reached in the order of the
    // route.
    EXPECT_TRUE(WaitFor([&] { return Head().pan == 40.0; }));
    EXPECT_TRUE(WaitFor([&] { return Head().pan == 80.0 && Head().zoom == 2.0; }));
    ASSERT_TRUE(ptz.Cruise(38, 1, 0, 0));

    ASSERT_TRUE(ptz.Cruise(33, 1, 1, 1));
    ASSERT_TRUE(ptz.GetCruise(route, 1, 1));
    // The removed point is emptied in place: index 0 reads 0 instead of taking over the preset of
    // point 2.
    EXPECT_EQ(route.struCruisePoint[0].wPresetNo, 0);
}

TEST_F(PTZTest, TheFisheyeStreamListsAndEditsPresetsAndCruisePaths)
{
    Pendra::CFishEyePTZCtrlStream fisheye;
    Pendra::CFishEyePTZCtrlStream other;
    fisheye.SetStream(m_hall);
    other.SetStream(m_lobby);
    std::vector<Pendra::FishEyePresetInfo> presets;
    // A camera that is not a fisheye refuses the listing, even though it has presets of its own
    // kind.
    EXPECT_FALSE(other.GetAllPresets(presets));
    EXPECT_EQ(DAXO_GetLastError(), PendraSim::kErrorNotSupported);

    ASSERT_TRUE(fisheye.AddPreset({4, 10.0f, 20.0f, 2.0f}));
    ASSERT_TRUE(fisheye.AddPreset({1, 30.0f, 0.0f, 1.0f}));
    // Number 4 is already taken, so this replaces its values instead of adding a third preset.
    ASSERT_TRUE(fisheye.AddPreset({4, 11.0f, 21.0f, 3.0f}));
    EXPECT_FALSE(fisheye.AddPreset({256, 0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(fisheye.GetAllPresets(presets));
    // Two presets come back, sorted by number and not in the order they were added; the pan of 11
    // shows that the later values won.
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].iPresetNo, 1);
    EXPECT_EQ(presets[1].iPresetNo, 4);
    EXPECT_EQ(presets[1].fPan, 11.0f);

    // Paths and points count from 0 here, unlike the routes of the other stream, where point 1 is
    // at index 0.
    ASSERT_TRUE(fisheye.AddPresetToCruise(3, 0, presets[0]));
    ASSERT_TRUE(fisheye.SetCruisePtDwell(3, 0, 5));
    ASSERT_TRUE(fisheye.SetCruisePtSpeed(3, 0, 2));
    ASSERT_TRUE(fisheye.AddPresetToCruise(3, 1, presets[1]));
    // The path has points 0 and 1, so only the next free place could be filled; 5 would leave 2 to
    // 4 empty.
    EXPECT_FALSE(fisheye.AddPresetToCruise(3, 5, presets[1])); // no gap
    // Point 2 does not exist yet, so there is nothing to set a dwell on.
    EXPECT_FALSE(fisheye.SetCruisePtDwell(3, 2, 5));
    std::vector<Pendra::FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(fisheye.GetAllCruisePaths(paths));
    // Paths without points are listed too, so a path's number is also its index.
    ASSERT_EQ(paths.size(), 32u);
    EXPECT_EQ(paths[3].iRouteNo, 3);
    ASSERT_EQ(paths[3].vecPoints.size(), 2u);
    EXPECT_EQ(paths[3].vecPoints[0].stPreset.iPresetNo, 1);
    EXPECT_EQ(paths[3].vecPoints[0].byDwell, 5);
    EXPECT_EQ(paths[3].vecPoints[0].bySpeed, 2);
    EXPECT_EQ(paths[3].vecPoints[1].byDwell, 0); // ends the route until it is set

    // Here the later points move up: preset 4, at point 1 until now, becomes point 0.
    ASSERT_TRUE(fisheye.RemovePresetFromCurisePt(3, 0));
    ASSERT_TRUE(fisheye.GetAllCruisePaths(paths));
    ASSERT_EQ(paths[3].vecPoints.size(), 1u);
    EXPECT_EQ(paths[3].vecPoints[0].stPreset.iPresetNo, 4);

    ASSERT_TRUE(fisheye.RemovePreset(presets[0]));
    // The local list still holds the removed preset, so the same one can be tried again; the
    // second removal fails.
    EXPECT_FALSE(fisheye.RemovePreset(presets[0]));
    ASSERT_TRUE(fisheye.GetAllPresets(presets));
    // The list passed in is replaced, not added to: it held two presets before the call.
    ASSERT_EQ(presets.size(), 1u);
}

TEST_F(PTZTest, CommandsGoToTheJournal)
{
    Pendra::CPTZCtrlStream ptz;
    ptz.SetStream(m_lobby);
    // Drops what setting up the cameras and binding the stream may have written, leaving the three
    // commands below.
    Journal::Clear();
    ptz.Control(23, false, 4);
    ptz.Control(23, true, 4);
    ptz.Preset(8, 7);
    const std::vector<Journal::Entry> entries = Journal::Entries();
    std::vector<std::pair<std::string, std::string>> calls;
    for (const Journal::Entry& entry : entries)
    {
        // A search that may only match at position 0, so it tests for the prefix. Entries from
        // other parts of the program are skipped.
        if (entry.name.rfind("CPTZCtrl::", 0) == 0)
        {
            calls.emplace_back(entry.name, entry.args);
        }
    }
    // The arguments begin with the camera's id. For Control the command, the stop flag as 0 or 1
    // and the speed follow, so start and stop differ only in the third value.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::string>>{{"CPTZCtrl::Control", "11, 23, 0, 4"},
                                                                       {"CPTZCtrl::Control", "11, 23, 1, 4"},
                                                                       {"CPTZCtrl::Preset", "11, 8, 7"}}));
}
} // namespace
