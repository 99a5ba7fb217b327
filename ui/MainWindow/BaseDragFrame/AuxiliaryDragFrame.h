#pragma once
// A top-level frame of its own, opened for tabs dragged out of every tab bar. It closes, and is deleted,
// when its last tab is closed or dragged away.

#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"

#include <OxelGUIToolkit/WidgetSizeFactory.h>

namespace Tessel
{
class CAuxiliaryWindowTitle;

class CAuxiliaryDragFrame : public CBaseDragFrame, public OxelGUIToolkit::CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CAuxiliaryDragFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuxiliaryDragFrame() override;

    bool CanCloseTab(unsigned int index) const override;
    void CloseTab(unsigned int index) override;
    void UpdateTabDragEnable() override;

private slots:
    void OnWindowTitleClicked();

private:
    CAuxiliaryWindowTitle* m_pAuxiliaryWindowTitle;
};
} // namespace Tessel
