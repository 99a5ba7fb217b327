/*
 * Turns each request into one or two blocking calls of the device library and reports the result
 * as a bool. The configuration reads fill a zeroed, size-stamped record and copy one field out; a
 * volume write first reads the record and then sends it back changed. When the library refuses,
 * its error code becomes the calling thread's last error, which callers can show as text. The
 * broadcast and camera queries work on the client's own managers and models instead of the
 * terminal.
 */
#include "ui/AlarmEvent/AlarmForHelpMgr.h"

#include "logical/InterfaceSet.h"
#include "logical/NetworkComm/BroadcastCtrl.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <cstring>
#include <vector>

namespace Tessel
{
namespace
{
constexpr int kVolumeChannel = 1;
// Used for settings read for the terminal as a whole instead of for one channel.
constexpr int kAllChannels = -1;
constexpr int kHelpCallDeviceType = 149;
constexpr unsigned char kRingTimeKind = 5;

// The device library's refusal as the calling thread's last error; always false.
bool DeviceFailed()
{
    // The code is fetched directly after the failed call, before another device call can replace
    // it. The fixed false lets callers write "return DeviceFailed();".
    Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
    return false;
}

// Record must be a plain struct with a dwSize member, as memset overwrites it whole. The zeroing
// gives fields that a caller doesn't set a defined value.
template <class Record> Record SizedRecord()
{
    Record record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    return record;
}
} // namespace

AlarmForHelpMgr::AlarmForHelpMgr() = default;
AlarmForHelpMgr::~AlarmForHelpMgr() = default;

// The output is written only after success, so on failure the caller's volume keeps its old value.
bool AlarmForHelpMgr::ReadVolume(int loginID, unsigned int command, unsigned short& volume) const
{
    tagDAXO_VOLUME_CFG record = SizedRecord<tagDAXO_VOLUME_CFG>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, command, kVolumeChannel, &record, sizeof(record), &returned))
    {
        return DeviceFailed();
    }
    volume = record.wVolume;
    return true;
}

// Reads the record first and changes only the volume in it, so the terminal's other settings in
// the record go back as they were read. Both commands must address the same audio direction.
bool AlarmForHelpMgr::WriteVolume(int loginID, unsigned int readCommand, unsigned int writeCommand,
                                  unsigned short volume)
{
    tagDAXO_VOLUME_CFG record = SizedRecord<tagDAXO_VOLUME_CFG>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, readCommand, kVolumeChannel, &record, sizeof(record), &returned))
    {
        return DeviceFailed();
    }
    record.wVolume = volume;
    if (!DAXO_SetDVRConfig(loginID, writeCommand, kVolumeChannel, &record, sizeof(record)))
    {
        return DeviceFailed();
    }
    return true;
}

bool AlarmForHelpMgr::GetVolumnIn(int loginID, unsigned short& volume) const
{
    return ReadVolume(loginID, DAXO_GET_AUDIOIN_VOLUME_CFG, volume);
}

bool AlarmForHelpMgr::SetVolumnIn(int loginID, unsigned short volume)
{
    return WriteVolume(loginID, DAXO_GET_AUDIOIN_VOLUME_CFG, DAXO_SET_AUDIOIN_VOLUME_CFG, volume);
}

bool AlarmForHelpMgr::GetVolumnOut(int loginID, unsigned short& volume) const
{
    return ReadVolume(loginID, DAXO_GET_AUDIOOUT_VOLUME_CFG, volume);
}

bool AlarmForHelpMgr::SetVolumnOut(int loginID, unsigned short volume)
{
    return WriteVolume(loginID, DAXO_GET_AUDIOOUT_VOLUME_CFG, DAXO_SET_AUDIOOUT_VOLUME_CFG, volume);
}

bool AlarmForHelpMgr::AssistantControl(int loginID, EnumAssistantControl output, bool on)
{
    // Checked before the cast, so a value outside the three known outputs never reaches the
    // terminal.
    if (output != ASSISTANT_ELEC_LOCKER && output != ASSISTANT_SIREN && output != ASSISTANT_ALARM_LAMP)
    {
        return false;
    }
    if (!DAXO_AlarmHostAssistantControl(loginID, static_cast<unsigned int>(output), 1, on ? 1 : 0))
    {
        return DeviceFailed();
    }
    return true;
}

// One call brings the states of all outputs and the switch picks one; asking for three outputs
// costs three calls.
bool AlarmForHelpMgr::GetOtherStatus(int loginID, EnumOtherStatus output, bool& on) const
{
    tagDAXO_ALARMHOST_OTHER_STATUS record = SizedRecord<tagDAXO_ALARMHOST_OTHER_STATUS>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, DAXO_GET_ALARMHOST_OTHER_STATUS, kAllChannels, &record, sizeof(record), &returned))
    {
        return DeviceFailed();
    }
    unsigned char state = 0;
    switch (output)
    {
    case OTHER_STATUS_ALARM_LAMP:
        state = record.byAlarmLamp;
        break;
    case OTHER_STATUS_ELEC_LOCKER:
        state = record.byElecLock;
        break;
    case OTHER_STATUS_SIREN:
        state = record.bySiren;
        break;
    default:
        return false;
    }
    // Only 0 and 1 are clear answers: 0 gives off, 1 gives on, and 2 returns false with the
    // caller's value untouched.
    if (state > 1)
    {
        return false;
    }
    on = state == 1;
    return true;
}

