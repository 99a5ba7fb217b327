#include "logical/Alarm/AUXAlarmResultFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Singleton.h>

#include <ctime>
#include <vector>

namespace tessel
{
namespace
{
enum AuxKind : unsigned char
{
    AUX_PIR = 1,
    AUX_WIRELESS = 2,
    AUX_HELP = 3
};

IAlarm* NewInputAlarm(std::int32_t code, const AbstractAlarmInputStruct& input)
{
    return new CAlarmInputAlarm(details::AlarmCode(code), input.strDeviceGUID, input.strDeviceName,
                                input.eDeviceCategory, input.strPluginID, std::time(nullptr), input.strAlarmInputGUID,
                                input.strAlarmInputName);
}

IAlarm* MakeAuxAlarm(const CAUXAlarmResultFactory::RawAUXAlarm& raw)
{
    const CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    const int loginID = raw.GetLoginID();
    switch (raw.struRecord.byAlarmType)
    {
    case AUX_PIR:
    {
        AbstractChannelStruct channel;
        if (!devices->GetAbstractChannelStrcut(channel, raw.struRecord.dwChannel, loginID))
        {
            return nullptr;
        }
        return new CChannelAlarm(details::AlarmCode(801), channel.strDeviceGUID, channel.strDeviceName,
                                 channel.eDeviceCategory, channel.strPluginID, std::time(nullptr),
                                 channel.strChannelGUID, channel.strChannelName, ALARM_NO_ID, ALARM_NO_ID);
    }
    case AUX_WIRELESS:
    {
        std::vector<AbstractAlarmInputStruct> inputs;
        if (!devices->GetAbstractWirelessAlarmInputStructs(inputs, loginID))
        {
            return nullptr;
        }
        for (const AbstractAlarmInputStruct& input : inputs)
        {
            if (input.iAlarmInputNo == raw.struRecord.byWirelessInputNo)
            {
                return NewInputAlarm(802, input);
            }
        }
        return nullptr;
    }
    case AUX_HELP:
    {
        AbstractAlarmInputStruct input;
        return devices->GetAbstractHelpAlarmInputStruct(input, loginID) ? NewInputAlarm(803, input) : nullptr;
    }
    default:
        return nullptr;
    }
}
} // namespace

void CAUXAlarmResultFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawAUXAlarm>("CAUXAlarmResultFactory", this, command, alarmer, info, length,
                                             RecordLength::Exactly);
}

void CAUXAlarmResultFactory::ProduceEIT(const RawAUXAlarm& raw)
{
    if (IAlarm* alarm = MakeAuxAlarm(raw))
    {
        details::PushOneAlarm(alarm);
    }
}
} // namespace tessel
