/*
 * Builds the tree of groups, cameras and queue regions and reports which rows are ticked.
 * Construction hands the base model its node settings and the region rows, then publishes the tick
 * limit and hooks row removal. The camera and group getters leave the walk to the StatisticsTree
 * helpers, while the region getter walks the three levels itself and yields the records a search
 * takes. No ticks are cached in this class, so a getter reflects the tree at the moment of the
 * call.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
namespace
{
Vistrel::LogicNodeParam NodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}
} // namespace

CWaitInLineCameraModel::CWaitInLineCameraModel(tessel::IGroupManager* manager, QObject* parent,
                                               unsigned int maxChecked)
    : Vistrel::CLogicModel(NodeParam(), manager, parent, GetRegionParam())
{
    InitCameraModel(maxChecked);
}

// Static because the constructor calls it while the base class is not built yet. It pairs a shown
// text with a number, from ("Region 1", 1) to ("Region 3", 3), and GetCheckedRegionStructs later
// reads that number back through kRegionRole.
Vistrel::StruResouceOfCameraParam CWaitInLineCameraModel::GetRegionParam()
{
    Vistrel::StruResouceOfCameraParam param;
    param.bExtraRows = true;
    param.bReserved = false;
    for (int number = 1; number <= kRegionCount; ++number)
    {
        param.listResource.append(qMakePair(tr("Region %1").arg(number), QVariant(number)));
    }
    return param;
}

void CWaitInLineCameraModel::InitCameraModel(unsigned int maxChecked)
{
    SetColumnCount(1);
    // The signal fires before the rows go, so the slot can still look up the camera behind them.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CWaitInLineCameraModel::OnRowsAboutToBeRemoved);
    setHeaderData(0, Qt::Horizontal, QVariant::fromValue(maxChecked), StatisticsTree::kCheckLimitRole);
}

QVariant CWaitInLineCameraModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

Qt::ItemFlags CWaitInLineCameraModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Vistrel::CLogicModel::flags(index);
    if (index.isValid())
    {
        // Added on top of the base flags because NodeParam() leaves bCheckable off.
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVector<tessel::ICamera*> CWaitInLineCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    // The helper fills cameras or IDs; null marks the output that is not wanted.
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

void CWaitInLineCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
}

void CWaitInLineCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

// Regions are read in row order, so a camera with Region 1 and Region 3 ticked gives regionIDs {1,
// 3}.
void CWaitInLineCameraModel::GetCheckedRegionStructs(std::vector<WaitInLineCameraRegion>& regions) const
{
    for (int group = 0; group < rowCount(); ++group)
    {
        const QModelIndex groupIndex = index(group, 0);
        for (int row = 0; row < rowCount(groupIndex); ++row)
        {
            const QModelIndex cameraIndex = index(row, 0, groupIndex);
            std::vector<int> ids;
            for (int region = 0; region < rowCount(cameraIndex); ++region)
            {
                const QModelIndex regionIndex = index(region, 0, cameraIndex);
                // A partial tick has the value 1 and does not count; Qt::Checked is 2.
                if (data(regionIndex, Qt::CheckStateRole).toUInt() == Qt::Checked)
                {
                    ids.push_back(static_cast<int>(data(regionIndex, kRegionRole).toUInt()));
                }
            }
            if (ids.empty())
            {
                continue;
            }
            // A row whose camera cannot be found is left out, even with ticked regions.
            if (const tessel::ICamera* camera = FindCameraByCameraIndex(cameraIndex))
            {
                regions.push_back({camera->GetUserID(), camera->GetChannelNo(), camera->GetCameraName(), ids});
            }
        }
    }
}

void CWaitInLineCameraModel::ResetCheckState()
{
    StatisticsTree::ResetTopLevelChecks(*this);
}

void CWaitInLineCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    StatisticsTree::CollectCheckedGroups(*this, &ids, nullptr);
}

void CWaitInLineCameraModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    StatisticsTree::CollectCheckedGroups(*this, nullptr, &names);
}

void CWaitInLineCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}

void CWaitInLineCameraModel::OnRowsAboutToBeInserted(const QModelIndex&, int, int) {}
} // namespace Tessel
