#include "ui/OxelApplication/RemoteConfiguration/NginxPortConfigureDialog.h"

#include "ui/OxelApplication/PortDialogSupport.h"
#include <QtWidgets/QPushButton>

#include "ui_NginxPortConfigureDialog.h"

namespace Tessel
{
CNginxPortConfigureDialog::CNginxPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_NginxPortConfigureDialogUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    ShowInformation(port, owner);
    PortDialogSupport::SetUp(*this, *m_pUi->m_pEdit, tr("WebServer Configure"), port, 65535,
                             tr("Port ranges from 1 to 65535."));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()), Qt::AutoConnection);
}

CNginxPortConfigureDialog::~CNginxPortConfigureDialog() = default;

void CNginxPortConfigureDialog::ShowInformation(const QString& port, const QString& owner)
{
    m_pUi->textBrowser->setText(tr("The %1 port is the process of %2 occupation, please configure.").arg(port, owner));
}

void CNginxPortConfigureDialog::OnOKBtnClicked()
{
    QString port;
    if (!PortDialogSupport::Confirm(
            *m_pUi->m_pEdit, tr("The port number can not be empty."), tr("Port ranges from 1 to 65535."),
            [this](const QString& taken, const QString& owner) { ShowInformation(taken, owner); }, port))
    {
        return;
    }
    accept();
}

unsigned short CNginxPortConfigureDialog::GetNginxPort() const
{
    return m_pUi->m_pEdit->text().trimmed().toUShort(nullptr, 10);
}
} // namespace Tessel
