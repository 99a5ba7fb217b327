// The Group tab of the device management page: the table of the chosen group's resources, its title, search
// and buttons, and the buttons' actions.

#include "ui/resources/ResourceMgr.h"

#include "ui_ResourceMgr.h"

#include "controller/Plugin/IQueltCamera.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/resources/DragableTableView.h"
#include "ui/resources/GroupListModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportResourceDialog.h"
#include "ui/resources/ModifyCameraDlg.h"
#include "ui/resources/ResourceMgrDetail.h"
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/MutilColumnFilterProxyModel.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <Tamber/Singleton.h>
#include <Vistrel/AbstractLogicListModel.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QRegExp>
#include <QtWidgets/QHeaderView>

#include <set>

namespace Tessel
{
using namespace ResourceMgrDetail;

namespace
{
// The title template of a resource type; empty for a type outside the seven.
QString TitleTemplate(int type)
{
    // Types 0 and 3 are both camera types; 3 is the one set for a group whose kind is 1.
    switch (type)
    {
    case 0:
    case 3:
        return CResourceMgr::tr("Encode Channel Resources of Group %1");
    case 1:
        return CResourceMgr::tr("Alarm Input Resources of Group %1");
    case 2:
        return CResourceMgr::tr("Alarm Output Resources of Group %1");
    case 4:
        return CResourceMgr::tr("Arming Region Resources of Group %1");
    case 5:
        return CResourceMgr::tr("Door Resources of Group %1");
    case 6:
        return CResourceMgr::tr("Channel Controller Resources of Group %1");
    default:
        return QString();
    }
}

// QString::arg prints a warning when the pattern has no place marker, so an empty pattern is
// answered without calling it.
QString FillTemplate(const QString& pattern, const QString& name)
{
    return pattern.isEmpty() ? QString() : pattern.arg(name);
}

// RewriteTitleCount looks for the last opening parenthesis to replace this suffix, so the count
// has to stay at the very end of the title.
QString CountSuffix(int count)
{
    return QStringLiteral("(") + QString::number(count) + QStringLiteral(")");
}
} // namespace

// ---- Table, title, search and buttons

void CResourceMgr::OnGroupResourceItemClicked(unsigned int groupID, int nodeKind)
{
    // A sort by column 0 loses its key when another group is chosen, so the new group opens
    // without it. A sort by another column keeps its role across groups.
    if (m_pFilterProxy->sortColumn() == 0)
    {
        m_pFilterProxy->setSortRole(-1);
    }
    // Cleared before the part models change. RewriteTitleCount leaves a title without a
    // parenthesis alone, so row signals raised during the rebuild cannot write a half-built count.
    m_pUi->m_pLabelTitle->clear();
    if (groupID == kNone)
    {
        return;
    }
    m_pGroupListModel->Clear();
    OxelGUIToolkit::CCombination_Model* area = m_pLogicModel->FindAreaModelByAreaID(groupID);
    // A group that the logic model does not know ends here, with the title blank and the list
    // model cleared.
    if (area == nullptr)
    {
        return;
    }
    const QModelIndex group = m_pLogicModel->GetAreaIndexByAreaID(groupID);
    const bool transport = group.data(kGroupKindRole).toInt() == 1;
    QString pattern;
    int kind = -1;
    // The group row itself was clicked: all its parts are shown, and the resource type falls back
    // to cameras, which is also what Import then opens with.
    if (nodeKind == -1)
    {
        m_iResourceType = transport ? 3 : 0;
        pattern = tr("Resources of Group %1");
    }
    else
    {
        // Translates the folder's number into a resource type, from which the title and the node
        // kind follow. Example: folder 13 sets type 4, TitleTemplate gives the arming region title
        // and NodeKindOfType gives 14, so only region parts are added below.
        switch (nodeKind)
        {
        case 2:
            m_iResourceType = transport ? 3 : 0;
            break;
        case 4:
            m_iResourceType = 1;
            break;
        case 5:
            m_iResourceType = 2;
            break;
        case 13:
            m_iResourceType = 4;
            break;
        case 16:
            m_iResourceType = 5;
            break;
        case 18:
            m_iResourceType = 6;
            break;
        default:
            // Unknown folder: the resource type stays, the title is only the count.
            break;
        }
        // Has to list the same folders as the switch above. The type cannot reveal an unknown
        // folder, because it still holds the value of the previous choice; that value then also
        // decides the kind of the parts shown.
        const bool known =
            nodeKind == 2 || nodeKind == 4 || nodeKind == 5 || nodeKind == 13 || nodeKind == 16 || nodeKind == 18;
        pattern = known ? TitleTemplate(m_iResourceType) : QString();
        kind = NodeKindOfType(m_iResourceType);
    }
    int count = 0;
    for (QAbstractItemModel* part : area->GetAllModels())
    {
        // A part of another class gives null here. It is shown for the whole group but left out as
        // soon as a particular kind is wanted.
        const auto* list = dynamic_cast<const Vistrel::CAbstractLogicListModel*>(part);
        if (kind != -1 && (list == nullptr || list->GetNodeType() != kind))
        {
            continue;
        }
        m_pGroupListModel->AddModel(part);
        count += part->rowCount();
    }
    m_pUi->m_pLabelTitle->setText(FillTemplate(pattern, group.data(kGroupNameRole).toString()) + CountSuffix(count));
    // With no row to show, index(0, 0) is invalid and SetCurrentIndex drops it.
    SetCurrentIndex(m_pFilterProxy->index(0, 0));
}

// Modify and Configure need exactly one selected row, Delete needs at least one together with the
// right, and Import needs the right alone. Example: three doors selected by a user with the right
// leave Import and Delete on, Modify and Configure off.
void CResourceMgr::Update()
{
    CDragableTableView* table = m_pUi->m_pCameraTableView;
    const QModelIndexList rows = table->selectionModel()->selectedRows(0);
    const bool one = rows.size() == 1;
    bool modify = one;
    bool config = one;
    const bool right = HasGroupRight(this, Vistrel::NO_PRIVILEGE_SILENT);
    if (one)
    {
        // The current cell can lie in another column; the roles are read from column 0, as in the
        // other handlers.
        const QModelIndex current = table->currentIndex().sibling(table->currentIndex().row(), 0);
        switch (current.data(kNodeTypeRole).toInt())
        {
        case NODE_ALARM_INPUT:
        case NODE_ALARM_OUTPUT:
        case NODE_DOOR:
            modify = right;
            break;
        case NODE_REGION:
        {
            modify = right;
            const tessel::IRegion* region = m_pLogicModel->FindRegionInputByRegionInputID(IDOf(current, kRegionIDRole));
            if (region != nullptr)
            {
                // Regions of the Calvor plug-in get no Configure. When the region is no longer
                // found the button stays on, and OnConfigBtnClicked then returns without doing
                // anything.
                config = region->GetPluginID() != kCalvorPluginID;
            }
            break;
        }
        case NODE_CAMERA:
        {
            const tessel::ICamera* camera = m_pLogicModel->FindCameraByCameraID(IDOf(current, kCameraIDRole));
            if (camera != nullptr)
            {
                // Cameras of the transport category get no Configure, whatever the user's rights
                // are.
                config = static_cast<int>(camera->GetDeviceCategoty()) != kTransportCategory;
            }
            break;
        }
        default:
            // Cameras and channel controllers keep Modify: their handlers check the right.
            break;
        }
    }
    m_pUi->m_pBtnImport->setEnabled(right);
    m_pUi->m_pBtnModify->setEnabled(modify);
    m_pUi->m_pBtnConfig->setEnabled(config);
    m_pUi->m_pBtnDelete->setEnabled(!rows.isEmpty() && right);
    // Also when the row's element is gone: the panel must not keep the previous user's editing.
    m_pUi->m_pGroupResMgr->UpdateAfterSwitchUser(right);
}

void CResourceMgr::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    Update();
}

