#include "ui/MainWindow/Title/SystemMenu.h"

namespace Tessel
{
CSystemMenu::CSystemMenu(QAction* lockAction, QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&System"));
    if (lockAction != nullptr)
    {
        addAction(lockAction);
    }
}

CSystemMenu::~CSystemMenu() = default;

void CSystemMenu::OnSynTask() {}
void CSystemMenu::OnSwitchUser() {}
void CSystemMenu::OnImportConfigFile() {}
void CSystemMenu::OnExportConfigFile() {}
void CSystemMenu::OnRestoreDefaultPara() {}
void CSystemMenu::OnImportDataFromACSClient() {}
void CSystemMenu::OnExportDataToVideoWallClient() {}
void CSystemMenu::OnDoorControl(unsigned int, int, bool) {}
void CSystemMenu::OnShowError(bool) {}
void CSystemMenu::OnAutoBackParamsConfig() {}
void CSystemMenu::OnAutoBackupPathInvalid(QString) {}
} // namespace Tessel
