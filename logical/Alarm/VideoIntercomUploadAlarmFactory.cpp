#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/VideoIntercomUploadAlarm.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/VideoIntercomTranslation.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Singleton.h>

#include <iterator>

namespace tessel
{
namespace
{
using Texts = VideoIntercomTranslation;

constexpr unsigned char kUnlockEvent = 1;
constexpr unsigned char kReadReceipt = 2;

// The way of each unlock type 1 to 9, in order.
std::string Texts::*const kUnlockWays[] = {
    &Texts::m_strUnlockByPassword,    &Texts::m_strUnlockByHijack,         &Texts::m_strUnlockByCard,
    &Texts::m_strUnlockByHouseHolder, &Texts::m_strUnlockByCenterPlatform, &Texts::m_strUnlockByBluetooth,
    &Texts::m_strUnlockByQRCode,      &Texts::m_strUnlockByFace,           &Texts::m_strUnlockByFingerPrint,
};

void ProduceReadReceipt(const CVideoIntercomUploadAlarmFactory::RawVideoIntercomUploadAlarm& raw)
{
    // A device-information record carries no picture.
    details::FreeKeptPicture(raw.uiPicID);
    AbstractNorvDeviceStruct device;
    if (details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        details::PushOneAlarm(
            details::NewDeviceInfoAlarm(details::AlarmCode(100608), device, details::GetEventInfo(raw.struRecord)));
    }
}

void ProduceUpload(const CVideoIntercomUploadAlarmFactory::RawVideoIntercomUploadAlarm& raw)
{
    AbstractChannelStruct channel;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, 1, raw.GetLoginID()))
    {
        details::FreeKeptPicture(raw.uiPicID);
        return;
    }
    // A record that cannot be allocated leaves the kept picture to us.
    IntelSteps::PushChannelRecord<CVideoIntercomUploadAlarm>({raw.uiPicID}, channel,
                                                             details::GetEventInfo(raw.struRecord), raw.uiPicID);
}
} // namespace

namespace details
{
std::string GetEventInfo(const tagDAXO_VIDEO_INTERCOM_EVENT& event)
{
    if (event.byEventType == kReadReceipt)
    {
        return BoundedTextToStdString(event.uEvent.szEventText);
    }
    if (event.byEventType != kUnlockEvent)
    {
        return std::string();
    }
    const unsigned int way = event.uEvent.struUnlock.byUnlockType;
    const std::string wayText = way >= 1 && way <= std::size(kUnlockWays)
                                    ? g_struVideoIntercomTranslation.*kUnlockWays[way - 1]
                                    : std::string();
    return wayText + "_" + BoundedTextToStdString(event.uEvent.struUnlock.szUnlockSource);
}
} // namespace details

void CVideoIntercomUploadAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info,
                                                      unsigned int length)
{
    CVideoIntercomUploadAlarmTask* task = TakeRecordTask<RawVideoIntercomUploadAlarm>(
        "CVideoIntercomUploadAlarmFactory", [this](const RawVideoIntercomUploadAlarm& raw) { ProduceEIT(raw); },
        command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawVideoIntercomUploadAlarm& raw = task->GetRaw();
    tagDAXO_VIDEO_INTERCOM_EVENT& event = raw.struRecord;
    if (event.dwPicDataLen != 0 && event.pPicData != nullptr)
    {
        raw.uiPicID = Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(event.pPicData,
                                                                                        event.dwPicDataLen, false);
    }
    // The library's buffer is gone once the call returns.
    event.pPicData = nullptr;
    const unsigned int picID = raw.uiPicID;
    if (!PostAlarmTask(task))
    {
        details::FreeKeptPicture(picID);
    }
}

void CVideoIntercomUploadAlarmFactory::ProduceEIT(const RawVideoIntercomUploadAlarm& raw)
{
    if (raw.struRecord.byEventType == kReadReceipt)
    {
        ProduceReadReceipt(raw);
    }
    else
    {
        ProduceUpload(raw);
    }
}
} // namespace tessel
