// The target picture saver: which tasks write which files (name, bytes, cut), the free-space rule on the picture
// folder's volume, names that stay inside the picture folder, the bounded queue and the pool's stop.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPool.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPoolTask.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicTask.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <limits>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tessel::test
{
namespace
{
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
constexpr Tamber::U_LARGE_PART kTwoGiB = 2147483648ULL;

// Four quadrants: red, green, blue, white.
QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            if (right || bottom)
            {
                image.setPixel(x, y, !bottom ? qRgb(0, 255, 0) : !right ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

struct Task
{
    QString folder;
    QString name;
    QByteArray bytes;
    tessel::AlarmPictureRect rect;
};

class MixTargetSavePicTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_pictures = QString::fromStdString(PathOf("pictures"));
        ASSERT_TRUE(QDir().mkpath(m_pictures));
        MixTargetSavePicTask::SetDriveSpaceQuery(
            [this](const std::string& path, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_queried.push_back(path);
                total = m_free.load() * 2;
                free = m_free;
                return m_queryResult.load();
            });
        m_saver = MixTargetSavePicMgr::Instance();
        m_saver->SetSavePic(true);
        m_saver->SetPicPath(m_pictures);
    }

    // The worker is joined before the query it calls goes.
    void TearDown() override
    {
        delete OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Current();
        MixTargetSavePicTask::SetDriveSpaceQuery(nullptr);
        CAppFolderTest::TearDown();
    }

    static MixTargetSavePicParam Param(const Task& task)
    {
        MixTargetSavePicParam param;
        param.strFolder = task.folder;
        param.strFileName = task.name;
        param.pPicBuf = task.bytes.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(task.bytes.data());
        param.dwPicLen = static_cast<std::uint32_t>(task.bytes.size());
        param.struRect = task.rect;
        return param;
    }

    // The task as the worker runs it, here on the test's thread.
    static void Run(const Task& task) { MixTargetSavePicTask(Param(task)).run(); }

    // Through the saver and its worker.
    void Add(const Task& task) { m_saver->AddItem(Param(task)); }

    // The one worker runs tasks in order: once a last file exists, every task queued before it has finished.
    void Drain()
    {
        const QString marker = QStringLiteral("drain%1").arg(++m_drains);
        Add({QStringLiteral("drain"), marker, QByteArray("x"), {}});
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(m_pictures + "/drain/" + marker + ".jpg"); }));
    }

    // Files of the folder under the pictures, in name order.
    QStringList Files(const QString& folder) const
    {
        return QDir(m_pictures + "/" + folder).entryList(QDir::Files, QDir::Name);
    }

    QByteArray Content(const QString& relative) const
    {
        QFile file(m_pictures + "/" + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_pictures;
    MixTargetSavePicMgr* m_saver = nullptr;
    std::mutex m_mutex;
    std::vector<std::string> m_queried;
    std::atomic<Tamber::U_LARGE_PART> m_free{100 * kTwoGiB};
    std::atomic<int> m_queryResult{0};
    int m_drains = 0;
};

struct WriteCase
{
    const char* name;
    std::vector<Task> tasks;
    QStringList files; // in the case's folder
};

TEST_F(MixTargetSavePicTest, EachTaskWritesItsFileOrNothing)
{
    const QByteArray picture = Jpeg(64, 48);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const WriteCase cases[] = {
        {"one picture", {{"a", "Face_Sub_1", picture, {}}}, {"Face_Sub_1.jpg"}},
        {"three of one name",
         {{"b", "x", picture, {}}, {"b", "x", picture, {}}, {"b", "x", picture, {}}},
         {"x.jpg", "x1.jpg", "x2.jpg"}},
        {"an empty name", {{"c", "", picture, {}}}, {}},
        {"no bytes", {{"d", "x", QByteArray(), {}}}, {}},
        {"undecodable bytes with a rectangle", {{"e", "x", QByteArray("not a picture"), {0.1F, 0.1F, 0.5F, 0.5F}}}, {}},
        {"a NaN counts as 0", {{"f", "x", picture, {nan, 0.0F, 0.5F, 0.5F}}}, {"x.jpg"}},
        {"a huge rectangle is clamped, and the cut it asks for cannot be made",
         {{"g", "x", picture, {0, 0, 1e30F, 1}}},
         {}},
        {"a folder field is one folder", {{"h/deep/er", "x", picture, {}}}, {}},
        {"a cut that truncates to no pixels", {{"i", "x", picture, {0.5F, 0.5F, 0.001F, 0.001F}}}, {}},
        {"a cut of no width", {{"j", "x", picture, {0.5F, 0.5F, 0.0F, 0.5F}}}, {}},
    };
    for (const WriteCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const Task& task : c.tasks)
        {
            Run(task);
        }
        EXPECT_EQ(Files(c.tasks.front().folder), c.files);
    }
    EXPECT_EQ(Files("h_deep_er"), QStringList{"x.jpg"});
    EXPECT_EQ(Content("a/Face_Sub_1.jpg"), picture);
    QImage nanCut;
    ASSERT_TRUE(nanCut.loadFromData(Content("f/x.jpg")));
    EXPECT_EQ(nanCut.size(), QSize(32, 24));
    EXPECT_EQ(nanCut.pixelColor(5, 5).red() > 200, true);
}

