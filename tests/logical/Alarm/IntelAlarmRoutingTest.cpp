#include "logical/Alarm/AlarmCenter.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoFaceAlarm.h>
#include <Gantrel/Sim.h>
#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace tessel
{
namespace
{
using ::testing::UnorderedElementsAre;

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

// The centre started, with the simulated device-access library delivering to it.
class IntelAlarmRoutingTest : public test::CAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        GantrelSim::Reset();
        CAlarmFactoryTest::SetUp();
        AddChannels(12);
        Center()->InitCenter();
    }
    void TearDown() override
    {
        Center()->UninitCenter();
        CAlarmFactoryTest::TearDown();
    }

    template <class Record> void Raise(int command, Record& record)
    {
        test::RawInput<Record> raw(kLoginID);
        raw.record = record;
        ASSERT_TRUE(GantrelSim::RaiseAlarm(command, &raw.alarmer, raw.Info(), raw.Length()));
    }
};

TEST_F(IntelAlarmRoutingTest, RaisedRecordsReachTheListenerAsTheirRecords)
{
    tagDAXO_VCA_FACESNAP_MATCH_ALARM match{};
    match.byChannel = 1;
    match.byPicTransType = 1; // no captured face needed
    Raise(0x2902, match);
    tagDAXO_FACE_THERMOMETRY_ALARM thermometry{};
    thermometry.dwChannel = 2;
    Raise(0x4994, thermometry);
    DAXO_FACEDETECT_ALARM faceDetect{};
    faceDetect.byChannel = 3;
    faceDetect.byFaceDetectKind = 3;
    Raise(0x1106, faceDetect);
    DAXO_FACE_DETECTION faceWithPicture{};
    faceWithPicture.wChannel = 4;
    Raise(0x4010, faceWithPicture);
    DAXO_FACESNAP_RESULT capture{};
    capture.byChannel = 5;
    Raise(0x1112, capture);
    DAXO_PLATE_RESULT plate{};
    plate.byChanIndex = 6;
    plate.byDetectType = 5;
    Raise(0x3050, plate);
    DAXO_VEHICLE_LIST_ALARM list{};
    list.dwChannel = 7;
    Raise(0x3059, list);
    tagDAXO_SHIPSDETECTION_ALARM ships{};
    ships.byChannel = 8;
    Raise(0x4521, ships);
    DAXO_THERMOMETRY_ALARM temperature{};
    temperature.dwChannel = 9;
    Raise(0x5212, temperature);
    DAXO_THERMOMETRY_DIFF_ALARM difference{};
    difference.dwChannel = 10;
    Raise(0x5211, difference);
    std::string payload = "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n"
                          "--MIME_boundary\r\nContent-Type: application/json\r\n\r\n"
                          R"({"channel":11,"Target":[{"TargetInfo":{"studentsStoodUp_number":2}}]})"
                          "\r\n--MIME_boundary--\r\n";
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = kLoginID;
    ASSERT_TRUE(GantrelSim::RaiseAlarm(0x4993, &alarmer, payload.data(), static_cast<unsigned int>(payload.size())));

    ASSERT_TRUE(test::WaitFor([this] { return m_listener.Count() >= 11; }, std::chrono::seconds(30)));
    std::vector<std::pair<int, std::string>> seen;
    for (const auto& alarm : m_listener.Seen())
    {
        seen.emplace_back(alarm.type, alarm.objectGUID);
    }
    EXPECT_THAT(seen, UnorderedElementsAre(
                          std::make_pair(100103, std::string("ch-1")), std::make_pair(100110, std::string("ch-2")),
                          std::make_pair(100304, std::string("ch-3")), std::make_pair(100102, std::string("ch-4")),
                          std::make_pair(100101, std::string("ch-5")), std::make_pair(100502, std::string("ch-6")),
                          std::make_pair(100504, std::string("ch-7")), std::make_pair(1004, std::string("ch-8")),
                          std::make_pair(1002, std::string("ch-9")), std::make_pair(1003, std::string("ch-10")),
                          std::make_pair(100107, std::string("ch-11"))));
}
} // namespace
} // namespace tessel
