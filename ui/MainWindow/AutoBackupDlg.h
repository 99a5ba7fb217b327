#pragma once
// The "Auto Backup" dialog around the settings form: confirm applies the form, which closes the dialog once
// stored. The system menu makes it once and shows it again after InitData.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CAutoBackupWidget;

class CAutoBackupDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAutoBackupDlg(QWidget* parent = nullptr);
    ~CAutoBackupDlg() override;

    void InitData();
    CAutoBackupWidget* GetAutoBackupWidget() const { return m_pWidget; }

private:
    CAutoBackupWidget* m_pWidget = nullptr;
};
} // namespace Tessel
