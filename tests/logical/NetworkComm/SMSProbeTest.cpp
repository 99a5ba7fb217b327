#include "logical/NetworkComm/SMSProbe.h"

#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "tests/logical/Servers/ServersTest.h"
#include "tests/support/Wait.h"

#include <Tamber/Singleton.h>

#include <QtCore/QObject>
#include <QtCore/QTimer>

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
}

// The probe's own timer ticks every three minutes, and each tick is a cycle.
TEST_F(SMSProbeTest, EachTickOfItsTimerIsACycle)
{
    QObject owner;
    CSMSProbe* probe = new CSMSProbe(&owner);
    const QList<QTimer*> timers = owner.findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    QTimer* timer = timers.front();
    EXPECT_FALSE(timer->isActive());
    const CSMSManager::SMSRef server = Manager()->CreateStreamMediaServer("One", "10.0.0.1", 554);
    ASSERT_TRUE(server);
    probe->StartCycle();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 180000);

    server->SetAuthEnabled(false);
    timer->setInterval(1); // the next tick now, not in three minutes
    EXPECT_TRUE(test::WaitFor([&] { return server->EnabledAuthentication(); }));
    probe->StopCycle();
    EXPECT_FALSE(timer->isActive());
}
} // namespace tessel
