// The filter proxy's three filters as a table, and the filtered list view's paging: page tags, page counts,
// hidden columns across a re-page and the adaptive page size.

#include "ui/Public/PublicWidget/FilterProxyModelEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <vector>

namespace
{
using Tessel::CFilterProxyModelEx;
using Tessel::CFilterTreeViewEx;

// Time, type, description; rows 0 to 3.
const QStringList kRows[] = {
    {"2026-01-01 10:00:00", "Login", "CAM-1 online"},
    {"2026-01-01 11:00:00", "Logout", "cam-2 offline"},
    {"2026-01-01 12:00:00", "Login", "Door opened"},
    {"2026-01-01 12:00:01", "Alarm", "CAM-3 motion"},
};
// Start and end are the times of rows 0 and 2, so both limits of a range fall exactly on a row.
// Row 3 lies one second past the end.
const QString kStart = "2026-01-01 10:00:00";
const QString kEnd = "2026-01-01 12:00:00";

// All items go in as one batch at position 0, so source row n holds kRows[n]. The row numbers
// expected in the cases rest on that order.
void FillRows(OxelGUIToolkit::CTreeViewModel& model)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    for (const QStringList& row : kRows)
    {
        items << new OxelGUIToolkit::CTreeViewItem(row);
    }
    model.InsertTopLevelItems(0, items);
}

// Each proxy row is mapped back to its source row, so a case can name the rows of kRows it
// expects, whatever position they take in the proxy. The order counts in the comparison too.
std::vector<int> AcceptedRows(const CFilterProxyModelEx& proxy)
{
    std::vector<int> rows;
    for (int i = 0; i < proxy.rowCount(); ++i)
    {
        rows.push_back(proxy.mapToSource(proxy.index(i, 0)).row());
    }
    return rows;
}

// One line of the table. The name labels a failure, and apply receives the source model as well as
// the proxy because page tags are data of the source rows.
struct SFilterCase
{
    const char* name;
    std::function<void(CFilterProxyModelEx&, OxelGUIToolkit::CTreeViewModel&)> apply;
    std::vector<int> accepted;
};

// A list's position is its column. The list at the compare column is read as a range of start and
// end, the others as values to match. The lists are set last because a new keys type alone does
// not re-run the filter.
void Lists(CFilterProxyModelEx& proxy, Tessel::FilterKeysType type, unsigned int compare,
           const std::vector<QStringList>& lists)
{
    proxy.SetFilterKeysType(type);
    proxy.SetCompareFilterCol(compare);
    proxy.SetKeyWordsFilter(lists);
}

// The page tag sits on column 0 under its own role, so the text of the cell stays as it was.
void Tag(OxelGUIToolkit::CTreeViewModel& model, int row, const char* tag)
{
    model.setData(model.index(row, 0), QString(tag), CFilterProxyModelEx::kPageTagRole);
}

