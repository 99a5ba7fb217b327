#pragma once
// The "One VS One Face Compare" module: a dialog module. Its dialog is the one the tool menu opens, through the
// same function, so both doors open the same window. Its tab and menu show the control panel's picture.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
// A new comparison window with that parent and title, run modally and destroyed on return.
void RunFaceImageCompare(QWidget* parent);
// Makes the comparison's pictures available; safe to call more than once.
void InitFaceImageCompareResources();

class CFaceImageCompareInterface : public CDialogModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CFaceImageCompareInterface)

public:
    CFaceImageCompareInterface();
    ~CFaceImageCompareInterface() override;

    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
