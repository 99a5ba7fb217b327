#include "ui/Kelva/AddChannelDialog.h"

#include "logical/InterfaceSet.h"
#include "ui/Kelva/IPChannelRules.h"
#include "ui/Kelva/LoginDevThread.h"
#include "ui/Kelva/ModifyChanNetPara.h"
#include "ui/Kelva/PELORItemModel.h"
#include "ui/Kelva/ShowChanList.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include "ui_AddChannelWidget.h"
#include "ui_ModifyChannelWidget.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/TemporaryDataManager.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pelor/Pelor.h>
#include <Tamber/Log.h>
#include <Tamber/NetDriveUtil.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <zux/zux.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QSettings>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const char kLogCategory[] = "Kelva";
const char kPasswordKey[] = "Device/Password";
const char kLoadingPicture[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kAddressValidator = 64;
constexpr int kSerialValidator = 48;
constexpr int kNameValidator = 32;
constexpr int kHeaderAlignment = 0x81;
constexpr int kMinPort = 2000;
constexpr unsigned short kIPServerPort = 7071;
constexpr unsigned short kMirodynPort = 80;
// The modify form's 355 pixels of the maker's layout cut the labels and radio texts in this font.
constexpr int kModifyWidth = 440;

// The default dynamic-DNS servers of the two editions that have one: settings, read here only.
const char kSettingsOrganisation[] = "TesselKelva";
const char kMirodynServerKeys[2][32] = {"MirodynServerEdition0", "MirodynServerEdition1"};
const char kMirodynServerDefaults[2][40] = {"mirodyn-server.edition0.invalid", "mirodyn-server.edition1.invalid"};

QString DefaultMirodynServer()
{
    const int edition = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
    if (edition != 0 && edition != 1)
    {
        return QString();
    }
    const QSettings settings(QString::fromLatin1(kSettingsOrganisation), QString());
    return settings.value(QString::fromLatin1(kMirodynServerKeys[edition]),
                          QString::fromLatin1(kMirodynServerDefaults[edition]))
        .toString();
}

// A discovery notice on its way to the GUI thread.
class CPelorEvent : public QEvent
{
public:
    CPelorEvent(const Tessel::tagPelorDeviceInfoV20& info, int kind)
        : QEvent(static_cast<QEvent::Type>(CAddChannelDialog::kPelorEventType)), m_info(info), m_iKind(kind)
    {
    }
    Tessel::tagPelorDeviceInfoV20 m_info;
    int m_iKind;
};

// Copies a library text (terminated within its width, or cut there) into a record field, at most `limit`
// characters.
template <std::size_t N, std::size_t M>
void CopyText(char (&field)[N], const char (&source)[M], std::size_t limit = N - 1)
{
    const std::size_t length = std::min({strnlen(source, M), limit, N - 1});
    std::memset(field, 0, N);
    std::memcpy(field, source, length);
}

template <std::size_t N> std::string Bytes(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

template <std::size_t N> QString Unicode(const char (&field)[N])
{
    return OxelGUIToolkit::ConvertToUnicode(Bytes(field).c_str());
}

template <std::size_t N> void SetText(char (&field)[N], const QString& text, std::size_t limit = N - 1)
{
    Tessel::IPChannel::SetField(field, std::min(limit, N - 1), OxelGUIToolkit::ConvertFromUnicode(text));
}

QString SortAddress(const QString& address)
{
    return OxelGUIToolkit::ParseIp4(address) ? OxelGUIToolkit::IPToFullString(address) : address;
}

bool IsAddress(const QString& text)
{
    return OxelGUIToolkit::ParseIp4(text) || OxelGUIToolkit::ParseIpv6(text);
}

void SetAlignedHeaders(QStandardItemModel& model, const QStringList& headers)
{
    for (int column = 0; column < headers.size(); ++column)
    {
        model.setHeaderData(column, Qt::Horizontal, headers.at(column));
        model.setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, CPELORItemModel::kHeaderCheckRole);
}
} // namespace

void PelorDataCallBackForChannel(const tagPELOR_DEVICE_INFO* info, void* user)
{
    if (info == nullptr || user == nullptr)
    {
        return;
    }
    // Field lengths only: the passwords never pass here, and the texts are the device's own.
    TLOG_DEBUG(kLogCategory, "[pelor]: notice %d serial(%zu) mac(%zu) ipv4(%zu) ipv6(%zu) type %u port %u channels %u",
               info->iResult, strnlen(info->szSerialNumber, sizeof(info->szSerialNumber)),
               strnlen(info->szMAC, sizeof(info->szMAC)), strnlen(info->szIPv4Address, sizeof(info->szIPv4Address)),
               strnlen(info->szIPv6Address, sizeof(info->szIPv6Address)), info->dwDeviceType, info->dwPort,
               info->dwNumberOfChannel);
    Tessel::tagPelorDeviceInfoV20 record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    int kind = 0;
    switch (info->iResult)
    {
    case 1:
    case 4:
        kind = 1;
        break;
    case 2:
        kind = 2;
        break;
    case 3:
        kind = 3;
        break;
    default:
        return;
    }
    CopyText(record.szSerialNumber, info->szSerialNumber);
    if (kind != 3)
    {
        CopyText(record.szMac, info->szMAC);
        CopyText(record.szIPv4Address, info->szIPv4Address, 19);
        CopyText(record.szIPv4SubnetMask, info->szIPv4SubnetMask, 19);
        CopyText(record.szIPv4Gateway, info->szIPv4Gateway);
        CopyText(record.szIPv6Address, info->szIPv6Address);
        CopyText(record.szIPv6Gateway, info->szIPv6Gateway);
        CopyText(record.szSoftwareVersion, info->szSoftwareVersion);
        CopyText(record.szDSPVersion, info->szDSPVersion);
        CopyText(record.szBootTime, info->szBootTime);
        CopyText(record.szDevDesc, info->szDevDesc);
        record.dwDeviceType = info->dwDeviceType;
        record.iPort = static_cast<std::int32_t>(info->dwPort);
        record.dwChannelCount = info->dwNumberOfChannel;
        record.dwFurtherCount = info->dwNumberOfHardDisk;
        record.byRes3 = 1;
        record.bySupport = info->bySupport;
        record.byIPv6MaskLen = info->byIPv6MaskLen;
    }
    QCoreApplication::postEvent(static_cast<QObject*>(static_cast<CAddChannelDialog*>(user)),
                                new CPelorEvent(record, kind), Qt::NormalEventPriority);
}

CAddChannelDialog::CAddChannelDialog(QWidget* parent, bool modify)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::AddChannelWidgetClass>())
{
    SetCloseBtnVisible(true);
    ZUX_MutexCreate(&m_hDeviceListMutex, -1);
    if (modify)
    {
        m_pModUi = std::make_unique<Ui::ModifyChannelWidgetClass>();
        m_pModUi->setupUi(GetSetUpUiWidget());
        m_pModUi->m_pCheckDNS->setChecked(true);
        connect(m_pModUi->m_pCheckDNS, &QCheckBox::clicked, this,
                [this](bool checked)
                {
                    m_pModUi->m_pLabelDevName->setVisible(checked);
                    m_pModUi->m_pLineEditDevName->setVisible(checked);
                });
        m_pModUi->m_pIpLEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(kAddressValidator, m_pModUi->m_pIpLEdit));
        m_pModUi->m_pPortLEdit->setMaxLength(5);
        m_pModUi->m_pPortLEdit->setValidator(new OxelGUIToolkit::CIntValidator(0, 65535, m_pModUi->m_pPortLEdit));
        m_pModUi->m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
        m_pModUi->m_pLineEditDevName->setValidator(
            new OxelGUIToolkit::CRegExpValidator(kNameValidator, m_pModUi->m_pLineEditDevName));
        m_pModUi->m_pLineEditDevChanNo->setValidator(
            new OxelGUIToolkit::CIntValidator(1, 64, m_pModUi->m_pLineEditDevChanNo));
        m_pModUi->m_pLineEditDevChanNo->setToolTip(tr("Device channel No. ranges from 1 to 64."));
        m_pModUi->m_pUserNameLEdit->setValidator(
            new OxelGUIToolkit::CRegExpValidator(kNameValidator, m_pModUi->m_pUserNameLEdit));
        m_pModUi->m_pPasswordLEdit->setMaxLength(16);
        m_pModUi->m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
        connect(m_pModUi->m_pComboxDevID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CAddChannelDialog::OnIPServerIDChanged);
        connect(m_pModUi->m_pRadioBtnIPServer, &QAbstractButton::clicked, this,
                &CAddChannelDialog::OnPrivateDomainChanged);
        connect(m_pModUi->m_pRadioBtnDDNS, &QAbstractButton::clicked, this, &CAddChannelDialog::OnPrivateDomainChanged);
        connect(m_pModUi->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddChannelDialog::OnDomainStateChanged);
        ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnModifyChannel()));
        OnDomainStateChanged();
        return;
    }
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(750, 650);
    for (QAbstractButton* radio : {static_cast<QAbstractButton*>(m_pUi->m_pRadioBtnOnline),
                                   static_cast<QAbstractButton*>(m_pUi->m_pRadioBtnIP),
                                   static_cast<QAbstractButton*>(m_pUi->m_pRadioBtnIPRegion),
                                   static_cast<QAbstractButton*>(m_pUi->m_pRadioBtnIPServer),
                                   static_cast<QAbstractButton*>(m_pUi->m_pRadioBtnDDNS)})
    {
        connect(radio, &QAbstractButton::clicked, this, &CAddChannelDialog::OnAddModeChanged);
    }
    m_pUi->m_pIpLEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(kAddressValidator, m_pUi->m_pIpLEdit));
    m_pUi->m_pEndIpLEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(kAddressValidator, m_pUi->m_pEndIpLEdit));
    m_pUi->m_pPortLEdit->setMaxLength(5);
    m_pUi->m_pPortLEdit->setValidator(new OxelGUIToolkit::CIntValidator(0, 65535, m_pUi->m_pPortLEdit));
    m_pUi->m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    m_pUi->m_pLineEditDevName->setValidator(
        new OxelGUIToolkit::CRegExpValidator(kNameValidator, m_pUi->m_pLineEditDevName));
    m_pUi->m_pLineEditSerial->setValidator(
        new OxelGUIToolkit::CRegExpValidator(kSerialValidator, m_pUi->m_pLineEditSerial));
    m_pUi->m_pUserNameLEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(kNameValidator, m_pUi->m_pUserNameLEdit));
    m_pUi->m_pPasswordLEdit->setMaxLength(16);
    m_pUi->m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    m_pUi->m_pPasswordLEdit->setText(
        OxelGUIToolkit::CTemporaryDataManager::Instance()->GetValue(QString::fromLatin1(kPasswordKey)).toString());
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddChannel()));

    m_pChannelModel = new QStandardItemModel(0, 4, this);
    SetAlignedHeaders(*m_pChannelModel,
                      {tr("Index"), tr("IP"), tr("Device Channel No."), tr("Online Status")});

    InitPELOR();

    m_pUi->m_pRadioBtnOnline->setChecked(true);
    OnAddModeChanged();
}

