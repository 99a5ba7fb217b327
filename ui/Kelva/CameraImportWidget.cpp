#include "ui/Kelva/CameraImportWidget.h"

#include "logical/InterfaceSet.h"
#include "logical/ProcessComm/CommunicationManager.h"
#include "ui/Kelva/AccessDatabase.h"
#include "ui/Kelva/AccessResultset.h"
#include "ui/Kelva/AddChannelDialog.h"
#include "ui/Kelva/AddChannelThread.h"
#include "ui/Kelva/IPChannelRules.h"
#include "ui/Kelva/ImportCameraThread.h"
#include "ui/Kelva/KelvaResources.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include "ui_CCameraManageClass.h"

#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/MultiPairData.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <OxelGUIToolkit/PicFrameList.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SortIndexByRow.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/NetDriveUtil.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <zux/zux.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTextCodec>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessel
{
namespace
{
constexpr int kRightChannels = 301;
constexpr unsigned int kGetIPParaConfig = 1062;
constexpr unsigned int kSetIPParaConfig = 1063;
constexpr unsigned int kPictureSize = 7752;
constexpr int kPicWidth = 253;
constexpr int kPicHeight = 98;
constexpr int kPollMs = 500;
constexpr int kHeaderAlignment = 129;
constexpr unsigned int kPictureKey = 257;
const char kExamplePicture[] = "ChannelPicture/example_pic.png";
const char kListIcon[] = ":/Tessel/Icon/Images/Public/Icon/List.png";
const char kPreviewsIcon[] = ":/Tessel/Icon/Images/Public/Icon/Previews.png";
const char kLoadingPicture[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kSearchStyle[] =
    "QLineEdit{border-image: url(:/Tessel/LineEdit/Images/Public/Control/LineEdit/SearchEdit.png);}"
    "QLineEdit:hover{border-image: url(:/Tessel/LineEdit/Images/Public/Control/LineEdit/SearchEditHover.png);}"
    "QLineEdit:disabled{border-image: url(:/Tessel/LineEdit/Images/Public/Control/LineEdit/SearchEditDisable.png);}";
// The older client's database password: one setting, default the older client's own.
const char kSettingsOrganisation[] = "TesselKelva";
const char kDatabasePasswordKey[] = "SorvelDatabasePassword";
const char kDatabasePasswordDefault[] = "RAVE847261";

QString ExamplePicture()
{
    return OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kExamplePicture));
}

std::string DatabasePassword()
{
    const QSettings settings(QString::fromLatin1(kSettingsOrganisation), QString());
    return settings.value(QString::fromLatin1(kDatabasePasswordKey), QString::fromLatin1(kDatabasePasswordDefault))
        .toString()
        .toStdString();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

// Told ("No permission.") only where an action is refused; the button states ask silently.
bool HasRight(int right, QWidget* parent, Vistrel::ShowNoPrivilegeWay way = Vistrel::NO_PRIVILEGE_TELL)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->CheckOtherOperRight(right, parent, way);
}

QString Unicode(const char* field, std::size_t width)
{
    return OxelGUIToolkit::ConvertToUnicode(IPChannel::FieldText(field, width).c_str());
}

template <std::size_t N> QString Unicode(const char (&field)[N])
{
    return Unicode(field, N);
}
template <std::size_t N> QString Unicode(const unsigned char (&field)[N])
{
    return Unicode(reinterpret_cast<const char*>(field), N);
}

QString FullAddress(const QString& address)
{
    return OxelGUIToolkit::ParseIp4(address) || OxelGUIToolkit::ParseIpv6(address)
               ? OxelGUIToolkit::IPToFullString(address)
               : address;
}

// The address and port a resolve server gives for a registered device (empty and 0: no answer). The lengths come
// from the recorder's record: no more than the field holds is handed on.
template <std::size_t NameWidth, std::size_t SerialWidth>
void Resolve(const std::string& server, unsigned short port, const unsigned char (&name)[NameWidth],
             unsigned short nameLength, const unsigned char (&serial)[SerialWidth], unsigned short serialLength,
             QString& address, int& devicePort)
{
    char answer[DAXO_ADDRESS_LEN + 1] = {};
    unsigned int answerPort = 0;
    if (!DAXO_GetDVRIPByResolveSvr_EX(
            server.c_str(), port, name, static_cast<unsigned short>(std::min<std::size_t>(nameLength, NameWidth)),
            serial, static_cast<unsigned short>(std::min<std::size_t>(serialLength, SerialWidth)), answer, &answerPort))
    {
        DAXO_GetErrorMsg();
    }
    address = OxelGUIToolkit::ConvertToUnicode(IPChannel::FieldText(answer, 64).c_str());
    devicePort = static_cast<int>(answerPort);
}
} // namespace

CCameraImportWidget::CCameraImportWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CCameraManageClass>())
{
    InitKelvaResources();
    m_pUi->setupUi(this);
    m_pPicList = new OxelGUIToolkit::CPicFrameList(kPicWidth, kPicHeight, m_pUi->m_pFramePicList);
    m_pPicList->setObjectName(QStringLiteral("m_pPicList"));
    auto* picLayout = new QGridLayout(m_pUi->m_pFramePicList);
    picLayout->setContentsMargins(0, 0, 0, 0);
    picLayout->addWidget(m_pPicList);
    m_pPicDataModel = std::make_unique<OxelGUIToolkit::CPicDataModel>();
    m_pPicList->SetModel(m_pPicDataModel.get());
    m_pPicList->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(230, 230, 230);}"));
    connect(m_pPicList, &OxelGUIToolkit::CPicFrameList::SignalPicFrameSelected, this,
            &CCameraImportWidget::OnPicFrameSelChanged);
    connect(m_pPicList, &OxelGUIToolkit::CPicLabelList::SignalSetPageInfo, this, &CCameraImportWidget::OnSetPageInfo);
    m_pLoadPicTimer = new QTimer(this);

    InitFrame();

    m_pPicList->OnShowPage(1);
    connect(m_pUi->m_pPageInfo, &OxelGUIToolkit::CPageInfo::SignalShowPage, this, &CCameraImportWidget::OnShowPage,
            Qt::QueuedConnection);

    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterKeyColumn(3);
    m_pUi->m_pTreeView->setSortingEnabled(false);
    m_pUi->m_pTreeView->setModel(m_pProxy);
    // Each column's own width, or its header's where that needs more ("Device Channel No." is cut otherwise).
    const int widths[] = {100, 120, 150, 150};
    for (int column = 0; column < 4; ++column)
    {
        m_pUi->m_pTreeView->setColumnWidth(
            column, std::max(widths[column], m_pUi->m_pTreeView->header()->sectionSizeHint(column)));
    }
    m_pUi->m_pTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));

    connect(m_pUi->m_pTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCameraImportWidget::OnSelectionChanged);
    connect(m_pUi->m_pTreeView, &QAbstractItemView::doubleClicked, this, &CCameraImportWidget::OnDoubleClicked);
    connect(m_pUi->m_pSearchEdit, &OxelGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CCameraImportWidget::OnSearchChannel);
    connect(m_pUi->m_pAddBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnAddBtnClicked);
    connect(m_pUi->m_pRemoveBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnRemoveBtnClicked);
    connect(m_pUi->m_pModifyBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnModifyBtnClicked);
    connect(m_pUi->m_pImportBtn, &QPushButton::clicked, this, &CCameraImportWidget::ImportCameraFromSorvel);
    connect(m_pUi->m_pConfigBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnConfigBtnClicked);
    connect(m_pUi->m_pShowModeBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnChangeShowMode);
    connect(m_pUi->m_pRefreshBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnRefresh);
    if (CCommunicationManager* manager = OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Current())
    {
        connect(manager, &CCommunicationManager::SignalChanChangeInfoEvent, this,
                &CCameraImportWidget::OnChanChangeInfoEvent);
        connect(manager, &CCommunicationManager::SignalSetIPCParaSuccInfoEvent, this,
                &CCameraImportWidget::OnSetIPCParaSuccInfoEvent);
        connect(manager, &CCommunicationManager::SignalChanNotOnlineInfoEvent, this,
                &CCameraImportWidget::OnChanNotOnlineInfoEvent);
    }
    connect(m_pLoadPicTimer, &QTimer::timeout, this, &CCameraImportWidget::OnLoadPicTimerOut);
    m_pUi->m_pSearchEdit->setPlaceholderText(tr("Filter"));
    m_pUi->m_pSearchEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(32, m_pUi->m_pSearchEdit));
    m_pUi->m_pSearchEdit->setStyleSheet(QString::fromLatin1(kSearchStyle));
    m_pUi->m_pImportBtn->setToolTip(tr("Import Camera from Sorvel."));
    m_pUi->m_pRefreshBtn->setToolTip(tr("Refresh"));
    m_pUi->m_pShowModeBtn->setToolTip(tr("Thumbnails"));

    OnUpdate();
}

