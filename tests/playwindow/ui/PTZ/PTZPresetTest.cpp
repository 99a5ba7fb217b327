// The PTZ panel's preset table: the names the device sends and how they are decoded, the records the panel
// keeps, the three ways a name is stored, the duplicate check, clearing, and the cloud service's numbers.

#include "playwindow/ui/PTZ/InputPresetInfoDlg.h"
#include "tests/playwindow/ui/PTZ/PTZPanelWorld.h"

#include <Pendra/FishEyeDefine.h>
#include <Pendra/PTZSim.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkitSim::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<QString> NoticesOf(VistrelSim::NoticeKind kind)
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == kind)
        {
            texts.push_back(notice.text);
        }
    }
    return texts;
}

// The operator types `name` into the preset dialog and confirms.
void AnswerName(const QString& name)
{
    OxelGUIToolkitSim::PushAction([name](QDialog& dialog)
                                  { dialog.findChild<QLineEdit*>("m_pEditName")->setText(name); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
}

class PTZPresetTest : public CPTZPanelTest
{
};

TEST_F(PTZPresetTest, DeviceNamesAreUtf8OrElseGbkAndAnEmptyNameStaysEmpty)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{1, "Tor S\xC3\xBC"
                              "d"},
                          {2, "\xC3\xC5"},
                          {3, ""}});
    Bind(dome);

    ASSERT_EQ(Presets().rowCount(), 256) << "the dome's ability counts 256 presets";
    EXPECT_EQ(PresetName(0), QString::fromUtf8("Tor S\xC3\xBC"
                                               "d"));
    EXPECT_EQ(PresetName(1), QString::fromUtf8("\xE9\x97\xA8")) << "invalid UTF-8 is read as GBK";
    EXPECT_EQ(PresetName(2), QString());
    EXPECT_EQ(PresetName(3), QString()) << "a device name that is empty gets no default name";
    EXPECT_EQ(Cell(Presets(), 8, 0), "09");
    EXPECT_EQ(Cell(Presets(), 255, 0), "256");
    EXPECT_TRUE(Presets().horizontalHeader()->isHidden());
}

TEST_F(PTZPresetTest, ACountAbove300ReadsTheThreeHundredRecordsThePanelKeeps)
{
    SetDomePTZ(R"({"presets": {"count": 400, "names": true}})");
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{300, "Last kept"}, {301, "Beyond"}});
    ASSERT_TRUE(dome.GetAbstractPTZ()->SetPresetName("Cached 290", 290));
    Bind(dome);

    EXPECT_THAT(Sent("GetPresetName"), ElementsAre("300"));
    ASSERT_EQ(Presets().rowCount(), 400);
    EXPECT_EQ(PresetName(289), QString()) << "the device's own (empty) name wins over the cache";
    EXPECT_EQ(PresetName(299), "Last kept");
    EXPECT_EQ(PresetName(300), "Preset 301") << "rows past the records show the cached or the default name";
    EXPECT_EQ(PresetName(399), "Preset 400");
    EXPECT_EQ(Cell(Presets(), 399, 0), "400");
}

TEST_F(PTZPresetTest, AFailedNameReadShowsCachedOrDefaultNamesNotTheFormerCameras)
{
    CPTZCamera& first = Dome();
    SetDeviceNames(first, {{1, "Gate"}, {2, "Yard"}});
    Bind(first);
    ASSERT_EQ(PresetName(0), "Gate");

    ASSERT_TRUE(first.GetAbstractPTZ()->SetPresetName("Cached yard", 2));
    PendraSim::SetPTZFailure("GetPresetName", 23);
    Bind(Dome(kDomeCameraID + 1));

    EXPECT_THAT(Sent("GetPresetName"), ElementsAre("256"));
    EXPECT_EQ(PresetName(0), "Preset 1");
    EXPECT_EQ(PresetName(1), "Cached yard");
    EXPECT_THAT(LastErrors(), IsEmpty()) << "a failed name read is not reported";
}

TEST_F(PTZPresetTest, WithoutPresetAbilityTheTableHas255DefaultRows)
{
    SetDomePTZ(R"({"lock": false})");
    Bind(Dome());

    ASSERT_EQ(Presets().rowCount(), 255);
    EXPECT_EQ(PresetName(6), "Preset 7");
    EXPECT_EQ(Cell(Presets(), 254, 0), "255");
    EXPECT_THAT(Sent("GetPresetName"), IsEmpty());
    EXPECT_TRUE(Button("m_pBtnPresetAdd").isHidden());
}

struct StoreCase
{
    const char* name;
    bool cloud;
    const char* ptz; // the dome's preset ability
    std::vector<std::string> nameRecords;
    std::vector<std::string> presetCommands;
};

void PrintTo(const StoreCase& param, std::ostream* out)
{
    *out << param.name;
}

