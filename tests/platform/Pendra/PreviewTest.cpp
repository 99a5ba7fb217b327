/*
 * Runs camera previews, recordings, snapshots and a camera cycle against a simulated device
 * library and checks what each reports. A typical test binds a camera with SetParam, registers a
 * CPreviewStates observer, starts the stream on a widget's window handle, waits for a numbered
 * state, acts and stops. States arrive on another thread, so tests wait for them before going on.
 * Observers, previews and widgets are locals, and scope guards declared after them unregister or
 * stop before they are destroyed. The simulator's settings outlive a single preview, so tests that
 * loop over cases set what each case needs.
 */
#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/support/ScopeGuard.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Medrion/MedrionDefine.h>
#include <Medrion/PlayLocalFile.h>
#include <Medrion/SimStream.h>
#include <Pendra/Pendra.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/PreviewStreamCycle.h>
#include <Tamber/Error.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>

namespace
{
using tessel::test::CPreviewStates;
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
using ::testing::ElementsAreArray;

// The widget's native window id in the pointer form that StartPreview and SetParams take. winId
// creates the native window if the widget has none yet.
void* Handle(QWidget& widget)
{
    return reinterpret_cast<void*>(widget.winId());
}

// The members are public because step functions reach m_display through a plain PreviewTest
// reference, which protected access from the class that TEST_F derives would not allow.
class PreviewTest : public tessel::test::CPendraWorldTest
{
public:
    void SetUp() override
    {
        CPendraWorldTest::SetUp();
        // The id 11 comes back later as cameraID in every reported state and as the first journal
        // argument of StartPreview.
        m_lobby = AddCamera(11, "Lobby", kPTZAddress, 1);
        // Other tests rely on this size: a recorded frame must match it, and the pixels probed in
        // the drawing test must lie inside it.
        m_display.resize(320, 240);
        m_display.show();
    }

