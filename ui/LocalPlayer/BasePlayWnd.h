#pragma once
// "Video Player": plays one local record file through the multimedia library's local file player, with pause,
// single frames, slow and fast play, seeking, sound, snapshots beside the file, digital zoom and two fixed
// sizes. The buttons follow the player's state reports, which arrive queued on the GUI thread.

#include <Medrion/PlayLocalFile.h>
#include <Medrion/PlayLocalFileObserver.h>
#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QPoint>
#include <QtCore/QTime>

#include <ctime>
#include <functional>
#include <string>

class QTimer;
namespace OxelGUIToolkit
{
class CToolButton;
}
class Ui_CBasePlayerClass;

Q_DECLARE_METATYPE(Medrion::CPlayLocalFileObserver::StateType)

class CBasePlayWnd : public OxelGUIToolkit::CBaseDialog, public Medrion::CPlayLocalFileObserver
{
    Q_OBJECT

public:
    enum PlayWndSizeLevel : int
    {
        CIF = 0,
        CIF4 = 1,
    };
    using StateType = Medrion::CPlayLocalFileObserver::StateType;
    // Answers the file dialog in place of the operator (tests): the folder to start in, the answer.
    using FileDialogHook = std::function<QString(const QString& start)>;

    CBasePlayWnd(QWidget* parent, bool withOpenButton);
    ~CBasePlayWnd() override;

    // Kept when not empty and shorter than 256 bytes; otherwise the previous name stays.
    void SetPlayFileName(const std::string& name);
    void SetPlayFileNameQStr(const QString& name);
    const std::string& GetPlayFileName() const { return m_strFileName; }
    PlayWndSizeLevel GetSizeLevel() const { return m_eSizeLevel; }
    bool IsZoomEnabled() const { return m_bZoom; }
    // While playing the frame's own painting is off.
    bool IsFramePaintOff() const { return m_bFramePaintOff; }
    Medrion::CPlayLocalFile& GetPlayer() { return m_player; }

    void UpdateLocalPlaybackState(StateType state) override;

    // "<name without extension>_<yyyyMMddhhmmss of the picture, local>_<clock>.jpg" (".bmp" for BMP).
    static std::string MakeSnapshotName(const std::string& fileName, std::time_t pictureTime, unsigned long clock,
                                        bool bmp);
    static int ThrowBFrameLevel(int playPerformance);
    static void SetFileDialogHook(FileDialogHook hook);

    // The camera the file belongs to (-1: none); only used for operation logs.
    int m_iCameraID = -1;

public slots:
    int OnStartPlay();
    void OnShowMax();
    void OnShowNormal();
    void OnSpeedSlow(int steps);
    void OnSpeedFast(int steps);
    void OnStopPlay();
    void OnFast();
    void OnSlow();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnSnapshot();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OpenFile();
    void OnEnableZoom();
    void OnTimer();
    void SliderChanged(int value);
    void OnStateStopPlayEvent();
    void OnStateChanged(StateType state);
    void OnVolumeChanged(int value);
    void OnOpenVolumeStateChanged(bool open);
    void OnEZoom(float left, float top, float right, float bottom);

signals:
    void SignalStateChanged(StateType state);
    void SignalStateStopPlay();
    void SignalFilePlayEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    static void DrawFun(long port, void* dc, void* user);
    void SetStopBtnState(bool enable);
    void SetSpeedBtnState(bool enable);
    void SetFrameBtnState(bool enable);
    void SetSnapshotBtnState(bool enable);
    void SetEZoomBtnState(bool enable);
    void SetVolumeBtnState(bool enable);
    void SetWindowMaxed(bool maxed);
    void AdjustPlayWndSize(PlayWndSizeLevel level);
    void SetPlayingLook();
    void ShowPlayTime();
    void TurnZoomOff();
    void WriteCameraLog(int type);
    void SetSizeButtons();
    // Stops playback, forgets the file and goes back to CIF, so the next showing starts afresh.
    void ResetOnClose();

    Ui_CBasePlayerClass* m_pUi;
    Medrion::CPlayLocalFile m_player;
    std::string m_strFileName;
    QTime m_totalTime;
    OxelGUIToolkit::CToolButton* m_pBtnCIF = nullptr;
    OxelGUIToolkit::CToolButton* m_pBtn4CIF = nullptr;
    OxelGUIToolkit::CToolButton* m_pMaxBtn = nullptr;
    OxelGUIToolkit::CToolButton* m_pNormalBtn = nullptr;
    PlayWndSizeLevel m_eSizeLevel = CIF;
    QPoint m_ptRemembered;
    QTimer* m_pTimer = nullptr;
    bool m_bZoom = false;
    bool m_bFramePaintOff = false;
};
