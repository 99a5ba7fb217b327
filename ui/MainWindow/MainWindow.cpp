/*
 * Hosts the main drag frame with a bottom bar and steers the client from start to exit. InitTab
 * turns the saved window records into frames and posts events that open and select their tabs, so
 * the tabs appear once the event loop runs. The alarm panel is placed by hand: docked over the
 * bottom bar, floating as a tool window, or lent to a tab. Controller signals open further
 * modules. A timer and the exit path both save the window records and the frames' work state;
 * pages belong to their module entries and are detached before a window dies.
 */
#include "ui/MainWindow/MainWindow.h"

#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"
#include "ui/MainWindow/Title/QuitDialog.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include "ui/Public/PublicWidget/PromptUpdateDlg.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/GUIToolkEvent.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/EmapInfo.h>
#include <Vistrel/PublicClientController.h>

#include <PluginAPI/Plugin/IGroupManager.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>

#include <algorithm>

namespace Tessel
{
namespace
{
const int kMinWidth = 1024;
const int kMinHeight = 768;
const int kMaxSize = 16777215;
const int kBarHeight = 35;
const int kStorageIntervalMs = 300000;
const int kQuitWidth = 270;
const int kQuitHeight = 183;
const int kCloseRight = 400;
const int kEmailPageType = 7;
const int kACSSystemType = 1;
const int kLanguageKey = 0;
const int kSkinKey = 7;
const int kPasswordTipOn = 0;
const int kPasswordTipOff = 1;
const char* const kAlarmEvent = "AlarmEvent";
const char* const kControlPanel = "ControlPanel";
const char* const kResourceManagement = "ResourceManagement";
const char* const kQssFolder = ":/Tessel/Qss/Qss/Tessel/";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance();
}

CClientRestoreManager* Restore()
{
    return OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance();
}

CMainWindowManager* Opener()
{
    return OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance();
}

tessel::CSystemConfig* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

// Null both for an unknown module and for one without a page; callers need not tell the two apart.
QWidget* PageOf(const QString& frameID, const QString& pluginID)
{
    tessel::IAbstractWidget* entry = Registry()->GetAbstractWidget(frameID, pluginID);
    return entry != nullptr ? entry->GetOperatorView() : nullptr;
}

// Posted events run in posting order once the event loop runs.
void Post(QWidget* frame, CCustomEvent* event)
{
    // Qt takes the event over and deletes it after delivery. Since all of these share one
    // priority, open, select and restore events for a frame arrive in the order they were posted.
    QCoreApplication::postEvent(frame, event, Qt::HighEventPriority);
}

void PostOpen(QWidget* frame, const QString& frameID, const QString& pluginID)
{
    auto* open = new CCustomEvent(CCustomEvent::SHOW_FRAME);
    open->InsertPairData(CCustomEvent::KEY_FRAME_ID, frameID);
    open->InsertPairData(CCustomEvent::KEY_PLUGIN_ID, pluginID);
    Post(frame, open);
}

void PostSelect(QWidget* frame, unsigned int index)
{
    auto* select = new CCustomEvent(CCustomEvent::SET_CURRENT_TAB);
    select->InsertPairData(CCustomEvent::KEY_TAB_INDEX, index);
    Post(frame, select);
}

void PostRestore(QWidget* frame)
{
    Post(frame, new CCustomEvent(CCustomEvent::RESTORE_WORK_STATE));
}

// A window saved on a larger screen, or reaching past the edge of today's, comes back whole on the screen it
// now stands on: its title bar and buttons within reach of the mouse.
void KeepOnScreen(QWidget* window)
{
    // Null when the corner lies on no screen, such as after a monitor was removed; the window's
    // own screen and then the primary one stand in.
    QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().topLeft());
    if (screen == nullptr)
    {
        screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    }
    if (screen == nullptr)
    {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect inner = window->geometry();
    QRect outer = window->frameGeometry();
    // The window manager's border as four margins: an inner left edge at 108 and an outer one at
    // 100 give 8. QRect's right() and bottom() are one less than the true edge, but that cancels
    // in the differences.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // With 1920 x 1040 available and margins of 8, 30, 8 and 8, at most 1904 x 1002 is left, so a
    // saved 2560 x 1400 shrinks to that. expandedTo comes last: the minimum size wins even on a
    // smaller screen.
    const QSize fitted = inner.size().boundedTo(available.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    if (fitted != inner.size())
    {
        window->resize(fitted);
        // Computed instead of read back, since the window manager may apply the resize later.
        outer.setSize(fitted.grownBy(frame));
    }
    // Right and bottom are pulled in first, left and top last, so a window larger than the screen
    // overhangs at the right and bottom and keeps its title bar in view. An outer right edge at
    // 2100 with 1919 available moves the window 181 pixels to the left.
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    if (outer.topLeft() != window->frameGeometry().topLeft())
    {
        // move() places the outer frame, not the inner area, which is why the frame's corner is
        // passed.
        window->move(outer.topLeft());
    }
}

// Pages belong to their module entries: a window going away must not take them along.
void DetachPages(const QWidget* window)
{
    QVector<tessel::IAbstractWidget*> entries;
    Registry()->GetAllAbstractWidgets(entries);
    for (tessel::IAbstractWidget* entry : entries)
    {
        QWidget* page = entry != nullptr ? entry->GetOperatorView() : nullptr;
        // window() climbs to the top-level widget, so a page nested at any depth is found; a page
        // that is itself the window is left alone.
        if (page != nullptr && page->window() == window && page != window)
        {
            page->hide();
            // Without a parent the page is no longer among the children that the dying window
            // deletes.
            page->setParent(nullptr);
        }
    }
}
} // namespace

CMainWindow::CMainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint)
{
    setObjectName(QStringLiteral("CMainWindow"));
    // The frame's own title bar carries the buttons: the window stays frameless.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    setMaximumSize(kMaxSize, kMaxSize);
    setMinimumSize(kMinWidth, kMinHeight);
    setStyleSheet(OxelGUIToolkit::CFile::ReadAll({QStringLiteral("Tessel.qss"), QStringLiteral("ControlPanel.qss")},
                                                 QString::fromLatin1(kQssFolder)));

    // The opener and the controller learn of the window before the drag frame and the module pages
    // are set up below.
    Opener()->SetMainWindow(this);
    CPublicClientController* facade = Facade();
    if (facade != nullptr)
    {
        facade->SetMainWindowPtr(this);
    }
    setWindowTitle(GetWindowTitle());

    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pMainFrame = new CMainDragFrame(this, Qt::WindowFlags());
    m_pBottomBar = new QFrame(this);

    // The alarm module is optional: each later use of the panel tests for null, either directly or
    // through IsAlarmRaised.
    m_pAlarmErea = PageOf(QString::fromLatin1(kAlarmEvent), QString());
    if (m_pAlarmErea != nullptr)
    {
        // A child of the window but not in the layout: the bottom bar holds the row, and
        // OnRaiseAlarm lays the panel over it.
        m_pAlarmErea->setParent(this);
        m_pAlarmErea->setFixedHeight(kBarHeight);
    }
    m_pBottomBar->setFixedHeight(kBarHeight);
    m_pLayout->addWidget(m_pMainFrame, 0, 0);
    m_pLayout->addWidget(m_pBottomBar, 1, 0);

    if (m_pAlarmErea != nullptr)
    {
        // The page is known here only as a QWidget, so these connections go by name. They are
        // checked at run time: a renamed signal or slot still compiles and merely gives a warning.
        connect(m_pAlarmErea, SIGNAL(SignalRaise(bool)), this, SLOT(OnRaiseAlarm(bool)));
        connect(m_pAlarmErea, SIGNAL(SignalShowMaxSize()), this, SLOT(OnHideAlarmErea()));
        connect(m_pAlarmErea, SIGNAL(SignalCloseAlarmFromTab()), this, SLOT(OnCloseAlarmFromTab()));
        connect(m_pAlarmErea, SIGNAL(SignalShowActiveStatus()), m_pMainFrame, SIGNAL(SignalShowActiveStatus()));
        connect(m_pMainFrame, SIGNAL(SignalShowMinSize()), m_pAlarmErea, SIGNAL(SignalShowMinSize()));
        connect(this, SIGNAL(SignalMainWindowShow()), m_pAlarmErea, SIGNAL(SignalMainWindowShow()));
    }
    connect(m_pMainFrame, &CBaseDragFrame::SignalChangeSystem, this, &CMainWindow::OnSignalChangeSystem);
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalShowEmailConfig, this, &CMainWindow::OnShowEmailConfig);
        connect(facade, &CPublicClientController::SignalCheckDeviceTime, this, &CMainWindow::OnCheckDeviceTime);
        // Blocking-queued from other threads only: on the GUI thread it would wait for itself.
        connect(
            facade, &CPublicClientController::SignalDeleteAcsGroupResource, this,
            [this](const tessel::StrGUID& guid)
            {
                // The direct connection runs this lambda in the emitting thread, which is what
                // makes the comparison meaningful; a queued one would always arrive on the GUI
                // thread.
                if (QThread::currentThread() == thread())
                {
                    OnRemoveAcsGroupResource(guid);
                    return;
                }
                // Holds the emitting thread until the GUI thread has removed the resources, so on
                // return from the signal they are gone.
                QMetaObject::invokeMethod(
                    this, [this, guid]() { OnRemoveAcsGroupResource(guid); }, Qt::BlockingQueuedConnection);
            },
            Qt::DirectConnection);
        connect(facade, &CPublicClientController::SignalShowFrame, this,
                [this](std::string start, std::string endFrame, std::string endPlugin, std::string deviceGUID,
                       unsigned int entityID, bool door) {
                    OnShowFrame(std::move(start), std::move(endFrame), std::move(endPlugin), std::move(deviceGUID),
                                entityID, door);
                });
        connect(facade, &CPublicClientController::SignalShowAttendanceFrame, this, &CMainWindow::OnShowAttendanceFrame);
        connect(facade, &CPublicClientController::SignalShowDealAlarmFrame, this, &CMainWindow::OnShowDealAlarmFrame);
        connect(facade, &CPublicClientController::SignalShowStatusMonitorFrame, this,
                &CMainWindow::OnShowStatusMonitorFrame);
    }
    connect(m_pMainFrame, &CBaseDragFrame::SignalShowMinSize, this, &CMainWindow::OnCustomMinimize);
    // Installed on the application, the filter sees the events of all objects of the GUI thread,
    // among them the alarm panel's moves. The destructor takes it off again.
    qApp->installEventFilter(this);
    InitACSClientSystem();

    m_pStorageTimer = new QTimer(this);
    // 300000 ms: the state is saved every 5 minutes, so a crash loses no more than that.
    m_pStorageTimer->start(kStorageIntervalMs);
    connect(m_pStorageTimer, &QTimer::timeout, this, &CMainWindow::StartStorageCurrentStateTimer);
    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalPlayWindowScaleType, this, &CMainWindow::OnSetPlayScale);
    }
    connect(OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance(),
            &tessel::ClientUpdateManager::SignalPromptUpdate, this, &CMainWindow::OnShowUpdatePromptDlg);
}

