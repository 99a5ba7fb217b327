// The toolkit's filter proxies, combination models, delegates and locate bar, each model watched by
// Qt's own model tester while it is filled, filtered and emptied.

#include <OxelGUIToolkit/Combination_Model.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ComboBoxModel.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/LocationComboBox.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/PasswordLineEdit.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/TableDelegate.h>
#include <OxelGUIToolkit/ToolIconView.h>
#include <OxelGUIToolkit/TreeView.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <OxelGUIToolkit/TreeViewWithRightPixmapDelegate.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtGui/QIntValidator>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QToolTip>
#include <QtGui/QHelpEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using OxelGUIToolkit::CItemDataRole;

// A row of a camera list: name, other-makers flag (role 670) and filter key (role 719).
struct CameraRow
{
    // The three strings are plain pointers to literals; FillCameras decodes them as Latin-1 and
    // copies them into items, so a row owns nothing.
    const char* name;
    const char* otherMakers;
    const char* filterKey;
};

// Builds parentless items and hands them over in a single appendRows call on the root item, so
// views and proxies see one insertion however long the list is. The model owns the items
// afterwards. Calling it again appends after the rows already there, which the filter test uses to
// add a late row.
void FillCameras(QStandardItemModel& model, const QList<CameraRow>& rows)
{
    QList<QStandardItem*> items;
    for (const CameraRow& row : rows)
    {
        auto* pItem = new OxelGUIToolkit::CStandardItem(QString::fromLatin1(row.name));
        pItem->setData(QString::fromLatin1(row.otherMakers), OxelGUIToolkit::OtherMakersRole);
        pItem->setData(QString::fromLatin1(row.filterKey), OxelGUIToolkit::FilterKeyRole);
        items.append(pItem);
    }
    model.invisibleRootItem()->appendRows(items);
}

// Reads the display text of column 0 for the direct children of parent, in row order. The default
// invalid index means the top level, so deeper rows need their own call with their parent's index.
QStringList Names(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int i = 0; i < model.rowCount(parent); ++i)
    {
        names.append(model.index(i, 0, parent).data().toString());
    }
    return names;
}

