// The checkable combo box: its rows, their check states and its edit text after each operation, as a table;
// and the header check box kept in step with the rows.

#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "tests/support/ClientFont.h"
#include "tests/support/Wait.h"
#include "ui/Public/PublicWidget/ComboBoxModel.h"

#include <OxelGUIToolkit/FilterViewContainer.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <ostream>

// Readable texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{
using Tessel::CComboBoxEx;
using Tessel::CComboBoxModel;

constexpr int kLocalKind = 1357;
constexpr int kDeviceMajor = 1358;

struct SCell
{
    SCell(const char* cellText, int cellRole = 0, const char* cellKind = "")
        : text(cellText), role(cellRole), kind(cellKind)
    {
    }
    QString text;
    int role; // 0, or the kind role with its value
    QString kind;
};

// Display texts of the visible rows, "+" in front of ticked ones.
QStringList Shown(CComboBoxEx& combo)
{
    QAbstractItemModel* rows = combo.GetPopupView()->model();
    QStringList shown;
    for (int i = 0; rows != nullptr && i < rows->rowCount(); ++i)
    {
        const QModelIndex row = rows->index(i, 0);
        shown << (row.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : "-") + row.data().toString();
    }
    return shown;
}

bool HeaderTicked(CComboBoxEx& combo)
{
    return combo.GetItemModel()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked;
}

struct SComboCase
{
    const char* name;
    std::vector<SCell> cells;
    std::function<void(CComboBoxEx&)> act;
    QStringList shown;
    QString text;
};

void Build(CComboBoxEx& combo)
{
    combo.UpdateData(0, false, true);
}

