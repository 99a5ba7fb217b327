/*
 * Registers the ResourceModels pictures once per process, through a global helper because
 * Q_INIT_RESOURCE cannot stand inside a namespace.
 */
#include "ui/resources/ResourceImages.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(ResourceModels);
}

namespace Tessel
{
void InitResourceImages()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