CAddChannelDialog::~CAddChannelDialog()
{
    // After the stop no callback runs: events still queued go with the dialog.
    if (m_bPelorStarted)
    {
        PELOR_Stop();
    }
    ZUX_MutexDestroy(&m_hDeviceListMutex);
    if (!m_pModUi)
    {
        m_pUi->m_pPELORTable->setModel(nullptr);
    }
    delete m_pPelorProxyModel;
    delete m_pPelorModel;
}

void CAddChannelDialog::InitPELOR()
{
    m_pPelorModel = new CPELORItemModel(nullptr);
    m_pPelorProxyModel = new QSortFilterProxyModel();
    m_pPelorProxyModel->setSourceModel(m_pPelorModel);
    m_pUi->m_pLineEditUserName->setValidator(
        new OxelGUIToolkit::CRegExpValidator(kNameValidator, m_pUi->m_pLineEditUserName));
    m_pUi->m_pLineEditPsw->setMaxLength(16);
    m_pUi->m_pLineEditPsw->setEchoMode(QLineEdit::Password);
    m_pUi->m_pPELORTable->setModel(m_pPelorProxyModel);
    // Arrival order until the operator sorts: the ID column's number, ascending.
    m_pPelorProxyModel->setSortRole(CPELORItemModel::kSortRole);
    m_pUi->m_pPELORTable->header()->setSortIndicator(CPELORItemModel::ColumnID, Qt::AscendingOrder);
    m_pUi->m_pPELORTable->setSortingEnabled(true);
    // The widths of the maker's layout, each widened to what its header and a full IPv4 address need in this
    // font, so that no column's text is cut.
    const int widths[] = {80, 90, 190, 60, 100, 100, 70};
    const QFontMetrics metrics(m_pUi->m_pPELORTable->font());
    const int address = metrics.horizontalAdvance(QStringLiteral("255.255.255.255")) + 16;
    for (int column = 0; column < 7; ++column)
    {
        const int header =
            metrics.horizontalAdvance(m_pPelorModel->headerData(column, Qt::Horizontal).toString()) + 24;
        int width = std::max(widths[column], header);
        if (column == CPELORItemModel::ColumnIPv4)
        {
            width = std::max(width, address);
        }
        m_pUi->m_pPELORTable->setColumnWidth(column, width);
    }
    connect(m_pUi->m_pPELORTable->header(), &QHeaderView::sectionClicked, this, &CAddChannelDialog::OnSortPelorTable);
    if (PELOR_Start_V30(PelorDataCallBackForChannel, 1, this) != 1)
    {
        return;
    }
    m_bPelorStarted = true;
    qRegisterMetaType<Tessel::PELOR_DEVICE_INFO_V20>("Tessel::PELOR_DEVICE_INFO_V20");
    connect(this, &CAddChannelDialog::SignalDeviceOnline, this, &CAddChannelDialog::OnDeviceOnline);
    connect(this, &CAddChannelDialog::SignalDeviceOffline, this, &CAddChannelDialog::OnDeviceOffline);
    connect(this, &CAddChannelDialog::SignalDeviceUpdate, this, &CAddChannelDialog::OnDeviceUpdate);
    connect(m_pUi->m_pBtnModifyNetInfo, &QPushButton::clicked, this, &CAddChannelDialog::OnModifyNetInfo);
    connect(m_pUi->m_pBtnRefreshPELOR, &QPushButton::clicked, this, &CAddChannelDialog::OnRefreshPELOR);
}

void CAddChannelDialog::customEvent(QEvent* event)
{
    if (event == nullptr || event->type() != static_cast<QEvent::Type>(kPelorEventType))
    {
        return;
    }
    const auto* notice = static_cast<CPelorEvent*>(event);
    const Tessel::tagPelorDeviceInfoV20 record = notice->m_info;
    if (FilterPelorDevice(record.dwDeviceType))
    {
        TLOG_DEBUG(kLogCategory, "!!!!!!!!!!!!!!!!!pelor filtered.");
        TLOG_DEBUG(kLogCategory, "[pelor]:-------device[%s] has been filtered.", Bytes(record.szIPv4Address).c_str());
        return;
    }
    switch (notice->m_iKind)
    {
    case 3:
        emit SignalDeviceOffline(OxelGUIToolkit::ConvertToUnicode(Bytes(record.szSerialNumber).c_str()));
        break;
    case 2:
        emit SignalDeviceUpdate(record);
        break;
    case 1:
        emit SignalDeviceOnline(record);
        break;
    default:
        break;
    }
    m_pUi->m_pLabelTotalDev->setText(tr("Total Channels:") + QLatin1Char(' ') +
                                     QString::number(m_pPelorModel->rowCount()));
}

bool CAddChannelDialog::FilterPelorDevice(unsigned int type) const
{
    return type - 0x10400u < 0x600u || type - 0x6200u < 0xA1u || (type & ~0xFFu) == 0x9E00u ||
           (type & ~0xFFu) == 0x9F00u || (type & ~0xFFu) == 0x4900u || (type & ~0xFFu) == 0x5900u;
}

