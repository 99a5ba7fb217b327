#pragma once
// What the maker-device manager plug-in offers the UI beside its plug-in interface: device management views
// for chosen device categories. The plug-in registers its API with the facade
// (CPublicClientController::SetNorvDeviceManagerPluginAPI) while it is loaded.

#include <QtCore/QList>

class QWidget;

namespace Vistrel
{
class IDeviceManageView
{
public:
    // The view's widget to embed, or null.
    virtual QWidget* GetWidget() = 0;
    // Fills the view; called once, after its widget has been placed.
    virtual void Start() = 0;

protected:
    virtual ~IDeviceManageView() = default;
};

class INorvDeviceManagerPluginAPI
{
public:
    // A new view of the devices of these categories (tessel::Device::DeviceCategory values), or null. The
    // meaning of `mode` belongs to the plug-in.
    virtual IDeviceManageView* CreateDeviceManageView(const QList<int>& categories, int mode) = 0;
    // Takes back and destroys a view this API created.
    virtual void ReleaseDeviceManageView(IDeviceManageView* view) = 0;

protected:
    virtual ~INorvDeviceManagerPluginAPI() = default;
};
} // namespace Vistrel
