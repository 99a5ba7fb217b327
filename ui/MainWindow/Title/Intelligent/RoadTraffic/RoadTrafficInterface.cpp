#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kRoadTrafficInterfaceTexts = {
    "CRoadTrafficInterface",
    "RoadTraffic",
    QT_TRANSLATE_NOOP("CRoadTrafficInterface", "Road Traffic"),
    QT_TRANSLATE_NOOP("CRoadTrafficInterface", "Road Traffic Data Statistics."),
    "RoadTraffic.png",
    InitRoadTrafficResources};
} // namespace

CRoadTrafficInterface::CRoadTrafficInterface() : CPageModuleEntry(kRoadTrafficInterfaceTexts) {}

QWidget* CRoadTrafficInterface::MakePage() const
{
    return new CRoadTrafficDlg;
}
} // namespace Tessel
