#pragma once
// One tile of the control panel: the module it opens and what it shows.

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace Tessel
{
struct PanelElementStruct
{
    QString strFrameID;
    QString strPluginID; // empty for built-in modules
    QString strPanelName;
    QString strPanelDescription; // also the tile's tool tip
    QPixmap pixPanelIcon;
};
} // namespace Tessel
