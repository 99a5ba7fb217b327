/*
 * Turns the numeric and fixed-width fields of a device log record into text for display: the time,
 * the major and minor type, and the address of the remote host. The type texts come from static
 * tables, one for the major types and one for the minor types of each major type, which are
 * searched by code and translated at the time of the call. GetLogMinorType picks the minor table
 * by the major type and goes through the same four functions that a caller can use directly. The
 * functions keep no state between calls, and an unknown code or a missing address is answered
 * without an error.
 */
#include "ui/LocalLog/DeviceLogText.h"

#include "ui/LocalLog/CodeText.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <cstring>

namespace com
{
namespace
{
// Each table is sorted by code.
const CodeText kMajorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Exception")},
    {3, QT_TRANSLATE_NOOP("QObject", "Operation")},
    {4, QT_TRANSLATE_NOOP("QObject", "Information")},
};

// Minor codes of major type 1. FindCodeRow stops at the first row whose code is not below the one
// sought and then compares for equality, so gaps in the numbering do no harm: 11 stops at the row
// for 14, differs from it and has no row, and 145 stops at 1056 with the same result. A code above
// 16389 runs to the end of the table and has no row either. The search halves the table at each
// step, so a row put in out of order can become impossible to find, or hide others; nothing checks
// the order when the program is built or run.
const CodeText kAlarmMinorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {7, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {9, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {10, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {14, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Start")},
    {15, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Stop")},
    {16, QT_TRANSLATE_NOOP("QObject", "PIR Alarm Start")},
    {17, QT_TRANSLATE_NOOP("QObject", "PIR Alarm Stop")},
    {18, QT_TRANSLATE_NOOP("QObject", "Call Help Alarm Start")},
    {19, QT_TRANSLATE_NOOP("QObject", "Call Help Alarm Stop")},
    {20, QT_TRANSLATE_NOOP("QObject", "IP Channel AlarmIn Start")},
    {21, QT_TRANSLATE_NOOP("QObject", "IP Channel AlarmIn Stop")},
    {22, QT_TRANSLATE_NOOP("QObject", "Detect Face Alarm Start")},
    {23, QT_TRANSLATE_NOOP("QObject", "Detect Face Alarm Stop")},
    {24, QT_TRANSLATE_NOOP("QObject", "VQD Alarm Starts")},
    {25, QT_TRANSLATE_NOOP("QObject", "VQD Alarm Stops")},
    {26, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection")},
    {27, QT_TRANSLATE_NOOP("QObject", "Region Exiting Start")},
    {28, QT_TRANSLATE_NOOP("QObject", "Region Exiting End")},
    {29, QT_TRANSLATE_NOOP("QObject", "Loitering Start")},
    {30, QT_TRANSLATE_NOOP("QObject", "Loitering End")},
    {32, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Line Detection Start")},
    {33, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Line Detection Stop")},
    {34, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Intrude Start")},
    {35, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Intrude Stop")},
    {36, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Audio Input")},
    {37, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Audio Abnormal")},
    {38, QT_TRANSLATE_NOOP("QObject", "VCA Defocus Detection Start")},
    {39, QT_TRANSLATE_NOOP("QObject", "VCA Defocus Detection Stop")},
    {40, QT_TRANSLATE_NOOP("QObject", "IP Camera Ext Alarm")},
    {41, QT_TRANSLATE_NOOP("QObject", "Face Detection Alarm Started")},
    {42, QT_TRANSLATE_NOOP("QObject", "Region Entrance Start")},
    {43, QT_TRANSLATE_NOOP("QObject", "Region Entrance End")},
    {44, QT_TRANSLATE_NOOP("QObject", "People Gathering Start")},
    {45, QT_TRANSLATE_NOOP("QObject", "People Gathering End")},
    {46, QT_TRANSLATE_NOOP("QObject", "Fast Moving Start")},
    {47, QT_TRANSLATE_NOOP("QObject", "Fast Moving End")},
    {48, QT_TRANSLATE_NOOP("QObject", "Face Detection Alarm Stopped")},
    {49, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection Starts")},
    {50, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection Stops")},
    {51, QT_TRANSLATE_NOOP("QObject", "Audio Input Exception Starts")},
    {52, QT_TRANSLATE_NOOP("QObject", "Audio Input Exception Stops")},
    {53, QT_TRANSLATE_NOOP("QObject", "Sudden Change of Sound Intensity Starts")},
    {54, QT_TRANSLATE_NOOP("QObject", "Sudden Change of Sound Intensity Stops")},
    {55, QT_TRANSLATE_NOOP("QObject", "Lecture Start")},
    {56, QT_TRANSLATE_NOOP("QObject", "Lecture End")},
    {57, QT_TRANSLATE_NOOP("QObject", "Sound Intensity Steep Drop")},
    {58, QT_TRANSLATE_NOOP("QObject", "Answering Questions Start")},
    {59, QT_TRANSLATE_NOOP("QObject", "Answering Questions End")},
    {60, QT_TRANSLATE_NOOP("QObject", "Parking Start")},
    {61, QT_TRANSLATE_NOOP("QObject", "Parking End")},
    {62, QT_TRANSLATE_NOOP("QObject", "Unattendid Baggage Start")},
    {63, QT_TRANSLATE_NOOP("QObject", "Unattendid Baggage End")},
    {64, QT_TRANSLATE_NOOP("QObject", "Object Removal Start")},
    {65, QT_TRANSLATE_NOOP("QObject", "Object Removal End")},
    {70, QT_TRANSLATE_NOOP("QObject", "Vehicle Detection Start")},
    {71, QT_TRANSLATE_NOOP("QObject", "Vehicle Detection End")},
    {72, QT_TRANSLATE_NOOP("QObject", "Fire Source Detection")},
    {85, QT_TRANSLATE_NOOP("QObject", "Face Picture Comparison Alarm Started")},
    {86, QT_TRANSLATE_NOOP("QObject", "Face Picture Comparison Alarm Ended")},
    {87, QT_TRANSLATE_NOOP("QObject", "Stranger Detection Alarm Started")},
    {88, QT_TRANSLATE_NOOP("QObject", "Stranger Detection Alarm Ended")},
    {90, QT_TRANSLATE_NOOP("QObject", "Ships Detection")},
    {91, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Pre-alarm Start")},
    {92, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Pre-alarm End")},
    {93, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Alarm Start")},
    {94, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Alarm End")},
    {95, QT_TRANSLATE_NOOP("QObject", "Temperature Different Alarm Start")},
    {96, QT_TRANSLATE_NOOP("QObject", "Temperature Different Alarm End")},
    {99, QT_TRANSLATE_NOOP("QObject", "Body Thermometry Alarm")},
    {114, QT_TRANSLATE_NOOP("QObject", "No Safety Helmet Alarm Started")},
    {115, QT_TRANSLATE_NOOP("QObject", "No Safety Helmet Alarm Ended")},
    {116, QT_TRANSLATE_NOOP("QObject", "Frequently Appeared Person Alarm Started")},
    {117, QT_TRANSLATE_NOOP("QObject", "Frequently Appeared Person Alarm Stopped")},
    {134, QT_TRANSLATE_NOOP("QObject", "Target Capture Alarm Start")},
    {135, QT_TRANSLATE_NOOP("QObject", "Target Capture Alarm End")},
    {136, QT_TRANSLATE_NOOP("QObject", "Student Standing Alarm Starts")},
    {137, QT_TRANSLATE_NOOP("QObject", "Student Standing Alarm Stops")},
    {138, QT_TRANSLATE_NOOP("QObject", "Regional People Counting Alarm")},
    {139, QT_TRANSLATE_NOOP("QObject", "Face Snap Alarm Started")},
    {140, QT_TRANSLATE_NOOP("QObject", "Face Snap Alarm Ended")},
    {143, QT_TRANSLATE_NOOP("QObject", "Perimeter Capture Alarm Started")},
    {144, QT_TRANSLATE_NOOP("QObject", "Perimeter Capture Alarm Ended")},
    {1056, QT_TRANSLATE_NOOP("QObject", "Person Density Detection Start")},
    {1057, QT_TRANSLATE_NOOP("QObject", "Person Density Detection End")},
    {16388, QT_TRANSLATE_NOOP("QObject", "Memory Card Defective")},
    {16389, QT_TRANSLATE_NOOP("QObject", "Memory Card Damaged")},
};

// Minor codes of major type 2. The same number means something else under another major type: 33
// is "Video Lost" here but "VCA Alarm Line Detection Stop" in the alarm table, and 112 is "Device
// in cluster is offline" here but "Remote Login" among the operations. A new row therefore belongs
// in the table of its major type, and the tables cannot be merged on the minor code alone. The
// codes run without a gap from 33 to 59 and in separate groups after that, so 60 stops at the row
// for 83 and has no text.
const CodeText kExceptionMinorTypes[] = {
    {33, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {34, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {44, QT_TRANSLATE_NOOP("QObject", "Smart Analysis Area Exception")},
    {45, QT_TRANSLATE_NOOP("QObject", "Capture Error")},
    {46, QT_TRANSLATE_NOOP("QObject", "Video Out Standard Mismatch")},
    {47, QT_TRANSLATE_NOOP("QObject", "Input/recording resolution mismatch")},
    {48, QT_TRANSLATE_NOOP("QObject", "Decode Subsystem Device Abnormal")},
    {49, QT_TRANSLATE_NOOP("QObject", "Fan Abnormal")},
    {50, QT_TRANSLATE_NOOP("QObject", "Fan Resume")},
    {51, QT_TRANSLATE_NOOP("QObject", "Subsystem reboot abnormal")},
    {52, QT_TRANSLATE_NOOP("QObject", "Start Buzzer")},
    {53, QT_TRANSLATE_NOOP("QObject", "Net Abnormal")},
    {54, QT_TRANSLATE_NOOP("QObject", "Memory Abnormal")},
    {55, QT_TRANSLATE_NOOP("QObject", "File Abnormal")},
    {56, QT_TRANSLATE_NOOP("QObject", "Pannel Abnormal")},
    {57, QT_TRANSLATE_NOOP("QObject", "Pannel Resume")},
    {58, QT_TRANSLATE_NOOP("QObject", "RS485 Device Abnormal")},
    {59, QT_TRANSLATE_NOOP("QObject", "RS485 Device Revert")},
    {83, QT_TRANSLATE_NOOP("QObject", "Synchronize IPC Password  Exception")},
    {84, QT_TRANSLATE_NOOP("QObject", "Quelt Offline Exception")},
    {87, QT_TRANSLATE_NOOP("QObject", "Extended circuit board error")},
    {88, QT_TRANSLATE_NOOP("QObject", "KMS Extension HDD lost")},
    {89, QT_TRANSLATE_NOOP("QObject", "Port Abnormal")},
    {96, QT_TRANSLATE_NOOP("QObject", "Camera Image Exception")},
    {97, QT_TRANSLATE_NOOP("QObject", "Data HDD Error")},
    {98, QT_TRANSLATE_NOOP("QObject", "Smart System Abnormal")},
    {112, QT_TRANSLATE_NOOP("QObject", "Device in cluster is offline")},
    {113, QT_TRANSLATE_NOOP("QObject", "Configuring NVR in cluster failed")},
    {114, QT_TRANSLATE_NOOP("QObject", "Cluster disaster recovery systems is abnormal")},
    {115, QT_TRANSLATE_NOOP("QObject", "Cluster HDD is full")},
    {116, QT_TRANSLATE_NOOP("QObject", "Cluster Version Exception")},
    {117, QT_TRANSLATE_NOOP("QObject", "Number of offline NVR in cluster exceeds the limit")},
    {118, QT_TRANSLATE_NOOP("QObject", "Remaining storage period of cluster is insufficient")},
    {119, QT_TRANSLATE_NOOP("QObject", "IPC migration failed")},
    {120, QT_TRANSLATE_NOOP("QObject", "IP Conflict exception")},
};

// Minor codes of major type 3. A code may stand here once only, because the search returns the
// first of two equal rows and the second would not be seen; a text may repeat, as it does for 145
// to 148. Many operations have a local and a remote form, with no single rule between the two
// codes: 257 to 268 are local and their remote partners lie 16 higher, at 273 to 284, while 9730
// is local with its remote partner at 9731, and 867 is remote with its local partner at 868. One
// code cannot be worked out from the other.
const CodeText kOperationMinorTypes[] = {
    {65, QT_TRANSLATE_NOOP("QObject", "Turn On")},
    {66, QT_TRANSLATE_NOOP("QObject", "Trun Off")},
    {67, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("QObject", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("QObject", "Local Login")},
    {81, QT_TRANSLATE_NOOP("QObject", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("QObject", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("QObject", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("QObject", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("QObject", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("QObject", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("QObject", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("QObject", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("QObject", "Local Configuration Time")},
    {90, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("QObject", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("QObject", "Local Formating HDD")},
    {93, QT_TRANSLATE_NOOP("QObject", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("QObject", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("QObject", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("QObject", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("QObject", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("QObject", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("QObject", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("QObject", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("QObject", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("QObject", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("QObject", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("QObject", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("QObject", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("QObject", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("QObject", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("QObject", "Configure Local Net Disk")},
    {109, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Password")},
    {112, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("QObject", "Stop Start Recording")},
    {116, QT_TRANSLATE_NOOP("QObject", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("QObject", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("QObject", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("QObject", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("QObject", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("QObject", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("QObject", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("QObject", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("QObject", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("QObject", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("QObject", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("QObject", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("QObject", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("QObject", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("QObject", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("QObject", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("QObject", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("QObject", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("QObject", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("QObject", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("QObject", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("QObject", "Configure Net Disk Remotely")},
    {145, QT_TRANSLATE_NOOP("QObject", "varkel zhuan yong")},
    {146, QT_TRANSLATE_NOOP("QObject", "varkel zhuan yong")},
    {147, QT_TRANSLATE_NOOP("QObject", "varkel zhuan yong")},
    {148, QT_TRANSLATE_NOOP("QObject", "varkel zhuan yong")},
    {149, QT_TRANSLATE_NOOP("QObject", "Local Operation: Export Picture File")},
    {150, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Export Picture File")},
    {160, QT_TRANSLATE_NOOP("QObject", "Subsystem reboot")},
    {161, QT_TRANSLATE_NOOP("QObject", "Start transfer video")},
    {162, QT_TRANSLATE_NOOP("QObject", "Stop transfer video")},
    {163, QT_TRANSLATE_NOOP("QObject", "Set all subsystem")},
    {164, QT_TRANSLATE_NOOP("QObject", "Get all subsystem")},
    {165, QT_TRANSLATE_NOOP("QObject", "Set plan array")},
    {166, QT_TRANSLATE_NOOP("QObject", "Get plan array")},
    {167, QT_TRANSLATE_NOOP("QObject", "Start transfer audio")},
    {168, QT_TRANSLATE_NOOP("QObject", "Stop transfer audio")},
    {169, QT_TRANSLATE_NOOP("QObject", "Login Code Spitter")},
    {170, QT_TRANSLATE_NOOP("QObject", "Logout Code Spitter")},
    {176, QT_TRANSLATE_NOOP("QObject", "Start dynamic decode")},
    {177, QT_TRANSLATE_NOOP("QObject", "Stop dynamic decode")},
    {178, QT_TRANSLATE_NOOP("QObject", "Get cycle configuration")},
    {179, QT_TRANSLATE_NOOP("QObject", "Set cycle configuration")},
    {180, QT_TRANSLATE_NOOP("QObject", "Start cycle decode")},
    {181, QT_TRANSLATE_NOOP("QObject", "Stop cycle decode")},
    {182, QT_TRANSLATE_NOOP("QObject", "Get decode channel status")},
    {183, QT_TRANSLATE_NOOP("QObject", "Get decode channel information")},
    {184, QT_TRANSLATE_NOOP("QObject", "Start passive decode")},
    {185, QT_TRANSLATE_NOOP("QObject", "Stop passive decode")},
    {186, QT_TRANSLATE_NOOP("QObject", "Control passive decode")},
    {187, QT_TRANSLATE_NOOP("QObject", "Reconnect passive decode")},
    {188, QT_TRANSLATE_NOOP("QObject", "Get decode channel switch")},
    {189, QT_TRANSLATE_NOOP("QObject", "Set decode channel switch")},
    {190, QT_TRANSLATE_NOOP("QObject", "Control decode channel scale")},
    {191, QT_TRANSLATE_NOOP("QObject", "Set remote replay")},
    {192, QT_TRANSLATE_NOOP("QObject", "Get remote replay")},
    {193, QT_TRANSLATE_NOOP("QObject", "Control remote replay")},
    {194, QT_TRANSLATE_NOOP("QObject", "Set display configuration")},
    {195, QT_TRANSLATE_NOOP("QObject", "Get display configuration")},
    {196, QT_TRANSLATE_NOOP("QObject", "Set plan table")},
    {197, QT_TRANSLATE_NOOP("QObject", "Get plan table")},
    {198, QT_TRANSLATE_NOOP("QObject", "Start PPPOE")},
    {199, QT_TRANSLATE_NOOP("QObject", "Stop PPPOE")},
    {200, QT_TRANSLATE_NOOP("QObject", "UpLoad LOGO")},
    {257, QT_TRANSLATE_NOOP("QObject", "Local Set Auto-Rebuild")},
    {258, QT_TRANSLATE_NOOP("QObject", "Local Config Hot-Spare Disk")},
    {259, QT_TRANSLATE_NOOP("QObject", "Local Create Array")},
    {260, QT_TRANSLATE_NOOP("QObject", "Local Delete Array")},
    {261, QT_TRANSLATE_NOOP("QObject", "Local Migrate Array")},
    {262, QT_TRANSLATE_NOOP("QObject", "Local Rebuild Array")},
    {263, QT_TRANSLATE_NOOP("QObject", "Local Quick Config")},
    {264, QT_TRANSLATE_NOOP("QObject", "Local Create Virtual Disk")},
    {265, QT_TRANSLATE_NOOP("QObject", "Local Delete Virtual Disk")},
    {266, QT_TRANSLATE_NOOP("QObject", "Local Repair Virtual Disk")},
    {267, QT_TRANSLATE_NOOP("QObject", "Local Expand Virtual Disk")},
    {268, QT_TRANSLATE_NOOP("QObject", "Local RAID Adapter Upgrade")},
    {273, QT_TRANSLATE_NOOP("QObject", "Remote Set Auto-Rebuild")},
    {274, QT_TRANSLATE_NOOP("QObject", "Remote Config Hot-Spare Disk")},
    {275, QT_TRANSLATE_NOOP("QObject", "Remote Create Array")},
    {276, QT_TRANSLATE_NOOP("QObject", "Remote Delete Array")},
    {277, QT_TRANSLATE_NOOP("QObject", "Remote Migrate Array")},
    {278, QT_TRANSLATE_NOOP("QObject", "Remote Rebuild Array")},
    {279, QT_TRANSLATE_NOOP("QObject", "Remote Quick Config")},
    {280, QT_TRANSLATE_NOOP("QObject", "Remote Create Virtual Disk")},
    {281, QT_TRANSLATE_NOOP("QObject", "Remote Delete Virtual Disk")},
    {282, QT_TRANSLATE_NOOP("QObject", "Remote Repair Virtual Disk")},
    {283, QT_TRANSLATE_NOOP("QObject", "Remote Expand Virtual Disk")},
    {284, QT_TRANSLATE_NOOP("QObject", "Remote RAID Adapter Upgrade")},
    {289, QT_TRANSLATE_NOOP("QObject", "Local Operation: Start Capture")},
    {290, QT_TRANSLATE_NOOP("QObject", "Local Operation: Stop Capture")},
    {294, QT_TRANSLATE_NOOP("QObject", "Local Operation: Operate Label")},
    {305, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Start Capture")},
    {306, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Stop Capture")},
    {310, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Operate Tag")},
    {517, QT_TRANSLATE_NOOP("QObject", "Display logo")},
    {518, QT_TRANSLATE_NOOP("QObject", "Hide logo")},
    {519, QT_TRANSLATE_NOOP("QObject", "Decode channel delay level setup")},
    {520, QT_TRANSLATE_NOOP("QObject", "Bigscreen display area setup")},
    {521, QT_TRANSLATE_NOOP("QObject", "Vedio source cut")},
    {528, QT_TRANSLATE_NOOP("QObject", "Basemap setup")},
    {529, QT_TRANSLATE_NOOP("QObject", "Basemap download")},
    {530, QT_TRANSLATE_NOOP("QObject", "Basemap cut")},
    {531, QT_TRANSLATE_NOOP("QObject", "Electic enlarge operation")},
    {532, QT_TRANSLATE_NOOP("QObject", "Output resolution setup")},
    {533, QT_TRANSLATE_NOOP("QObject", "Trancsparency setup")},
    {534, QT_TRANSLATE_NOOP("QObject", "OSD setup")},
    {535, QT_TRANSLATE_NOOP("QObject", "Restore status")},
    {598, QT_TRANSLATE_NOOP("QObject", "Picture preview")},
    {867, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Configure Face Picture Comparison")},
    {868, QT_TRANSLATE_NOOP("QObject", "Local Operation: Configure Face Picture Comparison")},
    {869, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Configure Whitelist Face Picture Comparison")},
    {870, QT_TRANSLATE_NOOP("QObject", "Local Operation: Configure Whitelist  Face Picture Comparison")},
    {1031, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Restore Default Settings")},
    {1034, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Default Settings")},
    {9728, QT_TRANSLATE_NOOP("QObject", "Local Reset Admin Login Password")},
    {9729, QT_TRANSLATE_NOOP("QObject", "Remote Reset Admin Login Password")},
    {9730, QT_TRANSLATE_NOOP("QObject", "Local Operation: Creating Face Picture Comparison Library")},
    {9731, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Creating Face Picture Comparison Library")},
    {9732, QT_TRANSLATE_NOOP("QObject", "Local Operation: Modifying Face Picture Comparison Library")},
    {9733, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Modifying Face Picture Comparison Library")},
    {9734, QT_TRANSLATE_NOOP("QObject", "Local Operation: Deleting Face Picture Comparison Library")},
    {9735, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Deleting Face Picture Comparison Library")},
    {9736, QT_TRANSLATE_NOOP("QObject", "Local Operation: Adding Face Picture Data")},
    {9737, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Adding Face Picture Data")},
    {9744, QT_TRANSLATE_NOOP("QObject", "Local Operation: Searching Face Picture Comparison Library")},
    {9745, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Searching Face Picture Comparison Library")},
    {9746, QT_TRANSLATE_NOOP("QObject", "Local Operation: Analyzing Picture")},
    {9747, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Analyzing Picture")},
    {9748, QT_TRANSLATE_NOOP("QObject", "Local Operation: Modify Face Picture Data")},
    {9749, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Modify Face Picture Data")},
    {9750, QT_TRANSLATE_NOOP("QObject", "Local Operation: Delete Face Picture Data")},
    {9751, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Delete Face Picture Data")},
    {9752, QT_TRANSLATE_NOOP("QObject", "Local Operation: Configure Smart Analysis")},
    {9753, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Configure Smart Analysis")},
    {9754, QT_TRANSLATE_NOOP("QObject", "Local Operation: Import Face Picture Library")},
    {9755, QT_TRANSLATE_NOOP("QObject", "Local Operation: Export Face Picture Library")},
    {9756, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Cluster Mode Configuration")},
    {9757, QT_TRANSLATE_NOOP("QObject", "Local Operation: Cluster Mode Configuration")},
    {9758, QT_TRANSLATE_NOOP("QObject", "Remote Operation: NVR in Cluster Configuration")},
    {9759, QT_TRANSLATE_NOOP("QObject", "Local Operation: NVR in Cluster Configuration")},
    {9760, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Add NVR to Cluster")},
    {9761, QT_TRANSLATE_NOOP("QObject", "Local Operation: Add NVR to Cluster")},
    {9762, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Delete NVR in Cluster")},
    {9763, QT_TRANSLATE_NOOP("QObject", "Local Operation: Delete NVR in Cluster")},
    {9764, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Configure Frequently Appeared Person Detection")},
    {12288, QT_TRANSLATE_NOOP("QObject", "Local Operation: Activate Device")},
    {12289, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Activate Device")},
    {12290, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Factory Settings")},
    {12291, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Restore Factory Settings")},
};

// Minor codes of major type 4. As in the other tables, the text of a row is both the key under
// which its translation is looked up and what is shown when there is no translation. Changing a
// letter, a space or a punctuation mark of it cuts it off from the existing translations until
// these are updated too. QT_TRANSLATE_NOOP translates nothing itself: it marks the literal for
// Qt's lupdate tool and leaves it in the table as a plain string, which is why each look-up ends
// in Translate.
const CodeText kInformationMinorTypes[] = {
    {161, QT_TRANSLATE_NOOP("QObject", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("QObject", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("QObject", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("QObject", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("QObject", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("QObject", "Device Connect the front-end(IPC,etc.)")},
    {167, QT_TRANSLATE_NOOP("QObject", "Device Disconnect the front-end(IPC,etc.)")},
    {168, QT_TRANSLATE_NOOP("QObject", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
    {170, QT_TRANSLATE_NOOP("QObject", "Server Status Information")},
    {174, QT_TRANSLATE_NOOP("QObject", "ANR Record Started")},
    {175, QT_TRANSLATE_NOOP("QObject", "ANR Record Stopped")},
    {176, QT_TRANSLATE_NOOP("QObject", "Add IP Camera ANR time segment")},
    {177, QT_TRANSLATE_NOOP("QObject", "Delete IP Camera ANR time segment")},
    {179, QT_TRANSLATE_NOOP("QObject", "Start Capture")},
    {180, QT_TRANSLATE_NOOP("QObject", "Stop Capture")},
    {181, QT_TRANSLATE_NOOP("QObject", "Delete Expired Picture Files")},
    {198, QT_TRANSLATE_NOOP("QObject", "Accessories message")},
    {199, QT_TRANSLATE_NOOP("QObject", "KMS Extension HDD Inserting")},
    {201, QT_TRANSLATE_NOOP("QObject", "Smart Board Status")},
    {204, QT_TRANSLATE_NOOP("QObject", "Quelt Operation")},
    {205, QT_TRANSLATE_NOOP("QObject", "Bring NVR in Cluster 0nline")},
    {206, QT_TRANSLATE_NOOP("QObject", "Start Cluster Management Service")},
    {207, QT_TRANSLATE_NOOP("QObject", "Migrate Cluster Business")},
    {208, QT_TRANSLATE_NOOP("QObject", "Cluster Status")},
    {209, QT_TRANSLATE_NOOP("QObject", "Cluster CS Status")},
    {210, QT_TRANSLATE_NOOP("QObject", "Cluster CM Status")},
};

// The text is translated on each call and not once for the whole table, since the tables are set
// up before a translator can be installed. A language changed while the program runs thus shows
// from the next call on, but strings returned earlier keep the old language and must be asked for
// again. A text for which no translation is found comes back as it stands in the table.
QString Translate(const char* text)
{
    // The context has to be the one given in QT_TRANSLATE_NOOP; under another name the look-up
    // would miss and the English text would appear.
    return QCoreApplication::translate("QObject", text);
}

// A code without a row yields the translation of the empty text.
template <std::size_t N> QString TranslateMinor(const CodeText (&rows)[N], int code)
{
    // N is taken from the array itself, so a table cannot be passed with a wrong length, and a
    // bare pointer does not compile. In the alarm table code 5 finds the row "Video Tampering
    // Starts", while 12 stops at the row for 14 and leaves the pointer null.
    const CodeText* row = FindCodeRow(rows, code);
    // Null is a normal outcome, because a device can report a code that has no row, so it is
    // tested before the text is read.
    return Translate(row ? row->text : "");
}

// A text of a fixed-width field ends at its zero byte or at the end of the field.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    // strnlen looks at no more than N bytes, so a field filled to its last byte yields N
    // characters, where building the string from the bare pointer would read on past the field. In
    // a field of 16 bytes that holds 7 characters and then a zero, strnlen gives 7 and the 8 bytes
    // after the zero are ignored, whatever they hold. A field that begins with a zero byte gives
    // an empty string.
    return std::string(field, strnlen(field, N));
}
} // namespace

// Writes date and time with leading zeros, so the parts 2021, 3, 7, 9, 5 and 2 become "2021-03-07
// 09:05:02". With the largest unit first and fixed widths, texts of valid times sort in time order
// as long as the year has four digits. The parts are used as they come: no time zone is applied
// and no range is checked, so a time of all zeros gives "0000-00-00 00:00:00".
QString GetLogTime(DAXO_TIME time)
{
    // The arguments after the format are not converted to what it asks for, so each must already
    // be an int to fit %d, which the casts see to. The 4 and the 2 are minimum widths: a larger
    // number is written in full, not cut.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
                             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay),
                             static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
                             static_cast<int>(time.dwSecond));
}

// Has texts for the codes 1 to 4. Any other code, such as 0 or 5, gives a null QString without
// asking the translator, whereas the minor type functions hand back the translation of the empty
// text. A caller that wants to treat both alike should therefore test isEmpty() and not isNull().
QString GetLogMajorType(int major)
{
    const CodeText* row = FindCodeRow(kMajorTypes, major);
    return row ? Translate(row->text) : QString();
}

// A minor code is ambiguous alone, so the major type selects the table first. Major 3 with minor
// 80 gives "Local Login" from the operation table; major 2 with the same 80 searches the exception
// table, stops at the row for 83 and finds no text. Both codes must come from the same log record,
// or the result describes an event that did not happen.
QString GetLogMinorType(int major, int minor)
{
    // The cases repeat the codes of kMajorTypes. A new major type needs a row there and a case
    // here: with the row alone its own name would show, but all its minor codes would end in the
    // default branch.
    switch (major)
    {
    case 1:
        return GetAlarmLogMinorType(minor);
    case 2:
        return GetExceptionLogMinorType(minor);
    case 3:
        return GetOperationLogMinorType(minor);
    case 4:
        return GetInformaionLogMinorType(minor);
    default:
        // An unknown major type gives the same result as an unknown minor code of a known one, so
        // a caller cannot tell the two apart from the text.
        return Translate("");
    }
}

// Expects the minor code of a record of major type 1 and has no means to check that. A code of
// another major type may well find a row: the exception 39, "Network Broken", would read "VCA
// Defocus Detection Stop" here. A caller that has not tested the major type should use
// GetLogMinorType.
QString GetAlarmLogMinorType(int minor)
{
    return TranslateMinor(kAlarmMinorTypes, minor);
}

// For records of major type 2 only. Minor 36 gives "HDD Fault"; codes below 33 or above 120 lie
// outside the table and have no text.
QString GetExceptionLogMinorType(int minor)
{
    return TranslateMinor(kExceptionMinorTypes, minor);
}

// For records of major type 3 only. This is the longest table, with 194 rows, yet the search needs
// only about eight comparisons, since each one halves what is left; that gain depends on the rows
// staying sorted.
QString GetOperationLogMinorType(int minor)
{
    return TranslateMinor(kOperationMinorTypes, minor);
}

// For records of major type 4 only. Minor 163 gives "Start Recording" here, while the operation
// table has "Set all subsystem" under the same number. 178 falls in the gap between 177 and 179
// and has no text.
QString GetInformaionLogMinorType(int minor)
{
    return TranslateMinor(kInformationMinorTypes, minor);
}

// Gives one address for the remote side of a record and prefers IPv4: when both fields are filled,
// the IPv6 one is not even read. An empty string stands for a null record as well as for a record
// that names no host, so a caller cannot tell these apart. The result is a copy and stays valid
// after the record is gone.
std::string GetRemoteHostAddr(const DAXO_LOG_V30* log)
{
    // Null is allowed and counts as a record without an address; the test must come before the
    // fields below are read through the pointer.
    if (log == nullptr)
    {
        return std::string();
    }
    const std::string ipv4 = FieldText(log->struRemoteHostAddr.sIpV4);
    if (!ipv4.empty() && ipv4 != "0.0.0.0")
    {
        return ipv4;
    }
    const std::string ipv6 = FieldText(log->struRemoteHostAddr.sIpV6);
    if (ipv6.empty() || ipv6 == "::" || ipv6 == "0:0:0:0:0:0:0:0")
    {
        return std::string();
    }
    // Handed back as the record spells it, neither shortened nor brought to one form, so two
    // spellings of one host compare as different strings.
    return ipv6;
}
} // namespace com
