/*
 * Runs the page on which groups are added, renamed, deleted, reordered and filled from devices,
 * and on which resource names are refreshed. The tree shows a model made once in SetGroupMgrModel;
 * the logic model handed in supplies site events and the resources for the name refresh. Group
 * changes go through m_pGroupMgrInterface, and the tree's row signals then settle the current row,
 * which SignalGroupResourceItemClicked announces. Bulk deletion and creation by device fill member
 * lists first, then a worker sends the items back one by one through blocking signals. Import
 * results arrive as site events and lead to notices, logs and default linkage.
 */
#include "ui/resources/GroupResourceMgr.h"

#include "ui_GroupResourceMgr.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "ui/resources/AddGroup.h"
#include "ui/resources/DeviceListModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/GroupResModel.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ResourceMgrDetail.h"
#include "ui/resources/ResourceMgrImages.h"
#include "ui/resources/ResourceNameUpdate.h"
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/Menu.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/SiteEvent.h>

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRegExp>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Tessel::ResourceMgrDetail;

namespace
{
constexpr char kLogCategory[] = "GroupResourceMgr";
constexpr int kGroupNode = 1;
constexpr int kCameraKind = 2;
constexpr int kAlarmInputKind = 4;
constexpr int kRegionKind = 13;
constexpr int kDoorKind = 16;
constexpr int kControllerKind = 18;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceGUIDRole_ = 715;
constexpr char kMimeType[] = "application/x-qabstractitemmodeldatalist";
constexpr char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr auto kAtEnd = std::numeric_limits<unsigned long>::max();

constexpr auto kAddGroupLog = tessel::OperationLogStruct::ADD_GROUP;
constexpr auto kImportStreamLog = tessel::OperationLogStruct::IMPORT_STREAM;

constexpr auto kNorvCategory = static_cast<tessel::Device::DeviceCategory>(0);
constexpr auto kTransportDeviceCategory = static_cast<tessel::Device::DeviceCategory>(7);
constexpr auto kQueltDeviceCategory = static_cast<tessel::Device::DeviceCategory>(100);
constexpr auto kCalvorCategory = static_cast<tessel::Device::DeviceCategory>(104);

// Sound 2 for these camera events, sound 1 for the others; the orders are those the linkage is written in.
constexpr int kLoudCameraEvents[] = {10, 13, 102, 103, 105};
constexpr int kCameraEvents[] = {11, 12, 100, 101, 104, 15, 106, 107, 108, 109, 110, 111, 112, 113};
constexpr int kAlarmInputEvent = 0;

// The registrations sit in the initialiser of a local static, so they run once however many pages
// are created. The constructor calls this before it makes its queued connections, because Qt
// carries the arguments of a queued signal by their meta types.
void RegisterTypes()
{
    static const bool registered = []
    {
        qRegisterMetaType<OxelGUIToolkit::CItemDataRole>("OxelGUIToolkit::CItemDataRole");
        qRegisterMetaType<tessel::ID>("tessel::ID");
        qRegisterMetaType<tessel::StrGUID>("tessel::StrGUID");
        qRegisterMetaType<std::string>("std::string");
        qRegisterMetaType<tessel::Device::DeviceCategory>("tessel::Device::DeviceCategory");
        return true;
    }();
    (void)registered;
}

// A group row: top level with a group ID. The logic model also puts the group ID on resource rows.
bool IsGroupRow(const QModelIndex& index)
{
    return index.isValid() && !index.parent().isValid() && index.data(kGroupIDRole).isValid();
}

// Builds the default reaction to an event: sound, e-mail, map, video and TV wall are all switched
// on, and only the sound and the camera differ between callers. WriteDefaultLinkage passes a
// camera's own ID for camera events and kNone for alarm inputs.
tessel::TriggerActionStruct Linkage(unsigned int soundID, unsigned int cameraID)
{
    tessel::TriggerActionStruct action;
    action.TriggerAlarmSound = true;
    action.TriggerSoundID = soundID;
    action.TriggerSendEmail = true;
    action.TriggerEMap = true;
    action.TriggerVideo = true;
    action.TriggerTVWall = true;
    action.TriggerCameraID = cameraID;
    return action;
}

QString FromNarrow(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}

} // namespace

