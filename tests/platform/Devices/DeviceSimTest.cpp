/*
 * Calls the simulated vendor libraries through their public functions and checks the answers
 * against what each simulation recorded. A test first sets the simulation up with an injected
 * failure, a preset record or a callback, then makes the library call, then asks the simulation
 * what it kept. The libraries share one journal, which lists calls in order with their arguments
 * as text. The journal tests compare its whole content, so a stray library call made before them
 * in the same test would break them.
 */
#include "tests/support/AppFolderTest.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Medrion/Medrion.h>
#include <Medrion/Sim.h>
#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Zebo/Sim.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
using DeviceSimTest = tessel::test::CAppFolderTest;

TEST_F(DeviceSimTest, DaxoInjectedRefusalSetsLastErrorUntilReset)
{
    DaxoSim::Fail(DaxoSim::Call::Init, 7);
    // The call both fails and leaves the library uninitialised: the injected refusal comes before
    // any effect.
    EXPECT_FALSE(DAXO_Init());
    EXPECT_EQ(DAXO_GetLastError(), 7u);
    EXPECT_FALSE(DaxoSim::IsInitialised());
    EXPECT_TRUE(DAXO_SetConnectTime(3000, 0)); // other calls unaffected
    // A successful call sets the error back to 0, so the injected 7 must be read before the next
    // call.
    EXPECT_EQ(DAXO_GetLastError(), 0u);

    DaxoSim::Reset();
    EXPECT_TRUE(DAXO_Init());
    EXPECT_TRUE(DaxoSim::IsInitialised());
    // The connect time of 3000 set before the reset is forgotten along with the injected failure.
    EXPECT_FALSE(DaxoSim::ConnectWaitMs().has_value());
    EXPECT_TRUE(DAXO_Cleanup());
    EXPECT_FALSE(DaxoSim::IsInitialised());
}

TEST_F(DeviceSimTest, OtherLibrariesRefuseWhenToldAndSucceedAfterReset)
{
    // One library call with the way to make it fail and the way to clear that. `call` reports
    // success as true whatever the library's own convention is.
    struct Case
    {
        const char* name;
        std::function<void()> inject;
        std::function<bool()> call;
        std::function<void()> reset;
    };
    const std::vector<Case> cases = {
        {"NET_UTILS_Init", [] { DaxoUtilsSim::Fail(DaxoUtilsSim::Call::Init); }, [] { return NET_UTILS_Init(); },
         [] { DaxoUtilsSim::Reset(); }},
        {"NET_UTILS_SetLogToFile", [] { DaxoUtilsSim::Fail(DaxoUtilsSim::Call::SetLogToFile); },
         [] { return NET_UTILS_SetLogToFile(3, "/x/", true); }, [] { DaxoUtilsSim::Reset(); }},
        {"GantrelInit", [] { GantrelSim::SetInitResult(-1); },
         [] {
             // This library answers 0 for success, and the simulation must also have recorded it;
             // a bare 0 without an initialised state does not pass.
             return gnt::GantrelInit({1, 7660, 7332}) == 0 && GantrelSim::IsInitialised();
         },
         [] { GantrelSim::Reset(); }},
        {"NetQueltLoadLib", [] { QueltSim::FailLoad(); }, [] { return QueltOpenSDKComm::NetQueltLoadLib("/x/"); },
         [] { QueltSim::Reset(); }},
        {"InitMedrion", [] { MedrionSim::FailInit(); }, [] { return Medrion::InitMedrion(); },
         [] { MedrionSim::Reset(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.inject();
        EXPECT_FALSE(c.call());
        c.reset();
        EXPECT_TRUE(c.call());
    }
}

TEST_F(DeviceSimTest, CallsAreJournalledInOrderWithKeyArguments)
{
    // The results are ignored on purpose: this part looks only at what the journal says about each
    // call, across libraries and in one common order.
    DAXO_Init();
    gnt::GantrelInit({2, 7660, 7332});
    NET_UTILS_SetDllLoadPath(9, "/usr/lib");
    QueltOpenSDKComm::NetQueltLoadLib("/app/");
    DAXO_SetLogToFile(3, "/app/log/daxosdk/", true);
    DAXO_SetConnectTime(30000, 0);
    DAXO_SetNetworkEnvironment(1);
    Zebo::Zebo_SetExceptionCallBack(nullptr, nullptr);
    Medrion::UninitMedrion();

    std::vector<std::pair<std::string, std::string>> got;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        got.emplace_back(entry.name, entry.args);
    }
    // Arguments appear as text: `true` becomes 1, and a null callback or user pointer becomes 0.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"DAXO_Init", ""},
        {"GantrelInit", "2, 7660, 7332"},
        {"NET_UTILS_SetDllLoadPath", "9, /usr/lib"},
        {"NetQueltLoadLib", "/app/"},
        {"DAXO_SetLogToFile", "3, /app/log/daxosdk/, 1"},
        {"DAXO_SetConnectTime", "30000, 0"},
        {"DAXO_SetNetworkEnvironment", "1"},
        {"Zebo_SetExceptionCallBack", "0, 0"},
        {"UninitMedrion", ""},
    };
    EXPECT_EQ(got, expected);

    EXPECT_EQ(DaxoUtilsSim::DllLoadPath(9), std::optional<std::string>("/usr/lib"));
    EXPECT_EQ(QueltSim::LoadFolder(), std::optional<std::string>("/app/"));
    ASSERT_TRUE(DaxoSim::LogToFile().has_value());
    EXPECT_EQ(DaxoSim::LogToFile()->folder, "/app/log/daxosdk/");
    ASSERT_TRUE(GantrelSim::LastInitParam().has_value());
    EXPECT_EQ(GantrelSim::LastInitParam()->cmsPort, 7660);
}

TEST_F(DeviceSimTest, LocalConfigGetReturnsPresetAndSetIsStored)
{
    tagDAXO_SDKLOCAL_CFG preset{};
    // A recognisable pattern in the key block shows later that a client which changes other fields
    // hands the block back untouched.
    std::memset(preset.byKeyBlock, 0xA5, sizeof(preset.byKeyBlock));
    preset.byRes2[0] = 9;
    DaxoSim::SetLocalConfig(preset);
    // A preset placed by the test is kept apart from what a client sets, so this stays empty until
    // DAXO_SetSDKLocalConfig is called.
    EXPECT_FALSE(DaxoSim::LastSetLocalConfig().has_value());

    tagDAXO_SDKLOCAL_CFG config{};
    ASSERT_TRUE(DAXO_GetSDKLocalConfig(&config));
    EXPECT_EQ(std::memcmp(&config, &preset, sizeof(config)), 0);

    config.byKeyEnable = 1;
    config.byKeyNumber = 0x2A;
    ASSERT_TRUE(DAXO_SetSDKLocalConfig(&config));
    const auto stored = DaxoSim::LastSetLocalConfig();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::memcmp(&*stored, &config, sizeof(config)), 0);
    // Checks the layout by offset and not by member name: the switch at byte 0, the number at byte
    // 3, and key bytes at 384 and at the last offset, 511.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&*stored);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 0x2A);
    EXPECT_EQ(bytes[384], 0xA5);
    EXPECT_EQ(bytes[511], 0xA5);

    tagDAXO_SDKLOCAL_CFG again{};
    ASSERT_TRUE(DAXO_GetSDKLocalConfig(&again));
    // A later read gives the record the client set, no longer the preset.
    EXPECT_EQ(std::memcmp(&again, &config, sizeof(config)), 0);
    EXPECT_FALSE(DAXO_SetSDKLocalConfig(nullptr));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
}

