#pragma once
// The alarm kinds shared by the alarm centre, the local logs and the user interface. The type has a fixed
// 32-bit underlying type, so every code a factory or a stored row carries reads back as itself.

#include <cstdint>

namespace tessel
{
namespace Alarm
{
// Codes in blocks: 0 to 2100 device alarms, 100001 to 110000 analysis, intercom, fire, cluster and offline
// events, 200000 to 206000 access control, cloud devices and alarm panels.
enum AlarmType : std::int32_t
{
    ALARM_TYPE_NONE = -1,
    // Classic device alarms: the device's own codes, used unchanged.
    AlarmSemaphore = 0,
    AlarmHDDFull = 1,
    AlarmSignalLoss = 2,
    AlarmMotionDetection = 3,
    AlarmHDDNotFormatted = 4,
    AlarmHDDReadAndWriteFailed = 5,
    AlarmMaskAlarm = 6,
    AlarmVideoStandardMismatch = 7,
    AlarmIllegalAccess = 8,
    AlarmVidoSignalExcepted = 9,
    AlarmRecordExcepted = 10,
    AlarmRaidExcepted = 12,
    AlarmResolutionNotMatch = 13,
    AlarmVCADetection = 15,
    AlarmPOEPower = 16,
    AlarmFaceLibraryHDDException = 24,
    AlarmFaceLibraryChange = 25,
    AlarmFaceLibraryPictureChange = 26,
    AlarmCameraAngleExpection = 28,
    AlarmDeviceOffline = 110000,
    AlarmCID = 1600 // Contact ID reports of alarm hosts
};
} // namespace Alarm
} // namespace tessel
