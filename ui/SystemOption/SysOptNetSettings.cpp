#include "ui/SystemOption/SysOptNetSettings.h"

#include "ui/SystemOption/DDNSSettings.h"
#include "ui/SystemOption/NTPSettings.h"
#include "ui_SystemOptionWidget.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>
#include <cstring>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "SystemOption";
constexpr unsigned int kGetNetConfig = 1000;
constexpr unsigned int kSetNetConfig = 1001;
constexpr unsigned int kGetDDNSConfig = 1010;
constexpr unsigned int kSetDDNSConfig = 1011;
constexpr unsigned int kGetNTPConfig = 224;
constexpr unsigned int kSetNTPConfig = 225;
constexpr std::uint16_t kDDNSDeviceCode = 2301;
const char kAnyAddress[] = "0.0.0.0";

using Net = DAXO_NETCFG_V30;

// A text field up to its first zero byte.
QByteArray FieldBytes(const Net& record, std::size_t at, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(record.byData + at);
    return QByteArray(begin, static_cast<int>(std::find(begin, begin + size, '\0') - begin));
}

QString FieldText(const Net& record, std::size_t at, std::size_t size = Net::kAddressSize)
{
    return QString::fromUtf8(FieldBytes(record, at, size));
}

// UTF-8, cut to the field and zero-padded.
void SetFieldText(Net& record, std::size_t at, const QString& text, std::size_t size = Net::kAddressSize)
{
    const QByteArray bytes = text.toUtf8();
    std::memset(record.byData + at, 0, size);
    std::memcpy(record.byData + at, bytes.constData(), std::min(size, static_cast<std::size_t>(bytes.size())));
}

// The decimal value, 0 when the text is not a number.
int Number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

std::uint16_t Port16(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= 65535 ? static_cast<std::uint16_t>(value) : 0;
}

bool IsAddress(const QString& text)
{
    return OxelGUIToolkit::ParseIp4(text);
}

QString NICTypeText(std::int32_t code)
{
    switch (code)
    {
    case 1:
        return CSysOptNetSettings::tr("10M Half-Dup");
    case 2:
        return CSysOptNetSettings::tr("10M Full-Dup");
    case 3:
        return CSysOptNetSettings::tr("100M Half-Dup");
    case 4:
        return CSysOptNetSettings::tr("100M Full-Dup");
    case 5:
        return CSysOptNetSettings::tr("10M/100M/1000M Auto");
    case 6:
        return CSysOptNetSettings::tr("1000M Full-Dup");
    default:
        return QString();
    }
}

bool DeviceAddressDiffers(const Net& a, const Net& b)
{
    return FieldBytes(a, Net::kDeviceIPAt, Net::kAddressSize) != FieldBytes(b, Net::kDeviceIPAt, Net::kAddressSize) ||
           FieldBytes(a, Net::kDeviceIPv6At, Net::kDeviceIPv6Size) !=
               FieldBytes(b, Net::kDeviceIPv6At, Net::kDeviceIPv6Size);
}
} // namespace

CSysOptNetSettings::CSysOptNetSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    for (void* record : {static_cast<void*>(&m_struNetCfg), static_cast<void*>(&m_struNetCfgBase)})
    {
        std::memset(record, 0, sizeof(DAXO_NETCFG_V30));
    }
    std::memset(&m_struDDNSPara, 0, sizeof(m_struDDNSPara));
    std::memset(&m_struDDNSParaBase, 0, sizeof(m_struDDNSParaBase));
    std::memset(&m_struNtpPara, 0, sizeof(m_struNtpPara));
    std::memset(&m_struNtpParaBase, 0, sizeof(m_struNtpParaBase));
    std::memset(&m_struRtspCfg, 0, sizeof(m_struRtspCfg));
    std::memset(&m_struRtspCfgBase, 0, sizeof(m_struRtspCfgBase));

    m_pDDNSSettings = new CDDNSSettings(m_ui.m_pDDNSTab);
    m_ui.m_pDDNSTabLayout->addWidget(m_pDDNSSettings->ContentWidget(), 0, 0, 1, 1);
    m_pNTPSettings = new CNTPSettings(m_ui.m_pNTPTab);
    m_ui.m_pNTPLayout->addWidget(m_pNTPSettings->ContentWidget(), 0, 0);
    UpdateUi();
    if (!HasWritePermission())
    {
        for (int tab = 0; tab < m_ui.m_pNetConfigTable->count(); ++tab)
        {
            m_ui.m_pNetConfigTable->widget(tab)->setEnabled(false);
        }
    }
}

