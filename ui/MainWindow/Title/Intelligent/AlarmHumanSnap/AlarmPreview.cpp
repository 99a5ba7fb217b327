/*
 * Offers free functions without state of their own: they work on the widgets, models and pointers
 * passed in, and reach the client through a facade that may be null. The set-up functions create
 * objects under a Qt parent, which deletes them, so callers keep plain pointers. PreviewedCamera
 * is the one test of a running preview, and both AnyPreviewing and StopPreviewing rest on it. When
 * cameras leave the tree, RemovedCameras must read their IDs while the rows still exist;
 * ReleaseCameraPanels then takes one ID at a time.
 */
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmPreview.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/CameraStateWindow.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tessel
{
// Follows the window to its controller and on to its preview, and gives null at the first missing
// link, so a null window is accepted too.
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* window)
{
    const CLiveViewController* controller = window != nullptr ? window->m_pLiveViewController : nullptr;
    const Pendra::CPreviewICamera* preview = controller != nullptr ? controller->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

bool AnyPreviewing(const QVector<CStreamPlayWindow*>& windows)
{
    return std::any_of(windows.begin(), windows.end(),
                       [](const CStreamPlayWindow* window) { return PreviewedCamera(window) != nullptr; });
}

void StopPreviewing(const QVector<CStreamPlayWindow*>& windows)
{
    for (CStreamPlayWindow* window : windows)
    {
        // Null entries and windows without a running preview are passed over here, so StopLiveView
        // needs no check of its own.
        if (PreviewedCamera(window) != nullptr)
        {
            window->StopLiveView();
        }
    }
}

void RunAlarmTimer(QTimer* timer, bool run)
{
    if (run)
    {
        // Starting a QTimer that already runs restarts its interval, so a repeated call with true
        // puts off the next tick.
        timer->start();
    }
    else
    {
        timer->stop();
    }
}

OxelGUIToolkit::CSecondarySortFilterModel* NewCameraTreeProxy(QAbstractItemModel* source, QObject* parent)
{
    auto* proxy = new OxelGUIToolkit::CSecondarySortFilterModel(parent);
    // Rows are filtered again when the source data changes, so the tree follows later changes
    // without being rebuilt.
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(670);
    proxy->setFilterRegExp(QStringLiteral("0"));
    proxy->SetSecondaryFilterRole(719);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    // The source comes last, so the filters are in place before any row passes through them.
    proxy->setSourceModel(source);
    return proxy;
}

namespace
{
// AlarmSplitStyle puts the picture name in place of %1: "Left" would give a path ending in
// Split/Left.png.
const char kSplit[] = "border-image: url(:/Tessel/Split/Images/Public/Control/Split/%1.png);";
constexpr int kRoleCameraID = 676;
constexpr unsigned int kNone = 0xFFFFFFFF;
} // namespace

CPublicClientController* AlarmWindowFacade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

QString AlarmSplitStyle(const char* picture)
{
    return QString::fromLatin1(kSplit).arg(QLatin1String(picture));
}

QString AlarmWindowStyleSheet()
{
    // The play windows' sheet is appended last, so its rule wins where both sheets set the same
    // property with equally specific selectors.
    return OxelGUIToolkit::CFile::ReadAll(QStringList{QStringLiteral("Tessel.qss"), QStringLiteral("ControlPanel.qss")},
                                          QStringLiteral(":/Tessel/Qss/Qss/Tessel/")) +
           OxelGUIToolkit::CFile::ReadAll(QStringLiteral(":/Tessel/Qss/Qss/OxelPlayWindow/OxelPlayWindow.qss"));
}

Vistrel::CLogicModel* AttachCameraTree(QObject* owner, OxelGUIToolkit::CSecondarySortFilterModel*& proxy,
                                       const std::function<void(QAbstractItemModel*)>& show)
{
    CPublicClientController* facade = AlarmWindowFacade();
    Vistrel::CLogicModel* groups = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (groups != nullptr)
    {
        // The caller's pointer is set before show runs, so code that show triggers can already map
        // indexes through the proxy.
        proxy = NewCameraTreeProxy(groups, owner);
        show(proxy);
        groups->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    return groups;
}

QModelIndex CameraSourceIndex(const OxelGUIToolkit::CSecondarySortFilterModel* proxy, const QModelIndex& index)
{
    // The tree hands out indexes of the proxy; cameras live in the group model.
    return proxy != nullptr && index.model() == proxy ? proxy->mapToSource(index) : index;
}

int AlarmPlayWindowScale()
{
    CPublicClientController* facade = AlarmWindowFacade();
    return facade != nullptr ? facade->GetPlayWindowScaleType() : -1;
}

CStreamPlayWindow* NewAlarmPlayWindow(CAlarmLiveViewBasePlugin* live, CAlarmLiveViewPlaybackBasePlugin* playback,
                                      QWidget* frame, int index, int scale)
{
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions;
    // Actions are chosen by enum value, so renumbering LiveViewActionType would change what these
    // menus offer.
    for (const int action : {3, 4, 5, 9, 10, 11, 16, 17, 20})
    {
        liveActions.append(static_cast<CLiveViewMenuMgr::LiveViewActionType>(action));
    }
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions{
        static_cast<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>(17)};
    // Made in the frame that places it: a window made alone and moved there afterwards has its whole tree styled
    // twice.
    auto* window = new CStreamPlayWindow(liveActions, playbackActions, live, playback, frame, true, 1);
    window->m_bEnableDrag = false;
    window->m_iWindowIndex = index;
    if (scale >= 0)
    {
        window->SetScaleType(static_cast<tessel::ISystemConfig::DisplayScale>(scale));
    }
    return window;
}

// Overwrites both pointers without freeing what they held, so it is meant to run once for an
// owner. The panel is made first because the manager is given it.
void BuildAlarmPtz(QWidget* owner, QVector<CStreamPlayWindow*>& windows, CPTZControlWnd*& panel,
                   CPlayWindowsPtzMgr*& manager)
{
    panel = new CPTZControlWnd(owner, false, false, false);
    panel->SetLinkageStatus(false);
    panel->hide();
    manager = new CPlayWindowsPtzMgr(owner);
    manager->SetPtzControlWindow(panel);
    manager->SetPlayWindows(windows);
}

void ShowAlarmCameraState(QWidget* owner, CCameraStateWindow*& state, unsigned int cameraID)
{
    CPublicClientController* facade = AlarmWindowFacade();
    tessel::ICamera* camera = facade != nullptr ? facade->GetICameraByID(cameraID) : nullptr;
    // Returning here leaves everything untouched, so a state window that is already open keeps its
    // earlier camera.
    if (camera == nullptr)
    {
        return;
    }
    if (state == nullptr)
    {
        state = new CCameraStateWindow(owner);
    }
    state->SetCamera(camera);
    state->StartUpdate();
    // The window is reused between calls, so it is raised above siblings that may have come to
    // cover it.
    state->raise();
    state->show();
}

// Looks at two levels, each row and its direct children. If row 2 is a group without an ID that
// holds cameras 7 and 8, and row 3 is camera 9, then first 2 and last 3 give 7, 8, 9. A range with
// last below first gives an empty list.
std::vector<unsigned int> RemovedCameras(const QAbstractItemModel* model, const QModelIndex& parent, int first,
                                         int last)
{
    std::vector<unsigned int> removed;
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        std::vector<QModelIndex> rows{index};
        for (int child = 0; child < model->rowCount(index); ++child)
        {
            rows.push_back(model->index(child, 0, index));
        }
        for (const QModelIndex& each : rows)
        {
            const QVariant id = each.data(kRoleCameraID);
            // A row without an ID and a row with kNone both count as no camera, while an ID of 0
            // is kept.
            if (id.isValid() && id.toUInt() != kNone)
            {
                removed.push_back(id.toUInt());
            }
        }
    }
    return removed;
}

void ToggleSplitPane(QWidget* pane, QWidget* bar, const char* hidden, const char* shown)
{
    // isVisible is also false while an ancestor is hidden, so a call made then takes the showing
    // branch whatever the pane's own setting.
    const bool hide = pane->isVisible();
    pane->setVisible(!hide);
    bar->setStyleSheet(AlarmSplitStyle(hide ? hidden : shown));
}

void EndHistoryWait(QTimer* timer, QScrollBar* bar, QWidget* window)
{
    // The timer would otherwise repeat, so stopping it makes the wait end after one timeout.
    timer->stop();
    if (bar != nullptr)
    {
        // The maximum is read now and not when the wait began, so a range that has grown in
        // between is counted.
        bar->setValue(bar->maximum());
    }
    window->setCursor(Qt::ArrowCursor);
}

// The panel must exist, while the state window may be null. The two are checked separately, so
// either can let go of the camera without the other.
void ReleaseCameraPanels(CPTZControlWnd* panel, CCameraStateWindow* state, unsigned int cameraID)
{
    tessel::ICamera* panelCamera = panel->GetCamera();
    const CPTZControl* control = panel->GetPTZControl();
    // The order of the tests matters: the ID is read only after the control has accepted the
    // camera pointer.
    if (panelCamera != nullptr && control != nullptr && control->IsCameraValid(panelCamera) &&
        panelCamera->GetCameraID() == cameraID)
    {
        panel->SetCamera(nullptr, std::string());
    }
    if (state != nullptr && state->GetCamera() != nullptr && state->GetCamera()->GetCameraID() == cameraID)
    {
        state->CloseCameraStateWindow();
    }
}
} // namespace Tessel
