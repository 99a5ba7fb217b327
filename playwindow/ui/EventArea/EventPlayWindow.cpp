#include "playwindow/ui/EventArea/EventPlayWindow.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Medrion/MedrionDefine.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaType>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

namespace
{
constexpr int kAreaWidth = 352;
constexpr int kPalHeight = 288;
constexpr int kNtscHeight = 240;
constexpr int kPalRows = 18;
constexpr int kNtscRows = 15;
constexpr int kColumns = 22;
constexpr int kTipType = 0;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CEventPlayWindow::CEventPlayWindow(CLiveViewControllerPlugin* plugin, QWidget* parent)
    : QFrame(parent), m_pPlugin(plugin)
{
    setObjectName(QStringLiteral("CEventPlayWindow"));
    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName(QStringLiteral("m_pLiveViewWindow"));
    m_pLiveViewWindow->move(0, 0);
    m_pLiveViewWindow->resize(size());
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->raise();
    m_pLiveViewWindow->setUpdatesEnabled(true);

    m_pLiveViewEventTip = new CLiveViewEventTip(kTipType, this);
    m_pLiveViewEventTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));
    m_pLiveViewEventTip->raise();
    m_pLiveViewEventTip->hide();

    m_pLiveViewController = new CLiveViewController(this, m_pLiveViewWindow, nullptr, m_pPlugin);

    m_pEventAreaController = new CEventAreaController(this);
    m_pEventAreaController->SetAreaInfo(QRect(0, 0, kAreaWidth, kPalHeight), kPalRows, kColumns);

    qRegisterMetaType<QVector<Medrion::Sharp>>("QVector<Medrion::Sharp>");
    connect(m_pEventAreaController, &CEventAreaController::SignalDrawRegin, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom, Qt::DirectConnection);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CEventPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pEventAreaController, &CEventAreaController::SignalSelectAreaID, this, &CEventPlayWindow::SignalSelectID);
}

CEventPlayWindow::~CEventPlayWindow()
{
    // The stream ends before the label it paints into goes, which would otherwise be deleted first.
    delete m_pLiveViewController;
    m_pLiveViewController = nullptr;
}

bool CEventPlayWindow::IsLiveViewWorking() const
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->m_pPreview != nullptr &&
           m_pLiveViewController->m_pPreview->IsPreview();
}

bool CEventPlayWindow::IsLiveViewConnected() const
{
    return IsLiveViewWorking() && !m_pLiveViewController->m_bConnectFailed.load();
}

bool CEventPlayWindow::StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType streamType)
{
    return m_pLiveViewController->StartLiveView(cameraID, streamType);
}

void CEventPlayWindow::StopLiveView()
{
    if (!IsLiveViewWorking())
    {
        return;
    }
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
    m_pLiveViewController->StopLiveView();
}

void CEventPlayWindow::StartDrawEventArea()
{
    m_pLiveViewController->RegisterDrawFun(&CEventPlayWindow::DrawEventPlayWindowRectFunction, this);
}

void CEventPlayWindow::StopDrawEventArea()
{
    m_pLiveViewController->RegisterDrawFun(nullptr, nullptr);
}

void CEventPlayWindow::DrawEventPlayWindowRectFunction(int, void*, void*) {}

void CEventPlayWindow::SetLiveViewStreamType(Pendra::CBasePreview::StreamType streamType)
{
    m_pLiveViewController->SetStreamType(streamType);
}

void CEventPlayWindow::SetPlayWindowEnableUpdate(bool enable)
{
    m_pLiveViewWindow->setUpdatesEnabled(enable);
}

void CEventPlayWindow::SetVideoFormat(bool pal)
{
    m_pEventAreaController->SetAreaInfo(QRect(0, 0, kAreaWidth, pal ? kPalHeight : kNtscHeight),
                                        pal ? kPalRows : kNtscRows, kColumns);
}

void CEventPlayWindow::SetLiveViewStartState(tessel::ICamera*)
{
    // The library paints the video into the label.
    m_pLiveViewWindow->setUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearInfo();
}

void CEventPlayWindow::SetLiveViewStopState(tessel::ICamera*)
{
    // The live-view controller's StopLiveView has written the stop log already: a second row would count one
    // stop twice.
    m_pLiveViewEventTip->ClearInfo();
    // Painting again clears the last frame.
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pLiveViewWindow->update();
    update();
}

void CEventPlayWindow::SetReconnectSuccessState(tessel::ICamera* camera)
{
    SetLiveViewStartState(camera);
}

void CEventPlayWindow::SetConnectFailedState(tessel::ICamera* camera, int errorModule, int errorCode)
{
    QString text;
    if (camera != nullptr)
    {
        const CPublicClientController* facade = Facade();
        text = OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) + QLatin1Char(' ') +
               tr("Get stream failed, begin reconnect.") + QLatin1Char(' ') +
               (facade != nullptr ? facade->GetErrorInfoByCode(errorModule, errorCode) : QString());
    }
    SetPreviewWindowInfo(text);
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

void CEventPlayWindow::SetPreviewWindowInfo(QString text)
{
    if (text.isEmpty())
    {
        return;
    }
    m_pLiveViewEventTip->SetInfo(text);
    m_pLiveViewEventTip->show();
    m_pLiveViewEventTip->raise();
}

