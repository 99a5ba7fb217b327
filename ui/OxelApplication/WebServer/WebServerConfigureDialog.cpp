#include "ui/OxelApplication/WebServer/WebServerConfigureDialog.h"

#include "ui/OxelApplication/PortDialogSupport.h"
#include "ui_WebServerConfigureDialog.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

namespace Tessel
{
CWebServerConfigureDialog::CWebServerConfigureDialog(const QString& port, const QString& owner, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CWebServerConfigureDialogUi>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    ShowInformation(port, owner);
    PortDialogSupport::SetUp(*this, *m_pUi->m_pEdit, tr("WebServer Configure"), port, 32768,
                             tr("ranges from 1 to 32768"));
    if (QPushButton* confirm = GetConfirmBtn())
    {
        disconnect(confirm, SIGNAL(clicked()), nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &CWebServerConfigureDialog::OnOKBtnClicked);
    }
}

CWebServerConfigureDialog::~CWebServerConfigureDialog() = default;

void CWebServerConfigureDialog::ShowInformation(const QString& port, const QString& owner)
{
    m_pUi->textBrowser->setText(tr("The %1 port is the process of %2 occupation, please configure.").arg(port, owner));
}

void CWebServerConfigureDialog::OnOKBtnClicked()
{
    QString port;
    if (!PortDialogSupport::Confirm(
            *m_pUi->m_pEdit, tr("The port number can not be empty."), tr("ranges from 1 to 32768"),
            [this](const QString& taken, const QString& owner) { ShowInformation(taken, owner); }, port))
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::WebServerPort, port, false);
    accept();
}

QString CWebServerConfigureDialog::GetWebServerPortString() const
{
    return m_pUi->m_pEdit->text().trimmed();
}

void CWebServerConfigureDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    default:
        OxelGUIToolkit::CBaseDialog::keyPressEvent(event);
    }
}
} // namespace Tessel
