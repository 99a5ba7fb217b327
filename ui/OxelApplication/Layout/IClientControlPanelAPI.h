#pragma once
// The view of the control panel module.

class QWidget;

namespace Tessel
{
class IControlPanelManager;

class IClientControlPanelAPI
{
public:
    virtual ~IClientControlPanelAPI() = default;
    virtual QWidget* GetControlPanelWidget() = 0;
    virtual void InitControlPanel() = 0;
    virtual void ReleaseControlPanel() = 0;
    virtual void SetControlPanelManager(IControlPanelManager* manager) = 0;
};
} // namespace Tessel
