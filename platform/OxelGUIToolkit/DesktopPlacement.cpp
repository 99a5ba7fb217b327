/*
 * Computes positions from the screens' available areas, which leave out space reserved by the
 * system such as task bars. Each function checks IsAvailableDesktop first and leaves its input as
 * it is without a desktop.
 */
#include <OxelGUIToolkit/DesktopPlacement.h>

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace OxelGUIToolkit
{
bool IsAvailableDesktop()
{
    // The cast also fails for a console-only QCoreApplication, and it comes first because screens
    // need a GUI application.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
           !QGuiApplication::screens().isEmpty();
}

void MoveToScreenCenter(QWidget* window)
{
    if (window == nullptr || !IsAvailableDesktop())
    {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen->availableGeometry();
    // The frame is included because move() positions it too. An 800 wide window on an area at x
    // 1920, 1920 wide, goes to 2480.
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

QPoint GetAvailablePoint(const QPoint& point)
{
    if (!IsAvailableDesktop())
    {
        return point;
    }
    for (const QScreen* screen : QGuiApplication::screens())
    {
        if (screen->availableGeometry().contains(point))
        {
            return point;
        }
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's right() and bottom() are the last pixels inside, so the clamped point still lies in
    // the area.
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    if (!IsAvailableDesktop())
    {
        return rect;
    }
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr && widget != nullptr && widget->window()->windowHandle() != nullptr)
    {
        screen = widget->window()->windowHandle()->screen();
    }
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen->availableGeometry();
    QRect placed = rect;
    // Shrinking comes first, so the upper clamp bounds below cannot fall under the lower ones. For
    // an area from 0 to 1919, a 400 wide rectangle at 1800 moves to 1520.
    placed.setWidth(std::min(rect.width(), area.width()));
    placed.setHeight(std::min(rect.height(), area.height()));
    placed.moveLeft(std::clamp(rect.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}
} // namespace OxelGUIToolkit