void CResourceMgr::OnSearchGroup(const QString& text)
{
    // As a fixed string, a typed dot or star stands for itself. Case and surrounding blanks do not
    // count.
    m_pFilterProxy->SetCoustomFilter(QRegExp(text.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    // Setting the base class's pattern makes QSortFilterProxyModel filter its rows again; being
    // empty, the pattern excludes none by itself.
    m_pFilterProxy->setFilterRegExp(QRegExp());
    SetCurrentIndex(m_pFilterProxy->index(0, 0));
}

void CResourceMgr::OnSortCameraTable(int column)
{
    // Column 1 is compared under a sort role of its own, the other columns by their displayed
    // text. This also ends the state without a sort key that role -1 stands for.
    m_pFilterProxy->setSortRole(column == 1 ? kSortIPRole : static_cast<int>(Qt::DisplayRole));
}

void CResourceMgr::OnResourceAdded()
{
    RewriteTitleCount();
}

// Cuts the title at its last opening parenthesis and appends the proxy's row count. Example: a
// title ending in "Hall (East)(5)" becomes "Hall (East)(4)" when four rows are left, so
// parentheses in the group's name survive.
void CResourceMgr::RewriteTitleCount()
{
    QString title = m_pUi->m_pLabelTitle->text();
    const int open = title.lastIndexOf(QLatin1Char('('));
    // The title is blank while another group is being loaded; writing now would show a count
    // without a name.
    if (open < 0)
    {
        return;
    }
    title.truncate(open);
    m_pUi->m_pLabelTitle->setText(title + CountSuffix(m_pFilterProxy->rowCount()));
}

// Keeps the title in step when the shown group is renamed. Only top-level rows with a group ID
// pass the first test, so changes to folders or resources below a group are ignored.
void CResourceMgr::OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    if (!topLeft.isValid() || topLeft.parent().isValid() || !topLeft.data(kGroupIDRole).isValid())
    {
        return;
    }
    bool folder = false;
    const QModelIndex chosen = CurrentGroupOfPanel(&folder);
    if (!chosen.data(kGroupIDRole).isValid() || IDOf(chosen, kGroupIDRole) != IDOf(topLeft, kGroupIDRole))
    {
        return;
    }
    // The wording depends on whether a folder or the group row is current, as in
    // OnGroupResourceItemClicked. For a folder, m_iResourceType still holds the type set by the
    // click.
    const QString pattern = folder ? TitleTemplate(m_iResourceType) : tr("Resources of Group %1");
    // The count stays: later count updates rewrite what follows the last "(".
    const QString title =
        FillTemplate(pattern, topLeft.data(kGroupNameRole).toString()) + CountSuffix(m_pFilterProxy->rowCount());
    // A change that touches neither the name nor the count ends here.
    if (title != m_pUi->m_pLabelTitle->text())
    {
        m_pUi->m_pLabelTitle->setText(title);
    }
}

void CResourceMgr::SetCurrentIndex(const QModelIndex& index) const
{
    // Setting an invalid index would clear the view's current index, so an empty table is left as
    // it is.
    if (index.isValid())
    {
        m_pUi->m_pCameraTableView->setCurrentIndex(index);
    }
}

void CResourceMgr::OnCameraTableViewCurrentChanged(const QModelIndex&, const QModelIndex&) {}

// Gives the group row for the tree's current row. It climbs a single level, so it relies on
// folders sitting directly below their group. With nothing current the result is an invalid index
// and the folder flag is false.
QModelIndex CResourceMgr::CurrentGroupOfPanel(bool* folder) const
{
    QModelIndex current = m_pUi->m_pGroupResMgr->m_pGroupTreeView->currentIndex();
    const bool inFolder = current.isValid() && current.parent().isValid();
    if (inFolder)
    {
        current = current.parent();
    }
    if (folder != nullptr)
    {
        *folder = inFolder;
    }
    return current;
}

// ---- Actions

void CResourceMgr::OnImportBtnClicked()
{
    ImportResourceToGroup();
}

void CResourceMgr::ImportResourceToGroup()
{
    // The type is passed on by a plain cast, so the dialog's enumeration has to keep the same
    // numbering from 0 to 6 that TitleTemplate uses.
    CImportResourceDialog dialog(this, static_cast<CImportResource::ResourceType>(m_iResourceType));
    const QModelIndex group = CurrentGroupOfPanel();
    // With no group chosen the dialog still opens, just without a group preset.
    if (group.isValid() && group.data(kGroupIDRole).isValid())
    {
        dialog.SetOperateGroup(IDOf(group, kGroupIDRole));
    }
    dialog.exec();
}

void CResourceMgr::OnCameraTableViewDoubleClicked(const QModelIndex&)
{
    // The double click has already made its row the current one, so the index is not needed. This
    // path does not depend on the Modify button being enabled, which is one reason why the
    // handlers check the right themselves.
    OnModifyBtnClicked();
}

void CResourceMgr::OnModifyBtnClicked()
{
    const QModelIndex current = m_pUi->m_pCameraTableView->currentIndex();
    const QModelIndex row = current.sibling(current.row(), 0);
    // With no current row the type reads as 0, which is no node kind, and nothing happens.
    switch (row.data(kNodeTypeRole).toInt())
    {
    case NODE_CAMERA:
        ModifyStream(row);
        break;
    case NODE_ALARM_INPUT:
        ModifyAlarmInput(row);
        break;
    case NODE_ALARM_OUTPUT:
        ModifyAlarmOutput(row);
        break;
    case NODE_REGION:
        ModifyRegion(row);
        break;
    case NODE_DOOR:
        ModifyDoor(row);
        break;
    case NODE_CONTROLLER:
        ModifyChannelController(row);
        break;
    default:
        break;
    }
}

void CResourceMgr::ModifyStream(const QModelIndex& index)
{
    const unsigned int cameraID = IDOf(index, kCameraIDRole);
    // The camera has to be known both to the logic model behind the table and to the group
    // manager, which supplies the object the dialog edits.
    if (cameraID == kNone || m_pLogicModel->FindCameraByCameraID(cameraID) == nullptr)
    {
        return;
    }
    // The reference is held across the dialog, because the camera may be deleted elsewhere while
    // the dialog's event loop runs.
    const Tamber::CScopedRefptr<tessel::CCamera> camera =
        Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindCameraByID(cameraID);
    if (!camera)
    {
        return;
    }
    CModifyCameraDlg dialog(camera, this);
    dialog.SetTitle(tr("Modify Camera"));
    dialog.SetName(index.data(Qt::DisplayRole).toString());
    // The right is asked for after the dialog and without a notice: a user without it can open the
    // dialog, but no new name is passed on.
    if (dialog.exec() != QDialog::Accepted || !HasGroupRight(this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        return;
    }
    // A name made of blanks alone becomes empty here and is dropped.
    const QString name = dialog.GetName().trimmed();
    if (!name.isEmpty())
    {
        m_pGroupMgrInterface->ModifyCameraName(cameraID, name);
    }
}

// Shared rename path of the five kinds other than cameras. The caller supplies the role that holds
// the ID, the dialog's title and the member function that stores the name. Here the right is
// checked first, with a notice, so the dialog does not open without it.
void CResourceMgr::ModifyByInputDialog(const QModelIndex& index, int idRole, const QString& title,
                                       bool (CGroupMgrInterface::*rename)(unsigned int, const QString&))
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // Read before the dialog opens: the index is not persistent, and rows can move or vanish while
    // the dialog's event loop runs.
    const unsigned int id = IDOf(index, idRole);
    if (id == kNone)
    {
        return;
    }
    CInputInfoDlg dialog(this);
    dialog.SetTitle(title);
    dialog.SetLabelName(tr("Name:"));
    dialog.SetText(index.data(Qt::DisplayRole).toString());
    // The dialog is the validator's parent and deletes it when this function ends.
    dialog.SetValidator(new OxelGUIToolkit::CRegExpValidator(64, &dialog));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const QString name = dialog.GetText();
    // An empty name leaves the resource as it was.
    if (!name.isEmpty())
    {
        (m_pGroupMgrInterface.get()->*rename)(id, name);
    }
}

void CResourceMgr::ModifyAlarmInput(const QModelIndex& index)
{
    // The role and the rename function have to belong to the same kind, as in the four functions
    // below; a wrong pair would rename another resource that happens to have the same number.
    ModifyByInputDialog(index, kAlarmInputIDRole, tr("Modify Alarm Input"), &CGroupMgrInterface::ModifyAlarmInputName);
}

void CResourceMgr::ModifyAlarmOutput(const QModelIndex& index)
{
    ModifyByInputDialog(index, kAlarmOutputIDRole, tr("Modify Alarm Output"),
                        &CGroupMgrInterface::ModifyAlarmOutputName);
}

void CResourceMgr::ModifyRegion(const QModelIndex& index)
{
    ModifyByInputDialog(index, kRegionIDRole, tr("Modify Region"), &CGroupMgrInterface::ModifyRegionName);
}

void CResourceMgr::ModifyDoor(const QModelIndex& index)
{
    ModifyByInputDialog(index, kDoorIDRole, tr("Modify Door"), &CGroupMgrInterface::ModifyACSDoorName);
}

void CResourceMgr::ModifyChannelController(const QModelIndex& index)
{
    ModifyByInputDialog(index, kControllerIDRole, tr("Modify Channel Controller"),
                        &CGroupMgrInterface::ModifyChannelControllerName);
}

void CResourceMgr::OnDeleteBtnClicked()
{
    // A stale button or a direct call must not delete without the right.
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    const std::vector<QPersistentModelIndex> rows =
        SortedRows(m_pUi->m_pCameraTableView->selectionModel()->selectedRows(0));
    if (rows.empty())
    {
        return;
    }
    // The row numbers are noted before anything is deleted, because the persistent indexes shift
    // or turn invalid once rows leave the table.
    std::set<int> selected;
    for (const QPersistentModelIndex& row : rows)
    {
        selected.insert(row.row());
    }
    // The set is ordered, so its first element is the topmost selected row; the early return above
    // makes sure that there is one.
    const int smallest = *selected.begin();
    // Last first: a failure notice runs the event loop, and the rows above stay where they are.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        // A row that has vanished in the meantime gives an invalid index, whose type reads as 0
        // and matches no case.
        const QModelIndex row(*it);
        switch (row.data(kNodeTypeRole).toInt())
        {
        case NODE_CAMERA:
            DeleteStream(row);
            break;
        case NODE_ALARM_INPUT:
            DeleteAlarmInput(row);
            break;
        case NODE_ALARM_OUTPUT:
            DeleteAlarmOutput(row);
            break;
        case NODE_REGION:
            DeleteRegion(row);
            break;
        case NODE_DOOR:
            DeleteDoor(row);
            break;
        case NODE_CONTROLLER:
            DeleteChannelController(row);
            break;
        default:
            break;
        }
    }
    // The rows go when the logic model learns of the deletions; the count then follows the table.
    RewriteTitleCount();
    // Collects the row numbers that were not selected, since deleted rows may still be in the
    // table at this point.
    std::vector<int> remaining;
    for (int row = 0; row < m_pFilterProxy->rowCount(); ++row)
    {
        if (selected.count(row) == 0)
        {
            remaining.push_back(row);
        }
    }
    if (!remaining.empty())
    {
        // The row above the topmost deleted one becomes current: for rows 3 and 5 that is row 2.
        // When row 0 was among them, the first unselected number is taken: with rows 0 and 1 of
        // five chosen and still present, the list starts at 2 and row 2 becomes current.
        SetCurrentIndex(m_pFilterProxy->index(smallest >= 1 ? smallest - 1 : remaining.front(), 0));
    }
}

