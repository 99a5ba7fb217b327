// The intrusion and line crossing pages against the simulated dome, read through the call journal: the channel
// groups each load reads and each save writes, the region ID of a rule kept per region, the records to widgets
// and back, the line direction, the device copy, a refused group, and the lock the device already holds.

#include "tests/ui/EventManagement/IPGroupsSite.h"
#include "tests/ui/EventManagement/RulePageSiteTest.h"

#include "tests/support/Wait.h"
#include "ui/EventManagement/IntrusionEventConfig.h"

#include <DaxoSDK/DaxoVcaRuleRecords.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTreeView>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Rule = CRuleEventConfig::Rule;

// A group given this status fails its requests until the status is set back to 0.
constexpr unsigned int kRefused = 23;

// One flag serves both rules, so a test switches intrusion and line crossing together between one
// record per channel and one per region.
std::string Entry(bool perRegion)
{
    const std::string flag = perRegion ? "true" : "false";
    return R"({"events": {
        "intrusion": {"support": true, "sensitivity": [1, 100], "duration": [0, 10], "rate": [0, 100],
                      "segments": 8, "linkage": true, "regions": 4, "perRegion": )" +
           flag + R"(},
        "lineCrossing": {"support": true, "sensitivity": [1, 100], "segments": 8, "linkage": true, "regions": 4,
                         "perRegion": )" +
           flag + R"(, "drawMode": "vectorMode"}},
        "ptz": {"lock": true, "ruleWords": ["fieldDetection", "traversingVirtualPlane"]}})";
}

template <class Record> Record Empty()
{
    return EmptyGroupRecord<Record>();
}

template <class Record> std::vector<unsigned char> Bytes(const Record& record)
{
    return RecordBytes(record);
}

// The groups of the channel-group requests of one command, in order.
std::vector<unsigned int> GroupRequests(const char* call, unsigned int command)
{
    std::vector<unsigned int> groups;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name != call)
        {
            continue;
        }
        unsigned int login = 0;
        unsigned int cmd = 0;
        int channel = 0;
        unsigned int group = 0;
        // All four numbers must parse, so entries of another shape are passed over. With command
        // 3362, "7, 3362, 1, 2" adds group 2.
        if (std::sscanf(entry.args.c_str(), "%u, %u, %d, %u", &login, &cmd, &channel, &group) == 4 && cmd == command)
        {
            groups.push_back(group);
        }
    }
    return groups;
}
// The choice the copy dialog leaves: the targets and the Enable, Arm Schedule and Arm Regions items.
class CCopyingIntrusion : public CIntrusionEventConfig
{
public:
    using CIntrusionEventConfig::CIntrusionEventConfig;
    // Sets the state directly instead of going through the dialog; the copy itself is carried out
    // by the next OnBtnSave.
    void ChooseDeviceCopy(unsigned int target)
    {
        m_vecCopyCameraIDs = {target};
        m_bCopyItems[0] = m_bCopyItems[1] = m_bCopyItems[2] = true;
    }
};
} // namespace

// Stores and reads records on the dome's Square channel, so the tests need to name just the
// command and group.
class GroupRuleEventConfigSiteTest : public CRulePageSiteTest
{
protected:
    void KeepGroup(unsigned int command, unsigned int group, const std::vector<unsigned char>& bytes)
    {
        ASSERT_TRUE(DaxoSim::SetGroupConfig(kDome, kPort, command, ChannelOf(kSquare), group, bytes));
    }
    // ID 0 is the channel's own record and a higher ID that of one region. Nothing kept gives an
    // empty vector.
    std::vector<unsigned char> KeptGroup(unsigned int command, unsigned int group, unsigned int id = 0)
    {
        return DaxoSim::RegionGroupConfig(kDome, kPort, command, ChannelOf(kSquare), group, id)
            .value_or(std::vector<unsigned char>());
    }
};

