// The tamper page against the simulated devices: the cover record's enable and sensitivity field, its area
// through the play window, the output list, the copy rules, the holiday write's answers and a refused read.

#include "tests/ui/EventManagement/TamperPageSiteTest.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "tests/support/Wait.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tessel::test
{
namespace
{
using namespace DaxoHideAlarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kSaved = "Save successful.";
// On a failure the notice is this head, a line break and the name of the camera that failed, as
// the error 17 case of the holiday write spells out.
constexpr const char* kFailureHead = "Tampering Detection Event Configuration Save failed! Error item:";
// Bits of the record's handle type, joined with OR: an alarm that uploads and switches outputs
// holds 0x04 | 0x08 = 0x0C. The enable box follows this bit, not the enable field.
constexpr std::uint32_t kUpload = 0x04;
constexpr std::uint32_t kAlarmOut = 0x08;

// Gives the stored area in the order left, top, width, height, the same order WithArea takes, so
// that a whole area is compared in one expectation.
std::array<int, 4> Area(const DAXO_HIDEALARM_V40& record)
{
    return {Half(record, kLeft), Half(record, kTop), Half(record, kWidth), Half(record, kHeight)};
}

// An alarm at this state and bits over the area left, top, width, height in device units.
CoverFields WithArea(std::uint32_t enable, std::uint32_t handle, std::array<std::uint16_t, 4> area)
{
    // Fields not set here keep the defaults of CoverFields, so a case differs from an empty record
    // only in what it names.
    CoverFields fields;
    fields.dwEnable = enable;
    fields.dwHandleType = handle;
    std::copy(area.begin(), area.end(), std::begin(fields.wArea));
    return fields;
}

// Rows as "<text>" with a "+" when checked.
std::vector<std::string> Rows(const QTableWidget* table)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        // Only column 0 is read, and each row must have an item there. The check mark is compared
        // with Qt::Checked, so a partly checked cell gets no "+".
        rows.push_back(cell->text().toStdString() + (cell->data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : ""));
    }
    return rows;
}
} // namespace

