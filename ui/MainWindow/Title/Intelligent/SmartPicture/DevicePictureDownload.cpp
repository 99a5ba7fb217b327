#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include "logical/Common/DeviceUrl.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Tamber/Singleton.h>

#include <DaxoUtils/DaxoUtils.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <cstring>
#include <new>

namespace Tessel
{
namespace
{
// A page of results downloads its pictures one after another on the GUI thread: an unreachable device must
// not hold the window for the client's whole bound per picture.
constexpr unsigned int kGuiThreadTimeoutMs = 3000;

bool OnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

bool Configure(int handle, const tessel::LoginParam& login, const std::string& url)
{
    if (tessel::IsDeviceUrl(url, login) &&
        !NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_AUTH, login.strUserName.data(),
                                 static_cast<unsigned int>(login.strUserName.size()), login.strPassword.data(),
                                 static_cast<unsigned int>(login.strPassword.size())))
    {
        return false;
    }
    if (!NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_GET, nullptr, 0, nullptr, 0))
    {
        return false;
    }
    const unsigned int timeoutMs = kGuiThreadTimeoutMs;
    return !OnGuiThread() ||
           NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_TIMEOUT, &timeoutMs, sizeof(timeoutMs), nullptr, 0);
}
} // namespace

tessel::LoginParam DeviceLoginOf(const tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return tessel::LoginParam();
    }
    tessel::AbstractNorvDeviceStruct record;
    if (Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
            record, camera->GetDeviceGUID()) &&
        !record.stDetail.stLoginParam.strPassword.empty())
    {
        return record.stDetail.stLoginParam;
    }
    // Device records that keep the password out: the camera hands out its device's login.
    return camera->GetLoginParam();
}

bool DownloadDevicePicture(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url)
{
    const int handle = NET_HTTPCLIENT_Create();
    if (handle < 0)
    {
        return false;
    }
    if (!Configure(handle, login, url))
    {
        NET_HTTPCLIENT_Destroy(handle);
        return false;
    }
    NET_HTTPCLIENT_EXCHANGE exchange;
    std::memset(&exchange, 0, sizeof(exchange));
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    if (!NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange))
    {
        NET_HTTPCLIENT_Destroy(handle);
        NET_UTILS_GetLastError();
        return false;
    }
    auto* copy = new (std::nothrow) unsigned char[exchange.dwAnswerLen]();
    if (copy == nullptr)
    {
        NET_HTTPCLIENT_Destroy(handle);
        return false;
    }
    if (exchange.dwAnswerLen > 0)
    {
        std::memcpy(copy, exchange.pAnswer, exchange.dwAnswerLen);
    }
    buffer = copy;
    length = exchange.dwAnswerLen;
    NET_HTTPCLIENT_Destroy(handle);
    return true;
}
} // namespace Tessel
