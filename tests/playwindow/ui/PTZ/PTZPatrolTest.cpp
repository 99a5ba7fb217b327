// The PTZ panel's patrol and pattern tabs: routes read from the device and named after the preset table,
// points added, deleted (the later ones move up on the device too) and modified through the point dialog,
// patrols and patterns run and stopped, and a fisheye view's cruise points.

#include "tests/playwindow/ui/PTZ/PTZPanelWorld.h"
#include "tests/ui/TestTranslator.h"

#include <Pendra/FishEyeDefine.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Pendra/PTZSim.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using OxelGUIToolkitSim::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks an action on the panel from three sides: the rows of the patrol table, the commands
// journalled by the PTZ stream, and the dialogs and notices shown. A typical test stores route
// points and abilities in the simulated device, binds the camera, which reads the abilities, and
// then loads the route. Clearing the journal after that leaves just the commands of the step under
// test. A dialog runs inside the click that opens it, so its actions and answers are queued
// beforehand. The fisheye tests prepare cruises through a stream of their own and look at the same
// table.
std::vector<QString> Notices()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::Notice)
        {
            texts.push_back(notice.text);
        }
    }
    return texts;
}

// "<number> <name> <dwell> <speed> <preset>" of each point row, and whether the last row is the add row.
class PTZPatrolTest : public CPTZPanelTest
{
protected:
    // Leaves out the last row by position, without looking at what it is, so tests check
    // EndsWithAddRow separately. The preset number is not a visible cell; it sits in the user data
    // of the number cell in column 1.
    std::vector<std::string> PointRows() const
    {
        std::vector<std::string> rows;
        const QTableWidget& table = Patrol();
        // Written as row + 1 so that an empty table gives an empty result.
        for (int row = 0; row + 1 < table.rowCount(); ++row)
        {
            const QTableWidgetItem* number = table.item(row, 1);
            rows.push_back(QString("%1 %2 %3 %4 %5")
                               .arg(Cell(table, row, 1), Cell(table, row, 2), Cell(table, row, 3), Cell(table, row, 4))
                               .arg(number != nullptr ? number->data(Qt::UserRole).toInt() : -1)
                               .toStdString());
        }
        return rows;
    }
    // The add row is told apart by its cells: it has a button item in column 0 but no number item
    // in column 1.
    bool EndsWithAddRow() const
    {
        const QTableWidget& table = Patrol();
        return table.rowCount() > 0 && table.item(table.rowCount() - 1, 1) == nullptr &&
               table.item(table.rowCount() - 1, 0) != nullptr;
    }
    // Stores the point in the device behind the panel's back, on channel 1 of the dome's login.
    // The table shows it after the next route read. With the default values the row reads "5s 20".
    void Point(int route, int point, unsigned short preset, unsigned short dwell = 5, unsigned char speed = 20,
               bool marked = false) const
    {
        PendraSim::SetRoutePoint(m_iDomeLogin, 1, route, point, preset, dwell, speed, marked);
    }
    // Calls the slot with the button cell in column 0. On a point row this deletes the point, on
    // the last row it adds one.
    void Click(int row) { m_pPanel->OnPatrolTableClicked(Patrol().model()->index(row, 0)); }
};

TEST_F(PTZPatrolTest, RoutePointsAreNamedAfterThePresetTableRows)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{5, "Dock"}, {7, "Ramp"}, {256, "Mast"}});
    Point(1, 1, 5, 10, 20);
    Point(1, 4, 7, 15, 25);
    // A marked point with preset 0 still becomes a row. It is named after preset 256, here Mast,
    // while the stored number stays 0.
    Point(1, 5, 0, 3, 9, true);
    Bind(dome);

    EXPECT_TRUE(m_pPanel->GetPatrolInfo());

    // Device points 1, 4 and 5 become rows 1, 2 and 3: unused points are skipped and the numbers
    // close up.
    EXPECT_THAT(PointRows(), ElementsAre("1 Dock 10s 20 5", "2 Ramp 15s 25 7", "3 Mast 3s 9 0"));
    EXPECT_TRUE(EndsWithAddRow());
    // Bind clears the journal before it sets the camera, so a single read here means that binding
    // does not read the route by itself.
    EXPECT_THAT(Sent("GetCruise"), ElementsAre("1"));
}

