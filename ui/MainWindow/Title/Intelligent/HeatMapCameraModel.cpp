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
    if (!m_setHeatMapAbsent.isEmpty() && index.isValid())
    {
        if (IsAbsentCamera(index))
        {
            if (role == Qt::CheckStateRole)
            {
                return static_cast<int>(Qt::Unchecked);
            }
            if (role == Qt::ToolTipRole)
            {
                return tr("No heat map analysis.");
            }
        }
        else if (role == Qt::CheckStateRole && hasChildren(index))
        {
            const QVariant state = AvailableCheckState(index);
            if (state.isValid())
            {
                return state;
            }
        }
    }
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

Qt::ItemFlags CHeatMapCameraModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = Vistrel::CLogicModel::flags(index);
    return IsAbsentCamera(index) ? base & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable) : base;
}

bool CHeatMapCameraModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || value.toInt() == Qt::Unchecked || m_setHeatMapAbsent.isEmpty())
    {
        return Vistrel::CLogicModel::setData(index, value, role);
    }
    if (IsAbsentCamera(index))
    {
        return false;
    }
    if (!hasChildren(index))
    {
        return Vistrel::CLogicModel::setData(index, value, role);
    }
    for (int row = 0; row < rowCount(index); ++row)
    {
        setData(this->index(row, 0, index), value, role);
    }
    return true;
}

void CHeatMapCameraModel::SetHeatMapAbsent(unsigned int cameraID)
{
    if (m_setHeatMapAbsent.contains(cameraID))
    {
        return;
    }
    m_setHeatMapAbsent.insert(cameraID);
    if (rowCount() == 0)
    {
        return;
    }
    const QModelIndexList nodes =
        match(index(0, 0), StatisticsTree::kCameraIDRole, cameraID, -1, Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& node : nodes)
    {
        if (Vistrel::CLogicModel::data(node, StatisticsTree::kNodeTypeRole).toInt() != StatisticsTree::kCameraNode)
        {
            continue;
        }
        // The unticking tells the groups above; the node itself changes its flags and tip too.
        Vistrel::CLogicModel::setData(node, Qt::Unchecked, Qt::CheckStateRole);
        emit dataChanged(node, node);
    }
}

QVector<unsigned int> CHeatMapCameraModel::CameraIDs() const
{
    QVector<unsigned int> ids;
    if (rowCount() == 0)
    {
        return ids;
    }
    const QModelIndexList nodes = match(index(0, 0), StatisticsTree::kNodeTypeRole, StatisticsTree::kCameraNode, -1,
                                        Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& node : nodes)
    {
        const QVariant id = Vistrel::CLogicModel::data(node, StatisticsTree::kCameraIDRole);
        if (id.isValid())
        {
            ids.append(id.toUInt());
        }
    }
    return ids;
}

bool CHeatMapCameraModel::IsAbsentCamera(const QModelIndex& index) const
{
    if (m_setHeatMapAbsent.isEmpty() || !index.isValid() ||
        Vistrel::CLogicModel::data(index, StatisticsTree::kNodeTypeRole).toInt() != StatisticsTree::kCameraNode)
    {
        return false;
    }
    const QVariant id = Vistrel::CLogicModel::data(index, StatisticsTree::kCameraIDRole);
    return id.isValid() && m_setHeatMapAbsent.contains(id.toUInt());
}

QVariant CHeatMapCameraModel::AvailableCheckState(const QModelIndex& group) const
{
    int available = 0;
    int checked = 0;
    bool partly = false;
    for (int row = 0; row < rowCount(group); ++row)
    {
        const QModelIndex child = index(row, 0, group);
        // A group below without a camera that can be ticked counts as little as such a camera.
        const QVariant value = hasChildren(child)      ? AvailableCheckState(child)
                               : IsAbsentCamera(child) ? QVariant()
                                                       : data(child, Qt::CheckStateRole);
        if (!value.isValid())
        {
            continue;
        }
        const int state = value.toInt();
        ++available;
        checked += state == Qt::Checked ? 1 : 0;
        partly = partly || state == Qt::PartiallyChecked;
    }
    if (available == 0)
    {
        return QVariant();
    }
    if (checked == available)
    {
        return static_cast<int>(Qt::Checked);
    }
    return checked == 0 && !partly ? static_cast<int>(Qt::Unchecked) : static_cast<int>(Qt::PartiallyChecked);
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
