#pragma once
// The thread a data package export hands its written spreadsheet to. The file is complete before the thread
// starts: one step checks it, and the thread ends by itself with its result (1 exported, 2 cancelled, any
// other value failed).

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <string>

namespace tessel
{
class ICamera;
struct LoginParam;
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

    // Nothing with a null camera.
    void SetDownloadParma(int first, int second, const tessel::ICamera* camera, QString path);
    void stop();
    float GetDownloadResult() const { return m_fResult; }
    // One step: 1 when the written file is there.
    int DownloadPicture();
    // 1 when the file names one that exists and is not empty, else 0.
    int ReadExcel(QString path);

    // Any thread. True with a new buffer (FreeCapPicBuffer); false leaves both untouched.
    static bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);

    int GetFirst() const { return m_nFirst; }
    int GetSecond() const { return m_nSecond; }
    const tessel::ICamera* GetCamera() const { return m_pCamera; }
    QString GetPath() const { return m_strPath; }

signals:
    // Percent.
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
    std::atomic<float> m_fResult{0.0f};
};
} // namespace Tessel
