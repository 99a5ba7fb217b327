#pragma once
// The View menu: the resolution menu's window sizes, the operation modules and the plug-ins' auxiliary screens;
// rebuilt whenever the control panel's make-up changes.

#include <OxelGUIToolkit/Menu.h>

namespace Tessel
{
class CResolutionMenu;

class CViewMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    CViewMenu(CResolutionMenu* resolutionMenu, QWidget* parent);
    ~CViewMenu() override;

private slots:
    void OnMenuShowPage();
    void OnShowAuxiliaryScreen();
    void OnControlPanelManagerChanged();

private:
    CResolutionMenu* m_pResolutionMenu = nullptr;
};
} // namespace Tessel
