#include "ui/SystemOption/SysOptEmailSettings.h"

#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Singleton.h>

#include <limits>

namespace Tessel
{
namespace
{
tessel::CEmailConfig* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetEmailConfig();
}

QString Shown(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}

std::string Stored(const QLineEdit* edit)
{
    return OxelGUIToolkit::ConvertFromUnicode(edit->text().trimmed());
}

// The refused field takes the focus and with it the frame that marks a field, so the frame and the hint name the
// same one. A field that cannot take it (disabled) leaves no field marked rather than the one marked before.
bool RefuseAt(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    QWidget* focused = field->window()->focusWidget();
    if (focused != nullptr && focused != field)
    {
        focused->clearFocus();
    }
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
    return false;
}

constexpr int kLongestAddress = 48;

// The longest text the field's validator takes. The field keeps longer text, so that this check refuses it rather
// than the field cutting it: a cut password or address would be saved as if it were the one typed.
int LongestOf(const QLineEdit* edit)
{
    const auto* validator = qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(edit->validator());
    return validator != nullptr ? validator->GetMaxLength() : std::numeric_limits<int>::max();
}

bool IsTooLong(const QLineEdit* edit, int longest)
{
    return edit->text().trimmed().size() > longest;
}

// Text that the field's address rule does not take as a whole address; no text at all is left as it is.
bool IsNoAddress(const QLineEdit* edit)
{
    QString text = edit->text().trimmed();
    int at = 0;
    return !text.isEmpty() && edit->validator() != nullptr &&
           edit->validator()->validate(text, at) != QValidator::Acceptable;
}

// The port as typed; beyond 65535 it is kept for the check to refuse instead of losing its last digit.
bool IsPortInRange(const QLineEdit* edit)
{
    bool number = false;
    const int port = edit->text().trimmed().toInt(&number);
    return number && port >= 1 && port <= 65535;
}
} // namespace

CSysOptEmailSettings::CSysOptEmailSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    DisableWithoutRight(m_ui.pageEmail);
    m_ui.m_pEditSmtpPort->setToolTip(tr("SMTP port No. ranges from 1 to 65535."));
    OxelGUIToolkit::CIntValidator::KeepOutOfRangeIn(*m_ui.m_pEditSmtpPort);
    connect(m_ui.m_pCheckBoxServerAuth, &QCheckBox::stateChanged, this, &CSysOptEmailSettings::OnServerAuth);
    m_ui.m_pEditUserName->setEnabled(false);
    m_ui.m_pEditPassword->setEnabled(false);
}

void CSysOptEmailSettings::UpdateUi()
{
    m_ui.m_pCheckBoxAttachment->hide();
}

void CSysOptEmailSettings::OnServerAuth(int state)
{
    m_ui.m_pEditUserName->setEnabled(state != 0);
    m_ui.m_pEditPassword->setEnabled(state != 0);
}

QStringList CSysOptEmailSettings::SplitReceivers(const QString& text)
{
    QStringList pieces = text.split(QLatin1Char(';'));
    while (pieces.size() < 3)
    {
        pieces.append(QString());
    }
    return pieces.mid(0, 3);
}

bool CSysOptEmailSettings::Load()
{
    const tessel::CEmailConfig* config = Settings();
    m_ui.m_pCheckBoxServerAuth->setChecked(config->IsEnableSmtpServerVerify());
    m_ui.m_pEditSmtpServer->setText(Shown(config->GetSMTPAddress()));
    m_ui.m_pEditSmtpPort->setText(QString::number(config->GetSMTPPort()));
    m_ui.m_pEditUserName->setText(Shown(config->GetSMTPUserName()));
    m_ui.m_pEditPassword->setText(Shown(config->GetSMTPPassowrd()));
    m_ui.m_pEditEmailFrom->setText(Shown(config->GetEmailFrom()));
    const QStringList receivers = SplitReceivers(Shown(config->GetEmialTo()));
    m_ui.m_pEditEmailTo1->setText(receivers[0]);
    m_ui.m_pEditEmailTo2->setText(receivers[1]);
    m_ui.m_pEditEmailTo3->setText(receivers[2]);
    m_ui.m_pRadioOff->setChecked(true);
    m_ui.m_pRadioSSL->setChecked(config->IsEnableSSL());
    m_ui.m_pRadioTLS->setChecked(config->IsEnableSTARTTLS());
    m_bLoaded = true;
    return true;
}

bool CSysOptEmailSettings::IsChanged() const
{
    const tessel::CEmailConfig* config = Settings();
    const QStringList receivers = SplitReceivers(Shown(config->GetEmialTo()));
    return m_ui.m_pCheckBoxServerAuth->isChecked() != config->IsEnableSmtpServerVerify() ||
           m_ui.m_pEditSmtpServer->text().trimmed() != Shown(config->GetSMTPAddress()).trimmed() ||
           m_ui.m_pEditSmtpPort->text().trimmed() != QString::number(config->GetSMTPPort()) ||
           m_ui.m_pEditUserName->text().trimmed() != Shown(config->GetSMTPUserName()).trimmed() ||
           m_ui.m_pEditPassword->text().trimmed() != Shown(config->GetSMTPPassowrd()).trimmed() ||
           m_ui.m_pEditEmailFrom->text().trimmed() != Shown(config->GetEmailFrom()).trimmed() ||
           m_ui.m_pEditEmailTo1->text().trimmed() != receivers[0].trimmed() ||
           m_ui.m_pEditEmailTo2->text().trimmed() != receivers[1].trimmed() ||
           m_ui.m_pEditEmailTo3->text().trimmed() != receivers[2].trimmed() ||
           m_ui.m_pRadioSSL->isChecked() != config->IsEnableSSL() ||
           m_ui.m_pRadioTLS->isChecked() != config->IsEnableSTARTTLS();
}

