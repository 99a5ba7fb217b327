#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleORVIXModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CVehicleORVIXModel::CVehicleORVIXModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(InitNodeParam(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

Vistrel::LogicNodeParam CVehicleORVIXModel::InitNodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.strGroupSuffix.clear();
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}

void CVehicleORVIXModel::InitCameraModel()
{
    StatisticsTree::InitHeader(*this, kCheckLimit);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CVehicleORVIXModel::OnRowsAboutToBeRemoved);
}

QVector<tessel::ICamera*> CVehicleORVIXModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

bool CVehicleORVIXModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
    return true;
}

void CVehicleORVIXModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

void CVehicleORVIXModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

QVariant CVehicleORVIXModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

bool CVehicleORVIXModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex node = index(row, 0);
        if (data(node, Qt::CheckStateRole).toInt() != Qt::Unchecked &&
            data(node, StatisticsTree::kNodeTypeRole).toInt() == StatisticsTree::kGroupNode)
        {
            ids.append(data(node, StatisticsTree::kGroupIDRole).toUInt());
        }
    }
    return true;
}

bool CVehicleORVIXModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex node = index(row, 0);
        if (data(node, Qt::CheckStateRole).toInt() != Qt::Unchecked &&
            data(node, StatisticsTree::kNodeTypeRole).toInt() == StatisticsTree::kGroupNode)
        {
            names.append(data(node, Qt::DisplayRole).toString());
        }
    }
    return true;
}

void CVehicleORVIXModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int /*iEnd*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, miParent, iStart, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
