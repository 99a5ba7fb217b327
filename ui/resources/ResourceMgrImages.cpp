#include "ui/resources/ResourceMgrImages.h"

#include "ui/resources/SMSManageImages.h"

#include <QtCore/QDir>

static void InitResource()
{
    Q_INIT_RESOURCE(ResourceMgr);
}

namespace Tessel
{
void InitResourceMgrImages()
{
    static const bool done = []
    {
        InitResource();
        InitSMSManageImages();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
