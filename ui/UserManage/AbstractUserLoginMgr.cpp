#include "ui/UserManage/AbstractUserLoginMgr.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/UserLogin.h"
#include "ui_UserLoginWidget.h"
#include <PluginAPI/Local/OperationLogStruct.h>

#include <Tamber/Singleton.h>

CAbstractUserLoginMgr::CAbstractUserLoginMgr(Ui::UserLoginWidget& form, QWidget* owner)
    : QWidget(nullptr), m_form(form), m_pOwner(owner)
{
}

CAbstractUserLoginMgr::~CAbstractUserLoginMgr() = default;

CParam CAbstractUserLoginMgr::MakeParam(const QString& name, const QString& password)
{
    CParam param;
    param.strUserName = name;
    param.strPassword = CUserLogin::PasswordDigest(password);
    param.iReserved = -1;
    return param;
}

void CAbstractUserLoginMgr::StoreAutoLoginChoice()
{
    tessel::CSystemConfig* settings = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    const bool checked = m_form.m_pChkAutoLogin->isChecked();
    if (settings == nullptr || checked == settings->IsEnableAutoLogin())
    {
        return;
    }
    CUserLogin::WriteOtherLog(tessel::OperationLogStruct::LOCAL_PARAM_CONFIG);
    settings->SetEnableAutoLogin(checked);
    settings->Save();
}
