#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficResources.h"

namespace Tessel
{
QString CRoadTrafficInterface::GetFrameID() const
{
    return QStringLiteral("RoadTraffic");
}

QString CRoadTrafficInterface::GetPanelName() const
{
    return tr("Road Traffic");
}

QString CRoadTrafficInterface::GetPanelDescription() const
{
    return tr("Road Traffic Data Statistics.");
}

const char* CRoadTrafficInterface::PictureFile() const
{
    return "RoadTraffic.png";
}

void CRoadTrafficInterface::LoadPictures() const
{
    InitRoadTrafficResources();
}

QWidget* CRoadTrafficInterface::MakePage() const
{
    return new CRoadTrafficDlg;
}
} // namespace Tessel
