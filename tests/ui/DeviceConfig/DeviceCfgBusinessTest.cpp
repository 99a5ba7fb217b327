#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "tests/ui/DeviceConfig/ConfigWorld.h"

#include <Tamber/Error.h>

#include <QRegularExpression>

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
using ::testing::SizeIs;

class DeviceCfgBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override { m_login = FreshDevice(); }
    void TearDown() override { DaxoSim::Reset(); }

    // The device record with A analogue alarm inputs, B outputs and C IP channels.
    void SetDevice(int inputs, int outputs, int ipChannels)
    {
        std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40));
        device[116] = static_cast<unsigned char>(inputs);
        device[117] = static_cast<unsigned char>(outputs);
        device[131] = static_cast<unsigned char>(ipChannels % 256);
        device[170] = static_cast<unsigned char>(ipChannels / 256);
        DaxoSim::SetChannelConfig(kAddress, kPort, 1100, -1, device);
    }

    static std::vector<unsigned char> WithWord(std::size_t size, std::size_t at, std::uint32_t value)
    {
        std::vector<unsigned char> bytes = Pattern(size);
        std::memcpy(bytes.data() + at, &value, sizeof(value));
        return bytes;
    }

    Tessel::CDeviceCfgBusiness m_business;
    int m_login = -1;
};

TEST_F(DeviceCfgBusinessTest, RebootAndRestoreReachOnlyALoggedInDevice)
{
    EXPECT_EQ(Tessel::CDeviceCfgBusiness::RebootDevice(-1), -1);
    EXPECT_EQ(Tessel::CDeviceCfgBusiness::ResetDevice(-1), -1);
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    EXPECT_EQ(Tessel::CDeviceCfgBusiness::RebootDevice(m_login), 0);
    EXPECT_EQ(Tessel::CDeviceCfgBusiness::ResetDevice(m_login), 0);
    EXPECT_EQ(Tessel::CDeviceCfgBusiness::RebootDevice(m_login + 7), -1); // no such login
    const auto device = DaxoSim::FindDevice(kAddress, kPort);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->reboots, 1);
    EXPECT_EQ(device->restores, 1);

    DaxoSim::Fail(DaxoSim::Call::RebootDVR, 5);
    EXPECT_EQ(Tessel::CDeviceCfgBusiness::RebootDevice(m_login), -1);
    EXPECT_EQ(DAXO_GetLastError(), 5u);
}

TEST_F(DeviceCfgBusinessTest, NamedLibraryCallsGiveTheirTablesFailures)
{
    DAXO_RTSPCFG rtsp{};
    DAXO_SCALECFG scale{};
    EXPECT_EQ(m_business.GetRtspParameters(m_login, &rtsp), 0);
    EXPECT_THAT(Args("DAXO_GetRtspConfig"), ElementsAre(std::to_string(m_login) + ", 0, 60"));
    struct Case
    {
        DaxoSim::Call call;
        std::function<int()> operation;
        int expected;
    };
    const Case cases[] = {
        {DaxoSim::Call::GetRtspConfig, [&] { return m_business.GetRtspParameters(m_login, &rtsp); }, 41},
        {DaxoSim::Call::SetRtspConfig, [&] { return m_business.SetRtspPatameters(m_login, &rtsp); }, -1},
        {DaxoSim::Call::GetScaleCFG, [&] { return m_business.GetScaleParameters(m_login, &scale); }, -1},
        {DaxoSim::Call::SetScaleCFG, [&] { return m_business.SetScaleParameters(m_login, &scale); }, 41},
    };
    for (const Case& c : cases)
    {
        DaxoSim::Fail(c.call, 41);
        EXPECT_EQ(c.operation(), c.expected);
        DaxoSim::Succeed(c.call);
    }

    // The disk lists preset their size word; the study commands set it in the caller's record.
    tagDAXO_PHY_DISK_LIST disks{};
    EXPECT_EQ(m_business.GetArrayPhysicalDiskParameters(m_login, &disks), 0);
    EXPECT_EQ(DaxoSim::LastReadSizeWord(), sizeof(disks));
    tagDAXO_REMOTECONTROL_STUDY_PARAM study{};
    EXPECT_EQ(m_business.RemoteControlStudy(m_login, -2, &study), -1);
    EXPECT_EQ(m_business.RemoteControlStudy(m_login, 3221, &study), 0);
    const auto sent = DaxoSim::LibraryRecord(kAddress, kPort, "DAXO_RemoteControl:3221");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->size(), 24u);
    EXPECT_EQ((*sent)[0], 24);
    EXPECT_EQ(m_business.UpdateDevicePin(m_login), 0);
    EXPECT_THAT(Args("DAXO_RemoteControl"),
                ElementsAre(std::to_string(m_login) + ", 3221, 24", std::to_string(m_login) + ", 3223, 0"));
}

