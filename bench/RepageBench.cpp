// A re-page of the filtered list view over 100,000 log rows (5 columns), as a header click makes it: sort the
// whole filtered list, tag every row with its page (100 rows a page), show page 1. The sort order alternates,
// so every run writes new tags. Against the same work done with bare Qt: a plain sort-filter proxy sorted the
// same way, the tags written through it, a second plain proxy keeping "Page001".

#include "bench/BenchQtMain.h"

#include "ui/Public/PublicWidget/FilterProxyModelEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <benchmark/benchmark.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

namespace tessel::bench
{
namespace
{
constexpr int kRows = 100000;
constexpr int kPerPage = 100;

QStringList Cells(int i)
{
    // Times in a shuffled order, so that a sort really moves rows.
    const int t = (i * 7919) % kRows;
    return {QString("2026-12-%1 %2:%3:%4")
                .arg(t / 86400 % 28 + 1, 2, 10, QChar('0'))
                .arg(t / 3600 % 24, 2, 10, QChar('0'))
                .arg(t / 60 % 60, 2, 10, QChar('0'))
                .arg(t % 60, 2, 10, QChar('0')),
            i % 3 == 0 ? "OperationLog" : "SystemLog", "Login", QString("CAM %1").arg(i % 64),
            QString("Entry %1").arg(i)};
}

struct SList
{
    SList()
    {
        QList<OxelGUIToolkit::CTreeViewItem*> items;
        for (int i = 0; i < kRows; ++i)
        {
            items << new OxelGUIToolkit::CTreeViewItem(Cells(i));
        }
        view.SetAdaptive(false);
        view.SetItemsPerPage(kPerPage);
        view.SetModel(&model);
        view.AddTopLevelItems(items);
    }
    OxelGUIToolkit::CTreeViewModel model;
    Tessel::CFilterTreeViewEx view;
};

struct SBare
{
    SBare()
    {
        for (int i = 0; i < kRows; ++i)
        {
            QList<QStandardItem*> row;
            for (const QString& text : Cells(i))
            {
                row << new QStandardItem(text);
            }
            model.appendRow(row);
        }
        sorted.setDynamicSortFilter(false);
        sorted.setSourceModel(&model);
        page.setDynamicSortFilter(false);
        page.setSourceModel(&sorted);
        page.setFilterKeyColumn(0);
        page.setFilterRole(Tessel::CFilterProxyModelEx::kPageTagRole);
    }
    QStandardItemModel model;
    QSortFilterProxyModel sorted;
    QSortFilterProxyModel page;
};

void BM_Repage(benchmark::State& state)
{
    static SList list;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state)
    {
        list.view.header()->setSortIndicator(0, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.counters["pages"] = list.view.GetPageCount();
    state.counters["shown"] = list.view.model()->rowCount();
}

void BM_BareRepage(benchmark::State& state)
{
    static SBare bare;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state)
    {
        bare.sorted.sort(0, order);
        for (int i = 0; i < kRows; ++i)
        {
            bare.sorted.setData(bare.sorted.index(i, 0), Tessel::CFilterTreeViewEx::PageTag(i / kPerPage + 1),
                                Tessel::CFilterProxyModelEx::kPageTagRole);
        }
        bare.page.setFilterFixedString("Page001");
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.counters["shown"] = bare.page.rowCount();
}

BENCHMARK(BM_Repage)->Unit(benchmark::kMillisecond)->Iterations(4)->TESSEL_BENCH_LEAST_OF(5);
BENCHMARK(BM_BareRepage)->Unit(benchmark::kMillisecond)->Iterations(4)->TESSEL_BENCH_LEAST_OF(5);
TESSEL_BENCH_RATIO("Re-page of 100,000 rows (sort, tag, page 1) / bare Qt", "BM_Repage", "BM_BareRepage", "<= 1.5");
} // namespace
} // namespace tessel::bench

TESSEL_BENCH_QT_MAIN()
