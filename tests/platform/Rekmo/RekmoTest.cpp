/*
 * Exercises record search, playback, snapshots, clips and tags of the playback library against
 * simulated devices. A test adds a device with a recording schedule, logs in and wraps the channel
 * in a fake camera; it then starts a call and waits until a recorder has seen the expected state.
 * Reports arrive on a thread other than the test's, so results are polled with WaitFor. The
 * simulators and the journal are global, so the fixture resets or clears them for each test, and
 * recorders are unregistered before they go away.
 */
#include "tests/platform/Rekmo/FakeCamera.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ParamRecorder.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Medrion/SimStream.h>
#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/Rekmo.h>
#include <Rekmo/SearchFileCamera.h>
#include <Rekmo/SearchLabelFile.h>
#include <Rekmo/Sim.h>

#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <atomic>
#include <mutex>
#include <thread>

namespace
{
using RekmoTest::CFakeCamera;
using tessel::test::CParamRecorder;
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Together with kPort this identifies the device: SetOnline and Tags find it by this pair. It
// comes from a range reserved for documentation.
const char* const kAddress = "192.0.2.20";
constexpr unsigned short kPort = 8000;

// Gives seconds since the epoch for a local time in December 2026. The 14th is a Monday, which the
// weekday masks of the schedules rely on: At(14, 9, 30) is Monday 09:30:00, At(15, 0) is Tuesday
// midnight.
long At(int day, int hour, int minute = 0, int second = 0)
{
    return static_cast<long>(QDateTime(QDate(2026, 12, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// Keeps the search reports in order of arrival, so a test can compare the whole sequence of states
// and not just the last one.
class CSearchRecorder : public Rekmo::CSearchObserver, public CParamRecorder<Rekmo::CSearchObserver::Param>
{
public:
    void UpdateSearchState(const Param& param) override { Add(param); }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const Param& param : Params())
        {
            states.push_back(param.iState);
        }
        return states;
    }
    // Looks at the newest state, so it turns false again when a second search reports its start.
    // Before the first report it is false.
    bool Ended() const
    {
        const std::vector<int> states = States();
        return !states.empty() && states.back() != Rekmo::CSearchObserver::SEARCH_STARTED;
    }
};

class CPlaybackRecorder : public Rekmo::CPlaybackObserver, public CParamRecorder<Rekmo::CPlaybackObserver::Param>
{
public:
    void UpdatePlaybackState(const Param& param) override { Add(param); }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const Param& param : Params())
        {
            states.push_back(param.eState);
        }
        return states;
    }
    // Searches the whole history: a state reported long ago still counts. To wait for a second
    // occurrence, compare the number of reports instead.
    bool Has(int state) const
    {
        const std::vector<int> states = States();
        return std::find(states.begin(), states.end(), state) != states.end();
    }
    Param Last(int state) const
    {
        // Taken once into a local, because rbegin and rend must belong to the same vector; reports
        // that arrive during the loop are not seen.
        const std::vector<Param> params = Params();
        for (auto at = params.rbegin(); at != params.rend(); ++at)
        {
            if (at->eState == state)
            {
                return *at;
            }
        }
        // A state that never came gives a default Param, so callers wait for the state first;
        // otherwise they would compare against default fields.
        return Param();
    }
};

// Gives each test fresh simulators, an empty journal and output folders inside its own directory.
// This class has the same name as the namespace of the fake camera, hence the leading :: where the
// reader is installed.
class RekmoTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        RekmoSim::Reset();
        Journal::Clear();
        // Snapshots are expected under the first folder and clips under the second; the tests
        // compare saved paths with these two.
        RekmoSim::SetFolders(PathOf("capture"), PathOf("video"));
        ::RekmoTest::InstallCameraReader();
    }
    void TearDown() override
    {
        // The simulators are reset before the base class tears down, the reverse of the order in
        // SetUp.
        RekmoSim::Reset();
        DaxoSim::Reset();
        CAppFolderTest::TearDown();
    }

    // A device with channel 1 "Lobby" recording by the schedule, logged in; the camera of that channel.
    CFakeCamera AddCamera(DaxoSim::DeviceKind kind, const std::vector<DaxoSim::RecordSegment>& schedule,
                          const std::string& cameraName = "1_Hall")
    {
        DaxoSim::Device device;
        device.kind = kind;
        device.name = "Hall";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        // The channel is called "Lobby" while the camera defaults to "1_Hall", so a test can tell
        // which of the two names ended up in a file name or a recording.
        DaxoSim::Channel channel;
        channel.number = 1;
        channel.name = "Lobby";
        channel.schedule = schedule;
        device.channels.push_back(channel);
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        tessel::CameraStruct record;
        // Login works only once the device has been added above. The returned ID is what ties the
        // camera to this device in later searches and playbacks.
        record.iUserID = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        record.iChannelNo = 1;
        record.strCameraName = cameraName;
        return CFakeCamera(record);
    }

    // Fills in the camera and the span and leaves the rest at its defaults; the journal text
    // expected in the search test spells those defaults out. The camera is passed as a pointer and
    // must live as long as the search.
    static Rekmo::SearchCameraRecordFilesParam Request(const tessel::ICamera* camera, long begin, long end)
    {
        Rekmo::SearchCameraRecordFilesParam param;
        param.pCamera = camera;
        param.lBeginTime = begin;
        param.lEndTime = end;
        return param;
    }
};

// Reduces a playback file to the four values the tests compare, so expected files can be written
// as plain literals.
struct FoundFile
{
    long begin;
    long end;
    int recordType;
    int kind;
    bool operator==(const FoundFile& other) const
    {
        return begin == other.begin && end == other.end && recordType == other.recordType && kind == other.kind;
    }
};

// GoogleTest finds this by its name and argument type and uses it in failure messages instead of
// dumping bytes.
void PrintTo(const FoundFile& file, std::ostream* out)
{
    *out << "{" << file.begin << ", " << file.end << ", type " << file.recordType << ", kind " << file.kind << "}";
}

