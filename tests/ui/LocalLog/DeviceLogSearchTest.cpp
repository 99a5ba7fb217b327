#include "ui/LocalLog/AlarmHostLogSearchObject.h"
#include "ui/LocalLog/DeviceLogSearchObject.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/MatrixLogSearchObject.h"

#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <QtCore/QDateTime>
#include <QtCore/QTextCodec>

namespace Tessel::test
{
namespace
{
const char kAddress[] = "192.0.2.31";

int OpensOf(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class DeviceLogSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
        m_base = Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0);
        Journal::Clear();
    }
    void TearDown() override { DaxoSim::Reset(); }

    DaxoSim::LogRule Rule(unsigned int count, time_t offset = 0, unsigned int step = 1) const
    {
        DaxoSim::LogRule rule;
        rule.count = count;
        rule.first = m_base + offset;
        rule.step = step;
        rule.ipv4 = "192.0.2.50";
        return rule;
    }
    void SetLogs(DaxoSim::LogKind kind, std::vector<DaxoSim::LogRule> rules, DaxoSim::DeviceLogs logs = {})
    {
        logs.rules[kind] = std::move(rules);
        DaxoSim::SetDeviceLogs(kAddress, 8000, logs);
    }
    DAXO_TIME Time(time_t offset) const
    {
        DAXO_TIME time{};
        Tamber::TimeUtil::TimeT2DVRTime(m_base + offset, time);
        return time;
    }
    SearchEnd DeviceSearch(CDeviceLogSearchObject& search, time_t to = 1000000, int login = -2)
    {
        CSearchProbe<CDeviceLogSearchObject> probe(search);
        DAXO_TIME start = Time(0);
        DAXO_TIME end = Time(to);
        EXPECT_TRUE(search.StartSearchLog(login == -2 ? m_iLogin : login, nullptr, &start, &end));
        SearchEnd ended = probe.Wait();
        // A second end signal would come right behind the first.
        tessel::test::WaitFor([] { return false; }, std::chrono::milliseconds(20));
        ended.errors += probe.Current().errors;
        ended.overs += probe.Current().overs;
        return ended;
    }
    static time_t RowTime(const OxelGUIToolkit::CTreeViewItem* row)
    {
        return QDateTime::fromString(row->GetText(0), "yyyy-MM-dd hh:mm:ss").toSecsSinceEpoch();
    }

    int m_iLogin = -1;
    time_t m_base = 0;
};

TEST_F(DeviceLogSearchTest, BothPassesPageInAscendingTimeTheSecondAfterTheFirst)
{
    DaxoSim::DeviceLogs logs;
    logs.rules[DaxoSim::LogKind::FirstPass] = {Rule(1500, 1, 2), Rule(1000, 2, 2)};
    DaxoSim::LogRule second = Rule(2500);
    second.info = "second";
    logs.rules[DaxoSim::LogKind::SecondPass] = {second};
    DaxoSim::SetDeviceLogs(kAddress, 8000, logs);
    CDeviceLogSearchObject search;
    const SearchEnd end = DeviceSearch(search, 100000);
    EXPECT_EQ(end.overs, 1);
    EXPECT_EQ(end.errors, 0);
    EXPECT_FALSE(end.outOfMax);
    ASSERT_EQ(end.rows.size(), 5000);
    for (int i = 1; i < 5000; ++i)
    {
        if (i != 2500)
        {
            ASSERT_LE(RowTime(end.rows[i - 1]), RowTime(end.rows[i])) << "row " << i;
        }
    }
    EXPECT_NE(end.rows[2499]->GetText(7), "second");
    EXPECT_EQ(end.rows[2500]->GetText(7), "second");
    EXPECT_EQ(end.rows[2500]->GetData(7, Qt::ToolTipRole).toString(), "second");
    EXPECT_EQ(DaxoSim::OpenLogSearches(), 0);
    // Each pass opens from the search's start, then from a second after each batch's latest log.
    std::vector<std::string> opens;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_FindDVRLog_V30")
        {
            opens.push_back(entry.args);
        }
    }
    const std::string login = std::to_string(m_iLogin);
    EXPECT_THAT(opens, ::testing::ElementsAre(login + ", 0, 2024-03-01 10:00:00, 2024-03-02 13:46:40",
                                              login + ", 0, 2024-03-01 10:16:41, 2024-03-02 13:46:40",
                                              login + ", 0, 2024-03-01 10:33:21, 2024-03-02 13:46:40",
                                              login + ", 0, 2024-03-01 10:50:00, 2024-03-02 13:46:40",
                                              login + ", 1, 2024-03-01 10:00:00, 2024-03-02 13:46:40",
                                              login + ", 1, 2024-03-01 10:16:40, 2024-03-02 13:46:40",
                                              login + ", 1, 2024-03-01 10:33:20, 2024-03-02 13:46:40",
                                              login + ", 1, 2024-03-01 10:41:40, 2024-03-02 13:46:40"));
}