TEST_F(PTZPatrolTest, OnlyOpeningThePatrolPageReadsTheRouteAgain)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{5, "Dock"}});
    Bind(dome);
    QTabWidget* tabs = m_pPanel->findChild<QTabWidget*>("m_pTabWidget");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->currentIndex(), 0);
    // A point another operator stored after the binding.
    Point(1, 1, 5, 10, 20);
    Journal::Clear();
    tabs->setCurrentIndex(1);
    EXPECT_THAT(Sent("GetCruise"), IsEmpty()) << "the pattern page";

    // The stored point is newer than the binding, so its row can come only from the read that this
    // page change starts.
    tabs->setCurrentIndex(2);
    EXPECT_THAT(Sent("GetCruise"), ElementsAre("1"));
    EXPECT_THAT(PointRows(), ElementsAre("1 Dock 10s 20 5"));
}

TEST_F(PTZPatrolTest, PresetNumbersBeyondAShortPresetTableGetDefaultNames)
{
    SetDomePTZ(R"({"presets": {"count": 128, "names": true}, "patrol": {"points": 8}})");
    Point(1, 1, 0, 3, 9, true);
    Point(1, 2, 200, 4, 8);
    Point(1, 9, 3, 4, 8); // past the ability's point count
    Bind(Dome());
    ASSERT_EQ(Presets().rowCount(), 128);

    EXPECT_TRUE(m_pPanel->GetPatrolInfo());

    // The table ends at preset 128, so 200 gets the default name with its own number and 0 the
    // default name for 256. The third stored point is number 9 and lies beyond the eight points
    // the head reports.
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 256 3s 9 0", "2 Preset 200 4s 8 200"));
}

TEST_F(PTZPatrolTest, TheChosenRouteIsTheComboIndexPlusOneAndAFailedReadLeavesTheAddRow)
{
    SetDomePTZ(R"({"patrol": {"routes": [5, 12]}})");
    Point(3, 1, 2);
    Bind(Dome());
    ASSERT_EQ(Routes().count(), 8);
    EXPECT_EQ(Routes().itemText(0), "Track 5");

    // Index 2 must be sent as route 3. The item texts start at "Track 5" here, so a number taken
    // from the text would be different.
    Routes().setCurrentIndex(2);
    EXPECT_TRUE(m_pPanel->GetPatrolInfo());
    // Looks at the last read, because changing the combo may already have caused one.
    EXPECT_EQ(Sent("GetCruise").back(), "3");
    EXPECT_EQ(PointRows().size(), 1u);

    PendraSim::SetPTZFailure("GetCruise", 7);
    // The table held a point row before this read, so the failure must also clear what was shown.
    EXPECT_FALSE(m_pPanel->GetPatrolInfo());
    EXPECT_EQ(Patrol().rowCount(), 1);
    EXPECT_TRUE(EndsWithAddRow());
}

