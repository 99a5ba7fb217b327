#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/ICamera.h"
#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/OnScreenPtzController.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace
{
// The operator's "PTZ Control" right; refusals are told (way 1).
constexpr int kRightPTZControl = 2;
constexpr int kWheelZoomMs = 100;
// The device's answer when no more rules fit.
constexpr int kErrorRuleLimit = 3006;

using PtzType = COnScreenPtzController::LiveViewWindowPTZType;

void ShowNotice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text,
                                                                                                           parent);
}
} // namespace

CStreamPlayWindow::CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                                     CLiveViewControllerPlugin* plugin, QWidget* parent)
    : QFrame(parent), m_pPlugin(plugin), m_pThermometryData(std::make_unique<CLiveManualThermometryData>())
{
    setObjectName(QStringLiteral("CStreamPlayWindow"));
    setMouseTracking(true);
    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName(QStringLiteral("m_pLiveViewWindow"));
    m_pLiveViewWindow->move(1, 1);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->installEventFilter(this);
    m_pLiveViewWindow->raise();

    m_pAlarmStateBar = new QLabel(this);
    m_pAlarmStateBar->setObjectName(QStringLiteral("m_pAlarmStateBar"));
    m_pAlarmStateBar->hide();

    m_pMenuMgr = new CLiveViewMenuMgr(this);
    m_pMenuMgr->CreateMenu(liveActions);
    connect(m_pMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewActionTriggered);

    m_pLiveViewController = new CLiveViewController(this, m_pLiveViewWindow, m_pMenuMgr, m_pPlugin);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);

    m_pOnScreenPtz = new COnScreenPtzController(this, m_pMenuMgr);
    m_pOnScreenPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalOnScreenPtzCtrl, this, &CStreamPlayWindow::OnPtzControl);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalEZoomCtrl, this, &CStreamPlayWindow::OnEZoomControl);
    connect(m_pOnScreenPtz, &COnScreenPtzController::Signal3DPosition, this, &CStreamPlayWindow::On3DPositionControl);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalManualTrack, this, &CStreamPlayWindow::OnManualTrackControl);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalBallLinkage, this, &CStreamPlayWindow::OnBallLinkageControl);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalRestoreMouseCursor, this,
            &CStreamPlayWindow::OnRestoreMouseCursor);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalManualTherData, this, &CStreamPlayWindow::OnManualTherData);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);

    connect(OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &OxelPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pThermometryData.get(), &CLiveManualThermometryData::SignalManualThermometryData, this,
            &CStreamPlayWindow::OnManualThermometryData);
    Layout();
}

CStreamPlayWindow::~CStreamPlayWindow()
{
    if (m_bDrawRegistered && m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->RegisterDrawFun(nullptr, nullptr);
    }
    // The controller stops its stream before the widgets it draws into go.
    delete m_pLiveViewController;
    m_pLiveViewController = nullptr;
    Uninit();
}

void CStreamPlayWindow::Uninit()
{
    m_pPlugin = nullptr;
}

QWidget* CStreamPlayWindow::GetVideoWidget() const
{
    return m_pLiveViewWindow;
}

QStringList CStreamPlayWindow::GetAlarmStateNames() const
{
    return m_listAlarmStates;
}

tessel::ICamera* CStreamPlayWindow::PreviewCamera() const
{
    const Pendra::CPreviewICamera* preview =
        m_pLiveViewController != nullptr ? m_pLiveViewController->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

bool CStreamPlayWindow::StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType streamType)
{
    if (m_pLiveViewController == nullptr || !m_pLiveViewController->StartLiveView(cameraID, streamType))
    {
        return false;
    }
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->SetCamera(PreviewCamera());
    }
    return true;
}

void CStreamPlayWindow::StopLiveView()
{
    if (m_pLiveViewController == nullptr)
    {
        return;
    }
    ClosePtzForStop();
    if (m_pThermometryData->GetManualThermalCallBackState())
    {
        m_pLiveViewController->StopCallBack(m_pThermometryData.get());
    }
    m_pLiveViewController->StopLiveView();
}

