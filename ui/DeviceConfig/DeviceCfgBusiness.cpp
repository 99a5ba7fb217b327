#include "ui/DeviceConfig/DeviceCfgBusiness.h"

#include "ui/DeviceConfig/ConfigCall.h"

#include <Tamber/Error.h>

#include <QDebug>
#include <QTime>

#include <cstring>
#include <memory>

namespace Tessel
{
using ConfigCall::Fail;
using ConfigCall::ReadConfig;
using ConfigCall::SizeWord;
using ConfigCall::WriteConfig;

namespace
{
constexpr int kAlarmInSlots = 160;
constexpr int kAlarmOutSlots = 96;
constexpr int kAnalogueSlots = 32;
constexpr int kUsersPerPage = 32;
// The device does not fix a read command for its exception-handling record; it answers the one before its
// write command.
constexpr unsigned int kGetExceptionCommand = 6177;

// A read whose outcome the composite reads do not test: a failed one leaves the zeroed record.
template <class Record> void ReadUntested(int loginID, unsigned int command, int channel, Record* record)
{
    unsigned int returned = 0;
    std::memset(static_cast<void*>(record), 0, sizeof(Record));
    if (!DAXO_GetDVRConfig(loginID, command, channel, record, sizeof(Record), &returned))
    {
        std::memset(static_cast<void*>(record), 0, sizeof(Record));
    }
}

// Reads the device record; false when it cannot be read.
bool ReadDevice(int loginID, DAXO_DEVICECFG_V40* device)
{
    unsigned int returned = 0;
    std::memset(device, 0, sizeof(*device));
    return DAXO_GetDVRConfig(loginID, 1100, -1, device, sizeof(*device), &returned);
}

// Every slot of an alarm input or output array: the analogue ones the device counts and the IP ones in use.
// Only a failed device record fails; other failed reads leave zeroed slots.
template <class Record, class IPList>
int ReadAlarmSlots(int loginID, int (DAXO_DEVICECFG_V40::*analogue)() const, unsigned int ipCommand,
                   unsigned int recordCommand, unsigned int holidayCommand, int slotCount, Record* records,
                   IPList* ipRecords, tagDAXO_HOLIDAY_HANDLE* holidays)
{
    if (loginID < 0 || records == nullptr || ipRecords == nullptr)
    {
        return -1;
    }
    DAXO_DEVICECFG_V40 device;
    if (!ReadDevice(loginID, &device))
    {
        return -1;
    }
    auto ipList = ConfigCall::Zeroed<IPList>();
    if (device.IPChanNum() != 0)
    {
        ReadUntested(loginID, ipCommand, 0, ipList.get());
    }
    auto slotRecords = std::make_unique<Record[]>(slotCount);
    auto holidayRecords = std::make_unique<tagDAXO_HOLIDAY_HANDLE[]>(slotCount);
    std::memset(static_cast<void*>(slotRecords.get()), 0, sizeof(Record) * slotCount);
    std::memset(static_cast<void*>(holidayRecords.get()), 0, sizeof(tagDAXO_HOLIDAY_HANDLE) * slotCount);
    for (int number = 0; number < slotCount; ++number)
    {
        if (number < (device.*analogue)() || (number >= kAnalogueSlots && ipList->InUse(number - kAnalogueSlots)))
        {
            ReadUntested(loginID, recordCommand, number, &slotRecords[number]);
            ReadUntested(loginID, holidayCommand, number, &holidayRecords[number]);
        }
    }
    std::memcpy(static_cast<void*>(records), slotRecords.get(), sizeof(Record) * slotCount);
    if (holidays != nullptr)
    {
        std::memcpy(static_cast<void*>(holidays), holidayRecords.get(), sizeof(tagDAXO_HOLIDAY_HANDLE) * slotCount);
    }
    *ipRecords = *ipList;
    return 0;
}

// The alarm input and output writes skip a record whose size word is 0: nothing was read into it.
template <class Record> int WriteAlarmRecord(int loginID, unsigned int command, int number, const Record* record)
{
    auto copy = std::make_unique<Record>(*record);
    if (DaxoRecord::Word(reinterpret_cast<const std::uint8_t*>(copy.get()), 0) == 0)
    {
        return 0;
    }
    return DAXO_SetDVRConfig(loginID, command, number, copy.get(), sizeof(Record)) ? 0 : -1;
}

template <class Record> int NamedRead(bool (*call)(int, Record*), int loginID, Record* record, bool preset)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    std::unique_ptr<Record> work = ConfigCall::Zeroed<Record>();
    if (preset)
    {
        ConfigCall::SetSizeWord(work.get());
    }
    if (!call(loginID, work.get()))
    {
        return -1;
    }
    std::memcpy(static_cast<void*>(record), work.get(), sizeof(Record));
    return 0;
}

template <class Record> int RemoteControl(int loginID, int command, Record* record)
{
    if (loginID < 0 || command < 0 || record == nullptr)
    {
        return -1;
    }
    ConfigCall::SetSizeWord(record);
    return DAXO_RemoteControl(loginID, static_cast<unsigned int>(command), record, sizeof(Record)) ? 0 : -1;
}

QString ShortVersion(unsigned int version, unsigned int buildDate)
{
    return QString::asprintf("V%d.%d build %02d%02d%02d", int(version >> 16), int(version & 0xFFFF),
                             int(buildDate >> 16), int((buildDate >> 8) & 0xFF), int(buildDate & 0xFF));
}
} // namespace

