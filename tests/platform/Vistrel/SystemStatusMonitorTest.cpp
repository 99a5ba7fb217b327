// System status monitor: usage from fixture /proc files, free space and the two warnings.

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDir>
#include <QtCore/QMap>

#include <filesystem>
#include <memory>

namespace
{
// Feeds the status monitor with small copies of the kernel's files in the test's own folder and
// calls OnSampleTimer() by hand, so no test waits for a timer. CPU and network usage come from the
// difference between two samples, while memory needs only one. Free disk space comes through a
// reader that tests replace with a map. The fixture counts both warning signals, which are
// expected once per crossing of a limit. The last test runs a monitor on the real machine.
constexpr qint64 kMiB = 1024 * 1024;

class SystemStatusMonitorTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, as PathOf() is used right after it. The two paths are only
        // names until a test writes files there.
        CAppFolderTest::SetUp();
        m_monitor = std::make_unique<CSystemStatusMonitor>();
        m_monitor->SetProcPath(QString::fromStdString(PathOf("proc")));
        m_monitor->SetNetClassPath(QString::fromStdString(PathOf("net")));
        QObject::connect(m_monitor.get(), &CSystemStatusMonitor::SignalMemoryNotEnough, [this] { ++m_memoryWarnings; });
        QObject::connect(m_monitor.get(), &CSystemStatusMonitor::SignalRecordSpaceNotEnough,
                         [this] { ++m_recordWarnings; });
    }
    void TearDown() override
    {
        // The monitor goes before the base class tears the folder down, and before the counters
        // its connections write to.
        m_monitor.reset();
        CAppFolderTest::TearDown();
    }

    void WriteProc(const std::string& stat, int memAvailablePercent, const std::string& netDev, double uptime)
    {
        // The caller supplies the total "cpu" line. The cpu0 and intr lines follow as in a real
        // file and must not disturb the result.
        WriteFile("proc/stat", stat + "\ncpu0 1 2 3 4 5 6 7 8\nintr 1 2 3\n");
        // The total is 8000000 kB, so one percent is 80000 kB: 25 gives 2000000 kB available and
        // 75 percent used. MemFree stays at a fixed low value; computing from it would give about
        // 98 percent.
        WriteFile("proc/meminfo", "MemTotal:        8000000 kB\nMemFree:          100000 kB\nMemAvailable:    " +
                                      std::to_string(80000 * memAvailablePercent) + " kB\n");
        WriteFile("proc/net/dev", "Inter-|   Receive                                                |  Transmit\n"
                                  " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
                                  "errs drop fifo colls carrier compressed\n" +
                                      netDev);
        // The uptime serves as the clock for network rates: 100 in the first sample and 110 in the
        // second make 10 seconds, with no real waiting.
        WriteFile("proc/uptime", std::to_string(uptime) + " 12345.67\n");
    }

    static std::string NetLine(const std::string& name, unsigned long long rx, unsigned long long tx)
    {
        // Received bytes are the first number after the name and sent bytes the ninth, so seven
        // filler values stand between them.
        return "  " + name + ": " + std::to_string(rx) + " 10 0 0 0 0 0 0 " + std::to_string(tx) + " 10 0 0 0 0 0 0\n";
    }

    std::unique_ptr<CSystemStatusMonitor> m_monitor;
    int m_memoryWarnings = 0;
    int m_recordWarnings = 0;
};

