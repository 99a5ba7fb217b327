#pragma once
// The client's doorway to the configuration a device keeps as a whole or per numbered part (alarm inputs and
// outputs, channel groups, disk groups, regions). Stateless: each call moves the library's fixed-size records
// between the caller's record and a logged-in device. 0 is success; failure is -1 or the library's error code.

#include <DaxoSDK/DaxoConfig.h>

#include <QString>

#include <vector>

namespace Tessel
{
class CDeviceCfgBusiness
{
public:
    CDeviceCfgBusiness();
    ~CDeviceCfgBusiness();

    int GetDeviceParameters(int loginID, DAXO_DEVICECFG* record);
    int SetDeviceParameters(int loginID, DAXO_DEVICECFG* record);
    int GetDeviceV40Parameters(int loginID, DAXO_DEVICECFG_V40* record);
    int SetDeviceV40Parameters(int loginID, DAXO_DEVICECFG_V40* record);
    int GetZoneAndDST(int loginID, DAXO_ZONEANDDST* record);
    int SetZoneAndDST(int loginID, DAXO_ZONEANDDST* record);
    int GetNTPParameters(int loginID, DAXO_NTPPARA* record);
    int SetNTPParameters(int loginID, DAXO_NTPPARA* record);
    int GetRS232Parameters(int loginID, DAXO_RS232CFG_V30* record);
    int SetRS232Parameters(int loginID, DAXO_RS232CFG_V30* record);
    int GetVideoOutInfo(int loginID, DAXO_VIDEOOUT_V30* record);
    int GetMenuOutputModeCfg(int loginID, tagDAXO_MENU_OUTPUT_MODE* record);
    int SetMenuOutputModeCfg(int loginID, tagDAXO_MENU_OUTPUT_MODE* record);
    int GetResourceUsage(int loginID, tagDAXO_DEVICE_NET_USING_INFO* record);
    int GetNetParameters(int loginID, DAXO_NETCFG_V30* record);
    int SetNetParameters(int loginID, DAXO_NETCFG_V30* record);
    int GetMutilNetParameters(int loginID, DAXO_NETCFG_MULTI* record);
    int SetMutilNetParameters(int loginID, DAXO_NETCFG_MULTI* record);
    int GetMultiNetParameters(int loginID, DAXO_NETCFG_MULTI* record);
    int SetMultiNetParameters(int loginID, DAXO_NETCFG_MULTI* record);
    int GetNetBondingParameters(int loginID, tagDAXO_NETWORK_BONDING* record);
    int SetNetBondingParameters(int loginID, tagDAXO_NETWORK_BONDING* record);
    int GetDDNSParameters(int loginID, DAXO_DDNSPARA_V30* record);
    int SetDDNSParameters(int loginID, DAXO_DDNSPARA_V30* record);
    int GetEmailParameters(int loginID, DAXO_EMAILCFG_V30* record);
    int SetEmailParameters(int loginID, DAXO_EMAILCFG_V30* record);
    int GetFTPParameters(int loginID, DAXO_FTPCFG* record);
    int SetFTPParameters(int loginID, DAXO_FTPCFG* record);
    int GetSecondFTPParameters(int loginID, DAXO_FTPCFG* record);
    int SetSecondFTPParameters(int loginID, DAXO_FTPCFG* record);
    int GetSNMPParameters(int loginID, tagDAXO_SNMPCFG_V30* record);
    int SetSNMPParameters(int loginID, tagDAXO_SNMPCFG_V30* record);
    int GetPoeParameters(int loginID, DAXO_POE_CFG* record);
    int SetPoeParameters(int loginID, DAXO_POE_CFG* record);
    int GetWifiParameters(int loginID, tagDAXO_WIFI_CFG* record);
    int SetWifiParameters(int loginID, tagDAXO_WIFI_CFG* record);
    int GetWifiWorkModeParameters(int loginID, tagDAXO_WIFI_WORKMODE* record);
    int SetWifiWorkModeParameters(int loginID, tagDAXO_WIFI_WORKMODE* record);
    int GetWifiListParameters(int loginID, tagDAXO_AP_INFO_LIST* record);
    int GetWPSEnableCfg(int loginID, tagDAXO_WPS_PARAM* record);
    int SetWPSEnableCfg(int loginID, tagDAXO_WPS_PARAM* record);
    int GetDevicePin(int loginID, tagDAXO_PIN_PARAM* record);
    int GetHDParameters(int loginID, DAXO_HDCFG* record);
    int SetHDParameters(int loginID, DAXO_HDCFG* record);
    int SetHDGroupParameters(int loginID, int iGroup, tagDAXO_HDGROUP_CFG_V40* record);
    int GetNFSParameters(int loginID, DAXO_NFSCFG* record);
    int SetNFSParameters(int loginID, DAXO_NFSCFG* record);
    int GetNetDiskParameters(int loginID, tagDAXO_NET_DISKCFG* record);
    int SetNetDiskParameters(int loginID, tagDAXO_NET_DISKCFG* record);
    int GetDrawFrameDiskQuota(int loginID, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* record);
    int SetDrawFrameDiskQuota(int loginID, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* record);
    int GetESATAminiSASCfg(int loginID, tagDAXO_ESATA_MINISAS_USAGE* record);
    int SetESATAminiSASCfg(int loginID, tagDAXO_ESATA_MINISAS_USAGE* record);
    int GetDiskRaidInfo(int loginID, tagDAXO_DISK_RAID_INFO* record);
    int SetDiskRaidInfo(int loginID, tagDAXO_DISK_RAID_INFO* record);
    int GetAdapterParameters(int loginID, tagDAXO_RAID_ADAPTER_INFO* record);
    int SetAdapterParameters(int loginID, tagDAXO_RAID_ADAPTER_INFO* record);
    int GetIPParameters(int loginID, tagDAXO_IPPARACFG_V31* record);
    int SetIPParameters(int loginID, tagDAXO_IPPARACFG_V31* record);
    int GetIPParametersV40(int loginID, tagDAXO_IPPARACFG_V40* record);
    int SetIPParametersV40(int loginID, tagDAXO_IPPARACFG_V40* record);
    int GetGroupIPParametersV40(int loginID, int iChannelGroup, tagDAXO_IPPARACFG_V40* record);
    int SetGroupIPParametersV40(int loginID, int iChannelGroup, tagDAXO_IPPARACFG_V40* record);
    int GetRecordChannelInfo(int loginID, int iChannelGroup, tagDAXO_CHAN_GROUP_RECORD_STATUS* record);
    int SetRecordChannelInfo(int loginID, int iChannelGroup, tagDAXO_CHAN_GROUP_RECORD_STATUS* record);
    int SetIPCNetParameter(int loginID, int iChannel, tagDAXO_IPC_NETCFG* record);
    int SetIPCPassword(int loginID, int iChannel, tagDAXO_IPC_PASSWD* record);
    int GetSynchronous(int loginID, tagDAXO_SYNCHRONOUS_IPC* record);
    int SetSynchronous(int loginID, tagDAXO_SYNCHRONOUS_IPC* record);
    int GetAuxAlarmInfo(int loginID, tagDAXO_IPC_AUX_ALARMCFG* record);
    int SetAuxAlarmInfo(int loginID, tagDAXO_IPC_AUX_ALARMCFG* record);
    int GetZeroChannelConfig(int loginID, tagDAXO_ZEROCHANCFG* record);
    int SetZeroChannelConfig(int loginID, tagDAXO_ZEROCHANCFG* record);
    int GetZeroChannelPreview(int loginID, DAXO_PREVIEWCFG_V30* record);
    int SetZeroChannelPreview(int loginID, DAXO_PREVIEWCFG_V30* record);
    int GetMatrixAlarm(int loginID, tagDAXO_VIDEOPLATFORMALARMCFG* record);
    int SetMatrixAlarm(int loginID, tagDAXO_VIDEOPLATFORMALARMCFG* record);
    int GetRegionParameters(int loginID, int iRegion, tagDAXO_ALARMIN_PARAM* record);
    int SetRegionParameters(int loginID, int iRegion, tagDAXO_ALARMIN_PARAM* record);
    int SetUserParameters(int loginID, int iUserNum, DAXO_USER_V30* record);
    static int GetHolidayParmCfg(int loginID, tagDAXO_HOLIDAY_PARAM_CFG* record);

