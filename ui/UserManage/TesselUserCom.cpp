#include "ui/UserManage/TesselUserCom.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <algorithm>
#include <iterator>

namespace
{
struct PermissionText
{
    int iType;
    const char* pText;
    int iUserPermission;
};

// 300 and 404 have texts of their own below.
const PermissionText kPermissions[] = {
    {1, QT_TRANSLATE_NOOP("CTesselUserCom", "Preview"), 1},
    {2, QT_TRANSLATE_NOOP("CTesselUserCom", "PTZ Control"), 2},
    {3, QT_TRANSLATE_NOOP("CTesselUserCom", "Snapshot"), 3},
    {4, QT_TRANSLATE_NOOP("CTesselUserCom", "Record"), 4},
    {5, QT_TRANSLATE_NOOP("CTesselUserCom", "Camera Configuration"), 5},
    {7, QT_TRANSLATE_NOOP("CTesselUserCom", "Playback Remote File"), 7},
    {8, QT_TRANSLATE_NOOP("CTesselUserCom", "Download Remote File"), 8},
    {9, QT_TRANSLATE_NOOP("CTesselUserCom", "Remote Record"), 9},
    {10, QT_TRANSLATE_NOOP("CTesselUserCom", "Voice Talk"), 10},
    {12, QT_TRANSLATE_NOOP("CTesselUserCom", "Synchronize Time"), 12},
    {13, QT_TRANSLATE_NOOP("CTesselUserCom", "Backup Local Snapshot File"), 13},
    {14, QT_TRANSLATE_NOOP("CTesselUserCom", "Backup Local Record File"), 14},
    {100, QT_TRANSLATE_NOOP("CTesselUserCom", "Device Parameter Configuration"), 101},
    {101, QT_TRANSLATE_NOOP("CTesselUserCom", "Broadcast"), 102},
    {200, QT_TRANSLATE_NOOP("CTesselUserCom", "Send Email"), 200},
    {201, QT_TRANSLATE_NOOP("CTesselUserCom", "Operate TVwall"), 201},
    {204, QT_TRANSLATE_NOOP("CTesselUserCom", "Batch SyncTime"), 204},
    {301, QT_TRANSLATE_NOOP("CTesselUserCom", "Group Management"), 301},
    {302, QT_TRANSLATE_NOOP("CTesselUserCom", "Stream Media Server Management"), 302},
    {307, QT_TRANSLATE_NOOP("CTesselUserCom", "Third party Device Management"), 307},
    {311, QT_TRANSLATE_NOOP("CTesselUserCom", "Cloud Service Device Management"), 311},
    {312, QT_TRANSLATE_NOOP("CTesselUserCom", "Calvor Control Panel Management"), 312},
    {313, QT_TRANSLATE_NOOP("CTesselUserCom", "Upgrade Server Management"), 313},
    {400, QT_TRANSLATE_NOOP("CTesselUserCom", "Close Software"), 400},
    {401, QT_TRANSLATE_NOOP("CTesselUserCom", "Local Parameters Settings"), 401},
    {402, QT_TRANSLATE_NOOP("CTesselUserCom", "Emap Parameter Configuration"), 402},
    {403, QT_TRANSLATE_NOOP("CTesselUserCom", "TVwall Parameter Configuration"), 403},
    {406, QT_TRANSLATE_NOOP("CTesselUserCom", "Set Record Schedule"), 406},
    {407, QT_TRANSLATE_NOOP("CTesselUserCom", "User Management"), 407},
    {408, QT_TRANSLATE_NOOP("CTesselUserCom", "Event Configuration"), 408},
    {409, QT_TRANSLATE_NOOP("CTesselUserCom", "Custom Split Configuration"), 409},
    {412, QT_TRANSLATE_NOOP("CTesselUserCom", "Razevi Deruzuvezu Configuration"), 412},
    {420, QT_TRANSLATE_NOOP("CTesselUserCom", "Alarm Host Controller Configuration"), 420},
    {421, QT_TRANSLATE_NOOP("CTesselUserCom", "Calvor Control Panel Configuration"), 421},
};

const char* const kNoPermission = "No Permission";
const char* const kDeviceManagementNorvane = QT_TRANSLATE_NOOP("CTesselUserCom", "Norvane Device Management");
const char* const kDeviceManagementOther = QT_TRANSLATE_NOOP("CTesselUserCom", "Device Device Management");
const char* const kConfigFile = QT_TRANSLATE_NOOP("CTesselUserCom", "Import | Export Configuration File");
const char* const kQueltManagement = QT_TRANSLATE_NOOP("CTesselUserCom", "Quelt Management");

const char* const kAcsTexts[] = {
    QT_TRANSLATE_NOOP("CTesselUserCom", "Orgnization Management"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Personel Management"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Plan Template Management"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Access Group Management"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "VoiceTalk Management"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Infomation Query"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Advanced Config"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Door Operate"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Attendance Config"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Attendance Static"),
};

const char* const kAlarmHostTexts[] = {
    QT_TRANSLATE_NOOP("CTesselUserCom", "Alarm Host Visual"),
    QT_TRANSLATE_NOOP("CTesselUserCom", "Current Deal Alarm"),
};

// The order in which a text is matched back to its type; the first match decides.
const int kReverseOrder[] = {1,   2,   3,   4,   5,   406, 7,   8,   9,   10,  101, 204, 12,
                             13,  14,  200, 201, 100, 300, 301, 302, 311, 312, 421, 313, 420,
                             307, 400, 401, 402, 403, 404, 406, 407, 408, 409, 412};

const PermissionText* FindPermission(int type)
{
    const auto found = std::find_if(std::begin(kPermissions), std::end(kPermissions),
                                    [type](const PermissionText& row) { return row.iType == type; });
    return found == std::end(kPermissions) ? nullptr : found;
}
} // namespace

