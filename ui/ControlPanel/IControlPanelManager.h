#pragma once
// What the control panel frame asks of the control panel manager.

namespace Tessel
{
class IControlPanelManager
{
public:
    virtual ~IControlPanelManager() = default;
};
} // namespace Tessel