CCameraImportWidget::~CCameraImportWidget()
{
    m_pLoadPicTimer->stop();
    ReleaseChannels();
    if (m_pProxy != nullptr)
    {
        m_pProxy->setSourceModel(nullptr);
    }
    delete m_pModel;
}

bool CCameraImportWidget::FindRecorder(int& loginID, std::string& guid) const
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (manager == nullptr || !manager->GetDeviceStructs(devices) || devices.empty())
    {
        return false;
    }
    loginID = devices.front().iUserID;
    guid = devices.front().strDeviceGUID;
    return true;
}

void CCameraImportWidget::InitFrame()
{
    std::string guid;
    if (!FindRecorder(m_iLoginID, guid))
    {
        return;
    }
    if (m_pModel != nullptr)
    {
        m_pModel->removeRows(0, m_pModel->rowCount());
    }
    else
    {
        m_pModel = new QStandardItemModel(0, 5);
        const QString headers[] = {tr("Index"), tr("Nick Name"), tr("Device Channel No."), tr("IP"), tr("Port")};
        for (int column = 0; column < 5; ++column)
        {
            m_pModel->setHeaderData(column, Qt::Horizontal, headers[column]);
            m_pModel->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
        }
        if (m_pProxy != nullptr)
        {
            m_pProxy->setSourceModel(m_pModel);
        }
    }
    if (!m_pIPParaCfg)
    {
        m_pIPParaCfg = std::make_unique<tagDAXO_IPPARACFG_V40>();
    }
    std::memset(m_pIPParaCfg.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(m_iLoginID, kGetIPParaConfig, 0, m_pIPParaCfg.get(), sizeof(tagDAXO_IPPARACFG_V40),
                           &returned))
    {
        m_pIPParaCfg.reset();
        Information()->ShowInformationAtScreenRightBottom(tr("Get Kelva Configuration information failed."), nullptr,
                                                          false, false, false);
        return;
    }
    const tagDAXO_IPPARACFG_V40& record = *m_pIPParaCfg;
    const int first = static_cast<int>(record.dwStartDChan);
    for (int i = 0; i < IPChannel::kSlots; ++i)
    {
        const tagDAXO_STREAM_MODE& mode = record.struStreamMode[i];
        QString address;
        int port = 0;
        int deviceChannel = 0;
        if (mode.byGetStreamType == IPChannel::kDirect)
        {
            const tagDAXO_IPDEVINFO_V31* device = IPChannel::EntryOfSlot(record, i);
            if (device == nullptr || device->byEnable == 0)
            {
                continue;
            }
            const QString domain = Unicode(device->byDomain);
            const std::string ipv4 = IPChannel::FieldText(device->sIpV4, sizeof(device->sIpV4));
            if (!domain.isEmpty())
            {
                address = domain;
            }
            else if (!ipv4.empty() && ipv4 != "0.0.0.0")
            {
                address = Unicode(device->sIpV4);
            }
            else
            {
                address = Unicode(device->sIpV6);
            }
            port = device->wDVRPort;
            deviceChannel = mode.uGetStream.struChanInfo.byChannel;
        }
        else if (mode.byGetStreamType == IPChannel::kIPServer)
        {
            const auto& server = mode.uGetStream.struDDNSStream;
            if (server.byEnable != 1)
            {
                continue;
            }
            Resolve(IPChannel::FieldText(server.sIPServerIpV4, sizeof(server.sIPServerIpV4)), server.wIPServerPort,
                    server.byDevName, server.wDevNameLen, server.byDeviceIdentify, server.wSerialLen, address, port);
            deviceChannel = server.byChannel;
        }
        else if (mode.byGetStreamType == IPChannel::kMirodyn)
        {
            const auto& service = mode.uGetStream.struHkDDNSStream;
            if (service.byEnable != 1)
            {
                continue;
            }
            std::string server = IPChannel::FieldText(service.byDDNSDomain, sizeof(service.byDDNSDomain));
            if (ZUX_InetPton(server.c_str(), nullptr) == -1)
            {
                const std::vector<std::string> found = Tamber::NetDriveUtil::GetAddressByName(server);
                if (!found.empty())
                {
                    server = found.front().substr(0, 64);
                }
            }
            Resolve(server, service.wPort, service.byDeviceIdentify, service.wAliasLen, service.bySerialNumber,
                    service.wSerialLen, address, port);
            deviceChannel = service.byChannel;
        }
        else
        {
            continue;
        }
        tagDAXO_PICCFG_V40 picture;
        std::memset(&picture, 0, sizeof(picture));
        QString name;
        if (DAXO_GetDVRConfig(m_iLoginID, DAXO_GET_PICCFG_V40, first + i, &picture, kPictureSize, &returned))
        {
            name = Unicode(picture.sChanName);
        }
        InsertChannelItem(name, address, port, deviceChannel, first + i, -1);
    }
}