    int GetScaleParameters(int loginID, DAXO_SCALECFG* record);
    int SetScaleParameters(int loginID, DAXO_SCALECFG* record);
    int GetWorkStateParameters(int loginID, DAXO_WORKSTATE_V30* record);
    int GetRtspParameters(int loginID, DAXO_RTSPCFG* record);
    int SetRtspPatameters(int loginID, DAXO_RTSPCFG* record);
    int SetWPSConnectCfg(int loginID, tagDAXO_WPS_CONNECT_PARAM_* record);
    int UpdateDevicePin(int loginID);
    int GetArrayPhysicalDiskParameters(int loginID, tagDAXO_PHY_DISK_LIST* record);
    int GetArrayParameters(int loginID, tagDAXO_ARRAY_LIST* record);
    int GetVirtualDiskParameters(int loginID, tagDAXO_VD_LIST* record);
    int GetArrayAllocParameters(int loginID, int iArrayID, tagDAXO_ARRAY_SPACE_ALLOC_INFO* record);
    int GetIPCProtoList(int loginID, tagDAXO_IPC_PROTO_LIST* record);
    int GetIPCProto(int loginID, tagDAXO_IPC_PROTO_LIST* record);
    int GetATMConfig(int loginID, tagDAXO_ATM_FRAMEFORMAT_V30* record);
    int SetATMConfig(int loginID, tagDAXO_ATM_FRAMEFORMAT_V30* record);
    int GetATMProtocol(int loginID, tagDAXO_ATM_PROTOCOL* record);
    int RemoteControlStudy(int loginID, int iCommand, tagDAXO_REMOTECONTROL_STUDY_PARAM* record);
    int WirelessStudy(int loginID, int iCommand, tagDAXO_WIRELESS_ALARM_STUDY_PARAM* record);
    int RemoteControlArm(int loginID, int iCommand, tagDAXO_REMOTECONTROL_ALARM_PARAM* record);
    static int RebootDevice(int loginID);
    static int ResetDevice(int loginID);

