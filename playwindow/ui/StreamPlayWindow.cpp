#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/ICamera.h"
#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

namespace
{
// The PTZ right of the operator's rights.
constexpr int kRightPTZControl = 2;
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

    connect(OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &OxelPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pThermometryData.get(), &CLiveManualThermometryData::SignalManualThermometryData, this,
            &CStreamPlayWindow::OnManualThermometryData);
}

CStreamPlayWindow::~CStreamPlayWindow()
{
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
    // Bound once the live-view controller runs here.
    return nullptr;
}

bool CStreamPlayWindow::StartLiveView(unsigned int /*cameraID*/, Pendra::CBasePreview::StreamType /*streamType*/)
{
    // No live-view controller to start it yet.
    return false;
}

void CStreamPlayWindow::StopLiveView() {}

void CStreamPlayWindow::SetPtzControlWindow(CPTZControlWnd* panel)
{
    m_pPtzControlWnd = panel;
}

void CStreamPlayWindow::Layout()
{
    m_pLiveViewWindow->setGeometry(1, 1, std::max(0, width() - 2), std::max(0, height() - 2));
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

bool CStreamPlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    return QFrame::eventFilter(watched, event);
}

void CStreamPlayWindow::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& /*event*/) {}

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
}

void CStreamPlayWindow::SetLiveViewStopState()
{
    m_listAlarmStates.clear();
    m_pAlarmStateBar->clear();
    m_pAlarmStateBar->hide();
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
        bStop = m_pPtzControlWnd->IsAutoPan();
    }
    if (!CheckPtzRight())
    {
        return;
    }
    m_pPtzControlWnd->PtzControl(enumCommand, bStop, -1, 0, bNeedJudge3DPTZAbility, std::string());
}

void CStreamPlayWindow::OnEZoomControl(float /*fLefPer*/, float /*fTopPer*/, float /*fRightPer*/, float /*fBottomPer*/)
{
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

void CStreamPlayWindow::OnManualTherData(float /*fStartX*/, float /*fStartY*/, float /*fEndX*/, float /*fEndY*/,
                                         int /*iType*/)
{
}

void CStreamPlayWindow::OnManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& /*rules*/) {}

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType /*enumActionType*/,
                                                  int /*iRelayTime*/, unsigned int /*uiVoiceChannel*/)
{
}
