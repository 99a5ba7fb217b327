/*
 * Runs the group tree of the resource import page: it shows the logic model through a filter proxy
 * and turns clicks, menu choices and drops into calls on the group manager interface. The resource
 * type given to SetModel steers the rest, as it selects the proxy's filter, the ID role of the
 * member rows and the interface call of each operation. Handlers take their rows from the tree's
 * selection and reduce them to IDs or references before they change a group, since a change can
 * make the tree's rows come and go. A group just added or moved is remembered by ID and made
 * current when its row is inserted.
 */
#include "ui/resources/ImportGroupWidget.h"

#include "ui_ImportGroupWidget.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ModifyCameraDlg.h"
#include "ui/resources/ResourceMgrDetail.h"
#include "ui/resources/ResourceNameUpdate.h"
#include "ui/resources/SMSManageImages.h"
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRegExp>
#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

using namespace Tessel::ResourceMgrDetail;

namespace
{
constexpr int kNameLength = 64;
constexpr auto kAtEnd = std::numeric_limits<unsigned long>::max();
// This is the type Qt's item models give their drags by default, so a drag from an ordinary item
// view passes the tree's format checks as well as one of its own. The tree tells the two apart by
// the drag's source, not by the type.
constexpr char kMimeType[] = "application/x-qabstractitemmodeldatalist";

tessel::CGroupManager* Manager()
{
    return Tamber::CSingleton<tessel::CGroupManager>::Instance();
}

bool IsMemberRow(const QModelIndex& index)
{
    // The tree has two levels, groups at the root and their members below. False covers an invalid
    // index too, so callers that go on to treat the row as a group still need a validity check.
    return index.isValid() && index.parent().isValid();
}

// Position of the entry whose ID is id; the list's size when it is absent.
template <class Ref> std::size_t IndexOf(const std::vector<Ref>& list, unsigned int id)
{
    // A null entry matches no ID but still counts towards the position, so the result stays a true
    // index into the list.
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Ref& each) { return each && each->GetID() == id; });
    return static_cast<std::size_t>(found - list.begin());
}

// Where an item standing at `from` goes so that it ends directly before the item at `anchor`.
unsigned long PlaceBefore(std::size_t from, std::size_t anchor)
{
    // Taking the item out moves everything behind it up by one. In A B C D, putting A (0) before D
    // (3) gives 2, for B C A D; putting D (3) before B (1) gives 1, for A D B C. The list's size
    // as anchor means the end: from 0 of 4 gives 3.
    return static_cast<unsigned long>(from < anchor ? anchor - 1 : anchor);
}
} // namespace

// What the six member reorders differ in.
template <class Ref> struct CImportGroupWidget::MemberOps
{
    // The ChangeItemOrderIn... functions fill this struct by position in a braced list, so a field
    // added or moved here must be added or moved in all six of them.
    int idRole;
    // Whether the tree's model knows the member.
    std::function<bool(unsigned int)> known;
    // May give an empty reference; ChangeItemOrder leaves such a member out.
    std::function<Ref(unsigned int)> find;
    std::function<void(tessel::CGroup&, std::vector<Ref>&)> list;
    // Takes member, source group, target group and position. False means refused, with the reason
    // left in the last error, which has to be read before another call replaces it.
    std::function<bool(unsigned int, unsigned int, unsigned int, unsigned long)> move;
    std::function<std::string(const Ref&)> name;
    // Compared with the code of the last error when its module is 0. The three have the same type,
    // so a swap would compile without complaint and show the wrong text.
    int limitCode;
    int fullCode;
    int duplicateCode;
    QString limitText;
    QString fullText;
    QString duplicateText;
};