void CCameraImportWidget::InsertChannelItem(const QString& name, const QString& address, int port, int deviceChannel,
                                            int channelNo, int row)
{
    if (m_pModel == nullptr)
    {
        return;
    }
    const int r = row != -1 && row >= 0 && row <= m_pModel->rowCount() ? row : m_pModel->rowCount();
    QList<QStandardItem*> items;
    auto* index = new QStandardItem(QString::number(r + 1));
    index->setData(channelNo, kChannelNoRole);
    items << index << new QStandardItem(name) << new QStandardItem(QString::number(deviceChannel));
    auto* ip = new QStandardItem(address);
    ip->setData(FullAddress(address), kFullAddressRole);
    items << ip << new QStandardItem(QString::number(port));
    for (QStandardItem* item : items)
    {
        item->setEditable(false);
    }
    m_pModel->insertRow(r, items);
    if (row != -1)
    {
        SetRowNumbers(0);
    }
    MatchChannel(r);
}

void CCameraImportWidget::SetRowNumbers(int from)
{
    for (int r = std::max(0, from); r < m_pModel->rowCount(); ++r)
    {
        m_pModel->item(r, 0)->setText(QString::number(r + 1));
    }
}

int CCameraImportWidget::ChannelNoOfRow(int row) const
{
    return m_pModel != nullptr ? m_pModel->index(row, 0).data(kChannelNoRole).toInt() : 0;
}

tessel::IAbstractChannel* CCameraImportWidget::ChannelCopy(int channelNo)
{
    const auto kept = m_mapCopies.constFind(channelNo);
    if (kept != m_mapCopies.constEnd())
    {
        return kept.value();
    }
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    int loginID = -1;
    std::string guid;
    if (manager == nullptr || !FindRecorder(loginID, guid))
    {
        return nullptr;
    }
    std::vector<tessel::AbstractChannelStruct> channels;
    if (!manager->GetChannelStructsByDeviceGUID(channels, guid) || channels.empty())
    {
        return nullptr;
    }
    const auto found = std::find_if(channels.begin(), channels.end(), [channelNo](const tessel::AbstractChannelStruct& c)
                                    { return c.iChannelNo == channelNo; });
    if (found == channels.end())
    {
        return nullptr;
    }
    tessel::IAbstractChannel* copy = manager->CreateChannelCopy(found->strChannelGUID);
    if (copy != nullptr)
    {
        m_mapCopies.insert(channelNo, copy);
    }
    return copy;
}

void CCameraImportWidget::ReleaseChannels()
{
    m_listPending.clear();
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    for (tessel::IAbstractChannel* copy : m_mapCopies)
    {
        if (manager != nullptr)
        {
            manager->DestroyChannelCopy(copy);
        }
    }
    m_mapCopies.clear();
}

void CCameraImportWidget::AddPending(tessel::IAbstractChannel* channel)
{
    if (channel != nullptr && !m_listPending.contains(channel))
    {
        m_listPending.append(channel);
    }
}

void CCameraImportWidget::MatchChannel(int row)
{
    if (m_bReload || m_pModel == nullptr)
    {
        return;
    }
    const int channelNo = ChannelNoOfRow(row);
    const QString address = m_pModel->index(row, 3).data().toString();
    const QString deviceChannel = m_pModel->index(row, 2).data().toString();
    const QString name = m_pModel->index(row, 1).data().toString();
    // A channel the recorder holds that its device manager does not list yet still shows, with the example picture:
    // it gets its snapshot once a reload finds it.
    tessel::IAbstractChannel* channel = ChannelCopy(channelNo);
    QString path = channel != nullptr ? QString::fromLocal8Bit(channel->GetCapturePath().c_str()) : QString();
    const bool pending = path.isEmpty() || !QFile::exists(path);
    if (pending)
    {
        AddPending(channel);
        path = ExamplePicture();
    }
    // Every row has one picture, so the row is the picture's place: channel numbers that start at the recorder's
    // first digital channel would put a re-added channel's picture after all the others.
    const unsigned int picture = m_pPicList->InsertPic(row, path);
    if (picture == 0)
    {
        return;
    }
    m_pPicList->SetPicTitle(picture, name);
    m_pPicList->AddRowTexts(picture, {QStringLiteral("IP:"), tr("Channel No:")}, {address, deviceChannel});
    SetPrivateData(picture, channelNo);
    m_mapChannelPicture.insert(static_cast<unsigned int>(channelNo), picture);
}

void CCameraImportWidget::SetPrivateData(unsigned int picture, int channelNo)
{
    if (!m_pPicDataModel)
    {
        return;
    }
    OxelGUIToolkit::CMultiPairData item = m_pPicDataModel->GetItem(picture);
    item.InsertPairData(kPictureKey, QString::number(channelNo));
    m_pPicDataModel->AddItem(picture, item);
}

int CCameraImportWidget::PictureChannelNo(unsigned int picture) const
{
    return m_pPicDataModel ? m_pPicDataModel->GetItem(picture).GetPairData(kPictureKey).toString().toInt() : 0;
}

