// The search thread's page searches and face cut-out, and the download thread's end.

#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"

#include <Journal/Journal.h>
#include <Rekmo/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <atomic>

namespace tessel::test
{
namespace
{
using Tessel::CSearchThread;

// Runs a CSearchThread against the simulated devices and records its error signals. One thread
// object can be run several times, and each run starts with an empty record.
class CSearchThreadTest : public CPictureSearchWorldTest
{
protected:
    // Runs the thread to its end, the error signal recorded; false when it did not end in time.
    bool RunToEnd(CSearchThread& thread)
    {
        m_errors.clear();
        // The connection is direct, so the lambda runs on the emitting thread. A queued call would
        // not be delivered in time, because the test's thread sits in wait() and processes no
        // events. m_errors is read only after wait() has returned, so the two threads do not touch
        // it together.
        const QMetaObject::Connection connection = QObject::connect(
            &thread, &CSearchThread::SignalErrorStop, &thread, [this](int kind) { m_errors.push_back(kind); },
            Qt::DirectConnection);
        thread.start();
        const bool ended = thread.wait(30000);
        // Without this a second run of the same thread object would record each error twice.
        QObject::disconnect(connection);
        return ended;
    }
    std::vector<int> m_errors;
};

TEST_F(CSearchThreadTest, EachKindRunsOnePageSearchWithAnEngineOfItsOwn)
{
    struct Case
    {
        int kind;
        RekmoSim::PictureRoad road;
        const char* call;
        // The kinds differ in the type of their search description and in the getter for their
        // results, so both steps are held as functions and the loop below stays the same for all.
        std::function<void(CSearchThread&, std::vector<ICamera*>)> set;
        std::function<std::size_t(const CSearchThread&)> results;
    };
    // Kinds 1 and 4 make the same search call and fill the same face results; they differ in the
    // description they are given and in the road the simulator answers on.
    const std::vector<Case> cases = {
        {1, RekmoSim::PictureRoad::FaceORVIX, "SearchFCImageOnce",
         [](CSearchThread& t, std::vector<ICamera*> c)
         { t.SetParams(1, 2, c, Cravel::FCRecognitionSearchDescriptionXML{std::string()}); },
         [](const CSearchThread& t)
         {
             std::vector<Rekmo::FCImageInfo> out;
             t.GetSearchFaceData(out);
             return out.size();
         }},
        {2, RekmoSim::PictureRoad::Human, "SearchHumanImageOnce",
         [](CSearchThread& t, std::vector<ICamera*> c)
         { t.SetParams(2, 2, c, Cravel::HumanRecognitionSearchDescriptionXML{std::string()}); },
         [](const CSearchThread& t)
         {
             std::vector<Rekmo::HumanImageInfo> out;
             t.GetSearchHumanData(out);
             return out.size();
         }},
        {3, RekmoSim::PictureRoad::VehicleORVIX, "SearchVehicleORVIXImageOnce",
         [](CSearchThread& t, std::vector<ICamera*> c)
         { t.SetParams(3, 2, c, Cravel::VehicleRecognitionSearchDescriptionXML{std::string()}); },
         [](const CSearchThread& t)
         {
             std::vector<Rekmo::VehicleORVIXImageInfo> out;
             t.GetSearchVehicleData(out);
             return out.size();
         }},
        {4, RekmoSim::PictureRoad::FaceJson, "SearchFCImageOnce",
         [](CSearchThread& t, std::vector<ICamera*> c)
         { t.SetParams(4, 2, c, Cravel::CaptureSearchDescription{std::string()}); },
         [](const CSearchThread& t)
         {
             std::vector<Rekmo::FCImageInfo> out;
             t.GetSearchFaceData(out);
             return out.size();
         }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.kind);
        RekmoSim::PictureAnswer answer;
        // The count is per camera and the world has two, so 20 means forty results, of which a
        // page keeps 25. The later 5 means ten, which fit.
        answer.perCamera = 20;
        RekmoSim::SetPictureAnswer(kAddress, kPort, each.road, answer);
        // Cleared for each kind, since kinds 1 and 4 share a call name and the check below expects
        // exactly one call.
        Journal::Clear();
        CSearchThread thread;
        each.set(thread, Cameras());
        EXPECT_EQ(thread.GetPage(), 2);
        ASSERT_TRUE(RunToEnd(thread));
        EXPECT_TRUE(m_errors.empty());
        EXPECT_TRUE(thread.IsSuccess());
        EXPECT_EQ(each.results(thread), 25u) << "forty found, the first 25 kept";
        EXPECT_EQ(JournalCalls(each.call).size(), 1u);

        // A search with fewer results keeps those only.
        answer.perCamera = 5;
        RekmoSim::SetPictureAnswer(kAddress, kPort, each.road, answer);
        // The same object runs again. Ten results and not 35 show that a run replaces the earlier
        // results instead of adding to them.
        ASSERT_TRUE(RunToEnd(thread));
        EXPECT_EQ(each.results(thread), 10u);

        // A failing search: the kind in the signal, no results, success kept from before.
        answer.failCode = 23;
        RekmoSim::SetPictureAnswer(kAddress, kPort, each.road, answer);
        ASSERT_TRUE(RunToEnd(thread));
        // One signal, and it carries the kind of the search, not the device's error code 23. The
        // results are emptied, so nothing of the earlier page can be taken for the answer.
        EXPECT_EQ(m_errors, std::vector<int>{each.kind});
        EXPECT_EQ(each.results(thread), 0u);
        EXPECT_TRUE(thread.IsSuccess());
    }
}

TEST_F(CSearchThreadTest, AnUnknownKindEndsWithoutSearchOrSignal)
{
    // SetParams is not called, so the run meets a kind that has no search. It ends normally, but
    // success stays false and no error is signalled.
    CSearchThread thread;
    ASSERT_TRUE(RunToEnd(thread));
    EXPECT_TRUE(m_errors.empty());
    EXPECT_FALSE(thread.IsSuccess());
    EXPECT_TRUE(JournalCalls("SearchFCImageOnce").empty());
}

TEST_F(CSearchThreadTest, DestroyingTheThreadDuringASearchWaitsForIt)
{
    RekmoSim::PictureAnswer answer;
    // The delay keeps the search busy while the object is destroyed further down.
    answer.delayMs = 300;
    RekmoSim::SetPictureAnswer(kAddress, kPort, RekmoSim::PictureRoad::Human, answer);
    auto thread = std::make_unique<CSearchThread>();
    thread->SetParams(2, 1, Cameras(), Cravel::HumanRecognitionSearchDescriptionXML{std::string()});
    thread->start();
    // Destroying a thread that has not started would prove nothing, so the test first waits until
    // it runs.
    ASSERT_TRUE(WaitFor([&] { return thread->isRunning(); }));
    // Qt aborts the program when a running QThread is destroyed. The destructor therefore has to
    // wait for the search, and reaching the next line is the whole check.
    thread.reset();
    SUCCEED();
}

// The cut-out runs from x - w to x + 2w, held within 0 and 1. For x 0.4 and w 0.1 that is 0.3 to
// 0.6, or 300 pixels from column 300.
TEST(CSearchThreadCutOut, TheFaceIsWidenedByOneFaceSizeWithinThePicture)
{
    struct Case
    {
        const char* name;
        float x, w;
        int left, width; // of a 1000 pixel wide picture
    };
    // At the left edge 0.05 - 0.1 is held at 0 and the cut ends at 0.25. At the right edge 0.8 +
    // 0.3 is held at 1 and the cut starts at 0.65. The last two cases sit exactly on the limits:
    // 0.25 - 0.25 = 0, and 0.5 + 2 * 0.25 = 1.
    const std::vector<Case> cases = {
        {"room on both sides", 0.4f, 0.1f, 300, 300},
        {"near the left edge", 0.05f, 0.1f, 0, 250},
        {"near the right edge", 0.8f, 0.15f, 650, 350},
        {"wider than the room", 0.05f, 0.5f, 0, 1000},
        {"x equal to w counts as room on the left", 0.25f, 0.25f, 0, 750},
        {"s + 2d = 1 counts as no room on the right", 0.5f, 0.25f, 250, 750},
    };
    // Each pixel tells its column (red and green) and its row (blue, halved), so a cut-out tells where it began.
    QImage picture(1000, 500, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            // Column 300 is stored as red 44 and green 1, which reads back as 44 + 256 = 300. The
            // row is halved to fit one byte: the last row, 499, becomes 249.
            picture.setPixel(x, y, qRgb(x % 256, x / 256, y / 2));
        }
    }
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const QImage cut = CSearchThread::NewGetSubFaceImage(picture, each.x, 0.4f, each.w, 0.1f);
        // An ASSERT, since a null image has no pixel (0, 0) to read.
        ASSERT_FALSE(cut.isNull());
        const QRgb origin = cut.pixel(0, 0);
        // The products are single-precision before they are truncated.
        EXPECT_NEAR(qRed(origin) + 256 * qGreen(origin), each.left, 1);
        // The vertical values are the same in all cases: of 500 rows the cut starts at 0.3, row
        // 150, and is 0.3 high, again 150. The tolerance is 2 because halving the row may lose one
        // on top of the truncation.
        EXPECT_NEAR(qBlue(origin) * 2, 150, 2) << "top 0.4 - 0.1";
        EXPECT_NEAR(cut.width(), each.width, 1);
        EXPECT_NEAR(cut.height(), 150, 1);
    }
    // The two refusals differ: a face reaching outside gives back the whole picture, while a face
    // of no size gives a null image.
    const QImage whole = CSearchThread::NewGetSubFaceImage(picture, 0.51f, 0.4f, 0.5f, 0.1f);
    EXPECT_EQ(whole.size(), picture.size()) << "x + w = 1.01 reaches outside: the picture itself";
    EXPECT_TRUE(CSearchThread::NewGetSubFaceImage(picture, 0.5f, 0.5f, 0.0f, 0.0f).isNull()) << "no minimum size";
}

