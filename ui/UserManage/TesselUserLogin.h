#pragma once

#include "ui/UserManage/UserLogin.h"

// Login, switch, automatic login and unlock against the client's own user store.
class CTesselUserLogin : public CUserLogin
{
    Q_OBJECT

public:
    explicit CTesselUserLogin(QObject* parent = nullptr);
    ~CTesselUserLogin() override;

    bool Login(CParam& param) override;
    bool Switch(CParam& param) override;
    bool AutoLogin() override;
    bool UnLock(CParam& param) override;
};
