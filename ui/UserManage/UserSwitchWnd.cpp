#include "ui/UserManage/UserSwitchWnd.h"

#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

CUserSwitchWnd::CUserSwitchWnd(QWidget* parent) : CUserLoginWnd(parent)
{
    m_pUi->pUserComboBox->setFocus();
}

CUserSwitchWnd::~CUserSwitchWnd() = default;

void CUserSwitchWnd::OnOkBtnClicked()
{
    if (!CheckIsValid())
    {
        return;
    }
    m_pLoginMgr->SetParent(this);
    if (m_pLoginMgr->Switch())
    {
        accept();
    }
}
