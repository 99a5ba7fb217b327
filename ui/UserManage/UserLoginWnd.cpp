#include "ui/UserManage/UserLoginWnd.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserLogin.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

CUserLoginWnd::CUserLoginWnd(QWidget* parent) : CUserLoginWnd(false, parent) {}

CUserLoginWnd::CUserLoginWnd(bool flag, QWidget* parent) : CBaseWnd(parent), m_bFlag(flag)
{
    InitFrame();
    connect(m_pUi->pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserLoginWnd::OnCurrentUserChanged);
    connect(m_pUi->pUserComboBox, &QComboBox::editTextChanged, this, &CUserLoginWnd::OnUserTextChanged);
    OnCurrentUserChanged(m_pUi->pUserComboBox->currentIndex());
    m_pUi->pPassword->setFocus();
}

CUserLoginWnd::~CUserLoginWnd() = default;

bool CUserLoginWnd::AutoLogin()
{
    return m_pLoginMgr->AutoLogin();
}

void CUserLoginWnd::InitFrame()
{
    SetTitle(tr("Login"));
    setWindowTitle(tr("Login"));
    // Wider than its form by the room where the hints about its fields show.
    setFixedSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 220);
    m_pLoginMgr->Init();
}

bool CUserLoginWnd::CheckIsValid()
{
    const QString name = m_pUi->pUserComboBox->currentText();
    if (name.isEmpty())
    {
        ShowFieldMessage(m_pUi->pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    const tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    const tessel::CUser* user =
        users != nullptr ? users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(name, nullptr)) : nullptr;
    if (user == nullptr)
    {
        ShowFieldMessage(m_pUi->pUserComboBox, tr("User does not exist."));
        return false;
    }
    const QString password = m_pUi->pPassword->text();
    if (password.isEmpty())
    {
        ShowFieldMessage(m_pUi->pPassword, tr("Password cannot be empty."));
        return false;
    }
    // The store compares in constant time.
    unsigned int id = 0;
    if (!users->CheckUser(id, OxelGUIToolkit::ConvertFromUnicode(name, nullptr),
                          OxelGUIToolkit::ConvertFromUnicode(CUserLogin::PasswordDigest(password), nullptr)))
    {
        m_pUi->pPassword->clear();
        ShowFieldMessage(m_pUi->pPassword, tr("Password is incorrect."));
        return false;
    }
    return true;
}

void CUserLoginWnd::OnOkBtnClicked()
{
    if (CheckIsValid() && m_pLoginMgr->Login())
    {
        accept();
    }
}

void CUserLoginWnd::OnFindPassword() {}
