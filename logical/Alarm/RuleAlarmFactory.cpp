#include "logical/Alarm/RuleAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"

#include <cstdint>
#include <ctime>

namespace tessel
{
namespace
{
// Bit n stands for behaviour event type n + 1; bits 18 and 25 to 27 name no rule.
constexpr std::uint32_t kListedRuleFlags = 0xF1FBFFFFu;
constexpr std::uint32_t kStandUpFlag = 0x20000u;

// 100001 plus the bit index of a listed one-bit flag; false for any other flag.
bool RuleAlarmType(std::uint32_t flag, std::int32_t& type)
{
    const int bit = IntelSteps::SingleBitIndex(flag);
    if (bit < 0 || (flag & kListedRuleFlags) == 0)
    {
        return false;
    }
    type = 100001 + bit;
    return true;
}
} // namespace

void CRuleAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawRuleAlarm>(
        "CRuleAlarmFactory", [this](const RawRuleAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length);
}

void CRuleAlarmFactory::ProduceEIT(const RawRuleAlarm& raw)
{
    const DAXO_RULE_ALARM& record = raw.struRecord;
    const int entries = record.byRuleNum < DAXO_MAX_RULE_ENTRIES ? record.byRuleNum : DAXO_MAX_RULE_ENTRIES;
    // An entry that fails ends the whole report; what was pushed before it stays.
    for (int i = 0; i < entries; ++i)
    {
        const std::uint32_t flag = record.struRules[i].dwEventType;
        std::int32_t type = 0;
        if (!RuleAlarmType(flag, type))
        {
            return;
        }
        const unsigned int channelNo =
            record.byIPChannel == 0 && flag == kStandUpFlag ? record.byChannel : record.byIPChannel;
        AbstractChannelStruct channel;
        if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()))
        {
            return;
        }
        const std::time_t now = std::time(nullptr);
        details::PushOneAlarm(
            IntelSteps::NewTypedChannelRecord<CChannelIntelAlarm>(type, channel, now, now, ALARM_NO_ID, ALARM_NO_ID));
    }
}
} // namespace tessel
