#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"

#include <QtCore/QtGlobal>

static void InitHeatMapQrc()
{
    Q_INIT_RESOURCE(HeatMap);
}

namespace Tessel
{
void InitHeatMapResources()
{
    static const bool done = []
    {
        InitHeatMapQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
