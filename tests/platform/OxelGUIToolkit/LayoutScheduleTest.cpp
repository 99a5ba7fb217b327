// Window divisions, custom divisions, the division chooser, schedules, the time slider, picture groups
// and the small window and file helpers of the toolkit.

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/CustomLayoutEdit.h>
#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/FullScreenWidget.h>
#include <OxelGUIToolkit/GUIToolkEvent.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/MultiPairData.h>
#include <OxelGUIToolkit/MultiTimeSlider.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <OxelGUIToolkit/ScheduleWidget.h>
#include <OxelGUIToolkit/SelectCutNum.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TimeSlider.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using OxelGUIToolkit::struSplitTypeData;
using SplitType = struSplitTypeData::SplitType;

// A play area with windows that the manager lays out.
struct PlayArea
{
    // The container gets its size before the manager sees it, as the expected rectangles are
    // worked out from 800 x 600. The windows are children of the container and are deleted with
    // it.
    explicit PlayArea(int windows)
    {
        container.resize(800, 600);
        container.show();
        for (int i = 0; i < windows; ++i)
        {
            playWindows.append(new QWidget(&container));
        }
    }
    QWidget container;
    QList<QWidget*> playWindows;
};

int VisibleCount(const QList<QWidget*>& windows)
{
    int count = 0;
    for (QWidget* pWindow : windows)
    {
        // Asks for visibility relative to the parent, so the count reflects what the manager did
        // to each window, whether or not the container is really on screen.
        count += pWindow->isVisibleTo(pWindow->parentWidget()) ? 1 : 0;
    }
    return count;
}

TEST(WidgetLayoutMgrTest, EachDivisionLaysOutItsWindowCount)
{
    struct Case
    {
        SplitType type;
        int windows;
    };
    // The last two rows have no windows: no division at all, and custom number 401 while no layout
    // file is loaded.
    const QList<Case> cases = {
        {struSplitTypeData::SPLIT_1, 1},    {struSplitTypeData::SPLIT_4, 4},    {struSplitTypeData::SPLIT_2, 2},
        {struSplitTypeData::SPLIT_9, 9},    {struSplitTypeData::SPLIT_16, 16},  {struSplitTypeData::SPLIT_25, 25},
        {struSplitTypeData::SPLIT_36, 36},  {struSplitTypeData::SPLIT_64, 64},  {struSplitTypeData::SPLIT_3_EX, 3},
        {struSplitTypeData::SPLIT_6_EX, 6}, {struSplitTypeData::SPLIT_8_EX, 8}, {struSplitTypeData::SPLIT_13_EX, 13},
        {struSplitTypeData::SPLIT_NONE, 0}, {static_cast<SplitType>(401), 0}};
    // 64 windows are enough for the largest division in the table; the smaller ones leave the rest
    // hidden.
    PlayArea area(64);
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    ASSERT_TRUE(manager.Init({}, &area.container, area.playWindows, struSplitTypeData::SPLIT_4));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(manager.GetWndCountByType(c.type), c.windows);
        if (c.windows == 0)
        {
            // A division without windows is refused and the one on show stays current.
            const SplitType before = manager.GetSplitType();
            EXPECT_FALSE(manager.ReDisplay(c.type));
            EXPECT_EQ(manager.GetSplitType(), before);
            continue;
        }
        ASSERT_TRUE(manager.ReDisplay(c.type));
        EXPECT_EQ(manager.GetSplitType(), c.type);
        EXPECT_EQ(VisibleCount(area.playWindows), c.windows);
        // The windows cover the area without overlapping.
        int covered = 0;
        for (int i = 0; i < c.windows; ++i)
        {
            const QRect a = area.playWindows.at(i)->geometry();
            covered += a.width() * a.height();
            for (int j = i + 1; j < c.windows; ++j)
            {
                EXPECT_FALSE(a.intersects(area.playWindows.at(j)->geometry())) << i << " and " << j;
            }
        }
        // Together with the overlap check, an area sum of 480000 means no gap is left. This
        // catches lost rounding: three columns of 266 pixels cover just 798 of 800, so the 2
        // pixels over have to be given to some column.
        EXPECT_EQ(covered, 800 * 600);
    }
}

TEST(WidgetLayoutMgrTest, OneWindowIsMaximisedOverTheAreaAndBack)
{
    PlayArea area(4);
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    ASSERT_TRUE(manager.Init({}, &area.container, area.playWindows, struSplitTypeData::SPLIT_4));
    const QRect normal = area.playWindows.at(2)->geometry();
    EXPECT_FALSE(manager.Maximized());
    // The container is not one of the windows handed to Init, so it cannot be maximised.
    EXPECT_FALSE(manager.ShowMaximized(&area.container));
    ASSERT_TRUE(manager.ShowMaximized(area.playWindows.at(2)));
    EXPECT_TRUE(manager.Maximized());
    EXPECT_EQ(area.playWindows.at(2)->geometry(), area.container.rect());
    EXPECT_EQ(VisibleCount(area.playWindows), 1);

    // The area is followed while a window is maximised.
    area.container.resize(640, 480);
    EXPECT_EQ(area.playWindows.at(2)->geometry(), QRect(0, 0, 640, 480));

    manager.ShowNormal();
    EXPECT_FALSE(manager.Maximized());
    EXPECT_EQ(VisibleCount(area.playWindows), 4);
    // The third window is the lower left of a 2 x 2 grid. At 640 x 480 that is (0, 240, 320, 240),
    // so ShowNormal lays the grid out for the present size and does not bring back the rectangle
    // from before.
    EXPECT_EQ(area.playWindows.at(2)->geometry(), QRect(0, 240, 320, 240));
    EXPECT_NE(area.playWindows.at(2)->geometry(), normal);
}

