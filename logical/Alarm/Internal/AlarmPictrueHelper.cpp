#include "logical/Alarm/Internal/AlarmPictrueHelper.h"

#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Common/DeviceUrl.h"
#include "logical/Common/SafeNamePart.h"
#include "logical/Local/PictureStorage.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>

namespace tessel
{
namespace AlarmPictrueHelper
{
namespace
{
constexpr const char* kLogCategory = "AlarmPictrueHelper";
constexpr unsigned int kCaptureStep = 5u * 1024u * 1024u;
// Error 41 asks for a larger buffer; a device that keeps asking is given up at 20 MiB.
constexpr int kCaptureAttempts = 4;
constexpr unsigned int kCaptureBufferSmall = 41;
constexpr int kModuleHttp = 17;
constexpr int kModuleQuelt = 15;
constexpr int kErrorNotAPicture = 200008;
constexpr unsigned int kDownloadMaxBytes = CAlarmImageBuffer::kBufferSize;
constexpr unsigned int kDownloadTimeoutMs = 10000;

void SetHttpError()
{
    Tamber::Error::SetLastError(kModuleHttp, static_cast<int>(DAXO_GetLastError()));
}
} // namespace

int StoreAlarmPicture2StorageServer(int userID, unsigned int channelNo, unsigned char* data, unsigned int length)
{
    if (channelNo == 0 || userID < 0 || data == nullptr || length == 0)
    {
        return -1;
    }
    return Tamber::CSingleton<CPictureStorage>::Instance()->WritePicure2StorageServer(userID, channelNo, data, length);
}

bool GetStoreAlarmPictureState(int& state, int storeHandle)
{
    return Tamber::CSingleton<CPictureStorage>::Instance()->GetStoreAlarmPictureState(state, storeHandle);
}

bool GetStoreAlarmPictureUrl(std::string& url, int storeHandle)
{
    return Tamber::CSingleton<CPictureStorage>::Instance()->GetStoreAlarmPictureUrl(url, storeHandle);
}

bool CloseStoreHandle(int storeHandle)
{
    return Tamber::CSingleton<CPictureStorage>::Instance()->CloseStoreHandle(storeHandle);
}

int DownloadPictureFromStorageServer(unsigned char*& data, unsigned int& length, int userID, const std::string& url)
{
    return Tamber::CSingleton<CPictureStorage>::Instance()->DownloadPicFromStorageServer(data, length, userID, url);
}

void FreeDownloadPicBuffer(const std::string& url)
{
    Tamber::CSingleton<CPictureStorage>::Instance()->FreeDownloadPicBuffer(url);
}

bool CapturePic(int userID, int channelNo, char*& data, unsigned int& length)
{
    unsigned int size = kCaptureStep;
    for (int attempt = 0; attempt < kCaptureAttempts; ++attempt, size += kCaptureStep)
    {
        char* buffer = new (std::nothrow) char[size]();
        if (buffer == nullptr)
        {
            TLOG_ERROR(kLogCategory, "Failed to CapturePic , No more memory. ChannelNo: %d, ", channelNo);
            return false;
        }
        tagDAXO_JPEGPARA param{0xFF, 2};
        unsigned int returned = 0;
        if (DAXO_CaptureJPEGPicture_NEW(userID, channelNo, &param, buffer, size, &returned))
        {
            // A length past the buffer would send the picture's readers (the storage-server upload) past it.
            if (returned > size)
            {
                TLOG_ERROR(kLogCategory,
                           "Failed to CapturePic , reported length %u passes the buffer of %u. ChannelNo: %d, ",
                           returned, size, channelNo);
                delete[] buffer;
                return false;
            }
            data = buffer;
            length = returned;
            return true;
        }
        const unsigned int error = DAXO_GetLastError();
        TLOG_ERROR(kLogCategory, "Failed to CapturePic , DAXO_CaptureJPEGPicture_NEW. ErrorCode: %d, ChannelNo: %d, ",
                   static_cast<int>(error), channelNo);
        delete[] buffer;
        if (error != kCaptureBufferSmall)
        {
            return false;
        }
    }
    return false;
}

void FreeCapPicBuffer(unsigned char* data)
{
    delete[] data;
}

bool DownloadPictureFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                               const std::string& url)
{
    const int handle = NET_HTTPCLIENT_Create();
    if (handle < 0)
    {
        SetHttpError();
        return false;
    }
    bool set = true;
    if (IsDeviceUrl(url, login))
    {
        set = NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_AUTH, login.strUserName.data(),
                                      static_cast<unsigned int>(login.strUserName.size()), login.strPassword.data(),
                                      static_cast<unsigned int>(login.strPassword.size()));
    }
    const unsigned int maxBytes = kDownloadMaxBytes;
    const unsigned int timeoutMs = kDownloadTimeoutMs;
    set = set && NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_GET, nullptr, 0, nullptr, 0) &&
          NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_MAX_BODY, &maxBytes, sizeof(maxBytes), nullptr, 0) &&
          NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_TIMEOUT, &timeoutMs, sizeof(timeoutMs), nullptr, 0);
    NET_HTTPCLIENT_EXCHANGE exchange;
    std::memset(&exchange, 0, sizeof(exchange));
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    if (!set || !NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange))
    {
        SetHttpError();
        NET_HTTPCLIENT_Destroy(handle);
        return false;
    }
    auto* copy = new (std::nothrow) unsigned char[exchange.dwAnswerLen + 1]();
    if (copy == nullptr)
    {
        SetHttpError();
        NET_HTTPCLIENT_Destroy(handle);
        return false;
    }
    if (exchange.dwAnswerLen > 0)
    {
        std::memcpy(copy, exchange.pAnswer, exchange.dwAnswerLen);
    }
    NET_HTTPCLIENT_Destroy(handle);
    data = copy;
    length = exchange.dwAnswerLen;
    return true;
}