// Attaches Qt's tester, which listens to the model's signals for as long as the returned object
// lives. In Fatal mode a broken model rule ends the whole test process rather than failing one
// expectation. Callers keep the result in a local declared after the model, so the tester goes
// first.
std::unique_ptr<QAbstractItemModelTester> Watch(QAbstractItemModel* model)
{
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// Flag "0" marks Gate, Hall and Dock, flag "1" Yard and Roof; key "2" belongs to Dock and Roof.
// The two groupings overlap in Roof and Dock, so a case can tell which of the two filters removed
// a row.
const QList<CameraRow> kCameras = {
    {"Gate", "0", "0"}, {"Hall", "0", "1"}, {"Yard", "1", "0"}, {"Dock", "0", "2"}, {"Roof", "1", "2"}};

// One proxy setup with its outcome. Mode 0 keeps the rows whose role value matches pattern and
// mode 1 keeps those that do not. A negative secondaryRole leaves the second filter unset.
// lateShown tells whether a row with flag "0" and key "0", added after the filters are set, gets
// through.
struct FilterCase
{
    int mode;
    int role;
    const char* pattern;
    int secondaryRole;
    const char* secondaryPattern;
    QStringList expected;
    bool lateShown;
};

TEST(FilterModelTest, RowsStayWhenEveryFilterAcceptsThem)
{
    // Taking the sixth case as an example: mode 1 with pattern "0" on the flag leaves Yard and
    // Roof, and "^2$" on the key then leaves Roof alone. The late row has flag "0", so the first
    // filter already drops it.
    const QList<FilterCase> cases = {
        {0, OxelGUIToolkit::OtherMakersRole, "0", -1, "", {"Gate", "Hall", "Dock"}, true},
        {1, OxelGUIToolkit::OtherMakersRole, "0", -1, "", {"Yard", "Roof"}, false},
        {1, OxelGUIToolkit::FilterKeyRole, "^2$", -1, "", {"Gate", "Hall", "Yard"}, true},
        // An empty filter hides nothing, whatever the mode.
        {1, OxelGUIToolkit::FilterKeyRole, "", -1, "", {"Gate", "Hall", "Yard", "Dock", "Roof"}, true},
        {0, OxelGUIToolkit::OtherMakersRole, "0", OxelGUIToolkit::FilterKeyRole, "^0$|^1$", {"Gate", "Hall"}, true},
        // The mode turns only the first filter round; the second always keeps what matches.
        {1, OxelGUIToolkit::OtherMakersRole, "0", OxelGUIToolkit::FilterKeyRole, "^2$", {"Roof"}, false},
        {0, Qt::DisplayRole, "", OxelGUIToolkit::FilterKeyRole, "^1$", {"Hall"}, false},
        {0, OxelGUIToolkit::OtherMakersRole, "0", OxelGUIToolkit::FilterKeyRole, "^9$", {}, false},
    };
    for (const FilterCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " role " << c.role << " pattern " << c.pattern
                                          << " second " << c.secondaryPattern);
        QStandardItemModel source;
        OxelGUIToolkit::CSecondarySortFilterModel proxy;
        // The tester is in place before the source is set, so the proxy's reset, the first
        // insertion and each later filter change are all checked.
        auto tester = Watch(&proxy);
        proxy.setDynamicSortFilter(true);
        proxy.setSourceModel(&source);
        // The rows go in before the filters are set, so the proxy must take out rows it already
        // shows when a filter changes, not just judge new ones.
        FillCameras(source, kCameras);
        // A refused mode would make the names below meaningless, so the case stops here instead of
        // going on.
        ASSERT_TRUE(proxy.SetFilterMode(c.mode));
        proxy.setFilterRole(c.role);
        proxy.setFilterRegExp(QString::fromLatin1(c.pattern));
        if (c.secondaryRole >= 0)
        {
            proxy.SetSecondaryFilterRole(c.secondaryRole);
            proxy.SetSecondaryFilterRegExp(QString::fromLatin1(c.secondaryPattern));
        }
        EXPECT_EQ(Names(proxy), c.expected);

        // Rows added later are filtered as they come.
        FillCameras(source, {{"Late", "0", "0"}});
        // With "^0$|^1$" on the key, the late row's key "0" matches and it appears; with "^1$" it
        // does not.
        EXPECT_EQ(Names(proxy).contains("Late"), c.lateShown);
        // Clearing resets the source while the filters are still set, and the proxy has to drop
        // its mapping with it.
        source.clear();
        EXPECT_EQ(proxy.rowCount(), 0);
    }
}

TEST(FilterModelTest, OnlyTheTwoModesAreTaken)
{
    OxelGUIToolkit::CSortFilterModel proxy;
    // Mode 1 is set first so that the last check can tell a refused value that left the mode alone
    // from one that was stored.
    EXPECT_TRUE(proxy.SetFilterMode(1));
    EXPECT_FALSE(proxy.SetFilterMode(2));
    EXPECT_FALSE(proxy.SetFilterMode(-1));
    EXPECT_EQ(proxy.GetFilterMode(), 1);
}

// A group tree: groups with cameras below them.
void FillGroups(QStandardItemModel& model, const QStringList& groups, int camerasPerGroup)
{
    // Cameras are named after their group and counted from 1, so "North" with two cameras gives
    // North1 and North2. Searches and index checks in later tests rely on these names.
    for (const QString& group : groups)
    {
        auto* pGroup = new QStandardItem(group);
        QList<QStandardItem*> cameras;
        for (int i = 0; i < camerasPerGroup; ++i)
        {
            cameras.append(new QStandardItem(group + QString::number(i + 1)));
        }
        // The cameras are attached while the group is still outside the model, so the model
        // announces one inserted row per group, with its children already below it.
        pGroup->appendRows(cameras);
        model.appendRow(pGroup);
    }
}