TEST(WidgetLayoutMgrTest, SuitableDivisionHoldsTheWantedWindows)
{
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    // SPLIT_2 stands last on purpose: the choice must go by window count and not by place in the
    // list.
    const QVector<SplitType> list = {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4, struSplitTypeData::SPLIT_9,
                                     struSplitTypeData::SPLIT_16, struSplitTypeData::SPLIT_2};
    struct Case
    {
        int wanted;
        int available;
        SplitType expected;
    };
    // The smallest division that holds the wanted windows wins: 3 wanted gives 4, and 6 gives 9.
    // The available count caps the wish, so 6 wanted of 4 gives 4. When nothing in the list is
    // large enough the largest is taken: 20 wanted gives 16.
    for (const Case& c : QList<Case>{{1, 9, struSplitTypeData::SPLIT_1},
                                     {2, 9, struSplitTypeData::SPLIT_2},
                                     {3, 9, struSplitTypeData::SPLIT_4},
                                     {6, 9, struSplitTypeData::SPLIT_9},
                                     {6, 4, struSplitTypeData::SPLIT_4},
                                     {12, 64, struSplitTypeData::SPLIT_16},
                                     {20, 64, struSplitTypeData::SPLIT_16}})
    {
        EXPECT_EQ(manager.GetSuitableLayoutType(c.wanted, c.available, list), c.expected)
            << c.wanted << " of " << c.available;
    }
}

class CustomLayoutTest : public tessel::test::CAppFolderTest
{
};

TEST_F(CustomLayoutTest, EditedDivisionsReachTheManagerAndTheChooser)
{
    // The editor is given no path, yet the manager finds its divisions here, so both work on this
    // file and it is the link between them.
    const QString path = OxelGUIToolkit::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
    OxelGUIToolkit::CCustomLayoutEdit editor;
    QSignalSpy changed(&editor, &OxelGUIToolkit::CCustomLayoutEdit::SignalConfigChanged);

    // A 3 x 3 grid with its top-left four cells merged: six windows.
    struSplitTypeData::Layout layout = OxelGUIToolkit::GetGridLayout(3, 3);
    layout.strName = "<b>Lobby</b>";
    // 400 is the save type and 2 a built-in division; neither number may be taken by an operator's
    // division, so both saves are refused. 401 is accepted.
    EXPECT_FALSE(editor.SaveLayout(400, layout));
    EXPECT_FALSE(editor.SaveLayout(2, layout));
    ASSERT_TRUE(editor.SaveLayout(401, layout));
    // Works on the layout that was last saved, which the editor goes on editing. Merging 2 x 2
    // cells of the nine leaves 9 - 4 + 1 = 6 windows.
    ASSERT_TRUE(editor.MergeCells(0, 0, 2, 2));
    // The block from (1, 1) would cut through the cell merged just before, so it is refused and
    // the edited layout stays as it was.
    EXPECT_FALSE(editor.MergeCells(1, 1, 2, 2));
    ASSERT_TRUE(editor.SaveLayout(401, editor.GetEditedLayout()));
    ASSERT_TRUE(editor.SaveLayout(402, OxelGUIToolkit::GetGridLayout(1, 3)));
    // One signal for each save that succeeded: 401 added, 401 changed, 402 added. Refused saves
    // and merges send none.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).value<OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType>(),
              OxelGUIToolkit::CCustomLayoutEdit::ConfigAdded);
    EXPECT_EQ(changed.at(1).at(0).value<OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType>(),
              OxelGUIToolkit::CCustomLayoutEdit::ConfigChanged);
    EXPECT_EQ(int(changed.at(1).at(1).value<SplitType>()), 401);

    PlayArea area(9);
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    // Starting directly with 401 works because Init reads the layout files before it shows the
    // division.
    ASSERT_TRUE(manager.Init({OxelGUIToolkit::GetTargetPathFile("WidgetLayout/WidgetLayout.xml"), path},
                             &area.container, area.playWindows, static_cast<SplitType>(401)));
    EXPECT_EQ(manager.GetWndCountByType(static_cast<SplitType>(401)), 6);
    // The merged cell takes two of three columns and rows: 800 x 2 / 3 is 533 after rounding down,
    // and 600 x 2 / 3 is 400.
    EXPECT_EQ(area.playWindows.at(0)->geometry(), QRect(0, 0, 533, 400));
    EXPECT_EQ(VisibleCount(area.playWindows), 6);
    QVector<SplitType> custom;
    manager.GetCustomLayoutType(custom);
    EXPECT_EQ(custom, (QVector<SplitType>{static_cast<SplitType>(401), static_cast<SplitType>(402)}));

    OxelGUIToolkit::CSelectCutNum chooser(&manager);
    chooser.SetBtnText();
    ASSERT_NE(chooser.GetButton(401), nullptr);
    EXPECT_EQ(chooser.GetButton(401)->text(), QString("6"));
    // A name is a tool tip of plain text, whatever markup it holds.
    EXPECT_TRUE(chooser.GetButton(401)->toolTip().contains("&lt;b&gt;Lobby"));

    // Saving a division as the save type writes it beside the others.
    EXPECT_TRUE(manager.CustomLayoutConfigSaveAs(struSplitTypeData::SPLIT_4, 400, path));
    // The count is checked after the file has been read again, so it rests on what was written and
    // not just on what the manager had in memory.
    ASSERT_TRUE(manager.ReLoadCustomLayout(path));
    EXPECT_EQ(manager.GetWndCountByType(struSplitTypeData::SPLIT_CUSTOM_SAVE), 4);

    ASSERT_TRUE(editor.DeleteLayout(402));
    // The second delete finds nothing to remove and says so.
    EXPECT_FALSE(editor.DeleteLayout(402));
    EXPECT_EQ(changed.last().at(0).value<OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType>(),
              OxelGUIToolkit::CCustomLayoutEdit::ConfigDeleted);
    // The order matters: the manager reads the changed file first, and the chooser then rebuilds
    // its buttons from the manager's divisions.
    ASSERT_TRUE(manager.ReLoadCustomLayout(path));
    chooser.UpdatetCustomLayoutBtns();
    EXPECT_EQ(chooser.GetButton(402), nullptr);
    EXPECT_EQ(manager.GetWndCountByType(static_cast<SplitType>(402)), 0);
}

