/*
 * Registers one Qt resource collection, once per process however often it is asked to.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetPageResources.h"

#include <QtCore/QtGlobal>

// Stays outside the namespace, because Q_INIT_RESOURCE declares a global function.
static void InitMixedTargetPageQrc()
{
    Q_INIT_RESOURCE(MixedTargetPage);
}

namespace Tessel
{
void InitMixedTargetPageResources()
{
    static const bool done = []
    {
        InitMixedTargetPageQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
