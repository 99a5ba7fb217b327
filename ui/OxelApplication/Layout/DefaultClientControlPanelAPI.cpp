#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"

#include "ui/ControlPanel/PanelFrame.h"

namespace Tessel
{
CDefaultClientControlPanelAPI* CDefaultClientControlPanelAPI::Instance()
{
    static CDefaultClientControlPanelAPI instance;
    return &instance;
}

CDefaultClientControlPanelAPI::CDefaultClientControlPanelAPI() : m_pPanelFrame(new CPanelFrame()) {}

QWidget* CDefaultClientControlPanelAPI::GetControlPanelWidget()
{
    return m_pPanelFrame;
}

void CDefaultClientControlPanelAPI::InitControlPanel() {}

void CDefaultClientControlPanelAPI::ReleaseControlPanel()
{
    delete m_pPanelFrame;
    m_pPanelFrame = nullptr;
}

void CDefaultClientControlPanelAPI::RenewFrameForTests()
{
    CDefaultClientControlPanelAPI* api = Instance();
    if (api->m_pPanelFrame == nullptr)
    {
        api->m_pPanelFrame = new CPanelFrame();
    }
}

void CDefaultClientControlPanelAPI::SetControlPanelManager(IControlPanelManager* manager)
{
    if (m_pPanelFrame != nullptr)
    {
        m_pPanelFrame->SetControlPanelManager(manager);
    }
}
} // namespace Tessel
