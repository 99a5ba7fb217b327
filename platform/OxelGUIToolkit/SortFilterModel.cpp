/*
 * Lets Qt's own row filter decide on a match, then keeps or inverts that answer according to the
 * mode.
 */
#include <OxelGUIToolkit/SortFilterModel.h>

namespace OxelGUIToolkit
{
CSortFilterModel::CSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool CSortFilterModel::SetFilterMode(int mode)
{
    if (mode != KeepMatching && mode != HideMatching)
    {
        return false;
    }
    if (mode != m_iFilterMode)
    {
        m_iFilterMode = mode;
        // The proxy remembers which rows it accepted, so they must be tested again under the new
        // mode.
        invalidateFilter();
    }
    return true;
}

int CSortFilterModel::GetFilterMode() const
{
    return m_iFilterMode;
}

bool CSortFilterModel::HasFilter() const
{
    return !filterRegExp().isEmpty() || !filterRegularExpression().pattern().isEmpty();
}

bool CSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // An empty pattern matches every row; without this exit HideMatching would hide them all.
    if (!HasFilter())
    {
        return true;
    }
    const bool bMatches = QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return m_iFilterMode == HideMatching ? !bMatches : bMatches;
}
} // namespace OxelGUIToolkit
