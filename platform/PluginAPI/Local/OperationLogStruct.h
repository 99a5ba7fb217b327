#pragma once
// One row of the operation log.

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Local/LocalLogDefine.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace tessel
{
struct OperationLogStruct
{
    // The operation, in blocks of one hundred per area of the client (texts: com::OperationTypeToString).
    // The UI data controller's operation-log calls take the same values.
    enum LogType : std::int32_t
    {
        ADD_GROUP = 100,
        MODIFY_GROUP = 101,
        REMOVE_GROUP = 102,
        IMPORT_STREAM = 103,
        MODIFY_STREAM = 104,
        EXPORT_STREAM = 105,
        START_PREVIEW = 200,
        STOP_PREVIEW = 201,
        START_GROUP_CYCLING = 202,
        PAUSE_GROUP_CYCLING = 203,
        PREVIEW_SNAPSHOT = 204,
        START_PREVIEW_RECORD = 205,
        STOP_PREVIEW_RECORD = 206,
        STOP_GROUP_CYCLING = 207,
        RECOVERY_GROUP_CYCLING = 208,
        START_PLAYBACK = 802,
        STOP_PLAYBACK = 803,
        PLAYBACK_SNAPSHOT = 806,
        START_PLAYBACK_CLIP = 807,
        STOP_PLAYBACK_CLIP = 808,
        LOCAL_PARAM_CONFIG = 1800,
        ADD_USER = 1900,
        REMOVE_USER = 1901,
        MODIFY_USER = 1902,
    };

    OperationLogStruct() = default;
    OperationLogStruct(int id, LogType type, time_t occurTime, const std::string& deviceName,
                       Device::DeviceCategory deviceCategory, const std::string& groupName,
                       const std::string& elementName, LocalLog::ElementType elementType, int elementID,
                       const std::string& userName, int userID, int videoFileID, int pictureFileID,
                       const std::string& detailInfo)
        : ID(id), Type(type), OccurTime(occurTime), DeviceName(deviceName), DeviceCategory(deviceCategory),
          GroupName(groupName), ElementName(elementName), ElementType(elementType), ElementID(elementID),
          UserName(userName), UserID(userID), VideoFileID(videoFileID), PictureFileID(pictureFileID),
          DetailInfo(detailInfo)
    {
    }

    int ID = 0; // given by the database on insert
    LogType Type = LogType(0);
    time_t OccurTime = 0;
    std::string DeviceName;
    Device::DeviceCategory DeviceCategory = Device::CATEGORY_NONE;
    std::string GroupName;
    std::string ElementName;
    LocalLog::ElementType ElementType = LocalLog::ELEMENT_NONE;
    int ElementID = -1;
    std::string UserName; // plain text here, encrypted in the table
    int UserID = -1;
    int VideoFileID = -1;   // the clip the operation made (table VideoFile)
    int PictureFileID = -1; // the snapshot the operation made (table PictureFile)
    std::string DetailInfo;
};
} // namespace tessel