TEST_F(PTZPatrolTest, DeletingPointTwoOfFourMovesTheLaterPointsUpOnTheDevice)
{
    for (int point = 1; point <= 4; ++point)
    {
        // Preset, dwell and speed differ for each point, for example 3, 13 and 23 for point 3, so
        // a value moved to the wrong point is noticed.
        Point(1, point, static_cast<unsigned short>(point), static_cast<unsigned short>(point + 10),
              static_cast<unsigned char>(point + 20));
    }
    // The abilities must be in place before Bind, which reads them.
    SetDomePTZ(R"({"presets": {"count": 256}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    Journal::Clear();

    Click(1);

    // First 33 goes to points 2, 3 and 4. Then old point 3 is written as point 2 and old point 4
    // as point 3. A write is 41, then 30 with the preset, 31 with the dwell, 32 with the speed,
    // and 42. Point 4 is not written again, so the route ends with three points.
    EXPECT_THAT(Sent("Cruise"), ElementsAre("33, 1, 2, 1", "33, 1, 3, 1", "33, 1, 4, 1", "41, 1, 2, 3", "30, 1, 2, 3",
                                            "31, 1, 2, 13", "32, 1, 2, 23", "42, 1, 2, 3", "41, 1, 3, 4", "30, 1, 3, 4",
                                            "31, 1, 3, 14", "32, 1, 3, 24", "42, 1, 3, 4"));
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 11s 21 1", "2 Preset 3 13s 23 3", "3 Preset 4 14s 24 4"));
    EXPECT_TRUE(EndsWithAddRow());
    // The device reads back the same route.
    EXPECT_TRUE(m_pPanel->GetPatrolInfo());
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 11s 21 1", "2 Preset 3 13s 23 3", "3 Preset 4 14s 24 4"));
}

TEST_F(PTZPatrolTest, OnlyTheButtonCellOfAPointRowDeletesIt)
{
    Point(1, 1, 1);
    Point(1, 2, 2);
    SetDomePTZ(R"({"presets": {"count": 256}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    Journal::Clear();

    // Selecting a point to modify it must not delete it.
    Q_EMIT Patrol().clicked(Patrol().model()->index(0, 2));
    EXPECT_EQ(PointRows().size(), 2u);
    EXPECT_THAT(Sent("Cruise"), IsEmpty());

    // Goes through the table's signal, unlike Click, so the connection and its column check are
    // covered too. The deleted point is the last one, so a single 33 is enough and nothing is
    // rewritten.
    Q_EMIT Patrol().clicked(Patrol().model()->index(1, 0));
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 5s 20 1"));
    EXPECT_THAT(Sent("Cruise"), ElementsAre("33, 1, 2, 1"));
}

TEST_F(PTZPatrolTest, ARewriteThatFailsAfterADeleteLeavesTheLaterPointsCleared)
{
    for (int point = 1; point <= 3; ++point)
    {
        Point(1, point, static_cast<unsigned short>(point));
    }
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    // Set after the route was read, so the three points are on screen when the commands begin to
    // fail.
    PendraSim::SetPTZFailure("Cruise", 7);

    Click(0);

    // Deleting point 1 of 3 would normally leave two rows. The rows follow the failed rewrite and
    // do not show points that were not written back.
    EXPECT_THAT(PointRows(), IsEmpty());
    EXPECT_TRUE(EndsWithAddRow());
}

TEST_F(PTZPatrolTest, AnAddedPointIsWrittenBetween41And42AndBecomesARow)
{
    Point(1, 1, 1);
    SetDomePTZ(R"({"presets": {"count": 256}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    Journal::Clear();
    std::vector<QString> offered;
    OxelGUIToolkitSim::PushAction(
        [&offered](QDialog& dialog)
        {
            auto* presets = dialog.findChild<QComboBox*>("m_pComboPreset");
            for (int item = 0; item < presets->count(); ++item)
            {
                offered.push_back(presets->itemText(item));
            }
            // The item is found by its data, the preset number. Because some presets are left out,
            // number 45 is not at index 44.
            presets->setCurrentIndex(presets->findData(45));
            dialog.findChild<QSpinBox*>("m_pEditTime")->setValue(9);
        });
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);

    // The route has one point, so row 1 is the add row.
    Click(1);

    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("Add patrol point"));
    // The test sets the preset and the dwell but leaves the speed alone, so 30 is the value the
    // dialog opened with.
    EXPECT_THAT(Sent("Cruise"),
                ElementsAre("41, 1, 2, 45", "30, 1, 2, 45", "31, 1, 2, 9", "32, 1, 2, 30", "42, 1, 2, 45"));
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 5s 20 1", "2 Preset 45 9s 30 45"));
    EXPECT_TRUE(EndsWithAddRow());
    // Presets the head keeps for its own functions are not offered.
    ASSERT_EQ(offered.size(), 256u - 12u - 14u);
    // Indexes 31 and 32 hold presets 32 and 45, so 33 to 44 are the twelve that are missing at
    // this place.
    EXPECT_EQ(offered[31], "Preset 32");
    EXPECT_EQ(offered[32], "Preset 45");
}

TEST_F(PTZPatrolTest, TheNewPointStartsOnTheHeadsDefaultsWithinItsOwnRanges)
{
    // Both defaults lie beyond the form's own ranges (1 to 120 s, 1 to 40) but within the head's.
    SetDomePTZ(R"({"presets": {"count": 256},
                   "patrol": {"dwell": [1, 300], "dwellDefault": 180, "speed": [1, 100], "speedDefault": 60}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    Journal::Clear();
    int dwell = 0;
    int speed = 0;
    OxelGUIToolkitSim::PushAction(
        [&dwell, &speed](QDialog& dialog)
        {
            // Read from inside the dialog, as its fields are reachable just while it is open.
            dwell = dialog.findChild<QSpinBox*>("m_pEditTime")->value();
            speed = dialog.findChild<QSpinBox*>("m_pEditSpeed")->value();
        });
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);

    // The route is empty, so row 0 is already the add row.
    Click(0);

    // A spin box clamps a value to its range. If the form's own limits still held when the
    // defaults are set, these would read 120 and 40.
    EXPECT_EQ(dwell, 180);
    EXPECT_EQ(speed, 60);
    // Confirming without a change sends the dialog's starting values: preset 1, the first one
    // offered, with the head's defaults for dwell and speed.
    EXPECT_THAT(Sent("Cruise"), ElementsAre("41, 1, 1, 1", "30, 1, 1, 1", "31, 1, 1, 180", "32, 1, 1, 60",
                                            "42, 1, 1, 1"));
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 180s 60 1"));
}

// One spin box of the point dialog by its object name, with the notice expected when it is left
// empty. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct EmptiedFieldCase
{
    const char* name;
    const char* field;
    QString notice;
};

void PrintTo(const EmptiedFieldCase& param, std::ostream* out)
{
    *out << param.name;
}

class PTZPatrolEmptiedFieldTest : public PTZPatrolTest, public ::testing::WithParamInterface<EmptiedFieldCase>
{
};

TEST_P(PTZPatrolEmptiedFieldTest, AnEmptiedFieldSendsNothingAndAsksAgain)
{
    const EmptiedFieldCase& param = GetParam();
    Point(1, 1, 1);
    SetDomePTZ(R"({"presets": {"count": 256}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    const std::string field = param.field;
    // Both rounds use the same route. This works because the adding round must leave the device
    // and the table as they were, so row 0 is still point 1 when it is modified.
    for (const bool adding : {true, false})
    {
        SCOPED_TRACE(adding ? "adding" : "modifying");
        // Notices, dialogs and commands add up over a test, so they are cleared for the second
        // round.
        Journal::Clear();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The text is cleared in the line edit inside the spin box, because setting a value cannot
        // leave the field empty.
        OxelGUIToolkitSim::PushAction(
            [field](QDialog& dialog) { dialog.findChild<QSpinBox*>(field.c_str())->findChild<QLineEdit*>()->clear(); });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        // The second answer is for the dialog that opens again after the notice. The queued action
        // has been used up by then, and cancelling ends the asking.
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);

        if (adding)
        {
            Click(1);
        }
        else
        {
            m_pPanel->OnDoubleClickedPatrol(Patrol().model()->index(0, 2));
        }

        // Counts the first opening and the one after the notice.
        EXPECT_EQ(Shown(Kind::Dialog).size(), 2u) << "the dialog opens again";
        EXPECT_THAT(Notices(), ElementsAre(param.notice));
        EXPECT_THAT(Sent("Cruise"), IsEmpty());
        EXPECT_THAT(PointRows(), ElementsAre("1 Preset 1 5s 20 1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, PTZPatrolEmptiedFieldTest,
                         ::testing::Values(EmptiedFieldCase{"Time", "m_pEditTime", "Time can't be empty."},
                                           EmptiedFieldCase{"Speed", "m_pEditSpeed", "Speed can't be empty."}),
                         [](const ::testing::TestParamInfo<EmptiedFieldCase>& info)
                         { return std::string(info.param.name); });

TEST_F(PTZPatrolTest, ModifyingAPointWrites30To32OnlyAndUpdatesTheRow)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{2, "Gate"}, {6, "Yard"}});
    Point(1, 1, 2, 7, 11);
    Bind(dome);
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    Journal::Clear();
    QString chosen;
    OxelGUIToolkitSim::PushAction(
        [&chosen](QDialog& dialog)
        {
            auto* presets = dialog.findChild<QComboBox*>("m_pComboPreset");
            chosen = presets->currentText();
            // The dialog's items carry preset numbers as data, so 6 selects Yard whatever its
            // index is.
            presets->setCurrentIndex(presets->findData(6));
            dialog.findChild<QSpinBox*>("m_pEditSpeed")->setValue(33);
        });
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);

    // The index lies in column 2, the name cell, as a double click there opens the dialog for the
    // row.
    m_pPanel->OnDoubleClickedPatrol(Patrol().model()->index(0, 2));

    EXPECT_EQ(chosen, "Gate") << "the dialog starts on the row's preset";
    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("Modify patrol point"));
    // The three values are written even though the dwell kept its 7. There is no 41 or 42 around
    // them, unlike for an added point, and no 33.
    EXPECT_THAT(Sent("Cruise"), ElementsAre("30, 1, 1, 6", "31, 1, 1, 7", "32, 1, 1, 33"));
    EXPECT_THAT(PointRows(), ElementsAre("1 Yard 7s 33 6"));
}

