#pragma once
// The built-in control panel view: a panel frame made on first request.

#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"

namespace Tessel
{
class CPanelFrame;

class CDefaultClientControlPanelAPI : public IClientControlPanelAPI
{
public:
    static CDefaultClientControlPanelAPI* Instance();

    QWidget* GetControlPanelWidget() override;
    void InitControlPanel() override;
    void ReleaseControlPanel() override;
    void SetControlPanelManager(IControlPanelManager* manager) override;

    // For tests, whose cases share one process: a new frame after a release, as the process had at its start.
    static void RenewFrameForTests();

private:
    CDefaultClientControlPanelAPI();

    CPanelFrame* m_pPanelFrame;
};
} // namespace Tessel
