/*
 * Raises simulated SDK exceptions through ZeboSim and checks how CSDKException reacts: calls
 * recorded in the Journal, INFO log lines and a LogoutDevice call on the data hub. The fixture
 * hands a fake device manager and a fake hub to CInterfaceSet, starts the net loop and then
 * registers the exception callback. Journal and log are read straight after RaiseException
 * returns, while the logout may come later, so tests wait for it or drain the loop before they
 * expect none.
 */
#include "logical/Common/SDKException.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNetworkDataHub.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/MessageLoop.h>
#include <Vistrel/PublicClientController.h>
#include <Zebo/Sim.h>

#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <vector>

namespace tessel
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
const int kLoginID = 7;

// Lets DrainNetLoop see how far the loop has got. The task keeps only a reference, so the flag has
// to outlive it.
class CMarkTask final : public Tamber::CTask
{
public:
    explicit CMarkTask(std::atomic<bool>& done) : m_done(done) {}
    void Exec() override { m_done = true; }

private:
    std::atomic<bool>& m_done;
};

std::vector<std::string> FacadeCalls()
{
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Other journaled calls are dropped, so an unrelated one cannot upset the exact list a
        // test expects.
        if (entry.name == "SendDeviceOfflineAlarm" || entry.name == "StopVoiceTalkByUserID")
        {
            calls.push_back(entry.name + "(" + entry.args + ")");
        }
    }
    return calls;
}
} // namespace

class SDKExceptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZeboSim::Reset();
        m_manager.AddDevice("device-1", kLoginID)->stRecord.strDeviceName = "Gate";
        CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(&m_manager);
        CInterfaceSet::Instance()->SetINetworkDataHub(&m_hub);
        ASSERT_TRUE(NetLoop()->Start());
        m_exception.InitException();
        // Cleared last, so calls journaled during setup do not count in a test.
        Journal::Clear();
    }

    void TearDown() override
    {
        // The callback goes first, so no exception can arrive while the loop stops and the fakes
        // are detached.
        m_exception.UninitException();
        NetLoop()->Stop();
        CInterfaceSet::Instance()->SetINetworkDataHub(nullptr);
        CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        // Tests that need the controller create it with Instance(). Deleting it here keeps it out
        // of the next test, which WithoutTheFacadeTheLogoutStillRuns depends on.
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    }

    static Tamber::CMessageLoopForNetSDK* NetLoop()
    {
        return Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance();
    }

    // Every task posted before this call has run.
    static void DrainNetLoop()
    {
        std::atomic<bool> done{false};
        ASSERT_TRUE(NetLoop()->PostTask(new CMarkTask(done)));
        ASSERT_TRUE(test::WaitFor([&] { return done.load(); }));
    }

    std::vector<std::string> InfoMessages() const
    {
        std::vector<std::string> messages;
        for (const test::LogLine& line : m_log.LinesAt("INFO"))
        {
            if (line.category == "CSDKException")
            {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    test::CFakeNorvDeviceManager m_manager{"norv"};
    test::CFakeNetworkDataHub m_hub;
    test::CLogCapture m_log;
    CSDKException m_exception;
};

TEST_F(SDKExceptionTest, RegistersAndClearsTheCallback)
{
    EXPECT_EQ(ZeboSim::CurrentUser(), &m_exception);
    // TearDown calls this a second time, so it has to tolerate being repeated.
    m_exception.UninitException();
    EXPECT_EQ(ZeboSim::CurrentCallBack(), nullptr);
    EXPECT_EQ(ZeboSim::CurrentUser(), nullptr);
}

TEST_F(SDKExceptionTest, BrokenExchangeRaisesOfflineAlarmAndLogsTheDeviceOut)
{
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    ASSERT_TRUE(ZeboSim::RaiseException(0, 0x8000, kLoginID, 99));

    EXPECT_THAT(FacadeCalls(), ElementsAre("SendDeviceOfflineAlarm(7, 110000)"));
    EXPECT_THAT(InfoMessages(), ElementsAre("SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: 7"));
    ASSERT_TRUE(test::WaitFor([&] { return m_hub.CountOf("LogoutDevice") == 1; }));
    // The hub receives the full device record, found by login ID 7, and not just the ID: the name
    // is the one SetUp gave it.
    EXPECT_EQ(m_hub.Calls().at(0).stDevice.iUserID, kLoginID);
    EXPECT_EQ(m_hub.Calls().at(0).stDevice.strDeviceName, "Gate");
}

TEST_F(SDKExceptionTest, ExchangeForAVanishedDeviceStopsAfterTheAlarm)
{
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    // No device has login ID 42. The alarm and the log line need only the ID and still appear, but
    // the lookup finds nothing to log out.
    ASSERT_TRUE(ZeboSim::RaiseException(0, 0x8000, 42, 0));
    DrainNetLoop();

    EXPECT_THAT(FacadeCalls(), ElementsAre("SendDeviceOfflineAlarm(42, 110000)"));
    EXPECT_THAT(InfoMessages(), ElementsAre("SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: 42"));
    EXPECT_THAT(m_hub.Calls(), IsEmpty());
}

TEST_F(SDKExceptionTest, WithoutTheFacadeTheLogoutStillRuns)
{
    // The controller was not created here, so no facade call can be journaled, yet the logout must
    // not depend on it.
    ASSERT_TRUE(ZeboSim::RaiseException(0, 0x8000, kLoginID, 0));
    ASSERT_TRUE(test::WaitFor([&] { return m_hub.CountOf("LogoutDevice") == 1; }));
    EXPECT_THAT(FacadeCalls(), IsEmpty());
    EXPECT_THAT(InfoMessages(), ElementsAre("SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: 7"));
}

TEST_F(SDKExceptionTest, EachTypeHasItsOwnReaction)
{
    struct Case
    {
        int source;
        unsigned int type;
        std::vector<std::string> facade;
        std::vector<std::string> info;
    };
    // Only source 0 gets a reaction: 0x8000, 0x8001 and 0x8002 do nothing when they come from 1, 2
    // or -1. Stopping voice talk uses the login ID 7, the playback lines use the handle 99, and
    // the neighbouring types 0x8009, 0x800F and 0x7FFF stay silent.
    const std::vector<Case> cases = {
        {0, 0x8001, {"StopVoiceTalkByUserID(7, 1)"}, {}},
        {0, 0x8002, {}, {"SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: 99"}},
        {0, 0x8005, {}, {"SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: 99"}},
        {0, 0x8008, {}, {"SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: 99"}},
        {0, 0x8010, {}, {"SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: 99"}},
        {0, 0x8009, {}, {}},
        {0, 0x800F, {}, {}},
        {0, 0x7FFF, {}, {}},
        {1, 0x8000, {}, {}},
        {2, 0x8001, {}, {}},
        {-1, 0x8002, {}, {}},
    };
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "source " << c.source << ", type 0x" << std::hex << c.type);
        Journal::Clear();
        m_log.Clear();
        ASSERT_TRUE(ZeboSim::RaiseException(c.source, c.type, kLoginID, 99));
        EXPECT_EQ(FacadeCalls(), c.facade);
        EXPECT_EQ(InfoMessages(), c.info);
    }
    // One drain covers all the cases: had any of them posted a logout, it would have reached the
    // hub by now.
    DrainNetLoop();
    EXPECT_THAT(m_hub.Calls(), IsEmpty());
}
} // namespace tessel
