#pragma once
// The system options module ("SystemOption"): a dialog, never a tab.

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/PlaceholderWidget.h"

namespace Tessel
{
class CSystemOptionInterface : public CPlaceholderWidget<CAbstractDialog>
{
public:
    CSystemOptionInterface();

    // Runs the system options dialog modally on its first page.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