void CStreamPlayWindow::SetPtzControlWindow(CPTZControlWnd* panel)
{
    m_pPtzControlWnd = panel;
    m_pOnScreenPtz->SetPtzControlWindow(panel);
    if (panel != nullptr)
    {
        panel->SetCamera(PreviewCamera());
    }
}

void CStreamPlayWindow::Layout()
{
    // The picture fills the frame inside its border.
    const QRect picture(1, 1, std::max(0, width() - 2), std::max(0, height() - 2));
    m_pLiveViewWindow->setGeometry(picture);
    if (m_pOnScreenPtz != nullptr)
    {
        m_pOnScreenPtz->SetWndSize(picture.width(), picture.height());
        m_pOnScreenPtz->m_rcPicture = QRect(QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1));
        // No tool bar covers the picture yet.
        m_pOnScreenPtz->m_rcVisible = m_pOnScreenPtz->m_rcPicture;
    }
    m_pThermometryData->SetWndSize(picture.width(), picture.height());
    m_pAlarmStateBar->move(4, 4);
}

void CStreamPlayWindow::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Layout();
}

void CStreamPlayWindow::contextMenuEvent(QContextMenuEvent* event)
{
    m_pMenuMgr->ShowMenu(event->globalPos());
    event->accept();
}

void CStreamPlayWindow::DrawCallBack(int /*iPort*/, void* /*pPainter*/, void* pUser)
{
    auto* window = static_cast<CStreamPlayWindow*>(pUser);
    if (window != nullptr && window->m_pOnScreenPtz != nullptr)
    {
        window->m_pOnScreenPtz->DrawWithOpenGL();
    }
}

bool CStreamPlayWindow::HandleVideoMouse(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = m_pLiveViewWindow->mapFrom(this, mapFromGlobal(mouse->globalPos()));
    const PtzType type = m_pOnScreenPtz->m_enumPTZType;
    const bool typeSet = type != COnScreenPtzController::WindowPTZNone;
    QCursor shown = cursor();
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || !typeSet)
        {
            return false;
        }
        if (type == COnScreenPtzController::WindowPTZManualThermometry && m_pOnScreenPtz->m_iManualThermometryType == 0)
        {
            DeleteRuleAt(point);
        }
        m_pOnScreenPtz->MouseLeftButtonPress(point, shown);
        setCursor(shown);
        if (type == COnScreenPtzController::WindowPTZZoom || type == COnScreenPtzController::WindowPTZ3DPosition)
        {
            m_bDrawRegistered = m_pLiveViewController->RegisterDrawFun(&CStreamPlayWindow::DrawCallBack, this);
        }
        return true;
    case QEvent::MouseMove:
    {
        const bool held = (mouse->buttons() & Qt::LeftButton) != 0;
        if (!typeSet && mouse->buttons() != Qt::NoButton)
        {
            return false;
        }
        m_pOnScreenPtz->MouseMove(point, shown, held);
        setCursor(shown);
        if (type >= COnScreenPtzController::WindowPTZManualTrack &&
            type <= COnScreenPtzController::WindowPTZManualThermometry && !m_bDrawRegistered)
        {
            m_bDrawRegistered = m_pLiveViewController->RegisterDrawFun(&CStreamPlayWindow::DrawCallBack, this);
        }
        return typeSet;
    }
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || !typeSet)
        {
            return false;
        }
        m_pOnScreenPtz->MouseLeftButtonRelease(point);
        if (type == COnScreenPtzController::WindowPTZZoom || type == COnScreenPtzController::WindowPTZ3DPosition)
        {
            m_pLiveViewController->RegisterDrawFun(nullptr, nullptr);
            m_bDrawRegistered = false;
        }
        return true;
    default:
        return false;
    }
}