// The groups follow the dome's two local outputs and the record's maximum output and recording channel.
TEST_F(GroupRuleEventConfigSiteTest, EachLoadReadsTheGroupsTheRecordCountsAndTheSaveWritesThemAll)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    // A group holds 64 entries. The outputs beyond the local ones and the recording channels are
    // counted apart, and the larger count wins, with group 0 as the minimum: 98 outputs need two
    // groups and 129 channels three, so three are read. 34 outputs leave 32, which fit in one, and
    // 64 channels fill exactly one.
    struct Case
    {
        std::uint32_t maxOutputs;
        std::uint32_t maxRecords;
        std::vector<unsigned int> groups;
    };
    // 2 local outputs: 98 gives 96 beyond them, two output groups; 129 recording channels, three groups.
    const Case cases[] = {{98, 129, {0, 1, 2}}, {34, 0, {0}}, {98, 0, {0, 1}}, {0, 64, {0}}};
    for (const Rule rule : {Rule::Intrusion, Rule::Traverse})
    {
        // The matching write command is the next number, hence read + 1 at the save.
        const unsigned int read = rule == Rule::Intrusion ? 3362 : 3360;
        for (const Case& each : cases)
        {
            SCOPED_TRACE(std::to_string(read) + " " + std::to_string(each.maxOutputs) + " " +
                         std::to_string(each.maxRecords));
            if (rule == Rule::Intrusion)
            {
                auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
                record.dwMaxRelAlarmOutChanNum = each.maxOutputs;
                record.dwMaxRecordChanNum = each.maxRecords;
                // The maxima are stored in group 0 alone, so the page must learn from that group
                // how many more to read.
                KeepGroup(read, 0, Bytes(record));
            }
            else
            {
                auto record = Empty<tagDAXO_VCA_PLANE_RECORD>();
                record.dwMaxRelAlarmOutChanNum = each.maxOutputs;
                record.dwMaxRecordChanNum = each.maxRecords;
                KeepGroup(read, 0, Bytes(record));
            }
            // A new page for each case keeps the group count of the previous one from carrying
            // over.
            auto page = MakePage(rule);
            // Cleared after the page is built, so the list holds the requests of the load alone.
            Journal::Clear();
            ASSERT_TRUE(page->Load(CameraID(kSquare)));
            EXPECT_EQ(GroupRequests("DAXO_GetDeviceConfig:condition", read), each.groups);
            (rule == Rule::Intrusion ? m_ui.m_pcheckBox_Intrusion : m_ui.m_pcheckBox_TPlane)->setChecked(true);
            // Ticking the box is the edit that gives the save something to write.
            ASSERT_TRUE(page->IsChanged());
            // Without this second clearing, and the reset of the notices, the save could not be
            // told apart from what came before it.
            Journal::Clear();
            OxelGUIToolkitSim::Reset();
            page->OnBtnSave();
            EXPECT_EQ(GroupRequests("DAXO_SetDeviceConfig:condition", read + 1), each.groups);
            EXPECT_THAT(Notices(), ElementsAre("Save successful."));
            EXPECT_FALSE(page->IsChanged());
        }
    }
}

