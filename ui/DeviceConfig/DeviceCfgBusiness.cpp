#include "ui/DeviceConfig/DeviceCfgBusiness.h"

namespace Tessel
{
CDeviceCfgBusiness::CDeviceCfgBusiness() = default;

CDeviceCfgBusiness::~CDeviceCfgBusiness() = default;

// Not yet sent to the device: nothing succeeds.

int CDeviceCfgBusiness::GetDeviceParameters(int /*loginID*/, DAXO_DEVICECFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetDeviceParameters(int /*loginID*/, DAXO_DEVICECFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetDeviceV40Parameters(int /*loginID*/, DAXO_DEVICECFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int /*loginID*/, DAXO_DEVICECFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetZoneAndDST(int /*loginID*/, DAXO_ZONEANDDST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetZoneAndDST(int /*loginID*/, DAXO_ZONEANDDST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetNTPParameters(int /*loginID*/, DAXO_NTPPARA* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetNTPParameters(int /*loginID*/, DAXO_NTPPARA* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetRS232Parameters(int /*loginID*/, DAXO_RS232CFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetRS232Parameters(int /*loginID*/, DAXO_RS232CFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetVideoOutInfo(int /*loginID*/, DAXO_VIDEOOUT_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetMenuOutputModeCfg(int /*loginID*/, tagDAXO_MENU_OUTPUT_MODE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetMenuOutputModeCfg(int /*loginID*/, tagDAXO_MENU_OUTPUT_MODE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetResourceUsage(int /*loginID*/, tagDAXO_DEVICE_NET_USING_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetNetParameters(int /*loginID*/, DAXO_NETCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetNetParameters(int /*loginID*/, DAXO_NETCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetMutilNetParameters(int /*loginID*/, DAXO_NETCFG_MULTI* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetMutilNetParameters(int /*loginID*/, DAXO_NETCFG_MULTI* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetMultiNetParameters(int /*loginID*/, DAXO_NETCFG_MULTI* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetMultiNetParameters(int /*loginID*/, DAXO_NETCFG_MULTI* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetNetBondingParameters(int /*loginID*/, tagDAXO_NETWORK_BONDING* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetNetBondingParameters(int /*loginID*/, tagDAXO_NETWORK_BONDING* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetDDNSParameters(int /*loginID*/, DAXO_DDNSPARA_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetDDNSParameters(int /*loginID*/, DAXO_DDNSPARA_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetEmailParameters(int /*loginID*/, DAXO_EMAILCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetEmailParameters(int /*loginID*/, DAXO_EMAILCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetFTPParameters(int /*loginID*/, DAXO_FTPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetFTPParameters(int /*loginID*/, DAXO_FTPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetSecondFTPParameters(int /*loginID*/, DAXO_FTPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetSecondFTPParameters(int /*loginID*/, DAXO_FTPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetSNMPParameters(int /*loginID*/, tagDAXO_SNMPCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetSNMPParameters(int /*loginID*/, tagDAXO_SNMPCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetPoeParameters(int /*loginID*/, DAXO_POE_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetPoeParameters(int /*loginID*/, DAXO_POE_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetWifiParameters(int /*loginID*/, tagDAXO_WIFI_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetWifiParameters(int /*loginID*/, tagDAXO_WIFI_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetWifiWorkModeParameters(int /*loginID*/, tagDAXO_WIFI_WORKMODE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetWifiWorkModeParameters(int /*loginID*/, tagDAXO_WIFI_WORKMODE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetWifiListParameters(int /*loginID*/, tagDAXO_AP_INFO_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetWPSEnableCfg(int /*loginID*/, tagDAXO_WPS_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetWPSEnableCfg(int /*loginID*/, tagDAXO_WPS_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetDevicePin(int /*loginID*/, tagDAXO_PIN_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetHDParameters(int /*loginID*/, DAXO_HDCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetHDParameters(int /*loginID*/, DAXO_HDCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetHDGroupParameters(int /*loginID*/, int /*iGroup*/, tagDAXO_HDGROUP_CFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetNFSParameters(int /*loginID*/, DAXO_NFSCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetNFSParameters(int /*loginID*/, DAXO_NFSCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetNetDiskParameters(int /*loginID*/, tagDAXO_NET_DISKCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetNetDiskParameters(int /*loginID*/, tagDAXO_NET_DISKCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetDrawFrameDiskQuota(int /*loginID*/, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetDrawFrameDiskQuota(int /*loginID*/, tagDAXO_DRAWFRAME_DISK_QUOTA_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetESATAminiSASCfg(int /*loginID*/, tagDAXO_ESATA_MINISAS_USAGE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetESATAminiSASCfg(int /*loginID*/, tagDAXO_ESATA_MINISAS_USAGE* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetDiskRaidInfo(int /*loginID*/, tagDAXO_DISK_RAID_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetDiskRaidInfo(int /*loginID*/, tagDAXO_DISK_RAID_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAdapterParameters(int /*loginID*/, tagDAXO_RAID_ADAPTER_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAdapterParameters(int /*loginID*/, tagDAXO_RAID_ADAPTER_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetIPParameters(int /*loginID*/, tagDAXO_IPPARACFG_V31* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetIPParameters(int /*loginID*/, tagDAXO_IPPARACFG_V31* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetIPParametersV40(int /*loginID*/, tagDAXO_IPPARACFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetIPParametersV40(int /*loginID*/, tagDAXO_IPPARACFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetGroupIPParametersV40(int /*loginID*/, int /*iChannelGroup*/,
                                                tagDAXO_IPPARACFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetGroupIPParametersV40(int /*loginID*/, int /*iChannelGroup*/,
                                                tagDAXO_IPPARACFG_V40* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetRecordChannelInfo(int /*loginID*/, int /*iChannelGroup*/,
                                             tagDAXO_CHAN_GROUP_RECORD_STATUS* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetRecordChannelInfo(int /*loginID*/, int /*iChannelGroup*/,
                                             tagDAXO_CHAN_GROUP_RECORD_STATUS* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetIPCNetParameter(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_NETCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetIPCPassword(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_PASSWD* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetSynchronous(int /*loginID*/, tagDAXO_SYNCHRONOUS_IPC* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetSynchronous(int /*loginID*/, tagDAXO_SYNCHRONOUS_IPC* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAuxAlarmInfo(int /*loginID*/, tagDAXO_IPC_AUX_ALARMCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAuxAlarmInfo(int /*loginID*/, tagDAXO_IPC_AUX_ALARMCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetZeroChannelConfig(int /*loginID*/, tagDAXO_ZEROCHANCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetZeroChannelConfig(int /*loginID*/, tagDAXO_ZEROCHANCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetZeroChannelPreview(int /*loginID*/, DAXO_PREVIEWCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetZeroChannelPreview(int /*loginID*/, DAXO_PREVIEWCFG_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetMatrixAlarm(int /*loginID*/, tagDAXO_VIDEOPLATFORMALARMCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetMatrixAlarm(int /*loginID*/, tagDAXO_VIDEOPLATFORMALARMCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetRegionParameters(int /*loginID*/, int /*iRegion*/, tagDAXO_ALARMIN_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetRegionParameters(int /*loginID*/, int /*iRegion*/, tagDAXO_ALARMIN_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetUserParameters(int /*loginID*/, int /*iUserNum*/, DAXO_USER_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetHolidayParmCfg(int /*loginID*/, tagDAXO_HOLIDAY_PARAM_CFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetScaleParameters(int /*loginID*/, DAXO_SCALECFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetScaleParameters(int /*loginID*/, DAXO_SCALECFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetWorkStateParameters(int /*loginID*/, DAXO_WORKSTATE_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetRtspParameters(int /*loginID*/, DAXO_RTSPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetRtspPatameters(int /*loginID*/, DAXO_RTSPCFG* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetWPSConnectCfg(int /*loginID*/, tagDAXO_WPS_CONNECT_PARAM_* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::UpdateDevicePin(int /*loginID*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int /*loginID*/, tagDAXO_PHY_DISK_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetArrayParameters(int /*loginID*/, tagDAXO_ARRAY_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int /*loginID*/, tagDAXO_VD_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int /*loginID*/, int /*iArrayID*/,
                                                tagDAXO_ARRAY_SPACE_ALLOC_INFO* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetIPCProtoList(int /*loginID*/, tagDAXO_IPC_PROTO_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetIPCProto(int /*loginID*/, tagDAXO_IPC_PROTO_LIST* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetATMConfig(int /*loginID*/, tagDAXO_ATM_FRAMEFORMAT_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetATMConfig(int /*loginID*/, tagDAXO_ATM_FRAMEFORMAT_V30* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetATMProtocol(int /*loginID*/, tagDAXO_ATM_PROTOCOL* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::RemoteControlStudy(int /*loginID*/, int /*iCommand*/,
                                           tagDAXO_REMOTECONTROL_STUDY_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::WirelessStudy(int /*loginID*/, int /*iCommand*/, tagDAXO_WIRELESS_ALARM_STUDY_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::RemoteControlArm(int /*loginID*/, int /*iCommand*/,
                                         tagDAXO_REMOTECONTROL_ALARM_PARAM* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::RebootDevice(int /*loginID*/)
{
    return -1;
}

int CDeviceCfgBusiness::ResetDevice(int /*loginID*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int /*loginID*/, DAXO_ALARMINCFG_V30* /*alarmIns*/,
                                              DAXO_IPALARMINCFG* /*ipAlarmIns*/, tagDAXO_HOLIDAY_HANDLE* /*holidays*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAlarmInputParameters(int /*loginID*/, int /*iAlarmIn*/, tagDAXO_ALARMINCFG_V40* /*alarmIn*/,
                                                tagDAXO_IPALARMINCFG_V40* /*ipAlarmIns*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAlarmInputHolidayParameters(int /*loginID*/, int /*iAlarmIn*/,
                                                       tagDAXO_HOLIDAY_HANDLE* /*holiday*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int /*loginID*/, DAXO_ALARMINCFG_V30* /*alarmIn*/, int /*iAlarmIn*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAlarmInputParameters(int /*loginID*/, int /*iAlarmIn*/, tagDAXO_ALARMINCFG_V40* /*alarmIn*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAlarmInputHolidayParameters(int /*loginID*/, int /*iAlarmIn*/,
                                                       tagDAXO_HOLIDAY_HANDLE* /*holiday*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int /*loginID*/, DAXO_ALARMOUTCFG_V30* /*alarmOuts*/,
                                               DAXO_IPALARMOUTCFG* /*ipAlarmOuts*/,
                                               tagDAXO_HOLIDAY_HANDLE* /*holidays*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetAlarmOutputV40Settings(int /*loginID*/, DAXO_ALARMOUTCFG_V30* /*alarmOuts*/,
                                                  tagDAXO_IPALARMOUTCFG_V40* /*ipAlarmOuts*/,
                                                  tagDAXO_HOLIDAY_HANDLE* /*holidays*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int /*loginID*/, DAXO_ALARMOUTCFG_V30* /*alarmOut*/, int /*iAlarmOut*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(int /*loginID*/, tagDAXO_HOLIDAY_HANDLE* /*holiday*/,
                                                   int /*iAlarmOut*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetExceptionParameters(int /*loginID*/, tagDAXO_EXCEPTION_V40* /*record*/, int /*iGroup*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetExceptionParameters(int /*loginID*/, tagDAXO_EXCEPTION_V40* /*record*/, int /*iGroup*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetUserParameters(int /*loginID*/, std::vector<tagDAXO_USER_V40>& /*users*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetHDGroupParameters(int /*loginID*/, std::vector<tagDAXO_HDGROUP_CFG_V40>& /*groups*/)
{
    return -1;
}

int CDeviceCfgBusiness::GetCustomProCfg(int /*loginID*/, DAXO_CUSTOM_PROTOCAL* /*record*/)
{
    return -1;
}

int CDeviceCfgBusiness::SetCustomProCfg(int /*loginID*/, DAXO_CUSTOM_PROTOCAL* /*record*/)
{
    return -1;
}

QString CDeviceCfgBusiness::GetDeviceSoftwareVersion(unsigned int /*version*/, unsigned int /*buildDate*/)
{
    return QString();
}

QString CDeviceCfgBusiness::GetDeviceDSPVersion(unsigned int /*version*/, unsigned int /*buildDate*/)
{
    return QString();
}

} // namespace Tessel
