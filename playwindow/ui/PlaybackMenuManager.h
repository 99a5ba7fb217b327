#pragma once
// The playback context menu of a play window. Its actions are the single source of the playback commands'
// state: the playback controller enables and shows them by type, the tool bar mirrors them, and the menu
// reports each command chosen as a PlaybackMenuParam. The menu itself runs no playback operation.

#include "playwindow/ui/BasePlayWndMenu.h"
#include "playwindow/ui/PlaybackMenuParam.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class QAction;
class QDateTime;
class QIcon;
class QString;

namespace OxelGUIToolkit
{
class CAction;
} // namespace OxelGUIToolkit

namespace OxelPlayWindow
{
class CConvertPlaybackMenuWidget;
struct PlaybackAbilityParam;

class CPlaybackMenuManager : public CBasePlayWndMenu
{
    Q_OBJECT

public:
    using PlaybackActionType = PlaybackMenuParam::PlaybackActionType;

    explicit CPlaybackMenuManager(QWidget* parent);
    ~CPlaybackMenuManager() override;

    // Builds the listed actions in the menu's fixed order; the list's order and repeats do not matter.
    void CreateMenu(QList<PlaybackActionType> types);

    void SetRecordState(bool bRecording);
    void SetSoundState(bool bOpen);
    void SetDigitalZoomState(bool bOn) override;
    void SetTemperatureState(bool bOn);
    void SetKestrovaExpandState(bool bExpanded);

    // The first action of the type, depth first through the sub-menus; null when there is none.
    QAction* GetAction(PlaybackActionType type) const;
    QAction* GetAction(PlaybackActionType type, const QMenu* menu) const;
    void SetActionEnable(PlaybackActionType type, bool bEnable);
    void SetActionVisiable(PlaybackActionType type, bool bVisible);
    bool GetActionEnable(PlaybackActionType type) const;
    bool GetActionVisiable(PlaybackActionType type) const;
    // Top-level typed actions only.
    void SetAllActionVisiable(bool bVisible);

    // Neither is owned.
    void AddExternalAction(QAction* action);
    void SetFullScreenAction(QAction* action);

    void SetConvertPlaybackAbility(const PlaybackAbilityParam& ability);

signals:
    void SignalPlaybackMenuTriggered(const OxelPlayWindow::PlaybackMenuParam& param);

public slots:
    void OnPopupMenu();
    void OnActionTriggered(QAction* action);
    void OnPrecisePosition(const QDateTime& dateTime);
    void OnStartConvertPlayback(int resolution, int bitrate, int frameRate);

private:
    OxelGUIToolkit::CAction* AddTypedAction(QMenu* menu, PlaybackActionType type, const QString& icon,
                                            const QString& text);

    // Callers' actions and a child widget; both may go before the menu.
    QPointer<QAction> m_pFullScreenAction;
    QPointer<CConvertPlaybackMenuWidget> m_pConvertPlaybackWidget;
};
} // namespace OxelPlayWindow
