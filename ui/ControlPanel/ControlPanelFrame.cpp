/*
 * Presents the control panel of the current layout as a module page. Each call that needs the
 * panel fetches it from the layout manager and passes the request on, so no pointer to it is
 * stored here. The names and the tab and menu looks come from the text table handed to the base
 * class.
 */
#include "ui/ControlPanel/ControlPanelFrame.h"

#include "ui/ControlPanel/ControlPanelResources.h"
#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
// May return null, so each caller tests the result. Keep it a fresh lookup: a stored pointer could
// outlive the layout it came from.
IClientControlPanelAPI* ControlPanel()
{
    return OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientControlPanelAPI();
}

const SModuleEntryTexts kControlPanelFrameTexts = {"CControlPanelFrame", "ControlPanel",
                                                   QT_TRANSLATE_NOOP("CControlPanelFrame", "ControlPanel"),
                                                   // Not read: the entry answers no description.
                                                   nullptr, "ControlPanel.png", InitControlPanelResources};
} // namespace

CControlPanelFrame::CControlPanelFrame() : CModuleEntryLooks(kControlPanelFrameTexts) {}

QString CControlPanelFrame::GetPanelDescription() const
{
    return QString();
}

QPixmap CControlPanelFrame::GetPanelIcon() const
{
    return QPixmap();
}

QWidget* CControlPanelFrame::GetOperatorView()
{
    IClientControlPanelAPI* panel = ControlPanel();
    // Null when there is no panel, so the caller must be ready for a module without a page.
    return panel != nullptr ? panel->GetControlPanelWidget() : nullptr;
}

void CControlPanelFrame::InitUi()
{
    if (IClientControlPanelAPI* panel = ControlPanel())
    {
        panel->InitControlPanel();
    }
}

void CControlPanelFrame::Close()
{
    // Without a panel there is nothing to release, and closing does nothing.
    if (IClientControlPanelAPI* panel = ControlPanel())
    {
        panel->ReleaseControlPanel();
    }
}
} // namespace Tessel
