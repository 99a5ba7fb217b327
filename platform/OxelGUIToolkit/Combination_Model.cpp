/*
 * Shows several source models as one tree by stacking their top-level rows in the order the models
 * were added. An index of this model carries a Node as its internal pointer, which names the
 * source model and the source parent; MapToSource and MapFromSource translate with it, and the
 * read methods go through them. Connect turns the sources' change signals into this model's own,
 * which must be announced before the row counts change. The source models are not owned, but the
 * nodes are.
 */
#include <OxelGUIToolkit/Combination_Model.h>

namespace OxelGUIToolkit
{
CCombination_Model::CCombination_Model(QObject* parent) : QAbstractItemModel(parent) {}

CCombination_Model::~CCombination_Model()
{
    for (Part& part : m_parts)
    {
        disconnect(part.pModel, nullptr, this, nullptr);
        qDeleteAll(part.children);
        delete part.pTop;
    }
}

bool CCombination_Model::AddModel(QAbstractItemModel* model)
{
    // FindPart and RowOffset tell parts apart by the model pointer alone, so the same model cannot
    // be added twice.
    if (model == nullptr || model == this || FindPart(model) >= 0)
    {
        return false;
    }
    const int iRows = model->rowCount();
    // Taken before the part is appended, because rowCount() sums over m_parts. With parts of 3 and
    // 2 rows, a new model of 4 rows is announced as rows 5 to 8.
    const int iFirst = rowCount();
    // An empty model has no valid row range to announce, so it joins without a signal; rows it
    // gains later arrive through Connect.
    if (iRows > 0)
    {
        beginInsertRows(QModelIndex(), iFirst, iFirst + iRows - 1);
    }
    m_parts.append(Part{model, new Node{model, QPersistentModelIndex(), true}, {}});
    Connect(model);
    if (iRows > 0)
    {
        endInsertRows();
    }
    return true;
}

bool CCombination_Model::RemoveModel(QAbstractItemModel* model)
{
    const int iPart = FindPart(model);
    if (iPart < 0)
    {
        return false;
    }
    // Row count and offset are read while the part is still in the list; a null or unknown model
    // has already returned false above.
    const int iRows = model->rowCount();
    const int iFirst = RowOffset(model);
    if (iRows > 0)
    {
        beginRemoveRows(QModelIndex(), iFirst, iFirst + iRows - 1);
    }
    disconnect(model, nullptr, this, nullptr);
    Part part = m_parts.takeAt(iPart);
    if (iRows > 0)
    {
        endRemoveRows();
    }
    // Only now: the removal above still walks the persistent indexes of the part's rows.
    qDeleteAll(part.children);
    delete part.pTop;
    return true;
}

void CCombination_Model::RemoveAllModels()
{
    // Working from the back means that no remaining part's rows shift while the others go.
    while (!m_parts.isEmpty())
    {
        RemoveModel(m_parts.last().pModel);
    }
}

QAbstractItemModel* CCombination_Model::GetModelByProxyIndex(const QModelIndex& index) const
{
    // The internal pointer is a Node only in indexes made by this model, so foreign ones are
    // turned away before the cast.
    if (!index.isValid() || index.model() != this)
    {
        return nullptr;
    }
    return static_cast<const Node*>(index.internalPointer())->pModel;
}

void CCombination_Model::SetColumnCount(int count)
{
    // At least one column stays, because children hang under column 0 and the mapping of rows goes
    // through it.
    count = qMax(1, count);
    if (count == m_iColumnCount)
    {
        return;
    }
    beginResetModel();
    m_iColumnCount = count;
    endResetModel();
}

int CCombination_Model::GetModelCount() const
{
    return m_parts.size();
}

QList<QAbstractItemModel*> CCombination_Model::GetAllModels() const
{
    QList<QAbstractItemModel*> models;
    for (const Part& part : m_parts)
    {
        models.append(part.pModel);
    }
    return models;
}

int CCombination_Model::FindPart(const QAbstractItemModel* model) const
{
    for (int i = 0; i < m_parts.size(); ++i)
    {
        if (m_parts.at(i).pModel == model)
        {
            return i;
        }
    }
    return -1;
}

// Number of combined rows ahead of the model's first row: with parts of 3, 2 and 4 rows the third
// starts at 5. For a model that is not in the list the result is the total row count.
int CCombination_Model::RowOffset(const QAbstractItemModel* model) const
{
    int iOffset = 0;
    for (const Part& part : m_parts)
    {
        if (part.pModel == model)
        {
            break;
        }
        iOffset += part.pModel->rowCount();
    }
    return iOffset;
}

// Gives the node shared by all children of one source parent, creating it on first use. Returning
// the same pointer each time matters, since Qt compares internal pointers when it compares
// indexes. Nodes are allocated singly, so handed-out indexes stay good when m_parts moves its
// elements.
CCombination_Model::Node* CCombination_Model::NodeFor(const QAbstractItemModel* model,
                                                      const QModelIndex& sourceParent) const
{
    const int iPart = FindPart(model);
    if (iPart < 0)
    {
        return nullptr;
    }
    Part& part = m_parts[iPart];
    if (!sourceParent.isValid())
    {
        return part.pTop;
    }
    // Normalised to column 0 so that any cell of the parent row leads to one node; the persistent
    // key follows the row when the source moves it.
    const QPersistentModelIndex key(sourceParent.sibling(sourceParent.row(), 0));
    Node*& pNode = part.children[key];
    if (pNode == nullptr)
    {
        pNode = new Node{part.pModel, key, false};
    }
    return pNode;
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
    {
        return QModelIndex();
    }
    const Node* pNode = static_cast<const Node*>(index.internalPointer());
    // Only top-level rows are shifted: with an offset of 5, combined row 7 is source row 2. Nested
    // rows have the same number on both sides.
    const int iRow = pNode->bTop ? index.row() - RowOffset(pNode->pModel) : index.row();
    const QModelIndex sourceParent = pNode->bTop ? QModelIndex() : QModelIndex(pNode->sourceParent);
    // The source parent row is gone. Going on with an invalid parent would wrongly address a
    // top-level row of the source.
    if (!pNode->bTop && !sourceParent.isValid())
    {
        return QModelIndex();
    }
    return pNode->pModel->index(iRow, index.column(), sourceParent);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    // Source columns past m_iColumnCount are not shown and so have no index here.
    if (!sourceIndex.isValid() || sourceIndex.column() >= m_iColumnCount)
    {
        return QModelIndex();
    }
    const QAbstractItemModel* pModel = sourceIndex.model();
    Node* pNode = NodeFor(pModel, sourceIndex.parent());
    if (pNode == nullptr)
    {
        return QModelIndex();
    }
    const int iRow = pNode->bTop ? sourceIndex.row() + RowOffset(pModel) : sourceIndex.row();
    return createIndex(iRow, sourceIndex.column(), pNode);
}

QModelIndex CCombination_Model::MapParentFromSource(const QAbstractItemModel*, const QModelIndex& sourceParent) const
{
    // Parents are given at column 0, the only column for which rowCount() reports children.
    return sourceParent.isValid() ? MapFromSource(sourceParent.sibling(sourceParent.row(), 0)) : QModelIndex();
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
    {
        return QModelIndex();
    }
    if (!parent.isValid())
    {
        int iOffset = 0;
        // Finds the part whose range holds the row: with 3, 2 and 4 rows, row 4 falls in the
        // second, since 4 < 3 + 2. The index keeps the combined row 4, and MapToSource subtracts
        // the offset later.
        for (const Part& part : m_parts)
        {
            const int iRows = part.pModel->rowCount();
            if (row < iOffset + iRows)
            {
                return createIndex(row, column, part.pTop);
            }
            iOffset += iRows;
        }
        return QModelIndex();
    }
    const QModelIndex sourceParent = MapToSource(parent);
    // If the parent no longer maps, sourceParent has a null model, NodeFor finds no part and the
    // result is an invalid index.
    Node* pNode = NodeFor(sourceParent.model(), sourceParent);
    return pNode != nullptr ? createIndex(row, column, pNode) : QModelIndex();
}

QModelIndex CCombination_Model::parent(const QModelIndex& child) const
{
    if (!child.isValid())
    {
        return QModelIndex();
    }
    const Node* pNode = static_cast<const Node*>(child.internalPointer());
    // The stored source parent is at column 0, so the parent returned here is too, matching what
    // index() accepts as a parent.
    return pNode->bTop ? QModelIndex() : MapFromSource(pNode->sourceParent);
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        int iRows = 0;
        for (const Part& part : m_parts)
        {
            iRows += part.pModel->rowCount();
        }
        return iRows;
    }
    if (parent.column() != 0)
    {
        return 0;
    }
    const QModelIndex sourceParent = MapToSource(parent);
    return sourceParent.isValid() ? sourceParent.model()->rowCount(sourceParent) : 0;
}

