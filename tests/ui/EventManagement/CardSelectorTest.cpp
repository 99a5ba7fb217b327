/*
 * Exercises the card picker from its data model up to real mouse presses, against a simulated card
 * system whose state outlives a single test. The fixture fills that system with four cards and
 * puts the managers back afterwards; the model reads cards and holders from it, and the popup
 * shows them through a filter. Changes made in the simulator reach the model from another thread,
 * so tests poll with WaitFor before they compare rows. Selector tests type, filter, choose and
 * close, then check which text lands in the field and whether the filter survives. The last test
 * covers a separate model that keeps one row checked.
 */
#include "ui/EventManagement/CardPersonModel.h"
#include "ui/EventManagement/SelectCardComboBox.h"
#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"
#include "ui/EventManagement/SingleSelectModel.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SearchLineEdit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QScreen>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace
{
using tessel::test::WaitFor;

// A card selector of the kind in a shown window of its own.
struct SelectorWindow
{
    explicit SelectorWindow(int kind = 0) : selector(&window, kind)
    {
        // Window and selector get their sizes before the window is shown; a child created after
        // its parent is shown would stay hidden until shown by itself.
        window.resize(400, 300);
        selector.setGeometry(10, 10, 200, 24);
        window.show();
    }

    // Declared before the selector, which takes it as parent. Members are destroyed in reverse
    // order, so the selector leaves its parent first and the window never tries to delete a
    // member.
    QWidget window;
    ACC::CSelectCardComboBox selector;
};

class CardSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        VistrelSim::AddDemoCards();
        // A holder of two cards.
        VistrelSim::AddCard("card-12345", "person-10086", "12345");
    }
    // Some tests switch a manager off or delete the facade. SetUp does not switch the managers on
    // again, so that happens here, before the next test begins.
    void TearDown() override
    {
        VistrelSim::SetCardManager(true);
        VistrelSim::SetPersonelManager(true, true);
        VistrelSim::Reset();
    }

    // Reads one role of one column over the top-level rows, in row order. A missing value and an
    // empty text both come out as "", so an expected "" does not tell them apart.
    static QStringList Column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            texts << model.index(row, column).data(role).toString();
        }
        return texts;
    }

    // Kept so that a test can delete the facade; it is null from then until Instance is called
    // again.
    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(CardSelectorTest, TheCardModelListsEveryCardWithItsHolderAndFollowsNotificationsFromOtherThreads)
{
    ACC::CCardPersonModel model;
    // In Fatal mode the tester aborts the run as soon as the model breaks the item model contract,
    // also while a notification is being applied. The second tester checks the same changes as the
    // proxy passes them on.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    // Key column -1 matches a pattern against all columns, so the same filter finds a row by
    // number or by holder.
    filter.setFilterKeyColumn(-1);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Card No.");
    EXPECT_EQ(Column(model, 0), (QStringList{"Alice Chen", "Bob Li", "Carol Wang", "Alice Chen"}));
    EXPECT_EQ(Column(model, 1), (QStringList{"10086", "10087", "20001", "12345"}));
    // The roles answer alike in either column: 1357 gives the card id, 1358 the holder's id, 1356
    // the card number and 1359 the holder's name.
    EXPECT_EQ(Column(model, 0, 1357).first(), "card-10086");
    EXPECT_EQ(Column(model, 0, 1358).first(), "person-10086");
    EXPECT_EQ(Column(model, 1, 1356).last(), "12345");
    EXPECT_EQ(Column(model, 1, 1359).last(), "Alice Chen");

    // Each notification comes from the manager's own thread.
    VistrelSim::RenamePerson("person-10086", "Alice Zhou");
    // One person holds cards 10086 and 12345, so a single rename has to reach two rows.
    ASSERT_TRUE(WaitFor([&]() { return Column(model, 0).count("Alice Zhou") == 2; }));
    EXPECT_EQ(Column(model, 1, 1359), (QStringList{"Alice Zhou", "Bob Li", "Carol Wang", "Alice Zhou"}));

    // A card whose holder is not known still gets a row, with an empty name and an empty holder
    // id.
    VistrelSim::AddCard("card-777", "person-unknown", "777");
    ASSERT_TRUE(WaitFor([&]() { return model.rowCount() == 5; }));
    EXPECT_EQ(Column(model, 1).last(), "777");
    EXPECT_EQ(Column(model, 0).last(), "");
    EXPECT_EQ(Column(model, 0, 1358).last(), "");

    VistrelSim::ChangeCardNo("card-10087", "55555");
    ASSERT_TRUE(WaitFor([&]() { return Column(model, 1).contains("55555"); }));
    EXPECT_EQ(Column(model, 0, 1356).at(1), "55555");
    // Just the last of these three calls changes the list, from 5 rows to 4: an empty number
    // leaves 55555 in place, and an unknown card id removes nothing.
    VistrelSim::ChangeCardNo("card-10087", "");
    VistrelSim::RemoveCard("card-none");
    VistrelSim::RemoveCard("card-20001");
    ASSERT_TRUE(WaitFor([&]() { return model.rowCount() == 4; }));
    EXPECT_EQ(Column(model, 1), (QStringList{"10086", "55555", "12345", "777"}));

    // The pattern 555 is found in 55555 but not in 12345 or 777; Zhou is found in the name column,
    // on both of Alice's rows.
    filter.setFilterRegExp(QRegExp("555"));
    EXPECT_EQ(filter.rowCount(), 1);
    filter.setFilterRegExp(QRegExp("Zhou"));
    EXPECT_EQ(filter.rowCount(), 2);
}