void CCameraImportWidget::OnUpdate()
{
    const int count = m_bShowPic ? m_pPicList->GetSelectedCount()
                                 : m_pUi->m_pTreeView->selectionModel() != nullptr
                                       ? m_pUi->m_pTreeView->selectionModel()->selectedRows().size()
                                       : 0;
    if (m_pModel != nullptr)
    {
        m_pUi->m_pRefreshBtn->setEnabled(m_pModel->rowCount() > 0);
        m_pUi->m_pImportBtn->setVisible(m_pModel->rowCount() == 0);
    }
    if (!HasRight(kRightChannels, this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        m_pUi->m_pAddBtn->setEnabled(false);
        m_pUi->m_pModifyBtn->setEnabled(false);
        m_pUi->m_pRemoveBtn->setEnabled(false);
        m_pUi->m_pConfigBtn->setEnabled(false);
        return;
    }
    m_pUi->m_pAddBtn->setEnabled(true);
    m_pUi->m_pRemoveBtn->setEnabled(count > 0);
    m_pUi->m_pModifyBtn->setEnabled(count == 1);
    m_pUi->m_pConfigBtn->setEnabled(count == 1);
}

void CCameraImportWidget::GetCurrentChannel(int& row, unsigned int& entry)
{
    if (m_pModel == nullptr)
    {
        return;
    }
    if (m_bShowPic)
    {
        const QList<unsigned int> selected = m_pPicList->GetSelectedPics();
        if (selected.size() != 1 || m_pPicList->IsContain(selected.front()) < 0)
        {
            return;
        }
        const int channelNo = PictureChannelNo(selected.front());
        entry = static_cast<unsigned int>(channelNo - 1);
        for (int r = 0; r < m_pModel->rowCount(); ++r)
        {
            if (ChannelNoOfRow(r) == channelNo)
            {
                row = r;
                return;
            }
        }
        return;
    }
    const QModelIndex current = m_pProxy->mapToSource(m_pUi->m_pTreeView->currentIndex());
    if (current.isValid() && current.row() >= 0 && current.column() >= 0)
    {
        row = current.row();
        entry = static_cast<unsigned int>(ChannelNoOfRow(row) - 1);
    }
}

int CCameraImportWidget::IsChannelBeAdded(const tagAddedChannInfo& info, bool skipSameChannel)
{
    if (m_pModel == nullptr)
    {
        return 0;
    }
    const QString address = OxelGUIToolkit::ConvertToUnicode(IPChannel::FieldText(info.Address, sizeof(info.Address)).c_str());
    for (int r = 0; r < m_pModel->rowCount(); ++r)
    {
        const int channelNo = ChannelNoOfRow(r);
        if (skipSameChannel && channelNo == info.RecorderChannelNo)
        {
            continue;
        }
        const QString ip = m_pModel->index(r, 3).data().toString();
        if (!ip.isEmpty() && ip == address && m_pModel->index(r, 4).data().toString().toInt() == info.Port &&
            m_pModel->index(r, 2).data().toString().toInt() == info.DeviceChannelNo)
        {
            return channelNo;
        }
    }
    return 0;
}

void CCameraImportWidget::RequestCaptures()
{
    for (tessel::IAbstractChannel* channel : QList<tessel::IAbstractChannel*>(m_listPending))
    {
        channel->AsynCapture();
    }
    if (!m_pLoadPicTimer->isActive())
    {
        m_pLoadPicTimer->start(kPollMs);
    }
}

void CCameraImportWidget::BeginSnapshot()
{
    if (m_bShowPic)
    {
        RequestCaptures();
    }
}

void CCameraImportWidget::OnRefresh()
{
    if (!m_bShowPic)
    {
        Reload();
        return;
    }
    if (m_pModel == nullptr)
    {
        return;
    }
    // A channel the device manager does not list has nothing to capture; the rows after it still do.
    for (int r = 0; r < m_pModel->rowCount(); ++r)
    {
        AddPending(ChannelCopy(ChannelNoOfRow(r)));
    }
    RequestCaptures();
}

void CCameraImportWidget::Reload()
{
    m_bReload = true;
    InitFrame();
    m_bReload = false;
    RebuildThumbnails();
    OnUpdate();
}

void CCameraImportWidget::RebuildThumbnails()
{
    // The table may have lost and gained channels: every picture goes and each row gets its own again, from a
    // fresh copy of its channel.
    for (OxelGUIToolkit::CPicBaseLabel* label : m_pPicList->GetPicLabels())
    {
        m_pPicList->DelPics(static_cast<unsigned int>(label->GetPictureNo()));
    }
    m_pPicDataModel->Clear();
    m_mapChannelPicture.clear();
    ReleaseChannels();
    const int rows = m_pModel != nullptr ? m_pModel->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
    {
        MatchChannel(row);
    }
    BeginSnapshot();
}

void CCameraImportWidget::OnSearchChannel(const QString& text)
{
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setFilterFixedString(text.trimmed());
    m_pUi->m_pTreeView->setCurrentIndex(m_pProxy->index(0, 0));
}

void CCameraImportWidget::OnSortTable(int column)
{
    m_pProxy->setSortRole(column == 3 ? kFullAddressRole : Qt::DisplayRole);
}

void CCameraImportWidget::OnChangeShowMode()
{
    if (m_bShowPic)
    {
        m_pUi->m_pSearchEdit->show();
        m_bShowPic = false;
        m_pUi->m_pShowModeBtn->setIcon(QIcon(QString::fromLatin1(kPreviewsIcon)));
        m_pUi->m_pShowModeBtn->setToolTip(tr("Thumbnails"));
        m_pUi->m_pStackWidget->setCurrentIndex(0);
    }
    else
    {
        m_pUi->m_pSearchEdit->hide();
        m_bShowPic = true;
        RequestCaptures();
        m_pUi->m_pShowModeBtn->setIcon(QIcon(QString::fromLatin1(kListIcon)));
        m_pUi->m_pShowModeBtn->setToolTip(tr("List"));
        m_pUi->m_pStackWidget->setCurrentIndex(1);
        m_pPicList->OnShowPage(1);
        m_pUi->m_pPageInfo->ShowSelectedPage(1);
    }
    OnUpdate();
}

void CCameraImportWidget::OnShowPage(unsigned int page)
{
    m_pPicList->OnShowPage(page);
    OnUpdate();
}

void CCameraImportWidget::OnSetPageInfo(unsigned int pages, unsigned int page)
{
    m_pUi->m_pPageInfo->SetPageInfo(pages);
    m_pUi->m_pPageInfo->ShowSelectedPage(page);
}

void CCameraImportWidget::OnPicFrameSelChanged(unsigned int /*picture*/, bool /*selected*/)
{
    OnUpdate();
}

void CCameraImportWidget::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    OnUpdate();
}

void CCameraImportWidget::OnDoubleClicked(const QModelIndex& /*index*/)
{
    OnModifyBtnClicked();
}

void CCameraImportWidget::OnAddBtnClicked()
{
    AddChannel();
}

void CCameraImportWidget::AddChannel()
{
    // Adding changes the recorder's channels: the same right as Modify asks.
    if (!HasRight(kRightChannels, this))
    {
        return;
    }
    if (m_pProxy->rowCount() >= 64)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Channels number already achieved maximum."), this, false,
                                                          false, false);
        return;
    }
    m_bModify = false;
    m_iAddMode = -1;
    m_listAddedChannInfo.clear();
    QList<ADD_DEV_CHANNEL_INFO> list;
    {
        CAddChannelDialog dialog(this, false);
        dialog.SetTitle(tr("Add Camera"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.m_pIPParaCfg = m_pIPParaCfg.get();
        if (dialog.exec() == 0)
        {
            return;
        }
        list = dialog.m_listAddChannelInfo;
    }
    QList<int> present;
    QString names;
    for (int i = 0; i < list.size(); ++i)
    {
        const ADD_DEV_CHANNEL_INFO& channel = list.at(i);
        if (IPChannel::FieldText(channel.Address, sizeof(channel.Address)).empty())
        {
            continue;
        }
        tagAddedChannInfo info;
        IPChannel::SetField(info.Address, 128, IPChannel::FieldText(channel.Address, sizeof(channel.Address)));
        info.Port = channel.Port;
        info.DeviceChannelNo = channel.ChannelNo;
        info.RecorderChannelNo = -1;
        if (IsChannelBeAdded(info, false) != 0)
        {
            present.append(i);
            names += QLatin1Char('\n') + Unicode(channel.Address) + QLatin1Char('_') + QString::number(channel.ChannelNo);
        }
    }
    if (!present.isEmpty() &&
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                      tr("The following channels are already existed:") + names +
                                                          QLatin1Char('\n') + tr("Do you want to add again?"),
                                                      this) != 1)
    {
        for (int i = present.size() - 1; i >= 0; --i)
        {
            list.removeAt(present.at(i));
        }
    }
    if (list.isEmpty())
    {
        return;
    }
    m_iAddMode = static_cast<int>(list.front().AddressKind);
    if (!m_pIPParaCfg)
    {
        return;
    }
    CAddChannelThread thread(list, *m_pIPParaCfg, m_iLoginID);
    RegisterAddedChannelListType();
    connect(&thread, &CAddChannelThread::SignalAddEnd, this, &CCameraImportWidget::OnAddChanEnd);
    connect(&thread, &CAddChannelThread::SignalOver, this, &CCameraImportWidget::OnAddChanOver);
    connect(&thread, &CAddChannelThread::SignalFailed, this, &CCameraImportWidget::OnAddChanFail);
    OxelGUIToolkit::CChaseDialog* wait = WaitDialog();
    wait->SetText(tr("Processing..."));
    const QMetaObject::Connection cancel =
        connect(wait, &OxelGUIToolkit::CChaseDialog::SignalCancel, &thread, &CAddChannelThread::OnStopThread,
                Qt::DirectConnection);
    m_pAddThread = &thread;
    thread.start(QThread::InheritPriority);
    if (wait->exec() == 0)
    {
        disconnect(&thread, nullptr, this, nullptr);
    }
    disconnect(cancel);
    thread.wait();
    // A report still queued from the thread is dropped with it.
    disconnect(&thread, nullptr, this, nullptr);
    m_pAddThread = nullptr;
}

