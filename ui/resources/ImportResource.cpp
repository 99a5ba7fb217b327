#include "ui/resources/ImportResource.h"

#include "ui_ImportResource.h"

#include "ui/resources/DeviceCombinationModel.h"
#include "ui/resources/EncodeDeviceCombinationModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/ImportGroupResModel.h"
#include "ui/resources/SMSManageImages.h"

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <OxelGUIToolkit/ComboBoxModel.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/CalvorDeviceParam.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QLayout>

static void InitImportResourceImages()
{
    Q_INIT_RESOURCE(ImportResource);
}

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kGroupIDRole = 666;
constexpr int kOtherMakersRole = 670;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceGUIDRole = 715;
constexpr int kRefreshIconRole = 436;
constexpr int kImportIconRole = 437;

constexpr unsigned int kTransportDevice = 55;
constexpr unsigned int kTransportChannel = 56;
constexpr unsigned int kCloudDevice = 59;
constexpr unsigned int kCalvorDevice = 91;
constexpr int kCloudCategory = 100;
constexpr int kGroupManagementRight = 301;
constexpr unsigned int kNoGroup = 0xFFFFFFFF;
constexpr unsigned long kAtEnd = static_cast<unsigned long>(-1);

const char* const kLoadingAnimation = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

struct KindTexts
{
    const char* tab;
    const char* title;
    const char* normalIcon;
    const char* currentIcon;
};

const KindTexts kKinds[] = {
    {QT_TRANSLATE_NOOP("CImportResource", "Encode Channel"), QT_TRANSLATE_NOOP("CImportResource", "Encode Channel"),
     ":/Tessel/Tree/Images/Public/Control/Tree/ChannelTab.png",
     ":/Tessel/Tree/Images/Public/Control/Tree/ChannelTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Alarm Input"), QT_TRANSLATE_NOOP("CImportResource", "Alarm Input"),
     ":/Tessel/Tree/Images/Public/Control/Tree/AlarmInputTab.png",
     ":/Tessel/Tree/Images/Public/Control/Tree/AlarmInputTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Alarm Output"), QT_TRANSLATE_NOOP("CImportResource", "Alarm Output"),
     ":/Tessel/Tree/Images/Public/Control/Tree/AlarmOutputTab.png",
     ":/Tessel/Tree/Images/Public/Control/Tree/AlarmOutputTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "ThirdParty Channel"),
     QT_TRANSLATE_NOOP("CImportResource", "ThirdParty Channel"),
     ":/Tessel/Tree/Images/Public/Control/Tree/ChannelTab.png",
     ":/Tessel/Tree/Images/Public/Control/Tree/ChannelTabHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "RegionInput"), QT_TRANSLATE_NOOP("CImportResource", "Arming Region"),
     ":/Tessel/EventManagement/Images/EventManagement/Region.png",
     ":/Tessel/EventManagement/Images/EventManagement/RegionHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Door"), QT_TRANSLATE_NOOP("CImportResource", "Door"),
     ":/Tessel/EventManagement/Images/EventManagement/Door.png",
     ":/Tessel/EventManagement/Images/EventManagement/DoorHover.png"},
    {QT_TRANSLATE_NOOP("CImportResource", "Channel Controller"),
     QT_TRANSLATE_NOOP("CImportResource", "Channel Controller"),
     ":/Tessel/EventManagement/Images/EventManagement/Door.png",
     ":/Tessel/EventManagement/Images/EventManagement/DoorHover.png"},
};

// The group tree kinds of the import group tree, by resource type.
const CImportGroupWidget::ResourceType kGroupTreeKinds[] = {CImportGroupWidget::RESOURCE_ENCODE_CHANNEL,
                                                            CImportGroupWidget::RESOURCE_ALARM_INPUT,
                                                            CImportGroupWidget::RESOURCE_ALARM_OUTPUT,
                                                            CImportGroupWidget::RESOURCE_TRANSPORT_CHANNEL,
                                                            CImportGroupWidget::RESOURCE_REGION,
                                                            CImportGroupWidget::RESOURCE_DOOR,
                                                            CImportGroupWidget::RESOURCE_CHANNEL_CONTROLLER};