    tessel::ICamera* m_lobby = nullptr;
    QWidget m_display;
};

// Start, stop, offline and back: the states in order, from the library's thread, and nothing once the observer
// is unregistered.
struct StreamCase
{
    const char* name;
    // Run in this order on one preview and one observer.
    std::vector<std::function<void(PreviewTest&, Pendra::CPreviewICamera&, CPreviewStates&)>> steps;
    // The complete sequence the steps must produce; an extra, missing or swapped state fails the
    // case.
    std::vector<int> states;
};

TEST_F(PreviewTest, StatesComeInOrderFromTheLibraryThreadAndNoneAfterUnregistering)
{
    const auto start = [](PreviewTest& test, Pendra::CPreviewICamera& preview, CPreviewStates& states)
    {
        ASSERT_TRUE(preview.StartPreview(Handle(test.m_display), Pendra::CBasePreview::STREAM_MAIN));
        // Waiting here keeps the next step from acting on a stream that has not yet reported its
        // start.
        ASSERT_TRUE(states.WaitForState(0));
    };
    const auto stop = [](PreviewTest&, Pendra::CPreviewICamera& preview, CPreviewStates&) { preview.StopPreview(); };
    const auto offline = [](PreviewTest&, Pendra::CPreviewICamera&, CPreviewStates& states)
    {
        ASSERT_TRUE(DaxoSim::SetOnline(kPTZAddress, kPort, false));
        ASSERT_TRUE(states.WaitForState(8));
    };
    const auto back = [](PreviewTest&, Pendra::CPreviewICamera&, CPreviewStates& states)
    {
        ASSERT_TRUE(DaxoSim::SetOnline(kPTZAddress, kPort, true));
        ASSERT_TRUE(states.WaitForState(6));
    };
    // Only channel 1 goes offline while its device stays online, yet the preview reports the same
    // state 8 as for a lost device.
    const auto channelOffline = [](PreviewTest&, Pendra::CPreviewICamera&, CPreviewStates& states)
    {
        ASSERT_TRUE(DaxoSim::SetChannelOnline(kPTZAddress, kPort, 1, false));
        ASSERT_TRUE(states.WaitForState(8));
    };
    const auto record = [](PreviewTest&, Pendra::CPreviewICamera& preview, CPreviewStates& states)
    {
        ASSERT_TRUE(preview.StartRecord());
        ASSERT_TRUE(states.WaitForState(2));
    };
    // For example, in "stop while recording" the start gives 0 and the record gives 2; the single
    // stop then ends the recording with 3 and 4 before it reports 1. In "channel offline, stop"
    // the stop still reports 1 although 8 came before it.
    const std::vector<StreamCase> cases = {
        {"start, stop", {start, stop}, {0, 1}},
        {"offline, back", {start, offline, back, stop}, {0, 8, 6, 1}},
        {"channel offline, stop", {start, channelOffline, stop}, {0, 8, 1}},
        {"stop while recording", {start, record, stop}, {0, 2, 3, 4, 1}},
        {"twice", {start, stop, start, stop}, {0, 1, 0, 1}},
    };
    for (const StreamCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every pass ends with the device offline, and one case also switches the channel off, so
        // both are restored before a new preview starts.
        DaxoSim::SetOnline(kPTZAddress, kPort, true);
        DaxoSim::SetChannelOnline(kPTZAddress, kPort, 1, true);
        Pendra::CPreviewICamera preview;
        CPreviewStates states;
        ASSERT_TRUE(preview.SetParam(m_lobby));
        ASSERT_TRUE(preview.RegisterObserver(&states));
        // Declared after preview and states, so it runs before either is destroyed. Without it the
        // library could still call an observer that is gone.
        CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
        for (const auto& step : c.steps)
        {
            step(*this, preview, states);
            // An ASSERT inside a step only leaves that step's lambda, so the loop has to look for
            // the failure itself and end the test.
            if (HasFatalFailure())
            {
                return;
            }
        }
        EXPECT_FALSE(preview.IsPreview());
        // A stop has returned: its states are all in.
        EXPECT_THAT(states.States(), ElementsAreArray(c.states));
        for (const std::thread::id& thread : states.Threads())
        {
            EXPECT_NE(thread, std::this_thread::get_id());
        }
        for (const auto& param : states.Params())
        {
            EXPECT_EQ(param.cameraID, 11u);
        }

        // Unregistered while running: the going offline reaches nobody.
        DaxoSim::SetChannelOnline(kPTZAddress, kPort, 1, true);
        ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_SUB));
        // The observer still holds the states of the steps, so a plain wait for 0 would be met by
        // an old one. For "twice", which already has two zeros, this waits for the third.
        ASSERT_TRUE(states.WaitForState(0, std::count(c.states.begin(), c.states.end(), 0) + 1));
        unregister.Undo();
        // Counted once the unregistration is done, so the number must not change any more.
        const std::size_t heard = states.States().size();
        // A second observer shows that the offline state really was delivered, so the silence of
        // the first is not merely a late report. It is registered after the start and therefore
        // hears only 8 and 1.
        CPreviewStates later;
        ASSERT_TRUE(preview.RegisterObserver(&later));
        CScopeGuard unregisterLater([&] { preview.SyncUnregisterObserver(&later); });
        ASSERT_TRUE(DaxoSim::SetOnline(kPTZAddress, kPort, false));
        ASSERT_TRUE(later.WaitForState(8));
        preview.StopPreview();
        EXPECT_EQ(states.States().size(), heard);
        EXPECT_THAT(later.States(), ElementsAreArray({8, 1}));
    }
}