CImportGroupWidget::CImportGroupWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CImportGroupWidgetClass>())
{
    Tessel::InitSMSManageImages();
    m_pUi->setupUi(this);
    m_pGroupMgrInterface = std::make_unique<CGroupMgrInterface>();
    CGroupTreeView* view = m_pUi->m_pGroupView;
    // The tree's own delegate is the right-pixmap delegate already; it relays icon clicks as SignalClicked.
    view->header()->hide();
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->SetDragRootItemEnable(true);
    view->setAcceptDrops(true);
    view->SetMimeType(QString::fromLatin1(kMimeType));
    // This mode also turns dragging on, which CGroupTreeView checks before it starts a drag.
    // SetViewDragEnable can switch it off again later.
    view->setDragDropMode(QAbstractItemView::DragDrop);
    connect(m_pUi->m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    m_pUi->m_pModifyGroupBtn->hide();
    m_pUi->m_pRemoveGroupBtn->hide();
    qRegisterMetaType<OxelGUIToolkit::CItemDataRole>("OxelGUIToolkit::CItemDataRole");
    // Queued: the tree finishes its mouse event before a dialog opens or rows go. The row is kept as a persistent
    // index meanwhile, so a change that reaches the tree first cannot put another row under the click.
    connect(view, &CGroupTreeView::SignalClicked, this,
            [this](const QModelIndex& index, OxelGUIToolkit::CItemDataRole role)
            {
                const QPersistentModelIndex clicked(index);
                QMetaObject::invokeMethod(
                    this,
                    [this, clicked, role]
                    {
                        // A row removed in the meantime leaves the persistent index without a
                        // model, and a SetModel in between leaves it with the replaced one. Either
                        // way the click is dropped.
                        if (clicked.model() == m_pUi->m_pGroupView->model())
                        {
                            OnGroupTreeItemRightClicked(clicked, role);
                        }
                    },
                    Qt::QueuedConnection);
            });
    connect(view, &CGroupTreeView::SignalItemDoubleClicked, this, &CImportGroupWidget::OnTreeItemDoubleClicked);
    connect(view, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    view->CloseDefaultContextMenu(true);
    connect(view, &CGroupTreeView::SignalItemRightClicked, this, &CImportGroupWidget::OnTreeItemRightClicked);
    CreateMenu();
    m_pUi->m_pLocationViewWidget->SetView(view);
}

CImportGroupWidget::~CImportGroupWidget() = default;

void CImportGroupWidget::CreateMenu()
{
    m_pMenu = m_pUi->m_pGroupView->GetMenu();
    // An existing modify action shows that the menu has been filled, so a second call adds
    // nothing. If the tree gives no menu, all three actions stay null, and the code that uses them
    // checks the menu first.
    if (m_pMenu == nullptr || m_pModifyAction != nullptr)
    {
        return;
    }
    m_pMenu->addSeparator();
    m_pModifyAction =
        new QAction(QIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Edit.png")), tr("Modify"), this);
    m_pDeleteAction =
        new QAction(QIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Delete.png")), tr("Delete"), this);
    m_pUpdateNameAction = new QAction(tr("Update Camera Name"), this);
    connect(m_pModifyAction, &QAction::triggered, this, &CImportGroupWidget::OnModifyGroupBtnClicked);
    connect(m_pDeleteAction, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(m_pUpdateNameAction, &QAction::triggered, this, &CImportGroupWidget::OnMenuTriggered);
    m_pMenu->addAction(m_pModifyAction);
    m_pMenu->addAction(m_pDeleteAction);
    m_pMenu->addAction(m_pUpdateNameAction);
}

// ---- The page's operations

void CImportGroupWidget::SetModel(ResourceType type, Vistrel::CLogicModel* model)
{
    // Done before the type check, so a call that changes nothing else still clears the filter
    // text.
    m_pUi->m_pLocationViewWidget->ClearFilterText();
    // The type alone decides: when it is unchanged the model argument is not looked at, and the
    // tree keeps its proxy, its selection and its current row.
    if (type == m_eType)
    {
        return;
    }
    m_eType = type;
    switch (type)
    {
    case RESOURCE_ENCODE_CHANNEL:
        SetUpdateNameMenuAction(true, tr("Update Camera Name"));
        break;
    case RESOURCE_ALARM_INPUT:
        SetUpdateNameMenuAction(true, tr("Update Alarm Input Name"));
        break;
    case RESOURCE_ALARM_OUTPUT:
        SetUpdateNameMenuAction(true, tr("Update Alarm Output Name"));
        break;
    case RESOURCE_REGION:
        SetUpdateNameMenuAction(true, tr("Update Region Input Name"));
        break;
    case RESOURCE_DECODE_OUTPUT:
    case RESOURCE_TRANSPORT_CHANNEL:
    case RESOURCE_DOOR:
    case RESOURCE_CHANNEL_CONTROLLER:
        SetUpdateNameMenuAction(false, QString());
        break;
    default:
        break;
    }
    CGroupTreeView* view = m_pUi->m_pGroupView;
    // The proxy shown so far must not select rows of the next one.
    if (QAbstractItemModel* shown = view->model())
    {
        disconnect(shown, &QAbstractItemModel::rowsInserted, this, &CImportGroupWidget::OnRowsInserted);
    }
    m_pModel = model;
    // Each switch makes a new proxy; the one it replaces would go on following its group model for nothing.
    QAbstractItemModel* replaced = view->model();
    // The new model goes in before the old one is released, so the view is not left pointing at a
    // model about to go. Only a model parented to this widget is deleted, which covers the proxies
    // and empty models made below but not one set by someone else. deleteLater lets calls still
    // running in the old model finish.
    const auto shownModel = [this, view, replaced](QAbstractItemModel* next)
    {
        view->setModel(next);
        if (replaced != nullptr && replaced->parent() == this)
        {
            replaced->deleteLater();
        }
    };
    if (model == nullptr)
    {
        // The tree gets an empty model rather than none, so the view still has one to answer for
        // its rows. m_pModel is null in this state, and the handlers that need the logic model
        // test for that.
        shownModel(new QStandardItemModel(this));
        m_pUi->m_pAddGroupBtn->setEnabled(false);
        return;
    }
    m_pUi->m_pAddGroupBtn->setEnabled(true);
    auto* proxy = new OxelGUIToolkit::CSortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(kGroupKindRole);
    // Transport channels show the groups of kind 1, every other type those of kind 0. The anchors
    // demand the whole value, so a kind such as 10 would not pass for 1. CreateGroup and the add
    // button pass the matching flag for new groups; with the other flag a new group would not
    // appear in this tree.
    proxy->setFilterRegExp(QRegExp(type == RESOURCE_TRANSPORT_CHANNEL ? QStringLiteral("^1$") : QStringLiteral("^0$")));
    proxy->setSourceModel(model);
    shownModel(proxy);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, &CImportGroupWidget::OnRowsInserted);
    // In a tree without groups this index is invalid, and the current row is simply cleared.
    view->setCurrentIndex(proxy->index(0, 0));
}

void CImportGroupWidget::OnUpdate(bool bEnable)
{
    // SetModel writes the same state: switching to another type with a model turns the button on
    // again, so a caller that wants it off must call this afterwards.
    m_pUi->m_pAddGroupBtn->setEnabled(bEnable);
}

void CImportGroupWidget::SetTitle(const QString& title)
{
    m_pUi->m_pLabelTitle->setText(title);
}

// Finds or makes the group to import into. A group of that name and of the shown kind is reused,
// so importing twice under one name does not ask for a second group. The result is kNone for an
// empty name, without a model, or when creation is refused. Unlike the add button this leaves the
// tree's current row alone.
unsigned int CImportGroupWidget::CreateGroup(const QString& name) const
{
    if (name.isEmpty() || m_pModel == nullptr)
    {
        return kNone;
    }
    const bool otherMakers = m_eType == RESOURCE_TRANSPORT_CHANNEL;
    unsigned int groupID = kNone;
    if (m_pGroupMgrInterface->FindGroupByName(name, groupID))
    {
        // A group of the other kind is hidden here and must not take these resources; creating the name again
        // is refused and reported.
        const tessel::CGroupManager::GroupRef found = Manager()->FindGroupByID(groupID);
        if (found && found->IsThirdParty() == otherMakers)
        {
            return groupID;
        }
    }
    const Tamber::CScopedRefptr<tessel::CGroup> group = m_pGroupMgrInterface->CreateGroup(name, otherMakers, kAtEnd);
    return group ? group->GetID() : kNone;
}

QModelIndex CImportGroupWidget::CurrentGroupViewIndex() const
{
    return m_pUi->m_pGroupView->currentIndex();
}

QModelIndexList CImportGroupWidget::SelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
}

void CImportGroupWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    if (!index.isValid() || IDOf(index, kGroupIDRole) == kNone)
    {
        return;
    }
    CGroupTreeView* view = m_pUi->m_pGroupView;
    QAbstractItemModel* tree = view->model();
    if (tree == nullptr)
    {
        return;
    }
    if (index.model() == tree)
    {
        view->setCurrentIndex(index);
        return;
    }
    // The row comes from another model, so it is looked up by its group ID. Without the recursive
    // flag the search stays among the root rows, and the first hit is enough. A group that the
    // proxy filters out is not found, and the current row then stays.
    const QModelIndexList hits =
        tree->match(tree->index(0, 0), kGroupIDRole, QVariant(IDOf(index, kGroupIDRole)), 1, Qt::MatchExactly);
    if (!hits.isEmpty())
    {
        view->setCurrentIndex(hits.first());
    }
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool bExpand)
{
    m_pUi->m_pGroupView->setExpanded(index, bExpand);
}

void CImportGroupWidget::SetViewDragEnable(bool bEnable)
{
    m_pUi->m_pGroupView->SetViewDragEnable(bEnable);
}

void CImportGroupWidget::SetUpdateNameMenuAction(bool bShow, const QString& text)
{
    if (m_pMenu == nullptr || m_pUpdateNameAction == nullptr)
    {
        return;
    }
    if (bShow)
    {
        m_pUpdateNameAction->setText(text);
        // Adding an action that is already in the menu does not double it: Qt takes it out and
        // appends it again, so repeated calls with bShow are harmless and leave it last.
        m_pMenu->addAction(m_pUpdateNameAction);
    }
    else
    {
        m_pMenu->removeAction(m_pUpdateNameAction);
    }
}

// ---- Adding a group

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    // Forgets a group still waited for from an earlier add or drop, so that a cancelled dialog
    // does not leave an old ID behind to take the current row later.
    m_uiPendingGroupID = kNone;
    Tessel::CInputInfoDlg dialog(this);
    dialog.SetTitle(tr("Add Group"));
    dialog.SetValidator(new OxelGUIToolkit::CRegExpValidator(kNameLength, &dialog));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const Tamber::CScopedRefptr<tessel::CGroup> group =
        m_pGroupMgrInterface->CreateGroup(dialog.GetText(), m_eType == RESOURCE_TRANSPORT_CHANNEL, kAtEnd);
    if (group)
    {
        // The ID is known only once CreateGroup has returned. OnRowsInserted therefore reacts to a
        // row that arrives after this point; one inserted during the call would find kNone and be
        // passed over.
        m_uiPendingGroupID = group->GetID();
    }
}

void CImportGroupWidget::OnRowsInserted(const QModelIndex& miParent, int iFirst, int)
{
    // Member rows have a valid parent and are of no interest here, nor is any insertion while no
    // group is waited for.
    if (m_uiPendingGroupID == kNone || miParent.isValid())
    {
        return;
    }
    QAbstractItemModel* tree = m_pUi->m_pGroupView->model();
    const QModelIndex inserted = tree != nullptr ? tree->index(iFirst, 0) : QModelIndex();
    // Any other group's row leaves the ID in place, so the wait goes on until the right row comes.
    // After the hit the ID is cleared, and later insertions do not move the current row.
    if (IDOf(inserted, kGroupIDRole) == m_uiPendingGroupID)
    {
        m_pUi->m_pGroupView->setCurrentIndex(inserted);
        m_uiPendingGroupID = kNone;
    }
}

// ---- Menus, icons and double clicks

void CImportGroupWidget::OnTreeItemRightClicked(const QModelIndex& miIndex)
{
    // A menu that is not null means CreateMenu has made the actions, so they are used below
    // without checks of their own.
    if (!miIndex.isValid() || m_pModel == nullptr || m_pMenu == nullptr)
    {
        return;
    }
    // Renaming works on one row, the current one, so it is offered for a single selected row.
    // Deleting and the name update take the whole selection.
    m_pModifyAction->setEnabled(m_pUi->m_pGroupView->selectionModel()->selectedRows(0).size() == 1);
    if (!IsMemberRow(miIndex))
    {
        m_pUpdateNameAction->setEnabled(true);
    }
    else
    {
        switch (m_eType)
        {
        case RESOURCE_ENCODE_CHANNEL:
        case RESOURCE_TRANSPORT_CHANNEL:
        {
            const tessel::ICamera* camera = m_pModel->FindCameraByCameraID(IDOf(miIndex, kCameraIDRole));
            m_pUpdateNameAction->setEnabled(camera != nullptr && camera->GetChannelType() != 2);
            break;
        }
        case RESOURCE_ALARM_INPUT:
        {
            const tessel::IAlarmInput* input = m_pModel->FindAlarmInputByAlarmInputID(IDOf(miIndex, kAlarmInputIDRole));
            // -1 stands for an input the model does not know, so that it fails the test below and
            // switches the action off just like a type other than 0 and 1.
            const int inputType = input != nullptr ? input->GetAlarmInputType() : -1;
            m_pUpdateNameAction->setEnabled(inputType == 0 || inputType == 1);
            break;
        }
        case RESOURCE_REGION:
        case RESOURCE_DOOR:
        case RESOURCE_CHANNEL_CONTROLLER:
            m_pUpdateNameAction->setEnabled(true);
            break;
        default:
            // Alarm outputs and decode outputs keep what the last right click gave.
            break;
        }
    }
    m_pUi->m_pGroupView->OnShowMenu(QCursor::pos());
}

void CImportGroupWidget::OnGroupTreeItemRightClicked(const QModelIndex& miIndex,
                                                     OxelGUIToolkit::CItemDataRole enumItemDataRole)
{
    if (!miIndex.isValid())
    {
        return;
    }
    // Reached from a click on one of the two icons of a row, not from a right click. Both actions
    // work on the current row or the selection, so the clicked row is made current first. With no
    // modifier key held this also makes it the only selected row, and the delete icon does not
    // take other rows along.
    if (enumItemDataRole == OxelGUIToolkit::SecondRightPixmapRole)
    {
        m_pUi->m_pGroupView->setCurrentIndex(miIndex);
        OnModifyGroupBtnClicked();
    }
    else if (enumItemDataRole == OxelGUIToolkit::RightPixmapRole)
    {
        m_pUi->m_pGroupView->setCurrentIndex(miIndex);
        OnDelSelectedRows();
    }
}

void CImportGroupWidget::OnTreeItemDoubleClicked(const QModelIndex&)
{
    // The clicked row is not passed on, because the rename takes the current row. While several
    // rows are selected the double click opens nothing.
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    if (selection != nullptr && selection->selectedRows(0).size() == 1)
    {
        OnModifyGroupBtnClicked();
    }
}

bool CImportGroupWidget::HasRight()
{
    // Renaming, deleting, dropping and the name update ask this first and stop without a word of
    // their own when it is refused.
    return HasGroupRight(this, Vistrel::NO_PRIVILEGE_TELL);
}

QList<QModelIndex> CImportGroupWidget::SortedSelectedRows() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    if (selection == nullptr)
    {
        return {};
    }
    // Row, then column, then internal identity: the order of QModelIndex itself.
    QList<QModelIndex> rows = selection->selectedRows(0);
    // selectedRows promises no order, but the callers need one: dragged rows are moved one after
    // another and must keep their sequence, and SetCurrentSelItem looks below the last row and
    // above the first.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CImportGroupWidget::MemberIDRole() const
{
    switch (m_eType)
    {
    case RESOURCE_ENCODE_CHANNEL:
    case RESOURCE_TRANSPORT_CHANNEL:
        return kCameraIDRole;
    case RESOURCE_DECODE_OUTPUT:
        return 686;
    case RESOURCE_ALARM_INPUT:
        return kAlarmInputIDRole;
    case RESOURCE_ALARM_OUTPUT:
        return kAlarmOutputIDRole;
    case RESOURCE_REGION:
        return kRegionIDRole;
    case RESOURCE_DOOR:
        return kDoorIDRole;
    case RESOURCE_CHANNEL_CONTROLLER:
        return kControllerIDRole;
    default:
        // Tells callers that the rows carry no usable member ID; deletion then collects nothing
        // and the name update stops.
        return -1;
    }
}

// ---- Renaming

void CImportGroupWidget::OnModifyGroupBtnClicked()
{
    if (!HasRight())
    {
        return;
    }
    const QModelIndex current = m_pUi->m_pGroupView->currentIndex();
    // Having no current row at all also leads here; RenameWithInput then returns before it opens a
    // dialog.
    if (!IsMemberRow(current))
    {
        ModifyGroup(current);
        return;
    }
    // The kind is taken from the page's type, not from the row, which relies on the tree holding
    // members of that one type. A type without a case opens no dialog.
    switch (m_eType)
    {
    case RESOURCE_ENCODE_CHANNEL:
    case RESOURCE_TRANSPORT_CHANNEL:
        ModifyStream(current);
        break;
    case RESOURCE_ALARM_INPUT:
        ModifyAlarmInput(current);
        break;
    case RESOURCE_ALARM_OUTPUT:
        ModifyAlarmOutput(current);
        break;
    case RESOURCE_REGION:
        ModifyRegion(current);
        break;
    case RESOURCE_DOOR:
        ModifyDoor(current);
        break;
    case RESOURCE_CHANNEL_CONTROLLER:
        ModifyACSController(current);
        break;
    default:
        break;
    }
}

void CImportGroupWidget::ModifyStream(const QModelIndex& index)
{
    const unsigned int cameraID = IDOf(index, kCameraIDRole);
    if (!index.isValid() || cameraID == kNone || m_pModel == nullptr)
    {
        return;
    }
    const tessel::ICamera* shown = m_pModel->FindCameraByCameraID(cameraID);
    if (shown == nullptr)
    {
        return;
    }
    // Two lookups are needed: the tree's model confirms that it knows the camera, and the dialog
    // then gets the group manager's own reference to it.
    const tessel::CGroupManager::CameraRef camera = Manager()->FindCameraByID(shown->GetCameraID());
    if (!camera)
    {
        return;
    }
    CModifyCameraDlg dialog(camera, this);
    dialog.SetTitle(tr("Modify Camera"));
    dialog.SetName(index.data(Qt::DisplayRole).toString());
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const QString name = dialog.GetName();
    if (!name.isEmpty())
    {
        // Uses the ID read before the dialog opened, because the index may no longer be valid
        // after it closes.
        m_pGroupMgrInterface->ModifyCameraName(cameraID, name);
    }
}

// The common path of all renames but the camera's: read the ID, ask for a name of at most
// kNameLength characters, then hand both to rename. A cancelled dialog or an empty name changes
// nothing. The callback's result is not looked at, as the interface does the reporting.
template <class Rename>
void CImportGroupWidget::RenameWithInput(const QModelIndex& index, int idRole, const QString& title,
                                         const QString& text, Rename rename)
{
    // Read before the dialog runs its own event loop. Rows can move or vanish while it is open,
    // and the new name must still go to the entry the operator picked.
    const unsigned int id = IDOf(index, idRole);
    if (!index.isValid() || id == kNone)
    {
        return;
    }
    Tessel::CInputInfoDlg dialog(this);
    dialog.SetTitle(title);
    dialog.SetText(text);
    // The dialog is the validator's parent and removes it on every way out of this function.
    dialog.SetValidator(new OxelGUIToolkit::CRegExpValidator(kNameLength, &dialog));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    const QString name = dialog.GetText();
    if (!name.isEmpty())
    {
        rename(id, name);
    }
}

void CImportGroupWidget::ModifyAlarmInput(const QModelIndex& index)
{
    RenameWithInput(index, kAlarmInputIDRole, tr("Modify Alarm Input"), index.data(Qt::DisplayRole).toString(),
                    [this](unsigned int id, const QString& name)
                    { m_pGroupMgrInterface->ModifyAlarmInputName(id, name); });
}

void CImportGroupWidget::ModifyAlarmOutput(const QModelIndex& index)
{
    RenameWithInput(index, kAlarmOutputIDRole, tr("Modify Alarm Output"), index.data(Qt::DisplayRole).toString(),
                    [this](unsigned int id, const QString& name)
                    { m_pGroupMgrInterface->ModifyAlarmOutputName(id, name); });
}

void CImportGroupWidget::ModifyRegion(const QModelIndex& index)
{
    RenameWithInput(index, kRegionIDRole, tr("Modify Region"), index.data(Qt::DisplayRole).toString(),
                    [this](unsigned int id, const QString& name) { m_pGroupMgrInterface->ModifyRegionName(id, name); });
}

void CImportGroupWidget::ModifyDoor(const QModelIndex& index)
{
    RenameWithInput(index, kDoorIDRole, tr("Modify Door"), index.data(Qt::DisplayRole).toString(),
                    [this](unsigned int id, const QString& name)
                    { m_pGroupMgrInterface->ModifyACSDoorName(id, name); });
}

void CImportGroupWidget::ModifyACSController(const QModelIndex& index)
{
    RenameWithInput(index, kControllerIDRole, tr("Modify Channel Controller"), index.data(Qt::DisplayRole).toString(),
                    [this](unsigned int id, const QString& name)
                    { m_pGroupMgrInterface->ModifyChannelControllerName(id, name); });
}

void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    // The text to edit comes from the group name role, whereas the members above start from the
    // text their row displays.
    RenameWithInput(index, kGroupIDRole, tr("Modify Group"), index.data(kGroupNameRole).toString(),
                    [this](unsigned int id, const QString& name) { m_pGroupMgrInterface->ModifyGoupName(id, name); });
}

