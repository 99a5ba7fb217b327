/*
 * Registers the ControlPanel resource collection on the first call and does nothing on later ones.
 */
#include "ui/ControlPanel/ControlPanelResources.h"

#include <QtCore/QDir>

// Kept outside the namespace: Q_INIT_RESOURCE declares a global function and does not link when
// used inside one.
static void InitResource()
{
    Q_INIT_RESOURCE(ControlPanel);
}

namespace Tessel
{
void InitControlPanelResources()
{
    // The initialiser of a local static runs once, even with concurrent first calls.
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
