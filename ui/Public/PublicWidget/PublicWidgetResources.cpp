#include "ui/Public/PublicWidget/PublicWidgetResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(PublicWidget);
}

namespace Tessel
{
void InitPublicWidgetResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
