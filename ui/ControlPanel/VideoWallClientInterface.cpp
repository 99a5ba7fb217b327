#include "ui/ControlPanel/VideoWallClientInterface.h"

#include "logical/ProcessComm/VideoWallProcessCommMgr.h"

namespace Tessel
{
QString CVideoWallClientInterface::GetFrameID() const
{
    return QStringLiteral("VideoWall Client");
}

QString CVideoWallClientInterface::GetPanelName() const
{
    return tr("VideoWall Client");
}

QString CVideoWallClientInterface::GetPanelDescription() const
{
    return tr("All VideoWall Client Operation, include VideoWallClinet Manager,Alarm,Event Manager");
}

void CVideoWallClientInterface::ShowDialog(QWidget* /*parent*/)
{
    (void)Tamber::CSingleton<CVideoWallProcessCommMgr>::Instance()->CreateVideoWallProcess();
}
} // namespace Tessel
