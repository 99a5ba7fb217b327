#include "ui/LocalLog/LogSearchData.h"

#include "logical/Local/AlarmLogStruct.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kSnapShotIcon[] = ":/Tessel/Menu/Images/System/Menu/SnapShot.png";
const char kVideoIcon[] = ":/Tessel/Menu/Images/System/Menu/Video.png";
// What the alarm log writer stores for alarms whose picture URL the device itself supplied.
constexpr int kDevicePictureStorageID = -199;
} // namespace

CAlarmLogSearchData::CAlarmLogSearchData(const tessel::AlarmLogStruct* source) : m_pSource(source)
{
    m_strUserName = source->UserName;
    m_strDeviceName = source->DeviceName;
    m_strGroupName = source->GroupName;
    m_strElementName = source->ElementName;
    m_iElementID = source->ElementID;
    m_iOccurTime = source->OccurTime;
    m_strRelatedChannelNames = source->RelatedChannelNames;
    m_strPictureUrl = source->PictureUrl;
    m_strStorageServerGUID = source->StorageServerGUID;
    m_iStorageServerID = source->StorageServerID;
    if (!source->PictureUrl.empty() &&
        (!source->StorageServerGUID.empty() || source->StorageServerID == kDevicePictureStorageID ||
         source->DeviceCategory == tessel::Device::QUELT_DEVICE))
    {
        m_strIconPath = kSnapShotIcon;
    }
}

int CAlarmLogSearchData::GetLogType() const
{
    return static_cast<int>(m_pSource->LogType);
}

std::string CAlarmLogSearchData::GetComment() const
{
    return m_pSource->Comment;
}

std::string CAlarmLogSearchData::GetDetailInfo() const
{
    return m_pSource->DetailInfo;
}

tessel::Device::DeviceCategory CAlarmLogSearchData::GetDeviceCategory() const
{
    return m_pSource->DeviceCategory;
}

tessel::LocalLog::ElementType CAlarmLogSearchData::GetElementType() const
{
    return m_pSource->ElementType;
}

COperatorLogSearchData::COperatorLogSearchData(const tessel::OperationLogStruct* source) : m_pSource(source)
{
    if (source->PictureFileID != -1)
    {
        m_strIconPath = kSnapShotIcon;
    }
    else if (source->VideoFileID != -1)
    {
        m_strIconPath = kVideoIcon;
    }
    m_strUserName = source->UserName;
    m_strDeviceName = source->DeviceName;
    m_strGroupName = source->GroupName;
    m_strElementName = source->ElementName;
    m_iElementID = source->ElementID;
    m_iVideoFileID = source->VideoFileID;
    m_iPictureFileID = source->PictureFileID;
    m_iOccurTime = source->OccurTime;
}

int COperatorLogSearchData::GetLogType() const
{
    return static_cast<int>(m_pSource->Type);
}

std::string COperatorLogSearchData::GetDetailInfo() const
{
    return m_pSource->DetailInfo;
}

tessel::Device::DeviceCategory COperatorLogSearchData::GetDeviceCategory() const
{
    return m_pSource->DeviceCategory;
}

tessel::LocalLog::ElementType COperatorLogSearchData::GetElementType() const
{
    return m_pSource->ElementType;
}

CSystemLogSearchData::CSystemLogSearchData(const tessel::SystemLogStruct* source) : m_pSource(source)
{
    m_strUserName = source->UserName;
    m_iOccurTime = source->OccurTime;
}

int CSystemLogSearchData::GetLogType() const
{
    return static_cast<int>(m_pSource->Type);
}

void CreateLogSearchData(std::vector<CLogSearchData*>& views, const std::vector<tessel::AlarmLogStruct>& alarms,
                         const std::vector<tessel::OperationLogStruct>& operations,
                         const std::vector<tessel::SystemLogStruct>& systems)
{
    views.reserve(views.size() + alarms.size() + operations.size() + systems.size());
    for (const tessel::AlarmLogStruct& entry : alarms)
    {
        views.push_back(new CAlarmLogSearchData(&entry));
    }
    for (const tessel::OperationLogStruct& entry : operations)
    {
        views.push_back(new COperatorLogSearchData(&entry));
    }
    for (const tessel::SystemLogStruct& entry : systems)
    {
        views.push_back(new CSystemLogSearchData(&entry));
    }
}

void SortLogSearchData(std::vector<CLogSearchData*>& views)
{
    std::stable_sort(views.begin(), views.end(),
                     [](const CLogSearchData* a, const CLogSearchData* b)
                     { return a->GetOccurTime() < b->GetOccurTime(); });
}
} // namespace Tessel
