/*
 * Registers the LockStatus Qt resource on the first call and does nothing on later ones.
 */
#include "ui/MainWindow/LockStatusResources.h"

#include <QtCore/QDir>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence this global helper.
static void InitResource()
{
    Q_INIT_RESOURCE(LockStatus);
}

namespace Tessel
{
void InitLockStatusResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
