#pragma once
// A small tool window with how the device handles one camera's channel: recording, signal, hardware, connected
// clients and their addresses, IP-channel links and bitrate. Every 10 s a sample is added at the top of a table
// that keeps the last 10; the device is asked by a worker on a thread of the window's own.

#include "playwindow/controller/UpdateStreamStateObj.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QString>

class QKeyEvent;
class QThread;
class QTimer;
class Ui_CCameraStateWindow;

namespace tessel
{
class ICamera;
}

class CCameraStateWindow : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    using ID = CUpdateStreamStateObj::ID;
    static constexpr int kRefreshMs = 10000;
    static constexpr int kBitrateColumn = 6;
    static constexpr unsigned long kEndWaitMs = 1000;

    explicit CCameraStateWindow(QWidget* parent);
    ~CCameraStateWindow() override;

    // Another camera (or none) stops the updates and clears the table first.
    void SetCamera(tessel::ICamera* camera);
    tessel::ICamera* GetCamera() const { return m_pCamera; }
    // False without a camera or for a zero channel.
    bool StartUpdate();
    void StopUpdate();
    void CloseCameraStateWindow();

signals:
    void SignalStartUpdate(int userID, ID cameraID, unsigned int channelNo, unsigned int startAChanNo,
                           QString cameraName);

public slots:
    void OnClickedCloseBtn();
    void OnTimerUpdateStreamState();
    void OnUpdateFinish(ID cameraID, int record, int signal, int hardware, int clients, int ipLinks, int bitrateKbps,
                        const QString& addresses);
    void OnUpdateFailed(QString cameraName, unsigned int error);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ClearStreamInfo();
    void InsertData(int record, int signal, int hardware, int clients, int ipLinks, int bitrateKbps);
    // Only the window's end waits for the worker, and only so long: a device call may take its full timeout.
    void EndThread();
    void UpdateBitrateColumn();

    Ui_CCameraStateWindow* m_pUi;
    tessel::ICamera* m_pCamera = nullptr;
    int m_iMaxRows = 10;
    QTimer* m_pTimer;
    QThread* m_pThread;
    // Its own after the window when the device call it is in outlasts the window's wait.
    CUpdateStreamStateObj* m_pWorker;
    QString m_strLinkedIP;
};
