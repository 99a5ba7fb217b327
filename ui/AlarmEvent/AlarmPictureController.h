#pragma once
// Fetches one alarm picture at a time for a picture window, from a storage server, the device or the cloud,
// through the logic layer's downloader. The downloader tells its observers on the notify loop; the notices
// cross to the GUI thread as queued events, and every signal a receiver sees is emitted there. The bytes stay
// in the downloader and are read by URL until the next request.

#include "logical/Alarm/AlarmImageDownloader.h"
#include "logical/Alarm/AlarmImageDownloaderObserver.h"
#include "ui/AlarmEvent/AlarmImageDownloadEvent.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>
#include <string>

namespace tessel
{
class IAbstractChannel;
struct AlarmImageStruct;
} // namespace tessel

namespace Tessel
{
class CAlarmPictureController : public QObject, public tessel::CAlarmImageDownloaderObserver
{
    Q_OBJECT

public:
    explicit CAlarmPictureController(QObject* parent);
    ~CAlarmPictureController() override;

    // id: the storage server's login handle (source 0) or the device's identifier (source 2). A running
    // request is replaced: its finished signal comes before any signal of the new one.
    void DownloadAlarmImage(int id, const std::string& url, tessel::ImageDownloadParam::DownloadFromType from);
    void DownloadAlarmImageFromQuelt(unsigned int cameraID, const std::string& url);
    // The downloader stops after the picture it is working on.
    void StopDownloadImage();
    // The pointer is valid until the next request; false without a downloader (the record is left alone) or
    // without the picture (the record is emptied).
    bool GetAlarmImage(tessel::AlarmImageStruct& image, const std::string& url) const;

    // Whether the storage server keeps alarm pictures of the camera channel.
    bool IsSupportAlarmImage(tessel::IAbstractChannel* channel, int handle);
    // The channel's number in the storage server's IP channel table; 0 when not found.
    unsigned int GetChannelNoInStorageServer(tessel::IAbstractChannel* channel, int handle);

    // On the notify loop's thread: only copies the notice into the queued signal.
    void UpdateAlarmImageDownloaderState(const Param& param) override;

signals:
    void SignalAlarmImageDownloadSucceed(const QByteArray& url);
    void SignalAlarmImageDownloadFailed(const QByteArray& url, const QString& error);
    // An empty text after a normal end.
    void SignalAlarmImageDownloadFinished(const QString& error);
    void SignalImageDownloadEvent(const CAlarmImageDownloadEvent& event);

public slots:
    void OnImageDownloadEvent(const Tessel::CAlarmImageDownloadEvent& event);

private:
    tessel::CAlarmImageDownloader* Downloader();
    void Refused();

    std::unique_ptr<tessel::CAlarmImageDownloader> m_pDownloader;
};
} // namespace Tessel
