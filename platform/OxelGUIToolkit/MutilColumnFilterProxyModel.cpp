#include <OxelGUIToolkit/MutilColumnFilterProxyModel.h>

namespace OxelGUIToolkit
{
CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp& filter)
{
    m_customFilter = filter;
    invalidateFilter();
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
    {
        return false;
    }
    if (m_customFilter.isEmpty())
    {
        return true;
    }
    const QAbstractItemModel* source = sourceModel();
    for (int column = 0; column < source->columnCount(sourceParent); ++column)
    {
        const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        if (text.contains(m_customFilter))
        {
            return true;
        }
    }
    return false;
}
} // namespace OxelGUIToolkit