void CAddChannelDialog::AppendDeviceRows(const Tessel::PELOR_DEVICE_INFO_V20& info)
{
    int row = m_pPelorModel->rowCount();
    const unsigned int channels = std::min(info.dwChannelCount, kMaxRowsPerDevice);
    const std::string serial = Bytes(info.szSerialNumber);
    const std::string ipv4 = Bytes(info.szIPv4Address);
    const std::string ipv6 = Bytes(info.szIPv6Address);
    const std::string description = Bytes(info.szDevDesc);
    for (unsigned int i = 1; i <= channels; ++i, ++row)
    {
        QList<QStandardItem*> items;
        for (int column = 0; column < CPELORItemModel::ColumnCount; ++column)
        {
            items << new QStandardItem();
        }
        m_pPelorModel->insertRow(row, items);
        UpdateChanTable(row, serial.c_str(), ipv4.c_str(), ipv6.c_str(), description.c_str(), info.iPort, nullptr,
                        static_cast<int>(i));
    }
}

void CAddChannelDialog::OnDeviceOnline(const Tessel::PELOR_DEVICE_INFO_V20& info)
{
    ZUX_MutexLock(&m_hDeviceListMutex);
    // A device announces itself again at every inquiry (Refresh): it replaces its entry and its rows.
    const std::string serial = Bytes(info.szSerialNumber);
    const auto stored = std::find_if(m_listOnlineDevices.begin(), m_listOnlineDevices.end(),
                                     [&serial](const Tessel::tagPelorDeviceInfoV20& device)
                                     { return Bytes(device.szSerialNumber) == serial; });
    if (stored == m_listOnlineDevices.end())
    {
        m_listOnlineDevices.append(info);
        AppendDeviceRows(info);
    }
    else
    {
        *stored = info;
        ReplaceDeviceRows(info);
    }
    ZUX_MutexUnlock(&m_hDeviceListMutex);
}

void CAddChannelDialog::RemoveRowsOfSerial(const QString& serial)
{
    for (int row = m_pPelorModel->rowCount() - 1; row >= 0; --row)
    {
        if (m_pPelorModel->index(row, CPELORItemModel::ColumnSerial).data().toString() == serial)
        {
            m_pPelorModel->removeRow(row);
        }
    }
}

void CAddChannelDialog::ReplaceDeviceRows(const Tessel::PELOR_DEVICE_INFO_V20& info)
{
    // The channels the operator ticked stay ticked in the new rows.
    const QString serial = OxelGUIToolkit::ConvertToUnicode(Bytes(info.szSerialNumber).c_str());
    QList<int> ticked;
    for (int row = 0; row < m_pPelorModel->rowCount(); ++row)
    {
        if (m_pPelorModel->index(row, CPELORItemModel::ColumnSerial).data().toString() == serial &&
            m_pPelorModel->item(row, CPELORItemModel::ColumnID)->checkState() == Qt::Checked)
        {
            ticked.append(m_pPelorModel->index(row, CPELORItemModel::ColumnChannel).data().toInt());
        }
    }
    RemoveRowsOfSerial(serial);
    const int first = m_pPelorModel->rowCount();
    AppendDeviceRows(info);
    for (int row = first; row < m_pPelorModel->rowCount(); ++row)
    {
        if (ticked.contains(m_pPelorModel->index(row, CPELORItemModel::ColumnChannel).data().toInt()))
        {
            m_pPelorModel->item(row, CPELORItemModel::ColumnID)->setCheckState(Qt::Checked);
        }
    }
    Renumber();
}

void CAddChannelDialog::Renumber()
{
    for (int row = 0; row < m_pPelorModel->rowCount(); ++row)
    {
        QStandardItem* item = m_pPelorModel->item(row, CPELORItemModel::ColumnID);
        item->setText(QString::number(row + 1));
        item->setData(QString::asprintf("%3d", row + 1), CPELORItemModel::kSortRole);
    }
}

void CAddChannelDialog::OnDeviceOffline(const QString serial)
{
    ZUX_MutexLock(&m_hDeviceListMutex);
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(serial);
    for (int i = 0; i < m_listOnlineDevices.size(); ++i)
    {
        if (Bytes(m_listOnlineDevices.at(i).szSerialNumber) == bytes)
        {
            m_listOnlineDevices.removeAt(i);
            break;
        }
    }
    RemoveRowsOfSerial(serial);
    Renumber();
    ZUX_MutexUnlock(&m_hDeviceListMutex);
}

void CAddChannelDialog::OnDeviceUpdate(const Tessel::PELOR_DEVICE_INFO_V20& info)
{
    ZUX_MutexLock(&m_hDeviceListMutex);
    const std::string serial = Bytes(info.szSerialNumber);
    for (Tessel::tagPelorDeviceInfoV20& stored : m_listOnlineDevices)
    {
        if (Bytes(stored.szSerialNumber) != serial)
        {
            continue;
        }
        CopyText(stored.szIPv4Address, info.szIPv4Address);
        CopyText(stored.szIPv6Address, info.szIPv6Address);
        CopyText(stored.szIPv4SubnetMask, info.szIPv4SubnetMask);
        CopyText(stored.szBootTime, info.szBootTime);
        CopyText(stored.szIPv4Gateway, info.szIPv4Gateway);
        CopyText(stored.szIPv6Gateway, info.szIPv6Gateway);
        stored.iPort = info.iPort;
        stored.dwChannelCount = info.dwChannelCount;
        stored.bySupport = info.bySupport;
        break;
    }
    ReplaceDeviceRows(info);
    ZUX_MutexUnlock(&m_hDeviceListMutex);
}

void CAddChannelDialog::UpdateChanTable(int row, const char* serial, const char* ipv4, const char* ipv6,
                                        const char* description, int port, const char* /*spare*/, int channelNo)
{
    if (ipv4 == nullptr && ipv6 == nullptr)
    {
        TLOG_DEBUG(kLogCategory, "[pelor]:------ip v6 or ipv4 address is null");
        return;
    }
    if (m_pPelorModel == nullptr)
    {
        return;
    }
    const auto text = [](const char* bytes) { return OxelGUIToolkit::ConvertToUnicode(bytes != nullptr ? bytes : ""); };
    const auto item = [this, row](int column) { return m_pPelorModel->item(row, column); };
    if (item(CPELORItemModel::ColumnID)->text().isEmpty())
    {
        item(CPELORItemModel::ColumnID)->setText(QString::number(row + 1));
        item(CPELORItemModel::ColumnID)->setCheckable(true);
        item(CPELORItemModel::ColumnID)->setData(QString::asprintf("%3d", row + 1), CPELORItemModel::kSortRole);
    }
    item(CPELORItemModel::ColumnType)->setText(text(description));
    const QString address4 = text(ipv4);
    const QString address6 = text(ipv6);
    item(CPELORItemModel::ColumnIPv4)->setText(address4);
    item(CPELORItemModel::ColumnIPv4)->setData(SortAddress(address4), CPELORItemModel::kSortRole);
    item(CPELORItemModel::ColumnIPv6)->setText(address6);
    item(CPELORItemModel::ColumnIPv6)->setData(address6, CPELORItemModel::kSortRole);
    item(CPELORItemModel::ColumnPort)->setText(QString::number(port));
    item(CPELORItemModel::ColumnSerial)->setText(text(serial));
    item(CPELORItemModel::ColumnChannel)->setText(QString::number(channelNo));
    item(CPELORItemModel::ColumnChannel)->setData(QString::asprintf("%2d", channelNo), CPELORItemModel::kSortRole);
    const bool added = HasAddedInKelva(address4, static_cast<unsigned int>(port), channelNo) ||
                       HasAddedInKelva(address6, static_cast<unsigned int>(port), channelNo);
    item(CPELORItemModel::ColumnAdded)->setText(added ? tr("Yes") : tr("No"));
    item(CPELORItemModel::ColumnAdded)->setData(added, Qt::UserRole);
    for (int column = 0; column < CPELORItemModel::ColumnCount; ++column)
    {
        item(column)->setEditable(false);
    }
}

bool CAddChannelDialog::HasAddedInKelva(const QString& address, unsigned int port, int channelNo) const
{
    if (m_pIPParaCfg == nullptr || address.isEmpty() || port > 0xFFFF)
    {
        return false;
    }
    return Tessel::IPChannel::HasAddedDirect(m_pIPParaCfg, OxelGUIToolkit::ConvertFromUnicode(address),
                                             static_cast<unsigned short>(port), channelNo);
}

