#pragma once
// The one-to-one face picture comparison window. For now an empty titled dialog: the opener sets its title,
// runs InitUI, runs it modally and destroys it; the picture panes and the device comparison come later.

#include <OxelGUIToolkit/BaseDialog.h>

class CFaceImageCompare : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CFaceImageCompare(QWidget* parent = nullptr);
    ~CFaceImageCompare() override;

    // Builds the parts that need the window in place; nothing yet.
    void InitUI();
};
