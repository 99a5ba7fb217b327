#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

#include <QtCore/QtGlobal>

static void InitVehicleSearchQrc()
{
    Q_INIT_RESOURCE(VehicleSearch);
}

namespace Tessel
{
void InitVehicleSearchResources()
{
    static const bool done = []
    {
        InitVehicleSearchQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
