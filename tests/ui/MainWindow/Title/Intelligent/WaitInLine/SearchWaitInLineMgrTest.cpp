// The queue statistics search against the simulated capability library: the calls per comparison, the series
// collected, and the error code rules (no data, failed calls, mismatched kinds, codes carried over).

#include "tests/support/AppFolderTest.h"

#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Tessel::SearchWaitInLineMgr;
using Tessel::WaitInLineCameraRegion;
using Tessel::WaitInLineRank;
using Tessel::WaitInLineSearchParam;

// Runs searches through SearchWaitInLineMgr against simulated devices and checks, after each step,
// the journal of library calls, the result getters and the error state. SetUp logs two devices in,
// gives queue regions to the first one alone and clears the journal, so the tests count search
// calls and nothing earlier. Param turns a few numbers into a search record bound to the first
// login, and Expected recomputes the series the simulation answers with. Simulation and journal
// are reached through free functions and outlive a manager, so table tests clear the journal and
// set the refusal again for every row.
constexpr char kAddress[] = "192.0.2.90";
constexpr char kOther[] = "192.0.2.91";
constexpr unsigned short kPort = 8000;

// Registers the device before logging in, with the same address, port and credentials that the
// login call then passes. The handle is returned unchecked; SetUp asserts that it is not negative.
int Login(const char* address)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.name = address;
    device.address = address;
    device.port = kPort;
    device.userName = "operator";
    device.password = "demo-secret";
    DaxoSim::Channel channel;
    channel.number = 1;
    device.channels.push_back(channel);
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address, kPort, "operator", "demo-secret", &info);
}

// Scans the journal as it stands, from the last Clear onwards, and matches the whole name. A
// misspelt name therefore counts 0, which a test expecting no calls would accept.
int Calls(const std::string& name)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == name ? 1 : 0;
    }
    return count;
}

// Builds the series from the simulation's own formula, so no fixed numbers are kept here. The
// count bounds the loop and is also passed to the formula: Expected(true, 1, {-1, 5}, 7) asks for
// slots 0 to 6 of 7. A bound of -1 is an open end.
std::vector<unsigned int> Expected(bool time, int region, WaitInLineRank rank, int count)
{
    std::vector<unsigned int> values;
    for (int slot = 0; slot < count; ++slot)
    {
        values.push_back(CravelSim::QueueValue(time, region, rank.lower, rank.upper, slot, count));
    }
    return values;
}
} // namespace

class CSearchWaitInLineMgrTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        CravelSim::Reset();
        m_login = Login(kAddress);
        m_otherLogin = Login(kOther);
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_otherLogin, 0);
        // Channel 1 of the first device gets regions 1 to 3. The second device is left without
        // any, which is what makes its calls fail in the tests below.
        CravelSim::SetQueueRegions(kAddress, kPort, 1, 3);
        // Cleared last, so that nothing the logins may have recorded enters the counts.
        Journal::Clear();
    }

    void TearDown() override
    {
        CravelSim::Reset();
        CAppFolderTest::TearDown();
    }

    // Each inner list of region IDs becomes one camera record. The records share the same login,
    // channel and name, so {{1, 3}, {2}} means two cameras to the manager. The levels go into the
    // list that belongs to the statistics type, and the other list stays empty.
    WaitInLineSearchParam Param(int statistics, int compare, std::vector<std::vector<int>> regions,
                                std::vector<WaitInLineRank> ranks, int report = 1,
                                const std::string& time = "2026-12-14T00:00:00.000Z")
    {
        WaitInLineSearchParam param;
        param.reportType = report;
        param.statisticsType = statistics;
        param.compareType = compare;
        param.searchTime = time;
        for (const auto& ids : regions)
        {
            param.regions.push_back({m_login, 1, "Cam A", ids});
        }
        (statistics == 0 ? param.waitTimeRanks : param.countRanks) = ranks;
        return param;
    }

    int m_login = -1;
    int m_otherLogin = -1;
};

// Two camera records give two calls but three series, ordered by camera and then by region as
// listed: 1, 3, 2. The second level {600, -1} is passed in and must leave no trace in the result.
TEST_F(CSearchWaitInLineMgrTest, ARegionalSearchAsksOncePerCameraWithAllItsRegionsAndTheFirstLevel)
{
    SearchWaitInLineMgr manager(nullptr);
    EXPECT_TRUE(manager.Success());
    EXPECT_EQ(manager.LastError(), 0u);
    manager.SetParams(Param(0, 0, {{1, 3}, {2}}, {{-1, 300}, {600, -1}}));
    manager.Search();
    EXPECT_TRUE(manager.Success());
    EXPECT_EQ(manager.LastError(), 0u);
    EXPECT_EQ(Calls("SearchPersonQueueCounting"), 2);
    const auto result = manager.GetMultiRegionResult();
    // The size is asserted, not just expected, because the lines below index into the result.
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], Expected(false, 1, {-1, 300}, 24));
    EXPECT_EQ(result[1], Expected(false, 3, {-1, 300}, 24));
    EXPECT_EQ(result[2], Expected(false, 2, {-1, 300}, 24));
    EXPECT_TRUE(manager.GetMultiRegionMultiRankResult().empty());
}

