/*
 * Shows face alarms next to a live view. A camera tree opens previews in a grid of play windows,
 * while two alarm models feed two bounded queues whose entries carry their own picture bytes. One
 * timer takes alarms from both queues, fills tiles in sliding strips and adds a second tile to a
 * scrolling history. Both queues feed the snap strip, so neither timer slot takes an alarm while
 * that strip is sliding. Tile clicks lead on to detail dialogs and to the dialog that adds a face
 * to a library.
 */
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"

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
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmPreview.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/StripAnimation.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HighFrequencyAlarmModel.h"
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_AlarmForFaceContrast.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SelectCutNum.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Log.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "AlarmFaceContrast";
// All of these windows are made once in BuildLiveView. A division only lays out windows that
// already exist, so this is also the limit given to the division picker.
constexpr int kPlayWindowCount = 64;
// Handed to AddHistoryTile for each of the three histories separately, not as a common total.
constexpr int kHistoryMax = 100;
// The bound holds per queue, so 2000 face alarms and 2000 frequent-person alarms can wait at once.
// Each entry holds copies of its pictures, so raising this number raises the memory a burst can
// take.
constexpr std::size_t kQueueMax = 2000;
// Slots in view. The slide group is made for one more, because the tile coming in moves together
// with the five that are visible.
constexpr int kSnapSlots = 5;
constexpr int kContrastSlots = 2;
constexpr int kSnapSlideMs = 150;
constexpr int kContrastSlideMs = 200;
constexpr int kHFPDSlots = 5;
constexpr int kHFPDSlideMs = 150;
// An alarm of this type that carries a single picture counts as a failed comparison in
// OnTimerAlarm, and m_bFailureDisplay decides whether it reaches the comparison strip.
constexpr int kFaceContrastAlarm = 100103;
constexpr int kStrangerAlarm = 100506;
// With any other client language the constructor takes the second tab away.
constexpr int kChineseLanguage = 1;
// Stands for "no camera": ClosePreview stores it as the last camera, and the detail lookup starts
// from it before asking the tile.
constexpr unsigned int kNone = 0xFFFFFFFF;
const char kTabMark[] = ":/Tessel/Icon/Images/Public/Icon/FaceContrastStatus.png";
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
// Extra wait at the end of a successful detail search, in WaitForGetDetailed.
constexpr int kDetailPause = 500;
} // namespace

// The order of the steps matters. The form must exist before anything is connected to it, the play
// windows before the tree can report removed cameras, and the two alarm models before BuildStrips
// makes the timer that empties their queues.
CAlameForFaceContrastDlg::CAlameForFaceContrastDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_AlarmForFaceContrast>())
{
    InitFaceAlarmResources();
    m_pUi->setupUi(this);
    m_pUi->btnSnap->setText(tr("History Snap"));
    m_pUi->labelSnap->setText(tr("Real Snap"));
    m_pUi->btnContrastHistorty->setText(tr("Historical Face Picture Compare"));
    m_pUi->labelContrast->setText(tr("Face Picture Compare"));
    setStyleSheet(AlarmWindowStyleSheet());
    m_pUi->pBtnShrink->setStyleSheet(AlarmSplitStyle("SepHide"));
    m_pUi->pBtnShrinkBottom->setStyleSheet(AlarmSplitStyle("SepHideH"));
    // A widget class of our own paints its style sheet's background only when asked to.
    m_pUi->widgetGapBottom->setAttribute(Qt::WA_StyledBackground);

    m_pUi->pCameraTreeViewWidget->SetTitle(tr("Camera"));
    // The result can be null, and the slots that work on cameras test m_pGroupModel before they
    // use it.
    m_pGroupModel = AttachCameraTree(
        this, m_pProxy, [this](QAbstractItemModel* model) { m_pUi->pCameraTreeViewWidget->SetModel(model); });
    connect(m_pUi->pCameraTreeViewWidget, &CFCtrastTreeView::SignalItemDoubleClicked, this,
            &CAlameForFaceContrastDlg::OnCameraItemDClicked);
    connect(m_pUi->pCameraTreeViewWidget, &CFCtrastTreeView::SignalGroupSet, this,
            &CAlameForFaceContrastDlg::OnGetStreamType);
    connect(m_pUi->pCameraTreeViewWidget, &CFCtrastTreeView::SignelModelIndexList, this,
            &CAlameForFaceContrastDlg::OnSetStreamType);
    connect(m_pUi->pBtnShrink, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnShrink);
    connect(m_pUi->pBtnShrinkBottom, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnShrinkBottom);

    BuildLiveView();
    if (m_pGroupModel != nullptr)
    {
        // The signal sent before the removal is used because the rows and their cameras can still
        // be looked up then; after the removal there would be no way to tell which previews to
        // stop.
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CAlameForFaceContrastDlg::OnGroupRowsAboutToBeRemoved);
    }
    m_pFaceModel = new CFaceContrastAlarmModel(this);
    connect(m_pFaceModel, &CFaceContrastAlarmModel::SignalNewAlarmToTable, this,
            &CAlameForFaceContrastDlg::OnNewAlarmCome);
    m_pHFPDModel = new CHighFrequencyAlarmModel(this);
    connect(m_pHFPDModel, &CHighFrequencyAlarmModel::SignalNewAlarmToTable, this,
            &CAlameForFaceContrastDlg::OnNewHighFrequencyAlarmCome);
    BuildStrips();
    // A frequent person's details ask the one search manager, which the frequent-person page may not have made yet.
    OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Instance(static_cast<QObject*>(this));

    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &CAlameForFaceContrastDlg::OnCurrentTabChanged);
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage() !=
        kChineseLanguage)
    {
        // removeTab does not delete the page, so the frequent-person tiles and layouts stay valid
        // and their alarms are still worked off while hidden. Code that touches tab 1 must check
        // the tab count first, as OnNewHighFrequencyAlarmCome does.
        m_pUi->tabWidget->removeTab(1);
    }
}

CAlameForFaceContrastDlg::~CAlameForFaceContrastDlg()
{
    // Previews stop first, while the windows, plug-ins and controller they depend on are all still
    // there.
    ClosePreview();
    // The timer goes before the histories, since each tick may add a tile to the very lists that
    // are emptied below.
    m_pAlarmTimer->stop();
    delete m_pAlarmTimer;
    m_pAlarmTimer = nullptr;
    m_pSnapGroup->stop();
    m_pContrastGroup->stop();
    m_pHFPDGroup->stop();
    // qDeleteAll frees the tiles but leaves their pointers in the container, hence the clear after
    // it. A deleted child widget takes itself out of its parent, so the form does not delete these
    // tiles a second time.
    qDeleteAll(m_vecHFPDHistory);
    m_vecHFPDHistory.clear();
    qDeleteAll(m_vecSnapHistory);
    m_vecSnapHistory.clear();
    qDeleteAll(m_vecContrastHistory);
    m_vecContrastHistory.clear();
    // The play windows go before the plug-ins they borrow and the layout manager that places them.
    m_pPlayWindowsPtzMgr->ClearPlayWindows();
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        window->Uninit();
    }
    // The picker and the controller were both built with the layout manager, and the controller
    // was also given the play windows. They are deleted after every window is uninitialised but
    // before the windows and the layout manager go.
    delete m_pSelectCutNum;
    m_pSelectCutNum = nullptr;
    delete m_pMWController;
    m_pMWController = nullptr;
    qDeleteAll(m_vecPlayWindows);
    m_vecPlayWindows.clear();
    delete m_pLayoutMgr;
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