// Adds nothing to the world with its cameras; it only gives the download tests a suite name of
// their own.
class CDownloadThreadTest : public CPictureSearchWorldTest
{
};

TEST_F(CDownloadThreadTest, TheThreadEndsByItselfWithTheExportsResult)
{
    // The process id in the name keeps test processes that run side by side from using the same
    // file.
    const QString written =
        QDir::temp().filePath(QStringLiteral("tessel-i93-%1.xls").arg(QCoreApplication::applicationPid()));
    // Removes the file on every way out, including an ASSERT that ends the test early. The path is
    // captured by value.
    CScopeGuard remove([written] { QFile::remove(written); });
    struct Case
    {
        const char* name;
        QByteArray content; // empty: no file
        bool stopAtOnce;
        float result;
        int progress;
    };
    const std::vector<Case> cases = {
        {"a written package", "rows", false, 1.0f, 1},
        {"no package", "", false, 0.0f, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The file of the first case would otherwise still be there for the second, which expects
        // to find none.
        QFile::remove(written);
        if (!each.content.isEmpty())
        {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(each.content);
        }
        Tessel::DownloadThread thread;
        thread.SetDownloadParma(26, 25, &Camera(1), written);
        // The direct connection counts on the download thread, hence the atomic.
        std::atomic<int> progress{0};
        QObject::connect(
            &thread, &Tessel::DownloadThread::SignalsProcess, &thread,
            [&](float percent)
            {
                EXPECT_EQ(percent, 100.0f);
                ++progress;
            },
            Qt::DirectConnection);
        thread.start();
        // Nothing here calls stop(), so wait() returns true only if run() comes to its own end.
        ASSERT_TRUE(thread.wait(30000)) << "the thread ends by itself";
        EXPECT_EQ(thread.GetDownloadResult(), each.result);
        EXPECT_EQ(progress, each.progress);
    }
}

// The file written beforehand plays the device's answer. If it names a package URL, the thread
// goes on to fetch that package; otherwise the answer is taken as the package. A fetch that does
// not complete must leave the file byte for byte as it was.
TEST_F(CDownloadThreadTest, AnAnswerNamingItsPackageURLIsReplacedOnlyByTheWholePackage)
{
    const QString written =
        QDir::temp().filePath(QStringLiteral("tessel-package-%1.xls").arg(QCoreApplication::applicationPid()));
    CScopeGuard remove([written] { QFile::remove(written); });
    struct Case
    {
        const char* name;
        QByteArray answer;
        bool stopAfterReading;
        float result;
        std::vector<float> progress;
    };
    // The progress tells how far a case got: 10 means that the answer was read and its URL
    // accepted, 100 that the package is there, and an empty list that the URL was refused before
    // any fetch. The results are 1 for done, 0 for failed and 2 for cancelled.
    const std::vector<Case> cases = {
        // Nothing listens on port 1 of the loopback: the fetch fails at once.
        {"an unreachable package", "ExportAlarmResult\nurl=http://127.0.0.1:1/dataPackage?count=1\n", false, 0.0f,
         {10.0f}},
        {"a file URL", "url=file:///etc/passwd\n", false, 0.0f, {}},
        {"a URL without host", "url=http:///dataPackage\n", false, 0.0f, {}},
        {"a cancel once the answer is read", "url=http://127.0.0.1:1/dataPackage\n", true, 2.0f, {10.0f}},
        {"an answer that is the package", "Number\tDevice\n1\tOffice\n", false, 1.0f, {100.0f}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        {
            // The inner block closes the file, and so flushes it, before the thread opens the same
            // path.
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(each.answer);
        }
        Tessel::DownloadThread thread;
        thread.SetDownloadParma(1, 1000, &Camera(1), written);
        // Filled on the download thread through the direct connection and read only after wait(),
        // so it needs no lock.
        std::vector<float> progress;
        QObject::connect(
            &thread, &Tessel::DownloadThread::SignalsProcess, &thread,
            [&](float percent)
            {
                progress.push_back(percent);
                if (each.stopAfterReading)
                {
                    // Called from inside the signal, so the cancel is in place before the thread
                    // goes on to the fetch. That fetch could not succeed either; the result 2
                    // instead of 0 shows that the cancel takes precedence.
                    thread.stop();
                }
            },
            Qt::DirectConnection);
        thread.start();
        ASSERT_TRUE(thread.wait(30000));
        EXPECT_EQ(thread.GetDownloadResult(), each.result);
        EXPECT_EQ(progress, each.progress);
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), each.answer) << "a failed or cancelled fetch keeps the device's answer";
    }
}

