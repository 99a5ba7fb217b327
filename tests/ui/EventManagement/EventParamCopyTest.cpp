// The copy-settings dialog: its boxes for every event type, the copy flags they give, the target tree's filter
// and the answers of exec().

#include "ui/EventManagement/EventParamCopy.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/Sim.h>

#include <gmock/gmock.h>

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAreArray;

// Drives CEventParamCopy through its child widgets, found by object name, and compares boxes,
// flags, tree models and exec() results with literal expectations. Cases() gives the layout wanted
// for each event type, and one test builds a dialog per case, reads its grid and then flips each
// box to see which flags follow. The tree tests hand in models and check which one the view ends
// up with and who owns it. The fixture resets the toolkit simulation around each test, because
// queued answers live outside the dialogs.
const char* const kBoxes[] = {"m_pCheckBoxEnable",      "m_pCheckBoxArmSchedule",  "m_pCheckBoxArmRegions",
                              "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage", "m_pCheckBoxLinkCamera"};

struct BoxCase
{
    // An int and not the enum, so that the table can also hold values such as 99 that have no
    // layout of their own.
    int type;
    // Passed as the last constructor argument. Type 5 is listed with both values: without the
    // option Arm Schedule goes away and Client Action Linkage moves up from 0,2 to 0,1.
    bool option;
    // The visible boxes by cell, "row,column text", with " x" when checked; "out" for boxes off the layout.
    std::vector<std::string> shown;
    // Named in the order of kBoxes. These boxes must be hidden as well, since a box outside the
    // layout would otherwise float over the form.
    std::vector<std::string> out;
};

// With all six boxes shown, box i stands at row i / 3 and column i % 3, so box 4 is at 1,1.
const std::vector<std::string> kAllUnchecked = {"0,0 Enable",      "0,1 Arm Schedule",          "0,2 Arm Regions",
                                                "1,0 Sensitivity", "1,1 Client Action Linkage", "1,2 Linked Camera"};

