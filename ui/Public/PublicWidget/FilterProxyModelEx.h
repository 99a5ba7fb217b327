#pragma once
// A sort-filter proxy with three filters: the page filter (rows tagged with one page name in role 356), the
// keyword filter (some column contains the keyword) and the keyword-lists filter (one list of accepted values
// per column, a value range for the compare column).

#include "ui/Public/PublicWidget/FilterKeysType.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStringList>

#include <vector>

namespace Tessel
{
class CFilterProxyModelEx : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The role of a row's page tag ("Page001" ...), in column 0.
    static constexpr int kPageTagRole = 356;

    explicit CFilterProxyModelEx(QObject* parent = nullptr);

    void SetPageFilter(QString page);
    void SetKeyWordFilter(QString keyword);
    void SetKeyWordsFilter(const std::vector<QStringList>& keywords);
    // Takes effect at the next re-run of the filter.
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(Tessel::FilterKeysType type);
    // Re-runs the active filter.
    void DoFilter();

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    enum ActiveFilter
    {
        KeyWordsFilter = 0,
        KeyWordFilter = 1,
    };

    // Sets key column and role (each set alone would re-run the filter) and re-runs it once.
    void Refilter(int column, int role);
    bool AcceptsKeyWords(int sourceRow, const QModelIndex& sourceParent) const;

    int m_iActiveFilter = KeyWordsFilter;
    QString m_strKeyword;
    QString m_strPage;
    std::vector<QStringList> m_vecKeyWords;
    unsigned int m_uiCompareCol = 0;
    Tessel::FilterKeysType m_eKeysType = FilterKeysExact;
};
} // namespace Tessel
