#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"

#include <Tamber/Log.h>

namespace tessel
{
namespace details
{
std::string GetAlarmDetails(const std::string& plate, int /*colour*/, int /*type*/)
{
    return g_struAlarmDetailsTranslation.m_strPlateNo + ": " + plate + " ";
}
} // namespace details

void CBlackWhiteListWithPicAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info,
                                                        unsigned int length)
{
    details::ReceiveOnePictureRecord<RawBlackWhiteListWithPicAlarm>(
        "CBlackWhiteListWithPicAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_VEHICLE_LIST_ALARM& record) {
            return details::RecordPicture{record.pPicData, record.dwPicDataLen};
        });
}

void CBlackWhiteListWithPicAlarmFactory::ProduceEIT(const RawBlackWhiteListWithPicAlarm& raw)
{
    const DAXO_VEHICLE_LIST_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!details::FindIntelChannel(channel, record.dwChannel, raw.GetLoginID()))
    {
        details::FreeKeptPicture(raw.uiPicID);
        TLOG_ERROR("[IntelAlarm]", "Faile to GetAbstractChannelStrcut , ChannelNo : %d",
                   static_cast<int>(record.dwChannel));
        return;
    }
    const std::string text =
        details::GetAlarmDetails(details::FixedText(record.sLicense), record.byColor, record.byVehicleType);
    switch (record.byListType)
    {
    case 1:
        details::PushChannelRecord<CBlackListIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
        break;
    case 0:
        details::PushChannelRecord<CWhiteListIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
        break;
    default:
        details::FreeKeptPicture(raw.uiPicID);
        break;
    }
}
} // namespace tessel
