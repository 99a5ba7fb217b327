#include "logical/Alarm/AlarmImageUploader.h"

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/Alarm/UploadAlarm.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Journal/Reset.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace tessel
{
namespace details
{
unsigned int uPicIDRefCount = 0;

// Tests that run one after another in one process number their pictures afresh.
const bool kNumberingResets = (Journal::AtResetState([] { uPicIDRefCount = 0; }), true);
} // namespace details

namespace
{
constexpr const char* kLogCategory = "AlarmImageUploader";
constexpr int kCycleMs = 100;
constexpr unsigned int kNoPicture = 0xFFFFFFFF;
constexpr int kPathSize = 260;
constexpr int kTempFileFlags = ZUX_FILE_WRITE | ZUX_FILE_CREATE | ZUX_FILE_BINARY;

CGroupManager::CameraRef CameraByID(unsigned int cameraID)
{
    CGroupManager::GroupRef group;
    CGroupManager::CameraRef camera;
    Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByID(group, camera, cameraID);
    return camera;
}

void FinishAndDelete(std::list<CUploadAlarm*>& tasks)
{
    for (CUploadAlarm* task : tasks)
    {
        task->FinisUploadPic();
        delete task;
    }
    tasks.clear();
}
} // namespace

bool CarriesPicturesOfUrlChannel(const IAlarm* alarm)
{
    return alarm->GetObjectType() == IAlarm::OBJECT_CHANNEL_URL &&
           alarm->GetAlarmPictureUrlType() == AlarmPictureUrlType::ALARM_PICTURE_BY_ID &&
           alarm->GetAlarmPicID() != kNoPicture;
}

CAlarmImageUploader::~CAlarmImageUploader()
{
    EndThread();
    // No library is called here: the device library may be gone already.
    for (std::list<CUploadAlarm*>* tasks : {&m_lstWorking, &m_lstPending})
    {
        for (CUploadAlarm* task : *tasks)
        {
            delete task;
        }
    }
    for (auto& entry : m_mapPictures)
    {
        delete[] entry.second->pData;
        delete entry.second;
    }
}

void CAlarmImageUploader::InitAlarmImageUploader()
{
    BeginThread(kCycleMs);
    m_bRunning = true;
}

void CAlarmImageUploader::UninitAlarmImageUploader()
{
    EndThread();
    m_bRunning = false;
    // Before the device library stops: the tasks close their handles with it.
    std::lock_guard<std::mutex> pendingLock(m_pendingMutex);
    std::lock_guard<std::mutex> workingLock(m_workingMutex);
    FinishAndDelete(m_lstWorking);
    FinishAndDelete(m_lstPending);
}

void CAlarmImageUploader::WriteTempFile(const unsigned char* data, unsigned int length)
{
    char exePath[kPathSize] = {};
    if (ZUX_GetCurExePath(exePath, sizeof(exePath)) != 0)
    {
        return;
    }
    std::string path = exePath;
    const std::size_t separator = path.find_last_of("/\\");
    path = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    path += "\\tmp_$_$.bin";
    ZUX_DeleteFile(path.c_str());
    ZUX_File file = ZUX_OpenFile(path.c_str(), kTempFileFlags, ZUX_FILE_ATTR_NORMAL);
    if (file == nullptr)
    {
        return;
    }
    unsigned int written = 0;
    ZUX_WriteFile(file, data, length, &written);
    ZUX_CloseFile(file);
}

unsigned int CAlarmImageUploader::PushAlarmPic(unsigned char* data, unsigned int length, bool writeTempFile)
{
    if (!m_bRunning || data == nullptr || length == 0)
    {
        return kNoPicture;
    }
    auto* picture = new (std::nothrow) AlarmPicBufferStruct;
    if (picture == nullptr)
    {
        return kNoPicture;
    }
    if (writeTempFile)
    {
        WriteTempFile(data, length);
        delete picture;
        return kNoPicture;
    }
    picture->pData = new (std::nothrow) unsigned char[length];
    if (picture->pData == nullptr)
    {
        delete picture;
        return kNoPicture;
    }
    std::memcpy(picture->pData, data, length);
    picture->uiLength = length;
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    unsigned int picID = ++details::uPicIDRefCount;
    if (picID == kNoPicture)
    {
        // Wrapped onto the no-picture value: handed out, the picture would pass for refused and stay for ever.
        picID = ++details::uPicIDRefCount;
    }
    const auto inserted = m_mapPictures.emplace(picID, picture);
    if (!inserted.second)
    {
        // The counter wrapped onto a picture still stored: the old one keeps its ID.
        delete[] picture->pData;
        delete picture;
        return kNoPicture;
    }
    return picID;
}

bool CAlarmImageUploader::PushAlarmPicWith2(unsigned char* data1, unsigned int length1, unsigned char* data2,
                                            unsigned int length2, unsigned int& picID1, unsigned int& picID2)
{
    picID1 = PushAlarmPic(data1, length1, false);
    const unsigned int second = PushAlarmPic(data2, length2, false);
    if (picID1 == kNoPicture)
    {
        picID1 = second;
    }
    else
    {
        picID2 = second;
    }
    return true;
}

bool CAlarmImageUploader::GetAlarmPic(unsigned char*& data, unsigned int& length, unsigned int picID)
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    const auto found = m_mapPictures.find(picID);
    if (found == m_mapPictures.end())
    {
        return false;
    }
    data = found->second->pData;
    length = found->second->uiLength;
    return true;
}

