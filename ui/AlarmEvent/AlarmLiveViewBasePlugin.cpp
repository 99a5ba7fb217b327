#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
tessel::ICamera* CAlarmLiveViewBasePlugin::ConverIdToPointer(unsigned int cameraID) const
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    Vistrel::CLogicModel* model = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    return model != nullptr ? model->FindCameraByCameraID(cameraID) : nullptr;
}
} // namespace Tessel