TEST_F(PreviewTest, TheJournalHoldsStartsStopsRecordsAndSnapshots)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    preview.SetParam(m_lobby);
    preview.RegisterObserver(&states);
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    // Cleared after the camera is bound, so that the first entry checked below can be the start
    // itself.
    Journal::Clear();
    ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_SUB));
    ASSERT_TRUE(preview.Snapshot());
    ASSERT_TRUE(preview.StartRecord());
    ASSERT_TRUE(preview.StopRecord());
    preview.StopPreview();
    const std::vector<Journal::Entry> entries = Journal::Entries();
    std::vector<std::string> names;
    for (const Journal::Entry& entry : entries)
    {
        // Searching backwards from position 0 matches only at the beginning of the name, so this
        // is a prefix test. Entries from other sources may stand between those of the preview.
        if (entry.name.rfind("CBasePreview::", 0) == 0)
        {
            names.push_back(entry.name);
        }
    }
    EXPECT_THAT(names,
                ElementsAreArray({"CBasePreview::StartPreview", "CBasePreview::Snapshot", "CBasePreview::StartRecord",
                                  "CBasePreview::StopRecord", "CBasePreview::StopPreview"}));
    // Looks at the unfiltered list: nothing at all was noted between the clearing and the start.
    EXPECT_EQ(entries.front().name, "CBasePreview::StartPreview");
    EXPECT_EQ(entries.front().args, "11, 1");
}

TEST_F(PreviewTest, APreviewTellsItsPictureSizeWhileItRunsAndPausesItsDrawing)
{
    // Picture size and fisheye support are set for the whole simulator, so they are put back even
    // when an ASSERT leaves the test early.
    CScopeGuard reset([] { PendraSim::Reset(); });
    Pendra::CPreviewICamera preview;
    preview.SetParam(m_lobby);
    unsigned int width = 0;
    unsigned int height = 0;
    EXPECT_FALSE(preview.GetPictureSize(width, height)) << "no picture before the stream";
    ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_SUB));
    ASSERT_TRUE(preview.GetPictureSize(width, height));
    EXPECT_EQ(width, 704u);
    EXPECT_EQ(height, 576u);
    PendraSim::SetPictureSize(1920, 1080);
    // The new size shows without a restart, so it is asked of the running stream and not
    // remembered from the start.
    ASSERT_TRUE(preview.GetPictureSize(width, height));
    EXPECT_EQ(width, 1920u);
    EXPECT_FALSE(preview.IsSupportFishEyeAndKestrovaFuc());
    PendraSim::SetFishEyeAndKestrovaSupport(true);
    // The answer changes while the same preview runs, so support is not fixed at the start either.
    EXPECT_TRUE(preview.IsSupportFishEyeAndKestrovaFuc());
    Journal::Clear();
    preview.Display(false);
    preview.Display(true);
    // Compares the whole journal: switching the drawing off and on again gives one entry each, and
    // no stop or start.
    EXPECT_EQ(Journal::Names(), (std::vector<std::string>{"CBasePreview::Display", "CBasePreview::Display"}));
    EXPECT_TRUE(preview.IsPreview()) << "drawing pauses, the stream goes on";
    preview.StopPreview();
}