TEST_F(CustomLayoutTest, ABrokenLayoutFileGivesNoDivisions)
{
    // Several faults in one file: in 401 the cell at (1, 1) lies inside the first cell's 2 x 2
    // span, number 3 is not an operator's division, 402 claims 99 rows and has no cells, and the
    // root element is not closed.
    WriteFile("WidgetLayout/CustomWidgetLayout.xml",
              "<CustomWidgetLayout><Layout Type=\"401\" Rows=\"2\" Columns=\"2\">"
              "<Cell Row=\"0\" Column=\"0\" RowSpan=\"2\" ColumnSpan=\"2\"/><Cell Row=\"1\" Column=\"1\" RowSpan=\"1\" "
              "ColumnSpan=\"1\"/></Layout><Layout Type=\"3\" Rows=\"1\" Columns=\"1\"><Cell Row=\"0\" Column=\"0\" "
              "RowSpan=\"1\" ColumnSpan=\"1\"/></Layout><Layout Type=\"402\" Rows=\"99\" Columns=\"1\"/>");
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    manager.ReLoadCustomLayout(OxelGUIToolkit::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml"));
    QVector<SplitType> custom;
    manager.GetCustomLayoutType(custom);
    // What counts is that no part of the broken file is taken over. The missing file below must in
    // addition be reported as a failure.
    EXPECT_TRUE(custom.isEmpty());
    EXPECT_FALSE(manager.ReLoadCustomLayout(OxelGUIToolkit::GetTargetPathFile("WidgetLayout/Missing.xml")));
}

TEST(SelectCutNumTest, OffersDivisionsUpToTheWindowLimitAndReportsAChoice)
{
    OxelGUIToolkit::CWidgetLayoutMgr manager;
    OxelGUIToolkit::CSelectCutNum chooser(&manager);
    // Not every division the manager knows is offered from the start: SPLIT_2 can be laid out but
    // has to be asked for.
    const QVector<SplitType> supported = chooser.GetSupportSplitType();
    EXPECT_TRUE(supported.contains(struSplitTypeData::SPLIT_1));
    EXPECT_TRUE(supported.contains(struSplitTypeData::SPLIT_4));
    EXPECT_FALSE(supported.contains(struSplitTypeData::SPLIT_2));

    // The second argument says what happens to divisions above the limit: false hides their
    // buttons, true leaves them in sight but disabled.
    chooser.SetMaxWndNum(4, false);
    EXPECT_FALSE(chooser.GetButton(struSplitTypeData::SPLIT_4)->isHidden());
    EXPECT_TRUE(chooser.GetButton(struSplitTypeData::SPLIT_9)->isHidden());
    chooser.SetMaxWndNum(4, true);
    EXPECT_FALSE(chooser.GetButton(struSplitTypeData::SPLIT_9)->isHidden());
    EXPECT_FALSE(chooser.GetButton(struSplitTypeData::SPLIT_9)->isEnabled());

    QSignalSpy clicked(&chooser, &OxelGUIToolkit::CSelectCutNum::SignalClickedBtn);
    QSignalSpy edit(&chooser, &OxelGUIToolkit::CSelectCutNum::SignalClickedEditCustomBtn);
    // SPLIT_4 is exactly at the limit of 4 and still enabled, so the click counts; a disabled
    // button would ignore it and send no signal.
    chooser.GetButton(struSplitTypeData::SPLIT_4)->click();
    chooser.GetEditCustomButton()->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), int(struSplitTypeData::SPLIT_4));
    EXPECT_EQ(edit.count(), 1);
}

// Builds a schedule from day numbers and their segments. A day given with no segments still gets
// an entry, unlike a day left out, and the comparisons below tell the two apart.
OxelGUIToolkit::WeekSchedule Week(std::initializer_list<std::pair<int, std::vector<OxelGUIToolkit::ScheduleData>>> days)
{
    OxelGUIToolkit::WeekSchedule week;
    for (const auto& day : days)
    {
        week.insert(day.first, day.second);
    }
    return week;
}