// ---- Deleting

void CImportGroupWidget::OnDelSelectedRows()
{
    if (!HasRight())
    {
        return;
    }
    const QList<QModelIndex> rows = SortedSelectedRows();
    if (m_pUi->m_pGroupView->model() == nullptr || rows.isEmpty())
    {
        return;
    }
    const int idRole = MemberIDRole();
    // Pairs of group ID and member ID, collected in full before anything is deleted. Deleting
    // removes rows, and an index taken earlier would then point to nothing or to a neighbour.
    std::vector<std::pair<unsigned int, unsigned int>> members;
    // Runs from the last row to the first, so that members further down are deleted before those
    // above them. An idRole of -1 ends the loop at once with an empty list.
    for (auto it = rows.crbegin(); it != rows.crend() && idRole != -1; ++it)
    {
        const QModelIndex& row = *it;
        if (IsMemberRow(row))
        {
            if (IDOf(row, idRole) != kNone)
            {
                members.emplace_back(IDOf(row.parent(), kGroupIDRole), IDOf(row, idRole));
            }
            continue;
        }
        const unsigned int groupID = IDOf(row, kGroupIDRole);
        const QAbstractItemModel* tree = row.model();
        // A selected group stands for all its members. They are counted in the tree's own model,
        // so members that the proxy filters out are not collected and stay in the group.
        for (int child = 0; child < tree->rowCount(row); ++child)
        {
            const unsigned int memberID = IDOf(tree->index(child, 0, row), idRole);
            if (memberID != kNone)
            {
                members.emplace_back(groupID, memberID);
            }
        }
    }
    // The first row speaks for all, as the tree keeps a multiple selection to one level. Members
    // are deleted without a question; emptying whole groups is confirmed first.
    if (IsMemberRow(rows.first()))
    {
        // Must come before the deletion, because it works out the neighbours from rows that still
        // exist.
        SetCurrentSelItem(rows);
    }
    else
    {
        // Rows may come and go while the question is open; the row is followed, not its place.
        const QPersistentModelIndex last(rows.last());
        // 1 is the answer that goes ahead. Any other leaves the members, the selection and the
        // current row as they were.
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("The operation will only delete resources in the group, the group will be kept. Are you sure want "
                   "to delete?"),
                this, QPixmap()) != 1)
        {
            return;
        }
        // The group may have been removed while the question was open; then the current row is
        // left alone and the deletion still goes on.
        if (last.isValid())
        {
            m_pUi->m_pGroupView->setCurrentIndex(last);
        }
    }
    // Each refusal is reported by the interface; the others still go.
    for (const auto& [groupID, memberID] : members)
    {
        DeleteMember(groupID, memberID);
    }
}