// Cameras that cannot stream fail at once with the device library's last error, and report nothing.
TEST_F(PreviewTest, StartingACameraThatCannotStreamFailsWithTheDeviceLibrarysLastError)
{
    struct Case
    {
        const char* name;
        // A function rather than a pointer, so that adding the camera or switching a device off
        // happens only when its own case runs.
        std::function<tessel::ICamera*()> camera;
        unsigned int error;
    };
    const std::vector<Case> cases = {
        {"nothing bound", [] { return nullptr; }, PendraSim::kErrorParameter},
        {"unknown camera", [this] { return UnknownCamera(); }, PendraSim::kErrorNotLoggedIn},
        {"closed login", [this] { return AddCamera(12, "Old", "192.0.2.99", 1); }, PendraSim::kErrorNotLoggedIn},
        {"no such channel", [this] { return AddCamera(13, "Lobby 9", kPTZAddress, 9); }, PendraSim::kErrorChannel},
        {"device offline",
         [this]
         {
             // No other case uses this device, so it can stay offline for the rest of the loop.
             DaxoSim::SetOnline(kFixedAddress, kPort, false);
             return AddCamera(14, "Gate", kFixedAddress, 1);
         },
         PendraSim::kErrorConnect},
        {"channel offline",
         [this]
         {
             // Channel 2 alone is switched off and the recorder stays online; the start fails with
             // the same code as for an offline device.
             DaxoSim::SetChannelOnline(kRecorderAddress, kPort, 2, false);
             return AddCamera(15, "Yard 2", kRecorderAddress, 2);
         },
         PendraSim::kErrorConnect},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Pendra::CPreviewICamera preview;
        CPreviewStates states;
        preview.RegisterObserver(&states);
        CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
        tessel::ICamera* camera = c.camera();
        preview.SetParam(camera);
        // Binding itself does not judge the camera: null and an unknown one are held as given, and
        // only the start fails.
        EXPECT_EQ(preview.GetPreviewCamera(), camera);
        // Both error stores are emptied first. Neighbouring cases expect the same code, so one
        // left over from the case before could otherwise pass for a new one.
        DaxoSim::SetLastError(0);
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_MAIN));
        // Read straight after the start, because the snapshot and record calls below may fail with
        // codes of their own.
        EXPECT_EQ(DAXO_GetLastError(), c.error);
        // The second error store holds a pair, the number 1 and the device library's code.
        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, static_cast<int>(c.error)}));
        EXPECT_FALSE(preview.IsPreview());
        EXPECT_FALSE(preview.Snapshot());
        EXPECT_FALSE(preview.StartRecord());
        // Stopping a preview that never started must not produce a state 1, which the empty list
        // below confirms.
        preview.StopPreview();
        EXPECT_TRUE(states.States().empty());
    }
}

// The size of a JPEG file, or an invalid size for anything else, which equals none of the sizes
// expected here. The format comes from a reader that can read the content, so a .jpg name alone is
// not enough.
QSize JpegSize(const std::string& path)
{
    QImageReader reader(QString::fromLocal8Bit(path.c_str()));
    return reader.format() == "jpeg" ? reader.size() : QSize();
}

TEST_F(PreviewTest, SnapshotWritesAJpegOfTheWidgetsSizeUnderASafeNameInTheCaptureFolder)
{
    struct Case
    {
        const char* cameraName;
        QSize size;
        const char* prefix;
    };
    // The same camera name appears with two widget sizes, so the picture must follow the widget
    // and not the stream. In the last name the three characters before "up" become two
    // underscores, each later separator becomes one, and the final underscore comes before the
    // digits.
    const std::vector<Case> cases = {
        {"Lobby", {320, 240}, "Lobby_"},
        {"Lobby", {640, 360}, "Lobby_"},
        {"../up/and\\away", {200, 150}, "__up_and_away_"},
    };
    // Starts above the fixture's 11, and each case takes the next id, so no camera is added twice
    // under one id.
    unsigned int id = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cameraName);
        QWidget display;
        display.resize(c.size);
        display.show();
        Pendra::CPreviewICamera preview;
        preview.SetParam(AddCamera(id++, c.cameraName, kPTZAddress, 1));
        ASSERT_TRUE(preview.StartPreview(Handle(display), Pendra::CBasePreview::STREAM_MAIN));
        // Declared after the widget and the preview, so the stream stops while the window it draws
        // into still exists.
        CScopeGuard stop([&] { preview.StopPreview(); });
        EXPECT_EQ(preview.GetLastSnapshotPath(), "");
        ASSERT_TRUE(preview.Snapshot());
        const std::string path = preview.GetLastSnapshotPath();
        const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
        // Compares the file's folder itself, so a camera name containing "../" must not lead out
        // of the capture folder.
        EXPECT_EQ(file.absolutePath(), QDir(CaptureFolder()).absolutePath());
        // The prefix is escaped to be matched literally. Fourteen digits and the ending must
        // follow it with nothing else, as in "Lobby_" plus digits plus ".jpg".
        EXPECT_TRUE(QRegularExpression(QString("^%1\\d{14}\\.jpg$").arg(QRegularExpression::escape(c.prefix)))
                        .match(file.fileName())
                        .hasMatch())
            << file.fileName().toStdString();
        EXPECT_EQ(JpegSize(path), c.size);
        const std::vector<Journal::Entry> entries = Journal::Entries();
        // The journal is not cleared between cases, so the entry is found by this snapshot's own
        // path and not by its position.
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const Journal::Entry& entry)
                                { return entry.name == "CBasePreview::Snapshot" && entry.args == path; }));
        // The path is a plain value that can be replaced; no file of this name has to exist.
        preview.SetLastSnapshotPath("renamed.jpg");
        EXPECT_EQ(preview.GetLastSnapshotPath(), "renamed.jpg");
    }
}

