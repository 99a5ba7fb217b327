#include "ui/AlarmEvent/AlarmEventResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(AlarmEvent);
}

namespace Tessel
{
void InitAlarmEventResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