namespace
{
// Reads the ID and passes it to the delete operation that the caller wraps in a lambda. A row
// without an ID deletes nothing.
template <class Delete> void DeleteByRole(const QModelIndex& index, int idRole, Delete remove)
{
    const unsigned int id = IDOf(index, idRole);
    if (id != kNone)
    {
        remove(id);
    }
}
} // namespace

// This and the five functions below check no right themselves; OnDeleteBtnClicked does so before
// it calls them, and another caller has to do the same.
void CResourceMgr::DeleteStream(const QModelIndex& index)
{
    DeleteByRole(index, kCameraIDRole, [this](unsigned int id) { m_pGroupMgrInterface->DeleteCamera(id); });
}

void CResourceMgr::DeleteAlarmInput(const QModelIndex& index)
{
    DeleteByRole(index, kAlarmInputIDRole, [this](unsigned int id) { m_pGroupMgrInterface->DeleteAlarmInput(id); });
}

void CResourceMgr::DeleteAlarmOutput(const QModelIndex& index)
{
    DeleteByRole(index, kAlarmOutputIDRole, [this](unsigned int id) { m_pGroupMgrInterface->DeleteAlarmOutput(id); });
}

void CResourceMgr::DeleteRegion(const QModelIndex& index)
{
    DeleteByRole(index, kRegionIDRole, [this](unsigned int id) { m_pGroupMgrInterface->DeleteRegion(id); });
}

