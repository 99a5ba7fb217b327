#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"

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
    IntelSteps::ReceiveOnePictureRecord<RawBlackWhiteListWithPicAlarm>(
        "CBlackWhiteListWithPicAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_VEHICLE_LIST_ALARM& record) {
            return IntelSteps::RecordPicture{record.pPicData, record.dwPicDataLen};
        });
}

void CBlackWhiteListWithPicAlarmFactory::ProduceEIT(const RawBlackWhiteListWithPicAlarm& raw)
{
    const DAXO_VEHICLE_LIST_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, record.dwChannel, raw.GetLoginID(), {raw.uiPicID}, TESSEL_INTEL_HERE))
    {
        return;
    }
    const std::string text =
        details::GetAlarmDetails(IntelSteps::FixedText(record.sLicense), record.byColor, record.byVehicleType);
    switch (record.byListType)
    {
    case 1:
        IntelSteps::PushChannelRecord<CBlackListIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
        break;
    case 0:
        IntelSteps::PushChannelRecord<CWhiteListIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
        break;
    default:
        details::FreeKeptPicture(raw.uiPicID);
        break;
    }
}
} // namespace tessel
