/*
 * Registers the module's Qt resources on the first call; later calls do nothing.
 */
#include "ui/SystemOption/SystemOptionResources.h"

#include <QtCore/QDir>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this global helper.
static void InitResource()
{
    Q_INIT_RESOURCE(SystemOption);
}

namespace Tessel
{
void InitSystemOptionResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