TEST_F(MixTargetSavePicTest, AllZeroRectanglesWriteTheBytesAndOthersACutAtQuality50)
{
    Run({"raw", "x", QByteArray("plain text"), {}});
    const QByteArray small = Jpeg(64, 48);
    Run({"whole", "x", small, {0.0F, 0.0F, 1.0F, 1.0F}});
    const QByteArray large = Jpeg(1920, 1080);
    Run({"quarter", "x", large, {0.5F, 0.5F, 0.5F, 0.5F}});
    EXPECT_EQ(Content("raw/x.jpg"), QByteArray("plain text"));

    const QByteArray whole = Content("whole/x.jpg");
    EXPECT_NE(whole, small); // re-encoded
    QImage wholeImage;
    ASSERT_TRUE(wholeImage.loadFromData(whole, "JPEG"));
    EXPECT_EQ(wholeImage.size(), QSize(64, 48));
    // The same encoding as the cut at quality 50 gives.
    QImage source;
    ASSERT_TRUE(source.loadFromData(small));
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    source.copy(0, 0, 64, 48).save(&buffer, "JPEG", 50);
    EXPECT_EQ(whole, expected);

    QImage quarter;
    ASSERT_TRUE(quarter.loadFromData(Content("quarter/x.jpg"), "JPEG"));
    EXPECT_EQ(quarter.size(), QSize(960, 540));
    const QColor inside = quarter.pixelColor(480, 270);
    EXPECT_GT(inside.red(), 200);
    EXPECT_GT(inside.green(), 200);
    EXPECT_GT(inside.blue(), 200); // the white bottom-right quadrant
}

TEST_F(MixTargetSavePicTest, SavingOffAndMissingFolderOrSpaceWriteNothing)
{
    const QByteArray picture = Jpeg(32, 32);
    m_saver->SetSavePic(false);
    Add({"off", "x", picture, {}});
    m_saver->SetSavePic(true);
    Drain();

    m_free = kTwoGiB;
    Run({"exactly", "x", picture, {}});
    m_free = kTwoGiB - 1;
    Run({"short", "x", picture, {}});
    m_free = 100 * kTwoGiB;
    m_queryResult = -1;
    Run({"failed", "x", picture, {}});
    m_queryResult = 0;
    m_saver->SetPicPath(QString());
    Run({"nopath", "x", picture, {}});
    m_saver->SetPicPath(m_pictures);

    EXPECT_TRUE(Files("off").isEmpty());
    EXPECT_EQ(Files("exactly"), QStringList{"x.jpg"});
    EXPECT_TRUE(Files("short").isEmpty());
    EXPECT_TRUE(Files("failed").isEmpty());
    EXPECT_FALSE(QDir(QString::fromStdString(PathOf("nopath"))).exists());
    EXPECT_FALSE(QDir(QStringLiteral("/nopath")).exists());
    // The space asked for is that of the picture folder's volume, not of the root.
    std::lock_guard<std::mutex> lock(m_mutex);
    ASSERT_FALSE(m_queried.empty());
    EXPECT_EQ(m_queried.front(), m_pictures.toStdString());
}

