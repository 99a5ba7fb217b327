#include "ui/MainWindow/MainWindowSkinResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(MainWindowSkin);
}

namespace Tessel
{
void InitMainWindowSkinResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
