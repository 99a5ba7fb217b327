// The attendance guide's checks, derived windows and the schedule it hands to the attendance manager.

#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"

#include "tests/ui/MainWindow/Title/Guide/GuideWorld.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TimeEdit.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStyleOptionFrame>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the guide through its own slots and named child widgets. Open leaves it on step 1,
// PassFirst fills that step and moves on, Next presses on through the shift times and the windows,
// and Link clicks the link on step 4, which hands the schedule over and ends the dialog. Tip and
// Focus tell why a step was refused.
class AttendanceGuideTest : public CGuideWorld
{
protected:
    void SetUp() override
    {
        CGuideWorld::SetUp();
        // Called for its effect, the result being dropped: the controller exists before a test
        // builds a guide, and TearDown deletes it.
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void TearDown() override
    {
        // The guide goes before the controller, so no guide is left alive once the controller is
        // deleted.
        m_pGuide.reset();
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        CGuideWorld::TearDown();
    }

    // Builds a fresh guide and takes it past the home page to step 1. It may be called again
    // within a test; the earlier guide is then replaced, along with whatever was typed into it.
    void Open()
    {
        m_pGuide = std::make_unique<Tessel::CAttendanceGuide>(nullptr);
        m_pGuide->show();
        m_pGuide->OnHome();
        // Comes after the guide is up, so that what the toolkit recorded during opening is not
        // taken for the test's own. The Cancel answer follows the reset, which could otherwise
        // undo it.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    }

    // Looks through the whole tree below the guide by object name. The result is null when no
    // child has that name or when the child is not a T, so a wrong type argument looks just like a
    // wrong name.
    template <class T = QWidget> T* Child(const char* name) const
    {
        return m_pGuide->findChild<T*>(QString::fromLatin1(name));
    }
    OxelGUIToolkit::CTimeEdit* Time(const char* name) const { return Child<OxelGUIToolkit::CTimeEdit>(name); }
    // The text needs two digits for the hour and two for the minute, such as "08:05"; anything
    // else gives an invalid QTime.
    void SetTime(const char* name, const char* hhmm) const { Time(name)->setTime(QTime::fromString(hhmm, "HH:mm")); }
    std::string TimeOf(const char* name) const { return Time(name)->time().toString("HH:mm").toStdString(); }
    int Step() const { return m_pGuide->GetCurrentStep(); }

    // Step 1 left with the name and type; true when the guide moved on.
    bool PassFirst(const QString& name, int type)
    {
        Child<QLineEdit>("m_pScheduleName")->setText(name);
        // The index is the kind of attendance: 0 is no choice yet, 1 a single shift, 2 a morning
        // and an afternoon shift.
        Child<QComboBox>("m_pScheduleComobx")->setCurrentIndex(type);
        return Next();
    }
    // Compares the step before and after rather than trusting the call: a refusal leaves the step
    // as it was, and a jump of more than one also counts as failure.
    bool Next()
    {
        const int before = Step();
        m_pGuide->OnNext();
        return Step() == before + 1;
    }
    // The last tip, and the field that took the focus.
    std::string Tip() const
    {
        const std::vector<std::string> tips = ToolTips();
        // Calling back() on an empty vector is undefined, so a guide that has shown no tip gives
        // an empty string instead.
        return tips.empty() ? std::string() : tips.back();
    }
    // Asks the dialog for its own focus child, not the application for the focused widget, so the
    // answer holds even when the window is not the active one, as may happen on a test machine.
    std::string Focus() const
    {
        QWidget* focus = m_pGuide->focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : std::string();
    }
    // Keyed by field name, so the order of the list does not matter and a mismatch prints the name
    // of the field with its time.
    std::map<std::string, std::string> WindowTimes(const std::vector<const char*>& names) const
    {
        std::map<std::string, std::string> windows;
        for (const char* name : names)
        {
            windows[name] = TimeOf(name);
        }
        return windows;
    }
    // Returns the code the dialog finished with. The signal is emitted directly, and a connection
    // within one thread runs at once, so the result is in place when emit returns. It stays -1,
    // which is neither Accepted nor Rejected, if the click did not end the dialog.
    int Link()
    {
        int result = -1;
        QObject::connect(m_pGuide.get(), &QDialog::finished, [&result](int r) { result = r; });
        emit Child<OxelGUIToolkit::CLabel>("m_looktext_link")->SignalMouseClicked();
        return result;
    }
    // Reads the notices recorded by the toolkit; the tips that refuse a step are a separate
    // record, read by Tip.
    std::vector<std::string> Notices() const
    {
        std::vector<std::string> notices;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            notices.push_back(shown.text.toStdString());
        }
        return notices;
    }

    std::unique_ptr<Tessel::CAttendanceGuide> m_pGuide;
};

// In order: clock-in opens and closes, then clock-out opens and closes. The numbers in the widget
// names do not run on, so go by this list and not by counting.
const std::vector<const char*> kOneShiftWindows = {"timeEdit_onDuty_1", "timeEdit_onDuty_2", "timeEdit_onDuty_9",
                                                   "timeEdit_onDuty_10"};
// The same four times for the morning shift (3, 4, 11, 12) and then for the afternoon shift (7, 8,
// 13, 14).
const std::vector<const char*> kTwoShiftWindows = {"timeEdit_onDuty_3",  "timeEdit_onDuty_4", "timeEdit_onDuty_11",
                                                   "timeEdit_onDuty_12", "timeEdit_onDuty_7", "timeEdit_onDuty_8",
                                                   "timeEdit_onDuty_13", "timeEdit_onDuty_14"};

TEST_F(AttendanceGuideTest, OpensOnItsHomePageWithTheFourSteps)
{
    // Built without Open, which would already have left the home page.
    m_pGuide = std::make_unique<Tessel::CAttendanceGuide>(nullptr);
    EXPECT_EQ(m_pGuide->size(), QSize(1000, 732));
    EXPECT_EQ(Child<QStackedWidget>("m_stackedWidget")->currentWidget(), Child("m_pHome"));
    EXPECT_EQ(Child<QLabel>("m_HomeText")->text(), "Welcome to use Attendance Guide");
    EXPECT_THAT(Child<QLabel>("m_HomeIcon")->styleSheet().toStdString(), ::testing::HasSubstr("AttendanceGuideEn.png"));
    EXPECT_EQ(Child<QLineEdit>("m_pScheduleName")->placeholderText(), "Please enter the name of the shift");
    EXPECT_EQ(Child<QComboBox>("m_pScheduleComobx")->itemText(1), "Morning and evening attendance");
    EXPECT_EQ(Child<QComboBox>("m_pScheduleComobx")->itemText(2), "Attendance at the afternoon");
    EXPECT_EQ(Child<QLineEdit>("lineEdit_6")->toolTip(), "range 0 to 1440");
    EXPECT_FALSE(Child("checkBox_mustIn_5")->isEnabled()) << "no organisation";
    m_pGuide->OnHome();
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Child<QStackedWidget>("m_pStackWidget")->currentWidget(), Child("m_pCreateSchedule"));
    EXPECT_FALSE(Child("m_PreviousBtn")->isVisible());