bool CImportGroupWidget::DeleteMember(unsigned int groupID, unsigned int memberID)
{
    // The group ID is needed beside the member ID because the member is taken out of that one
    // group. A type without a case deletes nothing and gives false.
    switch (m_eType)
    {
    case RESOURCE_ENCODE_CHANNEL:
    case RESOURCE_TRANSPORT_CHANNEL:
        return m_pGroupMgrInterface->DeleteCamera(groupID, memberID);
    case RESOURCE_ALARM_INPUT:
        return m_pGroupMgrInterface->DeleteAlarmInput(groupID, memberID);
    case RESOURCE_ALARM_OUTPUT:
        return m_pGroupMgrInterface->DeleteAlarmOutput(groupID, memberID);
    case RESOURCE_REGION:
        return m_pGroupMgrInterface->DeleteRegion(groupID, memberID);
    case RESOURCE_DOOR:
        return m_pGroupMgrInterface->DeleteACSDoor(groupID, memberID);
    case RESOURCE_CHANNEL_CONTROLLER:
        return m_pGroupMgrInterface->DeleteChannelController(groupID, memberID);
    default:
        return false;
    }
}

void CImportGroupWidget::SetCurrentSelItem(const QList<QModelIndex>& rows)
{
    QAbstractItemModel* tree = m_pUi->m_pGroupView->model();
    if (rows.isEmpty() || tree == nullptr)
    {
        return;
    }
    const QModelIndex& first = rows.first();
    const QModelIndex& last = rows.last();
    // The first that exists wins: the row below the selection, the row above it, then the group.
    // Of members 0 to 4, deleting 1 and 2 makes 3 current, deleting 3 and 4 makes 2 current, and
    // deleting all of them makes the group current.
    for (const QModelIndex& candidate : {tree->index(last.row() + 1, 0, last.parent()),
                                         tree->index(first.row() - 1, 0, first.parent()), first.parent()})
    {
        if (candidate.isValid())
        {
            m_pUi->m_pGroupView->setCurrentIndex(candidate);
            return;
        }
    }
    m_pUi->m_pGroupView->setCurrentIndex(tree->index(1, 0));
}

