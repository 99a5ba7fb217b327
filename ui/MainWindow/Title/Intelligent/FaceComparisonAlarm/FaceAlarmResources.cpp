#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

#include <QtCore/QtGlobal>

static void InitFaceComparisonAlarmQrc()
{
    Q_INIT_RESOURCE(FaceComparisonAlarm);
}

namespace Tessel
{
void InitFaceAlarmResources()
{
    static const bool done = []
    {
        InitFaceComparisonAlarmQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