TEST_F(GroupRuleEventConfigSiteTest, IntrusionShowsTheRegionsValuesAndWritesThemBackWithTheRestKept)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    record.byEnable = 1;
    // Set from the start, so the end of the test can show that switching the rule off leaves this
    // bit in place.
    record.dwHandleType = 0x04;
    record.struRegion[0].struRegion.dwPointNum = 4;
    record.struRegion[0].bySensitivity = 40;
    record.struRegion[0].wDuration = 3;
    record.struRegion[0].byRate = 20;
    // The second region differs from the first in all three values, so a page that kept showing
    // the first would be noticed.
    record.struRegion[1].bySensitivity = 70;
    record.struRegion[1].wDuration = 8;
    record.struRegion[1].byRate = 60;
    record.struRegion[0].byRes[2] = 0x5A; // a byte no page sets
    // A second marker outside the regions: the save has to start from the record it read, not from
    // a fresh one.
    record.byRes[7] = 0xA5;
    KeepGroup(3362, 0, Bytes(record));
    auto page = MakePage(Rule::Intrusion);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_TRUE(m_ui.m_pcheckBox_Intrusion->isChecked());
    // Four entries, as many as the capability's "regions" gives.
    EXPECT_EQ(m_ui.m_pcomboBox_InRegionID->count(), 4);
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 40);
    EXPECT_EQ(m_ui.m_plineEditIntrusionDur->text(), QStringLiteral("3"));
    EXPECT_EQ(m_ui.m_plineEditRPercent->text(), QStringLiteral("20"));
    EXPECT_EQ(m_ui.m_plineEditIntrusionDur->toolTip(), QStringLiteral("0-10"));
    EXPECT_EQ(m_ui.m_plineEditRPercent->toolTip(), QStringLiteral("0-100"));
    // Filling the widgets from the record must not count as an edit.
    EXPECT_FALSE(page->IsChanged());

    m_ui.m_pcomboBox_InRegionID->setCurrentIndex(1);
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 70);
    EXPECT_EQ(m_ui.m_plineEditIntrusionDur->text(), QStringLiteral("8"));
    EXPECT_EQ(m_ui.m_plineEditRPercent->text(), QStringLiteral("60"));
    m_ui.m_pSlider_Intrusion_Sensitivity->setValue(90);
    // In Qt, setText does not report that editing has finished, so the signal is emitted by hand
    // as it would come from a user. The static_cast is unchecked and relies on the form using
    // CLineEdit for this field.
    auto* duration = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_plineEditIntrusionDur);
    duration->setText(QStringLiteral("9"));
    emit duration->SignalEditingFinished(QStringLiteral("9"));
    auto* rate = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_plineEditRPercent);
    rate->setText(QStringLiteral("75"));
    emit rate->SignalEditingFinished(QStringLiteral("75"));
    ASSERT_TRUE(page->IsChanged());
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    // The save goes out under 3363, but the simulator keeps the result under the read command,
    // 3362.
    const auto saved = FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0));
    EXPECT_EQ(saved.struRegion[1].bySensitivity, 90);
    EXPECT_EQ(saved.struRegion[1].wDuration, 9);
    EXPECT_EQ(saved.struRegion[1].byRate, 75);
    // The edits were made with the second region chosen, so the first must still hold what was
    // stored.
    EXPECT_EQ(saved.struRegion[0].bySensitivity, 40);
    EXPECT_EQ(saved.struRegion[0].byRes[2], 0x5A);
    EXPECT_EQ(saved.byRes[7], 0xA5);
    EXPECT_EQ(saved.byEnable, 1);

    // Unchecking clears enable and keeps the notify bit.
    m_ui.m_pcheckBox_Intrusion->setChecked(false);
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    const auto disabled = FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0));
    EXPECT_EQ(disabled.byEnable, 0);
    EXPECT_EQ(disabled.dwHandleType & 0x04, 0x04u);
}

TEST_F(GroupRuleEventConfigSiteTest, TheDirectionFollowsTheChosenLineAndIsSaved)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto record = Empty<tagDAXO_VCA_PLANE_RECORD>();
    record.struLine[0].struStart = {0.1f, 0.5f};
    record.struLine[0].struEnd = {0.9f, 0.5f};
    record.struLine[1].dwCrossDirection = 2;
    KeepGroup(3360, 0, Bytes(record));
    auto page = MakePage(Rule::Traverse);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QComboBox* direction = m_ui.m_pcomboBoxTPDirection;
    ASSERT_EQ(direction->count(), 3);
    EXPECT_EQ(direction->itemText(0), QStringLiteral("A<->B"));
    EXPECT_EQ(direction->itemText(1), QStringLiteral("A->B"));
    EXPECT_EQ(direction->itemText(2), QStringLiteral("B->A"));
    // The item's data is compared, not its position, because the data is the value stored in
    // dwCrossDirection.
    EXPECT_EQ(direction->currentData().toInt(), 0);
    m_ui.m_pcomboBoxTPlaneLID->setCurrentIndex(1);
    EXPECT_EQ(direction->currentData().toInt(), 2);
    m_ui.m_pcomboBoxTPlaneLID->setCurrentIndex(0);
    direction->setCurrentIndex(1);
    ASSERT_TRUE(page->IsChanged());
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    const auto saved = FromBytes<tagDAXO_VCA_PLANE_RECORD>(KeptGroup(3360, 0));
    EXPECT_EQ(saved.struLine[0].dwCrossDirection, 1u);
    EXPECT_EQ(saved.struLine[1].dwCrossDirection, 2u);
    // The end points were never edited, so the save must return them as they were read.
    EXPECT_FLOAT_EQ(saved.struLine[0].struStart.fX, 0.1f);
    EXPECT_FLOAT_EQ(saved.struLine[0].struEnd.fX, 0.9f);
    // A second load takes the direction from the device again, which shows that it was not merely
    // left in the widget.
    page->Load(CameraID(kSquare));
    EXPECT_EQ(direction->currentData().toInt(), 1);
}

