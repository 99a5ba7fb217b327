#pragma once
// The control panel module ("ControlPanel"): its page is the control panel of the layout in use, which the layout
// keeps; closing the module releases it.

#include "ui/MainWindow/ModuleEntry.h"

namespace Tessel
{
class CControlPanelFrame : public CModuleEntryLooks<CIdleModuleInterface>
{
public:
    CControlPanelFrame();

    // The control panel is no tile of its own: no description, no tile picture.
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;
    void Close() override;
};
} // namespace Tessel