void Untick(CComboBoxEx& combo, const QString& display)
{
    QAbstractItemModel* rows = combo.GetPopupView()->model();
    for (int i = 0; i < rows->rowCount(); ++i)
    {
        if (rows->index(i, 0).data().toString() == display)
        {
            rows->setData(rows->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
        }
    }
}

const std::vector<SCell> kLogTypes = {
    {"Login", kLocalKind, "OperationLog"}, {"", kLocalKind, "AlarmLog"}, {"Start", kLocalKind, "SystemLog"}};

const SComboCase kComboCases[] = {
    {"an empty model gives no rows and no text", {}, Build, {}, ""},
    {"values are sorted and merged, all ticked", {{"B"}, {"A"}, {"B"}}, Build, {"+A", "+B"}, "All"},
    {"without merging the model order stays",
     {{"B"}, {"A"}, {"B"}},
     [](CComboBoxEx& c) { c.UpdateData(0, false, false); },
     {"+B", "+A", "+B"},
     "All"},
    {"first and last only keeps two rows",
     {{"2026-01-01 10:00:00"}, {"2026-01-02 10:00:00"}, {"2026-01-03 10:00:00"}},
     [](CComboBoxEx& c) { c.UpdateData(0, true, true); },
     {"+2026-01-01 10:00:00", "+2026-01-03 10:00:00"},
     "All"},
    {"first and last of one value", {{"X"}}, [](CComboBoxEx& c) { c.UpdateData(0, true, true); }, {"+X", "+X"}, "All"},
    {"the blank value and A ticked read (Blank);A",
     {{""}, {"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         Untick(c, "B");
         c.CheckOutSelectedItems();
     },
     {"+(Blank)", "+A", "-B"},
     "(Blank);A"},
    {"nothing ticked empties the text",
     {{"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         Untick(c, "A");
         Untick(c, "B");
         c.CheckOutSelectedItems();
     },
     {"-A", "-B"},
     ""},
    {"a typed text ticks exactly its values",
     {{"A"}, {"B"}, {"C"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.setEditText("A;B");
     },
     {"+A", "+B", "-C"},
     "A;B"},
    {"a typed text that matches nothing unticks all",
     {{"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.setEditText("Q");
     },
     {"-A", "-B"},
     "Q"},
    {"the main type narrows the sub-types, the blank value belongs to all kinds",
     kLogTypes,
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("OperationLog");
     },
     {"+(Blank)", "+Login"},
     "All"},
    {"the main type All shows every sub-type",
     kLogTypes,
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("AlarmLog");
         c.OnFilterByMainType("All");
     },
     {"+(Blank)", "+Login", "+Start"},
     "All"},
    {"two main types joined by ;",
     kLogTypes,
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("OperationLog;SystemLog");
     },
     {"+(Blank)", "+Login", "+Start"},
     "All"},
    {"another main type hides the keyed value",
     kLogTypes,
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("AlarmLog");
     },
     {"+(Blank)"},
     "All"},
    {"an empty main type hides every sub-type",
     kLogTypes,
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("");
     },
     {},
     ""},
    {"a blank device log value belongs to the four major types",
     {{"", kDeviceMajor, "Alarm"}, {"Reboot", kDeviceMajor, "Operation"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.OnFilterByMainType("Information");
     },
     {"+(Blank)"},
     "All"},
    {"clearing hides the rows whose key lacks NULL",
     {{"A"}, {"NULLABLE"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.ClearAllItems();
     },
     {"-NULLABLE"},
     ""},
    {"selecting no value unticks all and empties the text",
     {{"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.SetSelectedStringItems({});
     },
     {"-A", "-B"},
     ""},
    {"selecting every value reads All",
     {{"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.SetSelectedStringItems({"B", "A"});
     },
     {"+A", "+B"},
     "All"},
    {"a blank value in a partial selection comes back unticked",
     {{""}, {"A"}, {"B"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         c.SetSelectedStringItems({"", "A"});
     },
     {"-(Blank)", "+A", "-B"},
     ";A"},
    {"selecting on no visible rows ticks the header and empties the text",
     {{"A"}},
     [](CComboBoxEx& c)
     {
         Build(c);
         Untick(c, "A");
         c.ClearAllItems();
         c.SetSelectedStringItems({});
         EXPECT_TRUE(HeaderTicked(c));
     },
     {},
     ""},
};

TEST(ComboBoxExTest, RowsChecksAndTextAfterEachOperation)
{
    for (const SComboCase& comboCase : kComboCases)
    {
        SCOPED_TRACE(comboCase.name);
        OxelGUIToolkit::CTreeViewModel source;
        QList<OxelGUIToolkit::CTreeViewItem*> items;
        for (const SCell& cell : comboCase.cells)
        {
            auto* item = new OxelGUIToolkit::CTreeViewItem(QStringList{cell.text});
            if (cell.role != 0)
            {
                item->SetData(0, cell.kind, cell.role);
            }
            items << item;
        }
        source.InsertTopLevelItems(0, items);
        CComboBoxEx combo;
        QAbstractItemModelTester tester(combo.GetItemModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        combo.SetModel(&source);
        comboCase.act(combo);
        EXPECT_EQ(Shown(combo), comboCase.shown);
        EXPECT_EQ(combo.currentText(), comboCase.text);
    }
}

TEST(ComboBoxExTest, RowsCarryTheirFilterKeys)
{
    OxelGUIToolkit::CTreeViewModel source;
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    for (const SCell& cell : kLogTypes)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem(QStringList{cell.text});
        item->SetData(0, cell.kind, cell.role);
        items << item;
    }
    source.InsertTopLevelItems(0, items);
    CComboBoxEx combo;
    combo.SetModel(&source);
    combo.UpdateData(0, false, true);
    CComboBoxModel* model = combo.GetItemModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data(CComboBoxModel::kFilterKeyRole).toString(), "All|AlarmLogOperationLogSystemLog");
    EXPECT_EQ(model->index(1, 0).data(CComboBoxModel::kFilterKeyRole).toString(), "All|OperationLog");
    EXPECT_FALSE(model->item(1)->isEditable());
    EXPECT_TRUE(model->item(1)->isCheckable());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(combo.GetSelectedItemsIndex(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(combo.GetSelectedStringItems(), (QStringList{"", "Login", "Start"}));
}

// The items as the model gets them: "value" or "value*=*key".
TEST(ComboBoxExTest, ItemStringsSplitAtTheSeparator)
{
    CComboBoxModel model;
    std::vector<QString> items{"Login*=*OperationLog", "*=*AlarmLogSystemLog", "Plain", "*=*", "a*=*b*=*c"};
    model.ConstructModel(items, false);
    const QStringList expected[] = {{"Login", "All|OperationLog"},
                                    {"(Blank)", "All|AlarmLogSystemLog"},
                                    {"Plain", "Plain"},
                                    {"(Blank)", "All|"},
                                    {"abc", "abc"}};
    ASSERT_EQ(model.rowCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(model.index(i, 0).data().toString(), expected[i].at(0)) << i;
        EXPECT_EQ(model.index(i, 0).data(CComboBoxModel::kFilterKeyRole).toString(), expected[i].at(1)) << i;
    }
}

// The header box is ticked exactly when every row is, also when rows change one by one; ticking or unticking
// the header does the same to every row.
TEST(ComboBoxExTest, HeaderFollowsTheRows)
{
    CComboBoxModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    std::vector<QString> items{"A", "B", "C"};
    model.ConstructModel(items, false);
    const auto header = [&model] { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };
    EXPECT_EQ(header(), Qt::Checked);
    model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(header(), Qt::Unchecked);
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(header(), Qt::Checked);
    model.MatchItem({"A"});
    EXPECT_EQ(header(), Qt::Unchecked);
    model.setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(model.item(i)->checkState(), Qt::Checked) << i;
    }
    model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(model.item(i)->checkState(), Qt::Unchecked) << i;
    }
    model.SetAllCheckState(true);
    EXPECT_EQ(header(), Qt::Checked);
}

TEST(ComboBoxExTest, OpeningThePopupAppliesTheTextAndClosingWritesItBack)
{
    OxelGUIToolkit::CTreeViewModel source;
    QList<OxelGUIToolkit::CTreeViewItem*> items{new OxelGUIToolkit::CTreeViewItem(QStringList{"A"}),
                                                new OxelGUIToolkit::CTreeViewItem(QStringList{"B"}),
                                                new OxelGUIToolkit::CTreeViewItem(QStringList{"C"})};
    source.InsertTopLevelItems(0, items);
    CComboBoxEx combo;
    combo.SetModel(&source);
    combo.UpdateData(0, false, true);
    combo.resize(200, 24);
    combo.show();
    // Typed and confirmed, a text is a selection: applied at once, and no entry is added that could complete a
    // later text.
    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), "A;C");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentText(), "A;C");
    EXPECT_EQ(Shown(combo), (QStringList{"+A", "-B", "+C"}));
    {
        const QSignalBlocker quiet(&combo);
        combo.setEditText("B");
    }
    combo.showPopup();
    ASSERT_TRUE(combo.GetPopupContainer()->isVisible());
    EXPECT_EQ(combo.GetPopupContainer()->height(), 150);
    EXPECT_EQ(combo.GetPopupContainer()->width(), 200);
    EXPECT_EQ(Shown(combo), (QStringList{"-A", "+B", "-C"}));
    QAbstractItemModel* rows = combo.GetPopupView()->model();
    rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    combo.hidePopup();
    EXPECT_FALSE(combo.GetPopupContainer()->isVisible());
    EXPECT_EQ(combo.currentText(), "A;B");
}
// A value longer than the combo box is wide widens the pop-up until it reads whole, also for a combo box at the
// screen's right edge: the pop-up then opens further left, never past the screen.
TEST(ComboBoxExTest, ALongValueWidensThePopupWithinTheScreen)
{
    const tessel::test::CClientFont font;
    OxelGUIToolkit::CTreeViewModel source;
    QList<OxelGUIToolkit::CTreeViewItem*> items{
        new OxelGUIToolkit::CTreeViewItem(QStringList{"Frequently Appeared Person"}),
        new OxelGUIToolkit::CTreeViewItem(QStringList{"A"})};
    source.InsertTopLevelItems(0, items);
    CComboBoxEx combo;
    combo.SetModel(&source);
    combo.UpdateData(0, false, true);
    combo.resize(100, 24);
    const QRect screen = combo.screen()->availableGeometry();
    for (const QPoint& at : {screen.topLeft(), QPoint(screen.right() - 100, screen.top())})
    {
        SCOPED_TRACE(at.x());
        combo.move(at);
        combo.show();
        combo.showPopup();
        OxelGUIToolkit::CFilterViewContainer* popup = combo.GetPopupContainer();
        ASSERT_TRUE(popup->isVisible());
        OxelGUIToolkit::CTableView* view = combo.GetPopupView();
        const int iNeed = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(0);
        EXPECT_TRUE(tessel::test::WaitFor([&] { return view->viewport()->width() >= iNeed; }))
            << "the rows have " << view->viewport()->width() << " pixels and need " << iNeed;
        EXPECT_GE(view->columnWidth(0), iNeed);
        EXPECT_GE(popup->width(), combo.width());
        EXPECT_TRUE(screen.contains(popup->geometry()));
        EXPECT_EQ(popup->height(), 150);
        combo.hidePopup();
    }
}
} // namespace
