#pragma once
// The device page object of a manager plug-in: how the resource-management pages reach the plug-in's device
// page. A plug-in includes this header alone; plug-ins built apart rely on the slot order.

#include <string>

class QAbstractItemModel;
class QModelIndex;
class QWidget;

namespace tessel
{
class IPluginManagerWidget
{
public:
    // The destructor takes the two leading slots.
    virtual ~IPluginManagerWidget() = default;
    // The page the device management page shows for the plug-in's family.
    virtual QWidget* GetPageWidget() = 0;
    // The family's device list, one part of the device-type tree's combined model.
    virtual QAbstractItemModel* GetDeviceModel() = 0;
    // The node chosen in the device-type tree.
    virtual void ShowNode(const QModelIndex* index) = 0;
    // Called after the operator is switched and when the device-type nodes are rebuilt.
    virtual void Refresh() = 0;
    // True, with the device's GUID, when a device is selected on the page; otherwise false with code 1.
    virtual bool GetSelectedDevice(std::string& deviceGuid, int& code) = 0;
};
} // namespace tessel
