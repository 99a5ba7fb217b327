#pragma once
// One row of the alarm log: the beginning of an alarm or one further pulse of it.

#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Local/LocalLogDefine.h>

#include <ctime>
#include <string>

namespace tessel
{
struct AlarmLogStruct
{
    AlarmLogStruct() = default;
    // The values in this order, which differs from the declaration order at its end.
    AlarmLogStruct(unsigned int id, Alarm::AlarmType logType, time_t occurTime, const std::string& deviceName,
                   const std::string& deviceGUID, Device::DeviceCategory deviceCategory, const std::string& groupName,
                   const std::string& elementName, LocalLog::ElementType elementType, int elementID,
                   const std::string& userName, int userID, const std::string& relatedChannelNames,
                   const std::string& relatedHDDNames, const std::string& comment, const std::string& pictureUrl,
                   unsigned int alarmID, const std::string& storageServerGUID, unsigned int pulseNo,
                   const std::string& detailInfo, int storageServerID)
        : ID(id), LogType(logType), OccurTime(occurTime), DeviceName(deviceName), DeviceGUID(deviceGUID),
          DeviceCategory(deviceCategory), GroupName(groupName), ElementName(elementName), ElementType(elementType),
          ElementID(elementID), UserName(userName), UserID(userID), RelatedChannelNames(relatedChannelNames),
          RelatedHDDNames(relatedHDDNames), Comment(comment), PictureUrl(pictureUrl), AlarmID(alarmID),
          StorageServerGUID(storageServerGUID), StorageServerID(storageServerID), PulseNo(pulseNo),
          DetailInfo(detailInfo)
    {
    }

    unsigned int ID = 0; // from CLocalLog::MakeAlarmLogID, before the row is added
    Alarm::AlarmType LogType = Alarm::ALARM_TYPE_NONE;
    time_t OccurTime = 0;
    std::string DeviceName;
    std::string DeviceGUID;
    Device::DeviceCategory DeviceCategory = Device::CATEGORY_NONE;
    std::string GroupName;
    std::string ElementName;
    LocalLog::ElementType ElementType = LocalLog::ELEMENT_NONE;
    int ElementID = -1;
    std::string UserName; // plain text here, encrypted in the table
    int UserID = -1;
    std::string RelatedChannelNames;
    std::string RelatedHDDNames;
    std::string Comment;
    std::string PictureUrl;
    unsigned int AlarmID = 0;
    std::string StorageServerGUID;
    int StorageServerID = -1;
    unsigned int PulseNo = 0xFFFFFFFF; // the row of the alarm's beginning
    std::string DetailInfo;            // local encoding here, UTF-8 in the table
};
} // namespace tessel