TEST_F(PreviewTest, ASnapshotWithoutAFolderFailsAndReportsNoPath)
{
    // Answers every question for the folders with empty ones, so the snapshot and the recording
    // have nowhere to write.
    PendraSim::SetFolderReader([](tessel::ISystemManager*) { return PendraSim::Folders{}; });
    Pendra::CPreviewICamera preview;
    preview.SetParam(m_lobby);
    ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_MAIN));
    CScopeGuard stop([&] { preview.StopPreview(); });
    // The stream is running, so the missing folder is the only reason left for the failure.
    EXPECT_FALSE(preview.Snapshot());
    EXPECT_EQ(DAXO_GetLastError(), static_cast<unsigned int>(MedrionSim::kErrorParameter));
    EXPECT_EQ(preview.GetLastSnapshotPath(), "");
    // Recording needs a folder as well, and a refused start must not leave the preview marked as
    // recording.
    EXPECT_FALSE(preview.StartRecord());
    EXPECT_FALSE(preview.IsRecord());
}

TEST_F(PreviewTest, RecordGivesStatesTwoThreeFourAndAFileTheContainerReaderReads)
{
    Pendra::CPreviewICamera preview;
    CPreviewStates states;
    preview.SetParam(m_lobby);
    preview.RegisterObserver(&states);
    CScopeGuard unregister([&] { preview.SyncUnregisterObserver(&states); });
    // Together with the time taken after the stop this brackets the recording: the file's begin
    // and end must lie between the two, in whole seconds.
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_MAIN));
    // Guards run in reverse order, so the stream stops first and the observer is unregistered
    // afterwards.
    CScopeGuard stop([&] { preview.StopPreview(); });
    EXPECT_FALSE(preview.IsRecord());
    ASSERT_TRUE(preview.StartRecord());
    EXPECT_TRUE(preview.IsRecord());
    EXPECT_TRUE(preview.StartRecord()); // already recording
    // The start of the recording is reported from another thread; the stop must not overtake it.
    ASSERT_TRUE(states.WaitForState(2));
    ASSERT_TRUE(preview.StopRecord());
    EXPECT_FALSE(preview.IsRecord());
    // Unlike a second start, which succeeds, a second stop reports that there was nothing to end.
    EXPECT_FALSE(preview.StopRecord());
    const std::int64_t after = QDateTime::currentSecsSinceEpoch();
    // No wait is needed, since 3 and 4 are in when StopRecord returns. The single 2 shows that the
    // repeated StartRecord began no second recording.
    EXPECT_THAT(states.States(), ElementsAreArray({0, 2, 3, 4}));
    // The last state, 4, carries the path of the finished file.
    const std::string path = states.Params().back().text;
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    EXPECT_EQ(file.absolutePath(), QDir(VideoFolder()).absolutePath());
    EXPECT_TRUE(QRegularExpression("^Lobby_\\d{14}\\.mp4$").match(file.fileName()).hasMatch())
        << file.fileName().toStdString();

    MedrionSim::CRecordReader reader;
    ASSERT_TRUE(reader.Open(file.filePath()));
    EXPECT_EQ(reader.ChannelName(), "Lobby 1");
    EXPECT_GE(reader.BeginUtc(), before);
    EXPECT_LE(reader.BeginUtc(), reader.EndUtc());
    EXPECT_LE(reader.EndUtc(), after);
    // Must hold before frame 0 is read below.
    ASSERT_GE(reader.FrameCount(), 1u);
    // Frames are recorded in the size of the widget, 320 by 240, not in that of the stream.
    EXPECT_EQ(reader.ReadFrame(0).size(), m_display.size());

    // The local file player, which gives a finished record its final name, reads the same span.
    Medrion::CPlayLocalFile player;
    ASSERT_TRUE(player.StartPlay(path, nullptr, ""));
    EXPECT_EQ(player.GetBegTime(), reader.BeginUtc());
    EXPECT_EQ(player.GetEndTime(), reader.EndUtc());
    player.StopPlay();
}