void CCameraImportWidget::OnRemoveBtnClicked()
{
    if (!m_pIPParaCfg || m_pModel == nullptr || !HasRight(kRightChannels, this))
    {
        return;
    }
    QList<int> channels;
    QModelIndexList rows;
    if (m_bShowPic)
    {
        const QList<unsigned int> selected = m_pPicList->GetSelectedPics();
        if (selected.isEmpty())
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Please select a channel."), this, false, false, false);
            return;
        }
        for (const unsigned int picture : selected)
        {
            channels.append(PictureChannelNo(picture));
        }
    }
    else
    {
        rows = m_pUi->m_pTreeView->selectionModel()->selectedRows(0);
        OxelGUIToolkit::SortIndexByRow(rows);
        if (rows.isEmpty())
        {
            return;
        }
    }
    const int count = m_bShowPic ? channels.size() : rows.size();
    const QString question = count == 1 ? tr("Are you sure you want to delete channel?")
                                        : tr("Are you sure you want to delete these channels?");
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete Channel"), question, this) != 1)
    {
        return;
    }
    // The deletions go into a copy, kept only when the recorder takes it: the record follows the recorder.
    const auto before = std::make_unique<tagDAXO_IPPARACFG_V40>(*m_pIPParaCfg);
    bool changed = false;
    if (m_bShowPic)
    {
        for (int row = m_pModel->rowCount() - 1; row >= 0; --row)
        {
            if (channels.contains(ChannelNoOfRow(row)))
            {
                changed = DeleteChannel(m_pModel->index(row, 0)) || changed;
            }
        }
    }
    else
    {
        for (int i = rows.size() - 1; i >= 0; --i)
        {
            changed = DeleteChannel(m_pProxy->mapToSource(rows.at(i))) || changed;
        }
    }
    if (!changed)
    {
        return;
    }
    // The rows stay until the recorder reports the deletions.
    if (DAXO_SetDVRConfig(m_iLoginID, kSetIPParaConfig, 0, m_pIPParaCfg.get(), sizeof(tagDAXO_IPPARACFG_V40)))
    {
        WaitDialog()->exec();
    }
    else
    {
        *m_pIPParaCfg = *before;
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Delete channel failed."), nullptr);
    }
}

bool CCameraImportWidget::DeleteChannel(const QModelIndex& index)
{
    if (!m_pIPParaCfg || m_pModel == nullptr || !index.isValid())
    {
        return false;
    }
    // The row's channel number counts from the recorder's first digital channel, as the load numbered it.
    const int slot = ChannelNoOfRow(index.row()) - static_cast<int>(m_pIPParaCfg->dwStartDChan);
    const int deviceChannel = m_pModel->index(index.row(), 2).data().toInt();
    return IPChannel::RemoveChannel(*m_pIPParaCfg, slot, deviceChannel);
}

void CCameraImportWidget::OnModifyBtnClicked()
{
    if (!HasRight(kRightChannels, this))
    {
        return;
    }
    int row = -1;
    unsigned int entry = static_cast<unsigned int>(-1);
    GetCurrentChannel(row, entry);
    if (row < 0 || entry == static_cast<unsigned int>(-1) || !m_pIPParaCfg || m_pModel == nullptr)
    {
        return;
    }
    // The row's recorder channel counts from the first digital channel: the slot it names.
    const int slot = static_cast<int>(entry) + 1 - static_cast<int>(m_pIPParaCfg->dwStartDChan);
    if (slot < 0 || slot >= IPChannel::kSlots)
    {
        return;
    }
    m_bModify = true;
    m_iTargetRow = row;
    m_iAddMode = -1;
    auto copy = std::make_unique<tagDAXO_IPPARACFG_V40>(*m_pIPParaCfg);
    {
        CAddChannelDialog dialog(this, true);
        dialog.SetTitle(tr("Modify Channel"));
        dialog.SetConfirmBtnText(tr("Modify"));
        dialog.m_pIPParaCfg = copy.get();
        dialog.SetModChannel(static_cast<unsigned int>(slot));
        if (dialog.exec() == 0 || !dialog.m_bChannelModified)
        {
            m_bModify = false;
            return;
        }
    }
    m_listAddedChannInfo.clear();
    const tagDAXO_STREAM_MODE& mode = copy->struStreamMode[slot];
    QString address;
    int port = 0;
    int deviceChannel = -1;
    if (mode.byGetStreamType == IPChannel::kDirect)
    {
        const tagDAXO_IPDEVINFO_V31* device = IPChannel::EntryOfSlot(*copy, slot);
        if (device != nullptr && device->byEnable != 0)
        {
            const QString domain = Unicode(device->byDomain);
            const std::string ipv4 = IPChannel::FieldText(device->sIpV4, sizeof(device->sIpV4));
            address = !domain.isEmpty() ? domain
                                        : (!ipv4.empty() && ipv4 != "0.0.0.0" ? Unicode(device->sIpV4)
                                                                              : Unicode(device->sIpV6));
            port = device->wDVRPort;
            deviceChannel = mode.uGetStream.struChanInfo.byChannel;
        }
        // The other channels of that device follow its new address.
        for (int k = 0; k < IPChannel::kSlots; ++k)
        {
            const tagDAXO_STREAM_MODE& other = copy->struStreamMode[k];
            if (k == slot || other.byGetStreamType != IPChannel::kDirect ||
                other.uGetStream.struChanInfo.byDeviceID != mode.uGetStream.struChanInfo.byDeviceID ||
                mode.uGetStream.struChanInfo.byDeviceID == 0)
            {
                continue;
            }
            tagAddedChannInfo follower;
            IPChannel::SetField(follower.Address, 128, OxelGUIToolkit::ConvertFromUnicode(address));
            follower.Port = static_cast<unsigned short>(port);
            follower.DeviceChannelNo = other.uGetStream.struChanInfo.byChannel;
            follower.RecorderChannelNo = static_cast<int>(copy->dwStartDChan) + k;
            m_listAddedChannInfo.append(follower);
        }
    }
    else if (mode.byGetStreamType == IPChannel::kIPServer && mode.uGetStream.struDDNSStream.byEnable == 1)
    {
        const auto& server = mode.uGetStream.struDDNSStream;
        Resolve(IPChannel::FieldText(server.sIPServerIpV4, sizeof(server.sIPServerIpV4)), server.wIPServerPort,
                server.byDevName, server.wDevNameLen, server.byDeviceIdentify, server.wSerialLen, address, port);
        deviceChannel = server.byChannel;
        m_iAddMode = 2;
    }
    else if (mode.byGetStreamType == IPChannel::kMirodyn && mode.uGetStream.struHkDDNSStream.byEnable == 1)
    {
        const auto& service = mode.uGetStream.struHkDDNSStream;
        std::string server = IPChannel::FieldText(service.byDDNSDomain, sizeof(service.byDDNSDomain));
        if (ZUX_InetPton(server.c_str(), nullptr) == -1)
        {
            const std::vector<std::string> found = Tamber::NetDriveUtil::GetAddressByName(server);
            server = found.empty() ? server : found.front().substr(0, 64);
        }
        Resolve(server, service.wPort, service.byDeviceIdentify, service.wAliasLen, service.bySerialNumber,
                service.wSerialLen, address, port);
        deviceChannel = service.byChannel;
        m_iAddMode = 3;
    }
    tagAddedChannInfo info;
    IPChannel::SetField(info.Address, 128, OxelGUIToolkit::ConvertFromUnicode(address));
    info.Port = static_cast<unsigned short>(port);
    info.DeviceChannelNo = deviceChannel;
    info.RecorderChannelNo = static_cast<int>(entry) + 1;
    const int existing = IsChannelBeAdded(info, true);
    if (existing != 0)
    {
        const int other = existing - static_cast<int>(copy->dwStartDChan);
        if (other >= 0 && other < IPChannel::kSlots && copy->struStreamMode[other].byGetStreamType == mode.byGetStreamType)
        {
            Information()->ShowInformationAtScreenRightBottom(tr("The channel of this device is already existed."),
                                                              nullptr, false, false, false);
            m_bModify = false;
            return;
        }
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("The following channels are already existed:") + QLatin1Char('\n') + address +
                                       QLatin1Char('_') + QString::number(deviceChannel) + QLatin1Char('\n') +
                                       tr("Do you want to add again?"),
                this) != 1)
        {
            m_bModify = false;
            return;
        }
    }
    m_listAddedChannInfo.append(info);
    if (DAXO_SetDVRConfig(m_iLoginID, kSetIPParaConfig, 0, copy.get(), sizeof(tagDAXO_IPPARACFG_V40)))
    {
        *m_pIPParaCfg = *copy;
        WaitDialog()->exec();
    }
    else
    {
        m_bModify = false;
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Modify channel failed."), nullptr);
    }
}

