#pragma once
// A thread that exports a camera's check-in package once into a file: the device packs, the package is fetched
// from its URL with the device's login and written byte for byte. Also the package fetch the range dialog runs.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"

#include <Tamber/Error.h>

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CFaceCheckInDownloadThread : public QThread
{
    Q_OBJECT

public:
    explicit CFaceCheckInDownloadThread(QObject* parent = nullptr);
    // Stops and waits for the run to end.
    ~CFaceCheckInDownloadThread() override;

    // Nothing with a null camera.
    void SetDownloadParma(int first, int last, const tessel::ICamera* camera, QString path);
    bool DownloadPicture();
    // One package export into path.
    bool ReadExcel(QString path);
    float GetDownloadResult() const { return m_fResult; }
    void stop();

    enum class Fetch
    {
        Fetched,
        Failed, // the error says why
        Cancelled,
    };
    // Any thread: the device packs the records the conditions select and the package is downloaded with the
    // login of the camera's device. Fetched gives a new[] buffer of at least one byte. `cancelled` is looked at
    // before each device request.
    static Fetch FetchPackage(const tessel::ICamera* camera, const SearchFaceCheckInInfo& conditions,
                              unsigned char*& buffer, unsigned int& length, const std::atomic<bool>* cancelled,
                              Tamber::Error::_ErrorCode& error);

signals:
    void SignalsProcess(float percent);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bStopped{false};
    const tessel::ICamera* m_pCamera = nullptr;
    int m_nFirst = 0;
    int m_nLast = 0;
    QString m_strPath;
    std::atomic<float> m_fResult{0.0f};
};
} // namespace Tessel