void CImportGroupWidget::DeleteAreaItem(const QModelIndex& index)
{
    const unsigned int groupID = IDOf(index, kGroupIDRole);
    if (groupID != kNone)
    {
        // Removes the group itself, unlike OnDelSelectedRows, which empties groups and keeps them.
        m_pGroupMgrInterface->DeleteGroup(groupID);
    }
}

// ---- Drops

void CImportGroupWidget::OnDrop(int iChild, int iParent)
{
    if (!HasRight())
    {
        return;
    }
    QAbstractItemModel* tree = m_pUi->m_pGroupView->model();
    if (tree == nullptr)
    {
        return;
    }
    // A drop below the last group gives iChild equal to the number of groups. The limit turns it
    // into a real row for the check that follows: with 4 groups, 4 becomes 3. An empty tree gives
    // row -1, hence an invalid target, and the drop ends here.
    const QModelIndex target =
        iParent == -1 ? tree->index(std::min(iChild, tree->rowCount() - 1), 0) : tree->index(iParent, 0);
    if (!target.isValid() || IDOf(target, kGroupIDRole) == kNone)
    {
        return;
    }
    // The drop signal names just the target; what was dragged is whatever is selected now.
    const QList<QModelIndex> rows = SortedSelectedRows();
    if (rows.isEmpty())
    {
        return;
    }
    if (iParent == -1)
    {
        // Gets iChild without the limit applied above, because a place past the last row is how a
        // drop at the end is recognised.
        ChangeGroupsOrder(iChild, rows);
        return;
    }
    // One source group serves all the rows, since the tree lets members be selected together only
    // under the same parent. Selected groups have no parent, so dropping them into a group ends at
    // the next check.
    const QModelIndex source = rows.first().parent();
    if (!source.isValid() || IDOf(source, kGroupIDRole) == kNone)
    {
        return;
    }
    switch (m_eType)
    {
    case RESOURCE_ENCODE_CHANNEL:
    case RESOURCE_TRANSPORT_CHANNEL:
        ChangeItemOrderInEncodeGroup(source, target, iChild, rows);
        break;
    case RESOURCE_ALARM_INPUT:
        ChangeItemOrderInAlarmInputGroup(source, target, iChild, rows);
        break;
    case RESOURCE_ALARM_OUTPUT:
        ChangeItemOrderInAlarmOutputGroup(source, target, iChild, rows);
        break;
    case RESOURCE_REGION:
        ChangeItemOrderInRegionGroup(source, target, iChild, rows);
        break;
    case RESOURCE_DOOR:
        ChangeItemOrderInDoorGroup(source, target, iChild, rows);
        break;
    case RESOURCE_CHANNEL_CONTROLLER:
        ChangeItemOrderInASCControllerGroup(source, target, iChild, rows);
        break;
    default:
        break;
    }
}

