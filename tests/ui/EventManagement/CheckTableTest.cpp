/*
 * Checks a table with check boxes in its rows and header, and the limit on how many rows may be
 * checked. A typical test builds a table, sets the limit, clears the simulator's record of
 * notices, makes one change and compares the rows and the notices that followed. The order
 * matters, because notices are recorded globally and setup could otherwise add to them. Further
 * tests cover the header box without a limit, the two-column variant and the slots that both
 * classes expose.
 */
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"

#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <Vistrel/Sim.h>

#include <QtCore/QMetaMethod>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Header data role under which the first column keeps its limit.
constexpr int kLimitRole = Qt::UserRole + 1;

// The texts of the notices shown since the last reset.
std::vector<std::string> NoticeTexts()
{
    std::vector<std::string> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        // The simulator records other kinds too; they are left out here, so an empty result does
        // not mean that nothing at all was shown.
        if (notice.kind == VistrelSim::NoticeKind::Notice)
        {
            texts.push_back(notice.text.toStdString());
        }
    }
    return texts;
}

class CheckTableTest : public ::testing::Test
{
protected:
    void SetUp() override { VistrelSim::Reset(); }
    void TearDown() override { VistrelSim::Reset(); }

    // A shown table with the given rows, those listed checked, under the model tester.
    std::unique_ptr<CCheckTableWidget> MakeTable(int rows, const std::vector<int>& checked,
                                                 Qt::CheckState mark = Qt::Checked)
    {
        auto table = std::make_unique<CCheckTableWidget>();
        // Attached before the first row goes in, so that the insertions are checked as well.
        m_pTester = std::make_unique<QAbstractItemModelTester>(table->model(),
                                                               QAbstractItemModelTester::FailureReportingMode::Fatal);
        table->resize(240, 200);
        for (int row = 0; row < rows; ++row)
        {
            table->SetText(table->AddBottomLevelItem(), 0, QString("Output %1").arg(row + 1));
        }
        for (int row : checked)
        {
            // Goes through the model because SetCheckState takes a bool and could not set
            // Qt::PartiallyChecked. No limit exists yet, so these checks are not counted against
            // one.
            table->model()->setData(table->GetIndex(row, 0), mark, Qt::CheckStateRole);
        }
        table->show();
        return table;
    }

    // One bool per top-level row; a partially checked row counts as true.
    static std::vector<bool> Rows(const CCheckTableWidget& table)
    {
        std::vector<bool> rows;
        for (int row = 0; row < table.TopLevelItemCount(); ++row)
        {
            rows.push_back(table.GetCheckState(row, 0));
        }
        return rows;
    }

