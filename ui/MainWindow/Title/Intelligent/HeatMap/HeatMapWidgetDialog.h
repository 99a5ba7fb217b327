#pragma once
// The heat map page in a fixed-size dialog.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CHeatMapWidget;

class CHeatMapWidgetDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CHeatMapWidgetDialog(QWidget* parent = nullptr);

    CHeatMapWidget* GetWidget() const { return m_pWidget; }

public slots:
    void OnClose();

private:
    CHeatMapWidget* m_pWidget;
};
} // namespace Tessel