TEST_F(DeviceCfgBusinessTest, AlarmInputHolidayAsksTheDeviceOnlyForInputsItHas)
{
    SetDevice(16, 0, 1);
    std::vector<unsigned char> ipList(sizeof(DAXO_IPALARMINCFG));
    ipList[4 + 8 * 20] = 1; // entry 8: alarm input 40
    DaxoSim::SetChannelConfig(kAddress, kPort, 1050, 0, ipList);
    DaxoSim::SetChannelConfig(kAddress, kPort, 1248, 40, Pattern(276));

    auto holiday = std::make_unique<tagDAXO_HOLIDAY_HANDLE>();
    std::memset(holiday.get(), 0xEE, sizeof(*holiday));
    EXPECT_EQ(m_business.GetAlarmInputHolidayParameters(m_login, 20, holiday.get()), 0);
    EXPECT_EQ(Bytes(holiday.get(), 276), std::vector<unsigned char>(276, 0));
    EXPECT_THAT(Args("DAXO_GetDVRConfig"),
                ElementsAre(std::to_string(m_login) + ", 1100, -1, 180", std::to_string(m_login) + ", 1050, 0, 2564"));

    EXPECT_EQ(m_business.GetAlarmInputHolidayParameters(m_login, 40, holiday.get()), 0);
    EXPECT_EQ(Bytes(holiday.get(), 276), Pattern(276));
    EXPECT_EQ(m_business.GetAlarmInputHolidayParameters(m_login, 41, holiday.get()), 0);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), SizeIs(7)); // input 41's entry is not in use

    DaxoSim::FailConfigChannel(1248, 40, 9);
    std::memset(holiday.get(), 0xEE, sizeof(*holiday));
    EXPECT_EQ(m_business.GetAlarmInputHolidayParameters(m_login, 40, holiday.get()), -1);
    EXPECT_EQ(Bytes(holiday.get(), 276), std::vector<unsigned char>(276, 0xEE));
    EXPECT_EQ(m_business.GetAlarmInputHolidayParameters(m_login, -1, holiday.get()), -1);
}

TEST_F(DeviceCfgBusinessTest, TheDeviceRecordIsTheDevicesOwnUntilOneIsWritten)
{
    DaxoSim::Reset();
    DaxoSim::Device recorder;
    recorder.address = kAddress;
    recorder.port = kPort;
    recorder.userName = "admin";
    recorder.password = "secret1";
    recorder.deviceType = 2213;
    recorder.ipChannelCount = 300;
    recorder.alarmInputs = {{1, "door"}, {2, "window"}, {3, "hall"}, {40, "ip input"}};
    recorder.alarmOutputs = {{1, "siren"}};
    DaxoSim::AddDevice(recorder);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30(kAddress, kPort, "admin", "secret1", &info);
    ASSERT_GE(login, 0);

    DAXO_DEVICECFG_V40 device{};
    ASSERT_EQ(m_business.GetDeviceV40Parameters(login, &device), 0);
    EXPECT_EQ(device.AlarmInNum(), 3); // the IP input is not one of the device's own
    EXPECT_EQ(device.AlarmOutNum(), 1);
    EXPECT_EQ(device.IPChanNum(), 300);
    std::uint16_t type = 0;
    std::memcpy(&type, device.byData + 138, sizeof(type));
    EXPECT_EQ(type, 2213);

    DAXO_DEVICECFG_V40 written{};
    written.byData[116] = 9;
    ASSERT_EQ(m_business.SetDeviceV40Parameters(login, &written), 0);
    ASSERT_EQ(m_business.GetDeviceV40Parameters(login, &device), 0);
    EXPECT_EQ(Bytes(&device, sizeof(device)), Bytes(&written, sizeof(written)));
}

