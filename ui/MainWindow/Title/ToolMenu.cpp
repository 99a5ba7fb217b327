#include "ui/MainWindow/Title/ToolMenu.h"

namespace Tessel
{
CToolMenu::CToolMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&Tools"));
}

CToolMenu::~CToolMenu() = default;

void CToolMenu::OnMenuShowPage() {}
void CToolMenu::OnBroadCast() {}
void CToolMenu::OnMenuDeviceSetalarm() {}
void CToolMenu::OnMenuIOControl() {}
void CToolMenu::OnMenuOpenPlayer() {}
void CToolMenu::OnQueueShow() {}
void CToolMenu::OnOpenSoftKeyboard() {}
void CToolMenu::OnMenuWiper() {}
void CToolMenu::OnMenuSyic() {}
void CToolMenu::OnAbstractPlayBack() {}
void CToolMenu::OnMenuLocalLogExportTool() {}
void CToolMenu::OnMenuLocalLogImportTool() {}
void CToolMenu::OnMenu1VS1Cmp() {}
} // namespace Tessel
