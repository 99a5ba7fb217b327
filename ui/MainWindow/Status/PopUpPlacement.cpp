#include "ui/MainWindow/Status/PopUpPlacement.h"

#include <QtWidgets/QWidget>

namespace StatusPopUp
{
void ShowBelow(const QWidget& owner, QWidget& popup)
{
    const int w = owner.width();
    const int h = owner.height();
    const QPoint local(((w - 1) / 2) - (popup.width() / 2), ((h - 1) / 2) + (h / 2));
    popup.move(owner.mapToGlobal(local));
    popup.show();
}
} // namespace StatusPopUp
