#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
Vistrel::LogicNodeParam CHeatMapCameraModel::NodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}

CHeatMapCameraModel::CHeatMapCameraModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(NodeParam(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

void CHeatMapCameraModel::InitCameraModel()
{
    StatisticsTree::InitHeader(*this, kCheckLimit);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CHeatMapCameraModel::OnRowsAboutToBeRemoved);
}

QVector<tessel::ICamera*> CHeatMapCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

bool CHeatMapCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
    return true;
}

void CHeatMapCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

void CHeatMapCameraModel::ResetCheckState()
{
    StatisticsTree::ResetTopLevelChecks(*this);
}

QVariant CHeatMapCameraModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

void CHeatMapCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
