#pragma once
// The operator's own window in the screenshot tests of the pop-ups: painted in a colour no pop-up uses, so a grab
// of the screen tells which window is on top.

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace tessel::test
{
inline const QColor kOperatorsWindowColour(200, 0, 200);

inline void PaintAsOperatorsWindow(QWidget& window)
{
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kOperatorsWindowColour);
    window.setPalette(palette);
}
} // namespace tessel::test
