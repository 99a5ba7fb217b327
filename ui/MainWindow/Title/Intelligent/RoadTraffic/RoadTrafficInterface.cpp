#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Icon(const char* path)
{
    InitRoadTrafficResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace

CRoadTrafficInterface::~CRoadTrafficInterface()
{
    delete m_pPage;
    m_pPage = nullptr;
}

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

QPixmap CRoadTrafficInterface::GetPanelIcon() const
{
    return Icon(":/Tessel/ControlPanel/Images/ControlPanel/RoadTraffic.png");
}

QString CRoadTrafficInterface::GetTabName() const
{
    return tr("Road Traffic");
}

QPixmap CRoadTrafficInterface::GetTabIcon() const
{
    return Icon(":/Tessel/Navigate/Images/Public/Component/Navigate/RoadTraffic.png");
}

QString CRoadTrafficInterface::GetMenuName() const
{
    return tr("Road Traffic");
}

QPixmap CRoadTrafficInterface::GetMenuIcon() const
{
    return Icon(":/Tessel/Menu/Images/System/Menu/RoadTraffic.png");
}

QWidget* CRoadTrafficInterface::GetOperatorView()
{
    return m_pPage;
}

void CRoadTrafficInterface::InitUi()
{
    if (m_pPage == nullptr)
    {
        m_pPage = new CRoadTrafficDlg();
    }
}
} // namespace Tessel