TEST(ScheduleWidgetTest, GivesBackTheSegmentsItWasGiven)
{
    using OxelGUIToolkit::ScheduleData;
    // 23:59:59 stands for the end of the day, since QTime has no 24:00. Day 1 is present but
    // empty, to check that it comes back as an entry.
    const OxelGUIToolkit::WeekSchedule allDay =
        Week({{0, {{QTime(0, 0), QTime(23, 59, 59), 1, 0}}}, {1, {}}, {7, {{QTime(8, 0), QTime(9, 0), 2, 0}}}});
    const OxelGUIToolkit::WeekSchedule business =
        Week({{0, {{QTime(8, 30), QTime(12, 0), 1, 0}, {QTime(13, 0), QTime(18, 0), 3, 5}}}});
    const OxelGUIToolkit::WeekSchedule custom = Week({{4, {{QTime(22, 0), QTime(23, 59, 59), 2, 7}}}});

    // The same round trip has to hold for the three kinds of dialog, as each may present a
    // schedule differently.
    for (int option = 0; option <= 2; ++option)
    {
        SCOPED_TRACE(option);
        OxelGUIToolkit::ScheduleWidget dialog(static_cast<OxelGUIToolkit::ScheduleWidget::Options>(option), true);
        dialog.SetMaxItemNum(8);
        dialog.AddScheduleTemplate({allDay, business});
        // Names go with the templates by position, so they are set after the templates and in the
        // same order.
        dialog.SetTemplateName({"Day Template", "Business Day"});

        ASSERT_TRUE(dialog.SetRecordParameters(custom, OxelGUIToolkit::kCustomTemplate));
        EXPECT_EQ(dialog.GetCurrentTemplate(), OxelGUIToolkit::kCustomTemplate);
        EXPECT_EQ(dialog.GetRecordParameters(), custom);

        // Choosing a stored template changes what GetRecordParameters returns: the template's
        // segments in place of the custom ones.
        ASSERT_TRUE(dialog.SetCurrentTemplate(1));
        EXPECT_EQ(dialog.GetRecordParameters(), business);
        // Two templates are stored, so 0 and 1 are the valid indexes. A refused index leaves
        // template 1 chosen.
        EXPECT_FALSE(dialog.SetCurrentTemplate(2));
        EXPECT_FALSE(dialog.SetCurrentTemplate(11));
        EXPECT_EQ(dialog.GetCurrentTemplate(), 1);

        // One entry more than the stored templates: the custom schedule, never flagged.
        QList<OxelGUIToolkit::WeekSchedule> templates;
        QList<bool> modified;
        dialog.GetModifiedTempData(templates, modified);
        ASSERT_EQ(templates.size(), 3);
        EXPECT_EQ(templates.at(0), allDay);
        EXPECT_EQ(templates.at(1), business);
        // The custom schedule is kept while a stored template is chosen, so switching back and
        // forth loses nothing.
        EXPECT_EQ(templates.at(2), custom);
        EXPECT_EQ(modified, (QList<bool>{false, false, false}));
        QList<QString> names;
        QList<bool> renamed;
        dialog.GetModifiedTempName(names, renamed);
        // Compares the first two names alone, as the list may go on with an entry for the custom
        // schedule, like the templates above.
        EXPECT_EQ(names.mid(0, 2), (QList<QString>{"Day Template", "Business Day"}));
        EXPECT_EQ(renamed.count(true), 0);
        EXPECT_TRUE(dialog.IsScheduleValid());
    }
}

TEST(ScheduleWidgetTest, OverlappingOrTooManySegmentsAreNotAccepted)
{
    using OxelGUIToolkit::ScheduleData;
    OxelGUIToolkit::ScheduleWidget dialog(OxelGUIToolkit::ScheduleWidget::EventSchedule, false);
    dialog.SetMaxItemNum(2);
    // The second segment starts at 9:00, before the first ends at 10:00.
    dialog.SetRecordParameters(Week({{0, {{QTime(8, 0), QTime(10, 0), 2, 0}, {QTime(9, 0), QTime(11, 0), 2, 0}}}}));
    EXPECT_FALSE(dialog.IsScheduleValid());
    dialog.SetRecordParameters(Week({{0, {{QTime(10, 0), QTime(8, 0), 2, 0}}}}));
    EXPECT_FALSE(dialog.IsScheduleValid());
    // Three separate segments, well formed in themselves, but one more than the limit of 2 set
    // above.
    dialog.SetRecordParameters(Week(
        {{0, {{QTime(1, 0), QTime(2, 0), 2, 0}, {QTime(3, 0), QTime(4, 0), 2, 0}, {QTime(5, 0), QTime(6, 0), 2, 0}}}}));
    EXPECT_FALSE(dialog.IsScheduleValid());
    // Valid although the segments are out of order and touch at 3:00: an end equal to the next
    // start is no overlap.
    dialog.SetRecordParameters(Week({{0, {{QTime(3, 0), QTime(4, 0), 2, 0}, {QTime(1, 0), QTime(3, 0), 2, 0}}}}));
    EXPECT_TRUE(dialog.IsScheduleValid());
}

// A schedule read from a device record has eight slots a day, the unused ones empty (start equal to end): they are
// no segments, so a whole-day schedule is a valid one of one segment a day and can be confirmed as it is.
TEST(ScheduleWidgetTest, TheEmptySlotsOfADeviceRecordAreNoSegments)
{
    using OxelGUIToolkit::ScheduleData;
    std::vector<ScheduleData> read(8, ScheduleData{QTime(0, 0), QTime(0, 0), 2, 0});
    read[0] = {QTime(0, 0), QTime(23, 59, 59), 2, 0};
    // An empty slot away from midnight, so that the rule "start equals end" is tested and not
    // merely "both are 0:00".
    read[5] = {QTime(9, 30), QTime(9, 30), 2, 0};
    OxelGUIToolkit::WeekSchedule week;
    OxelGUIToolkit::WeekSchedule kept;
    for (int day = 0; day < 7; ++day)
    {
        week[day] = read;
        // What should come back: one segment a day, the seven empty slots dropped.
        kept[day] = {read[0]};
    }
    // The record is read both as the custom schedule and through stored template 0, since empty
    // slots may enter either way. The explicit type gives both list entries one common type.
    for (const OxelGUIToolkit::TemplateType type : {OxelGUIToolkit::TemplateType(OxelGUIToolkit::kCustomTemplate), 0})
    {
        SCOPED_TRACE(int(type));
        OxelGUIToolkit::ScheduleWidget dialog(OxelGUIToolkit::ScheduleWidget::EventSchedule, false);
        dialog.SetMaxItemNum(8);
        dialog.AddScheduleTemplate({week});
        ASSERT_TRUE(dialog.SetRecordParameters(week, type));
        EXPECT_TRUE(dialog.IsScheduleValid());
        EXPECT_EQ(dialog.GetRecordParameters(), kept);
    }
}

