#include "ui/AlarmEvent/PopupGuard.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
bool IsInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}
} // namespace

CPopupGuard::CPopupGuard(QWidget& guarded) : QObject(&guarded), m_guarded(guarded)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kGuardMs);
    connect(&m_timer, &QTimer::timeout, this, &CPopupGuard::Disarm);
    guarded.installEventFilter(this);
}

CPopupGuard::~CPopupGuard()
{
    Disarm();
}

void CPopupGuard::Arm()
{
    if (!m_timer.isActive())
    {
        qApp->installEventFilter(this);
    }
    m_timer.start();
    for (QAbstractButton* button : m_guarded.findChildren<QAbstractButton*>())
    {
        if (button->isDown())
        {
            button->setDown(false);
        }
    }
}

void CPopupGuard::Disarm()
{
    m_timer.stop();
    if (qApp != nullptr)
    {
        qApp->removeEventFilter(this);
    }
}

bool CPopupGuard::AnotherWindowInUse(const QWidget& window)
{
    const QWidget* active = QApplication::activeWindow();
    return active != nullptr && active != window.window();
}

void CPopupGuard::KeepFocusAtShow(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, AnotherWindowInUse(window));
}

bool CPopupGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_guarded && event->type() == QEvent::Show)
    {
        Arm();
        m_pInUse = m_guarded.isWindow() && m_guarded.testAttribute(Qt::WA_ShowWithoutActivating) &&
                           AnotherWindowInUse(m_guarded)
                       ? QApplication::activeWindow()
                       : nullptr;
    }
    else if (watched == &m_guarded && event->type() == QEvent::WindowActivate && IsArmed() && m_pInUse != nullptr)
    {
        if (m_pInUse->isVisible())
        {
            m_pInUse->activateWindow();
        }
        m_pInUse = nullptr;
    }
    else if (IsInput(event->type()) && IsArmed() && watched->isWidgetType())
    {
        // Only the guarded widget's own window: a menu or a question it opened is a window of its own.
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget == &m_guarded || m_guarded.isAncestorOf(widget))
        {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
} // namespace Tessel
