#include "logical/Alarm/SensorValueUploadAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

namespace tessel
{
void CSensorValueUploadAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawSensorValueUploadAlarm>("CSensorValueUploadAlarmFactory", this, command, alarmer,
                                                           info, length);
}

void CSensorValueUploadAlarmFactory::ProduceEIT(const RawSensorValueUploadAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    const std::string text = IntToStdString(raw.struRecord.bySensorNo) + "#" + FloatToStdString(raw.struRecord.fValue);
    details::PushOneAlarm(details::NewDeviceInfoAlarm(details::AlarmCode(1800), device, text));
}
} // namespace tessel
