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
const std::string& T(std::string AlarmDetailsTranslation::*field)
{
    return g_struAlarmDetailsTranslation.*field;
}

std::string LevelWord(int level)
{
    switch (level)
    {
    case 0:
        return T(&AlarmDetailsTranslation::m_strPreAlarm);
    case 1:
        return T(&AlarmDetailsTranslation::m_strAlarm);
    default:
        return std::string();
    }
}

std::string RuleKindWord(int ruleKind)
{
    switch (ruleKind)
    {
    case 0:
        return T(&AlarmDetailsTranslation::m_strMaxTemperature);
    case 1:
        return T(&AlarmDetailsTranslation::m_strMinTemperature);
    case 2:
        return T(&AlarmDetailsTranslation::m_strAverageTemperature);
    case 3:
        return T(&AlarmDetailsTranslation::m_strTemperatureDifference);
    default:
        return std::string();
    }
}

std::string ComparisonWord(int comparison)
{
    switch (comparison)
    {
    case 0:
        return T(&AlarmDetailsTranslation::m_strMoreThan);
    case 1:
        return T(&AlarmDetailsTranslation::m_strLessThan);
    default:
        return std::string();
    }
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
    IntelSteps::ReceiveTwoPictureRecord<RawTemperatrueAlarm>(
        "CTemperatureAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_THERMOMETRY_ALARM& record)
        {
            return IntelSteps::RecordPictures{record.pPicBuff, record.dwPicLen, record.pThermalPicBuff,
                                              record.dwThermalPicLen};
        });
}

void CTemperatureAlarmFactory::ProduceEIT(const RawTemperatrueAlarm& raw)
{
    const DAXO_THERMOMETRY_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    const IntelSteps::SourceLocation here = TESSEL_INTEL_HERE;
    if (!IntelSteps::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2}, &here))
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
