#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace StatisticsSearch
{
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

Vistrel::CLogicModel* GroupModel()
{
    return OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
}

std::vector<std::string> DeviceGuids(const QVector<tessel::CameraStruct>& cameras)
{
    std::vector<std::string> guids;
    for (const tessel::CameraStruct& camera : cameras)
    {
        if (!camera.strDeviceGUID.empty())
        {
            guids.push_back(camera.strDeviceGUID);
        }
    }
    return guids;
}

bool ForEachCameraOfGroups(const QVector<unsigned int>& groupIDs,
                           const std::function<void(unsigned int groupID, const tessel::ICamera& camera)>& add,
                           std::vector<std::string>& guids)
{
    const Vistrel::CLogicModel* model = GroupModel();
    if (model == nullptr)
    {
        return false;
    }
    for (unsigned int groupID : groupIDs)
    {
        QVector<tessel::ICamera*> cameras;
        model->GetAllCamerasByAreaID(cameras, groupID);
        for (const tessel::ICamera* camera : cameras)
        {
            if (camera == nullptr)
            {
                continue;
            }
            add(groupID, *camera);
            const std::string guid = camera->GetDeviceGUID();
            if (!guid.empty())
            {
                guids.push_back(guid);
            }
        }
    }
    return true;
}

const tessel::ICamera* CameraOfFacade(unsigned int cameraID)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetICameraByID(cameraID) : nullptr;
}

const tessel::ICamera* CameraOfHeatMapModel(unsigned int cameraID)
{
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    return model != nullptr ? model->FindCameraByCameraID(cameraID) : nullptr;
}

void WaitWhile(const std::atomic<bool>& flag)
{
    while (flag)
    {
        OxelGUIToolkit::qWait(kWaitStepMs);
    }
}
} // namespace StatisticsSearch
} // namespace Tessel
