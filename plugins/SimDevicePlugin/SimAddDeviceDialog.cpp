#include "plugins/SimDevicePlugin/SimAddDeviceDialog.h"

#include "plugins/SimDevicePlugin/SimDeviceInput.h"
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
namespace
{
// Overwritten before it is let go: the text held a credential.
void Wipe(std::string& secret)
{
    secret.assign(secret.size(), '\0');
    secret.clear();
}
} // namespace

CSimAddDeviceDialog::CSimAddDeviceDialog(CSimDeviceManager& manager, QWidget* parent)
    : CSimAddDeviceDialog(manager, std::string(), parent)
{
}

CSimAddDeviceDialog::CSimAddDeviceDialog(CSimDeviceManager& manager, const std::string& modifiedGuid, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CSimAddDeviceDialog), m_manager(manager),
      m_strModifiedGUID(modifiedGuid)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    m_pUi->m_pAddressEdit->setPlaceholderText(tr("IPv4, IPv6 address or host name"));
    m_pUi->m_pAddressEdit->setFocus();
    StoredDevice current;
    if (IsModifying() && m_manager.GetStored(modifiedGuid, current))
    {
        SetTitle(tr("Modify Device"));
        SetConfirmBtnText(tr("OK"));
        m_pUi->m_pNameEdit->setText(QString::fromStdString(current.strName));
        m_pUi->m_pAddressEdit->setText(QString::fromStdString(current.strAddress));
        m_pUi->m_pPortSpin->setValue(current.usPort);
        m_pUi->m_pUserEdit->setText(QString::fromStdString(current.strUserName));
        m_pUi->m_pPasswordEdit->setPlaceholderText(tr("Unchanged when left empty"));
        return;
    }
    SetTitle(tr("Add Device"));
    SetConfirmBtnText(tr("Add"));
    m_pUi->m_pNameEdit->setPlaceholderText(tr("The device's own name"));
    m_pUi->m_pUserEdit->setText(QStringLiteral("admin"));
}

CSimAddDeviceDialog::~CSimAddDeviceDialog()
{
    Wipe(m_values.strPassword);
    delete m_pUi;
}

void CSimAddDeviceDialog::Refuse(const QString& text, QWidget* field)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text, this);
    field->setFocus();
}

bool CSimAddDeviceDialog::ReadFields()
{
    const QString address = m_pUi->m_pAddressEdit->text().trimmed();
    if (address.isEmpty())
    {
        Refuse(tr("Enter the IP address."), m_pUi->m_pAddressEdit);
        return false;
    }
    if (!IsValidDeviceAddress(address))
    {
        Refuse(tr("The IP address is not valid: enter an IPv4 or IPv6 address or a host name."), m_pUi->m_pAddressEdit);
        return false;
    }
    const int port = m_pUi->m_pPortSpin->value();
    if (!IsValidDevicePort(port))
    {
        Refuse(tr("The port is not valid: enter a number from 1 to 65535."), m_pUi->m_pPortSpin);
        return false;
    }
    if (m_pUi->m_pUserEdit->text().isEmpty())
    {
        Refuse(tr("Enter the user name."), m_pUi->m_pUserEdit);
        return false;
    }
    m_values.strName = m_pUi->m_pNameEdit->text().trimmed().toStdString();
    m_values.strAddress = address.toStdString();
    m_values.usPort = static_cast<unsigned short>(port);
    if (m_manager.IsListed(m_values.strAddress, m_values.usPort, m_strModifiedGUID))
    {
        Refuse(tr("The device has been added."), m_pUi->m_pAddressEdit);
        return false;
    }
    m_values.strUserName = m_pUi->m_pUserEdit->text().toStdString();
    m_values.strPassword = m_pUi->m_pPasswordEdit->text().toStdString();
    return true;
}

void CSimAddDeviceDialog::OnConfirm()
{
    if (!ReadFields())
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(this, &CSimAddDeviceDialog::LogIn, this,
                                                                                QString(), tr("Processing..."));
    Wipe(m_values.strPassword);
    if (m_pLoggedIn)
    {
        const bool stored = IsModifying() ? m_manager.ApplyModified(m_strModifiedGUID, m_pLoggedIn)
                                          : m_manager.AddLoggedIn(m_pLoggedIn, m_strGUID);
        if (stored)
        {
            if (IsModifying())
            {
                m_strGUID = m_strModifiedGUID;
            }
            m_pLoggedIn.reset();
            accept();
            return;
        }
        m_error = Tamber::Error::GetLastError();
        m_pLoggedIn.reset();
    }
    ShowFailure();
}

void CSimAddDeviceDialog::ShowFailure()
{
    m_pUi->m_pPasswordEdit->clear();
    QString errorText;
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        errorText = controller->GetErrorInfoByCode(m_error.module, m_error.code);
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        errorText, QString(), IsModifying() ? tr("Failed to modify the device.") : tr("Failed to add the device."),
        this);
}

void CSimAddDeviceDialog::LogIn()
{
    if (IsModifying())
    {
        m_pLoggedIn = m_manager.LoginModified(m_strModifiedGUID, m_values);
    }
    else
    {
        m_pLoggedIn =
            m_manager.LoginNewDevice(m_values.strAddress, m_values.usPort, m_values.strUserName, m_values.strPassword);
        if (m_pLoggedIn && !m_values.strName.empty())
        {
            m_pLoggedIn->stored.strName = m_values.strName;
        }
    }
    m_error = Tamber::Error::GetLastError();
}
} // namespace SimDevice
