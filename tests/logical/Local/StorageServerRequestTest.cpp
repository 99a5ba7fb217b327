#include "logical/NetworkComm/StorageServerGuard.h"
#include "logical/NetworkComm/StorageServerLoginData.h"
#include "logical/NetworkComm/StorageServerStateData.h"
#include <PluginAPI/Entity/LoginParam.h>

#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StorageServerRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        Journal::Clear();
    }

    static DaxoSim::Device Server(const std::string& address = "10.0.0.20")
    {
        DaxoSim::Device device;
        device.address = address;
        device.port = 8000;
        device.userName = "admin";
        device.password = "secret";
        device.serialNumber = "SS-0001";
        device.deviceValue1 = 4;
        device.deviceValue2 = 9;
        return device;
    }

    // 65 IP channels: 1 and 65 with a device, 64 with one on a device number's high byte only.
    static DaxoSim::Device SixtyFiveChannels()
    {
        DaxoSim::Device device = Server();
        device.ipChannelCount = 65;
        device.ipChannels.resize(65);
        device.ipChannels[0] = {1, 1, 0};
        device.ipChannels[63] = {0, 0, 1};
        device.ipChannels[64] = {1, 2, 0};
        return device;
    }

    static LoginParam Param(int mode, const std::string& address = "10.0.0.20", unsigned short port = 8000)
    {
        LoginParam param;
        param.iLoginMode = mode;
        param.strAddress = address;
        param.usPort = port;
        param.strUserName = "admin";
        param.strPassword = "secret";
        param.strDeviceIdentify = "ident";
        return param;
    }

    static std::vector<std::string> Args(const std::string& name)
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
};

TEST_F(StorageServerRequestTest, SixtyFiveChannelsAreReadInTwoGroups)
{
    DaxoSim::AddDevice(SixtyFiveChannels());

    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Param(0)));
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), ElementsAre(std::to_string(data.iLoginID) + ", 1062, 0, 50792",
                                                       std::to_string(data.iLoginID) + ", 1062, 1, 50792"));
    ASSERT_EQ(data.vecChannels.size(), 3u);
    const struct
    {
        int number;
        const char* name;
        bool enabled;
    } expected[] = {{33, "1", true}, {96, "64", false}, {97, "65", true}};
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_EQ(data.vecChannels[index].iChannelNo, expected[index].number);
        EXPECT_EQ(data.vecChannels[index].strName, expected[index].name);
        EXPECT_EQ(data.vecChannels[index].bEnable, expected[index].enabled);
        EXPECT_TRUE(data.vecChannels[index].bHasDevice);
        EXPECT_EQ(data.vecChannels[index].iValid, 1);
    }
    EXPECT_EQ(data.strSerialNumber, "SS-0001");
    EXPECT_EQ(data.iDeviceType, 202);
    EXPECT_EQ(data.iDeviceValue1, 4);
    EXPECT_EQ(data.iDeviceValue2, 9);
    EXPECT_EQ(data.strAddress, "10.0.0.20");
    EXPECT_EQ(data.usPort, 8000);
    EXPECT_THAT(DaxoSim::OpenLogins(), ElementsAre(data.iLoginID));      // the caller logs out
    EXPECT_THAT(Args("DAXO_Login_V30"), ElementsAre("10.0.0.20, 8000")); // never the credentials
}

// The second group cannot be read: the login is closed, and the first group's channels go with it, so that
// no caller takes a half list of a server it is not logged in to.
TEST_F(StorageServerRequestTest, ALaterGroupThatCannotBeReadLeavesNoChannels)
{
    DaxoSim::AddDevice(SixtyFiveChannels());
    DaxoSim::FailConfigChannel(1062, 1, 88);

    StorageServerLoginData data;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(data, Param(0)));
    EXPECT_EQ(Args("DAXO_GetDVRConfig").size(), 2u);
    EXPECT_EQ(data.iErrorModule, 1);
    EXPECT_EQ(data.iErrorCode, 88);
    EXPECT_EQ(data.iLoginID, -1);
    EXPECT_THAT(data.vecChannels, IsEmpty());
    EXPECT_THAT(DaxoSim::OpenLogins(), IsEmpty());
}

