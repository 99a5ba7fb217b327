#include "ui/DeviceConfig/StreamCfgBusiness.h"

namespace Tessel
{
CStreamCfgBusiness::CStreamCfgBusiness() = default;

CStreamCfgBusiness::~CStreamCfgBusiness() = default;

// Not yet sent to the device: nothing succeeds.

int CStreamCfgBusiness::GetRecordParameters(int /*loginID*/, int /*iChannel*/, DAXO_RECORD_V30* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetRecordParameters(int /*loginID*/, int /*iChannel*/, DAXO_RECORD_V30* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetRecordParameters(int /*loginID*/, int /*iChannel*/, DAXO_RECORD_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetRecordParameters(int /*loginID*/, int /*iChannel*/, DAXO_RECORD_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetRecordHolidayParameters(int /*loginID*/, int /*iChannel*/,
                                                   tagDAXO_HOLIDAY_RECORD* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetRecordHolidayParameters(int /*loginID*/, int /*iChannel*/,
                                                   tagDAXO_HOLIDAY_RECORD* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetSnapshotSchedParameters(int /*loginID*/, int /*iChannel*/,
                                                   tagDAXO_SCHED_CAPTURECFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetSnapshotSchedParameters(int /*loginID*/, int /*iChannel*/,
                                                   tagDAXO_SCHED_CAPTURECFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetSnapshotCfgParameters(int /*loginID*/, int /*iChannel*/,
                                                 tagDAXO_JPEG_CAPTURE_CFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetSnapshotCfgParameters(int /*loginID*/, int /*iChannel*/,
                                                 tagDAXO_JPEG_CAPTURE_CFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetVCADetection(int /*loginID*/, int /*iChannel*/, tagDAXO_VCA_DETECTION_CFG_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetVCADetection(int /*loginID*/, int /*iChannel*/, tagDAXO_VCA_DETECTION_CFG_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetCabacPatameters(int /*loginID*/, int /*iChannel*/, tagDAXO_STREAM_CABAC* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetCabacPatameters(int /*loginID*/, int /*iChannel*/, tagDAXO_STREAM_CABAC* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetPtzLockInfo(int /*loginID*/, int /*iChannel*/, tagDAXO_PTZ_LOCKCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetPtzLockInfo(int /*loginID*/, int /*iChannel*/, tagDAXO_PTZ_LOCKCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetStorageServerSwitch(int /*loginID*/, int /*iChannel*/,
                                               tagDAXO_STORAGE_SERVER_SWITCH_CFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetStorageServerSwitch(int /*loginID*/, int /*iChannel*/,
                                               tagDAXO_STORAGE_SERVER_SWITCH_CFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetAuxAlarmInfo(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_AUX_ALARMCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetStorageQuota(int /*loginID*/, tagDAXO_DISK_QUOTA_CFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetCameraHolidayParameters(int /*loginID*/, int /*iChannel*/, int /*iCommand*/,
                                                   tagDAXO_HOLIDAY_HANDLE* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetCameraHolidayParameters(int /*loginID*/, int /*iChannel*/, int /*iCommand*/,
                                                   tagDAXO_HOLIDAY_HANDLE* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetDeviceConfig(int /*loginID*/, unsigned int /*dwCommand*/, tagDAXO_STD_CONFIG* /*config*/)
{
    return -1;
}

int CStreamCfgBusiness::SetDeviceConfig(int /*loginID*/, unsigned int /*dwCommand*/, tagDAXO_STD_CONFIG* /*config*/)
{
    return -1;
}

bool CStreamCfgBusiness::ParaseAllHolidayEnable(int /*loginID*/)
{
    return false;
}

int CStreamCfgBusiness::GetMotionParameters(int /*loginID*/, int /*iChannel*/, DAXO_MOTION_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetMotionParameters(int /*loginID*/, int /*iChannel*/, DAXO_MOTION_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetVideoLossParameters(int /*loginID*/, int /*iChannel*/, DAXO_VILOST_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetVideoLossParameters(int /*loginID*/, int /*iChannel*/, DAXO_VILOST_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetCoverParameters(int /*loginID*/, int /*iChannel*/, DAXO_HIDEALARM_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetCoverParameters(int /*loginID*/, int /*iChannel*/, DAXO_HIDEALARM_V40* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetPirAlarmInfo(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_PIR_ALARMCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetPirAlarmInfo(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_PIR_ALARMCFG_EX* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetWirelessAlarm(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_WIRELESS_ALARMCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetSingleWirelessAlarm(int /*loginID*/, int /*iChannel*/, int /*iNumber*/,
                                               tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::SetCallHelpAlarm(int /*loginID*/, int /*iChannel*/, tagDAXO_IPC_CALLHELP_ALARMCFG* /*record*/)
{
    return -1;
}

int CStreamCfgBusiness::GetFaceDetectAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                           tagDAXO_DETECT_FACE* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetFaceDetectAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                           tagDAXO_DETECT_FACE* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::GetSceneChangeAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_SCENECHANGE_DETECTION* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetSceneChangeAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_SCENECHANGE_DETECTION* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::GetTraversePlaneAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                              tagDAXO_VCA_TRAVERSE_PLANEPARAM* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetTraversePlaneAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                              tagDAXO_VCA_TRAVERSE_PLANEPARAM* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::GetEnterRegionAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_VCA_FIELDDETECION* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetEnterRegionAlarm(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_VCA_FIELDDETECION* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::GetDefocusDetection(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_VCA_DEFOCUSPARAM* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetDefocusDetection(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                            tagDAXO_VCA_DEFOCUSPARAM* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::GetAudioDetection(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                          tagDAXO_AUDIO_EXCEPTION* /*records*/, int /*iCount*/)
{
    return -1;
}

int CStreamCfgBusiness::SetAudioDetection(int /*loginID*/, tagDAXO_CHANNEL_GROUP* /*conditions*/,
                                          tagDAXO_AUDIO_EXCEPTION* /*records*/, int /*iCount*/)
{
    return -1;
}

} // namespace Tessel
