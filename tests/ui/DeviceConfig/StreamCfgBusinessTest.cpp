#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "tests/ui/DeviceConfig/ConfigWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace
{
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kChannel = 2;
constexpr std::size_t kBlock = 77140;
constexpr std::size_t kAux = sizeof(tagDAXO_IPC_AUX_ALARMCFG);

class StreamCfgBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override { m_login = FreshDevice(); }
    void TearDown() override { DaxoSim::Reset(); }

    // An auxiliary alarm record whose entries have these types.
    static std::vector<unsigned char> AuxRecord(std::initializer_list<unsigned char> types)
    {
        std::vector<unsigned char> record = Pattern(kAux, 2);
        int entry = 0;
        for (unsigned char type : types)
        {
            record[4 + entry * 1908] = type;
            ++entry;
        }
        for (; entry < 8; ++entry)
        {
            record[4 + entry * 1908] = 0;
        }
        return record;
    }

    std::vector<unsigned char> Written(unsigned int readCommand) const
    {
        return DaxoSim::ChannelConfig(kAddress, kPort, readCommand, kChannel).value_or(std::vector<unsigned char>());
    }

    Tessel::CStreamCfgBusiness m_business;
    int m_login = -1;
};

TEST_F(StreamCfgBusinessTest, PictureBlockWritesChangeOnlyTheirPart)
{
    struct Case
    {
        std::size_t at;
        std::size_t size;
        std::function<int(Tessel::CStreamCfgBusiness&, int, void*)> get;
        std::function<int(Tessel::CStreamCfgBusiness&, int, void*)> set;
    };
    const Case cases[] = {
        {164, 16812,
         [](auto& b, int login, void* r) { return b.GetVideoLossParameters(login, kChannel, (DAXO_VILOST_V40*)r); },
         [](auto& b, int login, void* r) { return b.SetVideoLossParameters(login, kChannel, (DAXO_VILOST_V40*)r); }},
        {33788, 26404,
         [](auto& b, int login, void* r) { return b.GetMotionParameters(login, kChannel, (DAXO_MOTION_V40*)r); },
         [](auto& b, int login, void* r) { return b.SetMotionParameters(login, kChannel, (DAXO_MOTION_V40*)r); }},
        {60192, 16820,
         [](auto& b, int login, void* r) { return b.GetCoverParameters(login, kChannel, (DAXO_HIDEALARM_V40*)r); },
         [](auto& b, int login, void* r) { return b.SetCoverParameters(login, kChannel, (DAXO_HIDEALARM_V40*)r); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.at);
        m_login = FreshDevice();
        const std::vector<unsigned char> block = Pattern(kBlock, 1);
        DaxoSim::SetChannelConfig(kAddress, kPort, 6179, kChannel, block);
        std::vector<unsigned char> part(c.size);
        EXPECT_EQ(c.get(m_business, m_login, part.data()), 0);
        EXPECT_TRUE(std::equal(part.begin(), part.end(), block.begin() + c.at));

        const std::vector<unsigned char> mine = Pattern(c.size, 99);
        part = mine;
        EXPECT_EQ(c.set(m_business, m_login, part.data()), 0);
        std::vector<unsigned char> expected = block;
        std::copy(mine.begin(), mine.end(), expected.begin() + c.at);
        EXPECT_EQ(Written(6179), expected);
        const std::string login = std::to_string(m_login);
        EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(login + ", 6180, 2, 77140"));

        // A block that cannot be read is not written.
        m_login = FreshDevice();
        DaxoSim::FailConfig(6179, 3);
        std::vector<unsigned char> kept(c.size, 0xEE);
        EXPECT_EQ(c.get(m_business, m_login, kept.data()), -1);
        EXPECT_EQ(kept, std::vector<unsigned char>(c.size, 0xEE));
        EXPECT_EQ(c.set(m_business, m_login, part.data()), -1);
        EXPECT_EQ(c.set(m_business, m_login, nullptr), -1);
        EXPECT_EQ(c.set(m_business, -1, part.data()), -1);
        EXPECT_THAT(Args("DAXO_SetDVRConfig"), IsEmpty());
    }
}

