// The recorder edition's log search thread against the simulated recorder and a real Local database.
#include "ui/LocalLog/KelvaLogSearchThread.h"

#include "logical/Local/OperationLogSession.h"
#include "ui/LocalLog/LogRows.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <tuple>

namespace Tessel::test
{
namespace
{
// Runs the recorder log search worker against a simulated device and a real local database, and
// checks what reaches the GUI thread. A test seeds both sources with SetLogs and InsertOperations,
// creates the thread, attaches a CPieceProbe and starts the search. The probe collects each batch
// of rows and, unless built to hold, answers with StartNow so that the worker goes on, until
// SignalOver ends the wait. The fixture supplies the login handle and the time range. The journal
// of device calls shows which searches were opened.
const char kAddress[] = "192.0.2.11";
using Piece = std::tuple<int, int, int>; // rows, position reached, batch size

// Takes the pieces on the GUI thread, owns their rows and lets the worker go on unless told to hold.
class CPieceProbe : public QObject
{
public:
    // Build the probe before StartThread: a piece emitted while nothing is connected is lost
    // together with its rows.
    explicit CPieceProbe(CKelvaLogSearchThread& thread, bool release = true) : m_thread(thread), m_release(release)
    {
        // Qt looks up the argument types of a queued call by their registered name. Without this
        // the rows could not cross from the worker to the GUI thread.
        qRegisterMetaType<QList<OxelGUIToolkit::CTreeViewItem*>>("QList<CTreeViewItem*>");
        // With this as the context object the lambda runs in the probe's thread, and the
        // connection ends with the probe, which the tests declare after the thread and so destroy
        // first.
        connect(&thread, &CKelvaLogSearchThread::SignalSetLogInfoToView, this,
                [this](QList<OxelGUIToolkit::CTreeViewItem*> rows, int position, int total)
                {
                    pieces.emplace_back(rows.size(), position, total);
                    this->rows.append(rows);
                    if (m_release)
                    {
                        // Without this call the worker stays blocked after the piece; the holding
                        // probe relies on that.
                        m_thread.StartNow();
                    }
                });
        connect(&thread, &CKelvaLogSearchThread::SignalOver, this, [this] { ++overs; });
    }
    ~CPieceProbe() override { qDeleteAll(rows); }
    bool WaitOver() { return tessel::test::WaitFor([this] { return overs > 0; }, std::chrono::seconds(240)); }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (const OxelGUIToolkit::CTreeViewItem* row : rows)
        {
            texts << row->GetText(column);
        }
        return texts;
    }