// Each test stores cover records in the simulated devices, loads them through m_pTamper, works the
// widgets of m_ui, saves, and reads the stored records back. Expectations therefore cover both
// what the page shows and what reaches the device.
class TamperEventConfigSiteTest : public CTamperPageSiteTest
{
protected:
    // Loads the fixed camera and waits for its live picture, over which the area is drawn.
    void LoadOffice()
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well. Tests that never touch the area call Load directly and skip
        // the wait for the picture.
        ASSERT_TRUE(m_pTamper->Load(CameraID(kOffice)));
        ASSERT_NE(PlayWindow(), nullptr);
        ASSERT_TRUE(WaitFor([this] { return PlayWindow()->IsLiveViewWorking(); }));
    }

    // Runs the copy dialog with the named cameras and exactly the named choices ticked. Callers
    // save afterwards and only then look at the target's record.
    void CopyTo(const std::vector<std::string>& targets, const std::vector<const char*>& choices)
    {
        std::vector<unsigned int> ids;
        for (const std::string& name : targets)
        {
            ids.push_back(CameraID(name));
        }
        // The action and its answer are queued before OnCopyto opens the dialog, since the call
        // does not return until the dialog is answered. The lists are captured by value, so the
        // queued action does not depend on this function's locals.
        OxelGUIToolkitSim::PushAction(
            [ids, choices](QDialog& dialog)
            {
                auto* cameras = dialog.findChild<CCheckedEncodeGroupModel*>();
                ASSERT_NE(cameras, nullptr);
                cameras->SetCheckedCameras(ids);
                for (const char* name : {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions",
                                         "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage", "m_pCheckBoxLinkCamera"})
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    // All six boxes are set, off as well as on, so no default or earlier tick adds
                    // a choice the case did not name. Names are compared by content, because equal
                    // literals need not share an address.
                    box->setChecked(std::find_if(choices.begin(), choices.end(),
                                                 [name](const char* chosen)
                                                 { return std::strcmp(chosen, name) == 0; }) != choices.end());
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        m_pTamper->OnCopyto();
    }
};

// One field holds both the switch and the sensitivity: 0 is off, 1 to 3 is the level. The box is
// tied to the upload bit instead, so the two can disagree, and the cases cover both agreement and
// disagreement.
TEST_F(TamperEventConfigSiteTest, TheEnableBoxFollowsTheUploadBitAndASaveWritesTheFieldByItsRules)
{
    enum class Touch
    {
        None,
        Check,
        Uncheck
    };
    struct Case
    {
        const char* what;
        std::uint32_t enable;
        std::uint32_t handle;
        bool shownChecked;
        Touch touch;
        int slider;
        std::uint32_t savedEnable;
        bool savedUpload;
    };
    // A disagreement is kept until the user touches the box: enable 2 without the bit is saved as
    // 2 without the bit. Checking sets the bit and lifts 0 to 1; unchecking writes 0 but leaves
    // the bit, so that record would show as checked again.
    const Case cases[] = {
        {"enable 2 without the bit shows unchecked and stays as read", 2, 0, false, Touch::None, 2, 2, false},
        {"enable 3 with the bit shows checked at 3", 3, kUpload, true, Touch::None, 3, 3, true},
        {"checking a switched-off alarm starts at 1", 0, 0, false, Touch::Check, 1, 1, true},
        {"unchecking enable 2 with the bit writes 0 and keeps the bit", 2, kUpload, true, Touch::Uncheck, 2, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // An odd stored area reads back one unit off, so every case writes.
        const CoverFields fields = WithArea(c.enable, c.handle, {101, 51, 300, 201});
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
        ASSERT_NO_FATAL_FAILURE(LoadOffice());
        EXPECT_EQ(m_ui.m_pcheckBox_Cover->isChecked(), c.shownChecked);
        // The picture has half the device's resolution and the corners are halved, rounding down:
        // left 101 / 2 = 50, top 51 / 2 = 25, right (101 + 300) / 2 = 200, bottom (51 + 201) / 2 =
        // 126.
        EXPECT_EQ(PlayWindow()->GetCoverArea(), QRect(QPoint(50, 25), QPoint(200, 126)));
        if (c.touch != Touch::None)
        {
            m_ui.m_pcheckBox_Cover->setChecked(c.touch == Touch::Check);
        }
        EXPECT_EQ(m_ui.m_pSlider_Cover_Sensitivity->value(), c.slider);
        EXPECT_EQ(m_ui.m_pLineEdit_Cover_Sensitivity->text(), QString::number(c.slider));
        // Holds even in the cases without a touch: the rounded area already differs from the
        // stored one.
        EXPECT_TRUE(m_pTamper->IsChanged());

        // Cleared just before the save, so the notices and write commands checked below come from
        // the save and not from the setup or the load.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        m_pTamper->OnBtnSave();
        EXPECT_THAT(Notices(), ElementsAre(kSaved));
        // The order matters: the cover record goes out before the holiday segments, so a refused
        // holiday write still leaves the cover record stored.
        EXPECT_THAT(DVRWriteCommands(), ElementsAre(kPictureWrite, kHolidayWrite));
        const DAXO_HIDEALARM_V40 saved = KeptCover(kOffice);
        EXPECT_EQ(Word(saved, kEnable), c.savedEnable);
        EXPECT_EQ((Word(saved, kHandleType) & kUpload) != 0, c.savedUpload);
        // The corners doubled again: left 50 * 2 = 100, top 25 * 2 = 50, width (200 - 50) * 2 =
        // 300, height (126 - 25) * 2 = 202. Sizes are corner differences, not QRect::width(),
        // which would count one more.
        EXPECT_EQ(Area(saved), (std::array<int, 4>{100, 50, 300, 202}));
        EXPECT_FALSE(m_pTamper->IsChanged());
    }
}

TEST_F(TamperEventConfigSiteTest, TheWholeAreaFollowsTheVideoStandardAndADeletedAreaSavesZeros)
{
    enum class Action
    {
        Whole,
        Delete
    };
    struct Case
    {
        const char* what;
        std::uint8_t standard;
        Action action;
        int lines;
        std::array<int, 4> saved;
    };
    // The saved height is twice the lines of the preview: 288 * 2 = 576 and 240 * 2 = 480. The
    // width is 704 under both standards.
    const Case cases[] = {
        {"PAL, all area", 0, Action::Whole, 288, {0, 0, 704, 576}},
        {"NTSC, all area", 1, Action::Whole, 240, {0, 0, 704, 480}},
        {"deleted", 0, Action::Delete, 288, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh page reads the video output settings of its first login.
        m_pTamper.reset();
        // The old page is destroyed first. Assigning alone would build the new page while the old
        // one still used the same widgets and frame.
        m_pTamper = std::make_unique<CTamperEventConfig>(m_ui, &m_frame);
        ASSERT_NO_FATAL_FAILURE(SetVideoStandard(kOffice, c.standard));
        const CoverFields fields = WithArea(1, kUpload, {100, 100, 200, 100});
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
        ASSERT_NO_FATAL_FAILURE(LoadOffice());
        // All four numbers of this area are even, so halving and doubling lose nothing and a load
        // alone leaves the page unchanged. The click below is then the only change to save.
        EXPECT_FALSE(m_pTamper->IsChanged());
        EXPECT_EQ(m_ui.m_pPreviewWnd_Cover->height(), c.lines);
        (c.action == Action::Whole ? m_ui.m_pBtnWhole_Cover : m_ui.m_pBtnDeleteSelect_Cover)->click();
        OxelGUIToolkitSim::Reset();
        m_pTamper->OnBtnSave();
        EXPECT_THAT(Notices(), ElementsAre(kSaved));
        EXPECT_EQ(Area(KeptCover(kOffice)), c.saved);
    }
}

TEST_F(TamperEventConfigSiteTest, WithoutLiveViewTheAreaButtonsDoNothingAndTheReadAreaIsSaved)
{
    // An even area again: any change reported after a button click would come from the button and
    // not from rounding.
    const CoverFields fields = WithArea(1, kUpload, {100, 100, 200, 100});
    ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
    ASSERT_NO_FATAL_FAILURE(LoadOffice());
    m_pTamper->StopPreview();
    ASSERT_FALSE(PlayWindow()->IsLiveViewWorking());
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_ui.m_pBtnDeleteSelect_Cover),
                                    static_cast<QAbstractButton*>(m_ui.m_pBtnWhole_Cover)})
    {
        button->click();
        EXPECT_FALSE(m_pTamper->IsChanged());
    }
    // The page needs a real change for the save to write. The alarm is on, so the slider value
    // goes straight into the enable field, and the area must travel along as it was read.
    m_ui.m_pSlider_Cover_Sensitivity->setValue(3);
    OxelGUIToolkitSim::Reset();
    m_pTamper->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre(kSaved));
    EXPECT_EQ(Area(KeptCover(kOffice)), (std::array<int, 4>{100, 100, 200, 100}));
    EXPECT_EQ(Word(KeptCover(kOffice), kEnable), 3u);
}