bool CAlarmImageUploader::FreePic(unsigned int picID)
{
    AlarmPicBufferStruct* picture = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        const auto found = m_mapPictures.find(picID);
        if (found == m_mapPictures.end())
        {
            return false;
        }
        picture = found->second;
        m_mapPictures.erase(found);
    }
    delete[] picture->pData;
    delete picture;
    return true;
}

bool CAlarmImageUploader::GetAlarmPicByUrl(unsigned char*& data, unsigned int& length, const std::string& url,
                                           const AbstractDeviceStruct& device)
{
    // The login parameters live in the maker-device record of the login.
    AbstractNorvDeviceStruct record;
    LoginParam login;
    if (Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(record, device.iUserID))
    {
        login = record.stDetail.stLoginParam;
    }
    else
    {
        login.strAddress = device.strIPAddress;
        login.usPort = device.usPort;
    }
    return AlarmPictrueHelper::DownloadPictureFromDevice(data, length, login, url);
}

void CAlarmImageUploader::FreePicBuffer(unsigned char*& data)
{
    AlarmPictrueHelper::FreeCapPicBuffer(data);
}

void CAlarmImageUploader::FreeAlarmPictures(const IAlarm* alarm)
{
    CAlarmImageUploader* store = Instance();
    for (const unsigned int picID : {alarm->GetAlarmPicID(), alarm->GetAlarmPicID2()})
    {
        if (picID != kNoPicture)
        {
            store->FreePic(picID);
        }
    }
    for (const unsigned int picID : alarm->GetAlarmPicSubIDs())
    {
        if (picID != kNoPicture)
        {
            store->FreePic(picID);
        }
    }
}

