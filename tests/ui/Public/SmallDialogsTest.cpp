// The confirm rules of the copy-to dialog (an offered kind must be ticked) and of the name dialog (a trimmed,
// non-empty, changed name), run through exec() with the operator's actions scripted.

#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/ExpandTreeView.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

namespace
{
using ::testing::ElementsAre;
using Sim = OxelGUIToolkitSim::Answer;

class SmallDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }
};

OxelGUIToolkit::CCheckBox* Box(QDialog& dialog, int i)
{
    return dialog.findChild<OxelGUIToolkit::CCheckBox*>(QString("m_pCheckBoxItem%1").arg(i));
}

int CopyNotices()
{
    int count = 0;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        count += notice.kind == VistrelSim::NoticeKind::Notice && notice.text == "Please slect an item to be copyed.";
    }
    return count;
}

TEST_F(SmallDialogsTest, CopyDialogShowsItsTextsAndBindsTheSearchBarToTheTree)
{
    QStandardItemModel targets;
    targets.appendRow(new QStandardItem("CAM 02"));
    CCopytoDlg dialog("CAM 01");
    dialog.SetCopyTreeModel(&targets);
    dialog.SetCopyTreeModel(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Copy Settings to");
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(),
              "This operation will copy settings of CAM 01 to others.");
    EXPECT_EQ(dialog.size(), QSize(650, 500));
    auto* tree = dialog.findChild<Vistrel::CExpandTreeView*>("m_pCopyTree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->model(), &targets);
    EXPECT_EQ(dialog.findChild<OxelGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget")->GetView(), tree);
    EXPECT_EQ(Box(dialog, 1)->nextInFocusChain(), Box(dialog, 2));
}

// A camera name comes from its device: markup in it is shown as typed, never rendered.
TEST_F(SmallDialogsTest, CopyDialogShowsTheSourceNameAsPlainText)
{
    CCopytoDlg dialog("<b>CAM</b> 01");
    auto* title = dialog.findChild<QLabel*>("m_pLabelTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), "This operation will copy settings of <b>CAM</b> 01 to others.");
}

struct CopyCase
{
    const char* name;
    std::function<void(CCopytoDlg&)> setUp;
    std::vector<bool> offered; // boxes 1 to 3 shown
    std::vector<QString> texts;
    int tickBeforeSecondTry; // 0: accepted on the first confirm
};

class CopyConfirmTest : public SmallDialogsTest, public ::testing::WithParamInterface<CopyCase>
{
};

TEST_P(CopyConfirmTest, AcceptsOnlyWhenNoKindIsOfferedOrOneOfferedIsTicked)
{
    const CopyCase& item = GetParam();
    CCopytoDlg dialog("CAM 01");
    item.setUp(dialog);
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_EQ(!Box(dialog, i)->isHidden(), item.offered[i - 1]) << "box " << i;
        EXPECT_EQ(Box(dialog, i)->text(), item.texts[i - 1]) << "box " << i;
    }
    EXPECT_EQ(!dialog.findChild<QLabel*>("m_pLabelCopyItemTitle")->isHidden(),
              item.offered[0] || item.offered[1] || item.offered[2]);

    if (item.tickBeforeSecondTry == 0)
    {
        OxelGUIToolkitSim::PushAnswer(Sim::Confirm);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(CopyNotices(), 0);
        return;
    }
    bool openAfterFirst = false;
    OxelGUIToolkitSim::PushAnswer(Sim::Confirm);
    OxelGUIToolkitSim::PushAction(
        [&](QDialog&)
        {
            // Scripted actions run only while the dialog has not finished.
            openAfterFirst = true;
            Box(dialog, item.tickBeforeSecondTry)->click();
        });
    OxelGUIToolkitSim::PushAnswer(Sim::Confirm);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterFirst) << "the first confirm keeps the dialog open";
    EXPECT_EQ(CopyNotices(), 1);
    std::vector<bool> expected(3, false);
    expected[item.tickBeforeSecondTry - 1] = true;
    const QVector<bool> flags = dialog.GetCopyItems();
    EXPECT_EQ(std::vector<bool>(flags.begin(), flags.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, CopyConfirmTest,
    ::testing::Values(
        CopyCase{"Hidden", [](CCopytoDlg& d) { d.HideCopyItems(); }, {false, false, false}, {"", "", ""}, 0},
        CopyCase{"EmptyList", [](CCopytoDlg& d) { d.SetCopyItemTexts({}); }, {false, false, false}, {"", "", ""}, 0},
        CopyCase{"TwoKinds",
                 [](CCopytoDlg& d) {
                     d.SetCopyItemTexts({"Encoder Record Schedule", "Snapshot Schedule"});
                 },
                 {true, true, false},
                 {"Encoder Record Schedule", "Snapshot Schedule", ""},
                 2},
        CopyCase{"FiveTexts",
                 [](CCopytoDlg& d) {
                     d.SetCopyItemTexts({"a", "b", "c", "d", "e"});
                 },
                 {true, true, true},
                 {"a", "b", "c"},
                 3},
        CopyCase{"Unlabelled", [](CCopytoDlg&) {}, {true, true, true}, {"", "", ""}, 1},
        CopyCase{"OneKind",
                 [](CCopytoDlg& d) { d.SetCopyItemTexts({"Snapshot Schedule"}); },
                 {true, false, false},
                 {"Snapshot Schedule", "", ""},
                 1}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST_F(SmallDialogsTest, CopyDialogReportsAHiddenBoxTickedAllTheSame)
{
    CCopytoDlg dialog("CAM 01");
    Box(dialog, 3)->setChecked(true);
    dialog.SetCopyItemTexts({"only"});
    const QVector<bool> flags = dialog.GetCopyItems();
    EXPECT_THAT(std::vector<bool>(flags.begin(), flags.end()), ElementsAre(false, false, true));
    // Box 3 is hidden, so it does not count as a ticked offer.
    OxelGUIToolkitSim::PushAnswer(Sim::Confirm);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(CopyNotices(), 1);
}

struct NameCase
{
    const char* name;
    QString initial;
    QString typed;
    bool byEnterKey;
    int result;      // what exec() returns
    bool stayedOpen; // after the confirm
    bool emptyTip;
};

class NameConfirmTest : public SmallDialogsTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(NameConfirmTest, TrimsRefusesEmptyAndRejectsUnchanged)
{
    const NameCase& item = GetParam();
    Tessel::CInputInfoDlg dialog;
    dialog.SetTitle("Add Group");
    dialog.SetText(item.initial);
    auto* edit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEditName");
    ASSERT_NE(edit, nullptr);
    bool stayedOpen = false;
    OxelGUIToolkitSim::PushAction([&](QDialog&) { edit->setText(item.typed); });
    if (item.byEnterKey)
    {
        OxelGUIToolkitSim::PushAction(
            [&](QDialog&)
            {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
                QApplication::sendEvent(edit, &press);
            });
    }
    else
    {
        OxelGUIToolkitSim::PushAnswer(Sim::Confirm);
    }
    // Runs only when the dialog has not finished.
    OxelGUIToolkitSim::PushAction([&](QDialog&) { stayedOpen = true; });
    EXPECT_EQ(dialog.exec(), item.result);
    EXPECT_EQ(stayedOpen, item.stayedOpen);
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    EXPECT_EQ(tips.size(), item.emptyTip ? 1u : 0u);
    if (item.emptyTip && !tips.empty())
    {
        EXPECT_EQ(tips[0].text, "Input cannot be empty.");
    }
    EXPECT_EQ(dialog.GetText(), item.typed.trimmed());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NameConfirmTest,
    ::testing::Values(NameCase{"Blanks", "Door", "   ", false, QDialog::Rejected, true, true},
                      NameCase{"Empty", "", "", false, QDialog::Rejected, true, true},
                      NameCase{"UnchangedWithBlanks", "Door", "  Door ", false, QDialog::Rejected, false, false},
                      NameCase{"Changed", "Door", " Gate ", false, QDialog::Accepted, false, false},
                      NameCase{"NewName", "", "Group 1", false, QDialog::Accepted, false, false},
                      NameCase{"EnterKeyChanged", "Door", "Gate", true, QDialog::Accepted, false, false},
                      NameCase{"EnterKeyEmpty", "Door", "", true, QDialog::Rejected, true, true}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(SmallDialogsTest, NameDialogHasItsSizeCaptionAndValidator)
{
    Tessel::CInputInfoDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(324, 160));
    auto* label = dialog.findChild<QLabel*>("labelName");
    auto* edit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEditName");
    EXPECT_EQ(label->text(), "Name:");
    EXPECT_EQ(label->buddy(), edit);
    dialog.SetLabelName("Group Name:");
    EXPECT_EQ(label->text(), "Group Name:");
    dialog.SetValidator(nullptr);
    EXPECT_EQ(edit->validator(), nullptr);
    OxelGUIToolkit::CRegExpValidator validator(64);
    dialog.SetValidator(&validator);
    EXPECT_EQ(edit->validator(), &validator);
    EXPECT_EQ(dialog.GetText(), "");
}
} // namespace