CGroupResourceMgr::CGroupResourceMgr(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::CGroupResourceMgr>())
{
    Tessel::InitResourceMgrImages();
    RegisterTypes();
    m_pUi->setupUi(this);
    m_pGroupTreeView = m_pUi->m_pGroupTreeView;
    m_pGroupMgrInterface = std::make_unique<CGroupMgrInterface>();
    // Asked with the silent variant while the page is being built; the handlers that add, rename
    // and delete ask again with NO_PRIVILEGE_TELL. The stored answer steers dragging and the
    // context menus until UpdateAfterSwitchUser replaces it.
    m_bGroupRight = HasGroupRight(this, Vistrel::NO_PRIVILEGE_SILENT);

    m_pGroupTreeView->CloseDefaultContextMenu(true);
    m_pGroupTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pGroupTreeView->setAcceptDrops(true);
    m_pGroupTreeView->SetDragRootItemEnable(true);
    m_pGroupTreeView->SetMimeType(QString::fromLatin1(kMimeType));
    m_pGroupTreeView->setDragDropMode(QAbstractItemView::DragDrop);
    m_pGroupTreeView->SetViewDragEnable(m_bGroupRight);

    connect(m_pGroupTreeView, &CGroupTreeView::SignalDrop, this, &CGroupResourceMgr::OnDrop);
    // Queued: the tree finishes its mouse event before the row may go. The row is held by a persistent index, so
    // that rows the tree gains or loses meanwhile do not make it another group's.
    connect(m_pGroupTreeView, &CGroupTreeView::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole)
            {
                const QPersistentModelIndex clicked(index);
                QMetaObject::invokeMethod(
                    this,
                    [this, clicked]
                    {
                        // A row that went before the click arrived was not the one now current.
                        if (clicked.isValid())
                        {
                            OnGroupTreeItemDeleteRectClicked(clicked);
                        }
                    },
                    Qt::QueuedConnection);
            });
    connect(m_pGroupTreeView, &CGroupTreeView::SignalItemRightClicked, this,
            &CGroupResourceMgr::OnGroupTreeItemRightClicked);
    connect(m_pGroupTreeView, &CGroupTreeView::SignalItemDoubleClicked, this,
            &CGroupResourceMgr::OnGroupTreeItemDoubleClicked);
    CreateMenu();
    connect(m_pUi->m_pAddGroupBtn, &QToolButton::clicked, this, &CGroupResourceMgr::OnAddGroupBtnClicked);
    connect(m_pUi->m_pDeleteGroupBtn, &QToolButton::clicked, this, &CGroupResourceMgr::OnDeleteGroupBtnClicked);
    m_pUi->m_pLocationViewWidget->SetView(m_pGroupTreeView);
    // The workers emit these from the pool; the slots change the resource model on the GUI thread meanwhile.
    connect(this, &CGroupResourceMgr::SignalDeviceToGroup, this, &CGroupResourceMgr::OnDeviceToGroup,
            Qt::BlockingQueuedConnection);
    // A blocking queued emit waits until the slot has returned on the GUI thread, so a worker
    // hands over one item at a time. Emitted on the GUI thread itself it would wait for itself
    // forever, so DeleteSelectedGroups and WaitForDeviceToGroupFinished must run on a worker only.
    connect(this, &CGroupResourceMgr::SignalDeleteGroup, this, &CGroupResourceMgr::OnDeleteGroup,
            Qt::BlockingQueuedConnection);
}

// Defaulted here and not in the class body, because the unique pointers delete their objects in it
// and need the complete types, which the includes above provide.
CGroupResourceMgr::~CGroupResourceMgr() = default;

// Appends five entries to the tree's own menu, behind a separator, and builds a second menu with a
// single entry for resource rows. All six end in OnMenuTriggered, which tells them apart by
// sender, so a new entry needs both a member pointer and a branch there. If the tree has no menu,
// only the resource menu is made.
void CGroupResourceMgr::CreateMenu()
{
    QMenu* menu = m_pGroupTreeView->GetMenu();
    if (menu != nullptr)
    {
        menu->addSeparator();
        m_pMoveUpAction = menu->addAction(tr("Move Up"));
        m_pMoveDownAction = menu->addAction(tr("Move Down"));
        m_pNewAction = menu->addAction(tr("New"));
        m_pRenameAction = menu->addAction(tr("Rename"));
        m_pDeleteAction = menu->addAction(tr("Delete"));
        for (QAction* action : {m_pMoveUpAction, m_pMoveDownAction, m_pNewAction, m_pRenameAction, m_pDeleteAction})
        {
            connect(action, &QAction::triggered, this, &CGroupResourceMgr::OnMenuTriggered);
        }
    }
    m_pResourceMenu = new OxelGUIToolkit::CMenu(this);
    m_pUpdateNameAction = m_pResourceMenu->addAction(tr("Update Camera Name"));
    connect(m_pUpdateNameAction, &QAction::triggered, this, &CGroupResourceMgr::OnMenuTriggered);
}

// Can be called again with another logic model; null leaves everything as it was. The model passed
// in is not the one the tree shows: it is kept for its site events and for the resource lists that
// UpdateName asks for.
void CGroupResourceMgr::SetGroupMgrModel(Vistrel::CLogicModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    if (m_pLogicModel != nullptr)
    {
        // A null slot drops both site event connections at once. Without this, a second call with
        // the same model would report and log each import twice.
        disconnect(m_pLogicModel, &Vistrel::CLogicModel::SignalSiteEvent, this, nullptr);
    }
    m_pLogicModel = model;
    connect(model, &Vistrel::CLogicModel::SignalSiteEvent, this, &CGroupResourceMgr::OnDeviceImportGroupSucceed);
    connect(model, &Vistrel::CLogicModel::SignalSiteEvent, this, &CGroupResourceMgr::OnDeviceImportGroupFailed);
    if (QAbstractItemModel* current = m_pGroupTreeView->model())
    {
        // The tree keeps the same m_pGroupResModel from call to call, so its signals must be
        // disconnected before they are connected again below; otherwise each inserted or removed
        // row would be handled twice.
        disconnect(current, &QAbstractItemModel::rowsInserted, this, &CGroupResourceMgr::OnRowsInserted);
        disconnect(current, &QAbstractItemModel::rowsRemoved, this, &CGroupResourceMgr::OnRowsRemoved);
        if (QItemSelectionModel* selection = m_pGroupTreeView->selectionModel())
        {
            disconnect(selection, &QItemSelectionModel::selectionChanged, this,
                       &CGroupResourceMgr::OnGroupTreeSelectionChanged);
        }
    }
    if (m_pGroupResModel == nullptr)
    {
        // Built on the first call only. The flags ask for group nodes and resource folders and
        // leave the separate flags for cameras, alarm inputs and outputs, regions, doors and
        // controllers off. The rest of the page accordingly treats a child row as one kind of
        // resource within its group, told by kNodeTypeRole, and not as a single device.
        Vistrel::LogicNodeParam param;
        param.bCheckable = false;
        param.bGroupNode = true;
        param.strGroupSuffix.clear();
        param.bResourceFolder = true;
        param.bCamera = false;
        param.bReserved18 = false;
        param.bReserved19 = false;
        param.bReserved20 = true;
        param.bAlarmInput = false;
        param.bAllAlarmInputTypes = false;
        param.bReserved23 = true;
        param.bAlarmOutput = false;
        param.bReserved25 = false;
        param.bRegion = false;
        param.bReserved27 = false;
        param.bDoor = false;
        param.bReserved29 = false;
        param.bChannelController = false;
        m_pGroupResModel = new Tessel::CGroupResModel(param, this);
    }
    m_pGroupTreeView->setModel(m_pGroupResModel);
    connect(m_pGroupResModel, &QAbstractItemModel::rowsInserted, this, &CGroupResourceMgr::OnRowsInserted);
    connect(m_pGroupResModel, &QAbstractItemModel::rowsRemoved, this, &CGroupResourceMgr::OnRowsRemoved);
    // The view gets its selection model from setModel, so this connection has to come after it.
    // The direct call below then announces the present state, as a selection change need not
    // follow on its own.
    connect(m_pGroupTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGroupResourceMgr::OnGroupTreeSelectionChanged);
    OnGroupTreeSelectionChanged();
}

