#pragma once
// What the control panel frame asks of the control panel manager.

namespace Tessel
{
class IControlPanelManager
{
public:
    // The two panels of the control panel; a fixed base type, as callers may hand any number.
    enum ViewType : int
    {
        OperationView = 0,  // "Operation and control"
        ManagementView = 1, // "Maintenance and management"
    };

    virtual ~IControlPanelManager() = default;
};
} // namespace Tessel
