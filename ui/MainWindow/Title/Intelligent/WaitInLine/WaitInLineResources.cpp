/*
 * Registers the WaitInLine resource collection once, however often the initialiser is called.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineResources.h"

#include <QtCore/QtGlobal>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void InitWaitInLineQrc()
{
    Q_INIT_RESOURCE(WaitInLine);
}

namespace Tessel
{
void InitWaitInLineResources()
{
    static const bool done = []
    {
        InitWaitInLineQrc();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
