#pragma once
// The face capture page in a dialog of its own, with a close button.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CFaceCaptureWidget;

class CFaceCaptureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceCaptureDialog(QWidget* parent = nullptr);

    CFaceCaptureWidget* GetPage() const { return m_pPage; }

public slots:
    void OnClose();

private:
    CFaceCaptureWidget* m_pPage;
};
} // namespace Tessel
