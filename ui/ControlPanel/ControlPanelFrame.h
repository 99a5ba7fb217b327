#pragma once
// The control panel module ("ControlPanel"); its page is the layout's control panel, which the layout keeps.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

namespace Tessel
{
class CControlPanelFrame : public CPlaceholderWidget<tessel::IAbstractWidget>
{
public:
    CControlPanelFrame();

    QWidget* GetOperatorView() override;
};
} // namespace Tessel
