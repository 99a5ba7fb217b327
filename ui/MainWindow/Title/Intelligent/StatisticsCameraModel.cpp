#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
namespace StatisticsTree
{
void InitHeader(Vistrel::CLogicModel& model, const QVariant& limit)
{
    model.SetColumnCount(1);
    model.setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("CHeatMapCameraModel", "All"), Qt::EditRole);
    model.setHeaderData(0, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
    model.setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, kHeaderFlagRole);
    if (limit.isValid())
    {
        model.setHeaderData(0, Qt::Horizontal, limit, kCheckLimitRole);
    }
}

void CollectCheckedCameras(const Vistrel::CLogicModel& model, const QModelIndex& parent,
                           QVector<tessel::ICamera*>* cameras, QVector<unsigned int>* ids)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        const QModelIndex node = model.index(row, 0, parent);
        if (model.data(node, Qt::CheckStateRole).toInt() == Qt::Unchecked)
        {
            continue;
        }
        if (model.data(node, kNodeTypeRole).toInt() == kCameraNode)
        {
            if (cameras != nullptr)
            {
                if (tessel::ICamera* camera = model.FindCameraByCameraIndex(node))
                {
                    cameras->append(camera);
                }
            }
            if (ids != nullptr)
            {
                ids->append(model.data(node, kCameraIDRole).toUInt());
            }
        }
        CollectCheckedCameras(model, node, cameras, ids);
    }
}

QVariant CheckStateOrZero(const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && !value.isValid())
    {
        return 0;
    }
    return value;
}

bool RemovedCameraID(const Vistrel::CLogicModel& model, const QModelIndex& parent, int first, unsigned int& id)
{
    const QModelIndex node = model.index(first, 0, parent);
    const QVariant cameraID = model.data(node, kCameraIDRole);
    if (model.data(node, kNodeTypeRole).toInt() != kCameraNode || !cameraID.isValid())
    {
        return false;
    }
    id = cameraID.toUInt();
    return true;
}

bool RemovedRowsHoldCamera(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last,
                           unsigned int cameraID)
{
    QList<QModelIndex> pending;
    for (int row = first; row <= last; ++row)
    {
        pending.append(model.index(row, 0, parent));
    }
    while (!pending.isEmpty())
    {
        const QModelIndex node = pending.takeFirst();
        if (!node.isValid())
        {
            continue;
        }
        const QVariant id = node.data(kCameraIDRole);
        if (node.data(kNodeTypeRole).toInt() == kCameraNode && id.isValid() && id.toUInt() == cameraID)
        {
            return true;
        }
        for (int row = 0; row < model.rowCount(node); ++row)
        {
            pending.append(model.index(row, 0, node));
        }
    }
    return false;
}

void CollectCheckedGroups(const Vistrel::CLogicModel& model, QVector<unsigned int>* ids, QList<QString>* names)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex node = model.index(row, 0);
        if (model.data(node, Qt::CheckStateRole).toInt() != Qt::Unchecked &&
            model.data(node, kNodeTypeRole).toInt() == kGroupNode)
        {
            if (ids != nullptr)
            {
                ids->append(model.data(node, kGroupIDRole).toUInt());
            }
            if (names != nullptr)
            {
                names->append(model.data(node, Qt::DisplayRole).toString());
            }
        }
    }
}

void ResetTopLevelChecks(Vistrel::CLogicModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        model.setData(model.index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}
} // namespace StatisticsTree
} // namespace Tessel
