#include "playwindow/ui/BasePlayWndMenu.h"

#include <QtCore/QPoint>
#include <QtWidgets/QAction>

namespace OxelPlayWindow
{
CBasePlayWndMenu::CBasePlayWndMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent) {}

CBasePlayWndMenu::~CBasePlayWndMenu() = default;

void CBasePlayWndMenu::AddMenuSeparator()
{
    AddMenuSeparator(this);
}

void CBasePlayWndMenu::AddMenuSeparator(QMenu* menu)
{
    if (menu == nullptr)
    {
        return;
    }
    const QList<QAction*> actions = menu->actions();
    if (actions.isEmpty() || actions.last()->isSeparator())
    {
        return;
    }
    menu->addSeparator();
}

void CBasePlayWndMenu::ShowPopupMenu(const QPoint& globalPos)
{
    exec(globalPos);
}
} // namespace OxelPlayWindow
