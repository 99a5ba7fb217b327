// The edit-function dialog: its boxes pre-ticked from the control panel manager, the switches it writes by their
// rules and in their order and reads back through the module queries, what it writes for no change, cancel and
// close, the boxes each language hides, and the control panel laid out again before the dialog has closed.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "ui/ControlPanel/EditFunctionWidget.h"
#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/ControlPanel/PanelItemLabel.h"

#include <Journal/Journal.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Config_ = Vistrel::CClientConfigManager;
using Query = bool (Config_::*)(bool&) const;

enum class Rule
{
    Changed,
    Always,
};

struct Box
{
    const char* objectName;
    const char* frameID; // the module whose flag pre-ticks it
    int key;
    Rule rule;
    Query query;
};

// In the order the dialog writes them.
const std::vector<Box>& Boxes()
{
    static const std::vector<Box> boxes = {
        {"m_pChkFace", "SmartPictureFace", 28, Rule::Changed, &Config_::IsFaceDetectionShow},
        {"m_pChkBehavior", "SmartPictureBehavior", 30, Rule::Changed, &Config_::IsBehaviorAnalyseShow},
        {"m_pChkVechicalPlate", "SmartPictureVehicle", 29, Rule::Changed, &Config_::IsVechicalDetectionShow},
        {"m_pChkCounting", "Counting", 26, Rule::Changed, &Config_::IsCountingShow},
        {"m_pChkHeatMap", "HeatMap", 24, Rule::Changed, &Config_::IsHeatMapShow},
        {"m_pChkPeopleCounting", "PeopleCounting", 25, Rule::Changed, &Config_::IsPeopleCountingShow},
        {"m_pChkRoadTraffic", "RoadTraffic", 27, Rule::Changed, &Config_::IsRoadTrafficShow},
        {"m_pChFaceCapture", "FaceCapture", 31, Rule::Changed, &Config_::IsFaceCaptureShow},
        {"m_pChkThermometryMap", "TemperatureMap", 34, Rule::Changed, &Config_::IsThermometryMapShow},
        {"m_pChkMainview", "PrimaryLiveView", 35, Rule::Changed, &Config_::IsMainViewShow},
        {"m_pChkPlayback", "Playback", 36, Rule::Changed, &Config_::IsPlaybackShow},
        {"m_pChkAccessAndIntercom", "AccessControllerPlugin", 37, Rule::Changed, &Config_::IsAccessAndIntercomShow},
        {"m_pChkAccessRealtimeControl", "AccessStatusMontorPlugin", 38, Rule::Changed,
         &Config_::IsAccessRealtimeControlShow},
        {"m_pChkWorkAttendance", "AttendancePlugin", 39, Rule::Changed, &Config_::IsWorkAttendanceShow},
        {"m_pChkAlarmHost", "AlarmHostVisualPlugin", 40, Rule::Changed, &Config_::IsAlarmHostShow},
        {"m_pCheckBox_Calvor", "CalvorAppPlugin", 46, Rule::Changed, &Config_::IsCalvorNodeShow},
        {"m_pChkRealtimeAlarm", "DealAlarmPlugin", 41, Rule::Changed, &Config_::IsRealtimeAlarmShow},
        {"m_pChkAlarmEvent", "AlarmEvent", 42, Rule::Changed, &Config_::IsAlarmEventShow},
        {"m_pChkVideoWall", "TVWallPlugin", 43, Rule::Changed, &Config_::IsVideoWallShow},
        {"m_pChkEMap", "EMapPlugin", 44, Rule::Changed, &Config_::IsEMapShow},
        {"m_pChkHuman", "SmartPictureHuman", 59, Rule::Changed, &Config_::IsHumanDetectionshow},
        {"m_pChkVechicalORVIX", "SmartPictureVehicleORVIX", 60, Rule::Changed, &Config_::IsVehicleORVIXDetectionShow},
        {"m_pChkFaceContrastAlarm", "AlarmFaceContrast", 61, Rule::Always, &Config_::IsAlarmFaceContrastShow},
        {"m_pChkAlarmHumanSnap", "AlarmHumanSnap", 62, Rule::Always, &Config_::IsAlarmHumanSnapShow},
        {"m_pChkWaitInLine", "WaitInLineDetection", 64, Rule::Always, &Config_::IsWaitInLineDetectionShow},
        {"m_pChkMixedTargetAlarm", "MixedTargetDetectionAlarm", 65, Rule::Always, &Config_::IsMixedTargetDetAlarmShow},
        {"m_pChkFaceCheckIn", "FaceCheckIn", 76, Rule::Always, &Config_::IsFaceCheckInShow},
        {"m_pChkFaceHighFreAlarm", "FaceHighFrequencyAlarm", 77, Rule::Always, &Config_::IsFaceHighFrequencyAlarmShow},
    };
    return boxes;
}

