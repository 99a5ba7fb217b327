#pragma once
// "Edit Function": one check box per switchable operation module, pre-ticked with what the control panel shows
// now. A confirmed change writes the modules' switches into the client configuration and has the control panel
// and the view menu lay out again before the dialog closes. Run modally.

#include "ui/ControlPanel/ControlPanelManager.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CEditFunctionWidget;
}

namespace Tessel
{
class CEditFunctionWidget : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CEditFunctionWidget(QWidget* parent = nullptr);
    ~CEditFunctionWidget() override;

    // The opening state from the control panel manager, and the boxes ticked from it.
    void Init();
    // Whether any box differs from the opening state.
    bool IsChanged() const;
    // Writes the switches in their fixed order; true when every write succeeded. A failed write stops nothing.
    bool SetCheckStateToConfig();

    Ui::CEditFunctionWidget& Form() const { return *m_pUi; }

signals:
    void SignalEditCommonFunction();

public slots:
    void OnEditCommonFunction();

private:
    void ApplyVisibility();
    // A module this client has no entry of is offered as unavailable: ticked, it would never show.
    void ApplyAvailability();

    std::unique_ptr<Ui::CEditFunctionWidget> m_pUi;
    CControlPanelManager::ShowPanelType m_openState;
};
} // namespace Tessel
