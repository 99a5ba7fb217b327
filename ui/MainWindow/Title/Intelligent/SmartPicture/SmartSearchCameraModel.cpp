#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include "controller/Plugin/ICamera.h"

namespace Tessel
{
namespace
{
constexpr int kRoleNodeType = 657;
constexpr int kRoleCameraID = 676;
constexpr int kRoleCheckLimit = 365;
constexpr int kRoleHeaderCheck = 386;
constexpr int kNodeCamera = 6;
constexpr int kLeftAndVCenter = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kOneCamera = 1;
constexpr int kManyCameras = 128;
constexpr int kTypeCount = 4;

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
} // namespace

CSmartSearchCameraModel::CSmartSearchCameraModel(tessel::IGroupManager* groupManager, QObject* parent,
                                                 Tessel::SmartPictureType type)
    : Vistrel::CLogicModel(NodeParam(), groupManager, parent, Vistrel::StruResouceOfCameraParam()), m_eType(type)
{
    InitCameraModel();
}

void CSmartSearchCameraModel::InitCameraModel()
{
    SetColumnCount(1);
    setHeaderData(0, Qt::Horizontal, Vistrel::CLogicModel::tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, kLeftAndVCenter, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kRoleHeaderCheck);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CSmartSearchCameraModel::OnRowsAboutToBeRemoved);
}

template <class Visit> void CSmartSearchCameraModel::WalkChecked(const QModelIndex& parent, Visit&& visit) const
{
    for (int row = 0; row < rowCount(parent); ++row)
    {
        const QModelIndex item = index(row, 0, parent);
        if (data(item, Qt::CheckStateRole).toInt() == Qt::Unchecked)
        {
            continue;
        }
        if (data(item, kRoleNodeType).toInt() == kNodeCamera)
        {
            visit(item);
        }
        WalkChecked(item, visit);
    }
}

QVector<tessel::ICamera*> CSmartSearchCameraModel::GetCheckedCameras(const QModelIndex& parent) const
{
    QVector<tessel::ICamera*> cameras;
    WalkChecked(parent,
                [&](const QModelIndex& item)
                {
                    if (tessel::ICamera* camera = FindCameraByCameraIndex(item))
                    {
                        cameras.append(camera);
                    }
                });
    return cameras;
}

bool CSmartSearchCameraModel::GetCheckedCameraIDs(QVector<unsigned int>& ids, const QModelIndex& parent) const
{
    WalkChecked(parent, [&](const QModelIndex& item) { ids.append(data(item, kRoleCameraID).toUInt()); });
    return true;
}

bool CSmartSearchCameraModel::GetCheckedCameraStructs(QVector<tessel::CameraStruct>& out) const
{
    out.clear();
    for (const tessel::ICamera* camera : GetCheckedCameras(QModelIndex()))
    {
        out.append(camera->ToStruct());
    }
    return true;
}

void CSmartSearchCameraModel::ResetCheckState()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CSmartSearchCameraModel::IsSupportMultiChannelSearch(bool support)
{
    m_bMultiChannel = support;
    int limit = kOneCamera;
    if (support)
    {
        if (m_eType == SmartPictureFace || m_eType == SmartPictureHuman || m_eType == kTypeCount)
        {
            limit = kManyCameras;
        }
        else if (m_eType != SmartPictureBehavior && m_eType != SmartPictureVehicle)
        {
            return;
        }
    }
    setHeaderData(0, Qt::Horizontal, limit, kRoleCheckLimit);
}

QVariant CSmartSearchCameraModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = Vistrel::CLogicModel::data(index, role);
    if (role == Qt::CheckStateRole && index.isValid() && !value.isValid())
    {
        return static_cast<int>(Qt::Unchecked);
    }
    return value;
}

void CSmartSearchCameraModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int /*last*/)
{
    const QModelIndex item = index(first, 0, parent);
    if (data(item, kRoleNodeType).toInt() != kNodeCamera)
    {
        return;
    }
    bool valid = false;
    const unsigned int cameraID = data(item, kRoleCameraID).toUInt(&valid);
    if (valid)
    {
        emit SignalCameraRemoved(cameraID);
    }
}
} // namespace Tessel
