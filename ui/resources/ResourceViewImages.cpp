#include "ui/resources/ResourceViewImages.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(ResourceViews);
}

namespace Tessel
{
void InitResourceViewImages()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