// The count reported by the device limits how many list entries are looked at, and the list itself
// may end sooner at 0xFFFFFFFF.
TEST_F(TamperEventConfigSiteTest, TheReportedOutputCountBoundsTheScanAndANegativeOneMarksNothing)
{
    struct Case
    {
        const char* what;
        std::int32_t count;
        std::vector<std::uint32_t> list;
        std::vector<std::string> rows;
    };
    // Entries are output numbers from 0 while the rows count from 1, so {0, 2} marks A->1 and
    // A->3. With a count of 1 only the first entry is read and A->3 stays clear; in {1,
    // 0xFFFFFFFF, 3} the 3 is never reached, so A->4 stays clear.
    const Case cases[] = {
        {"0 scans every entry", 0, {0, 2}, {"A->1+", "A->2", "A->3+", "A->4"}},
        {"above 4,128 scans every entry", 5000, {0, 2}, {"A->1+", "A->2", "A->3+", "A->4"}},
        {"1 scans one entry", 1, {0, 2}, {"A->1+", "A->2", "A->3", "A->4"}},
        {"a free entry ends the list", 0, {1, 0xFFFFFFFF, 3}, {"A->1", "A->2+", "A->3", "A->4"}},
        {"a negative count marks nothing", -1, {0, 2}, {"A->1", "A->2", "A->3", "A->4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CoverFields fields;
        fields.dwEnable = 1;
        fields.dwHandleType = kUpload | kAlarmOut;
        fields.iOutputCount = c.count;
        fields.vecOutputs = c.list;
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
        ASSERT_TRUE(m_pTamper->Load(CameraID(kOffice)));
        EXPECT_EQ(Rows(m_ui.m_pTableWidget_Cover_Alarmout), c.rows);
    }
    // Checking A->4 writes the plain output number first in the list.
    m_ui.m_pTableWidget_Cover_Alarmout->SetCheckState(3, 0, true);
    // The last case left every row clear, so row 3 is the only one checked. The list becomes 3
    // followed by the end mark, one 32-bit word (4 bytes) further on, although the record read
    // before held {0, 2}.
    m_pTamper->OnBtnSave();
    const DAXO_HIDEALARM_V40 saved = KeptCover(kOffice);
    EXPECT_EQ(Word(saved, kOutputs), 3u);
    EXPECT_EQ(Word(saved, kOutputs + 4), 0xFFFFFFFFu);
    EXPECT_NE(Word(saved, kHandleType) & kAlarmOut, 0u);
}

TEST_F(TamperEventConfigSiteTest, AnAlarmDeviceListsItsOwnOutputsNumberedFromOne)
{
    // The page decides by device type where the outputs come from, so the camera's own type is
    // registered before the load.
    GantrelSim::SetAlarmDeviceTypes({static_cast<unsigned short>(CameraNamed(kOffice)->GetDeviceType())});
    CoverFields fields;
    fields.dwEnable = 1;
    fields.dwHandleType = kUpload | kAlarmOut;
    fields.vecOutputs = {0};
    ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
    ASSERT_TRUE(m_pTamper->Load(CameraID(kOffice)));
    // The fixed camera's one output ("Buzzer"), not the four local records.
    EXPECT_EQ(Rows(m_ui.m_pTableWidget_Cover_Alarmout), (std::vector<std::string>{"A->1+"}));
}

TEST_F(TamperEventConfigSiteTest, WithAHolidayPlanTheHolidaySegmentsAreShownAndSavedAsDayEight)
{
    const AbstractNorvDeviceStruct office = DeviceOf(kOffice);
    // The plan is stored under channel -1, while the holiday segments below are stored under the
    // camera's own channel.
    std::vector<unsigned char> plan(sizeof(tagDAXO_HOLIDAY_PARAM_CFG), 0);
    plan[4] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(office.strIPAddress, office.usPort, 1240, -1, plan));
    // 08:00 to 12:00 on the holiday; the week is armed all day.
    std::vector<unsigned char> holiday(sizeof(tagDAXO_HOLIDAY_HANDLE), 0);
    // Byte 4 is the start hour and byte 6 the stop hour of the first segment. The bytes after them
    // stay zero: minutes, then unused segments.
    holiday[4] = 8;
    holiday[6] = 12;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(office.strIPAddress, office.usPort, 1246, ChannelOf(kOffice), holiday));
    CoverFields fields;
    DAXO_HIDEALARM_V40 record = CoverRecord(fields);
    for (int day = 0; day < 7; ++day)
    {
        // Each day takes 32 bytes and byte 2 of a day is the first segment's stop hour, so day 6
        // is set at kSchedule + 194. The start stays 0, which gives 00:00 to 24:00.
        record.byData[kSchedule + std::size_t(day) * 32 + 2] = 24;
    }
    ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, record));
    ASSERT_NO_FATAL_FAILURE(LoadOffice());
    // The week alone would match a template; with its holiday it is the custom schedule.
    EXPECT_EQ(m_ui.m_pcomboBox_CoverSchedule->currentData().toInt(), 1000);

    // Gives the save something to write; neither schedule is edited, so both must come back as
    // they were read.
    m_ui.m_pcheckBox_Cover->setChecked(true);
    OxelGUIToolkitSim::Reset();
    m_pTamper->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre(kSaved));
    // A record that was never stored becomes an empty vector, which fails the size check below
    // before any byte is read.
    const std::vector<unsigned char> saved =
        DaxoSim::ChannelConfig(office.strIPAddress, office.usPort, 1246, ChannelOf(kOffice))
            .value_or(std::vector<unsigned char>());
    ASSERT_EQ(saved.size(), sizeof(tagDAXO_HOLIDAY_HANDLE));
    EXPECT_EQ(std::vector<unsigned char>(saved.begin() + 4, saved.begin() + 12),
              (std::vector<unsigned char>{8, 0, 12, 0, 0, 0, 0, 0}));
    // The week stays in the cover record, and the holiday goes only to its own record.
    EXPECT_EQ(KeptCover(kOffice).byData[kSchedule + 2], 24);
}