void CGroupResourceMgr::SetCurrentIndex(const QModelIndex& index)
{
    // A view without a model has no selection model either, so this test also covers the tree
    // pointer used below.
    if (!index.isValid() || m_pGroupTreeView->selectionModel() == nullptr)
    {
        return;
    }
    QAbstractItemModel* tree = m_pGroupTreeView->model();
    QModelIndex target;
    if (index.model() == tree)
    {
        target = index.sibling(index.row(), 0);
    }
    else
    {
        // The module hands rows of its own logic model: find the same group (and resource row) here.
        const QModelIndex group = index.parent().isValid() ? index.parent() : index;
        // Indexes of two models cannot be compared, so the match is by value: first the group ID,
        // then the kind for a resource row. For the alarm input row, kind 4, of group 7 the loop
        // stops at group 7 and takes its child of kind 4; without such a child the group row
        // itself is the result. Kind -1 stands for a group row and skips the inner loop.
        const unsigned int groupID = IDOf(group, kGroupIDRole);
        const int kind = index.parent().isValid() ? index.data(kNodeTypeRole).toInt() : -1;
        for (int row = 0; row < tree->rowCount() && !target.isValid(); ++row)
        {
            const QModelIndex candidate = tree->index(row, 0);
            if (IDOf(candidate, kGroupIDRole) != groupID)
            {
                continue;
            }
            target = candidate;
            for (int child = 0; kind != -1 && child < tree->rowCount(candidate); ++child)
            {
                const QModelIndex resource = tree->index(child, 0, candidate);
                if (resource.data(kNodeTypeRole).toInt() == kind)
                {
                    target = resource;
                    break;
                }
            }
        }
    }
    // If the group is not in the tree, target is still invalid here; SetTreeCurrent ignores that
    // and the current row stays.
    SetTreeCurrent(target);
}

void CGroupResourceMgr::SetTreeCurrent(const QModelIndex& index)
{
    if (index.isValid() && m_pGroupTreeView->selectionModel() != nullptr)
    {
        m_pGroupTreeView->setCurrentIndex(index);
    }
}

// Brings the page in line with the rights of the user now logged in. All four settings belong
// together: m_bGroupRight decides which menu entries OnGroupTreeItemRightClicked enables, while
// dragging and the two buttons are switched directly.
void CGroupResourceMgr::UpdateAfterSwitchUser(bool bEnable)
{
    m_pGroupTreeView->SetViewDragEnable(bEnable);
    m_bGroupRight = bEnable;
    m_pUi->m_pAddGroupBtn->setEnabled(bEnable);
    m_pUi->m_pDeleteGroupBtn->setEnabled(bEnable);
}

// Gives kNone for an invalid index only. A valid row without the role gives 0, as an empty
// QVariant converts to 0, and a resource row gives the ID of its group, so use IsGroupRow where
// the row itself has to be a group.
unsigned int CGroupResourceMgr::GroupID(const QModelIndex& index) const
{
    return index.isValid() ? index.data(kGroupIDRole).toUInt() : kNone;
}

void CGroupResourceMgr::OnGroupTreeSelectionChanged()
{
    // The current row speaks for the page, even when several rows are selected. A group row is
    // announced as its ID with kind -1, a resource row as its parent's ID with its own kind: the
    // camera row of group 7 becomes 7 and 2. Listeners get kNone and -1 when nothing is current.
    QModelIndex row = m_pGroupTreeView->currentIndex();
    if (!row.isValid())
    {
        emit SignalGroupResourceItemClicked(kNone, -1);
        return;
    }
    int kind = -1;
    if (row.parent().isValid())
    {
        kind = row.data(kNodeTypeRole).toInt();
        row = row.parent();
    }
    if (!row.data(kGroupIDRole).isValid())
    {
        return;
    }
    emit SignalGroupResourceItemClicked(row.data(kGroupIDRole).toUInt(), kind);
}

// ---- Add, rename, delete, move

