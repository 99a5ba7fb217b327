#include "ui/ControlPanel/ControlPanelFrame.h"

#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
CControlPanelFrame::CControlPanelFrame() : CPlaceholderWidget("ControlPanel") {}

QWidget* CControlPanelFrame::GetOperatorView()
{
    IClientControlPanelAPI* panel =
        OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientControlPanelAPI();
    return panel != nullptr ? panel->GetControlPanelWidget() : nullptr;
}
} // namespace Tessel
