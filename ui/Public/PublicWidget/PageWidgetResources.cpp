#include "ui/Public/PublicWidget/PageWidgetResources.h"

#include "ui/Public/PublicWidget/PublicWidgetResources.h"

#include <QtCore/QDir>

static void InitPageResource()
{
    Q_INIT_RESOURCE(PageWidgets);
}

namespace Tessel
{
void InitPageWidgetResources()
{
    static const bool done = []
    {
        InitPageResource();
        InitPublicWidgetResources();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