class PTZPresetStoreTest : public PTZPresetTest, public ::testing::WithParamInterface<StoreCase>
{
};

TEST_P(PTZPresetStoreTest, AStoredNameReachesTheDeviceByItsOneWay)
{
    const StoreCase& param = GetParam();
    SetDomePTZ(param.ptz);
    ICamera& camera = param.cloud ? static_cast<ICamera&>(CloudCamera()) : Dome();
    Bind(camera);
    Presets().setCurrentCell(4, 1);
    AnswerName("  Loading bay ");

    Button("m_pBtnPresetEdit").click();

    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre(param.cloud ? "Modify Preset" : "Add Preset"));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_EQ(PresetName(4), "Loading bay");
    EXPECT_EQ(camera.GetAbstractPTZ()->GetPresetName(5), "Loading bay");
    EXPECT_EQ(Sent("SetPresetName"), param.nameRecords);
    EXPECT_EQ(Sent("Preset"), param.presetCommands);
    EXPECT_THAT(Sent("PresetQuelt"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PTZPresetStoreTest,
    ::testing::Values(StoreCase{"NameRecord", false, R"({"presets": {"count": 256, "names": true}})", {"1"}, {}},
                      StoreCase{"SetPresetCommand", false, R"({"presets": {"count": 256}})", {}, {"8, 5"}},
                      StoreCase{"CloudCacheOnly", true, "{}", {}, {}}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST_F(PTZPresetTest, AStoredNameRecordIsWhatTheDeviceReadsBack)
{
    CPTZCamera& dome = Dome();
    Bind(dome);
    Presets().setCurrentCell(9, 0);
    AnswerName(QString::fromUtf8("\xE9\x97\xA8 east"));
    Button("m_pBtnPresetEdit").click();

    Bind(Dome(kDomeCameraID + 1));
    EXPECT_EQ(PresetName(9), QString::fromUtf8("\xE9\x97\xA8 east"));
}

struct DuplicateCase
{
    const char* name;
    bool cloud;
    QString typed;
    bool refused;
};

void PrintTo(const DuplicateCase& param, std::ostream* out)
{
    *out << param.name;
}

class PTZPresetDuplicateTest : public PTZPresetTest, public ::testing::WithParamInterface<DuplicateCase>
{
};

TEST_P(PTZPresetDuplicateTest, AnotherRowsNameWithinTheBoundsKeepsTheDialogOpen)
{
    const DuplicateCase& param = GetParam();
    SetDomePTZ(R"({"presets": {"count": 300}})");
    ICamera& camera = param.cloud ? static_cast<ICamera&>(CloudCamera()) : Dome();
    Bind(camera);
    ASSERT_EQ(Presets().rowCount(), 300);
    Presets().setCurrentCell(0, 1);
    AnswerName(param.typed);

    Button("m_pBtnPresetEdit").click();

    if (param.refused)
    {
        EXPECT_THAT(Shown(Kind::ToolTip), ElementsAre("This preset name already exist."));
        EXPECT_EQ(PresetName(0), "Preset 1");
        EXPECT_THAT(Sent("Preset"), IsEmpty());
        EXPECT_EQ(camera.GetAbstractPTZ()->GetPresetName(1), "");
        return;
    }
    EXPECT_THAT(Shown(Kind::ToolTip), IsEmpty());
    EXPECT_EQ(PresetName(0), param.typed);
}

INSTANTIATE_TEST_SUITE_P(Bounds, PTZPresetDuplicateTest,
                         ::testing::Values(DuplicateCase{"Row255", false, "Preset 256", true},
                                           DuplicateCase{"Row256", false, "Preset 257", false},
                                           DuplicateCase{"OwnRow", false, "Preset 1", false},
                                           DuplicateCase{"CloudRow299", true, "Preset 300", true}),
                         [](const ::testing::TestParamInfo<DuplicateCase>& info)
                         { return std::string(info.param.name); });

TEST_F(PTZPresetTest, AnEmptyNameIsRefusedInTheDialog)
{
    Bind(Dome());
    Presets().setCurrentCell(0, 1);
    AnswerName("   ");

    Button("m_pBtnPresetEdit").click();

    EXPECT_THAT(Shown(Kind::ToolTip), ElementsAre("Name cannot be empty."));
    EXPECT_THAT(Sent("SetPresetName"), IsEmpty());
}

TEST_F(PTZPresetTest, ClearingAPresetGivesItsRowTheDefaultNameAgain)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{5, "Dock"}});
    ASSERT_TRUE(dome.GetAbstractPTZ()->SetPresetName("Dock", 5));
    Bind(dome);
    Presets().setCurrentCell(4, 1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    Button("m_pBtnPresetRemove").click();

    EXPECT_THAT(Shown(Kind::Question), ElementsAre("Are you sure want to delete?"));
    EXPECT_THAT(Sent("Preset"), ElementsAre("9, 5"));
    EXPECT_EQ(PresetName(4), "Preset 5");
    EXPECT_EQ(dome.GetAbstractPTZ()->GetPresetName(5), "");
    EXPECT_THAT(NoticesOf(VistrelSim::NoticeKind::Notice), ElementsAre("Delete preset success."));

    // Nothing cached any more: storing on the row is adding again.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pBtnPresetEdit").click();
    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("Add Preset"));
}

