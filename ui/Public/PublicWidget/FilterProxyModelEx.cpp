#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

#include <utility>

namespace Tessel
{
CFilterProxyModelEx::CFilterProxyModelEx(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

void CFilterProxyModelEx::Refilter(int column, int role)
{
    // Each setter re-runs the filter even with an unchanged value; a re-page of a long list runs it once.
    if (filterKeyColumn() != column)
    {
        setFilterKeyColumn(column);
    }
    if (filterRole() != role)
    {
        setFilterRole(role);
    }
    invalidateFilter();
}

void CFilterProxyModelEx::SetPageFilter(QString page)
{
    m_strPage = std::move(page);
    Refilter(0, kPageTagRole);
}

void CFilterProxyModelEx::SetKeyWordFilter(QString keyword)
{
    m_strKeyword = std::move(keyword);
    m_iActiveFilter = KeyWordFilter;
    Refilter(-1, Qt::DisplayRole);
}

void CFilterProxyModelEx::SetKeyWordsFilter(const std::vector<QStringList>& keywords)
{
    m_vecKeyWords = keywords;
    m_iActiveFilter = KeyWordsFilter;
    Refilter(-1, Qt::DisplayRole);
}

void CFilterProxyModelEx::SetCompareFilterCol(unsigned int column)
{
    m_uiCompareCol = column;
}

void CFilterProxyModelEx::SetFilterKeysType(Tessel::FilterKeysType type)
{
    m_eKeysType = type;
}

void CFilterProxyModelEx::DoFilter()
{
    if (m_iActiveFilter == KeyWordFilter)
    {
        SetKeyWordFilter(m_strKeyword);
        return;
    }
    Refilter(-1, Qt::DisplayRole);
}

bool CFilterProxyModelEx::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr)
    {
        return true;
    }
    if (filterKeyColumn() != -1)
    {
        // Rows without a tag (child rows) follow their parent.
        const QVariant tag = source->index(sourceRow, 0, sourceParent).data(kPageTagRole);
        return !tag.isValid() || tag.toString() == m_strPage;
    }
    if (m_iActiveFilter == KeyWordFilter)
    {
        if (m_strKeyword.isEmpty())
        {
            return true;
        }
        const int iColumns = source->columnCount(sourceParent);
        for (int c = 0; c < iColumns; ++c)
        {
            if (source->index(sourceRow, c, sourceParent)
                    .data(Qt::DisplayRole)
                    .toString()
                    .contains(m_strKeyword, Qt::CaseSensitive))
            {
                return true;
            }
        }
        return false;
    }
    return AcceptsKeyWords(sourceRow, sourceParent);
}

bool CFilterProxyModelEx::AcceptsKeyWords(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    for (size_t i = 0; i < m_vecKeyWords.size(); ++i)
    {
        const QStringList& keys = m_vecKeyWords[i];
        const QString text =
            source->index(sourceRow, static_cast<int>(i), sourceParent).data(Qt::DisplayRole).toString();
        const bool bCompare = i == m_uiCompareCol;
        switch (m_eKeysType)
        {
        case FilterKeysExact:
            // An empty list accepts nothing, the compare column's as well (it has no range to test).
            if (keys.isEmpty())
            {
                return false;
            }
            if (bCompare ? (text < keys.first() || keys.last() < text) : !keys.contains(text, Qt::CaseSensitive))
            {
                return false;
            }
            break;
        case FilterKeysContains:
            if (keys.isEmpty())
            {
                continue;
            }
            if (bCompare ? (text < keys.first() || keys.last() < text)
                         : !text.contains(keys.first(), Qt::CaseSensitive))
            {
                return false;
            }
            break;
        default:
            return true;
        }
    }
    return true;
}
} // namespace Tessel
