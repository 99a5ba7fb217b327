#include "ui/Kelva/KelvaResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(Kelva);
}

namespace Tessel
{
void InitKelvaResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
