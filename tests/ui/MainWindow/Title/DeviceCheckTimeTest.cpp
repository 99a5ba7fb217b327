// The batch time synchronisation dialog over fake maker devices and the daily synchronisation worker with a clock
// of the test's own.
#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/ToolsTest.h"

#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/TableView.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Picks the request entries out of the Journal and returns their arguments, which are the GUIDs,
// in the order they were recorded. The tests clear the Journal just before the action they
// measure, so one comparison covers who was asked, how often and in which order.
std::vector<std::string> SyncRequests()
{
    std::vector<std::string> guids;
    for (const auto& entry : Journal::Entries())
    {
        if (entry.name == "DeviceSyncTime::RequestSyncTime")
        {
            guids.push_back(entry.args);
        }
    }
    return guids;
}

// Three devices with a GUID and one without are added here. The base fixture brings one more with
// a GUID, which is why a full synchronisation counts four requests.
class DeviceCheckTimeTest : public CToolsTest
{
protected:
    void AddDevices() override
    {
        GantrelSim::Reset();
        AddDevice("gate", "Gate", 0)->stRecord.strSN = "SN-GATE";
        AddDevice("lobby", "Lobby", 0);
        AddDevice("yard", "Yard", 0);
        // An empty GUID leaves nothing to address a request to. The tests use this device for the
        // path where a ticked or listed device is never asked.
        auto unnamed = AddDevice("", "No GUID", 0);
        (void)unnamed;
    }

    // Finds the view by its object name, so renaming the widget in the dialog breaks every test
    // that goes through here. Use the reference only while the dialog lives.
    static QAbstractItemModel& Rows(CDeviceCheckTimeDialog& dialog)
    {
        return *dialog.findChild<OxelGUIToolkit::CTableView*>("pDeviceView")->model();
    }

    // Ticks the rows of those names.
    static void Tick(QAbstractItemModel& rows, const std::vector<std::string>& names)
    {
        for (int row = 0; row < rows.rowCount(); ++row)
        {
            // Rows are matched by the text of column 0, and a name that no row carries is passed
            // over silently.
            const std::string name = rows.index(row, 0).data().toString().toStdString();
            if (std::find(names.begin(), names.end(), name) != names.end())
            {
                // ASSERT_TRUE leaves just this helper. The calling test is marked failed but runs
                // on.
                ASSERT_TRUE(rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole));
            }
        }
    }
};