void CGroupResourceMgr::OnAddGroupBtnClicked()
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // The device list and its filter are made on first use and then kept as children of the page.
    // Because they outlive the dialog, the ticks of the last use, the one in the header included,
    // have to be cleared below each time.
    if (m_pDeviceListModel == nullptr)
    {
        m_pDeviceListModel = new Tessel::CDeviceListModel(this);
        m_pDeviceFilterModel = new OxelGUIToolkit::CSortFilterModel(this);
        m_pDeviceFilterModel->SetFilterMode(1);
        m_pDeviceFilterModel->setFilterRole(kNodeTypeRole);
        m_pDeviceFilterModel->setDynamicSortFilter(true);
        m_pDeviceFilterModel->setFilterRegExp(QRegExp(QStringLiteral("44|54")));
        m_pDeviceFilterModel->setSourceModel(m_pDeviceListModel);
    }
    m_pDeviceListModel->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    m_pDeviceListModel->SetAllCheckState(Qt::Unchecked);
    // The CreateGroupBy methods only append to these lists, so devices left from an earlier run
    // would be imported again if they were not emptied here. The error text and failed names go
    // too, to keep old names out of the next notice.
    m_lstOtherDevices.clear();
    m_lstNorvDevices.clear();
    m_strImportError.clear();
    m_lstFailedNames.clear();

    Tessel::CAddGroup dialog(this, false);
    dialog.SetTitle(tr("Add Group"));
    dialog.SetTableListModel(m_pDeviceFilterModel);
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // By device, no name is taken from the dialog: the checked devices are handed over for import
    // instead. Otherwise a single empty group is created under the name entered.
    if (dialog.IsCreateGroupByDevice())
    {
        CreateGroupsByDevices();
        return;
    }
    // A refusal has been reported by the interface.
    m_pGroupMgrInterface->CreateGroup(dialog.GetName(), false, kAtEnd);
}

void CGroupResourceMgr::ModifyGroupName(const QModelIndex& index)
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL) || !index.isValid() || GroupID(index) == kNone)
    {
        return;
    }
    // The ID is taken before the dialog opens. While exec runs, events are still handled and the
    // tree may change, after which the index could no longer be relied on to mean this group.
    const unsigned int groupID = GroupID(index);
    Tessel::CAddGroup dialog(this, true);
    dialog.SetTitle(tr("Modify Group"));
    dialog.SetName(index.data(Qt::DisplayRole).toString());
    if (dialog.exec() == QDialog::Accepted)
    {
        m_pGroupMgrInterface->ModifyGoupName(groupID, dialog.GetName());
    }
}

void CGroupResourceMgr::OnGroupTreeItemDoubleClicked(const QModelIndex& index)
{
    if (index.isValid() && !index.parent().isValid())
    {
        ModifyGroupName(index);
    }
}

void CGroupResourceMgr::DeleteCurrentSel()
{
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (!current.isValid())
    {
        return;
    }
    if (current.data(kNodeTypeRole).toInt() == kGroupNode)
    {
        // Only a return value of 1 counts as consent; after any other answer neither the group nor
        // the current row changes.
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("This operation will delete all resources in the group, are you sure to delete?"),
                this) != 1)
        {
            return;
        }
        const unsigned int groupID = GroupID(current);
        if (groupID != kNone)
        {
            m_pGroupMgrInterface->DeleteGroup(groupID);
        }
    }
    // Reached after a deletion, but also when the current row is a resource, in which case nothing
    // is deleted and only the current row moves to the top. In an empty tree the index is invalid
    // and SetTreeCurrent does nothing.
    if (QAbstractItemModel* tree = m_pGroupTreeView->model())
    {
        SetTreeCurrent(tree->index(0, 0));
    }
}

void CGroupResourceMgr::OnGroupTreeItemDeleteRectClicked(const QModelIndex& index)
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    SetTreeCurrent(index);
    DeleteCurrentSel();
}

// Qt promises no order for selected rows, while deletion and dragging depend on one. Rows are
// compared by their number within their parent; the internal ID settles ties, such as the first
// resource rows of two groups. Needs a tree with a model, which both callers check beforehand.
QModelIndexList CGroupResourceMgr::SortedSelectedRows() const
{
    QModelIndexList rows = m_pGroupTreeView->selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& left, const QModelIndex& right)
              {
                  if (left.row() != right.row())
                  {
                      return left.row() < right.row();
                  }
                  if (left.column() != right.column())
                  {
                      return left.column() < right.column();
                  }
                  return left.internalId() < right.internalId();
              });
    return rows;
}

void CGroupResourceMgr::OnDeleteGroupBtnClicked()
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL) || m_pGroupTreeView->model() == nullptr)
    {
        return;
    }
    const QModelIndexList rows = SortedSelectedRows();
    QList<tessel::ID> groups;
    // Walks from the bottom up, so selected groups in rows 1, 3 and 4 are deleted as 4, 3, 1.
    // Resource rows are passed over; if nothing else was selected, the list stays empty and the
    // question below is not even asked.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
    {
        if (IsGroupRow(*it))
        {
            groups.append(it->data(kGroupIDRole).toUInt());
        }
    }
    if (groups.isEmpty() ||
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("This operation will delete all resources in the group, are you sure to delete?"),
            this) != 1)
    {
        return;
    }
    // The worker function takes no arguments, so the list reaches it through this member, which
    // must be set before Run. It holds IDs and not indexes, since rows disappear as the groups are
    // deleted.
    m_lstDeleteGroups = groups;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CGroupResourceMgr::DeleteSelectedGroups, this, QString::fromLatin1(kLoading), tr("Processing..."));
}

void CGroupResourceMgr::DeleteSelectedGroups()
{
    // Works on its own copy, so a later change to the member cannot disturb the loop while it
    // waits for the GUI thread between two groups.
    const QList<tessel::ID> groups = m_lstDeleteGroups;
    for (tessel::ID groupID : groups)
    {
        emit SignalDeleteGroup(groupID);
    }
}

void CGroupResourceMgr::OnDeleteGroup(tessel::ID groupID)
{
    m_pGroupMgrInterface->DeleteGroup(groupID);
}

// The position is a row among the groups: OnMenuTriggered passes the current row minus or plus
// one, and OnGroupTreeItemRightClicked greys out the entry that would lead past either end.
void CGroupResourceMgr::MoveCurGroup(int position)
{
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (!current.isValid() || GroupID(current) == kNone)
    {
        return;
    }
    const unsigned int groupID = GroupID(current);
    if (m_pGroupMgrInterface->ChangeGroupOrder(groupID, static_cast<unsigned int>(position)) &&
        position != current.row())
    {
        m_uiMovedGroup = groupID;
    }
    if (QAbstractItemModel* tree = m_pGroupTreeView->model())
    {
        SetTreeCurrent(tree->index(position, 0));
    }
}

