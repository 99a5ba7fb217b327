// The simulated traffic camera's picture search: captures filtered by type, period, plate and province, their
// pictures in order with the continuation flag, the pictures downloadable by name, and a script's answers.

#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr const char* kAddress = "10.8.0.21";
constexpr unsigned short kPort = 8000;

DAXO_TIME Time(unsigned int hour, unsigned int minute)
{
    return DAXO_TIME{2024, 5, 1, hour, minute, 0};
}

DaxoSim::TrafficCapture Capture(int type, unsigned int hour, const std::string& plate, int province, int pictures)
{
    DaxoSim::TrafficCapture capture;
    capture.type = type;
    capture.time = Time(hour, 0);
    capture.plate = plate;
    capture.province = province;
    capture.vehicleType = 2;
    for (int index = 0; index < pictures; ++index)
    {
        capture.pictures.push_back(
            {plate + "-" + std::to_string(hour) + "-" + std::to_string(index) + "@ch1",
             std::vector<unsigned char>(static_cast<std::size_t>(10 + index), static_cast<unsigned char>(index))});
    }
    return capture;
}

class DaxoFindPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "traffic-secret";
        DaxoSim::Channel channel;
        channel.number = 1;
        device.channels.push_back(channel);
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kAddress, kPort, "operator", "traffic-secret", &info);
        ASSERT_GE(m_login, 0);
        DaxoSim::AddTrafficCapture(kAddress, kPort, 1, Capture(27, 8, "A12345", 1, 1));
        DaxoSim::AddTrafficCapture(kAddress, kPort, 1, Capture(27, 9, "B67890", 2, 3));
        DaxoSim::AddTrafficCapture(kAddress, kPort, 1, Capture(28, 9, "C11111", 1, 1));
        Journal::Clear();
    }

    void TearDown() override { DaxoSim::Reset(); }

    DAXO_FIND_PICTURE_PARAM Condition(int type, const std::string& plate, int province) const
    {
        DAXO_FIND_PICTURE_PARAM condition;
        condition.dwSize = sizeof(condition);
        condition.lChannel = 1;
        condition.byFileType = static_cast<std::uint8_t>(type);
        condition.byProvince = static_cast<std::uint8_t>(province);
        condition.struStartTime = Time(0, 0);
        condition.struStopTime = Time(23, 59);
        std::memcpy(condition.sLicense, plate.data(), std::min<std::size_t>(16, plate.size()));
        return condition;
    }

    // The records of one search until its end, and the status that ended it.
    std::vector<DAXO_FIND_PICTURE> Found(DAXO_FIND_PICTURE_PARAM condition, int& last)
    {
        std::vector<DAXO_FIND_PICTURE> records;
        const long handle = DAXO_FindPicture(m_login, &condition);
        EXPECT_GE(handle, 0);
        for (;;)
        {
            DAXO_FIND_PICTURE record;
            last = DAXO_FindNextPicture(handle, &record);
            if (last != DAXO_FIND_PICTURE_SUCCESS)
            {
                break;
            }
            records.push_back(record);
        }
        EXPECT_TRUE(DAXO_CloseFindPicture(handle));
        return records;
    }

    int m_login = -1;
};

TEST_F(DaxoFindPictureTest, ASearchAnswersTheMatchingCapturesPicturesInOrder)
{
    struct Row
    {
        const char* name;
        int type;
        std::string plate;
        int province;
        std::vector<std::string> files;
    };
    const std::vector<Row> rows = {
        {"every vehicle detection",
         27,
         "",
         255,
         {"A12345-8-0@ch1", "B67890-9-0@ch1", "B67890-9-1@ch1", "B67890-9-2@ch1"}},
        {"one plate", 27, "A12345", 255, {"A12345-8-0@ch1"}},
        {"one province", 27, "", 2, {"B67890-9-0@ch1", "B67890-9-1@ch1", "B67890-9-2@ch1"}},
        {"mixed traffic", 28, "", 255, {"C11111-9-0@ch1"}},
        {"violations: none", 29, "", 255, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        int last = 0;
        const std::vector<DAXO_FIND_PICTURE> records = Found(Condition(row.type, row.plate, row.province), last);
        std::vector<std::string> files;
        for (const DAXO_FIND_PICTURE& record : records)
        {
            files.push_back(record.sFileName);
        }
        EXPECT_EQ(files, row.files);
        EXPECT_EQ(last, DAXO_FIND_PICTURE_NO_MORE);
    }
    int last = 0;
    const std::vector<DAXO_FIND_PICTURE> records = Found(Condition(27, "B67890", 255), last);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].byContinue, 1);
    EXPECT_EQ(records[1].byContinue, 1);
    EXPECT_EQ(records[2].byContinue, 0);
    EXPECT_EQ(records[2].dwFileSize, 12u);
    EXPECT_EQ(records[0].byVehicleType, 2);
    EXPECT_EQ(std::string(records[0].sLicense), "B67890");
    EXPECT_EQ(records[0].struTime.dwHour, 9u);
    // The picture downloads by its name.
    std::vector<char> buffer(64);
    unsigned int returned = 0;
    ASSERT_TRUE(DAXO_GetPicture_V30(m_login, records[1].sFileName, buffer.data(), 64, &returned));
    EXPECT_EQ(returned, 11u);
    EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
}

TEST_F(DaxoFindPictureTest, APeriodOutsideTheCapturesFindsNothingAndScriptsReplaceTheAnswers)
{
    DAXO_FIND_PICTURE_PARAM condition = Condition(27, "", 255);
    condition.struStartTime = Time(8, 30);
    condition.struStopTime = Time(8, 59);
    int last = 0;
    EXPECT_TRUE(Found(condition, last).empty());

    DaxoSim::FindPictureScript script;
    script.statuses = {DAXO_FIND_PICTURE_SEARCHING, DAXO_FIND_PICTURE_SUCCESS, DAXO_FIND_PICTURE_EXCEPTION};
    script.records.resize(1);
    std::strcpy(script.records[0].sFileName, "scripted");
    DaxoSim::ScriptFindPicture(m_login, script);
    condition = Condition(27, "", 255);
    const long handle = DAXO_FindPicture(m_login, &condition);
    ASSERT_GE(handle, 0);
    DAXO_FIND_PICTURE record;
    EXPECT_EQ(DAXO_FindNextPicture(handle, &record), DAXO_FIND_PICTURE_SEARCHING);
    EXPECT_EQ(DAXO_FindNextPicture(handle, &record), DAXO_FIND_PICTURE_SUCCESS);
    EXPECT_EQ(std::string(record.sFileName), "scripted");
    EXPECT_EQ(DAXO_FindNextPicture(handle, &record), DAXO_FIND_PICTURE_EXCEPTION);
    EXPECT_TRUE(DAXO_CloseFindPicture(handle));
    EXPECT_FALSE(DAXO_CloseFindPicture(handle));

    script = DaxoSim::FindPictureScript();
    script.refuseOpen = true;
    script.openError = 47;
    DaxoSim::ScriptFindPicture(m_login, script);
    EXPECT_LT(DAXO_FindPicture(m_login, &condition), 0);
    EXPECT_EQ(DAXO_GetLastError(), 47u);
    EXPECT_LT(DAXO_FindPicture(m_login + 100, &condition), 0);
    condition.dwSize = 0;
    EXPECT_LT(DAXO_FindPicture(m_login, &condition), 0);
    // Every open is journalled with its login, channel and type.
    int opens = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        opens += entry.name == "DAXO_FindPicture" ? 1 : 0;
    }
    EXPECT_EQ(opens, 5);
}
} // namespace
