#pragma once
// The "Disk Management" dialog around the disk page.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CDiskConfigWidget;

class CDiskConfigDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDiskConfigDialog(QWidget* parent);
    ~CDiskConfigDialog() override;

    CDiskConfigWidget* GetPanel() const { return m_pPanel; }

private:
    CDiskConfigWidget* m_pPanel;
};
} // namespace Tessel
