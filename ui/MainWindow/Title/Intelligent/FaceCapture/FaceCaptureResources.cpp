#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureResources.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"

#include <QtCore/QtGlobal>

static void InitFaceCaptureQrc()
{
    Q_INIT_RESOURCE(FaceCapture);
}

namespace Tessel
{
void InitFaceCaptureResources()
{
    static const bool done = []
    {
        InitFaceCaptureQrc();
        InitPeopleCountingResources();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