std::vector<FoundFile> Describe(const std::vector<Rekmo::CPlaybackFile*>& files)
{
    std::vector<FoundFile> found;
    for (const Rekmo::CPlaybackFile* file : files)
    {
        // Stays -1 when the file is neither of the two classes below, a value that none of the
        // expected files has.
        int type = -1;
        // The record type is read through the concrete classes: recorder and network recorder
        // files each have their own GetRecordType, so the cast decides which one to ask.
        if (const auto* dvr = dynamic_cast<const Rekmo::CDVRContinuousFile*>(file))
        {
            type = dvr->GetRecordType();
        }
        else if (const auto* nvr = dynamic_cast<const Rekmo::CNVRContinuousFile*>(file))
        {
            type = nvr->GetRecordType();
        }
        found.push_back({static_cast<long>(file->GetBeginTime()), static_cast<long>(file->GetEndTime()), type,
                         file->GetFileKind()});
    }
    return found;
}

// One row of the search table. With interrupt set, the search is held and then broken off, and
// finalState and files describe what is left after that.
struct SearchCase
{
    const char* name;
    DaxoSim::DeviceKind kind;
    std::vector<DaxoSim::RecordSegment> schedule;
    long begin;
    long end;
    bool interrupt;
    int finalState;
    std::vector<FoundFile> files;
};

TEST_F(RekmoTest, RecordSearchAnswersTheChannelScheduleAsRecordFiles)
{
    // Weekdays are bits with Monday lowest: 0x01 is Monday alone, 0x7F all seven days. The first
    // case cuts 09:30 to 12:15 at the full hours into four files; in the third, Tuesday the 15th
    // finds nothing in a Monday schedule.
    constexpr unsigned int kMonday = 0x01;
    const std::vector<SearchCase> cases = {
        {"continuous all day gives hourly files clipped to the span",
         DaxoSim::DeviceKind::Recorder,
         {{0x7F, 0, 24 * 3600, DaxoSim::kRecordSchedule}},
         At(14, 9, 30),
         At(14, 12, 15),
         false,
         Rekmo::CSearchObserver::SEARCH_SUCCEEDED,
         {{At(14, 9, 30), At(14, 10), 0, 1},
          {At(14, 10), At(14, 11), 0, 1},
          {At(14, 11), At(14, 12), 0, 1},
          {At(14, 12), At(14, 12, 15), 0, 1}}},
        {"motion segments keep their own type",
         DaxoSim::DeviceKind::NetworkRecorder,
         {{kMonday, 8 * 3600, 8 * 3600 + 1800, DaxoSim::kRecordMotion},
          {kMonday, 20 * 3600, 21 * 3600, DaxoSim::kRecordSchedule}},
         At(14, 7),
         At(14, 9),
         false,
         Rekmo::CSearchObserver::SEARCH_SUCCEEDED,
         {{At(14, 8), At(14, 8, 30), DaxoSim::kRecordMotion, 5}}},
        {"a span outside the schedule succeeds with no files",
         DaxoSim::DeviceKind::Recorder,
         {{kMonday, 0, 24 * 3600, DaxoSim::kRecordSchedule}},
         At(15, 0),
         At(15, 23),
         false,
         Rekmo::CSearchObserver::SEARCH_SUCCEEDED,
         {}},
        {"interrupting ends with the interrupted state",
         DaxoSim::DeviceKind::Recorder,
         {{0x7F, 0, 24 * 3600, DaxoSim::kRecordSchedule}},
         At(14, 0),
         At(14, 23),
         true,
         Rekmo::CSearchObserver::SEARCH_INTERRUPTED,
         {}},
    };
    for (const SearchCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases share one address, so the device of the case before is removed before the next
        // one is added.
        DaxoSim::Reset();
        // Must be set before the search starts; otherwise the search could succeed before the test
        // gets to interrupt it.
        RekmoSim::HoldSearches(test.interrupt);
        CFakeCamera camera = AddCamera(test.kind, test.schedule);
        CSearchRecorder recorder;
        Rekmo::CSearchFileCamera search;
        search.RegisterObserver(&recorder);
        // Declared after the search and the recorder, so it runs before either is destroyed, even
        // when an ASSERT leaves the loop early. The held search is interrupted first, then the
        // recorder is detached.
        CScopeGuard unregister(
            [&]
            {
                search.InterruptSearch();
                search.SyncUnregisterObserver(&recorder);
                RekmoSim::HoldSearches(false);
            });
        // Drops whatever the setup wrote, so the single entry expected at the end is the search's
        // own.
        Journal::Clear();

        ASSERT_TRUE(search.SearchRecordFiles(Request(&camera, test.begin, test.end)));
        if (test.interrupt)
        {
            // Waits for the start report before interrupting, so that the sequence started,
            // interrupted is certain.
            ASSERT_TRUE(WaitFor([&] { return !recorder.States().empty(); }));
            std::vector<Rekmo::CPlaybackFile*> files;
            EXPECT_FALSE(search.GetFiles(files)); // still searching
            search.InterruptSearch();
        }
        ASSERT_TRUE(WaitFor([&] { return recorder.Ended(); }));

        EXPECT_THAT(recorder.States(), ElementsAre(Rekmo::CSearchObserver::SEARCH_STARTED, test.finalState));
        // Observers are called from a thread of the library, not from the caller's; code in an
        // observer has to allow for that.
        for (std::thread::id thread : recorder.Threads())
        {
            EXPECT_NE(thread, std::this_thread::get_id());
        }
        EXPECT_EQ(recorder.Params().back().stCamera.strCameraName, "1_Hall");
        std::vector<Rekmo::CPlaybackFile*> files;
        // After the end GetFiles succeeds even for an interrupted search, with an empty list;
        // while the search runs it returns false.
        ASSERT_TRUE(search.GetFiles(files));
        EXPECT_THAT(Describe(files), ElementsAreArray(test.files));
        ASSERT_EQ(Journal::Entries().size(), 1u);
        EXPECT_EQ(Journal::Entries()[0].name, "SearchRecordFiles");
        // The entry lists the camera name, the span and then the default values of the remaining
        // parameters in order, so a changed default shows up here.
        EXPECT_EQ(Journal::Entries()[0].args, "1_Hall, " + std::to_string(test.begin) + ", " +
                                                  std::to_string(test.end) + ", 0, 255, 255, 0, 0, 4294967295, 0");
    }
}

