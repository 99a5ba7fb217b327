/*
 * Runs the alarm pop-up: play windows, information texts and pictures for the alarms of an alarm
 * model. With the show-current box clear the operator pages through the list; with it checked, new
 * alarms go to the display centre, come back on its notify loop and take over the window assigned
 * longest ago. A single alarm is shown by UpdateState and ShowAlarm, a page by ShowPlayWnd, and
 * both start video through SetStream and StartVideo. m_slots records which alarm and camera each
 * window holds, and its stamps decide which window is reused.
 */
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/InterfaceSet.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/PopupGuard.h"
#include "ui/MainWindow/MainWindowManager.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_AlarmPreviewDlg.h"

#include <Cravel/ThermalFireSacanStart.h>
#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SelectCutNum.h>
#include <OxelGUIToolkit/ToolButton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QGuiApplication>
#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QLabel>

#include <algorithm>

// The tool-bar, division and title pictures the pop-up shares with the help-call dialog.
static void InitAlarmPreviewResources()
{
    // The initialiser of a local static runs once, so the resources are set up by the first pop-up
    // and later ones pass straight through.
    static const bool done = []
    {
        Q_INIT_RESOURCE(AlarmForHelpPreview);
        return true;
    }();
    (void)done;
}

namespace Tessel
{
namespace
{
using SplitType = OxelGUIToolkit::struSplitTypeData::SplitType;

constexpr SplitType kSplitOne = static_cast<SplitType>(1);
constexpr SplitType kSplitFour = static_cast<SplitType>(2);
constexpr SplitType kSplitTwo = static_cast<SplitType>(110);
constexpr int kFireSourceAlarm = 100801;
constexpr unsigned int kCloudDevice = 100;
constexpr unsigned int kAlarmHost = 101;
constexpr int kStatePulse = 2;
constexpr int kStateStop = 1;
constexpr int kPlaybackSecondsBack = 30;
constexpr std::int64_t kOpenEndSeconds = 300;
constexpr std::int64_t kPulseSeconds = 5;
const char kLinkedCameraPlugin[] = "NorvDevicePlugin";
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
const char kDialogImages[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

tessel::ICamera* CameraOf(unsigned int cameraID)
{
    CPublicClientController* facade = Facade();
    // kNone is sorted out before the lookup. Callers take a null result as a camera that is not
    // there.
    return facade != nullptr && cameraID != CAlarmPreviewDlg::kNone ? facade->GetICameraByID(cameraID) : nullptr;
}

tessel::CPrioritizeDisplayLatestAlarmCenter* Centre()
{
    return Tamber::CSingleton<tessel::CPrioritizeDisplayLatestAlarmCenter>::Instance();
}

void Notice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

unsigned int UIntOf(const QModelIndex& index, int role, unsigned int absent = 0)
{
    const QVariant value = index.data(role);
    // Keeps a missing value apart from a stored 0: callers for whom 0 could be a real ID pass
    // kNone as the absent value.
    return value.isValid() ? value.toUInt() : absent;
}

// The division that shows `count` windows; none for other counts.
SplitType DivisionFor(int count)
{
    switch (count)
    {
    case 1:
        return kSplitOne;
    case 2:
        return kSplitTwo;
    case 3:
    // Three windows share the division of four and leave one place empty.
    case 4:
        return kSplitFour;
    default:
        return OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
    }
}
} // namespace

CAlarmPreviewDlg::CAlarmPreviewDlg(unsigned int alarmID, CAlarmModel* model, QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CAlarmPreviewDlgClass>()), m_uiAlarmID(alarmID),
      m_pAlarmModel(model)
{
    qRegisterMetaType<tessel::AlarmWindowStruct>("AlarmWindowStruct");
    InitAlarmPreviewResources();
    for (int i = 0; i < kPlayWindowCount; ++i)
    {
        // Every reset takes a later stamp than the one before, so window 0 is the oldest at the
        // start and the first alarms fill the windows in index order.
        ResetSlot(i);
    }
    setFixedSize(kNormalWidth, kNormalHeight);
    SetCloseBtnVisible(true);
    // No Qt::Popup: a popup grabs pointer and keyboard and closes at the first click outside, which would lock
    // the operator out of the alarm list beside it and hide the window without handing over its settings.
    SetTitle(tr("AlarmInfo"));
    m_pUi->setupUi(GetSetUpUiWidget());

    tessel::CPrioritizeDisplayLatestAlarmCenter* centre = Centre();
    centre->InitCenter();
    centre->RegisterObserver(this);

    setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll(QStringList{QStringLiteral("Tessel.qss"), QStringLiteral("ControlPanel.qss")},
                                       QStringLiteral(":/Tessel/Qss/Qss/Tessel/")) +
        OxelGUIToolkit::CFile::ReadAll(QStringLiteral(":/Tessel/Qss/Qss/OxelPlayWindow/OxelPlayWindow.qss")));

    CreatePlayWindows();

    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    m_pPlayWindowsPtzMgr->SetPlayWindows(m_vecPlayWindows);

    // Set before the state signal is connected further down: its handler uses the window
    // controller, which does not exist yet.
    m_pUi->m_pCheckBoxShowCur->setChecked(false);
    m_pMaxBtn = new OxelGUIToolkit::CToolButton(this);
    m_pMaxBtn->setObjectName(QStringLiteral("m_pBtnMaxNormal"));
    m_pMaxBtn->setFixedSize(24, 23);
    m_pMaxBtn->setIconSize(QSize(24, 23));
    m_pMaxBtn->setAutoRaise(true);
    m_pMaxBtn->setFocusPolicy(Qt::ClickFocus);
    m_pMaxBtn->setIcon(QIcon(QLatin1String(kDialogImages) + QStringLiteral("FullScreen.png")));
    m_pMaxBtn->setStyleSheet(
        QStringLiteral("OxelGUIToolkit--CToolButton:hover{border-image:url(%1DialogBtnHover.png);}")
            .arg(QLatin1String(kDialogImages)));

    connect(m_pUi->m_pPictureWidget, &CAlarmPicDisplayFrame::SignalPictureDoubleClicked, this,
            &CAlarmPreviewDlg::OnAlarmPictureDoubleClicked);
    connect(m_pMaxBtn, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnMaxNormalSwitch);
    connect(m_pUi->m_pPreBtn, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnPreBtnClicked);
    connect(m_pUi->m_pNextBtn, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnNextBtnClicked);
    // The exit button only repeats the close button's click, so both run the same closing steps.
    connect(m_pUi->m_pExitBtn, &QAbstractButton::clicked, GetCloseBtn(), &QAbstractButton::clicked);
    connect(m_pUi->m_pBtnConfig, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnConfigBtnClicked);
    connect(m_pUi->m_pCheckBoxShowCur, &QCheckBox::stateChanged, this, &CAlarmPreviewDlg::OnShowCurStateChanged);
    if (m_pAlarmModel != nullptr)
    {
        connect(m_pAlarmModel, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreviewDlg::OnUpdateState);
        connect(m_pAlarmModel, &CAlarmModel::SignalDeleteAlarmRead, this, &CAlarmPreviewDlg::OnAlarmReadUpdate);
    }
    // Takes away the connections from the close button to this dialog, so the click reaches
    // OnClose alone, which stops the video and reports the window's settings before the dialog
    // goes.
    disconnect(GetCloseBtn(), &QAbstractButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnClose);
    CPublicClientController* facade = Facade();
    if (facade != nullptr)
    {
        if (Vistrel::CLogicModel* groups = facade->GetEncodeGroupMgrModel())
        {
            connect(groups, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &CAlarmPreviewDlg::OnGroupRowsAboutToBeRemoved);
        }
        connect(this, &CAlarmPreviewDlg::SignalAlarmCameraTreeSelection, facade,
                &CPublicClientController::SignalAlarmCameraTreeSelection);
    }
    // Emitted on the notify loop: the automatic connection queues the slot onto this window's thread.
    connect(this, &CAlarmPreviewDlg::SignalUpdateAlarmIndex, this, &CAlarmPreviewDlg::OnUpdateAlarmIndex);
    connect(m_pUi->m_pBtnDeal, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnHandleBtnClicked);
    // It comes up by itself for new alarms: a click or key aimed at the window below does not handle one here.
    new CPopupGuard(*this);
    connect(m_pUi->m_pBtnCutMore, &QAbstractButton::clicked, this, &CAlarmPreviewDlg::OnCutMoreBtnClicked);
    SetTitleDoubleClickEnable(true);
    AddTitleWidget(m_pMaxBtn);
    m_pUi->m_pLabelLinkCamera->setText(tr("Link Camera:"));
    m_pUi->m_pAddrLable->setText(tr("Alarm Source") + QStringLiteral(":"));

