#include "ui/resources/GroupMgr.h"

#include "controller/Plugin/ICamera.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/AbstractAreaModel.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

Vistrel::CLogicModel* CGroupMgr::GetEncodeGroupMgrModel() const
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller == nullptr ? nullptr : controller->GetEncodeGroupMgrModel();
}

void CGroupMgr::GetAllCamera(std::vector<tessel::ICamera*>& cameras) const
{
    cameras.clear();
    Vistrel::CLogicModel* model = GetEncodeGroupMgrModel();
    if (model == nullptr)
    {
        return;
    }
    std::vector<Vistrel::CAbstractAreaModel> areas;
    model->GetAllAreaModels(areas);
    for (const Vistrel::CAbstractAreaModel& area : areas)
    {
        if (area.GetAreaID() == Vistrel::CAbstractAreaModel::kNoArea)
        {
            continue;
        }
        QVector<tessel::ICamera*> ofArea;
        model->GetAllCamerasByAreaID(ofArea, static_cast<unsigned int>(area.GetAreaID()));
        cameras.insert(cameras.end(), ofArea.begin(), ofArea.end());
    }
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