TEST_F(DeviceCfgBusinessTest, AllAlarmInputsOfADeviceWithoutIPChannelsAreItsAnalogueOnes)
{
    SetDevice(2, 0, 0);
    DaxoSim::SetChannelConfig(kAddress, kPort, 1024, 1, Pattern(1020, 3));
    auto inputs = std::make_unique<DAXO_ALARMINCFG_V30[]>(160);
    auto holidays = std::make_unique<tagDAXO_HOLIDAY_HANDLE[]>(160);
    auto ipList = std::make_unique<DAXO_IPALARMINCFG>();
    std::memset(ipList.get(), 0xEE, sizeof(*ipList));
    EXPECT_EQ(m_business.GetAlarmInputSettings(m_login, inputs.get(), ipList.get(), holidays.get()), 0);
    const std::string login = std::to_string(m_login);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"),
                ElementsAre(login + ", 1100, -1, 180", login + ", 1024, 0, 1020", login + ", 1248, 0, 276",
                            login + ", 1024, 1, 1020", login + ", 1248, 1, 276"));
    EXPECT_EQ(Bytes(&inputs[1], 1020), Pattern(1020, 3));
    EXPECT_EQ(Bytes(&inputs[2], 1020), std::vector<unsigned char>(1020, 0));
    EXPECT_EQ(Bytes(ipList.get(), sizeof(*ipList)), std::vector<unsigned char>(sizeof(*ipList), 0));

    DaxoSim::FailConfig(1100, 4);
    EXPECT_EQ(m_business.GetAlarmInputSettings(m_login, inputs.get(), ipList.get(), nullptr), -1);
}

TEST_F(DeviceCfgBusinessTest, AlarmRecordsWithoutSizeWordAreNotWritten)
{
    auto input = std::make_unique<tagDAXO_ALARMINCFG_V40>();
    std::memset(input.get(), 0, sizeof(*input));
    EXPECT_EQ(m_business.SetAlarmInputParameters(m_login, 4, input.get()), 0);
    auto holiday = std::make_unique<tagDAXO_HOLIDAY_HANDLE>();
    std::memset(holiday.get(), 0, sizeof(*holiday));
    EXPECT_EQ(m_business.SetAlarmOutHolidaySettings(m_login, holiday.get(), 2), 0);
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    const std::vector<unsigned char> record = WithWord(sizeof(*input), 0, sizeof(*input));
    std::memcpy(input.get(), record.data(), record.size());
    EXPECT_EQ(m_business.SetAlarmInputParameters(m_login, 4, input.get()), 0);
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), ElementsAre(std::to_string(m_login) + ", 6182, 4, 31920"));
    EXPECT_EQ(DaxoSim::ChannelConfig(kAddress, kPort, 6181, 4), record);
}

