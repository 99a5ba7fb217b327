#include "logical/Alarm/TemperatureAlarmFactory.h"

#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

namespace tessel
{
namespace
{
using T = AlarmDetailsTranslation;

std::string LevelWord(int level)
{
    return IntelSteps::WordOf(level, {&T::m_strPreAlarm, &T::m_strAlarm});
}

std::string RuleKindWord(int ruleKind)
{
    return IntelSteps::WordOf(ruleKind, {&T::m_strMaxTemperature, &T::m_strMinTemperature, &T::m_strAverageTemperature,
                                         &T::m_strTemperatureDifference});
}

std::string ComparisonWord(int comparison)
{
    return IntelSteps::WordOf(comparison, {&T::m_strMoreThan, &T::m_strLessThan});
}

// The whole text around its region item.
std::string TemperatureDetails(int level, int ruleKind, int comparison, float triggering, float current, int preset,
                               const std::string& region, int unit)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    const std::string unitWord = FaceThermometryDetails::GetTemperatureUnit(unit);
    return t.m_strPresetNo + t.m_strColon + IntToStdString(preset) + t.m_strComma + t.m_strRegionNo + t.m_strColon +
           region + t.m_strComma + t.m_strAlarmLevel + LevelWord(level) + t.m_strComma + t.m_strAlarmType +
           t.m_strColon + RuleKindWord(ruleKind) + t.m_strComma + t.m_strCurrentTemperature +
           FloatToStdString(current) + unitWord + ComparisonWord(comparison) + t.m_strTriggeringTemperature +
           FloatToStdString(triggering) + unitWord;
}
} // namespace

std::string GetAlarmDetails(int level, int ruleKind, int comparison, float triggering, float current, int preset,
                            int region, int unit)
{
    return TemperatureDetails(level, ruleKind, comparison, triggering, current, preset, IntToStdString(region), unit);
}

std::string GetAlarmDetails(int level, int ruleKind, int comparison, float triggering, float current, int preset,
                            int firstRegion, int secondRegion, int unit)
{
    return TemperatureDetails(level, ruleKind, comparison, triggering, current, preset,
                              IntToStdString(firstRegion) + " & " + IntToStdString(secondRegion), unit);
}

void CTemperatureAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveTwoPictureRecord<RawTemperatrueAlarm>("CTemperatureAlarmFactory", this, command, alarmer, info,
                                                             length,
                                                             IntelSteps::ThermometryPictures<DAXO_THERMOMETRY_ALARM>);
}

void CTemperatureAlarmFactory::ProduceEIT(const RawTemperatrueAlarm& raw)
{
    const DAXO_THERMOMETRY_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2},
                                       TESSEL_INTEL_HERE))
    {
        return;
    }
    const std::string text = GetAlarmDetails(
        record.byAlarmLevel, record.byAlarmType, record.byAlarmRule, IntelSteps::OneDecimal(record.fRuleTemperature),
        IntelSteps::OneDecimal(record.fCurrTemperature), record.wPresetNo, record.byRuleID, record.byThermometryUnit);
    IntelSteps::PushChannelRecord<CTemperatureAlarm>({raw.uiPicID, raw.uiPicID2}, channel, text, raw.uiPicID,
                                                     raw.uiPicID2, static_cast<unsigned int>(record.wPresetNo),
                                                     static_cast<unsigned int>(record.byRuleID),
                                                     FloatToStdString(record.fCurrTemperature));
}
} // namespace tessel
