#include <Vistrel/AbstractLogicListModel.h>

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
}

CAbstractLogicListModel::CAbstractLogicListModel(QAbstractItemModel* logicModel, const QModelIndex& groupRow,
                                                 int nodeType, QObject* parent)
    : QAbstractListModel(parent), m_pLogicModel(logicModel), m_group(groupRow.sibling(groupRow.row(), 0)),
      m_iNodeType(nodeType)
{
    if (m_pLogicModel == nullptr)
    {
        return;
    }
    Rebuild();
    connect(m_pLogicModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CAbstractLogicListModel::OnRowsAboutToBeRemoved);
    connect(m_pLogicModel, &QAbstractItemModel::rowsInserted, this, &CAbstractLogicListModel::OnRowsInserted);
    connect(m_pLogicModel, &QAbstractItemModel::dataChanged, this, &CAbstractLogicListModel::OnDataChanged);
    // Rare wholesale changes (a sort, a reset, a move) are taken as a reset.
    auto begin = [this] { beginResetModel(); };
    auto end = [this]
    {
        Rebuild();
        endResetModel();
    };
    connect(m_pLogicModel, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(m_pLogicModel, &QAbstractItemModel::layoutChanged, this, end);
    connect(m_pLogicModel, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(m_pLogicModel, &QAbstractItemModel::modelReset, this, end);
    connect(m_pLogicModel, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
    connect(m_pLogicModel, &QAbstractItemModel::rowsMoved, this, end);
}

CAbstractLogicListModel::~CAbstractLogicListModel() = default;

QModelIndex CAbstractLogicListModel::MapToLogic(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_rows.size())
    {
        return QModelIndex();
    }
    return m_rows.at(index.row());
}

int CAbstractLogicListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CAbstractLogicListModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex logic = MapToLogic(index);
    return logic.isValid() ? logic.data(role) : QVariant();
}

Qt::ItemFlags CAbstractLogicListModel::flags(const QModelIndex& index) const
{
    const QModelIndex logic = MapToLogic(index);
    // A flat list takes no drops.
    return logic.isValid() ? logic.flags() & ~Qt::ItemIsDropEnabled : Qt::NoItemFlags;
}

bool CAbstractLogicListModel::Takes(const QModelIndex& logicRow) const
{
    return logicRow.isValid() && logicRow.data(kNodeTypeRole).toInt() == m_iNodeType;
}

void CAbstractLogicListModel::Rebuild()
{
    m_rows.clear();
    if (!m_group.isValid())
    {
        return;
    }
    const QModelIndex group(m_group);
    for (int row = 0; row < m_pLogicModel->rowCount(group); ++row)
    {
        const QModelIndex child = m_pLogicModel->index(row, 0, group);
        if (Takes(child))
        {
            m_rows.append(QPersistentModelIndex(child));
        }
    }
}

void CAbstractLogicListModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_group.isValid() || m_rows.isEmpty())
    {
        return;
    }
    if (!parent.isValid() && m_group.parent() == QModelIndex() && m_group.row() >= first && m_group.row() <= last)
    {
        // The group itself leaves.
        beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
        m_rows.clear();
        endRemoveRows();
        return;
    }
    if (parent != QModelIndex(m_group))
    {
        return;
    }
    // The rows of one kind lie together, so the leaving ones form one run in the list.
    int from = -1;
    int to = -1;
    for (int i = 0; i < m_rows.size(); ++i)
    {
        const int row = m_rows.at(i).row();
        if (row >= first && row <= last)
        {
            from = from < 0 ? i : from;
            to = i;
        }
    }
    for (int i = to; from >= 0 && i >= from; --i)
    {
        const int row = m_rows.at(i).row();
        if (row < first || row > last)
        {
            continue;
        }
        int begin = i;
        while (begin > from && m_rows.at(begin - 1).row() >= first && m_rows.at(begin - 1).row() <= last)
        {
            --begin;
        }
        beginRemoveRows(QModelIndex(), begin, i);
        m_rows.remove(begin, i - begin + 1);
        endRemoveRows();
        i = begin;
    }
}

void CAbstractLogicListModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!m_group.isValid() || parent != QModelIndex(m_group))
    {
        return;
    }
    QVector<QPersistentModelIndex> added;
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex child = m_pLogicModel->index(row, 0, parent);
        if (Takes(child))
        {
            added.append(QPersistentModelIndex(child));
        }
    }
    if (added.isEmpty())
    {
        return;
    }
    int at = 0;
    while (at < m_rows.size() && m_rows.at(at).row() < first)
    {
        ++at;
    }
    beginInsertRows(QModelIndex(), at, at + added.size() - 1);
    for (int i = 0; i < added.size(); ++i)
    {
        m_rows.insert(at + i, added.at(i));
    }
    endInsertRows();
}

void CAbstractLogicListModel::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                            const QVector<int>& roles)
{
    if (!m_group.isValid() || topLeft.parent() != QModelIndex(m_group) || topLeft.column() > 0)
    {
        return;
    }
    int from = -1;
    int to = -1;
    for (int i = 0; i < m_rows.size(); ++i)
    {
        const int row = m_rows.at(i).row();
        if (row >= topLeft.row() && row <= bottomRight.row())
        {
            from = from < 0 ? i : from;
            to = i;
        }
    }
    if (from >= 0)
    {
        emit dataChanged(index(from), index(to), roles);
    }
}
} // namespace Vistrel
