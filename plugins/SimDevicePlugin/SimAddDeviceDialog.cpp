#include "plugins/SimDevicePlugin/SimAddDeviceDialog.h"

#include "plugins/SimDevicePlugin/SimDeviceManager.h"
#include "ui_SimAddDeviceDialog.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QPushButton>

namespace SimDevice
{
CSimAddDeviceDialog::CSimAddDeviceDialog(CSimDeviceManager& manager, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CSimAddDeviceDialog), m_manager(manager)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Add Device"));
    SetConfirmBtnText(tr("Add"));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    m_pUi->m_pAddressEdit->setPlaceholderText(QStringLiteral("192.0.2.23"));
    m_pUi->m_pUserEdit->setText(QStringLiteral("admin"));
    m_pUi->m_pAddressEdit->setFocus();
}

CSimAddDeviceDialog::~CSimAddDeviceDialog()
{
    delete m_pUi;
}

void CSimAddDeviceDialog::OnConfirm()
{
    m_strAddress = m_pUi->m_pAddressEdit->text().trimmed().toStdString();
    m_usPort = static_cast<unsigned short>(m_pUi->m_pPortSpin->value());
    m_strUserName = m_pUi->m_pUserEdit->text().toStdString();
    m_strPassword = m_pUi->m_pPasswordEdit->text().toStdString();
    if (m_strAddress.empty() || m_strUserName.empty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Enter the address and the user name."), this);
        return;
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(this, &CSimAddDeviceDialog::LogIn, this,
                                                                                QString(), tr("Processing..."));
    m_strPassword.assign(m_strPassword.size(), '\0');
    m_strPassword.clear();
    if (m_pLoggedIn && m_manager.AddLoggedIn(m_pLoggedIn, m_strGUID))
    {
        m_pLoggedIn.reset();
        accept();
        return;
    }
    if (m_pLoggedIn)
    {
        m_error = Tamber::Error::GetLastError();
        m_pLoggedIn.reset();
    }
    m_pUi->m_pPasswordEdit->clear();
    QString errorText;
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        errorText = controller->GetErrorInfoByCode(m_error.module, m_error.code);
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        errorText, QString(), tr("Failed to add the device."), this);
}

void CSimAddDeviceDialog::LogIn()
{
    m_pLoggedIn = m_manager.LoginNewDevice(m_strAddress, m_usPort, m_strUserName, m_strPassword);
    m_error = Tamber::Error::GetLastError();
}
} // namespace SimDevice
