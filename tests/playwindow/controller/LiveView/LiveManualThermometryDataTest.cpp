// Manual thermometry on a simulated thermal camera: rules drawn in window pixels become device rules, the
// device's measurement cycles come back as outlines and records, and deletions reach the following cycles.
// The record fixtures are handed over on a thread of their own, as the device library does.

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"

#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>
#include <QtCore/QThread>

#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;

constexpr const char* kAddress = "10.7.0.5";
constexpr unsigned short kPort = 8000;
using Rules = QMap<int, CLiveManualThermometryData::LiveManualStruct>;
using Records = std::vector<DAXO_SDK_MANUAL_THERMOMETRY>;

std::vector<std::string> Args(const std::string& name)
{
    std::vector<std::string> args;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            args.push_back(entry.args);
        }
    }
    return args;
}

DAXO_SDK_MANUAL_THERMOMETRY PointRecord(int ruleID, float x, float y, int dataType = 1)
{
    DAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.byDataType = static_cast<std::uint8_t>(dataType);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(ruleID);
    record.struRuleInfo.byRuleCalibType = 0;
    record.struRuleInfo.struPointTherm.struPoint = {x, y};
    record.struRuleInfo.struPointTherm.fPointTemperature = 36.66f;
    return record;
}

DAXO_SDK_MANUAL_THERMOMETRY RegionRecord(int ruleID, const std::vector<DAXO_VCA_POINT>& points, int dataType = 1,
                                         int calibType = 1)
{
    DAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.byThermometryUnit = 2;
    record.byDataType = static_cast<std::uint8_t>(dataType);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(ruleID);
    record.struRuleInfo.byRuleCalibType = static_cast<std::uint8_t>(calibType);
    DAXO_SDK_REGION_THERMOMETRY& region = record.struRuleInfo.struRegionTherm;
    region.fMaxTemperature = 40.06f;
    region.fMinTemperature = 20.04f;
    region.fAverageTemperature = 30.06f;
    region.fTemperatureDiff = 20.02f;
    region.struRegion.dwPointNum = static_cast<std::uint32_t>(points.size());
    std::copy(points.begin(), points.begin() + std::min<std::size_t>(points.size(), 10), region.struRegion.struPos);
    return record;
}

const std::vector<DAXO_VCA_POINT> kSquare = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}};

class LiveManualThermometryDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        Journal::Clear();
        DaxoSim::SetMeasurementIntervalMs(10);
        DaxoSim::Device camera;
        camera.kind = DaxoSim::DeviceKind::FixedCamera;
        camera.name = "Furnace";
        camera.address = kAddress;
        camera.port = kPort;
        camera.userName = "operator";
        camera.password = "thermal-secret";
        for (int number : {1, 2})
        {
            DaxoSim::Channel channel;
            channel.number = number;
            camera.channels.push_back(channel);
        }
        DaxoSim::AddDevice(camera);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30(kAddress, kPort, "operator", "thermal-secret", &info);
        ASSERT_GE(login, 0);
        CameraStruct record;
        record.uiCameraID = 12;
        record.iUserID = login;
        record.iChannelNo = 1;
        m_camera = std::make_unique<CLiveViewCamera>(record);
        m_login = std::to_string(login);
        m_data = std::make_unique<CLiveManualThermometryData>();
        QObject::connect(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryRect, &m_receiver,
                         [this](Rules rules)
                         {
                             std::lock_guard<std::mutex> lock(m_mutex);
                             m_offThread += QThread::currentThread() != m_receiver.thread() ? 1 : 0;
                             m_rules.push_back(rules);
                         });
        QObject::connect(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryData, &m_receiver,
                         [this](Records records)
                         {
                             std::lock_guard<std::mutex> lock(m_mutex);
                             m_offThread += QThread::currentThread() != m_receiver.thread() ? 1 : 0;
                             m_records.push_back(records);
                         });
        QObject::connect(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryCancelID, &m_receiver,
                         [this](int id) { m_cancelled.push_back(id); });
    }

    void TearDown() override
    {
        // The object closes its configuration before it goes; nothing reaches it afterwards.
        m_data.reset();
        EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 0);
        DaxoSim::Reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_EQ(m_offThread, 0) << "published outside the GUI thread";
    }

    // Hands records over on a thread of their own, then lets the queued publications arrive.
    void Deliver(std::vector<std::vector<unsigned char>> buffers)
    {
        std::thread library(
            [&]
            {
                for (std::vector<unsigned char>& buffer : buffers)
                {
                    RealTemperatrueCallBack(DAXO_CALLBACK_TYPE_DATA, buffer.data(),
                                            static_cast<unsigned int>(buffer.size()), m_data.get());
                }
            });
        library.join();
        QCoreApplication::processEvents();
    }
    void Deliver(const std::vector<DAXO_SDK_MANUAL_THERMOMETRY>& records)
    {
        std::vector<std::vector<unsigned char>> buffers;
        for (const DAXO_SDK_MANUAL_THERMOMETRY& record : records)
        {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
            buffers.emplace_back(bytes, bytes + sizeof(record));
        }
        Deliver(buffers);
    }

    std::size_t PublishedCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records.size();
    }
    std::vector<Rules> RuleMaps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rules;
    }
    std::vector<Records> RecordLists()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }
    // Waits for a published cycle whose rule map has exactly these IDs.
    bool WaitForRuleIDs(const QList<int>& ids)
    {
        return WaitFor(
            [&]
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                return !m_rules.empty() && m_rules.back().keys() == ids;
            });
    }

    std::unique_ptr<CLiveViewCamera> m_camera;
    std::string m_login;
    std::unique_ptr<CLiveManualThermometryData> m_data;
    QObject m_receiver; // lives on the GUI thread
    std::mutex m_mutex;
    std::vector<Rules> m_rules;
    std::vector<Records> m_records;
    std::vector<int> m_cancelled;
    int m_offThread = 0;
};

TEST_F(LiveManualThermometryDataTest, TheRemoteConfigurationOpensForTheCamerasChannelAndClosesOnce)
{
    EXPECT_FALSE(m_data->StartCallBack(nullptr));
    EXPECT_FALSE(m_data->StopCallBack()) << "nothing open";
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    EXPECT_TRUE(m_data->GetManualThermalCallBackState());
    EXPECT_THAT(Args("DAXO_StartRemoteConfig"), ElementsAre(m_login + ", 6706, 1, 72"));
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    EXPECT_EQ(Args("DAXO_StopRemoteConfig").size(), 1u) << "the earlier configuration is closed first";
    EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 1);
    EXPECT_TRUE(m_data->StopCallBack());
    EXPECT_FALSE(m_data->StopCallBack());
    EXPECT_TRUE(m_data->GetManualThermalCallBackState()) << "the outcome of the last start";
    EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 0);

    DaxoSim::FailRemoteCommand(DAXO_GET_MANUALTHERM_INFO, 29);
    EXPECT_FALSE(m_data->StartCallBack(m_camera.get()));
    EXPECT_FALSE(m_data->GetManualThermalCallBackState());
    EXPECT_EQ(m_data->GetSDKErrorCode(), 29);
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 29}));
}

