#include "ui/EventManagement/EventLiveViewControllerPlugin.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

CEventLiveViewControllerPlugin::~CEventLiveViewControllerPlugin() = default;

tessel::ICamera* CEventLiveViewControllerPlugin::ConverIdToPointer(unsigned int cameraID) const
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return nullptr;
    }
    Vistrel::CLogicModel* model = facade->GetEncodeGroupMgrModel();
    return model != nullptr ? model->FindCameraByCameraID(cameraID) : nullptr;
}