TEST_F(PTZPatrolTest, AFullRouteAndACloudCameraRefuseANewPoint)
{
    for (int point = 1; point <= 32; ++point)
    {
        Point(1, point, static_cast<unsigned short>(point));
    }
    SetDomePTZ(R"({"presets": {"count": 256}})");
    Bind(Dome());
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    // 32 points and the add row, which is why Click(32) asks for a 33rd point.
    ASSERT_EQ(Patrol().rowCount(), 33);
    Click(32);
    EXPECT_THAT(Notices(), ElementsAre("The total patrol path number has already achieved maximum."));

    // Drops the first refusal's notice, so the next check sees just the cloud camera's.
    VistrelSim::Reset();
    Bind(CloudCamera());
    Click(Patrol().rowCount() - 1);
    EXPECT_THAT(Notices(), ElementsAre("Device is not support."));
    // OxelGUIToolkitSim was not reset in between, so this holds for both refusals: the notice
    // comes in place of the dialog.
    EXPECT_THAT(Shown(Kind::Dialog), IsEmpty());
}

TEST_F(PTZPatrolTest, RunAndStopSwapTheButtonsAndSignalTheHost)
{
    Point(2, 1, 1);
    Bind(Dome());
    // Index 1 is route 2. Choosing it comes before the journal is cleared, so a read it causes
    // does not matter.
    Routes().setCurrentIndex(1);
    int runs = 0;
    int stops = 0;
    QObject::connect(m_pPanel.get(), &CPTZControlWnd::SignalRunPratrol, [&runs] { ++runs; });
    QObject::connect(m_pPanel.get(), &CPTZControlWnd::SinalStopPratrol, [&stops] { ++stops; });
    Journal::Clear();

    Button("m_pBtnPatrolRun").click();
    EXPECT_FALSE(Button("m_pBtnPatrolRun").isEnabled());
    EXPECT_TRUE(Button("m_pBtnPatrolStop").isEnabled());
    Button("m_pBtnPatrolStop").click();

    // Run sends 37 and stop sends 38, both with the route number; the point and the value are 0
    // because the command concerns the whole route.
    EXPECT_THAT(Sent("Cruise"), ElementsAre("37, 2, 0, 0", "38, 2, 0, 0"));
    EXPECT_TRUE(Button("m_pBtnPatrolRun").isEnabled());
    EXPECT_FALSE(Button("m_pBtnPatrolStop").isEnabled());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(PTZPatrolTest, PatternsRecordRunStopAndClearWithTheirCommands)
{
    Bind(Dome());
    QComboBox& numbers = *m_pPanel->findChild<QComboBox*>("combPatternID");
    ASSERT_EQ(numbers.count(), 4);
    EXPECT_FALSE(Button("btnClearCurrentPattern").isHidden());
    EXPECT_FALSE(Button("btnClearAllPattern").isHidden());
    // Index 2 is pattern 3, the number the TrackEx commands carry below.
    numbers.setCurrentIndex(2);

    Button("m_pBtnPatternStart").click();
    EXPECT_FALSE(Button("m_pBtnPatternRun").isEnabled());
    EXPECT_TRUE(Button("m_pBtnPatternEnd").isEnabled());
    // Recording has disabled the run button, and click() on a disabled button does nothing. The
    // slot is called directly to reach its own refusal.
    m_pPanel->OnClickBtnPatternRun();
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Please stop recording pattern!");
    {
        // The refusal's texts are the panel's own.
        CTestTranslator translator("CPTZControlWnd", true);
        translator.Install();
        m_pPanel->OnClickBtnPatternRun();
        ASSERT_EQ(VistrelSim::Notices().size(), 2u);
        // The panel was built before the translator was installed, so a marked text must have been
        // looked up when the notice was made.
        EXPECT_EQ(VistrelSim::Notices()[1].title.toStdString(), Marked("Information"));
        EXPECT_EQ(VistrelSim::Notices()[1].text.toStdString(), Marked("Please stop recording pattern!"));
    }
    Button("m_pBtnPatternEnd").click();
    Button("m_pBtnPatternRun").click();
    EXPECT_TRUE(Button("m_pBtnPatternStop").isEnabled());
    Button("m_pBtnPatternStop").click();
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    Button("btnClearCurrentPattern").click();
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    Button("btnClearAllPattern").click();

    // 45 is the last entry and belongs to the confirmed clearing of the current pattern. The
    // cancelled clearing of all patterns adds no command to either list.
    EXPECT_THAT(Sent("TrackEx"), ElementsAre("34, 3", "35, 3", "35, 3", "36, 3", "45, 3"));
    // 44 goes out through Track, which carries no pattern number.
    EXPECT_THAT(Sent("Track"), ElementsAre("44"));
    EXPECT_TRUE(Button("m_pBtnPatternRun").isEnabled());
}

TEST_F(PTZPatrolTest, WithoutOperationsBothClearButtonsStayHidden)
{
    // This ability table names a number range but no operations, and the latter decide whether the
    // clear buttons appear. The range 2 to 3 gives two items that start at "2".
    SetDomePTZ(R"({"pattern": {"numbers": [2, 3]}})");
    Bind(Dome());
    QComboBox& numbers = *m_pPanel->findChild<QComboBox*>("combPatternID");
    ASSERT_EQ(numbers.count(), 2);
    EXPECT_EQ(numbers.itemText(0), "2");
    EXPECT_TRUE(Button("btnClearCurrentPattern").isHidden());
    EXPECT_TRUE(Button("btnClearAllPattern").isHidden());
}

TEST_F(PTZPatrolTest, AFisheyeViewReadsItsCruiseAndGivesItBackWithTheRightPresets)
{
    CPTZCamera& fisheye = FisheyeCamera();
    {
        Pendra::CFishEyePTZCtrlStream stream;
        stream.SetStream(&fisheye);
        for (const int number : {3, 8})
        {
            Pendra::FishEyePresetInfo preset;
            preset.iPresetNo = number;
            // The pan differs between the presets, 0.3 for number 3 and 0.8 for number 8, so the
            // end of the test can tell which one came back.
            preset.fPan = static_cast<float>(number) / 10.0f;
            ASSERT_TRUE(stream.AddPreset(preset));
        }
        std::vector<Pendra::FishEyePresetInfo> presets;
        ASSERT_TRUE(stream.GetAllPresets(presets));
        // Cruises and points count from 0 in the stream. presets[1] is preset 8, so the cruise
        // uses the second row of the table and not the first.
        ASSERT_TRUE(stream.AddPresetToCruise(0, 0, presets[1]));
        ASSERT_TRUE(stream.SetCruisePtDwell(0, 0, 6));
        ASSERT_TRUE(stream.SetCruisePtSpeed(0, 0, 9));
    }
    // Made before Bind, which builds an ordinary panel just when there is none yet.
    m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, true, true, false);
    EXPECT_EQ(Routes().count(), 32);
    Bind(fisheye);
    ASSERT_EQ(Presets().rowCount(), 2);
    // Fisheye presets are numbered from 0 in the stream but shown from 1, so number 8 appears as
    // "09".
    EXPECT_EQ(Cell(Presets(), 1, 0), "09");

    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    // The name says Preset 9 while the stored number at the end stays 8. The 9 before it is the
    // speed.
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 9 6s 9 8"));
    std::vector<Pendra::FishEyeCruisePtInfo> points;
    m_pPanel->GetFishEyeCuriseInfo(points);

    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].stPreset.iPresetNo, 8);
    // A table row holds the preset's number but no pan, so the panel must find the whole preset
    // again by that number. Taking the first preset would give 0.3.
    EXPECT_FLOAT_EQ(points[0].stPreset.fPan, 0.8f);
    EXPECT_EQ(points[0].byDwell, 6);
    EXPECT_EQ(points[0].bySpeed, 9);
}