bool CStreamPlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLiveViewWindow && m_pOnScreenPtz != nullptr && m_pLiveViewController != nullptr &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease) &&
        HandleVideoMouse(event))
    {
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
    {
        QFrame::wheelEvent(event);
        return;
    }
    if (m_pMenuMgr->GetActionState(CLiveViewMenuMgr::LiveActionEZoom))
    {
        const QPoint point = m_pLiveViewWindow->mapFromGlobal(event->globalPosition().toPoint());
        if (delta >= 1)
        {
            m_pOnScreenPtz->CalcRealScaleValueZoomIn(point);
        }
        else
        {
            m_pOnScreenPtz->CalcRealScaleValueZoomOut(point);
        }
        m_pOnScreenPtz->DoZoom();
        event->accept();
        return;
    }
    if (m_pPtzControlWnd == nullptr || PreviewCamera() == nullptr || !CheckPtzRight())
    {
        event->accept();
        return;
    }
    const auto command = delta >= 1 ? CPTZControlWnd::PtzZoomIn : CPTZControlWnd::PtzZoomOut;
    const std::string session = m_pLiveViewController->GetQueltSession();
    if (m_pPtzControlWnd->PtzControl(command, false, -1, 0, false, session))
    {
        QPointer<CPTZControlWnd> panel(m_pPtzControlWnd);
        QTimer::singleShot(kWheelZoomMs, this,
                           [panel, command, session]
                           {
                               if (panel != nullptr)
                               {
                                   panel->PtzControl(command, true, -1, 0, false, session);
                               }
                           });
    }
    event->accept();
}

void CStreamPlayWindow::ClosePtzForStop()
{
    const PtzType type = m_pOnScreenPtz->m_enumPTZType;
    if (type != COnScreenPtzController::WindowPTZNone && type != COnScreenPtzController::WindowPTZBallLinkage)
    {
        m_pOnScreenPtz->SetWindowPTZCloseState(type);
        m_pOnScreenPtz->SetWindowPTZState(type, false);
    }
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> none;
    m_pOnScreenPtz->GetManualThermometryData(none);
}

void CStreamPlayWindow::ResumePtz()
{
    const PtzType stored = m_pOnScreenPtz->m_enumCloseState;
    if (m_pOnScreenPtz->IsNeedResumePTZCloseState(stored))
    {
        m_pOnScreenPtz->SetWindowPTZState(stored, true);
    }
}

void CStreamPlayWindow::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& event)
{
    if (m_pLiveViewController == nullptr)
    {
        return;
    }
    switch (event.GetState())
    {
    case 0: // started
        SetLiveViewStartState(PreviewCamera());
        ResumePtz();
        break;
    case 6: // reconnected
        ResumePtz();
        break;
    case 7: // connection failed
    case 8: // connection lost
        ClosePtzForStop();
        break;
    case 1: // stopped
        SetLiveViewStopState();
        break;
    default:
        break;
    }
    emit SignalUpdateLiveViewState(event);
}

void CStreamPlayWindow::SetLiveViewStartState(tessel::ICamera* camera)
{
    m_listAlarmStates.clear();
    QList<QVariant> alarms;
    auto* listener = OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
    listener->GetCameraAlarmType(camera, alarms);
    for (const QVariant& alarm : alarms)
    {
        const auto param = alarm.value<OxelPlayWindow::AlarmParam>();
        if (listener->IsCameraAlarmType(param.enumAlarmType))
        {
            AddAlarmState(param.strAlarmName);
        }
    }
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->SetCamera(camera);
    }
}

void CStreamPlayWindow::SetLiveViewStopState()
{
    m_listAlarmStates.clear();
    m_pAlarmStateBar->clear();
    m_pAlarmStateBar->hide();
    m_pOnScreenPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
}

void CStreamPlayWindow::AddAlarmState(const QString& name)
{
    m_listAlarmStates.append(name);
    m_pAlarmStateBar->setText(m_listAlarmStates.join(QStringLiteral(", ")));
    m_pAlarmStateBar->adjustSize();
    m_pAlarmStateBar->setVisible(!m_listAlarmStates.isEmpty());
    m_pAlarmStateBar->raise();
}

