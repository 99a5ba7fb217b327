#include "ui/MainWindow/Title/SystemSwitchingMenu.h"

namespace Tessel
{
CSystemSwitchingMenu::CSystemSwitchingMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&System Switching"));
}

CSystemSwitchingMenu::~CSystemSwitchingMenu() = default;

void CSystemSwitchingMenu::OnOpenVideoSystem() {}
void CSystemSwitchingMenu::OnOpenAccessControlSystem() {}
void CSystemSwitchingMenu::OnShowTipAfterGuide() {}
} // namespace Tessel
