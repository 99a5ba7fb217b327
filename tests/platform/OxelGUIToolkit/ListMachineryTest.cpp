// The toolkit's list machinery the shared combo box and list views stand on: whole rows inserted as one batch,
// row items before and after insertion, the checkable header that follows its rows when asked, the location
// combo box with a pop-up of its own, the filter of mode 0 and the table view's click.

#include <OxelGUIToolkit/FilterViewContainer.h>
#include <OxelGUIToolkit/LocationComboBox.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace
{
using namespace OxelGUIToolkit;

// Inserts a two-row batch above an existing row and checks both the signals sent and where the
// cells land. The order of the steps matters, because the signal counts are running totals.
TEST(TreeViewModelTest, WholeRowsGoInAsOneBatch)
{
    CTreeViewModel model;
    // With Fatal reporting, the tester aborts the run as soon as the model breaks the item model
    // contract, so every insertion below is also checked for consistent signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // This row goes in before the spies exist, so its own insertion is not counted. It gives the
    // model two columns to start from.
    QList<CTreeViewItem*> first{new CTreeViewItem({"a0", "a1"})};
    model.InsertTopLevelItems(0, first);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    auto* wide = new CTreeViewItem({"b0", "b1", "b2"});
    // Arguments are column, value, role. The 7 is stored while the item is still outside a model
    // and must turn up at row 1, column 2 after insertion.
    wide->SetData(2, 7, Qt::UserRole);
    QList<CTreeViewItem*> items{new CTreeViewItem({"c0"}), wide};
    EXPECT_EQ(wide->ColumnCount(), 3);
    EXPECT_EQ(wide->GetText(1), "b1");
    model.InsertTopLevelItems(0, items);
    ASSERT_EQ(inserted.size(), 1);
    // rowsInserted carries parent, first and last. One signal spanning 0 to 1 shows that the two
    // rows went in together, not one by one.
    EXPECT_EQ(inserted.front().at(1).toInt(), 0);
    EXPECT_EQ(inserted.front().at(2).toInt(), 1);
    EXPECT_EQ(changed.size(), 1);
    // The widest new row sets the count: the model had two columns, and "b2" needs a third.
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.index(0, 0).data().toString(), "c0");
    EXPECT_EQ(model.index(1, 2).data(Qt::UserRole).toInt(), 7);
    // Two rows inserted at 0 push the first row from index 0 to 2.
    EXPECT_EQ(model.index(2, 1).data().toString(), "a1");
    // Inserted, the item reaches its cells through the model.
    EXPECT_EQ(wide->GetText(2), "b2");
    wide->SetText(1, "B1");
    EXPECT_EQ(model.index(1, 1).data().toString(), "B1");
    EXPECT_EQ(wide->ColumnCount(), 3);
    // An empty list must announce nothing, so the spy's total stays at 1.
    QList<CTreeViewItem*> none;
    model.InsertTopLevelItems(0, none);
    EXPECT_EQ(inserted.size(), 1);
}

TEST(TreeViewModelTest, AnItemNeverInsertedFreesItsCells)
{
    // The item is on the stack, so it must not be appended here: a model takes ownership of its
    // rows and would delete it a second time.
    CTreeViewItem item({"x", "y", "z"});
    EXPECT_EQ(item.GetText(2), "z");
    // Columns outside the row, below zero or past the end, give a null cell or an invalid value.
    EXPECT_EQ(item.GetColumnItem(-1), nullptr);
    EXPECT_FALSE(item.GetData(9).isValid());
}