struct CapCase
{
    const char* name;
    unsigned int logs;
    unsigned int batch;
    int rows;
    bool outOfMax;
};

TEST_F(DeviceLogSearchTest, TheCapCutsAtOneHundredThousandRows)
{
    const CapCase cases[] = {
        {"exactly 100000", 100000, 1000, 100000, false},
        // The count lands on the cap at a batch end: paging stops there, nothing was cut.
        {"100001 with batches of 1000", 100001, 1000, 100000, false},
        {"a batch that passes the cap", 100500, 3000, 100000, true},
    };
    for (const CapCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        DaxoSim::DeviceLogs logs;
        logs.batch = entry.batch;
        SetLogs(DaxoSim::LogKind::FirstPass, {Rule(entry.logs)}, logs);
        CDeviceLogSearchObject search;
        const SearchEnd end = DeviceSearch(search, 200000);
        EXPECT_EQ(end.overs, 1);
        EXPECT_EQ(end.outOfMax, entry.outOfMax);
        ASSERT_EQ(end.rows.size(), entry.rows);
        EXPECT_EQ(RowTime(end.rows.back()), m_base + entry.rows - 1);
    }
}

TEST_F(DeviceLogSearchTest, StillSearchingAnswersAreWaitedOut)
{
    DaxoSim::DeviceLogs logs;
    logs.findingAnswers = 2;
    SetLogs(DaxoSim::LogKind::FirstPass, {Rule(30)}, logs);
    CDeviceLogSearchObject search;
    EXPECT_EQ(DeviceSearch(search).rows.size(), 30);
}

TEST_F(DeviceLogSearchTest, ANegativeLoginGivesBothSignalsAndNoLogsTheErrorAlone)
{
    CDeviceLogSearchObject search;
    SetLogs(DaxoSim::LogKind::FirstPass, {Rule(5)});
    const SearchEnd refused = DeviceSearch(search, 1000, -1);
    EXPECT_EQ(refused.errors, 1);
    EXPECT_EQ(refused.overs, 1);
    EXPECT_FALSE(refused.outOfMax);
    SetLogs(DaxoSim::LogKind::FirstPass, {});
    const SearchEnd empty = DeviceSearch(search);
    EXPECT_EQ(empty.errors, 1);
    EXPECT_EQ(empty.overs, 0);
}

TEST_F(DeviceLogSearchTest, ARefusedReSearchEndsThePagingWithTheLogsTaken)
{
    DaxoSim::DeviceLogs logs;
    logs.refuseOpen = 3; // the second re-search of the first pass
    SetLogs(DaxoSim::LogKind::FirstPass, {Rule(5000)}, logs);
    CDeviceLogSearchObject search;
    const SearchEnd end = DeviceSearch(search, 100000);
    EXPECT_EQ(end.rows.size(), 2000);
    EXPECT_EQ(end.overs, 1);
}

struct ChannelCase
{
    const char* name;
    unsigned int channel;
    bool setStart;
    unsigned int start;
    bool alarmInput;
    const char* first;
    const char* second;
};