    std::vector<Piece> pieces;
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    int overs = 0;

private:
    CKelvaLogSearchThread& m_thread;
    bool m_release;
};

// Counts add up over all searches of a test until Journal::Clear is called.
int Count(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class KelvaLogSearchTest : public CLogSearchFixture
{
protected:
    void SetUp() override
    {
        CLogSearchFixture::SetUp();
        DaxoSim::Reset();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device device;
        device.address = kAddress;
        device.userName = "admin";
        device.password = "Device.Test-1";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iLogin = DAXO_Login_V30(kAddress, 8000, "admin", "Device.Test-1", &info);
        ASSERT_GE(m_iLogin, 0);
        m_start = Time(0);
        m_end = Time(1000000);
        // Cleared last, so that the device calls of the setup do not show up in a test's counts.
        Journal::Clear();
    }
    void TearDown() override
    {
        DaxoSim::Reset();
        CLogSearchFixture::TearDown();
    }
    // Rules, operations and the search range are all given as seconds from BaseTime(), which makes
    // their times comparable.
    DAXO_TIME Time(time_t offset) const
    {
        DAXO_TIME time{};
        Tamber::TimeUtil::TimeT2DVRTime(BaseTime() + offset, time);
        return time;
    }
    DaxoSim::LogRule Rule(unsigned int count, time_t offset = 0) const
    {
        DaxoSim::LogRule rule;
        rule.count = count;
        rule.first = BaseTime() + offset;
        rule.ipv4 = "192.0.2.50";
        return rule;
    }
    void SetLogs(std::vector<DaxoSim::LogRule> first, std::vector<DaxoSim::LogRule> second, unsigned int batch = 1000,
                 int refuseOpen = 0)
    {
        DaxoSim::DeviceLogs logs;
        logs.rules[DaxoSim::LogKind::FirstPass] = std::move(first);
        logs.rules[DaxoSim::LogKind::SecondPass] = std::move(second);
        logs.batch = batch;
        logs.refuseOpen = refuseOpen;
        // Address and port must match those used for the login in SetUp, or the search would not
        // meet these logs.
        DaxoSim::SetDeviceLogs(kAddress, 8000, logs);
    }
    // One search to its end, every piece released.
    void Search(CPieceProbe& probe, CKelvaLogSearchThread& thread, int login = -2)
    {
        // -2 selects the fixture's login. -1 cannot serve for that, because one test passes it as
        // the login to search with.
        thread.SetQueryInfo(login == -2 ? m_iLogin : login, &m_start, &m_end);
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(thread.StartThread());
        ASSERT_TRUE(probe.WaitOver());
    }

    int m_iLogin = -1;
    DAXO_TIME m_start{};
    DAXO_TIME m_end{};
};

TEST_F(KelvaLogSearchTest, AFirstPassCycleArrivesInPiecesAndThePassesFollowInOrder)
{
    SetLogs({Rule(7200)}, {Rule(3, 50000)}, 3600);
    InsertOperations(2, BaseTime() + 100);
    CKelvaLogSearchThread thread;
    CPieceProbe probe(thread);
    Search(probe, thread);
    // The position runs within one pass and starts again with the next. The 7,200 rows arrive as
    // 5,000 and 2,200, reaching 5,000 and then 7,200; the second pass and the local pass follow
    // with 3 and 2.
    EXPECT_THAT(probe.pieces,
                ::testing::ElementsAre(Piece(5000, 5000, 7200), Piece(2200, 7200, 7200), Piece(3, 3, 3), Piece(2, 2, 2)));
    ASSERT_EQ(probe.rows.size(), 7205);
    const OxelGUIToolkit::CTreeViewItem* local = probe.rows.last();
    EXPECT_EQ(local->GetText(1), "Operation");
    EXPECT_EQ(local->GetText(4), "admin");
    // Two operations start at second 100, so the last row is the one at 101.
    EXPECT_EQ(local->GetText(0), OccurTimeText(BaseTime() + 101));
    EXPECT_EQ(probe.rows.first()->GetText(5), "192.0.2.50");
    EXPECT_EQ(probe.rows.first()->GetData(7, LogRole::ToolTip).toString(), probe.rows.first()->GetText(7));
    EXPECT_FALSE(probe.rows.first()->GetData(2, LogRole::MajorType).isValid());
    // The second pass searches from the search's own start.
    bool secondFromStart = false;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // rfind from position 0 is a prefix test: the arguments must begin with the login, 1 and
        // the start time. One matching call is enough.
        secondFromStart |= entry.name == "DAXO_FindDVRLog_V30" &&
                           entry.args.rfind(std::to_string(m_iLogin) + ", 1, " + OccurTimeText(BaseTime()).toStdString(), 0) == 0;
    }
    EXPECT_TRUE(secondFromStart);
    EXPECT_EQ(probe.overs, 1);
}

TEST_F(KelvaLogSearchTest, NinetyThousandEntriesAreTakenOverThePassesAndNoMore)
{
    struct Case
    {
        unsigned int first;
        unsigned int second;
        int lastSecond; // rows of the second pass
    };
    // 90,001 first pass entries fill the cap of 90,000 alone, leaving 0 for the second pass.
    // 89,998 leave room for 2 of its 5 entries. Either way the three operations stay out.
    for (const Case& item : {Case{90001, 5, 0}, Case{89998, 5, 2}})
    {
        SCOPED_TRACE(item.first);
        SetLogs({Rule(item.first)}, {Rule(item.second, 200000)});
        // Both rounds share one database, so the operations of the first round must go before new
        // ones are inserted.
        ASSERT_TRUE(Execute("DELETE FROM OperationLog"));
        InsertOperations(3, BaseTime() + 300000);
        CKelvaLogSearchThread thread;
        CPieceProbe probe(thread);
        Search(probe, thread);
        ASSERT_EQ(probe.rows.size(), 90000);
        // Nothing of the local pass; the second pass only up to the cap.
        EXPECT_EQ(probe.Column(4).count("admin"), 0);
        const QString secondPass = OccurTimeText(BaseTime() + 200000);
        const QStringList times = probe.Column(0);
        EXPECT_EQ(std::count_if(times.begin(), times.end(), [&](const QString& time) { return time >= secondPass; }),
                  item.lastSecond);
    }
}

TEST_F(KelvaLogSearchTest, WithoutReleaseTheWorkerWaitsUntilStopped)
{
    // 6,000 rows are more than one piece of 5,000, so a second piece is still due when the worker
    // is held.
    SetLogs({Rule(6000)}, {}, 10000);
    CKelvaLogSearchThread thread;
    CPieceProbe probe(thread, false);
    thread.SetQueryInfo(m_iLogin, &m_start, &m_end);
    ASSERT_TRUE(thread.StartThread());
    ASSERT_TRUE(tessel::test::WaitFor([&] { return !probe.pieces.empty(); }));
    // Another start is refused while it waits.
    EXPECT_FALSE(thread.StartThread());
    QElapsedTimer held;
    held.start();
    // Events are handled for 300 ms so that a second piece or an early end would be delivered and
    // noticed.
    while (held.elapsed() < 300)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(probe.pieces.size(), 1u);
    EXPECT_EQ(probe.overs, 0);
    EXPECT_TRUE(thread.isRunning());
    // Stop has to wake the held worker, which then reports its end without sending the other 1,000
    // rows.
    thread.Stop();
    ASSERT_TRUE(probe.WaitOver());
    EXPECT_EQ(probe.pieces.size(), 1u);
    EXPECT_EQ(probe.rows.size(), 5000);
}

TEST_F(KelvaLogSearchTest, ARefusedFirstOpenOrANegativeLoginSearchesNothingElse)
{
    SetLogs({Rule(10)}, {Rule(10, 500)}, 1000, 1);
    InsertOperations(3, BaseTime() + 100);
    {
        CKelvaLogSearchThread thread;
        CPieceProbe probe(thread);
        Search(probe, thread);
        EXPECT_TRUE(probe.rows.isEmpty());
        // One refused open is the only device search: the second pass is not tried, nor are the
        // three local operations listed.
        EXPECT_EQ(Count("DAXO_FindDVRLog_V30"), 1);
    }
    Journal::Clear();
    CKelvaLogSearchThread thread;
    CPieceProbe probe(thread);
    Search(probe, thread, -1);
    EXPECT_TRUE(probe.rows.isEmpty());
    EXPECT_EQ(Count("DAXO_FindDVRLog_V30"), 0);
}

TEST_F(KelvaLogSearchTest, HostsAndOperatorsReadAsTheRecorderKeepsThem)
{
    DaxoSim::LogRule first = Rule(1);
    first.ipv4 = "0.0.0.0";
    first.ipv6 = "fe80::1";
    first.netUser = "ABCDEFGHIJKLMNOP";
    first.panelUser = "local";
    first.channels = {0};
    DaxoSim::LogRule second = first;
    second.first += 10;
    second.channels = {2};
    SetLogs({first}, {second});
    CKelvaLogSearchThread thread;
    CPieceProbe probe(thread);
    Search(probe, thread);
    ASSERT_EQ(probe.rows.size(), 2);
    // With an IPv4 address of all zeros, the first pass row shows the IPv6 address, while the
    // second pass row keeps 0.0.0.0.
    EXPECT_EQ(probe.rows[0]->GetText(5), "fe80::1");
    EXPECT_EQ(probe.rows[1]->GetText(5), "0.0.0.0");
    EXPECT_EQ(probe.rows[0]->GetText(3), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(probe.rows[0]->GetText(4), "local");
    // No recorder device names the channels.
    EXPECT_EQ(probe.rows[1]->GetText(6), "");
}

TEST_F(KelvaLogSearchTest, OperationRowsCarryTheirFilesAndNoEntryOfASecondIsLost)
{
    SetLogs({Rule(1)}, {});
    ASSERT_TRUE(tessel::OperationLogSession::Begin());
    tessel::OperationLogStruct snapshot = Operation(BaseTime() + 10);
    snapshot.PictureFileID = 7;
    snapshot.ElementID = 3;
    tessel::OperationLogStruct clip = Operation(BaseTime() + 11);
    clip.VideoFileID = 9;
    InsertOperation(snapshot);
    InsertOperation(clip);
    InsertOperation(Operation(BaseTime() + 12));
    ASSERT_TRUE(tessel::OperationLogSession::Commit());
    // 2,500 entries of one second cross the local batch of 2,000.
    InsertOperations(2500, BaseTime() + 20, 2500);
    CKelvaLogSearchThread thread;
    CPieceProbe probe(thread);
    Search(probe, thread);
    // One device entry comes first, then the three single operations in time order at rows 1 to 3,
    // then the 2,500.
    ASSERT_EQ(probe.rows.size(), 1 + 3 + 2500);
    const OxelGUIToolkit::CTreeViewItem* picture = probe.rows[1];
    EXPECT_FALSE(picture->GetData(8, LogRole::ActionIcon).toString().isEmpty());
    EXPECT_EQ(picture->GetData(8, LogRole::PictureFileID).toUInt(), 7u);
    // The snapshot was given no video file, and its row then carries 0xFFFFFFFF rather than 0.
    EXPECT_EQ(picture->GetData(8, LogRole::VideoFileID).toUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(picture->GetData(8, LogRole::ElementID).toUInt(), 3u);
    EXPECT_EQ(probe.rows[2]->GetData(8, LogRole::VideoFileID).toUInt(), 9u);
    EXPECT_FALSE(probe.rows[3]->GetData(8, LogRole::ActionIcon).isValid());
    EXPECT_FALSE(probe.rows[3]->GetData(8, LogRole::PictureFileID).isValid());
    EXPECT_EQ(probe.Column(0).filter(OccurTimeText(BaseTime() + 20)).size(), 2500);
}
} // namespace
} // namespace Tessel::test