TEST(TreeViewModelTest, ACellGivenACheckStateCanBeTickedByTheOperator)
{
    CStandardItemModel model;
    auto* row = new CTreeViewItem({"a", "b"});
    // In Qt a check state alone draws the box, but a click only toggles it when the item also has
    // ItemIsUserCheckable. The flag must therefore come along with the state, and only for this
    // column.
    row->SetData(0, Qt::Unchecked, Qt::CheckStateRole);
    model.appendRow(row);
    EXPECT_TRUE(model.index(0, 0).flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(model.index(0, 1).flags().testFlag(Qt::ItemIsUserCheckable));
    // What a click on the box does.
    EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // The row object is itself the cell of column 0, so the tick can be read from it directly.
    EXPECT_EQ(row->checkState(), Qt::Checked);
}

TEST(StandardItemModelTest, HeaderFollowsRowsOnlyWhenAsked)
{
    CStandardItemModel model;
    model.setColumnCount(1);
    model.setHeaderData(0, Qt::Horizontal, true, 386);
    model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    auto* row = new QStandardItem("a");
    row->setCheckable(true);
    row->setCheckState(Qt::Checked);
    model.appendRow(row);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked) << "off by default";
    model.SetHeaderCheckFollowsRows(true);
    // Setting a state the item already has signals nothing, so the row is unticked and ticked
    // again to give the header a change to follow.
    row->setCheckState(Qt::Unchecked);
    row->setCheckState(Qt::Checked);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    auto* second = new QStandardItem("b");
    // setCheckable leaves the new row unticked. With one of two rows ticked, the header drops back
    // to Unchecked.
    second->setCheckable(true);
    model.appendRow(second);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    model.SetHeaderCheckFollowsRows(false);
    // Both rows are now ticked, which would tick the header if it were still following.
    second->setCheckState(Qt::Checked);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST(SortFilterModelTest, ModeZeroKeepsRowsWhoseKeyContainsAMatch)
{
    CStandardItemModel model;
    for (const char* key : {"All|OperationLog", "All|SystemLog", "Login"})
    {
        model.appendRow(new QStandardItem(key));
    }
    CSortFilterModel filter;
    filter.SetFilterMode(0);
    filter.setSourceModel(&model);
    filter.setFilterRegExp(QRegExp(""));
    EXPECT_EQ(filter.rowCount(), 3);
    // The bar separates alternatives in the pattern but is a plain character in the keys.
    // "All|OperationLog" and "Login" each contain one alternative, "All|SystemLog" contains
    // neither, so two rows stay.
    filter.setFilterRegExp(QRegExp("OperationLog|Login"));
    EXPECT_EQ(filter.rowCount(), 2);
    // The trailing bar leaves an empty alternative, which matches any key, so even "Login" passes.
    filter.setFilterRegExp(QRegExp("All|"));
    EXPECT_EQ(filter.rowCount(), 3);
    filter.setFilterRegExp(QRegExp("NULL"));
    EXPECT_EQ(filter.rowCount(), 0);
}

TEST(LocationComboBoxTest, OwnPopupShowsTheModelAndLeavesTheTextAlone)
{
    CLocationComboBox combo(nullptr, false);
    combo.setEditable(true);
    auto* view = new CTableView();
    // The container becomes the view's parent, and so deletes the view along with itself.
    auto* popup = new CFilterViewContainer(view, false, &combo, Qt::Popup);
    EXPECT_EQ(view->parent(), popup);
    combo.SetViewContainer(popup);
    // A width of -1 takes the combo box's own width: resized to 180 below, it opens a pop-up of
    // 180 by 150.
    combo.SetViewSize(-1, 150);
    CStandardItemModel model;
    model.appendRow(new QStandardItem("first"));
    combo.setEditText("typed");
    // The rows go to the pop-up's view only. The combo box's own list stays empty, so no row gets
    // selected over the typed text.
    combo.SetLocationModel(&model);
    EXPECT_EQ(view->model(), &model);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentText(), "typed");
    combo.resize(180, 24);
    combo.show();
    combo.showPopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->size(), QSize(180, 150));
    combo.hidePopup();
    EXPECT_FALSE(popup->isVisible());
}

TEST(TableViewTest, AClickReportsTheCellItself)
{
    CTableView view;
    CStandardItemModel model;
    model.appendRow(new QStandardItem("row"));
    view.setModel(&model);
    view.resize(200, 100);
    view.show();
    QSignalSpy clicked(&view, &CTableView::SignalClicked);
    // visualRect answers in viewport coordinates, which is why the click is sent to the viewport
    // and not to the view.
    const QRect cell = view.visualRect(model.index(0, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().at(0).toModelIndex(), model.index(0, 0));
    // The signal's second argument tells which role of the cell was hit; a click in the middle of
    // a plain text cell reports DisplayRole.
    EXPECT_EQ(clicked.front().at(1).value<CItemDataRole>(), DisplayRole);
}
} // namespace