    // A real click on the header's box.
    static void ClickHeaderBox(CCheckTableWidget& table)
    {
        // The header takes mouse events on its viewport, so the click goes there, 10 pixels into
        // the first section and at half height.
        QHeaderView* header = table.horizontalHeader();
        const QPoint box(header->sectionViewportPosition(0) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    }

    // Held by the fixture so that checking goes on after MakeTable returns; the tests' tables are
    // locals and are destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

struct LimitCase
{
    // Also used as the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    int rows;
    int max;
    std::vector<int> checkedBefore;
    // Decides what a click on the header does: from unchecked it checks rows, from checked it
    // unchecks them.
    bool headerCheckedBefore;
    // A row to check, or -1 for a click on the header box.
    int checkRow;
    // Needs one entry for each row of the table, as the comparison is element by element.
    std::vector<bool> rowsAfter;
    std::vector<std::string> notices;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckTableLimitTest : public CheckTableTest, public ::testing::WithParamInterface<LimitCase>
{
};

// Runs one action on a prepared table. A single row is checked through SetCheckState, a header
// change through a real click, so both ways into the limit are covered.
TEST_P(CheckTableLimitTest, ChecksBeyondTheLimitAreTakenBackWithOneNotice)
{
    const LimitCase& c = GetParam();
    auto table = MakeTable(c.rows, c.checkedBefore);
    table->SetMaxCheckedNum(c.max);
    // While no limit was set, the header box followed the rows that MakeTable checked, so it is
    // put into the state the case asks for.
    table->SetHeaderCheckState(0, c.headerCheckedBefore);
    // Drops whatever the preparation recorded, so that the comparison below sees the notices of
    // the one action.
    VistrelSim::Reset();

    if (c.checkRow >= 0)
    {
        table->SetCheckState(c.checkRow, 0, true);
    }
    else
    {
        ClickHeaderBox(*table);
    }

    EXPECT_THAT(Rows(*table), ElementsAreArray(c.rowsAfter));
    EXPECT_THAT(NoticeTexts(), ElementsAreArray(c.notices));
}

const std::string kReach2 = "Reach maximum number 2.";
const std::string kReach0 = "Reach maximum number 0.";
const std::string kReach3 = "Reach maximum number 3.";

// What gives way is the last checked row, not the newest check: with rows 0 and 2 checked and a
// limit of 2, checking row 1 makes three, and row 2 is cleared with a notice. The header box
// checks just the first rows up to the limit, so five rows with a limit of 3 give rows 0 to 2 and
// no notice. If row 4 was checked before, rows 0 to 2 bring the count to four, row 4 is cleared
// and the notice appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTableLimitTest,
    ::testing::Values(
        LimitCase{"RowAboveCheckedRowsTakesBackTheLastOne", 3, 2, {0, 2}, false, 1, {true, true, false}, {kReach2}},
        LimitCase{"LimitZeroTakesBackEveryCheck", 3, 0, {}, false, 1, {false, false, false}, {kReach0}},
        LimitCase{"LimitZeroHeaderChecksNothing", 3, 0, {}, false, -1, {false, false, false}, {}},
        LimitCase{"HeaderOnThreeRows", 3, 3, {}, false, -1, {true, true, true}, {}},
        LimitCase{"HeaderOnFiveRows", 5, 3, {}, false, -1, {true, true, true, false, false}, {}},
        LimitCase{
            "HeaderOnFiveRowsWithTheLastChecked", 5, 3, {4}, false, -1, {true, true, true, false, false}, {kReach3}},
        LimitCase{"HeaderToUnchecked", 3, 2, {0, 1}, true, -1, {false, false, false}, {}},
        LimitCase{"EmptyTable", 0, 0, {}, false, -1, {}, {}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(CheckTableTest, APartiallyCheckedRowCountsTowardsTheLimit)
{
    auto table = MakeTable(3, {0}, Qt::PartiallyChecked);
    table->SetMaxCheckedNum(1);
    VistrelSim::Reset();

    // The partial row 0 and this one make two against a limit of 1. The later row is cleared, and
    // row 0 keeps its partial state instead of becoming fully checked.
    table->SetCheckState(2, 0, true);

    EXPECT_EQ(table->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    EXPECT_THAT(Rows(*table), ElementsAre(true, false, false));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Reach maximum number 1."));
}

TEST_F(CheckTableTest, TheExtendedTableTellsTheLimitInThePlainTablesWordsBesideItself)
{
    // The translation is registered under the plain table's class name, so it is found only if the
    // extended table looks its notice up in that context and not in one of its own.
    tessel::test::CTestTranslator translator("CCheckTableWidget", false);
    translator.Add("Reach maximum number %1.", QStringLiteral("Höchstens %1 erlaubt."));
    translator.Install();
    CCheckTableWidgetEx table;
    for (int row = 0; row < 3; ++row)
    {
        table.SetText(table.AddBottomLevelItem(), 0, QString("Action %1").arg(row + 1));
    }
    table.SetMaxCheckedNum(1);
    VistrelSim::Reset();

    // Row 2 fits the limit and raises no notice. Checking row 0 makes two, and row 2 is cleared
    // although it was checked first, because it stands lower.
    table.SetCheckState(2, 0, true);
    table.SetCheckState(0, 0, true);

    EXPECT_THAT(Rows(table), ElementsAre(true, false, false));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::Notice);
    EXPECT_EQ(notices[0].text, QStringLiteral("Höchstens 1 erlaubt."));
    EXPECT_EQ(notices[0].parent, &table);
}

TEST_F(CheckTableTest, APartlyCheckedHeaderClickChangesNoRow)
{
    auto table = MakeTable(4, {1, 3});
    table->SetMaxCheckedNum(3);
    VistrelSim::Reset();

    // The slot is called directly because a click on a partly checked box yields checked, so this
    // state cannot come from the mouse. Two checked rows under a limit of 3 leave room in which a
    // wrong reaction would show.
    table->OnHeadClicked(Qt::PartiallyChecked);

    EXPECT_THAT(Rows(*table), ElementsAre(false, true, false, true));
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CheckTableTest, AnEmptyTableShowsNoNoticeOnAnyChange)
{
    auto table = MakeTable(0, {});
    table->SetMaxCheckedNum(0);
    VistrelSim::Reset();

    // Three sources of change in turn: a data change with invalid indexes, a new header label and
    // a click on the box. With no rows the count is 0, which does not exceed even a limit of 0.
    table->OnModelDataChanged(QModelIndex(), QModelIndex());
    table->SetHeaderLabel(0, "Alarm Output Linkage");
    ClickHeaderBox(*table);

    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CheckTableTest, SettingTheLimitAgainKeepsSingleConnections)
{
    auto table = MakeTable(5, {});
    // Repeats both an unchanged and a changed limit, as neither may connect the signals again; the
    // last value set is the one that holds.
    table->SetMaxCheckedNum(2);
    table->SetMaxCheckedNum(2);
    table->SetMaxCheckedNum(3);
    table->SetMaxCheckedNum(3);
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, kLimitRole).toInt(), 3);
    VistrelSim::Reset();

    for (int row = 0; row < 4; ++row)
    {
        table->SetCheckState(row, 0, true);
    }

    EXPECT_THAT(Rows(*table), ElementsAre(true, true, true, false, false));
    // A second connection would run the limit twice and show the notice twice.
    EXPECT_THAT(NoticeTexts(), ElementsAre(kReach3));
}

TEST_F(CheckTableTest, WithAPlainHeaderTheLimitIsStoredButNotEnforced)
{
    auto table = MakeTable(3, {});
    // The header is replaced before the limit is set. With a plain QHeaderView in place, two rows
    // stay checked under a limit of 1 and no notice appears.
    table->setHorizontalHeader(new QHeaderView(Qt::Horizontal, table.get()));
    table->SetMaxCheckedNum(1);
    VistrelSim::Reset();

    table->SetCheckState(0, 0, true);
    table->SetCheckState(1, 0, true);

    EXPECT_THAT(Rows(*table), ElementsAre(true, true, false));
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CheckTableTest, ClearCheckStateUnchecksTheRowsAndKeepsTheHeaderBox)
{
    auto table = MakeTable(3, {0, 1});
    table->SetMaxCheckedNum(2);
    table->SetHeaderCheckState(0, true);
    VistrelSim::Reset();

    // With a limit set, the header box does not follow the rows: it still reads checked when no
    // row is, and has to be changed separately through SetHeaderCheckState.
    table->ClearCheckState();

    EXPECT_THAT(Rows(*table), ElementsAre(false, false, false));
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CheckTableTest, EveryCheckChangeIsADataChangeOfTheModel)
{
    auto table = MakeTable(2, {});
    // Created after the rows, so that their insertion and labelling are not counted. Exactly two
    // signals are expected, one for checking and one for unchecking.
    QSignalSpy changes(table->model(), &QAbstractItemModel::dataChanged);

    table->SetCheckState(1, 0, true);
    table->SetCheckState(1, 0, false);

    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), table->GetIndex(1, 0));
}

TEST_F(CheckTableTest, WithoutALimitTheHeaderBoxFollowsTheRowsAndChecksThemAll)
{
    auto table = MakeTable(3, {});
    // Reads the box from the model on each call, so the same lambda shows its state after every
    // step.
    const auto header = [&] { return table->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };

    table->SetCheckState(1, 0, true);
    EXPECT_EQ(header(), Qt::PartiallyChecked);
    // From partly checked the click checks all rows, including the two still empty; the next
    // click, from checked, clears them all.
    ClickHeaderBox(*table);
    EXPECT_THAT(Rows(*table), ElementsAre(true, true, true));
    EXPECT_EQ(header(), Qt::Checked);
    ClickHeaderBox(*table);
    EXPECT_THAT(Rows(*table), ElementsAre(false, false, false));
    EXPECT_EQ(header(), Qt::Unchecked);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST(CheckTableMetaTest, ThePlainTableAddsItsTwoSlotsAndTheExtendedOneNothing)
{
    // Walks from methodOffset to methodCount, which leaves out inherited methods. Signatures come
    // in Qt's normalized form, without const and reference, and in the order of declaration, so
    // reordering the slots fails the comparison below.
    const auto added = [](const QMetaObject& meta)
    {
        std::vector<std::string> methods;
        for (int index = meta.methodOffset(); index < meta.methodCount(); ++index)
        {
            const QMetaMethod method = meta.method(index);
            EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << method.methodSignature().toStdString();
            EXPECT_EQ(method.access(), QMetaMethod::Public) << method.methodSignature().toStdString();
            methods.push_back(method.methodSignature().toStdString());
        }
        return methods;
    };
    EXPECT_EQ(CCheckTableWidget::staticMetaObject.superClass(), &OxelGUIToolkit::CTableWidget::staticMetaObject);
    EXPECT_THAT(added(CCheckTableWidget::staticMetaObject),
                ElementsAre("OnModelDataChanged(QModelIndex,QModelIndex)", "OnHeadClicked(Qt::CheckState)"));
    // Were Q_OBJECT absent from the extended class, its staticMetaObject would be the plain
    // table's, and the superclass found here would be the toolkit's table.
    EXPECT_EQ(CCheckTableWidgetEx::staticMetaObject.superClass(), &CCheckTableWidget::staticMetaObject);
    EXPECT_TRUE(added(CCheckTableWidgetEx::staticMetaObject).empty());
}

TEST_F(CheckTableTest, ThePlainTableHasOneColumnWithACheckableHeader)
{
    CCheckTableWidget table;
    EXPECT_EQ(table.columnCount(), 1);
    // qobject_cast gives null for any other header type, and the limit is not enforced with a
    // plain QHeaderView.
    EXPECT_TRUE(qobject_cast<OxelGUIToolkit::CHeaderView*>(table.horizontalHeader()) != nullptr);
    EXPECT_TRUE(table.model()->headerData(0, Qt::Horizontal, OxelGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_EQ(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(CheckTableTest, TheExtendedTableAddsAnUnlabelledColumnBesideA120PixelFirstColumn)
{
    CCheckTableWidgetEx table;
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.columnWidth(0), 120);
    EXPECT_TRUE(table.model()->headerData(0, Qt::Horizontal, OxelGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_FALSE(table.model()->headerData(1, Qt::Horizontal, OxelGUIToolkit::HeaderCheckableRole).toBool());
    // The label must be set to empty on purpose: Qt's default header data would show the section
    // number, 2.
    EXPECT_EQ(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString());

    // A new row shows its unchecked box and is not edited in place.
    table.SetText(table.AddBottomLevelItem(), 0, "Audio Warning");
    EXPECT_EQ(table.model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(table.model()->flags(table.model()->index(0, 0)) & Qt::ItemIsEditable);

    auto* combo = new QWidget;
    // The second column holds a widget for the row, which must be found again under the same row
    // and column.
    table.SetItemWidget(0, 1, combo);
    EXPECT_EQ(table.cellWidget(0, 1), combo);
}
} // namespace