void CStreamPlayWindow::RemoveAlarmState(const QString& name)
{
    m_listAlarmStates.removeOne(name);
    m_pAlarmStateBar->setText(m_listAlarmStates.join(QStringLiteral(", ")));
    m_pAlarmStateBar->adjustSize();
    m_pAlarmStateBar->setVisible(!m_listAlarmStates.isEmpty());
}

void CStreamPlayWindow::OnUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                           tessel::Alarm::AlarmType enumAlarmType, bool bStart,
                                           const QString& strAlarmName)
{
    tessel::ICamera* camera = PreviewCamera();
    if (camera == nullptr || camera->GetChannelGUID() != guidAlarmChannel || camera->GetPluginID() != strAlarmPID ||
        !OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance()->IsCameraAlarmType(enumAlarmType))
    {
        return;
    }
    if (bStart)
    {
        AddAlarmState(strAlarmName);
    }
    else
    {
        RemoveAlarmState(strAlarmName);
    }
}

bool CStreamPlayWindow::CheckPtzRight() const
{
    tessel::ICamera* camera = PreviewCamera();
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return camera != nullptr && facade != nullptr &&
           facade->CheckCameraOperRight(kRightPTZControl, camera->GetCameraID(), camera->GetCameraName(),
                                        const_cast<CStreamPlayWindow*>(this), Vistrel::ShowNoPrivilegeWay(1));
}

void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                                     bool bNeedJudge3DPTZAbility)
{
    if (m_pPtzControlWnd == nullptr || PreviewCamera() == nullptr)
    {
        return;
    }
    if (enumCommand == CPTZControlWnd::PtzAutoPan)
    {
        // The centre toggles: a running pan stops.
        bStop = m_pPtzControlWnd->IsAutoPan();
    }
    if (!CheckPtzRight())
    {
        return;
    }
    m_pPtzControlWnd->PtzControl(enumCommand, bStop, -1, 0, bNeedJudge3DPTZAbility,
                                 m_pLiveViewController->GetQueltSession());
}

void CStreamPlayWindow::OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer);
    }
}

void CStreamPlayWindow::On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (m_pPtzControlWnd != nullptr && CheckPtzRight())
    {
        m_pPtzControlWnd->PTZ3DPositionControl(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnManualTrackControl(float x0, float y0, float x1, float y1)
{
    if (m_pPtzControlWnd != nullptr && CheckPtzRight())
    {
        m_pPtzControlWnd->ManualTrackControl(0, x0, y0, x1, y1);
    }
}

void CStreamPlayWindow::OnBallLinkageControl(float x0, float y0, float x1, float y1, int iType)
{
    if (m_pPtzControlWnd != nullptr && CheckPtzRight())
    {
        m_pPtzControlWnd->ManualTrackControl(iType, x0, y0, x1, y1);
    }
}

void CStreamPlayWindow::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CStreamPlayWindow::SetManualThermometryMode(int iMode)
{
    if (iMode < 0 || iMode > 2)
    {
        return;
    }
    m_iThermometryMode = iMode;
    if (!m_pThermometryData->GetManualThermalCallBackState() && m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->StartCallBack(m_pThermometryData.get());
    }
    m_pOnScreenPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZManualThermometry, true);
    m_pOnScreenPtz->SetManualThermometryType(iMode);
    m_pOnScreenPtz->SetManualThermometryCallBackState(m_pThermometryData->GetManualThermalCallBackState());
    // The menu counts the modes from 1, after "none".
    m_pMenuMgr->SetManualThermometryState(iMode + 1);
}

void CStreamPlayWindow::SetManualThermometryShown(bool bShow)
{
    m_pMenuMgr->SetManualThermoemtryShowState(bShow);
    m_pOnScreenPtz->SetManualThermometryType(bShow ? m_iThermometryMode : -1);
}

void CStreamPlayWindow::OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (iType == 0 || m_pThermometryData == nullptr)
    {
        return;
    }
    tessel::ICamera* camera = PreviewCamera();
    if (camera == nullptr)
    {
        return;
    }
    if (!m_pThermometryData->ManualTherData(fStartX, fStartY, fEndX, fEndY, iType, camera))
    {
        const int code = m_pThermometryData->GetSDKErrorCode();
        ShowNotice(code == kErrorRuleLimit ? tr("Reach Limited!") : tr("Setting Rule failed %1.").arg(code), this);
    }
}