const char* const kPictureSelected =
    "QPushButton{border-image: url(:/Tessel/Icon/Images/Public/Icon/ViewBtnSelected.png);}";
const char* const kPicture = "QPushButton{border-image: url(:/Tessel/Icon/Images/Public/Icon/ViewBtn.png);}";
const char* const kList = "QPushButton{border-image: url(:/Tessel/Icon/Images/Public/Icon/ListBtn.png);}";
const char* const kListSelected =
    "QPushButton{border-image: url(:/Tessel/Icon/Images/Public/Icon/ListBtnSelected.png);}";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

Tessel::CImportGroupResModel* NewGroupModel(QObject* parent, const QString& kindName,
                                            bool Vistrel::LogicNodeParam::*kind, bool allAlarmInputTypes = false)
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.strGroupSuffix = QStringLiteral("-") + kindName;
    param = Vistrel::OnlyKind(param, kind);
    param.bAllAlarmInputTypes = allAlarmInputTypes;
    return new Tessel::CImportGroupResModel(param, parent);
}

CDeviceCombinationModel* NewDeviceModel(QObject* parent, std::vector<int> categories,
                                        std::initializer_list<bool Vistrel::NorvDeviceNodeParam::*> flags,
                                        bool calvor = false)
{
    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.vecDeviceCategory = std::move(categories);
    for (bool Vistrel::NorvDeviceNodeParam::*flag : flags)
    {
        norv.*flag = true;
    }
    Vistrel::CalvorDeviceParam panel;
    if (calvor)
    {
        panel.bDevice = true;
        panel.bZone = true;
    }
    return new CDeviceCombinationModel(parent, true, false, false, true, true, norv, calvor, panel);
}

// The children of column 0 from row 0 until the first invalid one.
QList<QModelIndex> ChildrenOf(const QModelIndex& device)
{
    QList<QModelIndex> children;
    if (!device.isValid())
    {
        return children;
    }
    for (int row = 0;; ++row)
    {
        const QModelIndex child = device.model()->index(row, 0, device);
        if (!child.isValid())
        {
            break;
        }
        children.append(child);
    }
    return children;
}

unsigned int GroupIDOf(const QModelIndex& group)
{
    bool ok = false;
    const unsigned int id = group.data(kGroupIDRole).toUInt(&ok);
    return ok ? id : kNoGroup;
}

bool RefreshedCategory(int category)
{
    return (category >= 0 && category <= 3) || category == 8 || (category >= 12 && category <= 17) ||
           (category >= 101 && category <= 103);
}
} // namespace