CMainWindow::~CMainWindow()
{
    // The filter goes first, so no event reaches a half-destroyed window. Pages are detached here
    // in the body because the base destructor, which runs afterwards, deletes the children.
    qApp->removeEventFilter(this);
    UninitACSClientSystem();
    DetachPages(this);
}

void CMainWindow::InitTabOnceAfterShow()
{
    InitTab(m_pMainFrame);
}

// Without usable records it builds a default layout in the given frame. Tabs are not open when
// this returns: they are only queued as events for each frame.
void CMainWindow::InitTab(CBaseDragFrame* frame)
{
    CClientRestoreManager* restore = Restore();
    bool alarmOpened = false;
    const QString controlPanel = QString::fromLatin1(kControlPanel);
    const QString alarmEvent = QString::fromLatin1(kAlarmEvent);
    if (restore->IsLoadSuccess())
    {
        // A control panel that is a dialog opens no tabs at all.
        const QWidget* panelPage = PageOf(controlPanel, QString());
        const bool panelIsDialog = qobject_cast<const QDialog*>(panelPage) != nullptr;
        // The records have no count here; the first null marks the end.
        for (int i = 0;; ++i)
        {
            CClientReaderProperty* record = restore->GetAvailableReaderProperty(i);
            if (record == nullptr)
            {
                break;
            }
            QVector<QPair<QString, QString>> tabs;
            // The saved current index counts the tabs as saved: vanished ones before it no longer count.
            unsigned int current = record->uiCurrentIndex;
            // Only an index that pointed at a saved tab is corrected below; one out of range is
            // posted as it was read.
            const bool currentSaved = current < static_cast<unsigned int>(record->vecPIDs.size());
            for (int n = 0; n < record->vecPIDs.size(); ++n)
            {
                const auto& pair = record->vecPIDs.at(n);
                if (Registry()->GetAbstractWidget(pair.first, pair.second) == nullptr)
                {
                    if (currentSaved && static_cast<unsigned int>(n) < record->uiCurrentIndex)
                    {
                        // With saved tabs A, B, C, D and current 2 (C), a vanished A lowers the
                        // index to 1, which is C in the remaining B, C, D. Tabs vanished behind
                        // the current one change nothing.
                        --current;
                    }
                    continue;
                }
                alarmOpened = alarmOpened || pair.first == alarmEvent;
                tabs.push_back(pair);
            }
            QWidget* window = nullptr;
            CBaseDragFrame* target = nullptr;
            if (i == 0)
            {
                // Record 0 is the main window itself and is never skipped; without any surviving
                // tab it falls back to the control panel. Later records each become a new
                // auxiliary frame.
                window = this;
                target = frame;
                if (tabs.isEmpty())
                {
                    tabs.push_back(qMakePair(controlPanel, QString()));
                }
            }
            else if (tabs.isEmpty())
            {
                // An auxiliary window with no module left would be empty, so none is made.
                continue;
            }
            else
            {
                auto* auxiliary =
                    new CAuxiliaryDragFrame(nullptr, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                                         Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
                window = auxiliary;
                target = auxiliary;
            }
            // Posted from the last tab to the first: A, B, C go out as C, B, A, and the frame
            // handles them in that order.
            for (int t = tabs.size() - 1; t >= 0; --t)
            {
                if (!panelIsDialog)
                {
                    PostOpen(target, tabs[t].first, tabs[t].second);
                }
            }
            // If A, B, C was saved with current 2 and C vanished, min(2, 1) selects B. The list
            // holds at least one tab here, so size - 1 cannot wrap.
            if (currentSaved)
            {
                // A vanished current tab leaves the last one current when none came after it.
                current = std::min(current, static_cast<unsigned int>(tabs.size() - 1));
            }
            // Must follow the open events, because the index counts tabs that exist only after
            // those are handled.
            PostSelect(target, current);
            if (record->bWindowFullScreen)
            {
                // The saved position is applied first, so the window stands on its old screen
                // before it is enlarged; the saved width and height are not used in this branch.
                window->move(record->iXPos, record->iYPos);
                window->resize(kMinWidth, kMinHeight);
                target->ShowSize(-1, -1);
            }
            else
            {
                target->ShowSize(record->iWidth, record->iHeight);
                window->move(record->iXPos, record->iYPos);
                // Needs both the saved size and the saved position in place, since it judges the
                // resulting frame against the screen.
                KeepOnScreen(window);
                window->show();
            }
            // Posted last, so the work state is restored into tabs that are already open and
            // selected.
            PostRestore(target);
        }
    }
    else
    {
        // No usable records: the window starts at its minimum size, with the control panel and,
        // where present, the resource management tab.
        frame->ShowSize(kMinWidth, kMinHeight);
        tessel::IAbstractWidget* panel = Registry()->GetAbstractWidget(controlPanel, QString());
        if (panel != nullptr && panel->GetOperatorView() != nullptr)
        {
            PostOpen(frame, panel->GetFrameID(), QString());
            tessel::IAbstractWidget* resources =
                Registry()->GetAbstractWidget(QString::fromLatin1(kResourceManagement), QString());
            if (resources != nullptr)
            {
                PostOpen(frame, resources->GetFrameID(), QString());
            }
            else
            {
                Post(frame, new CCustomEvent(CCustomEvent::SHOW_FRAME));
            }
            // Index 1 means the second tab, counted from 0.
            PostSelect(frame, 1);
        }
        else
        {
            QVector<tessel::IAbstractWidget*> entries;
            Registry()->GetAllAbstractWidgets(entries);
            tessel::IAbstractWidget* first = nullptr;
            // Without a control panel page the first module in registry order that has a page is
            // opened instead.
            for (tessel::IAbstractWidget* entry : entries)
            {
                if (entry != nullptr && entry->GetOperatorView() != nullptr)
                {
                    first = entry;
                    break;
                }
            }
            if (first != nullptr)
            {
                PostOpen(frame, first->GetFrameID(), QString());
                alarmOpened = first->GetFrameID() == alarmEvent;
            }
            else
            {
                Post(frame, new CCustomEvent(CCustomEvent::SHOW_FRAME));
            }
            PostRestore(frame);
        }
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        // Centres the default size: on a 1920 x 1080 screen this gives (448, 156).
        move((screen.width() - kMinWidth) / 2, (screen.height() - kMinHeight) / 2);
    }

    // Skipped when a restored tab holds the alarm module, since the close below would take that
    // tab away.
    if (!alarmOpened)
    {
        // The cast gives null both for a missing module and for an entry of another class, and the
        // step is then left out.
        auto* alarm = dynamic_cast<CAlarmEvent*>(Registry()->GetAbstractWidget(alarmEvent, QString()));
        if (alarm != nullptr)
        {
            alarm->ShowFrameInTab();
            m_pMainFrame->CloseTabByFrameID(alarmEvent, QString());
        }
    }
}

void CMainWindow::InitACSClientSystem()
{
    CPublicClientController* facade = Facade();
    auto* config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    const auto language = config->GetClientConfig(kLanguageKey);
    const auto skin = config->GetClientConfig(kSkinKey);
    // Both settings and the controller are needed; without them the flag stays false, so
    // OnSignalChangeSystem can try again later.
    if (facade == nullptr || language == nullptr || skin == nullptr)
    {
        return;
    }
    if (facade->InitACSClientSystem(language->strValue.toInt(), OxelGUIToolkit::ConvertFromUnicode(skin->strValue)))
    {
        facade->CreateACSClientSystemWindow(this);
        // Set only after a successful start, so UninitACSClientSystem ends just what was begun
        // here.
        m_bACSClientSystemCreated = true;
    }
}

void CMainWindow::UninitACSClientSystem()
{
    if (!m_bACSClientSystemCreated)
    {
        return;
    }
    // Cleared before the call, so a repeated shutdown does nothing and a later start is possible.
    m_bACSClientSystemCreated = false;
    if (CPublicClientController* facade = Facade())
    {
        facade->UnInitACSClientSystem();
    }
}

// A destroyed panel or one of another class counts as not raised. A true result therefore also
// proves the pointer non-null, which the event handlers rely on.
bool CMainWindow::IsAlarmRaised() const
{
    const auto* alarm = dynamic_cast<const CAlarmEvent*>(m_pAlarmErea.data());
    return alarm != nullptr && alarm->IsRaise();
}

void CMainWindow::OnRaiseAlarm(bool raised)
{
    // While its tab closes the panel has no parent yet: flags and a show now would make it a window of its own,
    // which a window manager places over the title bar. It comes back through OnCloseAlarmFromTab.
    if (m_pAlarmErea == nullptr || m_pAlarmErea->parentWidget() != this)
    {
        return;
    }
    if (raised)
    {
        // Qt::Tool makes the panel a window of its own, so its position is now in screen
        // coordinates. Changing window flags also hides the widget, hence the show() at the end.
        m_pAlarmErea->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        const QPoint at = RaisedAlarmPos();
        m_pAlarmErea->move(at);
        m_pAlarmErea->setGeometry(QRect(at, QSize(width(), m_pBottomBar->height())));
    }
    else
    {
        // Without a window type the panel is an ordinary child again, and its coordinates count
        // from this window's corner.
        m_pAlarmErea->setWindowFlags(Qt::FramelessWindowHint);
        const int bar = m_pBottomBar->height();
        // In a 1024 x 768 window with a 35-pixel bar the panel gets (0, 733, 1024, 35), exactly
        // over the bar.
        m_pAlarmErea->setGeometry(0, height() - bar, width(), bar);
        // The bar is a sibling in the same place; raising keeps the panel from being covered by
        // it.
        m_pAlarmErea->raise();
    }
    m_pAlarmErea->show();
}

void CMainWindow::OnHideAlarmErea()
{
    // Hidden, the bar gives its layout row to the main frame.
    m_pBottomBar->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (m_pAlarmErea == nullptr)
    {
        return;
    }
    // Must come before OnRaiseAlarm, which does nothing while the panel has another parent or
    // none.
    m_pAlarmErea->setParent(this);
    m_pBottomBar->show();
    // Back in the bar's place (or floating again): it still has the geometry it had in the tab's page stack.
    OnRaiseAlarm(IsAlarmRaised());
}

void CMainWindow::OnCloseWindowImmediately()
{
    // Both saves come before any frame is closed, while the records still describe the open
    // windows and tabs.
    Restore()->Save();
    Registry()->SaveAllFrameWorkState();
    QVector<QWidget*> windows;
    Restore()->GetAllParentWnds(windows);
    // Guarded pointers, because CloseAllFrame runs between collecting and deleting and may already
    // destroy some of these windows.
    QVector<QPointer<QWidget>> auxiliaries;
    for (QWidget* window : windows)
    {
        if (window == nullptr)
        {
            continue;
        }
        window->hide();
        if (window != this)
        {
            auxiliaries.push_back(window);
        }
    }
    Registry()->CloseAllFrame();
    // Queued: the quit is carried out by the event loop, after the deletions and the log entry
    // below are done.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
    for (const QPointer<QWidget>& auxiliary : auxiliaries)
    {
        if (auxiliary == nullptr)
        {
            continue;
        }
        // Pages still inside the auxiliary window would be deleted with it, although their module
        // entries own them.
        DetachPages(auxiliary);
        delete auxiliary.data();
    }
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteSystemLog(tessel::SystemLogStruct::USER_LOGOUT);
    }
}

