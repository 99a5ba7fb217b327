#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include "ui_MultiAuthRemoteController.h"

#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "ui/AlarmEvent/ClientLock.h"
#include "ui/AlarmEvent/PopupGuard.h"
#include <PluginAPI/Local/LocalLogDefine.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Zebo/Zebo.h>

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

// At global scope: the resource's initialiser is declared where this is used.
static void InitDoorDialogResources()
{
    static const bool done = []
    {
        Q_INIT_RESOURCE(MultiAuthRemoteController);
        return true;
    }();
    (void)done;
}

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[MultiAuthRemoteController]";
constexpr int kTickMs = 1000;
constexpr int kLogOpened = 4150;
constexpr int kLogIgnored = 4151;
constexpr int kLogTimedOut = 4152;
constexpr int kLogException = 4153;
constexpr int kAcsRight = 412;
constexpr int kDoorOperate = 8;
constexpr int kControlDoor = 1;
constexpr int kCommandOpen = 2;

CMultiAuthEventManager* Events()
{
    return Tamber::CSingleton<CMultiAuthEventManager>::Instance();
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CMultiAuthRemoteController::CMultiAuthRemoteController(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_uiRemoteCtrl>()), m_pHome(parent)
{
    InitDoorDialogResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Multiple Authentication Remote Controller"));
    // 420 px, unless the title needs more with the platform's fonts: a cut title reads as other words.
    GetTitleBar()->ensurePolished();
    const QMargins frame = GetFrameLayout()->contentsMargins();
    setFixedSize(std::max(420, GetTitleBar()->sizeHint().width() + frame.left() + frame.right()), 240);

    SetConfirmBtnText(tr("Open Door"));
    SetCancelBtnText(tr("Ignore"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOpenDoor()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnIgnore()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseUI()));

    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMultiAuthRemoteController::OnPreviousEvent);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMultiAuthRemoteController::OnNextEvent);

    // Emitted on the notify loop's thread, so the connection queues.
    qRegisterMetaType<CMultiAuthEventMgrObserver::Param>("CMultiAuthEventMgrObserver::Param");
    connect(this, &CMultiAuthRemoteController::SignalEventState, this, &CMultiAuthRemoteController::OnUpdateEventState);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CMultiAuthRemoteController::OnTimeOut);

    Events()->RegisterObserver(this);

    for (QLabel* label : {m_pUi->m_pLabelDoor, m_pUi->m_pLabelDevice, m_pUi->m_pLabelTime})
    {
        label->setText(label->text() + QStringLiteral(":"));
        // The captions stay within their width unless a text needs more; cut captions read as other words.
        label->setMaximumWidth(std::max(label->maximumWidth(), label->sizeHint().width()));
    }
    m_pUi->m_pLabelIcon->setPixmap(QPixmap(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Door.png")));
    m_pGuard = new CPopupGuard(*this);
}

CMultiAuthRemoteController::~CMultiAuthRemoteController()
{
    if (m_pHost != nullptr)
    {
        m_pHost->removeEventFilter(this);
    }
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
    }
    delete m_pTimer;
    m_pTimer = nullptr;
    // Waits for a notification pass still running, which could otherwise reach this dialog once it is gone.
    Events()->SyncUnregisterObserver(this);
    m_pCurEvent = nullptr;
}

void CMultiAuthRemoteController::setVisible(bool visible)
{
    if (visible)
    {
        // Over the operator's windows, modal or not, but not over the lock's.
        const Qt::WindowFlags flags =
            ClientLocked() ? windowFlags() & ~Qt::WindowStaysOnTopHint : windowFlags() | Qt::WindowStaysOnTopHint;
        if (flags != windowFlags())
        {
            setWindowFlags(flags);
        }
        FollowModalDialog();
        CPopupGuard::KeepFocusAtShow(*this);
    }
    const bool placed = visible && !isVisible() && PlaceOverHost();
    OxelGUIToolkit::CBaseDialogWithBottom::setVisible(visible);
    if (placed)
    {
        // Not the operator's place: the next parent centres it again.
        setAttribute(Qt::WA_Moved, false);
    }
    if (visible)
    {
        raise();
        KeepLockOnTop(*this);
    }
}

void CMultiAuthRemoteController::reject()
{
    // While the close question runs, the dialog is already leaving.
    if (!m_bAsking)
    {
        OnCloseUI();
    }
}

