#include "ui/LocalLog/LogSearchInterface.h"

#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LocalLogWidget.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kLogSearchInterfaceTexts = {
    "Tessel::CLogSearchInterface",
    "LocalLog",
    QT_TRANSLATE_NOOP("Tessel::CLogSearchInterface", "Log Search"),
    QT_TRANSLATE_NOOP("Tessel::CLogSearchInterface", "Search, view and backup of local and remote logs."),
    "LocalLogSearch.png",
    InitLocalLogResources};
} // namespace

CLogSearchInterface::CLogSearchInterface() : CModuleEntryLooks(kLogSearchInterfaceTexts)
{
    InitLocalLogResources();
}

CLogSearchInterface::~CLogSearchInterface() = default;

void CLogSearchInterface::UpdatePage(CLocalLogWidget& page)
{
    page.UpdateAfterSwitchUser();
}
} // namespace Tessel
