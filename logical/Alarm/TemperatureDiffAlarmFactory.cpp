#include "logical/Alarm/TemperatureDiffAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"

namespace tessel
{
void CTemperatureDiffAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveTwoPictureRecord<RawTemperatrueDiffAlarm>(
        "CTemperatureDiffAlarmFactory", this, command, alarmer, info, length,
        IntelSteps::ThermometryPictures<DAXO_THERMOMETRY_DIFF_ALARM>);
}

void CTemperatureDiffAlarmFactory::ProduceEIT(const RawTemperatrueDiffAlarm& raw)
{
    const DAXO_THERMOMETRY_DIFF_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2},
                                       TESSEL_INTEL_HERE))
    {
        return;
    }
    const std::string text = GetAlarmDetails(record.byAlarmLevel, record.byAlarmType, record.byAlarmRule,
                                             IntelSteps::OneDecimal(record.fRuleTemperatureDiff),
                                             IntelSteps::OneDecimal(record.fCurTemperatureDiff), record.wPresetNo,
                                             record.byAlarmID1, record.byAlarmID2, record.byThermometryUnit);
    IntelSteps::PushChannelRecord<CTemperatureDiffAlarm>({raw.uiPicID, raw.uiPicID2}, channel, text, raw.uiPicID,
                                                         raw.uiPicID2);
}
} // namespace tessel
