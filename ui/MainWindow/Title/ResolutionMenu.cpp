#include "ui/MainWindow/Title/ResolutionMenu.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <initializer_list>

namespace Tessel
{
CResolutionMenu::CResolutionMenu(QWidget* parent)
    : OxelGUIToolkit::CMenu(parent), m_pGroup(new QActionGroup(this)),
      m_p1024Action(AddSize(tr("1024*768"), QSize(1024, 768), &CResolutionMenu::OnChangSizeTo1024)),
      m_p1280Action(AddSize(tr("1280*1024"), QSize(1280, 1024), &CResolutionMenu::OnChangSizeTo1280)),
      m_p1440Action(AddSize(tr("1440*900"), QSize(1440, 900), &CResolutionMenu::OnChangSizeTo1440)),
      m_p1680Action(AddSize(tr("1680*1050"), QSize(1680, 1050), &CResolutionMenu::OnChangSizeTo1680)),
      m_pFullAction(AddSize(tr("Maximize"), QSize(-1, -1), &CResolutionMenu::OnChangSizeToFull))
{
}

CResolutionMenu::~CResolutionMenu() = default;

QAction* CResolutionMenu::AddSize(const QString& text, const QSize& size, void (CResolutionMenu::*slot)())
{
    m_pGroup->setExclusive(true);
    QAction* action = addAction(text);
    action->setData(size);
    action->setCheckable(true);
    m_pGroup->addAction(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Pop-up menus are passed over: the menu itself is a window while it is open.
QWidget* CResolutionMenu::Window()
{
    return OxelGUIToolkit::GetIndependentWindow(this, "QMenu");
}

namespace
{
QScreen* ScreenOf(const QWidget* window)
{
    return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

// The window manager's frame around the window: none without one.
QMargins FrameMargins(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}
} // namespace

void CResolutionMenu::ChangeSizeTo(int iWidth, int iHeight)
{
    QWidget* window = Window();
    if (window == nullptr)
    {
        return;
    }
    if (window->isFullScreen())
    {
        window->showNormal();
    }
    auto* factory = dynamic_cast<OxelGUIToolkit::CWidgetSizeFactory*>(window);
    if (factory == nullptr)
    {
        return;
    }
    QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
    {
        factory->ShowNormal(window, QSize(iWidth, iHeight));
        return;
    }
    // A size larger than the screen would put the title bar above it, out of reach of the mouse.
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    factory->ShowNormal(window, QSize(iWidth, iHeight).boundedTo(available.size().shrunkBy(frame)));
    if (window->isVisible())
    {
        QRect outer = window->frameGeometry();
        outer.moveTop(std::max(outer.top(), available.top()));
        outer.moveLeft(std::max(outer.left(), available.left()));
        if (outer.topLeft() != window->frameGeometry().topLeft())
        {
            window->move(outer.topLeft());
        }
    }
}

void CResolutionMenu::OnChangSizeTo1024()
{
    ChangeSizeTo(1024, 768);
}

void CResolutionMenu::OnChangSizeTo1280()
{
    ChangeSizeTo(1280, 1024);
}

void CResolutionMenu::OnChangSizeTo1440()
{
    ChangeSizeTo(1440, 900);
}

void CResolutionMenu::OnChangSizeTo1680()
{
    ChangeSizeTo(1680, 1050);
}

void CResolutionMenu::OnChangSizeToFull()
{
    if (QWidget* window = Window())
    {
        // Without a window manager the full-screen state alone changes nothing: the window covers the screen
        // first, and a window manager then keeps that as its full-screen geometry.
        if (QScreen* screen = ScreenOf(window))
        {
            window->setGeometry(screen->geometry());
        }
        window->showFullScreen();
    }
}

void CResolutionMenu::OnShowResolution(int iWidth, int iHeight)
{
    for (QAction* action : {m_p1024Action, m_p1280Action, m_p1440Action, m_p1680Action})
    {
        if (action->data().toSize() == QSize(iWidth, iHeight))
        {
            ChangeSizeTo(iWidth, iHeight);
            action->setChecked(true);
            return;
        }
    }
    if (iWidth == -1 && iHeight == -1)
    {
        OnChangSizeToFull();
        m_pFullAction->setChecked(true);
        return;
    }
    ChangeSizeTo(iWidth, iHeight);
}

void CResolutionMenu::OnUpdateResolution()
{
    QWidget* window = Window();
    if (window == nullptr)
    {
        return;
    }
    auto* factory = dynamic_cast<OxelGUIToolkit::CWidgetSizeFactory*>(window);
    const bool enlarged = factory != nullptr ? factory->IsMaximized() || factory->IsFullScreen()
                                             : window->isMaximized() || window->isFullScreen();
    if (enlarged)
    {
        m_pFullAction->setChecked(true);
        return;
    }
    const QSize size = window->geometry().size();
    const std::initializer_list<QAction*> fixed = {m_p1024Action, m_p1280Action, m_p1440Action, m_p1680Action};
    for (QAction* action : fixed)
    {
        if (action->data().toSize() == size)
        {
            action->setChecked(true);
            return;
        }
    }
    // A size larger than the screen was given fitted to it, also when a saved window was restored: the size that
    // fits to this one is the size chosen. Where several fit to it, the one marked stays.
    QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
    {
        return;
    }
    const QSize room = screen->availableGeometry().size().shrunkBy(FrameMargins(window));
    const auto fits = [&](const QAction* action) { return action->data().toSize().boundedTo(room) == size; };
    QAction* marked = m_pGroup->checkedAction();
    if (marked != nullptr && marked != m_pFullAction && fits(marked))
    {
        return;
    }
    for (QAction* action : fixed)
    {
        if (fits(action))
        {
            action->setChecked(true);
            return;
        }
    }
}
} // namespace Tessel