    m_pLayoutMgr = new OxelGUIToolkit::CWidgetLayoutMgr();
    m_pSelectCutNum = new OxelGUIToolkit::CSelectCutNum(m_pLayoutMgr, m_pUi->m_pBtnCutMore);
    m_pSelectCutNum->setObjectName(QStringLiteral("m_pSelectCutNum"));
    m_pUi->m_pBtnCutMore->hide();
    connect(m_pSelectCutNum, &OxelGUIToolkit::CSelectCutNum::SignalClickedBtn, this,
            &CAlarmPreviewDlg::OnCutBtnNumClicked);
    QVector<SplitType> splitTypes = m_pSelectCutNum->GetSupportSplitType();
    // ApplyDivision lays out an alarm with two cameras in two windows, so this division is added
    // to the ones the controller is given.
    splitTypes.append(kSplitTwo);
    m_pMWController = new CAlarmMWController(this, m_pUi->m_pPreviewFrame, m_pLayoutMgr, splitTypes);
    connect(m_pMWController, &CAlarmMWController::SignalUpdateAlarmInfo, this, &CAlarmPreviewDlg::OnUpdateAlarmInfo);
    m_pMWController->SetPlayWindows(m_vecPlayWindows);
    m_pSelectCutNum->SetMaxWndNum(kPlayWindowCount, false);

    m_mapAlarmRead.clear();
    if (m_pAlarmModel != nullptr)
    {
        for (const QModelIndex& alarm : m_pAlarmModel->GetValidPreviewIndexs())
        {
            // Alarms already in the list count as unread until they are shown; UpdateState below
            // marks the first one as read.
            m_mapAlarmRead.insert(UIntOf(alarm, CAlarmModel::ROLE_SERIAL), false);
        }
    }
    // Has to come last: it lays out windows through the controller and the layout manager and
    // writes to the form, all of which are made above.
    UpdateState();
}

CAlarmPreviewDlg::~CAlarmPreviewDlg()
{
    // First of all: no notification may reach a window that is half gone.
    tessel::CPrioritizeDisplayLatestAlarmCenter* centre = Centre();
    centre->SyncUnregisterObserver(this);
    centre->UninitCenter();
    // The manager is not deleted in this destructor, so it has to let go of the window pointers
    // before the windows are deleted.
    m_pPlayWindowsPtzMgr->ClearPlayWindows();
    for (CStreamPlayWindow*& window : m_vecPlayWindows)
    {
        window->StopAlarmLivePlaybackView();
        window->Uninit();
    }
    // The selector and the controller were both given the layout manager, so they go while it
    // still exists.
    delete m_pSelectCutNum;
    m_pSelectCutNum = nullptr;
    delete m_pMWController;
    m_pMWController = nullptr;
    // The windows go before the plug-ins they borrow and the layout manager that places them.
    for (CStreamPlayWindow*& window : m_vecPlayWindows)
    {
        delete window;
        window = nullptr;
    }
    m_vecPlayWindows.clear();
    delete m_pLayoutMgr;
    m_pLayoutMgr = nullptr;
    delete m_pLiveViewPlugin;
    m_pLiveViewPlugin = nullptr;
    delete m_pPlaybackPlugin;
    m_pPlaybackPlugin = nullptr;
}

void CAlarmPreviewDlg::CreatePlayWindows()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin();
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin();
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions;
    for (int action : {4, 5, 9, 10, 11, 13, 14, 16, 20})
    {
        liveActions.append(static_cast<CLiveViewMenuMgr::LiveViewActionType>(action));
    }
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    for (int action : {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 17, 18, 22, 24, 28})
    {
        playbackActions.append(static_cast<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>(action));
    }
    CPublicClientController* facade = Facade();
    // Without the client facade the scale stays -1 and the windows keep their own scale type.
    const int scale = facade != nullptr ? facade->GetPlayWindowScaleType() : -1;
    // The layout manager places the windows over the preview frame: a layout of the frame would fight it.
    for (int i = 0; i < kPlayWindowCount; ++i)
    {
        // Made in the frame: a window made alone and moved there afterwards has its whole tree styled twice.
        auto* window = new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                             m_pUi->m_pPreviewFrame, true, 1);
        window->m_iWindowIndex = i;
        window->m_bShowCloseBtn = false;
        window->m_bEnableDrag = false;
        window->SetGotoPlaybackActionName(tr("GotoAlarmPlayBack"));
        if (scale >= 0)
        {
            window->SetScaleType(static_cast<tessel::ISystemConfig::DisplayScale>(scale));
        }
        connect(window, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, this,
                &CAlarmPreviewDlg::OnPlayWndDoubleClicked);
        m_vecPlayWindows.append(window);
        ResetSlot(i);
    }
    m_pUi->m_pPreviewFrame->setFocus();
    // Used as the selected window until the controller reports one, so there is a window to refer
    // to from the start.
    m_pSelectedPlayWindow = m_vecPlayWindows.first();
}

// ---- Operations of the alarm panel

void CAlarmPreviewDlg::SetAlarmId(unsigned int alarmID)
{
    m_uiAlarmID = alarmID;
    UpdateState();
}

void CAlarmPreviewDlg::SetAlarmShowCur(bool showCurrent)
{
    // The box signals only a real change. When it already has the wanted state but the division
    // does not fit it, the handler is called by hand below. After a change to checked it has
    // already laid out four windows, so the first test fails and it does not run twice.
    m_pUi->m_pCheckBoxShowCur->setChecked(showCurrent);
    if (showCurrent && GetSplitNum() == 1)
    {
        OnShowCurStateChanged(Qt::Checked);
    }
    else if (!showCurrent && GetSplitNum() == 4)
    {
        OnShowCurStateChanged(Qt::Unchecked);
    }
}

bool CAlarmPreviewDlg::GetAlarmShowCur() const
{
    return m_pUi->m_pCheckBoxShowCur->checkState() == Qt::Checked;
}

void CAlarmPreviewDlg::SaveInfo()
{
    // Closing is what hands the window's settings over, through EmitWindowLocation.
    OnClose();
}

void CAlarmPreviewDlg::ClearAlarmHash()
{
    Centre()->ClearAlarm();
    m_mapAlarmRead.clear();
}

void CAlarmPreviewDlg::SetWndNormal()
{
    ShowNormal(this, QSize(kNormalWidth, kNormalHeight));
    setFixedSize(kNormalWidth, kNormalHeight);
}

void CAlarmPreviewDlg::SetWndFullScreen()
{
    Maximize();
}

void CAlarmPreviewDlg::UpdateState(const tessel::CPrioritizeDisplayLatestAlarmObserver::Param& param)
{
    // This is the centre's callback and can run outside the GUI thread, so it touches no widget.
    // Only kind 0 is passed on, as a signal that carries the alarm's key.
    if (param.iKind == 0)
    {
        emit SignalUpdateAlarmIndex(param.uiKey);
    }
}

// ---- The two modes and the current alarm

void CAlarmPreviewDlg::UpdateAlarmTip()
{
    // Each false entry in the map is an alarm not yet looked at.
    const int unread = static_cast<int>(std::count(m_mapAlarmRead.cbegin(), m_mapAlarmRead.cend(), false));
    if (unread < 1)
    {
        m_pUi->m_pNextLable->hide();
        return;
    }
    m_pUi->m_pNextLable->setText(tr("You have %1 new alarm messages not to check, please click to view.")
                                     .arg(QStringLiteral("<font color=red>%1</font>").arg(unread)));
    // The tip wraps in the bar; a translation longer than its two lines is still read whole in the tool tip.
    m_pUi->m_pNextLable->setToolTip(QTextDocumentFragment::fromHtml(m_pUi->m_pNextLable->text()).toPlainText());
    m_pUi->m_pNextLable->show();
    m_pUi->m_pNextBtn->setFocus(Qt::OtherFocusReason);
}