// Shapes and the draw function are painted over the frame on a child that lets the mouse through.
int g_drawCalls = 0;
// Counts its calls and fills the rectangle behind user. Neither cast is checked, so dc has to be a
// QPainter and user a QRect that is still alive.
void DrawGreen(int, void* dc, void* user)
{
    ++g_drawCalls;
    auto* painter = static_cast<QPainter*>(dc);
    painter->fillRect(*static_cast<QRect*>(user), QColor(0, 255, 0));
}

TEST_F(PreviewTest, RegionShapesAndTheDrawFunctionArePaintedOverTheFrame)
{
    Pendra::CPreviewICamera preview;
    preview.SetParam(m_lobby);
    ASSERT_TRUE(preview.StartPreview(Handle(m_display), Pendra::CBasePreview::STREAM_MAIN));
    CScopeGuard stop([&] { preview.StopPreview(); });
    const QList<QWidget*> children = m_display.findChildren<QWidget*>();
    // The test widget has no children of its own, so the only one found belongs to the running
    // preview.
    ASSERT_EQ(children.size(), 1);
    EXPECT_TRUE(children.front()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(children.front()->geometry(), m_display.rect());

    Medrion::Sharp box;
    box.iType = 1;
    // Red sits in the lowest byte, the reverse of Qt's usual 0xRRGGBB, where this value would be
    // blue.
    box.iColor = 0x0000FF; // red
    box.vecPoints = {{40, 40}, {140, 120}};
    ASSERT_TRUE(preview.SetRegion({box}, 0));
    // Registered by address, so it must live until the draw function is taken away again below.
    QRect green(200, 160, 40, 30);
    ASSERT_TRUE(preview.RegisterDrawFun(&DrawGreen, &green));
    QImage frame;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // Grabbing renders the widget with its child, which is what calls the draw function.
            // The loop ends with frame holding a picture in which it has run.
            frame = m_display.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return g_drawCalls > 0;
        }));
    // x 40 is the left side of the box and y 80 lies between its corners at 40 and 120, so this
    // pixel is on the outline.
    const QColor edge = frame.pixelColor(40, 80);
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 60);
    // The middle of the green rectangle: 200 plus 20 across and 160 plus 15 down.
    EXPECT_EQ(frame.pixelColor(220, 175), QColor(0, 255, 0));

    ASSERT_TRUE(preview.RegisterDrawFun(nullptr, nullptr));
    ASSERT_TRUE(preview.SetRegion({}, 0));
    // Reset only after the function is removed, so any further call would show in the next grab.
    g_drawCalls = 0;
    frame = m_display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(g_drawCalls, 0);
    EXPECT_NE(frame.pixelColor(220, 175), QColor(0, 255, 0));

    preview.StopPreview();
    stop.Undo();
    EXPECT_TRUE(m_display.findChildren<QWidget*>().isEmpty());
}