bool CSysOptEmailSettings::Save(SavedResult& result)
{
    tessel::CEmailConfig* config = Settings();
    bool accepted = config->SetEnableSmtpServerVerify(m_ui.m_pCheckBoxServerAuth->isChecked());
    accepted = config->SetSMTPAddress(Stored(m_ui.m_pEditSmtpServer)) && accepted;
    accepted = config->SetSMTPPort(m_ui.m_pEditSmtpPort->text().trimmed().toUShort()) && accepted;
    accepted = config->SetSMTPUserName(Stored(m_ui.m_pEditUserName)) && accepted;
    accepted = config->SetSMTPPassowrd(Stored(m_ui.m_pEditPassword)) && accepted;
    accepted = config->SetEmailFrom(Stored(m_ui.m_pEditEmailFrom)) && accepted;
    const QString receivers = m_ui.m_pEditEmailTo1->text().trimmed() + QStringLiteral(";") +
                              m_ui.m_pEditEmailTo2->text().trimmed() + QStringLiteral(";") +
                              m_ui.m_pEditEmailTo3->text().trimmed();
    accepted = config->SetEmialTo(OxelGUIToolkit::ConvertFromUnicode(receivers)) && accepted;
    accepted = config->SetEnableSSL(m_ui.m_pRadioSSL->isChecked()) && accepted;
    accepted = config->SetEnableSTARTTLS(m_ui.m_pRadioTLS->isChecked()) && accepted;
    // The accepted values are stored; a refused one makes the save a failure, not a silent loss.
    const bool stored = config->Save();
    result.nResult = accepted && stored ? 1 : -1;
    return true;
}

bool CSysOptEmailSettings::CheckInputValid() const
{
    const QString address = tr("Address cannot contain the following symbol (').");
    const QString addressLength = tr("Length of Email Address must less than 48 characters.");
    const auto lengthRange = [](const QLineEdit* edit)
    { return tr("The length range is %1 to %2 characters.").arg(0).arg(LongestOf(edit)); };
    if (!OxelGUIToolkit::IsInputValid(m_ui.m_pEditSmtpServer->text()))
    {
        return RefuseAt(m_ui.m_pEditSmtpServer, tr("SMTP cannot contain the following symbol (')."));
    }
    if (IsTooLong(m_ui.m_pEditSmtpServer, LongestOf(m_ui.m_pEditSmtpServer)))
    {
        return RefuseAt(m_ui.m_pEditSmtpServer, lengthRange(m_ui.m_pEditSmtpServer));
    }
    if (!OxelGUIToolkit::IsInputValid(m_ui.m_pEditUserName->text()))
    {
        return RefuseAt(m_ui.m_pEditUserName, tr("Name cannot contain the following symbol (')."));
    }
    if (IsTooLong(m_ui.m_pEditUserName, LongestOf(m_ui.m_pEditUserName)))
    {
        return RefuseAt(m_ui.m_pEditUserName, lengthRange(m_ui.m_pEditUserName));
    }
    if (m_ui.m_pEditPassword->text().contains(QLatin1Char('\'')))
    {
        return RefuseAt(m_ui.m_pEditPassword, tr("Password contain the following symbol (')."));
    }
    if (IsTooLong(m_ui.m_pEditPassword, LongestOf(m_ui.m_pEditPassword)))
    {
        return RefuseAt(m_ui.m_pEditPassword, lengthRange(m_ui.m_pEditPassword));
    }
    if (!OxelGUIToolkit::IsInputValid(m_ui.m_pEditEmailFrom->text()))
    {
        return RefuseAt(m_ui.m_pEditEmailFrom, address);
    }
    if (IsTooLong(m_ui.m_pEditEmailFrom, kLongestAddress))
    {
        return RefuseAt(m_ui.m_pEditEmailFrom, addressLength);
    }
    if (IsNoAddress(m_ui.m_pEditEmailFrom))
    {
        return RefuseAt(m_ui.m_pEditEmailFrom, tr("Email address is not correct."));
    }
    if (!OxelGUIToolkit::IsInputValid(m_ui.m_pEditEmailTo1->text()))
    {
        return RefuseAt(m_ui.m_pEditEmailTo1, address);
    }
    if (m_ui.m_pEditSmtpPort->text().isEmpty() || !IsPortInRange(m_ui.m_pEditSmtpPort))
    {
        return RefuseAt(m_ui.m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
    }
    for (QLineEdit* receiver :
         {static_cast<QLineEdit*>(m_ui.m_pEditEmailTo1), static_cast<QLineEdit*>(m_ui.m_pEditEmailTo2),
          static_cast<QLineEdit*>(m_ui.m_pEditEmailTo3)})
    {
        if (IsTooLong(receiver, kLongestAddress))
        {
            return RefuseAt(receiver, addressLength);
        }
    }
    return true;
}
} // namespace Tessel