void CAlarmPreviewDlg::OnUpdateState(unsigned int id)
{
    // An ID of 0 carries no alarm: paging is switched off and the current alarm is forgotten.
    if (id == 0 || m_pAlarmModel == nullptr)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        m_uiAlarmID = kNone;
        return;
    }
    // Only an unknown alarm is added as unread; an update of a known one keeps the flag it has.
    if (!m_mapAlarmRead.contains(id))
    {
        m_mapAlarmRead.insert(id, false);
    }
    UpdateAlarmTip();
    const Qt::CheckState state = m_pUi->m_pCheckBoxShowCur->checkState();
    // The alarm is not shown from here: the centre hands it back through UpdateState(param) and
    // OnUpdateAlarmIndex. A hidden window pushes nothing.
    if (isVisible() && state == Qt::Checked)
    {
        Centre()->PushAlarm(id);
    }
    if (state != Qt::Unchecked)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        return;
    }
    // Called for its side effect: it brings m_iPageSize up to date with the current division
    // before the page arithmetic below.
    GetSplitNum();
    m_pUi->m_pPreBtn->setEnabled(m_iPageStart != 0);
    // There is a next page while alarms remain behind this one: start 0 and size 4 with 5 alarms
    // enables the button, start 4 with 8 alarms does not.
    m_pUi->m_pNextBtn->setEnabled(m_iPageStart + m_iPageSize < m_pAlarmModel->GetValidPreviewIndexs().size());
}

void CAlarmPreviewDlg::OnAlarmReadUpdate(unsigned int idAlarm)
{
    m_mapAlarmRead.remove(idAlarm);
}

void CAlarmPreviewDlg::OnUpdateAlarmIndex(unsigned int id)
{
    // Only a shown window pushes alarms, but one handed over just before it closed still arrives: a closed window
    // starts no video, marks nothing viewed and moves no list focus.
    if (id == kNone || !isVisible() || m_pUi->m_pCheckBoxShowCur->checkState() != Qt::Checked)
    {
        return;
    }
    m_uiAlarmID = id;
    // The alarm may have been removed from the map between the push and this queued call; it is
    // then not shown, and UpdateState does not add it back.
    if (m_mapAlarmRead.contains(id))
    {
        UpdateState();
    }
}

void CAlarmPreviewDlg::UpdateState()
{
    m_pUi->m_pBtnDeal->hide();
    if (m_pAlarmModel == nullptr || m_uiAlarmID == kNone)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        m_uiAlarmID = 0;
        return;
    }
    // The index operator also inserts an alarm the map did not know, so an alarm opened directly
    // through SetAlarmId counts as read and not as new.
    m_mapAlarmRead[m_uiAlarmID] = true;
    UpdateAlarmTip();
    const QList<QModelIndex> alarms = m_pAlarmModel->GetValidPreviewIndexs();
    GetSplitNum();
    const bool pageMode = m_pUi->m_pCheckBoxShowCur->checkState() == Qt::Unchecked;
    if (!pageMode)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
    }
    else if (m_iPageSize == 4)
    {
        m_pUi->m_pPreBtn->setEnabled(m_iPageStart != 0);
        m_pUi->m_pNextBtn->setEnabled(m_iPageStart + 4 < alarms.size());
        return;
    }
    const auto found = std::find_if(alarms.cbegin(), alarms.cend(),
                                    [this](const QModelIndex& alarm)
                                    { return UIntOf(alarm, CAlarmModel::ROLE_SERIAL) == m_uiAlarmID; });
    if (found == alarms.cend())
    {
        return;
    }
    if (pageMode)
    {
        // Relies on the list being sorted by rising serial. With serials 5, 8 and 9, alarm 8
        // enables both buttons and alarm 9 only the previous one.
        m_pUi->m_pPreBtn->setEnabled(UIntOf(alarms.first(), CAlarmModel::ROLE_SERIAL) < m_uiAlarmID);
        m_pUi->m_pNextBtn->setEnabled(m_uiAlarmID < UIntOf(alarms.last(), CAlarmModel::ROLE_SERIAL));
    }
    // False means that a window already holds this alarm; ShowAlarm then refreshes the information
    // and picture but does not restart the video.
    const bool placed = UpdateAlarmLocation(0);
    // Paging goes on from this alarm's place in the list, whichever way it was chosen.
    m_iPageStart = static_cast<int>(found - alarms.cbegin());
    emit SignalUpdateCurAlarmFocus(*found);
    // The information is the chosen alarm's, also when its video already plays or it has no camera.
    FillInfoFrom(*found);
    ShowAlarm(*found, placed);
}

void CAlarmPreviewDlg::OnShowCurStateChanged(int iState)
{
    // Entering the current mode starts from empty windows: every slot is reset, so the coming
    // alarms fill the division of four from window 0 on.
    if (iState == Qt::Checked)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        ClearInfo();
        m_pUi->m_pBtnConfig->show();
        m_pUi->m_pPictureWidget->ClearPicture(true);
        for (int i = 0; i < m_vecPlayWindows.size(); ++i)
        {
            StopWindow(i);
            ResetSlot(i);
        }
        m_pMWController->LayoutPlayWindow(kSplitFour);
        m_pUi->m_pPictureWidget->UpdateAlarmPicture(-1, QVector<QString>(), kNone,
                                                    tessel::AlarmPictureUrlType::enumAlarmPictureUrlType(1));
        return;
    }
    if (iState != Qt::Unchecked)
    {
        return;
    }
    // Alarms still waiting in the centre belong to the mode being left and must not arrive in the
    // paging view.
    Centre()->ClearAlarm();
    if (CStreamPlayWindow* selected = m_pMWController->GetSelectedPlayWindow())
    {
        m_pSelectedPlayWindow = selected;
    }
    const int index = IndexOf(m_pSelectedPlayWindow);
    const bool found = index >= 0 && m_slots[index].uiAlarmID != kNone;
    if (found)
    {
        m_iPageStart = index;
        // Read before the next line empties slot 0, because the selected window can be window 0
        // itself.
        m_uiAlarmID = m_slots[index].uiAlarmID;
        // With the alarm cleared from slot 0, UpdateAlarmLocation does not find it there and
        // reports it as newly placed. Left in, it would count as already showing, and the live
        // picture would not be replaced by playback.
        m_slots[0].uiAlarmID = kNone;
        m_slots[0].uiCameraID = m_slots[index].uiCameraID;
        m_slots[0].iAssigned = m_slots[index].iAssigned;
    }
    for (int i = 1; i < m_vecPlayWindows.size(); ++i)
    {
        StopWindow(i);
        ResetSlot(i);
    }
    m_pMWController->LayoutPlayWindow(kSplitOne);
    if (found)
    {
        UpdateState();
        return;
    }
    StopWindow(0);
    ResetSlot(0);
    // The selected window held no alarm, so the end of the list is shown instead.
    ShowPlayWnd(true);
}

// ---- Paging and buttons

void CAlarmPreviewDlg::OnPreBtnClicked()
{
    GetSplitNum();
    // Stops at the start of the list: from 5 with a page of 4 it goes to 1, from 2 it goes to 0.
    m_iPageStart = m_iPageStart < m_iPageSize ? 0 : m_iPageStart - m_iPageSize;
    ShowPlayWnd(false);
}

void CAlarmPreviewDlg::OnNextBtnClicked()
{
    GetSplitNum();
    if (m_pAlarmModel == nullptr || m_iPageStart + m_iPageSize > m_pAlarmModel->GetValidPreviewIndexs().size())
    {
        return;
    }
    m_iPageStart += m_iPageSize;
    ShowPlayWnd(false);
}

