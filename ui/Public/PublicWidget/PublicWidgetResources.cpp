#include "ui/Public/PublicWidget/PublicWidgetResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(PublicWidget);
    // The pictures modules name and no module carries (the maintenance and recorder log tiles among them): the
    // reference links them into a static client, which registers them at its start.
    Q_INIT_RESOURCE(Pictures);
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