TEST_F(CardSelectorTest, MissingManagersLeaveTheCardModelEmpty)
{
    VistrelSim::SetCardManager(false);
    {
        // Scoped so that this model is gone before the managers are switched for the second half.
        ACC::CCardPersonModel model;
        EXPECT_EQ(model.rowCount(), 0);
    }
    VistrelSim::SetCardManager(true);
    VistrelSim::SetPersonelManager(false, true);
    // Built while the personnel manager is missing, this model stays empty even though the cards
    // are there, and a card added later does not fill it.
    ACC::CCardPersonModel model;
    EXPECT_EQ(model.rowCount(), 0);
    VistrelSim::AddCard("card-1", "person-10086", "1");
    // Runs what is already queued for this thread before the count is read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 0);
}

// Takes away the facade or one manager while a model is alive, destroys the model, then restores
// everything and sends notifications. The model's destructor has to cope with the missing part and
// still leave the manager that remains.
TEST_F(CardSelectorTest, TheCardModelLeavesBothManagersWhateverWentBeforeIt)
{
    enum class Gone
    {
        Facade,
        CardManager,
        PersonelManager,
    };
    for (Gone gone : {Gone::Facade, Gone::CardManager, Gone::PersonelManager})
    {
        SCOPED_TRACE(int(gone));
        {
            ACC::CCardPersonModel model;
            // Four rows prove that the model had loaded from both managers before one of them
            // goes. It also shows that the cards survive the pass before.
            ASSERT_EQ(model.rowCount(), 4);
            switch (gone)
            {
            case Gone::Facade:
                delete m_pFacade;
                m_pFacade = nullptr;
                break;
            case Gone::CardManager:
                VistrelSim::SetCardManager(false);
                break;
            case Gone::PersonelManager:
                VistrelSim::SetPersonelManager(false, true);
                break;
            }
        }
        // The facade comes first, as the first pass has deleted it; then both managers are
        // switched on whatever the pass removed.
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        VistrelSim::SetCardManager(true);
        VistrelSim::SetPersonelManager(true, true);

        // Both managers tell their observers: a model left among them would be called after it is gone.
        VistrelSim::RenamePerson("person-10087", "Bob Zhou");
        VistrelSim::ChangeCardNo("card-20001", "20002");
        ACC::CCardPersonModel next;
        // From the second pass on, the person already bears the name Bob Wu. The rename to Bob
        // Zhou above makes sure that the wait below sees a new notification and not an old name.
        VistrelSim::RenamePerson("person-10087", "Bob Wu");
        ASSERT_TRUE(WaitFor([&]() { return Column(next, 0).contains("Bob Wu"); }));
        EXPECT_TRUE(Column(next, 1).contains("20002"));
    }
}

