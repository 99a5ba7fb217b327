#pragma once
// What the face alarm windows ask of their play windows: the camera a window previews, whether any does, and
// stopping them all; the alarm timer that runs while the window is enabled; the proxy their camera trees show; and
// the set-up both windows share: style, camera tree, play windows, PTZ panel and the camera state window.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeWidget.h"

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <functional>
#include <initializer_list>
#include <vector>

class CCameraStateWindow;
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CPublicClientController;
class CStreamPlayWindow;
class QAbstractItemModel;
class QObject;
class QScrollBar;
class QWidget;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

namespace Tessel
{
// The camera a play window previews now, else null.
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* window);
bool AnyPreviewing(const QVector<CStreamPlayWindow*>& windows);
void StopPreviewing(const QVector<CStreamPlayWindow*>& windows);
void RunAlarmTimer(QTimer* timer, bool run);
// Groups and the maker's own cameras only: rows of other makers' groups and every other resource stay out.
OxelGUIToolkit::CSecondarySortFilterModel* NewCameraTreeProxy(QAbstractItemModel* source, QObject* parent);

class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;

CPublicClientController* AlarmWindowFacade();
// The split bar's picture by name, as a style sheet.
QString AlarmSplitStyle(const char* picture);
// The client's and the play windows' style sheets together.
QString AlarmWindowStyleSheet();
// The cameras' group model behind a proxy of `owner`, handed to `show` (the tree's SetModel) and aligned left;
// null without a group model, `proxy` then stays untouched.
Vistrel::CLogicModel* AttachCameraTree(QObject* owner, OxelGUIToolkit::CSecondarySortFilterModel*& proxy,
                                       const std::function<void(QAbstractItemModel*)>& show);
// `index` in the group model when it is one of the proxy's.
QModelIndex CameraSourceIndex(const OxelGUIToolkit::CSecondarySortFilterModel* proxy, const QModelIndex& index);
// The client's play window scale, -1 without a client.
int AlarmPlayWindowScale();
// A play window of the alarm windows in `frame`: their menus, no dragging, the given index and scale (-1: as made).
CStreamPlayWindow* NewAlarmPlayWindow(CAlarmLiveViewBasePlugin* live, CAlarmLiveViewPlaybackBasePlugin* playback,
                                      QWidget* frame, int index, int scale);
// The hidden PTZ panel of `owner` and the manager that gives it the play windows.
void BuildAlarmPtz(QWidget* owner, QVector<CStreamPlayWindow*>& windows, CPTZControlWnd*& panel,
                   CPlayWindowsPtzMgr*& manager);
// The camera's state in the window of `owner`, made at the first asking; nothing for an unknown camera.
void ShowAlarmCameraState(QWidget* owner, CCameraStateWindow*& state, unsigned int cameraID);
// The cameras of rows `first` to `last` under `parent`, and of the cameras under a removed group.
std::vector<unsigned int> RemovedCameras(const QAbstractItemModel* model, const QModelIndex& parent, int first,
                                         int last);
// The PTZ panel and the state window let go of a camera that leaves.
void ReleaseCameraPanels(CPTZControlWnd* panel, CCameraStateWindow* state, unsigned int cameraID);

// A split bar's click: the pane hides or shows again, and the bar shows `hidden` or `shown` for it.
void ToggleSplitPane(QWidget* pane, QWidget* bar, const char* hidden, const char* shown);
// The wait for a history page ends: its scroll bar at its end and the cursor back.
void EndHistoryWait(QTimer* timer, QScrollBar* bar, QWidget* window);

// A timer of `owner`, not started, that calls `slot` every `ms` milliseconds.
template <class Owner>
QTimer* NewWindowTimer(Owner* owner, int ms, void (Owner::*slot)())
{
    auto* timer = new QTimer(owner);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, owner, slot);
    return timer;
}

// `slot` of `owner` hears every page's resizing.
template <class Owner>
void WatchPageResizes(std::initializer_list<CResizeWidget*> pages, Owner* owner, void (Owner::*slot)())
{
    for (CResizeWidget* page : pages)
    {
        QObject::connect(page, &CResizeWidget::SignalResizeEvent, owner, slot);
    }
}
} // namespace Tessel
