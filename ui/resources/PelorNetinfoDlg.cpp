#include "ui/resources/PelorNetinfoDlg.h"

#include "ui/resources/PelorDeviceInfoV20.h"

#include "ui_PelorNetinfoDlg.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pelor/Pelor.h>
#include <Vistrel/InformationMgr.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>

#include <cstring>
#include <string>

namespace
{
constexpr int kAddressValidator = 39;

// A record text of at most `width` bytes, terminated or not.
QString RecordText(const char* text, std::size_t width)
{
    return OxelGUIToolkit::ConvertToUnicode(std::string(text, strnlen(text, width)).c_str());
}

// At most 15 bytes and a terminating zero: an IPv4 text always fits.
void CopyRequestText(char (&field)[16], const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, bytes.data(), std::min(bytes.size(), sizeof(field) - 1));
}

template <std::size_t N> void WriteBack(char (&field)[N], const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N - 1));
}
} // namespace

CPelorNetinfoDlg::CPelorNetinfoDlg(QWidget* parent, Tessel::tagPelorDeviceInfoV20* record)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CPelorNetinfoDlg>()), m_pRecord(record)
{
    qRegisterMetaType<Tessel::tagPelorDeviceInfoV20>("Tessel::tagPelorDeviceInfoV20");
    SetCloseBtnVisible(true);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(533, 410);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnModifyNetInfo()));
    connect(m_pUi->pushButton, SIGNAL(clicked()), this, SLOT(OnCopyMacInfo()));
    connect(m_pUi->pushButton_2, SIGNAL(clicked()), this, SLOT(OnCopySoftvInfo()));
    connect(m_pUi->pushButton_3, SIGNAL(clicked()), this, SLOT(OnCopySeriInfo()));
    SetTitle(tr("Modify Network Parameter"));

    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_pUi->m_pLineEditIpAddr), static_cast<QLineEdit*>(m_pUi->m_pLineEditSubnetMask),
          static_cast<QLineEdit*>(m_pUi->m_pLineEditGateway)})
    {
        field->setValidator(new OxelGUIToolkit::CRegExpValidator(kAddressValidator, field));
    }
    m_pUi->m_pLineEditPort->setMaxLength(5);
    m_pUi->m_pLineEditPort->setValidator(new OxelGUIToolkit::CIntValidator(1, 65535, m_pUi->m_pLineEditPort));
    m_pUi->m_pLineEditPort->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    m_pUi->m_pLineEditPassword_2->setMaxLength(16);

    m_pUi->m_pLabelSerial->setText(RecordText(m_pRecord->szSerialNumber, sizeof(m_pRecord->szSerialNumber)));
    m_pUi->m_pLabelMac->setText(RecordText(m_pRecord->szMac, sizeof(m_pRecord->szMac)));
    m_pUi->m_pLabelSoftv->setText(RecordText(m_pRecord->szSoftwareVersion, sizeof(m_pRecord->szSoftwareVersion)));
    m_pUi->m_pLineEditIpAddr->setText(RecordText(m_pRecord->szIPv4Address, sizeof(m_pRecord->szIPv4Address)));
    m_pUi->m_pLineEditSubnetMask->setText(RecordText(m_pRecord->szIPv4SubnetMask, sizeof(m_pRecord->szIPv4SubnetMask)));
    m_pUi->m_pLineEditPort->setText(QString::number(m_pRecord->iPort));
    if (m_pRecord->byGatewayFlag != 0)
    {
        m_pUi->m_pLineEditGateway->setText(RecordText(m_pRecord->szIPv4Gateway, sizeof(m_pRecord->szIPv4Gateway)));
    }
    else
    {
        m_pUi->label_11->hide();
        m_pUi->m_pLineEditGateway->hide();
    }
}

CPelorNetinfoDlg::~CPelorNetinfoDlg() = default;

void CPelorNetinfoDlg::ShowHint(QLineEdit* field, const QString& text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CPelorNetinfoDlg::OnModifyNetInfo()
{
    m_pUi->m_labelModifyTip->clear();
    const QString address = m_pUi->m_pLineEditIpAddr->text().trimmed();
    const QString mask = m_pUi->m_pLineEditSubnetMask->text().trimmed();
    const QString gateway = m_pUi->m_pLineEditGateway->text().trimmed();
    const int port = m_pUi->m_pLineEditPort->text().trimmed().toInt(); // unreadable: 0
    const bool withGateway = m_pRecord->byGatewayFlag != 0;

    // The request's address fields are IPv4 fields: an IPv6 text would not fit them.
    if (address.isEmpty())
    {
        return ShowHint(m_pUi->m_pLineEditIpAddr, tr("IP address cannot be empty."));
    }
    if (!OxelGUIToolkit::ParseIp4(address))
    {
        return ShowHint(m_pUi->m_pLineEditIpAddr, tr("IP Address not correct."));
    }
    if (port < kMinPort || port > kMaxPort)
    {
        return ShowHint(m_pUi->m_pLineEditPort, tr("Port No. ranges from 2000 to 65535."));
    }
    if (mask.isEmpty())
    {
        return ShowHint(m_pUi->m_pLineEditSubnetMask, tr("Subnet mask cannot be empty."));
    }
    if (!OxelGUIToolkit::IsNetMask(mask))
    {
        return ShowHint(m_pUi->m_pLineEditSubnetMask, tr("Subnet Mask not correct."));
    }
    const bool anyGateway = gateway == QLatin1String("0.0.0.0");
    if (withGateway && !anyGateway && gateway.isEmpty())
    {
        return ShowHint(m_pUi->m_pLineEditGateway, tr("Default gateway cannot be empty."));
    }
    if (withGateway && !anyGateway && !OxelGUIToolkit::ParseIp4(gateway))
    {
        return ShowHint(m_pUi->m_pLineEditGateway, tr("Default gateway is not correct."));
    }

    tagPELOR_NET_PARAM request;
    std::memset(&request, 0, sizeof(request));
    CopyRequestText(request.szIPv4Address, address);
    CopyRequestText(request.szIPv4SubnetMask, mask);
    CopyRequestText(request.szIPv4Gateway, gateway);
    request.wPort = static_cast<std::uint16_t>(port);
    const QByteArray mac = m_pUi->m_pLabelMac->text().toUtf8();
    const QByteArray password = m_pUi->m_pLineEditPassword_2->text().toUtf8();
    const int result = PELOR_ModifyDeviceNetParam(mac.constData(), password.constData(), &request);
    if (result == 1)
    {
        WriteBack(m_pRecord->szIPv4Address, address);
        WriteBack(m_pRecord->szIPv4SubnetMask, mask);
        WriteBack(m_pRecord->szIPv4Gateway, gateway);
        m_pRecord->iPort = port;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        result == 1 ? tr("Modify network parameter succeed.") : tr("Modify network parameter failed!"), parentWidget(),
        false, false, false);
    accept();
}

void CPelorNetinfoDlg::OnCopyMacInfo()
{
    QGuiApplication::clipboard()->setText(m_pUi->m_pLabelMac->text(), QClipboard::Clipboard);
}

void CPelorNetinfoDlg::OnCopySoftvInfo()
{
    QGuiApplication::clipboard()->setText(m_pUi->m_pLabelSoftv->text(), QClipboard::Clipboard);
}

void CPelorNetinfoDlg::OnCopySeriInfo()
{
    QGuiApplication::clipboard()->setText(m_pUi->m_pLabelSerial->text(), QClipboard::Clipboard);
}
