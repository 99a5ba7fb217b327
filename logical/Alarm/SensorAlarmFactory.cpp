#include "logical/Alarm/SensorAlarmFactory.h"

#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <ctime>

namespace tessel
{
namespace
{
constexpr unsigned char kSensorFault = 255;
} // namespace

void CSensorAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawSensorAlarm>("CSensorAlarmFactory", this, command, alarmer, info, length);
}

void CSensorAlarmFactory::ProduceEIT(const RawSensorAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    const unsigned char kind = raw.struRecord.byAlarmKind;
    std::int32_t code = 0;
    if (kind >= 1 && kind <= 8)
    {
        code = 1399 + kind;
    }
    else if (kind == kSensorFault)
    {
        code = 1408;
    }
    else
    {
        return;
    }
    details::PushOneAlarm(new CSensorAlarm(details::AlarmCode(code), device.strDeviceGUID, device.strDeviceName,
                                           device.eDeviceCategory, device.strPluginID, std::time(nullptr),
                                           raw.struRecord.bySensorNo,
                                           BoundedTextToStdString(raw.struRecord.szSensorName)));
}
} // namespace tessel
