#pragma once

#include "ui/UserManage/UserLoginWnd.h"

// Replaces the logged-in user; titled "Login" like the login window.
class CUserSwitchWnd : public CUserLoginWnd
{
    Q_OBJECT

public:
    explicit CUserSwitchWnd(QWidget* parent = nullptr);
    ~CUserSwitchWnd() override;

protected slots:
    void OnOkBtnClicked() override;
};
