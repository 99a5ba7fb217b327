#include "ui/MainWindow/Title/TitleResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(TitleResources);
}

namespace Tessel
{
void InitTitleResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