void CGroupResourceMgr::OnDrop(int iChild, int iParent)
{
    QAbstractItemModel* tree = m_pGroupTreeView->model();
    if (tree == nullptr)
    {
        return;
    }
    // Accepts drops between top-level rows only. A drop below the last row comes with a child
    // number equal to the row count and is clamped to the last row for this check; in an empty
    // tree that gives -1, so the index is invalid and the drop is ignored. A drop inside a group
    // is ignored as well.
    const QModelIndex checked =
        iParent == -1 ? tree->index(std::min(iChild, tree->rowCount() - 1), 0) : tree->index(iParent, 0);
    if (!checked.isValid() || iParent != -1 || !m_pGroupTreeView->selectionModel()->hasSelection())
    {
        return;
    }
    tessel::CGroupManager* manager = Tamber::CSingleton<tessel::CGroupManager>::Instance();
    std::vector<tessel::CGroupManager::GroupRef> dragged;
    // The selection is turned into group references before the first move, because plain indexes
    // do not follow their rows once the order changes. Anything that is not a group row becomes an
    // empty reference, at which the loop below ends.
    for (const QModelIndex& row : SortedSelectedRows())
    {
        dragged.push_back(IsGroupRow(row) ? manager->FindGroupByID(row.data(kGroupIDRole).toUInt())
                                          : tessel::CGroupManager::GroupRef());
    }
    const QModelIndex targetRow = tree->index(iChild, 0);
    const tessel::CGroupManager::GroupRef target = IsGroupRow(targetRow)
                                                       ? manager->FindGroupByID(targetRow.data(kGroupIDRole).toUInt())
                                                       : tessel::CGroupManager::GroupRef();
    for (const tessel::CGroupManager::GroupRef& group : dragged)
    {
        // Read again for each dragged group, because the move before it has shifted the places.
        // The lookup compares IDs and returns the size of the list for an empty or unknown
        // reference.
        std::vector<tessel::CGroupManager::GroupRef> order;
        manager->GetAllGroups(order);
        const auto position = [&order](const tessel::CGroupManager::GroupRef& wanted)
        {
            const auto found = std::find_if(order.begin(), order.end(),
                                            [&wanted](const tessel::CGroupManager::GroupRef& each)
                                            { return wanted && each && each->GetID() == wanted->GetID(); });
            return static_cast<std::size_t>(found - order.begin());
        };
        const std::size_t from = position(group);
        if (!group || from == order.size())
        {
            break;
        }
        const std::size_t to = position(target);
        // Taking a group from above the target moves the target up by one, hence to - 1. Dragging
        // A and B in front of D in A, B, C, D: A goes from 0 to 3 - 1 = 2, giving B, C, A, D; then
        // B goes from 0 to 2, giving C, A, B, D, so their order is kept. Moving C in front of A
        // needs no correction: from 2, to 0. Below the last row there is no target, to is the list
        // size, and the group becomes the last one.
        m_pGroupMgrInterface->ChangeGroupOrder(group->GetID(), static_cast<unsigned int>(from < to ? to - 1 : to));
    }
    SetTreeCurrent(targetRow);
}

void CGroupResourceMgr::OnRowsInserted(const QModelIndex& parent, int first, int)
{
    if (parent.isValid())
    {
        return;
    }
    QAbstractItemModel* tree = m_pGroupTreeView->model();
    // The tree may move a group past its neighbour by moving the neighbour: the moved group is the one meant.
    const unsigned int moved = std::exchange(m_uiMovedGroup, kNone);
    // The marked group wins over the inserted row. With A marked and B inserted at row 0 above it,
    // A in row 1 becomes current. The exchange has already cleared the mark, so it serves one
    // top-level insertion only; if the group is not found, the inserted row is used as usual.
    for (int row = 0; moved != kNone && row < tree->rowCount(); ++row)
    {
        if (GroupID(tree->index(row, 0)) == moved)
        {
            SetTreeCurrent(tree->index(row, 0));
            return;
        }
    }
    const QModelIndex inserted = tree->index(first, 0);
    if (inserted.data(kGroupIDRole).isValid())
    {
        SetTreeCurrent(inserted);
    }
}

void CGroupResourceMgr::OnRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
    {
        return;
    }
    // When the current row is removed, Qt moves the current index to a neighbour without selecting
    // it. Setting the same index again selects it, and the selection change lets
    // OnGroupTreeSelectionChanged announce the new row.
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (current.isValid())
    {
        SetTreeCurrent(current);
    }
}

// ---- Menus