void FreePicFromDeviceBuffer(unsigned char* data)
{
    delete[] data;
}

bool DownloadPictureFromQuelt(unsigned char*& data, unsigned int& length, const std::string& url,
                              const std::string& deviceSerial, const std::string& decryptKey)
{
    QueltOpenSDKComm::CQueltOpenSDKData sdk;
    if (!sdk.DecryptPicture(url, deviceSerial, decryptKey, data, length))
    {
        return false;
    }
    if (!utils::IsQueltImageBuffer(data, length))
    {
        Tamber::Error::SetLastError(kModuleQuelt, kErrorNotAPicture);
        return false;
    }
    return true;
}

void FreeQueltPicBuffer(void* data)
{
    if (data == nullptr)
    {
        return;
    }
    QueltOpenSDKComm::CQueltOpenSDKData sdk;
    sdk.DataFree(data);
}

bool StorageAlarmPicture(std::string& filePath, unsigned char* data, unsigned int length, long time,
                         const std::string& firstName, const std::string& secondName)
{
    const CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    const std::string timeText = Tamber::TimeUtil::TimeT2StrShortDatetime(static_cast<time_t>(time));
    const std::string folder = config->GetAlarmPicSavePath() + timeText.substr(0, 8) + "/";
    filePath = folder + timeText + "_" + SafeNamePart(firstName) + "_" + SafeNamePart(secondName) + ".jpg";
    return Tamber::CSingleton<CPictureStorage>::Instance()->WritePicture(data, length, folder.c_str(),
                                                                         filePath.c_str());
}

namespace utils
{
bool IsQueltImageBuffer(unsigned char* data, unsigned int length)
{
    if (data == nullptr || length < 4)
    {
        return false;
    }
    return !std::all_of(data, data + 4, [](unsigned char c) { return c < 0x80 && std::isprint(c) != 0; });
}
} // namespace utils
} // namespace AlarmPictrueHelper
} // namespace tessel