TEST_F(RekmoTest, ANewSearchRightAfterAnInterruptionIsAccepted)
{
    CFakeCamera camera = AddCamera(DaxoSim::DeviceKind::Recorder, {{0x7F, 0, 24 * 3600, DaxoSim::kRecordSchedule}});
    // Holds the first search open until it is interrupted, and keeps the second one from finishing
    // before the hold is lifted.
    RekmoSim::HoldSearches(true);
    CSearchRecorder recorder;
    Rekmo::CSearchFileCamera search;
    search.RegisterObserver(&recorder);
    CScopeGuard unregister(
        [&]
        {
            RekmoSim::HoldSearches(false);
            search.SyncUnregisterObserver(&recorder);
        });
    ASSERT_TRUE(search.SearchRecordFiles(Request(&camera, At(14, 0), At(14, 23))));
    ASSERT_TRUE(WaitFor([&] { return !recorder.States().empty(); }));
    search.InterruptSearch();
    // Called at once, without waiting for the interrupted report: the interruption alone has to
    // make room for the next search.
    ASSERT_TRUE(search.SearchRecordFiles(Request(&camera, At(14, 10), At(14, 11))));
    RekmoSim::HoldSearches(false);
    // Ended would not do here, since it is already true after the interrupted state; four reports
    // mean that both searches are over.
    ASSERT_TRUE(WaitFor([&] { return recorder.States().size() == 4; }));
    EXPECT_THAT(recorder.States(),
                ElementsAre(Rekmo::CSearchObserver::SEARCH_STARTED, Rekmo::CSearchObserver::SEARCH_INTERRUPTED,
                            Rekmo::CSearchObserver::SEARCH_STARTED, Rekmo::CSearchObserver::SEARCH_SUCCEEDED));
    std::vector<Rekmo::CPlaybackFile*> files;
    ASSERT_TRUE(search.GetFiles(files));
    // Only the second span is left, one full hour, so the first search added nothing to the list.
    EXPECT_THAT(Describe(files), ElementsAre(FoundFile{At(14, 10), At(14, 11), 0, 1}));
}

TEST_F(RekmoTest, TotalSizeCountsOnlyTheSpanOfEachFile)
{
    CFakeCamera camera = AddCamera(DaxoSim::DeviceKind::Recorder, {{0x7F, 0, 24 * 3600, DaxoSim::kRecordSchedule}});
    CSearchRecorder recorder;
    Rekmo::CSearchFileCamera search;
    search.RegisterObserver(&recorder);
    CScopeGuard unregister([&] { search.SyncUnregisterObserver(&recorder); });
    ASSERT_TRUE(search.SearchRecordFiles(Request(&camera, At(14, 10), At(14, 12))));
    ASSERT_TRUE(WaitFor([&] { return recorder.Ended(); }));

    // The span takes 30 minutes of the 10:00 file and 15 of the 11:00 file: 45 minutes, or 2700
    // seconds, times the byte rate.
    EXPECT_EQ(search.CalculateTotalSizeByTime(At(14, 10, 30), At(14, 11, 15)), 45ull * 60 * RekmoSim::kBytesPerSecond);
    // The schedule does record from 13:00 to 14:00, but the search ended at 12:00; the size counts
    // the files found, not the schedule.
    EXPECT_EQ(search.CalculateTotalSizeByTime(At(14, 13), At(14, 14)), 0u);
    EXPECT_TRUE(search.GetQueltSession().empty());
}

TEST_F(RekmoTest, SearchesOfUnknownCamerasAreRefusedWithTheLastError)
{
    CFakeCamera known = AddCamera(DaxoSim::DeviceKind::Recorder, {});
    // Both unknown cameras differ from the known one in a single number. The record is fetched
    // anew before the channel is changed, so the wrong login does not carry over into the second
    // one.
    tessel::CameraStruct record = known.ToStruct();
    record.iUserID = 77;
    CFakeCamera unknownLogin(record);
    record = known.ToStruct();
    record.iChannelNo = 9;
    CFakeCamera unknownChannel(record);
    struct Case
    {
        const char* name;
        const tessel::ICamera* camera;
        long begin;
        long end;
        unsigned int error;
    };
    const Case cases[] = {
        {"no camera", nullptr, At(14, 0), At(14, 1), DaxoSim::kErrorParameter},
        {"unknown login", &unknownLogin, At(14, 0), At(14, 1), DaxoSim::kErrorNotLoggedIn},
        {"channel the device lacks", &unknownChannel, At(14, 0), At(14, 1), DaxoSim::kErrorParameter},
        {"span ending before it begins", &known, At(14, 2), At(14, 1), DaxoSim::kErrorParameter},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CSearchRecorder recorder;
        Rekmo::CSearchFileCamera search;
        search.RegisterObserver(&recorder);
        CScopeGuard unregister([&] { search.SyncUnregisterObserver(&recorder); });
        EXPECT_FALSE(search.SearchRecordFiles(Request(test.camera, test.begin, test.end)));
        // Read directly after the refused call, before another library call can set a different
        // error.
        EXPECT_EQ(DAXO_GetLastError(), test.error);
        EXPECT_FALSE(search.IsSearching());
        // A refusal is told by the return value and the last error alone; the observer does not
        // even see a start.
        EXPECT_TRUE(recorder.States().empty());
    }
}

TEST_F(RekmoTest, AnOfflineDeviceFailsTheSearch)
{
    CFakeCamera camera = AddCamera(DaxoSim::DeviceKind::Recorder, {{0x7F, 0, 24 * 3600, DaxoSim::kRecordSchedule}});
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPort, false));
    CSearchRecorder recorder;
    Rekmo::CSearchFileCamera search;
    search.RegisterObserver(&recorder);
    CScopeGuard unregister([&] { search.SyncUnregisterObserver(&recorder); });
    // The search is accepted although the device is offline; the connection error arrives later
    // through the observer, not as a return value.
    ASSERT_TRUE(search.SearchRecordFiles(Request(&camera, At(14, 10), At(14, 12))));
    ASSERT_TRUE(WaitFor([&] { return recorder.Ended(); }));
    EXPECT_THAT(recorder.States(),
                ElementsAre(Rekmo::CSearchObserver::SEARCH_STARTED, Rekmo::CSearchObserver::SEARCH_FAILED));
    EXPECT_EQ(recorder.Params().back().iErrorModule, 1);
    EXPECT_EQ(recorder.Params().back().iErrorCode, static_cast<int>(DaxoSim::kErrorConnect));
}

