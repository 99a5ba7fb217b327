#pragma once
// The display frame of a play window during remote playback: it carries out the playback menu's commands on
// the camera playback controller, hosts the tag dialogs, steps single frames with the wheel, keeps the picture
// refreshed while paused and shows temperature read-outs where the operator clicks. A host's playback page may
// attach its synchronous playback controller and its download widget.

#include "playwindow/ui/BasePlayDisplayWnd.h"

#include <QtCore/QDateTime>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <ctime>

namespace Medrion
{
struct TemperatureData;
}
struct RegionTemperatureStruct;

namespace OxelPlayWindow
{
class CAbstractSyncPlaybackController;
class CBaseCameraPlaybackController;
class CBaseDownloadWidget;
class CPlaybackEditTag;
class CPlaybackMenuManager;
class CPlaybackThermometricData;
struct PlaybackMenuParam;

class CBasePlaybackDisplayWnd : public CBasePlayDisplayWnd
{
    Q_OBJECT

public:
    explicit CBasePlaybackDisplayWnd(QWidget* parent);
    // The menu is attached first; the playback display size reaches the temperature data only on a press.
    CBasePlaybackDisplayWnd(CPlaybackMenuManager* menu, QWidget* parent);
    ~CBasePlaybackDisplayWnd() override;

    // Ignored when null.
    virtual void SetPlaybackMenu(CPlaybackMenuManager* menu);
    virtual void SetSyncPlaybackController(CAbstractSyncPlaybackController* controller);
    void SetDisplayController(CAbstractPlaybackController* controller) override;

    CPlaybackMenuManager* GetPlaybackMenu() const;
    CAbstractSyncPlaybackController* GetSyncPlaybackController() const;
    void SetAbstractDownloadWidget(CBaseDownloadWidget* widget);
    CBaseDownloadWidget* GetAbstractDownloadWidget() const;

    // Through the synchronous playback when it runs, so every window moves together.
    void SetPrecisePosition(QDateTime time);
    void DeleteEditTagWidget();
    bool IsSupportFishEyeAndKestrovaFuc() const;
    void OpenKestrovaWindow();
    void CloseKestrovaWindow();

    // The read-out of a point reading and of a rule's reading, one line per value of the reading's kind.
    static QString PointTemperatureText(const Medrion::TemperatureData& reading);
    static QString RuleTemperatureText(const RegionTemperatureStruct& reading);

public slots:
    void OnPlaybackDisplayWndSizeChanged();
    void OnPlaybackKestrovaStateChanged(bool state);
    void OnBasePlaybackDisplayMenu(const OxelPlayWindow::PlaybackMenuParam& param);
    void OnEditTagActionChanged();
    void OnAddCustomTag(const QString& timeText, const QString& name);
    void OnSetPlaybackTime(time_t time);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Null unless the display controller is a camera playback controller.
    CBaseCameraPlaybackController* CameraController() const;

private:
    void Init();
    bool ConfirmSequencePlay(CBaseCameraPlaybackController& controller);
    void AddCustomTag(CBaseCameraPlaybackController& controller);
    void ShowEditTag(CBaseCameraPlaybackController& controller);
    void PrintSnapshot(CBaseCameraPlaybackController& controller);
    void EmailSnapshot(CBaseCameraPlaybackController& controller);
    void ShowTemperatureAt(CBaseCameraPlaybackController& controller, const QPoint& at, int width, int height);
    void ShowToolTipAt(const QPoint& at, const QString& text);

    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CPlaybackEditTag> m_pEditTag;
    QPointer<CBaseDownloadWidget> m_pDownloadWidget;
    QPointer<CAbstractSyncPlaybackController> m_pSyncController;
    bool m_bTemperatureDisplay = false;
    // The controller's, never owned; guarded since the controller may go first.
    QPointer<CPlaybackThermometricData> m_pThermometricData;
    bool m_bKestrovaExpand = false;
    bool m_bDragging = false;
    QPoint m_ptPress;
    QPoint m_ptLatest;
    // The camera playback controller whose signals reach this window.
    QPointer<CBaseCameraPlaybackController> m_pConnectedController;
};
} // namespace OxelPlayWindow
