/*
 * Builds the device management page and runs its Device tab. The constructor chains the group list
 * model through a filter proxy into the table, hands the logic model to the group panel and
 * collects the plug-ins' pages and the stream media page in one widget stack. A choice in the
 * device-type tree arrives in OnSignalShowDeviceFram, which remembers it, sets the description and
 * raises the family's page. OnCurrentTabChanged replays the remembered choice when the user comes
 * back from the Group tab. Pages are also found by their position in the stack, so the order in
 * which they are added matters.
 */
#include "ui/resources/ResourceMgr.h"

#include "ui_ResourceMgr.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/IQueltCamera.h"
#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/resources/AddDeviceTypeDlg.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/DeviceResourceTranslation.h"
#include "ui/resources/DragableTableView.h"
#include "ui/resources/GroupListModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportResourceDialog.h"
#include "ui/resources/ModifyCameraDlg.h"
#include "ui/resources/ResourceMgrDetail.h"
#include "ui/resources/ResourceMgrImages.h"
#include "ui/resources/SMSManage.h"
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/AbstractItemViewDelegate.h>
#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/MutilColumnFilterProxyModel.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <Tamber/Singleton.h>
#include <Vistrel/AbstractLogicListModel.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/StruResouceOfCameraParam.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <set>
#include <vector>

#include <QtWidgets/QTabBar>

namespace Tessel
{
using namespace ResourceMgrDetail;

CResourceMgr::CResourceMgr(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CResourceMgr>()),
      m_pGroupMgrInterface(std::make_unique<CGroupMgrInterface>())
{
    InitResourceMgrImages();
    m_pUi->setupUi(this);

    m_pGroupListModel = new CGroupListModel(this);
    m_pFilterProxy = new OxelGUIToolkit::CMutilColumnFilterProxyModel(this);
    // Role -1 is no item data role, so the table has no sort key until a header click sets one in
    // OnSortCameraTable.
    m_pFilterProxy->setSortRole(-1);
    m_pFilterProxy->setSourceModel(m_pGroupListModel);
    CDragableTableView* table = m_pUi->m_pCameraTableView;
    table->setModel(m_pFilterProxy);

    table->setSortingEnabled(true);
    // With sorting enabled, moving the indicator also sorts the proxy. Column 0 thus becomes the
    // sort column that OnGroupResourceItemClicked tests for, while the role is still -1.
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CResourceMgr::OnSortCameraTable);
    connect(m_pGroupListModel, &QAbstractItemModel::rowsInserted, this, &CResourceMgr::OnResourceAdded);
    // Rows leave when the logic model learns of a deletion: the count follows them.
    connect(m_pGroupListModel, &QAbstractItemModel::rowsRemoved, this, &CResourceMgr::RewriteTitleCount);
    table->SetViewDragEnable(false);
    table->setItemDelegate(new OxelGUIToolkit::CAbstractItemViewDelegate(this));
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setColumnWidth(0, 350);
    table->setColumnWidth(1, 160);
    // setModel gives the view a new selection model, so this connection has to come after it; one
    // made earlier would listen to the old selection model.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CResourceMgr::OnSlotSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CResourceMgr::OnCameraTableViewDoubleClicked);
    connect(table, &OxelGUIToolkit::CTableView::SignalCurrentChanged, this,
            &CResourceMgr::OnCameraTableViewCurrentChanged);

    // The flags ask for the group nodes and for the six node kinds that the Group tab's actions
    // switch on. A new kind needs a flag here as well as cases in those switches.
    Vistrel::LogicNodeParam param;
    param.bGroupNode = true;
    param.bCamera = true;
    param.bAlarmInput = true;
    param.bAllAlarmInputTypes = true;
    param.bAlarmOutput = true;
    param.bRegion = true;
    param.bDoor = true;
    param.bChannelController = true;
    m_pLogicModel =
        new Vistrel::CLogicModel(param, Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager(),
                                 this, Vistrel::StruResouceOfCameraParam());
    // Carries group changes, such as a new name, into the title above the table.
    connect(m_pLogicModel, &QAbstractItemModel::dataChanged, this, &CResourceMgr::OnModelDataChanged);