CImportResource::CImportResource(QWidget* parent, ResourceType type)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CImportResource>()), m_eResourceType(type)
{
    static const bool imagesReady = []
    {
        InitImportResourceImages();
        Tessel::InitSMSManageImages();
        return true;
    }();
    (void)imagesReady;
    m_pUi->setupUi(this);
    m_bPictureView = true;
    m_bAllExpanded = true;
    m_bImportingDevice = false;

    m_pEncodeGroupModel = NewGroupModel(this, tr("Encode Channel"), &Vistrel::LogicNodeParam::bCamera);
    m_pAlarmInGroupModel = NewGroupModel(this, tr("AlarmInput"), &Vistrel::LogicNodeParam::bAlarmInput, true);
    m_pAlarmOutGroupModel = NewGroupModel(this, tr("Alarm Output"), &Vistrel::LogicNodeParam::bAlarmOutput);
    m_pRegionGroupModel = NewGroupModel(this, tr("RegionInput"), &Vistrel::LogicNodeParam::bRegion);
    m_pDoorGroupModel = NewGroupModel(this, tr("Door"), &Vistrel::LogicNodeParam::bDoor);
    m_pControllerGroupModel =
        NewGroupModel(this, tr("Channel Controller"), &Vistrel::LogicNodeParam::bChannelController);
    m_pGroupMgrInterface = new CGroupMgrInterface();

    connect(m_pUi->m_pTabTitle, SIGNAL(currentChanged(int)), this, SLOT(OnTitleTabChanged(int)));

    CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam encode;
    encode.bTransport = false;
    encode.bQuelt = true;
    encode.bNorv = true;
    m_pEncodeDeviceModel = new CEncodeDeviceCombinationModel(this, encode);
    CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam transport;
    transport.bTransport = true;
    m_pThirdPartyDeviceModel = new CEncodeDeviceCombinationModel(this, transport);
    using P = Vistrel::NorvDeviceNodeParam;
    m_pAlarmInDeviceModel = NewDeviceModel(this, {101, 103}, {&P::bAlarmInput});
    m_pAlarmOutDeviceModel = NewDeviceModel(this, {}, {&P::bAlarmOutput});
    m_pDoorDeviceModel = NewDeviceModel(this, {102}, {&P::bReserved32, &P::bDoor, &P::bReserved48});
    m_pRegionDeviceModel = NewDeviceModel(this, {102, 101, 103}, {&P::bReserved32, &P::bZone, &P::bReserved48}, true);
    m_pControllerDeviceModel = NewDeviceModel(this, {102}, {&P::bReserved32, &P::bReserved48, &P::bController});

    m_pUi->m_pDeviceTreeView->SetMultiSelectEnabled(true);
    qRegisterMetaType<OxelGUIToolkit::CItemDataRole>("OxelGUIToolkit::CItemDataRole");
    connect(m_pUi->m_pDeviceTreeView, SIGNAL(SignalClicked(const QModelIndex&, OxelGUIToolkit::CItemDataRole)), this,
            SLOT(OnDeviceTreeItemRightClicked(const QModelIndex&, OxelGUIToolkit::CItemDataRole)));
    connect(m_pUi->m_pDeviceTreeView, SIGNAL(SignalAllExpanded(bool)), this, SLOT(OnDeviceTreeViewAllExpanded(bool)));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pDeviceTreeView);

    m_pDeviceComboModel = new OxelGUIToolkit::CComboBoxModel(this);
    m_pDeviceComboModel->AddComboBoxModel(m_pEncodeDeviceModel);
    m_pUi->m_pComboxDevice->setModel(m_pDeviceComboModel);
    connect(m_pUi->m_pComboxDevice, SIGNAL(currentIndexChanged(int)), this, SLOT(OnDeviceComboxChanged(int)));

    connect(m_pUi->m_pBtnListView, SIGNAL(clicked()), this, SLOT(OnViewModeChanged()));
    connect(m_pUi->m_pBtnPictureView, SIGNAL(clicked()), this, SLOT(OnViewModeChanged()));
    m_pUi->m_pBtnExpandAll->setToolTip(tr("All Shrink"));
    connect(m_pUi->m_pBtnExpandAll, SIGNAL(clicked()), this, SLOT(OnBtnExpandAllClicked()));

    m_pUi->m_pChanPictureList->SetDeviceModel(m_pEncodeDeviceModel);
    connect(m_pUi->m_pChanPictureList, SIGNAL(SignalPictureListImport(const QModelIndex&)), this,
            SLOT(OnDeviceTreeItemRightImport(const QModelIndex&)));
    connect(this, SIGNAL(SignalImportOneSucceed()), m_pUi->m_pChanPictureList, SIGNAL(SignalMoveToNextChannel()));

    connect(m_pUi->m_pBtnImportSelect, SIGNAL(clicked()), this, SLOT(OnBtnImportSelectClicked()));
    connect(m_pUi->m_pBtnImportAll, SIGNAL(clicked()), this, SLOT(OnBtnImportAllClicked()));

    for (int kind = ENCODE_CHANNEL; kind <= CHANNEL_CONTROLLER; ++kind)
    {
        m_mapTabVisible[static_cast<ResourceType>(kind)] = kind <= ALARM_OUTPUT;
    }
    QTabWidget* tabs = m_pUi->m_pTabTitle;
    for (QWidget* page :
         {m_pUi->m_pTabThirdParty, m_pUi->m_pTabRegionIn, m_pUi->m_pTabAcsDoors, m_pUi->m_pTabAcsControllers})
    {
        tabs->removeTab(tabs->indexOf(page));
    }
    if (CPublicClientController* facade = Facade())
    {
        if (facade->IsSupportChannelController())
        {
            tabs->addTab(m_pUi->m_pTabAcsControllers, tr("Channel Controller"));
            m_mapTabVisible[CHANNEL_CONTROLLER] = true;
        }
        if (facade->IsSupportAccessControl())
        {
            tabs->addTab(m_pUi->m_pTabRegionIn, tr("Region"));
            tabs->addTab(m_pUi->m_pTabAcsDoors, tr("Door"));
            m_mapTabVisible[ARMING_REGION] = true;
            m_mapTabVisible[DOOR] = true;
        }
        if ((facade->IsSupportAlarmHost() || facade->IsSupportCalvor()) && !m_mapTabVisible[ARMING_REGION])
        {
            tabs->addTab(m_pUi->m_pTabRegionIn, tr("Region"));
            m_mapTabVisible[ARMING_REGION] = true;
        }
        if (facade->IsSupportTransportThirdPartyDevice())
        {
            tabs->addTab(m_pUi->m_pTabThirdParty, tr("ThirdParty Channel"));
            m_mapTabVisible[TRANSPORT_CHANNEL] = true;
        }
    }
    const int index = ResourceTypeToIndex(type);
    tabs->setCurrentIndex(index);
    OnTitleTabChanged(index);
}