int CCombination_Model::columnCount(const QModelIndex& parent) const
{
    // The same width holds at every level, whatever number of columns the sources have.
    return parent.isValid() && parent.column() != 0 ? 0 : m_iColumnCount;
}

bool CCombination_Model::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        return rowCount() > 0;
    }
    if (parent.column() != 0)
    {
        return false;
    }
    const QModelIndex sourceParent = MapToSource(parent);
    // Asks the source instead of counting rows, so a source with its own hasChildren() keeps its
    // answer.
    return sourceParent.isValid() && sourceParent.model()->hasChildren(sourceParent);
}

QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    int iSourceColumn = 0;
    int iSourceRole = 0;
    if (index.isValid() && FindMapping(index.column(), role, iSourceColumn, iSourceRole))
    {
        // A redirected cell is reached through column 0 of its row, because the shown column may
        // not exist in the source, in which case mapping the index itself would give nothing.
        const QModelIndex first = MapToSource(index.sibling(index.row(), 0));
        const QModelIndex mapped = first.isValid() ? first.sibling(first.row(), iSourceColumn) : QModelIndex();
        return mapped.isValid() ? mapped.data(iSourceRole) : QVariant();
    }
    const QModelIndex sourceIndex = MapToSource(index);
    return sourceIndex.isValid() ? sourceIndex.data(role) : QVariant();
}

bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex sourceIndex = MapToSource(index);
    // The part model's dataChanged reaches the views through this model.
    return sourceIndex.isValid() &&
           const_cast<QAbstractItemModel*>(sourceIndex.model())->setData(sourceIndex, value, role);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    const QModelIndex sourceIndex = MapToSource(index);
    // A column the source lacks can still show redirected data, so it stays enabled and
    // selectable.
    return sourceIndex.isValid() ? sourceIndex.flags() : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A value set on this model wins, role by role; other roles of a horizontal section fall back
    // to the first part's header. Vertical sections without a stored value get an empty QVariant,
    // not Qt's default row numbers.
    const auto found = m_headers.constFind(qMakePair(int(orientation), section));
    if (found != m_headers.constEnd() && found->contains(role))
    {
        return found->value(role);
    }
    if (orientation == Qt::Horizontal && !m_parts.isEmpty() && section >= 0 && section < m_iColumnCount)
    {
        return m_parts.first().pModel->headerData(section, orientation, role);
    }
    return QVariant();
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The section must exist at the time of the call, so SetColumnCount has to come before the
    // headers of added columns: with one column, section 1 is refused.
    const int iCount = orientation == Qt::Horizontal ? m_iColumnCount : rowCount();
    if (section < 0 || section >= iCount)
    {
        return false;
    }
    m_headers[qMakePair(int(orientation), section)][role] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CCombination_Model::Connect(QAbstractItemModel* model)
{
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, model](const QModelIndex& parent, int first, int last)
            {
                // Computed before the source changes, while offset and parent still describe the
                // old state. For a model at offset 5, new top-level rows 0 to 1 are announced as 5
                // to 6; nested rows keep their numbers.
                const int iOffset = parent.isValid() ? 0 : RowOffset(model);
                beginInsertRows(MapParentFromSource(model, parent), first + iOffset, last + iOffset);
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this]() { endInsertRows(); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, model](const QModelIndex& parent, int first, int last)
            {
                const int iOffset = parent.isValid() ? 0 : RowOffset(model);
                beginRemoveRows(MapParentFromSource(model, parent), first + iOffset, last + iOffset);
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this, model]()
            {
                // Nodes are pruned only after this, since persistent indexes below the removed
                // rows point to them until the removal is complete.
                endRemoveRows();
                const int iPart = FindPart(model);
                if (iPart >= 0)
                {
                    PruneNodes(m_parts[iPart]);
                }
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
            {
                // Clipped to the shown columns, as MapFromSource gives no index beyond them: with
                // 2 columns, a change of source columns 0 to 4 goes out as 0 to 1.
                const int iLast = qMin(bottomRight.column(), m_iColumnCount - 1);
                if (topLeft.column() > iLast)
                {
                    return;
                }
                emit dataChanged(MapFromSource(topLeft), MapFromSource(bottomRight.sibling(bottomRight.row(), iLast)),
                                 roles);
            });
    // Moves and column changes are passed on as layout changes. A source's columns do not alter
    // the column count here, but persistent indexes still have to be carried over.
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &CCombination_Model::OnLayoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CCombination_Model::OnLayoutChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &CCombination_Model::OnLayoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CCombination_Model::OnLayoutChanged);
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, &CCombination_Model::OnLayoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::columnsInserted, this, &CCombination_Model::OnLayoutChanged);
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, &CCombination_Model::OnLayoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &CCombination_Model::OnLayoutChanged);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this,
            [this, model]()
            {
                const int iPart = FindPart(model);
                if (iPart >= 0)
                {
                    // A source reset invalidates the persistent parents these nodes are keyed by.
                    // The top node has no source parent and is kept for the rows that follow.
                    qDeleteAll(m_parts[iPart].children);
                    m_parts[iPart].children.clear();
                }
                endResetModel();
            });
    connect(model, &QObject::destroyed, this, &CCombination_Model::OnModelDestroyed);
}

