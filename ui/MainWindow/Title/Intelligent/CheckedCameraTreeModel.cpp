#include "ui/MainWindow/Title/Intelligent/CheckedCameraTreeModel.h"

#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CCheckedCameraTreeModel::CCheckedCameraTreeModel(tessel::IGroupManager* groupManager, QObject* parent)
    : Vistrel::CLogicModel(InitNodeParam(), groupManager, parent, Vistrel::StruResouceOfCameraParam())
{
}

Vistrel::LogicNodeParam CCheckedCameraTreeModel::InitNodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}

void CCheckedCameraTreeModel::InitCameraModel(const QString& all)
{
    StatisticsTree::InitHeader(*this, kCheckLimit);
    setHeaderData(0, Qt::Horizontal, all, Qt::EditRole);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CCheckedCameraTreeModel::OnRowsAboutToBeRemoved);
}

QVariant CCheckedCameraTreeModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

QVector<tessel::ICamera*> CCheckedCameraTreeModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

void CCheckedCameraTreeModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
}

void CCheckedCameraTreeModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

void CCheckedCameraTreeModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex node = index(row, 0);
        if (data(node, Qt::CheckStateRole).toBool() &&
            data(node, StatisticsTree::kNodeTypeRole).toInt() == StatisticsTree::kGroupNode)
        {
            ids.append(data(node, StatisticsTree::kGroupIDRole).toUInt());
        }
    }
}

void CCheckedCameraTreeModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex node = index(row, 0);
        if (data(node, Qt::CheckStateRole).toBool() &&
            data(node, StatisticsTree::kNodeTypeRole).toInt() == StatisticsTree::kGroupNode)
        {
            names.append(data(node, Qt::DisplayRole).toString());
        }
    }
}

void CCheckedCameraTreeModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CCheckedCameraTreeModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