// Builds from the bottom up: plug-ins, then the windows that borrow them, then the layout manager,
// the picker and the controller, which needs the picker's list of divisions. The PTZ parts come
// last because they take the finished list of windows.
void CAlameForFaceContrastDlg::BuildLiveView()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin();
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin();
    const int scale = AlarmPlayWindowScale();
    for (int i = 0; i < kPlayWindowCount; ++i)
    {
        // Made in the frame the layout manager places them over.
        CStreamPlayWindow* window =
            NewAlarmPlayWindow(m_pLiveViewPlugin, m_pPlaybackPlugin, m_pUi->framePreview, i, scale);
        connect(window, &CStreamPlayWindow::SignalPlayClosedByBtn, this,
                &CAlameForFaceContrastDlg::OnPreviewClosedByBtn);
        connect(window, &CStreamPlayWindow::SignalShowStreamState, this,
                &CAlameForFaceContrastDlg::OnGroupMenuShowState);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                &CAlameForFaceContrastDlg::OnPlayWindowSelected);
        m_vecPlayWindows.append(window);
    }
    m_pLayoutMgr = new OxelGUIToolkit::CWidgetLayoutMgr();
    m_pSelectCutNum = new OxelGUIToolkit::CSelectCutNum(m_pLayoutMgr, m_pUi->framePreview);
    m_pSelectCutNum->setObjectName(QStringLiteral("m_pSelectCutNum"));
    m_pSelectCutNum->hide();
    connect(m_pUi->m_pBtnStopPreview, &QAbstractButton::clicked, this,
            &CAlameForFaceContrastDlg::OnStopPreviewBtnClicked);
    connect(m_pUi->m_pBtnFullScreen, &QAbstractButton::clicked, this,
            &CAlameForFaceContrastDlg::OnFullScreenBtnClicked);
    connect(m_pUi->m_pBtnCutMore, &QAbstractButton::clicked, this, &CAlameForFaceContrastDlg::OnCutMoreBtnClicked);
    connect(m_pSelectCutNum, &OxelGUIToolkit::CSelectCutNum::SignalClickedBtn, this,
            &CAlameForFaceContrastDlg::OnCutBtnNumClicked);
    connect(m_pSelectCutNum, &OxelGUIToolkit::CSelectCutNum::SignalClickedEditCustomBtn, this,
            &CAlameForFaceContrastDlg::OnEditCustomBtnClicked);
    QVector<OxelGUIToolkit::struSplitTypeData::SplitType> splitTypes = m_pSelectCutNum->GetSupportSplitType();
    // The controller receives the windows before the first LayoutPlayWindow; laid out earlier, it
    // would have nothing to place.
    m_pMWController = new CAlarmMWController(this, m_pUi->framePreview, m_pLayoutMgr, splitTypes);
    m_pMWController->SetPlayWindows(m_vecPlayWindows);
    // Four windows until the operator picks a division: an empty area would offer nowhere to open a camera.
    m_pMWController->LayoutPlayWindow(static_cast<OxelGUIToolkit::struSplitTypeData::SplitType>(2));
    m_pSelectCutNum->SetBtnText();
    // The limit equals the number of windows made above, so that a division cannot ask for more
    // cells than there are windows to fill them.
    m_pSelectCutNum->SetMaxWndNum(kPlayWindowCount, false);

    BuildAlarmPtz(this, m_vecPlayWindows, m_pPTZControlWnd, m_pPlayWindowsPtzMgr);
}

// Used for strip and history tiles alike: strip tiles get their page as parent, history tiles
// start without one and are placed by the history layout. OnBottomPicClick finds its tile through
// sender(), so the signal must come straight from the tile and not through a forwarding object.
CSnapFaceWithTimeWidget* CAlameForFaceContrastDlg::NewSnapTile(QWidget* parent)
{
    auto* tile = new CSnapFaceWithTimeWidget(parent);
    connect(tile, &CSnapFaceWithTimeWidget::SignalFrameClicked, this, &CAlameForFaceContrastDlg::OnBottomPicClick);
    return tile;
}

// Both slots connected here read the tile from sender(). A tile made without this method would
// show its alarm but its buttons would do nothing.
CHFPDFacePicsWidget* CAlameForFaceContrastDlg::NewHFPDTile(QWidget* parent)
{
    auto* tile = new CHFPDFacePicsWidget(parent);
    connect(tile, &CHFPDFacePicsWidget::SignalBtnAddToFaceLib, this, &CAlameForFaceContrastDlg::OnHFPDPicAddToFaceLib);
    connect(tile, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick, this, &CAlameForFaceContrastDlg::OnHFPDShowMoreInfo);
    return tile;
}

// Tiles of the comparison strip and of its history both come from here, so OnShowMoreInfo serves
// either kind.
CTwoFacePicsWidget* CAlameForFaceContrastDlg::NewContrastTile(QWidget* parent)
{
    auto* tile = new CTwoFacePicsWidget(parent);
    connect(tile, &CTwoFacePicsWidget::SignalBtnMoreClick, this, &CAlameForFaceContrastDlg::OnShowMoreInfo);
    return tile;
}

