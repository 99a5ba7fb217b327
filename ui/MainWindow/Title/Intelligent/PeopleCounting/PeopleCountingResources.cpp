#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"

#include <QtCore/QtGlobal>

static void InitPeopleCountingQrc()
{
    Q_INIT_RESOURCE(PeopleCounting);
}

namespace Tessel
{
void InitPeopleCountingResources()
{
    static const bool done = []
    {
        InitPeopleCountingQrc();
        InitHeatMapResources();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
