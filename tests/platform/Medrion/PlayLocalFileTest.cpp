#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <Medrion/Medrion.h>
#include <Medrion/PlayLocalFile.h>
#include <Medrion/SimStream.h>
#include <Tamber/Error.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <QWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
using State = Medrion::CPlayLocalFileObserver::StateType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::int64_t kBegin = 1700000000;

class CStates : public Medrion::CPlayLocalFileObserver
{
public:
    void UpdateLocalPlaybackState(StateType state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
        m_threads.push_back(std::this_thread::get_id());
    }
    std::vector<StateType> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    bool Has(StateType state) const
    {
        const auto states = States();
        return std::find(states.begin(), states.end(), state) != states.end();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<StateType> m_states;
    std::vector<std::thread::id> m_threads;
};

class PlayLocalFileTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_file = PathOf("Gate_20231114221320.mp4");
        ASSERT_TRUE(
            MedrionSim::WriteRecordFile(QString::fromStdString(m_file), QStringLiteral("Gate"), kBegin, kBegin + 3));
    }
    std::string m_file;
};

QSize JpegSize(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    return reader.format() == "jpeg" ? reader.read().size() : QSize();
}

TEST_F(PlayLocalFileTest, ReadsTheTimesOfAWrittenFileAndWritesItsCover)
{
    Medrion::CPlayLocalFile player;
    ASSERT_TRUE(player.StartPlay(m_file, nullptr, ""));
    EXPECT_EQ(player.GetBegTime(), kBegin);
    EXPECT_EQ(player.GetEndTime(), kBegin + 3);
    EXPECT_EQ(player.GetRecordTime(), 3u);
    const std::string cover = PathOf("covers/Gate.jpg");
    ASSERT_TRUE(player.SnapshotByCBFunc(cover, Medrion::SNAPSHOT_JPEG));
    EXPECT_EQ(JpegSize(cover), QSize(352, 288));
    player.StopPlay();
    EXPECT_FALSE(player.SnapshotByCBFunc(PathOf("none.jpg"), Medrion::SNAPSHOT_JPEG));

    // The order the record handling keeps: open, read the times, write the cover, stop.
    std::vector<std::string> names;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        names.push_back(entry.args.empty() ? entry.name : entry.name + " " + entry.args);
    }
    EXPECT_THAT(names,
                ElementsAre("CPlayLocalFile::StartPlay " + m_file, "CPlayLocalFile::GetBegTime",
                            "CPlayLocalFile::GetEndTime", "CPlayLocalFile::SnapshotByCBFunc " + cover,
                            "CPlayLocalFile::StopPlay", "CPlayLocalFile::SnapshotByCBFunc " + PathOf("none.jpg")));
    EXPECT_FALSE(player.IsPlay());
    EXPECT_EQ(player.GetBegTime(), 0);
    EXPECT_EQ(player.GetEndTime(), 0);
}

TEST_F(PlayLocalFileTest, FilesThatAreNoRecordsAreRefused)
{
    WriteFile("other.mp4", "not a record");
    Medrion::CPlayLocalFile player;
    for (const std::string& path : {PathOf("other.mp4"), PathOf("missing.mp4"), std::string()})
    {
        SCOPED_TRACE(path);
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(player.StartPlay(path, nullptr, ""));
        EXPECT_NE(Tamber::Error::GetLastError().code, 0);
        EXPECT_FALSE(player.IsPlay());
    }
    EXPECT_FALSE(player.Pause(true));
    EXPECT_FALSE(player.Snapshot(PathOf("x.jpg"), Medrion::SNAPSHOT_JPEG));
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorNoPicture);
    EXPECT_EQ(std::string(Medrion::MedrionLibVersion()).find("Win64"), std::string::npos);
}

