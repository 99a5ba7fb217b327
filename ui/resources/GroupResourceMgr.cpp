#include "ui/resources/GroupResourceMgr.h"

#include "ui/resources/GroupTreeView.h"

#include <Vistrel/LogicModel.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>

namespace
{
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kNodeTypeRole = 657;
constexpr int kGroupIDRole = 666;
constexpr int kGroupNameRole = 667;
constexpr int kGroupKindRole = 670;
constexpr int kGroupNode = 1;

struct Folder
{
    int iKind;
    const char* pszName;
};
const Folder kFolders[] = {{2, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Encode Channel")},
                           {4, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Alarm Input")},
                           {5, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Alarm Output")},
                           {13, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Arming Region")},
                           {16, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Door")},
                           {18, QT_TRANSLATE_NOOP("CGroupResourceMgr", "Channel Controller")}};

bool IsFolderKind(int kind)
{
    for (const Folder& folder : kFolders)
    {
        if (folder.iKind == kind)
        {
            return true;
        }
    }
    return false;
}
} // namespace

CGroupResourceMgr::CGroupResourceMgr(QWidget* parent)
    : QFrame(parent), m_pGroupTreeView(new CGroupTreeView(this)), m_pTreeModel(new QStandardItemModel(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGroupTreeView, 0, 0);
    m_pGroupTreeView->setHeaderHidden(true);
    m_pGroupTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGroupTreeView->setModel(m_pTreeModel);
    m_pGroupTreeView->SetViewDragEnable(false);
    connect(m_pGroupTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnCurrentChanged(current); });
}

CGroupResourceMgr::~CGroupResourceMgr() = default;

void CGroupResourceMgr::SetGroupMgrModel(Vistrel::CLogicModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    if (m_pLogicModel != nullptr)
    {
        disconnect(m_pLogicModel, nullptr, this, nullptr);
    }
    m_pLogicModel = model;
    connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupResourceMgr::OnGroupsInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CGroupResourceMgr::OnGroupsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::dataChanged, this, &CGroupResourceMgr::OnGroupsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &CGroupResourceMgr::OnGroupsReset);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CGroupResourceMgr::OnGroupsReset);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CGroupResourceMgr::OnGroupsReset);
    OnGroupsReset();
}

void CGroupResourceMgr::UpdateAfterSwitchUser(bool bEditable)
{
    m_pGroupTreeView->SetViewDragEnable(bEditable);
}

void CGroupResourceMgr::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    QModelIndex target;
    if (index.model() == m_pTreeModel)
    {
        target = index.sibling(index.row(), 0);
    }
    else
    {
        const unsigned int groupID = index.data(kGroupIDRole).toUInt();
        const int kind = index.data(kNodeTypeRole).toInt();
        for (int row = 0; row < m_pTreeModel->rowCount() && !target.isValid(); ++row)
        {
            const QModelIndex group = m_pTreeModel->index(row, 0);
            if (group.data(kGroupIDRole).toUInt() != groupID)
            {
                continue;
            }
            target = group;
            for (int child = 0; IsFolderKind(kind) && child < m_pTreeModel->rowCount(group); ++child)
            {
                const QModelIndex folder = m_pTreeModel->index(child, 0, group);
                if (folder.data(kNodeTypeRole).toInt() == kind)
                {
                    target = folder;
                }
            }
        }
    }
    if (target.isValid())
    {
        m_pGroupTreeView->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    }
}

void CGroupResourceMgr::OnCurrentChanged(const QModelIndex& current)
{
    if (!current.isValid())
    {
        emit SignalGroupResourceItemClicked(kNone, -1);
        return;
    }
    const bool folder = current.parent().isValid();
    const QModelIndex group = folder ? current.parent() : current;
    emit SignalGroupResourceItemClicked(group.data(kGroupIDRole).toUInt(),
                                        folder ? current.data(kNodeTypeRole).toInt() : -1);
}

void CGroupResourceMgr::ApplyGroupRoles(QStandardItem* item, const QModelIndex& logicGroup) const
{
    item->setData(logicGroup.data(Qt::DisplayRole), Qt::DisplayRole);
    item->setData(logicGroup.data(Qt::DecorationRole), Qt::DecorationRole);
    for (int role : {kNodeTypeRole, kGroupIDRole, kGroupNameRole, kGroupKindRole})
    {
        item->setData(logicGroup.data(role), role);
    }
    for (int row = 0; row < item->rowCount(); ++row)
    {
        item->child(row)->setData(logicGroup.data(kGroupIDRole), kGroupIDRole);
        item->child(row)->setData(logicGroup.data(kGroupNameRole), kGroupNameRole);
    }
}

QStandardItem* CGroupResourceMgr::MakeGroupRow(const QModelIndex& logicGroup) const
{
    auto* item = new QStandardItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    QList<QStandardItem*> folders;
    for (const Folder& kind : kFolders)
    {
        auto* folder = new QStandardItem(QCoreApplication::translate("CGroupResourceMgr", kind.pszName));
        folder->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        folder->setData(kind.iKind, kNodeTypeRole);
        folder->setData(logicGroup.data(Qt::DecorationRole), Qt::DecorationRole);
        folders << folder;
    }
    item->appendRows(folders);
    ApplyGroupRoles(item, logicGroup);
    return item;
}

void CGroupResourceMgr::OnGroupsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex group = m_pLogicModel->index(row, 0);
        if (group.data(kNodeTypeRole).toInt() == kGroupNode)
        {
            m_pTreeModel->insertRow(qMin(row, m_pTreeModel->rowCount()), MakeGroupRow(group));
        }
    }
}

void CGroupResourceMgr::OnGroupsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    for (int row = last; row >= first; --row)
    {
        const unsigned int groupID = m_pLogicModel->index(row, 0).data(kGroupIDRole).toUInt();
        for (int own = m_pTreeModel->rowCount() - 1; own >= 0; --own)
        {
            if (m_pTreeModel->index(own, 0).data(kGroupIDRole).toUInt() == groupID)
            {
                m_pTreeModel->removeRow(own);
            }
        }
    }
}

void CGroupResourceMgr::OnGroupsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.parent().isValid())
    {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    {
        const QModelIndex group = m_pLogicModel->index(row, 0);
        for (int own = 0; own < m_pTreeModel->rowCount(); ++own)
        {
            QStandardItem* item = m_pTreeModel->item(own);
            if (item->data(kGroupIDRole) == group.data(kGroupIDRole))
            {
                ApplyGroupRoles(item, group);
            }
        }
    }
}

void CGroupResourceMgr::OnGroupsReset()
{
    m_pTreeModel->removeRows(0, m_pTreeModel->rowCount());
    if (m_pLogicModel != nullptr && m_pLogicModel->rowCount() > 0)
    {
        OnGroupsInserted(QModelIndex(), 0, m_pLogicModel->rowCount() - 1);
    }
}
