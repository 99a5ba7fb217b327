#include "ui/resources/AddStreamMediaServerDialog.h"

#include "ui/resources/DeviceLoginParam.h"
#include "ui_AddStreamMediaServerDialog.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

namespace
{
constexpr const char* kContext = "CAddServerDialog";
}

CAddStreamMediaServerDialog::CAddStreamMediaServerDialog(QWidget* parent, bool modify, Tessel::AddMode mode,
                                                         Tessel::tagDeviceLoginParam* param)
    : CBaseDialogWithBottom(parent), m_pUi(new Ui::CAddServerDialog), m_pParam(param)
{
    SetCloseBtnVisible(true);
    m_pUi->setupUi(GetSetUpUiWidget());
    resize(500, 280);
    m_pUi->m_pLabelSerial->hide();
    m_pUi->m_pLineEditSerial->hide();
    m_pUi->label_7->hide();
    m_pUi->m_pUserNameLEdit->hide();
    m_pUi->label_5->hide();
    m_pUi->m_pPasswordLEdit->hide();
    m_pUi->m_pRadioBtnIPServer->hide();

    m_eAddMode = modify ? m_pParam->nAddMode : mode;

    connect(m_pUi->m_pRadioBtnIP, &QRadioButton::clicked, this, &CAddStreamMediaServerDialog::OnAddModeChanged);
    connect(m_pUi->m_pRadioBtnIPRegion, &QRadioButton::clicked, this, &CAddStreamMediaServerDialog::OnAddModeChanged);
    m_pUi->m_pLineEditDevName->SetValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    m_pUi->m_pIpLEdit->SetValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    m_pUi->m_pEndIpLEdit->SetValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    m_pUi->m_pPortLEdit->setMaxLength(5);
    m_pUi->m_pPortLEdit->setValidator(new OxelGUIToolkit::CIntValidator(1, 65535, this));
    m_pUi->m_pPortLEdit->setToolTip(QCoreApplication::translate(kContext, "Port No. ranges from 1 to 65535."));
    m_pUi->m_pLineEditSerial->SetValidator(new OxelGUIToolkit::CRegExpValidator(48, this));
    m_pUi->m_pUserNameLEdit->SetValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    m_pUi->m_pPasswordLEdit->setMaxLength(16);
    m_pUi->m_pRadioBtnIP->setText(QCoreApplication::translate(kContext, "IP Address"));

    if (modify)
    {
        m_pUi->m_pRadioBtnIP->setChecked(true);
        OnAddModeChanged();
        m_pUi->m_pLineEditDevName->setText(m_pParam->strNickName);
        m_pUi->m_pIpLEdit->setText(m_pParam->strAddress);
        m_pUi->m_pPortLEdit->setText(QString::number(m_pParam->wPort));
        m_pUi->m_pUserNameLEdit->setText(m_pParam->strUserName);
        m_pUi->m_pPasswordLEdit->setText(m_pParam->strPassword);
        m_pUi->m_pLineEditSerial->setText(m_pParam->strSerial);
        m_pUi->m_pRadioBtnIPRegion->setEnabled(false);
    }
    else
    {
        if (mode == Tessel::AddModeNone)
        {
            m_pUi->m_pRadioBtnIPServer->setEnabled(false);
            m_pUi->m_pRadioBtnIPRegion->setEnabled(false);
        }
        m_pUi->m_pRadioBtnIP->setChecked(true);
        OnAddModeChanged();
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddDevice()));
}

CAddStreamMediaServerDialog::~CAddStreamMediaServerDialog()
{
    delete m_pUi;
}

void CAddStreamMediaServerDialog::ShowIPAndPort(const QString& address, const QString& port)
{
    m_pUi->m_pIpLEdit->setText(address);
    m_pUi->m_pPortLEdit->setText(port);
}

void CAddStreamMediaServerDialog::OnAddModeChanged()
{
    m_pUi->m_pIpLEdit->clear();
    m_pUi->m_pLineEditDevName->clear();
    m_pUi->m_pLineEditSerial->clear();
    m_pUi->m_pEndIpLEdit->clear();
    if (m_pUi->m_pRadioBtnIP->isChecked())
    {
        m_eAddMode = Tessel::AddModeIPDomain;
        m_pUi->m_pLabelIP->setText(QCoreApplication::translate(kContext, "Address:"));
        m_pUi->m_pPortLEdit->setText(QStringLiteral("554"));
    }
    else if (m_pUi->m_pRadioBtnIPRegion->isChecked())
    {
        m_eAddMode = Tessel::AddModeIPRegion;
        m_pUi->m_pLabelIP->setText(QCoreApplication::translate(kContext, "Start IP:"));
        m_pUi->m_pPortLEdit->setText(QStringLiteral("554"));
    }
    const int mode = m_eAddMode;
    m_pUi->m_pLabelPort->setVisible(mode <= 2);
    m_pUi->m_pPortLEdit->setVisible(mode <= 2);
    m_pUi->m_pLabelDevName->setVisible(mode >= 2);
    m_pUi->m_pLineEditDevName->setVisible(mode >= 2);
    m_pUi->m_pLabelSerial->setVisible(mode >= 3);
    m_pUi->m_pLineEditSerial->setVisible(mode >= 3);
    m_pUi->m_pLabelEndIP->setVisible(mode == 1);
    m_pUi->m_pEndIpLEdit->setVisible(mode == 1);
    if (mode < 3)
    {
        m_pUi->m_pLabelPort->setText(QCoreApplication::translate(kContext, "Port:"));
    }
    else
    {
        m_pUi->m_pLabelIP->setText(QCoreApplication::translate(kContext, "Server Address:"));
    }
    m_pUi->m_pIpLEdit->setFocus();
    if (mode == 1)
    {
        m_pUi->m_pIpLEdit->setFocus();
    }
    else
    {
        m_pUi->m_pLineEditDevName->setFocus();
    }
}