void CMultiAuthRemoteController::FollowModalDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (m_bAsking || (modal != nullptr && (modal == this || isAncestorOf(modal))))
    {
        // The dialog's own question is open: it stays where it is.
        return;
    }
    QWidget* host = modal != nullptr && !ClientLocked() ? modal : nullptr;
    if (host != m_pHost.data() || (host == nullptr && parentWidget() != m_pHome.data()))
    {
        MoveTo(host);
    }
}

bool CMultiAuthRemoteController::PlaceOverHost()
{
    if (m_pHost == nullptr || testAttribute(Qt::WA_Moved))
    {
        return false;
    }
    // Centred over the operator's dialog, but clear of its bottom row, where its own buttons are: a click meant for
    // them must not land on "Open Door".
    constexpr int kButtonRow = 64;
    const QRect host = m_pHost->frameGeometry();
    QPoint place(host.center().x() - width() / 2,
                 std::min(host.center().y() - height() / 2, host.bottom() - kButtonRow - height()));
    if (const QScreen* screen = m_pHost->screen())
    {
        const QRect area = screen->availableGeometry();
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - width())));
        place.setY(std::max(area.top(), place.y()));
    }
    move(place);
    return true;
}

void CMultiAuthRemoteController::MoveTo(QWidget* host)
{
    if (m_pHost != nullptr)
    {
        m_pHost->removeEventFilter(this);
    }
    m_pHost = host;
    // A place the operator gave the dialog is kept; otherwise it is centred on its new parent when shown.
    const bool placed = testAttribute(Qt::WA_Moved);
    const QPoint place = pos();
    setParent(host != nullptr ? host : m_pHome.data(), windowFlags());
    if (placed)
    {
        move(place);
    }
    if (host != nullptr)
    {
        host->installEventFilter(this);
    }
}

bool CMultiAuthRemoteController::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked && !m_bAsking && isVisible())
    {
        // After the event: the blocking dialog is still being shown. Staying over every window, the dialog goes
        // with it also when nothing waits, where its close button still closes it.
        QTimer::singleShot(0, this,
                           [this]
                           {
                               if (isVisible())
                               {
                                   show();
                               }
                           });
    }
    return OxelGUIToolkit::CBaseDialogWithBottom::event(event);
}

bool CMultiAuthRemoteController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pHost.data() && event->type() == QEvent::Hide)
    {
        // The modal dialog ends (or is destroyed): the dialog goes back to its own parent before it would go with
        // that dialog, and shows again once that dialog's modal run is over.
        const bool shown = isVisible();
        MoveTo(nullptr);
        if (shown)
        {
            QTimer::singleShot(0, this, [this] { show(); });
        }
    }
    return OxelGUIToolkit::CBaseDialogWithBottom::eventFilter(watched, event);
}

void CMultiAuthRemoteController::UpdateEventState(const CMultiAuthEventMgrObserver::Param& param)
{
    emit SignalEventState(param);
}

void CMultiAuthRemoteController::UpdateUI(Tamber::CScopedRefptr<CMultiAuthEvent> event)
{
    QString deviceName;
    QString doorName;
    QString time;
    QString status;
    if (event)
    {
        std::string device;
        std::string door;
        time_t when = 0;
        event->GetEventInfo(device, door, when);
        deviceName = OxelGUIToolkit::ConvertToUnicode(device.c_str());
        doorName = OxelGUIToolkit::ConvertToUnicode(door.c_str());
        time = QDateTime::fromTime_t(static_cast<uint>(when)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        switch (event->GetEventProcessResult())
        {
        case EVENT_WAITING:
            status = tr("Please process this request in %1 second").arg(event->GetInterval());
            m_pUi->m_pLabelExpireTime->setStyleSheet(QStringLiteral("color: rgb(0, 170, 0);"));
            break;
        case EVENT_TIMEOUT:
            status = tr("Timeout");
            m_pUi->m_pLabelExpireTime->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            break;
        case EVENT_IGNORED:
            status = tr("Ignored");
            m_pUi->m_pLabelExpireTime->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            break;
        case EVENT_PROCESSED:
            status = tr("Processed");
            m_pUi->m_pLabelExpireTime->setStyleSheet(QStringLiteral("color: rgb(0, 170, 0);"));
            break;
        case EVENT_EXCEPTION:
            status = tr("Exception");
            m_pUi->m_pLabelExpireTime->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            break;
        default:
            break;
        }
        GetConfirmBtn()->setEnabled(event->EventEnable());
        GetCancelBtn()->setEnabled(event->EventEnable());
        if (m_iCurPos <= 0)
        {
            m_iCurPos = Events()->GetCurEventPos(event->GetEventGuid());
        }
    }
    m_pUi->m_pLabelDevName->setText(deviceName);
    m_pUi->m_pLabelDoorName->setText(doorName);
    m_pUi->m_pLabelArriveTime->setText(time);
    m_pUi->m_pLabelExpireTime->setText(status);
    const int count = Events()->GetEventCount();
    m_pUi->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_iCurPos).arg(count));
    m_pUi->pNextBtn->setEnabled(m_iCurPos < count);
    m_pUi->pPreviousBtn->setEnabled(m_iCurPos > 1);
}

