/*
 * Runs one password form in two modes, chosen at construction: export asks for a new password
 * twice, import asks once for the existing one. The confirm button leads to OnConfirm, which
 * accepts the dialog only when CheckEntry finds no fault and otherwise shows the fault as a tip.
 * After acceptance the password still sits in the edit, so the caller fetches it with TakePassword
 * while the dialog exists.
 */
#include "ui/MainWindow/Title/KeyPasswordDialog.h"

#include "ui_KeyPasswordDialog.h"

#include "controller/DBOperation/KeyFileProtection.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
CKeyPasswordDialog::CKeyPasswordDialog(Mode mode, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::KeyPasswordDialog), m_eMode(mode)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    GetLeftBtn()->hide();
    SetConfirmBtnText(tr("OK"));
    SetCancelBtnText(tr("Cancel"));
    SetCloseBtnVisible(true);
    const bool exporting = mode == EXPORT_MODE;
    SetTitle(exporting ? tr("Protect Key File") : tr("Key File Password"));
    m_pUi->m_pLabelInfo->setText(
        exporting ? tr("The file carries the key that opens the encrypted data (user names, device passwords, e-mail "
                       "account). Enter a password to protect it; the import asks for it.")
                  : tr("The key file in this configuration file is protected by a password. Enter the password "
                       "given at the export."));
    m_pUi->m_pLabelConfirm->setVisible(exporting);
    m_pUi->m_pEditConfirm->setVisible(exporting);
    m_pUi->m_pLabelTip->clear();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    // textEdited fires for typing only, not for clear() or setText(), so a refusal shown before
    // the dialog runs stays until the operator types.
    connect(m_pUi->m_pEditPassword, &QLineEdit::textEdited, m_pUi->m_pLabelTip, &QLabel::clear);
    connect(m_pUi->m_pEditConfirm, &QLineEdit::textEdited, m_pUi->m_pLabelTip, &QLabel::clear);
    // The wrapped texts get the lines they need at the dialog's width (two for the tip), so nothing is cut.
    constexpr int kWidth = 460;
    const int textWidth = kWidth - 40;
    m_pUi->m_pLabelInfo->setMinimumHeight(m_pUi->m_pLabelInfo->heightForWidth(textWidth));
    m_pUi->m_pLabelTip->setMinimumHeight(2 * m_pUi->m_pLabelTip->fontMetrics().lineSpacing());
    setFixedWidth(kWidth);
    // Taken last, because the size hint depends on the label heights and the visibility of the
    // confirm row set above.
    setFixedHeight(sizeHint().height());
    m_pUi->m_pEditPassword->setFocus();
}

CKeyPasswordDialog::~CKeyPasswordDialog()
{
    m_pUi->m_pEditPassword->clear();
    m_pUi->m_pEditConfirm->clear();
    delete m_pUi;
}

// Works once per entry: a second call returns an empty string because the edit has been cleared.
QString CKeyPasswordDialog::TakePassword()
{
    const QString password = m_pUi->m_pEditPassword->text();
    m_pUi->m_pEditPassword->clear();
    m_pUi->m_pEditConfirm->clear();
    return password;
}

void CKeyPasswordDialog::ShowRefused()
{
    m_pUi->m_pLabelTip->setText(tr("The password does not open the key file. Try again."));
}

QString CKeyPasswordDialog::CheckEntry() const
{
    const QString password = m_pUi->m_pEditPassword->text();
    if (password.isEmpty())
    {
        return tr("Please enter the password.");
    }
    // An import accepts any non-empty entry; the length rule and the comparison apply to new
    // passwords only.
    if (m_eMode == IMPORT_MODE)
    {
        return QString();
    }
    if (password.size() < tessel::KeyFileProtection::kMinPasswordLength)
    {
        return tr("The password must have at least %1 characters.").arg(tessel::KeyFileProtection::kMinPasswordLength);
    }
    if (password != m_pUi->m_pEditConfirm->text())
    {
        return tr("The two passwords do not match.");
    }
    return QString();
}

void CKeyPasswordDialog::OnConfirm()
{
    const QString fault = CheckEntry();
    if (!fault.isEmpty())
    {
        m_pUi->m_pLabelTip->setText(fault);
        m_pUi->m_pEditPassword->setFocus();
        return;
    }
    accept();
}
} // namespace Tessel