void CSysOptNetSettings::UpdateUi()
{
    m_ui.m_plineEdit_IPAddress->setValidator(new OxelGUIToolkit::CRegExpValidator(1000, this));
    // Ports out of range stay as typed for the check to refuse, instead of losing their last digit.
    const auto port = [this](int lowest)
    {
        auto* validator = new OxelGUIToolkit::CIntValidator(lowest, 65535, this);
        validator->SetKeepsOutOfRange(true);
        return validator;
    };
    m_ui.m_plineEdit_DevicePort->setValidator(port(2000));
    m_ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    for (QLineEdit* edit : {m_ui.m_plineEdit_Mask, m_ui.m_plineEdit_Gateway, m_ui.m_plineEdit_DNS1,
                            m_ui.m_plineEdit_DNS2, m_ui.m_plineEdit_HostIP})
    {
        edit->setValidator(new OxelGUIToolkit::CRegExpValidator(15, this));
    }
    m_ui.m_plineEdit_HostPort->setValidator(port(0));
    m_ui.m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    for (QLineEdit* edit : {m_ui.lineEditHttpPort, m_ui.lineEditRtspPort})
    {
        edit->setValidator(port(1));
        edit->setToolTip(tr("Port range from 1 to 65535"));
    }
}

bool CSysOptNetSettings::GetNetworkInfo()
{
    struct Read
    {
        unsigned int command;
        void* edited;
        void* baseline;
        unsigned int size;
    };
    const Read reads[] = {
        {kGetNetConfig, &m_struNetCfg, &m_struNetCfgBase, sizeof(DAXO_NETCFG_V30)},
        {kGetDDNSConfig, &m_struDDNSPara, &m_struDDNSParaBase, sizeof(DAXO_DDNSPARA_V30)},
        {kGetNTPConfig, &m_struNtpPara, &m_struNtpParaBase, sizeof(DAXO_NTPPARA)},
    };
    for (const Read& read : reads)
    {
        std::vector<unsigned char> buffer(read.size, 0);
        unsigned int returned = 0;
        if (!DAXO_GetDVRConfig(m_lLoginID, read.command, -1, buffer.data(), read.size, &returned))
        {
            TLOG_ERROR(kLogCategory, "record %u of login %d not read, error %u", read.command, m_lLoginID,
                       DAXO_GetLastError());
            return false;
        }
        std::memcpy(read.edited, buffer.data(), read.size);
        std::memcpy(read.baseline, buffer.data(), read.size);
    }
    return true;
}

bool CSysOptNetSettings::GetRtspPortInfo()
{
    DAXO_RTSPCFG rtsp;
    std::memset(&rtsp, 0, sizeof(rtsp));
    if (!DAXO_GetRtspConfig(m_lLoginID, 0, &rtsp, sizeof(rtsp)))
    {
        TLOG_ERROR(kLogCategory, "RTSP settings of login %d not read, error %u", m_lLoginID, DAXO_GetLastError());
        return false;
    }
    m_struRtspCfg = rtsp;
    m_struRtspCfgBase = rtsp;
    return true;
}

bool CSysOptNetSettings::Load()
{
    m_bLoaded = false;
    if (m_lLoginID < 0 || !GetNetworkInfo())
    {
        return false;
    }
    // The NTP form shows an interval of 0 as 1: so an untouched tab is no change.
    if (m_struNtpParaBase.Interval() == 0)
    {
        m_struNtpParaBase.SetInterval(1);
    }
    if (!GetRtspPortInfo())
    {
        return false;
    }
    ShowNetworkInfo();
    m_bLoaded = true;
    return true;
}

void CSysOptNetSettings::ShowNetworkInfo()
{
    ShowGeneralInfo();
    ShowDDNSInfo();
    ShowNTPInfo();
    ShowRtspPort();
}