// The boxes of a case are listed by cell and not by box number, because the test sorts them that
// way: type 7 has Linked Camera at 0,2 before Sensitivity at 1,0. The same box can carry another
// text for another type.
std::vector<BoxCase> Cases()
{
    std::vector<BoxCase> cases = {
        {1,
         true,
         {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Arm Regions", "1,0 Sensitivity", "1,1 Client Action Linkage x"},
         {}},
        {2,
         true,
         {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Arm Regions", "1,0 Sensitivity", "1,1 Client Action Linkage x",
          "1,2 Linked Camera"},
         {}},
        {3, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Client Action Linkage x", "1,0 Linked Camera"}, {}},
        {4, true, {"0,0 Enable x", "0,1 Client Action Linkage x"}, {}},
        {5, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Client Action Linkage x"}, {}},
        {5, false, {"0,0 Enable x", "0,1 Client Action Linkage x"}, {}},
        {6, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Sensitivity", "1,0 Client Action Linkage x"}, {}},
        {7, true, {"0,0 Enable x", "0,1 Client Action Linkage x", "0,2 Linked Camera", "1,0 Sensitivity"}, {}},
        {8, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Sensitivity x", "1,0 Client Action Linkage x"}, {}},
        {9, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Arm Regions x", "1,0 Client Action Linkage x"}, {}},
        {10, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Arm Regions x", "1,0 Client Action Linkage x"}, {}},
        {11, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Sensitivity x", "1,0 Client Action Linkage x"}, {}},
        {12, true, {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Client Action Linkage x"}, {}},
        {21,
         true,
         {"0,0 Enable x", "0,1 Arm Schedule x", "0,2 Alarm Status x", "1,0 Client Action Linkage x"},
         {"m_pCheckBoxLinkCamera"}},
        {22, true, {"1,0 Enable x", "1,1 Client Action Linkage x"}, {}},
        {23, true, {"1,0 Enable x", "1,1 Client Action Linkage x"}, {}},
        {24,
         true,
         {"0,0 Arming Region Type x", "0,1 Linked Trigger x", "0,2 LinkedSiren x", "1,0 Client Action Linkage x",
          "1,1 Linked Camera x"},
         {}},
        {25,
         true,
         {"0,0 Event Type x", "0,1 Client Action Linkage x", "1,0 Linked Camera x"},
         {"m_pCheckBoxArmSchedule"}},
        {26,
         true,
         {"0,0 Client Action Linkage x", "0,1 Linked Camera x"},
         {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule"}},
    };
    // Values below, between and above the types with a layout must all fall back to the full grid
    // with nothing checked.
    for (int type : {0, 13, 14, 15, 16, 17, 18, 19, 20, 99})
    {
        cases.push_back({type, true, kAllUnchecked, {}});
    }
    return cases;
}

class EventParamCopyTest : public ::testing::Test
{
protected:
    // Resetting before the test as well as after it keeps an answer left by other tests out of the
    // first dialog.
    void SetUp() override { OxelGUIToolkitSim::Reset(); }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }

    // Returns null if the dialog has no box of that name, and callers use the result directly, so
    // kBoxes must match the object names in the form.
    static QCheckBox* Box(const CEventParamCopy& dialog, int box)
    {
        return dialog.findChild<QCheckBox*>(QLatin1String(kBoxes[box]));
    }
    static std::vector<bool> Flags(const CEventParamCopy::CopyItemStruct& items)
    {
        // The first six flags follow the order of kBoxes, which lets the test use a box number as
        // a flag index. The last three repeat boxes 0 to 2, which type 24 labels as region type,
        // trigger and siren.
        return {items.bEnable,     items.bArmSchedule, items.bArmRegions,  items.bSensitivity, items.bLocalLinkage,
                items.bLinkCamera, items.bRegionType,  items.bLinkTrigger, items.bLinkSiren};
    }
};

TEST_F(EventParamCopyTest, EveryTypeShowsPlacesChecksAndNamesItsBoxesAndGivesTheirFlags)
{
    for (const BoxCase& c : Cases())
    {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.option ? "" : " without option"));
        CEventParamCopy dialog(static_cast<CEventParamCopy::Event_Type>(c.type), QStringLiteral("Camera 1"), nullptr,
                               c.option);
        auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
        ASSERT_NE(grid, nullptr);
        // The cell comes first in the pair so that sorting goes by row and column as numbers, with
        // the text only behind them.
        std::vector<std::pair<std::pair<int, int>, std::string>> shown;
        std::vector<std::string> out;
        std::vector<bool> expected(9, false);
        for (int box = 0; box < 6; ++box)
        {
            QCheckBox* check = Box(dialog, box);
            // indexOf() gives -1 for a widget that is not in the layout.
            const int at = grid->indexOf(check);
            if (at < 0)
            {
                out.push_back(kBoxes[box]);
                EXPECT_TRUE(check->isHidden()) << kBoxes[box];
            }
            // The dialog is not shown here, so isVisible() would be false for every box;
            // isHidden() tells whether the box itself was hidden. Boxes off the layout pass
            // through this check too.
            if (check->isHidden())
            {
                // A hidden box still feeds its flag, as the flips below show, so leaving it
                // checked would copy a setting the operator cannot see.
                EXPECT_FALSE(check->isChecked()) << kBoxes[box] << " hidden yet checked";
                continue;
            }
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            shown.push_back({{row, column},
                             std::to_string(row) + "," + std::to_string(column) + " " + check->text().toStdString() +
                                 (check->isChecked() ? " x" : "")});
            expected[static_cast<std::size_t>(box)] = check->isChecked();
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> texts;
        for (const auto& entry : shown)
        {
            texts.push_back(entry.second);
        }
        EXPECT_THAT(texts, ElementsAreArray(c.shown));
        EXPECT_THAT(out, ElementsAreArray(c.out));

        for (int box = 0; box < 3; ++box)
        {
            // Boxes 0 to 2 each set a second flag, six places further on: Enable checked means
            // flags 0 and 6.
            expected[static_cast<std::size_t>(box + 6)] = expected[static_cast<std::size_t>(box)];
        }
        EXPECT_EQ(Flags(dialog.GetCopyItems()), expected);
        // Flips hidden boxes as well and expects just the flag of that box to change, or the pair
        // for boxes 0 to 2.
        for (int box = 0; box < 6; ++box)
        {
            Box(dialog, box)->setChecked(!Box(dialog, box)->isChecked());
            std::vector<bool> flipped = expected;
            flipped[static_cast<std::size_t>(box)] = !flipped[static_cast<std::size_t>(box)];
            if (box < 3)
            {
                flipped[static_cast<std::size_t>(box + 6)] = flipped[static_cast<std::size_t>(box)];
            }
            EXPECT_EQ(Flags(dialog.GetCopyItems()), flipped) << kBoxes[box];
            // Puts the box back so that the next flip starts again from the defaults in expected.
            Box(dialog, box)->setChecked(!Box(dialog, box)->isChecked());
        }
    }
}

TEST_F(EventParamCopyTest, IsTitledSizedAndNamesTheSourceAsPlainText)
{
    // The camera name contains tags on purpose: a label that detects its format would render them
    // as bold text, while PlainText shows them as typed.
    CEventParamCopy dialog(CEventParamCopy::Event_Motion, QStringLiteral("<b>Door</b>"), nullptr, true);
    EXPECT_EQ(dialog.size(), QSize(650, 480));
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "This operation will copy settings of <b>Door</b> to others.");
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->font().family(), "Arial");
    EXPECT_EQ(title->font().pointSize(), 9);
    EXPECT_FALSE(title->font().bold());
    EXPECT_EQ(dialog.GetTitle(), "Copy Settings to");
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->text(), "The Copied Settings:");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label_3"))->text(), "Copy to:");
    // The search bar above the targets searches that tree.
    auto* locate = dialog.findChild<OxelGUIToolkit::CLocationViewWidget*>(QStringLiteral("m_pLocationViewWidget"));
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(locate->GetView(), dialog.findChild<QTreeView*>(QStringLiteral("m_pCopyTree")));
}

TEST_F(EventParamCopyTest, ItsOwnProxyDiesWithItWhileAHandedInOneStaysTheCallers)
{
    // The camera model and the handed-in proxy are declared outside the inner scope so that they
    // outlive the dialog and can be checked afterwards.
    QStandardItemModel cameras;
    cameras.appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    OxelGUIToolkit::CSortFilterModel handed;
    // A QPointer becomes null when its object is destroyed, so it can tell that the proxy is gone
    // without touching freed memory.
    QPointer<QAbstractItemModel> own;
    {
        CEventParamCopy dialog(CEventParamCopy::Event_Motion, QStringLiteral("Camera 2"), nullptr, true);
        dialog.SetCopyTreeModel(&cameras, 676, QRegExp(QStringLiteral("^2$")));
        own = dialog.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"))->model();
        ASSERT_FALSE(own.isNull());
        // The dialog as QObject parent is what deletes the proxy.
        EXPECT_EQ(own->parent(), &dialog);
        handed.setSourceModel(&cameras);
        dialog.SetModel(&handed);
        EXPECT_EQ(dialog.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"))->model(), &handed);
    }
    EXPECT_TRUE(own.isNull());
    // The handed-in proxy must not be given a parent, or the dialog would delete an object that
    // lives on the stack. Its one row shows that it still works.
    EXPECT_EQ(handed.parent(), nullptr);
    EXPECT_EQ(handed.rowCount(), 1);
}

TEST_F(EventParamCopyTest, TheTreeLeavesOutTheSourceOnItsRoleAndReusesItsProxy)
{
    constexpr int kCameraIDRole = 676;
    QStandardItemModel cameras;
    QAbstractItemModelTester tester(&cameras, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The IDs 120 and 312 contain 12, so a filter that matched parts of the number would drop them
    // as well.
    for (int id : {12, 1, 120, 312})
    {
        auto* item = new QStandardItem(QStringLiteral("Camera %1").arg(id));
        item->setData(id, kCameraIDRole);
        cameras.appendRow(item);
    }
    CEventParamCopy dialog(CEventParamCopy::Event_Motion, QStringLiteral("Camera 12"), nullptr, true);
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"));
    ASSERT_NE(tree, nullptr);

    // Role -1 means no filter: the tree gets the model itself.
    dialog.SetCopyTreeModel(&cameras, -1, QRegExp(QStringLiteral("^12$")));
    EXPECT_EQ(tree->model(), &cameras);

    dialog.SetCopyTreeModel(&cameras, kCameraIDRole, QRegExp(QStringLiteral("^12$")));
    QAbstractItemModel* proxy = tree->model();
    ASSERT_NE(proxy, &cameras);
    // Stays attached during the filter change below, so a proxy that changed its rows without the
    // proper signals would abort the test.
    QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<int> ids;
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        ids.push_back(proxy->index(row, 0).data(kCameraIDRole).toInt());
    }
    // The pattern names the row to leave out, the reverse of the usual Qt filter, which keeps what
    // matches.
    EXPECT_THAT(ids, ElementsAreArray({1, 120, 312}));

    // The second call must change the filter on the same proxy: 120 is now left out, while 12, 1
    // and 312 make up the three rows.
    dialog.SetCopyTreeModel(&cameras, kCameraIDRole, QRegExp(QStringLiteral("^120$")));
    EXPECT_EQ(tree->model(), proxy);
    EXPECT_EQ(proxy->rowCount(), 3);
    // A null source is ignored and the tree keeps its proxy; SetModel below treats null the same
    // way.
    dialog.SetCopyTreeModel(nullptr, kCameraIDRole, QRegExp());
    EXPECT_EQ(tree->model(), proxy);

    // Destroyed before the dialog at the end of the test, which Qt allows: a view lets go of a
    // model that is being destroyed.
    OxelGUIToolkit::CSecondarySortFilterModel own;
    own.setSourceModel(&cameras);
    dialog.SetModel(nullptr);
    EXPECT_EQ(tree->model(), proxy);
    dialog.SetModel(&own);
    EXPECT_EQ(tree->model(), &own);
}

TEST_F(EventParamCopyTest, OnlyConfirmEndsExecWithOne)
{
    using OxelGUIToolkitSim::Answer;
    // Cancelling and closing give the same 0, so a caller can take 1 alone as the go-ahead to
    // copy.
    for (auto [answer, result] : {std::pair{Answer::Confirm, 1}, {Answer::Cancel, 0}, {Answer::Close, 0}})
    {
        CEventParamCopy dialog(CEventParamCopy::Event_Tamper, QStringLiteral("Camera 1"), nullptr, true);
        // Has to be queued before exec(), which takes its answer from there.
        OxelGUIToolkitSim::PushAnswer(answer);
        EXPECT_EQ(dialog.exec(), result);
    }
}

TEST_F(EventParamCopyTest, TheFormlessDialogGivesNoFlagsAndIgnoresTheTree)
{
    // This constructor takes only a parent and creates no boxes or tree. The calls below must
    // therefore cope with missing widgets, and the flags must all be false and not left unset.
    CEventParamCopy dialog(nullptr);
    QStandardItemModel model;
    dialog.SetCopyTreeModel(&model, 676, QRegExp(QStringLiteral("^1$")));
    OxelGUIToolkit::CSortFilterModel proxy;
    dialog.SetModel(&proxy);
    const auto items = dialog.GetCopyItems();
    EXPECT_EQ(Flags(items), std::vector<bool>(9, false));
}
} // namespace
