// The group combo box over a "Clear" row and two groups: what it keeps, shows and announces while rows are
// inserted, removed and renamed around its choice, and how presses in its drop-down choose.

#include "ui/resources/GroupComboBox.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Rows = std::pair<int, int>;
constexpr Rows kNone{-1, -1};

// "Clear"; "Yard" with a0 a1 a2; "Gate" with b0 b1.
class CGroupComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.appendRow(new QStandardItem(QStringLiteral("Clear")));
        m_model.item(0)->setData(QStringLiteral("Clear"), Qt::UserRole + 1);
        AddGroup("Yard", {"a0", "a1", "a2"});
        AddGroup("Gate", {"b0", "b1"});
        m_pTester =
            std::make_unique<QAbstractItemModelTester>(&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_box.SetLocationModel(&m_model);
        m_box.resize(200, 24);
    }

    void AddGroup(const char* name, std::initializer_list<const char*> items)
    {
        auto* group = new QStandardItem(QString::fromLatin1(name));
        for (const char* item : items)
        {
            group->appendRow(new QStandardItem(QString::fromLatin1(item)));
        }
        m_model.appendRow(group);
    }

    QModelIndex Item(int group, int item) const { return m_model.index(item, 0, m_model.index(group, 0)); }
    Rows Chosen() const { return {m_box.GetGroupRow(), m_box.GetItemRow()}; }

    // Presses a row of the open drop-down.
    void Press(const QModelIndex& index)
    {
        if (!m_box.GetTreeView()->window()->isVisible())
        {
            m_box.showPopup();
        }
        QTreeView* tree = m_box.GetTreeView();
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
    }

    QStandardItemModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
    CGroupComboBox m_box;
};

// Each announcement as (group row, item row), (-1, -1) for an invalid index.
std::vector<Rows> Announced(const QSignalSpy& spy)
{
    std::vector<Rows> rows;
    for (const QList<QVariant>& arguments : spy)
    {
        const QModelIndex index = arguments.at(0).toModelIndex();
        rows.push_back(index.isValid() ? Rows{index.parent().row(), index.row()} : kNone);
    }
    return rows;
}

struct ChangeCase
{
    const char* name;
    Rows before;  // the choice made first, kNone for an empty box
    bool bInsert; // insert, else remove
    int iParent;  // the group row under which rows change, -1 for the root
    int iFirst;
    int iCount;
    Rows after;
    std::string text; // the box's entry afterwards, empty when it has none
    std::vector<Rows> announced;
};

// The case's name stands for it in test names.
void PrintTo(const ChangeCase& param, std::ostream* out)
{
    *out << param.name;
}

