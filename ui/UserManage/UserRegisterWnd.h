#pragma once

#include "ui/UserManage/BaseWnd.h"

// "Register Administrator": creates the super user of a new installation and logs it in.
class CUserRegisterWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CUserRegisterWnd(QWidget* parent = nullptr);
    ~CUserRegisterWnd() override;

    void ShowLevelInfo(int level);

protected slots:
    void InitFrame() override;
    bool CheckIsValid() override;
    void OnOkBtnClicked() override;
    void OnPasswordTextChanged(const QString& text) override;
};
