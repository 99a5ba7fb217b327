#include "ui/AlarmEvent/AlarmForHelpDlg.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/ClientLock.h"
#include "ui/AlarmEvent/PopupGuard.h"
#include "ui/AlarmEvent/SplitWidget.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include "ui_AlarmForHelpDlg.h"

#include <Cravel/AlarmForHelpIntercomStatus.h>
#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PushButton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <ctime>

// The tool bar's pictures.
static void InitAlarmForHelpDlgResources()
{
    static const bool done = []
    {
        Q_INIT_RESOURCE(AlarmForHelpDlg);
        return true;
    }();
    (void)done;
}

namespace Tessel
{
namespace
{
const char* const kLogCategory = "AlarmEvent";

constexpr int kRoleAlarmIndex = 258;
constexpr int kRoleDeviceGUID = 259;
constexpr int kRoleAlarmSource = 260;
constexpr int kRoleCIDCode = 261;
constexpr int kRoleCallState = 263;
constexpr int kRoleGroupCameraID = 676;

constexpr int kCallStateForeignCamera = 0;
constexpr int kCallStateRinging = 1;
constexpr int kCallStateTimedOut = 4;
constexpr int kCallStateFinished = 5;

constexpr unsigned int kNone = 0xFFFFFFFFu;
constexpr int kAlarmStatusEnded = 1;
constexpr int kAlarmStatusPulse = 2;
constexpr std::int64_t kPulsePlaybackSeconds = 5;
constexpr std::int64_t kOpenPlaybackSeconds = 300;
constexpr int kAlarmHostCategory = 101;
constexpr unsigned int kStreamCamera = 100;
constexpr int kVolumeMin = 0;
constexpr int kVolumeMax = 10;

const char* const kIconAnswer = ":/Tessel/Images/AlarmForHelp/btn-answer.png";
const char* const kIconRefuse = ":/Tessel/Images/AlarmForHelp/btn-refuse.png";
const char* const kIconWait = ":/Tessel/Images/AlarmForHelp/btn-answerwait.png";
const char* const kIconWaitDisabled = ":/Tessel/Images/AlarmForHelp/btn-answerwait-dis.png";
const char* const kIconCallWait = ":/Tessel/Images/AlarmForHelp/icon-alarmwait.png";
const char* const kIconCallFinished = ":/Tessel/Images/AlarmForHelp/icon-alarmfinish.png";
const char* const kStyleStateWait = "border-image: url(:/Tessel/Images/AlarmForHelp/icon-alarmwait.png)";
const char* const kStyleStateFinished = "border-image: url(:/Tessel/Images/AlarmForHelp/icon-alarmfinish.png)";
// Without a separator after the last rule: Qt drops a sheet that ends in one.
const char* const kStyleCloseButton = ":!hover{border-image: url(:/Tessel/Images/AlarmForHelp/CloseView.png)}"
                                      ":hover{border-image: url(:/Tessel/Images/AlarmForHelp/CloseViewHover.png)}";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

tessel::IAbstractDevice* DeviceOf(const std::string& guid)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetIDeviceByGUID(guid) : nullptr;
}

// "1976" is the one code of its own kind; "1129" and every other code are the common call.
AlarmForHelpMgr::EnumEmergenceType EmergenceTypeOf(const QString& cid)
{
    return cid == QLatin1String("1976") ? AlarmForHelpMgr::EMERGENCE_TYPE_1976 : AlarmForHelpMgr::EMERGENCE_TYPE_1129;
}

// The camera the play window previews now, else null.
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* pPlayWindow)
{
    const CLiveViewController* controller = pPlayWindow != nullptr ? pPlayWindow->m_pLiveViewController : nullptr;
    const Pendra::CPreviewICamera* preview = controller != nullptr ? controller->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}
} // namespace