void CAlarmPreviewDlg::OnConfigBtnClicked()
{
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(QStringLiteral("RecordSchedule"),
                                                                            QString());
    // Takes the camera of the window that was placed or selected last, so the storage plan page
    // opens on the camera in question.
    emit SignalAlarmCameraTreeSelection(m_slots[m_iLastWndIndex].uiCameraID);
    Notice(tr("Already open storage plan page to configure storage plan."), this);
}

void CAlarmPreviewDlg::OnHandleBtnClicked()
{
    // SetStream keeps this ID in step with the selected window; a camera that no longer exists
    // ends the call without a message.
    tessel::ICamera* camera = CameraOf(m_uiSelectedCameraID);
    if (camera == nullptr)
    {
        return;
    }
    unsigned int result = 0;
    if (!Cravel::ThermalFireSacanStart::FireSacanStart(result, camera->GetUserID(), camera->GetChannelNo()))
    {
        Notice(tr("Operating failed."), this);
    }
}

void CAlarmPreviewDlg::UpdateFireAlarmBtn(tessel::Alarm::AlarmType type, unsigned int flag)
{
    // The visibility set here is more than looks: OnClose reads it to decide whether the alarm is
    // still to be handled.
    m_pUi->m_pBtnDeal->setVisible(static_cast<int>(type) == kFireSourceAlarm && flag == 1);
}

void CAlarmPreviewDlg::OnClose()
{
    // Closing calls done, and done calls OnClose for a visible dialog; the flag breaks that circle
    // and makes a second close during the first one do nothing.
    if (m_bClosing)
    {
        return;
    }
    m_bClosing = true;
    // A fire source alarm whose button is still offered is handled by closing the window. isHidden
    // asks only whether the button itself was hidden, so the answer does not depend on the dialog
    // being on screen.
    if (!m_pUi->m_pBtnDeal->isHidden())
    {
        OnHandleBtnClicked();
    }
    Centre()->ClearAlarm();
    for (int i = 0; i < m_vecPlayWindows.size(); ++i)
    {
        StopWindow(i);
        ResetSlot(i);
    }
    m_iPageStart = 0;
    m_pUi->m_pPictureWidget->ClearPicture(true);
    // Reported while the dialog is still open, so size, division and maximised state are those the
    // operator leaves behind.
    EmitWindowLocation();
    m_pUi->m_pPictureWidget->ExitFullScreen();
    if (isVisible())
    {
        CBaseDialog::done(QDialog::Rejected);
    }
    m_bClosing = false;
}

void CAlarmPreviewDlg::done(int result)
{
    // Whatever ends the dialog through done runs the full closing steps first. OnClose then comes
    // back here with the flag set and passes Rejected, so the result given by the first caller is
    // not kept.
    if (!m_bClosing && isVisible())
    {
        OnClose();
        return;
    }
    CBaseDialog::done(result);
}

void CAlarmPreviewDlg::EmitWindowLocation()
{
    QScreen* home = screen();
    // A screen that is not in the list gives -1 and is reported as screen 0.
    const int number = std::max(0, static_cast<int>(QGuiApplication::screens().indexOf(home)));
    const QRect area = home != nullptr ? home->geometry() : QRect();
    tessel::AlarmWindowStruct window;
    window.iPaneCount = GetSplitNum();
    window.bShowCurrent = GetAlarmShowCur();
    // Left and top are the corner of the screen, not of the window; width and height are the
    // window's own.
    window.iLeft = area.x();
    window.iTop = area.y();
    window.iWidth = width();
    window.iHeight = height();
    window.iScreen = number;
    window.bMaximized = IsEnlarged();
    emit SignalSetWindowLocation(window);
}

// ---- Size, visibility and double clicks

bool CAlarmPreviewDlg::IsEnlarged() const
{
    // Maximising fills the whole screen when the client maximises to full screen.
    return IsMaximized() || IsFullScreen();
}

void CAlarmPreviewDlg::OnMaxNormalSwitch()
{
    if (!IsEnlarged())
    {
        Maximize();
        return;
    }
    SetWndNormal();
}

void CAlarmPreviewDlg::resizeEvent(QResizeEvent* event)
{
    const QSize now = event->size();
    const QSize before = event->oldSize();
    // A first resize has an old size of -1 by -1 and leaves the icon alone.
    if (now.width() >= 0 && now.height() >= 0 && before.width() >= 0 && before.height() >= 0)
    {
        // Both sides have to grow for the window to count as enlarged; a change of one side only
        // shows the full-screen icon.
        const bool grown = now.width() > before.width() && now.height() > before.height();
        m_pMaxBtn->setIcon(QIcon(QLatin1String(kDialogImages) +
                                 (grown ? QStringLiteral("Normal.png") : QStringLiteral("FullScreen.png"))));
    }
    CBaseDialog::resizeEvent(event);
}

void CAlarmPreviewDlg::moveEvent(QMoveEvent* event)
{
    if (m_pSelectedPlayWindow != nullptr)
    {
        QWidget* frame = m_pUi->m_pPreviewFrame;
        // Moving the dialog does not move the play window within its parent, so Qt sends the
        // window no move event of its own. One is posted to it here; the event queue owns and
        // deletes it.
        QCoreApplication::postEvent(m_pSelectedPlayWindow,
                                    new QMoveEvent(frame->pos(), frame->mapFromParent(event->oldPos())), 1);
    }
    QWidget::moveEvent(event);
}

void CAlarmPreviewDlg::closeEvent(QCloseEvent* event)
{
    CBaseDialog::closeEvent(event);
}

void CAlarmPreviewDlg::showEvent(QShowEvent* event)
{
    // A double click may have hidden some of these areas before the dialog was last closed, so all
    // of them are brought back before the windows are laid out.
    m_pUi->m_pPreviewFrame->show();
    m_pUi->m_pAlarmPictureFrame->show();
    m_pUi->m_pAlarmInfoFrame->show();
    m_pUi->m_pSettingFrame->show();
    m_pMWController->LayoutPlayWindow(CurrentSplitType());
    CBaseDialog::showEvent(event);
}

void CAlarmPreviewDlg::OnAlarmPictureDoubleClicked()
{
    // Switches between the picture with all areas around it and the picture alone; the preview
    // frame's state stands for the other two.
    const bool show = m_pUi->m_pPreviewFrame->isHidden();
    m_pUi->m_pAlarmInfoFrame->setVisible(show);
    m_pUi->m_pPreviewFrame->setVisible(show);
    m_pUi->m_pSettingFrame->setVisible(show);
}

void CAlarmPreviewDlg::OnPlayWndDoubleClicked(int /*iClickX*/, int /*iClickY*/, bool /*bZeroChannel*/)
{
    const bool shown = !m_pUi->m_pAlarmPictureFrame->isHidden();
    // Any division other than four has page size 1, and the double click simply switches the side
    // areas. With four windows the layout manager's maximised widget decides.
    if (GetSplitNum() != 4)
    {
        SetSideAreasVisible(!shown);
        return;
    }
    QWidget* maximised = m_pLayoutMgr->Maximized() ? m_pLayoutMgr->GetMaximizedWidget() : nullptr;
    const bool oneOfOurs = maximised != nullptr && IndexOf(qobject_cast<CStreamPlayWindow*>(maximised)) >= 0;
    // Acts on the state found at this moment: a maximised play window brings hidden side areas
    // back, and without one shown areas are hidden. The other two combinations change nothing.
    if (oneOfOurs && !shown)
    {
        SetSideAreasVisible(true);
    }
    else if (!oneOfOurs && shown)
    {
        SetSideAreasVisible(false);
    }
}

void CAlarmPreviewDlg::SetSideAreasVisible(bool visible)
{
    m_pUi->m_pAlarmPictureFrame->setVisible(visible);
    m_pUi->m_pAlarmInfoFrame->setVisible(visible);
    m_pUi->m_pSettingFrame->setVisible(visible);
}

// ---- Windows and divisions

int CAlarmPreviewDlg::GetSplitNum()
{
    // The page size counts alarms, not windows: the two-window division gives 1, because it shows
    // two cameras of the same alarm. The member is refreshed here only, so code that reads it
    // calls this first.
    m_iPageSize = CurrentSplitType() == kSplitFour ? 4 : 1;
    return m_iPageSize;
}

