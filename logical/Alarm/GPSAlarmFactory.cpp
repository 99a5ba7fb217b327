#include "logical/Alarm/GPSAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/TimeUtil.h>

namespace tessel
{
namespace
{
const char* const kDegreeSign = "\xC2\xB0"; // U+00B0 in UTF-8

// The hemisphere byte as the device sent it when it is printable ASCII; the details must stay valid text.
std::string HemisphereText(char hemisphere)
{
    const auto byte = static_cast<unsigned char>(hemisphere);
    return std::string(1, byte >= 0x20 && byte < 0x7F ? hemisphere : '?');
}
} // namespace

namespace details
{
std::string ConvertLongitude(unsigned int hundredthsOfSecond)
{
    const unsigned int degrees = hundredthsOfSecond / 360000;
    const unsigned int inDegree = hundredthsOfSecond % 360000;
    const unsigned int minutes = inDegree / 6000;
    const float seconds = static_cast<float>(inDegree % 6000) / 100.0f;
    return IntToStdString(static_cast<int>(degrees)) + kDegreeSign + IntToStdString(static_cast<int>(minutes)) + "'" +
           FloatToStdString(seconds) + "''";
}

std::string GetAlarmInfo(const tagDAXO_GPSALARMINFO& record)
{
    const std::string& colon = g_struAlarmDetailsTranslation.m_strColon;
    std::string text;
    text += g_struAlarmHostTranslation.m_strTime + colon +
            Tamber::TimeUtil::TimeT2StrDatetime(Tamber::TimeUtil::DVRTime2TimeTEx(record.struGpsTime)) + " ";
    text += g_struAlarmHostTranslation.m_strLocation + colon + ConvertLongitude(record.dwLongitude) +
            HemisphereText(record.cLongitudeType) + " " + ConvertLongitude(record.dwLatitude) +
            HemisphereText(record.cLatitudeType) + " ";
    text += g_struAlarmHostTranslation.m_strSpeed + colon + UIntToStdString(record.wSpeed) + " ";
    text += g_struAlarmHostTranslation.m_strDirection + colon +
            FloatToStdString(static_cast<float>(record.dwDirection) / 100.0f) + kDegreeSign + " ";
    return text;
}
} // namespace details

void CGPSAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawGPSAlarm>("CGPSAlarmFactory", this, command, alarmer, info, length);
}

void CGPSAlarmFactory::ProduceEIT(const RawGPSAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    details::PushOneAlarm(
        details::NewDeviceInfoAlarm(details::AlarmCode(1601), device, details::GetAlarmInfo(raw.struRecord)));
}
} // namespace tessel
