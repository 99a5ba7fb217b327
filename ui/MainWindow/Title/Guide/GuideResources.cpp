#include "ui/MainWindow/Title/Guide/GuideResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(Guide);
}

namespace Tessel
{
void InitGuideResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