SplitType CAlarmPreviewDlg::CurrentSplitType() const
{
    return m_pLayoutMgr != nullptr ? m_pLayoutMgr->GetSplitType() : OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
}

bool CAlarmPreviewDlg::UpdateAlarmLocation(int /*iPreviewLocation*/)
{
    GetSplitNum();
    // Only the windows of the current page size are candidates. In the division of one, window 0
    // is always taken.
    const int windows = std::min(m_iPageSize, static_cast<int>(m_vecPlayWindows.size()));
    int oldest = 0;
    for (int i = 1; i < windows; ++i)
    {
        // The smallest stamp is the window assigned longest ago: 900, 500, 700, 800 picks window
        // 1. On equal stamps the lower index would win.
        if (m_slots[i].iAssigned < m_slots[oldest].iAssigned)
        {
            oldest = i;
        }
    }
    for (int i = 0; i < windows; ++i)
    {
        // Looked for before a window is given away, so an alarm that is already shown does not
        // take a second one.
        if (m_slots[i].uiAlarmID == m_uiAlarmID)
        {
            // The alarm's cameras are counted on from its own window, not from the window placed last.
            m_pSelectedPlayWindow = m_vecPlayWindows[i];
            m_iLastWndIndex = i;
            return false;
        }
    }
    m_pSelectedPlayWindow = m_vecPlayWindows[oldest];
    m_slots[oldest].iAssigned = NextStamp();
    m_slots[oldest].uiAlarmID = m_uiAlarmID;
    m_iLastWndIndex = oldest;
    return true;
}

// Also holds when the clock is set back: with the last stamp at 1000 and the clock at 990 the
// result is 1001.
std::int64_t CAlarmPreviewDlg::NextStamp()
{
    // Milliseconds, and never twice the same: alarms handed over together must go to different windows.
    m_iLastStamp = std::max<std::int64_t>(QDateTime::currentMSecsSinceEpoch(), m_iLastStamp + 1);
    return m_iLastStamp;
}

void CAlarmPreviewDlg::ResetSlot(int window)
{
    // An emptied window gets a new stamp and not 0. Loops that reset the windows in index order
    // therefore leave the lowest one oldest, and filling starts there again.
    m_slots[window] = WindowSlot{NextStamp(), kNone, kNone};
}

void CAlarmPreviewDlg::StopWindow(int window)
{
    if (window >= 0 && window < m_vecPlayWindows.size() && m_vecPlayWindows[window] != nullptr)
    {
        m_vecPlayWindows[window]->StopAlarmLivePlaybackView();
    }
}

bool CAlarmPreviewDlg::IsPreviewing(int window, unsigned int* cameraID) const
{
    const CStreamPlayWindow* playWindow =
        window >= 0 && window < m_vecPlayWindows.size() ? m_vecPlayWindows[window] : nullptr;
    const CLiveViewController* controller = playWindow != nullptr ? playWindow->m_pLiveViewController : nullptr;
    const Pendra::CPreviewICamera* preview = controller != nullptr ? controller->m_pPreview : nullptr;
    if (preview == nullptr || !preview->IsPreview())
    {
        return false;
    }
    // Written only when the window is previewing, with kNone if the preview names no camera.
    // Callers set their variable to kNone beforehand, so a false result leaves a usable value.
    if (cameraID != nullptr)
    {
        const tessel::ICamera* camera = preview->GetPreviewCamera();
        *cameraID = camera != nullptr ? camera->GetCameraID() : kNone;
    }
    return true;
}

int CAlarmPreviewDlg::IndexOf(const CStreamPlayWindow* window) const
{
    // The cast only fits the pointer to the list's element type; the window is not changed. Null
    // and windows of others give -1.
    return window != nullptr ? static_cast<int>(m_vecPlayWindows.indexOf(const_cast<CStreamPlayWindow*>(window))) : -1;
}

void CAlarmPreviewDlg::OnCutMoreBtnClicked()
{
    m_pSelectCutNum->UpdatetCustomLayoutBtns();
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    // Shown before it is placed, because the position is worked out from its real width and
    // height. Its lower right corner meets the upper right corner of the button: a button at 500
    // with width 40 and a panel 200 wide give 340.
    m_pSelectCutNum->show();
    const QWidget* button = m_pUi->m_pBtnCutMore;
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    m_pSelectCutNum->move(corner.x() + button->width() - m_pSelectCutNum->width(),
                          corner.y() - m_pSelectCutNum->height());
}

void CAlarmPreviewDlg::OnCutBtnNumClicked(int iSplitType)
{
    // When a page of four gives way to a smaller division, the windows after the first are
    // stopped, or they would go on playing unseen and keep their alarms.
    if (iSplitType != kSplitFour && m_iPageSize > 1)
    {
        for (int i = 1; i < m_vecPlayWindows.size(); ++i)
        {
            StopWindow(i);
            ResetSlot(i);
        }
    }
    m_pMWController->LayoutPlayWindow(static_cast<SplitType>(iSplitType));
}

void CAlarmPreviewDlg::ApplyDivision(int count)
{
    // While current alarms are shown the division of four stays, however many cameras an alarm
    // has.
    if (m_pUi->m_pCheckBoxShowCur->checkState() != Qt::Unchecked)
    {
        return;
    }
    const SplitType wanted = DivisionFor(count);
    // A count of 0 or above 4 has no division and keeps the present one; the same division is not
    // laid out a second time.
    if (wanted != OxelGUIToolkit::struSplitTypeData::SPLIT_NONE && CurrentSplitType() != wanted)
    {
        m_pMWController->LayoutPlayWindow(wanted);
    }
}

void CAlarmPreviewDlg::OnUpdateAlarmInfo()
{
    // If the controller has no selected window, the one remembered from before is used.
    if (CStreamPlayWindow* selected = m_pMWController->GetSelectedPlayWindow())
    {
        m_pSelectedPlayWindow = selected;
    }
    const int index = IndexOf(m_pSelectedPlayWindow);
    if (index < 0)
    {
        return;
    }
    if (m_slots[index].uiAlarmID == kNone)
    {
        ClearInfo();
        m_pUi->m_pPictureWidget->ClearPicture(true);
        return;
    }
    const QModelIndex alarm = FindPreviewable(m_slots[index].uiAlarmID);
    // The alarm has left the previewable list since it was placed; the texts and picture on screen
    // stay.
    if (!alarm.isValid())
    {
        return;
    }
    emit SignalUpdateCurAlarmFocus(alarm);
    FillInfoFrom(alarm);
    UpdateFireAlarmBtn(static_cast<tessel::Alarm::AlarmType>(UIntOf(alarm, CAlarmModel::ROLE_ALARM_TYPE)),
                       UIntOf(alarm, CAlarmModel::ROLE_FIRE_SCAN_WAIT_MODE));
    LoadPicturesOf(alarm);
    // From here on the configuration button and the next ShowAlarm refer to the window the
    // operator picked.
    m_iLastWndIndex = index;
}

void CAlarmPreviewDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    CPublicClientController* facade = Facade();
    Vistrel::CLogicModel* groups = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (groups == nullptr)
    {
        return;
    }
    // Every row counts: a device's cameras leave together.
    for (int row = iFirst; row <= iLast; ++row)
    {
        // Runs before the rows are removed, so the camera ID can still be read from the model.
        const QVariant data = groups->data(groups->index(row, 0, miParent), 676);
        const unsigned int cameraID = data.isValid() ? data.toUInt() : kNone;
        if (cameraID == kNone)
        {
            continue;
        }
        for (int i = 0; i < m_vecPlayWindows.size(); ++i)
        {
            // The same camera can be in several windows, so the search does not stop at the first
            // match.
            if (m_slots[i].uiCameraID != cameraID)
            {
                continue;
            }
            if (IsPreviewing(i, nullptr))
            {
                m_vecPlayWindows[i]->StopAlarmLivePlaybackView();
            }
            // The slot loses its camera but keeps its alarm, so selecting the window still shows
            // the alarm's information.
            m_slots[i].uiCameraID = kNone;
            tessel::ICamera* camera = facade->GetICameraByID(cameraID);
            CPTZControl* control = m_pPTZControlWnd->GetPTZControl();
            // The PTZ panel must give the camera up as well, or it would keep pointing at one that
            // is leaving.
            if (camera != nullptr && camera == m_pPTZControlWnd->GetCamera() && control != nullptr &&
                control->IsCameraValid(camera))
            {
                m_pPTZControlWnd->SetCamera(nullptr, std::string());
            }
        }
    }
}