TEST_F(StreamCfgBusinessTest, PirWritesChangeTheFirstOrEveryPirEntry)
{
    const std::vector<unsigned char> aux = AuxRecord({2, 1, 3, 1});
    const auto entryPayload = [](int entry) { return 8 + entry * 1908; };

    DaxoSim::SetChannelConfig(kAddress, kPort, 3209, kChannel, aux);
    std::vector<unsigned char> pir = Pattern(264, 50);
    EXPECT_EQ(m_business.SetPirAlarmInfo(m_login, kChannel, reinterpret_cast<tagDAXO_IPC_PIR_ALARMCFG*>(pir.data())),
              0);
    std::vector<unsigned char> expected = aux;
    std::copy(pir.begin(), pir.end(), expected.begin() + entryPayload(1));
    EXPECT_EQ(Written(3209), expected);

    m_login = FreshDevice();
    DaxoSim::SetChannelConfig(kAddress, kPort, 3209, kChannel, aux);
    std::vector<unsigned char> pirEx = Pattern(1888, 60);
    EXPECT_EQ(
        m_business.SetPirAlarmInfo(m_login, kChannel, reinterpret_cast<tagDAXO_IPC_PIR_ALARMCFG_EX*>(pirEx.data())), 0);
    expected = aux;
    std::copy(pirEx.begin(), pirEx.end(), expected.begin() + entryPayload(1));
    std::copy(pirEx.begin(), pirEx.end(), expected.begin() + entryPayload(3));
    EXPECT_EQ(Written(3209), expected);
}

TEST_F(StreamCfgBusinessTest, SingleWirelessAlarmReplacesItsNumberInEveryWirelessEntry)
{
    std::vector<unsigned char> aux = AuxRecord({2, 1, 2});
    const auto single = [](int entry, int alarm) { return 8 + entry * 1908 + alarm * 232; };
    for (int entry : {0, 2})
    {
        for (int alarm = 0; alarm < 8; ++alarm)
        {
            aux[single(entry, alarm) + 33] = static_cast<unsigned char>(entry == 0 ? alarm : 7 - alarm);
        }
    }
    DaxoSim::SetChannelConfig(kAddress, kPort, 3209, kChannel, aux);
    std::vector<unsigned char> mine = Pattern(232, 77);
    mine[33] = 3;
    auto* record = reinterpret_cast<tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG*>(mine.data());
    EXPECT_EQ(m_business.SetSingleWirelessAlarm(m_login, kChannel, 9, record), -1);
    EXPECT_EQ(m_business.SetSingleWirelessAlarm(m_login, kChannel, -1, record), -1);
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    EXPECT_EQ(m_business.SetSingleWirelessAlarm(m_login, kChannel, 3, record), 0);
    std::vector<unsigned char> expected = aux;
    std::copy(mine.begin(), mine.end(), expected.begin() + single(0, 3));
    std::copy(mine.begin(), mine.end(), expected.begin() + single(2, 4));
    EXPECT_EQ(Written(3209), expected);
}

TEST_F(StreamCfgBusinessTest, CallHelpWithoutItsEntryWritesTheRecordBackUnchanged)
{
    const std::vector<unsigned char> aux = AuxRecord({1, 2});
    DaxoSim::SetChannelConfig(kAddress, kPort, 3209, kChannel, aux);
    std::vector<unsigned char> help = Pattern(232, 40);
    EXPECT_EQ(
        m_business.SetCallHelpAlarm(m_login, kChannel, reinterpret_cast<tagDAXO_IPC_CALLHELP_ALARMCFG*>(help.data())),
        0);
    EXPECT_EQ(Written(3209), aux);
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(std::to_string(m_login) + ", 3210, 2, 15332"));

    DaxoSim::FailConfig(3209, 6);
    EXPECT_EQ(
        m_business.SetCallHelpAlarm(m_login, kChannel, reinterpret_cast<tagDAXO_IPC_CALLHELP_ALARMCFG*>(help.data())),
        -1);
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(std::to_string(m_login) + ", 3210, 2, 15332"));
}