void CMainWindow::OnShowEmailConfig(QWidget* pWidget)
{
    CSystemOptionWidget dialog(pWidget != nullptr ? pWidget : this,
                               static_cast<SystemOptionType::Type>(kEmailPageType));
    dialog.exec();
}

void CMainWindow::OnCheckDeviceTime(QWidget* pParent)
{
    CDeviceCheckTimeDialog dialog(pParent);
    dialog.exec();
}

void CMainWindow::OnSignalChangeSystem(int systemType)
{
    // Serves as a second chance when the start in the constructor did not succeed; once created,
    // further switches change nothing.
    if (systemType == kACSSystemType && !m_bACSClientSystemCreated)
    {
        InitACSClientSystem();
    }
}

void CMainWindow::OnSetPlayScale(int iCurrentIndex)
{
    tessel::CSystemConfig* settings = Settings();
    if (settings == nullptr)
    {
        return;
    }
    settings->SetDisplayScale(static_cast<tessel::ISystemConfig::DisplayScale>(iCurrentIndex));
    // Written at once, so the chosen scale survives even without an orderly exit.
    settings->Save();
}

void CMainWindow::OnShowUpdatePromptDlg()
{
    QString version;
    QString description;
    OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance()->GetNewVersionInfo(version, description);
    // show() returns immediately, so the prompt must live on the heap; WA_DeleteOnClose frees it
    // when the user closes it.
    auto* prompt = new tessel::PromptUpdateDlg(version, description, this);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->show();
}