TEST_F(PTZPresetTest, AFailedClearKeepsTheNameAndSaysSo)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{2, "Ramp"}});
    Bind(dome);
    Presets().setCurrentCell(1, 1);
    PendraSim::SetPTZFailure("Preset", 7);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    Button("m_pBtnPresetRemove").click();

    EXPECT_EQ(PresetName(1), "Ramp");
    EXPECT_THAT(NoticesOf(VistrelSim::NoticeKind::NoticeAndEvent), ElementsAre("Delete preset failed: Ramp"));
}

TEST_F(PTZPresetTest, ACloudCameraHas300RowsAndAddsUnderTheNumberTheServiceAssigns)
{
    CPTZCamera& cloud = CloudCamera();
    {
        // Presets 1 to 11 are taken already.
        Pendra::CPTZCtrlStream stream;
        stream.SetStream(&cloud);
        for (int preset = 1; preset <= 11; ++preset)
        {
            ASSERT_TRUE(stream.PresetQuelt(8, preset));
        }
    }
    Bind(cloud);
    ASSERT_EQ(Presets().rowCount(), 300);
    EXPECT_FALSE(Button("m_pBtnPresetAdd").isHidden());
    AnswerName("Till");

    Button("m_pBtnPresetAdd").click();

    EXPECT_THAT(Sent("PresetQuelt"), ElementsAre("8, 0"));
    EXPECT_EQ(PresetName(11), "Till");
    EXPECT_EQ(cloud.GetAbstractPTZ()->GetPresetName(12), "Till");
    EXPECT_THAT(NoticesOf(VistrelSim::NoticeKind::NoticeAndEvent), ElementsAre("Index12 Add success."));
}

TEST_F(PTZPresetTest, TheNameDialogModifiesANamedPresetOrAnyCloudPresetAndAddsOtherwise)
{
    CPTZCamera& dome = Dome();
    ASSERT_TRUE(dome.GetAbstractPTZ()->SetPresetName("Gate", 3));
    Bind(dome);
    for (const auto& [row, title] : {std::pair<int, const char*>{2, "Modify Preset"}, {3, "Add Preset"}})
    {
        SCOPED_TRACE(row);
        OxelGUIToolkitSim::Reset();
        Presets().setCurrentCell(row, 1);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        Button("m_pBtnPresetEdit").click();
        EXPECT_THAT(Shown(Kind::Dialog), ElementsAre(title));
    }

    Bind(CloudCamera());
    OxelGUIToolkitSim::Reset();
    Presets().setCurrentCell(3, 1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pBtnPresetEdit").click();
    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("Modify Preset"));
}

TEST_F(PTZPresetTest, ACloudCameraBoundAfterADomeTakesNothingOfTheDomesAbilitiesOrStates)
{
    CPTZCamera& dome = Dome();
    SetDeviceNames(dome, {{5, "Dome gate"}});
    Bind(dome);
    ASSERT_EQ(PresetName(4), "Dome gate");
    ASSERT_TRUE(m_pPanel->ChangeLightState(std::string()));
    ASSERT_THAT(Button("m_pBtnLight").styleSheet().toStdString(), ::testing::Not(::testing::HasSubstr("Button.png")))
        << "the dome's light is on";
    CPTZCamera& cloud = CloudCamera();
    ASSERT_TRUE(cloud.GetAbstractPTZ()->SetPresetName("Till", 5));

    Bind(cloud);

    ASSERT_EQ(Presets().rowCount(), 300);
    EXPECT_EQ(PresetName(4), "Till");
    EXPECT_EQ(PresetName(5), "Preset 6");
    EXPECT_THAT(Sent("GetPresetName"), IsEmpty()) << "a cloud camera keeps its names in the channel state";
    EXPECT_THAT(Button("m_pBtnLight").styleSheet().toStdString(), ::testing::HasSubstr("Button.png"))
        << "the cloud camera's light is off";
}

TEST_F(PTZPresetTest, ReloadingTheTableKeepsTheCurrentPresetSoItsButtonsStillAct)
{
    CPTZCamera& dome = Dome();
    Bind(dome);
    EXPECT_EQ(Presets().currentRow(), 0) << "the row the panel was made with";
    Presets().setCurrentCell(6, 1);

    m_pPanel->GetPresetInfo();

    EXPECT_EQ(Presets().currentRow(), 6);
    EXPECT_EQ(Presets().currentColumn(), 1);
    Journal::Clear();
    Button("m_pBtnPresetRun").click();
    EXPECT_THAT(Sent("Preset"), ElementsAre("39, 7"));
}