void CSysOptNetSettings::ShowGeneralInfo()
{
    m_ui.m_pNICTypeLabel->setText(NICTypeText(m_struNetCfg.NICType()));
    QString address = FieldText(m_struNetCfg, Net::kDeviceIPAt);
    if (address.isEmpty())
    {
        address = FieldText(m_struNetCfg, Net::kDeviceIPv6At, Net::kDeviceIPv6Size);
    }
    m_ui.m_plineEdit_IPAddress->setText(address);
    m_ui.m_plineEdit_DevicePort->setText(QString::number(m_struNetCfg.Port(Net::kDevicePortAt)));
    m_ui.m_plineEdit_Mask->setText(FieldText(m_struNetCfg, Net::kMaskAt));
    m_ui.m_plineEdit_Gateway->setText(FieldText(m_struNetCfg, Net::kGatewayAt));
    m_ui.m_plineEdit_DNS1->setText(FieldText(m_struNetCfg, Net::kDNS1At));
    m_ui.m_plineEdit_DNS2->setText(FieldText(m_struNetCfg, Net::kDNS2At));
    m_ui.m_plineEdit_HostIP->setText(FieldText(m_struNetCfg, Net::kAlarmHostIPAt));
    m_ui.m_plineEdit_HostPort->setText(QString::number(m_struNetCfg.Port(Net::kAlarmHostPortAt)));
    m_ui.lineEditHttpPort->setText(QString::number(m_struNetCfg.Port(Net::kHttpPortAt)));
}

void CSysOptNetSettings::ShowDDNSInfo()
{
    m_pDDNSSettings->m_wDevType = kDDNSDeviceCode;
    m_pDDNSSettings->m_struDDNSPara = m_struDDNSPara;
    m_pDDNSSettings->ShowDDNSInfo();
}

void CSysOptNetSettings::ShowNTPInfo()
{
    m_pNTPSettings->m_struNtpPara = m_struNtpPara;
    m_pNTPSettings->ShowNTPInfo();
}

void CSysOptNetSettings::ShowRtspPort()
{
    m_ui.lineEditRtspPort->setText(QString::number(m_struRtspCfg.Port()));
}

void CSysOptNetSettings::UpdateNetworkFromUi() const
{
    UpdateGeneralInfoFromUi();
    UpdateDDNSInfoFromUi();
    UpdateNTPInfoFromUi();
    UpdateRtspPort();
}

void CSysOptNetSettings::UpdateGeneralInfoFromUi() const
{
    const QString address = m_ui.m_plineEdit_IPAddress->text().trimmed();
    // An IPv6 address does not fit the IPv4 field: it has its own, and the IPv4 field stays empty.
    if (!OxelGUIToolkit::ParseIp4(address) && OxelGUIToolkit::ParseIpv6(address))
    {
        SetFieldText(m_struNetCfg, Net::kDeviceIPAt, QString());
        SetFieldText(m_struNetCfg, Net::kDeviceIPv6At, address, Net::kDeviceIPv6Size);
    }
    else
    {
        SetFieldText(m_struNetCfg, Net::kDeviceIPAt, address);
    }
    m_struNetCfg.SetPort(Net::kDevicePortAt, Port16(m_ui.m_plineEdit_DevicePort->text().trimmed()));
    SetFieldText(m_struNetCfg, Net::kMaskAt, m_ui.m_plineEdit_Mask->text().trimmed());
    SetFieldText(m_struNetCfg, Net::kGatewayAt, m_ui.m_plineEdit_Gateway->text().trimmed());
    SetFieldText(m_struNetCfg, Net::kDNS1At, m_ui.m_plineEdit_DNS1->text().trimmed());
    SetFieldText(m_struNetCfg, Net::kDNS2At, m_ui.m_plineEdit_DNS2->text().trimmed());
    SetFieldText(m_struNetCfg, Net::kAlarmHostIPAt, m_ui.m_plineEdit_HostIP->text().trimmed());
    m_struNetCfg.SetPort(Net::kAlarmHostPortAt, Port16(m_ui.m_plineEdit_HostPort->text().trimmed()));
    m_struNetCfg.SetPort(Net::kHttpPortAt, static_cast<std::uint16_t>(Number(m_ui.lineEditHttpPort->text().trimmed())));
}

void CSysOptNetSettings::UpdateDDNSInfoFromUi() const
{
    m_pDDNSSettings->UpdateInfoFromUi();
    m_struDDNSPara = m_pDDNSSettings->m_struDDNSPara;
}

void CSysOptNetSettings::UpdateNTPInfoFromUi() const
{
    m_pNTPSettings->UpdateInfoFromUi();
    m_struNtpPara = m_pNTPSettings->m_struNtpPara;
}

void CSysOptNetSettings::UpdateRtspPort() const
{
    m_struRtspCfg.SetPort(static_cast<std::uint16_t>(Number(m_ui.lineEditRtspPort->text().trimmed())));
}

bool CSysOptNetSettings::IsGeneralChanged() const
{
    return std::memcmp(&m_struNetCfg, &m_struNetCfgBase, sizeof(m_struNetCfg)) != 0;
}