// Sets up each of the three strips in the same way: a slide group with its finished slot, the
// slots from the form, one set of tiles moving over them, and a history page with its spacer. The
// alarm timer follows after all of them, because its slots use every one of these parts.
void CAlameForFaceContrastDlg::BuildStrips()
{
    // One animation per slot plus one for the tile coming in: 2 + 1 = 3 here, and 5 + 1 = 6 for
    // each of the other two strips.
    m_pContrastGroup = NewStripGroup(this, kContrastSlots + 1, kContrastSlideMs);
    connect(m_pContrastGroup, &QAbstractAnimation::finished, this, &CAlameForFaceContrastDlg::OnRightAnimationFinished);
    m_vecContrastSlots = {m_pUi->contrast1, m_pUi->contrast2};
    MakeStripTiles(m_vecContrastTiles, kContrastSlots, m_pUi->contrast1,
                   [this] { return NewContrastTile(m_pUi->pageRealContrast); });
    m_vecContrastPos = SlotPositions(m_vecContrastSlots);
    m_pContrastHistoryLayout = new QVBoxLayout(m_pUi->scrollAreaWidgetContents);
    m_pContrastSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    LayHistory(m_pContrastHistoryLayout, 3, 3, m_pContrastSpacer);
    connect(m_pUi->btnContrastHistorty, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnContrastHistory);

    m_pSnapGroup = NewStripGroup(this, kSnapSlots + 1, kSnapSlideMs);
    connect(m_pSnapGroup, &QAbstractAnimation::finished, this, &CAlameForFaceContrastDlg::OnBottomAnimationFinished);
    m_vecSnapSlots = {m_pUi->snap1, m_pUi->snap2, m_pUi->snap3, m_pUi->snap4, m_pUi->snap5};
    MakeStripTiles(m_vecSnapTiles, kSnapSlots, m_pUi->snap1, [this] { return NewSnapTile(m_pUi->pageRealSnap); });
    m_vecSnapPos = SlotPositions(m_vecSnapSlots);
    m_pSnapHistoryLayout = new QHBoxLayout(m_pUi->scrollAreaWidgetContents_2);
    m_pSnapSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    LayHistory(m_pSnapHistoryLayout, 3, 3, m_pSnapSpacer);
    connect(m_pUi->btnSnap, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnSnapHistory);
    m_pHFPDSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    m_pHFPDGroup = NewStripGroup(this, kHFPDSlots + 1, kHFPDSlideMs);
    connect(m_pHFPDGroup, &QAbstractAnimation::finished, this, &CAlameForFaceContrastDlg::OnHFPDAnimationFinished);
    m_vecHFPDSlots = {m_pUi->m_pHighFreRealFrame1, m_pUi->m_pHighFreRealFrame2, m_pUi->m_pHighFreRealFrame3,
                      m_pUi->m_pHighFreRealFrame4, m_pUi->m_pHighFreRealFrame5};
    // The bound is inclusive on purpose: six tiles for five slots, the sixth being the one that
    // slides in.
    for (int i = 0; i <= kHFPDSlots; ++i)
    {
        CHFPDFacePicsWidget* tile = NewHFPDTile(m_pUi->pageRealHFPD);
        if (i == 0)
        {
            // Five persons are taller than the column of a 1024x768 client: each slot keeps what a tile needs and
            // the page scrolls rather than squeezing the tiles or running under the main window's bottom bar.
            const int need = tile->minimumSizeHint().height();
            for (QWidget* slot : m_vecHFPDSlots)
            {
                slot->setMinimumHeight(need);
            }
            // The history's tiles too: its page scrolls as well.
            m_iHFPDHistoryHeight = std::max(m_iHFPDHistoryHeight, need);
        }
        // A starting size only, taken before the page has been laid out. The page's resize lays
        // the strip again through OnWidgetResize.
        tile->setFixedSize(m_pUi->m_pHighFreRealFrame1->size());
        m_vecHFPDTiles.push_back(tile);
    }
    m_vecHFPDPos = SlotPositions(m_vecHFPDSlots);
    m_pHFPDHistoryLayout = new QVBoxLayout(m_pUi->m_pHFPDScrollAreaWidgetContents);
    LayHistory(m_pHFPDHistoryLayout, 0, 3, m_pHFPDSpacer);
    connect(m_pUi->m_pBtnHFPDHistorty, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnHFPDHistory);

    m_pAlarmTimer = NewWindowTimer(this, 100, &CAlameForFaceContrastDlg::OnTimerAlarm);
    // Both slots hang on one timer, and Qt calls slots in the order they were connected. When both
    // queues hold work, a face alarm gets the snap strip first; if that starts a slide, the
    // frequent-person alarm waits for a later tick.
    connect(m_pAlarmTimer, &QTimer::timeout, this, &CAlameForFaceContrastDlg::OnHFPDTimerAlarm);
    // Six pages share one slot, which tells them apart by sender(). A page added here also needs
    // its own branch in OnWidgetResize.
    WatchPageResizes({m_pUi->pageRealContrast, m_pUi->pageRealSnap, m_pUi->pageHistContrast, m_pUi->pageHistSnap,
                      m_pUi->pageRealHFPD, m_pUi->pageHistHFPD},
                     this, &CAlameForFaceContrastDlg::OnWidgetResize);
    connect(m_pUi->btnAlarmFilter, &QPushButton::clicked, this, &CAlameForFaceContrastDlg::OnBtnAlarmFilter);
    connect(m_pUi->stackedWidgetSnap, &QStackedWidget::currentChanged, this,
            &CAlameForFaceContrastDlg::OnSnapTabChange);
    connect(m_pUi->stackedWidgetContrast, &QStackedWidget::currentChanged, this,
            &CAlameForFaceContrastDlg::OnContrastTabChange);
    m_pScrollTimer = NewWindowTimer(this, 1, &CAlameForFaceContrastDlg::OnTimerScrollBar);

    m_pAlarmFilterDlg = new CAlarmFilterDlg(this);
    // A first filter from the dialog's own state. It does not set m_bFilterInitialised, so the
    // first EnableFunction still widens it unless SetCameraFilter came before.
    m_vecCameraFilter = m_pAlarmFilterDlg->GetCheckedIDs();
    m_bFailureDisplay = m_pAlarmFilterDlg->GetFaceContrastFailDisplay();
}

// ---- Working state

void CAlameForFaceContrastDlg::SetCameraFilter(const QVector<unsigned int>& cameras, bool failureDisplay)
{
    m_vecCameraFilter = cameras;
    m_bFailureDisplay = failureDisplay;
    // Keeps a later EnableFunction from replacing the given cameras with all cameras.
    m_bFilterInitialised = true;
}

// Opens or closes the intake. While disabled, both alarm slots discard what arrives instead of
// queueing it; alarms that were already waiting are kept and not cleared. The filter is set up on
// the first call alone, whatever the value of enable, so a choice made later survives hiding and
// showing.
void CAlameForFaceContrastDlg::EnableFunction(bool enable)
{
    if (!m_bFilterInitialised)
    {
        // Every camera at the first showing, those added since construction included.
        m_pAlarmFilterDlg->SetFaceContrastCamAllDisplay();
        m_vecCameraFilter = m_pAlarmFilterDlg->GetCheckedIDs();
        m_bFilterInitialised = true;
    }
    m_bEnabled = enable;
    RunAlarmTimer(m_pAlarmTimer, enable);
}

// Looks at previews alone: waiting alarms, a running slide or an open history do not count as
// working.
bool CAlameForFaceContrastDlg::IsWorking() const
{
    return AnyPreviewing(m_vecPlayWindows);
}

// Besides stopping the windows this forgets the last opened camera, so snap tiles filled
// afterwards are given kNone as their camera until another camera is opened.
void CAlameForFaceContrastDlg::ClosePreview()
{
    StopPreviewing(m_vecPlayWindows);
    m_uiLastCameraID = kNone;
}

// ---- Camera tree and live view

QModelIndex CAlameForFaceContrastDlg::SourceIndex(const QModelIndex& index) const
{
    // The view hands out indexes of the model it shows, while the group model understands its own.
    // Every index from the tree must pass through here before the group model sees it;
    // OnPlayWindowSelected maps the other way.
    return CameraSourceIndex(m_pProxy, index);
}

