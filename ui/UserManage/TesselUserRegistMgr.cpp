/*
 * Turns the login form into a registration form: Init hides the user list and leaves the name
 * edit, and Login hands the name and password to the registration object. The auto-login choice is
 * stored only after registration succeeds.
 */
#include "ui/UserManage/TesselUserRegistMgr.h"

#include "logical/System/SystemManager.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/TesselRegist.h"
#include "ui_UserLoginWidget.h"

#include <Tamber/Singleton.h>

CTesselUserRegistMgr::CTesselUserRegistMgr(Ui::UserLoginWidget& form, QWidget* owner)
    : CAbstractUserLoginMgr(form, owner), m_pRegist(new CTesselRegist(nullptr))
{
}

CTesselUserRegistMgr::~CTesselUserRegistMgr()
{
    delete m_pRegist;
}

void CTesselUserRegistMgr::Init()
{
    // removeWidget only takes a widget out of the layout; it stays a child of its parent, so it
    // has to be hidden as well.
    m_form.gridLayout->removeWidget(m_form.m_pLabelName);
    m_form.m_pLabelName->hide();
    m_form.gridLayout->removeWidget(m_form.pUserComboBox);
    m_form.pUserComboBox->hide();
    m_form.m_pLabelPwd->setText(tr("Password:"));
    m_form.m_pLabelPwd->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_form.m_pEditUserName->raise();
}

bool CTesselUserRegistMgr::Login()
{
    const QString name = m_form.m_pEditUserName->text();
    if (Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig() == nullptr)
    {
        return false;
    }
    CParam param = MakeParam(name, m_form.pPassword->text());
    if (!m_pRegist->Regist(param))
    {
        return false;
    }
    StoreAutoLoginChoice();
    return true;
}

bool CTesselUserRegistMgr::Switch()
{
    return true;
}