TEST_F(DeviceCfgBusinessTest, AlarmWritesSendACopyWithTheirCommandAndNumber)
{
    using B = Tessel::CDeviceCfgBusiness;
    struct Case
    {
        const char* name;
        unsigned int readCommand;
        unsigned int command;
        std::size_t size;
        std::function<int(B&, int, int, void*)> call;
    };
    const Case cases[] = {
        {"SetAlarmInputSettings", 1024, 1025, 1020,
         [](B& b, int l, int n, void* r) { return b.SetAlarmInputSettings(l, (DAXO_ALARMINCFG_V30*)r, n); }},
        {"SetAlarmInputParameters", 6181, 6182, 31920,
         [](B& b, int l, int n, void* r) { return b.SetAlarmInputParameters(l, n, (tagDAXO_ALARMINCFG_V40*)r); }},
        {"SetAlarmInputHolidayParameters", 1248, 1249, 276,
         [](B& b, int l, int n, void* r)
         { return b.SetAlarmInputHolidayParameters(l, n, (tagDAXO_HOLIDAY_HANDLE*)r); }},
        {"SetAlarmOutputSettings", 1026, 1027, 280,
         [](B& b, int l, int n, void* r) { return b.SetAlarmOutputSettings(l, (DAXO_ALARMOUTCFG_V30*)r, n); }},
        {"SetAlarmOutHolidaySettings", 1250, 1251, 276,
         [](B& b, int l, int n, void* r) { return b.SetAlarmOutHolidaySettings(l, (tagDAXO_HOLIDAY_HANDLE*)r, n); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_login = FreshDevice();
        std::vector<unsigned char> record(c.size, 0);
        EXPECT_EQ(c.call(m_business, -1, 5, record.data()), -1);
        EXPECT_EQ(c.call(m_business, m_login, 5, nullptr), -1);
        EXPECT_EQ(c.call(m_business, m_login, 5, record.data()), 0); // no size word: nothing to write
        EXPECT_THAT(Journal::Entries(), IsEmpty());

        record = WithWord(c.size, 0, static_cast<std::uint32_t>(c.size));
        const std::vector<unsigned char> sent = record;
        CDebugCapture debug;
        EXPECT_EQ(c.call(m_business, m_login, 5, record.data()), 0);
        EXPECT_EQ(record, sent);
        EXPECT_EQ(DaxoSim::ChannelConfig(kAddress, kPort, c.readCommand, 5), sent);
        EXPECT_THAT(Args("DAXO_SetDVRConfig"),
                    ElementsAre(std::to_string(m_login) + ", " + std::to_string(c.command) + ", 5, " +
                                std::to_string(c.size)));
        DaxoSim::FailConfig(c.command, 6);
        EXPECT_EQ(c.call(m_business, m_login, 5, record.data()), -1);

        // Only the alarm input settings say when their write starts and how it ended.
        const QStringList lines = debug.Lines();
        if (c.readCommand == 1024)
        {
            const QRegularExpression stamp("\\d\\d:\\d\\d\\.\\d\\d\\d$");
            ASSERT_EQ(lines.size(), 4);
            EXPECT_TRUE(lines[0].startsWith("alarm input 5 write starts at ")) << lines[0].toStdString();
            EXPECT_TRUE(lines[1].startsWith("alarm input 5 written at ")) << lines[1].toStdString();
            EXPECT_TRUE(lines[3].startsWith("alarm input 5 write failed at ")) << lines[3].toStdString();
            for (const QString& line : lines)
            {
                EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
            }
        }
        else
        {
            EXPECT_THAT(lines, IsEmpty());
        }
    }
}

TEST_F(DeviceCfgBusinessTest, OneAlarmInputIsReadWhateverItsInnerReadsGive)
{
    SetDevice(4, 0, 0);
    auto input = std::make_unique<tagDAXO_ALARMINCFG_V40>();
    auto ipList = std::make_unique<tagDAXO_IPALARMINCFG_V40>();
    DaxoSim::SetChannelConfig(kAddress, kPort, 6181, 6, Pattern(sizeof(*input), 4));
    std::memset(ipList.get(), 0xEE, sizeof(*ipList));
    EXPECT_EQ(m_business.GetAlarmInputParameters(m_login, 6, input.get(), ipList.get()), 0);
    EXPECT_EQ(Bytes(input.get(), sizeof(*input)), Pattern(sizeof(*input), 4));
    EXPECT_EQ(Bytes(ipList.get(), sizeof(*ipList)), std::vector<unsigned char>(sizeof(*ipList), 0));
    const std::string login = std::to_string(m_login);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), ElementsAre(login + ", 1100, -1, 180", login + ", 6181, 6, 31920"));

    // With IP channels the IP list is read too; a failed input read hands back zeroes with success.
    m_login = FreshDevice();
    SetDevice(4, 0, 2);
    DaxoSim::SetChannelConfig(kAddress, kPort, 6183, 0, Pattern(sizeof(*ipList), 8));
    DaxoSim::FailConfig(6181, 3);
    EXPECT_EQ(m_business.GetAlarmInputParameters(m_login, 6, input.get(), ipList.get()), 0);
    EXPECT_EQ(Bytes(input.get(), sizeof(*input)), std::vector<unsigned char>(sizeof(*input), 0));
    EXPECT_EQ(Bytes(ipList.get(), sizeof(*ipList)), Pattern(sizeof(*ipList), 8));

    // Without the device record nothing is handed back.
    DaxoSim::FailConfig(1100, 3);
    std::memset(input.get(), 0xEE, sizeof(*input));
    EXPECT_EQ(m_business.GetAlarmInputParameters(m_login, 6, input.get(), ipList.get()), -1);
    EXPECT_EQ(Bytes(input.get(), sizeof(*input)), std::vector<unsigned char>(sizeof(*input), 0xEE));
    EXPECT_EQ(m_business.GetAlarmInputParameters(m_login, -1, input.get(), ipList.get()), -1);
}