TEST(CombinationModelTest, JoinsModelsAndFollowsTheirChanges)
{
    QStandardItemModel groups;
    FillGroups(groups, {"North", "South"}, 2);
    // Held by pointer, unlike groups, because the test destroys this model halfway through while
    // the combination still refers to it.
    auto devices = std::make_unique<QStandardItemModel>();
    FillCameras(*devices, {{"NVR-1", "0", "0"}});

    OxelGUIToolkit::CCombination_Model combined;
    auto tester = Watch(&combined);
    EXPECT_EQ(combined.GetModelCount(), 0);
    EXPECT_TRUE(combined.AddModel(&groups));
    EXPECT_TRUE(combined.AddModel(devices.get()));
    // A model already joined and a null pointer are both refused and leave the count at two. The
    // order of adding is the order of the joined rows.
    EXPECT_FALSE(combined.AddModel(&groups));
    EXPECT_FALSE(combined.AddModel(nullptr));
    EXPECT_EQ(combined.GetModelCount(), 2);
    EXPECT_EQ(combined.GetAllModels(), (QList<QAbstractItemModel*>{&groups, devices.get()}));

    EXPECT_EQ(Names(combined), (QStringList{"North", "South", "NVR-1"}));
    // Top-level rows are joined by offset: the two groups take rows 0 and 1, and the first device
    // row becomes row 2. Rows below a group keep their own numbers, so South2 is row 1 under its
    // parent on both sides of the mapping.
    const QModelIndex south = combined.index(1, 0);
    EXPECT_EQ(Names(combined, south), (QStringList{"South1", "South2"}));
    EXPECT_EQ(combined.MapToSource(combined.index(1, 0, south)), groups.index(1, 0, groups.index(1, 0)));
    EXPECT_EQ(combined.MapFromSource(devices->index(0, 0)), combined.index(2, 0));

    // Rows inserted in a range arrive in one insertion at the joined position.
    QSignalSpy inserted(&combined, &QAbstractItemModel::rowsInserted);
    QList<QStandardItem*> more;
    for (int i = 0; i < 50; ++i)
    {
        more.append(new QStandardItem(QString("NVR-%1").arg(i + 2)));
    }
    devices->invisibleRootItem()->appendRows(more);
    // This must hold before the arguments of the first signal are read, since at(0) on an empty
    // spy is out of range.
    ASSERT_EQ(inserted.count(), 1);
    // Two group rows plus one device row put the first new row at 3, and fifty rows end at 3 + 50
    // - 1 = 52. The total is then 2 + 51 = 53.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 52);
    EXPECT_EQ(combined.rowCount(), 53);

    // A child row goes, and a persistent index below a later group follows the move up.
    const QPersistentModelIndex keep = combined.index(2, 0);
    // The child goes first, while its group still exists, so both a nested and a top-level removal
    // are tested. Losing North shifts the joined rows up by one, and the persistent index moves
    // from row 2 to row 1.
    groups.item(0)->removeRow(0);
    groups.removeRow(0);
    EXPECT_EQ(Names(combined).mid(0, 2), (QStringList{"South", "NVR-1"}));
    EXPECT_EQ(keep.row(), 1);
    EXPECT_EQ(keep.data().toString(), QString("NVR-1"));

    // Data changes pass through, writes go to the part model.
    QSignalSpy changed(&combined, &QAbstractItemModel::dataChanged);
    // South is now the first group, so its second child is reported at row 1 below joined row 0.
    // The index in the signal has to belong to the combination, not to the part model.
    groups.item(0)->child(1)->setText("South-B");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), combined.index(1, 0, combined.index(0, 0)));
    // Joined row 1 is the first device row, now that South is the one group left. The write is
    // checked on the source item itself, which shows that the combination passes it on.
    EXPECT_TRUE(combined.setData(combined.index(1, 0), "NVR-One"));
    EXPECT_EQ(devices->item(0)->text(), QString("NVR-One"));

    // A sorted part model moves its rows under the persistent indexes.
    devices->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(keep.data().toString(), QString("NVR-One"));

    // Two columns: the part models' missing second column shows empty cells.
    combined.SetColumnCount(2);
    EXPECT_EQ(combined.columnCount(), 2);
    EXPECT_FALSE(combined.index(0, 1).data().isValid());

    // A destroyed part model leaves the combination.
    devices.reset();
    EXPECT_EQ(combined.GetModelCount(), 1);
    EXPECT_EQ(Names(combined), (QStringList{"South"}));
}