void CResourceMgr::DeleteDoor(const QModelIndex& index)
{
    DeleteByRole(index, kDoorIDRole, [this](unsigned int id) { m_pGroupMgrInterface->DeleteACSDoor(id); });
}

void CResourceMgr::DeleteChannelController(const QModelIndex& index)
{
    DeleteByRole(index, kControllerIDRole,
                 [this](unsigned int id) { m_pGroupMgrInterface->DeleteChannelController(id); });
}

// Opens the remote configuration for a single selected row. The element is looked up by the ID
// that belongs to its kind, the right is checked with a notice, and only then does the way divide
// between cameras and the other kinds.
void CResourceMgr::OnConfigBtnClicked()
{
    const QModelIndexList rows = m_pUi->m_pCameraTableView->selectionModel()->selectedRows(0);
    CPublicClientController* facade = Facade();
    if (rows.size() != 1 || facade == nullptr)
    {
        return;
    }
    const QModelIndex row = rows.first();
    const std::string deviceGUID = row.data(kDeviceGUIDRole).toString().toStdString();
    const int kind = row.data(kNodeTypeRole).toInt();
    // The element pointer serves the checks that all kinds share. The camera is also kept under
    // its own type, because cameras alone take the extra branches at the end.
    tessel::ICamera* camera = nullptr;
    const tessel::IAbstractNorvDeviceElement* element = nullptr;
    switch (kind)
    {
    case NODE_CAMERA:
        camera = m_pLogicModel->FindCameraByCameraID(IDOf(row, kCameraIDRole));
        element = camera;
        break;
    case NODE_ALARM_INPUT:
        element = m_pLogicModel->FindAlarmInputByAlarmInputID(IDOf(row, kAlarmInputIDRole));
        break;
    case NODE_ALARM_OUTPUT:
        element = m_pLogicModel->FindAlarmOutputByAlarmOutputID(IDOf(row, kAlarmOutputIDRole));
        break;
    case NODE_REGION:
        element = m_pLogicModel->FindRegionInputByRegionInputID(IDOf(row, kRegionIDRole));
        break;
    case NODE_DOOR:
        element = m_pLogicModel->FindDoorByDoorID(IDOf(row, kDoorIDRole));
        break;
    case NODE_CONTROLLER:
        element = m_pLogicModel->FindChannelControllerByChannelControllerID(IDOf(row, kControllerIDRole));
        break;
    default:
        break;
    }
    // Covers an unknown kind as well as a resource that the logic model no longer holds.
    if (element == nullptr)
    {
        return;
    }
    if (!facade->CheckServerOperRight(kRemoteConfigRight, element->GetPluginID(), deviceGUID,
                                      element->GetDeviceCategoty(), element->GetDeviceName(), this,
                                      Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    // Not a camera: the device that the element belongs to is configured, and nothing further has
    // to be looked up.
    if (camera == nullptr)
    {
        facade->ShowRemoteConfig(element->GetDeviceGUID(), this, 0, false, false);
        return;
    }
    // Cameras of category 100 are configured through their account instead of a device GUID. They
    // do not go on to ShowRemoteConfig, even when the cast fails.
    if (static_cast<int>(camera->GetDeviceCategoty()) == kQueltCategory)
    {
        if (const auto* cloud = dynamic_cast<const tessel::IQueltCamera*>(camera))
        {
            facade->ShowQueltRemoteConfig(cloud->GetQueltAccountID(), this);
        }
        return;
    }
    // For a camera the device must still be known to the controller; otherwise no window opens.
    if (facade->GetIDeviceByGUID(camera->GetDeviceGUID()) != nullptr)
    {
        facade->ShowRemoteConfig(camera->GetDeviceGUID(), this, 0, true, false);
    }
}

// Moves the selected resources to the group they were dropped on. It ends without a move when the
// right is missing, the target is not a group or the target is the group the resources come from.
void CResourceMgr::OnDragItemFromTableList2GroupTree(int first, int second)
{
    if (!HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL) || m_pGroupListModel == nullptr || m_pLogicModel == nullptr ||
        m_pLogicModel->rowCount() == 0)
    {
        return;
    }
    const unsigned int sourceID = IDOf(CurrentGroupOfPanel(), kGroupIDRole);
    // When second is -1, first is the row, limited to the last group; otherwise second is the row.
    // Example: with four groups, 4 and -1 give row 3, so a drop below the last group lands on it,
    // while 1 and 2 give row 2.
    const int targetRow = second == -1 ? qMin(first, m_pLogicModel->rowCount() - 1) : second;
    QModelIndex target = m_pLogicModel->index(targetRow, 0);
    if (target.parent().isValid())
    {
        target = target.parent();
    }
    // An invalid target gives kNone, so it is caught by the test below.
    const unsigned int targetID = IDOf(target, kGroupIDRole);
    if (!target.isValid() || targetID == kNone || sourceID == targetID)
    {
        return;
    }
    // The group object is needed for its element counts, which go along with each move.
    const tessel::CGroupManager::GroupRef group =
        Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindGroupByID(targetID);
    if (!group)
    {
        return;
    }
    // Walked from the top down, so the resources are moved in the order shown. The persistent
    // indexes still name the right rows when moved ones leave the table.
    for (const QPersistentModelIndex& row : SortedRows(m_pUi->m_pCameraTableView->selectionModel()->selectedRows(0)))
    {
        const QModelIndex index(row);
        switch (index.data(kNodeTypeRole).toInt())
        {
        case NODE_CAMERA:
            // The count is read again for each row, so it can take in the cameras moved just
            // before.
            m_pGroupMgrInterface->CameraMoveTo(IDOf(index, kCameraIDRole), sourceID, targetID,
                                               group->GetCurrentCameraCount());
            break;
        case NODE_ALARM_INPUT:
            m_pGroupMgrInterface->AlarmInputMoveTo(IDOf(index, kAlarmInputIDRole), sourceID, targetID,
                                                   group->GetCurrentAlarmInputCount());
            break;
        case NODE_REGION:
            m_pGroupMgrInterface->RegionNodeMoveTo(IDOf(index, kRegionIDRole), sourceID, targetID,
                                                   group->GetCurrentRegionCount());
            break;
        case NODE_DOOR:
            m_pGroupMgrInterface->ACSDoorNodeMoveTo(IDOf(index, kDoorIDRole), sourceID, targetID,
                                                    group->GetCurrentDoorCount());
            break;
        case NODE_CONTROLLER:
            m_pGroupMgrInterface->ChannelControllerNodeMoveTo(IDOf(index, kControllerIDRole), sourceID, targetID,
                                                              group->GetCurrentChannelControllerCount());
            break;
        default:
            break;
        }
    }
    // The panel follows the resources to the group that now holds them.
    m_pUi->m_pGroupResMgr->SetCurrentIndex(target);
}
} // namespace Tessel