TEST_F(LiveManualThermometryDataTest, DrawnRulesAreMeasuredByTheDeviceAndDeletionsReachTheFollowingCycles)
{
    m_data->SetWndSize(400, 300);
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    ASSERT_TRUE(WaitFor([&] { return !RecordLists().empty(); }));
    EXPECT_TRUE(RecordLists().back().empty()) << "a channel without rules";

    ASSERT_TRUE(m_data->ManualTherData(200, 150, 0, 0, 2, m_camera.get()));
    ASSERT_TRUE(m_data->ManualTherData(100, 75, 300, 225, 3, m_camera.get()));
    const std::vector<DAXO_SDK_MANUAL_THERMOMETRY> rules = DaxoSim::ManualRules(kAddress, kPort, 1);
    ASSERT_EQ(rules.size(), 2u);
    const DAXO_SDK_MANUALTHERM_RULE point = rules[0].struRuleInfo;
    const DAXO_SDK_MANUALTHERM_RULE area = rules[1].struRuleInfo;
    EXPECT_EQ(point.byRuleID, 1);
    EXPECT_EQ(point.byRuleCalibType, 0);
    EXPECT_EQ(point.struPointTherm.struPoint.fX, 0.5f);
    EXPECT_EQ(point.struPointTherm.struPoint.fY, 0.5f);
    EXPECT_EQ(area.byRuleCalibType, 1);
    ASSERT_EQ(area.struRegionTherm.struRegion.dwPointNum, 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(CLiveManualThermometryData::PointCompare(area.struRegionTherm.struRegion.struPos[i], kSquare[i]))
            << "corner " << i;
    }
    EXPECT_THAT(Args("DAXO_SetSTDConfig"), ElementsAre(m_login + ", 6708, 1, 0, 1", m_login + ", 6708, 1, 0, 1"));

    ASSERT_TRUE(WaitForRuleIDs({1, 2}));
    const Rules shown = RuleMaps().back();
    EXPECT_EQ(shown.value(1).points, QPolygon({QPoint(200, 150)}));
    EXPECT_EQ(shown.value(2).points, QPolygon({QPoint(100, 75), QPoint(300, 75), QPoint(300, 225), QPoint(100, 225)}));
    ASSERT_TRUE(WaitFor([&] { return RecordLists().back().size() == 2u; }));

    const ManualThermometryResultStruct pointValue = m_data->GetDataByRegion(point);
    EXPECT_FALSE(pointValue.dataError);
    EXPECT_EQ(pointValue.calibType, 0);
    EXPECT_FLOAT_EQ(pointValue.pointTemperature, 31.0f);
    const ManualThermometryResultStruct areaValue = m_data->GetDataByRegion(area);
    EXPECT_EQ(areaValue.calibType, 1);
    EXPECT_FLOAT_EQ(areaValue.value1, 42.0f);
    EXPECT_FLOAT_EQ(areaValue.value2, 22.0f);
    EXPECT_FLOAT_EQ(areaValue.value3, 32.0f);
    EXPECT_FLOAT_EQ(areaValue.value4, 20.0f);

    Journal::Clear();
    ASSERT_TRUE(m_data->DeleteManualTherData(m_camera.get(), 1));
    EXPECT_THAT(m_cancelled, ElementsAre(1));
    EXPECT_THAT(Args("DAXO_STDControl"), ElementsAre(m_login + ", 6778, 1, 1"));
    ASSERT_TRUE(WaitForRuleIDs({2}));

    ASSERT_TRUE(WaitFor([&] { return RecordLists().back().size() == 1u; }));
    ASSERT_TRUE(m_data->StopCallBack()); // no cycle measured before the deletion arrives after it
    Journal::Clear();
    ASSERT_TRUE(m_data->DeleteAllManualTherData(m_camera.get()));
    EXPECT_THAT(Args("DAXO_SetSTDConfig"), ElementsAre(m_login + ", 6708, 1, 2, 0"));
    EXPECT_TRUE(DaxoSim::ManualRules(kAddress, kPort, 1).empty());
    EXPECT_FALSE(m_data->GetDataByRegion(area).dataError);
    EXPECT_EQ(m_data->GetDataByRegion(area).value1, 0.0f) << "the published list is emptied";
}

