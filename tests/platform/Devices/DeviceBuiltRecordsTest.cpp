// The records a simulated device builds from its channels and alarm outputs until someone writes them: the
// device record's channel and output bytes, the alarm-output records and the IP alarm-output list, and the face
// detection record's maxima, for a table of devices.

#include "tests/support/AppFolderTest.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>

#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAreArray;

const char* const kAddress = "192.0.2.40";
constexpr unsigned short kPort = 8000;
constexpr unsigned int kFaceRead = 3352;
constexpr unsigned int kFaceWrite = 3353;

struct Case
{
    const char* name;
    DaxoSim::DeviceKind kind;
    std::vector<int> channels;
    std::vector<int> outputs;
    unsigned int startChannel;
    std::vector<DaxoSim::IPChannel> ipChannels;
    std::vector<DaxoSim::IPAlarmOutput> ipOutputs;
    // Expected.
    int analogue;
    int firstAnalogue;
    std::vector<int> filledOutputSlots;
    std::uint32_t maxOutput;
    std::uint32_t maxChannel;
    std::uint32_t linkedOutput; // 0: none
};

const Case kCases[] = {
    {"a camera", DaxoSim::DeviceKind::FixedCamera, {1}, {1}, 33, {}, {}, 1, 1, {0}, 1, 1, 1},
    // Output 2 is missing: its record stays empty.
    {"a recorder", DaxoSim::DeviceKind::Recorder, {1, 2, 3, 4}, {3, 1}, 33, {}, {}, 4, 1, {0, 2}, 2, 4, 1},
    // Channels 1 to 3 are IP channels from 1, the second without a device; two outputs of IP device 1.
    {"a network recorder",
     DaxoSim::DeviceKind::NetworkRecorder,
     {1, 2, 3},
     {},
     1,
     {{1, 1, 0}, {0, 0, 0}, {1, 3, 0}},
     {{1, 1}, {1, 2}},
     0,
     1,
     {32, 33},
     2,
     3,
     0},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DeviceBuiltRecordsTest : public tessel::test::CAppFolderTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        const Case& c = GetParam();
        DaxoSim::Device device;
        device.kind = c.kind;
        device.name = c.name;
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        for (int number : c.channels)
        {
            DaxoSim::Channel channel;
            channel.number = number;
            device.channels.push_back(channel);
        }
        for (int number : c.outputs)
        {
            device.alarmOutputs.push_back({number, "Output"});
        }
        device.startChannel = c.startChannel;
        device.ipChannels = c.ipChannels;
        device.ipChannelCount = static_cast<unsigned int>(c.ipChannels.size());
        device.ipAlarmOutputs = c.ipOutputs;
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override
    {
        DaxoSim::Reset();
        CAppFolderTest::TearDown();
    }

    bool ReadFace(int channel, unsigned int group, tagDAXO_DETECT_FACE& face)
    {
        tagDAXO_CHANNEL_GROUP condition;
        condition.dwSize = sizeof(condition);
        condition.dwChannel = static_cast<std::uint32_t>(channel);
        condition.dwGroup = group;
        std::uint32_t status = 1;
        return DAXO_GetDeviceConfig(m_login, kFaceRead, 1, &condition, sizeof(condition), &status, &face,
                                    sizeof(face)) &&
               status == 0;
    }

    int m_login = -1;
};

