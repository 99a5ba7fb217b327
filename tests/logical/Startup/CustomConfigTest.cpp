#include "logical/CustomConfig.h"

#include <Tamber/Singleton.h>
#include <Vistrel/CustomConfigMgr.h>

#include <gtest/gtest.h>

#include <QVariant>

namespace tessel
{
namespace
{
const size_t kKeep = static_cast<size_t>(-1);

struct Limits
{
    uint64_t groups, cameras, camerasOfGroup, alarmInputs, alarmInputsOfGroup, decodeOutputs, decodeOutputsOfGroup,
        sms, ss, users;
};

Limits Read(const CCustomConfig& config)
{
    return Limits{config.GetMaxGroupCount(),        config.GetMaxCameraCount(),
                  config.GetMaxCameraCountOfGroup(), config.GetMaxAlarmInputCount(),
                  config.GetMaxAlarmInputCountOfGroup(), config.GetMaxDecodeOutputCount(),
                  config.GetMaxDecodeOutputCountOfGroup(), config.GetMaxCountOfSMS(),
                  config.GetMaxCountOfSS(),          config.GetMaxNumOfUsers()};
}

void ExpectUnaffectedKindsAtDefaults(const CCustomConfig& config)
{
    EXPECT_EQ(config.GetMaxRegionCount(), 2048u);
    EXPECT_EQ(config.GetMaxRegionCountOfGroup(), 256u);
    EXPECT_EQ(config.GetMaxDoorCount(), 1024u);
    EXPECT_EQ(config.GetMaxDoorCountOfGroup(), 256u);
    EXPECT_EQ(config.GetMaxAlarmOutputCount(), 1024u);
    EXPECT_EQ(config.GetMaxAlarmOutputCountOfGroup(), 256u);
    EXPECT_EQ(config.GetMaxChannelControllerCount(), 1024u);
    EXPECT_EQ(config.GetMaxChannelControllerOfGroup(), 256u);
}
} // namespace

TEST(CustomConfigTest, InitAppliesEachArgumentToItsLimits)
{
    struct Case
    {
        const char* name;
        size_t groups, cameras, camerasOfGroup, sms, ss, users;
        Limits expected;
    };
    const Case cases[] = {
        {"all kept", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, {256, 1024, 256, 1024, 256, 1024, 256, 16, 16, 51}},
        {"no groups", 0, kKeep, kKeep, kKeep, kKeep, kKeep, {0, 1024, 256, 1024, 256, 1024, 256, 16, 16, 51}},
        {"64 cameras", kKeep, 64, kKeep, kKeep, kKeep, kKeep, {256, 64, 256, 64, 256, 64, 256, 16, 16, 51}},
        {"16 per group", kKeep, kKeep, 16, kKeep, kKeep, kKeep, {256, 1024, 16, 1024, 16, 1024, 16, 16, 16, 51}},
        {"servers and users", kKeep, kKeep, kKeep, 4, 0, 100000, {256, 1024, 256, 1024, 256, 1024, 256, 4, 0, 100000}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCustomConfig config;
        config.Init(c.groups, c.cameras, c.camerasOfGroup, c.sms, c.ss, c.users, nullptr);
        const Limits got = Read(config);
        EXPECT_EQ(got.groups, c.expected.groups);
        EXPECT_EQ(got.cameras, c.expected.cameras);
        EXPECT_EQ(got.camerasOfGroup, c.expected.camerasOfGroup);
        EXPECT_EQ(got.alarmInputs, c.expected.alarmInputs);
        EXPECT_EQ(got.alarmInputsOfGroup, c.expected.alarmInputsOfGroup);
        EXPECT_EQ(got.decodeOutputs, c.expected.decodeOutputs);
        EXPECT_EQ(got.decodeOutputsOfGroup, c.expected.decodeOutputsOfGroup);
        EXPECT_EQ(got.sms, c.expected.sms);
        EXPECT_EQ(got.ss, c.expected.ss);
        EXPECT_EQ(got.users, c.expected.users);
        ExpectUnaffectedKindsAtDefaults(config);
    }
}

TEST(CustomConfigTest, AppNameDefaultsToWindowTitleAndOnlyANonEmptyNameReplacesIt)
{
    CCustomConfig config;
    EXPECT_EQ(config.GetAppName(), "Tessel");

    config.Init(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, nullptr);
    EXPECT_EQ(config.GetAppName(), "Tessel");
    config.Init(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "");
    EXPECT_EQ(config.GetAppName(), "Tessel");
    config.Init(kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "Site Console");
    EXPECT_EQ(config.GetAppName(), "Site Console");
}

TEST(CustomConfigTest, AppNameFollowsTheEditionTitle)
{
    Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->SetCustomValue(4, QVariant(QByteArray("Edition X")));
    CCustomConfig config;
    EXPECT_EQ(config.GetAppName(), "Edition X");
}
} // namespace tessel
