// The page navigators: the stand-alone controller for results fetched page by page, and the paged list's
// bar and its composite with the filter panel.

#include "tests/support/ClientFont.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_FilterWidgetUi.h"
#include "ui_MutiPageWidgetUi.h"
#include "ui_PageControllerUi.h"
#include "ui_SimpleMutiPageWidgetUi.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace
{
using Tessel::CPageController;

// Collects the first argument of each recorded signal in order, so one comparison covers which
// pages were asked for, in what order and how often.
QList<QVariant> Pages(const QSignalSpy& spy)
{
    QList<QVariant> pages;
    for (const QList<QVariant>& call : spy)
    {
        pages << call.at(0);
    }
    return pages;
}

// The expected state of a navigation bar: the label as "current/count", then whether each of the
// four buttons is enabled, in the order home, previous, next, last.
struct SBar
{
    QString label;
    bool home, previous, next, last;
};

// A template because the stand-alone controller and the paged list have different generated Ui
// types that share these member names. It uses EXPECT throughout, so a failure shows every part of
// the bar that differs.
template <class Ui> void ExpectBar(const Ui* ui, const SBar& bar)
{
    EXPECT_EQ(ui->pPageLabel->text(), bar.label);
    EXPECT_EQ(ui->pHomePageBtn->isEnabled(), bar.home);
    EXPECT_EQ(ui->pPreviousBtn->isEnabled(), bar.previous);
    EXPECT_EQ(ui->pNextBtn->isEnabled(), bar.next);
    EXPECT_EQ(ui->pLastPageBtn->isEnabled(), bar.last);
}

TEST(PageControllerTest, InitThenLastPageShowsTheLastPage)
{
    CPageController controller;
    const Ui::CPageController* ui = controller.GetUi();
    EXPECT_EQ(ui->pSumLabel->text(), "0");
    // Before the first count the label already reads "1/1", but all four buttons are enabled. The
    // limits of the bar apply from InitPageInfo on.
    ExpectBar(ui, {"1/1", true, true, true, true});
    // The signal is overloaded, so the variant that carries a page number has to be picked by its
    // type.
    QSignalSpy changed(&controller, QOverload<unsigned int>::of(&CPageController::SignalPageChanged));
    // The arguments are the page count and then the total. The call itself asks for page 1, which
    // is why 1 heads the list of pages below.
    controller.InitPageInfo(4, 90);
    EXPECT_EQ(ui->pSumLabel->text(), "90");
    ExpectBar(ui, {"1/4", false, false, true, true});
    QTest::mouseClick(ui->pLastPageBtn, Qt::LeftButton);
    EXPECT_EQ(Pages(changed), (QList<QVariant>{1u, 4u}));
    ExpectBar(ui, {"4/4", true, true, false, false});
    QTest::mouseClick(ui->pPreviousBtn, Qt::LeftButton);
    QTest::mouseClick(ui->pHomePageBtn, Qt::LeftButton);
    QTest::mouseClick(ui->pNextBtn, Qt::LeftButton);
    // From page 4 the three clicks lead to 3, to 1 and to 2, each with one signal.
    EXPECT_EQ(Pages(changed), (QList<QVariant>{1u, 4u, 3u, 1u, 2u}));
}

TEST(PageControllerTest, PageInputJumpsOnlyToAnotherPage)
{
    CPageController controller;
    const Ui::CPageController* ui = controller.GetUi();
    controller.InitPageInfo(4, 90);
    // Created after InitPageInfo, so the first page it asks for is not recorded and the spy starts
    // empty.
    QSignalSpy changed(&controller, QOverload<unsigned int>::of(&CPageController::SignalPageChanged));
    QTest::mouseClick(ui->pJumpBtn, Qt::LeftButton);
    EXPECT_TRUE(changed.isEmpty()) << "an empty input does nothing";
    QTest::keyClicks(ui->pPageEdit, "3");
    QTest::keyClick(ui->pPageEdit, Qt::Key_Return);
    // Return has already jumped to page 3, and the input still names it. The button then finds the
    // current page and asks for nothing, so 3 appears once.
    QTest::mouseClick(ui->pJumpBtn, Qt::LeftButton);
    EXPECT_EQ(Pages(changed), (QList<QVariant>{3u}));
    ui->pPageEdit->clear();
    // With four pages the key is refused as it is typed, so the field stays empty and the bar
    // stays on page 3.
    QTest::keyClicks(ui->pPageEdit, "9");
    EXPECT_EQ(ui->pPageEdit->text(), "") << "the validator refuses a page beyond the count";
    ExpectBar(ui, {"3/4", true, true, true, true});
}

// A sign alone is a number in the making to the validator but names no page: "Go" and Return leave the page.
TEST(PageControllerTest, PageInputThatNamesNoPageDoesNothing)
{
    for (const char* typed : {"+", "-", " "})
    {
        SCOPED_TRACE(typed);
        // A new controller for each text, so nothing typed in one round is left in the field for
        // the next.
        CPageController controller;
        const Ui::CPageController* ui = controller.GetUi();
        controller.InitPageInfo(4, 90);
        QSignalSpy changed(&controller, QOverload<unsigned int>::of(&CPageController::SignalPageChanged));
        QTest::keyClicks(ui->pPageEdit, typed);
        // Both ways to jump are tried, because each has to cope with a text that is no number.
        QTest::keyClick(ui->pPageEdit, Qt::Key_Return);
        QTest::mouseClick(ui->pJumpBtn, Qt::LeftButton);
        EXPECT_TRUE(changed.isEmpty());
        EXPECT_EQ(controller.GetCurrentPage(), 1);
        ExpectBar(ui, {"1/4", false, false, true, true});
    }
}

TEST(PageControllerTest, NoPagesGiveOnePage)
{
    CPageController controller;
    QSignalSpy changed(&controller, QOverload<unsigned int>::of(&CPageController::SignalPageChanged));
    // A result without pages still shows page 1 of 1 and asks for it once. Unlike the state before
    // any count, all four buttons are now disabled.
    controller.InitPageInfo(0, 0);
    EXPECT_EQ(Pages(changed), (QList<QVariant>{1u}));
    ExpectBar(controller.GetUi(), {"1/1", false, false, false, false});
}

// Before the first count the buttons stand enabled on page 0 of 0: a press names no page and asks for none.
TEST(PageControllerTest, ButtonsBeforeTheFirstCountAskForNoPage)
{
    CPageController controller;
    const Ui::CPageController* ui = controller.GetUi();
    QSignalSpy changed(&controller, QOverload<unsigned int>::of(&CPageController::SignalPageChanged));
    for (QPushButton* button : {ui->pPreviousBtn, ui->pHomePageBtn, ui->pNextBtn, ui->pLastPageBtn})
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The message prints the first page asked for by mistake; value(0) gives an empty variant, and
    // so 0, when there is none.
    EXPECT_TRUE(changed.isEmpty()) << Pages(changed).value(0).toUInt();
    EXPECT_EQ(controller.GetCurrentPage(), 0);
    // The early presses must leave nothing behind: the first count asks for page 1 and the next
    // button for page 2, as on a fresh controller.
    controller.InitPageInfo(3, 60);
    QTest::mouseClick(ui->pNextBtn, Qt::LeftButton);
    EXPECT_EQ(Pages(changed), (QList<QVariant>{1u, 2u}));
}

// Rows alternate between two types, starting with "OperationLog", so an even number of rows splits
// in half. The time is padded to four digits for sorting, while the entry number is not, which
// decides what a keyword such as "Entry 1" matches.
QList<OxelGUIToolkit::CTreeViewItem*> LogRows(int rows)
{
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    for (int i = 0; i < rows; ++i)
    {
        items << new OxelGUIToolkit::CTreeViewItem({QString("2026-01-01 %1").arg(i, 4, 10, QChar('0')),
                                                    i % 2 == 0 ? "OperationLog" : "SystemLog",
                                                    QString("Entry %1").arg(i)});
    }
    return items;
}

TEST(MutiPageWidgetTest, BarFollowsThePagingOfItsList)
{
    Tessel::CMutiPageWidget pages;
    const Ui::SimpleMutiPageWidgetUi* ui = pages.GetUi();
    EXPECT_EQ(ui->pPageCmbBox->count(), 5);
    EXPECT_EQ(ui->pPageCmbBox->currentText(), "Adaptive");
    // Each choice of the box carries its page size as item data; the first, "Adaptive", takes it
    // from the height.
    EXPECT_EQ(ui->pPageCmbBox->itemData(2).toInt(), 200);
    EXPECT_EQ(ui->pSumCaption->text(), "Total:");
    OxelGUIToolkit::CTreeViewModel model;
    model.setColumnCount(3);
    pages.SetModel(&model);
    // A null model is ignored. The list keeps the model set before, as the 250 rows added below
    // show.
    pages.SetModel(nullptr);
    // The second choice is 100 rows a page, which makes three pages of 250 rows, whatever the
    // height of the widget.
    ui->pPageCmbBox->setCurrentIndex(1);
    QList<OxelGUIToolkit::CTreeViewItem*> items = LogRows(250);
    pages.AddTopLevelItems(items);
    EXPECT_EQ(ui->pSumLabel->text(), "250");
    ExpectBar(ui, {"1/3", false, false, true, true});
    QSignalSpy changed(&pages, &Tessel::CMutiPageWidget::SignalPageChanged);
    QTest::mouseClick(ui->pNextBtn, Qt::LeftButton);
    QTest::mouseClick(ui->pNextBtn, Qt::LeftButton);
    EXPECT_EQ(changed.size(), 2);
    ExpectBar(ui, {"3/3", true, true, false, false});
    // The bar and the list move together: on page 3 the list shows the remaining 50 rows.
    EXPECT_EQ(pages.GetTreeView()->model()->rowCount(), 50);

    pages.OnUpdatePageInfo(0, 0);
    ExpectBar(ui, {"1/1", false, false, false, false});
    // The arguments are the total and the current page. The count follows from the page size: 201
    // rows at 100 a page need 3 pages, and page 2 has neighbours on both sides.
    pages.OnUpdatePageInfo(201, 2);
    ExpectBar(ui, {"2/3", true, true, true, true});

    // Clearing the list updates the bar too, back to a total of 0 on page 1 of 1 with no button
    // enabled.
    pages.ClearAllItems();
    EXPECT_EQ(ui->pSumLabel->text(), "0");
    ExpectBar(ui, {"1/1", false, false, false, false});
    EXPECT_EQ(pages.GetTreeView()->model()->rowCount(), 0);
}

// A paged list of three columns showing 100 rows a page.
struct SPagedBy100
{
    // The order of the members counts: the model is destroyed after the widget that shows it, and
    // ui is taken from pages, which must exist by then.
    OxelGUIToolkit::CTreeViewModel model;
    Tessel::CMutiPageWidget pages;
    const Ui::SimpleMutiPageWidgetUi* ui = pages.GetUi();
    SPagedBy100()
    {
        model.setColumnCount(3);
        pages.SetModel(&model);
        // A fixed page size, so the page counts expected of this list do not depend on its height.
        ui->pPageCmbBox->setCurrentIndex(1);
    }
};

// A current page beyond the count shows the last page; 0 and below show the first.
TEST(MutiPageWidgetTest, UpdatedPageInfoKeepsTheCurrentPageWithinTheCount)
{
    SPagedBy100 list;
    Tessel::CMutiPageWidget& pages = list.pages;
    const Ui::SimpleMutiPageWidgetUi* ui = list.ui;
    struct Case
    {
        int total, current;
        SBar bar;
    };
    // 250 rows make 3 pages, so page 5 comes down to 3, while 0 and -2 go up to 1. Without rows
    // there is still one page, and page 4 becomes page 1.
    const Case cases[] = {
        {250, 5, {"3/3", true, true, false, false}}, {250, 3, {"3/3", true, true, false, false}},
        {250, 0, {"1/3", false, false, true, true}}, {250, -2, {"1/3", false, false, true, true}},
        {0, 4, {"1/1", false, false, false, false}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.total << " " << each.current);
        // The paging is reported by hand and no rows are added, so the bar is tried apart from the
        // list.
        pages.OnUpdatePageInfo(each.total, each.current);
        EXPECT_EQ(ui->pSumLabel->text(), QString::number(each.total));
        ExpectBar(ui, each.bar);
    }
}

// Before the list's first paging the bar stands on page 0 of 0 with its buttons enabled: a press shows no page.
TEST(MutiPageWidgetTest, ButtonsBeforeTheFirstPagingAskForNoPage)
{
    Tessel::CMutiPageWidget pages;
    const Ui::SimpleMutiPageWidgetUi* ui = pages.GetUi();
    QSignalSpy changed(&pages, &Tessel::CMutiPageWidget::SignalPageChanged);
    for (QPushButton* button : {ui->pPreviousBtn, ui->pHomePageBtn, ui->pNextBtn, ui->pLastPageBtn})
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(changed.isEmpty());
    // The label is unchanged by the presses, so no half-made page such as 0 gets into the bar.
    EXPECT_EQ(ui->pPageLabel->text(), "1/1");
}

TEST(MutiPageWidgetTest, PageInputThatNamesNoPageKeepsThePage)
{
    SPagedBy100 list;
    Tessel::CMutiPageWidget& pages = list.pages;
    const Ui::SimpleMutiPageWidgetUi* ui = list.ui;
    QList<OxelGUIToolkit::CTreeViewItem*> items = LogRows(250);
    pages.AddTopLevelItems(items);
    QSignalSpy changed(&pages, &Tessel::CMutiPageWidget::SignalPageChanged);
    // The validator lets a sign through as the start of a number, so the text reaches the jump and
    // has to be turned down there.
    QTest::keyClicks(ui->pPageEdit, "+");
    QTest::mouseClick(ui->pJumpBtn, Qt::LeftButton);
    EXPECT_TRUE(changed.isEmpty());
    ExpectBar(ui, {"1/3", false, false, true, true});
    // The list too stays on its first page of 100 rows, not only the bar.
    EXPECT_EQ(pages.GetTreeView()->model()->rowCount(), 100);
}

TEST(MutiPageWidgetExTest, PanelTogglesAndKeywordFiltersTheList)
{
    Tessel::CMutiPageWidgetEx widget;
    const Ui::CMutiPageWidget* ui = widget.GetUi();
    OxelGUIToolkit::CTreeViewModel model;
    model.setHorizontalHeaderLabels({"Time", "Type", "Description"});
    // Three headers make columns 0 to 2, so column 3 lies just outside. The call is dropped as a
    // whole and the list is left without a model.
    widget.SetBaseInformation(&model, 1, 3);
    EXPECT_EQ(widget.GetTreeView()->model(), nullptr) << "a column outside the model changes nothing";
    // A null model is ignored as well, and neither rejected call gets in the way of the valid one
    // that follows.
    widget.SetBaseInformation(nullptr, 1, 1);
    widget.SetBaseInformation(&model, 1, 2);
    ASSERT_NE(widget.GetTreeView()->model(), nullptr);
    const Ui::FilterWidgetUi* panel = widget.GetFilterWidget()->GetUi();
    // The captions come from the model's header texts with a colon added, so the headers have to
    // be set before this information is given.
    EXPECT_EQ(panel->pLblA->text(), "Type:");
    EXPECT_EQ(panel->pLblB->text(), "Description:");

    // The widget is never shown here, and a child of a hidden parent is not visible in any case.
    // isHidden() reads the panel's own state instead.
    EXPECT_TRUE(ui->pFilterWidget->isHidden());
    // Kept to compare with the style after two clicks, which must bring back the whole style sheet
    // and not only the picture.
    const QString start = ui->pShowHideBtn->styleSheet();
    EXPECT_TRUE(start.contains("SepShow.png"));
    QTest::mouseClick(ui->pShowHideBtn, Qt::LeftButton);
    EXPECT_FALSE(ui->pFilterWidget->isHidden());
    EXPECT_TRUE(ui->pShowHideBtn->styleSheet().contains("SepHide.png"));
    QTest::mouseClick(ui->pShowHideBtn, Qt::LeftButton);
    EXPECT_TRUE(ui->pFilterWidget->isHidden());
    EXPECT_EQ(ui->pShowHideBtn->styleSheet(), start);

    widget.GetPageWidget()->GetUi()->pPageCmbBox->setCurrentIndex(1);
    QList<OxelGUIToolkit::CTreeViewItem*> items = LogRows(250);
    widget.AddTopLevelItems(items);
    EXPECT_EQ(panel->pComboMainType->currentText(), "All");
    QSignalSpy clear(&widget, &Tessel::CMutiPageWidgetEx::SignalClearFilter);
    QSignalSpy lists(&widget, &Tessel::CMutiPageWidgetEx::SignalFilterWithKeyWords);
    // The two modes exclude each other: the keyword field becomes usable and the frame with the
    // conditions is disabled.
    panel->pKeywordBtn->setChecked(true);
    EXPECT_TRUE(panel->pKeywordEdt->isEnabled());
    EXPECT_FALSE(panel->pFrameCtrl->isEnabled());
    // The blanks around the keyword are cut off before filtering; with them no description would
    // match.
    QTest::keyClicks(panel->pKeywordEdt, "  Entry 1  ");
    QTest::keyClick(panel->pKeywordEdt, Qt::Key_Return);
    EXPECT_EQ(widget.GetTreeView()->TopLevelItemCount(), 111) << "Entry 1, 10-19, 100-199";
    EXPECT_EQ(widget.GetPageWidget()->GetUi()->pSumLabel->text(), "111");
    QTest::mouseClick(panel->pFilterClearBtn, Qt::LeftButton);
    EXPECT_EQ(clear.size(), 1);
    EXPECT_TRUE(panel->pKeywordEdt->text().isEmpty());
    // The clear button empties the field, lifts the filter and tells the owner once. No condition
    // lists have been sent up to here.
    EXPECT_EQ(widget.GetTreeView()->TopLevelItemCount(), 250);
    EXPECT_TRUE(lists.isEmpty());
    panel->pConditionBtn->setChecked(true);
    QTest::mouseClick(panel->pFilterBtn, Qt::LeftButton);
    // In condition mode the filter button only sends the signal. The owner builds the lists and
    // hands them back through FilterWithKeyWords, as below.
    EXPECT_EQ(lists.size(), 1);

    // The owner's lists: the main type narrowed to one kind.
    std::vector<QStringList> keys{{}, {"SystemLog"}};
    // Set before the lists so that they are judged by it. The list for the time is empty, which
    // the contains type skips and the exact type would answer with no row at all. Every second row
    // is a "SystemLog", 125 of 250.
    widget.SetFilterKeysType(Tessel::FilterKeysContains);
    widget.FilterWithKeyWords(keys);
    EXPECT_EQ(widget.GetTreeView()->TopLevelItemCount(), 125);

    // The owner's switch hides the panel together with the strip that holds the button, whereas a
    // click on the button hides the panel alone.
    widget.SetFilterWidgetShow(false);
    EXPECT_TRUE(ui->pFilterWidget->isHidden());
    EXPECT_TRUE(ui->pCtrlWidget->isHidden());
}

// The panel shown or hidden by its owner gives the bar's button the picture of the next click, as the button's
// own click does; a click then hides a shown panel.
TEST(MutiPageWidgetExTest, ThePanelShownByItsOwnerGivesTheButtonTheHidePicture)
{
    Tessel::CMutiPageWidgetEx widget;
    const Ui::CMutiPageWidget* ui = widget.GetUi();
    // The panel starts hidden, so the picture must change here without any click on the button.
    widget.SetFilterWidgetShow(true);
    EXPECT_FALSE(ui->pFilterWidget->isHidden());
    EXPECT_FALSE(ui->pCtrlWidget->isHidden());
    EXPECT_TRUE(ui->pShowHideBtn->styleSheet().contains("SepHide.png")) << ui->pShowHideBtn->styleSheet().toStdString();
    QTest::mouseClick(ui->pShowHideBtn, Qt::LeftButton);
    EXPECT_TRUE(ui->pFilterWidget->isHidden());
    EXPECT_TRUE(ui->pShowHideBtn->styleSheet().contains("SepShow.png"));
    // This click opens the panel again, so the owner hides one that was opened by the button. The
    // picture has to follow across both ways.
    QTest::mouseClick(ui->pShowHideBtn, Qt::LeftButton);
    widget.SetFilterWidgetShow(false);
    EXPECT_TRUE(ui->pFilterWidget->isHidden());
    EXPECT_TRUE(ui->pShowHideBtn->styleSheet().contains("SepShow.png"));
}

// A clear keeps the operator's main-type and sub-type choice for the next fill.
TEST(FilterWidgetExTest, ChoiceSurvivesClearAndRefill)
{
    Tessel::CMutiPageWidgetEx widget;
    OxelGUIToolkit::CTreeViewModel model;
    model.setHorizontalHeaderLabels({"Time", "Type", "Description"});
    widget.SetBaseInformation(&model, 1, 2);
    QList<OxelGUIToolkit::CTreeViewItem*> items = LogRows(4);
    widget.AddTopLevelItems(items);
    Tessel::CFilterWidgetEx* panel = widget.GetFilterWidget();
    // Chosen while the box holds the types of the first fill; two of the four rows are of this
    // type.
    panel->SetSelectedMainType({"SystemLog"});
    EXPECT_EQ(panel->GetUi()->pComboMainType->currentText(), "SystemLog");
    widget.ClearAllItems();
    // With no rows the box has no type to show, so its text is empty although the choice is kept.
    EXPECT_TRUE(panel->GetUi()->pComboMainType->currentText().isEmpty());
    QList<OxelGUIToolkit::CTreeViewItem*> again = LogRows(4);
    widget.AddTopLevelItems(again);
    EXPECT_EQ(panel->GetUi()->pComboMainType->currentText(), "SystemLog");
    // Both the text and the selection have to return: the text alone could be right while the
    // filter works with another set of types.
    EXPECT_EQ(panel->GetUi()->pComboMainType->GetSelectedStringItems(), QStringList{"SystemLog"});
}
// The two mode buttons read whole in the client's own font: at least 160 pixels wide, wider where their caption
// needs it.
TEST(FilterWidgetExTest, ModeButtonsShowTheirWholeCaption)
{
    // Has to stand before the panel and live to the end of the test, so that the buttons are
    // measured in this font.
    const tessel::test::CClientFont font;
    Tessel::CFilterWidgetEx panel;
    panel.resize(759, 128);
    panel.show();
    // Applies the layout at once, so the widths below are final without waiting for events.
    panel.layout()->activate();
    const Ui::FilterWidgetUi* ui = panel.GetUi();
    for (const QRadioButton* button : {ui->pKeywordBtn, ui->pConditionBtn})
    {
        SCOPED_TRACE(button->objectName().toStdString());
        // The size hint covers the caption in the current font, so a button at least this wide
        // does not cut it off. The limit of 160 then holds for short captions.
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_GE(button->width(), 160);
        EXPECT_EQ(button->height(), 24);
    }
}
} // namespace
