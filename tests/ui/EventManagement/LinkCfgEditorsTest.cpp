/*
 * Drives the linkage editors for doors, card readers, alarm outputs and channel controllers
 * through their public calls and through clicks on the switches in their cells. A typical test
 * loads number texts into an editor, checks which cells are on, clicks or switches modes, and
 * reads the texts back. The helpers reach a cell through the editor's tree view and its model,
 * where column 0 holds the name and the controls start at column 1. Numbers in the texts start at
 * 1 while rows start at 0. Cell widgets may be deleted late, so counts are taken after pending
 * deletions have been carried out.
 */
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventManagementImages.h"

#include <Gantrel/ChanCtrlEventLinkParameters.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/SwitchButton.h>
#include <OxelGUIToolkit/TableView.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
// Finds the view by object name, so an editor has to keep the name "m_pTreeView" for its view. The
// result is null if there is none, and the callers use it unchecked.
QTreeView* ViewOf(QWidget* editor)
{
    return editor->findChild<OxelGUIToolkit::CTableView*>(QStringLiteral("m_pTreeView"));
}

// Null when the cell has no widget or one of another class, since qobject_cast passes null on and
// rejects other types.
ACC::CAlarmLinkSwitchButton* SwitchAt(QWidget* editor, int row, int column)
{
    QTreeView* view = ViewOf(editor);
    return qobject_cast<ACC::CAlarmLinkSwitchButton*>(view->indexWidget(view->model()->index(row, column)));
}

// A cell without a switch reads as off, the same as a switch that is off; a test that needs the
// switch to exist has to check SwitchAt itself.
bool OnAt(QWidget* editor, int row, int column)
{
    ACC::CAlarmLinkSwitchButton* button = SwitchAt(editor, row, column);
    return button != nullptr && button->GetOnorOff();
}

// The operator's click on the toolkit switch inside a cell.
void ClickAt(QWidget* editor, int row, int column)
{
    ACC::CAlarmLinkSwitchButton* button = SwitchAt(editor, row, column);
    // A failed assertion leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(button, nullptr);
    button->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
}

// Removed rows' switches go at the next deferred deletion.
void DisposeDeferred()
{
    // The tests run no event loop, so deferred deletions would stay pending; a null receiver
    // delivers them for all objects of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int SwitchesIn(QWidget* editor)
{
    // Without this step, switches already given up but not yet deleted would be counted. The
    // search is recursive and so finds switches in cells as well as any loose on the editor.
    DisposeDeferred();
    return editor->findChildren<ACC::CAlarmLinkSwitchButton*>().size();
}

// The keys are the numbers used in the texts. The map sorts them, so door n stands in row n - 1.
const std::map<int, std::string> kThreeDoors{{1, "Door 1"}, {2, "Door 2"}, {3, "Door 3"}};

class LinkCfgEditorsTest : public ::testing::Test
{
protected:
    // Runs before each test body, so the images are set up before an editor is constructed.
    void SetUp() override { Tessel::InitEventManagementImages(); }
};

TEST_F(LinkCfgEditorsTest, TheSwitchTakesTwoLabelTextsAndItsIndexAndRelaysTheToolkitClick)
{
    ACC::CAlarmLinkSwitchButton button(nullptr, false);
    EXPECT_EQ(button.objectName(), "CAlarmLinkSwitchButton");
    EXPECT_EQ(button.GetIndex(), -1);
    button.SetIndex(4);
    EXPECT_EQ(button.GetIndex(), 4);
    const QList<QLabel*> labels = button.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // The texts are recorded first because a list of one text must change neither label; both must
    // also stay hidden although both show flags are true.
    QStringList before;
    for (QLabel* label : labels)
    {
        before << label->text();
    }
    button.SetLabelText({QStringLiteral("only one")}, true, true);
    QStringList after;
    for (QLabel* label : labels)
    {
        after << label->text();
        EXPECT_TRUE(label->isHidden());
    }
    EXPECT_EQ(after, before);
    button.setText(QStringLiteral("ignored"));
    button.SetLabelText({QStringLiteral("Off side"), QStringLiteral("On side")}, true, false);
    QStringList shown;
    for (QLabel* label : labels)
    {
        // The button itself is not shown, so isVisible would be false for both labels; isHidden
        // tells whether a label was hidden itself. With the flags true and false, the first text
        // alone remains, and the text given to setText does not appear.
        if (!label->isHidden())
        {
            shown << label->text();
        }
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("Off side")});

    auto* toolkitSwitch = button.findChild<OxelGUIToolkit::CSwitchButton*>();
    ASSERT_NE(toolkitSwitch, nullptr);
    EXPECT_EQ(toolkitSwitch->size(), QSize(30, 17));
    // A click on the inner switch must reach the outer signal exactly once. SetOn changes the
    // state without a click, so the count stays at 1.
    int clicks = 0;
    QObject::connect(&button, &ACC::CAlarmLinkSwitchButton::SignalClicked, [&clicks]() { ++clicks; });
    toolkitSwitch->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.GetOnorOff());
    toolkitSwitch->SetOn(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.GetOnorOff());
}