std::vector<std::string> Writes()
{
    std::vector<std::string> writes;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "SaveConfigXml")
        {
            writes.push_back(entry.args);
        }
    }
    return writes;
}

// The texts of the notices shown since the case began.
QStringList NoticeTexts()
{
    QStringList texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts << notice.text;
    }
    return texts;
}

QCheckBox* BoxOf(const QWidget& dialog, const char* objectName)
{
    return dialog.findChild<QCheckBox*>(objectName);
}

class EditFunctionTest : public CControlPanelTest
{
protected:
    static Tessel::CControlPanelManager* Manager()
    {
        return OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance();
    }
    // The module is shown now: switched on and filtered, so that its flag is set.
    static void ShowModule(const Box& box)
    {
        ASSERT_TRUE(Config()->SaveConfigXml(box.key, "true", true));
        ASSERT_FALSE(Manager()->FilterOperatorView(box.frameID));
    }
    static int Run(Tessel::CEditFunctionWidget& dialog, OxelGUIToolkitSim::Answer answer)
    {
        Journal::Clear();
        OxelGUIToolkitSim::PushAnswer(answer);
        return dialog.exec();
    }
};

TEST_F(EditFunctionTest, EachBoxWritesByItsRuleInTheFixedOrderAndItsQueryReadsTheSwitchBack)
{
    // Every box takes one of the four pairs of (shown at opening, ticked at confirming).
    std::vector<bool> open;
    std::vector<bool> ticked;
    for (std::size_t index = 0; index < Boxes().size(); ++index)
    {
        open.push_back(index % 2 == 0);
        ticked.push_back((index / 2) % 2 == 0);
        if (open.back())
        {
            ShowModule(Boxes()[index]);
        }
    }
    Tessel::CEditFunctionWidget dialog;
    std::vector<std::string> expected;
    for (std::size_t index = 0; index < Boxes().size(); ++index)
    {
        const Box& box = Boxes()[index];
        QCheckBox* check = BoxOf(dialog, box.objectName);
        ASSERT_NE(check, nullptr) << box.objectName;
        EXPECT_EQ(check->isChecked(), open[index]) << box.objectName;
        EXPECT_EQ(check->iconSize(), QSize(32, 32)) << box.objectName;
        // The picture fills that size: a smaller one is drawn smaller than its neighbours'.
        EXPECT_EQ(check->icon().actualSize(QSize(32, 32)), QSize(32, 32)) << box.objectName;
        check->setChecked(ticked[index]);
        if (box.rule == Rule::Always || ticked[index] || open[index])
        {
            expected.push_back(std::to_string(box.key) + ", " + (ticked[index] ? "true" : "false"));
        }
    }
    const QSignalSpy announced(Facade(), &CPublicClientController::SignalSupportDeviceTypeUpdated);

    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_THAT(NoticeTexts(), IsEmpty());

    // A restarted client reads the same switches.
    Vistrel::CClientConfigManager restarted;
    restarted.LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
    for (std::size_t index = 0; index < Boxes().size(); ++index)
    {
        const Box& box = Boxes()[index];
        const bool written = box.rule == Rule::Always || ticked[index] || open[index];
        bool configured = !written && !open[index];
        const bool value = (restarted.*box.query)(configured);
        EXPECT_EQ(configured, written || open[index]) << box.objectName;
        EXPECT_EQ(value, written ? bool(ticked[index]) : true) << box.objectName;
    }
}

TEST_F(EditFunctionTest, NoChangeCancelAndCloseWriteNothingAndAnnounceNothing)
{
    ShowModule(Boxes()[17]); // the alarm panel
    const QSignalSpy announced(Facade(), &CPublicClientController::SignalSupportDeviceTypeUpdated);
    {
        Tessel::CEditFunctionWidget dialog;
        EXPECT_FALSE(dialog.IsChanged());
        EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
        EXPECT_THAT(Writes(), IsEmpty());
    }
    for (const auto answer : {OxelGUIToolkitSim::Answer::Cancel, OxelGUIToolkitSim::Answer::Close})
    {
        Tessel::CEditFunctionWidget dialog;
        BoxOf(dialog, "m_pChkAlarmEvent")->setChecked(false);
        EXPECT_TRUE(dialog.IsChanged());
        EXPECT_EQ(Run(dialog, answer), 0);
        EXPECT_THAT(Writes(), IsEmpty());
    }
    EXPECT_EQ(announced.count(), 0);
    bool configured = false;
    EXPECT_TRUE(Config()->IsAlarmEventShow(configured));
    EXPECT_TRUE(configured);
}