TEST_F(CardSelectorTest, TheSelectorTakesDigitsAndXFiltersItsCardsAndWritesTheChosenNumber)
{
    SelectorWindow shown;
    ACC::CSelectCardComboBox& selector = shown.selector;
    QLineEdit* edit = selector.lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 32);
    edit->setFocus();
    // The letter is refused and the digits before it stay, so 12a leaves 12; the refusal shows a
    // tip on the edit field.
    QTest::keyClicks(edit, "12a");
    EXPECT_EQ(edit->text(), "12");
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().text, "Only numbers and X are accepted.");
    EXPECT_EQ(tips.back().widget, edit);
    edit->clear();
    // X is accepted in both cases and at any place, and is kept as typed.
    QTest::keyClicks(edit, "12x9X");
    EXPECT_EQ(edit->text(), "12x9X");

    ACC::CSelectCardComboBoxViewContainer* popup = selector.GetViewContainer();
    auto* search = popup->findChild<OxelGUIToolkit::CSearchLineEdit*>();
    ASSERT_NE(search, nullptr);
    edit->setText("10087");
    selector.showPopup();
    EXPECT_TRUE(popup->isVisible());
    // Opening moves the current row to the card whose number stands in the field.
    EXPECT_EQ(popup->GetView()->currentIndex().data(1356).toString(), "10087");
    EXPECT_GE(popup->height(), 250);

    // 100 occurs in 10086 and 10087 but not in 20001 or 12345. Filtering moves the current row to
    // the first match, and search requests then go 0, 1 and back to 0.
    search->SetFilterText("100");
    EXPECT_EQ(popup->GetModel()->rowCount(), 2);
    EXPECT_EQ(popup->GetView()->currentIndex().row(), 0);
    popup->OnSearchNext();
    EXPECT_EQ(popup->GetView()->currentIndex().row(), 1);
    popup->OnSearchNext();
    EXPECT_EQ(popup->GetView()->currentIndex().row(), 0);
    search->SetFilterText("Bob");
    ASSERT_EQ(popup->GetModel()->rowCount(), 1);
    // Emitting the container's signal stands for a click on a row: the selector writes the row's
    // text into its field and closes the popup.
    emit popup->SignalClicked(popup->GetModel()->index(0, 0));
    EXPECT_EQ(edit->text(), "10087");
    EXPECT_FALSE(popup->isVisible());
    // Closed by a choice: the filter stays.
    EXPECT_EQ(search->GetCurrentFilterText(), "Bob");
    selector.showPopup();
    EXPECT_EQ(popup->GetModel()->rowCount(), 1);
    // Closing through hidePopup clears the filter, unlike closing by a choice.
    selector.hidePopup();
    EXPECT_EQ(search->GetCurrentFilterText(), "");

    // Kind 1 writes the holder's name where kind 0 writes the card number. The last check makes
    // sure that the two texts differ for the chosen row, or the one before it would prove nothing.
    ACC::CSelectCardComboBox names(&shown.window, 1);
    const QModelIndex chosen = names.GetViewContainer()->GetModel()->index(2, 0);
    emit names.GetViewContainer()->SignalClicked(chosen);
    EXPECT_EQ(names.lineEdit()->text(), chosen.data(1359).toString());
    EXPECT_NE(names.lineEdit()->text(), chosen.data(1356).toString());
}

TEST_F(CardSelectorTest, ThePopupStaysOnTheScreenNearItsRightAndBottomEdges)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Without a frame, the window's inner area covers the available screen exactly, so positions
    // inside the window can be computed from the screen's size.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(screen);
    ACC::CSelectCardComboBox selector(&window, 0);
    window.show();
    ACC::CSelectCardComboBoxViewContainer* popup = selector.GetViewContainer();

    // The selector is 200 wide but begins 120 before the right edge, so a popup aligned with its
    // left side would run off the screen; it is moved left until its right edge meets the
    // screen's.
    selector.setGeometry(screen.width() - 120, 20, 200, 24);
    selector.showPopup();
    EXPECT_EQ(popup->geometry().right(), screen.right());
    EXPECT_GE(popup->geometry().left(), screen.left());
    selector.hidePopup();

    // Below the selector there is less than 60 pixels of room, too little for a popup of at least
    // 250, so it opens above. QRect::bottom() is the last row inside: with the selector's top at
    // 500 the popup ends at 499, touching without overlap.
    selector.setGeometry(10, screen.height() - 60, 200, 24);
    selector.showPopup();
    const QPoint top = selector.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup->geometry().bottom(), top.y() - 1);
    EXPECT_GE(popup->geometry().top(), screen.top());
    selector.hidePopup();
}

TEST_F(CardSelectorTest, ThePopupIsAsHighAsItsRowsAndAtLeast250)
{
    for (int card = 0; card < 21; ++card)
    {
        VistrelSim::AddCard("card-h" + std::to_string(card), "person-10087", std::to_string(40000 + card));
    }
    SelectorWindow shown;
    ACC::CSelectCardComboBox& selector = shown.selector;
    ACC::CSelectCardComboBoxViewContainer* popup = selector.GetViewContainer();
    auto* search = popup->findChild<OxelGUIToolkit::CSearchLineEdit*>();
    // There are 25 cards, 21 new and 4 from the fixture, so the limit of 20 visible rows decides
    // the height.
    selector.setMaxVisibleItems(20);
    selector.showPopup();
    const int row = popup->GetView()->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // Keeps the next check meaningful: at 12 pixels a row the sum would be 246 and the least
    // height would win, at 13 it is 266.
    ASSERT_GT(20 * row + 6, 250);
    EXPECT_EQ(popup->height(), 20 * row + 6);
    selector.hidePopup();
    // Three rows left by the filter ask for less than the least height.
    search->SetFilterText("4000");
    ASSERT_EQ(popup->GetModel()->rowCount(), 10);
    // The filter text works as a regular expression: this one leaves 40010, 40011 and 40012. It is
    // set while the popup is closed, because hidePopup has just cleared the filter.
    search->SetFilterText("4001[0-2]");
    ASSERT_EQ(popup->GetModel()->rowCount(), 3);
    popup->GetView()->setCurrentIndex(QModelIndex());
    selector.showPopup();
    EXPECT_EQ(popup->height(), 250);
    selector.hidePopup();
    // A height set here replaces the computed one. All rows are back by now, and 20 * row + 6
    // cannot give 320, since 314 is not a multiple of 20.
    selector.SetViewSize(-1, 320);
    selector.showPopup();
    EXPECT_EQ(popup->height(), 320);
    selector.hidePopup();
}