TEST_F(DeviceCheckTimeTest, TheDevicesAreListedWithAddressAndSerialNumber)
{
    CDeviceCheckTimeDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Batch SyncTime");
    EXPECT_EQ(dialog.size(), QSize(600, 500));
    QAbstractItemModel& rows = Rows(dialog);
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString(), "IP Address");
    EXPECT_EQ(rows.headerData(2, Qt::Horizontal).toString(), "Device Serial No.");
    // A lower bound, because the base fixture may contribute rows beyond the four added here.
    ASSERT_GE(rows.rowCount(), 4);
    int gate = -1;
    // The row order is not assumed: Gate is looked up by name, and the same pass checks that each
    // box starts unticked.
    for (int row = 0; row < rows.rowCount(); ++row)
    {
        if (rows.index(row, 0).data().toString() == "Gate")
        {
            gate = row;
        }
        EXPECT_EQ(rows.index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
    ASSERT_GE(gate, 0);
    EXPECT_EQ(rows.index(gate, 2).data().toString(), "SN-GATE");
    EXPECT_FALSE(rows.index(gate, 0).data(Qt::DecorationRole).isNull());
}

// A long device name is read whole beside its box and icon, and the address and serial number still fit.
TEST_F(DeviceCheckTimeTest, ALongNameIsShownWholeAndTheOtherColumnsStayInTheList)
{
    AddDevice("help", "Car Park Help Point North Gate", 0)->stRecord.strSN = "SIMHLP0001";
    // The device was added after the fixture's set-up had run, so the listener is taken down and
    // started again over the fakes before the dialog is built.
    Facade()->UninitAlarmListener();
    Facade()->InitAlarmListener(&m_norv, nullptr, nullptr, &m_quelt, nullptr, nullptr);
    CDeviceCheckTimeDialog dialog(nullptr);
    dialog.show();
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("pDeviceView");
    ASSERT_NE(view, nullptr);
    // Column widths are settled only once the view is laid out, so the measuring waits until it is
    // visible.
    ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
    // Qt's table and tree views redeclare sizeHintForColumn as protected. Through the base class
    // it is public.
    QAbstractItemView& cells = *view;
    EXPECT_GE(view->columnWidth(0), cells.sizeHintForColumn(0));
    EXPECT_GE(view->columnWidth(1), cells.sizeHintForColumn(1));
    // The last column enters with the width it needs, not the width it has: the first two as laid
    // out plus that need must fit the viewport.
    EXPECT_LE(view->columnWidth(0) + view->columnWidth(1) + cells.sizeHintForColumn(2), view->viewport()->width());
}

TEST_F(DeviceCheckTimeTest, ConfirmingSetsTheTickedClocksAndNamesTheFailuresInOneNotice)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> ticked;
        std::vector<std::string> failing;
        std::vector<std::string> requests;
        std::string notice; // empty: none, and the dialog stays
        // One row for the whole batch, however many devices were ticked.
        std::size_t logs;
    };
    // In "two of three fail" all three clocks are requested in row order, lobby succeeds, and the
    // notice joins only the two failed names with a comma. A ticked device without a GUID ends
    // like an empty selection: no request, no notice, no log row, and the dialog is not accepted.
    const std::vector<Case> cases = {
        {"nothing ticked", {}, {}, {}, "", 0},
        {"two of three fail",
         {"Gate", "Lobby", "Yard"},
         {"gate", "yard"},
         {"gate", "lobby", "yard"},
         "Gate, Yard device synchronization failed.",
         1},
        {"all succeed", {"Lobby"}, {}, {"lobby"}, "Device synchronization success.", 1},
        {"a device without GUID", {"No GUID"}, {}, {}, "", 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        // Both simulations start afresh, so neither a failing answer nor a notice of the previous
        // case reaches this one.
        GantrelSim::Reset();
        VistrelSim::Reset();
        for (const std::string& guid : item.failing)
        {
            // GUIDs not listed as failing keep the default answer, which "all succeed" relies on
            // being a success.
            GantrelSim::SetSyncTimeAnswer(guid, 1, 7);
        }
        CDeviceCheckTimeDialog dialog(nullptr);
        Tick(Rows(dialog), item.ticked);
        // Cleared after the dialog is built and ticked, so that only what the click causes is
        // counted.
        Journal::Clear();
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(SyncRequests(), item.requests);
        const std::vector<std::string> notices = Texts(VistrelSim::NoticeKind::NoticeAndEvent);
        if (item.notice.empty())
        {
            EXPECT_THAT(notices, IsEmpty());
            // Zero is also QDialog::Rejected, so this says no more than that the dialog was not
            // accepted.
            EXPECT_EQ(dialog.result(), 0);
        }
        else
        {
            EXPECT_THAT(notices, ElementsAre(item.notice));
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        // The count is per case: "all succeed" expects one row although the case before it logged
        // one too.
        EXPECT_EQ(LogRows().size(), item.logs);
        for (const std::string& row : LogRows())
        {
            EXPECT_EQ(row.substr(0, 3), "500");
        }
    }
}

TEST_F(DeviceCheckTimeTest, WithoutTheTimeRightNoClockIsSet)
{
    m_users.Refuse(static_cast<int>(Permission::PERMISSION_BATCH_TIME_SYNC));
    CDeviceCheckTimeDialog dialog(nullptr);
    // Tick insists that the box accepts the change, so the missing right takes effect at
    // confirming, not at ticking.
    Tick(Rows(dialog), {"Gate"});
    Journal::Clear();
    dialog.GetConfirmBtn()->click();
    EXPECT_THAT(SyncRequests(), IsEmpty());
    EXPECT_THAT(Texts(VistrelSim::NoticeKind::NoticeAndEvent), IsEmpty());
}

// A clock that answers the times given, one per reading, and then the last one; it counts the readings.
class CScriptedClock
{
public:
    // Needs at least one time, since Read() falls back on the last one.
    explicit CScriptedClock(std::vector<std::string> times) : m_times(std::move(times)) {}
    std::string Read()
    {
        // The worker reads the clock on its own thread while the test's thread polls Reads().
        std::lock_guard<std::mutex> lock(m_mutex);
        // With three times, the readings 0, 1, 2, 3, 4 use the indexes 0, 1, 2, 2, 2.
        const std::size_t at = std::min(m_reads, m_times.size() - 1);
        ++m_reads;
        return m_times[at];
    }
    std::size_t Reads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_times;
    std::size_t m_reads = 0;
};

TEST_F(DeviceCheckTimeTest, TheWorkerSynchronisesOnceWhenTheConfiguredSecondComesOrHasJustPassed)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> times;
        // Whole runs over all devices, not single requests.
        int syncs;
    };
    // From 08:29:59 to 08:30:01 the configured 08:30:00 lies between two readings, so it counts as
    // passed. From 03:00:00 to 02:00:00 it must not: taken as a turn of the day, that step would
    // span 23 hours with 08:30:00 among them.
    const std::vector<Case> cases = {
        {"exactly at the second", {"08:29:58", "08:29:59", "08:30:00", "08:30:01", "08:30:02"}, 1},
        {"a cycle steps over the second", {"08:29:59", "08:30:01", "08:30:02"}, 1},
        {"started at the second", {"08:30:00", "08:30:01"}, 1},
        {"the day turns", {"23:59:59", "00:00:01"}, 0},
        // A workstation clock set back (the end of summer time) has not passed the second again.
        {"the clock goes back an hour", {"03:00:00", "02:00:00", "02:00:01"}, 0},
        {"the clock goes back a minute", {"10:00:00", "09:59:00", "09:59:01"}, 0},
        {"never reached", {"07:00:00", "07:00:01"}, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        VistrelSim::Reset();
        // One device fails in each case, so a run always leaves something for the failed list and
        // the event text.
        GantrelSim::SetSyncTimeAnswer("yard", 1, 7);
        CSyncTimeMgr worker;
        CScriptedClock clock(item.times);
        worker.SetTimeSources([&clock] { return clock.Read(); }, [] { return std::string("08:30:00"); }, 1);
        Journal::Clear();
        ASSERT_TRUE(worker.StartSyncTime());
        // A second start is refused while the worker runs.
        EXPECT_FALSE(worker.StartSyncTime());
        // Waits for the whole script plus three repeats of its last time. Five times need eight
        // readings, which gives a wrong second run the chance to show.
        ASSERT_TRUE(WaitFor([&] { return clock.Reads() > item.times.size() + 2; }));
        worker.StopSyncTime();
        EXPECT_FALSE(worker.isRunning());
        // Lets events queued for this thread run before the notices are read.
        ProcessEvents();
        // Every maker device with a GUID once per synchronisation; the one without fails unasked.
        EXPECT_EQ(SyncRequests().size(), static_cast<std::size_t>(item.syncs) * 4);
        std::vector<std::string> failed;
        worker.GetLastFailedList(failed);
        if (item.syncs > 0)
        {
            EXPECT_THAT(failed, ElementsAre("Yard", "No GUID"));
            // The blanks, including the two before "device", belong to the expected text. Contains
            // allows other events beside it.
            EXPECT_THAT(Texts(VistrelSim::NoticeKind::Event),
                        ::testing::Contains("Yard No GUID  device synchronization failed."));
        }
        else
        {
            EXPECT_THAT(failed, IsEmpty());
        }
    }
}

