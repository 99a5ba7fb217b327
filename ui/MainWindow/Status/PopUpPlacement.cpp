#include "ui/MainWindow/Status/PopUpPlacement.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace StatusPopUp
{
void ShowBelow(const QWidget& owner, QWidget& popup)
{
    // A longer caption widens the pop-up when it shows; it is centred at the width it shows with.
    popup.resize(popup.size().expandedTo(popup.minimumSizeHint()));
    const int w = owner.width();
    const int h = owner.height();
    const QPoint local(((w - 1) / 2) - (popup.width() / 2), ((h - 1) / 2) + (h / 2));
    QPoint global = owner.mapToGlobal(local);
    // Near the screen's edge the centred pop-up would be cut off; it moves in just as far as needed.
    if (const QScreen* pScreen = owner.screen())
    {
        const QRect area = pScreen->geometry();
        global.setX(std::max(area.left(), std::min(global.x(), area.right() + 1 - popup.width())));
        global.setY(std::max(area.top(), std::min(global.y(), area.bottom() + 1 - popup.height())));
    }
    popup.move(global);
    popup.show();
}
} // namespace StatusPopUp