TEST_F(StorageServerRequestTest, NoChannelsMeansNoConfigurationRead)
{
    DaxoSim::AddDevice(Server());
    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Param(0)));
    EXPECT_THAT(data.vecChannels, IsEmpty());
    EXPECT_THAT(Args("DAXO_GetDVRConfig"), IsEmpty());
}

TEST_F(StorageServerRequestTest, OnlyStorageServerTypesPassAndOthersAreLoggedOut)
{
    const struct
    {
        unsigned short type;
        bool passes;
    } cases[] = {{202, true}, {203, true}, {204, false}, {200, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        DaxoSim::Reset();
        DaxoSim::Device device = Server();
        device.deviceType = c.type;
        DaxoSim::AddDevice(device);
        StorageServerLoginData data;
        EXPECT_EQ(StorageServerLoginData::RequestLoginData(data, Param(0)), c.passes);
        EXPECT_EQ(DaxoSim::OpenLogins().size(), c.passes ? 1u : 0u);
        if (!c.passes)
        {
            EXPECT_EQ(data.iErrorModule, 0);
            EXPECT_EQ(data.iErrorCode, 100);
        }
    }
}

TEST_F(StorageServerRequestTest, FailuresGiveTheirErrorPairsAndLeaveNoLoginOpen)
{
    DaxoSim::Device device = Server();
    device.ipChannelCount = 3;
    DaxoSim::AddDevice(device);

    StorageServerLoginData badMode;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(badMode, Param(1)));
    EXPECT_EQ(badMode.iErrorModule, 0);
    EXPECT_EQ(badMode.iErrorCode, 3);
    EXPECT_THAT(Args("DAXO_Login_V30"), IsEmpty());

    StorageServerLoginData noAddress;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(noAddress, Param(0, "")));
    EXPECT_EQ(noAddress.iErrorModule, 0);
    EXPECT_EQ(noAddress.iErrorCode, 119);

    LoginParam wrong = Param(0);
    wrong.strPassword = "guess";
    StorageServerLoginData refused;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(refused, wrong));
    EXPECT_EQ(refused.iErrorModule, 1);
    EXPECT_EQ(refused.iErrorCode, static_cast<int>(DaxoSim::kErrorUserPassword));

    test::CLogCapture capture;
    DaxoSim::Fail(DaxoSim::Call::GetDVRConfig, 77);
    StorageServerLoginData noChannels;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(noChannels, Param(0)));
    EXPECT_EQ(noChannels.iErrorModule, 1);
    EXPECT_EQ(noChannels.iErrorCode, 77);
    const auto warnings = capture.LinesAt("WARN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message,
              "Failed to DAXO_GetDVRConfig(DAXO_GET_IPPARACFG_V40), error code: 77, address: 10.0.0.20");
    EXPECT_THAT(DaxoSim::OpenLogins(), IsEmpty());
}

TEST_F(StorageServerRequestTest, ResolveServerModesTryTheIdentifierInTheirOrder)
{
    DaxoSim::AddDevice(Server("10.0.0.30"));
    DaxoSim::AddResolveEntry({"10.0.0.1", 7071, "", "ident", "10.0.0.30", 8000});

    StorageServerLoginData bySerial;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(bySerial, Param(2, "10.0.0.1", 7071)));
    EXPECT_EQ(bySerial.strAddress, "10.0.0.30");
    EXPECT_EQ(bySerial.usPort, 8000);
    EXPECT_THAT(Args("DAXO_GetDVRIPByResolveSvr_EX"), ElementsAre("10.0.0.1, 7071, , ident"));

    Journal::Clear();
    StorageServerLoginData nameOnly;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(nameOnly, Param(3, "10.0.0.1", 7071)));
    EXPECT_EQ(nameOnly.iErrorModule, 1);
    EXPECT_EQ(nameOnly.iErrorCode, static_cast<int>(DaxoSim::kErrorResolve));
    EXPECT_THAT(Args("DAXO_GetDVRIPByResolveSvr_EX"), ElementsAre("10.0.0.1, 7071, ident, "));

    DaxoSim::AddResolveEntry({"10.0.0.1", 7071, "ident", "", "10.0.0.30", 8000});
    Journal::Clear();
    StorageServerLoginData byName;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(byName, Param(3, "10.0.0.1", 7071)));
    EXPECT_EQ(byName.strAddress, "10.0.0.30");
}

