/*
 * Runs the face alarm search over stored alarms and a simulated storage server, and checks which
 * rows come back, which picture a row carries and when a next search may start. SetUp logs in to
 * the simulated server and puts that login into the device manager as "srv", the name the picture
 * test's alarms give for their storage server. Search() runs one search and waits for its end, so
 * alarms must be inserted before it. The last test drives the search object itself, with a log
 * appender that holds back the search thread. Simulator, interface set and root logger outlive a
 * test, so changes to them are undone.
 */
#include "ui/LocalLog/ClientLog/FcLogSearchObject.h"

#include "logical/InterfaceSet.h"
#include "ui/LocalLog/LogRows.h"

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Tessel::test
{
namespace
{
constexpr tessel::Alarm::AlarmType kFaceComparison = static_cast<tessel::Alarm::AlarmType>(100103);
constexpr tessel::Alarm::AlarmType kFaceSnap = static_cast<tessel::Alarm::AlarmType>(100101);

// Holds the search thread in its closing log line, after it has told its end, for at most a second, so that
// a test can ask for the next search while that thread is still running.
class CClosingLineHold : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }
    std::atomic<bool> reached{false};

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        if (event->getRenderedMessage().find("search log finished.") == std::string::npos)
        {
            return;
        }
        // Set before the wait, so a test that sees it knows the thread has come to this call.
        reached = true;
        std::unique_lock<std::mutex> lock(m_mutex);
        // Nothing in this class signals the condition, so it is the timeout that lets the thread
        // go on.
        m_released.wait_for(lock, std::chrono::seconds(1));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
};

class FcLogSearchTest : public CLogSearchFixture
{
protected:
    void SetUp() override
    {
        CLogSearchFixture::SetUp();
        DaxoSim::Reset();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device server;
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.address = "192.0.2.90";
        server.userName = "admin";
        server.password = "Storage.Test-1";
        DaxoSim::AddDevice(server);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30("192.0.2.90", 8000, "admin", "Storage.Test-1", &info);
        ASSERT_GE(login, 0);
        m_manager.AddDevice("srv", login);
        // A login of -1 marks a device the manager knows but that is not logged in; its picture
        // must become the placeholder.
        m_manager.AddDevice("srv-offline", -1);
        // The interface set gets a pointer to a member of this fixture, so TearDown has to take it
        // out before the fixture dies.
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_manager);
        QImage face(40, 30, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        face.save(&buffer, "PNG");
        DaxoSim::AddPicture("pic://face", std::vector<unsigned char>(png.begin(), png.end()));
        // These four bytes download without an error code and then fail to decode; their count
        // comes back as "ImageSize :4" in the error line.
        DaxoSim::AddPicture("pic://junk", {1, 2, 3, 4});
    }
    void TearDown() override
    {
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        DaxoSim::Reset();
        CLogSearchFixture::TearDown();
    }

    SearchEnd Search(tessel::Alarm::AlarmType type, const std::string& guid = {}, const std::string& name = {},
                     const std::string& detail = {})
    {
        CFcLogSearchObject search;
        CSearchProbe<CFcLogSearchObject> probe(search);
        std::vector<unsigned int> users{1};
        EXPECT_TRUE(search.StartSearchLog(BaseTime(), BaseTime() + 100, users, type, guid, name, detail));
        return probe.Wait();
    }

    tessel::test::CFakeNorvDeviceManager m_manager{"norv"};
};

TEST_F(FcLogSearchTest, TheTypeAndTextFiltersPickTheAlarms)
{
    const time_t base = BaseTime();
    tessel::AlarmLogStruct first = Alarm(1, base);
    first.DeviceGUID = "dev-a";
    first.DetailInfo = "Similarity 91";
    tessel::AlarmLogStruct second = Alarm(2, base + 1);
    second.DeviceGUID = "dev-b";
    second.DeviceName = "Yard DVR";
    second.DetailInfo = "Similarity 75";
    tessel::AlarmLogStruct snap = Alarm(3, base + 2);
    snap.LogType = kFaceSnap;
    ASSERT_TRUE(Execute("BEGIN"));
    for (const auto& entry : {first, second, snap})
    {
        InsertAlarm(entry);
    }
    ASSERT_TRUE(Execute("COMMIT"));

    EXPECT_EQ(Search(kFaceComparison).rows.size(), 2);
    EXPECT_EQ(Search(kFaceSnap).rows.size(), 1);
    const SearchEnd byGUID = Search(kFaceComparison, "dev-b");
    ASSERT_EQ(byGUID.rows.size(), 1);
    EXPECT_EQ(byGUID.rows[0]->GetText(3), "Yard DVR");
    EXPECT_EQ(Search(kFaceComparison, {}, "Lobby").rows.size(), 1);
    // The filter matches a part of the text: "91" finds "Similarity 91" and leaves out "Similarity
    // 75".
    const SearchEnd byDetail = Search(kFaceComparison, {}, {}, "91");
    ASSERT_EQ(byDetail.rows.size(), 1);
    EXPECT_EQ(byDetail.rows[0]->GetText(6), "Similarity 91");
    EXPECT_EQ(byDetail.rows[0]->GetData(1, LogRole::DetailInfo).toString(), "Similarity 91");
    // A search that finds nothing ends with an error notice, not with an empty result alone.
    EXPECT_EQ(Search(kFaceComparison, {}, {}, "absent").errors, 1);
}

struct PictureCase
{
    const char* name;
    std::string url;
    std::string server;
    bool picture;      // the downloaded picture, not the placeholder
    bool enumTypeLine; // the "enumType" error line
    bool downloadLine; // the download error line
    const char* part1;
    const char* part2;
    const char* part3;
};