// Every case starts from a fresh proxy and the four untagged rows, so no case depends on the one
// before it.
const SFilterCase kFilterCases[] = {
    {"untagged rows pass an empty page tag, tagged ones do not",
     [](CFilterProxyModelEx& p, OxelGUIToolkit::CTreeViewModel& m)
     {
         Tag(m, 0, "Page001");
         // No filter setter is called in this case, so the proxy is told to judge its rows again
         // after the tag was written.
         p.invalidate();
     },
     {1, 2, 3}},
    {"the page filter keeps its tag and the untagged row",
     [](CFilterProxyModelEx& p, OxelGUIToolkit::CTreeViewModel& m)
     {
         Tag(m, 0, "Page001");
         Tag(m, 1, "Page001");
         Tag(m, 2, "Page002");
         // Row 2 drops out because it carries another tag. Row 3 has none and passes, which is
         // also what lets untagged rows through on any page.
         p.SetPageFilter("Page001");
     },
     {0, 1, 3}},
    {"the keyword is case-sensitive", [](CFilterProxyModelEx& p, auto&) { p.SetKeyWordFilter("CAM"); }, {0, 3}},
    {"a lower-case keyword", [](CFilterProxyModelEx& p, auto&) { p.SetKeyWordFilter("cam"); }, {1}},
    {"an empty keyword keeps every row", [](CFilterProxyModelEx& p, auto&) { p.SetKeyWordFilter(""); }, {0, 1, 2, 3}},
    {"no lists keep every row",
     [](CFilterProxyModelEx& p, auto&) { Lists(p, Tessel::FilterKeysExact, 0, {}); },
     {0, 1, 2, 3}},
    {"exact: the range keeps its start and its end and drops one second later",
     [](CFilterProxyModelEx& p, auto&) {
         // With compare column 0 the first list is the time range. The second is a set of whole
         // values, of which the type has to equal one.
         Lists(p, Tessel::FilterKeysExact, 0, {{kStart, kEnd}, {"Login", "Logout"}});
     },
     {0, 1, 2}},
    {"exact: values must match whole and by case",
     [](CFilterProxyModelEx& p, auto&) {
         // Row 1 is inside the range, but its type "Logout" differs from "logout" by one capital
         // and is dropped.
         Lists(p, Tessel::FilterKeysExact, 0, {{kStart, kEnd}, {"Login", "logout"}});
     },
     {0, 2}},
    {"exact: an empty list of another column accepts no row",
     [](CFilterProxyModelEx& p, auto&) {
         // Under the exact type a value must equal an entry of its column's list. An empty list
         // has no entry to equal, so it is not the same as no condition.
         Lists(p, Tessel::FilterKeysExact, 0, {{kStart, kEnd}, {}});
     },
     {}},
    {"exact: an empty list of the compare column accepts no row",
     [](CFilterProxyModelEx& p, auto&) {
         Lists(p, Tessel::FilterKeysExact, 0, {{}, {"Login"}});
     },
     {}},
    {"exact: a list shorter than the columns places no condition on the rest",
     [](CFilterProxyModelEx& p, auto&) { Lists(p, Tessel::FilterKeysExact, 7, {{kStart}}); },
     {0}},
    {"contains: the first string is looked for, case-sensitive",
     [](CFilterProxyModelEx& p, auto&) {
         // The range runs to the time of row 3 and takes in all four rows, and the empty type list
         // sets no condition. That leaves "CAM", which the descriptions of rows 0 and 3 contain
         // and "cam-2" does not.
         Lists(p, Tessel::FilterKeysContains, 0, {{kStart, "2026-01-01 12:00:01"}, {}, {"CAM"}});
     },
     {0, 3}},
    {"contains: an empty compare list is skipped",
     [](CFilterProxyModelEx& p, auto&) {
         // "Log" is part of both "Login" and "Logout", so rows 0 to 2 stay and "Alarm" goes. The
         // same lists under the exact type accept no row.
         Lists(p, Tessel::FilterKeysContains, 0, {{}, {"Log"}});
     },
     {0, 1, 2}},
    {"contains: the range is inclusive",
     [](CFilterProxyModelEx& p, auto&) {
         Lists(p, Tessel::FilterKeysContains, 0, {{kStart, kEnd}});
     },
     {0, 1, 2}},
    {"another keys type accepts every row",
     [](CFilterProxyModelEx& p, auto&) {
         // The second list would reject all four rows under either named type, so a full result
         // shows that the lists are not consulted.
         Lists(p, static_cast<Tessel::FilterKeysType>(3), 0, {{}, {"nothing"}});
     },
     {0, 1, 2, 3}},
    {"a new keys type takes effect at the next re-run",
     [](CFilterProxyModelEx& p, auto&)
     {
         // Under the exact type these lists accept nothing: the compare list is empty and "Log"
         // equals no type. The three rows expected can come only from the switch to the contains
         // type.
         Lists(p, Tessel::FilterKeysExact, 0, {{}, {"Log"}});
         p.SetFilterKeysType(Tessel::FilterKeysContains);
         // Setting the type is not enough to judge the rows again; this call does it with the
         // lists already stored.
         p.DoFilter();
     },
     {0, 1, 2}},
};

// Runs the whole table in one test; the trace names the case that failed.
TEST(FilterProxyModelExTest, AcceptsRowsAsEachFilterSays)
{
    for (const SFilterCase& filterCase : kFilterCases)
    {
        SCOPED_TRACE(filterCase.name);
        OxelGUIToolkit::CTreeViewModel model;
        FillRows(model);
        CFilterProxyModelEx proxy;
        // In fatal mode the tester stops the run at the first broken model rule. It is attached
        // before the source model is set, so it also watches that reset. Declared after the proxy,
        // it is destroyed before it.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setSourceModel(&model);
        filterCase.apply(proxy, model);
        EXPECT_EQ(AcceptedRows(proxy), filterCase.accepted);
    }
}

