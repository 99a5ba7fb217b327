/*
 * Registers another Qt resource collection through a static that is initialised on the first call.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"

#include <QtCore/QtGlobal>

// Must not move into the namespace, where Q_INIT_RESOURCE would declare the wrong function.
static void InitMixedTargetPropQrc()
{
    Q_INIT_RESOURCE(MixedTargetProp);
}

namespace Tessel
{
void InitMixedTargetResources()
{
    static const bool done = []
    {
        InitMixedTargetPropQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