bool AlarmForHelpMgr::GetMaxRingTime(int loginID, unsigned int& ringTime)
{
    tagDAXO_CALLER_RING_TIME record = SizedRecord<tagDAXO_CALLER_RING_TIME>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, DAXO_GET_CALLER_RING_TIME, kAllChannels, &record, sizeof(record), &returned))
    {
        return DeviceFailed();
    }
    // The record's ring time counts only when its kind is the expected one; otherwise the call
    // fails without a new last error.
    if (record.byKind != kRingTimeKind)
    {
        return false;
    }
    ringTime = record.dwMaxRingTime;
    return true;
}

bool AlarmForHelpMgr::GetCallWaitTime(int loginID, unsigned short& waitTime)
{
    tagDAXO_CALL_WAIT_CFG record = SizedRecord<tagDAXO_CALL_WAIT_CFG>();
    tagDAXO_STD_CONFIG config;
    // Padding included: the device library reads the whole block.
    std::memset(static_cast<void*>(&config), 0, sizeof(config));
    // The library writes the answer through this pointer into the local record, so the record has
    // to outlive the call and the size has to be that of the record, not of the pointer.
    config.lpOutBuffer = &record;
    config.dwOutSize = sizeof(record);
    if (!DAXO_GetSTDConfig(loginID, DAXO_GET_CALL_WAIT_CFG, &config))
    {
        return DeviceFailed();
    }
    waitTime = record.wWaitTime;
    return true;
}

// Command and kind travel as single bytes, which hold every value of both enums. Refusing a "1976"
// call, for example, sends command 1 with kind 1.
bool AlarmForHelpMgr::AlarmControl(int loginID, EnumAlarmControl command, EnumEmergenceType kind)
{
    tagDAXO_EMERGENCE_ALARM_COND condition = SizedRecord<tagDAXO_EMERGENCE_ALARM_COND>();
    condition.byCommand = static_cast<std::uint8_t>(command);
    condition.byKind = static_cast<std::uint8_t>(kind);
    tagDAXO_STD_CONTROL control;
    std::memset(static_cast<void*>(&control), 0, sizeof(control));
    control.lpCondBuffer = &condition;
    control.dwCondSize = sizeof(condition);
    if (!DAXO_STDControl(loginID, DAXO_EMERGENCE_ALARM_CONTROL, &control))
    {
        return DeviceFailed();
    }
    return true;
}

// Searches a local list that the broadcast manager fills. Devices are matched with IsSameDevice,
// not by pointer, and the voice channel must match too: the same device on another channel doesn't
// count.
bool AlarmForHelpMgr::DeviceIsBroadcast(tessel::IAbstractDevice* device, int channel)
{
    if (device == nullptr)
    {
        return false;
    }
    QVector<CBroadcastDevice> queue;
    OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->GetBroadcastedDevices(queue);
    for (const CBroadcastDevice& entry : queue)
    {
        if (CBroadcastMgr::IsSameDevice(entry.m_pDevice, device) && entry.m_iVoiceChannel == channel)
        {
            return true;
        }
    }
    return false;
}

bool AlarmForHelpMgr::StopDeviceBroadcast(tessel::IAbstractDevice* device, int channel)
{
    // The queue entry goes first and the broadcast stops after it. The device isn't checked for
    // null here, so callers do that.
    OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->RemoveFromBroadcastQueue(device, channel);
    Tamber::CSingleton<tessel::CBroadcastCtrl>::Instance()->StopBroadcast();
    return true;
}

// Narrows down step by step: the device must exist and be a help-call terminal, it must have
// exactly one channel, and the camera found for that channel must carry the given ID. Any missing
// step gives false.
bool AlarmForHelpMgr::CompareCameraID(std::string deviceGUID, unsigned int cameraID) const
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager == nullptr)
    {
        return false;
    }
    tessel::AbstractNorvDeviceStruct device;
    if (!manager->GetDeviceStructByGUID(device, deviceGUID) || device.iDeviceType != kHelpCallDeviceType)
    {
        return false;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    Vistrel::CLogicModel* model = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (model == nullptr)
    {
        return false;
    }
    std::vector<tessel::AbstractChannelStruct> channels;
    // With no channel, or with two, there is no single camera to compare, so the answer is no.
    if (!manager->GetChannelStructsByDeviceGUID(channels, deviceGUID) || channels.size() != 1)
    {
        return false;
    }
    // The device record was read first because this lookup needs its category as well as the GUID.
    tessel::ICamera* camera =
        model->FindCameraByDeviceGUIDChannelNo(device.eDeviceCategory, deviceGUID, channels.front().iChannelNo, false);
    return camera != nullptr && camera->GetCameraID() == cameraID;
}
} // namespace Tessel
