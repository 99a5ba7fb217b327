#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr int kPictureCellRole = 676;
constexpr int kPicturePathRole = 792;
constexpr int kPictureRole = 436;
// The frame and margins the view keeps around its rows.
constexpr int kViewBorder = 4;
} // namespace

CFilterTreeViewEx::CFilterTreeViewEx(QWidget* parent)
    : CTableView(parent), m_pPageProxy(new CFilterProxyModelEx(this)), m_pKeywordProxy(new CFilterProxyModelEx(this))
{
    // One row of a throw-away model gives the height every row has.
    QStandardItemModel probe;
    probe.appendRow(new QStandardItem(QStringLiteral("test")));
    setModel(&probe);
    m_iRowHeight = sizeHintForRow(0);
    setModel(nullptr);
    if (m_iRowHeight < 1)
    {
        m_iRowHeight = fontMetrics().height() + 2;
    }
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &CFilterTreeViewEx::OnSortIndicatorChanged);
}

QString CFilterTreeViewEx::PageTag(int page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

void CFilterTreeViewEx::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pSourceModel = model;
    m_pKeywordProxy->setSourceModel(model);
    m_pPageProxy->setSourceModel(m_pKeywordProxy);
    setModel(m_pPageProxy);
    FitColumns();
    ApplyHiddenColumns();
}

void CFilterTreeViewEx::FitColumns()
{
    resizeColumnToContents(0);
    for (int column = 1; column < header()->count(); ++column)
    {
        setColumnWidth(column,
                       std::max({columnWidth(column), header()->sectionSizeHint(column), sizeHintForColumn(column)}));
    }
}

void CFilterTreeViewEx::ApplyHiddenColumns()
{
    for (unsigned int column : m_vecHiddenColumns)
    {
        setColumnHidden(static_cast<int>(column), true);
    }
}

void CFilterTreeViewEx::HideColumns(std::vector<unsigned int>& columns)
{
    m_vecHiddenColumns = columns;
}

void CFilterTreeViewEx::AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items)
{
    if (m_pSourceModel == nullptr || items.isEmpty())
    {
        return;
    }
    for (OxelGUIToolkit::CTreeViewItem* item : items)
    {
        const int iColumns = item->ColumnCount();
        for (int c = 0; c < iColumns; ++c)
        {
            if (item->GetData(c, kPictureCellRole).isValid())
            {
                // A path that does not load gives an empty picture.
                item->SetData(c, QPixmap(item->GetData(c, kPicturePathRole).toString()), kPictureRole);
            }
        }
    }
    m_pSourceModel->InsertTopLevelItems(0, items);
    m_pKeywordProxy->SetKeyWordFilter(QString());
    if (m_iSortColumn == -1)
    {
        m_iSortColumn = 0;
        DoPaging();
    }
    DoPaging();
}

void CFilterTreeViewEx::ClearAllItems()
{
    if (m_pSourceModel != nullptr)
    {
        m_pSourceModel->removeRows(0, m_pSourceModel->rowCount());
    }
}

int CFilterTreeViewEx::TopLevelItemCount() const
{
    return m_pKeywordProxy->rowCount();
}

QAbstractItemModel* CFilterTreeViewEx::GetBackupModel()
{
    return m_pKeywordProxy;
}

void CFilterTreeViewEx::SetFilterKeyWord(const QString& keyword)
{
    m_pKeywordProxy->SetKeyWordFilter(keyword);
    DoPaging();
}

void CFilterTreeViewEx::SetFilterKeyWords(std::vector<QStringList>& keywords)
{
    m_pKeywordProxy->SetKeyWordsFilter(keywords);
    DoPaging();
}

void CFilterTreeViewEx::SetCompareFilterCol(unsigned int column)
{
    m_pKeywordProxy->SetCompareFilterCol(column);
}

void CFilterTreeViewEx::SetFilterKeysType(Tessel::FilterKeysType type)
{
    m_pKeywordProxy->SetFilterKeysType(type);
}

void CFilterTreeViewEx::SetFilterPage(int page)
{
    m_pPageProxy->SetPageFilter(PageTag(page));
}

void CFilterTreeViewEx::DoPaging()
{
    if (m_pSourceModel == nullptr)
    {
        return;
    }
    // Detaching the view resets its header; the owner's hidden columns are put back afterwards.
    const int iColumns = m_pSourceModel->columnCount();
    std::vector<bool> hidden(static_cast<size_t>(iColumns));
    for (int c = 0; c < iColumns; ++c)
    {
        hidden[static_cast<size_t>(c)] = isColumnHidden(c);
    }
    const int iSortSection = header()->sortIndicatorSection();
    const Qt::SortOrder eSortOrder = header()->sortIndicatorOrder();
    m_bPaging = true;
    setModel(nullptr);

    // The whole filtered list is sorted, not only the page on show.
    m_pKeywordProxy->setSortRole(Qt::DisplayRole);
    m_pKeywordProxy->sort(m_iSortColumn, eSortOrder);
    if (m_iItemsPerPage < 1)
    {
        m_iItemsPerPage = 1;
    }
    const int iRows = m_pKeywordProxy->rowCount();
    int iPage = 1;
    for (int i = 0; i < iRows; ++i)
    {
        iPage = i / m_iItemsPerPage + 1;
        m_pKeywordProxy->setData(m_pKeywordProxy->index(i, 0), PageTag(iPage), CFilterProxyModelEx::kPageTagRole);
    }
    m_iPageCount = iPage;
    m_pPageProxy->SetPageFilter(PageTag(1));
    emit SignalPageReset(iRows, m_iPageCount);

    setModel(m_pPageProxy);
    header()->setSortIndicator(iSortSection, eSortOrder);
    m_bPaging = false;
    FitColumns();
    ApplyHiddenColumns();
    for (int c = 0; c < iColumns; ++c)
    {
        setColumnHidden(c, hidden[static_cast<size_t>(c)]);
    }
}

void CFilterTreeViewEx::CaculateAdaptiveHight()
{
    if (!m_bAdaptive)
    {
        return;
    }
    // The scroll bar counts whether it shows or not, so that the page size does not flip with it.
    const int iAvailable =
        height() - kViewBorder - horizontalScrollBar()->sizeHint().height() - header()->sizeHint().height();
    int iRows = iAvailable / m_iRowHeight;
    if (iAvailable % m_iRowHeight == 0)
    {
        --iRows;
    }
    m_iItemsPerPage = iRows < 1 ? 1 : iRows;
}

void CFilterTreeViewEx::OnSortIndicatorChanged(int iIndex, Qt::SortOrder /*order*/)
{
    // Re-attaching the model while paging moves the indicator back; that is no new sort.
    if (m_bPaging)
    {
        return;
    }
    m_iSortColumn = iIndex;
    DoPaging();
}

void CFilterTreeViewEx::resizeEvent(QResizeEvent* event)
{
    CTableView::resizeEvent(event);
    if (m_pSourceModel == nullptr || geometry() == m_lastGeometry)
    {
        return;
    }
    m_lastGeometry = geometry();
    if (m_bAdaptive)
    {
        CaculateAdaptiveHight();
    }
    m_pKeywordProxy->DoFilter();
    DoPaging();
    emit SignalSizeChanged();
}
} // namespace Tessel
