#include "ui/MainWindow/Title/MainWindowTitle.h"

namespace Tessel
{
CMainWindowTitle::CMainWindowTitle(QWidget* parent) : CWindowTitle(parent) {}

CMainWindowTitle::~CMainWindowTitle() = default;

// The menus that follow the system come with the title's menus.
void CMainWindowTitle::ChangeToSystem(IClientMainWindowAPI::SystemType /*systemType*/) {}
} // namespace Tessel
