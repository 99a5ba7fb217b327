#pragma once

#include "ui/UserManage/AbstractUserLoginMgr.h"

class CTesselUserLogin;

// Login and switch with the form's user list and password.
class CUserLoginMgr : public CAbstractUserLoginMgr
{
    Q_OBJECT

public:
    CUserLoginMgr(Ui::UserLoginWidget& form, QWidget* owner);
    ~CUserLoginMgr() override;

    void Init() override;
    bool Login() override;
    bool Switch() override;

    void SetParent(QWidget* parent);
    void LoadTesselParams();
    void LoadNVRParams();
    bool AutoLogin();

private:
    CTesselUserLogin* m_pLogin;
};