    // Queued, so the handler runs from the event loop after the panel has finished with the click;
    // it replaces the part models behind the table.
    connect(m_pUi->m_pGroupResMgr, &CGroupResourceMgr::SignalGroupResourceItemClicked, this,
            &CResourceMgr::OnGroupResourceItemClicked, Qt::QueuedConnection);
    m_pUi->m_pGroupResMgr->SetGroupMgrModel(m_pLogicModel);

    m_pUi->m_pTabWidget->setTabIcon(0, TreeIcon("TabServer.png"));
    m_pUi->m_pTabWidget->setTabIcon(1, TreeIcon("GroupHover.png"));
    connect(m_pUi->m_pTabWidget, &QTabWidget::currentChanged, this, &CResourceMgr::OnCurrentTabChanged);
    connect(m_pUi->m_pBtnImport, &QPushButton::clicked, this, &CResourceMgr::OnImportBtnClicked);
    connect(m_pUi->m_pBtnModify, &QPushButton::clicked, this, &CResourceMgr::OnModifyBtnClicked);
    connect(m_pUi->m_pBtnDelete, &QPushButton::clicked, this, &CResourceMgr::OnDeleteBtnClicked);
    connect(m_pUi->m_pBtnConfig, &QPushButton::clicked, this, &CResourceMgr::OnConfigBtnClicked);

    m_pUi->m_pSearchEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    connect(m_pUi->m_pSearchEdit, &OxelGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CResourceMgr::OnSearchGroup);
    connect(m_pUi->m_pFrameDeviceResource, &CDeviceResourceMgr::SignalShowDeviceFram, this,
            &CResourceMgr::OnSignalShowDeviceFram);

    // The plug-in pages go in before the stream media page. ShowDeviceFram counts them from
    // kFirstPluginPage, and a page added ahead of them would shift their numbers.
    InitPluginPages();
    m_pSMSManage = new CSMSManage(this);
    m_pUi->m_pStackedWidget->addWidget(m_pSMSManage);

    m_pUi->m_pTabWidget->setCurrentIndex(0);
    // setCurrentIndex emits nothing when tab 0 is current already, so the handler is called
    // directly. An index other than 1 takes the Device branch, which is why 2 works here; with no
    // choice saved yet it shows stack page 2.
    OnCurrentTabChanged(2);

    const QString description = CDeviceResourceTranslation().GetNorvDeviceDescription();
    m_pUi->m_pFrameDeviceResource->SetLableInfo(description);
    m_pUi->m_pFrameDeviceResource->SetLableInfoToolTip(description);
    // No row is selected yet, so this turns Modify, Configure and Delete off and lets Import
    // follow the user's right.
    Update();
}

// Entries whose page was already deleted have turned null in their QPointer and are skipped. The
// blank pages added for plug-ins without a page are not in the list; they are deleted with the
// stack, their parent.
CResourceMgr::~CResourceMgr()
{
    // The stack must not delete what the plug-ins own.
    for (const QPointer<QWidget>& page : m_pluginPages)
    {
        if (page != nullptr)
        {
            m_pUi->m_pStackedWidget->removeWidget(page);
            // removeWidget takes the page out of the layout but leaves the stack as its parent, so
            // the parent has to be cleared too.
            page->setParent(nullptr);
        }
    }
}

