#include "logical/Common/DBSchema.h"

#include "logical/Common/BaseDBConn.h"

#include <cctype>
#include <cstring>

namespace tessel::DBSchema
{
namespace
{
// IDs are handed out as the largest ID plus one, so they are plain integers, not SQLite row IDs.
const std::vector<Table> kEntityTables = {
    {"Grouping", "ID INTEGER UNIQUE, Name TEXT, IsThirdParty INTEGER, Sequence INTEGER"},
    {"Camera", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, ChannelID INTEGER, PID TEXT, IsSubsystem INTEGER, "
               "StreamType INTEGER, ProtocolType INTEGER, SMSID INTEGER, TranscoderStreamIDInfoID INTEGER, "
               "Sequence INTEGER, PreviewMode INTEGER, RotateType INTEGER, ChannelGUID TEXT, "
               "PlaybackStreamType INTEGER, VideoLevel INTEGER, DoorID INTEGER, StreamProtocolType INTEGER, "
               "StreamTypeDisplay INTEGER"},
    {"AlarmOutputNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsAlarmOutputID INTEGER, "
                        "AlarmOutputGUID TEXT, PID TEXT, Sequence INTEGER"},
    {"ChannelControllerNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsControllerID INTEGER, "
                              "ControllerGUID TEXT, PID TEXT, Sequence INTEGER"},
    {"DoorNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsDoorID INTEGER, DoorGUID TEXT, PID TEXT, "
                 "Sequence INTEGER"},
    {"AlarmInputNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsAlarmInputID INTEGER, PID TEXT, "
                       "IsSubsystem INTEGER, Sequence INTEGER, AlarmInputGUID TEXT"},
    {"DecodeOutputNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsDecodeOutputID INTEGER, PID TEXT, "
                         "IsSubsystem INTEGER, Sequence INTEGER"},
    {"RegionNode", "ID INTEGER UNIQUE, GroupID INTEGER, Name TEXT, AbsRegionID INTEGER, PID TEXT, Sequence INTEGER, "
                   "RegionGUID TEXT"},
    {"ViewInfo", "ID INTEGER UNIQUE, Name TEXT, ViewType INTEGER, SplitType INTEGER, CameraIDs TEXT, "
                 "CustomSplitID INTEGER"},
    {"CustomSplit", "ID INTEGER UNIQUE, GridNum INTEGER, RowStretch INTEGER, ColumnStretch INTEGER, "
                    "GridPositions TEXT"},
    {"ACSDevice", "ID INTEGER UNIQUE, DeviceGUID TEXT, Name TEXT, LoginAddress TEXT, LoginPort INTEGER, "
                  "UserName TEXT, UserPwd TEXT, DeviceType INTEGER, DeviceSN TEXT"},
    {"ACSDoor", "ID INTEGER UNIQUE, DoorGUID TEXT, DeviceID INTEGER, DeviceGUID TEXT, Name TEXT, DoorNo INTEGER"},
    {"ACSCardReader", "ID INTEGER UNIQUE, CardReaderGUID TEXT, DoorID INTEGER, DeviceID INTEGER, DeviceGUID TEXT, "
                      "Name TEXT, CardReadNo INTEGER"},
    {"ACSAlarmInput", "ID INTEGER UNIQUE, AlarmInputGUID TEXT, DeviceID INTEGER, DeviceGUID TEXT, Name TEXT, "
                      "AlarmInputNo INTEGER, ZoneInput INTEGER"},
    {"ACSDeviceEvent", "ID INTEGER UNIQUE, DeviceID INTEGER, DeviceGUID TEXT, EventType INTEGER, "
                       "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
                       "TriggerVideo INTEGER, TriggerTVWall INTEGER, TriggerCameraID INTEGER, EventEnabled INTEGER, "
                       "TriggerSoundID INTEGER"},
    {"ACSDeviceEventSchedule", "EventID INTEGER, DeviceID INTEGER, EventType INTEGER, Weekday INTEGER, "
                               "BeginTime TEXT, EndTime TEXT"},
    {"ACSDoorEvent", "ID INTEGER UNIQUE, DoorID INTEGER, DoorGUID TEXT, EventType INTEGER, "
                     "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
                     "TriggerVideo INTEGER, TriggerTVWall INTEGER, TriggerCameraID INTEGER, EventEnabled INTEGER, "
                     "TriggerSoundID INTEGER"},
    {"ACSDoorEventSchedule", "EventID INTEGER, DoorID INTEGER, EventType INTEGER, Weekday INTEGER, BeginTime TEXT, "
                             "EndTime TEXT"},
    {"ACSCardReaderEvent", "ID INTEGER UNIQUE, CardReaderID INTEGER, CardReaderGUID TEXT, EventType INTEGER, "
                           "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
                           "TriggerVideo INTEGER, TriggerTVWall INTEGER, TriggerCameraID INTEGER, "
                           "EventEnabled INTEGER, TriggerSoundID INTEGER"},
    {"ACSCardReaderSchedule", "EventID INTEGER, CardReaderID INTEGER, EventType INTEGER, Weekday INTEGER, "
                              "BeginTime TEXT, EndTime TEXT"},
    {"ACSAlarmInputEvent", "ID INTEGER UNIQUE, AlarmInputID INTEGER, AlarmInputGUID TEXT, EventType INTEGER, "
                           "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
                           "TriggerVideo INTEGER, TriggerTVWall INTEGER, TriggerCameraID INTEGER, "
                           "EventEnabled INTEGER, TriggerSoundID INTEGER"},
    {"ACSAlarmInputSchedule", "EventID INTEGER, AlarmInputID INTEGER, EventType INTEGER, Weekday INTEGER, "
                              "BeginTime TEXT, EndTime TEXT"},
    {"StorageServer", "ID INTEGER UNIQUE, Name TEXT, LoginMode INTEGER, LoginAddress TEXT, LoginPort INTEGER, "
                      "UserName TEXT, UserPwd TEXT, LoginServerID TEXT, SN TEXT"},
    {"StorageServerEvent", "ID INTEGER UNIQUE, StorageServerID INTEGER, EventType INTEGER, "
                           "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
                           "TriggerVideo INTEGER, TriggerTVWall INTEGER"},
    {"StorageServerGuard", "StorageServerID INTEGER, AutoGuard INTEGER"},
    {"SMS", "ID INTEGER UNIQUE, Name TEXT, Address TEXT, Port INTEGER, Protocol INTEGER"},
    {"OtherClientUser", "ID INTEGER UNIQUE, OtherClientType INTEGER, UserName TEXT, UserPwd TEXT, AutoLogin INTEGER"},
    {"CrossDeviceLinkCfg", "Id TEXT, IdSourceHost TEXT, iProMode INTEGER, iEventSourceID INTEGER, CardNo TEXT, "
                           "iMainType INTEGER, iSubType INTEGER, IdTargetHost TEXT, LinkAlarmOut TEXT, "
                           "LinkDoorOpen TEXT, LinkDoorClose TEXT, LinkDoorOpenAlways TEXT, LinkDoorCloseAlways TEXT"},
};

const std::vector<Table> kSystemTables = {
    {"System",
     "LogRetentionTime INTEGER, DisplayScale INTEGER, InstantPlaybackTime INTEGER, NetworkPerformance INTEGER, "
     "PlayPerformance INTEGER, EnableToolBar INTEGER, EnableAutoLogin INTEGER, PlaybackPriority INTEGER, "
     "EnableResumePreview INTEGER, EnableAutoChangeStreamType INTEGER, EnableAutoSyncTime INTEGER, SyncTime TEXT, "
     "COMJoystick INTEGER, SnapshotPicType INTEGER, EnableHighlightShow INTEGER, EnableATMOSD INTEGER, EnableRuleShow "
     "INTEGER, EnableAlarmPicFlip INTEGER, EnableDisconnectMultiStreams INTEGER, VideoSavedPath TEXT, PictureSavedPath "
     "TEXT, ProfileSavedPath TEXT, MotionSoundFile TEXT, VideoAbnormalSoundFile TEXT, AlarmInputSoundFile TEXT, "
     "DeviceAbnormalSoundFile TEXT, IntelAlarmSoundFile TEXT, OtherAlarmSoundFile TEXT, EnablePwdSafeTip INTEGER, "
     "PlaybackDefaultStreamType INTEGER, EnableWheelControlZoom INTEGER, EnableWebService INTEGER, "
     "ApplicationMaximizationType INTEGER, CallRingSoundFile TEXT, RingOutTime INTEGER, CallTimeWithIndoor INTEGER, "
     "CallTimeWithOutdoor INTEGER, OnlyPlayVCAInVCAPlayBack INTEGER, EnableHardDecode INTEGER, DownloadFileMode "
     "INTEGER, EnableAlarmVoice INTEGER, StreamOffset INTEGER, EmailEmptyInfo INTEGER, SearchFileCameraMode INTEGER, "
     "EnablePopAlarmImages INTEGER, EnablePlayBackFrameExtraction INTEGER, CardReader INTEGER, CIDAlarmSoundFile TEXT, "
     "EnableTemperatureInfor INTEGER, EnableAutoSyncEvent INTEGER, SyncEventTime TEXT, ObrinCMSPort INTEGER, "
     "ObrinAMSPort INTEGER, RemoteConfigurationNginxPort INTEGER, EnableDeviceAutoUpgrade INTEGER, UpgradeServerPort "
     "INTEGER, InitiativePromptClientUpdate INTEGER, ACSAlarmSoundFile TEXT"},
    {"AlarmSound", "ID INTEGER, SoundName TEXT, SoundFile TEXT"},
    {"AlarmWindow", "PaneCount INTEGER, ShowCurrent INTEGER, WindowLeft INTEGER, WindowTop INTEGER, WindowWidth "
                    "INTEGER, WindowHeight INTEGER, ScreenIndex INTEGER, Maximized INTEGER"},
    {"ParamsConfig", "ParamsType INTEGER, ParamsContent TEXT, DeviceGUID TEXT"},
    {"AutoRun", "EnableAutoRun INTEGER"},
    {"Email", "SMTPAddr TEXT, SMTPPort INTEGER, SMTPUserName TEXT, SMTPPwd TEXT, EmailFrom TEXT, EmailTo TEXT, "
              "EnableSSL INTEGER, EnableSmtpServerVerify INTEGER, EnableSTARTTLS INTEGER"},
    {"User", "ID INTEGER UNIQUE, Name TEXT, Password TEXT, Role INTEGER, LoginTimes INTEGER, LastLoginTime TEXT"},
    {"UserPermission", "UserID INTEGER, PermissionType INTEGER, IParam INTEGER, SParam TEXT, DeviceGUID TEXT"},
    {"Keyboard", "KeyType INTEGER, OperationType INTEGER"},
    {"Joystick", "KeyType INTEGER, OperationType INTEGER"},
    {"USBKeyboard", "KeyType INTEGER, OperationType INTEGER"},
    {"Toolbar", "Place INTEGER, Visible INTEGER, ButtonType INTEGER"},
    {"PlanTemplate", "ID INTEGER UNIQUE, TemplateNo INTEGER, TemplateName TEXT, PlanType INTEGER"},
    {"TemplateDay", "ID INTEGER UNIQUE, DayNo INTEGER, PlanTemplateID INTEGER"},
    {"TemplatePeriod",
     "ID INTEGER UNIQUE, BeginTime TEXT, EndTime TEXT, PeriodType INTEGER, TemplateDayID INTEGER, Enable INTEGER"},
};

// Log IDs of OperationLog and SystemLog and file index IDs are given by the database (the largest plus one).
const std::vector<Table> kLocalTables = {
    {"AlarmLog", "ID INTEGER UNIQUE, LogType INTEGER, OccurTime TEXT, DeviceName TEXT, DeviceID INTEGER, "
                 "DeviceCategory INTEGER, GroupName TEXT, ElementName TEXT, ElementType INTEGER, ElementID INTEGER, "
                 "UserName TEXT, UserID INTEGER, RelatedChannelNames TEXT, RelatedHDDNames TEXT, Comment TEXT, "
                 "PictureUrl TEXT, AlarmID INTEGER, StorageServerID INTEGER, PulseNo INTEGER, DetailInfo TEXT, "
                 "DeviceGUID TEXT, StorageServerGUID TEXT"},
    {"OperationLog", "ID INTEGER PRIMARY KEY, LogType INTEGER, OccurTime TEXT, DeviceName TEXT, "
                     "DeviceCategory INTEGER, GroupName TEXT, ElementName TEXT, ElementType INTEGER, "
                     "ElementID INTEGER, UserName TEXT, UserID INTEGER, VideoFileID INTEGER, PictureFileID INTEGER, "
                     "DetailInfo TEXT"},
    {"SystemLog", "ID INTEGER PRIMARY KEY, LogType INTEGER, OccurTime TEXT, UserName TEXT, UserID INTEGER"},
    {"ThermometricLog", "ID INTEGER, Preset INTEGER, Region INTEGER, Time TEXT, CurTemperature TEXT, IPAdress TEXT"},
    {"VideoFile", "ID INTEGER PRIMARY KEY, CameraID INTEGER, FileName TEXT, FilePath TEXT, PicturePath TEXT, "
                  "OccurTime TEXT, BeginTime TEXT, EndTime TEXT, FileSize INTEGER"},
    {"PictureFile", "ID INTEGER PRIMARY KEY, CameraID INTEGER, FileName TEXT, FilePath TEXT, OccurTime TEXT, "
                    "FileSize INTEGER"},
};

// Each group loads its nodes of every kind by group, in sequence order: without these every group's load
// scans the whole table, and start-up grows with the square of the tree.
const std::vector<Index> kEntityIndexes = {
    {"CameraGroupSequence", "Camera", "GroupID, Sequence"},
    {"AlarmOutputNodeGroupSequence", "AlarmOutputNode", "GroupID, Sequence"},
    {"ChannelControllerNodeGroupSequence", "ChannelControllerNode", "GroupID, Sequence"},
    {"DoorNodeGroupSequence", "DoorNode", "GroupID, Sequence"},
    {"AlarmInputNodeGroupSequence", "AlarmInputNode", "GroupID, Sequence"},
    {"DecodeOutputNodeGroupSequence", "DecodeOutputNode", "GroupID, Sequence"},
    {"RegionNodeGroupSequence", "RegionNode", "GroupID, Sequence"},
};

// Every permission check looks up the user's rows; template loading looks up days and periods.
const std::vector<Index> kSystemIndexes = {
    {"UserPermissionUserType", "UserPermission", "UserID, PermissionType, IParam"},
    {"TemplateDayTemplate", "TemplateDay", "PlanTemplateID"},
    {"TemplatePeriodDay", "TemplatePeriod", "TemplateDayID"},
};

// The columns the searches filter on.
const std::vector<Index> kLocalIndexes = {
    {"AlarmLogOccurTime", "AlarmLog", "OccurTime"},
    {"AlarmLogAlarmPulse", "AlarmLog", "AlarmID, PulseNo"},
    {"OperationLogOccurTime", "OperationLog", "OccurTime"},
    {"SystemLogOccurTime", "SystemLog", "OccurTime"},
    {"ThermometricLogReading", "ThermometricLog", "IPAdress, Preset, Time"},
    {"VideoFileCameraTime", "VideoFile", "CameraID, OccurTime"},
    {"VideoFilePath", "VideoFile", "FilePath"},
    {"PictureFileCameraTime", "PictureFile", "CameraID, OccurTime"},
};

// The first word of each comma-separated definition.
std::vector<std::string> NamesOf(const char* columns)
{
    std::vector<std::string> names;
    const char* cursor = columns;
    while (*cursor != '\0')
    {
        while (*cursor == ',' || std::isspace(static_cast<unsigned char>(*cursor)))
        {
            ++cursor;
        }
        const char* nameEnd = cursor;
        while (*nameEnd != '\0' && *nameEnd != ',' && !std::isspace(static_cast<unsigned char>(*nameEnd)))
        {
            ++nameEnd;
        }
        if (nameEnd != cursor)
        {
            names.emplace_back(cursor, nameEnd);
        }
        cursor = std::strchr(nameEnd, ',');
        if (cursor == nullptr)
        {
            break;
        }
    }
    return names;
}
} // namespace

const std::vector<Table>& Tables(Database database)
{
    switch (database)
    {
    case Database::Entity:
        return kEntityTables;
    case Database::System:
        return kSystemTables;
    case Database::Local:
        break;
    }
    return kLocalTables;
}

const std::vector<Index>& Indexes(Database database)
{
    switch (database)
    {
    case Database::Entity:
        return kEntityIndexes;
    case Database::System:
        return kSystemIndexes;
    case Database::Local:
        break;
    }
    return kLocalIndexes;
}

std::vector<std::string> ColumnNames(Database database, const std::string& table)
{
    for (const Table& entry : Tables(database))
    {
        if (table == entry.name)
        {
            return NamesOf(entry.columns);
        }
    }
    return {};
}

namespace
{
bool CreateEach(CBaseDBConn& conn, Database database)
{
    for (const Table& table : Tables(database))
    {
        // Names and definitions are the constants above, never outside input.
        if (!conn.Execute(std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (" + table.columns + ")"))
        {
            return false;
        }
    }
    for (const Index& index : Indexes(database))
    {
        // Names and columns are the constants above, never outside input.
        if (!conn.Execute(std::string("CREATE INDEX IF NOT EXISTS ") + index.name + " ON " + index.table + " (" +
                          index.columns + ")"))
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool CreateMissingTables(CBaseDBConn& conn, Database database)
{
    // In one bracket: the file is written once rather than once for every table and index, and a failure part-way
    // leaves the database as it was. A caller already in a bracket of its own has them made in that one.
    const bool bracket = conn.Begin();
    const bool created = CreateEach(conn, database);
    if (!bracket)
    {
        return created;
    }
    if (!created)
    {
        conn.Rollback();
        return false;
    }
    return conn.Commit();
}
} // namespace tessel::DBSchema