void CMainWindow::OnCustomMinimize() {}

void CMainWindow::OnCustomShowNormal() {}

void CMainWindow::StartStorageCurrentStateTimer()
{
    Restore()->Save();
    Registry()->SaveAllFrameWorkState();
}

void CMainWindow::OnRemoveAcsGroupResource(tessel::StrGUID guidDevice)
{
    CPublicClientController* facade = Facade();
    tessel::IGroupManager* groups = facade != nullptr ? facade->GetIGroupManager() : nullptr;
    // Without a controller or a group manager there is nothing to remove from, and the call ends
    // quietly.
    if (groups != nullptr)
    {
        groups->DeleteAllLogicalResourcesByDevice(guidDevice);
    }
}

void CMainWindow::OnShowFrame(std::string /*strStart*/, std::string strEndFrame, std::string strEndPlugin,
                              std::string strDeviceGUID, unsigned int uEntityID, bool bDoor)
{
    CPublicClientController* facade = Facade();
    Vistrel::IEmapInfo* map = facade != nullptr ? facade->GetEmapInfo() : nullptr;
    // Only a resource found on the e-map opens the target frame and the return button. Past this
    // test the controller is certainly non-null, since the map came from it.
    if (map == nullptr || !map->IsEmapResource(strDeviceGUID, uEntityID, bDoor))
    {
        return;
    }
    Opener()->ShowFrame(QString::fromStdString(strEndFrame), QString::fromStdString(strEndPlugin));
    facade->ShowReturnBtn();
}

