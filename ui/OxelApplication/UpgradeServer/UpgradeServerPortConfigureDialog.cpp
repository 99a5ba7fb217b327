/*
 * Shows which process holds the port and lets the operator enter another. The constructor fills
 * the form and hands the edit field to PortDialogSupport, which also checks the entry on
 * confirmation; GetServerPort then reads the field.
 */
#include "ui/OxelApplication/UpgradeServer/UpgradeServerPortConfigureDialog.h"

#include "ui/OxelApplication/PortDialogSupport.h"
#include <QtWidgets/QPushButton>

#include "ui_UpgradeServerPortConfigureDialog.h"

namespace Tessel
{
CUpgradeServerPortConfigureDialog::CUpgradeServerPortConfigureDialog(const QString& port, const QString& owner,
                                                                     QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_UpgradeServerPortConfigureDialogUi>())
{
    // Must come first: the lines below use widgets that setupUi creates.
    m_pUi->setupUi(GetSetUpUiWidget());
    ShowInformation(port, owner);
    PortDialogSupport::SetUp(*this, *m_pUi->m_pEdit, tr("Upgrade Server Configuration"), port, 65535,
                             tr("Port ranges from 1 to 65535."));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()), Qt::AutoConnection);
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// declares that type.
CUpgradeServerPortConfigureDialog::~CUpgradeServerPortConfigureDialog() = default;

void CUpgradeServerPortConfigureDialog::ShowInformation(const QString& port, const QString& owner)
{
    m_pUi->textBrowser->setText(tr("The %1 port is the process of %2 occupation, please configure.").arg(port, owner));
}

void CUpgradeServerPortConfigureDialog::OnOKBtnClicked()
{
    QString port;
    // On a refused entry the dialog stays open; the callback can replace the message with the
    // newly tried port and its owner.
    if (!PortDialogSupport::Confirm(
            *m_pUi->m_pEdit, tr("The port number can not be empty."), tr("Port ranges from 1 to 65535."),
            [this](const QString& taken, const QString& owner) { ShowInformation(taken, owner); }, port))
    {
        return;
    }
    accept();
}

unsigned short CUpgradeServerPortConfigureDialog::GetServerPort() const
{
    // Text that is no number in range gives 0.
    return m_pUi->m_pEdit->text().trimmed().toUShort(nullptr, 10);
}
} // namespace Tessel
