#include "ui/DeviceConfig/StreamCfgBusiness.h"

#include "ui/DeviceConfig/ConfigCall.h"

#include <QDebug>
#include <QString>

#include <cstring>
#include <memory>
#include <new>

namespace Tessel
{
using ConfigCall::Fail;
using ConfigCall::ReadConfig;
using ConfigCall::SizeWord;
using ConfigCall::WriteConfig;

namespace
{
constexpr std::size_t kPictureBlockSize = 77140;
constexpr std::size_t kVideoLossAt = 164;
constexpr std::size_t kMotionAt = 33788;
constexpr std::size_t kCoverAt = 60192;
constexpr std::size_t kWirelessAlarms = 8;

using PictureBlock = std::unique_ptr<std::uint8_t[]>;

// The channel's whole picture block, or null when it cannot be read.
PictureBlock ReadPictureBlock(int loginID, int channel)
{
    PictureBlock block(new std::uint8_t[kPictureBlockSize]());
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 6179, channel, block.get(), kPictureBlockSize, &returned))
    {
        return nullptr;
    }
    return block;
}

template <class Record> int GetPicturePart(int loginID, int channel, Record* record, std::size_t at)
{
    if (loginID < 0 || channel < 0 || record == nullptr)
    {
        return -1;
    }
    const PictureBlock block = ReadPictureBlock(loginID, channel);
    if (block == nullptr)
    {
        return -1;
    }
    std::memcpy(static_cast<void*>(record), block.get() + at, sizeof(Record));
    return 0;
}

template <class Record> int SetPicturePart(int loginID, int channel, const Record* record, std::size_t at)
{
    if (loginID < 0 || channel < 0 || record == nullptr)
    {
        return -1;
    }
    const PictureBlock block = ReadPictureBlock(loginID, channel);
    if (block == nullptr)
    {
        return -1;
    }
    std::memcpy(block.get() + at, record, sizeof(Record));
    return DAXO_SetDVRConfig(loginID, 6180, channel, block.get(), kPictureBlockSize) ? 0 : -1;
}

std::unique_ptr<tagDAXO_IPC_AUX_ALARMCFG> ReadAuxAlarms(int loginID, int channel)
{
    auto record = ConfigCall::Zeroed<tagDAXO_IPC_AUX_ALARMCFG>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 3209, channel, record.get(), sizeof(*record), &returned))
    {
        DAXO_GetLastError();
        return nullptr;
    }
    return record;
}

// Copies the caller's record into the first entry of the type (when there is one) and writes the record back.
template <class Record> int SetFirstAuxAlarm(int loginID, int channel, const Record* record, std::uint8_t type)
{
    if (loginID < 0 || channel < 0 || record == nullptr)
    {
        return -1;
    }
    const auto alarms = ReadAuxAlarms(loginID, channel);
    if (alarms == nullptr)
    {
        return -1;
    }
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms->Type(entry) == type)
        {
            std::memcpy(alarms->Payload(entry), record, sizeof(Record));
            break;
        }
    }
    if (!DAXO_SetDVRConfig(loginID, 3210, channel, alarms.get(), sizeof(*alarms)))
    {
        DAXO_GetLastError();
        return -1;
    }
    return 0;
}

template <class Record>
int ChannelGroup(bool read, int loginID, unsigned int command, tagDAXO_CHANNEL_GROUP* conditions, Record* records,
                 int count, const char* name)
{
    if (loginID < 0 || count <= 0 || conditions == nullptr || records == nullptr)
    {
        return -1;
    }
    std::unique_ptr<std::uint32_t[]> status(new (std::nothrow) std::uint32_t[count]());
    if (status == nullptr)
    {
        return -1;
    }
    const auto n = static_cast<unsigned int>(count);
    const bool done = read ? DAXO_GetDeviceConfig(loginID, command, n, conditions, n * sizeof(tagDAXO_CHANNEL_GROUP),
                                                  status.get(), records, n * sizeof(Record))
                           : DAXO_SetDeviceConfig(loginID, command, n, conditions, n * sizeof(tagDAXO_CHANNEL_GROUP),
                                                  status.get(), records, n * sizeof(Record));
    const QString what = QString::fromLatin1(read ? "GET_" : "SET_") + QString::fromLatin1(name);
    if (!done)
    {
        qDebug().noquote()
            << QStringLiteral("[stream config]----error %1, error code (%2).").arg(what).arg(DAXO_GetLastError());
        return -1;
    }
    for (int index = 0; index < count; ++index)
    {
        if (status[index] != 0)
        {
            qDebug().noquote()
                << QStringLiteral("[stream config]----error %1[i], error code (%2).").arg(what).arg(status[index]);
            return -1;
        }
    }
    return 0;
}
} // namespace