void CImportGroupWidget::ChangeGroupsOrder(int iChild, const QList<QModelIndex>& rows)
{
    tessel::CGroupManager* manager = Manager();
    QAbstractItemModel* tree = m_pUi->m_pGroupView->model();
    // Taken as references before the first move, because the moves can shift or remove the rows
    // they come from. A group the manager no longer knows is left out.
    std::vector<tessel::CGroupManager::GroupRef> dragged;
    for (const QModelIndex& row : rows)
    {
        if (tessel::CGroupManager::GroupRef group = manager->FindGroupByID(IDOf(row, kGroupIDRole)))
        {
            dragged.push_back(group);
        }
    }
    // The group that the dragged ones are to stand before, or kNone when the drop was below the
    // last row. It is kept by ID because the manager's list also holds the groups this tree
    // filters out, so a row number here is not a position there. With A, a hidden X, B and C, the
    // tree's row 2 is C, which is position 3 in the manager.
    const unsigned int anchorID = IDOf(tree->index(iChild, 0), kGroupIDRole);
    const unsigned int firstID = IDOf(rows.first(), kGroupIDRole);
    const auto placeOfFirst = [manager, firstID]
    {
        std::vector<tessel::CGroupManager::GroupRef> order;
        manager->GetAllGroups(order);
        return IndexOf(order, firstID);
    };
    // The place is compared before and after, because waiting makes sense only if the row is
    // really taken out and put back. After a drop that moved nothing the ID would stay pending and
    // could seize the current row at some later insertion.
    const std::size_t firstBefore = placeOfFirst();
    for (const tessel::CGroupManager::GroupRef& group : dragged)
    {
        // Read anew for each group, since the move before has shifted the positions. Dragging A
        // and B of A B C D to the end gives B C D A and then C D A B, so the dragged groups keep
        // their order.
        std::vector<tessel::CGroupManager::GroupRef> order;
        manager->GetAllGroups(order);
        const std::size_t from = IndexOf(order, group->GetID());
        // The group has gone since it was looked up, and the remaining moves are given up.
        if (from == order.size())
        {
            break;
        }
        // An anchor that has vanished yields the list's size as well, so the groups then go to the
        // end.
        const std::size_t anchor = anchorID == kNone ? order.size() : IndexOf(order, anchorID);
        // A refusal is reported by the interface.
        m_pGroupMgrInterface->ChangeGroupOrder(group->GetID(), static_cast<unsigned int>(PlaceBefore(from, anchor)));
    }
    m_pUi->m_pGroupView->setCurrentIndex(rows.first());
    // The tree moves a row by taking it out and putting it back on a later turn, which loses the current row:
    // the dropped group is chosen again when its row comes back, as an added group is.
    if (firstID != kNone && placeOfFirst() != firstBefore)
    {
        m_uiPendingGroupID = firstID;
    }
}

