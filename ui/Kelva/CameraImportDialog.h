#pragma once
// The "Camera Import" dialog around the recorder channel panel.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CCameraImportWidget;

class CCameraImportDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCameraImportDialog(QWidget* parent);
    ~CCameraImportDialog() override;

    CCameraImportWidget* GetPanel() const { return m_pPanel; }

private:
    CCameraImportWidget* m_pPanel;
};
} // namespace Tessel