TEST_F(StreamCfgBusinessTest, ChannelGroupStatusesFailTheWholeRequest)
{
    tagDAXO_CHANNEL_GROUP condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = kChannel;
    auto record = std::make_unique<tagDAXO_AUDIO_EXCEPTION>();
    EXPECT_EQ(m_business.GetAudioDetection(m_login, &condition, record.get(), 0), -1);
    EXPECT_EQ(m_business.GetAudioDetection(-1, &condition, record.get(), 1), -1);
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    DaxoSim::SetChannelConfig(kAddress, kPort, 3366, kChannel, Pattern(920, 8));
    EXPECT_EQ(m_business.GetAudioDetection(m_login, &condition, record.get(), 1), 0);
    EXPECT_EQ(Bytes(record.get(), 920), Pattern(920, 8));
    EXPECT_THAT(Args("DAXO_GetDeviceConfig"), ElementsAre(std::to_string(m_login) + ", 3366, 1, 76, 920"));

    CDebugCapture debug;
    DaxoSim::SetChannelStatus(3366, kChannel, 23);
    EXPECT_EQ(m_business.GetAudioDetection(m_login, &condition, record.get(), 1), -1);
    DaxoSim::FailConfig(3353, 17);
    auto face = std::make_unique<tagDAXO_DETECT_FACE>();
    EXPECT_EQ(m_business.SetFaceDetectAlarm(m_login, &condition, face.get(), 1), -1);
    EXPECT_EQ(debug.Lines(), QStringList({"[stream config]----error GET_AUDIOEXCEPTIONPARAM[i], error code (23).",
                                          "[stream config]----error SET_FACE_DETECT, error code (17)."}));
}

