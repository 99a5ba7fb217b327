#pragma once
// The alarm record interfaces: the record (IAlarm), its details block and its pulse, with the extension
// interfaces some records add. The slot order of every interface is part of the contract with plug-ins.

#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <ctime>
#include <string>
#include <vector>

namespace tessel
{
namespace AlarmPictureUrlType
{
enum enumAlarmPictureUrlType : std::int32_t
{
    ALARM_PICTURE_BY_ID = 1, // held in the alarm picture store under the record's picture IDs
    ALARM_PICTURE_BY_URL = 2
};
} // namespace AlarmPictureUrlType

// No ID in every alarm record.
constexpr unsigned int ALARM_NO_ID = 0xFFFFFFFF;

class IAlarmPulse
{
public:
    virtual ~IAlarmPulse() = default;
    virtual std::int32_t GetPulseType() const = 0;
    virtual std::time_t GetTriggerTime() const = 0;
    virtual unsigned int GetPulseNo() const = 0;
};

class IIDSIntelAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IDeviceInfoAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetDeviceInfo() const = 0;
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IScreenControllerAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IACSDeviceIntelAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IQueltAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetQueltPicURL() const = 0;
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class ICalvorDeviceIntelAlarmPulse : public IAlarmPulse
{
public:
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IIntelUrlAlarmPulse : public IAlarmPulse
{
public:
    virtual std::string GetIntelUrlAlarmURL() const = 0;
    virtual void SetPulseNo(unsigned int pulseNo) = 0;
};

class IAlarmDetails
{
public:
    virtual ~IAlarmDetails() = default;
    virtual std::int32_t GetDetailsType() const = 0;
    virtual std::string GetDetails() const = 0;
};

class ITemperatureAlarmDetails : public IAlarmDetails
{
public:
    virtual unsigned int GetPreset() const = 0;
    virtual unsigned int GetRegionID() const = 0;
    virtual std::time_t GetTime() const = 0;
    virtual std::string GetCurThmp() const = 0;
};

class IDeviceInfoAlarmDetails : public IAlarmDetails
{
public:
    virtual unsigned int GetRegionNo() const = 0;
    virtual std::string GetAbsRegionGUID() const = 0;
    virtual std::string GetChannelGUID() const = 0;
    virtual std::string GetCIDCode() const = 0;
    virtual unsigned int GetSubSysNo() const = 0;
    virtual unsigned int GetUserType() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual unsigned int GetKeyUserNo() const = 0;
};

class IScreenControllerAlarmDetails : public IAlarmDetails
{
public:
    enum BoardType : std::int32_t
    {
        BOARD_TYPE_NONE = -1
    };
    virtual BoardType GetBoardType() const = 0;
    virtual std::int32_t GetSubExceptionType() const = 0;
};

class IAlarm
{
public:
    // The kind of source object; 13 to 17 access control, 18 cloud channel, 19 and 20 control panel.
    enum ObjectType : std::int32_t
    {
        OBJECT_NONE = 0,
        OBJECT_CHANNEL = 1,
        OBJECT_CHANNEL_URL = 2,
        OBJECT_ALARM_INPUT = 3,
        OBJECT_SUB_BOARD = 4,
        OBJECT_FAN = 5,
        OBJECT_SUB_SYSTEM = 6,
        OBJECT_SWITCH = 8,
        OBJECT_SENSOR = 9,
        OBJECT_DEVICE_INFO = 10,
        OBJECT_EXTRA_INFO = 11,
        OBJECT_SIGNAL_INPUT = 12,
        OBJECT_ACS_DEVICE = 13,
        OBJECT_ACS_DOOR = 14,
        OBJECT_ACS_CARD_READER = 15,
        OBJECT_ACS_ALARM_INPUT = 16,
        OBJECT_ACS_ZONE = 17,
        OBJECT_QUELT_CHANNEL = 18,
        OBJECT_CALVOR_FIRST = 19,
        OBJECT_CALVOR_SECOND = 20
    };

    virtual ~IAlarm() = default;
    virtual ObjectType GetObjectType() const = 0;
    virtual unsigned int GetObjectID() const = 0;
    virtual std::string GetObjectGUID() const = 0;
    virtual std::string GetObjectName() const = 0;
    virtual std::int32_t GetAlarmInterfaceType() const = 0;
    virtual unsigned int GetAlarmID() const = 0;
    virtual Alarm::AlarmType GetAlarmType() const = 0;
    virtual std::string GetAbstrctDeviceGUID() const = 0;
    virtual unsigned int GetAbstrctDeviceID() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual Device::DeviceCategory GetDeviceCategory() const = 0;
    virtual std::string GetPluginID() const = 0;
    virtual std::time_t GetOccurredTime() const = 0;
    virtual std::string GetRelatedHDDNames() const = 0;
    virtual unsigned int GetAlarmPicID() const = 0;
    virtual unsigned int GetAlarmPicID2() const = 0;
    virtual std::vector<unsigned int> GetAlarmPicSubIDs() const = 0;
    virtual std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const = 0;
    virtual unsigned int GetCameraID() const = 0;
    virtual void SetCameraID(unsigned int cameraID) = 0;
    virtual std::int32_t GetFireScanWaitMode() const = 0;
    virtual std::vector<std::string> GetSubChannelIDs() const = 0;
    virtual AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const = 0;
    virtual void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) = 0;
    virtual const IAlarmPulse* GetLastAlarmPulse() const = 0;
    virtual const IAlarmDetails* GetAlarmDetails() const = 0;
};

class ISubSystemAlarm : public IAlarm
{
public:
    std::int32_t GetAlarmInterfaceType() const override { return 1; }
    virtual std::string GetDeviceAddress() const = 0;
};

class IExtraInfoAlarm : public IAlarm
{
public:
    std::int32_t GetAlarmInterfaceType() const override { return 2; }
    virtual std::string GetExtraInfo() const = 0;
};

class IQueltAlarm : public IAlarm
{
public:
    std::int32_t GetAlarmInterfaceType() const override { return 4; }
};
} // namespace tessel