TEST_F(PTZPatrolTest, DeletingAFisheyeCruisePointMovesTheLaterOnesUpInTheStream)
{
    CPTZCamera& fisheye = FisheyeCamera();
    Pendra::CFishEyePTZCtrlStream stream;
    stream.SetStream(&fisheye);
    for (const int number : {1, 2, 3, 4})
    {
        Pendra::FishEyePresetInfo preset;
        preset.iPresetNo = number;
        ASSERT_TRUE(stream.AddPreset(preset));
        // Points count from 0, so preset 1 goes to point 0. Dwell and speed follow the preset
        // number: preset 3 has 13 and 23.
        const int point = number - 1;
        ASSERT_TRUE(stream.AddPresetToCruise(0, point, preset));
        ASSERT_TRUE(stream.SetCruisePtDwell(0, point, static_cast<unsigned char>(number + 10)));
        ASSERT_TRUE(stream.SetCruisePtSpeed(0, point, static_cast<unsigned char>(number + 20)));
    }
    m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, true, true, false);
    Bind(fisheye);
    ASSERT_TRUE(m_pPanel->GetPatrolInfo());
    ASSERT_EQ(PointRows().size(), 4u);

    // Row 1 is point 1 of the stream, which holds preset 2.
    Click(1);

    // Presets 1, 3 and 4 remain. The names show them one higher, the last column gives the stored
    // number.
    EXPECT_THAT(PointRows(), ElementsAre("1 Preset 2 11s 21 1", "2 Preset 4 13s 23 3", "3 Preset 5 14s 24 4"));
    std::vector<Pendra::FishEyeCruisePathInfo> paths;
    // Reads the cruise back through the test's own stream, so the check does not rest on what the
    // panel shows.
    ASSERT_TRUE(stream.GetAllCruisePaths(paths));
    ASSERT_FALSE(paths.empty());
    std::vector<int> stored;
    for (const Pendra::FishEyeCruisePtInfo& point : paths[0].vecPoints)
    {
        // Packs preset and dwell into one number so that both must have moved together: preset 3
        // with dwell 13 becomes 313.
        stored.push_back(point.stPreset.iPresetNo * 100 + point.byDwell);
    }
    EXPECT_THAT(stored, ElementsAre(111, 313, 414));
}
} // namespace
} // namespace tessel::test