TEST_F(PreviewTest, TheStreamCycleStepsThroughItsCamerasSkippingEmptyPlaces)
{
    tessel::ICamera* yard1 = AddCamera(31, "Yard 1", kRecorderAddress, 1);
    tessel::ICamera* yard2 = AddCamera(32, "Yard 2", kRecorderAddress, 2);
    tessel::ICamera* yard3 = AddCamera(33, "Yard 3", kRecorderAddress, 3);
    Pendra::CPreviewICamera preview;
    Pendra::CPreviewStreamCycle cycle;
    EXPECT_FALSE(cycle.StartCycle());
    // One window, one stream type and one preview belong together by position, followed by the
    // queue of cameras and the cycle time. The second place in the queue is empty on purpose.
    ASSERT_TRUE(cycle.SetParams({Handle(m_display)}, {Pendra::CBasePreview::STREAM_SUB}, {&preview},
                                {yard1, nullptr, yard2, yard3}, 5));
    CScopeGuard stop([&] { cycle.Clear(); });
    EXPECT_EQ(cycle.GetCycleTime(), 5u);
    EXPECT_FALSE(cycle.IsCycle());
    // Stepping is refused until the cycle has been started, even though its cameras are set.
    EXPECT_FALSE(cycle.NextCycle());
    ASSERT_TRUE(cycle.StartCycle());
    EXPECT_TRUE(cycle.IsCycle());

    // The queue is yard1, empty, yard2, yard3. The first step shows yard1, the second passes over
    // the empty place to yard2, and after yard3 it wraps to yard1. Stepping back from there wraps
    // to yard3 and then reaches yard2.
    const std::vector<std::pair<bool, tessel::ICamera*>> steps = {{true, yard1}, {true, yard2},  {true, yard3},
                                                                  {true, yard1}, {false, yard3}, {false, yard2}};
    for (const auto& step : steps)
    {
        ASSERT_TRUE(step.first ? cycle.NextCycle() : cycle.PrevCycle());
        EXPECT_EQ(preview.GetPreviewCamera(), step.second);
        EXPECT_TRUE(preview.IsPreview());
    }
    EXPECT_TRUE(cycle.IsInICameraQue(yard3));
    // Removing the camera on show ends its preview, but the cycle keeps its place: the next step
    // goes on to yard3, the one after it.
    cycle.RemoveCamera(yard2); // the one shown
    EXPECT_FALSE(preview.IsPreview());
    EXPECT_FALSE(cycle.IsInICameraQue(yard2));
    ASSERT_TRUE(cycle.NextCycle());
    EXPECT_EQ(preview.GetPreviewCamera(), yard3);
    cycle.InsertCamera(yard2, 0);
    std::vector<tessel::ICamera*> queue;
    cycle.GetICameraQue(queue);
    // Empty places stay in the queue and are only skipped when stepping.
    EXPECT_EQ(queue, (std::vector<tessel::ICamera*>{yard2, yard1, nullptr, yard3}));
    // yard3 is now last, so the step wraps to the camera just inserted at the front.
    ASSERT_TRUE(cycle.NextCycle());
    EXPECT_EQ(preview.GetPreviewCamera(), yard2);

    // Shows a camera that is not in the queue without ending the cycle, so the first StopCycle
    // below still succeeds and ends this preview too.
    cycle.TemporaryPreview(m_lobby, Handle(m_display), Pendra::CBasePreview::STREAM_MAIN);
    EXPECT_EQ(preview.GetPreviewCamera(), m_lobby);
    EXPECT_TRUE(cycle.StopCycle());
    EXPECT_FALSE(cycle.StopCycle()) << "no cycle runs any more";
    EXPECT_FALSE(cycle.IsCycle());
    EXPECT_FALSE(preview.IsPreview());
}

TEST(PendraTest, SHAEncryptGivesTheHexadecimalSHA256InModeOne)
{
    std::string digest;
    ASSERT_TRUE(Pendra::SHAEncrypt(digest, "abc", 1));
    // The published SHA-256 test vector for "abc", in lower-case digits.
    EXPECT_EQ(digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string other = "kept";
    // An unsupported mode is refused and leaves the output string as it was.
    EXPECT_FALSE(Pendra::SHAEncrypt(other, "abc", 2));
    EXPECT_EQ(other, "kept");
}
} // namespace