void CMainWindow::OnShowAttendanceFrame()
{
    Opener()->ShowFrame(QStringLiteral("AttendancePlugin"), QStringLiteral("AttendancePlugin"));
}

void CMainWindow::OnShowDealAlarmFrame()
{
    Opener()->ShowFrame(QStringLiteral("DealAlarmPlugin"), QStringLiteral("DealAlarmPlugin"));
}

void CMainWindow::OnShowStatusMonitorFrame()
{
    Opener()->ShowFrame(QStringLiteral("AccessStatusMontorPlugin"), QStringLiteral("AccessStatusMontorPlugin"));
}

QPoint CMainWindow::RaisedAlarmPos() const
{
    // In a window 768 high, a 35-pixel panel gets local y 768 - 35 - 1 = 732, then mapped to the
    // screen: one pixel above its docked place at 733.
    return mapToGlobal(QPoint(0, height() - m_pAlarmErea->height() - 1));
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window manager places a new tool window itself, at the top of the screen as often as not, and a late
    // answer of it can still move the panel once docked: the panel is put back over the bottom of the window.
    if (watched == m_pAlarmErea.data() && event->type() == QEvent::Move && m_pAlarmErea->parentWidget() == this)
    {
        const bool floating = m_pAlarmErea->isWindow();
        // move() triggers another Move event and so this filter again; the comparison with the
        // target ends that recursion once the panel is in place.
        if (floating && IsAlarmRaised() && m_pAlarmErea->pos() != RaisedAlarmPos())
        {
            m_pAlarmErea->move(RaisedAlarmPos());
        }
        const QPoint docked(0, height() - m_pBottomBar->height());
        // A hidden bottom bar means the panel has no docked place at the moment, so it is not
        // pulled back.
        if (!floating && !IsAlarmRaised() && m_pBottomBar->isVisible() && m_pAlarmErea->pos() != docked)
        {
            m_pAlarmErea->move(docked);
        }
    }
    if (watched == QCoreApplication::instance() && event->type() == OxelGUIToolkit::CGUIToolkEvent::kEventType)
    {
        const auto* toolkit = dynamic_cast<const OxelGUIToolkit::CGUIToolkEvent*>(event);
        tessel::CSystemConfig* settings = Settings();
        // Code 0 switches the password tip on and 1 switches it off; other toolkit codes pass
        // without touching the settings.
        if (toolkit != nullptr && settings != nullptr &&
            (toolkit->GetCode() == kPasswordTipOn || toolkit->GetCode() == kPasswordTipOff))
        {
            settings->SetEnablePasswordSafeTip(toolkit->GetCode() == kPasswordTipOn);
            settings->Save();
        }
    }
    // The filter only watches: the result comes from the base class, so the observed events still
    // reach their targets.
    return QWidget::eventFilter(watched, event);
}

