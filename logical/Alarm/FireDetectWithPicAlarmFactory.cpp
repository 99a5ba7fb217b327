#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"

#include <Tamber/Singleton.h>

#include <ctime>
#include <vector>

namespace tessel
{
namespace SmokeFireDetails
{
std::string GetAlarmDetails(int /*subType*/)
{
    return " ";
}
} // namespace SmokeFireDetails

void CFireDetectWithPicAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CFireDetectWithPicAlarmTask* task = TakeRecordTask<RawFireDetectWithPicAlarm>(
        "CFireDetectWithPicAlarmFactory", [this](const RawFireDetectWithPicAlarm& raw) { ProduceEIT(raw); }, command,
        alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawFireDetectWithPicAlarm& raw = task->GetRaw();
    const DAXO_FIRE_DETECTION_ALARM& record = raw.struRecord;
    // The pictures live only during this call; without a first picture neither is taken.
    if (record.dwPicDataLen != 0)
    {
        if (record.dwVisiblePicLen != 0)
        {
            Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPicWith2(
                reinterpret_cast<unsigned char*>(record.pBuffer), record.dwPicDataLen,
                reinterpret_cast<unsigned char*>(record.pVisiblePicBuf), record.dwVisiblePicLen, raw.uiPicID,
                raw.uiPicID2);
        }
        else
        {
            raw.uiPicID = IntelSteps::KeepPicture(record.pBuffer, record.dwPicDataLen);
        }
    }
    IntelSteps::PostOrFreePictures(task, {raw.uiPicID, raw.uiPicID2});
}

void CFireDetectWithPicAlarmFactory::ProduceEIT(const RawFireDetectWithPicAlarm& raw)
{
    const DAXO_FIRE_DETECTION_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, IntelSteps::ExtendedOrIPChannel(record.wChannelEx, record.byChannel),
                                      raw.GetLoginID()))
    {
        IntelSteps::FreeKeptPictures({raw.uiPicID, raw.uiPicID2});
        return;
    }
    const int subType = record.byAlarmSubType;
    if (subType > 2)
    {
        IntelSteps::FreeKeptPictures({raw.uiPicID, raw.uiPicID2});
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::string text = SmokeFireDetails::GetAlarmDetails(subType);
    std::vector<std::string> subChannelIDs;
    if (subType == 0 && record.byFireScanWaitMode != 0)
    {
        AbstractChannelStruct associated;
        if (IntelSteps::FindIntelChannel(associated, record.dwRelatedChannel, raw.GetLoginID()))
        {
            subChannelIDs.push_back(associated.strChannelGUID);
        }
    }
    IntelSteps::PushWithPictures(
        [&]() -> IAlarm*
        {
            switch (subType)
            {
            case 0:
                return IntelSteps::NewFixedChannelRecord<CFireDetectionIntelAlarm>(
                    channel, now, now, text, raw.uiPicID, subChannelIDs, raw.uiPicID2,
                    static_cast<unsigned int>(record.byFireScanWaitMode));
            case 1:
                return IntelSteps::NewFixedChannelRecord<CSmokeDetectionIntelAlarm>(channel, now, now, text,
                                                                                    raw.uiPicID, raw.uiPicID2);
            default:
                return IntelSteps::NewFixedChannelRecord<CSmokeFireDetectionIntelAlarm>(channel, now, now, text,
                                                                                        raw.uiPicID, raw.uiPicID2);
            }
        },
        {raw.uiPicID, raw.uiPicID2});
}
} // namespace tessel