// A scripted confirm clicks the dialog's confirm button, which takes only a well-formed schedule; a dialog left
// open when the script runs dry ends rejected.
TEST(ScheduleWidgetTest, AScriptedConfirmAcceptsOnlyAWellFormedSchedule)
{
    // Answers and the list of shown dialogs are shared by the whole process. Clearing them first
    // makes the count of two below exact, and clearing them at the end leaves nothing for later
    // tests.
    OxelGUIToolkitSim::Reset();
    const struct
    {
        OxelGUIToolkit::WeekSchedule week;
        int result;
    } cases[] = {
        {Week({{0, {{QTime(8, 0), QTime(10, 0), 2, 0}}}}), QDialog::Accepted},
        {Week({{0, {{QTime(10, 0), QTime(8, 0), 2, 0}}}}), QDialog::Rejected},
    };
    for (const auto& c : cases)
    {
        OxelGUIToolkit::ScheduleWidget dialog(OxelGUIToolkit::ScheduleWidget::EventSchedule, false);
        dialog.SetRecordParameters(c.week);
        // Has to be queued before exec, which does not return until the dialog is closed.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_EQ(dialog.exec(), c.result);
        // The answer is used up in both cases. With 10:00 to 8:00 the confirm is refused, the
        // dialog stays open with no answers left and so ends rejected.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    }
    const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].title, "Schedule Template");
    OxelGUIToolkitSim::Reset();
}

// Paints the widget into an image without a screen. The plain RGB format lets single pixels be
// compared with exact colours.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image;
}

TEST(TimeSliderTest, ShowsItsSegmentsWhereTheirTimesAre)
{
    OxelGUIToolkit::CTimeSlider slider;
    // 24 hours over 960 pixels make 90 seconds a pixel, which sets how exact the click further
    // down can be.
    slider.resize(960, slider.GetHintHeight());
    const QDate day(2026, 3, 14);
    // The last day counts in full, so the same day twice is a range of one day; an end before the
    // start is refused.
    ASSERT_TRUE(slider.SetTimeRange(day, day));
    EXPECT_FALSE(slider.SetTimeRange(day, day.addDays(-1)));
    ASSERT_TRUE(slider.SetSpanType(OxelGUIToolkit::TimeSliderScale24Hour));
    EXPECT_FALSE(slider.SetSpanType(15));

    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam morning;
    morning.dtBegin = QDateTime(day, QTime(6, 0));
    morning.dtEnd = QDateTime(day, QTime(9, 0));
    morning.brush = QBrush(QColor(200, 30, 30));
    morning.iType = 1;
    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam evening = morning;
    evening.dtBegin = QDateTime(day, QTime(18, 0));
    evening.dtEnd = QDateTime(day, QTime(21, 0));
    evening.brush = QBrush(QColor(30, 30, 200));
    // Ends before it begins. AddTime leaves it out and still takes the other two, hence 2 segments
    // from 3.
    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam backwards = morning;
    std::swap(backwards.dtBegin, backwards.dtEnd);
    slider.ClearTime(0);
    slider.AddTime({morning, evening, backwards}, 0);
    ASSERT_EQ(slider.GetTimeSegments(0).size(), 2);

    const QRect track = slider.TrackRect(0);
    const int y = track.center().y();
    // Paints the slider anew at each call, so the later checks see the segments and play mark as
    // they are at that moment.
    auto colourAt = [&](const QTime& time)
    { return QColor(Render(slider).pixel(slider.TimeToPos(QDateTime(day, time).toSecsSinceEpoch()), y)); };
    EXPECT_EQ(colourAt(QTime(7, 30)), QColor(200, 30, 30));
    EXPECT_EQ(colourAt(QTime(19, 30)), QColor(30, 30, 200));
    EXPECT_NE(colourAt(QTime(12, 0)), QColor(200, 30, 30));
    EXPECT_NE(colourAt(QTime(12, 0)), QColor(30, 30, 200));

    // The play mark is drawn on the track at its time.
    slider.SetPlayTime(0, QDateTime(day, QTime(12, 0)).toSecsSinceEpoch(), false);
    EXPECT_EQ(colourAt(QTime(12, 0)), QColor(255, 214, 0));

    // A click reports the time under the pointer.
    QSignalSpy clicked(&slider, &OxelGUIToolkit::CTimeSlider::SignalMouseClick);
    const int x = slider.TimeToPos(QDateTime(day, QTime(18, 0)).toSecsSinceEpoch());
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Press and release at the same point make the click; both are sent directly, so the signal
    // has been counted by the next line.
    QApplication::sendEvent(&slider, &press);
    QApplication::sendEvent(&slider, &release);
    ASSERT_EQ(clicked.count(), 1);
    // A pixel covers 24 x 3600 / 960 = 90 seconds, so the reported time may be off by that much,
    // plus one second for rounding.
    EXPECT_NEAR(double(clicked.at(0).at(0).value<time_t>()), double(QDateTime(day, QTime(18, 0)).toSecsSinceEpoch()),
                24.0 * 3600 / 960 + 1);

    slider.ClearTime(0);
    EXPECT_TRUE(slider.GetTimeSegments(0).isEmpty());
    EXPECT_NE(colourAt(QTime(7, 30)), QColor(200, 30, 30));
}

