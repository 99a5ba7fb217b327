#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInModel.h"

namespace Tessel
{
CFaceCheckInModel::CFaceCheckInModel(tessel::IGroupManager* groupManager, QObject* parent)
    : CCheckedCameraTreeModel(groupManager, parent)
{
    InitCameraModel();
}

void CFaceCheckInModel::InitCameraModel()
{
    CCheckedCameraTreeModel::InitCameraModel(tr("All"));
}
} // namespace Tessel
