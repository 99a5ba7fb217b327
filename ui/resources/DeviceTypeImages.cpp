#include "ui/resources/DeviceTypeImages.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(DeviceTypes);
}

namespace Tessel
{
void InitDeviceTypeImages()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