TEST_F(DeviceCfgBusinessTest, AllAlarmOutputsComeWithTheirHolidaysAndTheIPList)
{
    SetDevice(0, 1, 2);
    std::vector<unsigned char> ipOutputs(sizeof(DAXO_IPALARMOUTCFG));
    ipOutputs[4 + 63 * 20] = 1; // output 95
    DaxoSim::SetChannelConfig(kAddress, kPort, 1052, 0, ipOutputs);
    DaxoSim::SetChannelConfig(kAddress, kPort, 1026, 95, Pattern(280, 6));
    DaxoSim::SetChannelConfig(kAddress, kPort, 1250, 0, Pattern(276, 7));
    auto outputs = std::make_unique<DAXO_ALARMOUTCFG_V30[]>(96);
    auto holidays = std::make_unique<tagDAXO_HOLIDAY_HANDLE[]>(96);
    auto ipList = std::make_unique<DAXO_IPALARMOUTCFG>();
    EXPECT_EQ(m_business.GetAlarmOutputSettings(m_login, outputs.get(), ipList.get(), holidays.get()), 0);
    const std::string login = std::to_string(m_login);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"),
                ElementsAre(login + ", 1100, -1, 180", login + ", 1052, 0, 1284", login + ", 1026, 0, 280",
                            login + ", 1250, 0, 276", login + ", 1026, 95, 280", login + ", 1250, 95, 276"));
    EXPECT_EQ(Bytes(&outputs[95], 280), Pattern(280, 6));
    EXPECT_EQ(Bytes(&holidays[0], 276), Pattern(276, 7));
    EXPECT_EQ(Bytes(&holidays[95], 276), std::vector<unsigned char>(276, 0));
    EXPECT_EQ(Bytes(ipList.get(), sizeof(*ipList)), ipOutputs);
}

TEST_F(DeviceCfgBusinessTest, UsersAreReadInPagesOfThirtyTwo)
{
    for (std::uint32_t users : {32u, 33u, 65u})
    {
        SCOPED_TRACE(users);
        m_login = FreshDevice();
        DaxoSim::SetChannelConfig(kAddress, kPort, 6187, 0, WithWord(sizeof(tagDAXO_USER_V40), 4, users));
        std::vector<tagDAXO_USER_V40> pages;
        EXPECT_EQ(m_business.GetUserParameters(m_login, pages), 0);
        const std::size_t expected = (users + 31) / 32;
        EXPECT_EQ(pages.size(), expected);
        EXPECT_THAT(Args("DAXO_GetDVRConfig"), SizeIs(expected));
        EXPECT_EQ(Args("DAXO_GetDVRConfig").back(),
                  std::to_string(m_login) + (expected == 1 ? ", 6187, 0, 536584" : ", 6187, 1, 536584"));
    }
    DaxoSim::FailConfigChannel(6187, 1, 8);
    std::vector<tagDAXO_USER_V40> pages;
    EXPECT_EQ(m_business.GetUserParameters(m_login, pages), -1);
}

TEST_F(DeviceCfgBusinessTest, DiskGroupsFollowTheCountOfTheFirstAnswer)
{
    DaxoSim::SetChannelConfig(kAddress, kPort, 1056, 0, WithWord(sizeof(tagDAXO_HDGROUP_CFG_V40), 4, 2));
    DaxoSim::SetChannelConfig(kAddress, kPort, 1056, 1, Pattern(sizeof(tagDAXO_HDGROUP_CFG_V40), 9));
    std::vector<tagDAXO_HDGROUP_CFG_V40> groups;
    EXPECT_EQ(m_business.GetHDGroupParameters(m_login, groups), 0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Bytes(&groups[1], sizeof(groups[1])), Pattern(sizeof(groups[1]), 9));
}

TEST_F(DeviceCfgBusinessTest, CustomProtocolsSkipAFailedReadAndStopAtAFailedWrite)
{
    for (int protocol = 1; protocol <= 16; ++protocol)
    {
        DaxoSim::SetChannelConfig(kAddress, kPort, 6116, protocol, Pattern(812, static_cast<unsigned char>(protocol)));
    }
    DaxoSim::FailConfigChannel(6116, 5, 44);
    Tamber::Error::SetLastError(0, 0);
    auto block = std::make_unique<DAXO_CUSTOM_PROTOCAL>();
    EXPECT_EQ(m_business.GetCustomProCfg(m_login, block.get()), 0);
    EXPECT_EQ(Bytes(block->Entry(4), 812), std::vector<unsigned char>(812, 0));
    EXPECT_EQ(Bytes(block->Entry(5), 812), Pattern(812, 6));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 44);
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), SizeIs(16));

    m_login = FreshDevice();
    DaxoSim::FailConfigChannel(6117, 5, 44);
    EXPECT_EQ(m_business.SetCustomProCfg(m_login, block.get()), -1);
    EXPECT_THAT(Args("DAXO_SetDVRConfig"), SizeIs(5));
    EXPECT_TRUE(DaxoSim::ChannelConfig(kAddress, kPort, 6116, 4).has_value());
    EXPECT_FALSE(DaxoSim::ChannelConfig(kAddress, kPort, 6116, 6).has_value());
}

