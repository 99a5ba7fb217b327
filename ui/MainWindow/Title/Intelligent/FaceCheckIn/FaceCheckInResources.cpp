#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInResources.h"

#include <QtCore/QtGlobal>

static void InitFaceCheckInQrc()
{
    Q_INIT_RESOURCE(FaceCheckIn);
}

namespace Tessel
{
void InitFaceCheckInResources()
{
    static const bool done = []
    {
        InitFaceCheckInQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