CImportResource::~CImportResource()
{
    delete m_pGroupMgrInterface;
    m_pGroupMgrInterface = nullptr;
}

int CImportResource::ResourceTypeToIndex(ResourceType type) const
{
    int index = 0;
    int shown = 0;
    bool found = false;
    for (const auto& entry : m_mapTabVisible)
    {
        if (!entry.second)
        {
            continue;
        }
        if (entry.first == type)
        {
            index = shown;
            found = true;
        }
        ++shown;
    }
    if (shown == 0)
    {
        return -1;
    }
    return found ? index : shown - 1;
}

CImportResource::ResourceType CImportResource::IndexToResourceType(int index) const
{
    int shown = 0;
    for (const auto& entry : m_mapTabVisible)
    {
        if (entry.second && shown++ == index)
        {
            return entry.first;
        }
    }
    return ENCODE_CHANNEL;
}

void CImportResource::OnTitleTabChanged(int iCurIndex)
{
    const ResourceType kind = IndexToResourceType(iCurIndex);
    m_pUi->m_pLocationViewWidget->ClearFilterText();
    const unsigned int remembered = GroupIDOf(CurrentGroupRow());
    if (m_bPictureView)
    {
        m_pUi->m_pLabelDevice->setVisible(kind == ENCODE_CHANNEL);
        m_pUi->m_pComboxDevice->setVisible(kind == ENCODE_CHANNEL);
    }
    m_pUi->m_pBtnListView->setVisible(kind == ENCODE_CHANNEL);
    m_pUi->m_pBtnPictureView->setVisible(kind == ENCODE_CHANNEL);
    QWidget* page = m_pUi->m_pTabTitle->widget(iCurIndex);
    if (page != nullptr && page->layout() != nullptr)
    {
        page->layout()->addWidget(m_pUi->frame_2);
    }
    m_eResourceType = kind;

    QAbstractItemModel* deviceModel = nullptr;
    switch (kind)
    {
    case ALARM_INPUT:
        deviceModel = m_pAlarmInDeviceModel;
        break;
    case ALARM_OUTPUT:
        deviceModel = m_pAlarmOutDeviceModel;
        break;
    case TRANSPORT_CHANNEL:
        deviceModel = m_pThirdPartyDeviceModel;
        break;
    case ARMING_REGION:
        deviceModel = m_pRegionDeviceModel;
        break;
    case DOOR:
        deviceModel = m_pDoorDeviceModel;
        break;
    case CHANNEL_CONTROLLER:
        deviceModel = m_pControllerDeviceModel;
        break;
    case ENCODE_CHANNEL:
        deviceModel = m_pEncodeDeviceModel;
        break;
    }
    m_pUi->m_pImportGroupWidget->SetModel(kGroupTreeKinds[kind], GroupModelOf(kind));
    m_pUi->m_pDeviceTreeView->setModel(deviceModel);
    if (m_pUi->m_pDeviceTreeView->selectionModel() != nullptr)
    {
        connect(m_pUi->m_pDeviceTreeView->selectionModel(),
                SIGNAL(selectionChanged(const QItemSelection&, const QItemSelection&)), this,
                SLOT(OnDeviceTreeClicked(const QItemSelection&, const QItemSelection&)), Qt::UniqueConnection);
    }
    m_pUi->m_pLabelChannelTitle->setText(tr(kKinds[kind].title));
    if (kind == ENCODE_CHANNEL)
    {
        if (m_bPictureView)
        {
            ChangetoPictureListView();
        }
    }
    else if (kind == TRANSPORT_CHANNEL)
    {
        ChangetoTreeView();
    }
    else
    {
        m_pUi->m_pStackWidget->setCurrentIndex(1);
    }
    SetTabTitleIcon();
    SetTabTitleString();
    SetOperateGroup(remembered);

    CPublicClientController* facade = Facade();
    const bool allowed =
        facade != nullptr && facade->CheckOtherOperRight(kGroupManagementRight, this, Vistrel::NO_PRIVILEGE_SILENT);
    m_pUi->m_pImportGroupWidget->OnUpdate(allowed);
    m_pUi->m_pBtnImportSelect->setEnabled(allowed);
    m_pUi->m_pBtnImportAll->setEnabled(allowed);
    m_pUi->m_pChanPictureList->UpdateStatus();
}