TEST(TimeSliderTest, ARecordingOfSecondsOnADaysBarIsSeenBesideThePlayMark)
{
    // The compact bar of a play window: 300 pixels for 24 hours, about 288 seconds a pixel.
    OxelGUIToolkit::CMultiTimeSlider slider;
    // Set before the height is asked for, because the hint may differ in this mode.
    slider.SetShowSimplifyMode();
    slider.resize(300, slider.GetHintHeight());
    const QDate day(2026, 3, 14);
    ASSERT_TRUE(slider.SetTimeRange(day, day));
    ASSERT_TRUE(slider.SetSpanType(OxelGUIToolkit::TimeSliderScale24Hour));
    const QColor recorded(200, 30, 30);
    struct Case
    {
        QDateTime begin;
        QDateTime end;
    };
    // Each recording is far shorter than a pixel: 40 seconds are about 0.14 of one. The second and
    // third rows put it at the very start and end of the bar, where there is room on one side
    // only.
    const Case cases[] = {
        {QDateTime(day, QTime(12, 0)), QDateTime(day, QTime(12, 0, 40))},
        {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0, 10))},
        {QDateTime(day, QTime(23, 59, 30)), QDateTime(day.addDays(1), QTime(0, 0))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.begin.toString(Qt::ISODate).toStdString());
        OxelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
        segment.dtBegin = c.begin;
        segment.dtEnd = c.end;
        segment.brush = QBrush(recorded);
        // Without this the segment of the row before would stay on the bar and be counted too.
        slider.ClearTime(0);
        slider.AddTime({segment}, 0);
        // The middle of the recording, 12:00:20 for the first row, so the play mark lies right on
        // top of it: the hardest place to see it.
        const time_t playing =
            time_t(c.begin.toSecsSinceEpoch() + (c.end.toSecsSinceEpoch() - c.begin.toSecsSinceEpoch()) / 2);
        slider.SetPlayTime(0, playing, false);
        const QImage image = Render(slider);
        const int y = slider.TrackRect(0).center().y();
        int seen = 0;
        // Counts along the whole width, so a segment drawn too wide or in a second place takes the
        // count over 6.
        for (int x = 0; x < image.width(); ++x)
        {
            seen += QColor(image.pixel(x, y)) == recorded ? 1 : 0;
        }
        // Wider than the two-pixel play mark drawn over it, and nowhere else on the bar.
        EXPECT_GE(seen, 3);
        EXPECT_LE(seen, 6);
        const int mark = slider.TimeToPos(playing);
        // Looks 12 pixels to either side of the mark, held within the image for the recordings at
        // the ends of the day.
        EXPECT_NE(QColor(image.pixel(std::min(image.width() - 1, mark + 12), y)), recorded);
        EXPECT_NE(QColor(image.pixel(std::max(0, mark - 12), y)), recorded);
    }
}

TEST(TimeSliderTest, ANarrowSpanMovesToShowThePlayTime)
{
    OxelGUIToolkit::CTimeSlider slider;
    slider.resize(600, slider.GetHintHeight());
    const QDate day(2026, 3, 14);
    slider.SetTimeRange(day, day);
    slider.SetSpanType(OxelGUIToolkit::TimeSliderScale1Hour);
    const time_t late = QDateTime(day, QTime(20, 15)).toSecsSinceEpoch();
    // The bar shows one hour of the day, and 20:15 lies outside it at first. Without this check
    // the move below would prove nothing.
    EXPECT_FALSE(slider.TimeToPos(late) >= 0 && slider.TimeToPos(late) <= 600);
    // The last argument asks the span to follow the play time, which puts it in the middle: 300 of
    // 600 pixels.
    slider.SetPlayTime(0, late, true);
    EXPECT_NEAR(slider.TimeToPos(late), 300, 1);
    // The span stays inside the range.
    slider.SetCurrentTime(QDateTime(day, QTime(23, 50)).toSecsSinceEpoch());
    // With 23:50 in the middle the hour would run to 0:20 of the next day. It is held at 23:00 to
    // 24:00, so midnight falls on the right edge at 600.
    EXPECT_EQ(slider.TimeToPos(QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch()), 600);
}

