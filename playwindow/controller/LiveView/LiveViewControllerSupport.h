#pragma once
// What the live-view controller's sources share: the UI singletons and the menu updates.

#include <QtCore/QString>

#include <initializer_list>

class CLiveViewMenuMgr;
class CPublicClientController;
class QWidget;

namespace Vistrel
{
class CInformationMgr;
}
namespace tessel
{
class IAbstractDevice;
class ICamera;
struct AbstractNorvDeviceStruct;
} // namespace tessel

namespace LiveViewSupport
{
// Null while no facade is held.
CPublicClientController* Facade();
Vistrel::CInformationMgr* Information();
// The camera's name from the device's encoding; empty for none.
QString CameraName(const tessel::ICamera* camera);
// Nothing without a menu.
void SetEnabled(CLiveViewMenuMgr* menu, std::initializer_list<int> types, bool enabled);
void SetVisible(CLiveViewMenuMgr* menu, std::initializer_list<int> types, bool visible);
void ShowLastError(QWidget* parent, const QString& errorText, const tessel::ICamera* camera, const QString& message);
// True for one of the maker's devices, whose own record then fills `record` (when not null).
bool IsMakerDevice(tessel::IAbstractDevice* device, tessel::AbstractNorvDeviceStruct* record);
} // namespace LiveViewSupport