TEST_F(PlayLocalFileTest, PlaysAndReportsEachChangeFromItsOwnThread)
{
    Medrion::CPlayLocalFile player;
    CStates states;
    player.RegisterObserver(&states);
    CScopeGuard guard(
        [&]
        {
            player.StopPlay();
            player.SyncUnregisterObserver(&states);
        });

    ASSERT_TRUE(player.StartPlay(m_file, nullptr, ""));
    ASSERT_TRUE(WaitFor([&] { return states.Has(State::STATE_PLAY_START); }));
    ASSERT_TRUE(WaitFor([&] { return player.GetOSDTime() > kBegin; })); // the clock runs

    struct Step
    {
        const char* name;
        std::function<bool()> call;
        State state;
        int speed;
    };
    const Step steps[] = {
        {"fast", [&] { return player.Fast(); }, State::STATE_FAST, 1},
        {"slow", [&] { return player.Slow(); }, State::STATE_SLOW, 0},
        {"slower", [&] { return player.Slow(); }, State::STATE_SLOW, -1},
        {"normal", [&] { return player.Normal(); }, State::STATE_NORMAL, 0},
        {"pause", [&] { return player.Pause(true); }, State::STATE_PAUSE, 0},
        {"resume", [&] { return player.Pause(false); }, State::STATE_RESUME, 0},
        {"frame", [&] { return player.Frame(); }, State::STATE_FRAME, 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        const std::size_t before = states.States().size();
        ASSERT_TRUE(step.call());
        ASSERT_TRUE(WaitFor([&] { return states.States().size() > before; }));
        EXPECT_EQ(states.States()[before], step.state);
        EXPECT_EQ(player.GetPlaySpeed(), step.speed);
    }
    EXPECT_TRUE(player.IsFrame());
    const std::time_t held = player.GetOSDTime();
    ASSERT_TRUE(player.Frame()); // two pictures of half a second each
    ASSERT_TRUE(player.Frame());
    EXPECT_TRUE(player.GetOSDTime() > held || player.GetOSDTime() == kBegin + 3);

    const std::string picture = PathOf("shots/Gate_1.bmp");
    ASSERT_TRUE(player.Snapshot(picture, Medrion::SNAPSHOT_BMP));
    EXPECT_EQ(player.GetLastSnapshotPath(), picture);
    EXPECT_EQ(QImageReader(QString::fromStdString(picture)).format(), "bmp");

    EXPECT_FALSE(player.OpenSound()); // record files carry no sound
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorNoSound);
    EXPECT_TRUE(player.SetDisplayRegion(0, 0, 0, 0));
    EXPECT_TRUE(player.SetDisplayRegion(1, 1, 0, 0));
    EXPECT_FALSE(player.SetDisplayRegion(-0.5f, 0, 2, 1));

    ASSERT_TRUE(player.Normal());
    ASSERT_TRUE(player.SetPlayPos(100));
    ASSERT_TRUE(WaitFor([&] { return states.Has(State::STATE_FILE_END); }));
    EXPECT_EQ(player.GetPlayPos(), 100);

    player.StopPlay();
    const std::vector<State> got = states.States();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), State::STATE_PLAY_STOP); // reported before StopPlay returned
    for (std::thread::id thread : states.Threads())
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    player.SyncUnregisterObserver(&states);
    ASSERT_TRUE(player.StartPlay(m_file, nullptr, ""));
    player.StopPlay();
    EXPECT_EQ(states.States(), got); // nothing after the unregistration returned
}

struct DrawCounter
{
    std::atomic<int> calls{0};
    std::atomic<bool> onGuiThread{true};
    static void Draw(long /*port*/, void* dc, void* user)
    {
        auto* self = static_cast<DrawCounter*>(user);
        self->calls++;
        if (dc == nullptr || QThread::currentThread() != qApp->thread())
        {
            self->onGuiThread = false;
        }
    }
};

TEST_F(PlayLocalFileTest, PaintsThePictureOnAChildOfTheDisplayThatLetsTheMouseThrough)
{
    QWidget display;
    display.resize(352, 288);
    display.show();
    Medrion::CPlayLocalFile player;
    DrawCounter counter;
    CScopeGuard guard([&] { player.StopPlay(); });
    ASSERT_TRUE(player.StartPlay(m_file, reinterpret_cast<void*>(display.winId()), ""));
    player.RegisterDrawFun(&DrawCounter::Draw, &counter);

    ASSERT_EQ(display.findChildren<QWidget*>().size(), 1);
    QWidget* surface = display.findChildren<QWidget*>().front();
    EXPECT_TRUE(surface->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(WaitFor([&] { return counter.calls > 0; }));
    EXPECT_TRUE(counter.onGuiThread);

    // The pattern of the file (its fifth bar, magenta, right of the centre), not an empty frame.
    const auto magenta = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200; };
    const auto magentaRows = [&]
    {
        const QImage shown = display.grab().toImage();
        int rows = 0;
        for (int y = 0; y < shown.height(); ++y)
        {
            rows += magenta(shown.pixel(198, y)) ? 1 : 0;
        }
        return rows;
    };
    ASSERT_TRUE(WaitFor([&] { return magentaRows() > 200; })) << magentaRows(); // the moving band hides a few
    display.resize(704, 576);
    ASSERT_TRUE(WaitFor([&] { return surface->size() == QSize(704, 576); }));

    player.StopPlay();
    EXPECT_TRUE(display.findChildren<QWidget*>().isEmpty());
    const int calls = counter.calls;
    display.repaint();
    EXPECT_EQ(counter.calls, calls); // nothing is drawn after the stop
}
} // namespace
