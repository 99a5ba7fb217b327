#include "ui/UserManage/AddUserDlg.h"

#include "ui_UserConfigWidget.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/TesselUserCom.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/EncryptLevel.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <cstring>

namespace
{
constexpr const char* kLogCategory = "UserManage";
constexpr int kMarkerLength = 16;
const char* const kGrey = ":/Tessel/Icon/Images/Public/Icon/grey.png";
const char* const kRed = ":/Tessel/Icon/Images/Public/Icon/red.png";
const char* const kYellow = ":/Tessel/Icon/Images/Public/Icon/yellow.png";
const char* const kGreen = ":/Tessel/Icon/Images/Public/Icon/green.png";

tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

tessel::CUser* LoginUser()
{
    tessel::CUserConfig* users = UserStore();
    return users == nullptr ? nullptr : users->GetLoginUser();
}
} // namespace

CBaseAddUserDlg::CBaseAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent)
    : QObject(parent), m_pUserType(form.pUserType), m_pUserName(form.pUserName),
      m_pOriginPassword(form.m_pLineEditOriginPassword), m_pPassword(form.pPassword),
      m_pVerifyPassword(form.pVerifyPassword), m_pLevel{form.m_pLabelLevel1, form.m_pLabelLevel2, form.m_pLabelLevel3},
      m_pUnchanged(new char[kMarkerLength + 1])
{
    std::memset(m_pUnchanged, 0x0C, kMarkerLength);
    m_pUnchanged[kMarkerLength] = '\0';
    LoadUserRoles();
    for (QLineEdit* field : {m_pUserName, m_pPassword, m_pVerifyPassword, m_pOriginPassword})
    {
        field->setValidator(new OxelGUIToolkit::CRegExpValidator(16, this));
    }
    for (QLineEdit* field : {m_pPassword, m_pVerifyPassword, m_pOriginPassword})
    {
        field->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(m_pPassword, &QLineEdit::textChanged, this, &CBaseAddUserDlg::OnTextChanged);
}

CBaseAddUserDlg::~CBaseAddUserDlg()
{
    delete[] m_pUnchanged;
}

void CBaseAddUserDlg::LoadUserRoles()
{
    m_pUserType->clear();
    auto* combo = static_cast<OxelGUIToolkit::CComboBox*>(m_pUserType);
    combo->AddItem(CTesselUserCom::UserLevelToString(tessel::UserRole::ADMINISTRATOR), QString(),
                   static_cast<int>(tessel::UserRole::ADMINISTRATOR));
    combo->AddItem(CTesselUserCom::UserLevelToString(tessel::UserRole::OPERATOR), QString(),
                   static_cast<int>(tessel::UserRole::OPERATOR));
}

QString CBaseAddUserDlg::UnchangedPasswordText() const
{
    return OxelGUIToolkit::ConvertToUnicode(m_pUnchanged);
}

std::string CBaseAddUserDlg::PasswordDigest(const QString& password)
{
    std::string digest;
    Tamber::Encrypt::Sha256AndBase64(digest, OxelGUIToolkit::ConvertFromUnicode(password), 100);
    return digest;
}

int CBaseAddUserDlg::SelectedRole() const
{
    return m_pUserType->currentData(Qt::UserRole).toInt();
}

void CBaseAddUserDlg::ShowFieldMessage(QLineEdit* field, const QString& text) const
{
    field->setFocus(Qt::OtherFocusReason);
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CBaseAddUserDlg::ShowNotice(const QString& text) const
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, OxelGUIToolkit::GetParentWindow(const_cast<CBaseAddUserDlg*>(this)), false, false, false);
}

