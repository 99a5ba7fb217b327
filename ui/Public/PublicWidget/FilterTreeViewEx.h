#pragma once
// The list view of long result lists: the owner's whole model goes through a keyword proxy (keyword or
// keyword-lists filter, sort) and a page proxy (one page shown). Every filter, sort, page-size change or
// resize tags each row of the filtered, sorted list with its page and shows page 1.

#include "ui/Public/PublicWidget/FilterKeysType.h"

#include <OxelGUIToolkit/TableView.h>

#include <QtCore/QRect>
#include <QtCore/QStringList>

#include <vector>

namespace OxelGUIToolkit
{
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CFilterProxyModelEx;

class CFilterTreeViewEx : public OxelGUIToolkit::CTableView
{
    Q_OBJECT

public:
    explicit CFilterTreeViewEx(QWidget* parent = nullptr);

    // The whole list (borrowed). No paging happens here.
    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    // Columns kept hidden by SetModel and by every paging.
    void HideColumns(std::vector<unsigned int>& columns);
    // Inserts the rows at the top (the model takes them over), clears the keyword and re-pages.
    void AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items);
    void ClearAllItems();
    // Rows that pass the keyword filter, all pages.
    int TopLevelItemCount() const;
    // The filtered and sorted list of all pages.
    QAbstractItemModel* GetBackupModel();
    void SetFilterKeyWord(const QString& keyword);
    void SetFilterKeyWords(std::vector<QStringList>& keywords);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(Tessel::FilterKeysType type);
    // Shows one page (1-based).
    void SetFilterPage(int page);
    void DoPaging();
    // With the adaptive page size: as many rows per page as the view's height holds.
    void CaculateAdaptiveHight();

    // The owner sets the page size and the adaptive flag, then pages.
    void SetItemsPerPage(int items) { m_iItemsPerPage = items; }
    int GetItemsPerPage() const { return m_iItemsPerPage; }
    void SetAdaptive(bool bAdaptive) { m_bAdaptive = bAdaptive; }
    bool IsAdaptive() const { return m_bAdaptive; }
    int GetPageCount() const { return m_iPageCount; }
    int GetRowHeight() const { return m_iRowHeight; }

    // "Page" and the page number with at least three digits.
    static QString PageTag(int page);

signals:
    void SignalPageReset(int iTotalNum, int iTotalPage);
    void SignalSizeChanged();

public slots:
    void OnSortIndicatorChanged(int iIndex, Qt::SortOrder order);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyHiddenColumns();
    // Column 0 takes its contents' width; every other column grows to its header and the shown rows where they
    // need more, so that no header or cell of a log list is cut ("Remote Ope").
    void FitColumns();

    OxelGUIToolkit::CTreeViewModel* m_pSourceModel = nullptr;
    CFilterProxyModelEx* m_pPageProxy;
    CFilterProxyModelEx* m_pKeywordProxy;
    int m_iRowHeight = 0;
    int m_iItemsPerPage = 1;
    int m_iPageCount = 1;
    bool m_bAdaptive = true;
    QRect m_lastGeometry;
    int m_iSortColumn = 0;
    std::vector<unsigned int> m_vecHiddenColumns;
    bool m_bPaging = false;
};
} // namespace Tessel
