#include "logical/Alarm/SwitchAlarmFactory.h"

#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <ctime>

namespace tessel
{
void CSwitchAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawSwitchAlarm>("CSwitchAlarmFactory", this, command, alarmer, info, length);
}

void CSwitchAlarmFactory::ProduceEIT(const RawSwitchAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    const unsigned char kind = raw.struRecord.byAlarmKind;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()) || kind < 1 || kind > 3)
    {
        return;
    }
    // The device counts switches from 0, the interface from 1.
    details::PushOneAlarm(new CSwitchAlarm(details::AlarmCode(1299 + kind), device.strDeviceGUID, device.strDeviceName,
                                           device.eDeviceCategory, device.strPluginID, std::time(nullptr),
                                           raw.struRecord.wSwitchNo + 1u,
                                           BoundedTextToStdString(raw.struRecord.szSwitchName)));
}
} // namespace tessel