template <class Ref>
void CImportGroupWidget::ChangeItemOrder(const QModelIndex& source, const QModelIndex& target, int iChild,
                                         const QList<QModelIndex>& rows, const MemberOps<Ref>& ops)
{
    const unsigned int sourceID = IDOf(source, kGroupIDRole);
    const unsigned int targetID = IDOf(target, kGroupIDRole);
    if (!source.isValid() || !target.isValid() || sourceID == kNone || targetID == kNone || m_pModel == nullptr)
    {
        return;
    }
    std::vector<Ref> members;
    for (const QModelIndex& row : rows)
    {
        const unsigned int id = IDOf(row, ops.idRole);
        // A member must be known both to the tree's model and to the group manager. A row that
        // fails either test is skipped, and the others still move.
        if (id == kNone || !ops.known(id))
        {
            continue;
        }
        if (Ref member = ops.find(id))
        {
            members.push_back(member);
        }
    }
    if (members.empty())
    {
        return;
    }

    QString reason;
    QStringList failed;
    std::size_t duplicates = 0;
    // Sorts one refusal into the notice shown at the end. It must run straight after the failed
    // move, while the last error still belongs to that move. An error from another module is
    // neither counted nor listed here.
    const auto refused = [&](const Ref& member)
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        if (error.module != 0)
        {
            return;
        }
        if (error.code == ops.duplicateCode)
        {
            // Counted but not listed: a member the target already has is mentioned only if that
            // was the outcome for every one of them.
            ++duplicates;
            return;
        }
        if (error.code == ops.limitCode)
        {
            // One reason serves the whole list, so the last limit met decides the text. A refusal
            // with some other code still lists its name but leaves the reason as it is.
            reason = ops.limitText;
        }
        else if (error.code == ops.fullCode)
        {
            reason = ops.fullText;
        }
        failed << OxelGUIToolkit::ConvertToUnicode(ops.name(member).c_str());
    };

    QAbstractItemModel* tree = m_pUi->m_pGroupView->model();
    // Within one group the members are placed relative to an anchor member; between two groups
    // they are inserted at counted positions.
    if (sourceID == targetID)
    {
        Ref anchor;
        const QModelIndex anchorRow = tree != nullptr ? tree->index(iChild, 0, source) : QModelIndex();
        // No row at iChild means a drop below the last member, and the anchor stays empty for the
        // end of the group.
        if (anchorRow.isValid())
        {
            anchor = ops.find(IDOf(anchorRow, ops.idRole));
            if (!anchor)
            {
                // The row exists but its member cannot be found. Going on with an empty anchor
                // would send the members to the end instead of to the place of the drop.
                return;
            }
        }
        const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(sourceID);
        if (!group)
        {
            return;
        }
        for (const Ref& member : members)
        {
            // The group's list changes with each move and is therefore read every time. Dropping a
            // and b of a b c d before d puts a at 2, giving b c a d, then b at 2, giving c a b d.
            std::vector<Ref> order;
            ops.list(*group, order);
            const std::size_t from = IndexOf(order, member->GetID());
            // The member has left the group in the meantime; the ones after it are not moved
            // either.
            if (from == order.size())
            {
                break;
            }
            const std::size_t to = anchor ? IndexOf(order, anchor->GetID()) : order.size();
            if (!ops.move(member->GetID(), sourceID, sourceID, PlaceBefore(from, to)))
            {
                refused(member);
            }
        }
        if (tree != nullptr)
        {
            m_pUi->m_pGroupView->setCurrentIndex(tree->index(iChild == 0 ? 0 : iChild - 1, 0, source));
        }
    }
    else
    {
        for (std::size_t j = 0; j < members.size(); ++j)
        {
            // The offset keeps the dragged order in the target group: three members dropped at row
            // 2 are sent to 2, 3 and 4. No correction for removal is needed, as they leave a
            // different list.
            if (!ops.move(members[j]->GetID(), sourceID, targetID, static_cast<unsigned long>(iChild) + j))
            {
                refused(members[j]);
            }
        }
        if (tree != nullptr)
        {
            m_pUi->m_pGroupView->setCurrentIndex(tree->index(iChild, 0, target));
        }
    }

    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (failed.isEmpty())
    {
        // The list of members is not empty here, so a drop in which every move succeeded, with no
        // duplicates counted, does not match. If just some were already there, the rest have moved
        // and no notice appears.
        if (duplicates == members.size())
        {
            notices->ShowInformationAtScreenRightBottom(ops.duplicateText, this, false, false, false);
        }
        return;
    }
    QString message = tr("Operating failed!") + QStringLiteral(" ") + reason + QStringLiteral(" ") +
                      tr("Failed list:") + QStringLiteral("\n");
    for (const QString& name : failed)
    {
        message += name + QStringLiteral("\n");
    }
    notices->ShowInformationAtScreenRightBottom(message, this, false, false, false);
}

