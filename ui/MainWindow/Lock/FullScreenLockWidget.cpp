/*
 * Runs the full-screen bar around one shared lock state, which lives in the application manager
 * and not in the widget. SetLockState turns that state into button texts and visibility, and the
 * click and key handlers read it back to decide what is allowed. Locking takes effect at once,
 * while unlocking goes through the modal CLockWnd. Page-cycle news from the client controller is
 * remembered while locked and shown after the unlock. A timer hides the bar once the pointer has
 * left it.
 */
#include "ui/MainWindow/Lock/FullScreenLockWidget.h"

#include "ui/MainWindow/Lock/LockWnd.h"
#include "ui/MainWindow/LockStatusResources.h"
#include "ui/OxelApplication/InputLockFilter.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

namespace Tessel
{
namespace
{
const char kObjectName[] = "_tarvik_FullScreenLockWidget";
const char kLockIcon[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/LockScreen.png";
const char kExitIcon[] = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/ExitFullScreen.png";
const char kPrevIcon[] = ":/Tessel/Icon/Images/Public/Icon/PrevPage.png";
const char kNextIcon[] = ":/Tessel/Icon/Images/Public/Icon/NextPage.png";
const char kButtonStyle[] =
    "border-image:url(:/OxelGUIToolkit/Button/Images/Button/ButtonSelected.png) 4;border-width:4px;";
const int kHideMs = 3000;
const int kLockLog = 2;
// The bits of the window flags and state that full screen changes.
const int kFullScreenFlags = 0x13;

OxelGUIToolkit::CToolPushButton* MakeButton(QWidget* parent, int width, const char* icon)
{
    auto* pButton = new OxelGUIToolkit::CToolPushButton(parent);
    pButton->setFixedSize(width, 30);
    pButton->setStyleSheet(QString::fromLatin1(kButtonStyle));
    pButton->setIcon(QIcon(QString::fromLatin1(icon)));
    // Without focus on the buttons, Escape reaches the bar's own keyPressEvent, and Space or
    // Return cannot press a button by accident.
    pButton->setFocusPolicy(Qt::NoFocus);
    return pButton;
}

COxelApplicationManager* Manager()
{
    // The manager's pointer is used without a null test throughout, unlike the controller's, which
    // may be absent.
    return OxelGUIToolkit::CUiSingleton<COxelApplicationManager>::Instance();
}

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CFullScreenLockWidget::CFullScreenLockWidget(QWidget* parent) : QWidget(parent, Qt::ToolTip)
{
    Tessel::InitLockStatusResources();
    // The style sheet's background needs it on a plain widget.
    setAttribute(Qt::WA_StyledBackground);
    m_pGridLayout = new QGridLayout(this);
    // Room for the 30-pixel buttons in the 45-pixel bar.
    m_pGridLayout->setContentsMargins(10, 7, 10, 8);
    m_pLockBtn = MakeButton(this, 80, kLockIcon);
    m_pExitBtn = MakeButton(this, 120, kExitIcon);
    m_pPrevBtn = MakeButton(this, 100, kPrevIcon);
    m_pPrevBtn->setText(tr("Previous"));
    m_pPrevBtn->setIconSize(QSize(16, 32));
    // Hidden until OnChangeCycleState reports a running page cycle.
    m_pPrevBtn->hide();
    m_pNextBtn = MakeButton(this, 100, kNextIcon);
    m_pNextBtn->setText(tr("Next"));
    m_pNextBtn->setIconSize(QSize(16, 32));
    m_pNextBtn->hide();
    m_pGridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_pGridLayout->addWidget(m_pLockBtn, 0, 1);
    m_pGridLayout->addWidget(m_pExitBtn, 0, 2);
    m_pGridLayout->addWidget(m_pPrevBtn, 0, 3);
    m_pGridLayout->addWidget(m_pNextBtn, 0, 4);
    m_pGridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    connect(m_pLockBtn, &QPushButton::clicked, this, &CFullScreenLockWidget::OnFullScreenUnLock);
    connect(m_pExitBtn, &QPushButton::clicked, this, &CFullScreenLockWidget::OnExitFullScreen);
    // Without a controller the page buttons stay unconnected and hidden, since no cycle state can
    // arrive; locking still works.
    if (CPublicClientController* pController = Controller())
    {
        connect(m_pPrevBtn, &QPushButton::clicked, pController, &CPublicClientController::SingalCyclePrevPage);
        connect(m_pNextBtn, &QPushButton::clicked, pController, &CPublicClientController::SingalCycleNextPage);
        connect(pController, &CPublicClientController::SingalCycleToFullScreen, this,
                &CFullScreenLockWidget::OnChangeCycleState);
    }

    m_pHideTimer = new QTimer(this);
    connect(m_pHideTimer, &QTimer::timeout, this, &CFullScreenLockWidget::OnTimeOut);
    m_pHideTimer->start(kHideMs);
    // Comes after the buttons exist, since it sets their texts and visibility; it also resets the
    // application's shared state to unlocked with screen 0.
    SetLockState(SoftWare::UnLocked);
    setObjectName(QString::fromLatin1(kObjectName));
}

CFullScreenLockWidget::~CFullScreenLockWidget() = default;

// Both outcomes end in the manager calls at the bottom, so the buttons and the shared state change
// together. A Locked request without a desktop returns before either has changed.
void CFullScreenLockWidget::SetLockState(const SoftWare::LockState& state)
{
    int index = 0;
    if (state == SoftWare::Locked)
    {
        QDesktopWidget* pDesktop = QApplication::desktop();
        if (pDesktop == nullptr)
        {
            return;
        }
        // Taken from the cursor at the moment of locking, because the user has just clicked on the
        // screen that is meant; moving the pointer later does not change the recorded index.
        index = CInputLockFilter::ScreenNumber(QGuiApplication::screenAt(QCursor::pos()));
        m_pLockBtn->setText(tr("UnLock"));
        m_pLockBtn->setIcon(QIcon(QString::fromLatin1(kLockIcon)));
        m_pLockBtn->show();
        // Exit and paging vanish while locked, so the unlock button is the only control left on
        // the bar.
        m_pExitBtn->hide();
        m_pPrevBtn->hide();
        m_pNextBtn->hide();
    }
    else if (state == SoftWare::UnLocked)
    {
        m_pLockBtn->setText(tr("Lock"));
        m_pLockBtn->setIcon(QIcon(QString::fromLatin1(kLockIcon)));
        m_pLockBtn->show();
        m_pExitBtn->setText(tr("Exit Full Screen"));
        m_pExitBtn->setIcon(QIcon(QString::fromLatin1(kExitIcon)));
        m_pExitBtn->show();
        // Brings back the cycle state stored by OnChangeCycleState, including a change that
        // arrived while the bar was locked.
        m_pPrevBtn->setVisible(m_bCycleState);
        m_pNextBtn->setVisible(m_bCycleState);
    }
    Manager()->SetLockState(state);
    // The index is still 0 here unless the Locked branch has set it, so unlocking clears the
    // recorded screen.
    Manager()->SetLockScreenIndex(index);
}

void CFullScreenLockWidget::ExitFullScreen()
{
    setWindowFlags(Qt::WindowFlags(static_cast<int>(windowFlags()) ^ kFullScreenFlags));
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    show();
    hide();
    if (CPublicClientController* pController = Controller())
    {
        pController->MWExitFullScreen();
    }
}

// One button serves both directions: in the unlocked state it locks without asking, in any other
// state it opens the unlock window.
void CFullScreenLockWidget::OnFullScreenUnLock()
{
    if (Manager()->GetLockState() == SoftWare::UnLocked)
    {
        SetLockState(SoftWare::Locked);
        if (CPublicClientController* pController = Controller())
        {
            pController->WriteSystemLog(kLockLog);
        }
        return;
    }
    UnlockThroughWindow();
}

void CFullScreenLockWidget::UnlockThroughWindow()
{
    QDesktopWidget* pDesktop = QApplication::desktop();
    if (pDesktop == nullptr)
    {
        return;
    }
    CLockWnd wnd(this);
    const QRect screen = pDesktop->screenGeometry(this);
    // Centres on the bar's screen, offset by that screen's corner: on a 1920 x 1080 screen at
    // (1920, 0) a 400 x 160 window goes to (1920 + 960 - 200, 540 - 80) = (2680, 460).
    wnd.move(screen.topLeft() + QPoint(screen.width() / 2 - wnd.width() / 2, screen.height() / 2 - wnd.height() / 2));
    // exec() blocks until the window ends; closing it without a successful unlock leaves the lock
    // state and the buttons as they were.
    if (wnd.exec() == QDialog::Accepted)
    {
        SetLockState(SoftWare::UnLocked);
    }
}

void CFullScreenLockWidget::OnChangeCycleState(bool bCycleState)
{
    // Stored even while locked, where the page buttons must stay hidden; SetLockState reads it at
    // the unlock.
    m_bCycleState = bCycleState;
    if (Manager()->GetLockState() == SoftWare::UnLocked)
    {
        m_pPrevBtn->setVisible(bCycleState);
        m_pNextBtn->setVisible(bCycleState);
    }
}

void CFullScreenLockWidget::OnExitFullScreen()
{
    hide();
    if (CPublicClientController* pController = Controller())
    {
        pController->MWExitFullScreen();
    }
}

void CFullScreenLockWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen only while unlocked, otherwise it would be a way around the unlock
    // window. With Shift, Ctrl or another modifier held the key goes to the base class.
    if (Manager()->GetLockState() == SoftWare::UnLocked && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier)
    {
        OnExitFullScreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CFullScreenLockWidget::showEvent(QShowEvent* event)
{
    // Restarts the count, so a bar shown again gets its full 3 seconds whatever was left of the
    // previous interval.
    m_pHideTimer->start(kHideMs);
    QWidget::showEvent(event);
}

void CFullScreenLockWidget::OnTimeOut()
{
    // The cursor is global and rect() is local, hence the mapping. A pointer resting on the bar
    // earns another 3 seconds, checked again at the next tick.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
    {
        m_pHideTimer->start(kHideMs);
        return;
    }
    // The timer repeats by itself; stopped here, it does not tick for a hidden bar until showEvent
    // starts it again.
    m_pHideTimer->stop();
    hide();
}
} // namespace Tessel