void CCameraImportWidget::OnConfigBtnClicked()
{
    // Config logs in to a device with the credentials the recorder stores: the panel's right is asked.
    if (!HasRight(kRightChannels, this))
    {
        return;
    }
    int row = -1;
    unsigned int entry = static_cast<unsigned int>(-1);
    GetCurrentChannel(row, entry);
    if (row < 0 || entry == static_cast<unsigned int>(-1) || !m_pIPParaCfg || m_pModel == nullptr)
    {
        return;
    }
    // The entry is the recorder's channel number less one, which passes 64 after the first digital channel: the
    // slot it names is what must lie in the record.
    const int slot = static_cast<int>(entry) + 1 - static_cast<int>(m_pIPParaCfg->dwStartDChan);
    if (slot < 0 || slot >= IPChannel::kSlots)
    {
        return;
    }
    const auto port = static_cast<unsigned short>(m_pModel->index(row, 4).data().toUInt());
    const std::string address = OxelGUIToolkit::ConvertFromUnicode(m_pModel->index(row, 3).data().toString());
    std::string user;
    std::string password;
    const tagDAXO_STREAM_MODE* mode = &m_pIPParaCfg->struStreamMode[slot];
    if (mode->byGetStreamType == IPChannel::kMirodyn)
    {
        const auto& service = mode->uGetStream.struHkDDNSStream;
        user = IPChannel::FieldText(service.sUserName, sizeof(service.sUserName));
        password = IPChannel::FieldText(service.sPassword, sizeof(service.sPassword));
    }
    else if (mode->byGetStreamType == IPChannel::kIPServer)
    {
        const auto& server = mode->uGetStream.struDDNSStream;
        user = IPChannel::FieldText(server.sUserName, sizeof(server.sUserName));
        password = IPChannel::FieldText(server.sPassword, sizeof(server.sPassword));
    }
    else if (const tagDAXO_IPDEVINFO_V31* device =
                 mode->byGetStreamType == IPChannel::kDirect ? IPChannel::EntryOfSlot(*m_pIPParaCfg, slot) : nullptr)
    {
        user = IPChannel::FieldText(device->sUserName, sizeof(device->sUserName));
        password = IPChannel::FieldText(device->sPassword, sizeof(device->sPassword));
    }
    else
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Login failed."), nullptr);
        return;
    }
    tagDAXO_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof(info));
    const int loginID = DAXO_Login_V30(address.c_str(), port, user.c_str(), password.c_str(), &info);
    if (loginID == -1)
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Login failed."), nullptr);
        return;
    }
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->SetRemoteDisplayMode(-1, -1, true);
        for (const int page : {0, 1, 2, 3, 7, 8, 9, 11, 12, 13, 14, 10})
        {
            facade->SetRemoteDisplayMode(2, page, false);
        }
        facade->SetRemoteDisplayMode(16, -1, false);
        facade->ShowRemoteConfig(loginID, QString::fromStdString(user.substr(0, 32)), this);
    }
    // The remote configuration is modal: once it closed, the login is not needed any more.
    DAXO_Logout_V30(loginID);
}

void CCameraImportWidget::OnAddChanEnd(const QList<ADDED_CHANN_INFO>& list)
{
    m_listAddedChannInfo = list;
    QObject* from = sender();
    if (from != nullptr && from == m_pAddThread && m_pIPParaCfg)
    {
        std::memcpy(m_pIPParaCfg.get(), &m_pAddThread->m_IPParaCfg, sizeof(tagDAXO_IPPARACFG_V40));
    }
}

void CCameraImportWidget::OnAddChanOver(const QString& text)
{
    m_strPendingMessage = text;
}

void CCameraImportWidget::OnAddChanFail(const QString& text)
{
    m_strPendingMessage = text;
    m_bModify = false;
    if (m_pWaitDialog != nullptr)
    {
        m_pWaitDialog->OnStopChaseByAccept();
    }
    if (!m_strPendingMessage.isEmpty())
    {
        Information()->ShowInformationAtScreenRightBottom(m_strPendingMessage, this, false, false, false);
        m_strPendingMessage.clear();
    }
    // The thread's record was taken before its write was known: the panel follows the recorder again.
    Reload();
}

