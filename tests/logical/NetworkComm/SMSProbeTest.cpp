#include "logical/NetworkComm/SMSProbe.h"

#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "tests/logical/Servers/ServersTest.h"

#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace tessel
{
class SMSProbeTest : public test::CNotifyingServersTest
{
protected:
    static CSMSManager* Manager() { return Tamber::CSingleton<CSMSManager>::Instance(); }
};

TEST_F(SMSProbeTest, EveryCycleSetsTheFlagOfEveryServerAgain)
{
    CSMSProbe probe(nullptr);
    probe.StartCycle(); // no server: nothing to do
    const CSMSManager::SMSRef first = Manager()->CreateStreamMediaServer("One", "10.0.0.1", 554);
    const CSMSManager::SMSRef second = Manager()->CreateStreamMediaServer("Two", "10.0.0.2", 554);
    ASSERT_TRUE(first && second);
    first->SetAuthEnabled(false);
    EXPECT_FALSE(first->EnabledAuthentication());

    probe.OnCycleTimer();
    EXPECT_TRUE(first->EnabledAuthentication());
    EXPECT_TRUE(second->EnabledAuthentication());
}

TEST_F(SMSProbeTest, StartingTwiceRunsTwoCyclesButOneTimer)
{
    CSMSProbe probe(nullptr);
    EXPECT_FALSE(probe.IsCycling());
    const CSMSManager::SMSRef server = Manager()->CreateStreamMediaServer("One", "10.0.0.1", 554);
    ASSERT_TRUE(server);
    probe.StartCycle();
    EXPECT_TRUE(server->EnabledAuthentication());
    EXPECT_TRUE(probe.IsCycling());
    server->SetAuthEnabled(false);
    probe.StartCycle();
    EXPECT_TRUE(server->EnabledAuthentication()); // the second call ran its own cycle
    EXPECT_TRUE(probe.IsCycling());
    probe.StopCycle();
    EXPECT_FALSE(probe.IsCycling());
    probe.StopCycle();
}

TEST_F(SMSProbeTest, EveryIDNeedsAuthentication)
{
    EXPECT_TRUE(CSMSProbe::SMSProbe(12345));
    EXPECT_EQ(CSMSProbe::kCycleIntervalMs, 180000);
}
} // namespace tessel
