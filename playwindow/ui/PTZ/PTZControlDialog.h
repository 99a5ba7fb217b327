#pragma once
// The small "PTZ" dialog an event page opens to steer the camera whose rule it edits. The page binds the
// camera through the public panel and enables it; the close button ends the panel's PTZ work and only hides
// the dialog, which the page keeps for the next opening.

#include <OxelGUIToolkit/BaseDialog.h>

class CPTZControlWnd;

class CPTZControlDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CPTZControlDialog(QWidget* parent);
    ~CPTZControlDialog() override;

    // A child of the dialog's set-up widget.
    CPTZControlWnd* m_pPtzControlWnd = nullptr;

public Q_SLOTS:
    void OnClickedCloseBtn();
};