    // The root organisation is set before a second guide is built, and the box is read straight
    // after construction: the guide already on screen is not expected to follow the change.
    VistrelSim::SetRootOrgnization("Head office");
    m_pGuide = std::make_unique<Tessel::CAttendanceGuide>(nullptr);
    EXPECT_TRUE(Child("checkBox_mustIn_5")->isEnabled());
}

TEST_F(AttendanceGuideTest, InChineseTheHomePageAndTitlesTakeTheChinesePictureAndFamily)
{
    const struct
    {
        int language;
        const char* picture;
        const char* family;
    } cases[] = {{1, "AttendanceGuideCh.png", "微软雅黑"}, {0, "AttendanceGuideEn.png", "Arial"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Set before the guide is built, since picture and fonts are checked right after
        // construction.
        SetLanguage(c.language);
        m_pGuide = std::make_unique<Tessel::CAttendanceGuide>(nullptr);
        // The match runs on past the file name into the next style rule, so it also pins the
        // closing of the url and the minimum width of 440 pixels.
        EXPECT_THAT(Child<QLabel>("m_HomeIcon")->styleSheet().toStdString(),
                    ::testing::HasSubstr(std::string("/AlarmGuide/") + c.picture + ");min-width:440px;"));
        EXPECT_EQ(Child("m_HomeText")->font().family().toStdString(), c.family);
        EXPECT_EQ(Child("m_HomeText")->font().pixelSize(), 24);
        for (const char* title : {"m_pCreateScheduleTitle", "m_pShiftSettingTitle", "m_pConfigerTitle"})
        {
            SCOPED_TRACE(title);
            EXPECT_EQ(Child(title)->font().family().toStdString(), c.family);
            EXPECT_EQ(Child(title)->font().pixelSize(), 16);
            EXPECT_EQ(Child(title)->styleSheet(), "color: rgb(102, 102, 102);");
        }
        EXPECT_EQ(Child("m_looktext_link")->font().family().toStdString(), c.family);
        m_pGuide.reset();
    }
}

// Measures text against the space the style really leaves for it, so that a longer caption,
// another font or a narrower field shows up as a failure here and not as clipped text.
TEST_F(AttendanceGuideTest, TheFirstStepShowsTheNamesPlaceholderAndEveryTypeWhole)
{
    Open();
    auto* name = Child<QLineEdit>("m_pScheduleName");
    auto* type = Child<QComboBox>("m_pScheduleComobx");
    EXPECT_GE(name->width(), 250);
    EXPECT_EQ(name->width(), type->width()) << "the two fields stay in line";
    EXPECT_EQ(name->height(), 30);
    EXPECT_EQ(type->height(), 30);
    // The room the line edit paints its text in: its contents, less the text margins and two pixels each side.
    QStyleOptionFrame frame;
    // The style needs the same option the widget would paint with. initFrom fills in the
    // rectangle, state and font metrics but not the frame width, which has to be added by hand.
    frame.initFrom(name);
    frame.lineWidth = name->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, name);
    const QMargins margins = name->textMargins();
    // With a contents rectangle 246 wide and no text margins, for instance, 242 pixels are left
    // for the placeholder.
    const int nameRoom = name->style()->subElementRect(QStyle::SE_LineEditContents, &frame, name).width() -
                         margins.left() - margins.right() - 4;
    EXPECT_GE(nameRoom, name->fontMetrics().horizontalAdvance(name->placeholderText()));
    QStyleOptionComboBox box;
    box.initFrom(type);
    // Asks for the edit field of a framed box; the frame and the arrow take their share of the
    // width, so the box's own width would promise too much room.
    box.frame = true;
    const int typeRoom =
        type->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, type).width();
    // The widest entry decides, and which one that is depends on the font, so the loop measures
    // them all.
    for (int i = 0; i < type->count(); ++i)
    {
        SCOPED_TRACE(type->itemText(i).toStdString());
        EXPECT_GE(typeRoom, type->fontMetrics().horizontalAdvance(type->itemText(i)));
    }
}