void CCameraImportWidget::OnLoadPicTimerOut()
{
    if (m_pPicList == nullptr)
    {
        return;
    }
    const QString example = ExamplePicture();
    for (OxelGUIToolkit::CPicBaseLabel* label : m_pPicList->GetPicLabels())
    {
        const auto picture = static_cast<unsigned int>(label->GetPictureNo());
        const int channelNo = PictureChannelNo(picture);
        const auto pending =
            std::find_if(m_listPending.begin(), m_listPending.end(),
                         [channelNo](tessel::IAbstractChannel* channel) { return channel->GetChannelNo() == channelNo; });
        if (pending == m_listPending.end())
        {
            continue;
        }
        tessel::IAbstractChannel* channel = *pending;
        const QString path = QString::fromLocal8Bit(channel->GetCapturePath().c_str());
        if (!path.isEmpty() && QFile::exists(path))
        {
            m_listPending.removeOne(channel);
            label->SetWaitingCount(0);
            label->SetPicture(path, static_cast<int>(picture));
            m_pPicList->UpdatePic(picture, path);
        }
        else if (!(channel->IsOnline() && channel->AsynCapture()))
        {
            m_listPending.removeOne(channel);
            label->SetWaitingCount(0);
            label->SetPicture(example, static_cast<int>(picture));
            m_pPicList->UpdatePic(picture, example);
        }
    }
    if (m_listPending.isEmpty())
    {
        m_pLoadPicTimer->stop();
    }
}

void CCameraImportWidget::OnChanChangeInfoEvent(const CChanChangeInfoEvent& event)
{
    const int channelNo = event.GetChannelNo();
    if (event.GetStateType() == 1)
    {
        if (m_pProxy->rowCount() > kMaxShownRows)
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Channels number already achieved maximum."), this,
                                                              false, false, false);
            return;
        }
        const auto added = std::find_if(m_listAddedChannInfo.begin(), m_listAddedChannInfo.end(),
                                        [channelNo](const ADDED_CHANN_INFO& info)
                                        { return info.RecorderChannelNo == channelNo; });
        if (added != m_listAddedChannInfo.end() && m_pModel != nullptr)
        {
            const QString name = OxelGUIToolkit::ConvertToUnicode(event.GetChannelName().c_str());
            const QString address =
                OxelGUIToolkit::ConvertToUnicode(IPChannel::FieldText(added->Address, sizeof(added->Address)).c_str());
            const int row = m_bModify ? m_iTargetRow : channelNo - 1;
            InsertChannelItem(name, address, added->Port, added->DeviceChannelNo, added->RecorderChannelNo, row);
            const int inserted = row >= 0 && row < m_pModel->rowCount() ? row : m_pModel->rowCount() - 1;
            m_pUi->m_pTreeView->setCurrentIndex(m_pProxy->mapFromSource(m_pModel->index(inserted, 0)));
        }
        if (m_pModel != nullptr)
        {
            m_pUi->m_pRefreshBtn->setEnabled(m_pModel->rowCount() > 0);
        }
        m_pUi->m_pImportBtn->setVisible(false);
        return;
    }
    if (event.GetStateType() == 2)
    {
        if (m_pModel == nullptr)
        {
            return;
        }
        int row = -1;
        for (int r = 0; r < m_pModel->rowCount() && row < 0; ++r)
        {
            if (ChannelNoOfRow(r) == channelNo)
            {
                row = r;
            }
        }
        if (row < 0)
        {
            return;
        }
        const unsigned int picture = m_mapChannelPicture.value(static_cast<unsigned int>(channelNo), 0);
        m_mapChannelPicture.remove(static_cast<unsigned int>(channelNo));
        m_pModel->removeRow(row);
        m_iTargetRow = row;
        m_pUi->m_pTreeView->setCurrentIndex(m_pProxy->mapFromSource(m_pModel->index(row > 0 ? row - 1 : 0, 0)));
        SetRowNumbers(row);
        if (m_pPicList != nullptr && m_pPicDataModel)
        {
            const QString example = ExamplePicture();
            tessel::IAbstractChannel* channel = m_mapCopies.value(channelNo, nullptr);
            const QString captured =
                channel != nullptr ? QString::fromLocal8Bit(channel->GetCapturePath().c_str()) : QString();
            for (OxelGUIToolkit::CPicBaseLabel* label : m_pPicList->GetPicLabels())
            {
                if (PictureChannelNo(static_cast<unsigned int>(label->GetPictureNo())) != channelNo)
                {
                    continue;
                }
                // Only the channel's own snapshot goes: never the example picture or any other file.
                const QString path = label->GetPicturePath();
                if (path != example && !captured.isEmpty() && path == captured)
                {
                    QFile::remove(path);
                }
                break;
            }
            m_pPicList->DelPics(picture);
            m_pPicDataModel->RemoveItem(picture);
        }
        if (tessel::IAbstractChannel* channel = m_mapCopies.take(channelNo))
        {
            m_listPending.removeAll(channel);
            if (tessel::IAbstractNorvDeviceManager* manager =
                    Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager())
            {
                manager->DestroyChannelCopy(channel);
            }
        }
        // Also the buttons: a selected thumbnail that went took its selection with it, and the picture list
        // does not say so.
        OnUpdate();
        return;
    }
    if (event.GetStateType() != 3 && m_pModel != nullptr)
    {
        m_pUi->m_pRefreshBtn->setEnabled(m_pModel->rowCount() > 0);
    }
}

void CCameraImportWidget::OnChanNotOnlineInfoEvent(const CChanStatusChangeInfoEvent& event)
{
    const int channelNo = event.GetChannelNo();
    const bool added = std::any_of(m_listAddedChannInfo.begin(), m_listAddedChannInfo.end(),
                                   [channelNo](const ADDED_CHANN_INFO& info) { return info.RecorderChannelNo == channelNo; });
    if (!added)
    {
        return;
    }
    const auto pending = std::find_if(m_listPending.begin(), m_listPending.end(), [channelNo](tessel::IAbstractChannel* c)
                                      { return c->GetChannelNo() == channelNo; });
    if (pending == m_listPending.end())
    {
        return;
    }
    (*pending)->AsynCapture();
    if (!m_pLoadPicTimer->isActive())
    {
        m_pLoadPicTimer->start(kPollMs);
    }
}

