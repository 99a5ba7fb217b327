/*
 * Runs a single-shot timer from enter to leave, with its timeout wired straight to
 * SignalMouseEnter. Leaving before kDelayMs has passed cancels the report, and one stay gives at
 * most one.
 */
#include <OxelGUIToolkit/DelayMouseEnterToolButton.h>

#include <QtCore/QTimer>

namespace OxelGUIToolkit
{
CDelayMouseEnterToolButton::CDelayMouseEnterToolButton(QWidget* parent)
    : CToolButton(parent), m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(kDelayMs);
    connect(m_pTimer, &QTimer::timeout, this, &CDelayMouseEnterToolButton::SignalMouseEnter);
}

void CDelayMouseEnterToolButton::enterEvent(QEvent* event)
{
    CToolButton::enterEvent(event);
    m_pTimer->start();
}

void CDelayMouseEnterToolButton::leaveEvent(QEvent* event)
{
    m_pTimer->stop();
    CToolButton::leaveEvent(event);
}
} // namespace OxelGUIToolkit