// Enable and sensitivity share one field, so copying either must decide what happens to the other
// half. These cases fix that rule for sources and targets that are on or off.
TEST_F(TamperEventConfigSiteTest, CopiedEnableAndSensitivityFollowTheirOwnRules)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> choices;
        CoverFields source;
        CoverFields target;
        std::uint32_t enable;
        std::uint32_t handle;
    };
    CoverFields off;
    CoverFields atOne;
    atOne.dwEnable = 1;
    atOne.dwHandleType = kUpload;
    CoverFields atThree;
    atThree.dwEnable = 3;
    CoverFields atTwoUpload;
    atTwoUpload.dwEnable = 2;
    atTwoUpload.dwHandleType = kUpload;
    // Enable copied from a source at 1 onto a target at 3 gives 3: the switch is copied, the level
    // stays. Onto a target at 0 there is no level to keep, so the source's 1 is taken. A source at
    // 0 writes 0 by either choice, and the target's upload bit remains.
    const Case cases[] = {
        {"sensitivity from a switched-off source switches the target off",
         {"m_pCheckBoxSensitivity"},
         off,
         atTwoUpload,
         0,
         kUpload},
        {"enable alone keeps the target's own sensitivity", {"m_pCheckBoxEnable"}, atOne, atThree, 3, kUpload},
        {"enable from a switched-off source switches the target off",
         {"m_pCheckBoxEnable"},
         off,
         atTwoUpload,
         0,
         kUpload},
        {"enable onto a switched-off target takes the source's", {"m_pCheckBoxEnable"}, atOne, off, 1, kUpload},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both records are stored anew for every case, since the save of the case before has
        // rewritten the target.
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(c.source)));
        ASSERT_NO_FATAL_FAILURE(KeepCover(kEntrance, CoverRecord(c.target)));
        ASSERT_NO_FATAL_FAILURE(LoadOffice());
        CopyTo({kEntrance}, c.choices);
        OxelGUIToolkitSim::Reset();
        m_pTamper->OnBtnSave();
        EXPECT_THAT(Notices(), ElementsAre(kSaved));
        const DAXO_HIDEALARM_V40 copied = KeptCover(kEntrance);
        EXPECT_EQ(Word(copied, kEnable), c.enable);
        EXPECT_EQ(Word(copied, kHandleType), c.handle);
    }
}