TEST_F(CardSelectorTest, OpeningThePopupFindsTheNumberShownAndSearchRequestsStartAtTheTop)
{
    SelectorWindow shown;
    ACC::CSelectCardComboBox& selector = shown.selector;
    ACC::CSelectCardComboBoxViewContainer* popup = selector.GetViewContainer();
    QAbstractItemView* list = popup->GetView();
    // With no current row the first search request goes to row 0.
    list->setCurrentIndex(QModelIndex());
    popup->OnSearchNext();
    EXPECT_EQ(list->currentIndex().row(), 0);

    selector.lineEdit()->setText("20001");
    selector.showPopup();
    EXPECT_EQ(list->currentIndex().data(1356).toString(), "20001");
    // A plain QModelIndex may be compared after reopening because no row is added, removed or
    // filtered in between.
    const QModelIndex found = list->currentIndex();
    selector.hidePopup();
    // A number no card has leaves the row as it was.
    selector.lineEdit()->setText("99999");
    selector.showPopup();
    EXPECT_EQ(list->currentIndex(), found);
    selector.hidePopup();

    // A selector of holders' names finds the name.
    ACC::CSelectCardComboBox names(&shown.window, 1);
    names.lineEdit()->setText("Carol Wang");
    names.showPopup();
    EXPECT_EQ(names.GetViewContainer()->GetView()->currentIndex().data(1356).toString(), "20001");
    names.hidePopup();
}

TEST_F(CardSelectorTest, APressOnTheArrowOrTheFieldClosesTheOpenPopupAndKeepsItsFilter)
{
    SelectorWindow shown;
    ACC::CSelectCardComboBox& selector = shown.selector;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    ACC::CSelectCardComboBoxViewContainer* popup = selector.GetViewContainer();
    auto* search = popup->findChild<OxelGUIToolkit::CSearchLineEdit*>();
    QStyleOptionComboBox option;
    // initFrom fills in the general widget state such as the rectangle, but not the fields special
    // to a combo box, so editable and subControls are set by hand before the style is asked for
    // the arrow's place.
    option.initFrom(&selector);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrowRect =
        selector.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &selector);
    // Through the window system, as the operator's presses come: while the popup is open they reach it first.
    const auto press = [&](QPoint at)
    {
        QTest::mouseClick(shown.window.windowHandle(), Qt::LeftButton, {}, selector.mapTo(&shown.window, at));
        QCoreApplication::processEvents();
    };

    press(arrowRect.center());
    ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }));
    search->SetFilterText("Bob");
    // The press that closes the popup must not open it again at once, although it lands on the
    // arrow.
    press(arrowRect.center());
    EXPECT_FALSE(popup->isVisible());
    // Closed by a press: the filter stays for the next opening.
    EXPECT_EQ(search->GetCurrentFilterText(), "Bob");

    press(arrowRect.center());
    ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }));
    EXPECT_EQ(popup->GetModel()->rowCount(), 1);
    // A press on the field closes the popup and goes on to the field.
    press(QPoint(8, selector.height() / 2));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(selector.lineEdit()->hasFocus());
}

TEST_F(CardSelectorTest, TheSingleSelectModelKeepsOneCheckedTopLevelRow)
{
    ACC::CSingleSelectModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int i = 0; i < 4; ++i)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem(QStringList{QString::number(i)});
        item->setCheckable(true);
        // All four items go in checked, so checking row 2 has to clear the other three; 2 in the
        // expected list is Qt::Checked.
        item->setCheckState(Qt::Checked);
        model.InsertTopLevelItems(i, {item});
    }
    model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QList<int> states;
    for (int row = 0; row < 4; ++row)
    {
        states << model.index(row, 0).data(Qt::CheckStateRole).toInt();
    }
    EXPECT_EQ(states, (QList<int>{0, 0, 2, 0}));
    // The checked row may be unchecked again with no other taking its place, so the model allows
    // one checked row or none.
    model.setData(model.index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    states.clear();
    for (int row = 0; row < 4; ++row)
    {
        states << model.index(row, 0).data(Qt::CheckStateRole).toInt();
    }
    EXPECT_EQ(states, (QList<int>{0, 0, 0, 0}));
}
} // namespace
