#include "ui/LocalLog/CalvorSearchObject.h"

#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/FakeCalvorPanel.h"
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

#include <QtWidgets/QWidget>

namespace Tessel::test
{
namespace
{
class CalvorSearchTest : public ::testing::Test
{
protected:
    void SetUp() override { m_base = Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0); }

    long At(int seconds) const { return static_cast<long>(m_base + seconds); }
    // Lets a queued notice reach the GUI thread.
    static void Deliver()
    {
        tessel::test::WaitFor([] { return false; }, std::chrono::milliseconds(30));
    }

    time_t m_base = 0;
};

TEST_F(CalvorSearchTest, EntriesInTheRangeBecomeRowsInTextOrder)
{
    CFakeCalvorPanel panel;
    CCalvorSearchObject search;
    CSearchProbe<CCalvorSearchObject> probe(search);
    ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
    EXPECT_EQ(panel.requests, 1);
    EXPECT_EQ(panel.logins, 0);
    panel.Notify(16, "2024-03-01 10:00:30##Zone 2 alarm@@2024-03-01 10:00:10##Armed##extra@@no separator@@"
                     "2024-03-01 10:00:00##At the start@@2024-03-01 10:01:00##At the end@@"
                     "2024-03-01 10:01:01##After the end@@2024-03-01 09:59:59##Before");
    const SearchEnd end = probe.Wait();
    EXPECT_EQ(end.errors, 0);
    EXPECT_EQ(end.overs, 1);
    ASSERT_EQ(end.rows.size(), 4);
    EXPECT_EQ(end.rows[0]->GetText(0), "2024-03-01 10:00:30");
    EXPECT_EQ(end.rows[0]->GetText(7), "Zone 2 alarm");
    EXPECT_EQ(end.rows[0]->GetData(7, Qt::ToolTipRole).toString(), "Zone 2 alarm");
    EXPECT_EQ(end.rows[1]->GetText(7), "Armed");
    EXPECT_EQ(end.rows[2]->GetText(7), "At the start");
    EXPECT_EQ(end.rows[3]->GetText(7), "At the end");
    for (int column = 1; column <= 6; ++column)
    {
        EXPECT_TRUE(end.rows[0]->GetText(column).isEmpty());
    }
    search.StopSearchLog();
    EXPECT_EQ(panel.Observers(), 0u);
}

TEST_F(CalvorSearchTest, EachNoticeHandsOverOnlyItsOwnRows)
{
    CFakeCalvorPanel panel;
    CCalvorSearchObject search;
    CSearchProbe<CCalvorSearchObject> probe(search);
    ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
    panel.Notify(3, "2024-03-01 10:00:05##Other kind");
    panel.Notify(16, "2024-03-01 10:00:05##First");
    SearchEnd first = probe.Wait();
    ASSERT_EQ(first.rows.size(), 1);
    panel.Notify(16, "2024-03-01 10:00:06##Second@@2024-03-01 11:00:00##Outside");
    SearchEnd second = probe.Wait();
    EXPECT_EQ(second.errors, 0);
    EXPECT_EQ(second.overs, 1);
    ASSERT_EQ(second.rows.size(), 1);
    EXPECT_EQ(second.rows[0]->GetText(7), "Second");
    // The rows are counted over the whole search: an empty notice now is no error.
    panel.Notify(16, "");
    const SearchEnd third = probe.Wait();
    EXPECT_EQ(third.errors, 0);
    EXPECT_EQ(third.overs, 1);
}

TEST_F(CalvorSearchTest, NoRowAtAllGivesTheErrorThenTheEnd)
{
    CFakeCalvorPanel panel;
    CCalvorSearchObject search;
    CSearchProbe<CCalvorSearchObject> probe(search);
    ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
    panel.Notify(16, "");
    const SearchEnd end = probe.Wait();
    EXPECT_EQ(end.errors, 1);
    EXPECT_EQ(end.overs, 1);
}

TEST_F(CalvorSearchTest, ANullDeviceOrARefusedRequestStartsNothing)
{
    CCalvorSearchObject search;
    CSearchProbe<CCalvorSearchObject> probe(search);
    EXPECT_FALSE(search.StartSearchLog(nullptr, At(0), At(60)));
    Deliver();
    EXPECT_FALSE(probe.Current().Ended());
    CFakeCalvorPanel panel;
    panel.searchAnswer = false;
    EXPECT_FALSE(search.StartSearchLog(&panel, At(0), At(60)));
    Deliver();
    EXPECT_EQ(probe.Current().errors, 1);
    EXPECT_EQ(probe.Current().overs, 0);
    search.StopSearchLog();
}

TEST_F(CalvorSearchTest, AfterTheStopNoRowArrivesAndTheDestructorLeavesThePanel)
{
    CFakeCalvorPanel panel;
    {
        CCalvorSearchObject search;
        CSearchProbe<CCalvorSearchObject> probe(search);
        ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
        search.StopSearchLog();
        panel.Notify(16, "2024-03-01 10:00:05##Late");
        Deliver();
        EXPECT_FALSE(probe.Current().Ended());
        ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
        EXPECT_EQ(panel.Observers(), 1u);
    }
    EXPECT_EQ(panel.Observers(), 0u);
}

// The page stops the search once its wait has ended; a notice sent before that but delivered after it belongs to
// no search, and its end signal would close the wait of the page's next search.
TEST_F(CalvorSearchTest, ANoticeStillQueuedAtTheStopMakesNoRowAndNoSignal)
{
    CFakeCalvorPanel panel;
    CCalvorSearchObject search;
    CSearchProbe<CCalvorSearchObject> probe(search);
    ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
    panel.Notify(16, "2024-03-01 10:00:05##Queued");
    search.StopSearchLog();
    Deliver();
    EXPECT_FALSE(probe.Current().Ended());
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    search.GetLogSearchData(rows);
    EXPECT_TRUE(rows.isEmpty());
    qDeleteAll(rows);
}

TEST_F(CalvorSearchTest, AStartOnAnotherPanelLeavesTheOneSearchedBefore)
{
    CFakeCalvorPanel first;
    CFakeCalvorPanel second;
    {
        CCalvorSearchObject search;
        ASSERT_TRUE(search.StartSearchLog(&first, At(0), At(60)));
        ASSERT_TRUE(search.StartSearchLog(&second, At(0), At(60)));
        EXPECT_EQ(first.Observers(), 0u);
        EXPECT_EQ(second.Observers(), 1u);
    }
    EXPECT_EQ(first.Observers(), 0u);
    EXPECT_EQ(second.Observers(), 0u);
}

TEST_F(CalvorSearchTest, APanelThatLogsInLaterHoldsTheWaitDialog)
{
    QWidget owner;
    CFakeCalvorPanel panel;
    panel.loggedIn = false;
    panel.loginDelay = std::chrono::milliseconds(2000);
    CCalvorSearchObject search(&owner);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(search.StartSearchLog(&panel, At(0), At(60)));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(panel.logins, 1);
    EXPECT_TRUE(panel.IsLogin());
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::seconds(20));
    EXPECT_EQ(panel.requests, 1);
    search.StopSearchLog();
}
} // namespace
} // namespace Tessel::test