// The name is judged trimmed: three blanks count as no name, and " Night " repeats the stored
// "Night". The placeholder's own words typed as a name count as no name too.
TEST_F(AttendanceGuideTest, TheFirstStepRefusesEmptyRepeatedAndUntypedSchedules)
{
    AttendanceScheduleStruct kept;
    kept.strName = "Night";
    // Stored before Open, so the name is already taken when the guide asks for it.
    VistrelSim::AddAttendanceSchedule(kept);
    Open();
    const struct
    {
        const char* name;
        int type;
        const char* tip;
        const char* field;
    } cases[] = {{"   ", 1, "Name cannot be empty.", "m_pScheduleName"},
                 {"Please enter the name of the shift", 1, "Name cannot be empty.", "m_pScheduleName"},
                 {" Night ", 1, "Name cannot be repetition.", "m_pScheduleName"},
                 {"Day", 0, "Please select the type of attendance.", "m_pScheduleComobx"}};
    // One guide serves all four cases, because a refusal leaves it on step 1 with its fields open
    // to be filled again.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PassFirst(c.name, c.type));
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Focus(), c.field);
    }
    // Shows that blanks around a name are no reason to refuse it, and lands on the shift times
    // with the single shift's defaults, 08:30 to 18:00.
    EXPECT_TRUE(PassFirst(" Day ", 1));
    EXPECT_EQ(Child<QLabel>("m_pTimeWorkLabel1")->text(), "Time to Work:");
    EXPECT_FALSE(Child("m_pTimeDuty3")->isVisible());
    EXPECT_EQ(TimeOf("m_pTimeDuty1"), "08:30");
    EXPECT_EQ(TimeOf("m_pTimeDuty2"), "18:00");

    // Without a manager nobody knows the names.
    VistrelSim::SetAttendanceManager(false);
    Open();
    // The very name refused above now passes, as there is no list to compare it with.
    EXPECT_TRUE(PassFirst("Night", 2));
    EXPECT_EQ(Child<QLabel>("m_pTimeWorkLabel2")->text(), "Afternoon commute time:");
}

