#pragma once
// The worker of the camera stream state window: on a thread of the window's own, it reads the work state of
// the device's channels and hands the entry of one camera's channel back by signals. The camera it serves is
// set by the window before every request; requests and results of another camera are dropped.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <memory>

struct tagDAXO_CHAN_WORK_STATUS;

class CUpdateStreamStateObj : public QObject
{
    Q_OBJECT

public:
    // The camera ID type of the signatures; "ID" is registered for queued connections.
    using ID = unsigned int;
    static constexpr ID kNoCamera = 0xFFFFFFFF;

    explicit CUpdateStreamStateObj(QObject* parent = nullptr);
    ~CUpdateStreamStateObj() override;

    // Written by the window's thread, read by the worker's.
    void SetCameraInfo(unsigned int cameraID);
    unsigned int GetCameraInfo() const { return m_uiCameraID.load(); }

    // The device query into the channel record: false when the camera is no longer served or the device refused.
    bool GetChannelState(int userID, unsigned int cameraID, unsigned int channelNo, unsigned int startAChanNo,
                         QString cameraName);

public slots:
    void OnStartUpdate(int userID, ID cameraID, unsigned int channelNo, unsigned int startAChanNo, QString cameraName);

signals:
    // Recording, signal and hardware states, connected clients (as the device counts them), IP-channel links,
    // the bitrate in units of 1024 bit/s, the listed client addresses joined by "#".
    void SignalUpdateStreamStateFinish(ID cameraID, int record, int signal, int hardware, int clients, int ipLinks,
                                       int bitrateKbps, const QString& addresses);
    void SignalUpdateStreamStateFailed(QString cameraName, unsigned int error);

private:
    std::atomic<unsigned int> m_uiCameraID{kNoCamera};
    std::unique_ptr<tagDAXO_CHAN_WORK_STATUS> m_pChannelState;
};