// Two recorder files of two seconds each, back to back.
std::vector<std::unique_ptr<Rekmo::CPlaybackFile>> TwoFiles(long begin)
{
    std::vector<std::unique_ptr<Rekmo::CPlaybackFile>> files;
    // The spans are seconds 0 to 2 and 10 to 12 after begin. A time at second 11 therefore lies in
    // the second file, index 1, and the playback tests use it for that. The returned vector owns
    // the files.
    files.push_back(std::make_unique<Rekmo::CDVRContinuousFile>(begin, begin + 2, "a", 0, 0, false));
    files.push_back(std::make_unique<Rekmo::CDVRContinuousFile>(begin + 10, begin + 12, "b", 0, 1, false));
    return files;
}

// Lends out the files in their order, so a position here equals the file index in the reports. The
// pointers are valid as long as the owning vector is.
std::vector<Rekmo::CPlaybackFile*> Pointers(const std::vector<std::unique_ptr<Rekmo::CPlaybackFile>>& files)
{
    std::vector<Rekmo::CPlaybackFile*> pointers;
    for (const auto& file : files)
    {
        pointers.push_back(file.get());
    }
    return pointers;
}

// Counts the drawing surfaces the library has put into a window. They are recognised by being
// transparent for mouse events, and findChildren also looks into nested widgets.
int Surfaces(const QWidget& widget)
{
    int count = 0;
    for (const QWidget* child : widget.findChildren<QWidget*>())
    {
        count += child->testAttribute(Qt::WA_TransparentForMouseEvents) ? 1 : 0;
    }
    return count;
}

// Adds a playback that is ready to start: camera, window, two short files and a registered
// recorder. The device's schedule is empty because the files are handed over directly and not
// searched for.
class RekmoPlaybackTest : public RekmoTest
{
protected:
    void SetUp() override
    {
        RekmoTest::SetUp();
        m_pCamera = std::make_unique<CFakeCamera>(AddCamera(DaxoSim::DeviceKind::Recorder, {}));
        m_widget.resize(320, 240);
        m_files = TwoFiles(At(14, 10));
        // Registered before the parameters are set, so no report of the playback can be missed.
        m_playback.RegisterObserver(&m_recorder);
        // A failed ASSERT in SetUp skips the test body, so the tests can take a configured
        // playback for granted.
        ASSERT_TRUE(m_playback.SetParams(m_widget.winId(), m_pCamera.get(), Pointers(m_files)));
    }
    void TearDown() override
    {
        // Playback is taken apart while the recorder, files and simulators still exist; the base
        // class resets the simulators only after that.
        m_playback.DisableParams();
        m_playback.SyncUnregisterObserver(&m_recorder);
        RekmoTest::TearDown();
    }

    // Returns at once if the state has been reported before, so it fits the first occurrence of a
    // state in a test.
    bool StateFollows(int state)
    {
        return WaitFor([&] { return m_recorder.Has(state); });
    }

    std::unique_ptr<CFakeCamera> m_pCamera;
    QWidget m_widget;
    std::vector<std::unique_ptr<Rekmo::CPlaybackFile>> m_files;
    CPlaybackRecorder m_recorder;
    // Declared last and so destroyed first, before the recorder, files, window and camera it was
    // given pointers to.
    Rekmo::CPlaybackCamera m_playback;
};

TEST_F(RekmoPlaybackTest, PlayingReportsTheLibraryStatesAndSeeks)
{
    EXPECT_EQ(Surfaces(m_widget), 1);
    // Without a running playback the time is -1; the same holds again after StopPlayback.
    EXPECT_EQ(m_playback.GetOSDTime(), -1);
    Rekmo::PlaybackParam param;
    param.lStartTime = At(14, 10);
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    EXPECT_FALSE(m_playback.StartSequencePlayback(param)); // already playing forward
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_STARTED));
    EXPECT_TRUE(m_playback.IsPlaybacking());
    // Not compared for equality, because the clock is already running.
    EXPECT_GE(m_playback.GetOSDTime(), At(14, 10));

    struct Step
    {
        const char* name;
        std::function<bool()> call;
        int state;
    };
    const Step steps[] = {
        {"pause", [&] { return m_playback.Pause(true); }, Rekmo::CPlaybackObserver::PLAYBACK_PAUSED},
        {"resume", [&] { return m_playback.Pause(false); }, Rekmo::CPlaybackObserver::PLAYBACK_PAUSE_ENDED},
        {"speed", [&] { return m_playback.SetSpeedTo(1); }, Rekmo::CPlaybackObserver::PLAYBACK_SPEED_CHANGED},
        {"single frame", [&] { return m_playback.Frame(); }, Rekmo::CPlaybackObserver::PLAYBACK_FRAME},
        {"normal", [&] { return m_playback.Normal(); }, Rekmo::CPlaybackObserver::PLAYBACK_NORMAL},
        {"seek into the next file", [&] { return m_playback.SetPlaybackTime(At(14, 10, 0, 11), false, false); },
         Rekmo::CPlaybackObserver::PLAYBACK_NEXT_FILE},
    };
    // The steps build on each other and run in order. Each one's report is awaited before the next
    // call, and the states differ from step to step, so an earlier report cannot satisfy a later
    // wait.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.call());
        ASSERT_TRUE(StateFollows(step.state));
    }
    // Second 11 is inside the second file, which runs from second 10 to 12, hence index 1.
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_NEXT_FILE).iCurPlayFileIndex, 1);
    EXPECT_GE(m_playback.GetOSDTime(), At(14, 10, 0, 11));
    EXPECT_FALSE(m_playback.SetPlaybackTime(At(14, 11), false, false)); // after the last file

    ASSERT_TRUE(m_playback.StopPlayback(false, 0, 0));
    // Read without waiting: StopPlayback has to deliver its report before it returns, and nothing
    // may follow it.
    EXPECT_EQ(m_recorder.States().back(), Rekmo::CPlaybackObserver::PLAYBACK_STOPPED);
    EXPECT_EQ(m_playback.GetOSDTime(), -1);
    const std::size_t count = m_recorder.Params().size();
    // With nothing playing, Pause is refused and the number of reports stays the same.
    EXPECT_FALSE(m_playback.Pause(true));
    EXPECT_EQ(m_recorder.Params().size(), count);
    EXPECT_THAT(Journal::Names(), ::testing::IsSupersetOf({"StartSequencePlayback", "StopPlayback"}));
    EXPECT_EQ(m_recorder.Params().front().eState, Rekmo::CPlaybackObserver::PLAYBACK_ABOUT_TO_START);
    EXPECT_EQ(m_recorder.Params().front().stCamera.strCameraName, "1_Hall");
    // Covers the stop report too: it comes from the library's thread although StopPlayback does
    // not return before it is delivered.
    for (std::thread::id thread : m_recorder.Threads())
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }

    // The surface appeared with SetParams and goes with DisableParams, not with the stop. TearDown
    // calls DisableParams again, so it has to tolerate a second call.
    m_playback.DisableParams();
    EXPECT_EQ(Surfaces(m_widget), 0);
}

