#include "ui/Kelva/ModifyChanNetPara.h"

#include "ui_ModifyChanNetPara.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pelor/Pelor.h>
#include <Vistrel/InformationMgr.h>

#include <cstring>
#include <string>

namespace
{
constexpr int kIPv4Validator = 39;
constexpr int kIPv6Validator = 50;
constexpr unsigned int kMinPort = 2000;
constexpr unsigned int kMaxPort = 65535;
constexpr unsigned int kAnswerSize = 128;

template <std::size_t N> QString Latin1(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

template <std::size_t N> void Put(char (&field)[N], const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    std::strncpy(field, bytes.c_str(), N);
}

// The discovery record's texts end within their field.
template <std::size_t N> void Keep(char (&field)[N], const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N - 1));
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}
} // namespace

CModifyChanNetPara::CModifyChanNetPara(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CModifyChanNetPara>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Net Parameter Modify"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    m_pUi->m_pLineEditPort->setMaxLength(5);
    m_pUi->m_pLineEditPort->setValidator(new OxelGUIToolkit::CIntValidator(0, 65535, m_pUi->m_pLineEditPort));
    m_pUi->m_pLineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    for (QLineEdit* field : {static_cast<QLineEdit*>(m_pUi->m_pLineEditIpAddr),
                             static_cast<QLineEdit*>(m_pUi->m_pLineEditSubnetMask),
                             static_cast<QLineEdit*>(m_pUi->m_pLineEditGateway)})
    {
        field->setValidator(new OxelGUIToolkit::CRegExpValidator(kIPv4Validator, field));
    }
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_pUi->lineEditIPv6), static_cast<QLineEdit*>(m_pUi->lineEditIPv6GateWay)})
    {
        field->setValidator(new OxelGUIToolkit::CRegExpValidator(kIPv6Validator, field));
    }
    m_pUi->lineEditSubnetPrefixLength->setValidator(
        new OxelGUIToolkit::CIntValidator(0, 128, m_pUi->lineEditSubnetPrefixLength));
    m_pUi->m_pLineEditModifyPwd->setMaxLength(16);
    m_pUi->m_pLineEditDefaultPwd->setMaxLength(32);
    connect(m_pUi->m_pBtnModifyNetInfo, &QPushButton::clicked, this, &CModifyChanNetPara::OnModifyNetPara);
    connect(m_pUi->m_pBtnComeback, &QPushButton::clicked, this, &CModifyChanNetPara::OnDefaultPassword);
    connect(m_pUi->m_pCheckBox_IPv4, &QCheckBox::stateChanged, this, &CModifyChanNetPara::OnEditIPv4);
    connect(m_pUi->m_pCheckBox_IPv6, &QCheckBox::stateChanged, this, &CModifyChanNetPara::OnEditIPv6);
}

CModifyChanNetPara::~CModifyChanNetPara() = default;

void CModifyChanNetPara::ShowIPv6(bool shown)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_pUi->labelIPv6), static_cast<QWidget*>(m_pUi->lineEditIPv6),
                            static_cast<QWidget*>(m_pUi->labelPrefix),
                            static_cast<QWidget*>(m_pUi->lineEditSubnetPrefixLength),
                            static_cast<QWidget*>(m_pUi->labelIPv6Gateway),
                            static_cast<QWidget*>(m_pUi->lineEditIPv6GateWay)})
    {
        widget->setVisible(shown);
    }
}

void CModifyChanNetPara::ShowInfo(const Tessel::tagPelorDeviceInfoV20& info)
{
    ShowIPv6(false);
    m_pUi->m_pCheckBox_IPv6->setText(tr("IPv6(Disable)"));
    m_pUi->m_pCheckBox_IPv4->setText(tr("IPv4(Enable)"));
    setFixedSize(370, 420);
    const int versions = info.bySupport & 0x3;
    const bool both = versions == 0x3;
    if (both || versions == 0x1)
    {
        for (QWidget* field : {static_cast<QWidget*>(m_pUi->lineEditIPv6),
                               static_cast<QWidget*>(m_pUi->lineEditSubnetPrefixLength),
                               static_cast<QWidget*>(m_pUi->lineEditIPv6GateWay)})
        {
            field->setEnabled(both);
        }
    }
    else
    {
        m_pUi->m_pCheckBox_IPv6->hide();
    }
    m_pUi->m_pCheckBox_IPv4->setChecked(true);
    m_pUi->lineEditIPv6->setText(Latin1(info.szIPv6Address));
    m_pUi->lineEditSubnetPrefixLength->setText(QString::number(info.byIPv6MaskLen));
    m_pUi->lineEditIPv6GateWay->setText(Latin1(info.szIPv6Gateway));
    m_pUi->m_pLineEditGateway->setText(Latin1(info.szIPv4Gateway));
    m_pUi->m_pLineEditIpAddr->setText(Latin1(info.szIPv4Address));
    m_pUi->m_pLineEditPort->setText(QString::number(info.iPort));
    m_pUi->m_pLineEditSubnetMask->setText(Latin1(info.szIPv4SubnetMask));
    m_stDeviceInfo = info;
}