// The operator is told that the choice was not kept: the panel then shows what the configuration still holds.
TEST_F(EditFunctionTest, RefusedWritesStopNoOtherWriteAndTheChangeIsStillAnnouncedAndTheOperatorIsTold)
{
    Tessel::CEditFunctionWidget dialog;
    // Saves go to a folder that does not exist: every one is refused.
    Config()->LoadConfigXml(QString::fromStdString(PathOf("gone/Setup.xml")));
    BoxOf(dialog, "m_pChkMainview")->setChecked(true);
    const QSignalSpy announced(Facade(), &CPublicClientController::SignalSupportDeviceTypeUpdated);
    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    EXPECT_THAT(Writes(),
                ElementsAre("35, true", "61, false", "62, false", "64, false", "65, false", "76, false", "77, false"));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(NoticeTexts(), QStringList({"Save failed."}));
    EXPECT_FALSE(dialog.SetCheckStateToConfig());
}

TEST_F(EditFunctionTest, EachLanguageHidesItsBoxesAndAHiddenBoxIsStillSaved)
{
    // The live view is a module of this client: its box takes the focus.
    const CViewElementSet set({"PrimaryLiveView"});
    const auto hidden = [](const QWidget& dialog)
    {
        std::vector<std::string> names;
        for (const Box& box : Boxes())
        {
            if (BoxOf(dialog, box.objectName)->isHidden())
            {
                names.push_back(box.objectName);
            }
        }
        return names;
    };
    {
        Tessel::CEditFunctionWidget dialog;
        EXPECT_THAT(hidden(dialog), ElementsAre("m_pChFaceCapture", "m_pChkThermometryMap", "m_pChkAlarmHumanSnap",
                                                "m_pChkMixedTargetAlarm", "m_pChkFaceHighFreAlarm"));
        EXPECT_EQ(dialog.GetTitle(), "Edit Function");
        EXPECT_EQ(dialog.GetSetUpUiWidget()->objectName(), "CEditFunctionWidget");
        EXPECT_EQ(dialog.focusWidget(), BoxOf(dialog, "m_pChkMainview"));
        EXPECT_GE(dialog.width(), 560);
        EXPECT_GE(dialog.height(), 560);
    }
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, "1", true));
    ShowModule(Boxes()[15]); // the alarm-panel client
    Tessel::CEditFunctionWidget dialog;
    EXPECT_THAT(hidden(dialog), ElementsAre("m_pChkThermometryMap", "m_pCheckBox_Calvor"));
    EXPECT_TRUE(BoxOf(dialog, "m_pCheckBox_Calvor")->isChecked());
    BoxOf(dialog, "m_pChkPlayback")->setChecked(true);
    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    const std::vector<std::string> writes = Writes();
    EXPECT_NE(std::find(writes.begin(), writes.end(), "46, true"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "36, true"), writes.end());
}