TEST(CombinationModelTest, HeaderDataIsTheCombinationsOwn)
{
    QStandardItemModel part;
    part.setHorizontalHeaderLabels({"Part"});
    OxelGUIToolkit::CCombination_Model combined;
    combined.AddModel(&part);
    EXPECT_EQ(combined.headerData(0, Qt::Horizontal).toString(), QString("Part"));
    // The label above is read from the part model, but a value set under another role is kept and
    // returned by the combination. Section 3 lies past the part's single column, so the last call
    // is refused.
    EXPECT_TRUE(combined.setHeaderData(0, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole));
    EXPECT_TRUE(combined.headerData(0, Qt::Horizontal, OxelGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_FALSE(combined.setHeaderData(3, Qt::Horizontal, true, OxelGUIToolkit::HeaderCheckableRole));
}

TEST(ComboBoxModelTest, AnAllRowComesBeforeTheAddedRows)
{
    QStandardItemModel devices;
    FillCameras(devices, {{"NVR-1", "0", "0"}, {"NVR-2", "0", "0"}});
    OxelGUIToolkit::CComboBoxModel model;
    auto tester = Watch(&model);
    EXPECT_TRUE(model.AddComboBoxModel(&devices));
    // The extra row shifts the added ones down by one: device row 0 is row 1 here. IsAllItem tells
    // it from the rows of the added model by index.
    EXPECT_EQ(Names(model), (QStringList{"All", "NVR-1", "NVR-2"}));
    EXPECT_TRUE(model.IsAllItem(model.index(0, 0)));
    EXPECT_FALSE(model.IsAllItem(model.index(1, 0)));
}

TEST(StandardItemModelTest, RowsAppendInOneInsertion)
{
    OxelGUIToolkit::CStandardItemModel model;
    auto tester = Watch(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QList<QStandardItem*> items;
    for (int i = 0; i < 1000; ++i)
    {
        items.append(new OxelGUIToolkit::CStandardItem(QString::number(i)));
    }
    // The items are collected first and passed in one call, so a thousand rows cost one
    // rowsInserted signal instead of a thousand. The model takes the items over.
    model.AppendRows(items);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 1000);
    // The cast holds because each item in this model was created as a CStandardItem in the loop
    // above; item() returns the Qt base type.
    auto* pItem = static_cast<OxelGUIToolkit::CStandardItem*>(model.item(5));
    pItem->SetEnabled(false);
    EXPECT_FALSE(model.index(5, 0).flags().testFlag(Qt::ItemIsEnabled));
    model.clear();
}

TEST(TreeViewModelTest, RowsAreReachedAsTheirItems)
{
    OxelGUIToolkit::CTreeViewModel model;
    auto tester = Watch(&model);
    FillGroups(model, {"North", "South"}, 3);
    const QModelIndex south2 = model.index(1, 0, model.index(1, 0));
    // The pointer is checked before the next line dereferences it, so a failed lookup ends the
    // test instead of crashing it.
    ASSERT_NE(model.GetItem(south2), nullptr);
    EXPECT_EQ(model.GetItem(south2)->text(), QString("South2"));
    QStandardItemModel other;
    FillGroups(other, {"West"}, 1);
    // An index from another model is refused even though its row and column would also be valid
    // here, and the invalid root index has no item to return.
    EXPECT_EQ(model.GetItem(other.index(0, 0)), nullptr);
    EXPECT_EQ(model.GetItem(QModelIndex()), nullptr);
    model.removeRows(0, 2);
    EXPECT_EQ(model.rowCount(), 0);
}

// The tip the view shows for a help event over `row`; empty when it shows none.
QString TipOver(OxelGUIToolkit::CTreeView& view, int row)
{
    // A hidden tip keeps its text until its hide timer runs.
    QToolTip::hideText();
    // Qt shows one tip for the whole application, so a tip left from the previous row would be
    // read as this row's. Waiting for it to go keeps the calls independent of each other.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
    {
        // This text equals none of the expected tips, so a timeout shows up as a failed comparison
        // rather than passing for an empty tip.
        return QStringLiteral("<the last tip stays up>");
    }
    const QRect cell = view.visualRect(view.model()->index(row, 0));
    // visualRect gives viewport coordinates, so the event goes straight to the viewport with the
    // cell's centre as its local position and the mapped point as the global one. sendEvent
    // returns after the event is handled, so the tip can be read at once.
    QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(TreeViewTest, ACutCellShowsItsWholeTextAsItsTipAndAFittingOrTippedOneDoesNot)
{
    QStandardItemModel model;
    const QString whole = QStringLiteral("Entrance_Lobby NVR with a name longer than the panel");
    model.appendRow(new QStandardItem(whole));
    model.appendRow(new QStandardItem(QStringLiteral("Yard")));
    // This row has the same overlong text as the first, so its cell is cut too; the item's own tip
    // must win over the whole text.
    auto* tipped = new QStandardItem(whole);
    tipped->setToolTip(QStringLiteral("Its own tip"));
    model.appendRow(tipped);
    OxelGUIToolkit::CTreeView view;
    view.setHeaderHidden(true);
    view.setModel(&model);
    view.resize(120, 200);
    view.show();
    // The row's rectangle and the tip both depend on a window that is really on screen, so the
    // test stops if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(TipOver(view, 0), whole);
    EXPECT_EQ(TipOver(view, 1), QString());
    EXPECT_EQ(TipOver(view, 2), QStringLiteral("Its own tip"));
    // Wide enough for the whole text, the cell is not cut and shows no tip.
    view.resize(view.fontMetrics().horizontalAdvance(whole) + 80, 200);
    QApplication::processEvents();
    EXPECT_EQ(TipOver(view, 0), QString());
    // The tip belongs to the application and not to the view, so it is put away before the next
    // test.
    QToolTip::hideText();
}

TEST(TableDelegateTest, ACellWithChoicesIsEditedByChoosingOne)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), "Ctrl+F1");
    // A string list stored under this role is what makes createEditor return a combo box with one
    // entry per string. The cell beside it has no such list and gets an ordinary editor.
    model.setData(model.index(0, 0), QStringList{"Ctrl+F1", "Ctrl+F2", "Alt+P"}, Qt::UserRole + 110);
    model.setData(model.index(0, 1), "free text");
    OxelGUIToolkit::CTableDelegate delegate;
    QWidget host;
    QStyleOptionViewItem option;

    // The editor is a child of host but is owned by the unique_ptr. It is declared after host and
    // so is destroyed first, which takes it off the parent's child list and avoids a second
    // delete.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, option, model.index(0, 0)));
    auto* pCombo = dynamic_cast<OxelGUIToolkit::CComboBox*>(editor.get());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->count(), 3);
    delegate.setEditorData(pCombo, model.index(0, 0));
    EXPECT_EQ(pCombo->currentText(), QString("Ctrl+F1"));
    // Choosing an entry changes just the editor; the cell takes "Alt+P" when setModelData is
    // called, as a view would do on commit.
    pCombo->setCurrentIndex(2);
    delegate.setModelData(pCombo, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(Qt::DisplayRole).toString(), QString("Alt+P"));

    std::unique_ptr<QWidget> plain(delegate.createEditor(&host, option, model.index(0, 1)));
    EXPECT_EQ(dynamic_cast<OxelGUIToolkit::CComboBox*>(plain.get()), nullptr);
}