void CAddStreamMediaServerDialog::ShowHint(QWidget* field, const char* text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), QCoreApplication::translate(kContext, text),
                                       field);
}

void CAddStreamMediaServerDialog::OnAddDevice()
{
    const QString address = m_pUi->m_pIpLEdit->text().trimmed();
    const QString portText = m_pUi->m_pPortLEdit->text().trimmed();
    bool isNumber = false;
    const unsigned int portValue = portText.toUShort(&isNumber);
    const std::uint16_t port = isNumber ? static_cast<std::uint16_t>(portValue) : 0;
    m_bModifyIpOrPort = address != m_pParam->strAddress || port != m_pParam->wPort;

    m_pParam->strNickName = m_pUi->m_pLineEditDevName->text().trimmed();
    m_pParam->strAddress = address;
    m_pParam->strEndIP = m_pUi->m_pEndIpLEdit->text().trimmed();
    m_pParam->wPort = port;
    m_pParam->strSerial = m_pUi->m_pLineEditSerial->text();
    m_pParam->strUserName = m_pUi->m_pUserNameLEdit->text().trimmed();
    m_pParam->strPassword = m_pUi->m_pPasswordLEdit->text();
    m_pParam->nAddMode = m_eAddMode;

    if (m_eAddMode == Tessel::AddModeIPRegion)
    {
        if (!IpRegionCheck(m_pParam->strAddress, m_pParam->strEndIP))
        {
            return;
        }
    }
    else
    {
        if (m_pParam->strNickName.isEmpty())
        {
            ShowHint(m_pUi->m_pLineEditDevName, "Nick name cannot be empty.");
            return;
        }
        if (m_pParam->strAddress.isEmpty())
        {
            ShowHint(m_pUi->m_pIpLEdit, "Address cannot be empty.");
            return;
        }
        if (!OxelGUIToolkit::ParseIp4(m_pParam->strAddress) && !OxelGUIToolkit::ParseIpv6(m_pParam->strAddress))
        {
            ShowHint(m_pUi->m_pIpLEdit, "IP Address not correct.");
            return;
        }
    }
    if (m_eAddMode <= Tessel::AddModeIPDomain && m_pParam->wPort == 0)
    {
        ShowHint(m_pUi->m_pPortLEdit, "Port No. ranges from 1 to 65535.");
        return;
    }
    if (m_eAddMode == Tessel::AddModeIPServer && m_pParam->strSerial.isEmpty())
    {
        ShowHint(m_pUi->m_pLineEditSerial, "Device Name Or Serial cannot be both empty.");
        return;
    }
    accept();
}

bool CAddStreamMediaServerDialog::IpRegionCheck(const QString& start, QString& end)
{
    if (!OxelGUIToolkit::ParseIp4(start))
    {
        ShowHint(m_pUi->m_pIpLEdit, "IP Address is not correct.");
        return false;
    }
    if (!OxelGUIToolkit::ParseIp4(end))
    {
        ShowHint(m_pUi->m_pEndIpLEdit, "IP Address is not correct.");
        return false;
    }
    const QStringList startParts = start.split(QLatin1Char('.'));
    const QStringList endParts = end.split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i)
    {
        if (startParts.at(i).toInt() != endParts.at(i).toInt())
        {
            ShowHint(m_pUi->m_pEndIpLEdit, "The IP address can not cross section.");
            return false;
        }
    }
    end = QStringList{startParts.at(0), startParts.at(1), startParts.at(2), endParts.at(3)}.join(QLatin1Char('.'));
    m_pParam->strEndIP = end;
    m_pUi->m_pEndIpLEdit->setText(end);
    if (endParts.at(3).toInt() < startParts.at(3).toInt())
    {
        ShowHint(m_pUi->m_pEndIpLEdit, "the end ip can not smaller than the start ip.");
        return false;
    }
    return true;
}

void CAddStreamMediaServerDialog::OnBatchAddDVR()
{
    m_pParam->strUserName = m_pUi->m_pUserNameLEdit->text().trimmed();
    m_pParam->strPassword = m_pUi->m_pPasswordLEdit->text();
    if (m_pParam->strUserName.isEmpty())
    {
        ShowHint(m_pUi->m_pUserNameLEdit, "User name cannot be empty.");
        return;
    }
    if (m_pParam->strUserName.contains(QLatin1Char('\'')))
    {
        ShowHint(m_pUi->m_pUserNameLEdit, "User name cannot contain the following symbol (').");
        return;
    }
    if (m_pParam->strPassword.contains(QLatin1Char('\'')))
    {
        ShowHint(m_pUi->m_pPasswordLEdit, "Password cannot contain the following symbol (').");
        return;
    }
    accept();
}