// A double click works as a switch on the selected window. Double-clicking camera 12 starts it,
// and doing so again stops it; double-clicking camera 15 instead of the second click replaces 12
// with 15. Other windows are not looked at, so the same camera may run in several of them.
void CAlameForFaceContrastDlg::OnCameraItemDClicked(const QModelIndex& index)
{
    CStreamPlayWindow* window = m_pMWController != nullptr ? m_pMWController->GetSelectedPlayWindow() : nullptr;
    if (!index.isValid() || window == nullptr || m_pGroupModel == nullptr)
    {
        return;
    }
    tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(SourceIndex(index));
    CPublicClientController* facade = AlarmWindowFacade();
    if (camera == nullptr || facade == nullptr)
    {
        return;
    }
    const unsigned int cameraID = camera->GetCameraID();
    // The permission is checked before anything is stopped, so a refused operator keeps the
    // preview that was running.
    if (!facade->CheckCameraOperRight(1, cameraID, camera->GetCameraName(), parentWidget(), Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    const tessel::ICamera* shown = PreviewedCamera(window);
    if (shown != nullptr && shown->GetCameraID() == cameraID)
    {
        window->StopLiveView();
        return;
    }
    // Remembered before the start and whatever its outcome. The snap and comparison tiles are
    // handed this ID when they are filled.
    m_uiLastCameraID = cameraID;
    window->StopLiveView();
    const int type = camera->GetStreamType();
    // The two values are checked because the camera's type is cast to the preview's own
    // enumeration. With any other type the old view has been stopped and no new one starts.
    if (type == 0 || type == 1)
    {
        window->StartLiveView(cameraID, static_cast<Pendra::CBasePreview::StreamType>(type));
    }
}

// The reverse of a double click in the tree: selecting a window moves the tree's current row to
// the camera it shows. A window without a preview leaves the tree as it is.
void CAlameForFaceContrastDlg::OnPlayWindowSelected()
{
    const auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    const tessel::ICamera* camera = PreviewedCamera(window);
    if (camera == nullptr || m_pGroupModel == nullptr)
    {
        return;
    }
    QModelIndex index = m_pGroupModel->GetCameraIndexByCameraID(camera->GetCameraID());
    // Without a proxy the view is taken to show the group model directly, and the index is used
    // unmapped.
    if (m_pProxy != nullptr)
    {
        index = m_pProxy->mapFromSource(index);
    }
    m_pUi->pCameraTreeViewWidget->SetCurrentIndex(index);
}

void CAlameForFaceContrastDlg::OnGroupMenuShowState(ID cameraID)
{
    ShowAlarmCameraState(this, m_pCameraStateWindow, cameraID);
}

// Goes through all windows without stopping at the first match, since one camera can be open in
// several. The PTZ and camera-state panels are released after the loop even when no window showed
// the camera, because they may still refer to it.
void CAlameForFaceContrastDlg::StopCameraEverywhere(unsigned int cameraID)
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        const tessel::ICamera* shown = PreviewedCamera(window);
        if (shown == nullptr || shown->GetCameraID() != cameraID)
        {
            continue;
        }
        // The stream is stopped before the camera is taken out of the window, so that no running
        // preview is left with a removed camera.
        window->StopLiveView();
        window->RemoveCamera(cameraID);
    }
    ReleaseCameraPanels(m_pPTZControlWnd, m_pCameraStateWindow, cameraID);
}

// Runs while the rows still exist. first and last are both included: 3 and 5 mean three rows.
void CAlameForFaceContrastDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // Every removed row counts, and the cameras under a removed group: a device's cameras leave together.
    for (const unsigned int cameraID : RemovedCameras(m_pGroupModel, parent, first, last))
    {
        StopCameraEverywhere(cameraID);
    }
}

// Answers the tree's question which stream type to mark. A camera row reports its own type; a
// group row reports whether its direct children agree. Anything but exactly one selected row is
// left unanswered.
void CAlameForFaceContrastDlg::OnGetStreamType(QModelIndexList indexes)
{
    if (indexes.size() != 1 || m_pGroupModel == nullptr)
    {
        return;
    }
    const QModelIndex index = SourceIndex(indexes.front());
    // A row without children is taken for a camera. An empty group lands here too, but when no
    // camera is found for it nothing is reported.
    if (m_pGroupModel->rowCount(index) == 0)
    {
        tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(index);
        if (camera != nullptr)
        {
            m_pUi->pCameraTreeViewWidget->SetShowTpye(true, camera->GetStreamType());
        }
        return;
    }
    bool same = true;
    tessel::Stream::StreamType firstType = tessel::Stream::MAIN_STREAM;
    for (int row = 0;; ++row)
    {
        const QModelIndex child = m_pGroupModel->index(row, 0, index);
        if (!child.isValid())
        {
            break;
        }
        tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(child);
        if (camera == nullptr)
        {
            // One child that is not a camera, such as a nested group, ends the whole query without
            // an answer, because the comparison covers direct cameras only.
            return;
        }
        if (row == 0)
        {
            firstType = camera->GetStreamType();
        }
        // Once false it stays false. For children with main, sub and main stream, firstType is
        // main, the second child makes same false and the third cannot restore it.
        same = same && camera->GetStreamType() == firstType;
    }
    // With same false the first child's type is still passed along, so the receiver must look at
    // the flag before it uses the type.
    m_pUi->pCameraTreeViewWidget->SetShowTpye(same, firstType);
}

// The writing side of OnGetStreamType, with the same rules: exactly one row, a childless row is a
// camera, and a group row stands for its direct children. Running previews are not restarted here,
// which is why the success text speaks of reconnecting.
void CAlameForFaceContrastDlg::OnSetStreamType(QModelIndexList indexes, tessel::Stream::StreamType type)
{
    if (indexes.size() != 1 || m_pGroupModel == nullptr)
    {
        return;
    }
    const QModelIndex index = SourceIndex(indexes.front());
    bool stored = true;
    if (m_pGroupModel->rowCount(index) == 0)
    {
        tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(index);
        if (camera == nullptr)
        {
            return;
        }
        stored = camera->SetStreamType(type);
    }
    else
    {
        for (int row = 0;; ++row)
        {
            const QModelIndex child = m_pGroupModel->index(row, 0, index);
            if (!child.isValid())
            {
                break;
            }
            tessel::ICamera* camera = m_pGroupModel->FindCameraByCameraIndex(child);
            if (camera == nullptr)
            {
                return;
            }
            // The call stands left of && so that it runs for every child. The other way round, the
            // first failure would short-circuit the expression and the remaining cameras would
            // never be given the new type.
            stored = camera->SetStreamType(type) && stored;
        }
    }
    // A camera that refused the type or could not store it keeps its old one: that is no success.
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        stored ? tr("Save successful. It will take effect after reconnecting.") : tr("Save failed."), this, false,
        false, false);
}

void CAlameForFaceContrastDlg::OnBtnShrink()
{
    ToggleSplitPane(m_pUi->widgetCamera, m_pUi->pBtnShrink, "SepShow", "SepHide");
}

void CAlameForFaceContrastDlg::OnBtnShrinkBottom()
{
    ToggleSplitPane(m_pUi->widgetSnap, m_pUi->pBtnShrinkBottom, "SepShowH", "SepHideH");
}

void CAlameForFaceContrastDlg::OnStopPreviewBtnClicked()
{
    ClosePreview();
}

void CAlameForFaceContrastDlg::OnFullScreenBtnClicked()
{
    if (m_bFullScreen)
    {
        m_pUi->widgetFullScreen->ExitFullScreen();
    }
    else
    {
        m_pUi->widgetFullScreen->EnterFullScreen();
    }
    // Flipped after the form has switched and before the loop, so the windows are told the new
    // state and not the old one.
    m_bFullScreen = !m_bFullScreen;
    QVector<CStreamPlayWindow*> windows;
    m_pMWController->GetPlayWindows(windows);
    for (CStreamPlayWindow* window : windows)
    {
        window->SetFullScreenState(m_bFullScreen);
    }
}

// Opens the division picker just above its button with their right edges aligned. The custom
// layouts are refreshed on every opening, and the picker is shown before it is measured, because
// its final size may be settled only by showing it.
void CAlameForFaceContrastDlg::OnCutMoreBtnClicked()
{
    m_pSelectCutNum->UpdatetCustomLayoutBtns();
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    m_pSelectCutNum->show();
    const QPoint corner = m_pUi->m_pBtnCutMore->mapToGlobal(QPoint(0, 0));
    // With the button at (900, 700) and 30 wide, and a picker of 200 by 150, this gives x = 900 +
    // 30 - 200 = 730 and y = 700 - 150 = 550. The picker then ends at x = 930, the button's right
    // edge, and at y = 700, its top.
    const QPoint global(corner.x() + m_pUi->m_pBtnCutMore->width() - m_pSelectCutNum->width(),
                        corner.y() - m_pSelectCutNum->height());
    QWidget* parent = m_pSelectCutNum->parentWidget();
    // move() expects parent coordinates for a child widget but screen coordinates for a window, so
    // the screen position is converted only in the first case.
    m_pSelectCutNum->move(parent != nullptr && !m_pSelectCutNum->isWindow() ? parent->mapFromGlobal(global) : global);
    m_pSelectCutNum->raise();
}