// The outer index of the result is the region and the inner one the level: ranks[1][0] would be
// region 3 with {-1, 5}. One camera with two regions costs two calls here, where a regional search
// would make one.
TEST_F(CSearchWaitInLineMgrTest, ALevelSearchAsksOncePerRegionWithAllLevels)
{
    SearchWaitInLineMgr manager(nullptr);
    // Queue time, weekly: seven values a level, the regional result the last region's.
    manager.SetParams(Param(1, 2, {{1, 3}}, {{-1, 5}, {10, -1}}, 2, "2026-12-14T00:00:00.000Z"));
    manager.Search();
    EXPECT_TRUE(manager.Success());
    EXPECT_EQ(Calls("SearchPersonQueueTime"), 2);
    EXPECT_EQ(Calls("SearchPersonQueueCounting"), 0);
    const auto ranks = manager.GetMultiRegionMultiRankResult();
    ASSERT_EQ(ranks.size(), 2u);
    ASSERT_EQ(ranks[0].size(), 2u);
    EXPECT_EQ(ranks[0][0], Expected(true, 1, {-1, 5}, 7));
    EXPECT_EQ(ranks[0][1], Expected(true, 1, {10, -1}, 7));
    EXPECT_EQ(ranks[1][1], Expected(true, 3, {10, -1}, 7));
    EXPECT_EQ(manager.GetMultiRegionResult(), ranks[1]);
}