void CImportGroupWidget::ChangeItemOrderInEncodeGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                                      const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::CameraRef;
    // The lambdas use m_pModel without a check of their own; ChangeItemOrder returns on a null
    // model before it calls any of them. The codes stand in the order limit, full, duplicate,
    // followed by their texts in the same order.
    const MemberOps<Ref> ops{kCameraIDRole,
                             [this](unsigned int id) { return m_pModel->FindCameraByCameraID(id) != nullptr; },
                             [](unsigned int id) { return Manager()->FindCameraByID(id); },
                             [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllCameras(list); },
                             [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
                             { return m_pGroupMgrInterface->CameraMoveTo(id, from, to, position); },
                             [](const Ref& member) { return member->GetCameraName(); },
                             201,
                             212,
                             204,
                             tr("Already has maximum cameras."),
                             tr("This group has maximum cameras."),
                             tr("Camera already exists.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

void CImportGroupWidget::ChangeItemOrderInAlarmInputGroup(const QModelIndex& source, const QModelIndex& target,
                                                          int iChild, const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::AlarmInputRef;
    // As for cameras, the first lookup asks the tree's model and the second the group manager.
    // They hold different objects for the same ID, and only the manager's can be moved or found in
    // the group's list.
    const MemberOps<Ref> ops{kAlarmInputIDRole,
                             [this](unsigned int id) { return m_pModel->FindAlarmInputByAlarmInputID(id) != nullptr; },
                             [](unsigned int id) { return Manager()->FindAlarmInputNodeByID(id); },
                             [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllAlarmInputs(list, true); },
                             [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
                             { return m_pGroupMgrInterface->AlarmInputMoveTo(id, from, to, position); },
                             [](const Ref& member) { return member->GetAlarmInputName(); },
                             202,
                             213,
                             205,
                             tr("Already has maximum alarm inputs."),
                             tr("This group has maximum alarm inputs."),
                             tr("Alarm input has already existed.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

void CImportGroupWidget::ChangeItemOrderInAlarmOutputGroup(const QModelIndex& source, const QModelIndex& target,
                                                           int iChild, const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::AlarmOutputRef;
    const MemberOps<Ref> ops{kAlarmOutputIDRole,
                             [this](unsigned int id)
                             { return m_pModel->FindAlarmOutputByAlarmOutputID(id) != nullptr; },
                             [](unsigned int id) { return Manager()->FindAlarmOutputNodeByAlarmOutputID(id); },
                             [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllAlarmOutputs(list); },
                             [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
                             { return m_pGroupMgrInterface->AlarmOutputMoveTo(id, from, to, position); },
                             [](const Ref& member) { return member->GetAlarmOutputName(); },
                             224,
                             225,
                             226,
                             tr("Already has maximum alarm outputs."),
                             tr("This group has maximum alarm outputs."),
                             tr("Alarm output has already existed.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

void CImportGroupWidget::ChangeItemOrderInRegionGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                                      const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::RegionRef;
    // The codes differ from kind to kind even where the texts read alike, so a set copied for
    // another kind needs its own three numbers.
    const MemberOps<Ref> ops{kRegionIDRole,
                             [this](unsigned int id)
                             { return m_pModel->FindRegionInputByRegionInputID(id) != nullptr; },
                             [](unsigned int id) { return Manager()->FindRegionNodeByRegionID(id); },
                             [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllRegions(list); },
                             [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
                             { return m_pGroupMgrInterface->RegionNodeMoveTo(id, from, to, position); },
                             [](const Ref& member) { return member->GetRegionName(); },
                             216,
                             217,
                             218,
                             tr("Already has maximum regions."),
                             tr("This group has maximum regions."),
                             tr("Region has already existed.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

void CImportGroupWidget::ChangeItemOrderInDoorGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                                    const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::DoorRef;
    // This object lives just for the call below, which uses it at once; its lambdas may therefore
    // capture this and need no longer lifetime.
    const MemberOps<Ref> ops{kDoorIDRole,
                             [this](unsigned int id) { return m_pModel->FindDoorByDoorID(id) != nullptr; },
                             [](unsigned int id) { return Manager()->FindDoorNodeByDoorID(id); },
                             [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllDoors(list); },
                             [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
                             { return m_pGroupMgrInterface->ACSDoorNodeMoveTo(id, from, to, position); },
                             [](const Ref& member) { return member->GetDoorName(); },
                             220,
                             221,
                             222,
                             tr("Already has maximum doors."),
                             tr("This group has maximum doors."),
                             tr("Door has already existed.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

void CImportGroupWidget::ChangeItemOrderInASCControllerGroup(const QModelIndex& source, const QModelIndex& target,
                                                             int iChild, const QList<QModelIndex>& rows)
{
    using Ref = tessel::CGroupManager::ChannelControllerRef;
    const MemberOps<Ref> ops{
        kControllerIDRole,
        [this](unsigned int id) { return m_pModel->FindChannelControllerByChannelControllerID(id) != nullptr; },
        [](unsigned int id) { return Manager()->FindChannelControllerNodeByChannelControllerID(id); },
        [](tessel::CGroup& group, std::vector<Ref>& list) { group.GetAllChannelControllers(list); },
        [this](unsigned int id, unsigned int from, unsigned int to, unsigned long position)
        { return m_pGroupMgrInterface->ChannelControllerNodeMoveTo(id, from, to, position); },
        [](const Ref& member) { return member->GetChannelControllerName(); },
        224,
        225,
        226,
        tr("Already has maximum controllers."),
        tr("This group has maximum controllers."),
        tr("Controller has already existed.")};
    ChangeItemOrder(source, target, iChild, rows, ops);
}

// ---- Name update

namespace
{
// The UI model's member of each ID, null where it has none; kNone entries are left out.
template <class T, class Find> QVector<T*> Members(const std::vector<unsigned int>& ids, Find find)
{
    QVector<T*> members;
    for (unsigned int id : ids)
    {
        // Rows without an ID are dropped, while an ID the model does not know stays in the list as
        // a null pointer, so the receiver of the list has to expect null entries.
        if (id != kNone)
        {
            members.push_back(find(id));
        }
    }
    return members;
}
} // namespace

void CImportGroupWidget::OnMenuTriggered()
{
    // sender() names the action only while this runs as a slot, so a direct call from other code
    // would do nothing.
    if (sender() != m_pUpdateNameAction || !HasRight())
    {
        return;
    }
    const QList<QModelIndex> rows = SortedSelectedRows();
    const int idRole = MemberIDRole();
    // Decode outputs and transport channels have an ID role but no name update, and SetModel takes
    // the action out of the menu for them. The check keeps them out here as well.
    if (rows.isEmpty() || idRole == -1 || m_eType == RESOURCE_DECODE_OUTPUT || m_eType == RESOURCE_TRANSPORT_CHANNEL ||
        m_pModel == nullptr)
    {
        return;
    }
    std::vector<unsigned int> ids;
    for (const QModelIndex& row : rows)
    {
        if (IsMemberRow(row))
        {
            ids.push_back(IDOf(row, idRole));
            continue;
        }
        // A group stands for all the members it shows. Rows without an ID are collected too and
        // sorted out later by Members.
        for (int child = 0; child < row.model()->rowCount(row); ++child)
        {
            ids.push_back(IDOf(row.model()->index(child, 0, row), idRole));
        }
    }
    const auto heading = [](const QString& title) { return title + QStringLiteral(" ") + tr("Failed list:"); };
    // The lambdas capture this pointer by value and read through it as const, so looking up the
    // members cannot alter the tree's model.
    const Vistrel::CLogicModel* model = m_pModel;
    QString message;
    switch (m_eType)
    {
    // Each case turns the IDs into the UI model's objects and hands them over in one list with a
    // ready heading, so one notice can cover the failures of the whole selection.
    case RESOURCE_ENCODE_CHANNEL:
        message = Tessel::CResourceNameUpdate::Cameras(
            Members<tessel::ICamera>(ids, [model](unsigned int id) { return model->FindCameraByCameraID(id); }),
            heading(tr("Update camera name failed!")));
        break;
    case RESOURCE_ALARM_INPUT:
        message = Tessel::CResourceNameUpdate::AlarmInputs(
            Members<tessel::IAlarmInput>(ids,
                                         [model](unsigned int id) { return model->FindAlarmInputByAlarmInputID(id); }),
            heading(tr("Update alarm input name failed!")));
        break;
    case RESOURCE_ALARM_OUTPUT:
        message = Tessel::CResourceNameUpdate::AlarmOutputs(
            Members<tessel::IAlarmOutput>(ids, [model](unsigned int id)
                                          { return model->FindAlarmOutputByAlarmOutputID(id); }),
            heading(tr("Update AlarmOutput name failed!")));
        break;
    case RESOURCE_REGION:
        message = Tessel::CResourceNameUpdate::Regions(
            Members<tessel::IRegion>(ids,
                                     [model](unsigned int id) { return model->FindRegionInputByRegionInputID(id); }),
            heading(tr("Update region name failed!")));
        break;
    case RESOURCE_DOOR:
        message = Tessel::CResourceNameUpdate::Doors(
            Members<tessel::IDoor>(ids, [model](unsigned int id) { return model->FindDoorByDoorID(id); }),
            heading(tr("Update door name failed!")));
        break;
    case RESOURCE_CHANNEL_CONTROLLER:
        message = Tessel::CResourceNameUpdate::ChannelControllers(
            Members<tessel::IChannelController>(ids, [model](unsigned int id)
                                                { return model->FindChannelControllerByChannelControllerID(id); }),
            heading(tr("Update channel controller name failed!")));
        break;
    default:
        return;
    }
    // An empty text means there is nothing to report, and the operator gets no notice.
    if (!message.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(message,
                                                                                                             this);
    }
}