TEST_F(StreamCfgBusinessTest, EveryChannelGroupOperationMovesItsRecordsWithItsCommandAndName)
{
    using B = Tessel::CStreamCfgBusiness;
    using C = tagDAXO_CHANNEL_GROUP;
    struct Case
    {
        bool read;
        unsigned int readCommand;
        unsigned int command;
        std::size_t size;
        const char* name;
        std::function<int(B&, int, C*, void*, int)> call;
    };
    const Case cases[] = {
        {true, 3352, 3352, 892, "GET_FACE_DETECT",
         [](B& b, int l, C* c, void* r, int n) { return b.GetFaceDetectAlarm(l, c, (tagDAXO_DETECT_FACE*)r, n); }},
        {false, 3352, 3353, 892, "SET_FACE_DETECT",
         [](B& b, int l, C* c, void* r, int n) { return b.SetFaceDetectAlarm(l, c, (tagDAXO_DETECT_FACE*)r, n); }},
        {true, 3356, 3356, 956, "GET_SceneChange",
         [](B& b, int l, C* c, void* r, int n)
         { return b.GetSceneChangeAlarm(l, c, (tagDAXO_SCENECHANGE_DETECTION*)r, n); }},
        {false, 3356, 3357, 956, "SET_SceneChange",
         [](B& b, int l, C* c, void* r, int n)
         { return b.SetSceneChangeAlarm(l, c, (tagDAXO_SCENECHANGE_DETECTION*)r, n); }},
        {true, 3360, 3360, 1440, "GET_TRAVERSE_PLANE_DETECTION",
         [](B& b, int l, C* c, void* r, int n)
         { return b.GetTraversePlaneAlarm(l, c, (tagDAXO_VCA_TRAVERSE_PLANEPARAM*)r, n); }},
        {false, 3360, 3361, 1440, "SET_TRAVERSE_PLANE_DETECTION",
         [](B& b, int l, C* c, void* r, int n)
         { return b.SetTraversePlaneAlarm(l, c, (tagDAXO_VCA_TRAVERSE_PLANEPARAM*)r, n); }},
        {true, 3362, 3362, 1696, "GET_FIELD_DETECTION",
         [](B& b, int l, C* c, void* r, int n)
         { return b.GetEnterRegionAlarm(l, c, (tagDAXO_VCA_FIELDDETECION*)r, n); }},
        {false, 3362, 3363, 1696, "SET_FIELD_DETECTION",
         [](B& b, int l, C* c, void* r, int n)
         { return b.SetEnterRegionAlarm(l, c, (tagDAXO_VCA_FIELDDETECION*)r, n); }},
        {true, 3364, 3364, 364, "GET_DEFOCUSPARAM",
         [](B& b, int l, C* c, void* r, int n)
         { return b.GetDefocusDetection(l, c, (tagDAXO_VCA_DEFOCUSPARAM*)r, n); }},
        {false, 3364, 3365, 364, "SET_DEFOCUSPARAM",
         [](B& b, int l, C* c, void* r, int n)
         { return b.SetDefocusDetection(l, c, (tagDAXO_VCA_DEFOCUSPARAM*)r, n); }},
        {true, 3366, 3366, 920, "GET_AUDIOEXCEPTIONPARAM",
         [](B& b, int l, C* c, void* r, int n) { return b.GetAudioDetection(l, c, (tagDAXO_AUDIO_EXCEPTION*)r, n); }},
        {false, 3366, 3367, 920, "SET_AUDIOEXCEPTIONPARAM",
         [](B& b, int l, C* c, void* r, int n) { return b.SetAudioDetection(l, c, (tagDAXO_AUDIO_EXCEPTION*)r, n); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_login = FreshDevice();
        const std::string callName = c.read ? "DAXO_GetDeviceConfig" : "DAXO_SetDeviceConfig";
        C condition;
        condition.dwSize = sizeof(condition);
        condition.dwChannel = kChannel;
        std::vector<unsigned char> record(c.size, 0xEE);
        EXPECT_EQ(c.call(m_business, -1, &condition, record.data(), 1), -1);
        EXPECT_EQ(c.call(m_business, m_login, &condition, record.data(), 0), -1);
        EXPECT_THAT(Journal::Entries(), IsEmpty());

        const std::vector<unsigned char> pattern = Pattern(c.size, 11);
        if (c.read)
        {
            DaxoSim::SetChannelConfig(kAddress, kPort, c.readCommand, kChannel, pattern);
        }
        else
        {
            record = pattern;
        }
        ASSERT_EQ(c.call(m_business, m_login, &condition, record.data(), 1), 0);
        EXPECT_EQ(c.read ? record : Written(c.readCommand), pattern);
        EXPECT_THAT(Args(callName), ElementsAre(std::to_string(m_login) + ", " + std::to_string(c.command) +
                                                ", 1, 76, " + std::to_string(c.size)));

        CDebugCapture debug;
        DaxoSim::SetChannelStatus(c.command, kChannel, 23);
        EXPECT_EQ(c.call(m_business, m_login, &condition, record.data(), 1), -1);
        DaxoSim::FailConfig(c.command, 17);
        EXPECT_EQ(c.call(m_business, m_login, &condition, record.data(), 1), -1);
        EXPECT_EQ(debug.Lines(),
                  QStringList({QString("[stream config]----error %1[i], error code (23).").arg(c.name),
                               QString("[stream config]----error %1, error code (17).").arg(c.name)}));
    }
}

TEST_F(StreamCfgBusinessTest, AnyEnabledHolidayCounts)
{
    EXPECT_FALSE(m_business.ParaseAllHolidayEnable(m_login));
    std::vector<unsigned char> plan(2340);
    plan[4 + 31 * 68] = 1;
    DaxoSim::SetChannelConfig(kAddress, kPort, 1240, -1, plan);
    EXPECT_TRUE(m_business.ParaseAllHolidayEnable(m_login));
    Journal::Clear();
    EXPECT_FALSE(m_business.ParaseAllHolidayEnable(-1)); // asked, and refused
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), ElementsAre("-1, 1240, -1, 2340"));
}

TEST_F(StreamCfgBusinessTest, CameraHolidayWritesGiveTheLibrarysCode)
{
    auto holiday = std::make_unique<tagDAXO_HOLIDAY_HANDLE>();
    std::memset(holiday.get(), 0, sizeof(*holiday));
    EXPECT_EQ(m_business.SetCameraHolidayParameters(m_login, kChannel, 1243, holiday.get()), 0);
    const std::vector<unsigned char> written = Written(1242);
    ASSERT_EQ(written.size(), 276u);
    EXPECT_EQ(written[0] + 256 * written[1], 276);
    DaxoSim::FailConfig(1245, 31);
    EXPECT_EQ(m_business.SetCameraHolidayParameters(m_login, kChannel, 1245, holiday.get()), 31);
    EXPECT_EQ(m_business.GetCameraHolidayParameters(m_login, -1, 1244, holiday.get()), -1);
}
} // namespace
