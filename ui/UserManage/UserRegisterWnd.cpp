#include "ui/UserManage/UserRegisterWnd.h"

#include "ui/UserManage/TesselUserRegistMgr.h"
#include "ui_UserLoginWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/EncryptLevel.h>

#include <string>

namespace
{
const char* const kGrey = ":/Tessel/Icon/Images/Public/Icon/grey.png";
const char* const kRed = ":/Tessel/Icon/Images/Public/Icon/red.png";
const char* const kYellow = ":/Tessel/Icon/Images/Public/Icon/yellow.png";
const char* const kGreen = ":/Tessel/Icon/Images/Public/Icon/green.png";
} // namespace

CUserRegisterWnd::CUserRegisterWnd(QWidget* parent) : CBaseWnd(parent)
{
    InitFrame();
    m_pUi->m_pEditUserName->setFocus();
}

CUserRegisterWnd::~CUserRegisterWnd() = default;

void CUserRegisterWnd::InitFrame()
{
    SetTitle(tr("Register Administrator"));
    setWindowTitle(tr("Register Administrator"));
    // Wider than its form by the room where the hints about its fields show.
    setFixedSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 280);
    SetConfirmBtnText(tr("Register"));
    m_pRegistMgr->Init();
}

void CUserRegisterWnd::OnPasswordTextChanged(const QString& text)
{
    const std::string name = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pEditUserName->text(), nullptr);
    ShowLevelInfo(Tamber::EncryptLevel::GetEnCryptLevel(name, text.toUtf8().toStdString()));
}

void CUserRegisterWnd::ShowLevelInfo(int level)
{
    QLabel* const bars[] = {m_pUi->m_pLabelLevel1, m_pUi->m_pLabelLevel2, m_pUi->m_pLabelLevel3};
    for (QLabel* bar : bars)
    {
        bar->setPixmap(QPixmap(kGrey));
    }
    const char* picture = level == 1 ? kRed : level == 2 ? kYellow : level == 3 ? kGreen : nullptr;
    for (int bar = 0; picture != nullptr && bar < level; ++bar)
    {
        bars[bar]->setPixmap(QPixmap(picture));
    }
}

bool CUserRegisterWnd::CheckIsValid()
{
    const QString name = m_pUi->m_pEditUserName->text();
    if (name.isEmpty())
    {
        ShowFieldMessage(m_pUi->m_pEditUserName, tr("Please register super user."));
        return false;
    }
    if (const auto* rule = qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(m_pUi->m_pEditUserName->validator());
        rule != nullptr && name.size() > rule->GetMaxLength())
    {
        ShowFieldMessage(m_pUi->m_pEditUserName,
                         tr("The length range is %1 to %2 characters.").arg(1).arg(rule->GetMaxLength()));
        return false;
    }
    const std::string nameBytes = OxelGUIToolkit::ConvertFromUnicode(name, nullptr);
    const std::string password = OxelGUIToolkit::ConvertFromUnicode(m_pUi->pPassword->text(), nullptr);
    if (Tamber::EncryptLevel::GetEnCryptLevel(nameBytes, password) == 0)
    {
        const std::string reversed(nameBytes.rbegin(), nameBytes.rend());
        if (password == nameBytes || password == reversed)
        {
            ShowFieldMessage(m_pUi->pPassword, tr("Password can not same with username or reverse with username."));
        }
        else
        {
            ShowFieldMessage(m_pUi->pPassword,
                             tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                "uppercase and special character for your password with at least two kinds of them "
                                "contained."));
        }
        return false;
    }
    if (m_pUi->pVerPassword->text() != m_pUi->pPassword->text())
    {
        ShowFieldMessage(m_pUi->pVerPassword, tr("Password you typed do not match."));
        return false;
    }
    return true;
}

void CUserRegisterWnd::OnOkBtnClicked()
{
    if (CheckIsValid() && m_pRegistMgr->Login())
    {
        accept();
    }
}
