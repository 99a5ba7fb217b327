#pragma once

#include "ui/UserManage/BaseWnd.h"

// "Login": logs a user of the local store in.
class CUserLoginWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CUserLoginWnd(QWidget* parent = nullptr);
    CUserLoginWnd(bool flag, QWidget* parent);
    ~CUserLoginWnd() override;

    // Logs the last user in again without showing the window.
    bool AutoLogin();

protected slots:
    void InitFrame() override;
    bool CheckIsValid() override;
    void OnOkBtnClicked() override;
    void OnFindPassword();

private:
    bool m_bFlag = false;
};
