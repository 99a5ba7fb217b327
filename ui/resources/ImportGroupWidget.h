#pragma once
// The group tree of the resource import page: the groups of one kind of resource with their members, shown
// through a filter on the groups' other-makers flag. The operator picks the target group here, adds groups,
// renames, deletes and reorders groups and members and has member names read again from the devices. Every
// change goes through CGroupMgrInterface, which reports refusals and writes the logs; a new group becomes the
// current row once its row arrives.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class CGroupMgrInterface;
class QAction;
class QMenu;

namespace Ui
{
class CImportGroupWidgetClass;
}

namespace Vistrel
{
class CLogicModel;
}

class CImportGroupWidget : public QWidget
{
    Q_OBJECT

public:
    enum ResourceType
    {
        RESOURCE_NONE = 0,
        RESOURCE_ENCODE_CHANNEL = 1,
        RESOURCE_DECODE_OUTPUT = 2,
        RESOURCE_ALARM_INPUT = 3,
        RESOURCE_ALARM_OUTPUT = 4,
        RESOURCE_TRANSPORT_CHANNEL = 5,
        RESOURCE_REGION = 6,
        RESOURCE_DOOR = 7,
        RESOURCE_CHANNEL_CONTROLLER = 8,
    };

    explicit CImportGroupWidget(QWidget* parent = nullptr);
    ~CImportGroupWidget() override;

    // The model is not owned and may be null (an empty tree). The same kind again only clears the search text.
    void SetModel(ResourceType type, Vistrel::CLogicModel* model);
    void OnUpdate(bool bEnable);
    void SetTitle(const QString& title);
    // A group of that name for the current kind, created last when there is none; 0xFFFFFFFF when the name is
    // empty, no model is set, or the name belongs to a group of the other kind.
    unsigned int CreateGroup(const QString& name) const;
    QModelIndex CurrentGroupViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    // An index of the tree's model, or of another model whose row is found again by its group ID.
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    void SetExpanded(const QModelIndex& index, bool bExpand);
    void SetViewDragEnable(bool bEnable);
    void SetUpdateNameMenuAction(bool bShow, const QString& text);
    void CreateMenu();

    // Members dropped on a place of a group: the same group reorders, another group takes them in order.
    void ChangeItemOrderInEncodeGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                      const QList<QModelIndex>& rows);
    void ChangeItemOrderInAlarmInputGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                          const QList<QModelIndex>& rows);
    void ChangeItemOrderInAlarmOutputGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                           const QList<QModelIndex>& rows);
    void ChangeItemOrderInRegionGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                      const QList<QModelIndex>& rows);
    void ChangeItemOrderInDoorGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                    const QList<QModelIndex>& rows);
    void ChangeItemOrderInASCControllerGroup(const QModelIndex& source, const QModelIndex& target, int iChild,
                                             const QList<QModelIndex>& rows);

    void ModifyStream(const QModelIndex& index);
    void ModifyAlarmInput(const QModelIndex& index);
    void ModifyAlarmOutput(const QModelIndex& index);
    void ModifyRegion(const QModelIndex& index);
    void ModifyDoor(const QModelIndex& index);
    void ModifyACSController(const QModelIndex& index);
    void ModifyGroup(const QModelIndex& index);
    // Moves the current row off rows (ascending) that are about to go.
    void SetCurrentSelItem(const QList<QModelIndex>& rows);
    // Deletes the row's group with everything in it, without asking.
    void DeleteAreaItem(const QModelIndex& index);

public slots:
    void OnAddGroupBtnClicked();
    void OnDelSelectedRows();
    void OnModifyGroupBtnClicked();
    void OnTreeItemDoubleClicked(const QModelIndex& miIndex);
    void OnDrop(int iChild, int iParent);
    void OnGroupTreeItemRightClicked(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumItemDataRole);
    void OnMenuTriggered();
    void OnRowsInserted(const QModelIndex& miParent, int iFirst, int iLast);
    void OnTreeItemRightClicked(const QModelIndex& miIndex);

private:
    template <class Ref> struct MemberOps;
    template <class Ref>
    void ChangeItemOrder(const QModelIndex& source, const QModelIndex& target, int iChild,
                         const QList<QModelIndex>& rows, const MemberOps<Ref>& ops);
    void ChangeGroupsOrder(int iChild, const QList<QModelIndex>& rows);
    // Opens the name input dialog and hands a changed name to rename.
    template <class Rename>
    void RenameWithInput(const QModelIndex& index, int idRole, const QString& title, const QString& text,
                         Rename rename);
    QList<QModelIndex> SortedSelectedRows() const;
    // The member-ID role of the current kind; -1 for kinds without members.
    int MemberIDRole() const;
    bool DeleteMember(unsigned int groupID, unsigned int memberID);
    bool HasRight();

    std::unique_ptr<Ui::CImportGroupWidgetClass> m_pUi;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    QMenu* m_pMenu = nullptr;
    QAction* m_pModifyAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QAction* m_pUpdateNameAction = nullptr;
    // The import page owns the models; one may go while the tree still shows it.
    QPointer<Vistrel::CLogicModel> m_pModel;
    ResourceType m_eType = RESOURCE_NONE;
    unsigned int m_uiPendingGroupID = 0xFFFFFFFF;
};
