// The simulated thermal channel: manual rules kept per device channel, and the measurement cycles of an open
// remote configuration, which end before DAXO_StopRemoteConfig returns.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/Sim.h>

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;

constexpr const char* kAddress = "10.8.0.9";

class DaxoRemoteConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        DaxoSim::SetMeasurementIntervalMs(5);
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.address = kAddress;
        device.userName = "operator";
        device.password = "thermal-secret";
        DaxoSim::Channel channel;
        device.channels.push_back(channel);
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kAddress, 8000, "operator", "thermal-secret", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override { DaxoSim::Reset(); }

    bool Set(int ruleID, bool enable, std::uint32_t channel = 1, float x = 0.5f)
    {
        DAXO_SDK_MANUAL_THERMOMETRY rule{};
        rule.dwSize = sizeof(rule);
        rule.dwChannel = channel;
        rule.struRuleInfo.byRuleID = static_cast<std::uint8_t>(ruleID);
        rule.struRuleInfo.byEnable = enable ? 1 : 0;
        rule.struRuleInfo.struPointTherm.struPoint = {x, 0.5f};
        tagDAXO_STD_CONFIG config{};
        config.lpCondBuffer = &channel;
        config.dwCondSize = sizeof(channel);
        config.lpInBuffer = &rule;
        config.dwInSize = sizeof(rule);
        return DAXO_SetSTDConfig(m_login, DAXO_SET_MANUALTHERM, &config);
    }

    bool Delete(int ruleID)
    {
        tagDAXO_MANUALTHERM_DELETE deletion{};
        deletion.dwSize = sizeof(deletion);
        deletion.dwChannel = 1;
        deletion.byRuleID = static_cast<std::uint8_t>(ruleID);
        tagDAXO_STD_CONTROL control{};
        control.lpCondBuffer = &deletion;
        control.dwCondSize = sizeof(deletion);
        return DAXO_STDControl(m_login, DAXO_DEL_MANUALTHERM_RULE, &control);
    }

    long Open(DAXO_RemoteConfigCallBack callBack, void* user)
    {
        tagDAXO_MANUALTHERM_COND condition{};
        condition.dwSize = sizeof(condition);
        condition.dwChannel = 1;
        return DAXO_StartRemoteConfig(m_login, DAXO_GET_MANUALTHERM_INFO, &condition, sizeof(condition), callBack,
                                      user);
    }

    static std::vector<int> IDs()
    {
        std::vector<int> ids;
        for (const DAXO_SDK_MANUAL_THERMOMETRY& rule : DaxoSim::ManualRules(kAddress, 8000, 1))
        {
            ids.push_back(rule.struRuleInfo.byRuleID);
        }
        return ids;
    }

    int m_login = -1;
};

TEST_F(DaxoRemoteConfigTest, RulesAreAddedReplacedAndRemovedPerChannel)
{
    ASSERT_TRUE(Set(0, true));
    ASSERT_TRUE(Set(0, true));
    EXPECT_THAT(IDs(), ::testing::ElementsAre(1, 2));
    ASSERT_TRUE(Set(1, true, 1, 0.25f));
    EXPECT_EQ(DaxoSim::ManualRules(kAddress, 8000, 1)[0].struRuleInfo.struPointTherm.struPoint.fX, 0.25f);
    ASSERT_TRUE(Set(2, false));
    ASSERT_TRUE(Set(0, true));
    EXPECT_THAT(IDs(), ::testing::ElementsAre(1, 2)) << "the lowest free ID";
    ASSERT_TRUE(Delete(1));
    EXPECT_THAT(IDs(), ::testing::ElementsAre(2));

    EXPECT_FALSE(Delete(1));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    EXPECT_FALSE(Set(0, true, 9)) << "no such channel";
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    DaxoSim::FailRemoteCommand(DAXO_SET_MANUALTHERM, 44);
    EXPECT_FALSE(Set(0, true));
    EXPECT_EQ(DAXO_GetLastError(), 44u);
    ASSERT_TRUE(DAXO_Logout_V30(m_login));
    EXPECT_FALSE(Delete(2));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
    EXPECT_THAT(IDs(), ::testing::ElementsAre(2)) << "the device keeps its rules";
}

struct Received
{
    std::mutex mutex;
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> records;
    std::atomic<int> afterStop{0};
    std::atomic<bool> stopped{false};
};

