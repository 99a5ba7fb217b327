#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCmpCameraModel.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/CheckedCameraTree.h"

namespace Tessel
{
namespace
{
constexpr int kRoleCheckLimit = 365;
} // namespace

CFaceImageCmpCameraModel::CFaceImageCmpCameraModel(tessel::IGroupManager* manager, QObject* parent)
    : Vistrel::CLogicModel(CheckedCameraTree::NodeParam(), manager, parent, Vistrel::StruResouceOfCameraParam())
{
    InitCameraModel();
}

void CFaceImageCmpCameraModel::InitCameraModel()
{
    CheckedCameraTree::SetAllHeader(*this);
    setHeaderData(0, Qt::Horizontal, 1, kRoleCheckLimit);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceImageCmpCameraModel::OnRowsAboutToBeRemoved);
}

QVariant CFaceImageCmpCameraModel::data(const QModelIndex& index, int role) const
{
    return CheckedCameraTree::ShownData(index, role, Vistrel::CLogicModel::data(index, role));
}

QVector<tessel::ICamera*> CFaceImageCmpCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return CheckedCameraTree::CheckedCameras(*this, parent);
}

bool CFaceImageCmpCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    CheckedCameraTree::AppendCheckedIDs(*this, ids, parent);
    return true;
}

void CFaceImageCmpCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const
{
    CheckedCameraTree::CheckedStructs(*this, out);
}

void CFaceImageCmpCameraModel::ResetCheckState()
{
    CheckedCameraTree::UncheckTopRows(*this);
}

void CFaceImageCmpCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    if (const std::optional<unsigned int> cameraID = CheckedCameraTree::RemovedCameraID(*this, parent, first))
    {
        emit SignalCameraRemoved(*cameraID);
    }
}
} // namespace Tessel