// ---- Cameras, video and the information area

QList<unsigned int> CAlarmPreviewDlg::GetAlarmCameras(const QModelIndex& alarm) const
{
    QList<unsigned int> cameras;
    // The alarm's own camera comes first, and the order matters: the first camera goes into the
    // alarm's window and is the one whose picture ShowAlarm loads. Its ID is kept even if no such
    // camera exists, so that MissingCamera can deal with it, while linked cameras that are not
    // found are dropped.
    const unsigned int own = UIntOf(alarm, CAlarmModel::ROLE_LINK_CAMERA_ID);
    if (own != 0)
    {
        cameras.append(own);
    }
    CPublicClientController* facade = Facade();
    if (facade == nullptr)
    {
        return cameras;
    }
    const QStringList guids = alarm.data(CAlarmModel::ROLE_SUB_CHANNELS).toString().split(QStringLiteral("##"));
    for (const QString& guid : guids)
    {
        if (tessel::ICamera* camera = facade->GetICameraByGuid(guid.toStdString(), kLinkedCameraPlugin))
        {
            cameras.append(camera->GetCameraID());
        }
    }
    return cameras;
}

// Works out the end of the playback period in epoch seconds. For a start of 1000, a pulse alarm
// ends at 1005; an alarm without a centre ID gets -1; any other ends at the time of its stop
// record, or 300 seconds from now if none is found. All play windows share the one plug-in, so the
// period set last replaces the one before.
void CAlarmPreviewDlg::UpdatePlaybackPeriod(const QModelIndex& alarm)
{
    const std::int64_t start = UIntOf(alarm, CAlarmModel::ROLE_TIME);
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    std::int64_t end = now + kOpenEndSeconds;
    const unsigned int centreID = UIntOf(alarm, CAlarmModel::ROLE_ALARM_ID, kNone);
    if (alarm.data(CAlarmModel::ROLE_ACTION).toInt() == kStatePulse)
    {
        end = start + kPulseSeconds;
    }
    else if (centreID == kNone)
    {
        end = -1;
    }
    else if (m_pAlarmModel != nullptr)
    {
        // Searches column 5 from row 0 for every row with this ID; -1 means no limit on the hits.
        const QModelIndexList hits = m_pAlarmModel->match(m_pAlarmModel->index(0, 5), CAlarmModel::ROLE_ALARM_ID,
                                                          centreID, -1, Qt::MatchExactly);
        const unsigned int own = UIntOf(alarm, CAlarmModel::ROLE_LINK_CAMERA_ID);
        // The alarm itself is normally one of the hits, so a single hit holds no stop record and
        // the loop is skipped.
        for (int i = 0; hits.size() >= 2 && i < hits.size(); ++i)
        {
            const QModelIndex& hit = hits[i];
            // The stop has to concern the same camera: another camera's stop record under this ID
            // does not end the period.
            if (hit.data(CAlarmModel::ROLE_ACTION).toInt() == kStateStop &&
                UIntOf(hit, CAlarmModel::ROLE_LINK_CAMERA_ID) == own)
            {
                // The hit lies in column 5, but the time is stored in column 1 of the same row.
                end = m_pAlarmModel->index(hit.row(), 1).data(CAlarmModel::ROLE_USER).toDateTime().toSecsSinceEpoch();
                break;
            }
        }
    }
    m_pPlaybackPlugin->m_iPlaybackBegin = start;
    m_pPlaybackPlugin->m_iPlaybackEnd = end;
    m_pPlaybackPlugin->m_iAlarmTime = start;
}

// Starts nothing itself: it notes the window's camera and stops what is playing, so that
// StartVideo finds the window free. A window already previewing this camera is left running.
void CAlarmPreviewDlg::SetStream(unsigned int cameraID, unsigned int window)
{
    // The unsigned parameter turns a negative index into a huge one, which this test refuses too.
    if (window > 3 || static_cast<int>(window) >= m_vecPlayWindows.size() || m_vecPlayWindows[window] == nullptr)
    {
        return;
    }
    CStreamPlayWindow* playWindow = m_vecPlayWindows[window];
    if (playWindow == m_pSelectedPlayWindow)
    {
        m_uiSelectedCameraID = cameraID;
    }
    unsigned int shown = kNone;
    if (IsPreviewing(static_cast<int>(window), &shown) && shown == cameraID)
    {
        return;
    }
    m_slots[window].uiCameraID = cameraID;
    playWindow->StopAlarmLivePlaybackView();
}

void CAlarmPreviewDlg::StartVideo(unsigned int cameraID, int window, unsigned int alarmID)
{
    tessel::ICamera* camera = CameraOf(cameraID);
    if (camera == nullptr || window < 0 || window >= m_vecPlayWindows.size())
    {
        return;
    }
    CStreamPlayWindow* playWindow = m_vecPlayWindows[window];
    const auto stream = static_cast<Pendra::CBasePreview::StreamType>(100);
    if (static_cast<unsigned int>(camera->GetDeviceCategoty()) == kAlarmHost)
    {
        // An alarm host's camera plays delayed live view whatever the mode; its own setting comes back after.
        const tessel::Stream::PreviewMode saved = camera->GetPreviewMode();
        camera->SetPreviewMode(tessel::Stream::PREVIEW_DELAY);
        unsigned int shown = kNone;
        // The same camera already in live view is left running, which spares the picture a break.
        if (!(IsPreviewing(window, &shown) && shown == cameraID))
        {
            playWindow->StopAlarmLivePlaybackView();
            playWindow->StartLiveView(cameraID, stream);
        }
        camera->SetPreviewMode(saved);
        return;
    }
    // Every window of an alarm with several cameras gets the alarm's ID and a fresh stamp, so
    // selecting any of them finds the alarm and all of them count as recently used.
    m_slots[window].uiAlarmID = alarmID;
    m_slots[window].iAssigned = NextStamp();
    // Paging looks back at what happened and asks for instant playback with 30 seconds; the
    // current mode shows the camera live.
    if (m_pUi->m_pCheckBoxShowCur->checkState() == Qt::Unchecked)
    {
        playWindow->StartInstantPlayback(camera, kPlaybackSecondsBack);
    }
    else
    {
        playWindow->StartLiveView(cameraID, stream);
    }
}

void CAlarmPreviewDlg::MissingCamera(unsigned int cameraID, int window, const QModelIndex& alarm, bool fillInfo)
{
    tessel::ICamera* panelCamera = m_pPTZControlWnd->GetCamera();
    CPTZControl* control = m_pPTZControlWnd->GetPTZControl();
    // The PTZ panel may still hold a camera that has gone; it is released here, while a valid one
    // of another window stays.
    if (panelCamera == nullptr || control == nullptr || !control->IsCameraValid(panelCamera))
    {
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
    }
    // The missing camera is recorded for the window as well, so the configuration button still has
    // an ID to send.
    SetStream(cameraID, static_cast<unsigned int>(window));
    if (fillInfo)
    {
        FillInfoFrom(alarm);
    }
    StopWindow(window);
    const bool cloud = UIntOf(alarm, CAlarmModel::ROLE_DEVICE_CATEGORY) == kCloudDevice;
    // The storage plan button is offered for all but cloud devices, and the same distinction is
    // handed to the picture frame.
    m_pUi->m_pBtnConfig->setVisible(!cloud);
    m_pUi->m_pPictureWidget->ClearPicture(!cloud);
}