void CGroupResourceMgr::OnGroupTreeItemRightClicked(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    if (IsGroupRow(index))
    {
        QMenu* menu = m_pGroupTreeView->GetMenu();
        if (menu == nullptr)
        {
            return;
        }
        // Without the group right, only the first two entries of the menu stay enabled. This goes
        // by position, so whatever is put in front of them in the menu changes which entries
        // remain usable. The states are set anew at each opening, since right and row may differ
        // from the last time.
        const QList<QAction*> entries = menu->actions();
        for (int i = 0; i < entries.size(); ++i)
        {
            entries.at(i)->setEnabled(m_bGroupRight || i < 2);
        }
        if (m_bGroupRight)
        {
            // Done after the loop, which has just enabled all entries: the first group cannot go
            // up and the last cannot go down. A single group, at row 0 of 1, gets neither.
            m_pMoveUpAction->setEnabled(index.row() != 0);
            m_pMoveDownAction->setEnabled(index.row() != m_pGroupTreeView->model()->rowCount() - 1);
        }
        m_pGroupTreeView->OnShowMenu(QCursor::pos());
        return;
    }
    // A resource row gets its menu only with the group right and only if its group is not of kind
    // 1. The menu has one entry, whose text is changed below to suit the row; OnMenuTriggered then
    // lets UpdateName read the kind from the current row.
    if (index.parent().data(kGroupKindRole).toInt() == 1 || m_pResourceMenu == nullptr || !m_bGroupRight)
    {
        return;
    }
    switch (index.data(kNodeTypeRole).toInt())
    {
    case kCameraKind:
        m_pUpdateNameAction->setText(tr("Update Camera Name"));
        break;
    case kAlarmInputKind:
        m_pUpdateNameAction->setText(tr("Update Alarm Input Name"));
        break;
    case kRegionKind:
        m_pUpdateNameAction->setText(tr("Update Region Name"));
        break;
    default:
        // Doors, controllers and alarm outputs have no name refresh here.
        return;
    }
    m_pResourceMenu->exec(QCursor::pos());
}

void CGroupResourceMgr::OnMenuTriggered()
{
    // Works only as a slot: sender() names the action whose signal is being handled and is null on
    // a plain call. A sender that matches none of the entries made in CreateMenu is left to the
    // tree's own handler.
    const QObject* action = sender();
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (action == m_pMoveUpAction)
    {
        MoveCurGroup(current.row() - 1);
    }
    else if (action == m_pMoveDownAction)
    {
        MoveCurGroup(current.row() + 1);
    }
    else if (action == m_pNewAction)
    {
        OnAddGroupBtnClicked();
    }
    else if (action == m_pRenameAction)
    {
        ModifyGroupName(current);
    }
    else if (action == m_pDeleteAction)
    {
        DeleteCurrentSel();
    }
    else if (action == m_pUpdateNameAction)
    {
        UpdateName(current);
    }
    else
    {
        m_pGroupTreeView->OnMenuTriggered();
    }
}

// ---- Creation by device

void CGroupResourceMgr::CreateGroupsByDevices()
{
    // Collects all checked devices here, on the GUI thread, before the worker starts, so that the
    // worker need not touch the list models. What is stored is a plugin ID with a device ID or
    // GUID and no device pointer, as a device could go in the meantime. With nothing checked, the
    // worker simply finds empty lists.
    for (const QModelIndex& row : m_pDeviceListModel->GetCheckedTransportThirdPartyDevices())
    {
        CreateGroupByTransportThirdPartyDevice(row);
    }
    for (const QModelIndex& row : m_pDeviceListModel->GetCheckedQueltDevices())
    {
        CreateGroupByQueltDevices(row);
    }
    for (const QModelIndex& row : m_pDeviceListModel->GetCheckedNorvDevices())
    {
        CreateGroupByNorvDevices(row);
    }
    for (const QModelIndex& row : m_pDeviceListModel->GetCheckedCalvorDevices())
    {
        CreateGroupByCalvorDevices(row);
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CGroupResourceMgr::WaitForDeviceToGroupFinished, this, QString::fromLatin1(kLoading),
        tr("Processing..."));
}

void CGroupResourceMgr::CreateGroupByTransportThirdPartyDevice(const QModelIndex& index)
{
    if (!index.isValid() || m_pDeviceListModel == nullptr)
    {
        return;
    }
    const unsigned int deviceID = index.data(kDeviceIDRole).toUInt();
    auto* model = m_pDeviceListModel->GetTransportThirdPartyDeviceMgrModel();
    // Looks the device up again although its row is known, both for its plugin ID and to skip a
    // device that no longer exists. The three sibling methods work the same way; the Norv one
    // searches by GUID and fills a list of its own.
    const tessel::IAbstractDevice* device = model != nullptr ? model->FindDeviceByDeviceID(deviceID) : nullptr;
    if (device != nullptr)
    {
        m_lstOtherDevices.append({device->GetPluginID(), deviceID});
    }
}

void CGroupResourceMgr::CreateGroupByQueltDevices(const QModelIndex& index)
{
    if (!index.isValid() || m_pDeviceListModel == nullptr)
    {
        return;
    }
    const unsigned int deviceID = index.data(kDeviceIDRole).toUInt();
    auto* model = m_pDeviceListModel->GetQueltAccountMgrModel();
    const tessel::IAbstractDevice* device = model != nullptr ? model->GetQueltDevice(deviceID) : nullptr;
    if (device != nullptr)
    {
        m_lstOtherDevices.append({device->GetPluginID(), deviceID});
    }
}

void CGroupResourceMgr::CreateGroupByNorvDevices(const QModelIndex& index)
{
    if (!index.isValid() || m_pDeviceListModel == nullptr)
    {
        return;
    }
    const std::string guid = index.data(kDeviceGUIDRole_).toString().toStdString();
    auto* model = m_pDeviceListModel->GetNorvDeviceMgrModel();
    const tessel::IAbstractDevice* device = model != nullptr ? model->FindDeviceByDeviceGUID(guid) : nullptr;
    if (device != nullptr)
    {
        m_lstNorvDevices.append({device->GetPluginID(), guid});
    }
}

void CGroupResourceMgr::CreateGroupByCalvorDevices(const QModelIndex& index)
{
    if (!index.isValid() || m_pDeviceListModel == nullptr)
    {
        return;
    }
    const unsigned int deviceID = index.data(kDeviceIDRole).toUInt();
    auto* model = m_pDeviceListModel->CalvorDeviceMgrModel();
    const tessel::IAbstractDevice* device = model != nullptr ? model->FindDeviceByDeviceID(deviceID) : nullptr;
    if (device != nullptr)
    {
        m_lstOtherDevices.append({device->GetPluginID(), deviceID});
    }
}