TEST(RightPixmapDelegateTest, AClickOnAnIconIsReportedWithItsRole)
{
    QStandardItemModel model;
    auto* pItem = new QStandardItem("Gate");
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    // Gate carries both icons and Hall none, so the same delegate can be asked for a real
    // rectangle and for an empty one.
    pItem->setData(pixmap, OxelGUIToolkit::RightPixmapRole);
    pItem->setData(pixmap, OxelGUIToolkit::SecondRightPixmapRole);
    model.appendRow(pItem);
    model.appendRow(new QStandardItem("Hall"));

    OxelGUIToolkit::CTreeViewWithRightPixmapDelegate delegate;
    QSignalSpy clicked(&delegate, &OxelGUIToolkit::CTreeViewWithRightPixmapDelegate::SignalClicked);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 24);
    const QModelIndex gate = model.index(0, 0);
    const QRect first = delegate.IconRect(option.rect, gate, OxelGUIToolkit::RightPixmapRole);
    const QRect second = delegate.IconRect(option.rect, gate, OxelGUIToolkit::SecondRightPixmapRole);
    ASSERT_FALSE(first.isEmpty());
    // The second icon sits to the left of the first without touching it, so no click position can
    // belong to both.
    EXPECT_LT(second.right(), first.left());
    EXPECT_TRUE(delegate.IconRect(option.rect, model.index(1, 0), OxelGUIToolkit::RightPixmapRole).isEmpty());

    struct Click
    {
        QPoint pos;
        int expectedRole;
    };
    // The last click, at x 5 in a cell 200 wide, is on the name and away from the icons; the role
    // -1 stands for no signal at all.
    for (const Click& click : {Click{first.center(), OxelGUIToolkit::RightPixmapRole},
                               Click{second.center(), OxelGUIToolkit::SecondRightPixmapRole}, Click{QPoint(5, 12), -1}})
    {
        // Signals from the previous click are dropped, so the count below belongs to this click
        // alone.
        clicked.clear();
        QMouseEvent release(QEvent::MouseButtonRelease, click.pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The event goes directly to the delegate with the same option.rect that IconRect was
        // given, so the hit test and the icon positions use one cell geometry and no view is
        // needed.
        delegate.editorEvent(&release, &model, option, gate);
        if (click.expectedRole < 0)
        {
            EXPECT_EQ(clicked.count(), 0);
            continue;
        }
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.at(0).at(0).value<QModelIndex>(), gate);
        EXPECT_EQ(int(clicked.at(0).at(1).value<CItemDataRole>()), click.expectedRole);
    }
}