bool CBaseAddUserDlg::CheckValid() const
{
    if (m_pUserName->text().isEmpty())
    {
        ShowFieldMessage(m_pUserName, tr("User name cannot be empty."));
        return false;
    }
    if (!m_pOriginPassword->isHidden())
    {
        if (m_pOriginPassword->text().isEmpty())
        {
            ShowFieldMessage(m_pOriginPassword, tr("The old password is required."));
            return false;
        }
        tessel::CUser* user = const_cast<CBaseAddUserDlg*>(this)->GetCurrentConfigUser();
        if (user != nullptr && PasswordDigest(m_pOriginPassword->text()) != user->GetPassword())
        {
            ShowFieldMessage(m_pOriginPassword, tr("Incorrect old password."));
            return false;
        }
    }
    if (m_pPassword->text() == UnchangedPasswordText())
    {
        return true;
    }
    const std::string name = OxelGUIToolkit::ConvertFromUnicode(m_pUserName->text());
    const std::string password = OxelGUIToolkit::ConvertFromUnicode(m_pPassword->text());
    if (Tamber::EncryptLevel::GetEnCryptLevel(name, password) == 0)
    {
        const bool likeName = password == name || password == std::string(name.rbegin(), name.rend());
        ShowFieldMessage(m_pPassword,
                         likeName ? tr("Password can not same with username or reverse with username.")
                                  : tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                       "uppercase and special character for your password with at least two kinds of "
                                       "them contained."));
        return false;
    }
    if (m_pPassword->text() != m_pVerifyPassword->text())
    {
        ShowFieldMessage(m_pVerifyPassword, tr("The password you typed do not match."));
        return false;
    }
    return true;
}

bool CBaseAddUserDlg::HasRegistered() const
{
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr)
    {
        TLOG_ERROR(kLogCategory, "dbError: find user failed.");
        return true;
    }
    return users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(m_pUserName->text())) != nullptr;
}

void CBaseAddUserDlg::ShowLevelInfo(int level)
{
    const char* pictures[3] = {kGrey, kGrey, kGrey};
    switch (level)
    {
    case 1:
        pictures[0] = kRed;
        break;
    case 2:
        pictures[0] = pictures[1] = kYellow;
        break;
    case 3:
        pictures[0] = pictures[1] = pictures[2] = kGreen;
        break;
    default:
        break;
    }
    for (int bar = 0; bar < 3; ++bar)
    {
        m_pLevel[bar]->setVisible(true);
        m_pLevel[bar]->setPixmap(QPixmap(QString::fromLatin1(pictures[bar])));
    }
}

void CBaseAddUserDlg::OnCancelClicked() {}

void CBaseAddUserDlg::OnTextChanged(const QString& strText)
{
    ShowLevelInfo(Tamber::EncryptLevel::GetEnCryptLevel(OxelGUIToolkit::ConvertFromUnicode(m_pUserName->text()),
                                                        OxelGUIToolkit::ConvertFromUnicode(strText)));
}

CAddUserDlg::CAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent) : CBaseAddUserDlg(form, parent)
{
    SetUpStateByPms();
}

void CAddUserDlg::SetUpStateByPms()
{
    tessel::CUser* login = LoginUser();
    if (login == nullptr)
    {
        return;
    }
    if (login->GetRole() == tessel::UserRole::SUPER_USER)
    {
        m_pUserType->setCurrentIndex(0);
    }
    else if (login->GetRole() == tessel::UserRole::ADMINISTRATOR)
    {
        // An administrator creates operators only.
        m_pUserType->setCurrentIndex(1);
        m_pUserType->setEnabled(false);
        m_pUserName->setEnabled(true);
        m_pPassword->setEnabled(true);
        m_pVerifyPassword->setEnabled(true);
    }
}

bool CAddUserDlg::OnChangedUserInfo()
{
    if (!CheckValid())
    {
        return false;
    }
    if (HasRegistered())
    {
        ShowFieldMessage(m_pUserName, tr("This user name already exist."));
        return false;
    }
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* created = users == nullptr
                                 ? nullptr
                                 : users->CreateUser(OxelGUIToolkit::ConvertFromUnicode(m_pUserName->text()),
                                                     PasswordDigest(m_pPassword->text()),
                                                     static_cast<tessel::UserRole::Type>(SelectedRole()));
    if (created == nullptr)
    {
        ShowNotice(tr("Create user failed."));
        return false;
    }
    m_pUser = created;
    return true;
}