CStreamCfgBusiness::CStreamCfgBusiness() = default;

CStreamCfgBusiness::~CStreamCfgBusiness() = default;

int CStreamCfgBusiness::GetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V30* record)
{
    return ReadConfig(loginID, 1004, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V30* record)
{
    return WriteConfig(loginID, 1005, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V40* record)
{
    return ReadConfig(loginID, 1008, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetRecordParameters(int loginID, int iChannel, DAXO_RECORD_V40* record)
{
    return WriteConfig(loginID, 1009, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetRecordHolidayParameters(int loginID, int iChannel, tagDAXO_HOLIDAY_RECORD* record)
{
    return ReadConfig(loginID, 1252, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetRecordHolidayParameters(int loginID, int iChannel, tagDAXO_HOLIDAY_RECORD* record)
{
    return WriteConfig(loginID, 1253, iChannel, record, Fail::Error, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetSnapshotSchedParameters(int loginID, int iChannel, tagDAXO_SCHED_CAPTURECFG* record)
{
    return ReadConfig(loginID, 1282, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetSnapshotSchedParameters(int loginID, int iChannel, tagDAXO_SCHED_CAPTURECFG* record)
{
    return WriteConfig(loginID, 1283, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetSnapshotCfgParameters(int loginID, int iChannel, tagDAXO_JPEG_CAPTURE_CFG* record)
{
    return ReadConfig(loginID, 1280, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetSnapshotCfgParameters(int loginID, int iChannel, tagDAXO_JPEG_CAPTURE_CFG* record)
{
    return WriteConfig(loginID, 1281, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetVCADetection(int loginID, int iChannel, tagDAXO_VCA_DETECTION_CFG_V40* record)
{
    return ReadConfig(loginID, 5052, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetVCADetection(int loginID, int iChannel, tagDAXO_VCA_DETECTION_CFG_V40* record)
{
    return WriteConfig(loginID, 5051, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetCabacPatameters(int loginID, int iChannel, tagDAXO_STREAM_CABAC* record)
{
    return ReadConfig(loginID, 6118, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetCabacPatameters(int loginID, int iChannel, tagDAXO_STREAM_CABAC* record)
{
    return WriteConfig(loginID, 6119, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetPtzLockInfo(int loginID, int iChannel, tagDAXO_PTZ_LOCKCFG* record)
{
    return ReadConfig(loginID, 3287, iChannel, record, Fail::MinusOne, SizeWord::None, false, true, nullptr);
}

int CStreamCfgBusiness::SetPtzLockInfo(int loginID, int iChannel, tagDAXO_PTZ_LOCKCFG* record)
{
    return WriteConfig(loginID, 3288, iChannel, record, Fail::MinusOne, SizeWord::Set, true, nullptr);
}

int CStreamCfgBusiness::GetStorageServerSwitch(int loginID, int iChannel, tagDAXO_STORAGE_SERVER_SWITCH_CFG* record)
{
    return ReadConfig(loginID, 1290, iChannel, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CStreamCfgBusiness::SetStorageServerSwitch(int loginID, int iChannel, tagDAXO_STORAGE_SERVER_SWITCH_CFG* record)
{
    return WriteConfig(loginID, 1291, iChannel, record, Fail::MinusOne, SizeWord::SetCopy, false, nullptr);
}

int CStreamCfgBusiness::GetAuxAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_AUX_ALARMCFG* record)
{
    return ReadConfig(loginID, 3209, iChannel, record, Fail::MinusOne, SizeWord::None, false, false,
                      "reading the camera auxiliary alarm record failed");
}

int CStreamCfgBusiness::GetStorageQuota(int loginID, tagDAXO_DISK_QUOTA_CFG* record)
{
    return ReadConfig(loginID, 1278, 255, record, Fail::MinusOne, SizeWord::None, false, false, nullptr);
}

int CStreamCfgBusiness::GetCameraHolidayParameters(int loginID, int iChannel, int iCommand,
                                                   tagDAXO_HOLIDAY_HANDLE* record)
{
    return ReadConfig(loginID, static_cast<unsigned int>(iCommand), iChannel, record, Fail::MinusOne, SizeWord::None,
                      false, true, nullptr);
}

int CStreamCfgBusiness::SetCameraHolidayParameters(int loginID, int iChannel, int iCommand,
                                                   tagDAXO_HOLIDAY_HANDLE* record)
{
    return WriteConfig(loginID, static_cast<unsigned int>(iCommand), iChannel, record, Fail::Error, SizeWord::Set, true,
                       nullptr);
}

int CStreamCfgBusiness::GetDeviceConfig(int loginID, unsigned int dwCommand, tagDAXO_STD_CONFIG* config)
{
    if (loginID < 0 || config == nullptr)
    {
        return -1;
    }
    return DAXO_GetSTDConfig(loginID, dwCommand, config) ? 0 : -1;
}

int CStreamCfgBusiness::SetDeviceConfig(int loginID, unsigned int dwCommand, tagDAXO_STD_CONFIG* config)
{
    if (loginID < 0 || config == nullptr)
    {
        return -1;
    }
    return DAXO_SetSTDConfig(loginID, dwCommand, config) ? 0 : -1;
}

bool CStreamCfgBusiness::ParaseAllHolidayEnable(int loginID)
{
    auto plan = ConfigCall::Zeroed<tagDAXO_HOLIDAY_PARAM_CFG>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 1240, -1, plan.get(), sizeof(*plan), &returned))
    {
        return false;
    }
    for (int holiday = 0; holiday < tagDAXO_HOLIDAY_PARAM_CFG::kHolidays; ++holiday)
    {
        if (plan->HolidayEnabled(holiday))
        {
            return true;
        }
    }
    return false;
}

int CStreamCfgBusiness::GetMotionParameters(int loginID, int iChannel, DAXO_MOTION_V40* record)
{
    const int result = GetPicturePart(loginID, iChannel, record, kMotionAt);
    if (result != 0 && loginID >= 0)
    {
        DAXO_GetLastError();
    }
    return result;
}

int CStreamCfgBusiness::SetMotionParameters(int loginID, int iChannel, DAXO_MOTION_V40* record)
{
    return SetPicturePart(loginID, iChannel, record, kMotionAt);
}

int CStreamCfgBusiness::GetVideoLossParameters(int loginID, int iChannel, DAXO_VILOST_V40* record)
{
    return GetPicturePart(loginID, iChannel, record, kVideoLossAt);
}

int CStreamCfgBusiness::SetVideoLossParameters(int loginID, int iChannel, DAXO_VILOST_V40* record)
{
    return SetPicturePart(loginID, iChannel, record, kVideoLossAt);
}

int CStreamCfgBusiness::GetCoverParameters(int loginID, int iChannel, DAXO_HIDEALARM_V40* record)
{
    return GetPicturePart(loginID, iChannel, record, kCoverAt);
}

int CStreamCfgBusiness::SetCoverParameters(int loginID, int iChannel, DAXO_HIDEALARM_V40* record)
{
    return SetPicturePart(loginID, iChannel, record, kCoverAt);
}

int CStreamCfgBusiness::SetPirAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_PIR_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, iChannel, record, tagDAXO_IPC_AUX_ALARMCFG::kPir);
}

int CStreamCfgBusiness::SetPirAlarmInfo(int loginID, int iChannel, tagDAXO_IPC_PIR_ALARMCFG_EX* record)
{
    if (loginID < 0 || iChannel < 0 || record == nullptr)
    {
        return -1;
    }
    const auto alarms = ReadAuxAlarms(loginID, iChannel);
    if (alarms == nullptr)
    {
        return -1;
    }
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms->Type(entry) == tagDAXO_IPC_AUX_ALARMCFG::kPir)
        {
            std::memcpy(alarms->Payload(entry), record, sizeof(*record));
        }
    }
    if (!DAXO_SetDVRConfig(loginID, 3210, iChannel, alarms.get(), sizeof(*alarms)))
    {
        qDebug().noquote() << "writing the camera auxiliary alarm record failed" << DAXO_GetLastError();
        return -1;
    }
    return 0;
}

int CStreamCfgBusiness::SetWirelessAlarm(int loginID, int iChannel, tagDAXO_IPC_WIRELESS_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, iChannel, record, tagDAXO_IPC_AUX_ALARMCFG::kWireless);
}

int CStreamCfgBusiness::SetSingleWirelessAlarm(int loginID, int iChannel, int iNumber,
                                               tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG* record)
{
    if (iNumber > 8 || loginID < 0 || iChannel < 0 || iNumber < 0 || record == nullptr)
    {
        return -1;
    }
    const auto alarms = ReadAuxAlarms(loginID, iChannel);
    if (alarms == nullptr)
    {
        return -1;
    }
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms->Type(entry) != tagDAXO_IPC_AUX_ALARMCFG::kWireless)
        {
            continue;
        }
        std::uint8_t* payload = alarms->Payload(entry);
        for (std::size_t alarm = 0; alarm < kWirelessAlarms; ++alarm)
        {
            std::uint8_t* single = payload + alarm * sizeof(tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG);
            if (single[33] == iNumber)
            {
                std::memcpy(single, record, sizeof(*record));
                break;
            }
        }
    }
    return DAXO_SetDVRConfig(loginID, 3210, iChannel, alarms.get(), sizeof(*alarms)) ? 0 : -1;
}

int CStreamCfgBusiness::SetCallHelpAlarm(int loginID, int iChannel, tagDAXO_IPC_CALLHELP_ALARMCFG* record)
{
    return SetFirstAuxAlarm(loginID, iChannel, record, tagDAXO_IPC_AUX_ALARMCFG::kCallHelp);
}

int CStreamCfgBusiness::GetFaceDetectAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_DETECT_FACE* records,
                                           int iCount)
{
    return ChannelGroup(true, loginID, 3352, conditions, records, iCount, "FACE_DETECT");
}

int CStreamCfgBusiness::SetFaceDetectAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions, tagDAXO_DETECT_FACE* records,
                                           int iCount)
{
    return ChannelGroup(false, loginID, 3353, conditions, records, iCount, "FACE_DETECT");
}

int CStreamCfgBusiness::GetSceneChangeAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_SCENECHANGE_DETECTION* records, int iCount)
{
    return ChannelGroup(true, loginID, 3356, conditions, records, iCount, "SceneChange");
}

int CStreamCfgBusiness::SetSceneChangeAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_SCENECHANGE_DETECTION* records, int iCount)
{
    return ChannelGroup(false, loginID, 3357, conditions, records, iCount, "SceneChange");
}

int CStreamCfgBusiness::GetTraversePlaneAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                              tagDAXO_VCA_TRAVERSE_PLANEPARAM* records, int iCount)
{
    return ChannelGroup(true, loginID, 3360, conditions, records, iCount, "TRAVERSE_PLANE_DETECTION");
}

int CStreamCfgBusiness::SetTraversePlaneAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                              tagDAXO_VCA_TRAVERSE_PLANEPARAM* records, int iCount)
{
    return ChannelGroup(false, loginID, 3361, conditions, records, iCount, "TRAVERSE_PLANE_DETECTION");
}

int CStreamCfgBusiness::GetEnterRegionAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_VCA_FIELDDETECION* records, int iCount)
{
    return ChannelGroup(true, loginID, 3362, conditions, records, iCount, "FIELD_DETECTION");
}

int CStreamCfgBusiness::SetEnterRegionAlarm(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_VCA_FIELDDETECION* records, int iCount)
{
    return ChannelGroup(false, loginID, 3363, conditions, records, iCount, "FIELD_DETECTION");
}

int CStreamCfgBusiness::GetDefocusDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_VCA_DEFOCUSPARAM* records, int iCount)
{
    return ChannelGroup(true, loginID, 3364, conditions, records, iCount, "DEFOCUSPARAM");
}

int CStreamCfgBusiness::SetDefocusDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                            tagDAXO_VCA_DEFOCUSPARAM* records, int iCount)
{
    return ChannelGroup(false, loginID, 3365, conditions, records, iCount, "DEFOCUSPARAM");
}

int CStreamCfgBusiness::GetAudioDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                          tagDAXO_AUDIO_EXCEPTION* records, int iCount)
{
    return ChannelGroup(true, loginID, 3366, conditions, records, iCount, "AUDIOEXCEPTIONPARAM");
}

int CStreamCfgBusiness::SetAudioDetection(int loginID, tagDAXO_CHANNEL_GROUP* conditions,
                                          tagDAXO_AUDIO_EXCEPTION* records, int iCount)
{
    return ChannelGroup(false, loginID, 3367, conditions, records, iCount, "AUDIOEXCEPTIONPARAM");
}
} // namespace Tessel