// Counts the calls that bring a painter. The user pointer must lead to an int that outlives the
// registration.
void CountDraw(int, void* painter, void* user)
{
    if (painter != nullptr)
    {
        ++*static_cast<int*>(user);
    }
}

TEST_F(RekmoPlaybackTest, TheSurfacePaintsThePatternShapesAndDrawFunction)
{
    const QColor kShape(12, 200, 90);
    Medrion::Sharp rectangle;
    rectangle.iType = 1;
    // Red sits in the lowest byte: 12 + (200 << 8) + (90 << 16) = 5949452. With red and blue
    // swapped, the pixel compared below would not match.
    rectangle.iColor = kShape.red() | (kShape.green() << 8) | (kShape.blue() << 16);
    rectangle.vecPoints = {{20, 20}, {200, 150}};
    ASSERT_TRUE(m_playback.SetRegion({rectangle}, 0));
    int draws = 0;
    ASSERT_TRUE(m_playback.RegisterDrawFun(&CountDraw, &draws, 0));
    // Takes the function away before draws goes out of scope, since the library holds the address
    // of that local.
    CScopeGuard unregisterDraw([&] { m_playback.RegisterDrawFun(nullptr, nullptr, 0); });
    Rekmo::PlaybackParam param;
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));

    QImage frame;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            frame = m_widget.grab().toImage();
            // The point (20, 80) lies on the rectangle's left edge, x 20 between y 20 and 150.
            // Both conditions are awaited because the first frames may come before the shape or
            // the draw call.
            return draws > 0 && frame.pixelColor(20, 80) == kShape;
        }));
    QSet<QRgb> colours;
    // Samples every eighth pixel of one row, 40 points at a width of 320 and y 80, which cuts
    // across the upright bars.
    for (int x = 0; x < frame.width(); x += 8)
    {
        colours.insert(frame.pixel(x, frame.height() / 3));
    }
    EXPECT_GE(colours.size(), 6); // the colour bars
}

TEST_F(RekmoPlaybackTest, PlaybackRunsThroughTheFilesToTheEnd)
{
    Rekmo::PlaybackParam param; // from the beginning
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    ASSERT_TRUE(m_playback.SetSpeedTo(4));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE));
    const std::vector<int> states = m_recorder.States();
    const auto next = std::find(states.begin(), states.end(), Rekmo::CPlaybackObserver::PLAYBACK_NEXT_FILE);
    EXPECT_NE(next, states.end());
    // Completion is the final report: the playback ends by itself, and IsPlaybacking is false
    // without a call to StopPlayback.
    EXPECT_EQ(states.back(), Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE);
    EXPECT_FALSE(m_playback.IsPlaybacking());
}

TEST_F(RekmoPlaybackTest, ReversePlaybackRunsBackToTheFirstFile)
{
    Rekmo::PlaybackParam param;
    // Starts inside the second file, so the run backwards has to cross the gap between the files
    // before it completes at index 0.
    param.lStartTime = At(14, 10, 0, 11);
    ASSERT_TRUE(m_playback.StartReversePlayback(param));
    EXPECT_TRUE(m_playback.IsReversePlayback());
    ASSERT_TRUE(m_playback.SetSpeedTo(4));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE));
    EXPECT_TRUE(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE).bReverse);
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE).iCurPlayFileIndex, 0);
}

TEST_F(RekmoPlaybackTest, NothingArrivesAfterUnregistering)
{
    Rekmo::PlaybackParam param;
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_STARTED));
    ASSERT_TRUE(m_playback.SyncUnregisterObserver(&m_recorder));
    // Counted after the synchronous unregistration, when no report can be under way to the
    // recorder any more; a count taken earlier could still grow.
    const std::size_t count = m_recorder.Params().size();
    // Pausing still works without an observer: unregistering ends the reports, not the playback.
    ASSERT_TRUE(m_playback.Pause(true));
    m_playback.StopPlayback(false, 0, 0);
    EXPECT_EQ(m_recorder.Params().size(), count);
}

TEST_F(RekmoPlaybackTest, AnOfflineDeviceFailsThePlayback)
{
    Rekmo::PlaybackParam param;
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    // Goes offline while the files play, so the failure reaches the observer as a state with the
    // connection error.
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPort, false));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_FAILED));
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_FAILED).iErrorCode,
              static_cast<int>(DaxoSim::kErrorConnect));
    m_playback.StopPlayback(false, 0, 0);
    // Unlike a search, which is accepted and fails later, a start on an offline device is refused
    // at once, with the reason in the last error.
    EXPECT_FALSE(m_playback.StartSequencePlayback(param));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorConnect);
}

