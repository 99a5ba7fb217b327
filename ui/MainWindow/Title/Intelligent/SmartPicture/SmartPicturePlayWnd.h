#pragma once
// A small playback window for the recording of one search result. It plays nothing itself: a camera playback
// controller of the play-window module plays, checks the operator's right and reports failures. A floating
// maximise button in the host follows the window.

#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <vector>

class QPushButton;
class QTimer;

namespace Ui
{
class CSmartPicturePlayWnd;
}

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CPlaybackFile;
}

namespace OxelPlayWindow
{
class CBaseCameraPlaybackController;
class CPlaybackMenuManager;
} // namespace OxelPlayWindow

class CSmartPicturePlayWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CSmartPicturePlayWnd(QWidget* parent = nullptr);
    ~CSmartPicturePlayWnd() override;

    // False, and nothing changed, without a camera or files; the end time is the first file's.
    bool SetPlaybackParams(const tessel::ICamera* camera, const std::vector<Rekmo::CPlaybackFile*>& files);
    void SetCamera(tessel::ICamera* camera);
    // Stops a playback and leaves "Play" disabled until new files come.
    void InitControls();
    void InitPlayWnd();
    void StartPlay();
    void SetMaxBtnStyle(bool restore);
    void SetBtnStatus(bool enable);

    Ui::CSmartPicturePlayWnd* GetUi() const { return m_pUi; }
    OxelPlayWindow::CBaseCameraPlaybackController* GetController() const { return m_pController; }
    QPushButton* GetMaxButton() const { return m_pBtnMax; }

public slots:
    void OnStartPlay();
    void OnStopPlay();
    void OnPause();
    void OnNormal();
    void OnFrame();
    void OnSpeedSlow(int steps);
    void OnSpeedFast(int steps);
    void OnVolumeChanged(int volume);
    void OnOpenVolumeStateChanged(bool open);
    void OnTimeOut();
    void OnFast();
    void OnSlow();

signals:
    void SignalDoubleClicked();
    void SignalMaxBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetStateText(const QString& text);
    void ShowStateText();
    void EnterPlaying();
    void EnterStopped();

    Ui::CSmartPicturePlayWnd* m_pUi;
    OxelPlayWindow::CBaseCameraPlaybackController* m_pController;
    OxelPlayWindow::CPlaybackMenuManager* m_pMenuManager;
    QString m_strEndTime;
    QString m_strStateText;
    QTimer* m_pTimer;
    QPushButton* m_pBtnMax;
    QWidget* m_pHost;
    tessel::ICamera* m_pCamera = nullptr;
};