AlarmForHelpDlg::AlarmForHelpDlg(OxelGUIToolkit::CStandardItem* item, CAlarmModel* model, QWidget* parent)
    : QWidget(parent), m_pAlarmModel(model), m_pItem(item)
{
    m_pSplitWidget = qobject_cast<SplitWidget*>(parent);
    if (m_pSplitWidget == nullptr)
    {
        return;
    }
    // No Qt::Popup: the window lives in its cell, and a popup would leave it and close at the first click
    // elsewhere.
    InitAlarmForHelpDlgResources();
    m_pUi = std::make_unique<Ui_AlarmForHelpDlg>();
    m_pUi->setupUi(this);
    // A call comes by itself: its answer and refuse take no click or key aimed at what was there before.
    m_pGuard = new CPopupGuard(*this);
    if (m_pItem == nullptr)
    {
        return;
    }
    bool ok = false;
    m_uiAlarmIndex = m_pItem->data(kRoleAlarmIndex).toUInt(&ok);
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::AlarmForHelpDlg>>>AlarmIndex:%d", static_cast<int>(m_uiAlarmIndex));
    if (!ok)
    {
        m_uiAlarmIndex = kNone;
        return;
    }
    const QVariant guid = m_pItem->data(kRoleDeviceGUID);
    if (guid.isValid())
    {
        m_strDeviceGUID = guid.toString().toStdString();
        TLOG_INFO(kLogCategory, "AlarmForHelpDlg::AlarmForHelpDlg>>>DeviceGUID:%s", m_strDeviceGUID.c_str());
    }
    const QString source = m_pItem->data(kRoleAlarmSource).toString();
    const QString cid = m_pItem->data(kRoleCIDCode).toString();
    m_enumEmergenceType = EmergenceTypeOf(cid);
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::AlarmForHelpDlg>>>AlarmSource:%s, CID Code:%s",
              source.toLocal8Bit().constData(), cid.toLocal8Bit().constData());

    m_pUi->m_pLabelArea->setText(source);
    m_pUi->m_pLabelArea->setFixedHeight(16);
    m_pUi->m_pLabelState->setStyleSheet(kStyleStateWait);
    m_pUi->m_pLabelState->setFixedSize(16, 16);

    for (OxelGUIToolkit::CVolumeButton* volume : {m_pUi->m_pVolumnIn, m_pUi->m_pVolumnOut})
    {
        volume->OpenSound(true);
        volume->SetVolumeRange(kVolumeMin, kVolumeMax);
    }

    setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll(QStringList{QStringLiteral("Tessel.qss"), QStringLiteral("ControlPanel.qss")},
                                       QStringLiteral(":/Tessel/Qss/Qss/Tessel/")) +
        OxelGUIToolkit::CFile::ReadAll(QStringLiteral(":/Tessel/Qss/Qss/OxelPlayWindow/OxelPlayWindow.qss")));

    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin();
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin();
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions{CLiveViewMenuMgr::LiveActionSnapshot,
                                                            CLiveViewMenuMgr::LiveActionRecord,
                                                            CLiveViewMenuMgr::LiveActionWindowPtz};
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions{
        OxelPlayWindow::PlaybackMenuParam::ActionNone};
    m_pPlayWindow = new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                          m_pSplitWidget, false, 1);
    m_pPlayWindow->m_bShowCloseBtn = false;
    m_pPlayWindow->m_bEnableBorderColor = false;
    m_pPlayWindow->m_bShowToolbar = false;
    m_pUi->m_pHorizontalLayout->addWidget(m_pPlayWindow);

    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    QVector<CStreamPlayWindow*> playWindows{m_pPlayWindow};
    m_pPlayWindowsPtzMgr->SetPlayWindows(playWindows);

    m_pCloseBtn = new OxelGUIToolkit::CPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setStyleSheet(kStyleCloseButton);
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->hide();

    connect(m_pCloseBtn, SIGNAL(clicked()), this, SLOT(OnCloseBtnClicked()));
    connect(m_pUi->m_pAnswerBtn, SIGNAL(clicked(bool)), this, SLOT(OnAnswerOrReject()));
    connect(m_pUi->m_pBtnRefuse, SIGNAL(clicked()), this, SLOT(OnRefuse()));
    connect(m_pUi->m_pWaitBtn, SIGNAL(clicked()), this, SLOT(OnWaitBtnClicked()));
    connect(m_pUi->m_pElecLockerBtn, SIGNAL(clicked()), this, SLOT(OnElecLockerBtnClicked()));
    connect(m_pUi->m_pSirenBtn, SIGNAL(clicked()), this, SLOT(OnSirenBtnClicked()));
    connect(m_pUi->m_pAlarmLampBtn, SIGNAL(clicked()), this, SLOT(OnLampBtnClicked()));
    connect(m_pUi->m_pVolumnIn, SIGNAL(SignalVolumeValueChanged(int)), this, SLOT(OnVolumnInSliderValueChanged(int)));
    connect(m_pUi->m_pVolumnOut, SIGNAL(SignalVolumeValueChanged(int)), this, SLOT(OnVolumnOutSliderValueChanged(int)));
    CPublicClientController* facade = Facade();
    Vistrel::CLogicModel* groups = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (groups != nullptr)
    {
        connect(groups, SIGNAL(rowsAboutToBeRemoved(const QModelIndex&, int, int)), this,
                SLOT(OnGroupRowsAboutToBeRemoved(const QModelIndex&, int, int)));
    }
    if (facade != nullptr)
    {
        connect(this, SIGNAL(SignalAlarmCameraTreeSelection(unsigned int)), facade,
                SIGNAL(SignalAlarmCameraTreeSelection(unsigned int)));
    }
    connect(m_pPlayWindow, SIGNAL(SignalRecordFinishFileState()), this, SLOT(OnDestroy()));

    UpdateState();

    tessel::ICamera* camera = PreviewedCamera(m_pPlayWindow);
    if (camera == nullptr)
    {
        return;
    }
    m_iUserID = camera->GetUserID();
    auto* terminal = dynamic_cast<tessel::IAbstractNorvDevice*>(DeviceOf(m_strDeviceGUID));
    if (!AlarmForHelpMgr::Instance()->CompareCameraID(m_strDeviceGUID, m_uiCameraID))
    {
        m_pItem->setData(kCallStateForeignCamera, kRoleCallState);
        m_pUi->m_pFrameTool->hide();
        return;
    }
    if (terminal != nullptr)
    {
        std::vector<bool> abilities;
        terminal->GetAlarmForHelpAbility(abilities);
        abilities.resize(7, false);
        const QWidget* controls[] = {m_pUi->m_pWaitBtn,     m_pUi->m_pBtnRefuse, m_pUi->m_pElecLockerBtn,
                                     m_pUi->m_pSirenBtn,    m_pUi->m_pVolumnIn,  m_pUi->m_pVolumnOut,
                                     m_pUi->m_pAlarmLampBtn};
        QLayout* bar = m_pUi->m_pHorizontalLayoutFrameTool;
        for (std::size_t i = 0; i < abilities.size(); ++i)
        {
            if (abilities[i])
            {
                continue;
            }
            QWidget* control = const_cast<QWidget*>(controls[i]);
            control->hide();
            const int at = bar->indexOf(control);
            QLayoutItem* next = at >= 0 ? bar->itemAt(at + 1) : nullptr;
            if (next != nullptr && next->spacerItem() != nullptr)
            {
                bar->removeItem(next);
                delete next;
            }
        }
        Cravel::AlarmForHelpIntercomStatus status(std::string{});
        if (Cravel::AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus(status, 0, m_iUserID, 0) &&
            std::find(status.vecStatus.begin(), status.vecStatus.end(), 1) == status.vecStatus.end())
        {
            m_pUi->m_pAnswerBtn->setEnabled(false);
        }
    }
}

