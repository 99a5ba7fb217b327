#include "ui/MainWindow/Lock/FullScreenLockWidget.h"

#include "ui/OxelApplication/InputLockFilter.h"

#include <OxelGUIToolkit/ToolPushButton.h>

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
const char kButtonStyle[] =
    "border-image:url(:/OxelGUIToolkit/Button/Images/Button/ButtonSelected.png) 4;border-width:4px;";
const int kHideMs = 3000;

OxelGUIToolkit::CToolPushButton* MakeButton(QWidget* parent, int width, const char* icon)
{
    auto* pButton = new OxelGUIToolkit::CToolPushButton(parent);
    pButton->setFixedSize(width, 30);
    pButton->setStyleSheet(QString::fromLatin1(kButtonStyle));
    pButton->setIcon(QIcon(QString::fromLatin1(icon)));
    pButton->setFocusPolicy(Qt::NoFocus);
    return pButton;
}

COxelApplicationManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<COxelApplicationManager>::Instance();
}
} // namespace

CFullScreenLockWidget::CFullScreenLockWidget(QWidget* parent) : QWidget(parent, Qt::ToolTip)
{
    // The style sheet's background needs it on a plain widget.
    setAttribute(Qt::WA_StyledBackground);
    m_pGridLayout = new QGridLayout(this);
    // Room for the 30-pixel buttons in the 45-pixel bar.
    m_pGridLayout->setContentsMargins(10, 7, 10, 8);
    m_pLockBtn = MakeButton(this, 80, kLockIcon);
    m_pExitBtn = MakeButton(this, 120, kExitIcon);
    m_pGridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_pGridLayout->addWidget(m_pLockBtn, 0, 1);
    m_pGridLayout->addWidget(m_pExitBtn, 0, 2);
    m_pGridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    connect(m_pLockBtn, &QPushButton::clicked, this, &CFullScreenLockWidget::OnFullScreenUnLock);
    connect(m_pExitBtn, &QPushButton::clicked, this, &CFullScreenLockWidget::OnExitFullScreen);

    m_pHideTimer = new QTimer(this);
    connect(m_pHideTimer, &QTimer::timeout, this, &CFullScreenLockWidget::OnTimeOut);
    // The bar may be built while the client is locked: it shows the state as it is and writes nothing.
    ShowButtons(Manager()->GetLockState());
    setObjectName(QString::fromLatin1(kObjectName));
}

CFullScreenLockWidget::~CFullScreenLockWidget() = default;

void CFullScreenLockWidget::ShowButtons(SoftWare::LockState state)
{
    if (state == SoftWare::Locked)
    {
        m_pLockBtn->setText(tr("UnLock"));
        m_pLockBtn->show();
        m_pExitBtn->hide();
    }
    else if (state == SoftWare::UnLocked)
    {
        m_pLockBtn->setText(tr("Lock"));
        m_pLockBtn->show();
        m_pExitBtn->setText(tr("Exit Full Screen"));
        m_pExitBtn->show();
    }
}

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
        index = CInputLockFilter::ScreenNumber(QGuiApplication::screenAt(QCursor::pos()));
    }
    ShowButtons(state);
    Manager()->SetLockState(state);
    Manager()->SetLockScreenIndex(index);
}

void CFullScreenLockWidget::OnFullScreenUnLock()
{
    if (Manager()->GetLockState() == SoftWare::UnLocked)
    {
        SetLockState(SoftWare::Locked);
    }
    // While locked only the unlock window, with its password check, may unlock; until it exists the
    // button does nothing.
}

void CFullScreenLockWidget::OnExitFullScreen()
{
    hide();
}

void CFullScreenLockWidget::keyPressEvent(QKeyEvent* event)
{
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
    m_pHideTimer->start(kHideMs);
    QWidget::showEvent(event);
}

void CFullScreenLockWidget::OnTimeOut()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
    {
        m_pHideTimer->start(kHideMs);
        return;
    }
    m_pHideTimer->stop();
    hide();
}
} // namespace Tessel
