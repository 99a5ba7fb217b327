// The group combo box's model: a "Clear" row first, then the page's own models.
#include "ui/resources/CombinationModelWithClearItem.h"

#include "tests/ui/TestTranslator.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace
{
// Checks a combined model that starts with one fixed "Clear" row and lists the rows of added
// models after it, children included. Changes to an added model show through at once, and a
// translated "Clear" still carries its source text under Qt::UserRole + 1.
TEST(CombinationModelWithClearItemTest, TheClearRowComesFirstAndTheAddedModelFollows)
{
    CCombinationModelWithClearItem model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.columnCount(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex clear = model.index(0, 0);
    EXPECT_EQ(clear.data().toString(), "Clear");
    EXPECT_EQ(clear.data(Qt::UserRole + 1).toString(), "Clear");
    EXPECT_FALSE(clear.flags() & Qt::ItemIsEditable);

    QStandardItemModel groups;
    auto* area = new QStandardItem("Gate");
    area->appendRow(new QStandardItem("Camera 1"));
    groups.appendRow(area);
    ASSERT_TRUE(model.AddModel(&groups));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 1).toString(), "Clear");
    const QModelIndex gate = model.index(1, 0);
    EXPECT_EQ(gate.data().toString(), "Gate");
    ASSERT_EQ(model.rowCount(gate), 1);
    EXPECT_EQ(model.index(0, 0, gate).data().toString(), "Camera 1");
    groups.appendRow(new QStandardItem("Hall"));
    EXPECT_EQ(model.rowCount(), 3);
    // Emptying the source takes away both of its rows, so the count falls from 3 to 1 and the
    // fixed row remains.
    groups.clear();
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(CombinationModelWithClearItemTest, TheClearRowIsShownTranslatedAndKnownByItsUntranslatedText)
{
    tessel::test::CTestTranslator translator("CCombinationModelWithClearItem", false);
    // The translator is installed before the model is built, so the translation is available from
    // construction on.
    translator.Add("Clear", QStringLiteral("Effacer")).Install();
    CCombinationModelWithClearItem model;
    const QModelIndex clear = model.index(0, 0);
    EXPECT_EQ(clear.data().toString(), "Effacer");
    // Code that has to recognise the row should compare this role, since the displayed text
    // changes with the language.
    EXPECT_EQ(clear.data(Qt::UserRole + 1).toString(), "Clear");
}
} // namespace