void CMultiAuthRemoteController::OnOpenDoor()
{
    // A request that was decided meanwhile opens nothing; during the lock nothing does.
    if (ClientLocked() || !m_pCurEvent || !m_pCurEvent->EventEnable())
    {
        return;
    }
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckAcsOperRight(kAcsRight, kDoorOperate, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    std::string deviceGuid;
    int doorNo = -1;
    m_pCurEvent->GetEventParam(deviceGuid, doorNo);
    Zebo::struZeboDevTarget target;
    std::memset(&target, 0, sizeof(target));
    // The last byte stays zero: the gateway reads the GUID as terminated text.
    std::memcpy(target.szDevice, deviceGuid.data(), std::min(deviceGuid.size(), sizeof(target.szDevice) - 1));
    const int result = Zebo::Zebo_DoControl(target, doorNo, Zebo::struZeboControlInfo{kControlDoor, kCommandOpen});
    if (result != 0)
    {
        Tamber::Error::SetLastError(Zebo::Zebo_GetLastError());
        TLOG_ERROR(kLogCategory, "Zebo_DoControl of door %d failed, result %d", doorNo, result);
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            facade->GetErrorInfo(), QString(), tr("Failed to open the door"), this);
        return;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("open the door successful"), this, false, false, false);
    m_pCurEvent->SetProcessResult(EVENT_PROCESSED);
    WriteLog(kLogOpened, *m_pCurEvent);
}

void CMultiAuthRemoteController::OnIgnore()
{
    // Ignoring a request that was decided already would log a second outcome.
    if (ClientLocked() || !m_pCurEvent || !m_pCurEvent->EventEnable())
    {
        return;
    }
    m_pCurEvent->SetProcessResult(EVENT_IGNORED);
    WriteLog(kLogIgnored, *m_pCurEvent);
}

void CMultiAuthRemoteController::OnNextEvent()
{
    int position = -1;
    Tamber::CScopedRefptr<CMultiAuthEvent> next =
        Events()->GetNextMultiAuthEvent(m_pCurEvent ? m_pCurEvent->GetEventGuid() : std::string(), position);
    if (!next)
    {
        return;
    }
    m_pCurEvent = next;
    m_iCurPos = position;
    UpdateUI(m_pCurEvent);
}

void CMultiAuthRemoteController::OnPreviousEvent()
{
    int position = -1;
    Tamber::CScopedRefptr<CMultiAuthEvent> previous =
        Events()->GetPreviousMultiAuthEvent(m_pCurEvent ? m_pCurEvent->GetEventGuid() : std::string(), position);
    if (!previous)
    {
        return;
    }
    m_pCurEvent = previous;
    m_iCurPos = position;
    UpdateUI(m_pCurEvent);
}

void CMultiAuthRemoteController::OnCloseUI()
{
    // Closing ignores what is pending.
    if (ClientLocked())
    {
        return;
    }
    CMultiAuthEventManager* events = Events();
    if (events->GetValidEventCount() > 0)
    {
        m_bAsking = true;
        const int answer = OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("The events not be processed will be ignored, continue?"), this, QPixmap());
        m_bAsking = false;
        if (answer != 1)
        {
            return;
        }
        std::vector<Tamber::CScopedRefptr<CMultiAuthEvent>> all;
        events->GetAllAuthEvent(all);
        for (const auto& event : all)
        {
            if (event->EventEnable())
            {
                event->SetProcessResult(EVENT_IGNORED);
                WriteLog(kLogIgnored, *event);
            }
        }
    }
    m_pCurEvent = nullptr;
    m_iCurPos = 0;
    events->ClearEvents();
    UpdateUI(nullptr);
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
    }
    hide();
}