// Gives each manager plug-in one page in the stack, in plug-in order, and matches plug-ins to
// families by plug-in ID. Example: with two pages in the stack beforehand and three plug-ins, the
// second without a page, the new pages are 2, 3 and 4; page 3 is blank and ShowDeviceFram(2) still
// reaches the third plug-in.
void CResourceMgr::InitPluginPages()
{
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    // Pairs a device manager with the address of the page member it fills, so that one loop serves
    // the five families. A null manager never matches a plug-in.
    struct FamilyPage
    {
        const tessel::IBaseAbstractDeviceManager* pManager;
        QWidget** ppWidget;
    };
    const FamilyPage families[] = {{plugins->GetIAbstractNorvDeviceManager(), &m_pNorvDeviceWidget},
                                   {plugins->GetIAbstractTransportThirdPartyDeviceManager(), &m_pTransportWidget},
                                   {plugins->GetIAbstractQueltManager(), &m_pQueltWidget},
                                   {plugins->GetIAbstractCalvorManager(), &m_pCalvorWidget},
                                   {plugins->GetIAbstractUpgradeServerManager(), &m_pUpgradeServerWidget}};
    std::vector<tessel::IClientManagerPluginAPI*> managers;
    plugins->GetManagerPlugins(managers);
    for (tessel::IClientManagerPluginAPI* plugin : managers)
    {
        tessel::IPluginManagerWidget* page = plugin != nullptr ? plugin->GetManagerWidget() : nullptr;
        QWidget* widget = page != nullptr ? page->GetPageWidget() : nullptr;
        if (widget != nullptr)
        {
            // Listed separately from the stack because the destructor has to release exactly these
            // pages.
            m_pluginPages.emplace_back(widget);
        }
        for (const FamilyPage& family : families)
        {
            if (family.pManager != nullptr && family.pManager->GetPluginID() == plugin->GetPluginID())
            {
                // A family without a page stays null, so choosing it leaves the shown page as it is.
                *family.ppWidget = widget;
                if (family.ppWidget == &m_pNorvDeviceWidget)
                {
                    // GetSelectNorvDevGUIID asks this object for the chosen device; the widget
                    // pointer alone cannot answer that.
                    m_pNorvDevicePage = page;
                }
                // A plug-in fills the page of at most one family.
                break;
            }
        }
        // A plug-in without a page keeps its place, so the pages of the others keep their numbers.
        m_pUi->m_pStackedWidget->addWidget(widget != nullptr ? widget : new QWidget(m_pUi->m_pStackedWidget));
    }
}

// ---- Module entry

QString CResourceMgr::GetFrameID() const
{
    // An identifier, so it is not translated as the names below are.
    return QStringLiteral("ResourceManagement");
}

QString CResourceMgr::GetPanelName() const
{
    return tr("Device Management");
}

QString CResourceMgr::GetPanelDescription() const
{
    return tr("Server resources management and import, export, modify, configure of the group resources.");
}

QPixmap CResourceMgr::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/ResourceManagement.png"));
}

QString CResourceMgr::GetTabName() const
{
    return tr("Device Management");
}

QPixmap CResourceMgr::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/DeviceManagement.png"));
}

QString CResourceMgr::GetMenuName() const
{
    return tr("Device Management");
}

QPixmap CResourceMgr::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/ResourceManagement.png"));
}

QWidget* CResourceMgr::GetOperatorView()
{
    return this;
}

void CResourceMgr::InitUi() {}

bool CResourceMgr::ShowView()
{
    return true;
}

void CResourceMgr::HideView() {}

// Update() applies the new user's rights to the Group tab; the plug-in pages and the stream media
// page are then told to refresh themselves.
void CResourceMgr::UpdateAfterSwitchUser()
{
    Update();
    std::vector<tessel::IClientManagerPluginAPI*> managers;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(managers);
    for (tessel::IClientManagerPluginAPI* plugin : managers)
    {
        if (tessel::IPluginManagerWidget* page = plugin != nullptr ? plugin->GetManagerWidget() : nullptr)
        {
            page->Refresh();
        }
    }
    m_pSMSManage->UpdateAfterSwitchUser();
}

bool CResourceMgr::IsWorking() const
{
    // The page reports no running work, which is why StopWorking is empty and the work information
    // is blank.
    return false;
}

void CResourceMgr::StopWorking() {}

QString CResourceMgr::GetWorkInfomation() const
{
    return QString();
}

void CResourceMgr::Close() {}

// ---- Device tab

void CResourceMgr::ShowDeviceFram(int n)
{
    // For n = 0 this is stack index 2. QStackedWidget ignores an index outside its range, so a
    // number that is too large leaves the shown page; one past the last plug-in, however, is the
    // stream media page.
    m_pUi->m_pStackedWidget->setCurrentIndex(n + kFirstPluginPage);
}

