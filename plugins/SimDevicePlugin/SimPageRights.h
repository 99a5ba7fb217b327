#pragma once
// The right a device page's managing actions need, asked of the UI data controller for the logged-in user: the
// buttons follow it, and each action asks again where it runs, as the user may have changed meanwhile. Without
// the controller nobody holds it.

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

class QWidget;

namespace SimDevice
{
// In the controller's numbering: managing the maker's own devices, and the cloud service's devices.
constexpr int kNorvDeviceManageRight = 300;
constexpr int kQueltDeviceManageRight = 311;

inline bool HoldsManageRight(int right, QWidget* page, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return controller != nullptr && controller->CheckOtherOperRight(right, page, way);
}
} // namespace SimDevice