TEST_F(DeviceLogSearchTest, ChannelAndHostTextsFollowTheStartDigitalChannel)
{
    const ChannelCase cases[] = {
        {"channel 0", 0, true, 33, false, "", ""},
        {"analog 32", 32, true, 33, false, "Channel 32 ", "Channel 32"},
        {"IP 33", 33, true, 33, false, "IP Channel 01 ", "IP Channel 01"},
        {"start 0 is 33", 33, true, 0, false, "IP Channel 01 ", "IP Channel 01"},
        {"no start given", 40, false, 0, false, "Channel 40 ", "Channel 40"},
        {"alarm input", 2, true, 33, true, "Channel 02 Alarm InputPort:3", "Channel 02"},
    };
    for (const ChannelCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        DaxoSim::LogRule rule = Rule(1);
        rule.channels = {entry.channel};
        rule.types = {{entry.alarmInput ? 1u : 3u, entry.alarmInput ? 1u : 0x50u}};
        rule.alarmInPort = 3;
        rule.ipv4 = "0.0.0.0";
        rule.ipv6 = "::";
        rule.netUser = "operator16bytes!";
        rule.panelUser = "local";
        DaxoSim::DeviceLogs logs;
        logs.rules[DaxoSim::LogKind::FirstPass] = {rule};
        logs.rules[DaxoSim::LogKind::SecondPass] = {rule};
        DaxoSim::SetDeviceLogs(kAddress, 8000, logs);
        CDeviceLogSearchObject search;
        if (entry.setStart)
        {
            search.SetStartDChanNo(entry.start);
        }
        const SearchEnd end = DeviceSearch(search);
        ASSERT_EQ(end.rows.size(), 2);
        EXPECT_EQ(end.rows[0]->GetText(6), entry.first);
        EXPECT_EQ(end.rows[1]->GetText(6), entry.second);
        EXPECT_EQ(end.rows[0]->GetText(5), "Local");
        EXPECT_EQ(end.rows[1]->GetText(5), "0.0.0.0");
        EXPECT_EQ(end.rows[0]->GetText(3), "operator16bytes!");
        EXPECT_EQ(end.rows[0]->GetText(4), "local");
        EXPECT_EQ(end.rows[0]->GetText(1), end.rows[0]->GetData(2, 1358).toString());
    }
}

TEST_F(DeviceLogSearchTest, AlarmHostRowsShowTheParameterAndTheirHost)
{
    DaxoSim::LogRule zero = Rule(1);
    zero.param = 0;
    zero.ipv4 = "0.0.0.0";
    zero.ipv6 = "::";
    zero.netUser = std::string(32, 'u');
    DaxoSim::LogRule seven = Rule(1, 1);
    seven.param = 7;
    seven.ipv4.clear();
    seven.ipv6.clear();
    SetLogs(DaxoSim::LogKind::AlarmHost, {zero, seven});
    CAlarmHostLogSearchObject search;
    CSearchProbe<CAlarmHostLogSearchObject> probe(search);
    DAXO_TIME start = Time(0);
    DAXO_TIME end = Time(100);
    ASSERT_TRUE(search.StartSearchLog(m_iLogin, &start, &end));
    const SearchEnd ended = probe.Wait();
    ASSERT_EQ(ended.rows.size(), 2);
    EXPECT_EQ(ended.rows[0]->GetText(6), "");
    EXPECT_EQ(ended.rows[1]->GetText(6), "07");
    EXPECT_EQ(ended.rows[0]->GetText(5), "Local");
    EXPECT_EQ(ended.rows[1]->GetText(5), "");
    EXPECT_EQ(ended.rows[0]->GetText(3), QString(32, 'u'));
    EXPECT_EQ(ended.rows[0]->GetText(4), "");
    EXPECT_EQ(ended.rows[0]->GetText(7), "Log 1");
    const std::vector<std::string> names = Journal::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "DAXO_FindAlarmHostLog"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "DAXO_FindAlarmHostLogClose"), 2);
}

TEST_F(DeviceLogSearchTest, VideoWallRowsShowTheChannelWithoutATrailingBlank)
{
    DaxoSim::LogRule rule = Rule(3);
    rule.channels = {5, 0, 40};
    rule.info = "switched";
    SetLogs(DaxoSim::LogKind::Matrix, {rule});
    CMatrixLogSearchObject search;
    CSearchProbe<CMatrixLogSearchObject> probe(search);
    DAXO_TIME start = Time(0);
    DAXO_TIME end = Time(100);
    tagVEDIOPLATLOG condition{};
    ASSERT_TRUE(search.StartSearchLog(m_iLogin, &condition, &start, &end));
    const SearchEnd ended = probe.Wait();
    ASSERT_EQ(ended.rows.size(), 3);
    EXPECT_EQ(ended.rows[0]->GetText(6), "Channel 05");
    EXPECT_EQ(ended.rows[1]->GetText(6), "");
    EXPECT_EQ(ended.rows[2]->GetText(6), "Channel 40");
    EXPECT_EQ(ended.rows[0]->GetText(7), "switched");
    EXPECT_EQ(ended.rows[0]->GetText(5), "192.0.2.50");
}

