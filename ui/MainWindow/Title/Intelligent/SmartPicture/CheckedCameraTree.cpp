#include "ui/MainWindow/Title/Intelligent/SmartPicture/CheckedCameraTree.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Vistrel/LogicModel.h>

namespace Tessel::CheckedCameraTree
{
namespace
{
constexpr int kRoleNodeType = 657;
constexpr int kRoleCameraID = 676;
constexpr int kRoleHeaderCheck = 386;
constexpr int kNodeCamera = 6;
constexpr int kLeftAndVCenter = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

Vistrel::LogicNodeParam NodeParam()
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.strGroupSuffix = QString();
    param.bResourceFolder = false;
    param.bCamera = true;
    return param;
}

void WalkChecked(const Vistrel::CLogicModel& model, const QModelIndex& parent,
                 const std::function<void(const QModelIndex&)>& visit)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        const QModelIndex item = model.index(row, 0, parent);
        if (model.data(item, Qt::CheckStateRole).toInt() == Qt::Unchecked)
        {
            continue;
        }
        if (model.data(item, kRoleNodeType).toInt() == kNodeCamera)
        {
            visit(item);
        }
        WalkChecked(model, item, visit);
    }
}

QVector<tessel::ICamera*> CheckedCameras(const Vistrel::CLogicModel& model, const QModelIndex& parent)
{
    QVector<tessel::ICamera*> cameras;
    WalkChecked(model, parent,
                [&](const QModelIndex& item)
                {
                    if (tessel::ICamera* camera = model.FindCameraByCameraIndex(item))
                    {
                        cameras.append(camera);
                    }
                });
    return cameras;
}

void AppendCheckedIDs(const Vistrel::CLogicModel& model, QVector<unsigned int>& ids, const QModelIndex& parent)
{
    WalkChecked(model, parent, [&](const QModelIndex& item) { ids.append(model.data(item, kRoleCameraID).toUInt()); });
}

void CheckedStructs(const Vistrel::CLogicModel& model, QVector<tessel::CameraStruct>& out)
{
    out.clear();
    for (const tessel::ICamera* camera : CheckedCameras(model, QModelIndex()))
    {
        out.append(camera->ToStruct());
    }
}

void UncheckTopRows(Vistrel::CLogicModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        model.setData(model.index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

void SetAllHeader(Vistrel::CLogicModel& model)
{
    model.SetColumnCount(1);
    model.setHeaderData(0, Qt::Horizontal, Vistrel::CLogicModel::tr("All"), Qt::DisplayRole);
    model.setHeaderData(0, Qt::Horizontal, kLeftAndVCenter, Qt::TextAlignmentRole);
    model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, kRoleHeaderCheck);
}

QVariant ShownData(const QModelIndex& index, int role, const QVariant& value)
{
    if (role == Qt::CheckStateRole && index.isValid() && !value.isValid())
    {
        return static_cast<int>(Qt::Unchecked);
    }
    return value;
}

std::optional<unsigned int> RemovedCameraID(const Vistrel::CLogicModel& model, const QModelIndex& parent, int first)
{
    const QModelIndex item = model.index(first, 0, parent);
    if (model.data(item, kRoleNodeType).toInt() != kNodeCamera)
    {
        return std::nullopt;
    }
    bool valid = false;
    const unsigned int cameraID = model.data(item, kRoleCameraID).toUInt(&valid);
    if (!valid)
    {
        return std::nullopt;
    }
    return cameraID;
}
} // namespace Tessel::CheckedCameraTree
