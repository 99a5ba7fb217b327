#include "logical/Alarm/VideoIntercomAlarmFactory.h"

#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/VideoIntercomTranslation.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <cstring>
#include <ctime>

namespace tessel
{
namespace
{
using Texts = VideoIntercomTranslation;

constexpr int kZoneAlarm = 1;
constexpr int kLastAlarmType = 13;
constexpr int kStationOrganization = 1;
constexpr std::int32_t kAnalogIndoorStation = 17;

// The name of each alarm type 1 to 13, in order.
std::string Texts::*const kAlarmNames[kLastAlarmType] = {
    &Texts::m_strZoneAlarm,
    &Texts::m_strTamperAlarm,
    &Texts::m_strHijackAlarm,
    &Texts::m_strUnlockByPasswordFailedAlarm,
    &Texts::m_strOpenDoorFailedAlarm,
    &Texts::m_strCloseDoorFailedAlarm,
    &Texts::m_strSOSAlarm,
    &Texts::m_strTalkAlarm,
    &Texts::m_strSmartLockHijackFingerPrintAlarm,
    &Texts::m_strSmartLockHijackPasswordAlarm,
    &Texts::m_strSmartLockPryDoorAlarm,
    &Texts::m_strSmartLockDoorLockedAlarm,
    &Texts::m_strSmartLockLowPowerAlarm,
};

std::string ZoneText(unsigned char zoneType)
{
    const Texts& texts = g_struVideoIntercomTranslation;
    switch (zoneType)
    {
    case 0:
        return texts.m_strEmergencyButtonAlarm;
    case 1:
        return texts.m_strMagneticAlarm;
    case 2:
        return texts.m_strSmokeAlarm;
    case 3:
        return texts.m_strActiveInfraredAlarm;
    case 4:
        return texts.m_strPassiveInfraredAlarm;
    case 11:
        return texts.m_strGasAlarm;
    default:
        return std::string();
    }
}

bool IsKnownAlarmType(int type)
{
    return type >= 1 && type <= kLastAlarmType;
}

// 100601 to 100607, then 100609 onwards: 100608 is the read receipt of the upload factory.
std::int32_t AlarmTypeCode(int type)
{
    return type <= 7 ? 100600 + type : 100601 + type;
}

// The room's name from the organisation data of the station's device; false when any step finds nothing.
bool FindRoomName(const AbstractNorvDeviceStruct& device, int roomNo, std::string& name)
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    COrganizationManager* organizations = controller == nullptr ? nullptr : controller->GetOrganizationManager();
    if (organizations == nullptr)
    {
        return false;
    }
    OrganizationInfo info;
    if (!organizations->FindOrganization(info, device.uiDeviceID, kStationOrganization))
    {
        return false;
    }
    const std::shared_ptr<COrganization> organization = organizations->GetOrganization(info.iOrganizationNo);
    if (!organization || !organization->FindRoom(info, roomNo))
    {
        return false;
    }
    name.assign(info.szName, ::strnlen(info.szName, sizeof(info.szName)));
    return true;
}

// An analog indoor station is shown under its room's name; without the organisation data the alarm keeps
// the device's own name and category.
void NameIndoorStation(const std::string& deviceNo, AbstractNorvDeviceStruct& device)
{
    if (device.eDeviceCategory != Device::ENCODE_DEVICE || !details::IsAnalogIndoorStation(deviceNo))
    {
        return;
    }
    const int roomNo = StdStringToInt(deviceNo.substr(6, 5));
    if (roomNo == 0)
    {
        return;
    }
    std::string name;
    if (!FindRoomName(device, roomNo, name))
    {
        TLOG_DEBUG("[AlarmFactory]", "No organisation data names indoor station %s (room %d).", deviceNo.c_str(),
                   roomNo);
        return;
    }
    device.strDeviceName = name;
    device.eDeviceCategory = static_cast<Device::DeviceCategory>(kAnalogIndoorStation);
}
} // namespace

namespace details
{
std::string GetAlarmInfo(const tagDAXO_VIDEO_INTERCOM_ALARM& alarm)
{
    const int type = alarm.byAlarmType;
    if (!IsKnownAlarmType(type))
    {
        return std::string();
    }
    std::string name = g_struVideoIntercomTranslation.*kAlarmNames[type - 1];
    if (type == kZoneAlarm)
    {
        name += "_" + ZoneText(alarm.byZoneType);
    }
    return name;
}

bool IsAnalogIndoorStation(const std::string& deviceNo)
{
    if (deviceNo.size() != 11 || deviceNo.compare(6, 3, "000") == 0)
    {
        return false;
    }
    const std::string unit = deviceNo.substr(1, 8);
    return unit != "00000001" && unit != "00000002";
}
} // namespace details

void CVideoIntercomAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawVideoIntercomAlarm>("CVideoIntercomAlarmFactory", this, command, alarmer, info,
                                                       length);
}

void CVideoIntercomAlarmFactory::ProduceEIT(const RawVideoIntercomAlarm& raw)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, raw.GetLoginID()))
    {
        return;
    }
    const std::string name = details::GetAlarmInfo(raw.struRecord);
    NameIndoorStation(BoundedTextToStdString(raw.struRecord.szDeviceNo), device);
    const int type = raw.struRecord.byAlarmType;
    if (!IsKnownAlarmType(type))
    {
        return;
    }
    details::PushOneAlarm(details::NewDeviceInfoAlarm(details::AlarmCode(AlarmTypeCode(type)), device, name));
}
} // namespace tessel
