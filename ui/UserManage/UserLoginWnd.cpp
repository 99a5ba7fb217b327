#include "ui/UserManage/UserLoginWnd.h"

#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserLogin.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ToolTip.h>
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
    const QString password = m_pUi->pPassword->text();
    if (password.isEmpty())
    {
        ShowFieldMessage(m_pUi->pPassword, tr("Password cannot be empty."));
        return false;
    }
    // An unknown name and a wrong password get the same answer, so that a failed login does not tell which names
    // exist; the store compares in constant time.
    const tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    unsigned int id = 0;
    if (users == nullptr ||
        !users->CheckUser(id, OxelGUIToolkit::ConvertFromUnicode(name, nullptr),
                          OxelGUIToolkit::ConvertFromUnicode(CUserLogin::PasswordDigest(password), nullptr)))
    {
        m_pUi->pPassword->clear();
        ShowFieldMessage(m_pUi->pPassword, tr("Incorrect username or password, please try again."));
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