TEST_F(DeviceCfgBusinessTest, AFailedExceptionWriteLogsTheLoginGroupAndCode)
{
    auto record = std::make_unique<tagDAXO_EXCEPTION_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    EXPECT_EQ(m_business.GetExceptionParameters(m_login, record.get(), -1), -1);
    DaxoSim::FailConfig(6178, 12);
    CDebugCapture debug;
    EXPECT_EQ(m_business.SetExceptionParameters(m_login, record.get(), 2), -1);
    EXPECT_EQ(debug.Lines(),
              QStringList({QString("Device userid: %1").arg(m_login), "iGroup: 2", "config save error: 12"}));
}

TEST_F(DeviceCfgBusinessTest, NamedLibraryCallsAreMadeOnlyForALoggedInDevice)
{
    using B = Tessel::CDeviceCfgBusiness;
    struct Case
    {
        const char* call;
        std::string args; // after the login ID
        std::function<int(B&, int, void*)> operation;
        std::size_t size;
    };
    const Case cases[] = {
        {"DAXO_GetScaleCFG_V30", "", [](B& b, int l, void* r) { return b.GetScaleParameters(l, (DAXO_SCALECFG*)r); },
         20},
        {"DAXO_SetScaleCFG_V30", "", [](B& b, int l, void* r) { return b.SetScaleParameters(l, (DAXO_SCALECFG*)r); },
         20},
        {"DAXO_GetDVRWorkState_V30", "",
         [](B& b, int l, void* r) { return b.GetWorkStateParameters(l, (DAXO_WORKSTATE_V30*)r); }, 57760},
        {"DAXO_GetRtspConfig", ", 0, 60", [](B& b, int l, void* r) { return b.GetRtspParameters(l, (DAXO_RTSPCFG*)r); },
         60},
        {"DAXO_SetRtspConfig", ", 0, 60", [](B& b, int l, void* r) { return b.SetRtspPatameters(l, (DAXO_RTSPCFG*)r); },
         60},
        {"DAXO_RemoteControl", ", 3220, 80",
         [](B& b, int l, void* r) { return b.SetWPSConnectCfg(l, (tagDAXO_WPS_CONNECT_PARAM_*)r); }, 80},
        {"DAXO_GetPDList", "",
         [](B& b, int l, void* r) { return b.GetArrayPhysicalDiskParameters(l, (tagDAXO_PHY_DISK_LIST*)r); }, 2760},
        {"DAXO_GetArrayList", "", [](B& b, int l, void* r) { return b.GetArrayParameters(l, (tagDAXO_ARRAY_LIST*)r); },
         1544},
        {"DAXO_GetVDList", "", [](B& b, int l, void* r) { return b.GetVirtualDiskParameters(l, (tagDAXO_VD_LIST*)r); },
         33800},
        {"DAXO_GetArraySpaceAlloc", ", 4",
         [](B& b, int l, void* r) { return b.GetArrayAllocParameters(l, 4, (tagDAXO_ARRAY_SPACE_ALLOC_INFO*)r); },
         2052},
        {"DAXO_GetIPCProtoList", "",
         [](B& b, int l, void* r) { return b.GetIPCProtoList(l, (tagDAXO_IPC_PROTO_LIST*)r); }, 1016},
        {"DAXO_GetIPCProtoList", "", [](B& b, int l, void* r) { return b.GetIPCProto(l, (tagDAXO_IPC_PROTO_LIST*)r); },
         1016},
        {"DAXO_GetAtmFrameFormat_V30", ", 0",
         [](B& b, int l, void* r) { return b.GetATMConfig(l, (tagDAXO_ATM_FRAMEFORMAT_V30*)r); }, 2084},
        {"DAXO_SetAtmFrameFormat_V30", ", 0",
         [](B& b, int l, void* r) { return b.SetATMConfig(l, (tagDAXO_ATM_FRAMEFORMAT_V30*)r); }, 2084},
        {"DAXO_GetAtmProtocol", "", [](B& b, int l, void* r) { return b.GetATMProtocol(l, (tagDAXO_ATM_PROTOCOL*)r); },
         36920},
        {"DAXO_RemoteControl", ", 7, 24",
         [](B& b, int l, void* r) { return b.WirelessStudy(l, 7, (tagDAXO_WIRELESS_ALARM_STUDY_PARAM*)r); }, 24},
        {"DAXO_RemoteControl", ", 8, 40",
         [](B& b, int l, void* r) { return b.RemoteControlArm(l, 8, (tagDAXO_REMOTECONTROL_ALARM_PARAM*)r); }, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        Journal::Clear();
        std::vector<unsigned char> record(c.size);
        EXPECT_EQ(c.operation(m_business, -1, record.data()), -1);
        EXPECT_EQ(c.operation(m_business, m_login, nullptr), -1);
        EXPECT_THAT(Journal::Entries(), IsEmpty());
        EXPECT_EQ(c.operation(m_business, m_login, record.data()), 0);
        EXPECT_THAT(Journal::Entries(), ElementsAre(::testing::Field(&Journal::Entry::name, c.call)));
        EXPECT_THAT(Args(c.call), ElementsAre(std::to_string(m_login) + c.args));
    }
}

TEST_F(DeviceCfgBusinessTest, AlarmSlotsFollowTheAnalogueCountAndTheIPEntriesInUse)
{
    SetDevice(1, 2, 300);
    std::vector<unsigned char> ipInputs(sizeof(DAXO_IPALARMINCFG));
    ipInputs[4 + 0 * 20] = 1;   // input 32
    ipInputs[4 + 127 * 20] = 1; // input 159
    DaxoSim::SetChannelConfig(kAddress, kPort, 1050, 0, ipInputs);
    auto inputs = std::make_unique<DAXO_ALARMINCFG_V30[]>(160);
    auto ipList = std::make_unique<DAXO_IPALARMINCFG>();
    EXPECT_EQ(m_business.GetAlarmInputSettings(m_login, inputs.get(), ipList.get(), nullptr), 0);
    std::vector<std::string> channels;
    for (const std::string& args : Args("DAXO_GetDVRConfig"))
    {
        if (args.find(", 1024, ") != std::string::npos)
        {
            channels.push_back(args.substr(args.find(", 1024, ") + 8));
        }
    }
    EXPECT_THAT(channels, ElementsAre("0, 1020", "32, 1020", "159, 1020"));
    EXPECT_EQ(Bytes(ipList.get(), sizeof(*ipList)), ipInputs);

    Journal::Clear();
    std::vector<unsigned char> ipOutputs(sizeof(tagDAXO_IPALARMOUTCFG_V40));
    ipOutputs[8 + 3 * 40 + 1] = 1; // output 35: only a later byte of its first word
    DaxoSim::SetChannelConfig(kAddress, kPort, 6185, 0, ipOutputs);
    auto outputs = std::make_unique<DAXO_ALARMOUTCFG_V30[]>(96);
    auto ipOutList = std::make_unique<tagDAXO_IPALARMOUTCFG_V40>();
    EXPECT_EQ(m_business.GetAlarmOutputV40Settings(m_login, outputs.get(), ipOutList.get(), nullptr), 0);
    channels.clear();
    for (const std::string& args : Args("DAXO_GetDVRConfig"))
    {
        if (args.find(", 1026, ") != std::string::npos)
        {
            channels.push_back(args.substr(args.find(", 1026, ") + 8));
        }
    }
    EXPECT_THAT(channels, ElementsAre("0, 280", "1, 280", "35, 280"));
}

TEST_F(DeviceCfgBusinessTest, VersionTexts)
{
    struct Case
    {
        unsigned int version;
        unsigned int build;
        const char* software;
        const char* dsp;
    };
    const Case cases[] = {
        {0x03010005, 0x00100315, "V3.1.5 build 160321", "V769.5 build 160321"},
        {0x00020003, 0x00100315, "V2.3 build 160321", "V2.3 build 160321"},
        {0x00010000, 0x00070102, "V1.0 build 070102", "V1.0 build 070102"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_business.GetDeviceSoftwareVersion(c.version, c.build), QString(c.software));
        EXPECT_EQ(m_business.GetDeviceDSPVersion(c.version, c.build), QString(c.dsp));
    }
}
} // namespace