// A rule kept per region is read under ID 1, each chosen region again under its own ID, and written under the
// chosen region's ID.
TEST_F(GroupRuleEventConfigSiteTest, ARuleKeptPerRegionIsReadAndWrittenUnderTheChosenRegionsID)
{
    ASSERT_TRUE(SetDomeEntry(Entry(true)));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    // Both regions hold 30 in the channel's record. The third region showing another value later
    // can then only come from a separate read under its own ID.
    record.struRegion[0].bySensitivity = 30;
    record.struRegion[2].bySensitivity = 30;
    KeepGroup(3362, 0, Bytes(record));
    auto page = MakePage(Rule::Intrusion);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    // isHidden tells whether the button itself was hidden; isVisible would also depend on its
    // parents being shown.
    EXPECT_FALSE(m_ui.m_pBtnPTZ_Region->isHidden());
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 30);
    EXPECT_FALSE(page->IsChanged());
    // Region 3 as the dome keeps it under ID 3 (its built record).
    m_ui.m_pcomboBox_InRegionID->setCurrentIndex(2);
    // 50 and not 30: the value comes from the record under ID 3, not from the one read under ID 1
    // at the load.
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 50);
    // Reading another region's record replaces the values on show, and this too must not count as
    // an edit.
    EXPECT_FALSE(page->IsChanged());
    m_ui.m_pSlider_Intrusion_Sensitivity->setValue(55);
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    // IDs count from 1 and the array from 0, so region 3 is struRegion[2]. The record under ID 1
    // has the same slot, and its 30 must survive the save.
    EXPECT_EQ(FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0, 3)).struRegion[2].bySensitivity, 55);
    EXPECT_EQ(FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0, 1)).struRegion[2].bySensitivity, 30);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    m_ui.m_pcomboBox_InRegionID->setCurrentIndex(2);
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 55);

    // Without the flag the ID is 0: the channel's own record.
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    // The page has to be loaded again to work by the changed capability.
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    m_ui.m_pcomboBox_InRegionID->setCurrentIndex(2);
    // This is the 30 stored at the start: the saves under ID 3 went to another record and left the
    // channel's own alone.
    EXPECT_EQ(m_ui.m_pSlider_Intrusion_Sensitivity->value(), 30);
    m_ui.m_pSlider_Intrusion_Sensitivity->setValue(65);
    page->OnBtnSave();
    EXPECT_EQ(FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0)).struRegion[2].bySensitivity, 65);
}

TEST_F(GroupRuleEventConfigSiteTest, ARefusedGroupReadLeavesThePageDisabledAndARefusedWriteNamesTheCamera)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    // 129 recording channels make three groups, so group 1 can be refused with one group before it
    // and one after.
    record.dwMaxRecordChanNum = 129;
    KeepGroup(3362, 0, Bytes(record));
    const int ch = ChannelOf(kSquare);
    ASSERT_TRUE(DaxoSim::SetGroupStatus(kDome, kPort, 3362, ch, 1, kRefused));
    auto page = MakePage(Rule::Intrusion);
    Journal::Clear();
    OxelGUIToolkitSim::Reset();
    // The library's error text is shown.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // One refused group fails the whole load, although group 0 was readable.
    EXPECT_FALSE(page->Load(CameraID(kSquare)));
    EXPECT_FALSE(m_ui.m_pcheckBox_Intrusion->isEnabled());
    // Saving after a failed load must write nothing, or a half-read record could replace the one
    // on the device.
    page->OnBtnSave();
    EXPECT_TRUE(GroupRequests("DAXO_SetDeviceConfig:condition", 3363).empty());
    // The read works again from here on, so that the second half tests the write alone.
    ASSERT_TRUE(DaxoSim::SetGroupStatus(kDome, kPort, 3362, ch, 1, 0));

    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    m_ui.m_pcheckBox_Intrusion->setChecked(true);
    ASSERT_TRUE(DaxoSim::SetGroupStatus(kDome, kPort, 3363, ch, 1, kRefused));
    Journal::Clear();
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    // The save stops at the refused group: 0 is written, 1 is tried and 2 is never requested.
    EXPECT_EQ(GroupRequests("DAXO_SetDeviceConfig:condition", 3363), (std::vector<unsigned int>{0, 1}));
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices().front(), "Intrusion Event Configuration Save failed! Error item:\nSquare_Square Dome");
    // A failed save leaves the page changed, so the edit is not lost and can be saved again.
    EXPECT_TRUE(page->IsChanged());
    ASSERT_TRUE(DaxoSim::SetGroupStatus(kDome, kPort, 3363, ch, 1, 0));
}