void CAlarmPreviewDlg::ShowAlarm(const QModelIndex& alarm, bool placed)
{
    const QList<unsigned int> cameras = GetAlarmCameras(alarm);
    m_slots[m_iLastWndIndex].uiCameraID = UIntOf(alarm, CAlarmModel::ROLE_LINK_CAMERA_ID);
    const auto type = static_cast<tessel::Alarm::AlarmType>(UIntOf(alarm, CAlarmModel::ROLE_ALARM_TYPE));
    const unsigned int fireFlag = UIntOf(alarm, CAlarmModel::ROLE_FIRE_SCAN_WAIT_MODE);
    // Also for an alarm without cameras: the plug-in holds the period of the alarm displayed last.
    UpdatePlaybackPeriod(alarm);
    // The period and the slot are up to date at this point; without cameras no video, division or
    // picture follows.
    if (cameras.isEmpty())
    {
        return;
    }
    ApplyDivision(cameras.size());
    const unsigned int alarmID = UIntOf(alarm, CAlarmModel::ROLE_SERIAL);
    const int first = m_iLastWndIndex;
    for (int k = 0; k < cameras.size(); ++k)
    {
        // The cameras fill the windows from the alarm's own one on and wrap round: with four
        // windows, first 2 and three cameras give 2, 3 and 0.
        const int window = (first + k) % kPlayWindowCount;
        const unsigned int cameraID = cameras[k];
        if (CameraOf(cameraID) == nullptr)
        {
            MissingCamera(cameraID, window, alarm, true);
            continue;
        }
        UpdateFireAlarmBtn(type, fireFlag);
        // The video is already running; the loop goes on only to set the fire button and to catch
        // cameras that have disappeared.
        if (!placed)
        {
            continue;
        }
        SetStream(cameraID, static_cast<unsigned int>(window));
        FillInfoFrom(alarm);
        m_pMWController->SelectPlayWindow(m_pSelectedPlayWindow);
        StartVideo(cameraID, window, alarmID);
    }
    QVector<QString> urls;
    ParsePicUrl(alarm.data(CAlarmModel::ROLE_PICTURE_URL).toString(), urls);
    UpdateAlarmPic(cameras.first(), urls,
                   static_cast<tessel::Device::DeviceCategory>(UIntOf(alarm, CAlarmModel::ROLE_DEVICE_CATEGORY)),
                   static_cast<tessel::AlarmPictureUrlType::enumAlarmPictureUrlType>(
                       UIntOf(alarm, CAlarmModel::ROLE_PICTURE_URL_TYPE)));
}

// Shows the page that begins at m_iPageStart, or with last set the final page: 10 alarms and a
// page of 4 start at 6 and show 6 to 9. The callers have already moved the start; this method does
// not bring it back into range but returns if it lies beyond the list.
void CAlarmPreviewDlg::ShowPlayWnd(bool last)
{
    m_pUi->m_pBtnDeal->hide();
    if (m_pAlarmModel == nullptr)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        m_uiAlarmID = kNone;
        return;
    }
    const QList<QModelIndex> alarms = m_pAlarmModel->GetValidPreviewIndexs();
    const int count = alarms.size();
    // Taken once and used to the end, because ApplyDivision can change the division while the page
    // is being filled.
    const int pageSize = GetSplitNum();
    if (last)
    {
        m_iPageStart = count < pageSize ? 0 : count - pageSize;
    }
    if (m_iPageStart >= count)
    {
        return;
    }
    const int end = std::min(m_iPageStart + pageSize, count);
    m_pUi->m_pPreBtn->setEnabled(m_iPageStart != 0);
    m_pUi->m_pNextBtn->setEnabled(m_iPageStart + pageSize < count);
    if (pageSize == 4)
    {
        // Each alarm of the page shows its first camera in the window of its offset; a short page leaves no
        // window playing, or naming, an alarm of the page before.
        for (int offset = end - m_iPageStart; offset < pageSize; ++offset)
        {
            StopWindow(offset);
            ResetSlot(offset);
        }
        ApplyDivision(end - m_iPageStart);
    }
    for (int i = m_iPageStart; i < end; ++i)
    {
        const QModelIndex& alarm = alarms[i];
        const int offset = i - m_iPageStart;
        const unsigned int alarmID = UIntOf(alarm, CAlarmModel::ROLE_SERIAL);
        m_slots[offset].uiAlarmID = alarmID;
        // Unlike UpdateState, this marks only alarms the map still knows and adds none.
        if (m_mapAlarmRead.contains(alarmID))
        {
            m_mapAlarmRead[alarmID] = true;
        }
        UpdateAlarmTip();
        // A page has one information area and one picture area; both, and the focus in the list,
        // go to its first alarm.
        if (offset == 0)
        {
            FillInfoFrom(alarm);
            LoadPicturesOf(alarm);
            emit SignalUpdateCurAlarmFocus(alarm);
        }
        // Set before the alarm's video is started below, because the windows were built with this
        // one shared plug-in.
        UpdatePlaybackPeriod(alarm);
        const QList<unsigned int> cameras = GetAlarmCameras(alarm);
        if (cameras.isEmpty())
        {
            continue;
        }
        const auto type = static_cast<tessel::Alarm::AlarmType>(UIntOf(alarm, CAlarmModel::ROLE_ALARM_TYPE));
        const unsigned int fireFlag = UIntOf(alarm, CAlarmModel::ROLE_FIRE_SCAN_WAIT_MODE);
        // A page of one alarm shows all its cameras; on a page of four each alarm has a single
        // window and shows only its first camera.
        const QList<unsigned int> shown = pageSize == 1 ? cameras : cameras.mid(0, 1);
        if (pageSize == 1)
        {
            ApplyDivision(cameras.size());
        }
        for (int k = 0; k < shown.size(); ++k)
        {
            const int window = (offset + k) % kPlayWindowCount;
            const unsigned int cameraID = shown[k];
            if (CameraOf(cameraID) == nullptr)
            {
                // The information is not filled here: it belongs to the page's first alarm, which
                // has already set it.
                MissingCamera(cameraID, window, alarm, false);
                continue;
            }
            UpdateFireAlarmBtn(type, fireFlag);
            SetStream(cameraID, static_cast<unsigned int>(window));
            StartVideo(cameraID, window, alarmID);
        }
    }
}

void CAlarmPreviewDlg::SetPreviewInfo(const QString& source, const QString& linkNames, const QString& type,
                                      const QString& time, const QString& detail)
{
    m_pUi->m_pInfoLable->setText(source);
    m_pUi->m_pInfoLable->setToolTip(source);
    m_pUi->m_pLabelLinkNameInfo->setText(linkNames);
    m_pUi->m_pLabelLinkNameInfo->setToolTip(linkNames);
    m_pUi->m_pTypeLable->setText(type);
    m_pUi->m_EditAlarmTime->setText(time);
    m_pUi->m_pLabelDetailText->setText(detail);
    m_pUi->m_pLabelDetailText->setToolTip(detail);
}

void CAlarmPreviewDlg::FillInfoFrom(const QModelIndex& alarm)
{
    // The model holds seconds since the epoch; the text shows them in local time.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(UIntOf(alarm, CAlarmModel::ROLE_TIME));
    SetPreviewInfo(alarm.data(CAlarmModel::ROLE_SOURCE).toString(),
                   alarm.data(CAlarmModel::ROLE_LINK_CAMERA_NAME).toString(),
                   alarm.data(CAlarmModel::ROLE_TYPE_TEXT).toString(), time.toString(QLatin1String(kTimeFormat)),
                   alarm.data(CAlarmModel::ROLE_DETAIL).toString());
}

void CAlarmPreviewDlg::ClearInfo()
{
    SetPreviewInfo(QString(), QString(), QString(), QString(), QString());
    // SetPreviewInfo does not touch the tool tips of these two fields, so they are emptied
    // separately.
    m_pUi->m_pTypeLable->setToolTip(QString());
    m_pUi->m_EditAlarmTime->setToolTip(QString());
}

