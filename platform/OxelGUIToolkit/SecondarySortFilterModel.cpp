#include <OxelGUIToolkit/SecondarySortFilterModel.h>

namespace OxelGUIToolkit
{
CSecondarySortFilterModel::CSecondarySortFilterModel(QObject* parent) : CSortFilterModel(parent) {}

void CSecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    if (role != m_iSecondaryRole)
    {
        m_iSecondaryRole = role;
        invalidateFilter();
    }
}

int CSecondarySortFilterModel::GetSecondaryFilterRole() const
{
    return m_iSecondaryRole;
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QRegExp& regExp)
{
    m_secondaryRegExp = regExp;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& pattern)
{
    SetSecondaryFilterRegExp(QRegExp(pattern, filterCaseSensitivity(), QRegExp::RegExp));
}

QRegExp CSecondarySortFilterModel::GetSecondaryFilterRegExp() const
{
    return m_secondaryRegExp;
}

bool CSecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!CSortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
    {
        return false;
    }
    if (m_secondaryRegExp.isEmpty())
    {
        return true;
    }
    const int iColumn = filterKeyColumn() < 0 ? 0 : filterKeyColumn();
    const QModelIndex index = sourceModel()->index(sourceRow, iColumn, sourceParent);
    return m_secondaryRegExp.indexIn(index.data(m_iSecondaryRole).toString()) != -1;
}
} // namespace OxelGUIToolkit
