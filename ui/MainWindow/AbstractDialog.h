#pragma once
// A module entry that opens as a dialog instead of a tab.

#include "ui/MainWindow/AbstractWidget.h"

namespace Tessel
{
class CAbstractDialog : public tessel::IAbstractWidget
{
public:
    // Shows the module's dialog with that parent; returns when the dialog has ended.
    virtual void ShowDialog(QWidget* parent) = 0;
};
} // namespace Tessel