CModifyUserDlg::CModifyUserDlg(tessel::CUser* user, Ui::CUserConfigWidget& form, QObject* parent)
    : CBaseAddUserDlg(form, parent), m_pUser(user)
{
    const tessel::UserRole::Type role = user == nullptr ? tessel::UserRole::OPERATOR : user->GetRole();
    if (role == tessel::UserRole::SUPER_USER)
    {
        m_pUserType->clear();
        static_cast<OxelGUIToolkit::CComboBox*>(m_pUserType)
            ->AddItem(tr("Super User"), QString(), static_cast<int>(tessel::UserRole::SUPER_USER));
        m_pUserType->setEnabled(false);
    }
    else
    {
        m_pUserType->setCurrentIndex(static_cast<int>(role) - 1);
    }
    if (user != nullptr)
    {
        m_pUserName->setText(OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str()));
    }
    m_pPassword->setText(UnchangedPasswordText());
    m_pVerifyPassword->setText(UnchangedPasswordText());
    for (QLineEdit* field : {m_pPassword, m_pVerifyPassword})
    {
        auto* edit = static_cast<OxelGUIToolkit::CLineEdit*>(field);
        connect(edit, &OxelGUIToolkit::CLineEdit::SignalFocusIn, this, &CModifyUserDlg::OnPasswordFocusIn);
        connect(edit, &OxelGUIToolkit::CLineEdit::SignalFocusOut, this, &CModifyUserDlg::OnPasswordFocusOut);
    }
    SetUpStateByPms();
    for (QLabel* bar : m_pLevel)
    {
        bar->setVisible(false);
    }
}

void CModifyUserDlg::SetUpStateByPms()
{
    tessel::CUser* login = LoginUser();
    if (login == nullptr)
    {
        for (QWidget* field : std::initializer_list<QWidget*>{m_pUserType, m_pUserName, m_pPassword, m_pVerifyPassword})
        {
            field->setEnabled(false);
        }
        return;
    }
    const int mine = login->GetRole();
    const int edited = m_pUser == nullptr ? tessel::UserRole::OPERATOR : m_pUser->GetRole();
    if (mine > edited)
    {
        return;
    }
    if (mine == edited)
    {
        m_pUserType->setEnabled(false);
        m_pUserName->setEnabled(false);
    }
    else
    {
        m_pUserType->setEnabled(mine == tessel::UserRole::SUPER_USER);
        m_pUserName->setEnabled(true);
    }
    m_pPassword->setEnabled(true);
    m_pVerifyPassword->setEnabled(true);
}

void CModifyUserDlg::OnPasswordFocusIn()
{
    auto* field = qobject_cast<OxelGUIToolkit::CLineEdit*>(sender());
    if (field != nullptr && field->text() == UnchangedPasswordText())
    {
        field->clear();
    }
}

void CModifyUserDlg::OnPasswordFocusOut()
{
    auto* field = qobject_cast<OxelGUIToolkit::CLineEdit*>(sender());
    if (field != nullptr && field->text().isEmpty())
    {
        field->setText(UnchangedPasswordText());
    }
}

bool CModifyUserDlg::OnChangedUserInfo()
{
    if (m_pUser == nullptr || !CheckValid())
    {
        return false;
    }
    if (m_pUserName->text() != OxelGUIToolkit::ConvertToUnicode(m_pUser->GetName().c_str()) && HasRegistered())
    {
        ShowFieldMessage(m_pUserName, tr("This user name already exist."));
        return false;
    }
    const bool keep = m_pPassword->text() == UnchangedPasswordText();
    const std::string password = keep ? std::string(m_pUnchanged) : PasswordDigest(m_pPassword->text());
    if (!m_pUser->SetUserInfos(OxelGUIToolkit::ConvertFromUnicode(m_pUserName->text()), password,
                               static_cast<tessel::UserRole::Type>(SelectedRole()), !keep))
    {
        ShowNotice(tr("Fail to save changes!"));
        return false;
    }
    return true;
}
