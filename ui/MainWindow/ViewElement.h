#pragma once
// What a module says of itself for the control panel and the menus, copied from its entry once. A module is
// the pair (frame ID, plug-in ID); the plug-in ID is empty for built-in modules.

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace Tessel
{
class CViewElement
{
public:
    QString strFrameID;
    QString strPluginID;
    QString strPanelName;
    QString strPanelDescription;
    QPixmap pixPanelIcon;
    QString strTabName;
    QPixmap pixTabIcon;
    QString strMenuName;
    QPixmap pixMenuIcon;
};
} // namespace Tessel