void CAddChannelDialog::OnSortPelorTable(int column)
{
    const bool keyed = column == CPELORItemModel::ColumnID || column == CPELORItemModel::ColumnIPv4 ||
                       column == CPELORItemModel::ColumnChannel;
    m_pPelorProxyModel->setSortRole(keyed ? CPELORItemModel::kSortRole : Qt::DisplayRole);
}

void CAddChannelDialog::OnRefreshPELOR()
{
    PELOR_SendInquiry();
}

void CAddChannelDialog::OnModifyNetInfo()
{
    const QAbstractItemModel* model = m_pUi->m_pPELORTable->model();
    if (model->rowCount() == 0)
    {
        Notice(tr("Please select a channel."));
        return;
    }
    int checked = -1;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        if (model->index(row, CPELORItemModel::ColumnID).data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        if (checked >= 0)
        {
            Notice(tr("Please select only one channel."));
            return;
        }
        checked = row;
    }
    if (checked < 0)
    {
        Notice(tr("Please select a channel."));
        return;
    }
    const QString serial = model->index(checked, CPELORItemModel::ColumnSerial).data().toString();
    for (const Tessel::tagPelorDeviceInfoV20& device : m_listOnlineDevices)
    {
        if (Unicode(device.szSerialNumber) != serial)
        {
            continue;
        }
        CModifyChanNetPara dialog(this);
        dialog.ShowInfo(device);
        if (dialog.exec() == QDialog::Accepted && dialog.m_bNetParamModified)
        {
            const Tessel::tagPelorDeviceInfoV20 changed = dialog.m_stDeviceInfo;
            OnDeviceUpdate(changed);
        }
        return;
    }
}

void CAddChannelDialog::OnAddModeChanged()
{
    const int previous = m_iAddMode;
    m_pUi->m_pIpLEdit->clear();
    m_pUi->m_pLineEditDevName->clear();
    m_pUi->m_pLineEditSerial->clear();
    m_pUi->m_pEndIpLEdit->clear();
    if (m_pUi->m_pRadioBtnOnline->isChecked())
    {
        m_iAddMode = 0;
        m_pUi->m_pStackedWidget->setCurrentIndex(1);
        m_pUi->m_pLineEditUserName->setFocus();
        return;
    }
    if (m_pUi->m_pRadioBtnIP->isChecked())
    {
        m_iAddMode = 1;
        m_pUi->m_pLabelIP->setText(tr("Address:"));
        m_pUi->m_pPortLEdit->setText(QStringLiteral("8000"));
    }
    else if (m_pUi->m_pRadioBtnIPRegion->isChecked())
    {
        m_iAddMode = 2;
        m_pUi->m_pLabelIP->setText(tr("Start IP:"));
        m_pUi->m_pPortLEdit->setText(QStringLiteral("8000"));
    }
    else if (m_pUi->m_pRadioBtnIPServer->isChecked())
    {
        m_iAddMode = 3;
        m_pUi->m_pLineEditDevName->setToolTip(tr("Require only device Name or device serial."));
        m_pUi->m_pLabelDevName->setText(tr("Device Name:"));
    }
    else if (m_pUi->m_pRadioBtnDDNS->isChecked())
    {
        m_iAddMode = 4;
        m_pUi->m_pIpLEdit->setText(DefaultMirodynServer());
        m_pUi->m_pLineEditDevName->setToolTip(QString());
        m_pUi->m_pLabelDevName->setText(tr("Device Domain Name:"));
    }
    m_pChannelModel->removeRows(0, m_pChannelModel->rowCount());
    if (previous == 0)
    {
        m_pUi->m_pStackedWidget->setCurrentIndex(0);
    }
    const bool server = m_iAddMode == 3 || m_iAddMode == 4;
    m_pUi->labelPort->setVisible(!server);
    m_pUi->m_pPortLEdit->setVisible(!server);
    m_pUi->m_pLabelDevName->setVisible(server);
    m_pUi->m_pLineEditDevName->setVisible(server);
    m_pUi->m_pLabelSerial->setVisible(m_iAddMode == 3);
    m_pUi->m_pLineEditSerial->setVisible(m_iAddMode == 3);
    m_pUi->m_pLabelEndIP->setVisible(m_iAddMode == 2);
    m_pUi->m_pEndIpLEdit->setVisible(m_iAddMode == 2);
    if (!server)
    {
        m_pUi->labelPort->setText(tr("Port:"));
    }
    else
    {
        m_pUi->m_pLabelIP->setText(tr("Server Address:"));
    }
    if (m_iAddMode == 4)
    {
        m_pUi->m_pLineEditDevName->setFocus();
    }
    else
    {
        m_pUi->m_pIpLEdit->setFocus();
    }
}

void CAddChannelDialog::keyPressEvent(QKeyEvent* event)
{
    if (event != nullptr &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select))
    {
        if (m_iModChannel == -1)
        {
            OnAddChannel();
        }
        else
        {
            OnModifyChannel();
        }
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}

void CAddChannelDialog::Refuse(QLineEdit* field, const QString& text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CAddChannelDialog::Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, nullptr, false, false, false);
}

void CAddChannelDialog::OnAddChannel()
{
    if (m_pModUi)
    {
        return;
    }
    m_listAddChannelInfo.clear();
    QString password;
    if (m_pUi->m_pStackedWidget->currentIndex() != 0)
    {
        const QString user = m_pUi->m_pLineEditUserName->text().trimmed();
        password = m_pUi->m_pLineEditPsw->text().trimmed();
        if (user.isEmpty())
        {
            return Refuse(m_pUi->m_pLineEditUserName, tr("User name cannot be empty."));
        }
        if (user.contains(QLatin1Char('\'')))
        {
            return Refuse(m_pUi->m_pLineEditUserName, tr("User name cannot contain the following symbol (')."));
        }
        if (password.contains(QLatin1Char('\'')))
        {
            return Refuse(m_pUi->m_pLineEditPsw, tr("Password cannot contain the following symbol (')."));
        }
        bool present = false;
        const QAbstractItemModel* model = m_pUi->m_pPELORTable->model();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, CPELORItemModel::ColumnID).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            {
                continue;
            }
            if (model->index(row, CPELORItemModel::ColumnAdded).data(Qt::UserRole).toBool())
            {
                present = true;
                continue;
            }
            const QString ipv6 = model->index(row, CPELORItemModel::ColumnIPv6).data().toString();
            const bool useIPv6 = m_pUi->checkBoxIPv6First->isChecked() && !ipv6.isEmpty();
            tagAddDevChannelInfo info;
            SetText(info.Address, useIPv6 ? ipv6 : model->index(row, CPELORItemModel::ColumnIPv4).data().toString(),
                    128);
            SetText(info.UserName, user, 64);
            SetText(info.Password, password, 64);
            info.Port = static_cast<unsigned short>(model->index(row, CPELORItemModel::ColumnPort).data().toUInt());
            info.ServerPort = 0;
            info.AddressKind = Tessel::IPChannel::kKindDirect;
            info.ChannelNo = model->index(row, CPELORItemModel::ColumnChannel).data().toInt();
            m_listAddChannelInfo.append(info);
        }
        if (m_listAddChannelInfo.isEmpty())
        {
            Notice(present ? tr("The selected channels are already existed.") : tr("Please select channel first!"));
            return;
        }
    }
    else
    {
        if (!GetChannelList())
        {
            return;
        }
        if (m_listChannelInfo.isEmpty())
        {
            Notice(tr("The selected channels are already existed."));
            return;
        }
        if (m_listChannelInfo.size() == 1)
        {
            m_listAddChannelInfo = m_listChannelInfo;
        }
        else if (!ShowChannelList())
        {
            return;
        }
        password = m_pUi->m_pPasswordLEdit->text();
    }
    // Kept in memory only, for the next add dialog of this run.
    OxelGUIToolkit::CTemporaryDataManager::Instance()->SetValue(QString::fromLatin1(kPasswordKey), password);
    accept();
}

