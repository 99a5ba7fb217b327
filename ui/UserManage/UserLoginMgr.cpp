#include "ui/UserManage/UserLoginMgr.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/OxelApplication/StartUpObject.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/TesselUserLogin.h"
#include "ui_UserLoginWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <vector>

namespace
{
tessel::CSystemManager* SystemManager()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance();
}
} // namespace

CUserLoginMgr::CUserLoginMgr(Ui::UserLoginWidget& form, QWidget* owner)
    : CAbstractUserLoginMgr(form, owner), m_pLogin(new CTesselUserLogin(nullptr))
{
}

CUserLoginMgr::~CUserLoginMgr()
{
    delete m_pLogin;
}

void CUserLoginMgr::Init()
{
    m_form.m_pLabelTip->setText(QString());
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form.pVerPasswordLabel), static_cast<QWidget*>(m_form.pVerPassword),
          static_cast<QWidget*>(m_form.m_pLabelAdminName), static_cast<QWidget*>(m_form.m_pEditUserName)})
    {
        m_form.gridLayout->removeWidget(widget);
        widget->hide();
    }
    m_form.m_pLabelLevel1->hide();
    m_form.m_pLabelLevel2->hide();
    m_form.m_pLabelLevel3->hide();
    m_form.pUserComboBox->clear();
    m_form.pUserComboBox->setFocus();
    LoadTesselParams();
}

bool CUserLoginMgr::Login()
{
    const QString name = m_form.pUserComboBox->currentText();
    if (SystemManager()->GetSystemConfig() == nullptr)
    {
        m_form.pPassword->clear();
        return false;
    }
    CParam param = MakeParam(name, m_form.pPassword->text());
    if (!m_pLogin->Login(param))
    {
        m_form.pPassword->clear();
        return false;
    }
    StoreAutoLoginChoice();
    return true;
}

bool CUserLoginMgr::Switch()
{
    const QString name = m_form.pUserComboBox->currentText();
    if (SystemManager()->GetSystemConfig() == nullptr)
    {
        return false;
    }
    CParam param = MakeParam(name, m_form.pPassword->text());
    if (!m_pLogin->Switch(param))
    {
        return false;
    }
    StoreAutoLoginChoice();
    return true;
}

void CUserLoginMgr::SetParent(QWidget* parent)
{
    m_pLogin->SetParentWidget(parent);
}

void CUserLoginMgr::LoadTesselParams()
{
    tessel::CUserConfig* users = SystemManager()->GetUserConfig();
    if (users == nullptr)
    {
        return;
    }
    m_form.pUserComboBox->clear();
    std::vector<tessel::CUser*> all;
    users->GetAllUsers(all);
    for (const tessel::CUser* user : all)
    {
        const bool localSettings =
            user->VerifyPermission(tessel::Permission::PERMISSION_LOCAL_CONFIG, -1, -1, std::string(), std::string());
        m_form.pUserComboBox->AddItem(OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str(), nullptr), QString(),
                                      localSettings);
    }
    const tessel::CUser* last = users->FindLastLoginUser();
    if (last != nullptr)
    {
        const int index =
            m_form.pUserComboBox->findText(OxelGUIToolkit::ConvertToUnicode(last->GetName().c_str(), nullptr),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
        {
            m_form.pUserComboBox->setCurrentIndex(index);
        }
    }
}

void CUserLoginMgr::LoadNVRParams()
{
    m_form.m_pEditUserName->clear();
    // A process that started without users offers the recorder's default account name, also after the first
    // administrator has registered.
    if (CStartUpObject::IsFirstTimeLogin())
    {
        m_form.m_pEditUserName->setText("admin");
    }
    m_form.pPassword->clear();
    if (const tessel::CSystemConfig* settings = SystemManager()->GetSystemConfig())
    {
        m_form.m_pChkAutoLogin->setChecked(settings->IsEnableAutoLogin());
    }
}

bool CUserLoginMgr::AutoLogin()
{
    return m_pLogin->AutoLogin();
}
