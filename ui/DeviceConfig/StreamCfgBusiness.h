/*
 * Moves configuration records between a logged-in device and structures the caller passes in. The
 * record type decides which setting is meant, except in the calls that also take a command. Plain
 * pairs carry one whole record, the picture-block and auxiliary-alarm setters replace a part of a
 * larger one, and the detection calls work on arrays covering several channels. The class
 * prescribes no order between calls, but the outcome of a partial write depends on what the device
 * holds at that moment.
 */
#pragma once
// The client's doorway to the configuration a device keeps per channel: recording and snapshot settings,
// holiday schedules, detection events, auxiliary alarms of network cameras, the PTZ lock and the storage-server
// settings. Stateless; 0 is success, failure -1 or the library's error code.

#include <DaxoSDK/DaxoConfig.h>

namespace Tessel
{
class CStreamCfgBusiness
{
public:
    CStreamCfgBusiness();
    ~CStreamCfgBusiness();

    int GetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V30* record);
    int SetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V30* record);
    // The V30 and V40 overloads differ in the pointer type alone, so the declared type of the
    // caller's record decides which layout is exchanged. A bare nullptr matches both overloads and
    // does not compile.
    int GetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V40* record);
    int SetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V40* record);
    int GetRecordHolidayParameters(int loginID, int iChannel, tagDAXO_HOLIDAY_RECORD* record);
    int SetRecordHolidayParameters(int loginID, int iChannel, tagDAXO_HOLIDAY_RECORD* record);
    int GetSnapshotSchedParameters(int loginID, int iChannel, tagDAXO_SCHED_CAPTURECFG* record);
    int SetSnapshotSchedParameters(int loginID, int iChannel, tagDAXO_SCHED_CAPTURECFG* record);
    int GetSnapshotCfgParameters(int loginID, int iChannel, tagDAXO_JPEG_CAPTURE_CFG* record);
    int SetSnapshotCfgParameters(int loginID, int iChannel, tagDAXO_JPEG_CAPTURE_CFG* record);
    int GetVCADetection(int loginID, int iChannel, tagDAXO_VCA_DETECTION_CFG_V40* record);
    int SetVCADetection(int loginID, int iChannel, tagDAXO_VCA_DETECTION_CFG_V40* record);
    int GetCabacPatameters(int loginID, int iChannel, tagDAXO_STREAM_CABAC* record);
    int SetCabacPatameters(int loginID, int iChannel, tagDAXO_STREAM_CABAC* record);
    int GetPtzLockInfo(int loginID, int iChannel, tagDAXO_PTZ_LOCKCFG* record);
    int SetPtzLockInfo(int loginID, int iChannel, tagDAXO_PTZ_LOCKCFG* record);
    int GetStorageServerSwitch(int loginID, int iChannel, tagDAXO_STORAGE_SERVER_SWITCH_CFG* record);
    int SetStorageServerSwitch(int loginID, int iChannel, tagDAXO_STORAGE_SERVER_SWITCH_CFG* record);
    // This read has no setter under the same name. The parts of the record are changed through
    // SetPirAlarmInfo, SetWirelessAlarm, SetSingleWirelessAlarm and SetCallHelpAlarm.
    int GetAuxAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_AUX_ALARMCFG* record);

    // Asked for per device, without a channel, and read-only in this class.
    int GetStorageQuota(int loginID, tagDAXO_DISK_QUOTA_CFG* record);
    // The record type does not tell which holiday setting is meant here; iCommand does, so the
    // compiler cannot catch a command that does not fit.
    int GetCameraHolidayParameters(int loginID, int iChannel, int iCommand, tagDAXO_HOLIDAY_HANDLE* record);
    int SetCameraHolidayParameters(int loginID, int iChannel, int iCommand, tagDAXO_HOLIDAY_HANDLE* record);
    // Takes neither a channel nor a typed record: whatever a command needs beyond the login has to
    // travel inside config.
    int GetDeviceConfig(int loginID, unsigned int dwCommand, tagDAXO_STD_CONFIG* config);
    int SetDeviceConfig(int loginID, unsigned int dwCommand, tagDAXO_STD_CONFIG* config);
    // Whether any holiday of the device's holiday plan is enabled; false when the plan cannot be read.
    bool ParaseAllHolidayEnable(int loginID);

    // Parts of the channel's picture block; a write reads the whole block, replaces its part and writes it back.
    int GetMotionParameters(int loginID, int iChannel, DAXO_MOTION_V40* record);
    // Motion, video loss and cover share one block, so writes to the same channel must follow one
    // another. A write that starts from a block read before another write finished puts the other
    // part's old values back.
    int SetMotionParameters(int loginID, int iChannel, DAXO_MOTION_V40* record);
    int GetVideoLossParameters(int loginID, int iChannel, DAXO_VILOST_V40* record);
    int SetVideoLossParameters(int loginID, int iChannel, DAXO_VILOST_V40* record);
    int GetCoverParameters(int loginID, int iChannel, DAXO_HIDEALARM_V40* record);
    int SetCoverParameters(int loginID, int iChannel, DAXO_HIDEALARM_V40* record);

    // Entries of the camera's auxiliary alarm record, written back whole.
    int SetPirAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_PIR_ALARMCFG* record);
    // Chosen over the overload above by the record's type, so the plain and the extended record
    // cannot be mixed up silently.
    int SetPirAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_PIR_ALARMCFG_EX* record);
    int SetWirelessAlarm(int loginID, int iChannel, tagDAXO_IPC_WIRELESS_ALARMCFG* record);
    // Handles a single wireless alarm, told apart by iNumber, where SetWirelessAlarm takes the
    // record for the wireless alarms together.
    int SetSingleWirelessAlarm(int loginID, int iChannel, int iNumber, tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG* record);
    int SetCallHelpAlarm(int loginID, int iChannel, tagDAXO_IPC_CALLHELP_ALARMCFG* record);

    // Detection records of channels, one condition and one record per channel.
    int GetFaceDetectAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_DETECT_FACE* records, int iCount);
    // The two arrays run in parallel and iCount is the length of both: with iCount 3,
    // conditions[0] to conditions[2] name the channels and records[0] to records[2] hold their
    // settings. The same holds for the other detection calls below.
    int SetFaceDetectAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_DETECT_FACE* records, int iCount);
    int GetSceneChangeAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_SCENECHANGE_DETECTION* records,
                            int iCount);
    int SetSceneChangeAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_SCENECHANGE_DETECTION* records,
                            int iCount);
    int GetTraversePlaneAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_TRAVERSE_PLANEPARAM* records,
                              int iCount);
    int SetTraversePlaneAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_TRAVERSE_PLANEPARAM* records,
                              int iCount);
    int GetEnterRegionAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_FIELDDETECION* records,
                            int iCount);
    int SetEnterRegionAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_FIELDDETECION* records,
                            int iCount);
    int GetDefocusDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_DEFOCUSPARAM* records,
                            int iCount);
    int SetDefocusDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_VCA_DEFOCUSPARAM* records,
                            int iCount);
    int GetAudioDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_AUDIO_EXCEPTION* records, int iCount);
    int SetAudioDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_AUDIO_EXCEPTION* records, int iCount);
};
} // namespace Tessel