// Each time has to be strictly later than the one before it: 08:30 to 08:30 is refused, and so is
// an afternoon that starts at 13:30 when the morning ends at 13:30. The focus goes to the later
// field of the offending pair, which is what tells apart the cases sharing a tip.
TEST_F(AttendanceGuideTest, TheSecondStepRefusesTimesOutOfOrder)
{
    const struct
    {
        int type;
        const char* times[4];
        const char* tip;
        const char* field;
    } cases[] = {
        {1, {"18:00", "08:30", "", ""}, "Work time is not earlier than working hours", "m_pTimeDuty2"},
        {2, {"08:30", "08:30", "13:30", "18:00"}, "Work time is not earlier than working hours", "m_pTimeDuty2"},
        {2,
         {"08:30", "13:30", "13:30", "18:00"},
         "Working hours in the afternoon can not be earlier than the morning hours",
         "m_pTimeDuty3"},
        {2,
         {"08:30", "12:00", "18:00", "13:30"},
         "Afternoon work time can not be earlier than the afternoon time",
         "m_pTimeDuty4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tip);
        Open();
        ASSERT_TRUE(PassFirst("Day", c.type));
        const char* fields[] = {"m_pTimeDuty1", "m_pTimeDuty2", "m_pTimeDuty3", "m_pTimeDuty4"};
        for (int i = 0; i < 4; ++i)
        {
            // An entry with no text leaves its field at the default for the type.
            if (*c.times[i] != '\0')
            {
                SetTime(fields[i], c.times[i]);
            }
        }
        EXPECT_FALSE(Next());
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Focus(), c.field);
    }
}

