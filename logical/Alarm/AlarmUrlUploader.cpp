#include "logical/Alarm/AlarmUrlUploader.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>

namespace tessel
{
namespace
{
constexpr int kCycleMs = 100;
constexpr unsigned int kPictureUrlByID = 1;
} // namespace

struct CAlarmUrlUploader::CLocks
{
    boost::shared_mutex url;
    boost::shared_mutex waiting;
    boost::shared_mutex listener;
};

using Lock = boost::unique_lock<boost::shared_mutex>;

CAlarmUrlUploader::CAlarmUrlUploader() : m_locks(std::make_unique<CLocks>()) {}

CAlarmUrlUploader::~CAlarmUrlUploader()
{
    EndThread();
}

void CAlarmUrlUploader::InitAlarmUrlUploader()
{
    BeginThread(kCycleMs);
    m_bStarted = true;
}

void CAlarmUrlUploader::UninitAlarmUrlUploader()
{
    EndThread();
    m_bStarted = false;
}

bool CAlarmUrlUploader::RegisterListener(IAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return false;
    }
    Lock lock(m_locks->listener);
    m_lstPendingListeners.push_back(listener);
    return true;
}

bool CAlarmUrlUploader::UnregisterListener(IAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return false;
    }
    Lock lock(m_locks->listener);
    for (auto* list : {&m_lstListeners, &m_lstPendingListeners})
    {
        const auto found = std::find(list->begin(), list->end(), listener);
        if (found != list->end())
        {
            list->erase(found);
            return true;
        }
    }
    return false;
}

bool CAlarmUrlUploader::PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID,
                                       std::int64_t time)
{
    if (!m_bStarted)
    {
        return false;
    }
    CGroupManager::GroupRef group;
    CGroupManager::CameraRef camera;
    if (!Tamber::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByID(group, camera, cameraID) || !camera)
    {
        return true;
    }
    const std::string channelGUID = camera->GetChannelGUID();
    if (!Tamber::CSingleton<CAlarmImageUploader>::Instance()->IsAlarmInList(alarmID, pulseNo, channelGUID))
    {
        return false;
    }
    Lock lock(m_locks->waiting);
    m_vecWaiting.push_back(WaitingEntry{alarmID, pulseNo, channelGUID, time});
    return true;
}

bool CAlarmUrlUploader::PushAlarmUrl(unsigned int alarmID, unsigned int pulseNo, const std::string& guid,
                                     const std::string& url)
{
    if (!m_bStarted)
    {
        return false;
    }
    Lock lock(m_locks->url);
    m_vecUrls.push_back(UrlEntry{alarmID, pulseNo, guid, url});
    return true;
}

bool CAlarmUrlUploader::FreeAlarmAndListener(unsigned int alarmID, unsigned int pulseNo, const std::string& guid)
{
    Lock lock(m_locks->waiting);
    const auto found = std::find_if(m_vecWaiting.begin(), m_vecWaiting.end(),
                                    [&](const WaitingEntry& entry) {
                                        return entry.uiAlarmID == alarmID && entry.uiPulseNo == pulseNo &&
                                               entry.strChannelGUID == guid;
                                    });
    if (found != m_vecWaiting.end())
    {
        m_vecWaiting.erase(found);
    }
    return true;
}

void CAlarmUrlUploader::Run()
{
    {
        Lock lock(m_locks->listener);
        m_lstListeners.splice(m_lstListeners.end(), m_lstPendingListeners);
    }
    Lock urlLock(m_locks->url);
    for (auto url = m_vecUrls.begin(); url != m_vecUrls.end();)
    {
        Lock waitingLock(m_locks->waiting);
        const auto waiting = std::find_if(m_vecWaiting.begin(), m_vecWaiting.end(),
                                          [&](const WaitingEntry& entry)
                                          {
                                              return entry.uiAlarmID == url->uiAlarmID &&
                                                     entry.uiPulseNo == url->uiPulseNo &&
                                                     entry.strChannelGUID == url->strGUID;
                                          });
        if (waiting == m_vecWaiting.end())
        {
            ++url;
            continue;
        }
        {
            Lock listenerLock(m_locks->listener);
            for (IAlarmListener* listener : m_lstListeners)
            {
                listener->SetAlarmUrl(url->uiAlarmID, url->uiPulseNo, static_cast<long>(waiting->llTime), url->strGUID,
                                      url->strUrl, kPictureUrlByID);
            }
        }
        m_vecWaiting.erase(waiting);
        url = m_vecUrls.erase(url);
    }
}
} // namespace tessel