TEST_F(DeviceSimTest, DeviceCheckSettingKeepsTheBytesGiven)
{
    unsigned char record[264] = {};
    // Only the first 8 of the 264 bytes are filled. The comparison below covers all of them, so
    // the simulation must keep the full length.
    const std::uint32_t values[2] = {40000, 3};
    std::memcpy(record, values, sizeof(values));
    ASSERT_TRUE(DAXO_SetSDKLocalCfg(DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV, record));
    EXPECT_EQ(DaxoSim::LocalCfgBytes(10), std::vector<unsigned char>(record, record + sizeof(record)));

    EXPECT_FALSE(DAXO_SetSDKLocalCfg(11, record));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    // An unknown type is refused without storing anything under its number.
    EXPECT_TRUE(DaxoSim::LocalCfgBytes(11).empty());

    DaxoSim::Fail(DaxoSim::Call::SetSDKLocalCfg, 23);
    EXPECT_FALSE(DAXO_SetSDKLocalCfg(10, record));
    EXPECT_EQ(DAXO_GetLastError(), 23u);
}

struct Raised
{
    int source = -1;
    unsigned int type = 0;
    long userID = 0;
    long handle = 0;
    int calls = 0;
};

// Matches the library's callback type, so the test's Raised travels through `user`. The old call
// count is read before the record is replaced, which lets the count grow while the other fields
// show the latest call.
void OnException(int source, unsigned int type, long userID, long handle, void* user)
{
    auto* raised = static_cast<Raised*>(user);
    *raised = Raised{source, type, userID, handle, raised->calls + 1};
}

TEST_F(DeviceSimTest, ZeboRaisesThroughTheRegisteredCallbackWithItsUserData)
{
    // Without a registered callback there is nobody to tell, and the simulation says so by
    // returning false.
    EXPECT_FALSE(ZeboSim::RaiseException(0, 0x8000, 5, -1));

    Raised raised;
    ASSERT_TRUE(Zebo::Zebo_SetExceptionCallBack(&OnException, &raised));
    EXPECT_EQ(ZeboSim::CurrentCallBack(), &OnException);
    EXPECT_EQ(ZeboSim::CurrentUser(), &raised);
    ASSERT_TRUE(ZeboSim::RaiseException(0, 0x8000, 5, 12));
    EXPECT_EQ(raised.calls, 1);
    EXPECT_EQ(raised.source, 0);
    EXPECT_EQ(raised.type, 0x8000u);
    EXPECT_EQ(raised.userID, 5);
    EXPECT_EQ(raised.handle, 12);

    Zebo::Zebo_SetExceptionCallBack(nullptr, nullptr);
    EXPECT_FALSE(ZeboSim::RaiseException(0, 0x8000, 5, 12));
    // Still 1: after the callback was taken away, the second raise did not reach it.
    EXPECT_EQ(raised.calls, 1);
    EXPECT_EQ(Journal::Names(), (std::vector<std::string>{"Zebo_SetExceptionCallBack", "Zebo_SetExceptionCallBack"}));
    // The journal notes only whether the pointers were given, 1 and 1 here, and not their changing
    // values. Raising an exception adds no entry.
    EXPECT_EQ(Journal::Entries().front().args, "1, 1");
}
} // namespace
