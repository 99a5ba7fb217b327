#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
CPeopleCountingCameraModel::CPeopleCountingCameraModel(tessel::IGroupManager* manager, QObject* parent,
                                                       PeopleCountingModelType type)
    : Vistrel::CLogicModel(InitNodeParam(type), manager, parent, Vistrel::StruResouceOfCameraParam()), m_eType(type)
{
    InitCameraModel();
}

Vistrel::LogicNodeParam CPeopleCountingCameraModel::InitNodeParam(PeopleCountingModelType type)
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = type != MutiGroupSingleTime && type != SingleGroupMutiTime;
    return param;
}

QVariant CPeopleCountingCameraModel::CheckLimit(PeopleCountingModelType type)
{
    switch (type)
    {
    case MutiChannelSingleTime:
    case MutiGroupSingleTime:
        return 2;
    case SingleChannelMutiTime:
    case SingleGroupMutiTime:
    case SingleChannelSingleTime:
        return 1;
    }
    return QVariant();
}

void CPeopleCountingCameraModel::InitCameraModel()
{
    StatisticsTree::InitHeader(*this, CheckLimit(m_eType));
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CPeopleCountingCameraModel::OnRowsAboutToBeRemoved);
}

QVector<tessel::ICamera*> CPeopleCountingCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    StatisticsTree::CollectCheckedCameras(*this, parent, &cameras, nullptr);
    return cameras;
}

bool CPeopleCountingCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    StatisticsTree::CollectCheckedCameras(*this, parent, nullptr, &ids);
    return true;
}

void CPeopleCountingCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& cameras) const
{
    cameras.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        cameras.append(camera->ToStruct());
    }
}

bool CPeopleCountingCameraModel::GetCheckedGroupIDs(QVector<unsigned int>& ids) const
{
    ids.clear();
    StatisticsTree::CollectCheckedGroups(*this, &ids, nullptr);
    return true;
}

bool CPeopleCountingCameraModel::GetCheckedGroupNames(QList<QString>& names) const
{
    names.clear();
    StatisticsTree::CollectCheckedGroups(*this, nullptr, &names);
    return true;
}

void CPeopleCountingCameraModel::ResetCheckState()
{
    StatisticsTree::ResetTopLevelChecks(*this);
}

QVariant CPeopleCountingCameraModel::data(const QModelIndex& index, int role) const
{
    return StatisticsTree::CheckStateOrZero(Vistrel::CLogicModel::data(index, role), role);
}

void CPeopleCountingCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    unsigned int id = 0;
    if (StatisticsTree::RemovedCameraID(*this, parent, first, id))
    {
        emit SignalCameraRemoved(id);
    }
}
} // namespace Tessel