TEST_F(RekmoPlaybackTest, SnapshotsAndClipsAreRealFilesInTheirFolders)
{
    Rekmo::PlaybackParam param;
    param.lStartTime = At(14, 10);
    EXPECT_FALSE(m_playback.Snapshot()); // nothing plays
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));

    ASSERT_TRUE(m_playback.Snapshot());
    const QString snapshot = QString::fromStdString(m_playback.GetLastSnapshotPath());
    // Both sides go through Qt's absolute paths, so differences in separators do not matter.
    EXPECT_EQ(QFileInfo(snapshot).absolutePath(), QDir(QString::fromStdString(PathOf("capture"))).absolutePath());
    EXPECT_TRUE(QFileInfo(snapshot).fileName().startsWith(QStringLiteral("1_Hall_")));
    QImage picture;
    // Naming the format makes Qt decode the file as JPEG; a file with some other content would not
    // load.
    ASSERT_TRUE(picture.load(snapshot, "JPG"));
    EXPECT_EQ(picture.size(), QSize(320, 240));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_SNAPSHOT_SAVED));
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_SNAPSHOT_SAVED).stFileInfo.strVideoFilePath,
              snapshot.toStdString());
    EXPECT_THAT(Journal::Entries(),
                ::testing::Contains(::testing::Field(&Journal::Entry::args, snapshot.toStdString())));

    ASSERT_TRUE(m_playback.StartClips());
    // Only one clip can run at a time; the second start is refused and the first goes on.
    EXPECT_FALSE(m_playback.StartClips());
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_CLIP_STARTED));
    // The clip's second of recording passes at four times the speed.
    ASSERT_TRUE(m_playback.SetSpeedTo(4));
    // Waits on the playback's own clock, not on real time, so the clip is sure to hold a second of
    // recording before it is stopped.
    ASSERT_TRUE(WaitFor([&] { return m_playback.GetOSDTime() >= At(14, 10, 0, 1); }));
    m_playback.StopClips();
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_CLIP_SAVED));
    // Not awaited, because the stopped report has to come before the saved one.
    EXPECT_TRUE(m_recorder.Has(Rekmo::CPlaybackObserver::PLAYBACK_CLIP_STOPPED));
    const Rekmo::CPlaybackObserver::FileInfo clip =
        m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_CLIP_SAVED).stFileInfo;
    EXPECT_EQ(QFileInfo(QString::fromStdString(clip.strVideoFilePath)).absolutePath(),
              QDir(QString::fromStdString(PathOf("video"))).absolutePath());
    MedrionSim::CRecordReader reader;
    ASSERT_TRUE(reader.Open(QString::fromStdString(clip.strVideoFilePath)));
    EXPECT_EQ(reader.BeginUtc(), At(14, 10));
    // The end time stored in the recording has to agree with the one in the report.
    EXPECT_EQ(reader.EndUtc(), clip.tEndTime);
    EXPECT_GE(reader.EndUtc(), At(14, 10, 0, 1));
    // The recording carries the device's channel name, whereas the snapshot's file name began with
    // the camera's name.
    EXPECT_EQ(reader.ChannelName(), QStringLiteral("Lobby"));
    EXPECT_GE(reader.FrameCount(), 2u);
    // An image that cannot be loaded has width 0, so this also proves that the clip's picture
    // exists and is readable.
    EXPECT_TRUE(QImage(QString::fromStdString(clip.strPictureFilePath)).width() > 0);
}

TEST_F(RekmoTest, CameraNamesBecomeSafeFileNamesAndFailedWritesAreNoSuccess)
{
    // Used unchanged as a path, this name would lead out of the capture folder; the checks below
    // want the file directly inside it.
    CFakeCamera camera = AddCamera(DaxoSim::DeviceKind::Recorder, {}, "../up/1_Hall");
    const auto files = TwoFiles(At(14, 10));
    Rekmo::CPlaybackCamera playback;
    ASSERT_TRUE(playback.SetParams(0, &camera, Pointers(files)));
    Rekmo::PlaybackParam param;
    ASSERT_TRUE(playback.StartSequencePlayback(param));
    ASSERT_TRUE(playback.Snapshot());
    const QFileInfo saved(QString::fromStdString(playback.GetLastSnapshotPath()));
    EXPECT_EQ(saved.absolutePath(), QDir(QString::fromStdString(PathOf("capture"))).absolutePath());
    EXPECT_FALSE(saved.fileName().contains(QStringLiteral("..")));

    // An ordinary file now stands where the folder should be, so nothing can be written beneath it
    // and both kinds of output must fail.
    WriteFile("blocked", "a file where the folder should be");
    RekmoSim::SetFolders(PathOf("blocked"), PathOf("blocked"));
    // Cleared first, so the path of the earlier snapshot cannot pass for a new one; the failed
    // call has to leave it empty.
    playback.SetLastSnapshotPath("");
    EXPECT_FALSE(playback.Snapshot());
    EXPECT_TRUE(playback.GetLastSnapshotPath().empty());
    EXPECT_FALSE(playback.StartClips());
    EXPECT_FALSE(playback.IsClips());
    playback.StopPlayback(false, 0, 0);
}

