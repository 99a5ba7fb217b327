#include "logical/Alarm/AlarmImageDownloader.h"

#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/MessageLoop.h>

#include <condition_variable>
#include <mutex>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "AlarmImageDownloader";
constexpr int kErrorModule = 0;
constexpr int kErrorTooLarge = 1; // no buffer holds the picture
constexpr int kErrorNoSource = 3; // the device or cloud channel is unknown
} // namespace

struct CAlarmImageDownloader::CPending
{
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;

    void Add()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++count;
    }
    void Remove()
    {
        std::lock_guard<std::mutex> lock(mutex);
        --count;
        done.notify_all();
    }
    void WaitForNone()
    {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return count == 0; });
    }
};

// A notice: runs the factory's task and counts itself out however it ends (run or dropped by the loop).
class CAlarmImageDownloader::CNoticeTask : public Tamber::CTask
{
public:
    CNoticeTask(Tamber::CTask* inner, std::shared_ptr<CPending> pending) : m_inner(inner), m_pending(std::move(pending))
    {
        m_pending->Add();
    }
    ~CNoticeTask() override { m_pending->Remove(); }
    void Exec() override { m_inner->Exec(); }

private:
    std::unique_ptr<Tamber::CTask> m_inner;
    std::shared_ptr<CPending> m_pending;
};

CAlarmImageDownloader::CAlarmImageDownloader() : m_pending(std::make_shared<CPending>()) {}

CAlarmImageDownloader::~CAlarmImageDownloader()
{
    // A running request is fetched to its end.
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    DeleteAllBuffers();
    m_pending->WaitForNone();
    m_factory.RevokeAll();
}

bool CAlarmImageDownloader::DownloadAlarmImages(int loginID, const std::vector<std::string>& urls,
                                                const ImageDownloadParam::DownloadFromType& from)
{
    std::vector<ImageDownloadParam> params;
    for (const std::string& url : urls)
    {
        params.push_back(ImageDownloadParam{from, url, loginID, 0xFFFFFFFF});
    }
    StartRequest(params);
    return true;
}

bool CAlarmImageDownloader::DownloadAlarmImagesFromQuelt(unsigned int queltChannelID,
                                                         const std::vector<std::string>& urls)
{
    std::vector<ImageDownloadParam> params;
    for (const std::string& url : urls)
    {
        params.push_back(ImageDownloadParam{ImageDownloadParam::FROM_QUELT, url, -1, queltChannelID});
    }
    StartRequest(params);
    return true;
}

void CAlarmImageDownloader::StartRequest(const std::vector<ImageDownloadParam>& params)
{
    m_bInterrupt = true;
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    m_bInterrupt = false;
    FreeImagesBuffers();
    {
        std::unique_lock<std::shared_mutex> lock(m_bufferLock);
        if (m_lstBuffers.empty())
        {
            m_lstBuffers.push_back(std::make_unique<CAlarmImageBuffer>());
        }
    }
    // Busy from now on, so that no one empties the buffers before the worker has started.
    m_bBusy = true;
    m_worker = std::thread(&CAlarmImageDownloader::StartDownloadEIT, this, params);
}

void CAlarmImageDownloader::InterruptDownload()
{
    m_bInterrupt = true;
}

void CAlarmImageDownloader::ResetInterruptDownload()
{
    m_bInterrupt = false;
}

bool CAlarmImageDownloader::GetAlarmImage(AlarmImageStruct& image, const std::string& url) const
{
    std::shared_lock<std::shared_mutex> lock(m_bufferLock);
    for (const auto& buffer : m_lstBuffers)
    {
        if (buffer->GetAlarmImage(image, url))
        {
            return true;
        }
    }
    image = AlarmImageStruct{};
    return false;
}

bool CAlarmImageDownloader::CopyAlarmImage(std::string& bytes, const std::string& url) const
{
    std::shared_lock<std::shared_mutex> lock(m_bufferLock);
    for (const auto& buffer : m_lstBuffers)
    {
        AlarmImageStruct image;
        if (buffer->GetAlarmImage(image, url) && image.pData != nullptr)
        {
            bytes.assign(image.pData, static_cast<std::size_t>(image.ullLength));
            return true;
        }
    }
    bytes.clear();
    return false;
}

bool CAlarmImageDownloader::FreeImagesBuffers()
{
    if (m_bBusy)
    {
        return false;
    }
    std::unique_lock<std::shared_mutex> lock(m_bufferLock);
    if (!m_lstBuffers.empty())
    {
        m_lstBuffers.resize(1);
        m_lstBuffers.front()->ClearAlarmImages();
    }
    return true;
}

void CAlarmImageDownloader::DeleteAllBuffers()
{
    std::unique_lock<std::shared_mutex> lock(m_bufferLock);
    m_lstBuffers.clear();
}

