#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/FaceCheckInSearchManager.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>

#include <QtCore/QDataStream>
#include <QtCore/QFile>

namespace Tessel
{
namespace
{
// The error texts' module of the network utilities.
constexpr int kNetworkUtilsModule = 17;
} // namespace

CFaceCheckInDownloadThread::CFaceCheckInDownloadThread(QObject* parent) : QThread(parent) {}

CFaceCheckInDownloadThread::~CFaceCheckInDownloadThread()
{
    stop();
    wait();
}

void CFaceCheckInDownloadThread::SetDownloadParma(int first, int last, const tessel::ICamera* camera, QString path)
{
    if (camera == nullptr)
    {
        return;
    }
    m_nFirst = first;
    m_nLast = last;
    m_pCamera = camera;
    m_strPath = std::move(path);
}

void CFaceCheckInDownloadThread::stop()
{
    m_bStop = true;
    m_bStopped = true;
}

void CFaceCheckInDownloadThread::run()
{
    m_bStop = false;
    m_bStopped = false;
    // One export: a failure repeated at full speed would flood the device.
    DownloadPicture();
}

bool CFaceCheckInDownloadThread::DownloadPicture()
{
    return ReadExcel(m_strPath);
}

bool CFaceCheckInDownloadThread::ReadExcel(QString path)
{
    m_fResult = 0.0f;
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    Tamber::Error::_ErrorCode error;
    if (FetchPackage(m_pCamera, SearchFaceCheckInInfo(), buffer, length, &m_bStop, error) != Fetch::Fetched)
    {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        delete[] buffer;
        return false;
    }
    QDataStream stream(&file);
    const bool written = stream.writeRawData(reinterpret_cast<const char*>(buffer), static_cast<int>(length)) ==
                         static_cast<int>(length);
    file.close();
    delete[] buffer;
    return written;
}

CFaceCheckInDownloadThread::Fetch CFaceCheckInDownloadThread::FetchPackage(const tessel::ICamera* camera,
                                                                           const SearchFaceCheckInInfo& conditions,
                                                                           unsigned char*& buffer,
                                                                           unsigned int& length,
                                                                           const std::atomic<bool>* cancelled,
                                                                           Tamber::Error::_ErrorCode& error)
{
    const auto isCancelled = [cancelled] { return cancelled != nullptr && cancelled->load(); };
    buffer = nullptr;
    length = 0;
    error = Tamber::Error::_ErrorCode();
    if (camera == nullptr)
    {
        return Fetch::Failed;
    }
    tessel::AbstractNorvDeviceStruct device;
    if (tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance())
    {
        services->GetAbstractDeviceStructByDeviceGUID(device, camera->GetDeviceGUID());
    }
    if (isCancelled())
    {
        return Fetch::Cancelled;
    }
    const CFaceCheckInSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CFaceCheckInSearchManager>::Current();
    std::string url;
    if (manager == nullptr || !manager->ExportSearchDataPackage(camera, conditions, url))
    {
        error = Tamber::Error::GetLastError();
        return Fetch::Failed;
    }
    if (isCancelled())
    {
        return Fetch::Cancelled;
    }
    Tamber::Error::SetLastError(0, 0);
    const bool fetched = manager->DownLoadDataByurl(buffer, length, device.stDetail.stLoginParam, url);
    if (!fetched || buffer == nullptr || length == 0)
    {
        error = Tamber::Error::GetLastError();
        if (error.code == 0)
        {
            error = {kNetworkUtilsModule, static_cast<int>(NET_UTILS_GetLastError())};
        }
        delete[] buffer;
        buffer = nullptr;
        length = 0;
        return Fetch::Failed;
    }
    return Fetch::Fetched;
}
} // namespace Tessel