    // Alarm inputs 0 to 159 and outputs 0 to 95: the arrays hold one slot per number; the holiday arrays may be
    // null.
    int GetAlarmInputSettings(int loginID, DAXO_ALARMINCFG_V30* alarmIns, DAXO_IPALARMINCFG* ipAlarmIns,
                              tagDAXO_HOLIDAY_HANDLE* holidays);
    int GetAlarmInputParameters(int loginID, int iAlarmIn, tagDAXO_ALARMINCFG_V40* alarmIn,
                                tagDAXO_IPALARMINCFG_V40* ipAlarmIns);
    int GetAlarmInputHolidayParameters(int loginID, int iAlarmIn, tagDAXO_HOLIDAY_HANDLE* holiday);
    int SetAlarmInputSettings(int loginID, DAXO_ALARMINCFG_V30* alarmIn, int iAlarmIn);
    int SetAlarmInputParameters(int loginID, int iAlarmIn, tagDAXO_ALARMINCFG_V40* alarmIn);
    int SetAlarmInputHolidayParameters(int loginID, int iAlarmIn, tagDAXO_HOLIDAY_HANDLE* holiday);
    int GetAlarmOutputSettings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOuts, DAXO_IPALARMOUTCFG* ipAlarmOuts,
                               tagDAXO_HOLIDAY_HANDLE* holidays);
    int GetAlarmOutputV40Settings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOuts, tagDAXO_IPALARMOUTCFG_V40* ipAlarmOuts,
                                  tagDAXO_HOLIDAY_HANDLE* holidays);
    int SetAlarmOutputSettings(int loginID, DAXO_ALARMOUTCFG_V30* alarmOut, int iAlarmOut);
    int SetAlarmOutHolidaySettings(int loginID, tagDAXO_HOLIDAY_HANDLE* holiday, int iAlarmOut);

    int GetExceptionParameters(int loginID, tagDAXO_EXCEPTION_V40* record, int iGroup);
    int SetExceptionParameters(int loginID, tagDAXO_EXCEPTION_V40* record, int iGroup);
    // Appends every page of users (32 a page) and every disk group to the caller's list.
    int GetUserParameters(int loginID, std::vector<tagDAXO_USER_V40>& users);
    int GetHDGroupParameters(int loginID, std::vector<tagDAXO_HDGROUP_CFG_V40>& groups);
    int GetCustomProCfg(int loginID, DAXO_CUSTOM_PROTOCAL* record);
    int SetCustomProCfg(int loginID, DAXO_CUSTOM_PROTOCAL* record);

    // "V3.1.5 build 160321" from the version and build-date words a device reports.
    QString GetDeviceSoftwareVersion(unsigned int version, unsigned int buildDate);
    QString GetDeviceDSPVersion(unsigned int version, unsigned int buildDate);
};
} // namespace Tessel