// Index 1 is the Group tab and every other value counts as the Device tab. The icons are swapped
// by hand so that the active tab has the highlighted picture.
void CResourceMgr::OnCurrentTabChanged(int index)
{
    QTabWidget* tabs = m_pUi->m_pTabWidget;
    if (index == 1)
    {
        tabs->setTabIcon(0, TreeIcon("TabServer.png"));
        tabs->setTabIcon(1, TreeIcon("GroupHover.png"));
        m_pUi->m_pStackedWidget->setCurrentIndex(1);
        return;
    }
    tabs->setTabIcon(0, TreeIcon("ServerHover.png"));
    tabs->setTabIcon(1, TreeIcon("TabGroup.png"));
    // The persistent index turns invalid when the tree drops its row, for example on a rebuild.
    // The first plug-in page is shown then, just as before the first choice.
    if (m_savedDeviceTypeIndex.isValid())
    {
        const QModelIndex saved(m_savedDeviceTypeIndex);
        // Takes the same path as a click in the tree, so the description, the page and the refresh
        // all come back.
        OnSignalShowDeviceFram(&saved);
    }
    else
    {
        m_pUi->m_pStackedWidget->setCurrentIndex(kFirstPluginPage);
    }
}

// The chosen row may lie below a family row. It is saved as it is, while the family is read from
// its topmost ancestor. The add node and the stream media family return early; the other choices
// end with a refresh of the plug-in pages.
void CResourceMgr::OnSignalShowDeviceFram(const QModelIndex* index)
{
    if (index == nullptr)
    {
        return;
    }
    const QModelIndex chosen = *index;
    m_savedDeviceTypeIndex = chosen;
    QModelIndex top = chosen;
    while (top.parent().isValid())
    {
        top = top.parent();
    }
    CDeviceResourceMgr* tree = m_pUi->m_pFrameDeviceResource;
    // Cleared first, so a choice without a description of its own does not keep the previous text.
    tree->SetLableInfo(QString());

    const QVariant marker = top.data(kAddNodeRole);
    // The add node is the row that holds the int 0 under this role. Validity and type are tested
    // as well because an empty QVariant also converts to 0, which would make rows without the role
    // look like the add node.
    if (marker.isValid() && marker.type() == QVariant::Int && marker.toInt() == 0)
    {
        CAddDeviceTypeDlg dialog(this);
        // A family saved before a failed one is on even when the dialog is then cancelled.
        if (dialog.exec() == QDialog::Accepted || dialog.HasSwitchedOn())
        {
            tree->ReFreshDeviceTypeNode();
        }
        // Runs whether the dialog was accepted or cancelled, so the selection does not rest on the
        // add node.
        tree->SelectRootNode();
        return;
    }

    CPublicClientController* facade = Facade();
    // Without a controller the descriptions are still set, with an empty name in place of %1.
    const QString cloud = facade != nullptr ? facade->GetQueltTrans() : QString();
    QStackedWidget* stack = m_pUi->m_pStackedWidget;
    auto show = [stack](QWidget* page)
    {
        if (page != nullptr)
        {
            stack->setCurrentWidget(page);
        }
    };
    switch (tree->GetItemTypeByIndex(top))
    {
    case FAMILY_NORV:
    {
        const QString description = CDeviceResourceTranslation().GetNorvDeviceDescription();
        tree->SetLableInfo(description);
        tree->SetLableInfoToolTip(description);
        show(m_pNorvDeviceWidget);
        break;
    }
    case FAMILY_QUELT:
    {
        tree->SetLableInfo(tr("Device on %1: The device(s) registered on %1").arg(cloud));
        show(m_pQueltWidget);
        std::vector<tessel::IClientManagerPluginAPI*> managers;
        Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(managers);
        // Unlike the own-device page, this page object is not kept in a member, so it is found
        // again by comparing widgets. ShowNode gets the chosen row itself, not its family row.
        for (auto it = managers.rbegin(); it != managers.rend() && m_pQueltWidget != nullptr; ++it)
        {
            tessel::IPluginManagerWidget* page = *it != nullptr ? (*it)->GetManagerWidget() : nullptr;
            if (page != nullptr && page->GetPageWidget() == m_pQueltWidget)
            {
                page->ShowNode(&chosen);
                break;
            }
        }
        break;
    }
    case FAMILY_STREAM_MEDIA:
        tree->SetLableInfo(tr(
            "Stream Media Server: Transmitting real-time audio and video streaming, reduce device network pressure"));
        // The stream media page belongs to this class and refreshes on its own, so the refresh of
        // the plug-in pages below is skipped.
        stack->setCurrentWidget(m_pSMSManage);
        m_pSMSManage->UpdateAfterSwitchUser();
        return;
    case FAMILY_TRANSPORT:
        tree->SetLableInfo(tr("Transport Third Party Device: Third Party Encoder Device,used by transport product"));
        show(m_pTransportWidget);
        break;
    case FAMILY_CALVOR:
        tree->SetLableInfo(tr("Calvor Control Panel: wireless, hybrid and wired security control panels"));
        show(m_pCalvorWidget);
        break;
    case FAMILY_UPGRADE_SERVER:
        tree->SetLableInfo(
            tr("Upgrade server: obtain device upgrade information from the %1 platform and upgrade the device")
                .arg(cloud));
        show(m_pUpgradeServerWidget);
        break;
    default:
        break;
    }
    // Also reached for a family without a page. All the plug-ins' pages are refreshed, not just
    // the one raised.
    std::vector<tessel::IClientManagerPluginAPI*> managers;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(managers);
    for (tessel::IClientManagerPluginAPI* plugin : managers)
    {
        if (tessel::IPluginManagerWidget* page = plugin != nullptr ? plugin->GetManagerWidget() : nullptr)
        {
            page->Refresh();
        }
    }
}

