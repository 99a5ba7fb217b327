#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/CheckedCameraTree.h"

#include <PluginAPI/Plugin/ICamera.h>

namespace Tessel
{
namespace
{
constexpr int kRoleCheckLimit = 365;
constexpr int kOneCamera = 1;
constexpr int kManyCameras = 128;
constexpr int kTypeCount = 4;
} // namespace

CSmartSearchCameraModel::CSmartSearchCameraModel(tessel::IGroupManager* groupManager, QObject* parent,
                                                 Tessel::SmartPictureType type)
    : Vistrel::CLogicModel(CheckedCameraTree::NodeParam(), groupManager, parent, Vistrel::StruResouceOfCameraParam()), m_eType(type)
{
    InitCameraModel();
}

void CSmartSearchCameraModel::InitCameraModel()
{
    CheckedCameraTree::SetAllHeader(*this);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CSmartSearchCameraModel::OnRowsAboutToBeRemoved);
}

QVector<tessel::ICamera*> CSmartSearchCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    return CheckedCameraTree::CheckedCameras(*this, parent);
}

bool CSmartSearchCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    CheckedCameraTree::AppendCheckedIDs(*this, ids, parent);
    return true;
}

bool CSmartSearchCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const
{
    CheckedCameraTree::CheckedStructs(*this, out);
    return true;
}

void CSmartSearchCameraModel::ResetCheckState()
{
    CheckedCameraTree::UncheckTopRows(*this);
}

void CSmartSearchCameraModel::IsSupportMultiChannelSearch(bool support)
{
    m_bMultiChannel = support;
    int limit = kOneCamera;
    if (support)
    {
        if (m_eType == SMART_PICTURE_FACE || m_eType == SMART_PICTURE_HUMAN || m_eType == kTypeCount)
        {
            limit = kManyCameras;
        }
        else if (m_eType != SMART_PICTURE_BEHAVIOR && m_eType != SMART_PICTURE_VEHICLE)
        {
            return;
        }
    }
    setHeaderData(0, Qt::Horizontal, limit, kRoleCheckLimit);
}

QVariant CSmartSearchCameraModel::data(const QModelIndex& index, int role) const
{
    return CheckedCameraTree::ShownData(index, role, Vistrel::CLogicModel::data(index, role));
}

void CSmartSearchCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    if (const std::optional<unsigned int> cameraID = CheckedCameraTree::RemovedCameraID(*this, parent, first))
    {
        emit SignalCameraRemoved(*cameraID);
    }
}
} // namespace Tessel
