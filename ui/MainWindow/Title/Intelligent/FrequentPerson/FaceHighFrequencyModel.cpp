#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"

#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include "controller/Plugin/ICamera.h"

namespace Tessel
{
CFaceHighFrequencyModel::CFaceHighFrequencyModel(tessel::IGroupManager* groupManager, QObject* parent)
    : Vistrel::CLogicModel(InitNodeParam(), groupManager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

Vistrel::LogicNodeParam CFaceHighFrequencyModel::InitNodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}

void CFaceHighFrequencyModel::InitCameraModel()
{
    StatisticsTree::InitHeader(*this, kCheckLimit);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceHighFrequencyModel::OnRowsAboutToBeRemoved);
}

QVariant CFaceHighFrequencyModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

QVector<tessel::ICamera*> CFaceHighFrequencyModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

void CFaceHighFrequencyModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
}

void CFaceHighFrequencyModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

void CFaceHighFrequencyModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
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

void CFaceHighFrequencyModel::GetCheckedGroupNames(QList<QString>& names) const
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

void CFaceHighFrequencyModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CFaceHighFrequencyModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
