#pragma once

#include <QtWidgets/QWidget>

namespace Ui
{
class UserLoginWidget;
}

struct CParam;

// Glue between the shared login form and a login object; never shown.
class CAbstractUserLoginMgr : public QWidget
{
    Q_OBJECT

public:
    CAbstractUserLoginMgr(Ui::UserLoginWidget& form, QWidget* owner);
    ~CAbstractUserLoginMgr() override;

    virtual void Init() = 0;
    virtual bool Login() = 0;
    virtual bool Switch() = 0;

protected:
    // The record of a login with the typed name and the digest of the typed password.
    static CParam MakeParam(const QString& name, const QString& password);
    // Stores the automatic-login choice after a successful login; logged only on a real change.
    void StoreAutoLoginChoice();

    Ui::UserLoginWidget& m_form;
    QWidget* m_pOwner;
};
