#include "logical/Alarm/DataUploadAlarmFactory.h"

#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <iterator>
#include <vector>

namespace tessel
{
void CDataUploadAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawDataUploadAlarm>("CDataUploadAlarmFactory", this, command, alarmer, info, length);
}

void CDataUploadAlarmFactory::ProduceEIT(const RawDataUploadAlarm& raw)
{
    const tagDAXO_ALARMHOST_DATA_UPLOAD& record = raw.struRecord;
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()) || record.byDataType != 1)
    {
        return;
    }
    std::vector<int> values{record.byValue1, record.byValue2};
    values.insert(values.end(), std::begin(record.iValues), std::end(record.iValues));
    std::string text;
    JoinIntVector(text, values, '#');

    if (record.byValue2 == 1)
    {
        details::PushOneAlarm(details::NewDeviceInfoAlarm(details::AlarmCode(1900), device, text));
    }
    else if (record.byValue2 == 2 && values.back() != 0)
    {
        details::PushOneAlarm(details::NewExtraInfoAlarm(details::AlarmCode(1901), device, text));
    }
}
} // namespace tessel
