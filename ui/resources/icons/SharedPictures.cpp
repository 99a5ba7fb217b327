/*
 * A static local's initializer performs the registration.
 */
#include "ui/resources/icons/SharedPictures.h"

#include <QtCore/QDir>

// Kept at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void InitResource()
{
    Q_INIT_RESOURCE(Pictures);
}

namespace Tessel
{
void InitSharedPictures()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