TEST_F(LiveManualThermometryDataTest, DrawingsThatMakeNoRuleSendNothing)
{
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 3, m_camera.get())) << "no window size";
    m_data->SetWndSize(400, 300);
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 3, m_camera.get())) << "no remote configuration";
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    // With the configuration open, a video area without a width or a height still makes no rule.
    for (const QSize area : {QSize(0, 0), QSize(400, 0), QSize(0, 300)})
    {
        m_data->SetWndSize(area.width(), area.height());
        EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 3, m_camera.get())) << area.width() << "x" << area.height();
        EXPECT_FALSE(m_data->ManualTherData(10, 10, 0, 0, 2, m_camera.get())) << area.width() << "x" << area.height();
    }
    m_data->SetWndSize(400, 300);
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 1, m_camera.get()));
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 3, nullptr));
    EXPECT_FALSE(m_data->SetManualThermometryPoint(m_camera.get(), {}));
    EXPECT_FALSE(m_data->SetManualThermometryPoint(m_camera.get(), {{0.1f, 0.1f}, {0.2f, 0.2f}}));
    EXPECT_FALSE(m_data->SetManualThermometryPoint(m_camera.get(), std::vector<DAXO_VCA_POINT>(11, {0.3f, 0.3f})));
    EXPECT_TRUE(Args("DAXO_SetSTDConfig").empty());
    EXPECT_TRUE(m_data->SetManualThermometryPoint(m_camera.get(), std::vector<DAXO_VCA_POINT>(10, {0.3f, 0.3f})));

    DaxoSim::FailRemoteCommand(DAXO_SET_MANUALTHERM, 31);
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 20, 20, 2, m_camera.get()));
    EXPECT_EQ(m_data->GetSDKErrorCode(), 31);
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 31}));

    DaxoSim::FailRemoteCommand(DAXO_DEL_MANUALTHERM_RULE, 32);
    EXPECT_FALSE(m_data->DeleteManualTherData(m_camera.get(), 7));
    EXPECT_THAT(m_cancelled, ElementsAre(7)) << "announced even when the device refuses";
    EXPECT_EQ(m_data->GetSDKErrorCode(), 32);
    EXPECT_FALSE(m_data->DeleteManualTherData(nullptr, 7));
    EXPECT_FALSE(m_data->DeleteAllManualTherData(nullptr));
    EXPECT_TRUE(m_data->DeleteAllManualTherData(m_camera.get())) << "nothing published";
}

TEST_F(LiveManualThermometryDataTest, ARefusedDisableKeepsThePublishedRulesAndTheKeptCode)
{
    Deliver({PointRecord(4, 0.5f, 0.5f, 2)});
    DaxoSim::FailRemoteCommand(DAXO_SET_MANUALTHERM, 33);
    EXPECT_FALSE(m_data->DeleteAllManualTherData(m_camera.get()));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 33}));
    EXPECT_EQ(m_data->GetSDKErrorCode(), 0);
    EXPECT_FLOAT_EQ(m_data->GetDataByRegion(PointRecord(0, 0.5f, 0.5f).struRuleInfo).pointTemperature, 36.7f);
    EXPECT_TRUE(m_data->DeleteAllManualTherData());
    EXPECT_EQ(m_data->GetDataByRegion(PointRecord(0, 0.5f, 0.5f).struRuleInfo).pointTemperature, 0.0f);
}

TEST_F(LiveManualThermometryDataTest, RuleIDZeroEmptiesThePublishedListWhileTheCycleGoesOn)
{
    m_data->SetWndSize(100, 100);
    Deliver({PointRecord(1, 0.5f, 0.5f, 2)});
    ASSERT_EQ(RecordLists().size(), 1u);
    Deliver({PointRecord(2, 0.1f, 0.1f), PointRecord(0, 0, 0), PointRecord(3, 0.2f, 0.2f, 2)});
    const std::vector<Records> lists = RecordLists();
    ASSERT_EQ(lists.size(), 3u) << "the empty list, then the closed cycle";
    EXPECT_TRUE(lists[1].empty());
    ASSERT_EQ(lists[2].size(), 2u);
    EXPECT_EQ(lists[2][0].struRuleInfo.byRuleID, 2);
    EXPECT_EQ(lists[2][1].struRuleInfo.byRuleID, 3);
    EXPECT_EQ(RuleMaps().back().keys(), (QList<int>{2, 3}));
}