// A list of `rows` rows "Row000"... in 6 columns, the last one "CAM" on every third row.
QList<OxelGUIToolkit::CTreeViewItem*> Items(int rows)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    for (int i = 0; i < rows; ++i)
    {
        // The number is padded to three digits so that sorting by text equals sorting by number:
        // "Row007" comes before "Row010". The types repeat every four rows and "CAM" every three,
        // so 250 rows hold 84 with "CAM" (0, 3, ... 249).
        items << new OxelGUIToolkit::CTreeViewItem({QString("Row%1").arg(i, 3, 10, QChar('0')),
                                                    QString("Type%1").arg(i % 4), "a", "b", "c",
                                                    i % 3 == 0 ? "CAM" : "cam"});
    }
    return items;
}

// A view on an empty model of six columns, the width of the rows from Items, with a fixed page
// size of 100. Tests that need another page size set it themselves.
class FilterTreeViewExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumnCount(6);
        // With the adaptive size off, the page size stays at 100 and the page counts do not depend
        // on the height of the view or the font.
        view.SetAdaptive(false);
        view.SetItemsPerPage(100);
        view.SetModel(&model);
    }

    // Reads the tags from the backup model, which holds the whole filtered and sorted list, and
    // not from view.model(), which holds just the page on show.
    std::vector<QString> Tags() const
    {
        QAbstractItemModel* list = const_cast<CFilterTreeViewEx&>(view).GetBackupModel();
        std::vector<QString> tags;
        for (int i = 0; i < list->rowCount(); ++i)
        {
            tags.push_back(list->index(i, 0).data(CFilterProxyModelEx::kPageTagRole).toString());
        }
        return tags;
    }

    // Declared before the view, so the view is destroyed first and never outlives the model it
    // shows.
    OxelGUIToolkit::CTreeViewModel model;
    CFilterTreeViewEx view;
};