AlarmForHelpDlg::~AlarmForHelpDlg()
{
    const bool unhandled = m_iState == STATE_RINGING || m_iState == STATE_ON_HOLD;
    if (unhandled && !m_strDeviceGUID.empty() &&
        AlarmForHelpMgr::Instance()->CompareCameraID(m_strDeviceGUID, m_uiCameraID))
    {
        if (!AlarmForHelpMgr::Instance()->AlarmControl(m_iUserID, AlarmForHelpMgr::ALARM_CONTROL_REFUSE,
                                                       m_enumEmergenceType))
        {
            CPublicClientController* facade = Facade();
            // The window is going: the notice stands on its own.
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                tr("Refuse operate failed!") + (facade != nullptr ? facade->GetErrorInfo() : QString()), nullptr);
        }
    }
    if (m_pSplitWidget == nullptr)
    {
        return;
    }
    m_pSplitWidget->RemoveFromAlarmForHelpDlgSet(this);
    if (m_pPlayWindow != nullptr)
    {
        m_pPlayWindow->Uninit();
        // Before the plug-ins it borrows.
        delete m_pPlayWindow;
        m_pPlayWindow = nullptr;
        delete m_pLiveViewPlugin;
        m_pLiveViewPlugin = nullptr;
        delete m_pPlaybackPlugin;
        m_pPlaybackPlugin = nullptr;
    }
}

