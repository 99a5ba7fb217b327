#pragma once
// A right click on a play window whose menu, once it shows, closes and leaves a window opened in its place, as a
// menu action that opens a window does.

#include "tests/support/Wait.h"

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace tessel::test
{
// Right-clicks `window` at `inside`; when its menu shows, closes it and shows `opened` unless that is null. Returns
// once the menu has gone, telling whether it showed.
inline bool RightClickThenOpen(QWidget* window, const QPoint& inside, QWidget* opened)
{
    bool menuShown = false;
    QTimer::singleShot(0, window,
                       [&]
                       {
                           QWidget* popup = nullptr;
                           menuShown = WaitFor(
                               [&]
                               {
                                   popup = QApplication::activePopupWidget();
                                   return qobject_cast<QMenu*>(popup) != nullptr && popup->isVisible();
                               });
                           if (popup != nullptr)
                           {
                               popup->close();
                           }
                           if (opened != nullptr)
                           {
                               opened->show();
                           }
                       });
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, window->mapToGlobal(inside));
    QApplication::sendEvent(window, &click);
    return menuShown;
}
} // namespace tessel::test