TEST_F(MixTargetSavePicTest, ThePictureFolderNotYetMadeIsAskedForByItsNearestAncestor)
{
    const QString missing = m_pictures + "/not/yet";
    m_saver->SetPicPath(missing);
    Run({"cam", "x", Jpeg(16, 16), {}});
    EXPECT_TRUE(QFile::exists(missing + "/cam/x.jpg"));
    std::lock_guard<std::mutex> lock(m_mutex);
    EXPECT_EQ(m_queried.front(), m_pictures.toStdString());
}

TEST_F(MixTargetSavePicTest, DeviceTextsInFolderAndFileNamesStayInsideThePictureFolder)
{
    const QByteArray picture = Jpeg(16, 16);
    Run({"../x", "Plate_A/B_20240131235959_042", picture, {}});
    Run({"..", "..", picture, {}});
    Run({"a\nb", "c\\d", picture, {}});
    EXPECT_EQ(Files("__x"), QStringList{"Plate_A_B_20240131235959_042.jpg"});
    EXPECT_EQ(Files("_"), QStringList{"_.jpg"});
    EXPECT_EQ(Files("a_b"), QStringList{"c_d.jpg"});
    EXPECT_FALSE(QDir(QString::fromStdString(PathOf("x"))).exists());
    EXPECT_EQ(QDir(QString::fromStdString(AppFolder())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"pictures"});
}

TEST_F(MixTargetSavePicTest, AWriteThatFailsHalfWayLeavesNoFile)
{
    // Files of this process may grow to 4 KiB while the case runs.
    struct rlimit saved
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // A write of the process past the limit meanwhile (the test output, when it goes to a file) fails and leaves
    // the standard output stream failed for the cases after this one.
    CScopeGuard restore(
        [&]
        {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
            std::cout.clear();
        });
    Run({"big", "x", QByteArray(10000, 'p'), {}});
    restore.Undo();
    EXPECT_TRUE(Files("big").isEmpty());
}

// Reads what the process writes to standard output while it lives.
class CStdoutPipe
{
public:
    CStdoutPipe()
    {
        std::fflush(stdout);
        std::cout.flush();
        if (pipe(m_fds) == 0)
        {
            m_saved = dup(STDOUT_FILENO);
            dup2(m_fds[1], STDOUT_FILENO);
        }
    }
    ~CStdoutPipe() { Restore(); }
    void Restore()
    {
        if (m_saved >= 0)
        {
            std::cout.flush();
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
            close(m_fds[1]);
            m_saved = -1;
            Read();
            close(m_fds[0]);
            std::cout << m_text << std::flush; // what the process printed meanwhile, as it would have
        }
    }
    // Everything so far, without blocking.
    const std::string& Read()
    {
        char chunk[4096];
        for (;;)
        {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(m_fds[0], &set);
            timeval none{0, 0};
            if (select(m_fds[0] + 1, &set, nullptr, nullptr, &none) <= 0)
            {
                break;
            }
            const ssize_t n = read(m_fds[0], chunk, sizeof(chunk));
            if (n <= 0)
            {
                break;
            }
            m_text.append(chunk, static_cast<std::size_t>(n));
        }
        return m_text;
    }

private:
    int m_fds[2] = {-1, -1};
    int m_saved = -1;
    std::string m_text;
};

