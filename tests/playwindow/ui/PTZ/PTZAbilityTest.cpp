// The capability records the PTZ panel reads: the device's answers from the simulated capability table, the
// refusals a device may give, and the cache by serial number, software version and channel.

#include "tests/playwindow/ui/PTZ/PTZWorld.h"

#include <Cravel/BasicCapability.h>
#include <Cravel/ChannelInfoAbility.h>
#include <Cravel/DynChannelAbility.h>
#include <Cravel/EventAbility.h>
#include <Cravel/PTZAbility.h>
#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// Reads capability records from the simulated dome and recorder through the readers' static Get
// calls. A test first reads the device as it stands or changes its table entry, then compares the
// record, the return value and the library's last error. Other tests store parts of a record and
// fetch them back under serial number, version and channel. The table and the caches are shared by
// the whole process, so the teardown resets them before the base fixture closes its world.
class PTZAbilityTest : public CPTZWorldTest
{
protected:
    void TearDown() override
    {
        // Reset also empties the record caches, as the end of the cache test shows; without it a
        // record saved here could answer a lookup in a later test.
        CravelSim::Reset();
        CPTZWorldTest::TearDown();
    }
};

TEST_F(PTZAbilityTest, APTZDomeAnswersItsPresetPatrolPatternAndWiperRecords)
{
    Cravel::PTZAbility ability{std::string()};
    // This is the baseline: support is false before the read, so the true values below must come
    // from the device's answer.
    EXPECT_FALSE(ability.stPreset.bSupport) << "a record made from no document reports nothing";
    unsigned int status = 0;
    ASSERT_TRUE(Cravel::PTZAbility::GetPTZAbility(ability, status, m_iDomeLogin, 1));
    EXPECT_TRUE(ability.stPreset.bSupport);
    EXPECT_TRUE(ability.stPreset.stMaxNum.bExist);
    EXPECT_EQ(ability.stPreset.stMaxNum.tValue, 256u);
    EXPECT_TRUE(ability.stPreset.bSupportName);
    EXPECT_EQ(ability.stPreset.uiNameCheckType, 64u);
    // Optional elements carry their own bExist flag. The maximum above exists with 256, while this
    // one is absent from the answer, so test the flag before using a value.
    EXPECT_FALSE(ability.stPreset.stExcluded.bExist);
    EXPECT_TRUE(ability.stPatrol.stRouteRange.bSupport);
    EXPECT_EQ(ability.stPatrol.stRouteRange.iLast, 8);
    EXPECT_EQ(ability.stPatrol.stMaxPoints.tValue, 32);
    EXPECT_EQ(ability.stPatrol.stSpeedDefault.tValue, 30);
    EXPECT_TRUE(ability.stPattern.stOperations.bExist);
    // ElementsAre fixes the order and the count as well as the texts.
    EXPECT_THAT(ability.stPattern.stOperations.vecOptions, ElementsAre("delete", "deleteAll"));
    EXPECT_EQ(ability.stPattern.stNumberRange.iLast, 4);
    EXPECT_THAT(ability.stRemoveWiperStatus.vecOptions, ElementsAre("true", "false"));

    Cravel::PTZAbility recorder{std::string()};
    // The read succeeds even though the recorder has no document. A true return only means that
    // the query went through; whether presets are supported has to be taken from bSupport.
    ASSERT_TRUE(Cravel::PTZAbility::GetPTZAbility(recorder, status, LoginID(), 1));
    EXPECT_FALSE(recorder.stPreset.bSupport) << "a recorder's channel gives no PTZ document";
}

TEST_F(PTZAbilityTest, RefusedReadsLeaveTheDeviceLibrarysCode)
{
    struct Case
    {
        const char* entry;
        unsigned int code;
    };
    // The table value false gives error 23, while a number is handed on as the error itself: 1000
    // gives 1000 and 47 gives 47.
    for (const Case& c : {Case{R"({"ptzAbility": false})", 23}, Case{R"({"ptzAbility": 1000})", 1000},
                          Case{R"({"ptzAbility": 47})", 47}})
    {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, c.entry));
        Cravel::PTZAbility ability{std::string()};
        // Starts at 1 so that the 0 expected below proves the call wrote it.
        unsigned int status = 1;
        EXPECT_FALSE(Cravel::PTZAbility::GetPTZAbility(ability, status, m_iDomeLogin, 1));
        // The reason for the refusal is found only here, because status is 0 in all three cases.
        EXPECT_EQ(DAXO_GetLastError(), c.code);
        EXPECT_EQ(status, 0u);
        EXPECT_FALSE(ability.stPreset.bSupport);
    }
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, R"({"eventAbility": false})"));
    Cravel::EventAbility events{std::string()};
    unsigned int status = 0;
    EXPECT_FALSE(Cravel::EventAbility::GetEventAbility(events, status, m_iDomeLogin, 1));
    EXPECT_EQ(DAXO_GetLastError(), 23u);
}

