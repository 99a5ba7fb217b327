#include "logical/Alarm/HostExceptionAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace tessel
{
namespace
{
constexpr Alarm::AlarmType kAlarmHostException = static_cast<Alarm::AlarmType>(1500);

// The exception codes that make no alarm.
bool IsSilentException(unsigned int code)
{
    switch (code)
    {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 15:
    case 17:
    case 19:
    case 21:
        return true;
    default:
        return false;
    }
}
} // namespace

void CHostExceptionAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawHostExceptionAlarm>("CHostExceptionAlarmFactory", this, command, alarmer, info,
                                                       length);
}

void CHostExceptionAlarmFactory::ProduceEIT(const RawHostExceptionAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    const unsigned int code = raw.struRecord.dwExceptionCode;
    if (IsSilentException(code))
    {
        return;
    }
    details::PushOneAlarm(details::NewExtraInfoAlarm(kAlarmHostException, device, UIntToStdString(code)));
}
} // namespace tessel