TEST(PictureGroupTest, GroupsAreKnownByNumberAndUnknownNumbersFail)
{
    OxelGUIToolkit::CPictureGroup pictures;
    // Groups can be added only after a successful Init; before it the call returns the "no group"
    // number, and Init itself refuses a first size of 0.
    EXPECT_EQ(pictures.AddPicGroup("NVR", {}), OxelGUIToolkit::CPictureGroup::kNoGroup);
    EXPECT_FALSE(pictures.Init(0, 95, 75, 0));
    ASSERT_TRUE(pictures.Init(28, 95, 75, 0));
    OxelGUIToolkit::tagTitleBtnInfo refresh;
    refresh.iBtnID = 0;
    refresh.strCaption = "Refresh";
    OxelGUIToolkit::tagTitleBtnInfo import;
    import.iBtnID = 1;
    import.strCaption = "Import to Group";
    pictures.AddButtoninTitle({refresh, import});

    // None of these files exists, and one path is empty. They still get a label each, so the group
    // has three and picture numbers do not shift when a file is missing.
    const unsigned first = pictures.AddPicGroup("NVR-1", {"/nonexistent/a.jpg", "", "/nonexistent/c.jpg"});
    const unsigned second = pictures.AddPicGroup("NVR-2", {"/nonexistent/d.jpg"});
    ASSERT_NE(first, OxelGUIToolkit::CPictureGroup::kNoGroup);
    // Zero must not be a group's number, because calls further down pass 0 without meaning a
    // particular group.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(pictures.GetPicLabels(first).size(), 3);
    // Picture numbers start at 1 while the list starts at 0.
    EXPECT_EQ(pictures.GetPicLabels(first).at(2)->GetPictureNo(), 3);
    EXPECT_EQ(pictures.GetPicLabels(first).at(0)->GetPicturePath(), QString("/nonexistent/a.jpg"));

    const unsigned unknown = 4711;
    EXPECT_EQ(pictures.DelPicGroup(unknown), -1);
    EXPECT_EQ(pictures.ModifyPicGroup(unknown, "x", {}), -1);
    EXPECT_EQ(pictures.UpdateTitleBtn(1, false, unknown), -1);
    // 7 is no button that was added, and the line after asks for picture 4 of a group of 3.
    // Failures return -1 and successes 0.
    EXPECT_EQ(pictures.UpdateTitleBtn(7, false, 0), -1);
    EXPECT_EQ(pictures.SelectPic(first, 4), -1);
    EXPECT_EQ(pictures.ShowCurGroup(OxelGUIToolkit::CPictureGroup::kNoGroup), -1);
    EXPECT_FALSE(pictures.IsGroupShown(first));
    // Showing one group hides the other; passing 0 further down brings the first one back.
    EXPECT_EQ(pictures.ShowCurGroup(second), 0);
    EXPECT_FALSE(pictures.IsGroupShown(first));
    EXPECT_TRUE(pictures.IsGroupShown(second));
    EXPECT_EQ(pictures.ShowCurGroup(0), 0);
    EXPECT_TRUE(pictures.IsGroupShown(first));

    QSignalSpy title(&pictures, &OxelGUIToolkit::CPictureGroup::SignalTitleBtnClicked);
    EXPECT_EQ(pictures.UpdateTitleBtn(1, false, 0), 0);

    // Selection over groups by number; moving on crosses into the next group.
    QMap<unsigned, QList<int>> selected;
    // With nothing selected the answer is false, so a caller can tell this from a filled map.
    EXPECT_FALSE(pictures.GetSelectedPics(selected));
    ASSERT_EQ(pictures.SelectPic(first, 3), 0);
    // Picture 3 is the last of the first group, so the next one is picture 1 of the second. The
    // selection moves and is not added to: the first group drops out of the map.
    pictures.OnMoveToNext();
    ASSERT_TRUE(pictures.GetSelectedPics(selected));
    EXPECT_EQ(selected, (QMap<unsigned, QList<int>>{{second, {1}}}));

    // Replaces title and pictures under the same number, so numbers held elsewhere stay good; the
    // three labels become one.
    EXPECT_EQ(pictures.ModifyPicGroup(first, "NVR-1 renamed", {"/nonexistent/z.jpg"}), 0);
    EXPECT_EQ(pictures.GetGroupTitle(first), QString("NVR-1 renamed"));
    EXPECT_EQ(pictures.GetPicLabels(first).size(), 1);
    pictures.FoldAllPicList();
    EXPECT_TRUE(pictures.IsGroupFolded(second));
    pictures.ExpandAllPicList();
    EXPECT_FALSE(pictures.IsGroupFolded(second));
    EXPECT_EQ(pictures.DelPicGroup(first), 0);
    // A deleted number is unknown from then on, like one that was not given out.
    EXPECT_EQ(pictures.DelPicGroup(first), -1);
    EXPECT_EQ(pictures.GetGroups(), (QList<unsigned>{second}));
}

TEST(PicBaseLabelTest, APictureFileIsShownAndAMissingOneIsNot)
{
    QImage image(40, 30, QImage::Format_RGB32);
    // One colour throughout, so the middle pixel has it however the label scales the picture.
    image.fill(QColor(10, 200, 10));
    const QString path = QDir::temp().filePath("oxel-pic-label-test.png");
    ASSERT_TRUE(image.save(path));
    OxelGUIToolkit::CPicBaseLabel label;
    label.resize(95, 75);
    label.SetPicture(path, 2);
    EXPECT_TRUE(label.HasPicture());
    EXPECT_EQ(QColor(Render(label).pixel(47, 37)), QColor(10, 200, 10));
    // Uses the label that already shows a picture: a failed load must clear the old one, not leave
    // it on view under a new path.
    label.SetPicture(path + ".missing", 2);
    EXPECT_FALSE(label.HasPicture());
    EXPECT_NE(QColor(Render(label).pixel(47, 37)), QColor(10, 200, 10));
    QFile::remove(path);
}

class FileTest : public tessel::test::CAppFolderTest
{
};

