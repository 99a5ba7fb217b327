#include "logical/Alarm/ExternalDeviceAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace tessel
{
void CExternalDeviceAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<ExternalDeviceAlarm>("CExternalDeviceAlarmFactory", this, command, alarmer, info,
                                                     length);
}

void CExternalDeviceAlarmFactory::ProduceEIT(const ExternalDeviceAlarm& raw)
{
    const tagDAXO_EXTERNAL_DEVICE_ALARM& record = raw.struRecord;
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()) || record.byDeviceKind < 1 || record.byDeviceKind > 4)
    {
        return;
    }
    std::string text;
    JoinIntVector(text, {record.byValue1, record.byValue2, record.iValue3}, '#');
    details::PushOneAlarm(details::NewExtraInfoAlarm(details::AlarmCode(1699 + record.byDeviceKind), device, text));
}
} // namespace tessel
