#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportRangeDialog.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>

namespace Tessel
{
namespace
{
constexpr int kPollMs = 1000;
constexpr int kComplete = 100;

tessel::CHFPDSearchManager* Manager()
{
    return OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current();
}
} // namespace

CHFPDDownloadThread::CHFPDDownloadThread(QObject* parent) : QThread(parent) {}

CHFPDDownloadThread::~CHFPDDownloadThread()
{
    stop();
    wait();
}

void CHFPDDownloadThread::SetDownloadParma(int first, int last, QString path, Rekmo::HFPDSearchTask task,
                                           const tessel::ICamera* camera, const tessel::IAbstractDevice* device)
{
    if (camera == nullptr && device == nullptr)
    {
        return;
    }
    m_nFirst = first;
    m_nLast = last;
    m_strPath = std::move(path);
    m_task = std::move(task);
    m_pCamera = camera;
    m_pDevice = device;
    // Set before the start, so that a Cancel pressed as the thread starts is not lost.
    m_bStop = false;
    m_bCancel = false;
}

void CHFPDDownloadThread::run()
{
    m_bWriteError = false;
    m_bResourceError = false;
    m_fResult = kFailed;
    const bool done = CreatPackageTaskID();
    // A package written whole is an export, even when Cancel came as it was written.
    if (done)
    {
        m_fResult = kExported;
    }
    else if (m_bCancel)
    {
        m_fResult = kCancelled;
    }
}

bool CHFPDDownloadThread::CreatPackageTaskID()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strPackageTaskID.clear();
    }
    tessel::CHFPDSearchManager* manager = Manager();
    std::string id;
    if (manager == nullptr || !manager->CreatHFPDDataPackageTaskID(m_task, id, m_pCamera, m_pDevice))
    {
        return false;
    }
    int progress = 0;
    for (;;)
    {
        manager = Manager();
        if (manager == nullptr || !manager->GetHFPDTaskProgress(id, progress, m_pCamera, m_pDevice))
        {
            return false;
        }
        emit SignalsProcess(static_cast<float>(progress));
        if (progress == kComplete)
        {
            break;
        }
        if (m_bCancel)
        {
            // The device would otherwise keep packing for nobody.
            manager->DeleteHFPDTask(id, m_pCamera, m_pDevice);
            return false;
        }
        OxelGUIToolkit::qWait(kPollMs);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strPackageTaskID = id;
    }
    char* buffer = nullptr;
    unsigned int length = 0;
    manager = Manager();
    if (manager == nullptr || !manager->ExportSearchDataPackage(id, buffer, length, m_pCamera, m_pDevice))
    {
        return false;
    }
    if (buffer == nullptr || m_bCancel)
    {
        // No file was written: not an export. A cancelled package is not written either.
        delete[] buffer;
        return false;
    }
    const CExportRangeDialog::WriteResult written = CExportRangeDialog::WritePackageFile(
        m_strPath, buffer, static_cast<qint64>(length), CExportRangeDialog::SpaceCheck::AfterOpen);
    delete[] buffer;
    m_bWriteError = written == CExportRangeDialog::WriteResult::NoRight;
    m_bResourceError = written == CExportRangeDialog::WriteResult::NoSpace;
    return written == CExportRangeDialog::WriteResult::Written;
}

bool CHFPDDownloadThread::DownloadPicture()
{
    m_bWriteError = false;
    m_bResourceError = false;
    return false;
}

bool CHFPDDownloadThread::DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                          const std::string& url)
{
    return DownloadDevicePicture(buffer, length, login, url);
}

void CHFPDDownloadThread::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}

bool CHFPDDownloadThread::ReadExcel(QString)
{
    return false;
}

std::string CHFPDDownloadThread::GetPackageTaskID() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPackageTaskID;
}

bool CHFPDDownloadThread::DeletePackageTaskID()
{
    const std::string id = GetPackageTaskID();
    tessel::CHFPDSearchManager* manager = Manager();
    if ((m_pCamera == nullptr && m_pDevice == nullptr) || id.empty() || manager == nullptr)
    {
        return false;
    }
    return manager->DeleteHFPDTask(id, m_pCamera, m_pDevice);
}

void CHFPDDownloadThread::stop()
{
    m_bStop = true;
    m_bCancel = true;
}

QString CHFPDDownloadThread::OutcomeText() const
{
    const int result = static_cast<int>(m_fResult);
    if (result == 1)
    {
        return tr("Exported.");
    }
    if (result == 2)
    {
        return tr("Cancelled.");
    }
    if (m_bWriteError)
    {
        return tr("Exporting failed.No right to write data into the path.");
    }
    if (m_bResourceError)
    {
        return tr("Exporting failed.Hard disk space is not enough.");
    }
    return tr("Exporting failed.");
}
} // namespace Tessel
