/*
 * Turns picture requests into calls on one downloader and the downloader's notices into signals
 * for the GUI. A notice enters at UpdateAlarmImageDownloaderState, travels as a copy inside
 * SignalImageDownloadEvent and is sorted by its state in OnImageDownloadEvent. A request the
 * downloader rejects takes a shorter way: Refused emits the finished signal at once, with the last
 * error text. The storage server query at the end uses none of this and works from the channel and
 * login handle alone.
 */
#include "ui/AlarmEvent/AlarmPictureController.h"

#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Alarm/UploadAlarm.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Tessel
{
namespace
{
QString LastErrorText()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetErrorInfo() : QString();
}

QString ErrorText(int module, int code)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString();
}
} // namespace

CAlarmPictureController::CAlarmPictureController(QObject* parent) : QObject(parent)
{
    // With the automatic connection the thread decides: a notice emitted on another thread is
    // queued to this object's thread, one emitted on this thread runs the slot directly.
    connect(this, &CAlarmPictureController::SignalImageDownloadEvent, this,
            &CAlarmPictureController::OnImageDownloadEvent, Qt::AutoConnection);
}

CAlarmPictureController::~CAlarmPictureController()
{
    if (m_pDownloader)
    {
        // No notice runs into this object once it is gone; what is queued dies with it.
        m_pDownloader->SyncUnregisterObserver(this);
        // The destructor waits for the worker: let it stop at the next picture boundary.
        m_pDownloader->InterruptDownload();
        m_pDownloader.reset();
    }
}

tessel::CAlarmImageDownloader* CAlarmPictureController::Downloader()
{
    // Made on the first request and registered before it is used, so that no notice of the first
    // picture is missed.
    if (!m_pDownloader)
    {
        m_pDownloader = std::make_unique<tessel::CAlarmImageDownloader>();
        m_pDownloader->RegisterObserver(this);
    }
    return m_pDownloader.get();
}

void CAlarmPictureController::Refused()
{
    // Emitted inside the request call itself, so a receiver has to be connected before it asks for
    // a picture.
    emit SignalAlarmImageDownloadFinished(LastErrorText());
}

void CAlarmPictureController::DownloadAlarmImage(int id, const std::string& url,
                                                 tessel::ImageDownloadParam::DownloadFromType from)
{
    if (!Downloader()->DownloadAlarmImages(id, std::vector<std::string>{url}, from))
    {
        Refused();
    }
}

void CAlarmPictureController::DownloadAlarmImageFromQuelt(unsigned int cameraID, const std::string& url)
{
    if (!Downloader()->DownloadAlarmImagesFromQuelt(cameraID, std::vector<std::string>{url}))
    {
        Refused();
    }
}

void CAlarmPictureController::StopDownloadImage()
{
    if (m_pDownloader)
    {
        m_pDownloader->InterruptDownload();
    }
}

bool CAlarmPictureController::GetAlarmImage(tessel::AlarmImageStruct& image, const std::string& url) const
{
    if (!m_pDownloader)
    {
        return false;
    }
    return m_pDownloader->GetAlarmImage(image, url);
}

void CAlarmPictureController::UpdateAlarmImageDownloaderState(const Param& param)
{
    emit SignalImageDownloadEvent(CAlarmImageDownloadEvent(param));
}

void CAlarmPictureController::OnImageDownloadEvent(const Tessel::CAlarmImageDownloadEvent& event)
{
    const std::string& url = event.GetUrl();
    // The URL's bytes up to its first zero byte.
    const QByteArray urlBytes(url.c_str());
    switch (event.GetState())
    {
    case tessel::CAlarmImageDownloaderObserver::STATE_PICTURE_DONE:
        emit SignalAlarmImageDownloadSucceed(urlBytes);
        break;
    case tessel::CAlarmImageDownloaderObserver::STATE_PICTURE_FAILED:
        // Module and code travel in the event, because the last error may belong to another call
        // by the time a queued event is handled.
        emit SignalAlarmImageDownloadFailed(urlBytes, ErrorText(event.GetErrorModule(), event.GetErrorCode()));
        break;
    case tessel::CAlarmImageDownloaderObserver::STATE_FINISHED:
        emit SignalAlarmImageDownloadFinished(QString());
        break;
    default:
        break;
    }
}

unsigned int CAlarmPictureController::GetChannelNoInStorageServer(tessel::IAbstractChannel* channel, int handle)
{
    // 0 stands for no channel number; a handle of -1 means there is no login to ask with.
    if (channel == nullptr || handle == -1)
    {
        return 0;
    }
    return tessel::CUploadAlarm::GetChannelNoInStorageServer(channel, handle);
}

bool CAlarmPictureController::IsSupportAlarmImage(tessel::IAbstractChannel* channel, int handle)
{
    const unsigned int channelNo = GetChannelNoInStorageServer(channel, handle);
    // Both 0 and 0xFFFFFFFF count as no channel, so the server is not queried for them.
    if (channelNo == 0 || channelNo == 0xFFFFFFFF)
    {
        return false;
    }
    tagDAXO_STORAGE_SERVER_SWITCH_CFG record;
    // Zeroed first, so a flag the call does not fill in reads as switched off.
    std::memset(&record, 0, sizeof(record));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(handle, DAXO_GET_ALARM_PIC_SWITCH, static_cast<int>(channelNo), &record, sizeof(record),
                           &returned))
    {
        return false;
    }
    return record.byPicEnable[0] != 0;
}
} // namespace Tessel
