#pragma once
// Placing top-level windows on the desktop's screens.

class QPoint;
class QRect;
class QWidget;

namespace OxelGUIToolkit
{
// A desktop with at least one screen to place windows on.
bool IsAvailableDesktop();
// Moves the window so that it stands in the middle of the available area of the screen under the cursor (the
// primary screen when the cursor is on none).
void MoveToScreenCenter(QWidget* window);
// The point when it lies in the available area of a screen; otherwise the nearest point of the primary
// screen's available area.
QPoint GetAvailablePoint(const QPoint& point);
// The rectangle moved (not resized, unless it is larger than the area) into the available area of the screen
// that shows the widget (the screen under the rectangle's centre, else the primary one).
QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);
} // namespace OxelGUIToolkit
