#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>

#include <memory>

namespace Tessel
{
namespace
{
constexpr float kExported = 1.0f;
constexpr float kCancelled = 2.0f;
constexpr float kFailed = 0.0f;
constexpr float kDonePercent = 100.0f;
constexpr float kAnswerReadPercent = 10.0f;
constexpr float kFetchedPercent = 90.0f;
// A device's answer that names a URL is a few lines; a larger file is the package itself.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
const QByteArray kUrlKey = QByteArrayLiteral("url=");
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
    m_login = DeviceLoginOf(camera);
    // Set before the start, so that a Cancel pressed as the thread starts is not lost.
    m_bStop = false;
    m_bStopped = false;
}

void DownloadThread::stop()
{
    m_bStop = true;
    m_bStopped = true;
}

void DownloadThread::run()
{
    m_fResult = kFailed;
    const int done = DownloadPicture();
    // A package on disk whole is an export, even when Cancel came as it was committed.
    if (done == 1)
    {
        emit SignalsProcess(kDonePercent);
        m_fResult = kExported;
        return;
    }
    m_fResult = m_bStop ? kCancelled : kFailed;
}

int DownloadThread::DownloadPicture()
{
    return ReadExcel(m_strPath);
}

int DownloadThread::ReadExcel(QString path)
{
    QFile answer(path);
    if (path.isEmpty() || !answer.open(QIODevice::ReadOnly) || answer.size() == 0)
    {
        return 0;
    }
    QString url;
    const bool named = answer.size() <= kMaxAnswerBytes && PackageUrl(answer.readAll(), url);
    answer.close();
    if (!named)
    {
        return 1;
    }
    if (url.isEmpty())
    {
        return 0;
    }
    emit SignalsProcess(kAnswerReadPercent);
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    if (m_bStop || !DownloadPicture(buffer, length, m_login, url.toStdString()))
    {
        return 0;
    }
    const std::unique_ptr<unsigned char[]> package(buffer);
    if (m_bStop || length == 0)
    {
        return 0;
    }
    emit SignalsProcess(kFetchedPercent);
    // The answer stays until the whole package is on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(package.get()), static_cast<qint64>(length)) !=
            static_cast<qint64>(length) ||
        m_bStop)
    {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? 1 : 0;
}

bool DownloadThread::PackageUrl(const QByteArray& answer, QString& url)
{
    url.clear();
    for (const QByteArray& line : answer.split('\n'))
    {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith(kUrlKey))
        {
            continue;
        }
        const QString text = QString::fromUtf8(trimmed.mid(kUrlKey.size()));
        const QUrl parsed(text, QUrl::StrictMode);
        const QString scheme = parsed.scheme().toLower();
        if (parsed.isValid() && !parsed.host().isEmpty() &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        {
            url = text;
        }
        return true;
    }
    return false;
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