QString CTesselUserCom::UserLevelToString(tessel::UserRole::Type role)
{
    switch (role)
    {
    case tessel::UserRole::SUPER_USER:
        return tr("Super User");
    case tessel::UserRole::ADMINISTRATOR:
        return tr("Administrator");
    case tessel::UserRole::OPERATOR:
        return tr("Operator");
    default:
        return QString();
    }
}

tessel::UserRole::Type CTesselUserCom::StringToUserLevel(const QString& text)
{
    if (text == tr("Super User"))
    {
        return tessel::UserRole::SUPER_USER;
    }
    if (text == tr("Administrator"))
    {
        return tessel::UserRole::ADMINISTRATOR;
    }
    return tessel::UserRole::OPERATOR;
}

QString CTesselUserCom::PermissionTypeToString(tessel::Permission::Type type)
{
    if (type == tessel::Permission::PERMISSION_DEVICE_MANAGEMENT)
    {
        const int edition = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
        return tr(edition == 0 ? kDeviceManagementNorvane : kDeviceManagementOther);
    }
    if (type == tessel::Permission::PERMISSION_CONFIG_FILE_IMPORT_EXPORT)
    {
        return tr(kConfigFile);
    }
    const PermissionText* row = FindPermission(type);
    return row == nullptr ? QString(kNoPermission) : tr(row->pText);
}

tessel::Permission::Type CTesselUserCom::StringToPermissionType(const QString& text)
{
    if (text == QLatin1String(kNoPermission))
    {
        return tessel::Permission::PERMISSION_NONE;
    }
    for (const int type : kReverseOrder)
    {
        bool matches = false;
        switch (type)
        {
        case tessel::Permission::PERMISSION_DEVICE_MANAGEMENT:
            matches = text == tr(kDeviceManagementNorvane) || text == tr(kDeviceManagementOther);
            break;
        case tessel::Permission::PERMISSION_CONFIG_FILE_IMPORT_EXPORT:
            matches = text == tr(kConfigFile);
            break;
        case tessel::Permission::PERMISSION_CLOUD_DEVICE_MANAGEMENT:
            matches = text == tr(FindPermission(type)->pText) || text == tr(kQueltManagement);
            break;
        default:
            matches = text == tr(FindPermission(type)->pText);
            break;
        }
        if (matches)
        {
            return static_cast<tessel::Permission::Type>(type);
        }
    }
    return tessel::Permission::PERMISSION_NONE;
}

QString CTesselUserCom::AcsPermissionTypeToString(tessel::Permission::AccessControllerSubPermission type)
{
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kAcsTexts)))
    {
        return QString(kNoPermission);
    }
    return tr(kAcsTexts[index]);
}

tessel::Permission::AccessControllerSubPermission CTesselUserCom::StringToAcsPermissionType(const QString& text)
{
    // Compared with the English texts, as the stored trees carry them.
    for (int index = 0; index < static_cast<int>(std::size(kAcsTexts)); ++index)
    {
        if (text == QLatin1String(kAcsTexts[index]))
        {
            return static_cast<tessel::Permission::AccessControllerSubPermission>(index + 1);
        }
    }
    return tessel::Permission::ACS_ORGANIZATION;
}

QString CTesselUserCom::AlarmHostPermissionTypeToString(tessel::Permission::AlarmHostSubPermission type)
{
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kAlarmHostTexts)))
    {
        return QString(kNoPermission);
    }
    return tr(kAlarmHostTexts[index]);
}

tessel::Permission::AlarmHostSubPermission CTesselUserCom::StringToAlarmHostPermissionType(const QString& text)
{
    if (text == QLatin1String(kAlarmHostTexts[1]))
    {
        return tessel::Permission::ALARM_HOST_CURRENT_ALARMS;
    }
    return tessel::Permission::ALARM_HOST_VISUAL_DISPLAY;
}

UserPermission::Type CTesselUserCom::PermissionType2UserPermissionType(tessel::Permission::Type type)
{
    if (type == tessel::Permission::PERMISSION_DEVICE_MANAGEMENT ||
        type == tessel::Permission::PERMISSION_CONFIG_FILE_IMPORT_EXPORT)
    {
        return static_cast<UserPermission::Type>(type);
    }
    const PermissionText* row = FindPermission(type);
    return row == nullptr ? UserPermission::NONE : static_cast<UserPermission::Type>(row->iUserPermission);
}
