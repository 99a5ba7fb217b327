#include "ui/MainWindow/Title/TitleMenuResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(TitleMenus);
}

namespace Tessel
{
void InitTitleMenuResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
