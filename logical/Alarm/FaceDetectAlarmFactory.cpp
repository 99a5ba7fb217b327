#include "logical/Alarm/FaceDetectAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmSteps.h"

namespace tessel
{
void CFaceDetectAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveOnePictureRecord<RawFaceDetectAlarm>(
        "CFaceDetectAlarmFactory", this, command, alarmer, info, length,
        [](const DAXO_FACEDETECT_ALARM& record) {
            return IntelSteps::RecordPicture{record.pPicData, record.dwPicDataLen};
        });
}

void CFaceDetectAlarmFactory::ProduceEIT(const RawFaceDetectAlarm& raw)
{
    const DAXO_FACEDETECT_ALARM& record = raw.struRecord;
    const unsigned int channelNo = IntelSteps::ExtendedOrIPChannel(record.wChannel, record.byChannel);
    AbstractChannelStruct channel;
    // Kinds 0 to 4: abnormal face, normal face, several faces, sunglasses, mobile phone.
    if (!IntelSteps::FindIntelChannel(channel, channelNo, raw.GetLoginID()) || record.byFaceDetectKind > 4)
    {
        details::FreeKeptPicture(raw.uiPicID);
        return;
    }
    IntelSteps::PushTypedChannelRecord<CChannelIntelAlarm>({raw.uiPicID}, 100301 + record.byFaceDetectKind, channel,
                                                           raw.uiPicID, ALARM_NO_ID);
}
} // namespace tessel
