#pragma once
// The thread a data package export hands its written spreadsheet to: the device's answer to the package request.
// Where the answer names the URL at which the device serves the package, the thread fetches the package from there
// into the file; otherwise the answer is the package. It ends by itself with its result (1 exported, 2 cancelled,
// any other value failed); a cancelled or failed fetch leaves the file as it was.

#include <PluginAPI/Entity/LoginParam.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <string>

namespace tessel
{
class ICamera;
} // namespace tessel

namespace Tessel
{
class DownloadThread : public QThread
{
    Q_OBJECT

public:
    explicit DownloadThread(QObject* parent = nullptr);
    // Stops and waits.
    ~DownloadThread() override;

    // Nothing with a null camera. GUI thread: the camera's device login is taken here, for the fetch.
    void SetDownloadParma(int first, int second, const tessel::ICamera* camera, QString path);
    void stop();
    float GetDownloadResult() const { return m_fResult; }
    // The thread's work: ReadExcel of the handed path.
    int DownloadPicture();
    // 1 when the file holds the package (fetched now where the answer names its URL), else 0.
    int ReadExcel(QString path);
    // Whether a device's answer names the URL of its package (a line "url="); `url` is then that URL when it is
    // http or https at a host, else empty. False: the answer is the package itself.
    static bool PackageUrl(const QByteArray& answer, QString& url);

    // Any thread. True with a new buffer (FreeCapPicBuffer); false leaves both untouched.
    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);

    int GetFirst() const { return m_nFirst; }
    int GetSecond() const { return m_nSecond; }
    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    QString GetPath() const { return m_strPath; }

signals:
    // Percent: the answer read, the package fetched, the package written (100).
    void SignalsProcess(float percent);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bStopped{false};
    const tessel::ICamera* m_pCamera = nullptr;
    int m_nFirst = 0;
    int m_nSecond = 0;
    QString m_strPath;
    tessel::LoginParam m_login;
    std::atomic<float> m_fResult{0.0f};
};
} // namespace Tessel