void CMultiAuthRemoteController::OnTimeOut()
{
    std::vector<Tamber::CScopedRefptr<CMultiAuthEvent>> all;
    Events()->GetAllAuthEvent(all);
    for (const auto& event : all)
    {
        const int remaining = event->GetInterval();
        if (!event->EventEnable() || remaining < 0)
        {
            continue;
        }
        event->SetInterval(remaining - 1);
        if (remaining <= 1)
        {
            event->SetProcessResult(EVENT_TIMEOUT);
        }
    }
    UpdateUI(m_pCurEvent);
}

void CMultiAuthRemoteController::OnUpdateEventState(const CMultiAuthEventMgrObserver::Param& param)
{
    // Another request in the place of the one shown: a click aimed at that one must not decide this one.
    const std::string shown = m_pCurEvent ? m_pCurEvent->GetEventGuid() : std::string();
    HandleEventState(param);
    if (m_pCurEvent && m_pCurEvent->GetEventGuid() != shown && isVisible())
    {
        m_pGuard->Arm();
    }
}

void CMultiAuthRemoteController::HandleEventState(const CMultiAuthEventMgrObserver::Param& param)
{
    CMultiAuthEventManager* events = Events();
    switch (param.state)
    {
    case 1:
        if (!m_pCurEvent)
        {
            m_pCurEvent = events->FindMultiAuthEvent(param.eventGuid);
        }
        else if (m_pCurEvent->GetEventProcessResult() != EVENT_WAITING)
        {
            MoveToNextValid();
        }
        if (!m_pTimer->isActive())
        {
            m_pTimer->start(kTickMs);
        }
        UpdateUI(m_pCurEvent);
        break;
    case 2:
    case 6:
    {
        const int type = param.state == 2 ? kLogTimedOut : kLogException;
        if (IsCurrent(param.eventGuid))
        {
            UpdateUI(m_pCurEvent);
            WriteLog(type, *m_pCurEvent);
        }
        else if (Tamber::CScopedRefptr<CMultiAuthEvent> event = events->FindMultiAuthEvent(param.eventGuid))
        {
            WriteLog(type, *event);
        }
        break;
    }
    case 3:
    case 5:
        if (IsCurrent(param.eventGuid))
        {
            MoveToNextValid();
        }
        UpdateUI(m_pCurEvent);
        break;
    case 4:
        if (!m_pCurEvent)
        {
            m_iCurPos = 0;
            UpdateUI(nullptr);
        }
        else if (IsCurrent(param.eventGuid))
        {
            if (MoveToNextValid())
            {
                UpdateUI(m_pCurEvent);
            }
        }
        else
        {
            // An earlier request gone moves the shown one up the list.
            const int position = events->GetCurEventPos(m_pCurEvent->GetEventGuid());
            if (position > 0)
            {
                m_iCurPos = position;
            }
            UpdateUI(m_pCurEvent);
        }
        break;
    default:
        break;
    }
}

bool CMultiAuthRemoteController::IsCurrent(const std::string& eventGuid) const
{
    return m_pCurEvent && m_pCurEvent->GetEventGuid() == eventGuid;
}

bool CMultiAuthRemoteController::MoveToNextValid()
{
    int position = -1;
    Tamber::CScopedRefptr<CMultiAuthEvent> next =
        Events()->GetNextValidMultiAuthEvent(m_pCurEvent ? m_pCurEvent->GetEventGuid() : std::string(), position);
    if (!next)
    {
        return false;
    }
    m_pCurEvent = next;
    m_iCurPos = position;
    return true;
}

void CMultiAuthRemoteController::WriteLog(int type, const CMultiAuthEvent& event) const
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    std::string deviceName;
    std::string doorName;
    time_t when = 0;
    event.GetEventInfo(deviceName, doorName, when);
    facade->WriteAccessControllerOperateLog(static_cast<CPublicClientController::LogType>(type), deviceName, doorName,
                                            tessel::LocalLog::ELEMENT_ACS_DOOR, std::string());
}
} // namespace Tessel