TEST_F(MixTargetSavePicTest, The101stPictureWaitsUntilTheWorkerTakesTheQueue)
{
    // The worker is held inside its first task.
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool open = false;
    std::atomic<bool> held{false};
    MixTargetSavePicTask::SetDriveSpaceQuery(
        [&](const std::string&, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)
        {
            held = true;
            std::unique_lock<std::mutex> lock(gateMutex);
            gateOpened.wait(lock, [&] { return open; });
            total = free = 100 * kTwoGiB;
            return 0;
        });
    auto release = [&]
    {
        std::lock_guard<std::mutex> lock(gateMutex);
        open = true;
        gateOpened.notify_all();
    };
    CStdoutPipe out;
    std::thread producer;
    CScopeGuard undo(
        [&]
        {
            release();
            if (producer.joinable())
            {
                producer.join();
            }
            out.Restore();
        });
    QByteArray caller("first");
    Add({"q", "gate", caller, {}});
    ASSERT_TRUE(WaitFor([&] { return held.load(); }));
    caller.fill('X'); // the task holds its own copy
    for (int i = 0; i < 100; ++i)
    {
        Add({"q", QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')), QByteArray("p"), {}});
    }
    std::atomic<bool> returned{false};
    producer = std::thread(
        [&]
        {
            Add({"q", "last", QByteArray("last"), {}});
            returned = true;
        });
    ASSERT_TRUE(WaitFor(
        [&]
        {
            return out.Read().find("full, waiting\xA3\xAC"
                                   "thread id: ") != std::string::npos;
        }));
    EXPECT_FALSE(returned.load());
    release();
    producer.join();
    EXPECT_TRUE(returned.load());
    ASSERT_TRUE(WaitFor([&] { return Files("q").size() == 102; }));
    // A file is listed once made, before its bytes are in.
    EXPECT_TRUE(WaitFor([&] { return Content("q/last.jpg") == QByteArray("last"); }));
    // Drained, the worker waits again: said after the queue was full, not the first time it waited.
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const std::string& text = out.Read();
            const std::size_t full = text.find("full, waiting");
            return full != std::string::npos && text.find("empty,waiting\xA3\xAC"
                                                          "thread id: ",
                                                          full) != std::string::npos;
        }));
    undo.Undo();
    EXPECT_EQ(Content("q/gate.jpg"), QByteArray("first"));
    EXPECT_EQ(Content("q/last.jpg"), QByteArray("last"));
}

struct Counts
{
    std::atomic<int> ran{0};
    std::atomic<int> freed{0};
};

class CCountedTask : public CoxelThreadPoolTask
{
public:
    CCountedTask(Counts& counts, std::vector<int>* order = nullptr, int id = 0)
        : m_counts(counts), m_order(order), m_id(id)
    {
    }
    ~CCountedTask() override { ++m_counts.freed; }
    void run() override
    {
        ++m_counts.ran;
        if (m_order != nullptr)
        {
            m_order->push_back(m_id);
        }
    }

private:
    Counts& m_counts;
    std::vector<int>* m_order;
    int m_id;
};

TEST(CoxelThreadPoolTest, TasksRunInOrderAndAreFreedAndAStopRunsNoneOfThoseWaiting)
{
    Counts counts;
    std::vector<int> order;
    {
        CoxelThreadPool pool(1);
        for (int i = 0; i < 5; ++i)
        {
            pool.QueueTask(new CCountedTask(counts, &order, i));
        }
        ASSERT_TRUE(WaitFor([&] { return counts.freed == 5; }));
    }
    EXPECT_EQ(counts.ran, 5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));

    // No worker takes anything: the waiting tasks are freed unrun, and so is one put after the stop.
    Counts waiting;
    CoxelThreadPool idle(0);
    for (int i = 0; i < 3; ++i)
    {
        idle.QueueTask(new CCountedTask(waiting));
    }
    idle.Stop();
    EXPECT_EQ(waiting.ran, 0);
    EXPECT_EQ(waiting.freed, 3);
    idle.QueueTask(new CCountedTask(waiting));
    EXPECT_EQ(waiting.freed, 4);
    idle.Stop(); // a second stop does nothing
    EXPECT_EQ(waiting.ran, 0);
}

TEST(CoxelThreadPoolTest, APoolDestroyedWithTasksWaitingFreesThem)
{
    Counts counts;
    {
        CoxelThreadPool idle(0);
        idle.QueueTask(new CCountedTask(counts));
        idle.QueueTask(new CCountedTask(counts));
    }
    EXPECT_EQ(counts.ran, 0);
    EXPECT_EQ(counts.freed, 2);
}
} // namespace
} // namespace Tessel::test
