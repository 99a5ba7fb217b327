#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Entity/AlarmInputNode.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel
{
namespace
{
IAlarm* AlarmInputAlarm(const std::string& inputGuid, const std::string& pluginId)
{
    ACSAlarmStruct event;
    return static_cast<CBaseAlarm*>(new CACSIntelAlarm(static_cast<Alarm::AlarmType>(3), IAlarm::OBJECT_ALARM_INPUT,
                                                       inputGuid, ALARM_NO_ID, "dev", "input", "dev", 1000, pluginId,
                                                       ALARM_NO_ID, ALARM_NO_ID, "", &event));
}
} // namespace

class AlarmInputLookupTest : public test::CGroupTreeTest
{
};

// The centre's own look-up: the alarm-input node found by element GUID and plug-in ID gives its linked camera.
TEST_F(AlarmInputLookupTest, AnAlarmInputAlarmTakesTheCameraLinkedToItsNode)
{
    const auto input = m_norv.AddAlarmInput("dev-guid", "ai-1", 1);
    TriggerActionStruct action;
    action.TriggerCameraID = 7;
    input->mapEvents[Event::EVENT_NONE] = action;
    const GroupRef group = NewGroup("G");
    std::vector<IAbstractAlarmInput*> copies;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(copies, "dev-guid"));
    ASSERT_TRUE(group->CreateAlarmInput(copies.at(0), test::kEnd));

    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    IAlarm* known = AlarmInputAlarm("ai-1", kNorvPlugin);
    IAlarm* otherInput = AlarmInputAlarm("ai-2", kNorvPlugin);
    IAlarm* otherPlugin = AlarmInputAlarm("ai-1", "other-plugin");
    for (IAlarm* alarm : {known, otherInput, otherPlugin})
    {
        center->PushAlarm(alarm);
    }

    EXPECT_EQ(known->GetCameraID(), 7u);
    EXPECT_EQ(otherInput->GetCameraID(), ALARM_NO_ID);
    EXPECT_EQ(otherPlugin->GetCameraID(), ALARM_NO_ID);
}
} // namespace tessel
