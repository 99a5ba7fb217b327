#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficResources.h"

#include <QtCore/QtGlobal>

static void InitRoadTrafficQrc()
{
    Q_INIT_RESOURCE(RoadTraffic);
}

namespace Tessel
{
void InitRoadTrafficResources()
{
    static const bool done = []
    {
        InitRoadTrafficQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