void CCombination_Model::PruneNodes(Part& part)
{
    for (auto it = part.children.begin(); it != part.children.end();)
    {
        // A key turns invalid when its source row is removed. Nodes with a valid key must stay,
        // because indexes held by views may point to them.
        if (!it.key().isValid())
        {
            delete it.value();
            it = part.children.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CCombination_Model::OnLayoutAboutToBeChanged()
{
    // Emitted before the list is read, because listeners may create persistent indexes in response
    // and those must be saved too.
    emit layoutAboutToBeChanged();
    m_layoutIndexes.clear();
    m_layoutSources.clear();
    for (const QModelIndex& index : persistentIndexList())
    {
        m_layoutIndexes.append(index);
        // The source row is remembered through its column 0 and the shown column separately, since
        // the shown column may have no source cell. The persistent source index then follows the
        // row through the change.
        const QModelIndex first = QModelIndex(index).sibling(index.row(), 0);
        m_layoutSources.append(qMakePair(QPersistentModelIndex(MapToSource(first)), index.column()));
    }
}

void CCombination_Model::OnLayoutChanged()
{
    QModelIndexList from;
    QModelIndexList to;
    for (int i = 0; i < m_layoutIndexes.size(); ++i)
    {
        from.append(m_layoutIndexes.at(i));
        // Looks up where the saved source row is now. A row that moved from 0 to 2 in a part at
        // offset 3 takes its index from row 3 to row 5, in the same column; a row that vanished
        // yields an invalid index.
        const QModelIndex moved = MapFromSource(m_layoutSources.at(i).first);
        to.append(moved.isValid() ? moved.sibling(moved.row(), m_layoutSources.at(i).second) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    m_layoutIndexes.clear();
    m_layoutSources.clear();
    // Comes after the persistent indexes have been moved off the old nodes, and before listeners
    // hear of the new layout.
    for (Part& part : m_parts)
    {
        PruneNodes(part);
    }
    emit layoutChanged();
}

void CCombination_Model::OnModelDestroyed(QObject* model)
{
    // Only the QObject is left of the model: it is compared, never cast down.
    int iPart = -1;
    for (int i = 0; i < m_parts.size() && iPart < 0; ++i)
    {
        if (static_cast<QObject*>(m_parts.at(i).pModel) == model)
        {
            iPart = i;
        }
    }
    if (iPart < 0)
    {
        return;
    }
    // A reset stands in for a row removal, because the dying model can no longer be asked for its
    // row count. The part must leave the list before endResetModel(), after which views call
    // rowCount() and so each listed model.
    beginResetModel();
    Part part = m_parts.takeAt(iPart);
    qDeleteAll(part.children);
    delete part.pTop;
    endResetModel();
}
} // namespace OxelGUIToolkit
