#include "ui/LocalLog/AlarmHostLogText.h"

#include "ui/LocalLog/CodeText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace com
{
namespace
{
// Each table is sorted by code.
const CodeText kMajorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Exception")},
    {3, QT_TRANSLATE_NOOP("QObject", "Operation")},
    {4, QT_TRANSLATE_NOOP("QObject", "Event")},
};

const CodeText kAlarmMinorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Short-circuits Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Break-circuits Alarm")},
    {3, QT_TRANSLATE_NOOP("QObject", "Alarm Reset")},
    {4, QT_TRANSLATE_NOOP("QObject", "Alarm Recovery")},
    {5, QT_TRANSLATE_NOOP("QObject", "Incorrect Password")},
    {6, QT_TRANSLATE_NOOP("QObject", "Illegal Card ID")},
    {7, QT_TRANSLATE_NOOP("QObject", "Keyboard Tampering")},
    {8, QT_TRANSLATE_NOOP("QObject", "Keyboard Tampering Reset")},
    {9, QT_TRANSLATE_NOOP("QObject", "Device Tampering")},
    {10, QT_TRANSLATE_NOOP("QObject", "Device Tampering Reset")},
    {11, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit1")},
    {12, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit2")},
    {13, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit3")},
    {14, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit4")},
    {15, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit1")},
    {16, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit2")},
    {17, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit3")},
    {18, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit4")},
    {19, QT_TRANSLATE_NOOP("QObject", "Press the Emergency Button")},
    {20, QT_TRANSLATE_NOOP("QObject", "Reset the Emergency Button")},
    {21, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Bandit Alarm")},
    {22, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Fire Alarm")},
    {23, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Emergency")},
    {24, QT_TRANSLATE_NOOP("QObject", "Motion Detection Alarm Starts")},
    {25, QT_TRANSLATE_NOOP("QObject", "Motion Detection Alarm Ends")},
    {26, QT_TRANSLATE_NOOP("QObject", "Video Tampering Alarm Starts")},
    {27, QT_TRANSLATE_NOOP("QObject", "Video Tampering Alarm Stops")},
    {28, QT_TRANSLATE_NOOP("QObject", "UPS Alarm")},
    {29, QT_TRANSLATE_NOOP("QObject", "Coulombmeter Alarm")},
    {30, QT_TRANSLATE_NOOP("QObject", "SMPS Alarm")},
    {31, QT_TRANSLATE_NOOP("QObject", "Gas Detection System Alarm")},
    {32, QT_TRANSLATE_NOOP("QObject", "Transformer Temperatrue Sensor Alarm")},
    {33, QT_TRANSLATE_NOOP("QObject", "Temperature-Humidity Sensor Alarm")},
    {46, QT_TRANSLATE_NOOP("QObject", "Detector Tamper-proof")},
    {47, QT_TRANSLATE_NOOP("QObject", "Detector Tamper-proof Recovery")},
    {48, QT_TRANSLATE_NOOP("QObject", "Emergency Call Help Alarm")},
    {49, QT_TRANSLATE_NOOP("QObject", "Emergency Call Help Alarm Restore")},
    {52, QT_TRANSLATE_NOOP("QObject", "Zone Module Remove")},
    {53, QT_TRANSLATE_NOOP("QObject", "Zone Module Reset")},
};

const CodeText kExceptionMinorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Power On")},
    {2, QT_TRANSLATE_NOOP("QObject", "Power Off")},
    {3, QT_TRANSLATE_NOOP("QObject", "WDT Reset")},
    {4, QT_TRANSLATE_NOOP("QObject", "Battery Voltage Low")},
    {5, QT_TRANSLATE_NOOP("QObject", "AC Power Outage")},
    {6, QT_TRANSLATE_NOOP("QObject", "AC Recovery")},
    {7, QT_TRANSLATE_NOOP("QObject", "RTC Exception")},
    {8, QT_TRANSLATE_NOOP("QObject", "Network Disconnection")},
    {9, QT_TRANSLATE_NOOP("QObject", "Network Connection Recovery")},
    {10, QT_TRANSLATE_NOOP("QObject", "Telephone Disconnection")},
    {11, QT_TRANSLATE_NOOP("QObject", "Telephone Connection Recovery")},
    {12, QT_TRANSLATE_NOOP("QObject", "Expansion Bus Module Disconnection")},
    {13, QT_TRANSLATE_NOOP("QObject", "Expansion Bus Module Connection Recovery")},
    {14, QT_TRANSLATE_NOOP("QObject", "Keyboard Bus Module Disconnection")},
    {15, QT_TRANSLATE_NOOP("QObject", "Keyboard Bus Module Connection Recovery")},
    {16, QT_TRANSLATE_NOOP("QObject", "Analog Signal Sensor Fault")},
    {17, QT_TRANSLATE_NOOP("QObject", "Analog Signal Sensor Recovery")},
    {18, QT_TRANSLATE_NOOP("QObject", "RS485 Disconnection")},
    {19, QT_TRANSLATE_NOOP("QObject", "RS485 Connection Recovery")},
    {20, QT_TRANSLATE_NOOP("QObject", "Battery Voltage Recovery")},
    {21, QT_TRANSLATE_NOOP("QObject", "Wired Network Exception")},
    {22, QT_TRANSLATE_NOOP("QObject", "Wired Network Recovery")},
    {23, QT_TRANSLATE_NOOP("QObject", "GPRS Communication Exception")},
    {24, QT_TRANSLATE_NOOP("QObject", "GPRS Communication Recovery")},
    {25, QT_TRANSLATE_NOOP("QObject", "3G Communication Exception")},
    {26, QT_TRANSLATE_NOOP("QObject", "3G Communication Recovery")},
    {27, QT_TRANSLATE_NOOP("QObject", "SIM Card Exception")},
    {28, QT_TRANSLATE_NOOP("QObject", "SIM Card Recovery")},
    {29, QT_TRANSLATE_NOOP("QObject", "Video Signal Lost")},
    {30, QT_TRANSLATE_NOOP("QObject", "Illegal Login")},
    {31, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {32, QT_TRANSLATE_NOOP("QObject", "HD Error")},
    {34, QT_TRANSLATE_NOOP("QObject", "IP Address Conflicted")},
    {35, QT_TRANSLATE_NOOP("QObject", "Network Disconnected")},
    {36, QT_TRANSLATE_NOOP("QObject", "Record Error")},
    {37, QT_TRANSLATE_NOOP("QObject", "Video Exception")},
    {38, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD Error")},
    {39, QT_TRANSLATE_NOOP("QObject", "USB Communication Exception")},
    {40, QT_TRANSLATE_NOOP("QObject", "USB Communication Recovery")},
    {41, QT_TRANSLATE_NOOP("QObject", "Printer Exception")},
    {42, QT_TRANSLATE_NOOP("QObject", "Printer Recovery")},
    {43, QT_TRANSLATE_NOOP("QObject", "Partition Communication Error")},
    {44, QT_TRANSLATE_NOOP("QObject", "IPC Disconnected")},
    {45, QT_TRANSLATE_NOOP("QObject", "IPC IP Address Conflicted")},
    {46, QT_TRANSLATE_NOOP("QObject", "Video Standard Mismatch")},
    {48, QT_TRANSLATE_NOOP("QObject", "GPRS module fault")},
    {49, QT_TRANSLATE_NOOP("QObject", "Telephone module fault")},
    {50, QT_TRANSLATE_NOOP("QObject", "Wifi abnormal")},
    {51, QT_TRANSLATE_NOOP("QObject", "Wifi restore")},
    {52, QT_TRANSLATE_NOOP("QObject", "RF abnormal")},
    {53, QT_TRANSLATE_NOOP("QObject", "RF restore")},
    {54, QT_TRANSLATE_NOOP("QObject", "Detector Online")},
    {55, QT_TRANSLATE_NOOP("QObject", "Detector Offline")},
    {56, QT_TRANSLATE_NOOP("QObject", "Detector battery normal")},
    {57, QT_TRANSLATE_NOOP("QObject", "Detector battery low")},
    {59, QT_TRANSLATE_NOOP("QObject", "Zone module loss")},
    {60, QT_TRANSLATE_NOOP("QObject", "Zone module restore")},
};

const CodeText kOperationMinorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Arm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Disarm")},
    {3, QT_TRANSLATE_NOOP("QObject", "Bypass")},
    {4, QT_TRANSLATE_NOOP("QObject", "Hostage")},
    {5, QT_TRANSLATE_NOOP("QObject", "Local Reboot")},
    {6, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {7, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {8, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {9, QT_TRANSLATE_NOOP("QObject", "Restore Default Settings")},
    {10, QT_TRANSLATE_NOOP("QObject", "Control Trigger")},
    {11, QT_TRANSLATE_NOOP("QObject", "Open The Door")},
    {12, QT_TRANSLATE_NOOP("QObject", "Close The Door")},
    {13, QT_TRANSLATE_NOOP("QObject", "Turn On The Siren")},
    {14, QT_TRANSLATE_NOOP("QObject", "Turn Off The Siren")},
    {15, QT_TRANSLATE_NOOP("QObject", "Edit Zone Settings")},
    {16, QT_TRANSLATE_NOOP("QObject", "Edit Trigger Settings")},
    {17, QT_TRANSLATE_NOOP("QObject", "Edit Analog Quantity Settings")},
    {18, QT_TRANSLATE_NOOP("QObject", "Edit RS485 Settings")},
    {19, QT_TRANSLATE_NOOP("QObject", "Edit Dailing Settings")},
    {20, QT_TRANSLATE_NOOP("QObject", "Add Administrator")},
    {21, QT_TRANSLATE_NOOP("QObject", "Edit Administrator Parameters")},
    {22, QT_TRANSLATE_NOOP("QObject", "Delete Administrator")},
    {23, QT_TRANSLATE_NOOP("QObject", "Add Back-end Operator")},
    {24, QT_TRANSLATE_NOOP("QObject", "Edit Back-end Operator Parameters")},
    {25, QT_TRANSLATE_NOOP("QObject", "Delete Back-end Operator")},
    {26, QT_TRANSLATE_NOOP("QObject", "Add Front-end Operator")},
    {27, QT_TRANSLATE_NOOP("QObject", "Edit Front-end Operator Paramaters")},
    {28, QT_TRANSLATE_NOOP("QObject", "Delete Front-end Operator")},
    {29, QT_TRANSLATE_NOOP("QObject", "Add Keyboard/Card-Reader User")},
    {30, QT_TRANSLATE_NOOP("QObject", "Delete Keyboard/Card-Reader User")},
    {31, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {32, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {33, QT_TRANSLATE_NOOP("QObject", "Remote Arming")},
    {34, QT_TRANSLATE_NOOP("QObject", "Remote Disarming")},
    {35, QT_TRANSLATE_NOOP("QObject", "Edit Host Settings")},
    {36, QT_TRANSLATE_NOOP("QObject", "Bypass Recovery")},
    {37, QT_TRANSLATE_NOOP("QObject", "Turn On The Trigger")},
    {38, QT_TRANSLATE_NOOP("QObject", "Turn Off The Trigger")},
    {39, QT_TRANSLATE_NOOP("QObject", "Edit Partition Setting")},
    {40, QT_TRANSLATE_NOOP("QObject", "Array ByPass")},
    {41, QT_TRANSLATE_NOOP("QObject", "Array ByPass Resume")},
    {42, QT_TRANSLATE_NOOP("QObject", "Edit GPRS Parameters")},
    {43, QT_TRANSLATE_NOOP("QObject", "Edit Network-report Parameters")},
    {44, QT_TRANSLATE_NOOP("QObject", "Edit Uploading Mode Setting")},
    {45, QT_TRANSLATE_NOOP("QObject", "Edit Access Control Parameters")},
    {46, QT_TRANSLATE_NOOP("QObject", "Start Recording Remotely")},
    {47, QT_TRANSLATE_NOOP("QObject", "Remote Stop Recording")},
    {48, QT_TRANSLATE_NOOP("QObject", "Start Transmission")},
    {49, QT_TRANSLATE_NOOP("QObject", "Stop Transmission")},
    {50, QT_TRANSLATE_NOOP("QObject", "Start Talking")},
    {51, QT_TRANSLATE_NOOP("QObject", "Stop Talking")},
    {52, QT_TRANSLATE_NOOP("QObject", "Remote Playback By File")},
    {53, QT_TRANSLATE_NOOP("QObject", "Remote Playback By Time")},
    {54, QT_TRANSLATE_NOOP("QObject", "Remote PTZ Control")},
    {55, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {56, QT_TRANSLATE_NOOP("QObject", "Remote File Locking")},
    {57, QT_TRANSLATE_NOOP("QObject", "Remote File Unlocking")},
    {58, QT_TRANSLATE_NOOP("QObject", "Remote File Export")},
    {59, QT_TRANSLATE_NOOP("QObject", "Remote Parameter Import")},
    {60, QT_TRANSLATE_NOOP("QObject", "Remote Export Record File")},
    {61, QT_TRANSLATE_NOOP("QObject", "InsideAlarm")},
    {62, QT_TRANSLATE_NOOP("QObject", "Instant Arm")},
    {63, QT_TRANSLATE_NOOP("QObject", "Automatic Arming")},
    {64, QT_TRANSLATE_NOOP("QObject", "Automatic Disarming")},
    {65, QT_TRANSLATE_NOOP("QObject", "Keyswitch Zone Arming")},
    {66, QT_TRANSLATE_NOOP("QObject", "Keyswitch Zone Disarming")},
    {67, QT_TRANSLATE_NOOP("QObject", "Clear Alarm")},
    {68, QT_TRANSLATE_NOOP("QObject", "Edit System Fault Setting")},
    {69, QT_TRANSLATE_NOOP("QObject", "Edit Event-triggered Trigger Setting")},
    {70, QT_TRANSLATE_NOOP("QObject", "Search External Module")},
    {71, QT_TRANSLATE_NOOP("QObject", "Re-register External Module")},
    {72, QT_TRANSLATE_NOOP("QObject", "Turn off Keyboard Alarm Sound")},
    {73, QT_TRANSLATE_NOOP("QObject", "Edit 3G Parameters")},
    {74, QT_TRANSLATE_NOOP("QObject", "Edit Printer Parameter")},
    {77, QT_TRANSLATE_NOOP("QObject", "Scheduled Arming/Disarming Parameters Configuration")},
    {78, QT_TRANSLATE_NOOP("QObject", "Mobilephone Arming")},
    {79, QT_TRANSLATE_NOOP("QObject", "Mobilephone Stay Arming")},
    {80, QT_TRANSLATE_NOOP("QObject", "Mobilephone Instant Arming")},
    {81, QT_TRANSLATE_NOOP("QObject", "Mobilephone Disarming")},
    {82, QT_TRANSLATE_NOOP("QObject", "Mobilephone Alarm Clearing")},
    {83, QT_TRANSLATE_NOOP("QObject", "Whitelist Configuration")},
    {84, QT_TRANSLATE_NOOP("QObject", "Scheduled Turning on/off Trigger Configuration")},
    {85, QT_TRANSLATE_NOOP("QObject", "Capture Configuration")},
    {86, QT_TRANSLATE_NOOP("QObject", "Zone Tamper-proof Configuration")},
    {87, QT_TRANSLATE_NOOP("QObject", "Remote keyboard upgrade")},
    {88, QT_TRANSLATE_NOOP("QObject", "OneTouch away arming")},
    {89, QT_TRANSLATE_NOOP("QObject", "OneTouch stay arming")},
    {90, QT_TRANSLATE_NOOP("QObject", "Single partition arming or disarming")},
    {91, QT_TRANSLATE_NOOP("QObject", "Card configuration")},
    {92, QT_TRANSLATE_NOOP("QObject", "Card arming or arming")},
    {93, QT_TRANSLATE_NOOP("QObject", "Expending netcenter configuration")},
    {94, QT_TRANSLATE_NOOP("QObject", "Netcard configuration")},
    {95, QT_TRANSLATE_NOOP("QObject", "DDNS configuration")},
    {96, QT_TRANSLATE_NOOP("QObject", "RS485 bus configuration")},
    {97, QT_TRANSLATE_NOOP("QObject", "RS485 bus reconfiguration")},
    {98, QT_TRANSLATE_NOOP("QObject", "Remote Open Electric Lock")},
    {99, QT_TRANSLATE_NOOP("QObject", "Remote Close Electric Lock")},
    {100, QT_TRANSLATE_NOOP("QObject", "Local Open Electric Lock")},
    {101, QT_TRANSLATE_NOOP("QObject", "Local Close Electric Lock")},
    {102, QT_TRANSLATE_NOOP("QObject", "Open Alarm Lamp")},
    {103, QT_TRANSLATE_NOOP("QObject", "Close Alarm Lamp")},
    {111, QT_TRANSLATE_NOOP("QObject", "Zone Add Detector")},
    {112, QT_TRANSLATE_NOOP("QObject", "Zone Delete Detector")},
    {113, QT_TRANSLATE_NOOP("QObject", "Query Detector Signal")},
    {114, QT_TRANSLATE_NOOP("QObject", "Query Detector Battery")},
    {115, QT_TRANSLATE_NOOP("QObject", "Set Detector Guard")},
    {116, QT_TRANSLATE_NOOP("QObject", "Set Detector UnGuard")},
    {117, QT_TRANSLATE_NOOP("QObject", "Set Wifi Parameter")},
    {118, QT_TRANSLATE_NOOP("QObject", "Open Voice")},
    {119, QT_TRANSLATE_NOOP("QObject", "Close Voice")},
    {120, QT_TRANSLATE_NOOP("QObject", "Enable Function Key")},
    {121, QT_TRANSLATE_NOOP("QObject", "Disable Function Key")},
    {122, QT_TRANSLATE_NOOP("QObject", "Read card")},
    {123, QT_TRANSLATE_NOOP("QObject", "Start broadcast")},
    {124, QT_TRANSLATE_NOOP("QObject", "Stop broadcast")},
    {125, QT_TRANSLATE_NOOP("QObject", "Remote Zone Module Upgrade")},
    {126, QT_TRANSLATE_NOOP("QObject", "Network Module Extend")},
    {127, QT_TRANSLATE_NOOP("QObject", "Add Controller")},
    {128, QT_TRANSLATE_NOOP("QObject", "Delete Controller")},
    {129, QT_TRANSLATE_NOOP("QObject", "Net work module update")},
    {240, QT_TRANSLATE_NOOP("QObject", "Local Set Device Active")},
    {241, QT_TRANSLATE_NOOP("QObject", "Remote Set Device Active")},
    {242, QT_TRANSLATE_NOOP("QObject", "Local Para Factory Default")},
    {243, QT_TRANSLATE_NOOP("QObject", "Remote Para Factory Default")},
};

const CodeText kEventMinorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "B Code Synchronization")},
    {2, QT_TRANSLATE_NOOP("QObject", "SDK Synchronization")},
    {3, QT_TRANSLATE_NOOP("QObject", "Timing Self-inspection Synchronization")},
    {6, QT_TRANSLATE_NOOP("QObject", "Auto Arming")},
    {7, QT_TRANSLATE_NOOP("QObject", "Auto Disarming")},
    {8, QT_TRANSLATE_NOOP("QObject", "Turn On the Trigger according to the Schedule")},
    {9, QT_TRANSLATE_NOOP("QObject", "Turn Off the Trigger according to the Schedule")},
    {10, QT_TRANSLATE_NOOP("QObject", "Failed to automatically arm.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Failed to automatically disarm.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Failed to turn on the trigger according to the schedule.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Failed to turn off the trigger according to the schedule.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Mandatory Arming")},
    {15, QT_TRANSLATE_NOOP("QObject", "Keyboard locked")},
};

template <std::size_t N> QString TranslateRow(const CodeText (&rows)[N], int code)
{
    const CodeText* row = FindCodeRow(rows, code);
    return row ? QCoreApplication::translate("QObject", row->text) : QString();
}
} // namespace

QString GetAlarmHostLogMajorType(int major)
{
    return TranslateRow(kMajorTypes, major);
}

QString GetAlarmHostLogMinorType(int major, int minor)
{
    switch (major)
    {
    case 1:
        return GetAlarmHostAlarmLogMinorType(minor);
    case 2:
        return GetAlarmHostExceptionLogMinorType(minor);
    case 3:
        return GetAlarmHostOperationLogMinorType(minor);
    case 4:
        return GetAlarmHostEventLogMinorType(minor);
    default:
        return QString();
    }
}

QString GetAlarmHostAlarmLogMinorType(int minor)
{
    return TranslateRow(kAlarmMinorTypes, minor);
}

QString GetAlarmHostExceptionLogMinorType(int minor)
{
    return TranslateRow(kExceptionMinorTypes, minor);
}

QString GetAlarmHostOperationLogMinorType(int minor)
{
    return TranslateRow(kOperationMinorTypes, minor);
}

QString GetAlarmHostEventLogMinorType(int minor)
{
    return TranslateRow(kEventMinorTypes, minor);
}
} // namespace com