// ---- Set-up guides

void CResourceMgr::HideTabHeader()
{
    m_pUi->m_pTabWidget->setStyleSheet(QStringLiteral("OxelGUIToolkit--CTabBar::tab{ height:0px; border:0px; }"));
    // The tab widget's bar is a plain tab bar, which that rule does not reach.
    m_pUi->m_pTabWidget->tabBar()->hide();
}

void CResourceMgr::ShowTabHeader()
{
    // Undoes both steps of HideTabHeader: the toolkit's style sheet replaces the zero-height rule,
    // and the bar is shown again.
    m_pUi->m_pTabWidget->setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll(QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tab.qss")));
    m_pUi->m_pTabWidget->tabBar()->show();
}

int CResourceMgr::GetCurrentTabIndex() const
{
    return m_pUi->m_pTabWidget->currentIndex();
}

void CResourceMgr::SetCurrentTabIndex(int index)
{
    m_pUi->m_pTabWidget->setCurrentIndex(index);
    // Needed when the tab is already current and no signal comes. On a real change the handler
    // runs twice, so it has to bear being repeated.
    OnCurrentTabChanged(index);
}

void CResourceMgr::ShowAddDeviceTypeNode(bool show)
{
    m_pUi->m_pFrameDeviceResource->ShowAddDeviceTypeNode(show);
}

// The checks run in the order device, login, right, category, and the first to fail sets the code:
// a device that is neither logged in nor an alarm host gives 2, not 3. On success no code is
// written here, so callers go by the return value.
bool CResourceMgr::GetSelectNorvDevGUIID(std::string& deviceGUID, int& code)
{
    CPublicClientController* facade = Facade();
    if (m_pNorvDevicePage == nullptr || !m_pNorvDevicePage->GetSelectedDevice(deviceGUID, code) || facade == nullptr)
    {
        code = 1;
        return false;
    }
    tessel::IAbstractDevice* device = facade->GetIDeviceByGUID(deviceGUID);
    if (device == nullptr)
    {
        code = 1;
        return false;
    }
    // A user ID of -1 means that the device has no login.
    if (facade->GetUserIDByDevice(device) == -1)
    {
        code = 2;
        return false;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    if (!facade->CheckServerOperRight(kRemoteConfigRight, std::string(), deviceGUID, tessel::Device::ENCODE_DEVICE,
                                      record.strDeviceName, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        code = 4;
        return false;
    }
    if (static_cast<int>(record.eDeviceCategory) == kAlarmHostCategory)
    {
        return true;
    }
    code = 3;
    return false;
}
} // namespace Tessel
