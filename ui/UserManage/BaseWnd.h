#pragma once

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui
{
class UserLoginWidget;
}

class CTesselUserRegistMgr;
class CUserLoginMgr;
class QLineEdit;

// The shared window of login, registration and user switch over one form.
class CBaseWnd : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CBaseWnd(QWidget* parent = nullptr);
    ~CBaseWnd() override;

protected slots:
    virtual void InitFrame() = 0;
    virtual bool CheckIsValid() = 0;
    virtual void OnOkBtnClicked() = 0;
    virtual void OnPasswordTextChanged(const QString& text);

    void OnCancelBtnClicked();
    void OnCurrentUserChanged(int index);
    void OnUserTextChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Return in the user list confirms too: its inline completion would take the key for itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A refusal at the field that caused it.
    static void ShowFieldMessage(QWidget* field, const QString& text);

    Ui::UserLoginWidget* m_pUi;
    CTesselUserRegistMgr* m_pRegistMgr = nullptr;
    CUserLoginMgr* m_pLoginMgr = nullptr;

private:
    void LoadUserLoginMgr();
};
