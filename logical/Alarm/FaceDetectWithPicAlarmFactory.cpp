#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CFaceDetectWithPicAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveOnePictureRecord<RawFaceDetectWithPicAlarm>(
        "CFaceDetectWithPicAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_FACE_DETECTION& record) {
            return IntelSteps::RecordPicture{record.pBackgroundPicBuffer, record.dwBackgroundPicLen};
        });
}

void CFaceDetectWithPicAlarmFactory::ProduceEIT(const RawFaceDetectWithPicAlarm& raw)
{
    const DAXO_FACE_DETECTION& record = raw.struRecord;
    const unsigned int channelNo = IntelSteps::ExtendedOrIPChannel(record.wChannel, record.byChannel);
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()))
    {
        details::FreeKeptPicture(raw.uiPicID);
        return;
    }
    IntelSteps::PushTypedChannelRecord<CChannelIntelAlarm>({raw.uiPicID}, 100102, channel, raw.uiPicID, ALARM_NO_ID);
}
} // namespace tessel