// The source and both proxies stay sound models while the list fills, filters, sorts, pages and clears (a
// short list: the checker walks the whole model at every change).
TEST_F(FilterTreeViewExTest, ModelsStaySoundThroughEveryStep)
{
    QAbstractItemModelTester sourceTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester listTester(view.GetBackupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pageTester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Ten rows a page cut the 30 rows into three pages, so page 2 below exists and is a full one.
    view.SetItemsPerPage(10);
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(30);
    view.AddTopLevelItems(items);
    view.SetFilterPage(2);
    view.SetFilterKeyWord("CAM");
    std::vector<QStringList> lists{{}, {"Type1", "Type2"}};
    view.SetFilterKeyWords(lists);
    EXPECT_EQ(view.TopLevelItemCount(), 0) << "an empty list accepts nothing under keys type 1";
    view.SetFilterKeysType(Tessel::FilterKeysContains);
    // The lists are handed over again because the new keys type does not re-run the filter by
    // itself.
    view.SetFilterKeyWords(lists);
    // These are the rows 1, 5, ... 29 of "Type1". Only the first string of a list is looked for,
    // so "Type2" adds none, and the earlier keyword no longer counts: with "CAM" as well, just
    // rows 9 and 21 would be left.
    EXPECT_EQ(view.TopLevelItemCount(), 8);
    view.header()->setSortIndicator(1, Qt::AscendingOrder);
    QList<OxelGUIToolkit::CTreeViewItem*> more = Items(5);
    view.AddTopLevelItems(more);
    // Adding rows lifts the active filter, so the 30 old and the 5 new rows are all listed.
    EXPECT_EQ(view.TopLevelItemCount(), 35);
    view.ClearAllItems();
    // Paging an emptied list has to work as well, with the three testers still attached.
    view.DoPaging();
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST_F(FilterTreeViewExTest, PagesTagEveryRowAndReportTheCount)
{
    struct SCase
    {
        int rows;
        int pages;
    };
    // The cases are a last page partly filled (100, 100, 50), one page filled exactly, an empty
    // list that still counts as one page, and 1001 rows, where a single row opens page 11.
    for (const SCase& pagingCase : {SCase{250, 3}, SCase{100, 1}, SCase{0, 1}, SCase{1000 * 100 / 100 + 1, 11}})
    {
        SCOPED_TRACE(pagingCase.rows);
        // The list is cleared before the spy exists, so whatever the clearing emits is not
        // mistaken for the paging of this case.
        view.ClearAllItems();
        QSignalSpy reset(&view, &CFilterTreeViewEx::SignalPageReset);
        QList<OxelGUIToolkit::CTreeViewItem*> items = Items(pagingCase.rows);
        if (items.isEmpty())
        {
            // Adding an empty list does nothing and emits nothing, so the empty case has to start
            // the paging itself.
            view.DoPaging();
        }
        else
        {
            view.AddTopLevelItems(items);
        }
        // Asserted, not just expected, because last() may not be called on an empty spy.
        ASSERT_FALSE(reset.isEmpty());
        // The first argument of the signal is the number of rows, the second the number of pages.
        EXPECT_EQ(reset.last().at(0).toInt(), pagingCase.rows);
        EXPECT_EQ(reset.last().at(1).toInt(), pagingCase.pages);
        EXPECT_EQ(view.GetPageCount(), pagingCase.pages);
        const std::vector<QString> tags = Tags();
        ASSERT_EQ(tags.size(), static_cast<size_t>(pagingCase.rows));
        for (int i = 0; i < pagingCase.rows; ++i)
        {
            // Rows count from 0 and pages from 1: rows 0 to 99 belong to page 1, row 100 opens
            // page 2 and row 1000 page 11.
            ASSERT_EQ(tags[static_cast<size_t>(i)], CFilterTreeViewEx::PageTag(i / 100 + 1)) << i;
        }
        // Page 1 is on show after every paging.
        EXPECT_EQ(view.model()->rowCount(), std::min(pagingCase.rows, 100));
    }
}

TEST_F(FilterTreeViewExTest, ShowsOnePageAtATime)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(250);
    view.AddTopLevelItems(items);
    EXPECT_EQ(Tags().front(), "Page001");
    EXPECT_EQ(Tags().back(), "Page003");
    view.SetFilterPage(3);
    // 250 rows at 100 a page leave 50 for the third page.
    EXPECT_EQ(view.model()->rowCount(), 50);
    view.SetFilterPage(2);
    EXPECT_EQ(view.model()->rowCount(), 100);
    EXPECT_EQ(view.model()->index(0, 0).data(CFilterProxyModelEx::kPageTagRole).toString(), "Page002");
    // Three digits are the least width of the number, not a limit, so a tag beyond page 999 grows
    // and stays distinct.
    EXPECT_EQ(CFilterTreeViewEx::PageTag(1000), "Page1000");
}

TEST_F(FilterTreeViewExTest, KeywordFilterAndSortRepageTheWholeList)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(250);
    view.AddTopLevelItems(items);
    QSignalSpy reset(&view, &CFilterTreeViewEx::SignalPageReset);
    view.SetFilterKeyWord("CAM");
    // One change of the keyword re-pages the list once; a second signal would mean the work was
    // done twice.
    ASSERT_EQ(reset.size(), 1);
    EXPECT_EQ(reset.last().at(0).toInt(), 84);
    EXPECT_EQ(reset.last().at(1).toInt(), 1);
    EXPECT_EQ(view.TopLevelItemCount(), 84);

    // A null keyword lifts the filter, so the sorting below works on all 250 rows again.
    view.SetFilterKeyWord(QString());
    view.header()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(reset.last().at(0).toInt(), 250);
    EXPECT_EQ(view.GetBackupModel()->index(0, 0).data().toString(), "Row000");
    view.header()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(view.GetBackupModel()->index(0, 0).data().toString(), "Row249");
    // The whole list is sorted before it is cut into pages. Sorting within the pages of the
    // ascending list would put "Row099" here.
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), "Row249");
    EXPECT_EQ(view.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(FilterTreeViewExTest, HiddenColumnsStayHiddenAcrossRepaging)
{
    // Column 4 is hidden through the list given to the view, column 5 by hand once the rows are
    // in. Both ways have to last through a re-page, and column 4 also through setting the model
    // again.
    std::vector<unsigned int> listed{4};
    view.HideColumns(listed);
    view.SetModel(&model);
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(250);
    view.AddTopLevelItems(items);
    view.setColumnHidden(5, true);
    view.SetFilterKeyWord("Row1");
    EXPECT_TRUE(view.isColumnHidden(5));
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_FALSE(view.isColumnHidden(3));
    // Showing the column by hand has to last just the same: a re-page keeps the state the column
    // has now and does not bring back an earlier one.
    view.setColumnHidden(5, false);
    view.DoPaging();
    EXPECT_FALSE(view.isColumnHidden(5));
}

// A log list's headers and cells read whole: every column is at least as wide as its header and the shown rows
// need.
TEST_F(FilterTreeViewExTest, EveryColumnTakesTheWidthItsHeaderAndShownRowsNeed)
{
    const QStringList headers{"Operation time",  "Major Type",     "Minor Type",
                              "Remote Operator", "Local Operator", "Remote Host Address"};
    for (int column = 0; column < headers.size(); ++column)
    {
        model.setHeaderData(column, Qt::Horizontal, headers.at(column));
    }
    view.resize(800, 400);
    view.show();
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    items << new OxelGUIToolkit::CTreeViewItem(
        {"2026-01-01 10:00:00", "Information", "Stop Recording", "admin", "administrator of the site", "192.0.2.11"});
    view.AddTopLevelItems(items);
    for (int column = 0; column < headers.size(); ++column)
    {
        SCOPED_TRACE(headers.at(column).toStdString());
        EXPECT_GE(view.columnWidth(column), view.header()->sectionSizeHint(column));
        const QString cell = view.model()->index(0, column).data().toString();
        EXPECT_GE(view.columnWidth(column), view.fontMetrics().horizontalAdvance(cell));
    }
}

// Child rows carry no tag and follow their parent onto its page.
TEST_F(FilterTreeViewExTest, ChildRowsFollowTheirParent)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(150);
    // The child is attached before its parent is added, so both enter the model together. A child
    // gets no tag of its own and is not counted as a row of a page.
    items.front()->AddChild(new OxelGUIToolkit::CTreeViewItem({"Row000 detail", "Type0", "a", "b", "c", "CAM"}));
    view.AddTopLevelItems(items);
    const QModelIndex parent = model.index(0, 0);
    ASSERT_EQ(parent.data().toString(), "Row000");
    ASSERT_EQ(model.rowCount(parent), 1);
    EXPECT_EQ(model.index(0, 5, parent).data().toString(), "CAM");
    EXPECT_FALSE(model.index(0, 0, parent).data(CFilterProxyModelEx::kPageTagRole).isValid());
    // In descending order "Row149" comes first and "Row000" last, so of 150 rows it falls on page
    // 2. The source model keeps the order of insertion, which is why the index above is still row
    // 0.
    EXPECT_EQ(parent.data(CFilterProxyModelEx::kPageTagRole).toString(), "Page002") << "sorted in descending order";
    view.SetFilterPage(2);
    // Page 2 holds the last 50 rows, and the parent is the final one of them.
    const QModelIndex shown = view.model()->index(view.model()->rowCount() - 1, 0);
    EXPECT_EQ(shown.data().toString(), "Row000");
    EXPECT_EQ(view.model()->rowCount(shown), 1);
}

