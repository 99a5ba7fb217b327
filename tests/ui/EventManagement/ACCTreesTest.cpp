#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/DownLoadLinkWidget.h"
#include "ui/EventManagement/SearchTreeViewWidget.h"

#include <OxelGUIToolkit/SearchLineEdit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtCore/QItemSelectionModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

namespace
{
QStandardItem* Item(const QString& text)
{
    return new OxelGUIToolkit::CStandardItem(text);
}

class ACCTreesTest : public ::testing::Test
{
protected:
    void SetUp() override { OxelGUIToolkitSim::Reset(); }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }
};

TEST_F(ACCTreesTest, TheTreePanelReportsTheNewlySelectedRowOrItsCurrentRow)
{
    OxelGUIToolkit::CStandardItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* name : {"A", "B", "C"})
    {
        model.appendRow(Item(name));
    }
    ACC::CACCTreeViewWidget panel;
    panel.SetTitle("A rather long title of the panel");
    EXPECT_EQ(panel.findChild<QLabel*>("m_pLabelName")->toolTip(), "A rather long title of the panel");
    panel.SetModel(&model);
    EXPECT_EQ(panel.GetModel(), &model);
    EXPECT_EQ(panel.CurrentViewIndex(), model.index(0, 0));
    QSignalSpy changes(&panel, &ACC::CACCTreeViewWidget::SignalCurrentIndexChanged);
    QItemSelectionModel* selection = panel.GetCurrentTreeView()->selectionModel();

    selection->select(model.index(2, 0), QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.takeFirst().first().value<QModelIndex>(), model.index(2, 0));
    // Two rows newly selected, then only a deselection: the current row both times.
    selection->select(QItemSelection(model.index(0, 0), model.index(1, 0)), QItemSelectionModel::Select);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.takeFirst().first().value<QModelIndex>(), panel.CurrentViewIndex());
    selection->select(model.index(1, 0), QItemSelectionModel::Deselect);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.takeFirst().first().value<QModelIndex>(), panel.CurrentViewIndex());

    panel.CollapseAll(QModelIndex());
    OxelGUIToolkit::CStandardItemModel empty;
    panel.SetModel(&empty);
    EXPECT_FALSE(panel.CurrentViewIndex().isValid());
    panel.SetModel(nullptr);
    EXPECT_EQ(panel.GetModel(), nullptr);
    EXPECT_EQ(panel.GetCurrentTreeView()->model(), &empty);
}

class SearchTreeTest : public ACCTreesTest
{
protected:
    // root0 (m0 "xabcx") > child "a.b" (m1) ; root1 "plain" > "axb" , "ABC tail" (m2)
    void SetUp() override
    {
        ACCTreesTest::SetUp();
        auto* root0 = Item("xabcx");
        root0->appendRow(Item("a.b"));
        auto* root1 = Item("plain");
        root1->appendRow(Item("axb"));
        root1->appendRow(Item("ABC tail"));
        m_model.appendRow(root0);
        m_model.appendRow(root1);
        m_tree.GetTreeView()->setModel(&m_model);
        m_search = m_tree.findChild<OxelGUIToolkit::CSearchLineEdit*>("lineEdit_");
    }
    QModelIndex At(int top, int child = -1) const
    {
        const QModelIndex parent = m_model.index(top, 0);
        return child < 0 ? parent : m_model.index(child, 0, parent);
    }
    QColor Colour(const QModelIndex& index) const { return index.data(Qt::ForegroundRole).value<QBrush>().color(); }

    OxelGUIToolkit::CStandardItemModel m_model;
    ACC::CSearchTreeViewWidget m_tree;
    OxelGUIToolkit::CSearchLineEdit* m_search = nullptr;
};

TEST_F(SearchTreeTest, MatchesAreRedInPreOrderAndTheStepsWrapAround)
{
    QAbstractItemModelTester tester(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy steps(&m_tree, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    m_search->SetFilterText("abc");
    const QColor red(220, 82, 82);
    EXPECT_EQ(Colour(At(0)), red);
    EXPECT_EQ(Colour(At(0, 0)), QColor(Qt::black));
    EXPECT_EQ(Colour(At(1)), QColor(Qt::black));
    EXPECT_EQ(Colour(At(1, 1)), red);
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(0));

    m_search->SetFilterText("a.b");
    EXPECT_EQ(Colour(At(0, 0)), red);
    EXPECT_EQ(Colour(At(1, 0)), QColor(Qt::black)); // the dot is literal

    m_search->SetFilterText("b");
    // m0 "xabcx", m1 "a.b", m2 "axb", m3 "ABC tail"
    const QModelIndex order[] = {At(0, 0), At(1, 0), At(1, 1), At(0), At(0, 0)};
    for (const QModelIndex& next : order)
    {
        m_tree.OnSearchBtnClicked();
        EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), next);
        EXPECT_EQ(steps.last().first().value<QModelIndex>(), next);
    }
    // A click on the last match, then a step: back to the first.
    m_tree.OnTreeViewClicked(At(1, 1));
    m_tree.OnSearchBtnClicked();
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(0));
}

