/*
 * Follows the top-level window around the strip through an event filter and turns mouse input on
 * the strip into moves and size changes of that window. WatchWindow keeps the filter on the right
 * window and runs again whenever the strip is shown or a parent changes. A drag lives from press
 * to release in m_bDragging and m_dragOffset.
 */
#include <OxelGUIToolkit/FancyTitle.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtGui/QMouseEvent>

namespace OxelGUIToolkit
{
CFancyTitle::CFancyTitle(QWidget* parent) : QFrame(parent)
{
    WatchWindow();
}

CFancyTitle::~CFancyTitle()
{
    // The pointer clears itself when the window is destroyed first, so the filter is removed only
    // from a living window.
    if (!m_pWatched.isNull())
    {
        m_pWatched->removeEventFilter(this);
    }
}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_bDoubleClickEnable = enable;
}

void CFancyTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_bMoveEnable = enable;
    // Ends a drag in progress, so switching moves off and on again under a held button does not
    // resume it.
    m_bDragging = false;
}

void CFancyTitle::WatchWindow()
{
    QWidget* top = window();
    // A strip without a parent is its own window; there is nothing to follow then.
    if (top == this)
    {
        top = nullptr;
    }
    if (top == m_pWatched.data())
    {
        return;
    }
    if (!m_pWatched.isNull())
    {
        m_pWatched->removeEventFilter(this);
    }
    m_pWatched = top;
    if (top != nullptr)
    {
        top->installEventFilter(this);
    }
}

bool CFancyTitle::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
    {
        WatchWindow();
    }
    return QFrame::event(event);
}

bool CFancyTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWatched.data() && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
    {
        emit SignalWndSizeStatusChanged();
    }
    // When the watched window itself is put into another one, the strip gets no parent change of
    // its own, so the new top-level window is looked up from here.
    if (watched == m_pWatched.data() && event->type() == QEvent::ParentChange)
    {
        WatchWindow();
    }
    return QFrame::eventFilter(watched, event);
}

void CFancyTitle::OnImitateDoubleClick()
{
    QWidget* top = window();
    // A factory window is asked for its own idea of maximised; a plain widget is judged by Qt's
    // window state.
    auto* factory = dynamic_cast<CWidgetSizeFactory*>(top);
    if (top == nullptr || top == this)
    {
        return;
    }
    const bool enlarged = factory != nullptr ? factory->IsMaximized() || factory->IsFullScreen()
                                             : top->isMaximized() || top->isFullScreen();
    if (enlarged)
    {
        top->showNormal();
    }
    else if (factory != nullptr)
    {
        factory->ShowMaximized(top);
    }
    else
    {
        top->showMaximized();
    }
}

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && m_bMoveEnable && window() != this && !window()->isMaximized() &&
        !window()->isFullScreen())
    {
        m_bDragging = true;
        // The offset from the frame's corner stays fixed during the drag: with the frame at (100,
        // 50) and a press at (130, 60) it is (30, 10), so a cursor at (230, 160) puts the frame at
        // (200, 150).
        m_dragOffset = event->globalPos() - window()->frameGeometry().topLeft();
    }
    emit SignalClicked();
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_bMoveEnable && (event->buttons() & Qt::LeftButton))
    {
        window()->move(event->globalPos() - m_dragOffset);
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QFrame::mouseReleaseEvent(event);
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    QFrame::mouseDoubleClickEvent(event);
    if (m_bDoubleClickEnable && event->button() == Qt::LeftButton)
    {
        OnImitateDoubleClick();
    }
}
} // namespace OxelGUIToolkit