TEST_F(TamperEventConfigSiteTest, CopiedAreaAndScheduleFollowTheirChoices)
{
    struct Case
    {
        const char* what;
        const char* choice;
        bool deviceReadable;
        std::array<int, 4> area;
        std::uint8_t stopHour;
        std::uint8_t holidayStart;
    };
    // Each case also checks what must not be copied: the area alone leaves the stop hour at 0, and
    // the schedule alone leaves the area at zeros. When the device parameters cannot be read, the
    // week still arrives (24) and only the holiday is left out (0 instead of 8).
    const Case cases[] = {
        {"arm regions copy the area alone", "m_pCheckBoxArmRegions", true, {100, 60, 200, 120}, 0, 0},
        {"arm schedule copies the week and the holiday", "m_pCheckBoxArmSchedule", true, {0, 0, 0, 0}, 24, 8},
        {"a target whose device parameters fail gets no holiday", "m_pCheckBoxArmSchedule", false, {0, 0, 0, 0}, 24, 0},
    };
    const AbstractNorvDeviceStruct entrance = DeviceOf(kEntrance);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CoverFields source = WithArea(2, kUpload, {100, 60, 200, 120});
        DAXO_HIDEALARM_V40 record = CoverRecord(source);
        record.byData[kSchedule + 2] = 24;
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, record));
        const AbstractNorvDeviceStruct office = DeviceOf(kOffice);
        std::vector<unsigned char> holiday(sizeof(tagDAXO_HOLIDAY_HANDLE), 0);
        holiday[4] = 8;
        holiday[6] = 12;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(office.strIPAddress, office.usPort, 1246, ChannelOf(kOffice), holiday));
        CoverFields target;
        // Differs from the source's 2, so an alarm state copied by mistake would show.
        target.dwEnable = 3;
        ASSERT_NO_FATAL_FAILURE(KeepCover(kEntrance, CoverRecord(target)));
        // Emptied in every case. Otherwise the 8 copied by the second case would still be there in
        // the third, which expects 0.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(entrance.strIPAddress, entrance.usPort, 1246, ChannelOf(kEntrance),
                                              std::vector<unsigned char>(sizeof(tagDAXO_HOLIDAY_HANDLE), 0)));
        ASSERT_NO_FATAL_FAILURE(LoadOffice());
        CopyTo({kEntrance}, {c.choice});
        if (!c.deviceReadable)
        {
            // Set after the copy dialog and lifted right after the save, so the failure meets the
            // save alone and not the load or the next case.
            DaxoSim::FailConfig(1100, 23);
        }
        OxelGUIToolkitSim::Reset();
        m_pTamper->OnBtnSave();
        DaxoSim::SucceedConfig(1100);
        // The left-out holiday is not reported as an error, even in the third case.
        EXPECT_THAT(Notices(), ElementsAre(kSaved));
        const DAXO_HIDEALARM_V40 copied = KeptCover(kEntrance);
        EXPECT_EQ(Area(copied), c.area);
        EXPECT_EQ(copied.byData[kSchedule + 2], c.stopHour);
        EXPECT_EQ(Word(copied, kEnable), 3u) << "the target's own alarm state";
        const std::vector<unsigned char> kept =
            DaxoSim::ChannelConfig(entrance.strIPAddress, entrance.usPort, 1246, ChannelOf(kEntrance))
                .value_or(std::vector<unsigned char>());
        ASSERT_EQ(kept.size(), sizeof(tagDAXO_HOLIDAY_HANDLE));
        EXPECT_EQ(kept[4], c.holidayStart);
    }
}

