#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
namespace
{
constexpr int kRoleNodeKind = 657;
constexpr int kRoleGroupID = 666;
constexpr int kRoleCameraID = 676;
constexpr int kRoleCheckBoxes = 386;
constexpr int kRoleCheckLimit = 365;
constexpr int kNodeGroup = 1;
constexpr int kNodeCamera = 6;
constexpr int kCheckLimit = 1024;

Vistrel::LogicNodeParam CheckableGroups()
{
    // The header's role 386 turns the boxes on; the base model takes that from its node parameter.
    Vistrel::LogicNodeParam param;
    param.bCheckable = true;
    return param;
}
} // namespace

CAlarmFilterCameraModel::CAlarmFilterCameraModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(CheckableGroups(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

void CAlarmFilterCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
    setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kRoleCheckBoxes);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CAlarmFilterCameraModel::OnRowsAboutToBeRemoved);
    setHeaderData(0, Qt::Horizontal, kCheckLimit, kRoleCheckLimit);
}

Qt::ItemFlags CAlarmFilterCameraModel::flags(const QModelIndex& index) const
{
    return Vistrel::CLogicModel::flags(index) & ~Qt::ItemIsUserCheckable;
}

QVariant CAlarmFilterCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = Vistrel::CLogicModel::data(index, role);
    if (role == Qt::CheckStateRole && !value.isValid())
    {
        return static_cast<int>(Qt::Unchecked);
    }
    return value;
}

template <class Visit> void CAlarmFilterCameraModel::ForCheckedCameras(const QModelIndex& parent, Visit&& visit) const
{
    for (int row = 0; row < rowCount(parent); ++row)
    {
        const QModelIndex child = index(row, 0, parent);
        // Checked and partly checked both count; an unchecked row hides everything below it.
        if (data(child, Qt::CheckStateRole).toInt() == Qt::Unchecked)
        {
            continue;
        }
        if (data(child, kRoleNodeKind).toInt() == kNodeCamera)
        {
            visit(child);
        }
        ForCheckedCameras(child, visit);
    }
}

QVector<tessel::ICamera*> CAlarmFilterCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    ForCheckedCameras(parent,
                      [&](const QModelIndex& row)
                      {
                          tessel::ICamera* camera = FindCameraByCameraIndex(row);
                          if (camera != nullptr)
                          {
                              cameras.append(camera);
                          }
                      });
    return cameras;
}

void CAlarmFilterCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& out, const QModelIndex& parent) const
{
    ForCheckedCameras(parent, [&](const QModelIndex& row) { out.append(data(row, kRoleCameraID).toUInt()); });
}

void CAlarmFilterCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const
{
    out.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras())
    {
        out.append(camera->ToStruct());
    }
}

void CAlarmFilterCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& out) const
{
    out.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex group = index(row, 0);
        if (data(group, Qt::CheckStateRole).toInt() != Qt::Unchecked &&
            data(group, kRoleNodeKind).toInt() == kNodeGroup)
        {
            out.append(data(group, kRoleGroupID).toUInt());
        }
    }
}

void CAlarmFilterCameraModel::GetCheckedGroupNames(QList<QString>& out) const
{
    out.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex group = index(row, 0);
        if (data(group, Qt::CheckStateRole).toInt() != Qt::Unchecked &&
            data(group, kRoleNodeKind).toInt() == kNodeGroup)
        {
            out.append(data(group, Qt::DisplayRole).toString());
        }
    }
}

void CAlarmFilterCameraModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    }
}

void CAlarmFilterCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int)
{
    // The window that owns the filter watches removals itself, row by row; here only the first row tells.
    const QModelIndex row = index(first, 0, parent);
    const QVariant id = data(row, kRoleCameraID);
    if (data(row, kRoleNodeKind).toInt() == kNodeCamera && id.isValid())
    {
        emit SignalCameraRemoved(id.toUInt());
    }
}
} // namespace Tessel