void CImportResource::SetTabTitleIcon()
{
    int tab = 0;
    for (const auto& entry : m_mapTabVisible)
    {
        if (!entry.second)
        {
            continue;
        }
        const KindTexts& texts = kKinds[entry.first];
        m_pUi->m_pTabTitle->setTabIcon(
            tab++, QIcon(QString::fromLatin1(entry.first == m_eResourceType ? texts.currentIcon : texts.normalIcon)));
    }
}

void CImportResource::SetTabTitleString()
{
    int tab = 0;
    for (const auto& entry : m_mapTabVisible)
    {
        if (!entry.second)
        {
            continue;
        }
        const QString text = tr(kKinds[entry.first].tab);
        m_pUi->m_pTabTitle->setTabText(tab, text);
        m_pUi->m_pTabTitle->setTabToolTip(tab++, text);
    }
}

void CImportResource::ChangetoPictureListView()
{
    m_pUi->m_pStackWidget->setCurrentIndex(0);
    m_pUi->m_pLabelDevice->setVisible(true);
    m_pUi->m_pComboxDevice->setVisible(true);
    m_pUi->m_pBtnPictureView->setStyleSheet(QString::fromLatin1(kPictureSelected));
    m_pUi->m_pBtnListView->setStyleSheet(QString::fromLatin1(kList));
}

void CImportResource::ChangetoTreeView()
{
    m_pUi->m_pStackWidget->setCurrentIndex(1);
    m_pUi->m_pLabelDevice->setVisible(false);
    m_pUi->m_pComboxDevice->setVisible(false);
    m_pUi->m_pBtnPictureView->setStyleSheet(QString::fromLatin1(kPicture));
    m_pUi->m_pBtnListView->setStyleSheet(QString::fromLatin1(kListSelected));
}

void CImportResource::OnViewModeChanged()
{
    const bool pictureButton = sender() == m_pUi->m_pBtnPictureView;
    if (pictureButton == m_bPictureView)
    {
        return;
    }
    m_bPictureView = !m_bPictureView;
    if (m_bPictureView)
    {
        ChangetoPictureListView();
    }
    else
    {
        ChangetoTreeView();
    }
}

void CImportResource::OnDeviceComboxChanged(int iIndex)
{
    if (iIndex <= 0)
    {
        m_pUi->m_pChanPictureList->ShowAllDevices();
        return;
    }
    const QModelIndex device = m_pEncodeDeviceModel->index(iIndex - 1, 0);
    if (device.isValid())
    {
        m_pUi->m_pChanPictureList->ShowDevice(device);
    }
}

void CImportResource::OnBtnExpandAllClicked()
{
    ExpandAll(sender() == m_pUi->m_pBtnExpandAll);
}