void CGroupResourceMgr::WaitForDeviceToGroupFinished()
{
    TLOG_DEBUG(kLogCategory, "group creation by device: %d other, %d maker devices", m_lstOtherDevices.size(),
               m_lstNorvDevices.size());
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    // Pairs each manager with the category its devices are imported under. The plugin ID recorded
    // for a device is compared with each in turn and the first match decides; a manager that is
    // not there is passed over, and a device without a match is left out.
    const std::pair<const tessel::IBaseAbstractDeviceManager*, tessel::Device::DeviceCategory> managers[] = {
        {plugins->GetIAbstractTransportThirdPartyDeviceManager(), kTransportDeviceCategory},
        {plugins->GetIAbstractQueltManager(), kQueltDeviceCategory},
        {plugins->GetIAbstractCalvorManager(), kCalvorCategory}};
    for (const OtherDevice& device : m_lstOtherDevices)
    {
        for (const auto& manager : managers)
        {
            if (manager.first != nullptr && manager.first->GetPluginID() == device.strPluginID)
            {
                emit SignalDeviceToGroup(device.uiDeviceID, device.strPluginID, device.strPluginID, manager.second);
                break;
            }
        }
    }
    // These devices are known by GUID, so the numeric ID is sent as kNone. They follow after the
    // others, whatever their order in the dialog.
    const tessel::IAbstractNorvDeviceManager* norv = plugins->GetIAbstractNorvDeviceManager();
    for (const NorvDevice& device : m_lstNorvDevices)
    {
        if (norv != nullptr && norv->GetPluginID() == device.strPluginID)
        {
            emit SignalDeviceToGroup(kNone, device.strDeviceGUID, device.strPluginID, kNorvCategory);
        }
    }
}

void CGroupResourceMgr::OnDeviceToGroup(tessel::ID deviceID, const tessel::StrGUID& deviceGUID,
                                        const std::string& pluginID, tessel::Device::DeviceCategory category)
{
    // No result is looked at here: success and failure reach the page as site events, in
    // OnDeviceImportGroupSucceed and OnDeviceImportGroupFailed.
    m_pGroupMgrInterface->ImportDeviceToGroup(deviceID, deviceGUID, pluginID, category, false);
}

// ---- Import results

void CGroupResourceMgr::OnDeviceImportGroupSucceed(const Vistrel::CSiteEvent& event)
{
    // Both import slots hang on the same signal and receive every site event of the model, so each
    // one first picks out its own state; an event of another kind passes through both without
    // effect.
    if (event.GetStateType() != Vistrel::CCommonSiteEvent::IMPORT_FINISHED)
    {
        return;
    }
    TLOG_DEBUG(kLogCategory, "import into a group finished: %d cameras", static_cast<int>(event.GetCameraIDs().size()));
    GetErrorInfo(event);
    CPublicClientController* facade = Facade();
    // GetErrorInfo copes without a facade, but the logs and the linkage cannot.
    // WriteDefaultLinkage uses the facade unchecked and relies on this return.
    if (facade == nullptr)
    {
        return;
    }
    if (!event.GetCreateAreaName().empty())
    {
        tessel::GroupStruct group;
        group.strGroupName = event.GetCreateAreaName();
        facade->WriteGroupManageLog(kAddGroupLog, group);
    }
    WriteDefaultLinkage(event);
}

// Logs the imported resources and gives cameras and alarm inputs their default reactions. IDs the
// facade does not know are skipped while collecting, so the later loops work on existing objects
// only. Regions are logged but get no linkage. Needs a facade, which the caller has checked.
void CGroupResourceMgr::WriteDefaultLinkage(const Vistrel::CSiteEvent& event)
{
    CPublicClientController* facade = Facade();
    std::vector<tessel::ICamera*> cameras;
    for (unsigned int cameraID : event.GetCameraIDs())
    {
        if (tessel::ICamera* camera = facade->GetICameraByID(cameraID))
        {
            cameras.push_back(camera);
            facade->WriteEncodeCameraManageLog(kImportStreamLog, camera->ToStruct());
        }
    }
    // The SetEvent calls for cameras, and later those for alarm inputs, each stand between
    // SetImportProcess(1) and SetImportProcess(2), and 0 follows once both are through. Keep new
    // SetEvent calls inside such a pair. One camera receives 19 events here: 5 with sound 2, then
    // 14 with sound 1.
    facade->SetImportProcess(1);
    for (tessel::ICamera* camera : cameras)
    {
        const unsigned int cameraID = camera->GetCameraID();
        for (int type : kLoudCameraEvents)
        {
            camera->SetEvent(static_cast<tessel::Event::EventType>(type), Linkage(2, cameraID));
        }
        for (int type : kCameraEvents)
        {
            camera->SetEvent(static_cast<tessel::Event::EventType>(type), Linkage(1, cameraID));
        }
    }
    facade->SetImportProcess(2);
    std::vector<tessel::IAlarmInput*> inputs;
    for (unsigned int inputID : event.GetAlarmInputIDs())
    {
        if (tessel::IAlarmInput* input = facade->GetIAlarmInputByID(inputID))
        {
            inputs.push_back(input);
            facade->WriteAlarmInputManageLog(kImportStreamLog, input->ToStruct());
        }
    }
    facade->SetImportProcess(1);
    for (tessel::IAlarmInput* input : inputs)
    {
        input->SetEvent(static_cast<tessel::Event::EventType>(kAlarmInputEvent), Linkage(3, kNone));
    }
    facade->SetImportProcess(2);
    facade->SetImportProcess(0);
    for (unsigned int regionID : event.GetRegionInputIDs())
    {
        if (tessel::IRegion* region = facade->GetIRegionInputByID(regionID))
        {
            facade->WriteRegionManageLog(kImportStreamLog, region->ToStruct());
        }
    }
}