class CGroupComboBoxChangeTest : public CGroupComboBoxTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(CGroupComboBoxChangeTest, TheChoiceFollowsTheRowsThatChangeAroundIt)
{
    const ChangeCase& param = GetParam();
    if (param.before != kNone)
    {
        m_box.SetCurrentIndex(param.before.first, param.before.second);
        ASSERT_EQ(Chosen(), param.before);
    }
    QSignalSpy changed(&m_box, &CGroupComboBox::SignalCurrentIndexChanged);
    QSignalSpy pressed(&m_box, &CGroupComboBox::SignalPressed);
    const QModelIndex parent = param.iParent < 0 ? QModelIndex() : m_model.index(param.iParent, 0);
    QStandardItem* parentItem = param.iParent < 0 ? m_model.invisibleRootItem() : m_model.itemFromIndex(parent);
    if (param.bInsert)
    {
        QList<QStandardItem*> rows;
        for (int i = 0; i < param.iCount; ++i)
        {
            rows << new QStandardItem(QStringLiteral("new%1").arg(i));
        }
        parentItem->insertRows(param.iFirst, rows);
    }
    else
    {
        ASSERT_TRUE(m_model.removeRows(param.iFirst, param.iCount, parent));
    }
    EXPECT_EQ(Chosen(), param.after);
    EXPECT_EQ(m_box.currentText().toStdString(), param.text);
    EXPECT_EQ(m_box.count(), param.text.empty() ? 0 : 1);
    EXPECT_EQ(Announced(changed), param.announced);
    EXPECT_EQ(pressed.count(), 0);
    if (param.after.second >= 0)
    {
        EXPECT_EQ(m_box.GetCurrentIndex(), Item(param.after.first, param.after.second));
    }
    else
    {
        EXPECT_FALSE(m_box.GetCurrentIndex().isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bookkeeping, CGroupComboBoxChangeTest,
    ::testing::Values(
        ChangeCase{"GroupsInsertedBeforeTheChosenGroup", {1, 1}, true, -1, 0, 1, {2, 1}, "a1", {}},
        ChangeCase{"GroupsInsertedAtTheChosenGroup", {1, 1}, true, -1, 1, 2, {3, 1}, "a1", {}},
        ChangeCase{"GroupsInsertedAfterTheChosenGroup", {1, 1}, true, -1, 2, 1, {1, 1}, "a1", {}},
        ChangeCase{"ItemsInsertedBeforeTheChosenItem", {1, 1}, true, 1, 0, 2, {1, 3}, "a1", {}},
        ChangeCase{"ItemsInsertedAtTheChosenItem", {1, 1}, true, 1, 1, 1, {1, 2}, "a1", {}},
        ChangeCase{"ItemsInsertedAfterTheChosenItem", {1, 1}, true, 1, 2, 1, {1, 1}, "a1", {}},
        ChangeCase{"ItemsInsertedInAnotherGroup", {1, 1}, true, 2, 0, 1, {1, 1}, "a1", {}},
        ChangeCase{"AnEmptyBoxTakesTheFirstItemInserted", kNone, true, 2, 1, 2, {2, 1}, "new0", {{2, 1}}},
        ChangeCase{"AnEmptyBoxRemembersAGroupInsertedUnderTheRoot", kNone, true, -1, 1, 1, {1, -1}, "", {}},
        ChangeCase{"GroupsRemovedBeforeTheChosenGroup", {2, 1}, false, -1, 1, 1, {1, 1}, "b1", {}},
        ChangeCase{"GroupsRemovedAfterTheChosenGroup", {1, 1}, false, -1, 2, 1, {1, 1}, "a1", {}},
        ChangeCase{"TheChosenGroupRemovedWithAnEmptyFirstRow", {1, 1}, false, -1, 1, 1, {1, -1}, "", {kNone}},
        ChangeCase{"TheChosenGroupRemovedWithGroupsFromRowZero", {1, 1}, false, -1, 0, 2, {0, 0}, "b0", {{0, 0}}},
        ChangeCase{"ItemsRemovedBeforeTheChosenItem", {1, 2}, false, 1, 0, 1, {1, 1}, "a2", {}},
        ChangeCase{"ItemsRemovedAfterTheChosenItem", {1, 0}, false, 1, 1, 2, {1, 0}, "a0", {}},
        ChangeCase{"TheChosenItemRemovedTakesTheOneMovingIn", {1, 1}, false, 1, 1, 1, {1, 1}, "a2", {{1, 1}}},
        ChangeCase{"TheChosenLastItemRemovedTakesTheNewLast", {1, 2}, false, 1, 2, 1, {1, 1}, "a1", {{1, 1}}},
        ChangeCase{"EveryItemOfTheChosenGroupRemoved", {1, 1}, false, 1, 0, 3, kNone, "", {kNone}},
        ChangeCase{"ItemsRemovedInAnotherGroup", {1, 1}, false, 2, 0, 1, {1, 1}, "a1", {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(CGroupComboBoxTest, OnceAGroupIsRememberedOnlyItsFirstItemBecomesTheChoice)
{
    QSignalSpy changed(&m_box, &CGroupComboBox::SignalCurrentIndexChanged);
    m_model.insertRow(3, new QStandardItem(QStringLiteral("Hall")));
    ASSERT_EQ(Chosen(), Rows(3, -1));
    m_model.item(1)->appendRow(new QStandardItem(QStringLiteral("a3")));
    EXPECT_EQ(Chosen(), Rows(3, -1));
    m_model.item(3)->appendRow(new QStandardItem(QStringLiteral("h0")));
    EXPECT_EQ(Chosen(), Rows(3, 0));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("h0"));
    EXPECT_EQ(Announced(changed), (std::vector<Rows>{{3, 0}}));
}

TEST_F(CGroupComboBoxTest, TheChosenItemRenamedIsShownUnderItsNewNameWithoutAnnouncement)
{
    m_box.SetCurrentIndex(Item(2, 1));
    QSignalSpy changed(&m_box, &CGroupComboBox::SignalCurrentIndexChanged);
    m_model.itemFromIndex(Item(2, 1))->setText(QStringLiteral("Back door"));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Back door"));
    m_model.itemFromIndex(Item(2, 0))->setText(QStringLiteral("Front door"));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Back door"));
    EXPECT_EQ(m_box.count(), 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CGroupComboBoxTest, OnlyAnItemOfAGroupCanBeChosenAndChoosingItAgainSaysNothing)
{
    QSignalSpy changed(&m_box, &CGroupComboBox::SignalCurrentIndexChanged);
    m_box.SetCurrentIndex(m_model.index(0, 0));
    m_box.SetCurrentIndex(m_model.index(1, 0));
    m_box.SetCurrentIndex(5, 0);
    m_box.SetCurrentIndex(1, 7);
    EXPECT_EQ(Chosen(), kNone);
    EXPECT_EQ(changed.count(), 0);

    m_box.SetCurrentIndex(1, 2);
    m_box.SetCurrentIndex(Item(1, 2));
    EXPECT_EQ(Announced(changed), (std::vector<Rows>{{1, 2}}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("a2"));
    EXPECT_EQ(m_box.itemData(0), QVariant());
    EXPECT_TRUE(m_box.itemIcon(0).isNull());
    EXPECT_EQ(m_box.GetTreeView()->currentIndex(), Item(1, 2));

    m_box.ClearCurrentIndex();
    EXPECT_EQ(Chosen(), kNone);
    EXPECT_EQ(m_box.count(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CGroupComboBoxTest, PressingAGroupOnlyReportsItAndPressingAnItemChoosesItAndCloses)
{
    m_box.show();
    QSignalSpy changed(&m_box, &CGroupComboBox::SignalCurrentIndexChanged);
    QSignalSpy pressed(&m_box, &CGroupComboBox::SignalPressed);
    std::vector<std::string> order;
    QObject::connect(&m_box, &CGroupComboBox::SignalPressed, [&order] { order.push_back("pressed"); });
    QObject::connect(&m_box, &CGroupComboBox::SignalCurrentIndexChanged, [&order] { order.push_back("changed"); });

    Press(m_model.index(1, 0));
    EXPECT_TRUE(m_box.GetTreeView()->window()->isVisible());
    EXPECT_EQ(order, (std::vector<std::string>{"pressed"}));
    EXPECT_EQ(Chosen(), kNone);

    Press(Item(2, 0));
    EXPECT_FALSE(m_box.GetTreeView()->window()->isVisible());
    EXPECT_EQ(order, (std::vector<std::string>{"pressed", "pressed", "changed"}));
    EXPECT_EQ(Chosen(), Rows(2, 0));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("b0"));

    Press(Item(2, 0));
    EXPECT_FALSE(m_box.GetTreeView()->window()->isVisible());
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(Announced(changed), (std::vector<Rows>{{2, 0}}));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(1).at(0).toModelIndex(), Item(2, 0));
}

TEST_F(CGroupComboBoxTest, AnotherModelReleasesTheFirst)
{
    QStandardItemModel other;
    m_box.SetLocationModel(&other);
    EXPECT_EQ(m_box.LocationModel(), &other);
    EXPECT_EQ(m_box.GetTreeView()->model(), &other);
    m_model.item(1)->appendRow(new QStandardItem(QStringLiteral("a3")));
    EXPECT_EQ(Chosen(), kNone);
}
} // namespace