// The operator fields are read up to their final zero, or whole when they fill their size without one.
TEST_F(DeviceLogSearchTest, RowOperatorFieldsEndAtTheirZeroOrAtTheirSize)
{
    struct Case
    {
        const char* net;
        const char* panel;
    };
    for (const Case& entry : {Case{"operator", "admin"}, Case{"sixteen-letters!", "0123456789abcdef"}, Case{"", "x"}})
    {
        SCOPED_TRACE(entry.net);
        auto log = std::make_unique<DAXO_LOG_V30>();
        std::memset(log.get(), 0, sizeof(DAXO_LOG_V30));
        log->strLogTime = DAXO_TIME{2024, 3, 1, 10, 0, 0};
        std::memcpy(log->sNetUser, entry.net, std::min(std::strlen(entry.net), sizeof(log->sNetUser)));
        std::memcpy(log->sPanelUser, entry.panel, std::min(std::strlen(entry.panel), sizeof(log->sPanelUser)));
        std::memset(log->sInfo, 'i', sizeof(log->sInfo));
        const std::unique_ptr<OxelGUIToolkit::CTreeViewItem> row(NewDeviceLogRow(*log, nullptr, 33, false));
        EXPECT_EQ(row->GetText(3), QString::fromLatin1(entry.net));
        EXPECT_EQ(row->GetText(4), QString::fromLatin1(entry.panel));
        EXPECT_EQ(row->GetText(7), QString(static_cast<int>(sizeof(log->sInfo)), QLatin1Char('i')));
    }
}

TEST_F(DeviceLogSearchTest, DestroyingAnObjectDuringItsSearchStopsAndWaits)
{
    DaxoSim::DeviceLogs logs;
    logs.findingAnswers = 3;
    logs.batch = 10;
    SetLogs(DaxoSim::LogKind::FirstPass, {Rule(100000)}, logs);
    SetLogs(DaxoSim::LogKind::Matrix, {Rule(100000)}, logs);
    {
        auto search = std::make_unique<CDeviceLogSearchObject>();
        DAXO_TIME start = Time(0);
        DAXO_TIME end = Time(200000);
        ASSERT_TRUE(search->StartSearchLog(m_iLogin, nullptr, &start, &end));
        EXPECT_FALSE(search->StartSearchLog(m_iLogin, nullptr, &start, &end));
        // The walk is under way once it has opened its second batch.
        ASSERT_TRUE(tessel::test::WaitFor([] { return OpensOf("DAXO_FindDVRLog_V30") >= 2; }));
    }
    const int deviceOpens = OpensOf("DAXO_FindDVRLog_V30");
    EXPECT_LT(deviceOpens, 50);
    EXPECT_EQ(DaxoSim::OpenLogSearches(), 0);
    EXPECT_EQ(OpensOf("DAXO_FindDVRLog_V30"), deviceOpens);
    {
        auto search = std::make_unique<CMatrixLogSearchObject>();
        DAXO_TIME start = Time(0);
        DAXO_TIME end = Time(200000);
        ASSERT_TRUE(search->StartSearchLog(m_iLogin, nullptr, &start, &end));
        ASSERT_TRUE(tessel::test::WaitFor([] { return OpensOf("DAXO_FindDVRLog_Matrix") >= 2; }));
    }
    const int matrixOpens = OpensOf("DAXO_FindDVRLog_Matrix");
    EXPECT_LT(matrixOpens, 50);
    EXPECT_EQ(DaxoSim::OpenLogSearches(), 0);
    EXPECT_EQ(OpensOf("DAXO_FindDVRLog_Matrix"), matrixOpens);
}
} // namespace
} // namespace Tessel::test