// Intrusion and line crossing read the lock first: a lock the device holds is left alone.
TEST_F(GroupRuleEventConfigSiteTest, TheLockIsReadFirstAndALockTheDeviceHoldsIsNotWrittenAgain)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    // The lock counts down from 30, the number the button shows below.
    DaxoSim::SetPtzLockTiming(30, 0);
    const int login = LoginOf(kSquare);
    const int ch = ChannelOf(kSquare);
    // Counts the writes of the lock command in the journal as it stands at the call, so clearing
    // the journal starts a new count.
    auto lockWrites = []
    {
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            writes += entry.name == "DAXO_SetDVRConfig" && entry.args.find(", 3288, ") != std::string::npos ? 1 : 0;
        }
        return writes;
    };
    std::vector<unsigned char> held(128, 0);
    // This byte makes the lock read as held; the all-zero record stored further down makes it read
    // as free.
    held[4] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 3287, ch, held));
    {
        // The inner scope ends this page before the next one is built over the same form.
        auto heldPage = MakePage(Rule::Intrusion);
        Journal::Clear();
        ASSERT_TRUE(heldPage->Load(CameraID(kSquare)));
        EXPECT_EQ(lockWrites(), 0);
        // The lock button is there even though the page wrote no lock itself.
        EXPECT_FALSE(m_ui.m_pBtnLockPtz_region->isHidden());
    }
    // Released by the other client: the page locks it.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 3287, ch, std::vector<unsigned char>(128, 0)));
    {
        auto page = MakePage(Rule::Traverse);
        Journal::Clear();
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        // With the lock free, the load writes it exactly once.
        EXPECT_EQ(lockWrites(), 1);
        EXPECT_TRUE(DaxoSim::PtzLocked(login, ch));
        QPushButton* lock = m_ui.m_pBtnLockPtz_plane;
        EXPECT_FALSE(lock->isHidden());
        // The button's text follows the lock with a delay, so each state is waited for, not read
        // at once.
        ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
        DaxoSim::StepPtzLocks(1);
        ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(29)"); }));
        // One step has already gone by, so 29 more bring the count from 29 to 0 and the button
        // back to "Lock".
        DaxoSim::StepPtzLocks(29);
        ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Lock"); }));
    }
}

TEST_F(GroupRuleEventConfigSiteTest, TheDeviceCopyPatchesEnableScheduleAndRegionsIntoTheTargetsGroupZero)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    record.struRegion[0].bySensitivity = 44;
    // A mark in the schedule, to be found again in the target's record after the copy.
    record.struAlarmSched[2] = 24;
    KeepGroup(3362, 0, Bytes(record));
    // The page is built directly here, not through MakePage, so its place in the stacked form is
    // chosen by hand first.
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(8);
    auto page = std::make_unique<CCopyingIntrusion>(m_ui, &m_frame);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    m_ui.m_pcheckBox_Intrusion->setChecked(true);
    // The office camera as the target: its built record is read, patched and written back.
    OxelGUIToolkitSim::Reset();
    page->ChooseDeviceCopy(CameraID(kOffice));
    Journal::Clear();
    // One save does both: it writes the dome's own record and carries the choice over to the
    // target.
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    // The one read during the save is of the target's group 0; the source's values come from the
    // page.
    EXPECT_EQ(GroupRequests("DAXO_GetDeviceConfig:condition", 3362).size(), 1u);
    const auto copied = FromBytes<tagDAXO_VCA_FIELD_RECORD>(
        DaxoSim::GroupConfig("192.0.2.21", kPort, 3362, ChannelOf(kOffice), 0).value_or(std::vector<unsigned char>()));
    EXPECT_EQ(copied.byEnable, 1);
    EXPECT_EQ(copied.dwHandleType & 0x04, 0x04u);
    // 44 was never edited on the page, so it must have come across with the regions from the
    // loaded record.
    EXPECT_EQ(copied.struRegion[0].bySensitivity, 44);
    EXPECT_EQ(copied.struAlarmSched[2], 24);
    // The target's own linkage stays.
    EXPECT_EQ(copied.dwRelAlarmOut[0], 1u);
}