bool CAddChannelDialog::GetChannelList()
{
    const QString address = m_pUi->m_pIpLEdit->text().trimmed();
    if (address.isEmpty())
    {
        Refuse(m_pUi->m_pIpLEdit, tr("Address cannot be empty."));
        return false;
    }
    if (m_iAddMode == 3 && !OxelGUIToolkit::ParseIp4(address))
    {
        Refuse(m_pUi->m_pIpLEdit, tr("IP Address not correct."));
        return false;
    }
    bool numeric = false;
    const unsigned int portValue = m_pUi->m_pPortLEdit->text().trimmed().toUInt(&numeric);
    const unsigned short port = numeric && portValue <= 0xFFFF ? static_cast<unsigned short>(portValue) : 0;
    if ((m_iAddMode == 1 || m_iAddMode == 2) && port < kMinPort)
    {
        Refuse(m_pUi->m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
        return false;
    }
    const QString user = m_pUi->m_pUserNameLEdit->text().trimmed();
    const QString password = m_pUi->m_pPasswordLEdit->text();
    if (user.isEmpty())
    {
        Refuse(m_pUi->m_pUserNameLEdit, tr("User name cannot be empty."));
        return false;
    }
    if (user.contains(QLatin1Char('\'')))
    {
        Refuse(m_pUi->m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
        return false;
    }
    if (password.contains(QLatin1Char('\'')))
    {
        Refuse(m_pUi->m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return false;
    }
    const QString name = m_pUi->m_pLineEditDevName->text().trimmed();
    const QString serial = m_pUi->m_pLineEditSerial->text().trimmed();
    if ((m_iAddMode == 3 || m_iAddMode == 4) && name.isEmpty())
    {
        if (m_iAddMode == 4)
        {
            Refuse(m_pUi->m_pLineEditDevName, tr("Device Name cannot be empty."));
            return false;
        }
        if (serial.isEmpty())
        {
            Refuse(m_pUi->m_pLineEditSerial, tr("Device Name and Serial cannot be both empty."));
            return false;
        }
    }
    if (m_iAddMode == 2)
    {
        return AddChanByIpRegion(address, user, password, port);
    }
    if (m_pIPParaCfg == nullptr)
    {
        Notice(tr("Get Kelva Configuration information failed."));
        return false;
    }
    m_pChannelModel->removeRows(0, m_pChannelModel->rowCount());
    m_listChannelInfo.clear();
    tagAddDevChannelInfo record;
    SetText(record.UserName, user, 64);
    SetText(record.Password, password, 64);
    if (m_iAddMode == 1)
    {
        SetText(record.Address, address, 128);
        record.Port = port;
        record.ServerPort = 0;
        record.AddressKind = Tessel::IPChannel::kKindDirect;
    }
    else
    {
        SetText(record.ServerAddress, address, 64);
        SetText(record.DeviceName, name, 64);
        if (m_iAddMode == 3 && name.isEmpty())
        {
            SetText(record.SerialNumber, serial, 256);
        }
        record.ServerPort = m_iAddMode == 3 ? kIPServerPort : kMirodynPort;
        record.AddressKind = m_iAddMode == 3 ? Tessel::IPChannel::kKindIPServer : Tessel::IPChannel::kKindMirodyn;
    }
    return ListDevice(record);
}

bool CAddChannelDialog::ListDevice(tagAddDevChannelInfo record)
{
    std::string target;
    if (m_iAddMode == 3 || m_iAddMode == 4)
    {
        std::string server = Tessel::IPChannel::FieldText(record.ServerAddress, sizeof(record.ServerAddress));
        if (ZUX_InetPton(server.c_str(), nullptr) == -1)
        {
            const std::vector<std::string> found = Tamber::NetDriveUtil::GetAddressByName(server);
            server = found.empty() ? std::string() : found.front().substr(0, 64);
        }
        const std::string name = Tessel::IPChannel::FieldText(record.DeviceName, sizeof(record.DeviceName));
        const std::string serial = Tessel::IPChannel::FieldText(record.SerialNumber, sizeof(record.SerialNumber));
        char answer[DAXO_ADDRESS_LEN + 1] = {};
        unsigned int answerPort = 0;
        if (!DAXO_GetDVRIPByResolveSvr_EX(server.c_str(), record.ServerPort,
                                          reinterpret_cast<const unsigned char*>(name.c_str()),
                                          static_cast<unsigned short>(name.size()),
                                          reinterpret_cast<const unsigned char*>(serial.c_str()),
                                          static_cast<unsigned short>(serial.size()), answer, &answerPort))
        {
            answer[0] = '\0';
            answerPort = 0;
        }
        Tessel::IPChannel::SetField(record.Address, 128, Tessel::IPChannel::FieldText(answer, 128));
        record.Port = static_cast<unsigned short>(answerPort);
        target = Tessel::IPChannel::FieldText(record.Address, sizeof(record.Address));
    }
    else
    {
        target = Tessel::IPChannel::FieldText(record.Address, sizeof(record.Address));
        if (!IsAddress(OxelGUIToolkit::ConvertToUnicode(target.c_str())))
        {
            const std::vector<std::string> found = Tamber::NetDriveUtil::GetAddressByName(target);
            target = found.empty() ? std::string() : found.front();
        }
    }
    const QString shown = OxelGUIToolkit::ConvertToUnicode(
        Tessel::IPChannel::FieldText(record.Address, sizeof(record.Address)).c_str());
    tagDAXO_DEVICEINFO_V30 login;
    std::memset(&login, 0, sizeof(login));
    const std::string user = Tessel::IPChannel::FieldText(record.UserName, sizeof(record.UserName));
    const std::string password = Tessel::IPChannel::FieldText(record.Password, sizeof(record.Password));
    const int loginID =
        target.empty() ? -1 : DAXO_Login_V30(target.c_str(), record.Port, user.c_str(), password.c_str(), &login);
    if (loginID < 0)
    {
        record.ChannelNo = 1;
        if (HasAdded(record))
        {
            Notice(tr("The selected channels are already existed."));
            return false;
        }
        InsertChannelItem(shown, 1, false);
        m_listChannelInfo.append(record);
        return true;
    }
    if (login.wDevType == Tessel::IPChannel::kRefusedDeviceType)
    {
        Notice(tr("The device type is not supported."));
        DAXO_Logout_V30(loginID);
        return false;
    }
    auto own = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(own.get(), 0, sizeof(*own));
    unsigned int returned = 0;
    const bool read = DAXO_GetDVRConfig(loginID, 1062, 0, own.get(), sizeof(*own), &returned);
    for (const Tessel::IPChannel::ListedChannel& channel : Tessel::IPChannel::ListChannels(read ? own.get() : nullptr, login))
    {
        record.ChannelNo = channel.channelNo;
        if (HasAdded(record))
        {
            continue;
        }
        InsertChannelItem(shown, channel.channelNo, channel.online);
        m_listChannelInfo.append(record);
    }
    DAXO_Logout_V30(loginID);
    return true;
}

bool CAddChannelDialog::AddChanByIpRegion(const QString& start, const QString& userName, const QString& password,
                                          unsigned short port)
{
    const QString end = m_pUi->m_pEndIpLEdit->text().trimmed();
    if (!IsAddress(start))
    {
        Refuse(m_pUi->m_pIpLEdit, tr("IP Address is not correct."));
        return false;
    }
    if (!IsAddress(end))
    {
        Refuse(m_pUi->m_pEndIpLEdit, tr("IP Address is not correct."));
        return false;
    }
    const bool start4 = OxelGUIToolkit::ParseIp4(start);
    const bool end4 = OxelGUIToolkit::ParseIp4(end);
    if (start4 != end4)
    {
        return false;
    }
    if (!start4)
    {
        // No walk over an IPv6 range is defined: refused where the operator typed it.
        Refuse(m_pUi->m_pEndIpLEdit, tr("IP Address is not correct."));
        return false;
    }
    const QStringList first = start.split(QLatin1Char('.'));
    const QStringList last = end.split(QLatin1Char('.'));
    const QString rebuilt = QStringList{first.at(0), first.at(1), first.at(2), last.at(3)}.join(QLatin1Char('.'));
    m_pUi->m_pEndIpLEdit->setText(rebuilt);
    const int from = first.at(3).toInt();
    const int to = last.at(3).toInt();
    if (to <= from)
    {
        Refuse(m_pUi->m_pEndIpLEdit, tr("IP Address is not correct."));
        return false;
    }
    QList<QString> addresses;
    for (int k = from; k <= to; ++k)
    {
        const QString address = QStringList{first.at(0), first.at(1), first.at(2), QString::number(k)}.join(QLatin1Char('.'));
        if (OxelGUIToolkit::ParseIp4(address))
        {
            addresses.append(address);
        }
    }
    m_pChannelModel->removeRows(0, m_pChannelModel->rowCount());
    m_listChannelInfo.clear();
    CLoginDevThread thread(m_pChannelModel, addresses, userName, password, port);
    qRegisterMetaType<QList<ADD_DEV_CHANNEL_INFO>>("QList<ADD_DEV_CHANNEL_INFO>");
    connect(&thread, &CLoginDevThread::SignalLoginEnd, this, &CAddChannelDialog::OnLoginEnd);
    bool walked = false;
    {
        OxelGUIToolkit::CChaseDialog wait(this, QString::fromLatin1(kLoadingPicture), tr("Getting Channel List..."),
                                          true);
        connect(&thread, &CLoginDevThread::SignalOver, &wait, &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
        connect(&wait, &OxelGUIToolkit::CChaseDialog::SignalCancel, &thread, &CLoginDevThread::OnStopThread,
                Qt::DirectConnection);
        thread.start(QThread::InheritPriority);
        walked = wait.exec() != 0;
        if (!walked)
        {
            disconnect(&thread, &CLoginDevThread::SignalLoginEnd, this, &CAddChannelDialog::OnLoginEnd);
        }
    }
    return walked;
}

void CAddChannelDialog::OnLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& list)
{
    m_listChannelInfo = list;
}

bool CAddChannelDialog::ShowChannelList()
{
    CShowChanList list(m_pChannelModel, this);
    if (list.exec() == 0)
    {
        return false;
    }
    for (const int row : list.m_listSelectedRows)
    {
        if (row >= 0 && row < m_listChannelInfo.size())
        {
            m_listAddChannelInfo.append(m_listChannelInfo.at(row));
        }
    }
    return true;
}

bool CAddChannelDialog::HasAdded(const tagAddDevChannelInfo& info) const
{
    return Tessel::IPChannel::HasAdded(m_pIPParaCfg, info);
}

void CAddChannelDialog::InsertChannelItem(const QString& address, int channelNo, bool online)
{
    QList<QStandardItem*> items;
    auto* index = new QStandardItem(QString::number(m_pChannelModel->rowCount() + 1));
    index->setCheckable(true);
    items << index << new QStandardItem(address) << new QStandardItem(QString::number(channelNo))
          << new QStandardItem(online ? tr("Online") : tr("Offline"));
    for (QStandardItem* item : items)
    {
        item->setEditable(false);
    }
    m_pChannelModel->appendRow(items);
}

// ---- Modify mode: one slot of the opener's record.

namespace
{
template <std::size_t N> std::string Field(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
template <std::size_t N> std::string Field(const unsigned char (&field)[N])
{
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, N));
}
template <std::size_t N> void Write(char (&field)[N], const std::string& text)
{
    Tessel::IPChannel::SetField(field, N, text);
}
template <std::size_t N> void Write(unsigned char (&field)[N], const std::string& text)
{
    Tessel::IPChannel::SetField(field, N, text);
}
QString Text(const std::string& bytes)
{
    return OxelGUIToolkit::ConvertToUnicode(bytes.c_str());
}
} // namespace

void CAddChannelDialog::SetModChannel(unsigned int slot)
{
    if (m_pIPParaCfg == nullptr || !m_pModUi || slot >= static_cast<unsigned int>(Tessel::IPChannel::kSlots))
    {
        return;
    }
    m_iModChannel = static_cast<int>(slot);
    m_stModChannelInfo = ModChannelInfo();
    const tagDAXO_STREAM_MODE& mode = m_pIPParaCfg->struStreamMode[slot];
    ModChannelInfo& info = m_stModChannelInfo;
    info.mode = mode.byGetStreamType;
    Ui::ModifyChannelWidgetClass& ui = *m_pModUi;
    if (info.mode == Tessel::IPChannel::kDirect)
    {
        const int id = mode.uGetStream.struChanInfo.byDeviceID;
        if (id >= 1 && id <= Tessel::IPChannel::kEntries)
        {
            const tagDAXO_IPDEVINFO_V31& entry = m_pIPParaCfg->struIPDevInfo[id - 1];
            const std::string ipv4 = Field(entry.sIpV4);
            info.ip = !ipv4.empty() && ipv4 != "0.0.0.0" ? ipv4 : Field(entry.sIpV6);
            info.port = entry.wDVRPort;
            info.user = Field(entry.sUserName);
            info.password = Field(entry.sPassword);
            info.nameAddress = Field(entry.byDomain);
        }
        info.channel = mode.uGetStream.struChanInfo.byChannel;
        ui.m_pCheckDNS->setChecked(false);
        m_strDirectAddress = Text(!info.nameAddress.empty() ? info.nameAddress : info.ip);
        ui.m_pIpLEdit->setText(m_strDirectAddress);
    }
    else if (info.mode == Tessel::IPChannel::kIPServer)
    {
        const auto& server = mode.uGetStream.struDDNSStream;
        info.ip = Field(server.sIPServerIpV4);
        info.port = server.wIPServerPort;
        info.user = Field(server.sUserName);
        info.password = Field(server.sPassword);
        info.deviceName = Field(server.byDevName);
        info.serial = Field(server.byDeviceIdentify);
        info.channel = server.byChannel;
        m_strIPServerName = Text(info.deviceName);
        m_strIPServerSerial = Text(info.serial);
        m_strIPServerAddress = Text(info.ip);
        ui.m_pRadioBtnIPServer->setChecked(true);
        ui.m_pCheckDNS->setChecked(true);
        OnDomainStateChanged();
        const bool byName = info.serial.empty() && !info.deviceName.empty();
        ui.m_pComboxDevID->blockSignals(true);
        ui.m_pComboxDevID->setCurrentIndex(byName ? 0 : 1);
        ui.m_pComboxDevID->blockSignals(false);
        ShowDeviceName(!byName);
        ui.m_pIpLEdit->setText(m_strIPServerAddress);
    }
    else if (info.mode == Tessel::IPChannel::kMirodyn)
    {
        const auto& service = mode.uGetStream.struHkDDNSStream;
        info.nameAddress = Field(service.byDDNSDomain);
        info.port = service.wPort;
        info.user = Field(service.sUserName);
        info.password = Field(service.sPassword);
        info.deviceName = Field(service.byDeviceIdentify);
        info.serial = Field(service.bySerialNumber);
        info.channel = service.byChannel;
        m_strDDNSServer = Text(info.nameAddress);
        m_strDDNSDomain = Text(info.deviceName);
        ui.m_pRadioBtnDDNS->setChecked(true);
        ui.m_pCheckDNS->setChecked(true);
        OnDomainStateChanged();
        ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
        ui.m_pLineEditDevName->setText(m_strDDNSDomain);
        ui.m_pIpLEdit->setText(m_strDDNSServer);
    }
    else
    {
        ui.m_pCheckDNS->setChecked(true);
        ui.m_pLabelIP->setText(tr("Server Address:"));
        ui.m_pLabelDevName->show();
        ui.m_pLineEditDevName->show();
    }
    ui.m_pUserNameLEdit->setText(Text(info.user));
    ui.m_pPasswordLEdit->setText(Text(info.password));
    ui.m_pPortLEdit->setText(QString::number(info.port));
    ui.m_pLineEditDevChanNo->setText(QString::number(info.channel));
}

void CAddChannelDialog::ShowDeviceName(bool serial)
{
    Ui::ModifyChannelWidgetClass& ui = *m_pModUi;
    if (serial)
    {
        ui.m_pLabelDevName->setText(tr("Device Serial No.:"));
        ui.m_pLineEditDevName->setValidator(new OxelGUIToolkit::CRegExpValidator(kSerialValidator, ui.m_pLineEditDevName));
        ui.m_pLineEditDevName->setText(m_strIPServerSerial);
        ui.m_pLineEditDevName->setCursorPosition(0);
    }
    else
    {
        ui.m_pLabelDevName->setText(tr("Device Name:"));
        ui.m_pLineEditDevName->setValidator(new OxelGUIToolkit::CRegExpValidator(kNameValidator, ui.m_pLineEditDevName));
        ui.m_pLineEditDevName->setText(m_strIPServerName);
    }
}

void CAddChannelDialog::OnDomainStateChanged()
{
    if (!m_pModUi)
    {
        return;
    }
    Ui::ModifyChannelWidgetClass& ui = *m_pModUi;
    const bool private_ = ui.m_pCheckDNS->isChecked();
    if (private_)
    {
        ui.labelProtocol->show();
        ui.m_pRadioBtnIPServer->show();
        ui.m_pRadioBtnDDNS->show();
        ui.m_pLabelDevName->show();
        ui.m_pLineEditDevName->show();
        ui.m_pIpLEdit->setText(m_strIPServerAddress);
        if (ui.m_pRadioBtnIPServer->isChecked())
        {
            const bool serial = ui.m_pComboxDevID->currentIndex() != 0;
            ui.m_pLabelDevName->setText(serial ? tr("Device Serial No.:") : tr("Device Name:"));
            ui.m_pLineEditDevName->setValidator(new OxelGUIToolkit::CRegExpValidator(
                serial ? kSerialValidator : kNameValidator, ui.m_pLineEditDevName));
            ui.labelType->show();
            ui.m_pComboxDevID->show();
        }
        else
        {
            const QString server = m_strDDNSServer.isEmpty() ? DefaultMirodynServer() : m_strDDNSServer;
            if (!server.isEmpty())
            {
                ui.m_pIpLEdit->setText(server);
            }
            ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
            ui.m_pLineEditDevName->setValidator(new OxelGUIToolkit::CRegExpValidator(kNameValidator, ui.m_pLineEditDevName));
            ui.m_pRadioBtnDDNS->setChecked(true);
            ui.labelType->hide();
            ui.m_pComboxDevID->hide();
        }
        ui.m_pLabelIP->setText(tr("Server Address:"));
        ui.labelPort->hide();
        ui.m_pPortLEdit->hide();
        setFixedSize(kModifyWidth, 370);
        return;
    }
    ui.labelPort->show();
    ui.m_pPortLEdit->show();
    ui.m_pLabelIP->setText(tr("Address:"));
    ui.labelPort->setText(tr("Port:"));
    ui.labelProtocol->hide();
    ui.m_pRadioBtnIPServer->hide();
    ui.m_pRadioBtnDDNS->hide();
    ui.m_pLabelDevName->hide();
    ui.m_pLineEditDevName->hide();
    ui.m_pIpLEdit->setText(m_strDirectAddress);
    ui.m_pPortLEdit->setText(QStringLiteral("8000"));
    ui.labelType->hide();
    ui.m_pComboxDevID->hide();
    setFixedSize(kModifyWidth, 315);
}

void CAddChannelDialog::OnPrivateDomainChanged()
{
    if (!m_pModUi)
    {
        return;
    }
    Ui::ModifyChannelWidgetClass& ui = *m_pModUi;
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->clear();
    ui.m_pLineEditDevName->clear();
    ui.labelPort->hide();
    ui.m_pPortLEdit->hide();
    if (ui.m_pRadioBtnIPServer->isChecked())
    {
        ui.m_pIpLEdit->setText(m_strIPServerAddress);
        ui.labelType->show();
        ui.m_pComboxDevID->show();
        ShowDeviceName(ui.m_pComboxDevID->currentIndex() != 0);
        return;
    }
    ui.labelType->hide();
    ui.m_pComboxDevID->hide();
    ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
    ui.m_pLineEditDevName->setValidator(new OxelGUIToolkit::CRegExpValidator(kNameValidator, ui.m_pLineEditDevName));
    ui.m_pLineEditDevName->setText(m_strDDNSDomain);
    ui.m_pIpLEdit->setText(DefaultMirodynServer());
}

void CAddChannelDialog::OnIPServerIDChanged(int index)
{
    if (!m_pModUi)
    {
        return;
    }
    const QString typed = m_pModUi->m_pLineEditDevName->text().trimmed();
    // The field showed the other choice's text before the switch.
    if (index != 0 && typed != m_strIPServerName)
    {
        m_strIPServerName = typed;
    }
    else if (index == 0 && typed != m_strIPServerSerial)
    {
        m_strIPServerSerial = typed;
    }
    ShowDeviceName(index != 0);
}

int CAddChannelDialog::OtherDirectUser(int entry, int channel) const
{
    for (int k = 0; k < Tessel::IPChannel::kSlots; ++k)
    {
        const tagDAXO_STREAM_MODE& mode = m_pIPParaCfg->struStreamMode[k];
        if (k == m_iModChannel || mode.byGetStreamType != Tessel::IPChannel::kDirect ||
            mode.uGetStream.struChanInfo.byDeviceID != entry + 1)
        {
            continue;
        }
        if (channel < 0 || mode.uGetStream.struChanInfo.byChannel == channel)
        {
            return k;
        }
    }
    return -1;
}

void CAddChannelDialog::OnModifyChannel()
{
    if (!m_pModUi)
    {
        return;
    }
    Ui::ModifyChannelWidgetClass& ui = *m_pModUi;
    m_bChannelModified = false;
    const bool private_ = ui.m_pCheckDNS->isChecked();
    const QString address = ui.m_pIpLEdit->text().trimmed();
    const int typedPort = ui.m_pPortLEdit->text().trimmed().toInt();
    const QString user = ui.m_pUserNameLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    const int channel = ui.m_pLineEditDevChanNo->text().trimmed().toInt();
    const bool ipServer = private_ && ui.m_pRadioBtnIPServer->isChecked();
    const bool ddns = private_ && !ipServer;
    const bool bySerial = ui.m_pComboxDevID->currentIndex() != 0;
    const QString name = ui.m_pLineEditDevName->text().trimmed();
    if (address.isEmpty())
    {
        return Refuse(ui.m_pIpLEdit, tr("Address cannot be empty."));
    }
    if (user.isEmpty())
    {
        return Refuse(ui.m_pUserNameLEdit, tr("User name cannot be empty."));
    }
    if (user.contains(QLatin1Char('\'')))
    {
        return Refuse(ui.m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
    }
    if (password.contains(QLatin1Char('\'')))
    {
        return Refuse(ui.m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
    }
    if (!private_ && (typedPort < kMinPort || typedPort > 65535))
    {
        return Refuse(ui.m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
    }
    if (channel < 1 || channel > 64)
    {
        return Refuse(ui.m_pLineEditDevChanNo, tr("Device channel No. ranges from 1 to 64."));
    }
    if (ipServer && !OxelGUIToolkit::ParseIp4(address))
    {
        return Refuse(ui.m_pIpLEdit, tr("IP Address not correct."));
    }
    if (ipServer && name.isEmpty())
    {
        return Refuse(ui.m_pLineEditDevName,
                      bySerial ? tr("Device serial No cannot be empty.") : tr("Device name cannot be empty."));
    }
    if (ddns && name.isEmpty())
    {
        return Refuse(ui.m_pLineEditDevName, tr("Device domain name cannot be empty."));
    }
    const int mode = ipServer ? Tessel::IPChannel::kIPServer : (ddns ? Tessel::IPChannel::kMirodyn : Tessel::IPChannel::kDirect);
    const int port = ipServer ? kIPServerPort : (ddns ? kMirodynPort : typedPort);
    const std::string addressBytes = OxelGUIToolkit::ConvertFromUnicode(address);
    const std::string userBytes = OxelGUIToolkit::ConvertFromUnicode(user);
    const std::string passwordBytes = OxelGUIToolkit::ConvertFromUnicode(password);
    const std::string nameBytes = mode == Tessel::IPChannel::kDirect ? std::string() : OxelGUIToolkit::ConvertFromUnicode(name);
    const bool numeric = IsAddress(address);

    const ModChannelInfo& was = m_stModChannelInfo;
    const bool sameAddress = numeric ? addressBytes == was.ip : addressBytes == was.nameAddress;
    const bool sameName = nameBytes == was.deviceName || nameBytes == was.serial;
    if (sameAddress && port == was.port && userBytes == was.user && passwordBytes == was.password &&
        channel == was.channel && sameName)
    {
        accept();
        return;
    }
    m_bChannelModified = true;
    if (m_pIPParaCfg == nullptr || m_iModChannel < 0)
    {
        accept();
        return;
    }
    tagDAXO_STREAM_MODE work = m_pIPParaCfg->struStreamMode[m_iModChannel];
    const auto clearEntryLeft = [this, &work]
    {
        const int k = work.uGetStream.struChanInfo.byDeviceID;
        if (work.byGetStreamType == Tessel::IPChannel::kDirect && k >= 1 && k <= Tessel::IPChannel::kEntries &&
            OtherDirectUser(k - 1, -1) < 0)
        {
            std::memset(&m_pIPParaCfg->struIPDevInfo[k - 1], 0, sizeof(tagDAXO_IPDEVINFO_V31));
        }
    };
    const auto duplicate = [this]
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("The channel of this device is already existed."), this, false, false, false);
    };
    if (mode != Tessel::IPChannel::kDirect)
    {
        clearEntryLeft();
    }
    if (mode == Tessel::IPChannel::kDirect)
    {
        int match = -1;
        int free = -1;
        for (int i = 0; i < Tessel::IPChannel::kEntries; ++i)
        {
            const tagDAXO_IPDEVINFO_V31& entry = m_pIPParaCfg->struIPDevInfo[i];
            if (entry.byEnable == 0 && free < 0)
            {
                free = i;
            }
            const bool candidate = entry.wDVRPort == port &&
                                   (numeric ? (Field(entry.sIpV4) == addressBytes || Field(entry.sIpV6) == addressBytes)
                                            : Field(entry.byDomain) == addressBytes);
            if (!candidate)
            {
                continue;
            }
            if (OtherDirectUser(i, channel) >= 0)
            {
                return duplicate();
            }
            if (Field(entry.sUserName) == userBytes && Field(entry.sPassword) == passwordBytes)
            {
                match = i;
            }
        }
        const int old = work.byGetStreamType == Tessel::IPChannel::kDirect ? work.uGetStream.struChanInfo.byDeviceID : 0;
        if (match < 0 && free < 0 && old >= 1 && old <= Tessel::IPChannel::kEntries && OtherDirectUser(old - 1, -1) < 0)
        {
            // All entries in use: the one this slot alone leaves holds the typed device, so that a full recorder's
            // camera can still take a new password or address. Emptied first, as a free entry is.
            std::memset(&m_pIPParaCfg->struIPDevInfo[old - 1], 0, sizeof(tagDAXO_IPDEVINFO_V31));
            free = old - 1;
        }
        if (match < 0 && free < 0)
        {
            // No entry can hold the typed device: nothing is written.
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Modify channel failed."), nullptr, false, false, false);
            m_bChannelModified = false;
            return;
        }
        // Leaving the old entry: cleared when no other slot uses it.
        const int target = match >= 0 ? match : free;
        if (old >= 1 && old <= Tessel::IPChannel::kEntries && old - 1 != target && OtherDirectUser(old - 1, -1) < 0)
        {
            std::memset(&m_pIPParaCfg->struIPDevInfo[old - 1], 0, sizeof(tagDAXO_IPDEVINFO_V31));
        }
        if (work.byGetStreamType != Tessel::IPChannel::kDirect)
        {
            std::memset(&work.uGetStream, 0, sizeof(work.uGetStream));
        }
        work.byGetStreamType = Tessel::IPChannel::kDirect;
        if (match < 0)
        {
            tagDAXO_IPDEVINFO_V31& entry = m_pIPParaCfg->struIPDevInfo[free];
            entry.byEnable = 1;
            entry.byProType = 0;
            entry.byEnableQuickAdd = 0;
            Write(entry.sUserName, userBytes);
            Write(entry.sPassword, passwordBytes);
            if (numeric)
            {
                std::memset(entry.byDomain, 0, sizeof(entry.byDomain));
                if (OxelGUIToolkit::ParseIp4(address))
                {
                    Write(entry.sIpV4, addressBytes);
                }
                else
                {
                    Write(entry.sIpV6, addressBytes);
                }
            }
            else
            {
                Write(entry.byDomain, addressBytes);
                std::memset(entry.sIpV4, 0, sizeof(entry.sIpV4));
                std::memset(entry.sIpV6, 0, sizeof(entry.sIpV6));
            }
            entry.wDVRPort = static_cast<unsigned short>(port);
        }
        work.uGetStream.struChanInfo.byEnable = 1;
        work.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(target + 1);
        work.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(channel);
    }
    else if (mode == Tessel::IPChannel::kIPServer)
    {
        if (work.byGetStreamType != Tessel::IPChannel::kIPServer)
        {
            std::memset(&work.uGetStream, 0, sizeof(work.uGetStream));
        }
        work.byGetStreamType = Tessel::IPChannel::kIPServer;
        auto& server = work.uGetStream.struDDNSStream;
        server.byEnable = 1;
        const bool sameDevice = addressBytes == was.ip && port == was.port && channel == was.channel &&
                                nameBytes == (bySerial ? was.serial : was.deviceName);
        if (sameDevice)
        {
            if (userBytes == was.user && passwordBytes == was.password)
            {
                accept();
                return;
            }
            Write(server.sUserName, userBytes);
            Write(server.sPassword, passwordBytes);
        }
        else
        {
            for (int k = 0; k < Tessel::IPChannel::kSlots; ++k)
            {
                const tagDAXO_STREAM_MODE& other = m_pIPParaCfg->struStreamMode[k];
                const auto& them = other.uGetStream.struDDNSStream;
                if (k != m_iModChannel && other.byGetStreamType == Tessel::IPChannel::kIPServer &&
                    Field(them.sIPServerIpV4) == addressBytes && them.wIPServerPort == kIPServerPort &&
                    (bySerial ? Field(them.byDeviceIdentify) == nameBytes : Field(them.byDevName) == nameBytes) &&
                    them.byChannel == channel)
                {
                    return duplicate();
                }
            }
            Write(server.sIPServerIpV4, addressBytes);
            server.wIPServerPort = kIPServerPort;
            if (bySerial)
            {
                Write(server.byDeviceIdentify, nameBytes);
                server.wSerialLen = static_cast<unsigned short>(std::min(nameBytes.size(), sizeof(server.byDeviceIdentify)));
                server.wDevNameLen = 0;
                std::memset(server.byDevName, 0, sizeof(server.byDevName));
            }
            else
            {
                Write(server.byDevName, nameBytes);
                server.wDevNameLen = static_cast<unsigned short>(std::min(nameBytes.size(), sizeof(server.byDevName)));
                server.wSerialLen = 0;
                std::memset(server.byDeviceIdentify, 0, sizeof(server.byDeviceIdentify));
            }
            Write(server.sUserName, userBytes);
            Write(server.sPassword, passwordBytes);
            server.byChannel = static_cast<unsigned char>(channel);
        }
    }
    else
    {
        if (work.byGetStreamType != Tessel::IPChannel::kMirodyn)
        {
            std::memset(&work.uGetStream, 0, sizeof(work.uGetStream));
        }
        work.byGetStreamType = Tessel::IPChannel::kMirodyn;
        auto& service = work.uGetStream.struHkDDNSStream;
        service.byEnable = 1;
        for (int k = 0; k < Tessel::IPChannel::kSlots; ++k)
        {
            const tagDAXO_STREAM_MODE& other = m_pIPParaCfg->struStreamMode[k];
            const auto& them = other.uGetStream.struHkDDNSStream;
            if (k != m_iModChannel && other.byGetStreamType == Tessel::IPChannel::kMirodyn &&
                Field(them.byDDNSDomain) == addressBytes && them.wPort == kMirodynPort &&
                Field(them.byDeviceIdentify) == nameBytes && them.byChannel == channel)
            {
                return duplicate();
            }
        }
        Write(service.byDDNSDomain, addressBytes);
        service.wPort = kMirodynPort;
        Write(service.byDeviceIdentify, nameBytes);
        service.wAliasLen = static_cast<unsigned short>(std::min(nameBytes.size(), sizeof(service.byDeviceIdentify)));
        service.wSerialLen = 0;
        std::memset(service.bySerialNumber, 0, sizeof(service.bySerialNumber));
        Write(service.sUserName, userBytes);
        Write(service.sPassword, passwordBytes);
        service.byChannel = static_cast<unsigned char>(channel);
    }
    m_pIPParaCfg->struStreamMode[m_iModChannel] = work;
    accept();
}
