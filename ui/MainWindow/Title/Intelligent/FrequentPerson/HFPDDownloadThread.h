#pragma once
// The export of a frequent-person task's results: the device packs a range of them, the thread polls the
// packaging once a second, fetches the package and writes it byte for byte into the target file. Every device
// request goes through the process-wide tessel::CHFPDSearchManager; without one, nothing reaches a device.

#include <Rekmo/SearchHFPDImageFile.h>

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <mutex>
#include <string>

namespace tessel
{
class IAbstractDevice;
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
class CHFPDDownloadThread : public QThread
{
    Q_OBJECT

public:
    static constexpr float kFailed = 0.0f;
    static constexpr float kExported = 1.0f;
    static constexpr float kCancelled = 2.0f;

    explicit CHFPDDownloadThread(QObject* parent = nullptr);
    // Stops and waits for the run to end.
    ~CHFPDDownloadThread() override;

    // Nothing when camera and device are both null. first and last are kept for the caller only.
    void SetDownloadParma(int first, int last, QString path, Rekmo::HFPDSearchTask task, const tessel::ICamera* camera,
                          const tessel::IAbstractDevice* device);
    // Packs, waits, fetches and writes; false on any failure or a cancel.
    bool CreatPackageTaskID();
    // The export has no step after the package.
    bool DownloadPicture();
    // One resource by URL; the login goes only to the device's own address. The buffer is new[] (FreeCapPicBuffer).
    bool DownloadPicture(unsigned char*& buffer, unsigned int& length, tessel::LoginParam& login,
                         const std::string& url);
    static void FreeCapPicBuffer(unsigned char* buffer);
    bool ReadExcel(QString path);
    // 0 failed, 1 exported, 2 cancelled.
    float GetDownloadResult() const { return m_fResult; }
    bool GetWriteData() const { return m_bWriteError; }
    bool GetResourceError() const { return m_bResourceError; }
    // Deletes the package job on the device once its wait has ended; false before that.
    bool DeletePackageTaskID();
    void stop();

    // The notice of the last run's outcome.
    QString OutcomeText() const;

    QString GetPath() const { return m_strPath; }
    Rekmo::HFPDSearchTask GetTask() const { return m_task; }
    int GetFirst() const { return m_nFirst; }
    int GetLast() const { return m_nLast; }
    std::string GetPackageTaskID() const;

signals:
    // The polled packaging progress, 0 to 100.
    void SignalsProcess(float percent);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bCancel{false};
    const tessel::ICamera* m_pCamera = nullptr;
    const tessel::IAbstractDevice* m_pDevice = nullptr;
    int m_nFirst = 0;
    int m_nLast = 0;
    QString m_strPath;
    std::atomic<float> m_fResult{kFailed};
    std::atomic<bool> m_bWriteError{false};
    std::atomic<bool> m_bResourceError{false};
    Rekmo::HFPDSearchTask m_task;
    mutable std::mutex m_mutex;
    std::string m_strPackageTaskID;
};
} // namespace Tessel