TEST_F(LiveManualThermometryDataTest, CyclesCountWhatTheDeviceMeasuresAndMapWhatHasAPlace)
{
    m_data->SetWndSize(100, 200);
    std::vector<DAXO_VCA_POINT> many(10, {0.5f, 0.5f});
    DAXO_SDK_MANUAL_THERMOMETRY wide = RegionRecord(5, many);
    wide.struRuleInfo.struRegionTherm.struRegion.dwPointNum = 50; // more than the outline holds
    Deliver({PointRecord(1, 0.0f, 0.0f, 2)});
    EXPECT_TRUE(RuleMaps().empty()) << "a point rule without a place closes no cycle";
    Deliver({RegionRecord(2, {{0, 0}, {0, 0}, {0, 0}}), PointRecord(3, 0.1f, 0.2f), PointRecord(3, 0.3f, 0.4f), wide,
             RegionRecord(6, kSquare, 2, 2)});
    ASSERT_EQ(RuleMaps().size(), 1u);
    const Rules rules = RuleMaps().back();
    EXPECT_EQ(rules.keys(), (QList<int>{3, 5, 6})) << "the all-origin region has no entry";
    EXPECT_EQ(rules.value(3).points, QPolygon({QPoint(30, 80)})) << "the later record of the rule";
    EXPECT_EQ(rules.value(5).points.size(), 10);
    EXPECT_EQ(rules.value(6).points.size(), 4);
    const Records published = RecordLists().back();
    ASSERT_EQ(published.size(), 5u);
    EXPECT_EQ(published[0].struRuleInfo.byRuleID, 2);

    // Matching: outlines and points alike, an outline type never.
    const ManualThermometryResultStruct square = m_data->GetDataByRegion(RegionRecord(0, kSquare).struRuleInfo);
    EXPECT_EQ(square.calibType, 2);
    EXPECT_EQ(square.unit, 2);
    EXPECT_FLOAT_EQ(square.value1, 40.1f);
    EXPECT_FLOAT_EQ(square.value2, 20.0f);
    EXPECT_FLOAT_EQ(square.value3, 30.1f);
    EXPECT_EQ(square.value4, 0.0f) << "an outline rule has three values";
    EXPECT_EQ(m_data->GetDataByRegion(RegionRecord(0, kSquare, 1, 2).struRuleInfo).calibType, 0);
    EXPECT_FLOAT_EQ(m_data->GetDataByRegion(PointRecord(0, 0.3f, 0.4f).struRuleInfo).pointTemperature, 36.7f);
    EXPECT_FALSE(CLiveManualThermometryData::PointCompare({0.0f, 0.0f}, {0.00001f, 0.0f}));
    EXPECT_TRUE(CLiveManualThermometryData::PointCompare({0.0f, 0.0f}, {0.000009f, -0.000009f}));
    EXPECT_TRUE(CLiveManualThermometryData::RegionCompare(DAXO_VCA_POLYGON{}, DAXO_VCA_POLYGON{}));
}

TEST_F(LiveManualThermometryDataTest, ABufferThatIsNoRecordSetsTheErrorUntilTheNextRecord)
{
    Deliver({PointRecord(1, 0.5f, 0.5f, 2)});
    const std::size_t lists = RecordLists().size();
    Deliver({PointRecord(2, 0.2f, 0.2f)});
    Deliver(std::vector<std::vector<unsigned char>>{std::vector<unsigned char>(4, 1)});
    EXPECT_TRUE(m_data->GetDataByRegion(PointRecord(0, 0.5f, 0.5f).struRuleInfo).dataError);
    RealTemperatrueCallBack(DAXO_CALLBACK_TYPE_DATA, nullptr, 1240, m_data.get());
    RealTemperatrueCallBack(DAXO_CALLBACK_TYPE_DATA, nullptr, 1240, nullptr);
    Deliver({PointRecord(3, 0.3f, 0.3f, 2)});
    EXPECT_FALSE(m_data->GetDataByRegion(PointRecord(0, 0.5f, 0.5f).struRuleInfo).dataError);
    EXPECT_EQ(RecordLists().size(), lists + 1);
    EXPECT_EQ(RecordLists().back().size(), 2u) << "the cycle in progress kept its record";
}
} // namespace
