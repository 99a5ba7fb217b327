#pragma once
// The system options module ("SystemOption"): a dialog, never a tab.

#include "ui/MainWindow/ModuleEntry.h"

namespace Tessel
{
class CSystemOptionInterface : public CDialogModuleEntry
{
public:
    CSystemOptionInterface();
    ~CSystemOptionInterface() override;

    // Restarts the daily time synchronisation for an operator who may run it.
    void UpdateAfterSwitchUser() override;

    // Runs the system options dialog modally on its first page.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
