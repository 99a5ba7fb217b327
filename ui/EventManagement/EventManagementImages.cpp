/*
 * Registers the form's compiled-in Qt resources on the first call; later calls do nothing.
 */
#include "ui/EventManagement/EventManagementImages.h"

#include <QtCore/QDir>

// Q_INIT_RESOURCE declares a function, so it has to be used outside any namespace.
static void InitResource()
{
    Q_INIT_RESOURCE(EventManagement);
}

namespace Tessel
{
void InitEventManagementImages()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
