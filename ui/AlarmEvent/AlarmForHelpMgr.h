#pragma once
// The command layer of the help-call terminals: each operator action is one call of the device library on the
// terminal's login ID. It keeps no state, so the status thread and the GUI thread may call it at once.

#include <Tamber/Singleton.h>

#include <QtCore/QObject>

#include <cstdint>
#include <string>

// The login handle the status thread reports with: 32 bits on every platform, unlike `long`.
typedef std::int32_t LONG;

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
class AlarmForHelpMgr : public QObject, public Tamber::CSingleton<AlarmForHelpMgr>
{
    Q_OBJECT

public:
    // The terminal output to switch; passed to the device library unchanged.
    enum EnumAssistantControl
    {
        ASSISTANT_ELEC_LOCKER = 1,
        ASSISTANT_SIREN = 4,
        ASSISTANT_ALARM_LAMP = 5,
    };
    Q_ENUM(EnumAssistantControl)

    // The terminal output to read.
    enum EnumOtherStatus
    {
        OTHER_STATUS_ALARM_LAMP = 0,
        OTHER_STATUS_ELEC_LOCKER = 1,
        OTHER_STATUS_SIREN = 2,
    };
    Q_ENUM(EnumOtherStatus)

    // The call-handling command.
    enum EnumAlarmControl
    {
        ALARM_CONTROL_CALL_WAIT = 0,
        ALARM_CONTROL_REFUSE = 1,
    };
    Q_ENUM(EnumAlarmControl)

    // The kind of a call, from its CID code: "1976" is 1, "1129" and everything else 0.
    enum EnumEmergenceType
    {
        EMERGENCE_TYPE_1129 = 0,
        EMERGENCE_TYPE_1976 = 1,
    };
    Q_ENUM(EnumEmergenceType)

    // Every operation returns false on failure; a refused device call leaves its code (module 1) as the calling
    // thread's last error, a refusal without device traffic leaves the last error alone.
    bool GetVolumnIn(int loginID, unsigned short& volume) const;
    // A failed read skips the write.
    bool SetVolumnIn(int loginID, unsigned short volume);
    bool GetVolumnOut(int loginID, unsigned short& volume) const;
    bool SetVolumnOut(int loginID, unsigned short volume);
    bool AssistantControl(int loginID, EnumAssistantControl output, bool on);
    bool GetOtherStatus(int loginID, EnumOtherStatus output, bool& on) const;
    bool GetMaxRingTime(int loginID, unsigned int& ringTime);
    bool GetCallWaitTime(int loginID, unsigned short& waitTime);
    bool AlarmControl(int loginID, EnumAlarmControl command, EnumEmergenceType kind);

    // Whether the voice broadcast queue holds the device's channel; false for a null device.
    bool DeviceIsBroadcast(tessel::IAbstractDevice* device, int channel);
    // Takes the device's channel out of the queue and stops the client's whole broadcast; always true.
    bool StopDeviceBroadcast(tessel::IAbstractDevice* device, int channel);
    // Whether the camera is the one video channel of the help-call terminal with this device GUID.
    bool CompareCameraID(std::string deviceGUID, unsigned int cameraID) const;

private:
    friend class Tamber::CSingleton<AlarmForHelpMgr>;
    AlarmForHelpMgr();
    ~AlarmForHelpMgr() override;

    bool ReadVolume(int loginID, unsigned int command, unsigned short& volume) const;
    bool WriteVolume(int loginID, unsigned int readCommand, unsigned int writeCommand, unsigned short volume);
};
} // namespace Tessel