void AlarmForHelpDlg::ReInit(OxelGUIToolkit::CStandardItem* item)
{
    if (m_pItem == nullptr || m_pUi == nullptr)
    {
        return;
    }
    // A new call in the place of the old one.
    m_pGuard->Arm();
    m_iState = STATE_RINGING;
    m_bTalking = false;
    m_bLampOn = false;
    m_bSirenOn = false;
    m_bLockOpen = false;
    m_bClosePending = false;
    m_pItem = item;
    if (m_pItem == nullptr)
    {
        return;
    }
    m_pItem->setData(kCallStateRinging, kRoleCallState);
    m_pItem->setIcon(SharedIcon(kIconCallWait));
    m_pItem->SetEnabled(true);
    bool ok = false;
    m_uiAlarmIndex = m_pItem->data(kRoleAlarmIndex).toUInt(&ok);
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::ReInit>>>AlarmIndex:%d", static_cast<int>(m_uiAlarmIndex));
    if (!ok)
    {
        m_uiAlarmIndex = kNone;
        return;
    }
    const QVariant guid = m_pItem->data(kRoleDeviceGUID);
    if (guid.isValid())
    {
        m_strDeviceGUID = guid.toString().toStdString();
        TLOG_INFO(kLogCategory, "AlarmForHelpDlg::ReInit>>>DeviceGUID:%s", m_strDeviceGUID.c_str());
    }
    const QString source = m_pItem->data(kRoleAlarmSource).toString();
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::ReInit>>>AlarmSource:%s", source.toLocal8Bit().constData());
    // The terminal may call by the other code this time: refuse and call wait must name this call's kind.
    m_enumEmergenceType = EmergenceTypeOf(m_pItem->data(kRoleCIDCode).toString());
    m_pUi->m_pLabelArea->setText(source);
    m_pUi->m_pLabelState->setStyleSheet(kStyleStateWait);
    m_pUi->m_pAnswerBtn->setIcon(SharedIcon(kIconAnswer));
    m_pUi->m_pBtnRefuse->setIcon(SharedIcon(kIconRefuse));
    m_pUi->m_pWaitBtn->setIcon(SharedIcon(kIconWait));
    m_pUi->m_pWaitBtn->setEnabled(true);
    m_pUi->m_pFrameTool->setEnabled(true);

    UpdateState();

    tessel::ICamera* camera = PreviewedCamera(m_pPlayWindow);
    if (camera != nullptr)
    {
        const int login = camera->GetUserID();
        if (m_pSplitWidget != nullptr && login != m_iUserID)
        {
            // The terminal logged in again since: its old handle is polled no more.
            m_pSplitWidget->RemoveFromAlarmForHelpDlgSet(this);
        }
        m_iUserID = login;
        if (m_pSplitWidget != nullptr)
        {
            m_pSplitWidget->InsertIntoAlarmForHelpDlgSet(this);
        }
    }
}

