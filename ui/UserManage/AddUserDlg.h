#pragma once
// The user fields of the user dialog: role list, validators, strength bars and validation (CBaseAddUserDlg),
// creating a user (CAddUserDlg) and changing one (CModifyUserDlg). A password field holding the marker of 16
// form feeds means: keep the stored password.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>

namespace Ui
{
class CUserConfigWidget;
}

namespace tessel
{
class CUser;
}

class QComboBox;
class QLabel;
class QLineEdit;

class CBaseAddUserDlg : public QObject
{
    Q_OBJECT

public:
    CBaseAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent);
    ~CBaseAddUserDlg() override;

    virtual void LoadUserRoles();
    virtual tessel::CUser* GetCurrentConfigUser() = 0;
    virtual void SetUpStateByPms() = 0;

    bool CheckValid() const;
    bool HasRegistered() const;
    void ShowLevelInfo(int level);
    // The marker as the password fields show it.
    QString UnchangedPasswordText() const;
    // The stored password value of a typed password (the login digest).
    static std::string PasswordDigest(const QString& password);

public slots:
    virtual bool OnChangedUserInfo() = 0;
    void OnCancelClicked();
    void OnTextChanged(const QString& strText);

protected:
    void ShowFieldMessage(QLineEdit* field, const QString& text) const;
    void ShowNotice(const QString& text) const;
    int SelectedRole() const;

    QComboBox* m_pUserType;
    QLineEdit* m_pUserName;
    QLineEdit* m_pOriginPassword;
    QLineEdit* m_pPassword;
    QLineEdit* m_pVerifyPassword;
    QLabel* m_pLevel[3];
    char* m_pUnchanged; // 16 form feeds and a terminating zero
};

class CAddUserDlg : public CBaseAddUserDlg
{
    Q_OBJECT

public:
    CAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent);

    tessel::CUser* GetCurrentConfigUser() override { return m_pUser; }
    void SetUpStateByPms() override;

public slots:
    bool OnChangedUserInfo() override;

private:
    tessel::CUser* m_pUser = nullptr;
};

class CModifyUserDlg : public CBaseAddUserDlg
{
    Q_OBJECT

public:
    CModifyUserDlg(tessel::CUser* user, Ui::CUserConfigWidget& form, QObject* parent);

    void SetUpStateByPms() override;

public slots:
    tessel::CUser* GetCurrentConfigUser() override { return m_pUser; }
    bool OnChangedUserInfo() override;
    void OnPasswordFocusIn();
    void OnPasswordFocusOut();

private:
    tessel::CUser* m_pUser;
};
