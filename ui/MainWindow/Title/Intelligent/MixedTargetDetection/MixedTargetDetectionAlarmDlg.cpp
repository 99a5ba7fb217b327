/*
 * Runs a page that plays one or two cameras live and lists the targets their alarms report: faces
 * in a column, people with non-motor vehicles and motor vehicles in two rows at the bottom.
 * Double-clicking a camera plays it in the selected window and records its ID, with -1 marking an
 * idle window. OnNewAlarmComing lets through alarms that carry one of the two recorded IDs and
 * hands them to the Add...Wid methods, which build panels and raise the counters. Start opens that
 * gate and StopWorking closes it. SetGeometry supplies the work area from which OnThisResized
 * derives the sizes.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmDlg.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmListener.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetPageResources.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_MixedTargetDetectionAlarmDlg.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr int kStreamType = 100;
// Strip of the camera list that stays on the page while the list is shrunk. A list 347 pixels wide
// is then placed at x = 24 - 347 = -323, so its rightmost 24 pixels remain reachable.
constexpr int kHandleWidth = 24;
constexpr int kListLimit = 52; // items of a list layout, spacer included, that make it drop its oldest panel
const char kOperation[] = ":/MixedTargetOperation/Images/Alarm/MixedTargetAlarmDlg/operation/";

// The singleton may not exist, so both users, the constructor and ApplyScale, test the pointer
// before they use it.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// A design size: the float extent times the float factor, truncated toward zero.
int Scaled(int extent, float factor)
{
    return static_cast<int>(static_cast<float>(extent) * factor);
}

// Follows window, controller and preview, and yields null as soon as one link is missing or the
// preview is not running. Callers therefore need a single null test to know whether a window shows
// a camera.
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* window)
{
    const CLiveViewController* controller = window != nullptr ? window->m_pLiveViewController : nullptr;
    const Pendra::CPreviewICamera* preview = controller != nullptr ? controller->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

// Unlike PreviewedCamera this does not ask for the camera, so a running preview counts even if it
// has no camera to return. IsWorking passes it as the predicate over the play windows.
bool Previews(const CStreamPlayWindow* window)
{
    const CLiveViewController* controller = window != nullptr ? window->m_pLiveViewController : nullptr;
    return controller != nullptr && controller->m_pPreview != nullptr && controller->m_pPreview->IsPreview();
}

// Takes out every panel; the spacer stays as item 0.
void ClearList(QBoxLayout* layout)
{
    // takeAt hands over the layout item but leaves its widget alive under its parent, so both are
    // deleted here. Index 1 is taken each time because the later items move down by one after each
    // removal.
    while (layout->count() > 1)
    {
        QLayoutItem* item = layout->takeAt(1);
        delete item->widget();
        delete item;
    }
}

QLabel* NewNoDataLabel(QWidget* parent)
{
    auto* label = new QLabel(CMixedTargetDetectionAlarmDlg::tr("No Data"), parent);
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPointSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-color:rgba(60, 101, 165, 38);color:#3a415f;"));
    return label;
}
} // namespace

// An application window of its own, not a dialog of the client: a dialog stands transient for the client, and
// desktops list no minimised transient in their task bars or window lists, so the minimised page could only come
// back through its tile.
CMixedTargetDetectionAlarmDlg::CMixedTargetDetectionAlarmDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_pUi(std::make_unique<Ui_MixedTargetDetectionAlarmDlg>())
{
    InitMixedTargetResources();
    InitMixedTargetPageResources();
    m_pUi->setupUi(this);
    setWindowTitle(tr("Multi-Target-Type Alarm"));
    setWindowIcon(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/MixedTargetAlarm32.png")));
    SetStyle();
    // Only version type 0 keeps the logo that the form sets.
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType() != 0)
    {
        m_pUi->labelLogo->clear();
    }

    m_pCameraList = new CMixTargetCameraTreeWidget(this);
    m_pSetupWid = new CMixTargetSetupWid(this);

    // In the three lists item 0 is an expanding spacer and panels are appended after it. Since the
    // directions run bottom to top and right to left, the spacer fills the far end, the newest
    // panel appears first and the oldest sits beside the spacer at index 1. ClearList, AddPanel
    // and UpdateShowNoInfo count on the spacer staying at index 0.
    m_pFaceLayout = new QVBoxLayout(m_pUi->scrollContentR);
    m_pFaceLayout->setDirection(QBoxLayout::BottomToTop);
    m_pFaceLayout->setContentsMargins(0, 0, 0, 0);
    m_pFaceSpacer = new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pFaceLayout->addItem(m_pFaceSpacer);
    m_pVehicleLayout = new QHBoxLayout(m_pUi->listCar);
    m_pVehicleLayout->setDirection(QBoxLayout::RightToLeft);
    m_pVehicleLayout->setContentsMargins(0, 0, 0, 0);
    m_pVehicleSpacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pVehicleLayout->addItem(m_pVehicleSpacer);
    m_pHumanLayout = new QHBoxLayout(m_pUi->listHuman);
    m_pHumanLayout->setDirection(QBoxLayout::RightToLeft);
    m_pHumanLayout->setContentsMargins(0, 0, 0, 0);
    m_pHumanSpacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pHumanLayout->addItem(m_pHumanSpacer);

    // These labels belong to no layout: OnBottomContentResized sizes them and UpdateShowNoInfo
    // shows or hides them.
    m_pLabelFaceNoData = NewNoDataLabel(m_pUi->scrollArea);
    m_pLabelBottomNoData = NewNoDataLabel(m_pUi->scrollAreaBottom);

    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin();
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin();
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions;
    for (const int action : {3, 4, 5, 9, 10, 11, 16, 20})
    {
        liveActions.append(static_cast<CLiveViewMenuMgr::LiveViewActionType>(action));
    }
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions{
        static_cast<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>(17)};
    QWidget* const previews[] = {m_pUi->widgetPreview1, m_pUi->widgetPreview2};
    // Index 0 is the left window and index 1 the right one, which m_pPlayWindow1 also points to.
    // The right frame starts hidden, and OnSetupSaved shows it when the saved setup asks for the
    // dual view.
    for (int i = 0; i < 2; ++i)
    {
        auto* row = new QHBoxLayout(previews[i]);
        row->setContentsMargins(0, 0, 0, 0);
        // Made in the widget its row lays out, so that adding it to the row does not move and restyle it.
        auto* window = new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                             previews[i], true, 1);
        row->addWidget(window);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                &CMixedTargetDetectionAlarmDlg::OnPlayWindowSelected);
        connect(window, &CStreamPlayWindow::SignalPlayClosedByBtn, this,
                &CMixedTargetDetectionAlarmDlg::OnPreviewClosedByBtn);
        ApplyScale(window);
        window->m_bEnableDrag = false;
        window->m_bCheckBallLinkage = false;
        m_vecPlayWindows.append(window);
        window->m_iWindowIndex = i;
        ApplyScale(window);
        if (i == 1)
        {
            m_pPlayWindow1 = window;
            m_pUi->framePreviewRight->hide();
        }
    }
    m_pUi->framePreviewLeft->setFocus(Qt::OtherFocusReason);
    m_pCurPlayWindow = m_vecPlayWindows.front();
    m_pCurPlayWindow->SetPlayWindowSelected(true);

    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->SetLinkageStatus(false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    m_pPlayWindowsPtzMgr->SetPlayWindows(m_vecPlayWindows);

    m_pListener = new CMixedTargetDetectionAlarmListener(this);

    // Three-wheelers are counted with the two-wheelers.
    m_pUi->btnThreeWheel->hide();
    m_pUi->labelThreeWheel->hide();

    connect(m_pCameraList, &CMixTargetCameraTreeWidget::SignalBtnShrink, this,
            &CMixedTargetDetectionAlarmDlg::OnBtnShrinkCamera);
    connect(m_pCameraList, &CMixTargetCameraTreeWidget::SignalCameraDClicked, this,
            &CMixedTargetDetectionAlarmDlg::OnCameraDClicked);
    connect(m_pCameraList, &CMixTargetCameraTreeWidget::SignalCameraRemoved, this,
            &CMixedTargetDetectionAlarmDlg::OnCameraRemoved);
    connect(m_pSetupWid, &CMixTargetSetupWid::SignalSaved, this, &CMixedTargetDetectionAlarmDlg::OnSetupSaved);
    connect(m_pUi->btnSetup, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnSetUp);
    connect(m_pUi->btnMin, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnMinWnd);
    connect(m_pUi->btnClose, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnCloseWnd);
    connect(m_pUi->btnThreeWheel, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnThreeWheel);
    connect(m_pUi->btnTwoWheel, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnTwoWheel);
    connect(m_pUi->btnVehicle, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnCar);
    connect(m_pUi->btnFace, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnFace);
    connect(m_pUi->btnHuman, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnHuman);
    // The page listens to its own resize signal instead of doing the work in resizeEvent, which
    // lets OnThisResized detach itself while it runs.
    connect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnThisResized);
    connect(m_pUi->scrollContentR, &CResizeWidget::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnBottomContentResized);
    connect(m_pUi->scrollContentsBottom, &CResizeWidget::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnBottomContentResized);
    // Without a facade the windows keep their default scale.
    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalScaleTypeChanged, this,
                &CMixedTargetDetectionAlarmDlg::OnScaleTypeChanged);
    }
    connect(m_pListener, &CMixedTargetDetectionAlarmListener::SignalNewAlarmComing, this,
            &CMixedTargetDetectionAlarmDlg::OnNewAlarmComing);
    // Escape and the window manager's close reject the dialog, which only hides it: without this the hidden page
    // would go on playing its cameras and taking their alarms. The close button's own stop ends in the same
    // rejection and finds nothing left to stop.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_bStart || IsWorking())
        {
            StopWorking();
        }
    });
    UpdateShowNoInfo();
}

// The PTZ manager forgets the play windows first, so that it holds no pointers to deleted ones.
// The windows are then stopped and deleted explicitly, because the plug-ins they were constructed
// with have no parent and are deleted in this body, before the base class would get to its child
// widgets.
CMixedTargetDetectionAlarmDlg::~CMixedTargetDetectionAlarmDlg()
{
    // The play windows let go of their plug-ins before those go.
    m_pPlayWindowsPtzMgr->ClearPlayWindows();
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        window->StopLiveView();
        window->Uninit();
    }
    // Deleting a child widget also removes it from its parent, so the base destructor does not
    // delete these windows a second time.
    qDeleteAll(m_vecPlayWindows);
    m_vecPlayWindows.clear();
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void CMixedTargetDetectionAlarmDlg::ApplyScale(CStreamPlayWindow* window) const
{
    if (const CPublicClientController* facade = Facade())
    {
        window->SetScaleType(static_cast<tessel::ISystemConfig::DisplayScale>(facade->GetPlayWindowScaleType()));
    }
}

// Users of the three layout getters must skip item 0, the spacer; panels start at index 1, oldest
// first.
QBoxLayout* CMixedTargetDetectionAlarmDlg::FaceLayout() const
{
    return m_pFaceLayout;
}

QBoxLayout* CMixedTargetDetectionAlarmDlg::HumanLayout() const
{
    return m_pHumanLayout;
}

QBoxLayout* CMixedTargetDetectionAlarmDlg::VehicleLayout() const
{
    return m_pVehicleLayout;
}

void CMixedTargetDetectionAlarmDlg::SetStyle()
{
    for (QScrollArea* area : {m_pUi->scrollArea, m_pUi->scrollAreaBottom})
    {
        // The viewport is a separate widget inside the scroll area, so it needs its own
        // transparent background for the page to show through.
        area->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
        area->viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));
    }
    setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { border:none;  width:5px;background-color: transparent; }QScrollBar:horizontal { "
        "border:none; height:5px;background-color: transparent; } QScrollBar:add-page, QScrollBar::sub-page  {     "
        "border:none;      height:0px;      width:0px;  }   QScrollBar::add-line,   QScrollBar::sub-line   {        "
        "border:none;        height:0px;        width:0px;    }   QScrollBar::handle   {        border:none;background: "
        "#3a5383;border-radius:2px;        min-height: 15px;   }"));
}

void CMixedTargetDetectionAlarmDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    emit SignalResizeEvent();
}

// Opens the gate for alarms only; no preview is started. A camera still has to be double-clicked
// before its alarms match a recorded ID.
void CMixedTargetDetectionAlarmDlg::Start()
{
    m_bStart = true;
}

// Depends on running previews, not on m_bStart. The rejection handler tests both, since a preview
// can run without Start having been called and Start can have been called without a preview.
bool CMixedTargetDetectionAlarmDlg::IsWorking() const
{
    return std::any_of(m_vecPlayWindows.begin(), m_vecPlayWindows.end(), Previews);
}

void CMixedTargetDetectionAlarmDlg::StopWorking()
{
    m_pSetupWid->hide();
    // Must be cleared before close(), and the previews stopped too: closing a visible dialog emits
    // rejected, whose handler calls StopWorking again while the flag is set or a preview runs.
    m_bStart = false;
    ClosePreview();
    ResetAlarmShow();
    close();
}

// Both rectangles are stored before setGeometry, because that call can trigger a resize event at
// once and OnThisResized reads them, not the widget's own size.
void CMixedTargetDetectionAlarmDlg::SetGeometry(const QRect& screen, const QRect& available)
{
    m_rcScreen = screen;
    // Compared before the member is overwritten. A hidden page gets its resize event only when it
    // is shown, and a mere move sends none, so a changed work area is laid out explicitly below.
    const bool same = available == m_rcAvailable;
    m_rcAvailable = available;
    setGeometry(available);
    if (!same)
    {
        OnThisResized();
    }
}

// The switches choose between the detailed and the compact panel when a target arrives. Panels
// already in the lists keep the form they were built with.
void CMixedTargetDetectionAlarmDlg::ReadAttributeSwitches()
{
    m_bShowHumanProp = m_pSetupWid->IsShowObjProp(tessel::INTEL_OBJECT_HUMAN);
    m_bShowFaceProp = m_pSetupWid->IsShowObjProp(tessel::INTEL_OBJECT_FACE);
    m_bShowVehicleProp = m_pSetupWid->IsShowObjProp(tessel::INTEL_OBJECT_VEHICLE);
    m_bShowNonMotorProp = m_pSetupWid->IsShowObjProp(tessel::INTEL_OBJECT_BICYCLE);
}

// Recomputes the sizes that depend on the work area, applies the saved setup and publishes the
// screen class to the panel types. The signal is disconnected on entry and connected again at the
// end, so exactly one connection remains; an early return added in between would leave the page
// deaf to later resizes.
void CMixedTargetDetectionAlarmDlg::OnThisResized()
{
    // Resizes caused here do not run this again.
    disconnect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
               &CMixedTargetDetectionAlarmDlg::OnThisResized);
    const int width = m_rcAvailable.width();
    const int height = m_rcAvailable.height();
    const int listWidth = Scaled(width, 0.18072917f);
    const int listHeight = Scaled(height, 0.9259259f);
    m_pCameraList->resize(listWidth, listHeight);
    // The list is anchored one pixel above the bottom edge and keeps its shrunk or open state
    // across resizes. For a work area 1920 wide and 1080 high it measures 347 by 1000 and stands
    // at x = 1 when open, y = 79.
    m_pCameraList->move(m_bCameraShrink ? kHandleWidth - listWidth : 1, height - 1 - listHeight);
    m_pCameraList->show();
    // The screen share, unless the form's captions need more; never beyond the work area. The layout preview's
    // height follows its width, so a dialog widened for its captions is as much higher as the preview grows.
    m_pSetupWid->ensurePolished();
    // In a work area of 1920 by 1080 the share is 1103 by 831. If the captions need a width of
    // 1205, the dialog grows by 102 in width and by 102 * 240 / 408 = 60 in height, giving 1205 by
    // 891. The multiplication comes first because integer division would turn 240 / 408 into 0.
    const QSize share(Scaled(width, 0.57447916f), Scaled(height, 0.76944447f));
    const int wide = std::max(share.width(), m_pSetupWid->minimumSizeHint().width());
    const int high = std::max(share.height() + (wide - share.width()) * 240 / 408,
                              m_pSetupWid->minimumSizeHint().height());
    m_pSetupWid->setFixedSize(QSize(wide, high).boundedTo(m_rcAvailable.size()));
    // Read separately because OnSetupSaved(true) handles only the basic setup and leaves the
    // attribute switches alone.
    ReadAttributeSwitches();
    OnSetupSaved(true);
    // Buttons get half of the title share: a height of 1080 gives 80, so they become squares of 40
    // pixels.
    SetTitleHeight(Scaled(height, 0.074074075f) / 2);
    const int spacing = Scaled(height, 0.009259259f);
    m_pFaceLayout->setSpacing(spacing);
    m_pVehicleLayout->setSpacing(spacing);
    m_pHumanLayout->setSpacing(spacing);
    const int screenWidth = m_rcScreen.width();
    // Classified by the full screen width, not by the work area, which a task bar may narrow.
    // Upper bounds are inclusive: 1920 is still E_Screen_Upto1920, 1921 and 3840 fall into
    // E_Screen_Upto4095, and 4096 is the first width above it. The member must be set before
    // SetMainTitleFont, which uses it as an index.
    m_eScreenGeometry = screenWidth <= 1366   ? E_Screen_Upto1366
                        : screenWidth <= 1600 ? E_Screen_Upto1600
                        : screenWidth <= 1920 ? E_Screen_Upto1920
                        : screenWidth <= 4095 ? E_Screen_Upto4095
                                              : E_Screen_Above4095;
    SetMainTitleFont();
    m_pSetupWid->SetScreenGeometry(m_eScreenGeometry);
    // These are static calls, so they set the class for the panel types as a whole rather than for
    // one panel.
    CVehiclePropertyWid::SetScreenGeometry(m_eScreenGeometry);
    CObjectPropertyWid::SetScreenGeometry(m_eScreenGeometry);
    CFacePropertyWid::SetScreenGeometry(m_eScreenGeometry);
    CMixTargetPropItem::SetScreenGeometry(m_eScreenGeometry);
    CMixTargetNoIconPropItem::SetScreenGeometry(m_eScreenGeometry);
    connect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnThisResized);
}

void CMixedTargetDetectionAlarmDlg::SetTitleHeight(int height)
{
    for (QPushButton* button : {m_pUi->btnSetup, m_pUi->btnMin, m_pUi->btnClose, m_pUi->btnFace, m_pUi->btnHuman,
                                m_pUi->btnTwoWheel, m_pUi->btnVehicle, m_pUi->btnThreeWheel})
    {
        button->setFixedSize(height, height);
        button->update();
    }
    for (QLabel* label : {m_pUi->labelFace, m_pUi->labelHuman, m_pUi->labelTwoWheel, m_pUi->labelVehicle,
                          m_pUi->labelThreeWheel})
    {
        label->setFixedHeight(height);
    }
    // Half a button's side, used both between the buttons and as the right margin: 40 gives 20.
    const int spacing = static_cast<int>(static_cast<float>(height) * 0.5f);
    QLayout* layout = m_pUi->widgetTopBtns->layout();
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, spacing, 0);
}

void CMixedTargetDetectionAlarmDlg::SetMainTitleFont()
{
    // One point size per screen class, indexed by the enumerator's value. The five enumerators
    // must therefore run from 0 to 4, narrowest screen first, and a new class needs a new entry
    // here.
    static const int kPoints[] = {12, 18, 26, 36, 44};
    QFont font = m_pUi->labelFace->font();
    font.setPointSize(kPoints[static_cast<int>(m_eScreenGeometry)]);
    for (QLabel* label : {m_pUi->labelFace, m_pUi->labelHuman, m_pUi->labelTwoWheel, m_pUi->labelVehicle,
                          m_pUi->labelThreeWheel})
    {
        label->setFont(font);
    }
}

// Connected to the resize signals of both scroll contents, so either one refreshes both labels.
// The face label follows the size of the scrolled content, the bottom label that of its scroll
// area.
void CMixedTargetDetectionAlarmDlg::OnBottomContentResized()
{
    m_pLabelFaceNoData->setFixedSize(m_pUi->scrollContentR->size());
    m_pLabelFaceNoData->move(0, 0);
    m_pLabelBottomNoData->setFixedSize(m_pUi->scrollAreaBottom->size());
    m_pLabelBottomNoData->move(0, 0);
}

// With false only the attribute switches are read again; with true the preview count, the visible
// lists and the split of heights are rebuilt. OnThisResized also calls it with true, so this part
// has to tolerate repeated runs with an unchanged setup.
void CMixedTargetDetectionAlarmDlg::OnSetupSaved(bool basic)
{
    if (!basic)
    {
        ReadAttributeSwitches();
        return;
    }
    m_struBasic = m_pSetupWid->GetBasicSetup();
    if (m_struBasic.bDualView)
    {
        m_pUi->framePreviewRight->show();
    }
    else
    {
        m_pUi->framePreviewRight->hide();
        // The right window is stopped and its ID reset as well as hidden, otherwise alarms of a
        // camera nobody can see would still pass the filter in OnNewAlarmComing.
        m_pPlayWindow1->StopLiveView();
        m_iCameraID1 = -1;
        SetPreviewWidStyle(true, true);
        // A hidden window cannot stay the one the next camera plays into: the visible one takes the selection.
        if (m_pCurPlayWindow == m_pPlayWindow1)
        {
            m_pPlayWindow1->SetPlayWindowSelected(false);
            m_vecPlayWindows.front()->SetPlayWindowSelected(true);
        }
    }
    m_pUi->scrollArea->setVisible(m_struBasic.bShowFace);
    m_pUi->iconFace->setVisible(m_struBasic.bShowFace);
    m_pUi->labelFaceConst->setVisible(m_struBasic.bShowFace);
    // A list that is switched off loses its panels but the counters stay as they are;
    // ResetAlarmShow is what zeroes them.
    if (!m_struBasic.bShowFace)
    {
        ClearFaceObjWids();
    }
    // Fraction of the page height given to the bottom rows. It stays 0 when both rows are off, and
    // the branch that uses it is then skipped.
    float share = 0.0f;
    if (m_struBasic.bShowVehicle && m_struBasic.bShowHuman)
    {
        m_pUi->listCar->show();
        m_pUi->listHuman->show();
        m_pUi->labelHumanCarConst->setText(tr("Human Body") + QStringLiteral("/") + tr("Non-Motor Vehicle") +
                                           QStringLiteral("/") + tr("Motor Vehicle"));
        share = 0.375f;
    }
    else if (m_struBasic.bShowVehicle)
    {
        m_pUi->listCar->show();
        m_pUi->listHuman->hide();
        ClearHumanObjWids();
        m_pUi->labelHumanCarConst->setText(tr("Motor Vehicle"));
        share = 0.21759259f;
    }
    else if (m_struBasic.bShowHuman)
    {
        m_pUi->listCar->hide();
        ClearVehicleObjWids();
        m_pUi->listHuman->show();
        m_pUi->labelHumanCarConst->setText(tr("Human Body") + QStringLiteral("/") + tr("Non-Motor Vehicle"));
        share = 0.16666667f;
    }
    const bool bottom = m_struBasic.bShowVehicle || m_struBasic.bShowHuman;
    m_pUi->scrollAreaBottom->setVisible(bottom);
    m_pUi->labelHumanCarConst->setVisible(bottom);
    m_pUi->iconHumanCar->setVisible(bottom);
    if (!bottom)
    {
        ClearHumanObjWids();
        ClearVehicleObjWids();
    }
    else
    {
        const int h = height();
        const float f = static_cast<float>(h);
        // The stretch factors are pixel heights used as weights. With both rows shown on a page
        // 1080 high, the rows get 0.375 * 1080 = 405, and the preview gets the rest less the title
        // share of 80: 1080 - 405 - 80 = 595.
        const int rows = static_cast<int>(share * f);
        m_pUi->vLayoutPreview->setStretch(1, static_cast<int>(f * -0.074074075f + static_cast<float>(h - rows)));
        m_pUi->vLayoutPreview->setStretch(3, rows);
    }
    UpdateShowNoInfo();
}

// Works as a toggle on the selected window: a camera already playing there is stopped and the
// window turns idle, another one replaces what was shown. The new ID is recorded before the
// preview starts, so alarms of that camera pass the filter from then on, whether or not the start
// succeeds.
void CMixedTargetDetectionAlarmDlg::OnCameraDClicked(void* camera)
{
    if (camera == nullptr || m_pCurPlayWindow == nullptr)
    {
        return;
    }
    // The signal carries an untyped pointer, so whoever emits it must pass the address of a
    // tessel::ICamera; the cast cannot check this.
    const unsigned int cameraID = static_cast<tessel::ICamera*>(camera)->GetCameraID();
    const bool right = m_pCurPlayWindow == m_pPlayWindow1;
    const tessel::ICamera* shown = PreviewedCamera(m_pCurPlayWindow);
    if (shown != nullptr && shown->GetCameraID() == cameraID)
    {
        m_pCurPlayWindow->StopLiveView();
        (right ? m_iCameraID1 : m_iCameraID0) = -1;
        SetPreviewWidStyle(right, true);
        return;
    }
    (right ? m_iCameraID1 : m_iCameraID0) = static_cast<int>(cameraID);
    SetPreviewWidStyle(right, false);
    m_pCurPlayWindow->StopLiveView();
    m_pCurPlayWindow->StartLiveView(cameraID, static_cast<Pendra::CBasePreview::StreamType>(kStreamType));
    // With one window the lists belong to the one camera shown.
    if (!m_pPlayWindow1->isVisible())
    {
        ResetAlarmShow();
    }
}

// Relies on sender(), so it works only as a slot; called directly it finds no window and returns.
// The selected window becomes the target of the next double-click, and the tree moves to the
// camera playing there, if there is one.
void CMixedTargetDetectionAlarmDlg::OnPlayWindowSelected()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr)
    {
        return;
    }
    m_pCurPlayWindow = window;
    SetPreviewFrameStyle(window == m_pPlayWindow1);
    if (const tessel::ICamera* camera = PreviewedCamera(window))
    {
        m_pCameraList->SetCurIdxByCameraID(camera->GetCameraID());
    }
}

// Forgets the camera of the closed window so that its alarms are no longer accepted, and makes
// that window the target of the next double-click.
void CMixedTargetDetectionAlarmDlg::OnPreviewClosedByBtn()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window == nullptr)
    {
        return;
    }
    m_pCurPlayWindow = window;
    const bool right = window == m_pPlayWindow1;
    (right ? m_iCameraID1 : m_iCameraID0) = -1;
    SetPreviewWidStyle(right, true);
    SetPreviewFrameStyle(right);
    // In the dual view the lists mix targets of both cameras, so they are emptied only once
    // neither window has a camera. In the single view the right ID is already -1, and closing the
    // left window is enough.
    if (m_iCameraID0 == -1 && m_iCameraID1 == -1)
    {
        ResetAlarmShow();
    }
}

// The selector names the widget, which keeps the background off the play window nested inside it.
void CMixedTargetDetectionAlarmDlg::SetPreviewWidStyle(bool rightWindow, bool idle)
{
    QWidget* widget = rightWindow ? m_pUi->widgetPreview2 : m_pUi->widgetPreview1;
    const QString style =
        idle ? QStringLiteral("QWidget#%1{background-color: rgba(27, 35, 64, 220);background-image: url(%2"
                              "background_rect_default.png);}")
                   .arg(widget->objectName(), QLatin1String(kOperation))
             : QStringLiteral("QWidget#%1{background-color:black;background-image:none;}").arg(widget->objectName());
    widget->setStyleSheet(style);
}

// The selected side gets a border of 2 pixels, the other one of 1. Each arg() call fills the
// lowest remaining marker, so the calls must keep the order name, width, image path.
void CMixedTargetDetectionAlarmDlg::SetPreviewFrameStyle(bool rightSelected)
{
    const QString style = QStringLiteral("QFrame#%1{border: %2px solid #3a5383;image:url(%3PreviewDefault.png);}");
    m_pUi->framePreviewLeft->setStyleSheet(
        style.arg(m_pUi->framePreviewLeft->objectName()).arg(rightSelected ? 1 : 2).arg(QLatin1String(kOperation)));
    m_pUi->framePreviewRight->setStyleSheet(
        style.arg(m_pUi->framePreviewRight->objectName()).arg(rightSelected ? 2 : 1).arg(QLatin1String(kOperation)));
}

void CMixedTargetDetectionAlarmDlg::OnScaleTypeChanged()
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        ApplyScale(window);
    }
}

// Visits both windows because the same camera may be playing in each of them.
void CMixedTargetDetectionAlarmDlg::OnCameraRemoved(unsigned int cameraId)
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        const tessel::ICamera* shown = PreviewedCamera(window);
        if (shown == nullptr || shown->GetCameraID() != cameraId)
        {
            continue;
        }
        window->StopLiveView();
        window->RemoveCamera(cameraId);
        tessel::ICamera* panelCamera = m_pPTZControlWnd->GetCamera();
        const CPTZControl* control = m_pPTZControlWnd->GetPTZControl();
        // The order of the tests matters: the panel may still hold a pointer to a camera that has
        // gone, so its ID is read only after IsCameraValid has accepted the pointer.
        if (panelCamera != nullptr && control != nullptr && control->IsCameraValid(panelCamera) &&
            panelCamera->GetCameraID() == cameraId)
        {
            m_pPTZControlWnd->SetCamera(nullptr, std::string());
        }
        // The window just stopped turns idle: the other window may hold the same ID from a start that failed.
        const bool right = window == m_pPlayWindow1;
        (right ? m_iCameraID1 : m_iCameraID0) = -1;
        SetPreviewWidStyle(right, true);
    }
}

// Leaves both IDs at -1, after which OnNewAlarmComing turns alarms away even if m_bStart is still
// set.
void CMixedTargetDetectionAlarmDlg::ClosePreview()
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
    {
        window->StopLiveView();
    }
    SetPreviewWidStyle(false, true);
    SetPreviewWidStyle(true, true);
    m_iCameraID0 = -1;
    m_iCameraID1 = -1;
}

// The flag holds the state before the click, so the move goes to the opposite position and the
// flag flips afterwards. OnThisResized uses the same two x positions; change them together.
void CMixedTargetDetectionAlarmDlg::OnBtnShrinkCamera()
{
    const int y = height() - m_pCameraList->height() - 1;
    m_pCameraList->move(m_bCameraShrink ? 1 : kHandleWidth - m_pCameraList->width(), y);
    m_bCameraShrink = !m_bCameraShrink;
}

void CMixedTargetDetectionAlarmDlg::OnBtnSetUp()
{
    m_pSetupWid->show();
}

void CMixedTargetDetectionAlarmDlg::OnBtnMinWnd()
{
    showMinimized();
}

void CMixedTargetDetectionAlarmDlg::OnBtnCloseWnd()
{
    StopWorking();
}

void CMixedTargetDetectionAlarmDlg::ClearFaceObjWids()
{
    ClearList(m_pFaceLayout);
}

void CMixedTargetDetectionAlarmDlg::ClearHumanObjWids()
{
    ClearList(m_pHumanLayout);
}

void CMixedTargetDetectionAlarmDlg::ClearVehicleObjWids()
{
    ClearList(m_pVehicleLayout);
}

// Counters and lists are cleared together, since the counters tell how many targets were added
// since this point. UpdateObjNum then writes the zeros and brings back the "No Data" labels.
void CMixedTargetDetectionAlarmDlg::ResetAlarmShow()
{
    m_uiFaceNum = 0;
    m_uiVehicleNum = 0;
    m_uiHumanNum = 0;
    m_uiNonMotorNum = 0;
    m_uiThreeWheelNum = 0;
    ClearFaceObjWids();
    ClearHumanObjWids();
    ClearVehicleObjWids();
    UpdateObjNum();
}

void CMixedTargetDetectionAlarmDlg::UpdateObjNum()
{
    m_pUi->labelFace->setText(QString::number(m_uiFaceNum));
    m_pUi->labelHuman->setText(QString::number(m_uiHumanNum));
    m_pUi->labelTwoWheel->setText(QString::number(m_uiNonMotorNum));
    m_pUi->labelVehicle->setText(QString::number(m_uiVehicleNum));
    m_pUi->labelThreeWheel->setText(QString::number(m_uiThreeWheelNum));
    UpdateShowNoInfo();
}

// A count of 1 is the spacer alone, meaning an empty list. The two bottom rows share one label,
// which is shown only when both are empty.
void CMixedTargetDetectionAlarmDlg::UpdateShowNoInfo()
{
    m_pLabelFaceNoData->setVisible(m_pFaceLayout->count() <= 1);
    m_pLabelBottomNoData->setVisible(m_pHumanLayout->count() <= 1 && m_pVehicleLayout->count() <= 1);
}

// ---- Target lists
// Each panel is created under the widget of its list: a translucent panel made under the page and moved there
// afterwards stays unpainted in a real window.

void CMixedTargetDetectionAlarmDlg::AddPanel(QBoxLayout* layout, QWidget* panel)
{
    if (panel == nullptr)
    {
        return;
    }
    layout->addWidget(panel);
    // The 51st panel brings the count to 52 with the spacer; the oldest, at index 1, is then
    // deleted and 50 panels remain. One removal per addition is enough to hold that limit. The
    // counters are not lowered, so after 60 faces the label reads 60 while the list holds 50.
    if (layout->count() >= kListLimit)
    {
        QLayoutItem* oldest = layout->takeAt(1);
        delete oldest->widget();
        delete oldest;
    }
}

void CMixedTargetDetectionAlarmDlg::AddToRightLayout(QWidget* panel)
{
    AddPanel(m_pFaceLayout, panel);
}

void CMixedTargetDetectionAlarmDlg::AddToBottomLayout(QWidget* panel, bool humanRow)
{
    AddPanel(humanRow ? m_pHumanLayout : m_pVehicleLayout, panel);
}

// Filters the alarm, then passes each non-empty target group to its own method. Labels are
// refreshed once at the end, after the groups have been added.
void CMixedTargetDetectionAlarmDlg::OnNewAlarmComing(Tessel::MixedTargetDetectionAlarmInfo& info)
{
    if (!m_bStart || !info.struIntelAlarmInfo.bValid)
    {
        return;
    }
    // The test for -1 is needed because idle windows also hold -1: without it an alarm lacking a
    // camera ID would match an idle window and be listed.
    if (info.nCameraID == -1 || (info.nCameraID != m_iCameraID0 && info.nCameraID != m_iCameraID1))
    {
        return;
    }
    const tessel::IntelAlarmInfoStruct& alarm = info.struIntelAlarmInfo;
    if (!alarm.vecFaceInfo.empty())
    {
        AddFaceWid(alarm, info.strLinkCameraName);
    }
    if (!alarm.vecHumanInfo.empty())
    {
        AddHumanWid(alarm, tessel::INTEL_OBJECT_HUMAN, info.strLinkCameraName);
    }
    if (!alarm.vecNonMotorInfo.empty())
    {
        // AddHumanWid only compares the type with INTEL_OBJECT_HUMAN, so 0 serves here to select
        // the non-motor list. This requires INTEL_OBJECT_HUMAN to be non-zero; the type shown on
        // each panel is worked out per entry.
        AddHumanWid(alarm, static_cast<tessel::INTEL_ALARM_OBJECT_TYPE>(0), info.strLinkCameraName);
    }
    if (!alarm.vecVehicleInfo.empty())
    {
        AddVehicleWid(alarm, info.strLinkCameraName);
    }
    UpdateObjNum();
}

// True means that the list was gone through, not that a panel was added: it is also returned when
// each face was skipped as belonging to a person.
bool CMixedTargetDetectionAlarmDlg::AddFaceWid(const tessel::IntelAlarmInfoStruct& info, const QString& cameraName)
{
    if (!m_struBasic.bShowFace || info.vecFaceInfo.empty())
    {
        return false;
    }
    const QSize full(m_pUi->scrollContentR->width() - 11, Scaled(height(), 0.28703704f));
    const QSize compact(m_pUi->scrollContentR->width() - 11, Scaled(height(), 0.12962963f));
    for (const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face : info.vecFaceInfo)
    {
        // Such a face is shown by AddHumanWid together with its person. For an alarm with one face
        // and one person linked to each other, nothing is added here, and AddHumanWid adds one
        // panel and raises both counters by one.
        if (face.bWithHuman)
        {
            continue;
        }
        if (m_bShowFaceProp)
        {
            auto* panel = new CFacePropertyWid(m_pUi->scrollContentR);
            panel->setFixedSize(full);
            // The panel stays valid for the call below even when the list is full, because
            // AddPanel deletes the oldest panel and never the one just appended.
            AddToRightLayout(panel);
            panel->SetFaceProp(face, cameraName);
        }
        else
        {
            auto* panel = new CFaceNoPropWid(m_pUi->scrollContentR);
            panel->setFixedSize(compact);
            AddToRightLayout(panel);
            panel->SetFaceProp(face, cameraName);
        }
        ++m_uiFaceNum;
    }
    return true;
}

// Serves both people and non-motor vehicles, which share one entry type. Entries with a face go to
// the face column, the others to the bottom row.
bool CMixedTargetDetectionAlarmDlg::AddHumanWid(const tessel::IntelAlarmInfoStruct& info,
                                                tessel::INTEL_ALARM_OBJECT_TYPE type, const QString& cameraName)
{
    // An alarm may flag an entry as having a face yet carry no face record; a default record then
    // stands in, since front() must not be called on an empty vector.
    const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo face =
        info.vecFaceInfo.empty() ? tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo() : info.vecFaceInfo.front();
    const bool humans = type == tessel::INTEL_OBJECT_HUMAN;
    const std::vector<tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo>& list =
        humans ? info.vecHumanInfo : info.vecNonMotorInfo;
    const QSize faceFull(m_pUi->scrollContentR->width() - 11, Scaled(height(), 0.28703704f));
    const QSize faceCompact(m_pUi->scrollContentR->width() - 11, Scaled(height(), 0.12962963f));
    const QSize rowFull(Scaled(width(), 0.22395833f), m_pUi->listHuman->height() - 11);
    const QSize rowCompact(Scaled(width(), 0.083333336f), m_pUi->listHuman->height() - 11);
    const bool attributes = humans ? m_bShowHumanProp : m_bShowNonMotorProp;
    for (const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& entry : list)
    {
        // People keep the type passed in, while non-motor entries are told apart by their own
        // flag. This affects only what the panel is given: both kinds raise the same counter.
        const tessel::INTEL_ALARM_OBJECT_TYPE panelType =
            humans ? type : (entry.bThreeWheel != 0 ? tessel::INTEL_OBJECT_TRICYCLE : tessel::INTEL_OBJECT_BICYCLE);
        // A reference, so the increments below reach the member that matches the list being read.
        unsigned int& count = humans ? m_uiHumanNum : m_uiNonMotorNum;
        // Entries with a face depend on bShowFace alone, and bShowHuman is not consulted for them.
        // One panel then counts twice, as a face and as a person or non-motor vehicle.
        if (entry.bWithFace != 0)
        {
            if (!m_struBasic.bShowFace)
            {
                continue;
            }
            if (m_bShowFaceProp)
            {
                auto* panel = new CFacePropertyWid(m_pUi->scrollContentR);
                panel->setFixedSize(faceFull);
                AddToRightLayout(panel);
                panel->SetHumanProp(entry, panelType, face, cameraName);
            }
            else
            {
                auto* panel = new CFaceNoPropWid(m_pUi->scrollContentR);
                panel->setFixedSize(faceCompact);
                AddToRightLayout(panel);
                panel->SetHumanProp(entry, panelType, face, cameraName);
            }
            ++m_uiFaceNum;
            ++count;
            continue;
        }
        // Tested per entry rather than at the top of the method, because entries with a face must
        // still reach the face column when the bottom row is switched off.
        if (!m_struBasic.bShowHuman)
        {
            continue;
        }
        if (attributes)
        {
            auto* panel = new CObjectPropertyWid(m_pUi->listHuman);
            panel->setFixedSize(rowFull);
            AddToBottomLayout(panel, true);
            panel->SetHumanProp(entry, panelType, cameraName);
        }
        else
        {
            auto* panel = new CObjNoPropWid(m_pUi->listHuman);
            panel->setFixedSize(rowCompact);
            AddToBottomLayout(panel, true);
            panel->SetProp(entry, panelType, cameraName);
        }
        ++count;
    }
    return true;
}

bool CMixedTargetDetectionAlarmDlg::AddVehicleWid(const tessel::IntelAlarmInfoStruct& info,
                                                  const QString& cameraName)
{
    if (!m_struBasic.bShowVehicle || info.vecVehicleInfo.empty())
    {
        return false;
    }
    // A detailed panel takes about 22 percent of the page width and a compact one about 8. The
    // height comes from the row itself, so it reflects the row's size at the moment the alarm
    // arrives; panels already placed are not resized later.
    const QSize full(Scaled(width(), 0.22395833f), m_pUi->listCar->height() - 11);
    const QSize compact(Scaled(width(), 0.083333336f), m_pUi->listCar->height() - 11);
    for (const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle : info.vecVehicleInfo)
    {
        if (m_bShowVehicleProp)
        {
            auto* panel = new CVehiclePropertyWid(m_pUi->listCar);
            panel->setFixedSize(full);
            AddToBottomLayout(panel, false);
            panel->SetProp(vehicle, cameraName);
        }
        else
        {
            auto* panel = new CObjNoPropWid(m_pUi->listCar);
            panel->setFixedSize(compact);
            AddToBottomLayout(panel, false);
            panel->SetProp(vehicle, cameraName);
        }
        ++m_uiVehicleNum;
    }
    return true;
}
} // namespace Tessel