bool CSysOptNetSettings::IsDDNSChanged() const
{
    return std::memcmp(&m_struDDNSPara, &m_struDDNSParaBase, sizeof(m_struDDNSPara)) != 0;
}

bool CSysOptNetSettings::IsNTPChanged() const
{
    return std::memcmp(&m_struNtpPara, &m_struNtpParaBase, sizeof(m_struNtpPara)) != 0;
}

bool CSysOptNetSettings::IsRtspPortChanged() const
{
    return m_struRtspCfg.Port() != m_struRtspCfgBase.Port();
}

bool CSysOptNetSettings::IsGeneralNeedReboot() const
{
    const Net& now = m_struNetCfg;
    const Net& base = m_struNetCfgBase;
    return DeviceAddressDiffers(now, base) || now.Port(Net::kDevicePortAt) != base.Port(Net::kDevicePortAt) ||
           FieldBytes(now, Net::kMaskAt, Net::kAddressSize) != FieldBytes(base, Net::kMaskAt, Net::kAddressSize) ||
           FieldBytes(now, Net::kGatewayAt, Net::kAddressSize) !=
               FieldBytes(base, Net::kGatewayAt, Net::kAddressSize) ||
           now.Port(Net::kHttpPortAt) != base.Port(Net::kHttpPortAt);
}

bool CSysOptNetSettings::IsChanged() const
{
    UpdateNetworkFromUi();
    return IsGeneralChanged() || IsDDNSChanged() || IsNTPChanged() || IsRtspPortChanged();
}

void CSysOptNetSettings::ShowErrorInfo(NetTabType tab, QWidget* field, const QString& message) const
{
    m_ui.m_pNetConfigTable->setCurrentIndex(tab);
    if (field == nullptr)
    {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message);
}

bool CSysOptNetSettings::CheckGeneralInfo() const
{
    const QString address = m_ui.m_plineEdit_IPAddress->text().trimmed();
    const QString devicePort = m_ui.m_plineEdit_DevicePort->text().trimmed();
    const QString mask = m_ui.m_plineEdit_Mask->text().trimmed();
    const QString gateway = m_ui.m_plineEdit_Gateway->text().trimmed();
    const QString dns1 = m_ui.m_plineEdit_DNS1->text().trimmed();
    const QString dns2 = m_ui.m_plineEdit_DNS2->text().trimmed();
    const QString hostIP = m_ui.m_plineEdit_HostIP->text().trimmed();
    const QString hostPort = m_ui.m_plineEdit_HostPort->text().trimmed();
    const QString httpPort = m_ui.lineEditHttpPort->text().trimmed();
    const auto fail = [this](QWidget* field, const QString& message)
    {
        ShowErrorInfo(General, field, message);
        return false;
    };

    if (address != QLatin1String(kAnyAddress) && !IsAddress(address) && !OxelGUIToolkit::ParseIpv6(address))
    {
        return fail(m_ui.m_plineEdit_IPAddress,
                    address.isEmpty() ? tr("IP address cannot be empty.") : tr("IP address is not correct."));
    }
    if (Number(devicePort) < 2000 || Number(devicePort) > 65535)
    {
        return fail(m_ui.m_plineEdit_DevicePort, tr("Device port range is 2000-65535."));
    }
    if (mask != QLatin1String(kAnyAddress) && !OxelGUIToolkit::IsNetMask(mask))
    {
        return fail(m_ui.m_plineEdit_Mask, mask.isEmpty() ? tr("Subnet mask address cannot be empty.")
                                                          : tr("Subnet mask address is not correct."));
    }
    if (gateway != QLatin1String(kAnyAddress) && !IsAddress(gateway))
    {
        return fail(m_ui.m_plineEdit_Gateway,
                    gateway.isEmpty() ? tr("Default gateway cannot be empty.") : tr("Default gateway is not correct."));
    }
    if (!dns1.isEmpty() && dns1 != QLatin1String(kAnyAddress) && !IsAddress(dns1))
    {
        return fail(m_ui.m_plineEdit_DNS1, tr("DNS server1 address is not correct."));
    }
    if (!dns2.isEmpty() && dns2 != QLatin1String(kAnyAddress) && !IsAddress(dns2))
    {
        return fail(m_ui.m_plineEdit_DNS2, tr("DNS Server2 Address is not correct."));
    }
    if (!hostIP.isEmpty() && hostIP != QLatin1String(kAnyAddress))
    {
        if (!IsAddress(hostIP))
        {
            return fail(m_ui.m_plineEdit_HostIP, tr("Alarm host IP address is not correct."));
        }
        if (hostPort.isEmpty())
        {
            return fail(m_ui.m_plineEdit_HostPort, tr("Alarm Host port ranges from 0 to 65535."));
        }
    }
    if (!hostPort.isEmpty() && (Number(hostPort) < 0 || Number(hostPort) > 65535))
    {
        return fail(m_ui.m_plineEdit_HostPort, tr("Alarm Host port ranges from 0 to 65535."));
    }
    if (httpPort.isEmpty() || Number(httpPort) < 0 || Number(httpPort) > 65535)
    {
        return fail(m_ui.lineEditHttpPort, tr("Http port is not correct"));
    }
    return true;
}

