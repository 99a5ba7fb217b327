#pragma once
// Restores the default password of a device found by discovery, after the operator enters its security code.
// The caller owns the record and keeps it alive while the dialog runs.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CPelorComebackDlg;
}

namespace Tessel
{
struct tagPelorDeviceInfoV20;
}

class CPelorComebackDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CPelorComebackDlg(QWidget* parent, Tessel::tagPelorDeviceInfoV20* record);
    ~CPelorComebackDlg() override;

public slots:
    void OnComebackinfo();

private:
    std::unique_ptr<Ui::CPelorComebackDlg> m_pUi;
    Tessel::tagPelorDeviceInfoV20* m_pRecord;
};
