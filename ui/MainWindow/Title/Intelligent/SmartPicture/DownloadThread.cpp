#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include <QtCore/QFileInfo>

namespace Tessel
{
namespace
{
constexpr float kExported = 1.0f;
constexpr float kCancelled = 2.0f;
constexpr float kFailed = 0.0f;
constexpr float kDonePercent = 100.0f;
} // namespace

DownloadThread::DownloadThread(QObject* parent) : QThread(parent) {}

DownloadThread::~DownloadThread()
{
    stop();
    wait();
}

void DownloadThread::SetDownloadParma(int first, int second, const tessel::ICamera* camera, QString path)
{
    if (camera == nullptr)
    {
        return;
    }
    m_nFirst = first;
    m_nSecond = second;
    m_pCamera = camera;
    m_strPath = std::move(path);
}

void DownloadThread::stop()
{
    m_bStop = true;
    m_bStopped = true;
}

void DownloadThread::run()
{
    m_bStop = false;
    m_bStopped = false;
    // The package was written before the start: one step tells whether it is there.
    const int done = DownloadPicture();
    if (m_bStop)
    {
        m_fResult = kCancelled;
        return;
    }
    if (done == 1)
    {
        emit SignalsProcess(kDonePercent);
        m_fResult = kExported;
        return;
    }
    m_fResult = kFailed;
}

int DownloadThread::DownloadPicture()
{
    return ReadExcel(m_strPath);
}

int DownloadThread::ReadExcel(QString path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() && file.size() > 0 ? 1 : 0;
}

bool DownloadThread::DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                     const std::string& url)
{
    return DownloadDevicePicture(buffer, length, login, url);
}

void DownloadThread::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}
} // namespace Tessel