void CModifyChanNetPara::OnEditIPv4(int state)
{
    if (state == Qt::Checked)
    {
        m_pUi->m_pCheckBox_IPv4->setText(tr("IPv4(Enable)"));
        for (QWidget* widget : {static_cast<QWidget*>(m_pUi->labelIp), static_cast<QWidget*>(m_pUi->m_pLineEditIpAddr),
                                static_cast<QWidget*>(m_pUi->labelMask),
                                static_cast<QWidget*>(m_pUi->m_pLineEditSubnetMask),
                                static_cast<QWidget*>(m_pUi->labelGateway),
                                static_cast<QWidget*>(m_pUi->m_pLineEditGateway)})
        {
            widget->show();
        }
    }
    else if (state == Qt::Unchecked)
    {
        m_pUi->m_pCheckBox_IPv4->setText(tr("IPv4(Disable)"));
    }
}

void CModifyChanNetPara::OnEditIPv6(int state)
{
    if (state == Qt::Checked)
    {
        setFixedSize(370, 520);
        m_pUi->m_pCheckBox_IPv6->setText(tr("IPv6(Enable)"));
        ShowIPv6(true);
    }
    else if (state == Qt::Unchecked)
    {
        setFixedSize(370, 420);
        m_pUi->m_pCheckBox_IPv6->setText(tr("IPv6(Disable)"));
        ShowIPv6(false);
    }
}

