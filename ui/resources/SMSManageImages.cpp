/*
 * Registers the page's pictures and two shared sets once, on the first call.
 */
#include "ui/resources/SMSManageImages.h"

#include "ui/Public/PublicWidget/PublicWidgetResources.h"
#include "ui/resources/ResourceImages.h"

#include <QtCore/QDir>

// Kept outside the namespaces, because Q_INIT_RESOURCE does not work inside one.
static void InitResource()
{
    Q_INIT_RESOURCE(SMSManage);
}

namespace Tessel
{
void InitSMSManageImages()
{
    static const bool done = []
    {
        InitResource();
        InitResourceImages();
        InitPublicWidgetResources();
        return true;
    }();
    (void)done;
}
} // namespace Tessel
