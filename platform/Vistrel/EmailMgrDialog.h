#pragma once
// The message queue of the UI data controller: the e-mails waiting to be sent. Least form: the titled dialog.

#include <OxelGUIToolkit/BaseDialog.h>

class CEmailMgrDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CEmailMgrDialog(QWidget* parent = nullptr);
    ~CEmailMgrDialog() override;
};