bool CMainWindow::event(QEvent* event)
{
    // Applies to the floating panel alone; a docked one stays visible. The event then continues to
    // the base class.
    if (static_cast<int>(event->type()) == CCustomEvent::SHOW_ACTIVE_STATUS && IsAlarmRaised())
    {
        m_pAlarmErea->hide();
    }
    return QWidget::event(event);
}

void CMainWindow::showEvent(QShowEvent* event)
{
    if (IsAlarmRaised())
    {
        // A floating panel is a separate window that may have been hidden by itself, so it is
        // shown again along with the main window.
        m_pAlarmErea->show();
    }
    emit SignalMainWindowShow();
    QWidget::showEvent(event);
}

void CMainWindow::moveEvent(QMoveEvent* event)
{
    emit SignalMainWindowMove();
    if (IsAlarmRaised())
    {
        // A floating panel does not follow its parent's moves by itself; this recomputes its
        // screen position.
        OnRaiseAlarm(true);
    }
    QWidget::moveEvent(event);
}

void CMainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // While a tab holds the alarm module, its page stack sets the panel's geometry. Otherwise the
    // panel is laid out again for the new width and height.
    if (Restore()->GetWndByValue(QString::fromLatin1(kAlarmEvent), QString()) == nullptr)
    {
        OnRaiseAlarm(IsAlarmRaised());
    }
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    CPublicClientController* facade = Facade();
    // Without a controller the right cannot be checked, so the close is refused just as for a user
    // who lacks it.
    if (facade == nullptr || !facade->CheckOtherOperRight(kCloseRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        event->ignore();
        return;
    }
    tessel::CQuitDialog quit(this);
    quit.setFixedSize(kQuitWidth, kQuitHeight);
    // The exit drops the alarm mails still waiting for their server: the operator is told before, not the log after.
    const std::size_t waiting = OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->QueuedMails().size();
    if (waiting > 0)
    {
        const QString mails = waiting == 1
                                  ? tr("1 e-mail is still waiting to be sent; it will not be sent.")
                                  : tr("%1 e-mails are still waiting to be sent; they will not be sent.").arg(waiting);
        // Looked up in the quit dialog's own translation context, so the question reads the same
        // as its usual text, with the mail notice on a second line.
        quit.SetContentText(QCoreApplication::translate("CQuitClass", "Are you sure you want to exit?") +
                            QStringLiteral("\n") + mails);
        // The fixed height of 183 set above is not meant for the added line, so the height is
        // fitted once the text is in place.
        quit.FitHeightToText();
    }
    if (quit.exec() != QDialog::Accepted)
    {
        event->ignore();
        return;
    }
    event->accept();
    // Reached only with the right granted and the dialog confirmed; from here on the exit is no
    // longer asked about.
    OnCloseWindowImmediately();
}
} // namespace Tessel
