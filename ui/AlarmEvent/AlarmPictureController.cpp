#include "ui/AlarmEvent/AlarmPictureController.h"

#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Device/AbstractChannel.h"
#include "logical/Entity/LoginParam.h"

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
constexpr int kIPDevices = 64;
constexpr int kStreamSources = 64;

// A fixed-width text field: up to its first zero byte, never beyond its width.
std::string FieldText(const void* field, std::size_t width)
{
    const auto* bytes = static_cast<const char*>(field);
    const void* end = std::memchr(bytes, '\0', width);
    return std::string(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : width);
}

// An empty text names nothing, so it never matches an empty field.
bool SameText(const std::string& value, const void* field, std::size_t width)
{
    return !value.empty() && value == FieldText(field, width);
}

// IPv4 first, then IPv6, then the domain name.
bool SameAddress(const std::string& address, const char* ipV4, const char* ipV6, const unsigned char* domain)
{
    return SameText(address, ipV4, 16) || SameText(address, ipV6, 128) || SameText(address, domain, 64);
}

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
    if (!m_pDownloader)
    {
        m_pDownloader = std::make_unique<tessel::CAlarmImageDownloader>();
        m_pDownloader->RegisterObserver(this);
    }
    return m_pDownloader.get();
}

void CAlarmPictureController::Refused()
{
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
    if (channel == nullptr || handle == -1)
    {
        return 0;
    }
    const int channelNo = channel->GetChannelNo();
    const tessel::LoginParam login = channel->GetLoginParam();
    const std::string serial = channel->GetSN();

    // 50,792 bytes: off the stack.
    const auto config = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(config.get(), 0, sizeof(*config));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(handle, DAXO_GET_IPPARACFG_V40, 0, config.get(), sizeof(*config), &returned))
    {
        return 0;
    }
    for (int k = 0; k < kStreamSources; ++k)
    {
        const tagDAXO_STREAM_MODE& source = config->struStreamMode[k];
        bool match = false;
        switch (source.byGetStreamType)
        {
        case 0:
        {
            const auto& info = source.uGetStream.struChanInfo;
            if (info.byDeviceID < 1 || info.byDeviceID > kIPDevices)
            {
                break;
            }
            const tagDAXO_IPDEVINFO_V31& device = config->struIPDevInfo[info.byDeviceID - 1];
            match = device.byEnable == 1 && device.wDVRPort == login.usPort && info.byChannel == channelNo &&
                    SameAddress(login.strAddress, device.sIpV4, device.sIpV6, device.byDomain);
            break;
        }
        case 1:
        {
            const auto& url = source.uGetStream.struStreamMediaUrl;
            match = url.wDVRPort == login.usPort && url.byChannel == channelNo &&
                    SameAddress(login.strAddress, url.sIpV4, url.sIpV6, url.byDomain);
            break;
        }
        case 2:
        {
            const auto& ddns = source.uGetStream.struDDNSStream;
            match = SameText(login.strDeviceIdentify, ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify)) &&
                    ddns.byChannel == channelNo;
            break;
        }
        case 5:
        {
            const auto& ddns = source.uGetStream.struHkDDNSStream;
            match = ddns.byChannel == channelNo &&
                    (SameText(login.strDeviceIdentify, ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify)) ||
                     SameText(serial, ddns.bySerialNumber, sizeof(ddns.bySerialNumber)));
            break;
        }
        default:
            break;
        }
        if (match)
        {
            return config->dwStartDChan + static_cast<unsigned int>(k);
        }
    }
    return 0;
}

bool CAlarmPictureController::IsSupportAlarmImage(tessel::IAbstractChannel* channel, int handle)
{
    const unsigned int channelNo = GetChannelNoInStorageServer(channel, handle);
    if (channelNo == 0 || channelNo == 0xFFFFFFFF)
    {
        return false;
    }
    tagDAXO_ALARM_PIC_SWITCH record;
    std::memset(&record, 0, sizeof(record));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(handle, DAXO_GET_ALARM_PIC_SWITCH, static_cast<int>(channelNo), &record, sizeof(record),
                           &returned))
    {
        return false;
    }
    return record.byEnable != 0;
}
} // namespace Tessel
