#pragma once

#include "ui/UserManage/AbstractUserLoginMgr.h"

class CTesselRegist;

// Registration of the first administrator with the form's name and password.
class CTesselUserRegistMgr : public CAbstractUserLoginMgr
{
    Q_OBJECT

public:
    CTesselUserRegistMgr(Ui::UserLoginWidget& form, QWidget* owner);
    ~CTesselUserRegistMgr() override;

    void Init() override;
    bool Login() override;
    bool Switch() override;

private:
    CTesselRegist* m_pRegist;
};