TEST_F(StorageServerRequestTest, AHostNameIsResolvedBeforeTheLogin)
{
    const std::vector<std::string> local = details::GetAddressByName("localhost");
    ASSERT_FALSE(local.empty());
    DaxoSim::AddDevice(Server(local.front()));
    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Param(0, "localhost")));
    EXPECT_EQ(data.strAddress, local.front());
}

TEST_F(StorageServerRequestTest, AddressTextsOfBothFamilies)
{
    EXPECT_THAT(details::GetAddressByName("192.168.1.64"), ElementsAre("192.168.1.64"));
    EXPECT_THAT(details::GetAddressByName("fe80::1:ab"), ElementsAre("fe80:0000:0000:0000:0000:0000:0001:00ab"));
    EXPECT_THAT(details::GetAddressByName(""), IsEmpty());
}

TEST_F(StorageServerRequestTest, WorkStateSumsTheDisksAndCopiesTheChannels)
{
    DaxoSim::Device device = Server();
    device.workState.struHardDiskState[0] = {1000, 400, 0};
    device.workState.struHardDiskState[32] = {500, 100, 0};
    device.workState.struChanState[63].byState0 = 1;
    device.workState.struChanState[63].byState1 = 2;
    device.workState.struChanState[63].byState2 = 3;
    device.workState.struChanState[63].dwValue8 = 4096;
    device.workState.struChanState[63].dwValue876 = 7;
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info;
    const int loginID = DAXO_Login_V30("10.0.0.20", 8000, "admin", "secret", &info);

    StorageServerStateData state;
    StorageServerStateData::RequestStorageServerStateData(state, loginID);
    EXPECT_EQ(state.iFailed, 0);
    EXPECT_EQ(state.iTotalVolume, 1500);
    EXPECT_EQ(state.iTotalFreeSpace, 500);
    EXPECT_EQ(state.usChannelState0[63], 1);
    EXPECT_EQ(state.usChannelState1[63], 2);
    EXPECT_EQ(state.usChannelState2[63], 3);
    EXPECT_EQ(state.uiChannelValue8[63], 4096u);
    EXPECT_EQ(state.uiChannelValue876[63], 7u);

    StorageServerStateData notLoggedIn;
    StorageServerStateData::RequestStorageServerStateData(notLoggedIn, loginID + 1);
    EXPECT_EQ(notLoggedIn.iFailed, 1);
    EXPECT_EQ(notLoggedIn.iErrorCode, static_cast<int>(DaxoSim::kErrorNotLoggedIn));
}

TEST_F(StorageServerRequestTest, TheAlarmChannelIsOpenedWithItsSetupRecord)
{
    DaxoSim::AddDevice(Server());
    tagDAXO_DEVICEINFO_V30 info;
    const int loginID = DAXO_Login_V30("10.0.0.20", 8000, "admin", "secret", &info);

    StorageServerGuard guard;
    StorageServerGuard::RequestStorageServerGuard(guard, loginID);
    EXPECT_GE(guard.iHandle, 0);
    EXPECT_EQ(guard.iFailed, 0);
    const auto setup = DaxoSim::LastAlarmSetup();
    ASSERT_TRUE(setup);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&*setup);
    for (std::size_t index = 0; index < sizeof(*setup); ++index)
    {
        const unsigned char expected = index == 4 ? 3 : (index == 7 || index == 8 ? 1 : 0);
        EXPECT_EQ(bytes[index], expected) << index;
    }

    StorageServerGuard failed;
    StorageServerGuard::RequestStorageServerGuard(failed, loginID + 1);
    EXPECT_EQ(failed.iHandle, -1);
    EXPECT_EQ(failed.iFailed, 1);
}
} // namespace
} // namespace tessel