void CGroupResourceMgr::OnDeviceImportGroupFailed(const Vistrel::CSiteEvent& event)
{
    if (event.GetStateType() != Vistrel::CCommonSiteEvent::IMPORT_FAILED)
    {
        return;
    }
    TLOG_DEBUG(kLogCategory, "import into a group failed");
    GetErrorInfo(event);
}

// Turns an import result into one notice and serves both import slots. The names of failed
// resources are gathered first, in the order cameras, alarm inputs, regions, controllers, and are
// cleared on either way out so that they do not show up in the next notice.
void CGroupResourceMgr::GetErrorInfo(const Vistrel::CSiteEvent& event)
{
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    CPublicClientController* facade = Facade();
    // Both start at -1 and only 0 means success, so a code that GetErrorCode leaves untouched is
    // reported as an error.
    int module = -1;
    int code = -1;
    event.GetErrorCode(module, code);
    const bool failed = event.GetStateType() == Vistrel::CCommonSiteEvent::IMPORT_FAILED;
    for (const auto& camera : event.GetFailedCameras())
    {
        m_lstFailedNames << FromNarrow(camera.strChannelName);
    }
    for (const auto& input : event.GetFailedAlarmInputs())
    {
        m_lstFailedNames << FromNarrow(input.strAlarmInputName);
    }
    for (const auto& region : event.GetFailedRegionInputs())
    {
        m_lstFailedNames << FromNarrow(region.strRegionName);
    }
    for (const auto& controller : event.GetFailedChannelControllers())
    {
        m_lstFailedNames << FromNarrow(controller.strControllerName);
    }
    // A failure event is never reported as a success, whatever its code.
    if (code != 0 || failed)
    {
        // Three cases: a failure event with code 7 gives "Import failed!" and the text for 7; a
        // finished event with code 7 gives that text alone; a failure event with code 0 gives only
        // "Import failed!". Failed names, if there are any, follow after "Failed list:", one to a
        // line.
        QString message;
        if (code != 0)
        {
            m_strImportError = facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString();
            message = failed ? tr("Import failed!") + QStringLiteral(" ") + m_strImportError : m_strImportError;
        }
        else
        {
            message = tr("Import failed!");
        }
        if (!m_lstFailedNames.isEmpty())
        {
            message += QStringLiteral(" ") + tr("Failed list:");
            for (const QString& name : m_lstFailedNames)
            {
                message += QStringLiteral("\n") + name;
            }
        }
        notices->ShowInfoAtRightBottomANDAddEvent(message, this);
        m_lstFailedNames.clear();
        return;
    }
    m_lstFailedNames.clear();
    // An import can finish without an error and still bring nothing. Only if all six lists are
    // empty is that said; a single door is enough for "Import succeed!".
    const bool nothing = event.GetCameraIDs().empty() && event.GetAlarmInputIDs().empty() &&
                         event.GetRegionInputIDs().empty() && event.GetDoorIDs().empty() &&
                         event.GetChannelControllerIDs().empty() && event.GetAlarmOutputIDs().empty();
    notices->ShowInformationAtScreenRightBottom(
        nothing ? tr("There is no resource to be imported.") : tr("Import succeed!"), this, false, false, false);
}

// ---- Name refresh

void CGroupResourceMgr::UpdateName(const QModelIndex& index)
{
    // Refreshes the names of all resources of the clicked row's kind in its group, not of one
    // device: on the camera row of group 7, all cameras of group 7. The row must therefore have a
    // parent, from which the group ID is read, and a logic model must have been set.
    if (!index.isValid() || !index.parent().isValid() || GroupID(index.parent()) == kNone || m_pLogicModel == nullptr)
    {
        return;
    }
    const unsigned int groupID = GroupID(index.parent());
    // Joins the caption for the kind with the common ending, for example "Update camera name
    // failed! Failed list:". It is handed to the update call, which returns the finished message.
    const auto heading = [](const QString& caption) { return caption + QStringLiteral(" ") + tr("Failed list:"); };
    QString message;
    switch (index.data(kNodeTypeRole).toInt())
    {
    case kCameraKind:
    {
        QVector<tessel::ICamera*> cameras;
        m_pLogicModel->GetAllCamerasByAreaID(cameras, groupID);
        message = Tessel::CResourceNameUpdate::Cameras(cameras, heading(tr("Update camera name failed!")));
        break;
    }
    case kAlarmInputKind:
    {
        QVector<tessel::IAlarmInput*> inputs;
        m_pLogicModel->GetAlarmInputsByAreaID(inputs, groupID);
        message = Tessel::CResourceNameUpdate::AlarmInputs(inputs, heading(tr("Update alarm input name failed!")));
        break;
    }
    case kRegionKind:
    {
        QVector<tessel::IRegion*> regions;
        m_pLogicModel->GetRegionInputsByAreaID(regions, groupID);
        message = Tessel::CResourceNameUpdate::Regions(regions, heading(tr("Update zone name failed!")));
        break;
    }
    case kDoorKind:
    {
        QVector<tessel::IDoor*> doors;
        m_pLogicModel->GetDoorsByAreaID(doors, groupID);
        message = Tessel::CResourceNameUpdate::Doors(doors, heading(tr("Update door name failed!")));
        break;
    }
    case kControllerKind:
    {
        QVector<tessel::IChannelController*> controllers;
        m_pLogicModel->GetChannelControllersByAreaID(controllers, groupID);
        message = Tessel::CResourceNameUpdate::ChannelControllers(
            controllers, heading(tr("Update channel controller name failed!")));
        break;
    }
    default:
        return;
    }
    // An empty message means there is nothing to report, so no notice appears then.
    if (!message.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(message,
                                                                                                             this);
    }
}