bool CSysOptNetSettings::CheckDDNSInfo() const
{
    QString message;
    if (QWidget* field = m_pDDNSSettings->CheckInfo(message))
    {
        ShowErrorInfo(DDNS, field, message);
        return false;
    }
    return true;
}

bool CSysOptNetSettings::CheckNTPInfo() const
{
    QString message;
    if (QWidget* field = m_pNTPSettings->CheckInfo(message))
    {
        ShowErrorInfo(NTP, field, message);
        return false;
    }
    return true;
}

bool CSysOptNetSettings::CheckRtspInfo() const
{
    const QString port = m_ui.lineEditRtspPort->text().trimmed();
    if (port.isEmpty() || Number(port) < 1 || Number(port) > 65535)
    {
        ShowErrorInfo(General, m_ui.lineEditRtspPort, tr("Rtsp port is not correct."));
        return false;
    }
    return true;
}

bool CSysOptNetSettings::CheckNetworkInfo() const
{
    return CheckGeneralInfo() && CheckDDNSInfo() && CheckNTPInfo() && CheckRtspInfo();
}

bool CSysOptNetSettings::CheckInputValid() const
{
    return CheckNetworkInfo();
}

void CSysOptNetSettings::WriteFailed(const QString& message, SavedResult& result)
{
    const unsigned int code = DAXO_GetLastError();
    TLOG_ERROR(kLogCategory, "network settings of login %d not written, error %u", m_lLoginID, code);
    QString library;
    if (const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        library = facade->GetErrorInfoByCode(1, static_cast<int>(code));
    }
    m_strErrorInfo = message + QLatin1Char(' ') + library;
    result.nResult = -1;
}

bool CSysOptNetSettings::Save(SavedResult& result)
{
    m_strErrorInfo.clear();
    // After a failed read the records are not the recorder's: writing them would overwrite its settings.
    if (!m_bLoaded)
    {
        result.nResult = -1;
        return false;
    }
    UpdateNetworkFromUi();
    if (IsGeneralChanged())
    {
        if (!DAXO_SetDVRConfig(m_lLoginID, kSetNetConfig, -1, &m_struNetCfg, sizeof(m_struNetCfg)))
        {
            WriteFailed(tr("General network configuration save failed!"), result);
            return false;
        }
        if (IsGeneralNeedReboot())
        {
            result.bRestart = true;
        }
        m_struNetCfgBase = m_struNetCfg;
    }
    if (IsDDNSChanged())
    {
        if (!DAXO_SetDVRConfig(m_lLoginID, kSetDDNSConfig, -1, &m_struDDNSPara, sizeof(m_struDDNSPara)))
        {
            WriteFailed(tr("DDNS network configuration save failed!"), result);
            return false;
        }
        m_struDDNSParaBase = m_struDDNSPara;
    }
    if (IsNTPChanged())
    {
        if (!DAXO_SetDVRConfig(m_lLoginID, kSetNTPConfig, -1, &m_struNtpPara, sizeof(m_struNtpPara)))
        {
            WriteFailed(tr("NTP network configuration save failed!"), result);
            return false;
        }
        m_struNtpParaBase = m_struNtpPara;
    }
    if (IsRtspPortChanged())
    {
        if (!DAXO_SetRtspConfig(m_lLoginID, 0, &m_struRtspCfg, sizeof(m_struRtspCfg)))
        {
            WriteFailed(tr("Rtsp configuration save failed!"), result);
            return false;
        }
        if (IsRtspNeedReboot())
        {
            result.bRestart = true;
        }
        m_struRtspCfgBase = m_struRtspCfg;
    }
    result.nResult = 1;
    return true;
}
} // namespace Tessel
