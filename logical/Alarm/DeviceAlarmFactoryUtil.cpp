#include "logical/Alarm/DeviceAlarmFactoryUtil.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Singleton.h>

#include <ctime>

namespace tessel
{
namespace details
{
bool FindAlarmDevice(AbstractNorvDeviceStruct& device, int loginID)
{
    return Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, loginID);
}

IAlarm* NewDeviceInfoAlarm(Alarm::AlarmType type, const AbstractNorvDeviceStruct& device, const std::string& details)
{
    return new CDeviceInfoAlarm(type, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                                device.strPluginID, std::time(nullptr), details, ALARM_NO_ID, std::string(),
                                std::string(), std::string(), ALARM_NO_ID, ALARM_NO_ID, std::string(), ALARM_NO_ID);
}

IAlarm* NewExtraInfoAlarm(Alarm::AlarmType type, const AbstractNorvDeviceStruct& device, const std::string& extraInfo)
{
    return static_cast<CBaseAlarm*>(new CExtraInfoAlarm(type, device.strDeviceGUID, device.strDeviceName,
                                                        device.eDeviceCategory, device.strPluginID, std::time(nullptr),
                                                        extraInfo));
}

void PushOneAlarm(IAlarm* alarm)
{
    if (alarm == nullptr)
    {
        return;
    }
    try
    {
        Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(alarm);
    }
    catch (...)
    {
        // The centre did not take it: the record and the pictures it carries are still the factory's.
        CAlarmImageUploader::FreeAlarmPictures(alarm);
        delete alarm;
        throw;
    }
}

void FreeKeptPicture(unsigned int picID)
{
    if (picID != ALARM_NO_ID)
    {
        Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID);
    }
}
} // namespace details
} // namespace tessel