TEST(LocationViewWidgetTest, TypingLocatesRowsAndReturnMovesToTheNext)
{
    QStandardItemModel model;
    FillGroups(model, {"North", "South"}, 2);
    OxelGUIToolkit::CTreeView view;
    view.setModel(&model);
    OxelGUIToolkit::CLocationViewWidget bar;
    bar.SetView(&view);

    // The search ignores case and looks below the groups, and the found row's parent is expanded
    // so that the row can be seen.
    bar.SetFilterText("south2");
    EXPECT_EQ(view.currentIndex().data().toString(), QString("South2"));
    EXPECT_TRUE(view.isExpanded(model.index(1, 0)));

    // Of the six rows, "th1" is contained in North1 and South1. The first search signal moves on
    // to South1 and the second wraps round to North1. The signal is emitted directly, so no key
    // event or focus is needed.
    bar.SetFilterText("th1");
    EXPECT_EQ(view.currentIndex().data().toString(), QString("North1"));
    emit bar.SignalSearch();
    EXPECT_EQ(view.currentIndex().data().toString(), QString("South1"));
    emit bar.SignalSearch();
    EXPECT_EQ(view.currentIndex().data().toString(), QString("North1"));

    bar.ClearFilterText();
    EXPECT_TRUE(bar.GetFilterText().isEmpty());
}