void Receive(unsigned int type, void* buffer, unsigned int length, void* user)
{
    auto* received = static_cast<Received*>(user);
    if (received->stopped.load())
    {
        ++received->afterStop;
    }
    if (type == DAXO_CALLBACK_TYPE_DATA && length == sizeof(DAXO_SDK_MANUAL_THERMOMETRY))
    {
        std::lock_guard<std::mutex> lock(received->mutex);
        received->records.push_back(*static_cast<DAXO_SDK_MANUAL_THERMOMETRY*>(buffer));
    }
}

TEST_F(DaxoRemoteConfigTest, EachCycleReportsEveryRuleInOrderAndAnEmptyChannelAsRuleZero)
{
    Received received;
    const long handle = Open(&Receive, &received);
    ASSERT_GE(handle, 0);
    CScopeGuard close([&] { DAXO_StopRemoteConfig(handle); });
    const auto count = [&]
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        return received.records.size();
    };
    ASSERT_TRUE(WaitFor([&] { return count() > 0; }));
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.records.front().struRuleInfo.byRuleID, 0);
        EXPECT_EQ(received.records.front().dwSize, 1240u);
    }
    ASSERT_TRUE(Set(0, true));
    ASSERT_TRUE(Set(0, true));
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        received.records.clear();
    }
    ASSERT_TRUE(WaitFor([&] { return count() >= 4; }));
    std::lock_guard<std::mutex> lock(received.mutex);
    // Cycles follow each other whole: find one that starts with rule 1.
    std::size_t start = 0;
    while (start + 1 < received.records.size() && received.records[start].struRuleInfo.byRuleID != 1)
    {
        ++start;
    }
    ASSERT_LT(start + 1, received.records.size());
    const DAXO_SDK_MANUAL_THERMOMETRY& first = received.records[start];
    const DAXO_SDK_MANUAL_THERMOMETRY& second = received.records[start + 1];
    EXPECT_EQ(first.byDataType, 1);
    EXPECT_EQ(first.dwChannel, 1u);
    EXPECT_EQ(first.struRuleInfo.struPointTherm.fPointTemperature, 31.0f);
    EXPECT_EQ(second.struRuleInfo.byRuleID, 2);
    EXPECT_EQ(second.byDataType, 2) << "the last of the cycle";
    EXPECT_EQ(second.struRuleInfo.struRegionTherm.fMaxTemperature, 42.0f);
}

TEST_F(DaxoRemoteConfigTest, NoMeasurementRunsOnceTheStopHasReturned)
{
    Received received;
    const long handle = Open(&Receive, &received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitFor([&] { return DaxoSim::MeasurementCycles() > 2; }));
    ASSERT_TRUE(DAXO_StopRemoteConfig(handle));
    received.stopped = true;
    const unsigned long cycles = DaxoSim::MeasurementCycles();
    ASSERT_TRUE(Set(0, true));
    // Another configuration keeps the thread running: the stopped one is never called again.
    Received other;
    const long second = Open(&Receive, &other);
    ASSERT_GE(second, 0);
    CScopeGuard close([&] { DAXO_StopRemoteConfig(second); });
    ASSERT_TRUE(WaitFor([&] { return DaxoSim::MeasurementCycles() > cycles + 3; }));
    EXPECT_EQ(received.afterStop.load(), 0);
    EXPECT_FALSE(DAXO_StopRemoteConfig(handle));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNoSuchHandle);
}

// A callback may close its own configuration: the library does not wait for itself.
struct SelfStop
{
    long handle = -1;
    std::atomic<int> calls{0};
    std::atomic<bool> closed{false};
};

void StopFromInside(unsigned int, void*, unsigned int, void* user)
{
    auto* self = static_cast<SelfStop*>(user);
    ++self->calls;
    if (!self->closed.exchange(true))
    {
        DAXO_StopRemoteConfig(self->handle);
    }
}

TEST_F(DaxoRemoteConfigTest, ACallbackMayCloseItsOwnConfiguration)
{
    SelfStop self;
    // The handle is known only after the start returns: the callback waits for it through `closed`.
    self.closed = true;
    self.handle = Open(&StopFromInside, &self);
    ASSERT_GE(self.handle, 0);
    ASSERT_TRUE(WaitFor([&] { return self.calls.load() > 0; }));
    self.closed = false;
    ASSERT_TRUE(WaitFor([&] { return DaxoSim::OpenRemoteConfigs() == 0; }));
    const int calls = self.calls.load();
    const unsigned long cycles = DaxoSim::MeasurementCycles();
    Received other;
    const long second = Open(&Receive, &other);
    CScopeGuard close([&] { DAXO_StopRemoteConfig(second); });
    ASSERT_TRUE(WaitFor([&] { return DaxoSim::MeasurementCycles() > cycles + 2; }));
    EXPECT_EQ(self.calls.load(), calls);
}
} // namespace
