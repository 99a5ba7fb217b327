#include "ui/MainWindow/Title/WindowTitle.h"

#include "ui/Public/PublicWidget/CustomEvent.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace Tessel
{
namespace
{
const int kTitleHeight = 30;
}

CWindowTitle::CWindowTitle(QWidget* parent) : QFrame(parent), m_pLogoLabel(new QLabel(this))
{
    InitTitle();
    connect(this, &CWindowTitle::SignalShowSize, this, &CWindowTitle::OnShowResolution);
}

CWindowTitle::~CWindowTitle() = default;

void CWindowTitle::InitTitle()
{
    setFixedHeight(kTitleHeight);
    m_pLogoLabel->setObjectName("m_pLogoLabel");
    m_pLogoLabel->setPixmap(QPixmap(":/Tessel/Title/Images/System/Title/Eye.png"));
}

void CWindowTitle::OnShowActiveStatus()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
    if (window == nullptr)
    {
        return;
    }
    CCustomEvent status(CCustomEvent::SHOW_ACTIVE_STATUS);
    QApplication::sendEvent(window, &status);
    QApplication::alert(window, 0);
}

void CWindowTitle::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    emit SignalClicked();
}

// Stands in for the resolution menu: the opener of a new window places it before showing it, so the size
// is taken where the window stands.
void CWindowTitle::OnShowResolution(int iWidth, int iHeight)
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this);
    if (window == nullptr)
    {
        return;
    }
    if (iWidth == -1 && iHeight == -1)
    {
        window->showFullScreen();
        return;
    }
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->resize(QSize(iWidth, iHeight).boundedTo(window->maximumSize()).expandedTo(window->minimumSize()));
    if (window->isVisible())
    {
        window->showNormal();
    }
}
} // namespace Tessel