TEST_F(PTZAbilityTest, ThePanelRecordsAreCachedByDeviceVersionAndChannel)
{
    Cravel::PTZAbility ability{std::string()};
    unsigned int status = 0;
    ASSERT_TRUE(Cravel::PTZAbility::GetPTZAbility(ability, status, m_iDomeLogin, 1));
    Cravel::Preset preset;
    // The device has just been read and the lookup still misses, so reading does not fill this
    // cache; the caller has to save each part.
    EXPECT_FALSE(Cravel::PTZAbility::GetPresetAbility(preset, "DOME0001", "V5.5.0", 1));
    // The four parts are saved by separate calls under one key, and each is fetched by its own
    // getter below.
    Cravel::PTZAbility::SavePresetAbility(ability.stPreset, "DOME0001", "V5.5.0", 1);
    Cravel::PTZAbility::SavePatrolAbility(ability.stPatrol, "DOME0001", "V5.5.0", 1);
    Cravel::PTZAbility::SavePatternAbility(ability.stPattern, "DOME0001", "V5.5.0", 1);
    Cravel::PTZAbility::SaveRemoveWiperStatusAbility(ability.stRemoveWiperStatus, "DOME0001", "V5.5.0", 1);

    ASSERT_TRUE(Cravel::PTZAbility::GetPresetAbility(preset, "DOME0001", "V5.5.0", 1));
    EXPECT_EQ(preset.stMaxNum.tValue, 256u);
    Cravel::Patrol patrol;
    ASSERT_TRUE(Cravel::PTZAbility::GetPatrolAbility(patrol, "DOME0001", "V5.5.0", 1));
    EXPECT_EQ(patrol.stRouteRange.iLast, 8);
    Cravel::Pattern pattern;
    ASSERT_TRUE(Cravel::PTZAbility::GetPatternAbility(pattern, "DOME0001", "V5.5.0", 1));
    EXPECT_EQ(pattern.stNumberRange.iLast, 4);
    Cravel::OptElement<std::string> wiper;
    ASSERT_TRUE(Cravel::PTZAbility::GetRemoveWiperStatusAbility(wiper, "DOME0001", "V5.5.0", 1));
    EXPECT_EQ(wiper.vecOptions.size(), 2u);

    // Each miss changes one part of the key and keeps the others: first the version, then the
    // channel.
    EXPECT_FALSE(Cravel::PTZAbility::GetPresetAbility(preset, "DOME0001", "V5.6.0", 1)) << "a new firmware";
    EXPECT_FALSE(Cravel::PTZAbility::GetPatrolAbility(patrol, "DOME0001", "V5.5.0", 2)) << "another channel";
    CravelSim::Reset();
    EXPECT_FALSE(Cravel::PTZAbility::GetPatternAbility(pattern, "DOME0001", "V5.5.0", 1));
}

TEST_F(PTZAbilityTest, The3DPTZAnswersComeFromTheDeviceItsChannelAndTheirCaches)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, R"({"3dPTZ": true})"));
    Cravel::BasicCapability basic{std::string()};
    unsigned int status = 0;
    ASSERT_TRUE(Cravel::BasicCapability::GetBasicCapability(basic, status, m_iDomeLogin));
    EXPECT_TRUE(basic.bSupport3DPTZ);
    Cravel::DynChannelAbility channel{std::string()};
    ASSERT_TRUE(Cravel::DynChannelAbility::GetDynChannelAbility(channel, status, m_iDomeLogin, 1));
    // The table entry has no channel value here, so the channel's record takes over the device's
    // true.
    EXPECT_TRUE(channel.bSupport3DPTZ) << "the device's flag";
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, R"({"3dPTZ": true, "channel3DPTZ": false})"));
    ASSERT_TRUE(Cravel::DynChannelAbility::GetDynChannelAbility(channel, status, m_iDomeLogin, 1));
    EXPECT_FALSE(channel.bSupport3DPTZ) << "the channel's own";
    // Channel 9 makes the read fail; it does not fall back to the device's flag.
    EXPECT_FALSE(Cravel::DynChannelAbility::GetDynChannelAbility(channel, status, m_iDomeLogin, 9));

    // Starts as the opposite of the value saved next, so the false read back can only come from
    // the cache.
    bool support = true;
    EXPECT_FALSE(Cravel::BasicCapability::GetIsSupper3DPTZAbility(support, "DOME0001", "V5.5.0"));
    Cravel::BasicCapability::SaveIsSupper3DPTZAbility(false, "DOME0001", "V5.5.0");
    // Opposite values go in under the same serial number and version, which shows that the device
    // cache and the channel cache do not mix.
    Cravel::DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(true, "DOME0001", "V5.5.0", 1);
    ASSERT_TRUE(Cravel::BasicCapability::GetIsSupper3DPTZAbility(support, "DOME0001", "V5.5.0"));
    EXPECT_FALSE(support);
    ASSERT_TRUE(Cravel::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(support, "DOME0001", "V5.5.0", 1));
    EXPECT_TRUE(support);
    EXPECT_FALSE(Cravel::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(support, "DOME0001", "V5.5.0", 2));
}
} // namespace
} // namespace tessel::test