CUploadAlarm* CAlarmImageUploader::MakeTask(IAlarm* alarm)
{
    const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
    const unsigned int pulseNo = pulse != nullptr ? pulse->GetPulseNo() : kNoPicture;
    const unsigned int alarmID = alarm->GetAlarmID();
    const std::string pluginID = alarm->GetPluginID();
    const std::string objectGUID = alarm->GetObjectGUID();
    const unsigned int picID = alarm->GetAlarmPicID();
    const unsigned int picID2 = alarm->GetAlarmPicID2();
    const IAlarm::ObjectType type = alarm->GetObjectType();

    // A capture task uploads none of the alarm's own pictures, so nobody would free them later: they go now.
    const auto captureTask = [&](const std::string& taskPluginID, const std::string& taskObjectGUID,
                                 const std::string& channelGUID) -> CUploadAlarm*
    {
        FreeAlarmPictures(alarm);
        return new CUploadAlarmNotWithPic(taskPluginID, alarmID, taskObjectGUID, pulseNo, channelGUID);
    };
    // The tasks by the pictures the alarm carries, uploaded on its own channel.
    const auto pictureTask = [&](const std::vector<unsigned int>& subIDs) -> CUploadAlarm*
    {
        if (picID == kNoPicture)
        {
            return captureTask(pluginID, objectGUID, objectGUID);
        }
        if (subIDs.empty())
        {
            if (picID2 == kNoPicture)
            {
                return new CUploadAlarmWithPic(pluginID, alarmID, objectGUID, pulseNo, picID, objectGUID);
            }
            return new CUploadAlarmWith2Pic(pluginID, alarmID, objectGUID, pulseNo, picID, picID2, objectGUID);
        }
        return new CUploadAlarmWithMultiPic(pluginID, alarmID, objectGUID, pulseNo, picID, objectGUID, subIDs);
    };

    if (type == IAlarm::OBJECT_CHANNEL || CarriesPicturesOfUrlChannel(alarm))
    {
        CGroupManager::GroupRef group;
        CGroupManager::CameraRef source;
        if (!Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByIChannelGUID(group, source, objectGUID,
                                                                                             pluginID) ||
            !source)
        {
            return nullptr;
        }
        const std::vector<unsigned int> subIDs = alarm->GetAlarmPicSubIDs();
        if (source->GetID() == alarm->GetCameraID())
        {
            return pictureTask(subIDs);
        }
        const CGroupManager::CameraRef linked = CameraByID(alarm->GetCameraID());
        if (!linked)
        {
            return nullptr;
        }
        if (linked->GetChannelGUID() != source->GetChannelGUID() || picID == kNoPicture)
        {
            return captureTask(pluginID, objectGUID, linked->GetChannelGUID());
        }
        if (!subIDs.empty() && subIDs.front() == kNoPicture)
        {
            // No task takes these sub-pictures: free them now rather than keep them for ever.
            for (const unsigned int subID : subIDs)
            {
                if (subID != kNoPicture)
                {
                    FreePic(subID);
                }
            }
            return pictureTask({});
        }
        return pictureTask(subIDs);
    }

    const bool capturedOnCamera = type == IAlarm::OBJECT_ALARM_INPUT ||
                                  (type == IAlarm::OBJECT_DEVICE_INFO && alarm->GetAlarmType() == Alarm::AlarmCID) ||
                                  (type >= IAlarm::OBJECT_ACS_DEVICE && type <= IAlarm::OBJECT_ACS_ZONE) ||
                                  type == IAlarm::OBJECT_CALVOR_FIRST || type == IAlarm::OBJECT_CALVOR_SECOND;
    if (!capturedOnCamera)
    {
        return nullptr;
    }
    const CGroupManager::CameraRef camera = CameraByID(alarm->GetCameraID());
    if (!camera)
    {
        return nullptr;
    }
    const std::string channelGUID = camera->GetChannelGUID();
    if (type == IAlarm::OBJECT_ALARM_INPUT || type == IAlarm::OBJECT_CALVOR_FIRST ||
        type == IAlarm::OBJECT_CALVOR_SECOND)
    {
        return captureTask(pluginID, channelGUID, channelGUID);
    }
    const std::string cameraPluginID = camera->GetPluginID();
    if (type == IAlarm::OBJECT_DEVICE_INFO || (picID == kNoPicture && picID2 == kNoPicture))
    {
        return captureTask(cameraPluginID, channelGUID, channelGUID);
    }
    return new CUploadAlarmWith2Pic(cameraPluginID, alarmID, channelGUID, pulseNo, picID, picID2, channelGUID);
}

bool CAlarmImageUploader::PushAlarm(IAlarm* alarm)
{
    if (alarm == nullptr || !m_bRunning)
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    CUploadAlarm* task = MakeTask(alarm);
    if (task != nullptr)
    {
        m_lstPending.push_back(task);
    }
    else
    {
        FreeAlarmPictures(alarm);
    }
    return true;
}

bool CAlarmImageUploader::IsAlarmInList(unsigned int alarmID, unsigned int pulseNo, const std::string& channelGUID)
{
    const auto same = [&](const CUploadAlarm* task)
    { return task->GetAlarmID() == alarmID && task->GetChannelGUID() == channelGUID && task->GetPulseNo() == pulseNo; };
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        if (std::any_of(m_lstPending.begin(), m_lstPending.end(), same))
        {
            return true;
        }
    }
    std::lock_guard<std::mutex> lock(m_workingMutex);
    return std::any_of(m_lstWorking.begin(), m_lstWorking.end(), same);
}

void CAlarmImageUploader::Run()
{
    {
        std::lock_guard<std::mutex> pendingLock(m_pendingMutex);
        std::lock_guard<std::mutex> workingLock(m_workingMutex);
        m_lstWorking.splice(m_lstWorking.end(), m_lstPending);
    }
    std::lock_guard<std::mutex> workingLock(m_workingMutex);
    for (auto it = m_lstWorking.begin(); it != m_lstWorking.end();)
    {
        CUploadAlarm* task = *it;
        bool keep = true;
        if (task->HasStoreHandle())
        {
            const int state = task->GetUploadState();
            if (state != 2)
            {
                keep = false;
                if (state < 1 || state > 4)
                {
                    TLOG_ERROR(kLogCategory, "GetUploadState Unkown state, iState : %d ", state);
                }
            }
        }
        else
        {
            keep = task->UploadPic();
        }
        if (keep)
        {
            ++it;
            continue;
        }
        task->FinisUploadPic();
        delete task;
        it = m_lstWorking.erase(it);
    }
}
} // namespace tessel