TEST_F(GroupRuleEventConfigSiteTest, ARefusedIPGroupKeepsItsPlaceSoTheLaterGroupsKeepTheirChannelNumbers)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    // 34 outputs, less the two local ones, fit in one group, while 192 recording channels fill
    // three. The recording channels alone decide the count here.
    record.dwMaxRelAlarmOutChanNum = 34;
    record.dwMaxRecordChanNum = 192;
    for (unsigned int group = 0; group < 3; ++group)
    {
        // All three groups start with no linked channels, so a link found after the save was put
        // there by it.
        KeepGroup(3362, group, Bytes(record));
    }
    ASSERT_NO_FATAL_FAILURE(SaveTheThirdIPGroupsCamera(Rule::Intrusion, m_ui.m_pTableWidget_Intrusion_Record,
                                                       m_ui.m_pTableWidget_Intrusion_Alarmout));
    for (unsigned int group : {0u, 1u})
    {
        // A link in one of these groups would mean that the camera was placed by the wrong channel
        // number.
        EXPECT_EQ(FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, group)).dwRelRecordChanNum, 0u) << group;
    }
    const auto third = FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 2));
    ASSERT_EQ(third.dwRelRecordChanNum, 1u);
    // Two groups of 64 lie before the third, so its first channel is 128 past the first IP
    // channel. If the refused group were dropped from the list, the later ones would move up and
    // this camera would get an offset of 64, in group 1.
    EXPECT_EQ(third.dwRelRecordChan[0], IPGroups::kFirstIPChannel + 128);
}
} // namespace tessel::test

namespace tessel::test
{
namespace
{
std::vector<QString> ToolTips()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// The edit the tree of the copy dialog filters through, below the dialog's own filter on the loaded camera.
const QAbstractItemModel* CopyTreeSource(QDialog& dialog)
{
    // The tree is found by its object name. A missing tree, or a model that is not a filter, gives
    // null, which the caller must expect.
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"));
    const auto* own = tree != nullptr ? qobject_cast<const QSortFilterProxyModel*>(tree->model()) : nullptr;
    return own != nullptr ? own->sourceModel() : nullptr;
}
} // namespace

// Intrusion asks for an empty duration first, then for an empty rate, with the edit's range; nothing is written.
TEST_F(GroupRuleEventConfigSiteTest, AnEmptyDurationOrRateStopsTheIntrusionSaveWithTheEditsRange)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    auto page = MakePage(Rule::Intrusion);
    m_frame.show();
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    m_ui.m_pcheckBox_Intrusion->setChecked(true);
    struct Case
    {
        const char* duration;
        const char* rate;
        QString tip;
    };
    // With both edits empty, only the duration's range is shown, which proves the order. The third
    // case has a valid duration, so the check gets as far as the rate.
    const Case cases[] = {
        {"", "", QStringLiteral("0-10")}, {"", "30", QStringLiteral("0-10")}, {"4", "", QStringLiteral("0-100")}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.duration) + "/" + each.rate);
        m_ui.m_plineEditIntrusionDur->setText(QString::fromLatin1(each.duration));
        m_ui.m_plineEditRPercent->setText(QString::fromLatin1(each.rate));
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        page->OnBtnSave();
        // Exactly one tip: the check stops at the first empty edit.
        EXPECT_THAT(ToolTips(), ElementsAre(each.tip));
        EXPECT_TRUE(Notices().empty());
        EXPECT_TRUE(GroupRequests("DAXO_SetDeviceConfig:condition", 3363).empty());
    }
    // With both edits filled the same page saves, so nothing but the empty edits had stopped it.
    m_ui.m_plineEditIntrusionDur->setText(QStringLiteral("4"));
    m_ui.m_plineEditRPercent->setText(QStringLiteral("30"));
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_TRUE(ToolTips().empty());
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
}

