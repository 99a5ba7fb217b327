#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

namespace Tessel
{
CRoadTrafficCameraModel::CRoadTrafficCameraModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(CHeatMapCameraModel::NodeParam(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

void CRoadTrafficCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CRoadTrafficCameraModel::OnRowsAboutToBeRemoved);
}

void CRoadTrafficCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