TEST_F(RekmoTest, TagsAreInsertedSearchedRenamedAndDeleted)
{
    CFakeCamera camera = AddCamera(DaxoSim::DeviceKind::Recorder, {});
    const auto records = TwoFiles(At(14, 10));
    Rekmo::CPlaybackCamera playback;
    ASSERT_TRUE(playback.SetParams(0, &camera, Pointers(records)));
    CSearchRecorder recorder;
    Rekmo::CSearchLabelFile tags;
    tags.RegisterObserver(&recorder);
    CScopeGuard unregister([&] { tags.SyncUnregisterObserver(&recorder); });

    // The stream handle is available after SetParams; tags do not need a running playback.
    const int stream = playback.GetStreamHandle();
    // The result is the tag's place in time order. "door" at second 11 is alone and gets 0, "gate"
    // at second 1 goes in front of it and gets 0, and the unnamed tag at second 2 falls between
    // them and gets 1.
    EXPECT_EQ(tags.InsertLabelFile(At(14, 10, 0, 11), stream, "door"), 0u);
    EXPECT_EQ(tags.InsertLabelFile(At(14, 10, 0, 1), stream, "gate"), 0u);
    EXPECT_EQ(tags.InsertLabelFile(At(14, 10, 0, 2), stream, ""), 1u);
    EXPECT_EQ(tags.InsertLabelFile(At(14, 10), 999, "nowhere"), 0xFFFFFFFFu); // no such stream, no search yet

    // Searches the tags and returns their names in the order found. It uses EXPECT throughout,
    // since ASSERT cannot be used in a function that returns a value.
    auto search = [&](const std::string& text)
    {
        // Without this the end of the previous search would satisfy the wait below at once.
        recorder.Clear();
        EXPECT_TRUE(tags.SearchLabelFiles(&camera, Pointers(records), text));
        EXPECT_TRUE(WaitFor([&] { return recorder.Ended(); }));
        std::vector<Rekmo::CPlaybackFile*> files;
        EXPECT_TRUE(tags.GetFiles(files));
        std::vector<std::string> names;
        for (const Rekmo::CPlaybackFile* file : files)
        {
            names.push_back(file->GetFileName());
        }
        return names;
    };
    // A tag inserted without a name is called after its own time, here "2026-12-14 10:00:02".
    const std::string defaultName =
        QDateTime::fromSecsSinceEpoch(At(14, 10, 0, 2)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    EXPECT_THAT(search(""), ElementsAre("gate", defaultName, "door"));
    // The text matches anywhere in a name, and "door" is the one name that contains "oo".
    EXPECT_THAT(search("oo"), ElementsAre("door"));

    // Tag indexes refer to the result of the latest search. The one for "oo" left a single entry,
    // so the full list is fetched again before entries 0 and 2 are used.
    search("");
    EXPECT_TRUE(tags.ModifyLabelFile(0, "front gate"));
    EXPECT_TRUE(tags.DeleteLabelFiles(2));
    // The first call removed entry 2, "door", and two entries are left, so the same index is now
    // out of range.
    EXPECT_FALSE(tags.DeleteLabelFiles(2));
    EXPECT_FALSE(tags.ModifyLabelFile(5, "none"));
    EXPECT_THAT(search(""), ElementsAre("front gate", defaultName));
    // Looks at the tags kept for the device's channel itself, to show that the changes went beyond
    // the search result.
    const std::vector<RekmoSim::Tag> stored = RekmoSim::Tags(kAddress, kPort, 1);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "front gate");
    // Without record files there is nothing to search in, and the call is refused instead of
    // succeeding with no tags.
    EXPECT_FALSE(tags.SearchLabelFiles(&camera, {}, ""));
}

TEST_F(RekmoTest, InitialisationAndDigest)
{
    EXPECT_TRUE(Rekmo::InitRekmo(nullptr, nullptr, nullptr));
    EXPECT_TRUE(RekmoSim::IsInitialised());
    Rekmo::UninitRekmo();
    EXPECT_FALSE(RekmoSim::IsInitialised());
    EXPECT_THAT(Journal::Names(), ElementsAre("InitRekmo", "UninitRekmo"));

    std::string digest;
    // The expected text is the well-known SHA-256 test value for "abc", as 64 lowercase hex
    // digits. With 2 as the last argument the call is refused.
    ASSERT_TRUE(Rekmo::SHAEncrypt(digest, "abc", 1));
    EXPECT_EQ(digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_FALSE(Rekmo::SHAEncrypt(digest, "abc", 2));
}
} // namespace

namespace
{
TEST_F(RekmoPlaybackTest, AStartAfterTheLastFileStartsAtItsEndAndCompletes)
{
    Rekmo::PlaybackParam param;
    // An hour after the beginning, far past the end at second 12. A start is moved back to that
    // end and completes at once, whereas SetPlaybackTime refuses the same time.
    param.lStartTime = At(14, 11);
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE));
    const Rekmo::CPlaybackObserver::Param complete = m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_COMPLETE);
    EXPECT_EQ(complete.iCurPlayFileIndex, 1);
    EXPECT_EQ(complete.stFileInfo.tEndTime, At(14, 10, 0, 12));
    EXPECT_FALSE(m_playback.IsPlaybacking());
}

TEST_F(RekmoPlaybackTest, AReverseStartAtTheLargestTimePlaysFromTheEnd)
{
    Rekmo::PlaybackParam param;
    // The largest unsigned 32-bit number lies beyond the files and is cut down to the end of the
    // last one, second 12, from where the reverse run begins.
    param.lStartTime = 4294967295L;
    ASSERT_TRUE(m_playback.StartReversePlayback(param));
    EXPECT_EQ(m_playback.GetOSDTime(), At(14, 10, 0, 12));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_STARTED));
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_STARTED).iCurPlayFileIndex, 1);
    EXPECT_TRUE(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_STARTED).bReverse);
}

// Each refused call answers false with the injected error, changes nothing and reports nothing.
TEST_F(RekmoPlaybackTest, AnInjectedRefusalLeavesThePlaybackAsItWas)
{
    Rekmo::PlaybackParam param;
    param.lStartTime = At(14, 10);
    // From here on the named call fails with the given error; passing 0 lifts the refusal again.
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", 17);
    EXPECT_FALSE(m_playback.StartSequencePlayback(param));
    EXPECT_EQ(DAXO_GetLastError(), 17u);
    EXPECT_FALSE(m_playback.IsPlaybacking());
    RekmoSim::RefusePlaybackCall("StartSequencePlayback", 0);
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    ASSERT_TRUE(m_playback.SetSpeedTo(-4)); // the files do not end while the test runs
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_STARTED));

    struct Refusal
    {
        const char* call;
        std::function<bool()> run;
    };
    // Declared outside the table because the lambdas below capture them by reference.
    unsigned int width = 0;
    unsigned int height = 0;
    const Refusal refusals[] = {
        {"Pause", [&] { return m_playback.Pause(true); }},
        {"SetSpeedTo", [&] { return m_playback.SetSpeedTo(2); }},
        {"Frame", [&] { return m_playback.Frame(); }},
        {"Snapshot", [&] { return m_playback.Snapshot(); }},
        {"StartClips", [&] { return m_playback.StartClips(); }},
        {"OpenSound", [&] { return m_playback.OpenSound(); }},
        {"SetVolume", [&] { return m_playback.SetVolume(5); }},
        {"GetPictureSize", [&] { return m_playback.GetPictureSize(width, height); }},
        {"SetDisplayRegion", [&] { return m_playback.SetDisplayRegion(0.0F, 0.0F, 0.5F, 0.5F); }},
        {"DisplayOnAnotherWindow", [&] { return m_playback.DisplayOnAnotherWindow(1, m_widget.winId(), true); }},
    };
    // Paused, so that the time stands and no report of the files' own comes meanwhile; the pause's report is
    // awaited, so no report of an earlier call is still on its way.
    ASSERT_TRUE(m_playback.Pause(true));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_PAUSED));
    // Marks the history before the refused calls. The entry at this index will be the first report
    // made after it.
    const std::size_t reports = m_recorder.Params().size();
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.call);
        RekmoSim::RefusePlaybackCall(refusal.call, 23);
        EXPECT_FALSE(refusal.run());
        EXPECT_EQ(DAXO_GetLastError(), 23u);
        // Lifted within the loop, so that each round refuses one call and the later Pause(false)
        // gets through.
        RekmoSim::RefusePlaybackCall(refusal.call, 0);
    }
    // None of the refused calls may leave a trace: still paused, no frame mode, clip or sound, and
    // the speed is still -4, not 2.
    EXPECT_TRUE(m_playback.IsPause());
    EXPECT_FALSE(m_playback.IsFrame());
    EXPECT_FALSE(m_playback.IsClips());
    EXPECT_FALSE(m_playback.IsOpenSound());
    EXPECT_EQ(m_playback.GetSpeed(), -4);
    // A report that a refused call would have made would come before this one.
    ASSERT_TRUE(m_playback.Pause(false));
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_PAUSE_ENDED));
    const std::vector<int> states = m_recorder.States();
    ASSERT_GT(states.size(), reports);
    EXPECT_EQ(states[reports], Rekmo::CPlaybackObserver::PLAYBACK_PAUSE_ENDED);
}