TEST_P(DeviceBuiltRecordsTest, TheDeviceAnswersItsChannelsAndOutputsUntilARecordIsWritten)
{
    const Case& c = GetParam();
    DAXO_DEVICECFG_V40 device{};
    unsigned int returned = 0;
    ASSERT_TRUE(DAXO_GetDVRConfig(m_login, 1100, -1, &device, sizeof(device), &returned));
    EXPECT_EQ(device.ChanNum(), c.analogue);
    EXPECT_EQ(device.StartChan(), c.firstAnalogue);
    EXPECT_EQ(device.AlarmOutNum(), static_cast<int>(c.outputs.size()));
    EXPECT_EQ(device.IPChanNum(), static_cast<int>(c.ipChannels.size()));

    std::vector<int> filled;
    for (int slot = 0; slot < 96; ++slot)
    {
        DAXO_ALARMOUTCFG_V30 output{};
        ASSERT_TRUE(DAXO_GetDVRConfig(m_login, 1026, slot, &output, sizeof(output), &returned));
        if (DaxoRecord::Word(output.byData, 0) != 0)
        {
            EXPECT_EQ(DaxoRecord::Word(output.byData, 0), sizeof(output));
            filled.push_back(slot);
        }
    }
    EXPECT_THAT(filled, ElementsAreArray(c.filledOutputSlots));

    auto list = std::make_unique<tagDAXO_IPALARMOUTCFG_V40>();
    ASSERT_TRUE(DAXO_GetDVRConfig(m_login, 6185, 0, list.get(), sizeof(*list), &returned));
    ASSERT_EQ(list->AlarmOutNum(), c.ipOutputs.size());
    for (std::size_t entry = 0; entry < c.ipOutputs.size(); ++entry)
    {
        EXPECT_EQ(list->IPID(static_cast<int>(entry)), c.ipOutputs[entry].ipDevice);
        EXPECT_EQ(DaxoRecord::Word(list->byData, 8 + entry * 40 + 4), c.ipOutputs[entry].output);
    }

    tagDAXO_DETECT_FACE face{};
    ASSERT_TRUE(ReadFace(c.channels.front(), 0, face));
    EXPECT_EQ(face.dwSize, sizeof(face));
    EXPECT_EQ(face.dwMaxRelAlarmOutChanNum, c.maxOutput);
    EXPECT_EQ(face.dwMaxRecordChanNum, c.maxChannel);
    EXPECT_EQ(face.dwRelAlarmOutChanNum, c.linkedOutput != 0 ? 1u : 0u);
    EXPECT_EQ(face.dwRelAlarmOut[0], c.linkedOutput != 0 ? c.linkedOutput : 0xFFFFFFFF);
    EXPECT_EQ(face.dwHandleType, c.linkedOutput != 0 ? 0x08u : 0u);
    EXPECT_EQ(face.dwRelRecordChanNum, 0u);
    EXPECT_EQ(face.dwRelRecordChan[0], 0xFFFFFFFF);
    for (int day = 0; day < 7; ++day)
    {
        EXPECT_EQ(face.struAlarmSched[day * 32 + 2], 24) << "day " << day << " is armed whole";
    }
    // No device channel, no record.
    tagDAXO_DETECT_FACE none{};
    ASSERT_TRUE(ReadFace(60, 0, none));
    EXPECT_EQ(none.dwSize, 0u);

    // What is written is answered back, not what the device builds.
    face.byEnable = 1;
    face.dwMaxRecordChanNum = 7;
    tagDAXO_CHANNEL_GROUP condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<std::uint32_t>(c.channels.front());
    condition.dwGroup = 0;
    std::uint32_t status = 1;
    ASSERT_TRUE(
        DAXO_SetDeviceConfig(m_login, kFaceWrite, 1, &condition, sizeof(condition), &status, &face, sizeof(face)));
    tagDAXO_DETECT_FACE back{};
    ASSERT_TRUE(ReadFace(c.channels.front(), 0, back));
    EXPECT_EQ(std::memcmp(&back, &face, sizeof(face)), 0);
    DAXO_ALARMOUTCFG_V30 cleared{};
    ASSERT_TRUE(DAXO_SetDVRConfig(m_login, 1027, c.filledOutputSlots.front(), &cleared, sizeof(cleared)));
    DAXO_ALARMOUTCFG_V30 output{};
    ASSERT_TRUE(DAXO_GetDVRConfig(m_login, 1026, c.filledOutputSlots.front(), &output, sizeof(output), &returned));
    EXPECT_EQ(DaxoRecord::Word(output.byData, 0), 0u);
}

// The device class the device record carries at 172, for classes inside and at both sides of 151 to 200, and
// none set.
class DeviceClassRecordTest : public tessel::test::CAppFolderTest
{
};

TEST_F(DeviceClassRecordTest, TheDeviceRecordCarriesTheDeviceClassAt172)
{
    const struct
    {
        bool set;
        unsigned short deviceClass;
    } cases[] = {{false, 0}, {true, 150}, {true, 151}, {true, 200}, {true, 201}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.deviceClass);
        DaxoSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.name = "class camera";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        device.channels.push_back(DaxoSim::Channel{});
        device.channels.back().number = 1;
        if (c.set)
        {
            device.deviceClass = c.deviceClass;
        }
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(login, 0);
        DAXO_DEVICECFG_V40 record{};
        unsigned int returned = 0;
        ASSERT_TRUE(DAXO_GetDVRConfig(login, 1100, 0, &record, sizeof(record), &returned));
        EXPECT_EQ(record.DeviceClass(), c.deviceClass);
        EXPECT_EQ(record.byData[172] + 256 * record.byData[173], c.deviceClass);
    }
    DaxoSim::Reset();
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceBuiltRecordsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         {
                             std::string name = info.param.name;
                             for (char& each : name)
                             {
                                 each = each == ' ' ? '_' : each;
                             }
                             return name;
                         });
} // namespace
