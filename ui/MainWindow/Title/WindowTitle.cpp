#include "ui/MainWindow/Title/WindowTitle.h"

#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/Lock/LockDlg.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/MainWindow/Title/TitleResources.h"
#include "ui/Public/PublicWidget/CustomEvent.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace Tessel
{
namespace
{
const int kTitleHeight = 30;
const int kLockLog = 2;
const char kEyeLogo[] = ":/Tessel/Title/Images/System/Title/Eye.png";
const char kEditionLogo[] = ":/Tessel/Title/Images/System/Title/SentryLens.png";

QToolButton* TitleButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// The player outlives every title: one for the process.
QPointer<CBasePlayWnd> s_pPlayer;
} // namespace

CWindowTitle::CWindowTitle(QWidget* parent)
    : OxelGUIToolkit::CFancyTitle(parent), m_pResolutionMenu(nullptr), m_pLogoLabel(nullptr), m_pExitAction(nullptr),
      m_pLockAction(nullptr)
{
    InitTitleResources();
    m_pResolutionMenu = new CResolutionMenu(this);
    m_pLogoLabel = new QLabel(this);
    m_pLogoLabel->setObjectName(QStringLiteral("m_pLogoLabel"));
    m_pExitAction = new QAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/Exit.png")), tr("Exit"), this);
    m_pLockAction =
        new QAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/LockUser.png")), tr("Lock"), this);

    // Neither a double-click nor a drag on the strip acts on the window.
    SetOpenDoubleClickEnable(true);
    SetOpenDoubleClickEnable(false);
    SetOpenWidgetMoveEnable(false);
    InitTitle();
    OnUpdateResolutionBtn();
    m_pLogoLabel->installEventFilter(this);
    connect(this, &CWindowTitle::SignalShowSize, m_pResolutionMenu, &CResolutionMenu::OnShowResolution);
    connect(this, &OxelGUIToolkit::CFancyTitle::SignalWndSizeStatusChanged, this, &CWindowTitle::OnUpdateResolutionBtn,
            Qt::QueuedConnection);
    connect(this, &OxelGUIToolkit::CFancyTitle::SignalWndSizeStatusChanged, m_pResolutionMenu,
            &CResolutionMenu::OnUpdateResolution, Qt::QueuedConnection);
}

CWindowTitle::~CWindowTitle() = default;

void CWindowTitle::InitTitle()
{
    setFixedHeight(kTitleHeight);

    const QVariant custom = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(2);
    if (!custom.isNull())
    {
        QPixmap logo;
        logo.loadFromData(custom.toByteArray());
        m_pLogoLabel->setPixmap(logo);
    }
    else
    {
        ShowEditionLogo();
    }

    m_pLockBtn = TitleButton("m_pLockBtn", this);
    m_pLockBtn->setDefaultAction(m_pLockAction);
    m_pMinimizeBtn = TitleButton("m_pMinimizeBtn", this);
    m_pCloseBtn = TitleButton("m_pCloseBtn", this);
    m_pCloseBtn->setDefaultAction(m_pExitAction);
    m_pCloseBtn->setShortcut(QKeySequence(Qt::ALT + Qt::Key_F4));
    m_pCloseShortcut = new QShortcut(m_pCloseBtn->shortcut(), this);
    connect(m_pCloseShortcut, &QShortcut::activated, m_pExitAction, &QAction::trigger);
    m_pCloseBtn->installEventFilter(this);
    m_pResolutionBtn = TitleButton("m_pFullSizeBtn", this);

    m_pMinimizeBtn->hide();
    m_pCloseBtn->hide();
    m_pResolutionBtn->hide();

    connect(m_pExitAction, &QAction::triggered, this, &CWindowTitle::OnCloseWindow);
    connect(m_pLockAction, &QAction::triggered, this, &CWindowTitle::OnLockUser);
    connect(m_pMinimizeBtn, &QToolButton::clicked, this, &CWindowTitle::OnShowSmall);
}

void CWindowTitle::ShowEditionLogo()
{
    const int versionType = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
    m_pLogoLabel->setPixmap(QPixmap(QString::fromLatin1(versionType != 0 ? kEditionLogo : kEyeLogo)));
}

QWidget* CWindowTitle::CreateButtonBox()
{
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLockBtn);
    layout->addSpacerItem(new QSpacerItem(15, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pMinimizeBtn);
    layout->addWidget(m_pResolutionBtn);
    layout->addWidget(m_pCloseBtn);
    return box;
}

void CWindowTitle::OnUpdateResolutionBtn()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this, "QMenu");
    if (window == nullptr || window == this)
    {
        return;
    }
    auto* factory = dynamic_cast<OxelGUIToolkit::CWidgetSizeFactory*>(window);
    const bool enlarged = factory != nullptr ? factory->IsFullScreen() || factory->IsMaximized()
                                             : window->isFullScreen() || window->isMaximized();
    m_pResolutionBtn->setObjectName(enlarged ? QStringLiteral("m_pNormalSizeBtn") : QStringLiteral("m_pFullSizeBtn"));
    m_pResolutionBtn->style()->unpolish(m_pResolutionBtn);
    m_pResolutionBtn->style()->polish(m_pResolutionBtn);
    m_pResolutionBtn->update();
}

void CWindowTitle::OnShowSmall()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
    if (window == nullptr || window == this)
    {
        return;
    }
    window->showMinimized();
    window->setWindowState(Qt::WindowMinimized);
    emit SignalShowMinSize();
}

void CWindowTitle::OnCloseWindow()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
    if (window == nullptr || window == this)
    {
        return;
    }
    // A refused or cancelled close is no quit: whoever listens would stop its work for nothing.
    if (window->close())
    {
        emit SignalCloseApp();
    }
}

void CWindowTitle::OnLockUser()
{
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->WriteSystemLog(kLockLog);
    }
    auto* lock = new CLockDlg(OxelGUIToolkit::GetParentWindow(this));
    lock->move(mapToGlobal(QPoint(width() - lock->width() - 1, 1)));
    lock->exec();
    delete lock;
}

void CWindowTitle::OnOpenPlayer()
{
    if (s_pPlayer.isNull())
    {
        s_pPlayer = new CBasePlayWnd(OxelGUIToolkit::GetIndependentWindow(this), true);
    }
    s_pPlayer->show();
}

void CWindowTitle::OnShowActiveStatus()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
    if (window == nullptr || window == this)
    {
        return;
    }
    CCustomEvent status(CCustomEvent::SHOW_ACTIVE_STATUS);
    QApplication::sendEvent(window, &status);
    QApplication::alert(window, 0);
}

bool CWindowTitle::eventFilter(QObject* watched, QEvent* event)
{
    // One of the two holds Alt+F4 at a time; both at once would make it ambiguous and neither would fire.
    if (watched == m_pCloseBtn && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    {
        m_pCloseShortcut->setEnabled(m_pCloseBtn->isHidden());
    }
    // The logo never sees mouse moves.
    if (watched == m_pLogoLabel && event->type() == QEvent::MouseMove)
    {
        QWidget::mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return OxelGUIToolkit::CFancyTitle::eventFilter(watched, event);
}
} // namespace Tessel
