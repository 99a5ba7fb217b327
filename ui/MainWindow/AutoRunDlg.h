#pragma once
// The "AutoRun Configuration" dialog: the auto-run choice and an operating-system log-in (name and password)
// that can be edited but is not kept.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CAutoRunDialog;
}

class CAutoRunDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum AutoRunState : int
    {
        AutoRunSet = 0,
        AutoRunNotSet = 1,
    };
    enum AutoLoginOSState
    {
        AutoLoginOSSet = 0,
        AutoLoginOSNotSet = 1,
    };

    explicit CAutoRunDlg(QWidget* parent = nullptr);
    ~CAutoRunDlg() override;

    void SetViewAutoRunState(AutoRunState state);
    void SetViewAutoLoginOSState(AutoLoginOSState state, QString& userName, QString& password);
    // Partly checked counts as set.
    AutoRunState GetViewAutoRunState() const;
    AutoLoginOSState GetViewAutoLoginOSState() const;
    QString GetSysUserName() const;
    QString GetSysPassword() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnAutoLoginOSCheckBoxStateChange(int state);

private:
    void SetOSEditsEnabled(bool enabled);

    std::unique_ptr<Ui::CAutoRunDialog> m_pUi;
};