TEST_F(RekmoPlaybackTest, ARaisedStateIsReportedFromTheLibraryThread)
{
    // Nothing plays here: the state is raised from outside and still reaches the recorder, because
    // SetParams has been called.
    RekmoSim::NotifyPlaybacks(Rekmo::CPlaybackObserver::PLAYBACK_ENCRYPTED);
    ASSERT_TRUE(StateFollows(Rekmo::CPlaybackObserver::PLAYBACK_ENCRYPTED));
    EXPECT_EQ(m_recorder.Last(Rekmo::CPlaybackObserver::PLAYBACK_ENCRYPTED).stCamera.strCameraName, "1_Hall");
    for (std::thread::id thread : m_recorder.Threads())
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(RekmoPlaybackTest, TheRegionZoomsThePictureAndAnotherWindowShowsItToo)
{
    unsigned int width = 0;
    unsigned int height = 0;
    EXPECT_FALSE(m_playback.GetPictureSize(width, height));
    EXPECT_FALSE(m_playback.DisplayOnAnotherWindow(1, m_widget.winId(), true)); // nothing plays
    Rekmo::PlaybackParam param;
    param.lStartTime = At(14, 10);
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    // Paused so that the picture stands still; otherwise the pixel comparisons below could differ
    // merely because time went on.
    ASSERT_TRUE(m_playback.Pause(true));
    ASSERT_TRUE(m_playback.GetPictureSize(width, height));
    EXPECT_EQ(width, 320u);
    EXPECT_EQ(height, 240u);

    // Reference shot of the unzoomed picture, taken once the sampled point is no longer black. If
    // that never happens, the last shot is returned and the comparisons below decide.
    const QImage whole = [&]
    {
        QImage shot;
        WaitFor(
            [&]
            {
                shot = m_widget.grab().toImage();
                return shot.pixel(60, 100) != QColor(Qt::black).rgb();
            });
        return shot;
    }();
    EXPECT_FALSE(m_playback.SetDisplayRegion(0.5F, 0.5F, 0.2F, 0.8F)); // inverted
    // The values are left, top, right and bottom as parts of the picture. The window point (60,
    // 100) then shows the picture point (30, 170) instead of its own.
    ASSERT_TRUE(m_playback.SetDisplayRegion(0.0F, 0.5F, 0.5F, 1.0F));
    // The lower left quarter fills the window: the bars are twice as wide.
    ASSERT_TRUE(WaitFor([&] { return m_widget.grab().toImage().pixel(60, 100) != whole.pixel(60, 100); }));
    // Four times -1 removes the zoom and brings back the whole picture.
    ASSERT_TRUE(m_playback.SetDisplayRegion(-1.0F, -1.0F, -1.0F, -1.0F));
    ASSERT_TRUE(WaitFor([&] { return m_widget.grab().toImage().pixel(60, 100) == whole.pixel(60, 100); }));

    QWidget other;
    other.resize(160, 120);
    ASSERT_TRUE(m_playback.DisplayOnAnotherWindow(2, other.winId(), true));
    // The extra window gets a surface of its own, which disappears again when the same call is
    // made with false.
    EXPECT_EQ(Surfaces(other), 1);
    ASSERT_TRUE(m_playback.DisplayOnAnotherWindow(2, other.winId(), false));
    EXPECT_EQ(Surfaces(other), 0);
    ASSERT_TRUE(m_playback.GetPictureSize(width, height));
    EXPECT_EQ(width, 320u); // still the main window's
}

// Players stop their window's own painting while video runs; the pictures go on.
TEST_F(RekmoPlaybackTest, PicturesGoOnWhileTheWindowStopsItsUpdates)
{
    m_widget.show();
    // Stops Qt from painting the window, so the draw calls counted below have to come from the
    // library's own drawing.
    m_widget.setUpdatesEnabled(false);
    // Atomic, so the count holds whichever thread runs the draw function.
    std::atomic<int> draws{0};
    ASSERT_TRUE(
        m_playback.RegisterDrawFun([](int, void*, void* user) { ++*static_cast<std::atomic<int>*>(user); }, &draws, 0));
    CScopeGuard unregisterDraw([&] { m_playback.RegisterDrawFun(nullptr, nullptr, 0); });
    Rekmo::PlaybackParam param;
    ASSERT_TRUE(m_playback.StartSequencePlayback(param));
    ASSERT_TRUE(WaitFor([&] { return draws > 3; }));
    // The library must not have switched the window's updates back on to get its pictures drawn.
    EXPECT_FALSE(m_widget.updatesEnabled());
}
} // namespace