TEST_F(TamperEventConfigSiteTest, AHolidayWriteAnsweredTwentyThreeCountsAsSaved)
{
    struct Case
    {
        unsigned int error;
        std::string notice;
    };
    // Error 0 means that no failure is set. Error 23 on the holiday write passes without a word,
    // while another error such as 17 names the camera in the failure notice.
    const Case cases[] = {
        {0, kSaved},
        {23, kSaved},
        {17, std::string(kFailureHead) + "\n" + kOffice},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        // Lifts the failure set by the case before, so each case starts with a write that
        // succeeds.
        DaxoSim::SucceedConfig(kHolidayWrite);
        if (c.error != 0)
        {
            DaxoSim::FailConfig(kHolidayWrite, c.error);
        }
        ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(CoverFields())));
        ASSERT_NO_FATAL_FAILURE(LoadOffice());
        EXPECT_TRUE(PlayWindow()->GetCoverArea().isNull()) << "an empty stored area shows none";
        m_ui.m_pcheckBox_Cover->setChecked(true);
        OxelGUIToolkitSim::Reset();
        m_pTamper->OnBtnSave();
        EXPECT_THAT(Notices(), ElementsAre(c.notice));
        EXPECT_EQ(Word(KeptCover(kOffice), kEnable), 1u) << "the cover record went first";
        // After a real failure the page still counts as changed, so the user can save again,
        // although the cover record is already stored.
        EXPECT_EQ(m_pTamper->IsChanged(), c.error == 17);
    }
}