void CAlameForFaceContrastDlg::OnCutBtnNumClicked(int type)
{
    m_pMWController->LayoutPlayWindow(static_cast<OxelGUIToolkit::struSplitTypeData::SplitType>(type));
}

void CAlameForFaceContrastDlg::OnEditCustomBtnClicked()
{
    CPublicClientController* facade = AlarmWindowFacade();
    if (facade == nullptr || !facade->CheckOtherOperRight(409, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // The editor lives on the stack for the length of exec(), and its connection ends with it.
    // Changes arrive through the signal while it is still open, so the layout follows at once.
    OxelGUIToolkit::CCustomLayoutEdit editor(this);
    connect(&editor, &OxelGUIToolkit::CCustomLayoutEdit::SignalConfigChanged, this,
            &CAlameForFaceContrastDlg::OnCustomLayoutConfigChanged);
    editor.exec();
}

void CAlameForFaceContrastDlg::OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType type,
                                                           OxelGUIToolkit::struSplitTypeData::SplitType split)
{
    m_pMWController->OnCustomLayoutConfigChanged(type, split, true);
}

// ---- Alarms

template <class Info>
void CAlameForFaceContrastDlg::Enqueue(std::deque<Queued<Info>>& queue, const Info& alarm, std::size_t& dropped)
{
    // At the bound the oldest alarm makes room, so the newest ones are shown. With 2000 waiting,
    // one is removed and one added, and the size stays at 2000.
    if (queue.size() >= kQueueMax)
    {
        queue.pop_front();
        // Only the first drop of a burst is logged here, to keep a flood of alarms from flooding
        // the log. The timer slot logs the total and resets the counter once the queue is empty:
        // five drops give one warning now and one with the number 5 later.
        if (dropped++ == 0)
        {
            TLOG_WARN(kLogCategory, "Alarms of type %d wait beyond %u: the oldest are dropped.", alarm.iAlarmType,
                      static_cast<unsigned int>(kQueueMax));
        }
    }
    // The picture bytes belong to the alarm event and may be gone by the time the alarm is shown.
    Queued<Info> queued;
    queued.info = alarm;
    for (tessel::AlarmPictureBufferInfo& picture : queued.info.vecPicBufferInfo)
    {
        if (picture.pPicData == nullptr || picture.uiPicLen == 0)
        {
            // An empty entry keeps both lists in step, so that bytes[i] always belongs to picture
            // i.
            queued.bytes.emplace_back();
            continue;
        }
        queued.bytes.emplace_back(reinterpret_cast<const char*>(picture.pPicData), static_cast<int>(picture.uiPicLen));
        // The picture now points into the entry's own bytes. The info must therefore not outlive
        // its entry: a copy of the info alone would hold pointers that end with the entry.
        picture.pPicData = reinterpret_cast<unsigned char*>(queued.bytes.back().data());
    }
    queue.push_back(std::move(queued));
}

// The camera filter applies on arrival. A later change of the filter does not remove alarms that
// are already waiting, and an empty filter lets nothing in.
void CAlameForFaceContrastDlg::OnNewAlarmCome(Tessel::FaceContrastAlarmInfo& alarm)
{
    if (!m_bEnabled || !m_vecCameraFilter.contains(alarm.uiCameraID))
    {
        return;
    }
    Enqueue(m_queFaceAlarms, alarm, m_uiDroppedInBurst);
}

// Unlike face alarms, these are not checked against the camera filter; being enabled is enough.
void CAlameForFaceContrastDlg::OnNewHighFrequencyAlarmCome(Tessel::HighFrequencyAlarmInfo& alarm)
{
    if (!m_bEnabled)
    {
        return;
    }
    Enqueue(m_queHFPDAlarms, alarm, m_uiHFPDDroppedInBurst);
    // Marks the second tab as having news while the first is in front. The count is tested because
    // that tab may have been removed, and OnCurrentTabChanged takes the mark off again.
    if (m_pUi->tabWidget->count() > 1 && m_pUi->tabWidget->currentIndex() == 0)
    {
        m_pUi->tabWidget->setTabIcon(1, QIcon(QString::fromLatin1(kTabMark)));
    }
}

// Used by both timer slots. The picture is shown twice, in a strip tile and in a separate history
// tile. Callers must have made sure that the picture list is not empty and that the snap strip is
// not sliding.
void CAlameForFaceContrastDlg::ShowInSnapStrip(const tessel::AlarmPictureBufferInfo& picture, const QString& time)
{
    ShowInStrip(
        m_vecSnapTiles, m_iSnapFill, kSnapSlots,
        [&](CSnapFaceWithTimeWidget* tile) { tile->ShowSnapFacePics(m_uiLastCameraID, picture, time); },
        [this] { StartAnimation(true); });
    AddHistoryTile(
        kHistoryMax, m_vecSnapHistory, m_pSnapHistoryLayout, m_pSnapSpacer, [this] { return NewSnapTile(nullptr); },
        [&](CSnapFaceWithTimeWidget* tile) { tile->ShowSnapFacePics(m_uiLastCameraID, picture, time); },
        [this](CSnapFaceWithTimeWidget* tile) { tile->setFixedWidth(m_iSnapHistoryWidth); });
}

// Handles at most one alarm per tick. An alarm that has to wait for a slide stays at the front and
// is tried again on the next tick, so the order of arrival is kept.
void CAlameForFaceContrastDlg::OnTimerAlarm()
{
    if (m_queFaceAlarms.empty())
    {
        // A single drop was already reported by Enqueue, so a total is logged from two on.
        if (m_uiDroppedInBurst > 1)
        {
            TLOG_WARN(kLogCategory, "%u waiting face alarms were dropped.",
                      static_cast<unsigned int>(m_uiDroppedInBurst));
        }
        m_uiDroppedInBurst = 0;
        return;
    }
    // A reference into the queue, valid until pop_front. Code after the pop has to use the entry
    // moved out below.
    const FaceContrastAlarmInfo& alarm = m_queFaceAlarms.front().info;
    if (alarm.vecPicBufferInfo.empty())
    {
        m_queFaceAlarms.pop_front();
        return;
    }
    // With failure display off, a type 100103 alarm with one picture goes to the snap strip alone,
    // while one with two pictures also goes to the comparison strip. A type 100506 alarm stays out
    // of the comparison strip when byMatchFlag is 1 and enters it otherwise.
    const bool oneFailure = alarm.iAlarmType == kFaceContrastAlarm && alarm.vecPicBufferInfo.size() == 1;
    const bool toContrast = !(oneFailure && !m_bFailureDisplay) &&
                            !(alarm.iAlarmType == kStrangerAlarm && alarm.stIntelInfo.byMatchFlag == 1);
    // A result written into the tile that is still sliding in would vanish: wait for either slide.
    if (m_pSnapGroup->state() == QAbstractAnimation::Running ||
        (toContrast && m_pContrastGroup->state() == QAbstractAnimation::Running))
    {
        return;
    }
    // Moved out before the pop, so this local owns the picture bytes for as long as the tiles
    // below are being filled from them.
    const QueuedAlarm entry = std::move(m_queFaceAlarms.front());
    m_queFaceAlarms.pop_front();
    const FaceContrastAlarmInfo& shown = entry.info;
    ShowInSnapStrip(shown.vecPicBufferInfo.front(), shown.strTime);
    if (!toContrast)
    {
        return;
    }
    // For face alarms the mark is set when the result is shown, not when it arrives, so an alarm
    // kept out of the comparison strip leaves no mark.
    if (m_pUi->tabWidget->currentIndex() == 1)
    {
        m_pUi->tabWidget->setTabIcon(0, QIcon(QString::fromLatin1(kTabMark)));
    }
    ShowInStrip(
        m_vecContrastTiles, m_iContrastFill, kContrastSlots,
        [&](CTwoFacePicsWidget* tile)
        {
            tile->ShowMultiFacePics(m_uiLastCameraID, shown.vecPicBufferInfo, shown.stIntelInfo, shown.strTime,
                                    shown.strCameraText);
        },
        [this] { StartAnimation(false); });
    AddContrastHistory(shown);
}

// true slides the snap strip, false the comparison strip. The matching finished slot puts the
// tiles in order afterwards.
void CAlameForFaceContrastDlg::StartAnimation(bool capture)
{
    if (capture)
    {
        StartStrip(m_vecSnapTiles, m_pSnapGroup);
    }
    else
    {
        StartStrip(m_vecContrastTiles, m_pContrastGroup);
    }
}

void CAlameForFaceContrastDlg::AddContrastHistory(const FaceContrastAlarmInfo& alarm)
{
    AddHistoryTile(
        kHistoryMax, m_vecContrastHistory, m_pContrastHistoryLayout, m_pContrastSpacer,
        [this] { return NewContrastTile(nullptr); },
        [&](CTwoFacePicsWidget* tile)
        {
            tile->ShowMultiFacePics(m_uiLastCameraID, alarm.vecPicBufferInfo, alarm.stIntelInfo, alarm.strTime,
                                    alarm.strCameraText);
        },
        [this](CTwoFacePicsWidget* tile)
        {
            // From the third tile on the scroll bar takes its room.
            if (m_vecContrastHistory.size() == 3)
            {
                // Earlier tiles are narrowed once, on reaching three, and later ones take the
                // stored width. On a page 300 wide, tiles go from 294 to 277. The threshold and
                // the 23 must match the page's branch in OnWidgetResize, or a resize would change
                // the widths again.
                m_iContrastHistoryWidth = m_pUi->pageHistContrast->width() - 23;
                for (CTwoFacePicsWidget* each : m_vecContrastHistory)
                {
                    each->setFixedSize(m_iContrastHistoryWidth, m_iContrastHistoryHeight);
                }
            }
            tile->setFixedSize(m_iContrastHistoryWidth, m_iContrastHistoryHeight);
        });
}

// Same scheme as the comparison history, but the narrowing comes with the sixth tile, as the page
// height is divided among five.
void CAlameForFaceContrastDlg::AddHFPDHistory(const HighFrequencyAlarmInfo& alarm)
{
    AddHistoryTile(
        kHistoryMax, m_vecHFPDHistory, m_pHFPDHistoryLayout, m_pHFPDSpacer, [this] { return NewHFPDTile(nullptr); },
        [&](CHFPDFacePicsWidget* tile)
        {
            tile->ShowMultiHFPDPics(alarm.uiCameraID, alarm.vecPicBufferInfo, alarm.stIntelInfo, alarm.strTime,
                                    alarm.strCameraText, alarm.pCamera);
        },
        [this](CHFPDFacePicsWidget* tile)
        {
            if (m_vecHFPDHistory.size() == 6)
            {
                // On a page 300 wide this gives 280, where the first five tiles had 294. The same
                // two numbers stand in OnWidgetResize and have to change together.
                m_iHFPDHistoryWidth = m_pUi->pageHistHFPD->width() - 20;
                for (CHFPDFacePicsWidget* each : m_vecHFPDHistory)
                {
                    each->setFixedSize(m_iHFPDHistoryWidth, m_iHFPDHistoryHeight);
                }
            }
            tile->setFixedSize(m_iHFPDHistoryWidth, m_iHFPDHistoryHeight);
        });
}

// Works like OnTimerAlarm on the other queue, except that every alarm with a picture goes to both
// strips and therefore always waits for both slides. Its waiting alarms and its drop counter are
// separate from those of the face alarms.
void CAlameForFaceContrastDlg::OnHFPDTimerAlarm()
{
    if (m_queHFPDAlarms.empty())
    {
        if (m_uiHFPDDroppedInBurst > 1)
        {
            TLOG_WARN(kLogCategory, "%u waiting frequent-person alarms were dropped.",
                      static_cast<unsigned int>(m_uiHFPDDroppedInBurst));
        }
        m_uiHFPDDroppedInBurst = 0;
        return;
    }
    if (m_queHFPDAlarms.front().info.vecPicBufferInfo.empty())
    {
        // An alarm without pictures is removed at once, even during a slide; left at the front it
        // would block all alarms behind it, and front() on its picture list would be undefined.
        m_queHFPDAlarms.pop_front();
        return;
    }
    if (m_pSnapGroup->state() == QAbstractAnimation::Running || m_pHFPDGroup->state() == QAbstractAnimation::Running)
    {
        return;
    }
    const QueuedHFPDAlarm entry = std::move(m_queHFPDAlarms.front());
    m_queHFPDAlarms.pop_front();
    const HighFrequencyAlarmInfo& shown = entry.info;
    ShowInSnapStrip(shown.vecPicBufferInfo.front(), shown.strTime);
    ShowInStrip(
        m_vecHFPDTiles, m_iHFPDFill, kHFPDSlots,
        [&](CHFPDFacePicsWidget* tile)
        {
            tile->ShowMultiHFPDPics(shown.uiCameraID, shown.vecPicBufferInfo, shown.stIntelInfo, shown.strTime,
                                    shown.strCameraText, shown.pCamera);
        },
        [this] { StartHFPDAnimation(); });
    AddHFPDHistory(shown);
}

void CAlameForFaceContrastDlg::StartHFPDAnimation()
{
    // Behind the comparison tab the strip cannot be seen, and before that tab was first shown it was never laid out,
    // so a slide would have nowhere to go: the tiles move on at once and stand on their slots in their new order.
    if (!m_pUi->pageRealHFPD->isVisible())
    {
        // EndStrip comes first because it moves the tiles on in the vector; LayStrip then places
        // them by that new order. Reversed, the tiles would stand where they were before the new
        // alarm.
        EndStrip(m_vecHFPDTiles);
        LayStrip(m_vecHFPDTiles, m_vecHFPDSlots, m_vecHFPDPos, m_ptHFPDOut, m_ptHFPDPark, m_pHFPDGroup, false);
        return;
    }
    StartStrip(m_vecHFPDTiles, m_pHFPDGroup);
}

void CAlameForFaceContrastDlg::OnHFPDAnimationFinished()
{
    // Guards back(), which is undefined on an empty list. The new tile is put exactly on the last
    // slot before EndStrip, while it is still the last one in the vector.
    if (!m_vecHFPDPos.isEmpty())
    {
        m_vecHFPDTiles.back()->move(m_vecHFPDPos.back());
    }
    EndStrip(m_vecHFPDTiles);
}

// Serves all six watched pages. For the live pages it lays the strip anew; for the history pages
// it works out the tile size, applies it to the existing tiles and keeps it in members for those
// added later.
void CAlameForFaceContrastDlg::OnWidgetResize()
{
    const QObject* page = sender();
    // Also catches a direct call, where sender() is null: the cast of a null pointer gives null
    // and the slot returns.
    if (qobject_cast<const CResizeWidget*>(page) == nullptr)
    {
        return;
    }
    const auto* widget = static_cast<const QWidget*>(page);
    const int width = widget->width();
    const int height = widget->height();
    if (page == m_pUi->pageRealContrast)
    {
        LayStrip(m_vecContrastTiles, m_vecContrastSlots, m_vecContrastPos, m_ptContrastOut, m_ptContrastPark,
                 m_pContrastGroup, false);
    }
    else if (page == m_pUi->pageRealSnap)
    {
        LayStrip(m_vecSnapTiles, m_vecSnapSlots, m_vecSnapPos, m_ptSnapOut, m_ptSnapPark, m_pSnapGroup, true);
    }
    else if (page == m_pUi->pageHistContrast)
    {
        // Two tiles share the visible height: a page 609 high gives (609 - 9) / 2 = 300 for each.
        m_iContrastHistoryHeight = (height - 9) / 2;
        // From three tiles on, room is kept for the scroll bar: a width of 300 gives 277 instead
        // of 294, the same figures AddContrastHistory uses.
        m_iContrastHistoryWidth = m_vecContrastHistory.size() >= 3 ? width - 23 : width - 6;
        for (CTwoFacePicsWidget* tile : m_vecContrastHistory)
        {
            tile->setFixedSize(m_iContrastHistoryWidth, m_iContrastHistoryHeight);
        }
    }
    else if (page == m_pUi->pageRealHFPD)
    {
        LayStrip(m_vecHFPDTiles, m_vecHFPDSlots, m_vecHFPDPos, m_ptHFPDOut, m_ptHFPDPark, m_pHFPDGroup, false);
    }
    else if (page == m_pUi->pageHistHFPD)
    {
        // Five tiles share the height unless that makes them too low. A height of 536 gives (536 -
        // 36) / 5 = 100; if a tile needs 120, each gets 120 and the page scrolls. The maximum also
        // covers a very low page, where the division would give zero or less.
        m_iHFPDHistoryHeight = std::max((height - 36) / 5, m_pUi->m_pHighFreRealFrame1->minimumHeight());
        m_iHFPDHistoryWidth = m_vecHFPDHistory.size() >= 6 ? width - 20 : width - 6;
        for (CHFPDFacePicsWidget* tile : m_vecHFPDHistory)
        {
            tile->setFixedSize(m_iHFPDHistoryWidth, m_iHFPDHistoryHeight);
        }
    }
    else if (page == m_pUi->pageHistSnap)
    {
        // Five tiles share the width: 518 gives (518 - 18) / 5 = 100. Integer division drops the
        // remainder, so up to four pixels can stay unused.
        m_iSnapHistoryWidth = (width - 18) / 5;
        for (CSnapFaceWithTimeWidget* tile : m_vecSnapHistory)
        {
            tile->setFixedWidth(m_iSnapHistoryWidth);
        }
    }
}

void CAlameForFaceContrastDlg::OnRightAnimationFinished()
{
    // The tile that came in stands on the last slot and shows.
    if (!m_vecContrastPos.isEmpty())
    {
        m_vecContrastTiles.back()->move(m_vecContrastPos.back());
        m_vecContrastTiles.back()->show();
    }
    EndStrip(m_vecContrastTiles);
}

void CAlameForFaceContrastDlg::OnBottomAnimationFinished()
{
    if (!m_vecSnapPos.isEmpty())
    {
        // The tile that came in is set on its exact end position before EndStrip moves the vector
        // on.
        m_vecSnapTiles.back()->move(m_vecSnapPos.back());
    }
    EndStrip(m_vecSnapTiles);
}

void CAlameForFaceContrastDlg::OnBtnSnapHistory()
{
    if (m_bSnapHistoryShown)
    {
        m_pUi->stackedWidgetSnap->setCurrentWidget(m_pUi->pageRealSnap);
        m_pUi->btnSnap->setText(tr("Historical Face Capture"));
        m_pUi->labelSnap->setText(tr("Real Face Capture"));
        m_bSnapHistoryShown = false;
        return;
    }
    // Set before the page changes, because setCurrentWidget emits currentChanged straight away and
    // OnSnapTabChange reads this flag to decide whether to start the scroll timer.
    m_bSnapHistoryShown = true;
    setCursor(Qt::WaitCursor);
    m_pUi->stackedWidgetSnap->setCurrentWidget(m_pUi->pageHistSnap);
    m_pUi->btnSnap->setText(tr("Real Face Capture"));
    m_pUi->labelSnap->setText(tr("Historical Face Capture"));
}

void CAlameForFaceContrastDlg::OnBtnContrastHistory()
{
    if (m_bContrastHistoryShown)
    {
        // Cleared before the page changes, so that OnContrastTabChange, called from within
        // setCurrentWidget, sees the live page and leaves the scroll timer alone.
        m_bContrastHistoryShown = false;
        m_pUi->stackedWidgetContrast->setCurrentWidget(m_pUi->pageRealContrast);
        m_pUi->btnContrastHistorty->setText(tr("Historical Face Picture Compare"));
        m_pUi->labelContrast->setText(tr("Face Picture Compare"));
        return;
    }
    // As with the snap history, the flag must be up before the switch, or OnContrastTabChange
    // would not start the timer whose slot calls EndHistoryWait.
    m_bContrastHistoryShown = true;
    setCursor(Qt::WaitCursor);
    m_pUi->stackedWidgetContrast->setCurrentWidget(m_pUi->pageHistContrast);
    QScrollBar* bar = m_pUi->scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
    m_pUi->btnContrastHistorty->setText(tr("Face Picture Compare"));
    m_pUi->labelContrast->setText(tr("Historical Face Picture Compare"));
}

// Needs neither the wait cursor nor the scroll timer: the bar is set to its end directly here. No
// page-change slot is connected to this stack in BuildStrips, so the flag may be set after the
// switch.
void CAlameForFaceContrastDlg::OnBtnHFPDHistory()
{
    if (m_bHFPDHistoryShown)
    {
        m_pUi->stackedWidgetHFPD->setCurrentWidget(m_pUi->m_pScrollAreaHFPDReal);
        m_bHFPDHistoryShown = false;
        m_pUi->m_pBtnHFPDHistorty->setText(tr("Frequently Appeared Person (Historical)"));
        m_pUi->m_pLabelHFPD->setText(tr("Frequently Appeared Person (Real-Time)"));
        return;
    }
    m_pUi->stackedWidgetHFPD->setCurrentWidget(m_pUi->pageHistHFPD);
    QScrollBar* bar = m_pUi->m_pScrollAreaHFPDHis->verticalScrollBar();
    bar->setValue(bar->maximum());
    m_bHFPDHistoryShown = true;
    m_pUi->m_pBtnHFPDHistorty->setText(tr("Frequently Appeared Person (Real-Time)"));
    m_pUi->m_pLabelHFPD->setText(tr("Frequently Appeared Person (Historical)"));
}

// Snap and comparison history share one timer and one scroll bar pointer. If both pages are
// switched before the timer fires, the bar stored last is the one it works on. This history
// scrolls sideways, the comparison history downwards.
void CAlameForFaceContrastDlg::OnSnapTabChange(int)
{
    if (m_bSnapHistoryShown)
    {
        m_pScrollBar = m_pUi->scrollArea_2->horizontalScrollBar();
        m_pScrollTimer->start();
    }
}

void CAlameForFaceContrastDlg::OnContrastTabChange(int)
{
    if (m_bContrastHistoryShown)
    {
        m_pScrollBar = m_pUi->scrollArea->verticalScrollBar();
        m_pScrollTimer->start();
    }
}

void CAlameForFaceContrastDlg::OnTimerScrollBar()
{
    EndHistoryWait(m_pScrollTimer, m_pScrollBar, this);
}

void CAlameForFaceContrastDlg::OnCurrentTabChanged(int index)
{
    // Removes the news mark from the tab that has just come to the front; any index other than 0
    // is taken as the second tab.
    m_pUi->tabWidget->setTabIcon(index != 0 ? 1 : 0, QIcon());
}
// ---- Actions of the strips

void CAlameForFaceContrastDlg::OnBtnAlarmFilter()
{
    if (m_pAlarmFilterDlg == nullptr)
    {
        m_pAlarmFilterDlg = new CAlarmFilterDlg(this, false);
    }
    m_pAlarmFilterDlg->AboutToShow();
    // A cancelled dialog leaves the filter in use untouched. After an accepted one, the cameras
    // count for alarms yet to arrive, while the failure setting also affects those already
    // waiting, because OnTimerAlarm reads it when showing them.
    if (m_pAlarmFilterDlg->exec() == QDialog::Accepted)
    {
        m_vecCameraFilter = m_pAlarmFilterDlg->GetCheckedIDs();
        m_bFailureDisplay = m_pAlarmFilterDlg->GetFaceContrastFailDisplay();
    }
}

void CAlameForFaceContrastDlg::OnShowMoreInfo()
{
    // The tile is known through sender() alone, so a call that does not come from a tile's signal
    // ends here.
    auto* tile = qobject_cast<CTwoFacePicsWidget*>(sender());
    if (tile == nullptr)
    {
        return;
    }
    if (m_pMoreDlg == nullptr)
    {
        m_pMoreDlg = new CFaceContrastMoreDlg(this);
    }
    // The result is handed over before exec(). The dialog runs its own event loop, so alarms go on
    // arriving and the tile may show another one while the details are open.
    m_pMoreDlg->ShowFaceContrastResult(tile->GetMoreInfo());
    m_pMoreDlg->exec();
}

// Opens the library dialog with the clicked face. The dialog is made on first use and shared with
// the frequent-person tiles, so it keeps one instance for both ways in.
void CAlameForFaceContrastDlg::OnBottomPicClick()
{
    if (m_pAddToFaceLibDlg == nullptr)
    {
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    }
    auto* tile = qobject_cast<CSnapFaceWithTimeWidget*>(sender());
    if (tile == nullptr || m_pGroupModel == nullptr)
    {
        return;
    }
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    if (!tile->GetImgBuffer(&bytes, length) || bytes == nullptr || length == 0)
    {
        return;
    }
    // The dialog keeps its own copy of the bytes, so the tile may be filled again while it is
    // open. When the picture is not accepted, the dialog does not open at all.
    if (m_pAddToFaceLibDlg->ShowFacePic(reinterpret_cast<char*>(bytes), length))
    {
        m_pAddToFaceLibDlg->exec();
    }
}

// The same path as OnBottomPicClick for a tile that hands out its buffer as plain char, so the
// bytes need no cast.
void CAlameForFaceContrastDlg::OnHFPDPicAddToFaceLib()
{
    if (m_pAddToFaceLibDlg == nullptr)
    {
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    }
    auto* tile = qobject_cast<CHFPDFacePicsWidget*>(sender());
    if (tile == nullptr || m_pGroupModel == nullptr)
    {
        return;
    }
    char* bytes = nullptr;
    unsigned int length = 0;
    if (!tile->GetImgBuffer(&bytes, length) || bytes == nullptr || length == 0)
    {
        return;
    }
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes, length))
    {
        m_pAddToFaceLibDlg->exec();
    }
}

