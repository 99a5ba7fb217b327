#pragma once

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui
{
class GetPasswordUi;
}

// "Retrieve Password": shows a code for technical support and copies it.
class CGetPasswordDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CGetPasswordDialog(QWidget* parent = nullptr);
    ~CGetPasswordDialog() override;

    void SetEncryptCode(const QString& code);

private slots:
    void OnCopyBtnClicked();

private:
    Ui::GetPasswordUi* m_pUi;
};