// Two things are told apart: the return value says whether there is a "url=" line at all, and url
// is filled only if that line holds an acceptable address. True with an empty url therefore means
// a package was named but refused, and false means the answer itself is the content.
TEST_F(CDownloadThreadTest, OnlyAnHttpURLLineNamesAPackage)
{
    struct Case
    {
        QByteArray answer;
        bool named;
        QString url;
    };
    const std::vector<Case> cases = {
        {"device=Office\nurl=http://10.0.0.2:80/dataPackage?count=25\r\n", true,
         "http://10.0.0.2:80/dataPackage?count=25"},
        {"url=https://host/p\n", true, "https://host/p"},
        {"url=ftp://host/p\n", true, ""},
        {"url=\n", true, ""},
        {"device=Office\ncount=25\n", false, ""},
        {"", false, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.answer.toStdString());
        // Starts with a text that no case expects, which shows that url is overwritten every time,
        // also when the function returns false. The first case also shows that the line's \r is
        // not part of the URL.
        QString url = "left";
        EXPECT_EQ(Tessel::DownloadThread::PackageUrl(each.answer, url), each.named);
        EXPECT_EQ(url, each.url);
    }
}

TEST_F(CDownloadThreadTest, ANullCameraKeepsTheEarlierParameters)
{
    Tessel::DownloadThread thread;
    thread.SetDownloadParma(1, 1000, &Camera(1), "a.xls");
    // The null camera makes the whole call void. Range and path must stay as well, or the new
    // range would be downloaded from the earlier camera into the new file.
    thread.SetDownloadParma(1001, 2000, nullptr, "b.xls");
    EXPECT_EQ(thread.GetFirst(), 1);
    EXPECT_EQ(thread.GetSecond(), 1000);
    EXPECT_EQ(thread.GetCamera(), &Camera(1));
    EXPECT_EQ(thread.GetPath(), "a.xls");
}
} // namespace
} // namespace tessel::test