TEST_F(TamperEventConfigSiteTest, ARefusedReadLeavesThePageDisabledAndNothingWritten)
{
    CoverFields fields;
    fields.dwEnable = 2;
    fields.dwHandleType = kUpload;
    ASSERT_NO_FATAL_FAILURE(KeepCover(kOffice, CoverRecord(fields)));
    // Only this camera's channel refuses the read. The stored alarm is on with its bit set, so an
    // unchecked box below shows that nothing of the record reached the page.
    DaxoSim::FailConfigChannel(kPictureRead, ChannelOf(kOffice), 23);

    // The device library's error is shown once the wait has ended.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(m_pTamper->Load(CameraID(kOffice)));
    EXPECT_FALSE(m_ui.m_pcheckBox_Cover->isEnabled());
    // A user switch updates every page: the page stays locked.
    m_pTamper->Update();
    EXPECT_FALSE(m_ui.m_pcheckBox_Cover->isEnabled());
    EXPECT_FALSE(m_ui.m_pcheckBox_Cover->isChecked());
    EXPECT_FALSE(m_pTamper->IsChanged());

    Journal::Clear();
    // Both ways into a save are tried, as each has to hold back by itself when the read was
    // refused.
    m_pTamper->OnBtnSave();
    m_pTamper->Save();
    EXPECT_THAT(DVRWriteCommands(), IsEmpty());
    DaxoSim::SucceedConfig(kPictureRead);
    EXPECT_EQ(Word(KeptCover(kOffice), kEnable), 2u);
}

// The Gate device cannot log in: neither the outputs nor the alarm-device output count of the Office device
// read before are its own.
TEST_F(TamperEventConfigSiteTest, ACameraWhoseDeviceCannotLogInShowsNoneOfThePreviousDevicesOutputs)
{
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kGate));
    // The two passes cover the two sources of the output list: the local output records of a
    // recorder and the output count of an alarm device.
    for (const bool alarmDevice : {false, true})
    {
        SCOPED_TRACE(alarmDevice ? "alarm device" : "recorder");
        if (alarmDevice)
        {
            // Both cameras' types are registered, so the second camera also takes the alarm-device
            // path and could pick up the count left by the first.
            GantrelSim::SetAlarmDeviceTypes({static_cast<unsigned short>(CameraNamed(kOffice)->GetDeviceType()),
                                             static_cast<unsigned short>(CameraNamed(kGate)->GetDeviceType())});
        }
        ASSERT_TRUE(m_pTamper->Load(CameraID(kOffice)));
        // Without rows from the first camera, the empty table expected after the second load would
        // prove nothing.
        ASSERT_GT(m_ui.m_pTableWidget_Cover_Alarmout->rowCount(), 0);
        // Unlike a refused read, a device that cannot log in does not fail the load: the page
        // opens with an empty output list and no change to save.
        EXPECT_TRUE(m_pTamper->Load(CameraID(kGate)));
        EXPECT_EQ(m_ui.m_pTableWidget_Cover_Alarmout->rowCount(), 0);
        EXPECT_FALSE(m_pTamper->IsChanged());
    }
    GantrelSim::SetAlarmDeviceTypes({});
}

} // namespace tessel::test