// The save takes what the duration and rate edits show, also when their editing has not finished, and the
// dual-VCA box by the capability, also while the page is not on screen; a load without camera empties them.
TEST_F(GroupRuleEventConfigSiteTest, IntrusionCollectsTheShownDurationRateAndDualVcaChoice)
{
    // This test has its own capability because the shared one does not offer dual VCA.
    ASSERT_TRUE(SetDomeEntry(R"({"events": {
        "intrusion": {"support": true, "sensitivity": [1, 100], "duration": [0, 10], "rate": [0, 100],
                      "segments": 8, "linkage": true, "regions": 4, "dualVCA": true}}})"));
    auto record = Empty<tagDAXO_VCA_FIELD_RECORD>();
    record.byEnable = 1;
    record.dwHandleType = 0x04;
    record.struRegion[0].bySensitivity = 40;
    record.struRegion[0].wDuration = 3;
    record.struRegion[0].byRate = 20;
    KeepGroup(3362, 0, Bytes(record));
    auto page = MakePage(Rule::Intrusion);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    ASSERT_FALSE(page->IsChanged());
    // No finishing signal is emitted here, unlike in the test of the region values, so the save
    // has to take 6 and 33 from the edits themselves.
    m_ui.m_plineEditIntrusionDur->setText(QStringLiteral("6"));
    m_ui.m_plineEditRPercent->setText(QStringLiteral("33"));
    m_ui.m_pCheckBox_DualVCA_Instrusion->setChecked(true);
    ASSERT_TRUE(page->IsChanged());
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    const auto saved = FromBytes<tagDAXO_VCA_FIELD_RECORD>(KeptGroup(3362, 0));
    EXPECT_EQ(saved.struRegion[0].wDuration, 6);
    EXPECT_EQ(saved.struRegion[0].byRate, 33);
    EXPECT_EQ(saved.byDualVCA, 1);
    EXPECT_FALSE(page->IsChanged());

    // A load that finds no camera empties the rate with the other edits.
    EXPECT_FALSE(page->Load(static_cast<unsigned int>(-1)));
    EXPECT_TRUE(m_ui.m_plineEditIntrusionDur->text().isEmpty());
    EXPECT_TRUE(m_ui.m_plineEditRPercent->text().isEmpty());
}

// Intrusion and line crossing offer only the maker's cameras as copy targets; the standard rules every camera.
TEST_F(GroupRuleEventConfigSiteTest, TheCopyTreeOfTheChannelGroupRulesLeavesOtherMakersCamerasOut)
{
    ASSERT_TRUE(SetDomeEntry(Entry(false)));
    for (const Rule rule : {Rule::Intrusion, Rule::Traverse, Rule::Loitering})
    {
        SCOPED_TRACE(int(rule));
        auto page = MakePage(rule);
        if (rule == Rule::Loitering)
        {
            // The loitering entry replaces the shared one. Loitering comes last in the loop, so
            // the other two rules have already run with theirs.
            ASSERT_TRUE(SetDomeEntry(R"({"rules": {"loitering": {"value": [1, 100], "timeThreshold": [1, 600],
                                        "regions": 1}}})"));
        }
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        OxelGUIToolkitSim::Reset();
        bool secondary = false;
        // Stays -1 if the action does not run or finds no filter model, so a dialog that never
        // opened cannot pass the role check.
        int role = -1;
        // Action and answer are queued before OnCopyto, which opens the dialog they are meant for.
        // The captured locals are still alive then, because the dialog is over before the call
        // returns.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog& dialog)
            {
                const auto* source = qobject_cast<const QSortFilterProxyModel*>(CopyTreeSource(dialog));
                // The type of the filter is what tells the rules apart: the two channel-group
                // rules use the secondary filter and loitering does not.
                secondary = dynamic_cast<const OxelGUIToolkit::CSecondarySortFilterModel*>(source) != nullptr;
                role = source != nullptr ? source->filterRole() : -1;
            });
        // Cancelling closes the dialog without choosing any copy target.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        page->OnCopyto();
        // The queued answer must have been used up, which shows that the dialog did open.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
        EXPECT_EQ(secondary, rule != Rule::Loitering);
        EXPECT_EQ(role, rule != Rule::Loitering ? 670 : 719);
    }
}
} // namespace tessel::test