TEST(LabelTest, MarkupInADeviceNameIsShownAsText)
{
    OxelGUIToolkit::CLabel label("<img src=\"/etc/x.png\">Gate");
    // Plain text format keeps Qt from reading the tag as rich text and loading the image it names.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    QSignalSpy clicked(&label, &OxelGUIToolkit::CLabel::SignalMouseClicked);
    QSignalSpy doubleClicked(&label, &OxelGUIToolkit::CLabel::SignalDoubleClicked);
    label.resize(100, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent releaseOutside(QEvent::MouseButtonRelease, QPoint(500, 5), Qt::LeftButton, Qt::NoButton,
                               Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press and a release inside the label make one click. The second press is released at x
    // 500, outside the 100-pixel width, and counts for nothing. The double click is sent without a
    // release and is reported through its own signal, so both counts end at one.
    QApplication::sendEvent(&label, &press);
    QApplication::sendEvent(&label, &release);
    QApplication::sendEvent(&label, &press);
    QApplication::sendEvent(&label, &releaseOutside);
    QApplication::sendEvent(&label, &dbl);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST(LocationComboBoxTest, ARowAtAnyDepthCanBeChosen)
{
    QStandardItemModel model;
    FillGroups(model, {"North", "South"}, 2);
    OxelGUIToolkit::CLocationComboBox combo;
    combo.SetLocationModel(&model);
    QSignalSpy changed(&combo, &OxelGUIToolkit::CLocationComboBox::SignalCurrentModelIndexChanged);
    const QModelIndex south2 = model.index(1, 0, model.index(1, 0));
    // A combo box normally addresses rows by number at one level; here a model index names the
    // row, so a camera below a group can be chosen. One change gives one signal.
    ASSERT_TRUE(combo.SetCurrentModelIndex(south2));
    EXPECT_EQ(combo.currentText(), QString("South2"));
    EXPECT_EQ(combo.GetCurrentModelIndex(), south2);
    EXPECT_EQ(changed.count(), 1);
    QStandardItemModel other;
    FillGroups(other, {"West"}, 1);
    // An index from another model is refused and the earlier choice stays as it was.
    EXPECT_FALSE(combo.SetCurrentModelIndex(other.index(0, 0)));
    EXPECT_EQ(combo.GetCurrentModelIndex(), south2);
}

TEST(PathComboBoxTest, AChosenPathBecomesTheCurrentText)
{
    OxelGUIToolkit::CPathComboBox combo;
    combo.SetFileMode(QFileDialog::Directory);
    combo.SetTitle("Snapshot Folder");
    combo.SetFilter("Pictures (*.jpg)");
    EXPECT_EQ(combo.GetFileMode(), QFileDialog::Directory);
    EXPECT_EQ(combo.GetTitle(), QString("Snapshot Folder"));
    EXPECT_EQ(combo.GetFilter(), QString("Pictures (*.jpg)"));
    QSignalSpy changed(&combo, &QComboBox::currentTextChanged);
    // Setting a path again selects its existing entry, so three calls with two different paths
    // leave two entries. The empty path is ignored and the last real one stays current.
    combo.SetPath("/srv/snapshots");
    combo.SetPath("/srv/records");
    combo.SetPath("/srv/snapshots");
    combo.SetPath(QString());
    EXPECT_EQ(combo.GetPath(), QString("/srv/snapshots"));
    EXPECT_EQ(combo.count(), 2);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), QString("/srv/snapshots"));
}

TEST(LineEditTest, ValidatingAndPasswordFields)
{
    OxelGUIToolkit::CValidateLineEdit edit;
    // Without a validator any text counts as valid, including the empty text the field starts
    // with.
    EXPECT_TRUE(edit.IsValid());
    QIntValidator validator(1, 65535);
    edit.SetValidator(&validator);
    edit.setText("8000");
    EXPECT_TRUE(edit.IsValid());
    EXPECT_FALSE(edit.property("invalid").toBool());
    // QIntValidator calls an empty text intermediate rather than invalid, but the field accepts
    // nothing short of acceptable input. The "invalid" property has to change together with
    // IsValid.
    edit.setText("");
    EXPECT_FALSE(edit.IsValid());
    EXPECT_TRUE(edit.property("invalid").toBool());

    OxelGUIToolkit::CPasswordLineEdit password;
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(password.inputMethodHints().testFlag(Qt::ImhHiddenText));
}

TEST(SelfDrawnButtonTest, AClickedSegmentBecomesCurrent)
{
    OxelGUIToolkit::CSelfDrawnButton button;
    button.SetButtonCount(3);
    button.SetTextList({"Normal", "Better", "Best"});
    button.resize(300, 30);
    // Valid indexes run from 0 to the count less one, so 3 is refused with three buttons. Segment
    // 2 is then chosen before the spy exists, which leaves the click's change as the one counted.
    EXPECT_FALSE(button.SetCurIndex(3));
    EXPECT_TRUE(button.SetCurIndex(2));
    QSignalSpy changed(&button, &OxelGUIToolkit::CSelfDrawnButton::SignalCurIndexChanged);
    // Three segments share 300 pixels, 100 each, so x 150 falls in segment 1.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(150, 15), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
    EXPECT_EQ(button.GetCurIndex(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    // With one button left, the current index 1 would point past the end, so it falls back to 0.
    button.SetButtonCount(1);
    EXPECT_EQ(button.GetCurIndex(), 0);
}

// A caption row too wide for its tile shortens its label and keeps its value, with or without a blank after the
// colon: a similarity reads "Simil…:95%", not "Simil…y:95%".
TEST(PicBaseLabelTest, ATooWideCaptionRowKeepsItsValueAndShortensItsLabel)
{
    const struct
    {
        const char* caption;
        const char* kept;
    } cases[] = {{"Similarity:95%", "\u2026:95%"}, {"Name: Maria Lopez", "\u2026: Maria Lopez"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caption);
        OxelGUIToolkit::CPicBaseLabel label;
        label.SetCaption(QString::fromUtf8(c.caption));
        // Too narrow for the whole row, wide enough for the value and a little of the label; too low to wrap it.
        QFont captionFont = label.font();
        // The widths must be measured in the size the captions are drawn in: 80 percent of the
        // label's font, but at least 7 points. A 10-point font gives 8, while an 8-point one would
        // give 6.4 and is raised to 7.
        captionFont.setPointSizeF(std::max(7.0, captionFont.pointSizeF() * 0.8));
        const QFontMetrics metrics(captionFont);
        const QString kept = QString::fromUtf8(c.kept);
        // The width is the ellipsis with the value, plus two letters of the label, plus 8 pixels.
        // For "Similarity:95%" that leaves room for a few label letters, then the ellipsis and
        // ":95%".
        label.resize(metrics.horizontalAdvance(kept) + metrics.horizontalAdvance(QStringLiteral("Si")) + 8, 40);
        const QStringList rows = label.CaptionRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows.front().endsWith(kept)) << rows.front().toStdString();
        EXPECT_LT(rows.front().size(), QString::fromUtf8(c.caption).size());
    }
    // With room for the value only, the value stands alone rather than behind a bare ellipsis.
    OxelGUIToolkit::CPicBaseLabel label;
    label.SetCaption(QStringLiteral("Name: Omar Haddad"));
    QFont captionFont = label.font();
    captionFont.setPointSizeF(std::max(7.0, captionFont.pointSizeF() * 0.8));
    label.resize(QFontMetrics(captionFont).horizontalAdvance(QStringLiteral("\u2026: Omar Haddad")) + 8, 40);
    // The colon and the blank after it go together with the label, so the row starts directly with
    // the value.
    EXPECT_EQ(label.CaptionRows(), QStringList{QStringLiteral("Omar Haddad")});
}

// A rank's current segment must stand out from the filled ones below it, or choosing the highest shows
// nothing but a full bar; in either draw type the segments above it stay unfilled.
TEST(SelfDrawnButtonTest, TheCurrentSegmentLooksUnlikeEveryOther)
{
    for (const int drawType : {OxelGUIToolkit::CSelfDrawnButton::DrawSegments, OxelGUIToolkit::CSelfDrawnButton::DrawRank})
    {
        for (int current = 0; current < 3; ++current)
        {
            OxelGUIToolkit::CSelfDrawnButton button;
            button.SetDrawType(drawType);
            button.SetButtonCount(3);
            button.SetTextList({"Normal", "Better", "Best"});
            button.resize(300, 30);
            button.SetCurIndex(current);
            // grab renders the button into a pixmap without showing it, so the colours can be read
            // from a button that is not on screen.
            const QImage image = button.grab().toImage();
            // A point of each segment's fill, clear of its frame and text.
            const auto fill = [&image](int segment) { return image.pixel(segment * 100 + 4, 4); };
            for (int other = 0; other < 3; ++other)
            {
                if (other != current)
                {
                    EXPECT_NE(fill(other), fill(current)) << "type " << drawType << " current " << current
                                                          << " other " << other;
                }
                // Segments above the current one must have exactly the palette's button colour.
                // Those below it may be filled or not, depending on the draw type, and need only
                // differ from the current one.
                if (other > current)
                {
                    EXPECT_EQ(QColor(fill(other)), button.palette().color(QPalette::Button)) << "above " << current;
                }
            }
        }
    }
}

TEST(ToolIconViewTest, IconsKeepTheirTypesAndFlagsInDisplayOrder)
{
    OxelGUIToolkit::CToolIconView view;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    QString snapshot = "Snapshot";
    QString record = "Record";
    view.AddToolIcon(pixmap, snapshot, 3, true);
    view.AddToolIcon(pixmap, record, 7, false);
    // Icons are looked up by their type number and not by position: 7 is found and its flag turns
    // from false to true, while 9 was not added and is refused.
    EXPECT_TRUE(view.EditToolIcon(pixmap, 7, true));
    EXPECT_FALSE(view.EditToolIcon(pixmap, 9, true));
    QVector<int> types;
    QVector<bool> shown;
    // Fills two parallel vectors, where the same position in both describes one icon, in display
    // order.
    view.GetAllAddedToolType(types, shown);
    EXPECT_EQ(types, (QVector<int>{3, 7}));
    EXPECT_EQ(shown, (QVector<bool>{true, true}));
    view.SetMimeData("application/x-live-tools");
    EXPECT_EQ(view.model()->mimeTypes(), QStringList{"application/x-live-tools"});
}

// The size factory is mixed in beside QWidget and is not itself a widget, which is why ShowNormal
// below is given the window as an argument.
class CSizedWindow : public QWidget, public OxelGUIToolkit::CWidgetSizeFactory
{
};

TEST(WidgetSizeFactoryTest, ShowNormalLeavesMaximisedAtTheGivenSize)
{
    CSizedWindow window;
    window.showMaximized();
    EXPECT_TRUE(window.IsMaximized());
    EXPECT_FALSE(window.IsFullScreen());
    window.ShowNormal(&window, QSize(640, 480));
    EXPECT_FALSE(window.IsMaximized());
    EXPECT_EQ(window.size(), QSize(640, 480));
}
} // namespace
