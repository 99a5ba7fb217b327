#include "logical/Alarm/HostExceptionAlarmFactory.h"

#include "logical/AbstractDeviceStruct.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>

#include <ctime>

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
    CHostExceptionAlarmTask* task = TakeRecordTask<RawHostExceptionAlarm>(
        "CHostExceptionAlarmFactory", [this](const RawHostExceptionAlarm& raw) { ProduceEIT(raw); }, command, alarmer,
        info, length);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

void CHostExceptionAlarmFactory::ProduceEIT(const RawHostExceptionAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, raw.GetLoginID()))
    {
        return;
    }
    const unsigned int code = raw.struRecord.dwExceptionCode;
    if (IsSilentException(code))
    {
        return;
    }
    Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(static_cast<CBaseAlarm*>(
        new CExtraInfoAlarm(kAlarmHostException, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                            device.strPluginID, std::time(nullptr), UIntToStdString(code))));
}
} // namespace tessel