// An empty list returns without a paging, so no signal reaches the spy and the model stays empty.
TEST_F(FilterTreeViewExTest, AddingNothingChangesNothing)
{
    QSignalSpy reset(&view, &CFilterTreeViewEx::SignalPageReset);
    QList<OxelGUIToolkit::CTreeViewItem*> none;
    view.AddTopLevelItems(none);
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(FilterTreeViewExTest, PicturesOfPictureCellsAreLoaded)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(1);
    // Only column 2 gets these two extra values. After the fill it answers under role 436 as well,
    // while column 1, which has neither, does not.
    items.front()->SetData(2, 1, 676);
    items.front()->SetData(2, "/nonexistent/picture.png", 792);
    view.AddTopLevelItems(items);
    const QVariant picture = model.index(0, 2).data(436);
    ASSERT_TRUE(picture.isValid());
    // The path names no picture, so the pixmap is there but null: a failed load leaves an empty
    // picture and does not stop the fill.
    EXPECT_TRUE(picture.value<QPixmap>().isNull());
    EXPECT_FALSE(model.index(0, 1).data(436).isValid());
}

// A resize of the shown list re-pages it under its active filter with the page size its new height gives; a
// resize to the same geometry, or one before a model is set, does nothing.
TEST_F(FilterTreeViewExTest, ResizeRepagesTheFilteredListToTheNewHeight)
{
    CFilterTreeViewEx bare;
    QSignalSpy bareSized(&bare, &CFilterTreeViewEx::SignalSizeChanged);
    bare.resize(300, 200);
    bare.show();
    // The resize event reaches the view only when events are processed, so the spy is read after
    // this.
    QApplication::processEvents();
    EXPECT_TRUE(bareSized.isEmpty()) << "no model, no handling";

    QList<OxelGUIToolkit::CTreeViewItem*> items = Items(250);
    view.AddTopLevelItems(items);
    view.SetFilterKeyWord("CAM");
    view.SetAdaptive(true);
    QSignalSpy sized(&view, &CFilterTreeViewEx::SignalSizeChanged);
    QSignalSpy reset(&view, &CFilterTreeViewEx::SignalPageReset);
    // The part of the height that no row can use: 4 pixels of frame, the horizontal scroll bar and
    // the header.
    const int chrome = 4 + view.horizontalScrollBar()->sizeHint().height() + view.header()->sizeHint().height();
    // The extra pixel matters: a height of exactly ten rows would give nine a page.
    view.resize(400, chrome + 10 * view.GetRowHeight() + 1);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(sized.size(), 1);
    EXPECT_EQ(view.GetItemsPerPage(), 10);
    ASSERT_FALSE(reset.isEmpty());
    EXPECT_EQ(reset.last().at(0).toInt(), 84) << "the keyword filter still holds";
    // 84 filtered rows at 10 a page make 8 full pages and one of 4 rows.
    EXPECT_EQ(reset.last().at(1).toInt(), 9);
    EXPECT_EQ(view.model()->rowCount(), 10);

    view.resize(view.size());
    QApplication::processEvents();
    EXPECT_EQ(sized.size(), 1) << "the same geometry is no new size";

    view.SetAdaptive(false);
    view.SetItemsPerPage(50);
    view.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(sized.size(), 2);
    EXPECT_EQ(view.GetItemsPerPage(), 50) << "a fixed page size stays";
    // The list is still paged again after the resize, now by the fixed size: 84 rows at 50 a page
    // give 2 pages.
    EXPECT_EQ(reset.last().at(1).toInt(), 2);
}

