#include "logical/Remote/RemoteUtil.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>

namespace tessel
{
using ::testing::ElementsAre;

class RemoteUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        Journal::Clear();
        Tamber::Error::SetLastError(Tamber::Error::_ErrorCode{0, 0});
    }
};

TEST_F(RemoteUtilTest, TimeOutFollowsThePerformanceLevel)
{
    ASSERT_TRUE(CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NETWORK_PERFORMANCE_NORMAL));
    EXPECT_EQ(DaxoSim::ConnectWaitMs(), 30000u);
    EXPECT_EQ(DaxoSim::ConnectTryTimes(), 0u);
    EXPECT_EQ(DaxoSim::NetworkEnvironment(), 1u);

    ASSERT_TRUE(CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NETWORK_PERFORMANCE_BETTER));
    EXPECT_EQ(DaxoSim::ConnectWaitMs(), 15000u);
    EXPECT_EQ(DaxoSim::NetworkEnvironment(), 0u);

    ASSERT_TRUE(CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NETWORK_PERFORMANCE_BEST));
    EXPECT_EQ(DaxoSim::ConnectWaitMs(), 3000u);
}

TEST_F(RemoteUtilTest, AnUnknownLevelChangesNothing)
{
    // An earlier error stays as it was: the refusal is no error of the library's.
    Tamber::Error::SetLastError(Tamber::Error::_ErrorCode{5, 55});
    for (const int level : {3, -1})
    {
        SCOPED_TRACE(level);
        EXPECT_FALSE(CRemoteUtil::SetNetWorkTimeOut(static_cast<ISystemConfig::NetworkPerformance>(level)));
        EXPECT_TRUE(Journal::Names().empty());
        EXPECT_EQ(Tamber::Error::GetLastError().module, 5);
        EXPECT_EQ(Tamber::Error::GetLastError().code, 55);
    }
}

TEST_F(RemoteUtilTest, ARefusedNetworkModeIsReportedAfterTheTimeOutWasSet)
{
    DaxoSim::Fail(DaxoSim::Call::SetNetworkEnvironment, 29);
    EXPECT_FALSE(CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NETWORK_PERFORMANCE_NORMAL));
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_SetConnectTime", "DAXO_SetNetworkEnvironment"));
    EXPECT_EQ(DaxoSim::ConnectWaitMs(), 30000u);
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 29);
}

TEST_F(RemoteUtilTest, ARefusedCallRecordsTheLibraryErrorAndStops)
{
    DaxoSim::Fail(DaxoSim::Call::SetConnectTime, 23);
    EXPECT_FALSE(CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NETWORK_PERFORMANCE_BEST));
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_SetConnectTime"));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 23);

    DaxoSim::Reset();
    DaxoSim::Fail(DaxoSim::Call::SetSDKLocalCfg, 17);
    EXPECT_FALSE(CRemoteUtil::SetCheckDev());
    EXPECT_EQ(Tamber::Error::GetLastError().code, 17);
}

TEST_F(RemoteUtilTest, DeviceCheckSendsItsTwoValuesAndZeroes)
{
    ASSERT_TRUE(CRemoteUtil::SetCheckDev());
    const std::vector<unsigned char> bytes = DaxoSim::LocalCfgBytes(10);
    ASSERT_EQ(bytes.size(), 264u);
    uint32_t interval = 0, count = 0;
    std::memcpy(&interval, bytes.data(), 4);
    std::memcpy(&count, bytes.data() + 4, 4);
    EXPECT_EQ(interval, 40000u);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 8, bytes.end()), std::vector<unsigned char>(256, 0));
}
} // namespace tessel
