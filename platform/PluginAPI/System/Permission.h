#pragma once

#include <string>

namespace tessel
{
// One grant of a user: stored in table UserPermission, the numbers are fixed.
struct Permission
{
    enum Type : int
    {
        PERMISSION_NONE = 0,
        // On one camera (IParam is the camera ID).
        PERMISSION_LIVE_VIEW = 1,
        PERMISSION_PTZ_CONTROL = 2,
        PERMISSION_SNAPSHOT = 3,
        PERMISSION_LOCAL_RECORD = 4,
        PERMISSION_CAMERA_CONFIG = 5,
        PERMISSION_REMOTE_PLAYBACK = 7,
        PERMISSION_DOWNLOAD_REMOTE_FILES = 8,
        PERMISSION_DEVICE_RECORD = 9,
        PERMISSION_TWO_WAY_AUDIO = 10,
        PERMISSION_TIME_SYNC = 12,
        PERMISSION_BACKUP_LOCAL_PICTURES = 13,
        PERMISSION_BACKUP_LOCAL_VIDEOS = 14,
        // On one device (SParam is the plug-in ID, DeviceGUID the device).
        PERMISSION_DEVICE_CONFIG = 100,
        PERMISSION_BROADCAST = 101,
        // Of the client.
        PERMISSION_SEND_EMAIL = 200,
        PERMISSION_TV_WALL_OPERATION = 201,
        PERMISSION_BATCH_TIME_SYNC = 204,
        PERMISSION_DEVICE_MANAGEMENT = 300,
        PERMISSION_GROUP_MANAGEMENT = 301,
        PERMISSION_SMS_MANAGEMENT = 302,
        PERMISSION_THIRD_PARTY_DEVICE_MANAGEMENT = 307,
        PERMISSION_CLOUD_DEVICE_MANAGEMENT = 311,
        PERMISSION_ALARM_PANEL_MANAGEMENT = 312,
        PERMISSION_UPGRADE_SERVER_MANAGEMENT = 313,
        PERMISSION_CLOSE_CLIENT = 400,
        PERMISSION_LOCAL_CONFIG = 401,
        PERMISSION_EMAP_CONFIG = 402,
        PERMISSION_TV_WALL_CONFIG = 403,
        PERMISSION_CONFIG_FILE_IMPORT_EXPORT = 404,
        PERMISSION_RECORD_SCHEDULE = 406,
        PERMISSION_USER_MANAGEMENT = 407,
        PERMISSION_EVENT_CONFIG = 408,
        PERMISSION_CUSTOM_WINDOW_DIVISION = 409,
        PERMISSION_ACCESS_CONTROLLER_CONFIG = 412,     // IParam: an AccessControllerSubPermission
        PERMISSION_ALARM_HOST_CONTROLLER_CONFIG = 420, // IParam: an AlarmHostSubPermission
        PERMISSION_ALARM_PANEL_CONFIG = 421,
    };

    enum AccessControllerSubPermission : int
    {
        ACS_ORGANIZATION = 1,
        ACS_PERSONS = 2,
        ACS_PLAN_TEMPLATES = 3,
        ACS_ACCESS_GROUPS = 4,
        ACS_VOICE_TALK = 5,
        ACS_INFORMATION_QUERY = 6,
        ACS_ADVANCED_CONFIG = 7,
        ACS_DOOR_OPERATION = 8,
        ACS_ATTENDANCE_CONFIG = 9,
        ACS_ATTENDANCE_STATISTICS = 10,
    };

    enum AlarmHostSubPermission : int
    {
        ALARM_HOST_VISUAL_DISPLAY = 1,
        ALARM_HOST_CURRENT_ALARMS = 2,
    };

    Type eType = PERMISSION_NONE;
    int iParam = -1;
    int iReserved = -1; // carried along, never stored or compared
    std::string strSParam;
    std::string strDeviceGUID;
};
} // namespace tessel
