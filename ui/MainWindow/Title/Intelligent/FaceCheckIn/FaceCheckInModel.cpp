#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleORVIXModel.h"

#include "controller/Plugin/ICamera.h"

namespace Tessel
{
CFaceCheckInModel::CFaceCheckInModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(CVehicleORVIXModel::InitNodeParam(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    StatisticsTree::InitHeader(*this, kCheckLimit);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
}

void CFaceCheckInModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    QVector<tessel::ICamera*> checked;
    StatisticsTree::CollectCheckedCameras(*this, QModelIndex(), &checked, nullptr);
    for (const tessel::ICamera* camera : checked)
    {
        cameras.append(camera->ToStruct());
    }
}

void CFaceCheckInModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

QVariant CFaceCheckInModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}
} // namespace Tessel
