#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CFaceCaptureCameraModel::CFaceCaptureCameraModel(tessel::IGroupManager* manager, QObject* parent,
                                                 FaceCaptureModelType type)
    : Vistrel::CLogicModel(InitNodeParam(type), manager, parent, Vistrel::StruResouceOfCameraParam()), m_eType(type)
{
    InitCameraModel();
}

Vistrel::LogicNodeParam CFaceCaptureCameraModel::InitNodeParam(FaceCaptureModelType type)
{
    // Values 1 to 4 shape the tree as the people counting values of the same number.
    return CPeopleCountingCameraModel::InitNodeParam(static_cast<PeopleCountingModelType>(type));
}

QVariant CFaceCaptureCameraModel::CheckLimit(FaceCaptureModelType type)
{
    switch (type)
    {
    case FaceCaptureMutiChannelSingleTime:
    case FaceCaptureMutiGroupSingleTime:
        return 2;
    case FaceCaptureSingleChannelMutiTime:
    case FaceCaptureSingleGroupMutiTime:
        return 1;
    }
    return QVariant();
}

void CFaceCaptureCameraModel::InitCameraModel()
{
    StatisticsTree::InitHeader(*this, CheckLimit(m_eType));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceCaptureCameraModel::OnRowsAboutToBeRemoved);
}

QVector<tessel::ICamera*> CFaceCaptureCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

bool CFaceCaptureCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
    return true;
}

void CFaceCaptureCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

bool CFaceCaptureCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    StatisticsTree::CollectCheckedGroups(*this, &ids, nullptr);
    return true;
}

bool CFaceCaptureCameraModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    StatisticsTree::CollectCheckedGroups(*this, nullptr, &names);
    return true;
}

void CFaceCaptureCameraModel::ResetCheckState()
{
    StatisticsTree::ResetTopLevelChecks(*this);
}

QVariant CFaceCaptureCameraModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

void CFaceCaptureCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