CDeviceCfgBusiness::CDeviceCfgBusiness() = default;

CDeviceCfgBusiness::~CDeviceCfgBusiness() = default;

int CDeviceCfgBusiness::GetDeviceParameters(int loginID, DAXO_DEVICECFG* record)
{
    return ReadConfig(loginID, 100, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetDeviceParameters(int loginID, DAXO_DEVICECFG* record)
{
    return WriteConfig(loginID, 101, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetDeviceV40Parameters(int loginID, DAXO_DEVICECFG_V40* record)
{
    return ReadConfig(loginID, 1100, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int loginID, DAXO_DEVICECFG_V40* record)
{
    return WriteConfig(loginID, 1101, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetZoneAndDST(int loginID, DAXO_ZONEANDDST* record)
{
    return ReadConfig(loginID, 128, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetZoneAndDST(int loginID, DAXO_ZONEANDDST* record)
{
    return WriteConfig(loginID, 129, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetNTPParameters(int loginID, DAXO_NTPPARA* record)
{
    return ReadConfig(loginID, 224, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetNTPParameters(int loginID, DAXO_NTPPARA* record)
{
    return WriteConfig(loginID, 225, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetRS232Parameters(int loginID, DAXO_RS232CFG_V30* record)
{
    return ReadConfig(loginID, 1036, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetRS232Parameters(int loginID, DAXO_RS232CFG_V30* record)
{
    return WriteConfig(loginID, 1037, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetVideoOutInfo(int loginID, DAXO_VIDEOOUT_V30* record)
{
    return ReadConfig(loginID, 1028, -1, record, Fail::MinusOne, SizeWord::None, false, false,
                      "reading the video output record failed");
}

int CDeviceCfgBusiness::GetMenuOutputModeCfg(int loginID, tagDAXO_MENU_OUTPUT_MODE* record)
{
    return ReadConfig(loginID, 155649, -1, record, Fail::MinusOne, SizeWord::None, true, false, nullptr);
}

int CDeviceCfgBusiness::SetMenuOutputModeCfg(int loginID, tagDAXO_MENU_OUTPUT_MODE* record)
{
    return WriteConfig(loginID, 155650, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetResourceUsage(int loginID, tagDAXO_DEVICE_NET_USING_INFO* record)
{
    return ReadConfig(loginID, 6009, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::GetNetParameters(int loginID, DAXO_NETCFG_V30* record)
{
    return ReadConfig(loginID, 1000, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetNetParameters(int loginID, DAXO_NETCFG_V30* record)
{
    return WriteConfig(loginID, 1001, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetMutilNetParameters(int loginID, DAXO_NETCFG_MULTI* record)
{
    return ReadConfig(loginID, 1161, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetMutilNetParameters(int loginID, DAXO_NETCFG_MULTI* record)
{
    return WriteConfig(loginID, 1162, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetMultiNetParameters(int loginID, DAXO_NETCFG_MULTI* record)
{
    return ReadConfig(loginID, 1161, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetMultiNetParameters(int loginID, DAXO_NETCFG_MULTI* record)
{
    return WriteConfig(loginID, 1162, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetNetBondingParameters(int loginID, tagDAXO_NETWORK_BONDING* record)
{
    return ReadConfig(loginID, 1254, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetNetBondingParameters(int loginID, tagDAXO_NETWORK_BONDING* record)
{
    return WriteConfig(loginID, 1255, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetDDNSParameters(int loginID, DAXO_DDNSPARA_V30* record)
{
    return ReadConfig(loginID, 1010, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetDDNSParameters(int loginID, DAXO_DDNSPARA_V30* record)
{
    return WriteConfig(loginID, 1011, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetEmailParameters(int loginID, DAXO_EMAILCFG_V30* record)
{
    return ReadConfig(loginID, 1012, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetEmailParameters(int loginID, DAXO_EMAILCFG_V30* record)
{
    return WriteConfig(loginID, 1013, -1, record, Fail::MinusOne, SizeWord::Set, false, nullptr);
}

int CDeviceCfgBusiness::GetFTPParameters(int loginID, DAXO_FTPCFG* record)
{
    return ReadConfig(loginID, 134, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetFTPParameters(int loginID, DAXO_FTPCFG* record)
{
    return WriteConfig(loginID, 135, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetSecondFTPParameters(int loginID, DAXO_FTPCFG* record)
{
    return ReadConfig(loginID, 6103, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetSecondFTPParameters(int loginID, DAXO_FTPCFG* record)
{
    return WriteConfig(loginID, 6104, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetSNMPParameters(int loginID, tagDAXO_SNMPCFG_V30* record)
{
    return ReadConfig(loginID, 1114, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetSNMPParameters(int loginID, tagDAXO_SNMPCFG_V30* record)
{
    return WriteConfig(loginID, 1115, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetPoeParameters(int loginID, DAXO_POE_CFG* record)
{
    return ReadConfig(loginID, 6114, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetPoeParameters(int loginID, DAXO_POE_CFG* record)
{
    return WriteConfig(loginID, 6115, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetWifiParameters(int loginID, tagDAXO_WIFI_CFG* record)
{
    return ReadConfig(loginID, 307, -1, record, Fail::Error, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetWifiParameters(int loginID, tagDAXO_WIFI_CFG* record)
{
    return WriteConfig(loginID, 306, -1, record, Fail::MinusOne, SizeWord::Set, false, nullptr);
}

int CDeviceCfgBusiness::GetWifiWorkModeParameters(int loginID, tagDAXO_WIFI_WORKMODE* record)
{
    return ReadConfig(loginID, 309, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetWifiWorkModeParameters(int loginID, tagDAXO_WIFI_WORKMODE* record)
{
    return WriteConfig(loginID, 308, -1, record, Fail::MinusOne, SizeWord::Set, false, nullptr);
}

int CDeviceCfgBusiness::GetWifiListParameters(int loginID, tagDAXO_AP_INFO_LIST* record)
{
    return ReadConfig(loginID, 305, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::GetWPSEnableCfg(int loginID, tagDAXO_WPS_PARAM* record)
{
    return ReadConfig(loginID, 3218, -1, record, Fail::MinusOne, SizeWord::None, true, false, nullptr);
}

int CDeviceCfgBusiness::SetWPSEnableCfg(int loginID, tagDAXO_WPS_PARAM* record)
{
    return WriteConfig(loginID, 3219, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetDevicePin(int loginID, tagDAXO_PIN_PARAM* record)
{
    return ReadConfig(loginID, 3221, -1, record, Fail::MinusOne, SizeWord::None, true, false, nullptr);
}

int CDeviceCfgBusiness::GetHDParameters(int loginID, DAXO_HDCFG* record)
{
    return ReadConfig(loginID, 1054, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetHDParameters(int loginID, DAXO_HDCFG* record)
{
    return WriteConfig(loginID, 1055, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::SetHDGroupParameters(int loginID, int iGroup, tagDAXO_HDGROUP_CFG_V40* record)
{
    return WriteConfig(loginID, 6193, iGroup, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetNFSParameters(int loginID, DAXO_NFSCFG* record)
{
    return ReadConfig(loginID, 230, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetNFSParameters(int loginID, DAXO_NFSCFG* record)
{
    return WriteConfig(loginID, 231, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetNetDiskParameters(int loginID, tagDAXO_NET_DISKCFG* record)
{
    return ReadConfig(loginID, 1038, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetNetDiskParameters(int loginID, tagDAXO_NET_DISKCFG* record)
{
    return WriteConfig(loginID, 1039, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetDrawFrameDiskQuota(int loginID, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return ReadConfig(loginID, 6109, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetDrawFrameDiskQuota(int loginID, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return WriteConfig(loginID, 6110, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetESATAminiSASCfg(int loginID, tagDAXO_ESATA_MINISAS_USAGE* record)
{
    return ReadConfig(loginID, 6120, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetESATAminiSASCfg(int loginID, tagDAXO_ESATA_MINISAS_USAGE* record)
{
    return WriteConfig(loginID, 6121, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetDiskRaidInfo(int loginID, tagDAXO_DISK_RAID_INFO* record)
{
    return ReadConfig(loginID, 6001, -1, record, Fail::MinusOne, SizeWord::Preset, false, false, nullptr);
}

int CDeviceCfgBusiness::SetDiskRaidInfo(int loginID, tagDAXO_DISK_RAID_INFO* record)
{
    return WriteConfig(loginID, 6002, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetAdapterParameters(int loginID, tagDAXO_RAID_ADAPTER_INFO* record)
{
    return ReadConfig(loginID, 1134, -1, record, Fail::MinusOne, SizeWord::Preset, false, false, nullptr);
}

int CDeviceCfgBusiness::SetAdapterParameters(int loginID, tagDAXO_RAID_ADAPTER_INFO* record)
{
    return WriteConfig(loginID, 1135, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetIPParameters(int loginID, tagDAXO_IPPARACFG_V31* record)
{
    return ReadConfig(loginID, 1060, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetIPParameters(int loginID, tagDAXO_IPPARACFG_V31* record)
{
    return WriteConfig(loginID, 1061, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetIPParametersV40(int loginID, tagDAXO_IPPARACFG_V40* record)
{
    return ReadConfig(loginID, 1062, 0, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetIPParametersV40(int loginID, tagDAXO_IPPARACFG_V40* record)
{
    return WriteConfig(loginID, 1063, 0, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetGroupIPParametersV40(int loginID, int iChannelGroup, tagDAXO_IPPARACFG_V40* record)
{
    return ReadConfig(loginID, 1062, iChannelGroup, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CDeviceCfgBusiness::SetGroupIPParametersV40(int loginID, int iChannelGroup, tagDAXO_IPPARACFG_V40* record)
{
    return WriteConfig(loginID, 1063, iChannelGroup, record, Fail::MinusOne, SizeWord::None, true, nullptr);
}

int CDeviceCfgBusiness::GetRecordChannelInfo(int loginID, int iChannelGroup, tagDAXO_CHAN_GROUP_RECORD_STATUS* record)
{
    return ReadConfig(loginID, 6013, iChannelGroup, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CDeviceCfgBusiness::SetRecordChannelInfo(int loginID, int iChannelGroup, tagDAXO_CHAN_GROUP_RECORD_STATUS* record)
{
    return WriteConfig(loginID, 6014, iChannelGroup, record, Fail::MinusOne, SizeWord::None, true, nullptr);
}

int CDeviceCfgBusiness::SetIPCNetParameter(int loginID, int iChannel, tagDAXO_IPC_NETCFG* record)
{
    return WriteConfig(loginID, 6012, iChannel, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::SetIPCPassword(int loginID, int iChannel, tagDAXO_IPC_PASSWD* record)
{
    return WriteConfig(loginID, 6008, iChannel, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetSynchronous(int loginID, tagDAXO_SYNCHRONOUS_IPC* record)
{
    return ReadConfig(loginID, 6005, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetSynchronous(int loginID, tagDAXO_SYNCHRONOUS_IPC* record)
{
    return WriteConfig(loginID, 6006, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetAuxAlarmInfo(int loginID, tagDAXO_IPC_AUX_ALARMCFG* record)
{
    return ReadConfig(loginID, 3209, 1, record, Fail::MinusOne, SizeWord::None, false, false,
                      "reading the camera auxiliary alarm record failed");
}

int CDeviceCfgBusiness::SetAuxAlarmInfo(int loginID, tagDAXO_IPC_AUX_ALARMCFG* record)
{
    return WriteConfig(loginID, 3210, 1, record, Fail::MinusOne, SizeWord::None, false,
                       "writing the camera auxiliary alarm record failed");
}

int CDeviceCfgBusiness::GetZeroChannelConfig(int loginID, tagDAXO_ZEROCHANCFG* record)
{
    return ReadConfig(loginID, 1102, 1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetZeroChannelConfig(int loginID, tagDAXO_ZEROCHANCFG* record)
{
    return WriteConfig(loginID, 1103, 1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetZeroChannelPreview(int loginID, DAXO_PREVIEWCFG_V30* record)
{
    return ReadConfig(loginID, 1104, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetZeroChannelPreview(int loginID, DAXO_PREVIEWCFG_V30* record)
{
    return WriteConfig(loginID, 1105, -1, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetMatrixAlarm(int loginID, tagDAXO_VIDEOPLATFORMALARMCFG* record)
{
    return ReadConfig(loginID, 1130, 65535, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::SetMatrixAlarm(int loginID, tagDAXO_VIDEOPLATFORMALARMCFG* record)
{
    return WriteConfig(loginID, 1131, 65535, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetRegionParameters(int loginID, int iRegion, tagDAXO_ALARMIN_PARAM* record)
{
    return ReadConfig(loginID, 1183, iRegion, record, Fail::MinusOne, SizeWord::Preset, false, false, nullptr);
}

int CDeviceCfgBusiness::SetRegionParameters(int loginID, int iRegion, tagDAXO_ALARMIN_PARAM* record)
{
    return WriteConfig(loginID, 1182, iRegion, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::SetUserParameters(int loginID, int iUserNum, DAXO_USER_V30* record)
{
    return WriteConfig(loginID, 1007, iUserNum, record, Fail::MinusOne, SizeWord::None, false, nullptr);
}

int CDeviceCfgBusiness::GetHolidayParmCfg(int loginID, tagDAXO_HOLIDAY_PARAM_CFG* record)
{
    return ReadConfig(loginID, 1240, -1, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CDeviceCfgBusiness::GetScaleParameters(int loginID, DAXO_SCALECFG* record)
{
    return NamedRead(&DAXO_GetScaleCFG_V30, loginID, record, false);
}

int CDeviceCfgBusiness::SetScaleParameters(int loginID, DAXO_SCALECFG* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    return DAXO_SetScaleCFG_V30(loginID, record) ? 0 : static_cast<int>(DAXO_GetLastError());
}

int CDeviceCfgBusiness::GetWorkStateParameters(int loginID, DAXO_WORKSTATE_V30* record)
{
    return NamedRead(&DAXO_GetDVRWorkState_V30, loginID, record, false);
}

int CDeviceCfgBusiness::GetRtspParameters(int loginID, DAXO_RTSPCFG* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    auto work = ConfigCall::Zeroed<DAXO_RTSPCFG>();
    if (!DAXO_GetRtspConfig(loginID, 0, work.get(), sizeof(DAXO_RTSPCFG)))
    {
        return static_cast<int>(DAXO_GetLastError());
    }
    *record = *work;
    return 0;
}

int CDeviceCfgBusiness::SetRtspPatameters(int loginID, DAXO_RTSPCFG* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    return DAXO_SetRtspConfig(loginID, 0, record, sizeof(DAXO_RTSPCFG)) ? 0 : -1;
}

int CDeviceCfgBusiness::SetWPSConnectCfg(int loginID, tagDAXO_WPS_CONNECT_PARAM_* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    return DAXO_RemoteControl(loginID, 3220, record, sizeof(*record)) ? 0 : -1;
}

int CDeviceCfgBusiness::UpdateDevicePin(int loginID)
{
    if (loginID < 0)
    {
        return -1;
    }
    return DAXO_RemoteControl(loginID, 3223, nullptr, 0) ? 0 : -1;
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int loginID, tagDAXO_PHY_DISK_LIST* record)
{
    return NamedRead(&DAXO_GetPDList, loginID, record, true);
}

int CDeviceCfgBusiness::GetArrayParameters(int loginID, tagDAXO_ARRAY_LIST* record)
{
    return NamedRead(&DAXO_GetArrayList, loginID, record, true);
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int loginID, tagDAXO_VD_LIST* record)
{
    return NamedRead(&DAXO_GetVDList, loginID, record, true);
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int loginID, int iArrayID, tagDAXO_ARRAY_SPACE_ALLOC_INFO* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    auto work = ConfigCall::Zeroed<tagDAXO_ARRAY_SPACE_ALLOC_INFO>();
    if (!DAXO_GetArraySpaceAlloc(loginID, static_cast<unsigned int>(iArrayID), work.get()))
    {
        return -1;
    }
    *record = *work;
    return 0;
}

int CDeviceCfgBusiness::GetIPCProtoList(int loginID, tagDAXO_IPC_PROTO_LIST* record)
{
    return NamedRead(&DAXO_GetIPCProtoList, loginID, record, false);
}

int CDeviceCfgBusiness::GetIPCProto(int loginID, tagDAXO_IPC_PROTO_LIST* record)
{
    return GetIPCProtoList(loginID, record);
}

int CDeviceCfgBusiness::GetATMConfig(int loginID, tagDAXO_ATM_FRAMEFORMAT_V30* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    auto work = ConfigCall::Zeroed<tagDAXO_ATM_FRAMEFORMAT_V30>();
    if (!DAXO_GetAtmFrameFormat_V30(loginID, 0, work.get()))
    {
        return -1;
    }
    *record = *work;
    return 0;
}

int CDeviceCfgBusiness::SetATMConfig(int loginID, tagDAXO_ATM_FRAMEFORMAT_V30* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    return DAXO_SetAtmFrameFormat_V30(loginID, 0, record) ? 0 : -1;
}

int CDeviceCfgBusiness::GetATMProtocol(int loginID, tagDAXO_ATM_PROTOCOL* record)
{
    return NamedRead(&DAXO_GetAtmProtocol, loginID, record, false);
}

int CDeviceCfgBusiness::RemoteControlStudy(int loginID, int iCommand, tagDAXO_REMOTECONTROL_STUDY_PARAM* record)
{
    return RemoteControl(loginID, iCommand, record);
}

int CDeviceCfgBusiness::WirelessStudy(int loginID, int iCommand, tagDAXO_WIRELESS_ALARM_STUDY_PARAM* record)
{
    return RemoteControl(loginID, iCommand, record);
}

int CDeviceCfgBusiness::RemoteControlArm(int loginID, int iCommand, tagDAXO_REMOTECONTROL_ALARM_PARAM* record)
{
    return RemoteControl(loginID, iCommand, record);
}

int CDeviceCfgBusiness::RebootDevice(int loginID)
{
    if (loginID < 0)
    {
        return -1;
    }
    return DAXO_RebootDVR(loginID) ? 0 : -1;
}

int CDeviceCfgBusiness::ResetDevice(int loginID)
{
    if (loginID < 0)
    {
        return -1;
    }
    return DAXO_RestoreConfig(loginID) ? 0 : -1;
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int loginID, DAXO_ALARMINCFG_V30* alarmIns, DAXO_IPALARMINCFG* ipAlarmIns,
                                              tagDAXO_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmSlots(loginID, &DAXO_DEVICECFG_V40::AlarmInNum, 1050, 1024, 1248, kAlarmInSlots, alarmIns,
                          ipAlarmIns, holidays);
}

int CDeviceCfgBusiness::GetAlarmInputParameters(int loginID, int iAlarmIn, tagDAXO_ALARMINCFG_V40* alarmIn,
                                                tagDAXO_IPALARMINCFG_V40* ipAlarmIns)
{
    if (loginID < 0 || iAlarmIn < 0 || alarmIn == nullptr || ipAlarmIns == nullptr)
    {
        return -1;
    }
    DAXO_DEVICECFG_V40 device;
    if (!ReadDevice(loginID, &device))
    {
        return -1;
    }
    auto ipList = ConfigCall::Zeroed<tagDAXO_IPALARMINCFG_V40>();
    if (device.IPChanNum() != 0)
    {
        ReadUntested(loginID, 6183, 0, ipList.get());
    }
    auto input = ConfigCall::Zeroed<tagDAXO_ALARMINCFG_V40>();
    ReadUntested(loginID, 6181, iAlarmIn, input.get());
    *ipAlarmIns = *ipList;
    *alarmIn = *input;
    return 0;
}

int CDeviceCfgBusiness::GetAlarmInputHolidayParameters(int loginID, int iAlarmIn, tagDAXO_HOLIDAY_HANDLE* holiday)
{
    if (loginID < 0 || iAlarmIn < 0 || holiday == nullptr)
    {
        return -1;
    }
    DAXO_DEVICECFG_V40 device;
    if (!ReadDevice(loginID, &device))
    {
        return -1;
    }
    auto ipList = ConfigCall::Zeroed<DAXO_IPALARMINCFG>();
    if (device.IPChanNum() != 0)
    {
        ReadUntested(loginID, 1050, 0, ipList.get());
    }
    auto record = ConfigCall::Zeroed<tagDAXO_HOLIDAY_HANDLE>();
    if (iAlarmIn < device.AlarmInNum() || (iAlarmIn >= kAnalogueSlots && ipList->InUse(iAlarmIn - kAnalogueSlots)))
    {
        unsigned int returned = 0;
        if (!DAXO_GetDVRConfig(loginID, 1248, iAlarmIn, record.get(), sizeof(*record), &returned))
        {
            return -1;
        }
    }
    *holiday = *record;
    return 0;
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int loginID, DAXO_ALARMINCFG_V30* alarmIn, int iAlarmIn)
{
    if (loginID < 0 || alarmIn == nullptr)
    {
        return -1;
    }
    auto copy = std::make_unique<DAXO_ALARMINCFG_V30>(*alarmIn);
    if (DaxoRecord::Word(copy->byData, 0) == 0)
    {
        return 0;
    }
    const auto stamp = [] { return QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")); };
    qDebug().noquote() << "alarm input" << iAlarmIn << "write starts at" << stamp();
    const bool written = DAXO_SetDVRConfig(loginID, 1025, iAlarmIn, copy.get(), sizeof(*copy));
    qDebug().noquote() << "alarm input" << iAlarmIn << (written ? "written at" : "write failed at") << stamp();
    return written ? 0 : -1;
}

int CDeviceCfgBusiness::SetAlarmInputParameters(int loginID, int iAlarmIn, tagDAXO_ALARMINCFG_V40* alarmIn)
{
    if (loginID < 0 || iAlarmIn < 0 || alarmIn == nullptr)
    {
        return -1;
    }
    return WriteAlarmRecord(loginID, 6182, iAlarmIn, alarmIn);
}

int CDeviceCfgBusiness::SetAlarmInputHolidayParameters(int loginID, int iAlarmIn, tagDAXO_HOLIDAY_HANDLE* holiday)
{
    if (loginID < 0 || iAlarmIn < 0 || holiday == nullptr)
    {
        return -1;
    }
    return WriteAlarmRecord(loginID, 1249, iAlarmIn, holiday);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOuts,
                                               DAXO_IPALARMOUTCFG* ipAlarmOuts, tagDAXO_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmSlots(loginID, &DAXO_DEVICECFG_V40::AlarmOutNum, 1052, 1026, 1250, kAlarmOutSlots, alarmOuts,
                          ipAlarmOuts, holidays);
}

int CDeviceCfgBusiness::GetAlarmOutputV40Settings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOuts,
                                                  tagDAXO_IPALARMOUTCFG_V40* ipAlarmOuts,
                                                  tagDAXO_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmSlots(loginID, &DAXO_DEVICECFG_V40::AlarmOutNum, 6185, 1026, 1250, kAlarmOutSlots, alarmOuts,
                          ipAlarmOuts, holidays);
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOut, int iAlarmOut)
{
    if (loginID < 0 || alarmOut == nullptr)
    {
        return -1;
    }
    return WriteAlarmRecord(loginID, 1027, iAlarmOut, alarmOut);
}

int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(int loginID, tagDAXO_HOLIDAY_HANDLE* holiday, int iAlarmOut)
{
    if (loginID < 0 || holiday == nullptr)
    {
        return -1;
    }
    return WriteAlarmRecord(loginID, 1251, iAlarmOut, holiday);
}

int CDeviceCfgBusiness::GetExceptionParameters(int loginID, tagDAXO_EXCEPTION_V40* record, int iGroup)
{
    if (iGroup < 0)
    {
        return -1;
    }
    return ReadConfig(loginID, kGetExceptionCommand, iGroup, record, Fail::MinusOne, SizeWord::None, false, false,
                      nullptr);
}

int CDeviceCfgBusiness::SetExceptionParameters(int loginID, tagDAXO_EXCEPTION_V40* record, int iGroup)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    if (DAXO_SetDVRConfig(loginID, 6178, iGroup, record, sizeof(*record)))
    {
        return 0;
    }
    const unsigned int error = DAXO_GetLastError();
    qDebug() << "Device userid:" << loginID;
    qDebug() << "iGroup:" << iGroup;
    qDebug() << "config save error:" << error;
    return -1;
}

int CDeviceCfgBusiness::GetUserParameters(int loginID, std::vector<tagDAXO_USER_V40>& users)
{
    if (loginID < 0)
    {
        return -1;
    }
    auto page = ConfigCall::Zeroed<tagDAXO_USER_V40>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 6187, 0, page.get(), sizeof(*page), &returned))
    {
        return -1;
    }
    users.push_back(*page);
    const std::uint32_t total = page->UserNum();
    const std::uint32_t pages = (total + kUsersPerPage - 1) / kUsersPerPage;
    for (std::uint32_t further = 1; further < pages; ++further)
    {
        std::memset(page.get(), 0, sizeof(*page));
        if (!DAXO_GetDVRConfig(loginID, 6187, 1, page.get(), sizeof(*page), &returned))
        {
            return -1;
        }
        users.push_back(*page);
    }
    return 0;
}

int CDeviceCfgBusiness::GetHDGroupParameters(int loginID, std::vector<tagDAXO_HDGROUP_CFG_V40>& groups)
{
    if (loginID < 0)
    {
        return -1;
    }
    auto record = ConfigCall::Zeroed<tagDAXO_HDGROUP_CFG_V40>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 1056, 0, record.get(), sizeof(*record), &returned))
    {
        return -1;
    }
    // The first answer only counts the groups; the list holds the groups themselves.
    const std::uint32_t count = record->GroupNum();
    for (std::uint32_t group = 0; group < count; ++group)
    {
        std::memset(record.get(), 0, sizeof(*record));
        if (!DAXO_GetDVRConfig(loginID, 1056, static_cast<int>(group), record.get(), sizeof(*record), &returned))
        {
            return -1;
        }
        groups.push_back(*record);
    }
    return 0;
}

int CDeviceCfgBusiness::GetCustomProCfg(int loginID, DAXO_CUSTOM_PROTOCAL* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    auto block = ConfigCall::Zeroed<DAXO_CUSTOM_PROTOCAL>();
    for (int protocol = 1; protocol <= DAXO_CUSTOM_PROTOCAL::kProtocols; ++protocol)
    {
        unsigned int returned = 0;
        if (!DAXO_GetDVRConfig(loginID, 6116, protocol, block->Entry(protocol - 1), DAXO_CUSTOM_PROTOCAL::kEntrySize,
                               &returned))
        {
            std::memset(block->Entry(protocol - 1), 0, DAXO_CUSTOM_PROTOCAL::kEntrySize);
            Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
        }
    }
    *record = *block;
    return 0;
}

int CDeviceCfgBusiness::SetCustomProCfg(int loginID, DAXO_CUSTOM_PROTOCAL* record)
{
    if (loginID < 0 || record == nullptr)
    {
        return -1;
    }
    auto block = std::make_unique<DAXO_CUSTOM_PROTOCAL>(*record);
    for (int protocol = 1; protocol <= DAXO_CUSTOM_PROTOCAL::kProtocols; ++protocol)
    {
        if (!DAXO_SetDVRConfig(loginID, 6117, protocol, block->Entry(protocol - 1), DAXO_CUSTOM_PROTOCAL::kEntrySize))
        {
            return -1;
        }
    }
    return 0;
}

QString CDeviceCfgBusiness::GetDeviceSoftwareVersion(unsigned int version, unsigned int buildDate)
{
    if ((version >> 24) == 0)
    {
        return ShortVersion(version, buildDate);
    }
    return QString::asprintf("V%d.%d.%d build %02d%02d%02d", int(version >> 24), int((version >> 16) & 0xFF),
                             int(version & 0xFFFF), int(buildDate >> 16), int((buildDate >> 8) & 0xFF),
                             int(buildDate & 0xFF));
}

QString CDeviceCfgBusiness::GetDeviceDSPVersion(unsigned int version, unsigned int buildDate)
{
    return ShortVersion(version, buildDate);
}
} // namespace Tessel