void AlarmForHelpDlg::SetTimeout()
{
    m_iState = STATE_TIMED_OUT;
    if (m_pUi != nullptr)
    {
        m_pUi->m_pLabelState->setStyleSheet(kStyleStateFinished);
        m_pUi->m_pFrameTool->setEnabled(false);
    }
    if (m_pItem != nullptr)
    {
        m_pItem->setData(kCallStateTimedOut, kRoleCallState);
        m_pItem->setIcon(SharedIcon(kIconCallFinished));
        m_pItem->SetEnabled(false);
    }
}

void AlarmForHelpDlg::DropCallItem()
{
    m_pItem = nullptr;
    if (m_pUi != nullptr)
    {
        m_pUi->m_pFrameTool->setEnabled(false);
    }
}

void AlarmForHelpDlg::UpdateState()
{
    FindAlarmAndShow(true);
}

void AlarmForHelpDlg::OnUpdateState()
{
    FindAlarmAndShow(false);
}

void AlarmForHelpDlg::FindAlarmAndShow(bool bLog)
{
    if (m_pAlarmModel == nullptr)
    {
        return;
    }
    QModelIndex row;
    for (const QModelIndex& index : m_pAlarmModel->GetValidPreviewIndexs())
    {
        if (index.data(CAlarmModel::ROLE_SERIAL).toUInt() == m_uiAlarmIndex)
        {
            row = index;
            break;
        }
    }
    if (!row.isValid())
    {
        return;
    }
    const unsigned int trigger = row.data(CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt();
    if (bLog)
    {
        TLOG_INFO(kLogCategory, "AlarmForHelpDlg::UpdateState>>>TriggerCameraID:%d", static_cast<int>(trigger));
    }
    const std::int64_t alarmTime = row.data(CAlarmModel::ROLE_TIME).toUInt();
    const int status = row.data(CAlarmModel::ROLE_ACTION).toInt();
    std::int64_t end = 0;
    if (status == kAlarmStatusPulse)
    {
        end = alarmTime + kPulsePlaybackSeconds;
    }
    else
    {
        const unsigned int key = row.data(CAlarmModel::ROLE_ALARM_ID).toUInt();
        if (key == kNone)
        {
            end = kNone;
        }
        else
        {
            const QModelIndexList hits =
                m_pAlarmModel->match(m_pAlarmModel->index(0, CAlarmModel::COLUMN_PREVIEW), CAlarmModel::ROLE_ALARM_ID,
                                     QVariant(key), -1, Qt::MatchExactly);
            end = static_cast<std::int64_t>(std::time(nullptr)) + kOpenPlaybackSeconds;
            if (hits.size() >= 2)
            {
                for (const QModelIndex& hit : hits)
                {
                    if (hit.data(CAlarmModel::ROLE_ACTION).toInt() == kAlarmStatusEnded &&
                        hit.data(CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt() == trigger)
                    {
                        const QModelIndex time = hit.sibling(hit.row(), CAlarmModel::COLUMN_TIME);
                        end = time.data(CAlarmModel::ROLE_USER).toDateTime().toSecsSinceEpoch();
                        break;
                    }
                }
            }
        }
    }
    if (trigger == kNone || m_pPlaybackPlugin == nullptr)
    {
        return;
    }
    m_pPlaybackPlugin->m_iPlaybackBegin = alarmTime;
    m_pPlaybackPlugin->m_iPlaybackEnd = end;
    m_pPlaybackPlugin->m_iAlarmTime = alarmTime;

    CPublicClientController* facade = Facade();
    tessel::ICamera* camera = facade != nullptr ? facade->GetICameraByID(trigger) : nullptr;
    bool restoreMode = false;
    tessel::Stream::PreviewMode mode = tessel::Stream::PREVIEW_NORMAL;
    if (camera != nullptr && static_cast<int>(camera->GetDeviceCategoty()) == kAlarmHostCategory)
    {
        mode = camera->GetPreviewMode();
        camera->SetPreviewMode(tessel::Stream::PREVIEW_DELAY);
        restoreMode = true;
    }
    if (bLog)
    {
        TLOG_INFO(kLogCategory, "AlarmForHelpDlg::UpdateState>>>Set Stream TriggerCameraID:%d",
                  static_cast<int>(trigger));
    }
    SetStream(trigger);
    if (restoreMode)
    {
        camera->SetPreviewMode(mode);
    }
}

void AlarmForHelpDlg::SetStream(unsigned int cameraID)
{
    if (m_pPlayWindow == nullptr)
    {
        return;
    }
    m_uiCameraID = cameraID;
    const tessel::ICamera* previewed = PreviewedCamera(m_pPlayWindow);
    if (previewed != nullptr && previewed->GetCameraID() == cameraID)
    {
        TLOG_INFO(kLogCategory, "AlarmForHelpDlg::SetStream>>>Previewing the same camera.Camera ID:%d",
                  static_cast<int>(cameraID));
        return;
    }
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::SetStream>>>Stop Live View:CameraID:%d", static_cast<int>(cameraID));
    m_pPlayWindow->StopLiveView();
    TLOG_INFO(kLogCategory, "AlarmForHelpDlg::SetStream>>>Start Live View:CameraID:%d", static_cast<int>(cameraID));
    m_pPlayWindow->StartLiveView(cameraID, static_cast<Pendra::CBasePreview::StreamType>(kStreamCamera));
}

void AlarmForHelpDlg::StopPreview()
{
    if (m_pPlayWindow == nullptr)
    {
        return;
    }
    m_bClosePending = true;
    m_pPlayWindow->OnCloseBtnClicked();
}

bool AlarmForHelpDlg::IsManualRecord() const
{
    return m_pPlayWindow != nullptr && m_pPlayWindow->m_pLiveViewController != nullptr &&
           m_pPlayWindow->m_pLiveViewController->IsManualRecord();
}

void AlarmForHelpDlg::SetAlarmId(unsigned int alarmIndex)
{
    m_uiAlarmIndex = alarmIndex;
    UpdateState();
}

QString AlarmForHelpDlg::GetAlarmSource() const
{
    return m_pItem != nullptr ? m_pItem->data(kRoleAlarmSource).toString() : QString();
}

int AlarmForHelpDlg::GetDeviceState()
{
    return 1;
}

void AlarmForHelpDlg::OnRefuse()
{
    if (ClientLocked())
    {
        return;
    }
    if (!AlarmForHelpMgr::Instance()->AlarmControl(m_iUserID, AlarmForHelpMgr::ALARM_CONTROL_REFUSE,
                                                   m_enumEmergenceType))
    {
        ShowNotice(tr("Refuse operate failed!"), true);
        return;
    }
    emit SignalAnwserHelpAlarm();
    m_iState = STATE_REFUSED;
    OnCloseBtnClicked();
}

void AlarmForHelpDlg::OnWaitBtnClicked()
{
    if (ClientLocked())
    {
        return;
    }
    if (!AlarmForHelpMgr::Instance()->AlarmControl(m_iUserID, AlarmForHelpMgr::ALARM_CONTROL_CALL_WAIT,
                                                   m_enumEmergenceType))
    {
        ShowNotice(tr("Call wait operate failed!"), true);
        return;
    }
    m_iState = STATE_ON_HOLD;
    m_pUi->m_pWaitBtn->setEnabled(false);
    m_pUi->m_pWaitBtn->setIcon(SharedIcon(kIconWaitDisabled));
}

void AlarmForHelpDlg::OnCloseBtnClicked()
{
    if (ClientLocked())
    {
        return;
    }
    if (m_pItem != nullptr)
    {
        m_pItem->setData(kCallStateFinished, kRoleCallState);
        m_pItem->setIcon(SharedIcon(kIconCallFinished));
    }
    emit SignalAnwserHelpAlarm();
    if (m_pSplitWidget != nullptr)
    {
        // May destroy this window: nothing follows.
        m_pSplitWidget->StopPreview();
    }
}

void AlarmForHelpDlg::OnDestroy()
{
    if (m_pSplitWidget == nullptr || !m_bClosePending)
    {
        return;
    }
    // The play window is still inside its signal: the cell destroys the window once that has returned.
    QPointer<SplitWidget> cell(m_pSplitWidget);
    QPointer<AlarmForHelpDlg> self(this);
    QTimer::singleShot(0, m_pSplitWidget,
                       [cell, self]
                       {
                           if (cell != nullptr && self != nullptr && cell->GetAlarmForHelpDlg() == self.data())
                           {
                               cell->DestroyAlarmForHelpDlg();
                           }
                       });
}

void AlarmForHelpDlg::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    CPublicClientController* facade = Facade();
    const QAbstractItemModel* groups = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (groups == nullptr)
    {
        return;
    }
    // Every removed row counts: a device's cameras leave together.
    for (int row = first; row <= last; ++row)
    {
        const QVariant id = groups->index(row, 0, parent).data(kRoleGroupCameraID);
        if (!id.isValid())
        {
            continue;
        }
        const unsigned int cameraID = id.toUInt();
        if (cameraID == kNone || cameraID != m_uiCameraID)
        {
            continue;
        }
        if (PreviewedCamera(m_pPlayWindow) != nullptr)
        {
            m_pPlayWindow->StopLiveView();
        }
        m_uiCameraID = kNone;
        return;
    }
}

bool AlarmForHelpDlg::event(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::Show:
        QWidget::event(pEvent);
        // A window that only shows video asks the device nothing.
        if (m_pUi != nullptr && AlarmForHelpMgr::Instance()->CompareCameraID(m_strDeviceGUID, m_uiCameraID))
        {
            m_pUi->m_pVolumnIn->SetVolumeValue(GetVolumnIn());
            m_pUi->m_pVolumnOut->SetVolumeValue(GetVolumnOut());
        }
        return true;
    case QEvent::Enter:
        if (m_pCloseBtn != nullptr)
        {
            m_pCloseBtn->setGeometry(width() - 17, 1, 16, 16);
            m_pCloseBtn->show();
            m_pCloseBtn->raise();
        }
        return true;
    case QEvent::Leave:
        if (m_pCloseBtn != nullptr)
        {
            m_pCloseBtn->hide();
        }
        return true;
    default:
        return QWidget::event(pEvent);
    }
}

void AlarmForHelpDlg::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(QColor(29, 29, 29)));
}

void AlarmForHelpDlg::ShowNotice(const QString& text, bool bWithError)
{
    CPublicClientController* facade = Facade();
    const QString error = bWithError && facade != nullptr ? facade->GetErrorInfo() : QString();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(text + error,
                                                                                                         this);
}

const QIcon& AlarmForHelpDlg::SharedIcon(const char* file)
{
    static auto* const icons = new QHash<QString, QIcon>();
    const QString name = QString::fromLatin1(file);
    auto found = icons->find(name);
    if (found == icons->end())
    {
        found = icons->insert(name, QIcon(name));
    }
    return *found;
}

void AlarmForHelpDlg::SetButtonLook(OxelGUIToolkit::CPushButton* pButton, const char* icon, const QString& tip)
{
    // A report of the state already shown changes nothing.
    const QIcon& shown = SharedIcon(icon);
    if (pButton->icon().cacheKey() != shown.cacheKey())
    {
        pButton->setIcon(shown);
    }
    if (pButton->toolTip() != tip)
    {
        pButton->setToolTip(tip);
    }
}
} // namespace Tessel