TEST_F(EditFunctionTest, TheControlPanelHasLaidOutAgainBeforeTheDialogCloses)
{
    const CViewElementSet set({"EditFunction", "AlarmEvent"});
    Support({Device::ENCODE_DEVICE});
    Tessel::CPanelFrame frame;
    frame.SetControlPanelManager(Manager());
    const auto tiles = [&frame]
    {
        QStringList ids;
        const QGridLayout& layout = *frame.GetOperationLayout();
        for (int index = 0; index < layout.count(); ++index)
        {
            auto* tile = qobject_cast<Tessel::CPanelItemLabel*>(layout.itemAt(index)->widget());
            if (tile != nullptr && !tile->isHidden())
            {
                ids << tile->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString();
            }
        }
        return ids;
    };
    ASSERT_EQ(tiles(), QStringList({"EditFunction", "AlarmEvent"}));

    Tessel::CEditFunctionWidget dialog;
    ASSERT_TRUE(BoxOf(dialog, "m_pChkAlarmEvent")->isChecked());
    BoxOf(dialog, "m_pChkAlarmEvent")->setChecked(false);
    QStringList atClosing;
    QObject::connect(&dialog, &QDialog::accepted, [&] { atClosing = tiles(); });
    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    EXPECT_EQ(atClosing, QStringList({"EditFunction"}));
    EXPECT_THAT(Writes(),
                ElementsAre("42, false", "61, false", "62, false", "64, false", "65, false", "76, false", "77, false"));

    // Ticked again at the next opening, it comes back.
    Tessel::CEditFunctionWidget again;
    EXPECT_FALSE(BoxOf(again, "m_pChkAlarmEvent")->isChecked());
    BoxOf(again, "m_pChkAlarmEvent")->setChecked(true);
    EXPECT_EQ(Run(again, OxelGUIToolkitSim::Answer::Confirm), 1);
    EXPECT_EQ(tiles(), QStringList({"EditFunction", "AlarmEvent"}));
    frame.SetControlPanelManager(nullptr);
}
// A module shown only by the device kinds (no switch of its own) and left ticked while another box changes is
// switched on for good: it stays on the panel when its kinds go. A module left to its kinds and not shown stays so.
TEST_F(EditFunctionTest, AModuleShownByItsDeviceKindsAndLeftTickedStaysWhenItsKindsGo)
{
    const CViewElementSet set({"EditFunction", "AlarmEvent", "TVWallPlugin", "Counting"});
    Support({Device::ENCODE_DEVICE});
    ASSERT_FALSE(Manager()->FilterOperatorView("AlarmEvent"));
    ASSERT_TRUE(Manager()->FilterOperatorView("TVWallPlugin"));
    bool configured = true;
    Config()->IsAlarmEventShow(configured);
    ASSERT_FALSE(configured);

    Tessel::CEditFunctionWidget dialog;
    ASSERT_TRUE(BoxOf(dialog, "m_pChkAlarmEvent")->isChecked());
    ASSERT_FALSE(BoxOf(dialog, "m_pChkVideoWall")->isChecked());
    BoxOf(dialog, "m_pChkCounting")->setChecked(true);
    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    const std::vector<std::string> writes = Writes();
    EXPECT_NE(std::find(writes.begin(), writes.end(), "42, true"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "26, true"), writes.end());
    const auto videoWall = [](const std::string& write) { return write.rfind("43,", 0) == 0; };
    EXPECT_EQ(std::find_if(writes.begin(), writes.end(), videoWall), writes.end());

    Support({});
    EXPECT_FALSE(Manager()->FilterOperatorView("AlarmEvent"));
    Support({Device::DECODE_DEVICE});
    EXPECT_FALSE(Manager()->FilterOperatorView("TVWallPlugin"));
}

// A box whose module this client has no entry of is shown unavailable and cannot be ticked: ticked, it wrote its
// switch and no tile ever came. A module shown now stays on offer even without a catalogue entry.
TEST_F(EditFunctionTest, OnlyTheModulesThisClientHasCanBeTicked)
{
    const CViewElementSet set({"EditFunction", "AlarmEvent", "HeatMap", "SmartPictureFace"});
    ShowModule(Boxes()[10]); // playback, shown now
    Tessel::CEditFunctionWidget dialog;
    for (const Box& box : Boxes())
    {
        SCOPED_TRACE(box.objectName);
        const std::string frameID = box.frameID;
        const bool offered =
            frameID == "AlarmEvent" || frameID == "HeatMap" || frameID == "SmartPictureFace" || frameID == "Playback";
        QCheckBox* check = BoxOf(dialog, box.objectName);
        EXPECT_EQ(check->isEnabled(), offered);
        EXPECT_EQ(check->toolTip().isEmpty(), offered);
        if (!offered)
        {
            EXPECT_EQ(check->toolTip(), "Not available in this client.");
            EXPECT_FALSE(check->isChecked());
        }
    }
}

// Every module the client has is shown once its box is ticked and confirmed, whatever kinds of device it has.
TEST_F(EditFunctionTest, EveryModuleTickedIsShown)
{
    QStringList frameIDs{"EditFunction"};
    for (const Box& box : Boxes())
    {
        frameIDs << box.frameID;
    }
    const CViewElementSet set(frameIDs);
    Tessel::CEditFunctionWidget dialog;
    std::vector<const Box*> ticked;
    for (const Box& box : Boxes())
    {
        QCheckBox* check = BoxOf(dialog, box.objectName);
        ASSERT_TRUE(check->isEnabled()) << box.objectName;
        // The boxes a language hides are not the operator's to tick.
        if (!check->isHidden())
        {
            check->setChecked(true);
            ticked.push_back(&box);
        }
    }
    EXPECT_EQ(Run(dialog, OxelGUIToolkitSim::Answer::Confirm), 1);
    for (const Box* box : ticked)
    {
        EXPECT_FALSE(Manager()->FilterOperatorView(box->frameID)) << box->frameID;
    }
}
} // namespace
} // namespace tessel::test
