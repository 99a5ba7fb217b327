#include "logical/Alarm/TemperatureDiffAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"

namespace tessel
{
void CTemperatureDiffAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveTwoPictureRecord<RawTemperatrueDiffAlarm>(
        "CTemperatureDiffAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_THERMOMETRY_DIFF_ALARM& record) {
            return details::RecordPictures{record.pPicBuff, record.dwPicLen, record.pThermalPicBuff,
                                           record.dwThermalPicLen};
        });
}

void CTemperatureDiffAlarmFactory::ProduceEIT(const RawTemperatrueDiffAlarm& raw)
{
    const DAXO_THERMOMETRY_DIFF_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    const details::SourceLocation here = TESSEL_INTEL_HERE;
    if (!details::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2}, &here))
    {
        return;
    }
    const std::string text = GetAlarmDetails(record.byAlarmLevel, record.byAlarmType, record.byAlarmRule,
                                             details::OneDecimal(record.fRuleTemperatureDiff),
                                             details::OneDecimal(record.fCurTemperatureDiff), record.wPresetNo,
                                             record.byAlarmID1, record.byAlarmID2, record.byThermometryUnit);
    details::PushChannelRecord<CTemperatureDiffAlarm>({raw.uiPicID, raw.uiPicID2}, channel, text, raw.uiPicID,
                                                      raw.uiPicID2);
}
} // namespace tessel