TEST_F(PTZPresetTest, UnbindingShowsThe255DefaultRowsAndEmptiesThePatrolTable)
{
    CPTZCamera& cloud = CloudCamera();
    ASSERT_TRUE(cloud.GetAbstractPTZ()->SetPresetName("Till", 280));
    Bind(cloud);
    ASSERT_EQ(PresetName(279), "Till");

    m_pPanel->SetCamera(nullptr, "");

    ASSERT_EQ(Presets().rowCount(), 255);
    EXPECT_EQ(PresetName(0), "Preset 1");
    EXPECT_EQ(PresetName(254), "Preset 255");
    EXPECT_EQ(Presets().currentRow(), 0);
    EXPECT_EQ(m_pPanel->findChild<QTableWidget*>("m_pTreeViewPatrol")->rowCount(), 0);
}

TEST_F(PTZPresetTest, CallingAPresetSendsCommand39ByRunButtonOrDoubleClick)
{
    Bind(Dome());
    Presets().setCurrentCell(2, 0);
    Button("m_pBtnPresetRun").click();
    m_pPanel->OnDoubleClickedPreset(Presets().model()->index(6, 1));
    m_pPanel->OnDoubleClickedPreset(QModelIndex());

    EXPECT_THAT(Sent("Preset"), ElementsAre("39, 3", "39, 7"));
}

TEST_F(PTZPresetTest, AFisheyeViewSignalsItsPresetsAndSendsNothing)
{
    m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, false, true, false);
    std::vector<int> called;
    std::vector<int> set;
    QObject::connect(m_pPanel.get(), &CPTZControlWnd::SignalCallPreset,
                     [&called](int preset) { called.push_back(preset); });
    QObject::connect(m_pPanel.get(), &CPTZControlWnd::SignalSetPreset, [&set](int preset) { set.push_back(preset); });
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QComboBox*>("m_pPresetComboBox")->setCurrentIndex(255); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    EXPECT_FALSE(m_pPanel->CallPreset(4));
    Button("m_pBtnPresetEdit").click();

    EXPECT_THAT(called, ElementsAre(3));
    EXPECT_THAT(set, ElementsAre(255));
    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("Add Preset"));
    EXPECT_THAT(Sent("Preset"), IsEmpty());
}

TEST_F(PTZPresetTest, AFisheyePresetOfAListedNumberReplacesItsRecordWithoutANewRow)
{
    CPTZCamera& fisheye = FisheyeCamera();
    m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, false, true, false);
    Bind(fisheye);
    ASSERT_EQ(Presets().rowCount(), 0);
    Pendra::FishEyePresetInfo preset;
    preset.iPresetNo = 4;
    m_pPanel->AddPTZPreset(preset);
    preset.fZoom = 2.0f;
    m_pPanel->AddPTZPreset(preset);

    ASSERT_EQ(Presets().rowCount(), 1);
    EXPECT_EQ(Cell(Presets(), 0, 0), "05");
    EXPECT_EQ(PresetName(0), "Preset 5");
    EXPECT_EQ(m_pPanel->GetPresetIndexByPresetNum(4), 0);
    EXPECT_EQ(m_pPanel->GetPresetIndexByPresetNum(5), -1);

    PendraSim::SetPTZFailure("AddPreset", 7);
    preset.iPresetNo = 5;
    m_pPanel->AddPTZPreset(preset);
    EXPECT_EQ(Presets().rowCount(), 1);
    EXPECT_THAT(NoticesOf(VistrelSim::NoticeKind::Notice), ElementsAre("Preset6 Saving failed."));
}

TEST_F(PTZPresetTest, TheNameDialogOpensBesideThePanelOnTheSideWithRoom)
{
    Bind(Dome());
    QWidget window;
    window.resize(120, 90);
    // The panel's own dialog is a window with the panel as parent, placed before it is first shown.
    CInputPresetInfoDlg dialog(m_pPanel.get(), false);
    for (QWidget* placed : {&window, static_cast<QWidget*>(&dialog)})
    {
        for (const int x : {10, 700})
        {
            m_pPanel->move(x, 40);
            m_pPanel->resize(215, 390);
            // Wherever the window stood before, it ends beside the panel.
            placed->move(30, 20);
            m_pPanel->MoveWndAtSuitedPos(m_pPanel.get(), placed);
            const int expected = x == 10 ? x + 215 + 2 : x - 2 - placed->width();
            EXPECT_EQ(placed->pos(), QPoint(expected, 40))
                << (placed == &dialog ? "dialog" : "window") << ", panel at " << x;
        }
    }
}
} // namespace
} // namespace tessel::test