// What each call tells the device: the type keyword of the kind and comparison, the report type and the period start.
TEST_F(CSearchWaitInLineMgrTest, EachCallNamesItsKeywordReportTypeAndPeriodStart)
{
    struct Case
    {
        const char* name;
        int statistics;
        int compare;
        int report;
        const char* call;
        const char* keyword;
        const char* reportText;
    };
    // Compare type 1 goes with statistics type 0 and compare type 2 with statistics type 1; both
    // send the keyword "rule". In a regional search the keyword depends on the statistics type
    // instead. The last row shows that a report type outside 1 to 3 is sent as "daily".
    const Case cases[] = {
        {"counting, regional, daily", 0, 0, 1, "SearchPersonQueueCounting", "waitTime", "daily"},
        {"queue time, regional, weekly", 1, 0, 2, "SearchPersonQueueTime", "count", "weekly"},
        {"counting, levels, monthly", 0, 1, 3, "SearchPersonQueueCounting", "rule", "monthly"},
        {"queue time, levels, another report type", 1, 2, 4, "SearchPersonQueueTime", "rule", "daily"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Journal::Clear();
        SearchWaitInLineMgr manager(nullptr);
        manager.SetParams(Param(row.statistics, row.compare, {{2}}, {{-1, 5}}, row.report, "2026-12-01T00:00:00.000Z"));
        manager.Search();
        const std::vector<Journal::Entry> entries = Journal::Entries();
        // One region and one level give exactly one call in either comparison, so entries[0] is
        // the call under test.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, row.call);
        EXPECT_EQ(entries[0].args, std::to_string(m_login) + ", 1, " + row.keyword + ", " + row.reportText +
                                       ", 2026-12-01T00:00:00.000Z");
    }
}

TEST_F(CSearchWaitInLineMgrTest, TheEdgeCasesKeepTheirErrorCodes)
{
    // The refusal is the error code the simulated library answers with, 0 meaning that it doesn't
    // refuse. The last three fields are the expected number of calls, the final error code and the
    // size of the regional result.
    struct Case
    {
        const char* name;
        int statistics;
        int compare;
        std::vector<std::vector<int>> regions;
        std::vector<WaitInLineRank> ranks;
        unsigned int refusal;
        bool otherCamera; // a camera of a device without queue regions
        int calls;
        unsigned int error;
        std::size_t series;
    };
    // Searches that find nothing to ask, or get no data back, end with 100000, while mismatched
    // kinds make no call and leave the code at 0, so they count as a success without series. The
    // refused level search makes two calls for two regions: a failure doesn't stop the loop.
    const Case cases[] = {
        {"no camera, regional", 0, 0, {}, {{-1, 300}}, 0, false, 0, 100000, 0},
        {"no camera, levels", 0, 1, {}, {{-1, 300}}, 0, false, 0, 100000, 0},
        {"camera without a region, levels", 0, 1, {{}}, {{-1, 300}}, 0, false, 0, 100000, 0},
        {"mismatched kinds", 0, 2, {{1}}, {{-1, 300}}, 0, false, 0, 0, 0},
        {"mismatched kinds, queue time", 1, 1, {{1}}, {{-1, 5}}, 0, false, 0, 0, 0},
        {"refused, regional", 0, 0, {{1, 2}}, {{-1, 300}}, 1234, false, 1, 1234, 0},
        {"refused, levels", 1, 2, {{1, 2}}, {{-1, 5}}, 77, false, 2, 77, 0},
        {"no such regions", 0, 0, {{5}}, {{-1, 300}}, 0, false, 1, 100000, 0},
        {"device without queue statistics", 0, 0, {{1}}, {{-1, 300}}, 0, true, 1, CravelSim::kErrorNotSupport, 0},
        {"no level in a regional search", 0, 0, {{2}}, {}, 0, false, 1, 0, 1},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Journal::Clear();
        // Set in every row, also to 0, so that the refusal of an earlier row doesn't last into the
        // next one.
        CravelSim::SetQueueRefusal(row.refusal);
        WaitInLineSearchParam param = Param(row.statistics, row.compare, row.regions, row.ranks);
        if (row.otherCamera)
        {
            param.regions.front().userID = m_otherLogin;
        }
        // A new manager for each row, because an error code can survive from one search to the
        // next.
        SearchWaitInLineMgr manager(nullptr);
        manager.SetParams(param);
        manager.Search();
        EXPECT_EQ(Calls("SearchPersonQueueCounting") + Calls("SearchPersonQueueTime"), row.calls);
        EXPECT_EQ(manager.LastError(), row.error);
        EXPECT_EQ(manager.Success(), row.error == 0);
        EXPECT_EQ(manager.GetMultiRegionResult().size(), row.series);
        if (row.ranks.empty() && row.series == 1)
        {
            // Sent without a level: the device's series of the open range.
            EXPECT_EQ(manager.GetMultiRegionResult().front(), Expected(false, 2, {-1, -1}, 24));
        }
    }
}

// A camera whose call fails adds nothing of its own, and nothing of the camera before it either.
TEST_F(CSearchWaitInLineMgrTest, AFailedCameraAddsNoCopyOfTheCameraBefore)
{
    SearchWaitInLineMgr manager(nullptr);
    WaitInLineSearchParam param = Param(0, 0, {{1, 3}}, {{-1, 300}});
    // The second device has no queue regions, so this camera's call fails after the first camera's
    // has succeeded. A result buffer carried over from the first camera would show up as more than
    // two series.
    param.regions.push_back({m_otherLogin, 1, "Cam B", {1}});
    manager.SetParams(param);
    manager.Search();
    EXPECT_EQ(Calls("SearchPersonQueueCounting"), 2);
    EXPECT_EQ(manager.GetMultiRegionResult().size(), 2u) << "the two regions of the first camera only";
}

// One manager is used throughout, since the test is about what it carries from search to search.
// The steps depend on their order: the refused search leaves 1234 behind, which the later ones
// keep or clear.
TEST_F(CSearchWaitInLineMgrTest, AFailedCodeStaysUntilALibraryCallOrTheLevelRuleClearsIt)
{
    SearchWaitInLineMgr manager(nullptr);
    CravelSim::SetQueueRefusal(1234);
    manager.SetParams(Param(0, 0, {{1}}, {{-1, 300}}));
    manager.Search();
    EXPECT_EQ(manager.LastError(), 1234u);
    // No call is made for mismatched kinds: the old code stays and the search fails again.
    CravelSim::SetQueueRefusal(0);
    manager.SetParams(Param(0, 2, {{1}}, {{-1, 300}}));
    manager.Search();
    EXPECT_EQ(manager.LastError(), 1234u);
    EXPECT_FALSE(manager.Success());
    // A successful call writes 0.
    manager.SetParams(Param(0, 1, {{1}}, {{-1, 300}, {600, -1}}, 3, "2026-02-01T00:00:00.000Z"));
    manager.Search();
    EXPECT_EQ(manager.LastError(), 0u);
    EXPECT_TRUE(manager.Success());
    ASSERT_EQ(manager.GetMultiRegionMultiRankResult().size(), 1u);
    // February 2026 has 28 days, so a monthly series has 28 values. Index 1 is the second level,
    // {600, -1}.
    EXPECT_EQ(manager.GetMultiRegionMultiRankResult()[0][1].size(), 28u);
    // Cancelling marks only; the next search starts uncancelled.
    manager.OnCancelSearch();
    EXPECT_TRUE(manager.Canceled());
    // Runs on the parameters of the search before, without another SetParams.
    manager.Search();
    EXPECT_FALSE(manager.Canceled());
    EXPECT_EQ(manager.GetReportType(Tessel::IntelligentType::MonthlyReport), "monthly");
    EXPECT_EQ(manager.GetReportType(Tessel::IntelligentType::WeeklyReport), "weekly");
    EXPECT_EQ(manager.GetReportType(Tessel::IntelligentType::AnnualReport), "daily");
}
} // namespace tessel::test