TEST_F(SearchTreeTest, AClickOnANonMatchStepsToTheNextMatchBelowIt)
{
    m_search->SetFilterText("tail");
    // Only m0 = "ABC tail". A click on "plain" (no match) finds it among its children.
    m_tree.OnTreeViewClicked(At(1));
    m_tree.OnSearchBtnClicked();
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(1, 1));
    m_search->SetFilterText("ab");
    // Matches: "xabcx", "ABC tail"; a click on "axb" then a step lands on its later sibling.
    m_tree.OnTreeViewClicked(At(1, 0));
    m_tree.OnSearchBtnClicked();
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(1, 1));
}

TEST_F(SearchTreeTest, AMatchWhoseRowTheOwnerRemovedIsNoLongerSteppedTo)
{
    m_search->SetFilterText("abc");
    // Matches "xabcx" and "ABC tail"; the owner then drops "plain" with its children.
    m_model.removeRow(1);
    QSignalSpy steps(&m_tree, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    m_tree.OnSearchBtnClicked();
    EXPECT_FALSE(m_tree.GetTreeView()->currentIndex().isValid());
    ASSERT_EQ(steps.size(), 1);
    EXPECT_FALSE(steps.first().first().value<QModelIndex>().isValid());
    // The match left is still reached.
    m_tree.OnSearchBtnClicked();
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(0));
}

TEST_F(SearchTreeTest, AClickOnARowAboveAChildRowWithoutAFirstCellStillStepsOn)
{
    // "xabcx" gains a second child row that holds a cell of column 1 only.
    m_model.itemFromIndex(At(0))->setChild(1, 1, Item("cell"));
    m_search->SetFilterText("tail");
    m_tree.OnTreeViewClicked(At(0));
    m_tree.OnSearchBtnClicked();
    EXPECT_EQ(m_tree.GetTreeView()->currentIndex(), At(1, 1));
}

TEST_F(SearchTreeTest, BlankOrEmptyTextClearsTheCurrentRowAndTurnsEverythingBlack)
{
    m_search->SetFilterText("abc");
    QSignalSpy steps(&m_tree, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    m_search->SetFilterText("   ");
    EXPECT_FALSE(m_tree.GetTreeView()->currentIndex().isValid());
    EXPECT_EQ(Colour(At(0)), QColor(Qt::black));
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_FALSE(steps.last().first().value<QModelIndex>().isValid());
    steps.clear();
    m_tree.OnSearchBtnClicked();
    ASSERT_EQ(steps.size(), 1);
    EXPECT_FALSE(steps.first().first().value<QModelIndex>().isValid());

    OxelGUIToolkit::CStandardItemModel empty;
    m_tree.GetTreeView()->setModel(&empty);
    steps.clear();
    m_search->SetFilterText("abc");
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(ACCTreesTest, TheCopyDialogTakesOnlyCheckedSecondLevelDevicesWithAValue)
{
    constexpr int kValueRole = Qt::UserRole + 7;
    OxelGUIToolkit::CStandardItemModel model;
    auto* group = Item("Group");
    group->setCheckable(true);
    group->setCheckState(Qt::Checked);
    auto* unchecked = Item("Unchecked");
    unchecked->setCheckable(true);
    unchecked->setData("dev-1", kValueRole);
    auto* noValue = Item("No value");
    noValue->setCheckable(true);
    noValue->setCheckState(Qt::Checked);
    auto* deep = Item("Deep");
    deep->setCheckable(true);
    deep->setCheckState(Qt::Checked);
    deep->setData("dev-deep", kValueRole);
    unchecked->appendRow(deep);
    group->appendRow(unchecked);
    group->appendRow(noValue);
    model.appendRow(group);

    ACC::CDownLoadLinkWidget dialog;
    EXPECT_EQ(dialog.size(), QSize(300, 500));
    dialog.SetModel(&model);
    QList<std::string> chosen{"stale"};
    dialog.GetSelectedDevice(chosen, kValueRole);
    EXPECT_TRUE(chosen.isEmpty());
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(dialog.isVisible());
    const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().text, "At least one device should be selected.");

    unchecked->setCheckState(Qt::Checked);
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(chosen, (QList<std::string>{"dev-1"}));
}
} // namespace
