#include "ui/LocalLog/LocalLogResources.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(LocalLog);
}

namespace Tessel
{
void InitLocalLogResources()
{
    static const bool done = []
    {
        InitResource();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