void CImportResource::OnDeviceTreeViewAllExpanded(bool)
{
    ExpandAll(false);
}

void CImportResource::ExpandAll(bool fromButton)
{
    if (m_bAllExpanded)
    {
        m_pUi->m_pBtnExpandAll->setIcon(
            QIcon(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/TreeArrowDown.png")));
        m_pUi->m_pBtnExpandAll->setToolTip(tr("All Expand"));
    }
    else
    {
        m_pUi->m_pBtnExpandAll->setIcon(
            QIcon(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/TreeArrowUp.png")));
        m_pUi->m_pBtnExpandAll->setToolTip(tr("All Shrink"));
    }
    if (m_eResourceType == ENCODE_CHANNEL)
    {
        m_pUi->m_pChanPictureList->SetPicListFolded(m_bAllExpanded);
    }
    m_bAllExpanded = !m_bAllExpanded;
    if (fromButton)
    {
        m_pUi->m_pDeviceTreeView->SetAllExpand(m_bAllExpanded);
    }
}

QWidget* CImportResource::NoticeAnchor()
{
    if (windowModality() != Qt::NonModal)
    {
        return this;
    }
    return OxelGUIToolkit::GetIndependentWindow(this, nullptr);
}

void CImportResource::ShowNotice(const QString& text)
{
    Notices()->ShowInformationAtScreenRightBottom(text, NoticeAnchor(), false, false, false);
}

QModelIndex CImportResource::CurrentGroupRow() const
{
    QModelIndex current = m_pUi->m_pImportGroupWidget->CurrentGroupViewIndex();
    if (current.isValid() && current.parent().isValid())
    {
        current = current.parent();
    }
    return current;
}

bool CImportResource::CheckGroupSelection()
{
    const QModelIndex group = CurrentGroupRow();
    if (!group.isValid())
    {
        ShowNotice(QObject::tr("Please select a group."));
        return false;
    }
    const bool otherMakers = group.data(kOtherMakersRole).toInt() == 1;
    if (otherMakers != (m_eResourceType == TRANSPORT_CHANNEL))
    {
        ShowNotice(QObject::tr("Please select a group."));
        return false;
    }
    const QModelIndexList selected = m_pUi->m_pImportGroupWidget->SelectedIndexes();
    if (selected.size() >= 2 && !selected.first().parent().isValid())
    {
        ShowNotice(QObject::tr("Please select a single group."));
        return false;
    }
    return true;
}

bool CImportResource::ChosenTarget(unsigned int& groupID, unsigned long& position) const
{
    QModelIndex group = m_pUi->m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!group.isValid())
    {
        return false;
    }
    // A chosen member puts the rows right after it.
    position = kAtEnd;
    if (group.parent().isValid())
    {
        position = static_cast<unsigned long>(group.row()) + 1;
        group = group.parent();
    }
    groupID = GroupIDOf(group);
    return true;
}

void CImportResource::OnBtnImportSelectClicked()
{
    if (m_pUi->m_pDeviceTreeView->model() == nullptr || !CheckGroupSelection())
    {
        return;
    }
    unsigned int groupID = 0;
    unsigned long position = kAtEnd;
    if (!ChosenTarget(groupID, position))
    {
        return;
    }
    QList<QModelIndex> rows;
    if (m_pUi->m_pStackWidget->currentIndex() == 0)
    {
        if (!m_pUi->m_pChanPictureList->GetSelectedChannels(rows) || rows.isEmpty())
        {
            ShowNotice(tr("Please select channel."));
            return;
        }
    }
    else
    {
        const QModelIndexList selected = m_pUi->m_pDeviceTreeView->selectionModel() != nullptr
                                             ? m_pUi->m_pDeviceTreeView->selectionModel()->selectedRows(0)
                                             : QModelIndexList();
        if (selected.isEmpty())
        {
            ShowNotice(tr("Please select channel."));
            return;
        }
        if (selected.first().parent().isValid())
        {
            rows = selected;
        }
        else
        {
            // A device row stands for its resources.
            for (const QModelIndex& device : selected)
            {
                rows.append(ChildrenOf(device));
            }
        }
    }
    ImportToGroup(rows, groupID, position);
}

void CImportResource::OnBtnImportAllClicked()
{
    QAbstractItemModel* tree = m_pUi->m_pDeviceTreeView->model();
    if (tree == nullptr || !CheckGroupSelection())
    {
        return;
    }
    unsigned int groupID = 0;
    unsigned long position = kAtEnd;
    if (!ChosenTarget(groupID, position))
    {
        return;
    }
    QList<QModelIndex> rows;
    const int chosen = m_pUi->m_pComboxDevice->currentIndex();
    if (m_eResourceType == ENCODE_CHANNEL && m_pUi->m_pStackWidget->currentIndex() == 0 && chosen > 0)
    {
        rows = ChildrenOf(m_pEncodeDeviceModel->index(chosen - 1, 0));
    }
    else
    {
        const bool transport = m_eResourceType == TRANSPORT_CHANNEL;
        for (int row = 0; row < tree->rowCount(); ++row)
        {
            for (const QModelIndex& child : ChildrenOf(tree->index(row, 0)))
            {
                if ((child.data(kNodeTypeRole).toUInt() == kTransportChannel) == transport)
                {
                    rows.append(child);
                }
            }
        }
    }
    ImportToGroup(rows, groupID, position);
}

Tessel::CImportGroupResModel* CImportResource::GroupModelOf(ResourceType type) const
{
    switch (type)
    {
    case ALARM_INPUT:
        return m_pAlarmInGroupModel;
    case ALARM_OUTPUT:
        return m_pAlarmOutGroupModel;
    case ARMING_REGION:
        return m_pRegionGroupModel;
    case DOOR:
        return m_pDoorGroupModel;
    case CHANNEL_CONTROLLER:
        return m_pControllerGroupModel;
    case ENCODE_CHANNEL:
    case TRANSPORT_CHANNEL:
        break;
    }
    return m_pEncodeGroupModel;
}

void CImportResource::SetOperateGroup(unsigned int groupID)
{
    if (groupID == kNoGroup)
    {
        return;
    }
    Tessel::CImportGroupResModel* model = GroupModelOf(m_eResourceType);
    const QModelIndexList hits = model->match(model->index(0, 0), kGroupIDRole, QVariant(groupID), 1, Qt::MatchExactly);
    if (hits.isEmpty())
    {
        return;
    }
    CImportGroupWidget* tree = m_pUi->m_pImportGroupWidget;
    tree->SetExpanded(tree->CurrentGroupViewIndex(), false);
    tree->SetCurrentGroupViewIndex(hits.first());
    tree->SetExpanded(tree->CurrentGroupViewIndex(), true);
}

void CImportResource::OnDeviceTreeClicked(const QItemSelection&, const QItemSelection&) {}

void CImportResource::OnDeviceTreeItemRightClicked(const QModelIndex& miIndex,
                                                   OxelGUIToolkit::CItemDataRole enumItemDataRole)
{
    if (!miIndex.isValid())
    {
        return;
    }
    if (static_cast<int>(enumItemDataRole) == kImportIconRole)
    {
        OnDeviceTreeItemRightImport(miIndex);
    }
    else if (static_cast<int>(enumItemDataRole) == kRefreshIconRole)
    {
        RefreshDevice(miIndex);
    }
}

tessel::IAbstractDevice* CImportResource::GetDevice(const QModelIndex& device) const
{
    const unsigned int nodeType = device.data(kNodeTypeRole).toUInt();
    if (nodeType == kTransportDevice)
    {
        Vistrel::CITransportThirdPartyDeviceMgrModel* transport =
            m_pThirdPartyDeviceModel->GetTransportThirdPartyDeviceMgrModel();
        return transport != nullptr ? transport->FindDeviceByDeviceID(device.data(kDeviceIDRole).toUInt()) : nullptr;
    }
    if (nodeType == kCalvorDevice)
    {
        Vistrel::CICalvorDeviceMgrModel* panels = m_pRegionDeviceModel->CalvorDeviceMgrModel();
        return panels != nullptr
                   ? panels->FindDeviceByDeviceID(static_cast<unsigned int>(device.data(kDeviceIDRole).toInt()))
                   : nullptr;
    }
    if (nodeType == kCloudDevice)
    {
        Vistrel::CIQueltAccountMgrModel* cloud = m_pEncodeDeviceModel->GetQueltDeviceMgrModel();
        return cloud != nullptr ? cloud->GetQueltDevice(device.data(kDeviceIDRole).toUInt()) : nullptr;
    }
    Vistrel::CINorvDeviceManagerModel* norv = m_pEncodeDeviceModel->GetNorvDeviceMgrModel();
    return norv != nullptr
               ? norv->FindDeviceByDeviceGUID(device.data(kDeviceGUIDRole).toString().toUtf8().toStdString())
               : nullptr;
}

tessel::IAbstractDevice* CImportResource::LoginIfNeeded(tessel::IAbstractDevice* device, bool& failed)
{
    failed = false;
    auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device);
    tessel::AbstractNorvDeviceStruct record;
    if (norv == nullptr || !norv->ToStruct(record))
    {
        return nullptr;
    }
    if (record.iUserID != -1)
    {
        return device;
    }
    auto* waiter = new Vistrel::CDeviceLoginWaitManager(this);
    const int result =
        waiter->WaitLoginAndRun(record.strDeviceGUID, &Vistrel::CDeviceLoginWaitManager::EmptyWaiteFunction, this,
                                QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    waiter->deleteLater();
    if (result == -1)
    {
        failed = true;
        return nullptr;
    }
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetIDeviceByGUID(record.strDeviceGUID) : nullptr;
}

void CImportResource::ShowLoginFailed(const QString& caption)
{
    CPublicClientController* facade = Facade();
    Notices()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfo() : QString(), QString(), caption, this);
}

void CImportResource::RefreshDevice(const QModelIndex& device)
{
    tessel::IAbstractDevice* object = GetDevice(device);
    auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(object);
    tessel::AbstractNorvDeviceStruct record;
    if (norv == nullptr || !norv->ToStruct(record) || !RefreshedCategory(static_cast<int>(record.eDeviceCategory)))
    {
        return;
    }
    if (record.iUserID != -1)
    {
        norv->RefreshDevice();
        return;
    }
    bool failed = false;
    auto* fetched = dynamic_cast<tessel::IAbstractNorvDevice*>(LoginIfNeeded(object, failed));
    if (failed)
    {
        ShowLoginFailed(tr("device login failed!"));
        return;
    }
    if (fetched != nullptr)
    {
        fetched->RefreshDevice();
    }
}

void CImportResource::OnDeviceTreeItemRightImport(const QModelIndex& miIndex)
{
    // The import icon stays on the device rows without the group management right: the right is asked here.
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckOtherOperRight(kGroupManagementRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    tessel::IAbstractDevice* device = GetDevice(miIndex);
    if (device == nullptr)
    {
        return;
    }
    // The login wait runs a nested event loop in which the row may go.
    const QPersistentModelIndex row(miIndex);
    auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device);
    tessel::AbstractNorvDeviceStruct record;
    if (norv != nullptr && norv->ToStruct(record) && static_cast<int>(record.eDeviceCategory) != kCloudCategory &&
        norv->GetLoginAccess() == 1)
    {
        bool failed = false;
        if (LoginIfNeeded(device, failed) == nullptr)
        {
            if (failed)
            {
                ShowLoginFailed(tr("import group failed!"));
            }
            return;
        }
        if (!row.isValid())
        {
            return;
        }
    }
    const QModelIndex deviceRow = row;
    const unsigned int groupID = m_pUi->m_pImportGroupWidget->CreateGroup(deviceRow.data(Qt::DisplayRole).toString());
    if (groupID == kNoGroup)
    {
        return;
    }
    const QList<QModelIndex> children = ChildrenOf(deviceRow);
    if (children.isEmpty())
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("There is no resource to be imported."), this, false, false,
                                                      false);
        return;
    }
    m_bImportingDevice = true;
    ImportToGroup(children, groupID, kAtEnd);
    m_bImportingDevice = false;
}