void CCameraImportWidget::OnSetIPCParaSuccInfoEvent(const CSetIPCParaSuccInfoEvent& /*event*/)
{
    // Channels reached through a server: the recorder's record carries what it resolved.
    if ((m_iAddMode == 2 || m_iAddMode == 3) && m_pIPParaCfg)
    {
        std::memset(m_pIPParaCfg.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
        unsigned int returned = 0;
        if (!DAXO_GetDVRConfig(m_iLoginID, kGetIPParaConfig, 0, m_pIPParaCfg.get(), sizeof(tagDAXO_IPPARACFG_V40),
                               &returned))
        {
            TLOG_DEBUG("Kelva", "the recorder's channel record could not be read again");
            m_pIPParaCfg.reset();
        }
    }
    m_bModify = false;
    if (m_pWaitDialog != nullptr)
    {
        m_pWaitDialog->OnStopChaseByAccept();
    }
    if (!m_strPendingMessage.isEmpty())
    {
        Information()->ShowInformationAtScreenRightBottom(m_strPendingMessage, this, false, false, false);
        m_strPendingMessage.clear();
    }
}

OxelGUIToolkit::CChaseDialog* CCameraImportWidget::WaitDialog()
{
    // A wait dialog that has ended once would end again at once: each wait gets a fresh one.
    if (m_pWaitDialog != nullptr && !m_pWaitDialog->isVisible())
    {
        delete m_pWaitDialog;
        m_pWaitDialog = nullptr;
    }
    if (m_pWaitDialog == nullptr)
    {
        // Cancelable: in a client without a recorder process no confirmation ever comes.
        m_pWaitDialog =
            new OxelGUIToolkit::CChaseDialog(this, QString::fromLatin1(kLoadingPicture), tr("Processing..."), true);
        connect(m_pWaitDialog, &OxelGUIToolkit::CChaseDialog::SignalCancel, m_pWaitDialog, &QDialog::reject);
    }
    return m_pWaitDialog;
}

void CCameraImportWidget::ImportCameraFromSorvel()
{
    // Asked before the file: an operator who may not change the channels picks none in vain.
    if (!HasRight(kRightChannels, this))
    {
        return;
    }
    const QString file = QFileDialog::getOpenFileName(this, tr("Please Select A Database File"), QStringLiteral("."),
                                                      tr("Database Files") + QStringLiteral("(*.mdb)"));
    if (file.isEmpty())
    {
        return;
    }
    QTextCodec* codec = QTextCodec::codecForName("system");
    if (codec == nullptr)
    {
        codec = QTextCodec::codecForName("UTF-8");
    }
    AccessDatabase database;
    ImportFromDatabase(database, codec->fromUnicode(file).toStdString());
}

void CCameraImportWidget::ImportFromDatabase(AccessDatabase& database, const std::string& path)
{
    // The import changes the recorder's channels: it asks the same right as the panel's other changes, here
    // too, since a caller may come with a database of its own.
    if (!HasRight(kRightChannels, this))
    {
        return;
    }
    if (!database.Init(path.c_str(), DatabasePassword().c_str()))
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Database open failed"), this, false, false, false);
        return;
    }
    struct DeviceRow
    {
        int id;
        std::string address;
        std::string user;
        std::string password;
        int port;
        int firstChannel;
    };
    std::vector<DeviceRow> devices;
    std::vector<std::pair<int, int>> cameras; // device ID, camera index
    AccessResultset result;
    if (!database.Query("SELECT * FROM DeviceInfo", result))
    {
        database.Close();
        Information()->ShowInformationAtScreenRightBottom(tr("Database query failed."), this, false, false, false);
        return;
    }
    while (!result.End())
    {
        if (result.GetInt("IsLocal") != 1)
        {
            devices.push_back({result.GetInt("DeviceID"), result.GetString("DevIP"), result.GetString("cUserName"),
                               result.GetString("cPassword"), result.GetInt("ServPort"), result.GetInt("StartCamera")});
        }
        result.MoveNext();
    }
    result.Close();
    if (!database.Query("SELECT * FROM NVRCameraInfo", result))
    {
        database.Close();
        Information()->ShowInformationAtScreenRightBottom(tr("Database query failed."), this, false, false, false);
        return;
    }
    while (!result.End())
    {
        cameras.emplace_back(result.GetInt("iDevID"), result.GetInt("CameraIndex"));
        result.MoveNext();
    }
    result.Close();
    database.Close();
    if (devices.empty() || cameras.empty())
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Database invaild."), this, false, false, false);
        return;
    }
    QList<ImportDeviceInfo> list;
    QStringList withoutAddress;
    for (const DeviceRow& device : devices)
    {
        const auto camera = std::find_if(cameras.begin(), cameras.end(), [&device](const std::pair<int, int>& c)
                                         { return c.first == device.id; });
        if (camera == cameras.end())
        {
            continue;
        }
        // Without an address the channel would take whichever entry has none: a disabled one, or one of a device
        // known by its domain or IPv6 address only.
        if (QString::fromStdString(device.address).trimmed().isEmpty())
        {
            withoutAddress << QString::number(device.id);
            continue;
        }
        ImportDeviceInfo info;
        info.iDeviceID = device.id;
        info.iChannelNo = device.firstChannel + camera->second;
        info.strAddress = device.address;
        info.strUserName = device.user;
        info.strPassword = device.password;
        info.iPort = device.port;
        list.append(info);
    }
    if (!withoutAddress.isEmpty())
    {
        Information()->ShowInformationAtScreenRightBottom(
            tr("Devices without an address are not imported (device ID %1).")
                .arg(withoutAddress.join(QStringLiteral(", "))),
            this, false, false, false);
    }
    if (!m_pIPParaCfg)
    {
        return;
    }
    ImportCameraThread thread(list, *m_pIPParaCfg, m_iLoginID);
    RegisterAddedChannelListType();
    connect(&thread, &ImportCameraThread::importComplete, this, &CCameraImportWidget::ImportEnd);
    connect(&thread, &ImportCameraThread::SignalImportFailed, this, &CCameraImportWidget::OnImportFailed);
    OxelGUIToolkit::CChaseDialog* wait = WaitDialog();
    wait->SetText(tr("Processing..."));
    const QMetaObject::Connection cancel =
        connect(wait, &OxelGUIToolkit::CChaseDialog::SignalCancel, &thread, &ImportCameraThread::stopThread);
    m_pImportThread = &thread;
    thread.start(QThread::InheritPriority);
    if (wait->exec() == 0)
    {
        disconnect(&thread, &ImportCameraThread::importComplete, this, &CCameraImportWidget::ImportEnd);
    }
    disconnect(cancel);
    thread.wait();
    disconnect(&thread, nullptr, this, nullptr);
    m_pImportThread = nullptr;
}

void CCameraImportWidget::ImportEnd(const QList<ADDED_CHANN_INFO>& list)
{
    m_listAddedChannInfo = list;
    // Only the running import's thread is read: a report queued from an earlier one is not.
    QObject* from = sender();
    if (from != nullptr && from == m_pImportThread && m_pIPParaCfg)
    {
        std::memcpy(m_pIPParaCfg.get(), &m_pImportThread->m_IPParaCfg, sizeof(tagDAXO_IPPARACFG_V40));
    }
    OnUpdate();
}

void CCameraImportWidget::OnImportFailed(const QString& error)
{
    if (m_pWaitDialog != nullptr)
    {
        m_pWaitDialog->OnStopChaseByAccept();
    }
    Information()->ShowInformationAtScreenRightBottom(tr("Import failed!") + QLatin1Char(' ') + error, this, false, false, false);
    Reload();
}
} // namespace Tessel
