#include "ui/resources/GroupMgr.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/AbstractAreaModel.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kAreaIDRole = 666;
constexpr int kCameraIDRole = 676;
constexpr int kAreaNode = 1;
constexpr int kCameraNode = 6;

tessel::CUserConfig* Users()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}
} // namespace

CGroupMgr::CGroupMgr()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    m_pGroupModel = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (m_pGroupModel)
    {
        connect(m_pGroupModel, &QAbstractItemModel::rowsInserted, this, &CGroupMgr::OnGroupInsert);
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CGroupMgr::OnGroupRemove);
    }
}

CGroupMgr::~CGroupMgr() = default;

Vistrel::CLogicModel* CGroupMgr::GetEncodeGroupMgrModel() const
{
    return m_pGroupModel.data();
}

void CGroupMgr::GetAllCamera(std::vector<tessel::ICamera*>& cameras) const
{
    cameras.clear();
    if (!m_pGroupModel)
    {
        return;
    }
    std::vector<Vistrel::CAbstractAreaModel> areas;
    m_pGroupModel->GetAllAreaModels(areas);
    QVector<tessel::ICamera*> all;
    for (const Vistrel::CAbstractAreaModel& area : areas)
    {
        m_pGroupModel->GetAllCamerasByAreaID(all, static_cast<unsigned int>(area.GetAreaID()));
    }
    cameras.assign(all.begin(), all.end());
}

void CGroupMgr::GetAllCameraID(std::vector<unsigned int>& cameraIDs) const
{
    cameraIDs.clear();
    std::vector<tessel::ICamera*> cameras;
    GetAllCamera(cameras);
    for (const tessel::ICamera* camera : cameras)
    {
        if (camera != nullptr)
        {
            cameraIDs.push_back(camera->GetCameraID());
        }
    }
}

void CGroupMgr::OnGroupInsert(const QModelIndex& parent, int first, int last)
{
    // Every row of one insertion: a group may receive several cameras at once.
    for (int row = first; row <= last && m_pGroupModel; ++row)
    {
        GrantRow(m_pGroupModel->index(row, 0, parent));
    }
}

void CGroupMgr::GrantRow(const QModelIndex& row) const
{
    const QVariant node = row.data(kNodeTypeRole);
    tessel::CUserConfig* users = Users();
    if (!row.isValid() || !node.isValid() || users == nullptr)
    {
        return;
    }
    if (node.toInt() == kAreaNode)
    {
        QVector<tessel::ICamera*> cameras;
        m_pGroupModel->GetAllCamerasByAreaID(cameras, row.data(kAreaIDRole).toUInt());
        for (const tessel::ICamera* camera : cameras)
        {
            if (camera != nullptr)
            {
                users->AddCameraID(static_cast<int>(camera->GetCameraID()));
            }
        }
    }
    else if (node.toInt() == kCameraNode)
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        const tessel::ICamera* camera =
            facade != nullptr ? facade->GetICameraByID(row.data(kCameraIDRole).toUInt()) : nullptr;
        if (camera != nullptr)
        {
            users->AddCameraID(static_cast<int>(camera->GetCameraID()));
        }
    }
}

void CGroupMgr::OnGroupRemove(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last && m_pGroupModel; ++row)
    {
        const QModelIndex index = m_pGroupModel->index(row, 0, parent);
        const int node = index.data(kNodeTypeRole).toInt();
        if (node == kCameraNode)
        {
            RevokeCameraRow(index);
        }
        else if (node == kAreaNode)
        {
            // The area's rows go with it, and no removal is reported for them.
            for (int child = 0; child < m_pGroupModel->rowCount(index); ++child)
            {
                const QModelIndex camera = m_pGroupModel->index(child, 0, index);
                if (camera.data(kNodeTypeRole).toInt() == kCameraNode)
                {
                    RevokeCameraRow(camera);
                }
            }
        }
    }
}

void CGroupMgr::RevokeCameraRow(const QModelIndex& row) const
{
    const QVariant cameraID = row.data(kCameraIDRole);
    tessel::CUserConfig* users = Users();
    if (!cameraID.isValid() || users == nullptr)
    {
        return;
    }
    // The facade no longer finds a deleted camera, so the resource tree decides; a camera that moved stays there.
    if (!Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindCameraByID(cameraID.toUInt()))
    {
        users->RemoveCameraID(cameraID.toInt());
    }
}
