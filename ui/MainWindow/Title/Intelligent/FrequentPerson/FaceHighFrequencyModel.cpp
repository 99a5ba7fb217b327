#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyModel.h"

namespace Tessel
{
CFaceHighFrequencyModel::CFaceHighFrequencyModel(tessel::IGroupManager* groupManager, QObject* parent)
    : CCheckedCameraTreeModel(groupManager, parent)
{
    InitCameraModel();
}

void CFaceHighFrequencyModel::InitCameraModel()
{
    CCheckedCameraTreeModel::InitCameraModel(tr("All"));
}
} // namespace Tessel