TEST_F(AttendanceGuideTest, TheWindowsAreDerivedFromTheShiftTimes)
{
    using Windows = std::map<std::string, std::string>;
    // A window runs from 30 minutes before a shift time to 30 after, kept within 00:00 and 23:59:
    // 23:40 gives 23:10 to 23:59, since 24:10 is past the day. Where the morning's clock-out and
    // the afternoon's clock-in would overlap, both stop a minute short of the middle of the break:
    // 12:00 and 12:20 meet at 12:10, giving 12:09 and 12:11. Windows of the same shift may
    // overlap: a shift from 00:10 to 00:20 has clock-in until 00:40 and clock-out from 00:00.
    const struct
    {
        const char* label;
        int type;
        std::vector<const char*> times;
        Windows expected;
    } cases[] = {
        {"one shift by default",
         1,
         {},
         Windows{{"timeEdit_onDuty_1", "08:00"},
                 {"timeEdit_onDuty_2", "09:00"},
                 {"timeEdit_onDuty_9", "17:30"},
                 {"timeEdit_onDuty_10", "18:30"}}},
        {"one shift at the day's edges",
         1,
         {"00:20", "23:40"},
         Windows{{"timeEdit_onDuty_1", "00:00"},
                 {"timeEdit_onDuty_2", "00:50"},
                 {"timeEdit_onDuty_9", "23:10"},
                 {"timeEdit_onDuty_10", "23:59"}}},
        {"two shifts by default",
         2,
         {},
         Windows{{"timeEdit_onDuty_3", "08:00"},
                 {"timeEdit_onDuty_4", "09:00"},
                 {"timeEdit_onDuty_11", "11:30"},
                 {"timeEdit_onDuty_12", "12:30"},
                 {"timeEdit_onDuty_7", "13:00"},
                 {"timeEdit_onDuty_8", "14:00"},
                 {"timeEdit_onDuty_13", "17:30"},
                 {"timeEdit_onDuty_14", "18:30"}}},
        {"a 20-minute break",
         2,
         {"08:30", "12:00", "12:20", "18:00"},
         Windows{{"timeEdit_onDuty_3", "08:00"},
                 {"timeEdit_onDuty_4", "09:00"},
                 {"timeEdit_onDuty_11", "11:30"},
                 {"timeEdit_onDuty_12", "12:09"},
                 {"timeEdit_onDuty_7", "12:11"},
                 {"timeEdit_onDuty_8", "12:50"},
                 {"timeEdit_onDuty_13", "17:30"},
                 {"timeEdit_onDuty_14", "18:30"}}},
        {"short shifts near midnight",
         2,
         {"00:10", "00:20", "23:30", "23:45"},
         Windows{{"timeEdit_onDuty_3", "00:00"},
                 {"timeEdit_onDuty_4", "00:40"},
                 {"timeEdit_onDuty_11", "00:00"},
                 {"timeEdit_onDuty_12", "00:50"},
                 {"timeEdit_onDuty_7", "23:00"},
                 {"timeEdit_onDuty_8", "23:59"},
                 {"timeEdit_onDuty_13", "23:15"},
                 {"timeEdit_onDuty_14", "23:59"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Open();
        ASSERT_TRUE(PassFirst("Day", c.type));
        const char* fields[] = {"m_pTimeDuty1", "m_pTimeDuty2", "m_pTimeDuty3", "m_pTimeDuty4"};
        // Runs over the times given; a case that lists none is checked against the defaults, 08:30
        // to 18:00 for one shift and 08:30, 12:00, 13:30, 18:00 for two.
        for (size_t i = 0; i < c.times.size(); ++i)
        {
            SetTime(fields[i], c.times[i]);
        }
        // The windows are filled in by this move to step 3, so the shift times must be set before
        // it. On failure the tip says which check refused them.
        ASSERT_TRUE(Next()) << Tip();
        EXPECT_EQ(WindowTimes(c.type == 1 ? kOneShiftWindows : kTwoShiftWindows), c.expected);
        EXPECT_EQ(Child<QStackedWidget>("m_pStackWidget")->currentWidget(), Child("m_pConfigureAttendance"));
        // One panel belongs to each type, and the other must be hidden, or the user would see
        // windows that do not apply.
        EXPECT_EQ(c.type == 1, Child("widget")->isVisible());
        EXPECT_EQ(c.type == 2, Child("widget_5")->isVisible());
    }
}

// Starts from the derived windows and spoils one thing per case. For one shift of 08:30 to 18:00,
// clock-in has to open by 08:30 and close after it, and clock-out likewise around 18:00, so 08:40,
// 08:20, 18:10 and 17:50 in turn are refused. A threshold of 30 passes and 31 does not, while the
// derived windows reach 30 minutes past the start and 30 before the end.
TEST_F(AttendanceGuideTest, TheThirdStepChecksTheThresholdsAndWindows)
{
    const struct
    {
        const char* label;
        int type;
        // A case may set several fields. The two-shift crossing cases work against the derived
        // times: a morning clock-out closing at 13:10 runs past the afternoon clock-in opening at
        // 13:00, and the guide points at the afternoon field, not at the one that was changed.
        std::vector<std::pair<const char*, const char*>> set; // field, "HH:mm" or a threshold text
        const char* tip;                                      // empty: passes
        const char* field;
    } cases[] = {
        {"thresholds of 30 pass", 1, {{"lineEdit_6", "30"}, {"lineEdit_7", "30"}}, "", ""},
        {"a late threshold of 31", 1, {{"lineEdit_6", "31"}}, "value is out of range", "lineEdit_6"},
        {"an early threshold of 31", 1, {{"lineEdit_7", "31"}}, "value is out of range", "lineEdit_7"},
        {"an empty late field", 1, {{"lineEdit_6", "  "}}, "Input cannot be empty.", "lineEdit_6"},
        {"an empty early field", 1, {{"lineEdit_7", ""}}, "Input cannot be empty.", "lineEdit_7"},
        {"clock-in opening after the start",
         1,
         {{"timeEdit_onDuty_1", "08:40"}},
         "value is out of range",
         "timeEdit_onDuty_1"},
        {"clock-in closing before the start",
         1,
         {{"timeEdit_onDuty_2", "08:20"}},
         "value too small",
         "timeEdit_onDuty_2"},
        {"clock-out opening after the end",
         1,
         {{"timeEdit_onDuty_9", "18:10"}},
         "value is out of range",
         "timeEdit_onDuty_9"},
        {"clock-out closing before the end",
         1,
         {{"timeEdit_onDuty_10", "17:50"}},
         "value too small",
         "timeEdit_onDuty_10"},
        {"two shifts with thresholds of 30", 2, {{"lineEdit_6", "30"}, {"lineEdit_7", "30"}}, "", ""},
        {"two shifts, a late threshold of 31", 2, {{"lineEdit_6", "31"}}, "value is out of range", "lineEdit_6"},
        {"morning clock-out closing after the afternoon clock-in opens",
         2,
         {{"timeEdit_onDuty_12", "13:10"}},
         "value too small",
         "timeEdit_onDuty_7"},
        {"afternoon clock-out opening before its clock-in",
         2,
         {{"timeEdit_onDuty_13", "12:50"}, {"lineEdit_7", "0"}},
         "value too small",
         "timeEdit_onDuty_13"},
        {"the afternoon start before its window",
         2,
         {{"timeEdit_onDuty_7", "13:40"}},
         "value is out of range",
         "timeEdit_onDuty_7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Open();
        ASSERT_TRUE(PassFirst("Day", c.type));
        ASSERT_TRUE(Next());
        // Clears the record, so a tip read below can come from the third step alone.
        OxelGUIToolkitSim::Reset();
        // Filled in after the step is reached, because entering it writes the derived windows over
        // these fields.
        for (const auto& [field, value] : c.set)
        {
            // The prefix decides how the value is entered: the thresholds are plain text fields,
            // and other names are time edits that go through SetTime.
            if (auto* edit = Child<QLineEdit>(field); edit != nullptr && std::string(field).rfind("lineEdit", 0) == 0)
            {
                edit->setText(value);
            }
            else
            {
                SetTime(field, value);
            }
        }
        EXPECT_EQ(Next(), *c.tip == '\0');
        EXPECT_EQ(Tip(), c.tip);
        if (*c.tip != '\0')
        {
            EXPECT_EQ(Focus(), c.field);
        }
    }
}

// With clock-in not required, its window is no longer measured against the start of the shift, but
// it is still measured against the clock-out window.
TEST_F(AttendanceGuideTest, UntickingClockInSkipsItsChecksButNotTheCrossingOnes)
{
    Open();
    ASSERT_TRUE(PassFirst("Day", 1));
    ASSERT_TRUE(Next());
    Child<QCheckBox>("checkBox_mustIn")->setChecked(false);
    EXPECT_FALSE(Child("lineEdit_6")->isEnabled());
    EXPECT_TRUE(Child("lineEdit_7")->isEnabled());
    Child<QLineEdit>("lineEdit_6")->setText("");
    // Ten minutes past the 08:30 start, which is refused while clock-in is required.
    SetTime("timeEdit_onDuty_1", "08:40");
    // The clock-in window now closes after the clock-out window: still refused.
    SetTime("timeEdit_onDuty_2", "19:00");
    EXPECT_FALSE(Next());
    EXPECT_EQ(Tip(), "value is out of range");
    EXPECT_EQ(Focus(), "timeEdit_onDuty_2");
    // Puts back just the closing time, 09:00. The opening stays at 08:40, so passing now proves
    // that the check against the start is skipped.
    SetTime("timeEdit_onDuty_2", "09:00");
    EXPECT_TRUE(Next()) << Tip();
    const AttendanceScheduleStruct& schedule = m_pGuide->GetSchedule();
    EXPECT_FALSE(schedule.bMustSignIn);
    EXPECT_TRUE(schedule.bMustSignOut);
    EXPECT_EQ(schedule.iLateTime, 0);
    ASSERT_EQ(schedule.vecTimeFrames.size(), 1u);
    // The lead is start minus opening, 08:30 minus 08:40, and goes into the schedule as a negative
    // number of minutes; it is not cut to zero.
    EXPECT_EQ(schedule.vecTimeFrames[0].iSignInAheadTime, -10);
    Child<QCheckBox>("checkBox_mustIn")->setChecked(true);
    EXPECT_TRUE(Child("lineEdit_6")->isEnabled());
}

// The guide keeps windows the user has edited for as long as the type stays the same, even if the
// shift times change under them. Going to the other type and back counts as a change, and the
// edits are then lost.
TEST_F(AttendanceGuideTest, WindowsAreDerivedAgainOnlyWhenTheTypeChanges)
{
    Open();
    ASSERT_TRUE(PassFirst("Day", 1));
    ASSERT_TRUE(Next());
    SetTime("timeEdit_onDuty_1", "07:50");
    m_pGuide->OnPrevious();
    // A fresh derivation from 08:15 would give 07:45, so finding 07:50 afterwards shows the edit
    // was kept.
    SetTime("m_pTimeDuty1", "08:15");
    ASSERT_TRUE(Next());
    EXPECT_EQ(TimeOf("timeEdit_onDuty_1"), "07:50") << "only the times changed";
    // Two steps back, from the windows over the shift times to the type.
    m_pGuide->OnPrevious();
    m_pGuide->OnPrevious();
    EXPECT_EQ(Step(), 1);
    ASSERT_TRUE(PassFirst("Day", 2));
    EXPECT_EQ(TimeOf("m_pTimeDuty1"), "08:30") << "each type keeps its own times";
    ASSERT_TRUE(Next());
    EXPECT_EQ(TimeOf("timeEdit_onDuty_3"), "08:00");
    EXPECT_EQ(TimeOf("timeEdit_onDuty_14"), "18:30");
    m_pGuide->OnPrevious();
    m_pGuide->OnPrevious();
    ASSERT_TRUE(PassFirst("Day", 1));
    // The time edited earlier for the single shift outlives the detour through two shifts; the
    // windows edited beside it do not.
    EXPECT_EQ(TimeOf("m_pTimeDuty1"), "08:15");
    ASSERT_TRUE(Next());
    EXPECT_EQ(TimeOf("timeEdit_onDuty_1"), "07:45") << "derived afresh from 08:15";
}

// Covers the guide's side of the handover: the manager's answer is forced, and the guide has to
// turn it into a dialog result and, for two of the answers, a notice. An answer of 7 rejects
// without a word. With no manager the guide still accepts, though nothing is stored.
TEST_F(AttendanceGuideTest, TheLinkHandsTheScheduleOverAndEndsAsTheManagerAnswers)
{
    const struct
    {
        int answer; // -1: the manager's own rule; -2: no manager
        int result;
        std::vector<std::string> notices;
        size_t kept;
    } cases[] = {{-1, QDialog::Accepted, {}, 1},
                 {1, QDialog::Rejected, {"Up to 32 numbers of time frame can be added."}, 0},
                 {2, QDialog::Rejected, {"Up to 64 numbers of shift can be added."}, 0},
                 {7, QDialog::Rejected, {}, 0},
                 {-2, QDialog::Accepted, {}, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Journal::Clear();
        // Clears the schedules of the previous case, whose name would otherwise count as repeated.
        // It comes before the manager settings so as not to undo them.
        VistrelSim::ResetGuides();
        VistrelSim::SetAttendanceManager(c.answer != -2);
        // The table's -2 only says that there is no manager, so it is passed on as -1, the same as
        // leaving the manager to its own rule.
        VistrelSim::SetAttendanceAddAnswer(c.answer >= 0 ? c.answer : -1);
        Open();
        // A name with blanks around it and a letter outside ASCII: the stored name must be trimmed
        // and come through as the same UTF-8 text.
        ASSERT_TRUE(PassFirst(QString::fromUtf8(" Früh "), 2));
        ASSERT_TRUE(Next());
        Child<QLineEdit>("lineEdit_6")->setText("5");
        Child<QLineEdit>("lineEdit_7")->setText("10");
        ASSERT_TRUE(Next()) << Tip();
        EXPECT_EQ(Step(), 4);
        EXPECT_FALSE(Child("m_bottonwidget")->isVisible());
        EXPECT_EQ(Child<QLabel>("m_looktext_link")->text(), "Attendance");
        EXPECT_EQ(Link(), c.result);
        EXPECT_EQ(Notices(), c.notices);
        const std::vector<AttendanceScheduleStruct> kept = VistrelSim::AttendanceSchedules();
        // Has to be fatal, as kept[0] is read below.
        ASSERT_EQ(kept.size(), c.kept);
        if (c.kept == 0)
        {
            continue;
        }
        const AttendanceScheduleStruct& s = kept[0];
        EXPECT_TRUE(s.bMustSignIn);
        EXPECT_TRUE(s.bMustSignOut);
        EXPECT_FALSE(s.bDefaultForAllDepartments);
        EXPECT_EQ(s.iLateTime, 5);
        EXPECT_EQ(s.iEarlyTime, 10);
        EXPECT_EQ(s.strName, "Früh");
        // One time frame per shift, the morning first. The count is asserted before both frames
        // are indexed.
        ASSERT_EQ(s.vecTimeFrames.size(), 2u);
        const AttendanceTimeFrameStruct& morning = s.vecTimeFrames[0];
        EXPECT_EQ(morning.strName, "Morning commute time");
        EXPECT_EQ(morning.startTime, QTime(8, 30));
        EXPECT_EQ(morning.endTime, QTime(12, 0));
        // Minutes from the shift time to the edges of its window: 08:30 with 08:00 to 09:00 gives
        // 30 and 30, and 12:00 with 11:30 to 12:30 gives the other two.
        EXPECT_EQ(std::vector<int>({morning.iSignInAheadTime, morning.iSignInDelayTime, morning.iSignOutAheadTime,
                                    morning.iSignOutDelayTime}),
                  std::vector<int>({30, 30, 30, 30}));
        EXPECT_EQ(s.vecTimeFrames[1].strName, "Afternoon commute time");
        EXPECT_EQ(s.vecTimeFrames[1].startTime, QTime(13, 30));
        EXPECT_TRUE(morning.strText.empty());
    }
}

// Here no answer is forced, so the manager's own limits decide. Both limits are met at the link,
// after the guide's own steps have passed.
TEST_F(AttendanceGuideTest, TheManagerRefusesPastItsLimits)
{
    AttendanceScheduleStruct full;
    full.strName = "Full";
    // A two-shift schedule brings two time frames, and 31 + 2 = 33 is over the limit of 32.
    full.vecTimeFrames.resize(31);
    VistrelSim::AddAttendanceSchedule(full);
    Open();
    ASSERT_TRUE(PassFirst("Day", 2));
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Link(), QDialog::Rejected);
    EXPECT_THAT(Notices(), ElementsAre("Up to 32 numbers of time frame can be added."));

    // Removes the 31 time frames, so the second half can run into the limit on shifts and not the
    // one on time frames.
    VistrelSim::ResetGuides();
    for (int i = 0; i < 64; ++i)
    {
        AttendanceScheduleStruct kept;
        // Names from S0 to S63, distinct from one another and from the "Day" entered below, which
        // step 1 would refuse if it were taken.
        kept.strName = "S" + std::to_string(i);
        VistrelSim::AddAttendanceSchedule(kept);
    }
    Open();
    ASSERT_TRUE(PassFirst("Day", 1));
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Link(), QDialog::Rejected);
    EXPECT_THAT(Notices(), ElementsAre("Up to 64 numbers of shift can be added."));
    // The refused schedule, which would have been the 65th, has not been stored.
    EXPECT_EQ(VistrelSim::AttendanceSchedules().size(), 64u);
}
} // namespace
} // namespace tessel::test