void CEventPlayWindow::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView)
{
    tessel::ICamera* camera =
        m_pPlugin != nullptr ? m_pPlugin->ConverIdToPointer(eventLiveView.GetCameraID()) : nullptr;
    if (camera != nullptr && camera->GetCameraID() != eventLiveView.GetCameraID())
    {
        camera = nullptr;
    }
    switch (static_cast<int>(eventLiveView.GetState()))
    {
    case 0:
        SetLiveViewStartState(camera);
        break;
    case 1:
        SetLiveViewStopState(camera);
        break;
    case 6:
        SetReconnectSuccessState(camera);
        break;
    case 7:
    case 8:
        SetConnectFailedState(camera, eventLiveView.GetErrorModule(), eventLiveView.GetErrorCode());
        break;
    default:
        break;
    }
}

void CEventPlayWindow::mousePressEvent(QMouseEvent* event)
{
    // Every button edits, as the left one does.
    m_pEventAreaController->SetMouseType(CEventAreaController::EventMousePress);
    QCursor cursor;
    m_pEventAreaController->MouseLeftButtonPress(event->pos(), cursor);
    setCursor(cursor);
    QFrame::mousePressEvent(event);
}

void CEventPlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    QCursor cursor;
    m_pEventAreaController->MouseMove(event->pos(), cursor);
    setCursor(cursor);
    QFrame::mouseMoveEvent(event);
}

void CEventPlayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QCursor cursor;
    m_pEventAreaController->MouseLeftButtonRelease(event->pos(), cursor);
    m_pEventAreaController->SetMouseType(CEventAreaController::EventMouseRelease);
    setCursor(cursor);
    QFrame::mouseReleaseEvent(event);
}

void CEventPlayWindow::paintEvent(QPaintEvent* event)
{
    if (!IsLiveViewWorking())
    {
        return;
    }
    m_pLiveViewController->RefreshPlay();
    QFrame::paintEvent(event);
}

void CEventPlayWindow::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pLiveViewWindow->move(0, 0);
    m_pLiveViewWindow->resize(event->size());
    m_pLiveViewEventTip->AdjustGeometry();
}

void CEventPlayWindow::SetEventAreaType(CEventAreaController::EventAreaType type)
{
    m_pEventAreaController->SetEventAreaType(type);
}

void CEventPlayWindow::SetWholeEventAreaEnable(bool enable)
{
    m_pEventAreaController->SetWholeAreaEnable(enable);
}

void CEventPlayWindow::SetCellInfo(const QVector<bool>& cells)
{
    m_pEventAreaController->SetCellInfo(cells);
}

void CEventPlayWindow::GetCellInfo(QVector<bool>& cells)
{
    m_pEventAreaController->GetCellInfo(cells);
}

void CEventPlayWindow::SetCoverArea(QRect area)
{
    m_pEventAreaController->SetCoverArea(area);
}

QRect CEventPlayWindow::GetCoverArea() const
{
    return m_pEventAreaController->GetCoverArea();
}

void CEventPlayWindow::DeleteCoverArea()
{
    m_pEventAreaController->DeleteCoverArea();
}

void CEventPlayWindow::DeleteMotionExpertArea(int index)
{
    m_pEventAreaController->DeleteMotionExpertArea(index);
}

void CEventPlayWindow::DeleteMotionExpertAll()
{
    m_pEventAreaController->DeleteMotionExpertAll();
}

void CEventPlayWindow::ShowMotionExpertRect()
{
    m_pEventAreaController->ShowMotionExpertRect();
}

void CEventPlayWindow::SetOperateType(int type)
{
    m_pEventAreaController->SetEventOperateType(type);
}

void CEventPlayWindow::SetOperateID(int id)
{
    m_pEventAreaController->SetEventOperateID(id);
}

void CEventPlayWindow::DeleteSinglePolygon()
{
    m_pEventAreaController->Delete();
}

void CEventPlayWindow::DeleteAllPolygon()
{
    m_pEventAreaController->DeleteAll();
}

void CEventPlayWindow::GetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons)
{
    m_pEventAreaController->GetPolygonArea(polygons);
}

void CEventPlayWindow::SetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons)
{
    m_pEventAreaController->SetPolygonArea(polygons);
}

void CEventPlayWindow::GetPlaneArea(QVector<tagOXEL_LINE_EX>& lines)
{
    m_pEventAreaController->GetPlaneArea(lines);
}

void CEventPlayWindow::SetPlaneArea(QVector<tagOXEL_LINE_EX>& lines)
{
    m_pEventAreaController->SetPlaneArea(lines);
}

void CEventPlayWindow::SetPlaneDirect(int direction)
{
    m_pEventAreaController->SetPlaneDirect(direction);
}

void CEventPlayWindow::SetDrawModeType(int type)
{
    if (m_pEventAreaController != nullptr)
    {
        m_pEventAreaController->SetModeType(type);
    }
}

void CEventPlayWindow::DrawEventRect(void*& context)
{
    m_pEventAreaController->Draw(context);
}
