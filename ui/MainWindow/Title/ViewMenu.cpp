#include "ui/MainWindow/Title/ViewMenu.h"

namespace Tessel
{
CViewMenu::CViewMenu(CResolutionMenu* resolutionMenu, QWidget* parent)
    : OxelGUIToolkit::CMenu(parent), m_pResolutionMenu(resolutionMenu)
{
    setTitle(tr("&View"));
}

CViewMenu::~CViewMenu() = default;

void CViewMenu::OnMenuShowPage() {}
void CViewMenu::OnShowAuxiliaryScreen() {}
void CViewMenu::OnControlPanelManagerChanged() {}
} // namespace Tessel