TEST_F(FcLogSearchTest, EachRowGetsItsFirstPictureOrThePlaceholder)
{
    // A URL that cannot be fetched for want of a login gives the enumType line alone; data that
    // arrives but is no picture gives both lines. An alarm without a URL is no error: it gets the
    // placeholder and no line.
    const PictureCase cases[] = {
        {"one picture", "pic://face", "srv", true, false, false, "pic://face", "", ""},
        {"four parts", "pic://face##pic://b##pic://c##pic://d", "srv", true, false, false, "pic://face", "pic://b",
         "pic://c"},
        {"no storage server", "pic://face", "", false, true, false, "pic://face", "", ""},
        {"server not logged in", "pic://face", "srv-offline", false, true, false, "pic://face", "", ""},
        {"data that is no picture", "pic://junk", "srv", false, true, true, "pic://junk", "", ""},
        {"no URL", "", "srv", false, false, false, "", "", ""},
    };
    const time_t base = BaseTime();
    for (const PictureCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Each case inserts its alarm with ID 1 and expects a single row, so the one of the case
        // before must go first.
        ASSERT_TRUE(Execute("DELETE FROM AlarmLog"));
        tessel::AlarmLogStruct alarm = Alarm(1, base);
        alarm.PictureUrl = entry.url;
        alarm.StorageServerGUID = entry.server;
        InsertAlarm(alarm);
        tessel::test::CLogCapture log;
        const SearchEnd end = Search(kFaceComparison);
        ASSERT_EQ(end.rows.size(), 1);
        const OxelGUIToolkit::CTreeViewItem* row = end.rows[0];
        const QImage picture = row->GetData(1, Qt::DecorationRole).value<QImage>();
        // Picture and placeholder are both 90 x 90, so the size cannot tell them apart; the
        // display role can, being set only beside a downloaded picture.
        EXPECT_EQ(picture.size(), QSize(90, 90));
        EXPECT_EQ(row->GetData(1, Qt::DisplayRole).isValid(), entry.picture);
        EXPECT_EQ(row->GetData(1, LogRole::PictureUrl).toString().toStdString(), entry.url);
        EXPECT_EQ(row->GetData(1, LogRole::PictureUrl1).toString(), entry.part1);
        EXPECT_EQ(row->GetData(1, LogRole::PictureUrl2).toString(), entry.part2);
        EXPECT_EQ(row->GetData(1, LogRole::PictureUrl3).toString(), entry.part3);
        EXPECT_EQ(row->GetData(2, LogRole::ElementID).toUInt(), 1u);
        EXPECT_EQ(row->GetText(4), OccurTimeText(base));
        bool enumType = false;
        bool download = false;
        for (const tessel::test::LogLine& line : log.LinesAt("ERROR"))
        {
            // Searching with rfind from position 0 tests for a prefix. With an empty URL the
            // prefix ends at "strUrl :", so then a line for whatever URL would count.
            enumType |= line.message.rfind("CFcLogSearchThread enumType :100103, strUrl :" + entry.url, 0) == 0;
            download |= line.message.rfind("CFcLogSearchThread iErrorCode: 0, guidStorageServer :srv, ImageSize :4, "
                                           "strUrl :pic://junk",
                                           0) == 0;
        }
        EXPECT_EQ(enumType, entry.enumTypeLine);
        EXPECT_EQ(download, entry.downloadLine);
    }
}
TEST_F(FcLogSearchTest, ASearchAskedForWhileTheLastOneIsStillEndingStarts)
{
    ASSERT_TRUE(Execute("BEGIN"));
    InsertAlarm(Alarm(1, BaseTime()));
    ASSERT_TRUE(Execute("COMMIT"));
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    const log4cxx::LevelPtr level = root->getLevel();
    const auto hold = std::make_shared<CClosingLineHold>();
    root->setLevel(log4cxx::Level::getAll());
    root->addAppender(hold);
    // Declared before the search, so it runs after the search and its probe are destroyed, and
    // also when an ASSERT leaves the test early.
    const tessel::test::CScopeGuard restore(
        [&]
        {
            root->removeAppender(hold);
            root->setLevel(level);
        });

    CFcLogSearchObject search;
    CSearchProbe<CFcLogSearchObject> probe(search);
    std::vector<unsigned int> users{1};
    ASSERT_TRUE(search.StartSearchLog(BaseTime(), BaseTime() + 100, users, kFaceComparison, {}, {}, {}));
    // The rows are handed over to the caller, who deletes them; a second call therefore counts
    // only rows that came since.
    const auto takeRows = [&search]
    {
        QList<OxelGUIToolkit::CTreeViewItem*> rows;
        search.GetLogSearchData(rows);
        const int count = rows.size();
        qDeleteAll(rows);
        return count;
    };
    // The end is told before the closing line is logged, so both are awaited: only then is the
    // thread known to be held.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return probe.Current().overs == 1 && hold->reached; }));
    EXPECT_EQ(takeRows(), 1);
    // The end was told, the thread has not returned yet: the next search must not be refused for it.
    EXPECT_TRUE(search.StartSearchLog(BaseTime(), BaseTime() + 100, users, kFaceComparison, {}, {}, {}));
    EXPECT_TRUE(tessel::test::WaitFor([&] { return probe.Current().overs == 2; }));
    search.StopSearchLog();
    EXPECT_EQ(takeRows(), probe.Current().overs == 2 ? 1 : 0);
}

} // namespace
} // namespace Tessel::test