// Each case shares the first sample and differs in the second. In "busy", user time grows by 150,
// system by 50, idle by 200 and I/O wait by 100: 200 of 500 ticks, so 40 percent, with I/O wait
// counted as idle.
TEST_F(SystemStatusMonitorTest, UsageComesFromTheDifferenceOfTwoSamples)
{
    struct Case
    {
        const char* name;
        std::string stat2;
        std::string net2;
        bool eth0Speed; // eth0 reports 100 Mbit/s
        int cpu, mem, net;
    };
    // The loopback interface has to stay out of the link total. If it counted as 1000 Mbit/s, the
    // "busy" case would give 5 and not 60.
    const std::string lo = NetLine("lo", 900000000, 900000000);
    const Case cases[] = {
        // 200 of 500 ticks busy; 75 MB in 10 s is 60 Mbit/s of 100.
        {"busy", "cpu  250 0 150 900 200 0 0 0 0 0", lo + NetLine("eth0", 50000000, 25000000), true, 40, 75, 60},
        // An interface without a speed counts as 1000 Mbit/s: 60 of 1100.
        {"unknown speed", "cpu  250 0 150 900 200 0 0 0 0 0",
         lo + NetLine("eth0", 50000000, 25000000) + NetLine("wlan0", 0, 0), true, 40, 75, 5},
        {"over the link", "cpu  600 0 100 700 100 0 0 0 0 0", NetLine("eth0", 500000000, 0), true, 100, 75, 100},
        {"counters went back", "cpu  50 0 50 300 100 0 0 0 0 0", NetLine("eth0", 0, 0), true, 0, 75, 0},
        {"nothing busy", "cpu  100 0 100 900 100 0 0 0 0 0", NetLine("eth0", 0, 0), false, 0, 75, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Written again for each case, because the case before left its second sample in these
        // files.
        WriteProc("cpu  100 0 100 700 100 0 0 0 0 0", 25, lo + NetLine("eth0", 0, 0) + NetLine("wlan0", 0, 0), 100.0);
        if (row.eth0Speed)
        {
            WriteFile("net/eth0/speed", "100\n");
        }
        m_monitor->SetProcPath(QString::fromStdString(PathOf("proc"))); // starts afresh
        m_monitor->OnSampleTimer();
        // One sample has nothing to be compared with, so both rates are 0, while memory is known
        // at once.
        EXPECT_EQ(m_monitor->GetCpuUsage(), 0);
        EXPECT_EQ(m_monitor->GetNetUsage(), 0);
        EXPECT_EQ(m_monitor->GetMemUsage(), 75);

        WriteProc(row.stat2, 25, row.net2, 110.0);
        m_monitor->OnSampleTimer();
        EXPECT_EQ(m_monitor->GetCpuUsage(), row.cpu);
        EXPECT_EQ(m_monitor->GetMemUsage(), row.mem);
        // "over the link" moves 500 MB in 10 s, or 400 Mbit/s on a link of 100, and is held at
        // 100. Counters that went back give 0 and not a negative value.
        EXPECT_EQ(m_monitor->GetNetUsage(), row.net);
        // Removes the speed file, so that a case without one doesn't find the file of the case
        // before.
        std::filesystem::remove_all(PathOf("net"));
    }
}

// Samples twice, so the comparison with an earlier sample is reached without files too. Unknown
// memory reads as 0 percent used and raises no warning.
TEST_F(SystemStatusMonitorTest, MissingFilesGiveZero)
{
    m_monitor->OnSampleTimer();
    m_monitor->OnSampleTimer();
    EXPECT_EQ(m_monitor->GetCpuUsage(), 0);
    EXPECT_EQ(m_monitor->GetMemUsage(), 0);
    EXPECT_EQ(m_monitor->GetNetUsage(), 0);
    EXPECT_EQ(m_memoryWarnings, 0);
}

TEST_F(SystemStatusMonitorTest, MemoryWarningComesOncePerCrossing)
{
    // The warning comes at 5 percent available, stays quiet at 4, is armed again by 50 and comes
    // back at 10. So 10 percent already counts as low and 15 does not.
    const struct
    {
        int availablePercent;
        int warnings;
    } steps[] = {{15, 0}, {5, 1}, {4, 1}, {50, 1}, {10, 2}, {9, 2}};
    for (const auto& step : steps)
    {
        WriteProc("cpu  1 1 1 1 1 1 1 1", step.availablePercent, "", 1.0);
        m_monitor->OnSampleTimer();
        EXPECT_EQ(m_monitor->GetMemUsage(), 100 - step.availablePercent);
        EXPECT_EQ(m_memoryWarnings, step.warnings) << "available " << step.availablePercent;
    }
}

TEST_F(SystemStatusMonitorTest, RecordSpaceWarningComesOncePerCrossing)
{
    QMap<QString, qint64> freeSpace;
    // The map is captured by reference, so a step changes the free space just by writing to it. A
    // folder not in the map gives -1.
    m_monitor->SetFreeSpaceReader([&freeSpace](const QString& folder) { return freeSpace.value(folder, -1); });
    const QString records = QString::fromStdString(PathOf("records"));
    // The folder has to exist, since a missing one is judged by a folder above it, for which the
    // map has no entry.
    std::filesystem::create_directories(PathOf("records"));
    m_monitor->SetRecordPath(records.toStdString());

    // The limit itself is enough: 1024 MiB passes and arms the warning again, and 1023 MiB brings
    // the second one. The step from 500 to 400 stays below the limit and adds none.
    const struct
    {
        qint64 free;
        bool enough;
        int warnings;
    } steps[] = {{2048 * kMiB, true, 0},
                 {500 * kMiB, false, 1},
                 {400 * kMiB, false, 1},
                 {1024 * kMiB, true, 1},
                 {1023 * kMiB, false, 2}};
    for (const auto& step : steps)
    {
        freeSpace[records] = step.free;
        m_monitor->OnSampleTimer();
        EXPECT_EQ(m_monitor->IsRecordSapceEnough(), step.enough) << step.free / kMiB << " MiB";
        EXPECT_EQ(m_recordWarnings, step.warnings) << step.free / kMiB << " MiB";
    }
}

TEST_F(SystemStatusMonitorTest, EachKindHasItsOwnMinimumAndFolder)
{
    QMap<QString, qint64> freeSpace;
    m_monitor->SetFreeSpaceReader([&freeSpace](const QString& folder) { return freeSpace.value(folder, -1); });
    // The map finds a folder by its exact text, so the path is cleaned to match the form the
    // reader is asked with.
    const QString target = QDir::cleanPath(OxelGUIToolkit::GetTargetPath());
    std::filesystem::create_directories(PathOf("pictures"));
    const QString pictures = QString::fromStdString(PathOf("pictures"));
    // 200 MiB lies between the two minimums: enough for snapshots, too little for recordings. 50
    // MiB is too little for either.
    freeSpace[target] = 200 * kMiB;
    freeSpace[pictures] = 50 * kMiB;

    // Until folders are set, the target folder is judged.
    EXPECT_TRUE(m_monitor->IsSnapshotSpaceEnough());
    EXPECT_FALSE(m_monitor->IsRecordSapceEnough());

    m_monitor->SetSnapshotPath(pictures.toStdString());
    EXPECT_FALSE(m_monitor->IsSnapshotSpaceEnough());
    EXPECT_TRUE(m_monitor->IsSnapshotSpaceEnoughForPath(target.toStdString()));
    EXPECT_FALSE(m_monitor->IsRecordSpaceEnoughForPath(target.toStdString()));
    // A folder not made yet is judged by the folder it will be made in.
    EXPECT_FALSE(m_monitor->IsSnapshotSpaceEnoughForPath(PathOf("pictures/2026/12")));
    EXPECT_TRUE(m_monitor->IsSnapshotSpaceEnoughForPath(PathOf("new/folder")));
    // The new value counts in the very next question without a sample between, so the path checks
    // read free space when asked.
    freeSpace[target] = 2048 * kMiB;
    EXPECT_TRUE(m_monitor->IsRecordSpaceEnoughForPath(PathOf("new/folder")));
}

// Sets no paths, so the system's own files are read. Only memory must be above 0: after a single
// sample the two rates have no difference to work with.
TEST_F(SystemStatusMonitorTest, TheMachineItselfGivesValuesInRange)
{
    CSystemStatusMonitor monitor;
    monitor.OnSampleTimer();
    for (const int value : {monitor.GetCpuUsage(), monitor.GetMemUsage(), monitor.GetNetUsage()})
    {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
    }
    EXPECT_GT(monitor.GetMemUsage(), 0);
}
} // namespace