QModelIndex CAlarmPreviewDlg::FindPreviewable(unsigned int alarmID) const
{
    if (m_pAlarmModel == nullptr)
    {
        return QModelIndex();
    }
    // Searches the previewable alarms only: an alarm that is in the model but not in this list
    // gives an invalid index, just like an unknown one.
    for (const QModelIndex& alarm : m_pAlarmModel->GetValidPreviewIndexs())
    {
        if (UIntOf(alarm, CAlarmModel::ROLE_SERIAL) == alarmID)
        {
            return alarm;
        }
    }
    return QModelIndex();
}

// ---- Pictures

void CAlarmPreviewDlg::ParsePicUrl(QString text, QVector<QString>& urls)
{
    // An empty text leaves the caller's list untouched; any other text replaces it and yields at
    // least one entry. "a####b" gives a and b, since empty parts are dropped, and "##" gives a
    // single empty URL.
    if (text.isEmpty())
    {
        return;
    }
    urls.clear();
    for (const QString& part : text.split(QStringLiteral("##")))
    {
        if (!part.isEmpty())
        {
            urls.append(part);
        }
    }
    if (urls.isEmpty())
    {
        urls.append(QString());
    }
}

bool CAlarmPreviewDlg::IsUrlSupport2Pic(QString text, QString& first, QString& second)
{
    if (text.isEmpty())
    {
        return false;
    }
    const QStringList parts = text.split(QStringLiteral("##"));
    // Needs at least two parts and leaves both outputs alone otherwise. Empty parts count here,
    // unlike in ParsePicUrl: "a##" gives "a" and an empty second URL; a third part is ignored.
    if (parts.size() < 2)
    {
        return false;
    }
    first = parts[0];
    second = parts[1];
    return true;
}

void CAlarmPreviewDlg::LoadPicturesOf(const QModelIndex& alarm)
{
    QVector<QString> urls;
    ParsePicUrl(alarm.data(CAlarmModel::ROLE_PICTURE_URL).toString(), urls);
    UpdateAlarmPic(UIntOf(alarm, CAlarmModel::ROLE_LINK_CAMERA_ID), urls,
                   static_cast<tessel::Device::DeviceCategory>(UIntOf(alarm, CAlarmModel::ROLE_DEVICE_CATEGORY)),
                   static_cast<tessel::AlarmPictureUrlType::enumAlarmPictureUrlType>(
                       UIntOf(alarm, CAlarmModel::ROLE_PICTURE_URL_TYPE)));
}

// Picks the source of the pictures, and the order of the tests matters. A missing camera comes
// first, as all else asks the camera; then type 2, which uses the camera's own login; then a cloud
// device with its channel ID; what is left goes to the storage server of the channel's device. In
// the frame's call a login of -1 and a channel of kNone mean that this source does not apply.
void CAlarmPreviewDlg::UpdateAlarmPic(unsigned int cameraID, const QVector<QString>& urls,
                                      tessel::Device::DeviceCategory category,
                                      const tessel::AlarmPictureUrlType::enumAlarmPictureUrlType& type)
{
    CAlarmPicDisplayFrame* frame = m_pUi->m_pPictureWidget;
    tessel::ICamera* camera = CameraOf(cameraID);
    if (camera == nullptr)
    {
        const bool cloud = static_cast<unsigned int>(category) == kCloudDevice;
        m_pUi->m_pBtnConfig->setVisible(!cloud);
        frame->ClearPicture(!cloud);
        frame->UpdateAlarmPicture(-1, urls, kNone, type);
        return;
    }
    if (static_cast<int>(type) == 2)
    {
        // Cleared before the login is tested, so an offline camera does not leave the previous
        // alarm's picture on screen.
        frame->ClearPicture(true);
        const int login = camera->GetUserID();
        if (login != -1)
        {
            frame->UpdateAlarmPicture(login, urls, kNone, type);
        }
        else
        {
            Notice(tr("Camera is offline."), this);
        }
        return;
    }
    if (static_cast<unsigned int>(camera->GetDeviceCategoty()) == kCloudDevice)
    {
        m_pUi->m_pBtnConfig->hide();
        // The cloud is asked for the first URL only; an empty list stays empty.
        const QVector<QString> first = urls.isEmpty() ? QVector<QString>() : QVector<QString>{urls.first()};
        frame->UpdateAlarmPicture(-1, first, static_cast<unsigned int>(camera->GetChannelID()), type);
        return;
    }
    m_pUi->m_pBtnConfig->show();
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    // The copy belongs to this method until it is given back at the end, so no return may be added
    // in between without destroying it.
    tessel::IAbstractChannel* copy = services->CreateChannelCopyByID(camera->GetChannelGUID(), camera->GetPluginID());
    if (copy == nullptr || copy->GetDeviceGUID().empty())
    {
        frame->ClearPicture(true);
        frame->UpdateAlarmPicture(-1, urls, kNone, type);
    }
    else
    {
        tessel::AbstractNorvDeviceStruct record;
        if (services->GetAbstractDeviceStructByDeviceGUID(record, copy->GetDeviceGUID()))
        {
            // A channel whose pictures the server does not keep has the area cleared, but the
            // request below is made all the same.
            if (!frame->IsSupportAlarmImage(copy, record.iUserID))
            {
                frame->ClearPicture(true);
            }
            frame->UpdateAlarmPicture(record.iUserID, urls, kNone, type);
        }
    }
    if (copy != nullptr)
    {
        services->DestroyChannelCopy(copy);
    }
}

// Loads the pictures of the alarm on display when its URL arrives later than the alarm. The URL is
// read from the model, so the model must hold it before this is called; an update for any other
// alarm is ignored.
void CAlarmPreviewDlg::UpdateAlarmUrl(unsigned int centreAlarmID, unsigned int number)
{
    if (centreAlarmID == kNone || m_pAlarmModel == nullptr)
    {
        return;
    }
    const QModelIndex alarm = FindPreviewable(m_uiAlarmID);
    // Reading from an invalid index is harmless and gives an empty text; the test for validity
    // follows in the next condition.
    const QString text = alarm.data(CAlarmModel::ROLE_PICTURE_URL).toString();
    if (!alarm.isValid() || UIntOf(alarm, CAlarmModel::ROLE_ALARM_ID, kNone) != centreAlarmID || text.isEmpty())
    {
        return;
    }
    // Pulse alarms can repeat under one centre ID, so the pulse number must match too, or the URL
    // of another pulse would be loaded.
    if (alarm.data(CAlarmModel::ROLE_ACTION).toInt() == kStatePulse &&
        UIntOf(alarm, CAlarmModel::ROLE_PULSE_NO) != number)
    {
        return;
    }
    const unsigned int cameraID = UIntOf(alarm, CAlarmModel::ROLE_LINK_CAMERA_ID);
    tessel::ICamera* camera = CameraOf(cameraID);
    if (camera == nullptr)
    {
        return;
    }
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    tessel::IAbstractChannel* copy =
        services->CreateChannelCopyByID(camera->GetChannelGUID(), camera->GetChannelID(), camera->GetPluginID());
    if (copy == nullptr)
    {
        return;
    }
    const auto type = static_cast<tessel::AlarmPictureUrlType::enumAlarmPictureUrlType>(
        UIntOf(alarm, CAlarmModel::ROLE_PICTURE_URL_TYPE));
    QVector<QString> urls;
    ParsePicUrl(text, urls);
    if (!copy->GetDeviceGUID().empty())
    {
        tessel::AbstractNorvDeviceStruct record;
        // The record itself is not used: the lookup only confirms that the device is known before
        // UpdateAlarmPic repeats the search with its own copy.
        if (services->GetAbstractDeviceStructByDeviceGUID(record, copy->GetDeviceGUID()))
        {
            UpdateAlarmPic(cameraID, urls, copy->GetDeviceCategoty(), type);
        }
    }
    else if (static_cast<unsigned int>(copy->GetDeviceCategoty()) == kCloudDevice)
    {
        // Split like every other URL text: the cloud path takes the first URL of it.
        UpdateAlarmPic(cameraID, urls, copy->GetDeviceCategoty(),
                       tessel::AlarmPictureUrlType::enumAlarmPictureUrlType(1));
    }
    // Both branches come here without an early return, so the copy made above is given back in
    // each case.
    services->DestroyChannelCopy(copy);
}
} // namespace Tessel