// Takes the record index and camera from the tile, fetches the details behind a wait dialog and
// then shows them. The search reports back through members, which are read after Run has returned.
void CAlameForFaceContrastDlg::OnHFPDShowMoreInfo()
{
    auto* tile = qobject_cast<CHFPDFacePicsWidget*>(sender());
    if (tile == nullptr)
    {
        return;
    }
    if (m_pHFPDSubPicture == nullptr)
    {
        m_pHFPDSubPicture = new CHFPDSubPicture(this);
        m_pHFPDSubPicture->SetTitle(tr("Details of Frequently Appeared Person Detection"));
    }
    // Reset on each request, because WaitForGetDetailed sets this flag on failure but never clears
    // it.
    m_bDetailFailed = false;
    unsigned int cameraID = kNone;
    tile->GetRecordDataIndex(m_strRecordIndex, cameraID);
    CPublicClientController* facade = AlarmWindowFacade();
    // Without a facade the camera is null too, so the check below covers both. Past it the facade
    // is known to be there, and the error text further down relies on that.
    m_pDetailCamera = facade != nullptr ? facade->GetICameraByID(cameraID) : nullptr;
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (m_pDetailCamera == nullptr)
    {
        notices->ShowInformationAtScreenRightBottom(tr("Obtaining details failed."), this, false, false, false);
        return;
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CAlameForFaceContrastDlg::WaitForGetDetailed, OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(kLoading), tr("Processing..."));
    if (m_bDetailFailed)
    {
        notices->ShowInformationAtScreenRightBottom(
            tr("Obtaining details failed.%1").arg(facade->GetErrorInfoByCode(1, static_cast<int>(m_uiErrorCode))), this,
            false, false, false);
        return;
    }
    m_vecCameras.clear();
    QVector<tessel::ICamera*> cameras;
    // The camera list is gathered afresh for each request, since cameras may have been added or
    // removed since the last one. Without it the details are not shown.
    if (m_pGroupModel == nullptr || !m_pGroupModel->GetAllCameras(cameras))
    {
        return;
    }
    m_vecCameras.assign(cameras.begin(), cameras.end());
    m_pHFPDSubPicture->SetPictureData(m_vecDetailRecords, m_vecCameras, m_pDetailCamera);
    if (m_pHFPDSubPicture->ShowUI())
    {
        m_pHFPDSubPicture->exec();
    }
}

// The work behind the wait dialog. It touches no widgets and passes everything through members:
// the camera and record index go in, and the records or the error code with m_bDetailFailed come
// out.
void CAlameForFaceContrastDlg::WaitForGetDetailed()
{
    // Taken, never made here: without a search manager there are no details.
    tessel::CHFPDSearchManager* search = OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current();
    if (search == nullptr)
    {
        // No search ran that could have set a code, so it is set by hand; the caller turns it into
        // the text of its message.
        m_uiErrorCode = tessel::CHFPDSearchManager::kNotSupported;
        m_bDetailFailed = true;
        return;
    }
    if (!search->SearchHFPDTaskResult({m_pDetailCamera}, m_strRecordIndex, m_uiErrorCode, nullptr))
    {
        m_bDetailFailed = true;
        return;
    }
    // Fetched only after a successful search. On failure the records of an earlier request stay in
    // the member, and the caller returns before using them.
    m_vecDetailRecords = search->GetSearchTaskHFPDDetailData();
    OxelGUIToolkit::qWait(kDetailPause);
}
} // namespace Tessel
