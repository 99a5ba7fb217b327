#pragma once
// The group tree panel of the device management page: the groups of a logic model, each with one folder per
// resource kind, in a group tree view. Choosing a group or a folder names it to the page. Creating, renaming
// and ordering groups in the panel come with the group import pages; the panel keeps only whether they would
// be allowed (UpdateAfterSwitchUser).

#include <QtCore/QModelIndex>
#include <QtWidgets/QFrame>

class CGroupTreeView;
class QStandardItem;
class QStandardItemModel;

namespace Vistrel
{
class CLogicModel;
}

class CGroupResourceMgr : public QFrame
{
    Q_OBJECT

public:
    explicit CGroupResourceMgr(QWidget* parent = nullptr);
    ~CGroupResourceMgr() override;

    // Ignored when null; the panel then lists that model's groups. Not owned.
    void SetGroupMgrModel(Vistrel::CLogicModel* model);
    // True allows dragging in the group tree and group editing, false forbids both.
    void UpdateAfterSwitchUser(bool bEditable);
    // An index of the tree's own model, or a group or folder row of any model (found by group ID and node kind);
    // an invalid index or one of a group the panel lacks is ignored.
    void SetCurrentIndex(const QModelIndex& index);

    CGroupTreeView* m_pGroupTreeView;

signals:
    // The group ID of the current row (of its group for a folder) and the folder's node kind, -1 for a group;
    // both -1 with nothing current.
    void SignalGroupResourceItemClicked(unsigned int groupID, int nodeKind);

private:
    void OnCurrentChanged(const QModelIndex& current);
    void OnGroupsInserted(const QModelIndex& parent, int first, int last);
    void OnGroupsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnGroupsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnGroupsReset();
    QStandardItem* MakeGroupRow(const QModelIndex& logicGroup) const;
    void ApplyGroupRoles(QStandardItem* item, const QModelIndex& logicGroup) const;

    Vistrel::CLogicModel* m_pLogicModel = nullptr;
    QStandardItemModel* m_pTreeModel;
};