// One load of the door editor and what it must show. The texts hold door numbers and the vectors
// hold rows, so "1,3" goes with {0, 2}; valid is the result expected from GetCfg.
struct DoorLoad
{
    const char* name;
    bool always;
    std::string open, close, normalOpen, normalClose;
    std::vector<int> openRows, closeRows, normalOpenRows, normalCloseRows;
    bool valid;
};

TEST_F(LinkCfgEditorsTest, TheDoorEditorShowsEachTextsDoorsAndReadsThemBack)
{
    // Commas and semicolons both separate, and a blank before a number is accepted. Reading stops
    // at a piece that is no number: "2,x,3" and "2,,3" turn on door 2 but not door 3. Door 5 does
    // not exist, so it lights nothing and the load stays valid. A door that is on in two columns
    // makes GetCfg return false.
    const DoorLoad cases[] = {
        {"open and close", true, "1,3", "2", "", "", {0, 2}, {1}, {}, {}, true},
        {"two actions in two columns", false, "1", "1", "", "", {0}, {0}, {}, {}, false},
        {"open and normally close", true, "1", "", "", "1", {0}, {}, {}, {0}, false},
        {"semicolons", true, "1;3", "", "", "", {0, 2}, {}, {}, {}, true},
        {"blanks", true, "1, 3", "", "", "", {0, 2}, {}, {}, {}, true},
        {"trailing separator", true, "1,3,", "", "", "", {0, 2}, {}, {}, {}, true},
        {"unreadable piece", true, "2,x,3", "", "", "", {1}, {}, {}, {}, true},
        {"empty piece", true, "2,,3", "", "", "", {1}, {}, {}, {}, true},
        {"blank as separator", true, "1 3", "", "", "", {0}, {}, {}, {}, true},
        {"no such door", true, "5", "", "", "", {}, {}, {}, {}, true},
        {"normally columns", true, "", "", "2", "3", {}, {}, {1}, {2}, true},
    };
    for (const DoorLoad& c : cases)
    {
        SCOPED_TRACE(c.name);
        ACC::CDoorLinkCfgWidget editor;
        editor.SetAlwaysOption(c.always);
        // Watches the model during the load and aborts the run if its signals and contents stop
        // agreeing.
        QAbstractItemModelTester tester(ViewOf(&editor)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The overload follows the mode: four texts with the normally columns, two without.
        if (c.always)
        {
            editor.SetNamesAndInitCfg(kThreeDoors, c.open, c.close, c.normalOpen, c.normalClose);
        }
        else
        {
            editor.SetNamesAndInitCfg(kThreeDoors, c.open, c.close);
        }
        const std::vector<int>* columns[] = {&c.openRows, &c.closeRows, &c.normalOpenRows, &c.normalCloseRows};
        const int columnCount = c.always ? 4 : 2;
        for (int column = 1; column <= columnCount; ++column)
        {
            for (int row = 0; row < 3; ++row)
            {
                // Column 0 is the name, so switch column 1 belongs to the vector at index 0.
                const auto& on = *columns[column - 1];
                EXPECT_EQ(OnAt(&editor, row, column), std::find(on.begin(), on.end(), row) != on.end())
                    << "row " << row << " column " << column;
            }
        }
        // The stale values show that GetCfg overwrites the texts even when it returns false: door
        // 1 on in both columns must still read back as "1" and "1".
        std::string open = "stale";
        std::string close = "stale";
        std::string normalOpen = "stale";
        std::string normalClose = "stale";
        if (c.always)
        {
            EXPECT_EQ(editor.GetCfg(open, close, normalOpen, normalClose), c.valid);
        }
        else
        {
            EXPECT_EQ(editor.GetCfg(open, close), c.valid);
        }
        // Builds the text that GetCfg must write: rows {0, 2} become "1,3", with commas and no
        // trailing separator. So "1;3", "1, 3" and "1,3," read back alike.
        auto joined = [](const std::vector<int>& rows)
        {
            std::string text;
            for (int row : rows)
            {
                text += (text.empty() ? "" : ",") + std::to_string(row + 1);
            }
            return text;
        };
        EXPECT_EQ(open, joined(c.openRows));
        EXPECT_EQ(close, joined(c.closeRows));
        if (c.always)
        {
            EXPECT_EQ(normalOpen, joined(c.normalOpenRows));
            EXPECT_EQ(normalClose, joined(c.normalCloseRows));
        }
    }
}

TEST_F(LinkCfgEditorsTest, TheDoorEditorKeepsOneActionPerDoorAndItsHeadersFollowTheMode)
{
    ACC::CDoorLinkCfgWidget editor;
    editor.SetAlwaysOption(false);
    QAbstractItemModel* model = ViewOf(&editor)->model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->columnCount(), 3);
    editor.SetAlwaysOption(true);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
    {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Name", "Open", "Close", "Normally Open", "Normally Close"}));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, 388).toInt(), 120);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal, 388).toInt(), 120);

    editor.SetNamesAndInitCfg(kThreeDoors, "1", "", "", "");
    EXPECT_EQ(model->index(0, 0).data().toString(), "Door 1");
    // The value under this role is the door number, 3 for row 2, not the row index.
    EXPECT_EQ(model->index(2, 0).data(1456).toInt(), 3);
    // Door 1 was loaded as open. Turning on its switch in column 3 must turn off the one in column
    // 1, as a door may have one action.
    ClickAt(&editor, 0, 3);
    EXPECT_TRUE(OnAt(&editor, 0, 3));
    EXPECT_FALSE(OnAt(&editor, 0, 1));
    ClickAt(&editor, 0, 3); // off again: nothing else moves
    EXPECT_FALSE(OnAt(&editor, 0, 3));
    EXPECT_FALSE(OnAt(&editor, 0, 1));
    // The later click wins: door 2 leaves column 2 for column 4 and is read back below as "2" in
    // the fourth text.
    ClickAt(&editor, 1, 2);
    ClickAt(&editor, 1, 4);
    EXPECT_FALSE(OnAt(&editor, 1, 2));
    EXPECT_TRUE(OnAt(&editor, 1, 4));

    // Changes the titles but leaves the switches alone, which the read-back below confirms.
    editor.SetLadderHeader();
    headers.clear();
    for (int column = 0; column < model->columnCount(); ++column)
    {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Name", "Open", "Controlled", "Freedom", "Disable"}));
    std::string texts[4];
    EXPECT_TRUE(editor.GetCfg(texts[0], texts[1], texts[2], texts[3]));
    EXPECT_EQ(texts[3], "2");
    EXPECT_EQ(texts[0] + texts[1] + texts[2], "");

    editor.SetTreeEditable(false);
    EXPECT_FALSE(SwitchAt(&editor, 2, 4)->isEnabled());
    editor.SetTreeEditable(true);
    EXPECT_TRUE(SwitchAt(&editor, 2, 4)->isEnabled());

    // Door 3 is loaded in two columns, a state that GetCfg refuses; once the switches are cleared
    // it must return true again.
    editor.SetNamesAndInitCfg(kThreeDoors, "1,2,3", "", "3", "");
    editor.SetAllLinkageOff();
    EXPECT_TRUE(editor.GetCfg(texts[0], texts[1], texts[2], texts[3]));
    EXPECT_EQ(texts[0] + texts[1] + texts[2] + texts[3], "");
    // Three doors by four columns make 12, so the second load has replaced the first one's
    // switches and not added to them.
    EXPECT_EQ(SwitchesIn(&editor), 12);

    // An empty load removes the rows and their switches, and still counts as valid.
    editor.SetNamesAndInitCfg({}, "", "", "", "");
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(editor.GetCfg(texts[0], texts[1], texts[2], texts[3]));
    EXPECT_EQ(SwitchesIn(&editor), 0);
}

TEST_F(LinkCfgEditorsTest, TheDoorEditorBackInTwoColumnModeHasThreeColumnsAndKeepsItsRows)
{
    ACC::CDoorLinkCfgWidget editor;
    editor.SetAlwaysOption(true);
    QAbstractItemModel* model = ViewOf(&editor)->model();
    // Stays attached while the column count goes from 5 to 3 and back, so a change of columns that
    // is announced wrongly aborts the run.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    editor.SetNamesAndInitCfg(kThreeDoors, "1", "2", "3", "");
    ASSERT_EQ(model->columnCount(), 5);

    // Narrowing the table must keep the rows and the states of the remaining columns: door 1 open
    // and door 2 closed. Door 3 was on in a removed column and so loses its action.
    editor.SetAlwaysOption(false);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
    {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Name", "Open", "Close"}));
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_TRUE(OnAt(&editor, 0, 1));
    EXPECT_TRUE(OnAt(&editor, 1, 2));
    // The normally columns went with their switches; what is left still works.
    EXPECT_EQ(SwitchesIn(&editor), 6);
    // One action per door must still hold after the columns went: turning on column 2 for door 1
    // turns off its column 1.
    ClickAt(&editor, 0, 2);
    EXPECT_FALSE(OnAt(&editor, 0, 1));
    editor.SetAllLinkageOff();
    editor.SetTreeEditable(false);
    // The four-text form also works with two columns; it must empty the texts of the missing
    // columns and not leave "stale" in them.
    std::string texts[4] = {"stale", "stale", "stale", "stale"};
    EXPECT_TRUE(editor.GetCfg(texts[0], texts[1], texts[2], texts[3]));
    EXPECT_EQ(texts[0] + texts[1] + texts[2] + texts[3], "");

    // The columns that come back must have their titles and header values again.
    editor.SetAlwaysOption(true);
    EXPECT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Normally Close");
    EXPECT_EQ(model->headerData(4, Qt::Horizontal, 388).toInt(), 120);
}

TEST_F(LinkCfgEditorsTest, TheDoorEditorInTwoColumnModeMakesNoSwitchesForFourTexts)
{
    ACC::CDoorLinkCfgWidget editor;
    editor.SetAlwaysOption(false);
    // The second pass shows whether a reload leaves switches of the first behind: three doors by
    // two columns must give 6 both times.
    for (int load = 0; load < 2; ++load)
    {
        editor.SetNamesAndInitCfg(kThreeDoors, "1", "", "2", "3");
        // Only the open and close cells hold switches; none is left loose on the editor.
        EXPECT_EQ(SwitchesIn(&editor), 6);
        // A view takes the widgets set on its cells as children of its viewport, so a switch whose
        // parent is the editor was made but not placed in a cell.
        for (ACC::CAlarmLinkSwitchButton* button : editor.findChildren<ACC::CAlarmLinkSwitchButton*>())
        {
            EXPECT_NE(button->parentWidget(), &editor);
        }
    }
    // Doors 2 and 3 were given in the texts for the absent columns, so they show nowhere and read
    // back empty.
    std::string texts[4];
    EXPECT_TRUE(editor.GetCfg(texts[0], texts[1], texts[2], texts[3]));
    EXPECT_EQ(texts[0], "1");
    EXPECT_EQ(texts[1] + texts[2] + texts[3], "");
}

TEST_F(LinkCfgEditorsTest, TheCardReaderEditorReadsBackBothColumnsAndKeepsOneSwitchOnPerClick)
{
    ACC::CCardReaderLinkCfgWidget editor;
    QAbstractItemModel* model = ViewOf(&editor)->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Property");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, 388).toInt(), 100);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, 388).toInt(), 53);
    EXPECT_FALSE(model->headerData(2, Qt::Horizontal, 388).isValid());

    const std::map<int, std::string> readers{{1, "Reader 1"}, {2, "Reader 2"}, {3, "Reader 3"}};
    editor.SetNamesAndInitCfg(readers, "1,3", "2");
    EXPECT_EQ(editor.GetFirstCfg(), "1,3");
    EXPECT_EQ(editor.GetSecondCfg(), "2");
    // Row 1 holds reader number 2, so this role too gives the number and not the row.
    EXPECT_EQ(model->index(1, 0).data(2256).toInt(), 2);

    // Loading does not enforce a single action: reader 2 stays on in both columns and reads back
    // in both texts, the trailing comma dropped.
    editor.SetNamesAndInitCfg(readers, "2", "2,");
    EXPECT_TRUE(OnAt(&editor, 1, 1));
    EXPECT_TRUE(OnAt(&editor, 1, 2));
    EXPECT_EQ(editor.GetFirstCfg(), "2");
    EXPECT_EQ(editor.GetSecondCfg(), "2");
    // The first click turns column 1 off and the second turns it on again, which must turn column
    // 2 off. So the rule of one switch per row applies on clicks, not on loads.
    ClickAt(&editor, 1, 1);
    ClickAt(&editor, 1, 1);
    EXPECT_TRUE(OnAt(&editor, 1, 1));
    EXPECT_FALSE(OnAt(&editor, 1, 2));

    // Lists of two and four titles are ignored, as the table has three columns; the list of three
    // below is taken.
    editor.SetHeaderData({"A", "B"});
    editor.SetHeaderData({"A", "B", "C", "D"});
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Name");
    editor.SetHeaderData({"Name", "Open", "Close"});
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Close");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, 388).toInt(), 53);

    // Neither the name column nor a column past the end may be hidden by these calls; column 2
    // may.
    editor.setColumnHidden(0, true);
    editor.setColumnHidden(7, true);
    EXPECT_FALSE(ViewOf(&editor)->isColumnHidden(0));
    editor.setColumnHidden(2, true);
    EXPECT_TRUE(ViewOf(&editor)->isColumnHidden(2));

    editor.SetTreeEditalbe(false);
    EXPECT_FALSE(SwitchAt(&editor, 0, 2)->isEnabled());
    // Clearing works while the operator's editing is disabled, and it turns the 3 by 2 switches
    // off without removing them.
    editor.SetAllLinkOff();
    EXPECT_EQ(editor.GetFirstCfg() + editor.GetSecondCfg(), "");
    EXPECT_EQ(SwitchesIn(&editor), 6);
    editor.SetNamesAndInitCfg({}, "", "");
    EXPECT_EQ(SwitchesIn(&editor), 0);
}

TEST_F(LinkCfgEditorsTest, TheAlarmOutEditorWritesATrailingCommaAndShowsExactlyEachLoadsRows)
{
    ACC::CAlarmOutLinkCfgWidget editor;
    QAbstractItemModel* model = ViewOf(&editor)->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, 388).toInt(), 120);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Property");

    auto outputs = [](int count)
    {
        std::map<int, std::string> names;
        for (int i = 1; i <= count; ++i)
        {
            names[i] = "Output " + std::to_string(i);
        }
        return names;
    };
    // The row count goes 4, 2, 4, 4, so switches are given up and needed again. The text read back
    // has a comma after each number, as in "1," for "1", and stays empty when nothing is on.
    const struct
    {
        int count;
        std::string text;
        std::string readBack;
    } loads[] = {{4, "2,4,", "2,4,"}, {2, "1", "1,"}, {4, "2,4", "2,4,"}, {4, "", ""}};
    for (const auto& load : loads)
    {
        SCOPED_TRACE(load.text);
        editor.SetNamesAndInitCfg(outputs(load.count), load.text);
        ASSERT_EQ(model->rowCount(), load.count);
        for (int row = 0; row < load.count; ++row)
        {
            ACC::CAlarmLinkSwitchButton* button = SwitchAt(&editor, row, 1);
            ASSERT_NE(button, nullptr);
            // Asks whether the switch would be visible if the editor were shown, so no window is
            // needed. A switch hidden by the load of two rows and not shown again for the next
            // four would fail here.
            EXPECT_TRUE(button->isVisibleTo(&editor));
            // Side labels shown in this editor.
            int shownLabels = 0;
            for (QLabel* label : button->findChildren<QLabel*>())
            {
                shownLabels += label->isHidden() ? 0 : 1;
            }
            EXPECT_EQ(shownLabels, 2);
        }
        EXPECT_EQ(editor.GetCfg(), load.readBack);
        // After the load of two rows, the two spare switches must still exist. Pending deletions
        // are carried out before the count, so a spare one given up for deletion would be missing.
        EXPECT_EQ(SwitchesIn(&editor), 4); // the pool only grows, and keeps its length
    }
    editor.SetNamesAndInitCfg(outputs(3), "1,2,3");
    editor.SetTreeEditalbe(false);
    EXPECT_FALSE(SwitchAt(&editor, 2, 1)->isEnabled());
    editor.SetAllLinkOff();
    EXPECT_EQ(editor.GetCfg(), "");
}

TEST_F(LinkCfgEditorsTest, TheChannelControllerEditorReadsBackEachAlarmOutText)
{
    // A text with two numbers reads back as "1,2" whatever their order, and so do "1,5" and "0". A
    // lone "2" is kept, with or without a leading blank, while "3" and an empty text read back
    // empty.
    const struct
    {
        std::string in;
        std::string out;
    } texts[] = {{"1,2", "1,2"}, {"2,1", "1,2"}, {"1,5", "1,2"}, {"0", "1,2"},
                 {"3", ""},      {"2", "2"},     {" 2", "2"},    {"", ""}};
    ACC::CChanCtrlEventLinkCfgWidget editor;
    editor.Init();
    QAbstractItemModel* model = ViewOf(&editor)->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Master Channel Controller Alarm Out");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, 388).toInt(), 200);

    gnt::ChanCtrlEventLinkParameters params;
    // The eight texts get event types 1 to 8 in order, the same text for master and slave, so a
    // row's type is its index plus 1.
    int type = 1;
    for (const auto& text : texts)
    {
        params.links.push_back({type++, text.in, text.in});
    }
    // A type without a name, with different texts for the two sides, makes a ninth row.
    params.links.push_back({42, "1", ""});
    editor.SetCfg(params);
    ASSERT_EQ(model->rowCount(), static_cast<int>(params.links.size()));
    // Types 1 to 6 have names; 7, 8 and 42 are shown as "Invalid" but keep their rows.
    const char* names[] = {"Trailing",        "Reverse access",  "Force access", "Climbing over gate",
                           "Passing timeout", "Intrusion alarm", "Invalid",      "Invalid",
                           "Invalid"};
    for (int row = 0; row < model->rowCount(); ++row)
    {
        EXPECT_EQ(model->index(row, 0).data().toString(), names[row]);
    }

    gnt::ChanCtrlEventLinkParameters back;
    // The stale link shows that GetCfg replaces the list: with appending, the size below would be
    // 10 and not 9.
    back.links.push_back({99, "stale", "stale"});
    EXPECT_TRUE(editor.GetCfg(back));
    ASSERT_EQ(back.links.size(), params.links.size());
    // Covers the eight rows from the table; the ninth has no entry there, so its type is checked
    // after the loop.
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        SCOPED_TRACE(texts[i].in);
        EXPECT_EQ(back.links[i].eventType, static_cast<int>(i) + 1);
        EXPECT_EQ(back.links[i].masterAlarmOut, texts[i].out);
        EXPECT_EQ(back.links[i].slaveAlarmOut, texts[i].out);
    }
    EXPECT_EQ(back.links.back().eventType, 42);

    // Turning a switch off keeps the choice, disables the combo and reads back empty.
    auto* cell = qobject_cast<ACC::CChanCtrlAlarmOutWidget*>(ViewOf(&editor)->indexWidget(model->index(5, 1)));
    ASSERT_NE(cell, nullptr);
    // Row 5 was loaded with the text "2", so its combo stands on entry 2, "AlarmOut_2", and is
    // enabled before the click.
    EXPECT_EQ(cell->GetIndex(), 5);
    auto* combo = cell->findChild<OxelGUIToolkit::CComboBox*>();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), "AlarmOut_2");
    EXPECT_TRUE(combo->isEnabled());
    cell->findChild<OxelGUIToolkit::CSwitchButton*>()->click();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(cell->GetAlarmOutInfo(), "");

    editor.SetTreeEditable(false);
    // The whole cell widget is disabled, so the switch and the combo in it are disabled too.
    EXPECT_FALSE(cell->isEnabled());

    gnt::ChanCtrlEventLinkParameters none;
    editor.SetCfg(none);
    EXPECT_EQ(model->rowCount(), 0);
    // The list still holds the nine links of the earlier read, so an empty result shows that they
    // were cleared.
    EXPECT_TRUE(editor.GetCfg(back));
    EXPECT_TRUE(back.links.empty());
    // The cell widgets of the removed rows are gone after this, so cell and combo must not be used
    // below.
    DisposeDeferred();
    EXPECT_TRUE(editor.findChildren<ACC::CChanCtrlAlarmOutWidget*>().isEmpty());
}
} // namespace