// Rows per page from the height the rows have: the header, the scroll bar and 4 pixels of frame are not theirs,
// and a page that would fill the height exactly keeps one row less.
TEST_F(FilterTreeViewExTest, AdaptivePageSizeFollowsTheHeight)
{
    const int row = view.GetRowHeight();
    // The cases below are multiples of the row height and would all be the same with a height of
    // 0.
    ASSERT_GT(row, 0);
    const int chrome = 4 + view.horizontalScrollBar()->sizeHint().height() + view.header()->sizeHint().height();
    view.SetAdaptive(true);
    struct SCase
    {
        int available;
        int rows;
    };
    // Five full rows of height give 4 a page and one pixel more gives 5. One row or less would
    // come to 0 by that rule and is raised to 1, so a page is never empty by its size.
    for (const SCase& heightCase : {SCase{5 * row, 4}, SCase{5 * row + 1, 5}, SCase{row, 1}, SCase{row - 1, 1}})
    {
        view.resize(400, chrome + heightCase.available);
        // Called directly, so the result does not wait for a resize event of a view that is not
        // shown.
        view.CaculateAdaptiveHight();
        EXPECT_EQ(view.GetItemsPerPage(), heightCase.rows) << heightCase.available << " at " << row;
    }
    view.SetAdaptive(false);
    view.SetItemsPerPage(7);
    view.CaculateAdaptiveHight();
    // With the adaptive size off the calculation leaves the fixed page size alone.
    EXPECT_EQ(view.GetItemsPerPage(), 7);
}
} // namespace