bool CAlarmImageDownloader::SaveImage(char*& place, const std::string& url, char* data, unsigned long length)
{
    std::unique_lock<std::shared_mutex> lock(m_bufferLock);
    for (const auto& buffer : m_lstBuffers)
    {
        if (buffer->AddAlarmImage(place, url, data, length))
        {
            return true;
        }
    }
    m_lstBuffers.push_back(std::make_unique<CAlarmImageBuffer>());
    return m_lstBuffers.back()->AddAlarmImage(place, url, data, length);
}

bool CAlarmImageDownloader::RegisterObserver(CAlarmImageDownloaderObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CAlarmImageDownloader::AsyncUnregisterObserver(CAlarmImageDownloaderObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CAlarmImageDownloader::SyncUnregisterObserver(CAlarmImageDownloaderObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CAlarmImageDownloader::Post(CAlarmImageDownloaderObserver::State state, const std::string& url, bool withError)
{
    CAlarmImageDownloaderObserver::Param param;
    param.eState = state;
    param.strUrl = url;
    if (withError)
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        param.iErrorModule = error.module;
        param.iErrorCode = error.code;
    }
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        new CNoticeTask(m_factory.NewRunnableMethod(&CAlarmImageDownloader::NotifyObserversEIT, param), m_pending));
}

bool CAlarmImageDownloader::Fetch(const ImageDownloadParam& param)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    bool found = false;
    bool saved = false;
    switch (param.eFrom)
    {
    case ImageDownloadParam::FROM_DEVICE:
    {
        AbstractNorvDeviceStruct device;
        if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, param.iLoginID))
        {
            break;
        }
        found = true;
        if (!AlarmPictrueHelper::DownloadPictureFromDevice(data, length, device.stDetail.stLoginParam, param.strUrl))
        {
            TLOG_ERROR(kLogCategory, "DownloadPictureFromDevice return false.The error code = %d.",
                       Tamber::Error::GetLastError().code);
            AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
            return false;
        }
        char* place = nullptr;
        saved = SaveImage(place, param.strUrl, reinterpret_cast<char*>(data), length);
        AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
        break;
    }
    case ImageDownloadParam::FROM_QUELT:
    {
        AbstractQueltChannelStruct channel;
        if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractQueltChannelStructByID(channel,
                                                                                              param.uiQueltChannelID))
        {
            break;
        }
        found = true;
        if (!AlarmPictrueHelper::DownloadPictureFromQuelt(data, length, param.strUrl, channel.strSN,
                                                          channel.strPictureDecryptKey))
        {
            TLOG_ERROR(kLogCategory, "DownloadPictureFromQuelt return false.The error code = %d.",
                       Tamber::Error::GetLastError().code);
            const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
            AlarmPictrueHelper::FreeQueltPicBuffer(data);
            Tamber::Error::SetLastError(error);
            return false;
        }
        char* place = nullptr;
        saved = SaveImage(place, param.strUrl, reinterpret_cast<char*>(data), length);
        AlarmPictrueHelper::FreeQueltPicBuffer(data);
        break;
    }
    case ImageDownloadParam::FROM_STORAGE_SERVER:
    {
        const int result =
            AlarmPictrueHelper::DownloadPictureFromStorageServer(data, length, param.iLoginID, param.strUrl);
        if (result != 0)
        {
            TLOG_ERROR(kLogCategory, "DownloadPictureFromStorageServer return false.The error code = %d.", result);
            return false;
        }
        char* place = nullptr;
        saved = SaveImage(place, param.strUrl, reinterpret_cast<char*>(data), length);
        AlarmPictrueHelper::FreeDownloadPicBuffer(param.strUrl);
        if (!saved)
        {
            Tamber::Error::SetLastError(kErrorModule, kErrorTooLarge);
        }
        return saved;
    }
    default:
        break;
    }
    if (!found)
    {
        // The source is unknown: no picture behind the URL.
        Tamber::Error::SetLastError(kErrorModule, kErrorNoSource);
        return false;
    }
    if (!saved)
    {
        Tamber::Error::SetLastError(kErrorModule, kErrorTooLarge);
    }
    return saved;
}

void CAlarmImageDownloader::StartDownloadEIT(const std::vector<ImageDownloadParam>& params)
{
    m_bBusy = true;
    Post(CAlarmImageDownloaderObserver::STATE_STARTED, "", false);
    for (const ImageDownloadParam& param : params)
    {
        if (m_bInterrupt)
        {
            break;
        }
        if (Fetch(param))
        {
            Post(CAlarmImageDownloaderObserver::STATE_PICTURE_DONE, param.strUrl, false);
        }
        else
        {
            Post(CAlarmImageDownloaderObserver::STATE_PICTURE_FAILED, param.strUrl, true);
        }
    }
    Post(CAlarmImageDownloaderObserver::STATE_FINISHED, "", false);
    m_bBusy = false;
}

void CAlarmImageDownloader::NotifyObserversEIT(const CAlarmImageDownloaderObserver::Param& param)
{
    m_observers.NotifyObservers(&CAlarmImageDownloaderObserver::UpdateAlarmImageDownloaderState, param);
}
} // namespace tessel