TEST_F(DeviceCheckTimeTest, MidnightCountsForASynchronisationTimeJustAfterIt)
{
    CSyncTimeMgr worker;
    // The same step over midnight that triggers nothing for 08:30:00 does contain 00:00:00, so
    // here it must trigger one run.
    CScriptedClock clock({"23:59:59", "00:00:01", "00:00:02"});
    worker.SetTimeSources([&clock] { return clock.Read(); }, [] { return std::string("00:00:00"); }, 1);
    Journal::Clear();
    ASSERT_TRUE(worker.StartSyncTime());
    ASSERT_TRUE(WaitFor([&] { return clock.Reads() > 5; }));
    worker.StopSyncTime();
    // Four requests are exactly one run; the repeated 00:00:02 adds none.
    EXPECT_EQ(SyncRequests().size(), 4u);
    // Stopped, it starts again.
    EXPECT_TRUE(worker.StartSyncTime());
    worker.StopSyncTime();
}
// A stop asked for while the devices' clocks are being set waits for that run, which sets every clock.
TEST_F(DeviceCheckTimeTest, AStopDuringASynchronisationReturnsAfterItsLastDevice)
{
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    // Runs inside the synchronisation: it reports that it was entered, then blocks until released.
    // Waiting gives up the lock, so the test can take it meanwhile. Once released is set, the
    // remaining devices pass without a halt.
    GantrelSim::SetSyncTimeHandler(
        [&](const std::string&)
        {
            std::unique_lock<std::mutex> guard(lock);
            entered = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
            return std::make_pair(0, 0);
        });
    // Declared before worker and ending, so it is undone after them: the handler, which refers to
    // the locals above, stays in place until the worker has stopped.
    const CScopeGuard handlerBack([] { GantrelSim::SetSyncTimeHandler(nullptr); });
    const auto release = [&]
    {
        std::lock_guard<std::mutex> guard(lock);
        released = true;
        changed.notify_all();
    };
    CSyncTimeMgr worker;
    // The clock stands still at the configured second, so a run begins at once, and the standing
    // time must not start another.
    worker.SetTimeSources([] { return std::string("08:30:00"); }, [] { return std::string("08:30:00"); }, 1);
    Journal::Clear();
    ASSERT_TRUE(worker.StartSyncTime());
    std::atomic<bool> stopped{false};
    std::thread stopper;
    // Covers an early exit through a failed assertion. Releasing comes first, because the join
    // would otherwise wait for a stop that itself waits for the blocked handler. On the normal
    // path the thread is already joined.
    const CScopeGuard ending(
        [&]
        {
            release();
            if (stopper.joinable())
            {
                stopper.join();
            }
            worker.StopSyncTime();
        });
    {
        std::unique_lock<std::mutex> guard(lock);
        // The stop may be asked for only once a run is under way. The predicate also covers a
        // handler that got there before this wait began.
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(30), [&] { return entered; }));
    }
    stopper = std::thread(
        [&]
        {
            worker.StopSyncTime();
            stopped = true;
        });
    // Nothing has released the handler yet, so a stop that had returned by now would have
    // abandoned the run.
    EXPECT_FALSE(stopped.load());
    release();
    stopper.join();
    EXPECT_TRUE(stopped.load());
    EXPECT_FALSE(worker.isRunning());
    // Every maker device was asked in that one run.
    EXPECT_EQ(SyncRequests().size(), 4u);
}

} // namespace
} // namespace tessel::test