void CStreamPlayWindow::DeleteRuleAt(const QPoint& point)
{
    tessel::ICamera* camera = PreviewCamera();
    if (camera == nullptr)
    {
        return;
    }
    for (auto rule = m_pOnScreenPtz->m_mapRulePolygon.cbegin(); rule != m_pOnScreenPtz->m_mapRulePolygon.cend(); ++rule)
    {
        if (!rule.value().containsPoint(point, Qt::OddEvenFill))
        {
            continue;
        }
        if (m_pThermometryData->DeleteManualTherData(camera, rule.key()))
        {
            m_pOnScreenPtz->SetManualTherCancelID(rule.key());
        }
        else
        {
            ShowNotice(tr("Delete Rule failed %1.").arg(m_pThermometryData->GetSDKErrorCode()), this);
        }
        return;
    }
}

void CStreamPlayWindow::OnManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& rules)
{
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> shown;
    if (m_pMenuMgr->IsShowManualThermometry())
    {
        shown = rules;
    }
    m_pOnScreenPtz->GetManualThermometryData(shown);
    m_pOnScreenPtz->SetManualThermoemtryShow(m_pMenuMgr->IsShowManualThermometry());
    m_pOnScreenPtz->DrawManualThermalRule_RunIn64();
}

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                                  int /*iRelayTime*/, unsigned int uiVoiceChannel)
{
    CLiveViewController* live = m_pLiveViewController;
    if (live == nullptr)
    {
        return;
    }
    const auto toggle = [this](PtzType type)
    { m_pOnScreenPtz->SetWindowPTZState(type, m_pOnScreenPtz->m_enumPTZType != type); };
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::LiveActionStopPreview:
        StopLiveView();
        emit SignalPlayClosedByBtn();
        break;
    case CLiveViewMenuMgr::LiveActionSnapshot:
        live->Snapshot();
        break;
    case CLiveViewMenuMgr::LiveActionCustomSnapshot:
        live->CustomSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionPrintSnapshot:
        live->PrintSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionEmailSnapshot:
        live->EMailSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionRecord:
        if (live->IsManualRecord())
        {
            live->StopManualRecord();
        }
        else
        {
            live->StartManualRecord();
        }
        break;
    case CLiveViewMenuMgr::LiveActionWindowPtz:
        toggle(COnScreenPtzController::WindowPTZControl);
        break;
    case CLiveViewMenuMgr::LiveActionEZoom:
        toggle(COnScreenPtzController::WindowPTZZoom);
        break;
    case CLiveViewMenuMgr::LiveActionBallLinkage:
        toggle(COnScreenPtzController::WindowPTZBallLinkage);
        break;
    case CLiveViewMenuMgr::LiveActionTrack:
        live->TrackEnable();
        break;
    case CLiveViewMenuMgr::LiveActionVoiceTalk:
        live->SetVoiceChannel(uiVoiceChannel);
        live->VoiceTalkCtrl(true);
        break;
    case CLiveViewMenuMgr::LiveActionIpVoiceTalk:
        live->VoiceTalkCtrl(false);
        break;
    case CLiveViewMenuMgr::LiveActionSound:
        if (live->m_pPreview != nullptr && live->m_pPreview->IsOpenSound())
        {
            live->m_pPreview->CloseSound();
        }
        else
        {
            live->OpenSound();
        }
        break;
    case CLiveViewMenuMgr::LiveActionCameraState:
        if (tessel::ICamera* camera = PreviewCamera())
        {
            emit SignalShowStreamState(camera->GetCameraID());
        }
        break;
    case CLiveViewMenuMgr::LiveActionManualTemperatureDisplay:
        SetManualThermometryShown(!m_pMenuMgr->IsShowManualThermometry());
        break;
    default:
        // The other entries belong to the pages that embed the window.
        break;
    }
}