TEST_F(FileTest, ReadsOneFileOrTheJoinedTextOfSeveral)
{
    WriteFile("qss/a.qss", "QWidget { color: red; }");
    WriteFile("qss/b.qss", "QLabel { color: blue; }");
    // This file really exists outside the style folder, so the empty result below comes from
    // refusing the names and not from a missing file.
    WriteFile("secret.txt", "not a style");
    const QString folder = QString::fromStdString(PathOf("qss/"));
    EXPECT_EQ(OxelGUIToolkit::CFile::ReadAll(folder + "a.qss"), QString("QWidget { color: red; }"));
    EXPECT_TRUE(OxelGUIToolkit::CFile::ReadAll(folder + "none.qss").isEmpty());
    // The texts follow the order of the list, joined by one line break. The missing file leaves no
    // blank line behind.
    EXPECT_EQ(OxelGUIToolkit::CFile::ReadAll(QStringList{"b.qss", "none.qss", "a.qss"}, folder),
              QString("QLabel { color: blue; }\nQWidget { color: red; }"));
    // Names stay inside the folder.
    EXPECT_TRUE(OxelGUIToolkit::CFile::ReadAll(
                    QStringList{"../secret.txt", QString::fromStdString(PathOf("secret.txt"))}, folder)
                    .isEmpty());
}

TEST(MultiPairDataTest, KeepsOneValuePerKey)
{
    OxelGUIToolkit::CMultiPairData data;
    // An unknown key gives an invalid QVariant, which differs from a stored value that is empty or
    // 0.
    EXPECT_FALSE(data.GetPairData(QVariant(256)).isValid());
    data.InsertPairData(QVariant(256), QVariant(12));
    data.InsertPairData(QVariant(257), QVariant("3"));
    // The second value for key 256 replaces 12 by 13 and leaves key 257 alone.
    data.InsertPairData(QVariant(256), QVariant(13));
    EXPECT_EQ(data.GetPairData(QVariant(256)).toInt(), 13);
    EXPECT_EQ(data.GetPairData(QVariant(257)).toString(), QString("3"));
    EXPECT_TRUE(data.HasPairData(QVariant(257)));
}

// Records the codes in the order they arrive, so sent and posted events can be compared in one
// list.
class CEventCatcher : public QObject
{
public:
    bool event(QEvent* event) override
    {
        // The type has to be checked before the cast: other events reach this method too, and a
        // static_cast does not test what it is given. Those go on to QObject.
        if (event->type() == OxelGUIToolkit::CGUIToolkEvent::kEventType)
        {
            codes.append(static_cast<OxelGUIToolkit::CGUIToolkEvent*>(event)->GetCode());
            return true;
        }
        return QObject::event(event);
    }
    QList<int> codes;
};

TEST(GUIToolkEventTest, CarriesItsIntAsEventType1000)
{
    CEventCatcher catcher;
    OxelGUIToolkit::CGUIToolkEvent event(1);
    EXPECT_EQ(int(event.type()), 1000);
    // Delivered before the call returns, so the event may live on the stack.
    QApplication::sendEvent(&catcher, &event);
    // Posting hands the event over to Qt, which deletes it after delivery, so it must come from
    // the heap. It arrives when events are processed below.
    QApplication::postEvent(&catcher, new OxelGUIToolkit::CGUIToolkEvent(0));
    QApplication::processEvents();
    EXPECT_EQ(catcher.codes, (QList<int>{1, 0}));
}

TEST(FullScreenWidgetTest, GoesBackToItsPlaceInTheLayout)
{
    QWidget window;
    auto* pLayout = new QHBoxLayout(&window);
    auto* pLeft = new QWidget(&window);
    auto* pView = new OxelGUIToolkit::CFullScreenWidget(&window);
    auto* pRight = new QWidget(&window);
    pLayout->addWidget(pLeft);
    // The stretch of 3 differs from the default 0 of its neighbours, so its return shows that the
    // layout settings came back and not just the widget.
    pLayout->addWidget(pView, 3);
    pLayout->addWidget(pRight);

    pView->EnterFullScreen();
    EXPECT_TRUE(pView->IsFullScreen());
    EXPECT_TRUE(pView->isWindow());
    // While full screen the view is a window of its own and has left the layout, so its place and
    // stretch have to be remembered for the way back.
    EXPECT_EQ(pLayout->indexOf(pView), -1);
    pView->ExitFullScreen();
    EXPECT_FALSE(pView->IsFullScreen());
    EXPECT_EQ(pView->parentWidget(), &window);
    // Index 1 is between the two neighbours; simply adding the view again would put it last, at 2.
    EXPECT_EQ(pLayout->indexOf(pView), 1);
    EXPECT_EQ(pLayout->stretch(1), 3);
}

TEST(WidgetMaximizeManagerTest, TakesOnlyItsTwoModes)
{
    auto* pManager = OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWidgetMaximizeManager>::Instance();
    EXPECT_TRUE(pManager->SetWidgetMaximizeMode(OxelGUIToolkit::WidgetMaximizeFullScreen));
    EXPECT_EQ(pManager->GetWidgetMaximizeMode(), OxelGUIToolkit::WidgetMaximizeFullScreen);
    // 5 is not one of the modes. The call reports failure and the mode set before stays.
    EXPECT_FALSE(pManager->SetWidgetMaximizeMode(static_cast<OxelGUIToolkit::WidgetMaximizeMode>(5)));
    EXPECT_EQ(pManager->GetWidgetMaximizeMode(), OxelGUIToolkit::WidgetMaximizeFullScreen);
    // The manager is one shared object for the process, so the mode is set to normal for whatever
    // runs next.
    pManager->SetWidgetMaximizeMode(OxelGUIToolkit::WidgetMaximizeNormal);
}
} // namespace
