#include "logical/Alarm/TemperatureDiffAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"

#include <Tamber/Log.h>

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
    if (!details::FindIntelChannel(channel, record.dwChannel, raw.GetLoginID()))
    {
        details::FreeKeptPictures({raw.uiPicID, raw.uiPicID2});
        TLOG_ERROR("[IntelAlarm]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d",
                   static_cast<int>(record.dwChannel));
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