void CModifyChanNetPara::Refuse(QLineEdit* field, const QString& text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CModifyChanNetPara::OnModifyNetPara()
{
    tagPELOR_NET_PARAM request;
    std::memset(&request, 0, sizeof(request));
    const bool ipv4 = m_pUi->m_pCheckBox_IPv4->isChecked();
    const QString address = m_pUi->m_pLineEditIpAddr->text().trimmed();
    const QString mask = m_pUi->m_pLineEditSubnetMask->text().trimmed();
    const QString gateway = m_pUi->m_pLineEditGateway->text().trimmed();
    if (ipv4)
    {
        if (address.isEmpty())
        {
            return Refuse(m_pUi->m_pLineEditIpAddr, tr("IP address cannot be empty."));
        }
        if (!OxelGUIToolkit::ParseIp4(address))
        {
            return Refuse(m_pUi->m_pLineEditIpAddr, tr("IP Address not correct."));
        }
        if (mask.isEmpty())
        {
            return Refuse(m_pUi->m_pLineEditSubnetMask, tr("Subnet mask cannot be empty."));
        }
        if (!OxelGUIToolkit::IsNetMask(mask))
        {
            return Refuse(m_pUi->m_pLineEditSubnetMask, tr("Subnet Mask not correct."));
        }
        if (gateway != QLatin1String("0.0.0.0"))
        {
            if (gateway.isEmpty())
            {
                return Refuse(m_pUi->m_pLineEditGateway, tr("Default gateway cannot be empty."));
            }
            if (!OxelGUIToolkit::ParseIp4(gateway))
            {
                return Refuse(m_pUi->m_pLineEditGateway, tr("Default gateway is not correct."));
            }
        }
        Put(request.szIPv4Address, address);
        Put(request.szIPv4SubnetMask, mask);
        Put(request.szIPv4Gateway, gateway);
    }
    bool numeric = false;
    const unsigned int port = m_pUi->m_pLineEditPort->text().trimmed().toUInt(&numeric);
    if (!numeric || port < kMinPort || port > kMaxPort)
    {
        return Refuse(m_pUi->m_pLineEditPort, tr("Device port ranges from 2000 to 65535."));
    }
    request.wPort = static_cast<std::uint16_t>(port);
    const QString password = m_pUi->m_pLineEditModifyPwd->text().trimmed();
    if (password.isEmpty())
    {
        return Refuse(m_pUi->m_pLineEditModifyPwd, tr("Password cannot be empty."));
    }
    if (m_pUi->lineEditIPv6->isVisibleTo(this) && m_pUi->lineEditIPv6->isEnabled() &&
        m_pUi->m_pCheckBox_IPv6->isChecked())
    {
        const QString ipv6 = m_pUi->lineEditIPv6->text().trimmed();
        const QString prefix = m_pUi->lineEditSubnetPrefixLength->text().trimmed();
        const QString gateway6 = m_pUi->lineEditIPv6GateWay->text().trimmed();
        if (ipv6.isEmpty())
        {
            return Refuse(m_pUi->lineEditIPv6, tr("IPv6 Address cannot be empty."));
        }
        if (!OxelGUIToolkit::ParseIpv6(ipv6))
        {
            return Refuse(m_pUi->lineEditIPv6, tr("IPv6 Address is not correct."));
        }
        if (prefix.toUInt() > 128)
        {
            return Refuse(m_pUi->lineEditSubnetPrefixLength, tr("Subnet prefix length is not correct."));
        }
        if (gateway6 != QLatin1String("::") && gateway6 != QLatin1String("0:0:0:0:0:0:0:0"))
        {
            if (gateway6.isEmpty())
            {
                return Refuse(m_pUi->lineEditIPv6GateWay, tr("IPv6 Gateway cannot be empty."));
            }
            if (!OxelGUIToolkit::ParseIpv6(gateway6))
            {
                return Refuse(m_pUi->lineEditIPv6GateWay, tr("IPv6 Gateway is not correct."));
            }
        }
        Put(request.szIPv6Address, ipv6);
        Put(request.szIPv6Gateway, gateway6);
        request.byIPv6MaskLen = static_cast<std::uint8_t>(prefix.toUInt());
    }
    unsigned char answer[kAnswerSize] = {};
    const std::string mac(m_stDeviceInfo.szMac, strnlen(m_stDeviceInfo.szMac, sizeof(m_stDeviceInfo.szMac)));
    const std::string secret = OxelGUIToolkit::ConvertFromUnicode(password);
    if (PELOR_ModifyDeviceNetParam_V40(mac.c_str(), secret.c_str(), &request, answer, kAnswerSize) == 1)
    {
        m_stDeviceInfo.iPort = static_cast<std::int32_t>(port);
        Keep(m_stDeviceInfo.szIPv4Address, ipv4 ? address : QString());
        Keep(m_stDeviceInfo.szIPv4SubnetMask, ipv4 ? mask : QString());
        Keep(m_stDeviceInfo.szIPv4Gateway, ipv4 ? gateway : QString());
        m_bNetParamModified = true;
        Information()->ShowInformationAtScreenRightBottom(tr("Modify network parameter succeed."), this, false, false,
                                                          false);
        return;
    }
    const unsigned int error = PELOR_GetLastError();
    QString detail;
    if (error == PELOR_ERROR_PASSWORD)
    {
        detail = tr("Incorrect password. You still have %1 chances. Please try again.").arg(answer[0]);
    }
    else if (error == PELOR_ERROR_DEVICE_LOCKED)
    {
        detail = tr("The device is locked. Please try again after %1 min").arg(answer[1]);
    }
    Information()->ShowInfoAtRightBottomANDAddEvent(
        tr("Modify network parameter failed!") + QStringLiteral("%1(%2)").arg(detail).arg(error), this);
}

void CModifyChanNetPara::OnDefaultPassword()
{
    const QString password = m_pUi->m_pLineEditDefaultPwd->text().trimmed();
    if (password.isEmpty())
    {
        return Refuse(m_pUi->m_pLineEditDefaultPwd, tr("Password cannot be empty."));
    }
    const std::string secret = OxelGUIToolkit::ConvertFromUnicode(password);
    if (PELOR_ResetDefaultPasswd(&m_stDeviceInfo, secret.c_str()) == 1)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Restore default password succeed."), this, false, false,
                                                          false);
        return;
    }
    Information()->ShowInfoAtRightBottomANDAddEvent(tr("Restore default password failed!"), this);
}

void CModifyChanNetPara::reject()
{
    if (m_bNetParamModified)
    {
        accept();
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::reject();
}
