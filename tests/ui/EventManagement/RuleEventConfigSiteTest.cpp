// The behaviour rule pages against the simulated dome, read through the call journal: what a load reads and a
// save writes for each rule, what a refused request leaves, the regions, the linkage bit, the capability tests,
// the rate and time-threshold boxes, and the PTZ lock driven by the simulated lock-time session.

#include "tests/ui/EventManagement/IPGroupsSite.h"
#include "tests/ui/EventManagement/RulePageSiteTest.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "playwindow/ui/PTZ/PTZControlDialog.h"
#include "tests/support/Wait.h"
#include "ui/EventManagement/BaggageEventConfig.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EntranceEventConfig.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/EventManagement/LoiteringEventConfig.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QIntValidator>
#include <QtGui/QWindow>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Rule = CRuleEventConfig::Rule;

// Error code handed to the simulator when a test wants a request refused. The IP group test also
// turns it into the library's text, so there it has to be a code that GetErrorInfoByCode has words
// for.
constexpr unsigned int kRefused = 23;
// Capability entry with three regions per rule and a value range of 1 to 100; four of the rules
// add a time-threshold range. The last character has to stay the brace that closes the whole
// object: the test of the refused first IP group cuts exactly that one character off and appends
// an "events" part.
constexpr const char* kAllRules = R"({"rules": {
    "regionEntrance": {"value": [1, 100], "regions": 3},
    "regionExiting": {"value": [1, 100], "regions": 3},
    "peopleGathering": {"value": [1, 100], "regions": 3},
    "objectRemoval": {"value": [1, 100], "timeThreshold": [5, 10], "regions": 3},
    "loitering": {"value": [1, 100], "timeThreshold": [1, 600], "regions": 3},
    "fastMoving": {"value": [1, 100], "regions": 3},
    "parking": {"value": [1, 100], "timeThreshold": [1, 600], "regions": 3},
    "unattendedBaggage": {"value": [1, 100], "timeThreshold": [5, 3600], "regions": 3}}})";

struct RuleCase
{
    Rule rule;
    // Command that reads the rule record, the first of eight in a row. Even offsets read and the
    // odd one after each writes: +0 and +1 the rule, +2 and +3 one region, +4 and +5 the linkage,
    // +6 and +7 the schedule. For 3503 the schedule is therefore read with 3509 and written with
    // 3510. Bases lie nine apart, so the blocks do not overlap.
    unsigned int base;
};
// The order matters to the test of refused reads, which picks entries 0 and 3 as the entrance and
// object removal rules. Add new rules at the end or adjust those indices.
const RuleCase kRules[] = {{Rule::Entrance, 3503}, {Rule::Exiting, 3512},   {Rule::Group, 3530},
                           {Rule::Baggage, 3566},  {Rule::Loitering, 3521}, {Rule::Rapid, 3539},
                           {Rule::Parking, 3548},  {Rule::UnBaggage, 3557}};

// Builds the text form that the expected calls are compared in, the command, the channel and, for
// region records, the region number from 1. Call(3505, 1, 2) gives "3505 1 2", while a region of 0
// is left out, as for the rule, linkage and schedule records.
std::string Call(unsigned int command, int channel, int region = 0)
{
    std::string text = std::to_string(command) + " " + std::to_string(channel);
    return region > 0 ? text + " " + std::to_string(region) : text;
}

// Linkage record that names no alarm output and no record channel. An unused list entry is
// 0xFFFFFFFF, not 0, which would stand for a real number, so the two fills have to come after the
// memset that zeroes the record. Callers then set the handle bits and list entries their case
// needs.
tagDAXO_RULE_LINKAGE EmptyLinkage()
{
    tagDAXO_RULE_LINKAGE linkage;
    std::memset(&linkage, 0, sizeof(linkage));
    linkage.dwSize = sizeof(linkage);
    std::fill(std::begin(linkage.dwRelAlarmOut), std::end(linkage.dwRelAlarmOut), 0xFFFFFFFF);
    std::fill(std::begin(linkage.dwRelRecordChan), std::end(linkage.dwRelRecordChan), 0xFFFFFFFF);
    return linkage;
}

// Maps a rule to its enable box in the shared form. There is no default case, so a compiler that
// checks enum switches can point at a new rule without a box. Callers use the result without a
// null check, which means a rule has to be listed here before a test may pass it in.
QCheckBox* EnableBox(Ui::CEventManagement& ui, Rule rule)
{
    switch (rule)
    {
    case Rule::Entrance:
        return ui.m_pcheckBox_Entrance;
    case Rule::Exiting:
        return ui.m_pcheckBox_Exiting;
    case Rule::Group:
        return ui.m_pcheckBox_Group;
    case Rule::Baggage:
        return ui.m_pcheckBox_Baggage;
    case Rule::Loitering:
        return ui.m_pcheckBox_Loitering;
    case Rule::Rapid:
        return ui.m_pcheckBox_Rapid;
    case Rule::Parking:
        return ui.m_pcheckBox_Parking;
    case Rule::UnBaggage:
        return ui.m_pcheckBox_UnBaggage;
    case Rule::Traverse:
        return ui.m_pcheckBox_TPlane;
    case Rule::Intrusion:
        return ui.m_pcheckBox_Intrusion;
    }
    return nullptr;
}
} // namespace

// The subclass adds nothing and only gives the tests a suite name of their own. The m_ members the
// tests use, such as m_ui, m_frame, m_controller and m_users, are inherited.
class RuleEventConfigSiteTest : public CRulePageSiteTest
{
};

// For each rule the save is first refused at one write after another and then let through. The
// same page object goes through all five saves, so the test also shows that a failed save can
// simply be repeated.
TEST_F(RuleEventConfigSiteTest, EachRuleReadsAndWritesItsFourRecordsInOrderAndStopsAtTheFirstFailure)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    const int ch = ChannelOf(kSquare);
    for (const RuleCase& each : kRules)
    {
        SCOPED_TRACE(each.base);
        const unsigned int x = each.base;
        auto page = MakePage(each.rule);
        // Cleared after the page is made, so that only the calls of the load itself are compared.
        Journal::Clear();
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        // The read order is rule, regions 1 to 3, schedule, linkage. The schedule (+6) comes
        // before the linkage (+4), the reverse of the order the save writes them in. The number of
        // region reads follows the capability's "regions": 3.
        EXPECT_THAT(RuleCalls("DAXO_GetSTDConfig", x),
                    ElementsAre(Call(x, ch), Call(x + 2, ch, 1), Call(x + 2, ch, 2), Call(x + 2, ch, 3),
                                Call(x + 6, ch), Call(x + 4, ch)));

        // This one edit makes the page changed. It ends up in two records: the enable byte of the
        // rule and bit 0x04 of the linkage, both checked after the save that succeeds.
        EnableBox(m_ui, each.rule)->setChecked(true);
        if (each.rule == Rule::Parking)
        {
            // Parking refuses a duration below its minimum.
            m_ui.m_plineEditParkingDur->setText(QStringLiteral("5"));
        }
        ASSERT_TRUE(page->IsChanged());
        // The load reads three regions, but the save writes one, the region selected in the combo
        // box, here region 1. The linkage goes before the schedule.
        const std::vector<std::string> writes = {Call(x + 1, ch), Call(x + 3, ch, 1), Call(x + 5, ch), Call(x + 7, ch)};
        // A refusal at each position ends the save there; the page stays changed.
        for (std::size_t refused = 0; refused < writes.size(); ++refused)
        {
            SCOPED_TRACE(refused);
            // Write commands sit at the odd offsets, so position 2 gives x + 5, the linkage write;
            // for base 3503 that is 3508.
            const unsigned int command = x + 1 + 2 * unsigned(refused);
            DaxoSim::FailConfig(command, kRefused);
            Journal::Clear();
            OxelGUIToolkitSim::Reset();
            page->OnBtnSave();
            // The refusal is lifted at once, so that the next round has a single refused command
            // and the save after the loop has none.
            DaxoSim::SucceedConfig(command);
            // The refused call itself is in the journal, hence the + 1: a refusal at position 0
            // leaves one write, at position 3 all four.
            EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", x),
                        ElementsAreArray(writes.begin(), writes.begin() + std::ptrdiff_t(refused) + 1));
            ASSERT_EQ(Notices().size(), 1u);
            EXPECT_NE(Notices().front().find("Save failed! Error item:"), std::string::npos);
            EXPECT_TRUE(page->IsChanged());
        }
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        // Earlier rounds already got some of the records through, yet this save sends all four
        // again from the start. The page does not remember which parts of a failed save had
        // arrived.
        page->OnBtnSave();
        EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", x), ElementsAreArray(writes));
        EXPECT_THAT(Notices(), ElementsAre("Save successful."));
        EXPECT_FALSE(page->IsChanged());
        // Kept takes the number of the read command, although the record got there through the
        // write command one above it: the linkage written with x + 5 is found under x + 4.
        const auto rule = FromBytes<tagDAXO_RULE_CFG>(Kept(x));
        EXPECT_EQ(rule.byEnable, 1);
        EXPECT_EQ(FromBytes<tagDAXO_RULE_LINKAGE>(Kept(x + 4)).dwHandleType & 0x04, 0x04u);
        EXPECT_EQ(FromBytes<tagDAXO_RULE_SCHEDULE>(Kept(x + 6)).dwSize, 388u);
    }
}

TEST_F(RuleEventConfigSiteTest, TheRegionPagesTitleTheirFailuresAndSaveOnlyOnTheirOwnStackedPage)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    struct Case
    {
        Rule rule;
        unsigned int base;
        // Index in the stacked widget of a page that is not the rule's own; with it current, the
        // save has to do nothing.
        int otherPage;
        const char* title;
    };
    const Case cases[] = {{Rule::Entrance, 3503, 10, "Region Entrance Detection Configuration"},
                          {Rule::Exiting, 3512, 9, "Region Exiting Detection Configuration"}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.title);
        auto page = MakePage(each.rule);
        // Taken right after the page is made, while its own stacked page is current. The test
        // needs the index again to bring that page back before the second save.
        const int own = m_ui.m_pStackedWidgetCameraEvent->currentIndex();
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        EnableBox(m_ui, each.rule)->setChecked(true);
        ASSERT_TRUE(page->IsChanged());

        // Another page shown: the save button is not this page's.
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(each.otherPage);
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        // The page holds a change at this point, so the missing writes and the missing notice can
        // only come from the check of the current stacked page.
        page->OnBtnSave();
        EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", each.base), IsEmpty());
        EXPECT_THAT(Notices(), IsEmpty());

        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(own);
        DaxoSim::FailConfig(each.base + 1, kRefused);
        OxelGUIToolkitSim::Reset();
        page->OnBtnSave();
        DaxoSim::SucceedConfig(each.base + 1);
        // The whole notice is compared: the rule's title, the failure text and, on a second line,
        // the name of the camera. The test above only looks for the middle part, because it runs
        // over rules whose titles differ.
        EXPECT_THAT(Notices(), ElementsAre(std::string(each.title) + " Save failed! Error item:\n" + kSquare));
    }
}

TEST_F(RuleEventConfigSiteTest, ARefusedReadAtAnyPositionLeavesThePageDisabledAndWritesNothing)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    const int ch = ChannelOf(kSquare);
    // Object removal reads its schedule and linkage through the library's own call.
    for (const RuleCase& each : {kRules[0], kRules[3]})
    {
        const unsigned int x = each.base;
        // The commands stand in the order the load sends them: rule, region, schedule, linkage.
        // Since a load stops at the refused read, a later command in this list means more reads in
        // the journal before it.
        for (unsigned int command : {x, x + 2, x + 6, x + 4})
        {
            SCOPED_TRACE(command);
            auto page = MakePage(each.rule);
            // Armed after the page is made and lifted straight after the load, so that the save
            // further down would meet no refusal. If it writes nothing, that is the page's own
            // decision.
            DaxoSim::FailConfig(command, kRefused);
            Journal::Clear();
            OxelGUIToolkitSim::Reset();
            // The library's error text is shown.
            OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
            EXPECT_FALSE(page->Load(CameraID(kSquare)));
            DaxoSim::SucceedConfig(command);
            const std::vector<std::string> reads = RuleCalls("DAXO_GetSTDConfig", x);
            ASSERT_FALSE(reads.empty());
            // The refused read is the last one.
            EXPECT_EQ(reads.back().rfind(std::to_string(command) + " " + std::to_string(ch), 0), 0u);
            QCheckBox* enable = EnableBox(m_ui, each.rule);
            EXPECT_FALSE(enable->isEnabled());
            // Qt lets code change a disabled box, which an operator could not do. The page still
            // must not count this as a change, because it has no records read from the device to
            // write back.
            enable->setChecked(true);
            EXPECT_FALSE(page->IsChanged());
            page->OnBtnSave();
            EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", x), IsEmpty());
        }
    }
}

TEST_F(RuleEventConfigSiteTest, RegionsAreListedOnceAndRegionsFiveToEightAreSavedButNotDrawn)
{
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"regionEntrance": {"value": [1, 100], "regions": 12}}})"));
    for (unsigned int id = 1; id <= 8; ++id)
    {
        // Every region gets its own sensitivity, 11 for region 1 up to 18 for region 8, so a value
        // on the slider tells which region is shown. The first coordinate repeats every four
        // regions: 0.1, 0.2, 0.3, 0.
        KeepRegion(3505, id, Region(4, 0.1f * float(id % 4), 0.5f, std::uint8_t(10 + id)));
    }
    auto page = MakePage(Rule::Entrance);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    page->Restore();
    QComboBox* regions = m_ui.m_pcomboBox_EnRegionID;
    // A capability of 12 regions is cut to the eight slots of the record.
    ASSERT_EQ(regions->count(), 8);
    for (int index = 0; index < 8; ++index)
    {
        EXPECT_EQ(regions->itemText(index), QString::number(index + 1));
        // The text counts regions from 1, the item data holds the slot in the record from 0.
        // Region 6 is therefore item 5 and struRegion[5], but number 6 in the region command.
        EXPECT_EQ(regions->itemData(index).toInt(), index);
    }
    EXPECT_EQ(m_ui.m_pSlider_Entrance_Sensitivity->value(), 11);

    // Item 5 is region 6, seeded with 10 + 6 = 16. Choosing a region loads its stored value into
    // the slider before anything is edited.
    regions->setCurrentIndex(5);
    EXPECT_EQ(m_ui.m_pSlider_Entrance_Sensitivity->value(), 16);
    m_ui.m_pcheckBox_Entrance->setChecked(true);
    m_ui.m_pSlider_Entrance_Sensitivity->setValue(77);
    EXPECT_EQ(m_ui.m_pLineEdit_Entrance_Sensitivity->text(), QStringLiteral("77"));
    Journal::Clear();
    page->OnBtnSave();
    // Only the selected region 6 is sent as a region record, between the rule and the linkage. The
    // other seven are not written one by one.
    EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", 3503),
                ElementsAre(Call(3504, ChannelOf(kSquare)), Call(3506, ChannelOf(kSquare), 6),
                            Call(3508, ChannelOf(kSquare)), Call(3510, ChannelOf(kSquare))));
    // The sensitivity is stored twice on the device, in the region's own record and in slot 5 of
    // the rule record. A save has to update both or the two would disagree on the next load.
    EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3505, 6)).bySensitivity, 77);
    const auto rule = FromBytes<tagDAXO_RULE_CFG>(Kept(3503));
    EXPECT_EQ(rule.struRegion[5].bySensitivity, 77);
    // Slot 6 is not drawn: its points are written back as read.
    const tagDAXO_RULE_REGION seeded = Region(4, 0.1f * float(6 % 4), 0.5f, 16);
    EXPECT_EQ(std::memcmp(rule.struRegion[5].struPos, seeded.struPos, sizeof(seeded.struPos)), 0);

    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    QVector<tagOXEL_POLYGON_EX> drawn;
    window->GetPolygonArea(drawn);
    // The drawing window gets the first four regions, although eight are listed and can be edited.
    // This is why the points of region 6 cannot have come from the window.
    ASSERT_EQ(drawn.size(), 4);
    for (int index = 0; index < 4; ++index)
    {
        EXPECT_EQ(drawn[index].dwPointNum, 4u);
        // Index 3 is region 4, whose seeded coordinate is 0.1 * (4 % 4) = 0, so the modulo has to
        // be repeated here.
        EXPECT_FLOAT_EQ(drawn[index].struPos[0].fX, 0.1f * float((index + 1) % 4));
    }
}

TEST_F(RuleEventConfigSiteTest, TheAlarmOutputBitKeepsItsListRules)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    struct Case
    {
        std::uint32_t handle;
        // First entry expected in the saved output list. 0xFFFFFFFF means an empty list and 1 is
        // the entry the device was seeded with.
        std::uint32_t savedFirst;
    };
    // Bit set, every row unchecked: an empty list and the bit kept. Bit clear: the read list written back.
    for (const Case& each : {Case{0x0C, 0xFFFFFFFF}, Case{0x04, 1}})
    {
        SCOPED_TRACE(each.handle);
        tagDAXO_RULE_LINKAGE linkage = EmptyLinkage();
        linkage.dwHandleType = each.handle;
        linkage.dwRelAlarmOut[0] = 1;
        Keep(3507, &linkage, sizeof(linkage));
        auto page = MakePage(Rule::Entrance);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        CCheckTableWidget* outputs = m_ui.m_pTableWidget_Entrance_Alarmout;
        ASSERT_EQ(outputs->rowCount(), 2);
        EXPECT_EQ(outputs->item(0, 0)->checkState() == Qt::Checked, false);
        // Output 1 in the list belongs to row 1, so the list counts from 0. Bit 0x08 decides
        // whether the list is shown at all: with 0x0C row 1 is checked, with 0x04 it stays
        // unchecked although the list still names it.
        EXPECT_EQ(outputs->item(1, 0)->checkState() == Qt::Checked, (each.handle & 0x08) != 0);
        // With 0x0C this empties the list. With 0x04 the row is unchecked already, so the table is
        // not edited and the saved list has to be the one that was read.
        outputs->item(1, 0)->setCheckState(Qt::Unchecked);
        m_ui.m_pcheckBox_Entrance->setChecked(true);
        page->OnBtnSave();
        const auto saved = FromBytes<tagDAXO_RULE_LINKAGE>(Kept(3507));
        EXPECT_EQ(saved.dwRelAlarmOut[0], each.savedFirst);
        EXPECT_EQ(saved.dwRelAlarmOut[1], 0xFFFFFFFFu);
        // The handle comes back as it was read in both cases. Clearing the last row does not clear
        // bit 0x08, and the checked enable box adds nothing, because bit 0x04 is in both seeds.
        EXPECT_EQ(saved.dwHandleType, each.handle);
    }
}

TEST_F(RuleEventConfigSiteTest, ABoxAndATickUndoneAfterAnEarlierLookAreNoChangeAndSaveAsRead)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    struct Case
    {
        Rule rule;
        std::uint8_t enable;
        std::uint32_t handle;
    };
    // Disabled, and enabled by the device without the upload bit (the box shows unchecked); the second rule also
    // stands for every page of this body that keeps its rate instead of a slider.
    const Case cases[] = {
        {Rule::Entrance, 0, 0x00}, {Rule::Entrance, 1, 0x00}, {Rule::Group, 0, 0x00}, {Rule::Group, 1, 0x00}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(int(each.rule) * 10 + each.enable);
        // Base command of the rule's block. The seeds below go under x for the rule record and x +
        // 4 for the linkage.
        const unsigned int x = each.rule == Rule::Entrance ? 3503u : 3530u;
        tagDAXO_RULE_CFG rule;
        std::memset(&rule, 0, sizeof(rule));
        rule.dwSize = sizeof(rule);
        rule.byEnable = each.enable;
        Keep(x, &rule, sizeof(rule));
        tagDAXO_RULE_LINKAGE linkage = EmptyLinkage();
        linkage.dwHandleType = each.handle;
        linkage.dwRelAlarmOut[0] = 1;
        Keep(x + 4, &linkage, sizeof(linkage));
        auto page = MakePage(each.rule);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        QCheckBox* box = EnableBox(m_ui, each.rule);
        const bool entrance = each.rule == Rule::Entrance;
        CCheckTableWidget* outputs =
            entrance ? m_ui.m_pTableWidget_Entrance_Alarmout : m_ui.m_pTableWidget_Group_Alarmout;
        CCheckTableWidgetEx* actions = entrance ? m_ui.m_pTableWidget_Entrance_Other : m_ui.m_pTableWidget_Group_Other;
        // The box stands for the enable byte and bit 0x04 together. With the byte at 1 and the bit
        // clear it shows unchecked, so its state alone cannot tell what the device holds.
        ASSERT_FALSE(box->isChecked());
        ASSERT_EQ(outputs->rowCount(), 2);
        ASSERT_GT(actions->rowCount(), 1);
        EXPECT_FALSE(page->IsChanged());

        // A look between the tick and its undoing (a question answered Cancel, a refused save) writes the working
        // records; undone, the box and the tick go back to what was read.
        box->setChecked(true);
        outputs->item(0, 0)->setCheckState(Qt::Checked);
        // This call is part of the scenario and not just a check: asking for changes is the look
        // that puts the box and the tick into the working records. Without it the undo below would
        // have nothing to take back.
        EXPECT_TRUE(page->IsChanged());
        outputs->item(0, 0)->setCheckState(Qt::Unchecked);
        box->setChecked(false);
        EXPECT_FALSE(page->IsChanged());

        // A client action makes the save write the device records too (the camera keeps the previous case's).
        QTableWidgetItem* action = actions->item(1, 0);
        // The state is flipped instead of set, because the action saved by the previous case may
        // still be there and setting the same state again would be no change.
        action->setCheckState(action->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ASSERT_TRUE(page->IsChanged());
        page->OnBtnSave();
        const auto savedRule = FromBytes<tagDAXO_RULE_CFG>(Kept(x));
        const auto saved = FromBytes<tagDAXO_RULE_LINKAGE>(Kept(x + 4));
        // The device's enable byte survives the unchecked box. For a case with the byte at 1, a
        // save that derived it from the box would write 0 and switch the rule off without the
        // operator having asked for it.
        EXPECT_EQ(savedRule.byEnable, each.enable);
        EXPECT_EQ(saved.dwHandleType, each.handle);
        // Bit 0x08 is clear in these seeds, so the output list is not the table's to rewrite and
        // output 1 stays in it, followed by the end value.
        EXPECT_EQ(saved.dwRelAlarmOut[0], 1u);
        EXPECT_EQ(saved.dwRelAlarmOut[1], 0xFFFFFFFFu);
        EXPECT_FALSE(page->IsChanged());
    }
}

// The slider cannot show a value outside its range, so its position may differ from the byte the
// device keeps. The page has to tell a position it set itself from one the operator chose.
TEST_F(RuleEventConfigSiteTest, TheSensitivityKeepsTheDevicesByteWhileTheSliderStandsWhereThePagePutIt)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    tagDAXO_RULE_CFG rule;
    std::memset(&rule, 0, sizeof(rule));
    rule.dwSize = sizeof(rule);
    rule.byEnable = 1;
    Keep(3503, &rule, sizeof(rule));
    tagDAXO_RULE_LINKAGE linkage = EmptyLinkage();
    linkage.dwHandleType = 0x04;
    Keep(3507, &linkage, sizeof(linkage));
    // Above the capability's range of 1 to 100.
    KeepRegion(3505, 1, Region(4, 0.1f, 0.1f, 200));
    auto page = MakePage(Rule::Entrance);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QSlider* slider = m_ui.m_pSlider_Entrance_Sensitivity;
    ASSERT_TRUE(m_ui.m_pcheckBox_Entrance->isChecked());
    // QSlider limits a value to its maximum, so 200 shows as 100. If the page simply compared the
    // slider with the record, it would report a change that nobody made.
    ASSERT_EQ(slider->value(), 100);
    EXPECT_FALSE(page->IsChanged());
    slider->setValue(90);
    EXPECT_TRUE(page->IsChanged());
    // Moved back to where the page had put it, the slider stands for the device's 200 again, not
    // for a chosen 100.
    slider->setValue(100);
    EXPECT_FALSE(page->IsChanged());

    // A value typed into the box is the operator's, even where the slider already stood.
    auto* edit = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_pLineEdit_Entrance_Sensitivity);
    edit->setText(QStringLiteral("100"));
    // setText alone does not tell the page that typing is over, so the test emits the signal
    // itself. From here on 100 is a value the operator entered, and it replaces the 200.
    emit edit->SignalEditingFinished(edit->text());
    ASSERT_TRUE(page->IsChanged());
    page->OnBtnSave();
    EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3505, 1)).bySensitivity, 100);
    EXPECT_FALSE(page->IsChanged());
}

TEST_F(RuleEventConfigSiteTest, TheExitingPageNeedsTheSmartValidityAndTheEntrancePageOnlyItsOwnFlag)
{
    struct Case
    {
        const char* entry;
        bool entrance;
        bool exiting;
    };
    // The first entry switches "smart" off, which stops the exiting page but not the entrance
    // page, though both rules are listed. The other two list one rule each, and only the page of
    // the listed rule loads.
    const Case cases[] = {
        {R"({"smart": false, "rules": {"regionEntrance": {"regions": 2}, "regionExiting": {"regions": 2}}})", true,
         false},
        {R"({"rules": {"regionExiting": {"value": [1, 50], "regions": 2}}})", false, true},
        {R"({"rules": {"regionEntrance": {"regions": 2}}})", true, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.entry);
        ASSERT_TRUE(SetDomeEntry(each.entry));
        {
            // The entrance page lives in a block of its own, so it is gone before the exiting page
            // is built on the same form.
            auto page = MakePage(Rule::Entrance);
            EXPECT_EQ(page->Load(CameraID(kSquare)), each.entrance);
            EXPECT_EQ(m_ui.m_pcheckBox_Entrance->isEnabled(), each.entrance);
        }
        auto page = MakePage(Rule::Exiting);
        EXPECT_EQ(page->Load(CameraID(kSquare)), each.exiting);
        EXPECT_EQ(m_ui.m_pcheckBox_Exiting->isEnabled(), each.exiting);
        if (each.exiting)
        {
            // The upper end of the "value" range in the capability entry, [1, 50], becomes the
            // slider's maximum.
            EXPECT_EQ(m_ui.m_pSlider_Exiting_Sensitivity->maximum(), 50);
        }
    }
}

TEST_F(RuleEventConfigSiteTest, PeopleGatheringStoresARateOnlyWhenEditingFinishes)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    // Region 2 holds 40, so the text after the switch to item 1 shows that the rate box follows
    // the selected region.
    KeepRegion(3532, 2, Region(3, 0.2f, 0.2f, 40));
    auto page = MakePage(Rule::Group);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    auto* rate = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_plineEditGroupDur);
    EXPECT_EQ(rate->toolTip(), QStringLiteral("1-100"));
    EXPECT_EQ(m_ui.m_plabel_Duration_Group->text(), QStringLiteral("Rate:"));
    m_ui.m_pcomboBox_GrRegionID->setCurrentIndex(1);
    EXPECT_EQ(rate->text(), QStringLiteral("40"));
    rate->setText(QStringLiteral("55"));
    // The new text is in the box, but the page takes a rate over only with the editing-finished
    // signal. The threshold boxes of object removal behave otherwise: there a text change alone
    // counts.
    EXPECT_FALSE(page->IsChanged());
    emit rate->SignalEditingFinished(rate->text());
    EXPECT_TRUE(page->IsChanged());
    page->OnBtnSave();
    // This rule keeps its rate in the sensitivity byte. Region number 2 of the region command and
    // slot 1 of the rule record are the same region, and both have to get the 55.
    EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3532, 2)).bySensitivity, 55);
    EXPECT_EQ(FromBytes<tagDAXO_RULE_CFG>(Kept(3530)).struRegion[1].bySensitivity, 55);
}

TEST_F(RuleEventConfigSiteTest, PeopleGatheringWithoutRegionsOrRateRangeEditsRegionZerosRateOverAnEmptyRange)
{
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"peopleGathering": {"regions": 0}}})"));
    tagDAXO_RULE_CFG rule;
    std::memset(&rule, 0, sizeof(rule));
    rule.dwSize = sizeof(rule);
    // With no regions announced nothing can be read region by region, so the rate shown has to
    // come from slot 0 of the rule record itself.
    rule.struRegion[0].bySensitivity = 33;
    Keep(3530, &rule, sizeof(rule));
    auto page = MakePage(Rule::Group);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_EQ(m_ui.m_pcomboBox_GrRegionID->count(), 0);
    auto* rate = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_plineEditGroupDur);
    EXPECT_EQ(rate->text(), QStringLiteral("33"));
    EXPECT_EQ(rate->toolTip(), QStringLiteral("0-0"));
    const auto* validator = qobject_cast<const QIntValidator*>(rate->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    // A missing rate range gives a validator from 0 to 0. It limits what can be typed, but does
    // not touch the 33 that the page puts into the box.
    EXPECT_EQ(validator->top(), 0);

    // The signal brings its own text, 7, and the page takes it over although it lies outside the
    // empty range. The validator acts on typing, not on an emitted signal.
    emit rate->SignalEditingFinished(QStringLiteral("7"));
    ASSERT_TRUE(page->IsChanged());
    Journal::Clear();
    page->OnBtnSave();
    // Even with an empty region list the save writes one region record, slot 0 under region number
    // 1, so the order of the four writes stays the same as for a rule with regions.
    EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", 3530),
                ElementsAre(Call(3531, ChannelOf(kSquare)), Call(3533, ChannelOf(kSquare), 1),
                            Call(3535, ChannelOf(kSquare)), Call(3537, ChannelOf(kSquare))));
    EXPECT_EQ(FromBytes<tagDAXO_RULE_CFG>(Kept(3530)).struRegion[0].bySensitivity, 7);
    EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3532, 1)).bySensitivity, 7);
}

TEST_F(RuleEventConfigSiteTest, ObjectRemovalUsesTheByteFormUpToTenAndTheWideFormAbove)
{
    struct Case
    {
        // Upper end of the threshold range, which decides the form: up to 10 the byte field is
        // used, from 11 on the wide one. The two cases sit on either side of that limit.
        int maximum;
        const char* shown;
        std::uint8_t flag;
    };
    for (const Case& each : {Case{10, "7", 0}, Case{11, "11", 1}})
    {
        SCOPED_TRACE(each.maximum);
        ASSERT_TRUE(SetDomeEntry(R"({"rules": {"objectRemoval": {"value": [1, 100], "timeThreshold": [5, )" +
                                 std::to_string(each.maximum) + R"(], "regions": 4}}})"));
        // Region 1 and region 3 hold different thresholds; the form flag is the other form's.
        tagDAXO_RULE_REGION first = Region(4, 0.1f, 0.1f, 30);
        first.byTimeThreshold = 7;
        first.wTimeThreshold = 11;
        // Seeded with the opposite of the flag expected after the save. A page that trusted the
        // stored flag instead of the capability's maximum would show the other field: 11 instead
        // of 7 for a maximum of 10.
        first.byLongForm = std::uint8_t(1 - each.flag);
        KeepRegion(3568, 1, first);
        tagDAXO_RULE_REGION third = first;
        third.byTimeThreshold = 9;
        third.wTimeThreshold = 10;
        KeepRegion(3568, 3, third);
        auto page = MakePage(Rule::Baggage);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        QLineEdit* duration = m_ui.m_plineEditBaggageDur;
        EXPECT_EQ(duration->text(), QString::fromLatin1(each.shown));
        EXPECT_EQ(duration->toolTip(), QStringLiteral("5-%1").arg(each.maximum));
        EXPECT_EQ(m_ui.m_plabel_Duration_Baggage->text(), QStringLiteral("Duration:"));
        EXPECT_EQ(m_ui.m_plabelDurationSec_Baggage->text(), QStringLiteral("sec"));
        // A show sets the form flag alone: no change.
        EXPECT_FALSE(page->IsChanged());

        // Another camera load while region 3 is current keeps region 3's threshold.
        m_ui.m_pcomboBox_BaRegionID->setCurrentIndex(2);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        // The load goes back to region 1 and shows its threshold. The move of the selection must
        // not carry the text of one region into another, which the return to region 3 checks: 9 in
        // the byte form, 10 in the wide form.
        EXPECT_EQ(duration->text(), QString::fromLatin1(each.shown));
        m_ui.m_pcomboBox_BaRegionID->setCurrentIndex(2);
        EXPECT_EQ(duration->text(), each.flag == 1 ? QStringLiteral("10") : QStringLiteral("9"));
        m_ui.m_pcomboBox_BaRegionID->setCurrentIndex(0);

        // No signal is needed here, the text change alone stores the threshold in the region
        // shown. That is why the selection has to be back on region 1 first.
        duration->setText(QStringLiteral("8"));
        EXPECT_TRUE(page->IsChanged());
        page->OnBtnSave();
        const auto saved = FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3568, 1));
        EXPECT_EQ(saved.byLongForm, each.flag);
        EXPECT_EQ(each.flag == 1 ? int(saved.wTimeThreshold) : int(saved.byTimeThreshold), 8);
        // The field of the form not in use keeps what the device had: 7 in the byte when the wide
        // form is saved, 11 in the wide field when the byte form is.
        EXPECT_EQ(each.flag == 1 ? int(saved.byTimeThreshold) : int(saved.wTimeThreshold), each.flag == 1 ? 7 : 11);
        // Region 3 was shown but not edited, so its wide value of 10 has to come through the save
        // of region 1 unharmed.
        EXPECT_EQ(FromBytes<tagDAXO_RULE_CFG>(Kept(3566)).struRegion[2].wTimeThreshold, 10);
    }
}

TEST_F(RuleEventConfigSiteTest, ObjectRemovalWithoutAThresholdRangeShowsTheByteFormInARangeOfNothing)
{
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"objectRemoval": {"value": [1, 100], "regions": 2}}})"));
    tagDAXO_RULE_REGION first = Region(4, 0.1f, 0.1f, 30);
    first.byTimeThreshold = 7;
    first.wTimeThreshold = 300;
    first.byLongForm = 1;
    KeepRegion(3568, 1, first);
    auto page = MakePage(Rule::Baggage);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QLineEdit* duration = m_ui.m_plineEditBaggageDur;
    // Without a range the maximum counts as 0, which is not above 10, so the byte form applies.
    // The 300 in the wide field is not shown, although the stored flag asks for it.
    EXPECT_EQ(duration->text(), QStringLiteral("7"));
    EXPECT_EQ(duration->toolTip(), QStringLiteral("0-0"));
    const auto* validator = qobject_cast<const QIntValidator*>(duration->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 0);
    // The same threshold typed again is no change.
    duration->setText(QStringLiteral("9"));
    EXPECT_TRUE(page->IsChanged());
    duration->setText(QStringLiteral("7"));
    EXPECT_FALSE(page->IsChanged());
    // The threshold is back at its old value and the form flag does not count as a change, so the
    // enable box is what gives the save something to write.
    m_ui.m_pcheckBox_Baggage->setChecked(true);
    page->OnBtnSave();
    const auto saved = FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3568, 1));
    // The save stores the flag of the form that was shown, so it turns from 1 to 0 while both
    // threshold fields stay as read.
    EXPECT_EQ(saved.byLongForm, 0);
    EXPECT_EQ(saved.byTimeThreshold, 7);
    EXPECT_EQ(saved.wTimeThreshold, 300);
}

TEST_F(RuleEventConfigSiteTest, TheRegionGatheringAndObjectRemovalPagesForgetTheirCameraWhateverRowsAreRemoved)
{
    const unsigned int id = CameraID(kSquare);
    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    QModelIndex group;
    int childRow = -1;
    // Looks for the camera among the children of the top-level rows. Both loop conditions test
    // childRow, so the search ends at the first hit and group still points to the row the camera
    // was found under.
    for (int row = 0; row < cameras->rowCount() && childRow == -1; ++row)
    {
        group = cameras->index(row, 0);
        for (int child = 0; child < cameras->rowCount(group) && childRow == -1; ++child)
        {
            // Data role 676 is compared with the camera's ID. On a miss the value stays -1, which
            // keeps both loops going.
            childRow = cameras->index(child, 0, group).data(676).toUInt() == id ? child : -1;
        }
    }
    ASSERT_NE(childRow, -1);
    struct Case
    {
        QModelIndex parent;
        int first;
        int last;
    };
    // A range whose first row is another camera, and the camera's group with the camera under it.
    std::vector<Case> cases = {Case{QModelIndex(), group.row(), group.row()}};
    // The range needs a row in front of the camera, so this case is left out when the camera is
    // the first in its group. The group row case runs either way.
    if (childRow > 0)
    {
        cases.push_back(Case{group, childRow - 1, childRow});
    }
    for (const Rule rule : {Rule::Entrance, Rule::Exiting, Rule::Group, Rule::Baggage})
    {
        for (const Case& each : cases)
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(rule)) +
                         (each.parent.isValid() ? " camera rows" : " group row"));
            auto page = MakePage(rule);
            ASSERT_EQ(page->CameraModel(), cameras);
            ASSERT_TRUE(page->Load(id));
            ASSERT_TRUE(page->GetEventPlayWindow()->IsLiveViewWorking());
            QCheckBox* enable = EnableBox(m_ui, rule);
            // Flipped instead of set, so the page has an unsaved change whatever state the load
            // left the box in.
            enable->setChecked(!enable->isChecked());
            ASSERT_TRUE(page->IsChanged());
            // The slot is called directly and the model keeps its rows. The camera can therefore
            // be loaded again for the next case and the next rule.
            page->OnRowsAboutToBeRemoved(each.parent, each.first, each.last);
            EXPECT_FALSE(page->GetEventPlayWindow()->IsLiveViewWorking());
            // Once the camera is gone, its pending edit is gone too. A change left behind would
            // belong to a camera that can no longer be saved.
            EXPECT_FALSE(page->IsChanged());
        }
    }
}

TEST_F(RuleEventConfigSiteTest, TheObjectRemovalCallbackActsOnlyOnAStatusOrAWholeTimeReport)
{
    DaxoSim::SetPtzLockTiming(30, 0);
    auto page = MakePage(Rule::Baggage);
    const auto closed = qScopeGuard([&page] { page.reset(); });
    QPushButton* lock = m_ui.m_pBtnLockPtz_Baggage;
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
    std::vector<unsigned char> report(8, 0);
    // The time sits at offset 4 of an eight-byte report, and 17 is the number that shows up in the
    // button text when the report is accepted.
    report[4] = 17;
    // Six calls that have to be ignored: two without a page, the unknown types 1 and 3, a time
    // report without data and one of only 4 bytes, which ends before the time begins.
    LockTimeCallBack_Baggage(2, report.data(), 8, nullptr);
    LockTimeCallBack_Baggage(0, nullptr, 0, nullptr);
    LockTimeCallBack_Baggage(1, report.data(), 8, page.get());
    LockTimeCallBack_Baggage(3, report.data(), 8, page.get());
    LockTimeCallBack_Baggage(2, nullptr, 8, page.get());
    LockTimeCallBack_Baggage(2, report.data(), 4, page.get());
    // Handles pending events before the text is compared, so that an update posted by one of the
    // calls above would show up here and not slip past the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(lock->text(), QStringLiteral("Unlock(30)"));
    LockTimeCallBack_Baggage(2, report.data(), 8, page.get());
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(17)"); }));
    // Type 0 carries no data. The null buffer and the length of 0 are in order for a status,
    // though the same would make a time report invalid.
    LockTimeCallBack_Baggage(0, nullptr, 0, page.get());
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Lock"); }));
}

TEST_F(RuleEventConfigSiteTest, ThePtzLockFollowsTheSimulatedLockTimeSession)
{
    DaxoSim::SetPtzLockTiming(30, 0);
    auto page = MakePage(Rule::Entrance);
    const auto closed = qScopeGuard([&page] { page.reset(); });
    QPushButton* lock = m_ui.m_pBtnLockPtz_Entrance;
    const int login = LoginOf(kSquare);
    const int ch = ChannelOf(kSquare);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_TRUE(page->IsPtzLocked());
    EXPECT_TRUE(DaxoSim::PtzLocked(login, ch));
    EXPECT_FALSE(lock->isHidden());
    // The time reaches the button through a report, not as part of the load, so the text is waited
    // for instead of being compared at once.
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
    DaxoSim::StepPtzLocks(1);
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(29)"); }));

    // Reports the page must not read carry a time of 0: read, they would end the session.
    std::vector<unsigned char> zero(8, 0);
    // Three reports with one deviation each: a type other than 2, the third field set, and a
    // length of 4 in place of 8. The valid report after them shows that the session is still open
    // and has got past them.
    DaxoSim::InjectRemoteReport(3290, {1, zero, false, 8});
    DaxoSim::InjectRemoteReport(3290, {2, zero, true, 8});
    DaxoSim::InjectRemoteReport(3290, {2, zero, false, 4});
    std::vector<unsigned char> seventeen(8, 0);
    seventeen[4] = 17;
    DaxoSim::InjectRemoteReport(3290, {2, seventeen, false, 8});
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(17)"); }));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 1);

    // The device's countdown ends: type 0 frees the page.
    DaxoSim::StepPtzLocks(29);
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Lock"); }));
    EXPECT_FALSE(page->IsPtzLocked());
    EXPECT_EQ(page->LockSessionHandle(), -1);
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);

    // The button locks again; the text waits for the first report.
    lock->click();
    EXPECT_TRUE(page->IsPtzLocked());
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
    lock->click();
    // Unlocking sets the text directly, so unlike the countdown it can be checked without waiting.
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
    EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);

    // A second camera: the first camera's channel is unlocked before the second is read.
    lock->click();
    ASSERT_TRUE(DaxoSim::PtzLocked(login, ch));
    Journal::Clear();
    // The result is not checked, since this part is about the first camera's lock being given back
    // and not about whether the second one can be configured.
    page->Load(CameraID(kOffice));
    std::vector<std::string> order;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_SetDVRConfig" || entry.name == "DAXO_GetSTDConfig")
        {
            order.push_back(entry.name + " " + entry.args);
        }
    }
    ASSERT_FALSE(order.empty());
    // The first of these calls has to be the lock command 3288 for the first camera's login and
    // channel, with the 128-byte record. Only then may the reads for the other camera begin.
    EXPECT_EQ(order.front(), "DAXO_SetDVRConfig " + std::to_string(login) + ", 3288, " + std::to_string(ch) + ", 128");
    EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);
}

// Being locked and having a session are two separate states. The lock is sent with command 3288
// and the countdown comes through a session opened with 3290, so refusing one of them at a time
// shows that the page keeps them apart.
TEST_F(RuleEventConfigSiteTest, ALockWithoutSessionIsUnlockedByTheButtonAndRefusedRequestsChangeNothing)
{
    DaxoSim::SetPtzLockTiming(30, 0);
    // The last part of the test leaves command 3288 refused, and an ASSERT can end the test in the
    // middle of another refusal. The guard lifts both on whichever way out is taken.
    const auto restore = qScopeGuard(
        []
        {
            DaxoSim::SucceedRemoteCommand(3290);
            DaxoSim::SucceedConfig(3288);
        });
    auto page = MakePage(Rule::Exiting);
    const auto closed = qScopeGuard([&page] { page.reset(); });
    QPushButton* lock = m_ui.m_pBtnLockPtz_Exiting;
    const int login = LoginOf(kSquare);
    const int ch = ChannelOf(kSquare);

    // The automatic lock is sent, but no session opens: locked, no time shown.
    DaxoSim::FailRemoteCommand(3290, DaxoSim::kErrorRefused);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_TRUE(page->IsPtzLocked());
    EXPECT_EQ(page->LockSessionHandle(), -1);
    EXPECT_TRUE(DaxoSim::PtzLocked(login, ch));
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
    DaxoSim::SucceedRemoteCommand(3290);

    // A time of 0 without a session sets the text and keeps the flag.
    page->OnLockTimeChanged(0);
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));
    EXPECT_TRUE(page->IsPtzLocked());
    page->OnLockTimeChanged(-1);
    EXPECT_TRUE(page->IsPtzLocked());

    // A refused unlock changes nothing.
    DaxoSim::FailConfig(3288, DaxoSim::kErrorRefused);
    page->OnLockPtz();
    EXPECT_TRUE(page->IsPtzLocked());
    EXPECT_TRUE(DaxoSim::PtzLocked(login, ch));
    DaxoSim::SucceedConfig(3288);

    // The next press sends the unlock.
    page->OnLockPtz();
    EXPECT_FALSE(page->IsPtzLocked());
    EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
    EXPECT_EQ(lock->text(), QStringLiteral("Lock"));

    // A refused lock opens no session and stays free.
    DaxoSim::FailConfig(3288, DaxoSim::kErrorRefused);
    page->OnLockPtz();
    EXPECT_FALSE(page->IsPtzLocked());
    EXPECT_EQ(page->LockSessionHandle(), -1);
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);
    EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
}

TEST_F(RuleEventConfigSiteTest, APageWithoutItsLockWordHidesTheButtonAndSendsNothing)
{
    // The exiting rule is listed and has PTZ, but the list of lock words names only the entrance
    // rule. So the PTZ button stays while the lock button goes.
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"regionExiting": {"value": [1, 100], "regions": 2, "ptz": true}},
                                  "ptz": {"lock": true, "ruleWords": ["regionEntrance"]}})"));
    auto page = MakePage(Rule::Exiting);
    Journal::Clear();
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_TRUE(m_ui.m_pBtnLockPtz_Exiting->isHidden());
    EXPECT_FALSE(m_ui.m_pBtnPTZ_Exiting->isHidden());
    // With the PTZ right the button opens the panel's dialog.
    page->OnShowPTZWnd();
    ASSERT_NE(page->GetPTZDialog(), nullptr);
    EXPECT_TRUE(page->GetPTZDialog()->isVisible());
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_NE(entry.name, "DAXO_StartRemoteConfig");
        // Searched with the commas around it, so that 3288 is found as a whole argument and not as
        // part of a longer number.
        EXPECT_EQ(entry.args.find(", 3288, "), std::string::npos) << entry.name;
    }
}

TEST_F(RuleEventConfigSiteTest, ThePtzDialogStaysAboveTheWindowItsButtonIsIn)
{
    // The page itself is a window of its own that is never shown: a dialog kept above it would fall behind the
    // window the operator opened it from.
    auto page = MakePage(Rule::Entrance);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    ASSERT_NE(page->GetPTZDialog(), nullptr);
    // A native window handle exists only after the frame has been shown, and the dialog's
    // transient parent can be compared only with such a handle.
    m_frame.show();
    // Declared after the page, so it runs while the page and its dialog still exist, also when an
    // ASSERT ends the test early.
    const auto hide = qScopeGuard(
        [this, &page]
        {
            page->GetPTZDialog()->hide();
            m_frame.hide();
        });
    ASSERT_NE(m_frame.windowHandle(), nullptr);
    page->OnShowPTZWnd();
    CPTZControlDialog* dialog = page->GetPTZDialog();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_NE(dialog->windowHandle(), nullptr);
    // Two kinds of parent are checked here. The window system keeps the dialog above the frame
    // through the transient parent, while the widget parent remains the page, which settles
    // ownership.
    EXPECT_EQ(dialog->windowHandle()->transientParent(), m_frame.windowHandle());
    EXPECT_EQ(dialog->parentWidget(), page.get());
    EXPECT_EQ(int(dialog->windowFlags()), int(Qt::Tool | Qt::FramelessWindowHint));
    EXPECT_EQ(dialog->size(), QSize(215, 390));
    // Closed and opened again, it is still kept above that window.
    dialog->OnClickedCloseBtn();
    ASSERT_FALSE(dialog->isVisible());
    page->OnShowPTZWnd();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), m_frame.windowHandle());
}

TEST_F(RuleEventConfigSiteTest, WithoutThePtzRightThePanelStaysClosed)
{
    m_users.Refuse(2);
    auto page = MakePage(Rule::Entrance);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    // The dialog exists even without the right; the refusal applies to showing it. A null check
    // would therefore not tell whether the panel may be used.
    ASSERT_NE(page->GetPTZDialog(), nullptr);
    page->OnShowPTZWnd();
    EXPECT_FALSE(page->GetPTZDialog()->isVisible());
}

TEST_F(RuleEventConfigSiteTest, WithoutTheEventRightNoLockOrUnlockIsSent)
{
    m_users.Refuse(408);
    auto page = MakePage(Rule::Entrance);
    Journal::Clear();
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    // The load, the click, the restored preview and the change to another camera are the four
    // occasions for a lock or an unlock here. With the right refused, all of them have to stay
    // silent, and yet the first load succeeds.
    m_ui.m_pBtnLockPtz_Entrance->click();
    page->RestorePreview();
    page->Load(CameraID(kOffice));
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_NE(entry.name, "DAXO_StartRemoteConfig");
        EXPECT_EQ(entry.args.find(", 3288, "), std::string::npos) << entry.name;
    }
    EXPECT_FALSE(DaxoSim::PtzLocked(LoginOf(kSquare), ChannelOf(kSquare)));
}

TEST_F(RuleEventConfigSiteTest, NoReportReachesAPageDestroyedWhileTheDeviceReports)
{
    DaxoSim::SetPtzLockTiming(30, 0);
    for (int round = 0; round < 3; ++round)
    {
        auto page = MakePage(Rule::Entrance);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        ASSERT_EQ(DaxoSim::OpenCallbackSessions(3290), 1);
        std::vector<unsigned char> time(8, 0);
        time[4] = 5;
        // The loop handles no events, so updates caused by these reports may still be waiting when
        // the page is destroyed right after it. Three rounds give that moment more than one chance
        // to go wrong.
        for (int report = 0; report < 50; ++report)
        {
            DaxoSim::InjectRemoteReport(3290, {2, time, false, 8});
        }
        page.reset();
        // Destroying the page has to close its session. A session left open would keep a callback
        // that points to the dead page.
        EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);
    }
}
namespace
{
// A region of seven points on a circle, as a device that draws more than the editor holds keeps it.
tagDAXO_RULE_REGION SevenPoints()
{
    tagDAXO_RULE_REGION region = Region(4, 0.1f, 0.1f, 20);
    region.dwPointNum = 7;
    // Steps of 0.9 radians put the last point at 5.4, short of a full turn of about 6.28, so no
    // two points coincide. With radius 0.3 around 0.5 all coordinates stay between 0.2 and 0.8.
    for (int point = 0; point < 7; ++point)
    {
        region.struPos[point].fX = 0.5f + 0.3f * std::cos(float(point) * 0.9f);
        region.struPos[point].fY = 0.5f + 0.3f * std::sin(float(point) * 0.9f);
    }
    return region;
}
} // namespace

TEST_F(RuleEventConfigSiteTest, ARegionNobodyRedrewKeepsTheDevicesPointsAndCount)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    struct Case
    {
        Rule rule;
        unsigned int base;
        // Number of points the drawing window is expected to hold for the region, 4 or 7, while
        // the device keeps 7 in both cases.
        std::uint32_t editorCount;
    };
    // The older pages hand the editor four points; the later ones the device's own count.
    for (const Case& each : {Case{Rule::Entrance, 3503, 4}, Case{Rule::Loitering, 3521, 7}})
    {
        SCOPED_TRACE(each.base);
        const tagDAXO_RULE_REGION seven = SevenPoints();
        tagDAXO_RULE_CFG rule;
        std::memset(&rule, 0, sizeof(rule));
        rule.struRegion[0] = seven;
        // The seven points go into the rule record as well as into the region's own record, so
        // both sources agree when the page loads.
        Keep(each.base, &rule, sizeof(rule));
        KeepRegion(each.base + 2, 1, seven);
        auto page = MakePage(each.rule);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        CEventPlayWindow* window = page->GetEventPlayWindow();
        ASSERT_TRUE(window->IsLiveViewWorking());
        QVector<tagOXEL_POLYGON_EX> drawn;
        window->GetPolygonArea(drawn);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn[0].dwPointNum, each.editorCount);
        EXPECT_FLOAT_EQ(drawn[0].struPos[3].fX, seven.struPos[3].fX);
        // Nothing edited: nothing changed.
        EXPECT_FALSE(page->IsChanged());

        EnableBox(m_ui, each.rule)->setChecked(true);
        page->OnBtnSave();
        const auto saved = FromBytes<tagDAXO_RULE_CFG>(Kept(each.base)).struRegion[0];
        // For the entrance page the window holds only four of the points. Saving what the window
        // shows would cut the region, so an unedited region has to be written from the record that
        // was read.
        EXPECT_EQ(saved.dwPointNum, 7u);
        EXPECT_EQ(std::memcmp(saved.struPos, seven.struPos, sizeof(seven.struPos)), 0);
        EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(each.base + 2, 1)).dwPointNum, 7u);
        EXPECT_FALSE(page->IsChanged());
    }
}

TEST_F(RuleEventConfigSiteTest, ARedrawnRegionTakesTheEditorsPolygon)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    const tagDAXO_RULE_REGION seven = SevenPoints();
    tagDAXO_RULE_CFG rule;
    std::memset(&rule, 0, sizeof(rule));
    rule.struRegion[0] = seven;
    Keep(3521, &rule, sizeof(rule));
    KeepRegion(3523, 1, seven);
    auto page = MakePage(Rule::Loitering);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    QVector<tagOXEL_POLYGON_EX> drawn;
    window->GetPolygonArea(drawn);
    ASSERT_FALSE(drawn.isEmpty());
    const tagDAXO_RULE_REGION square = Region(4, 0.2f, 0.3f, 20);
    drawn[0].dwPointNum = 4;
    // Only the first four points are replaced. The last three of the old polygon stay in the array
    // behind the new count of 4.
    for (int point = 0; point < 4; ++point)
    {
        drawn[0].struPos[point].fX = square.struPos[point].fX;
        drawn[0].struPos[point].fY = square.struPos[point].fY;
    }
    window->SetPolygonArea(drawn);
    EXPECT_TRUE(page->IsChanged());
    m_ui.m_pcheckBox_Loitering->setChecked(true);
    page->OnBtnSave();
    const auto saved = FromBytes<tagDAXO_RULE_CFG>(Kept(3521)).struRegion[0];
    EXPECT_EQ(saved.dwPointNum, 4u);
    // The comparison covers the whole point array and not just the four points in use, so the
    // leftovers of the seven-point region must not reach the device.
    EXPECT_EQ(std::memcmp(saved.struPos, square.struPos, sizeof(square.struPos)), 0);
}

TEST_F(RuleEventConfigSiteTest, ParkingRefusesADurationBelowItsMinimumAndWritesNothing)
{
    ASSERT_TRUE(
        SetDomeEntry(R"({"rules": {"parking": {"value": [1, 100], "timeThreshold": [10, 100], "regions": 2}}})"));
    auto page = MakePage(Rule::Parking);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QLineEdit* duration = m_ui.m_plineEditParkingDur;
    EXPECT_EQ(duration->toolTip(), QStringLiteral("10-100"));
    m_ui.m_pcheckBox_Parking->setChecked(true);
    // One below the minimum of 10, and an empty box, which has to be refused like a number that is
    // too small.
    for (const char* text : {"9", ""})
    {
        SCOPED_TRACE(text);
        duration->setText(QString::fromLatin1(text));
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        page->OnBtnSave();
        EXPECT_THAT(Notices(), ElementsAre("Trigger Time Threshold not correct."));
        EXPECT_THAT(RuleCalls("DAXO_SetSTDConfig", 3548), IsEmpty());
    }
    // Stored on every text change, into the byte of the current region.
    m_ui.m_pcomboBox_PrRegionID->setCurrentIndex(1);
    duration->setText(QStringLiteral("40"));
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3550, 2)).byTimeThreshold, 40);
}

TEST_F(RuleEventConfigSiteTest, LoiteringCutsItsDurationToAByteAndFastMovingHasNone)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    {
        auto page = MakePage(Rule::Loitering);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        auto* duration = static_cast<OxelGUIToolkit::CLineEdit*>(m_ui.m_plineEditLoiteringDur);
        EXPECT_EQ(duration->toolTip(), QStringLiteral("1-600"));
        m_ui.m_pcheckBox_Loitering->setChecked(true);
        duration->setText(QStringLiteral("300"));
        emit duration->SignalEditingFinished(duration->text());
        page->OnBtnSave();
        // The capability allows up to 600, but the value is stored in one byte: 300 - 256 = 44.
        EXPECT_EQ(FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3523, 1)).byTimeThreshold, 44);
    }
    {
        // The fast moving page has no box for a duration, so both threshold fields have to pass
        // through the save as they were read, with only the sensitivity changed.
        tagDAXO_RULE_REGION region = Region(4, 0.1f, 0.1f, 30);
        region.byTimeThreshold = 12;
        region.wTimeThreshold = 300;
        KeepRegion(3541, 1, region);
        auto page = MakePage(Rule::Rapid);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        m_ui.m_pcheckBox_Rapid->setChecked(true);
        m_ui.m_pSlider_Rapid_Sensitivity->setValue(61);
        page->OnBtnSave();
        const auto saved = FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3541, 1));
        EXPECT_EQ(saved.bySensitivity, 61);
        EXPECT_EQ(saved.byTimeThreshold, 12);
        EXPECT_EQ(saved.wTimeThreshold, 300);
    }
}

TEST_F(RuleEventConfigSiteTest, LoiteringAndFastMovingHideTheirSensitivityWithoutOne)
{
    // None of the three rules has a "value" range here. Loitering and fast moving hide the slider
    // for that reason, while parking keeps it, which the last case makes sure of.
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"loitering": {"timeThreshold": [1, 600], "regions": 2},
                                           "fastMoving": {"regions": 2},
                                           "parking": {"timeThreshold": [1, 600], "regions": 2}}})"));
    struct Case
    {
        Rule rule;
        QSlider* slider;
        bool hidden;
    };
    for (const Case& each : {Case{Rule::Loitering, m_ui.m_pSlider_Loitering_Sensitivity, true},
                             Case{Rule::Rapid, m_ui.m_pSlider_Rapid_Sensitivity, true},
                             Case{Rule::Parking, m_ui.m_pSlider_Parking_Sensitivity, false}})
    {
        SCOPED_TRACE(int(each.rule));
        auto page = MakePage(each.rule);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        // isHidden asks for the slider's own state. isVisible would also depend on whether the
        // window around it is shown.
        EXPECT_EQ(each.slider->isHidden(), each.hidden);
        if (each.hidden)
        {
            EXPECT_FALSE(each.slider->isEnabled());
        }
    }
}

TEST_F(RuleEventConfigSiteTest, UnattendedBaggageUsesTheWideThresholdAboveTen)
{
    // The limit is the same as for object removal: a maximum of 10 shows the byte's 7, one of 3600
    // the wide field's 1200.
    for (int maximum : {10, 3600})
    {
        SCOPED_TRACE(maximum);
        ASSERT_TRUE(SetDomeEntry(R"({"rules": {"unattendedBaggage": {"value": [1, 100], "timeThreshold": [5, )" +
                                 std::to_string(maximum) + R"(], "regions": 2}}})"));
        tagDAXO_RULE_REGION region = Region(4, 0.1f, 0.1f, 30);
        region.byTimeThreshold = 7;
        region.wTimeThreshold = 1200;
        KeepRegion(3559, 1, region);
        auto page = MakePage(Rule::UnBaggage);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        QLineEdit* duration = m_ui.m_plineEditUnBaggageDur;
        EXPECT_EQ(duration->text(), maximum > 10 ? QStringLiteral("1200") : QStringLiteral("7"));
        EXPECT_EQ(duration->toolTip(), QStringLiteral("5-%1").arg(maximum));
        EXPECT_FALSE(page->IsChanged());
        duration->setText(QStringLiteral("9"));
        m_ui.m_pcheckBox_UnBaggage->setChecked(true);
        page->OnBtnSave();
        const auto saved = FromBytes<tagDAXO_RULE_REGION>(KeptRegion(3559, 1));
        EXPECT_EQ(maximum > 10 ? int(saved.wTimeThreshold) : int(saved.byTimeThreshold), 9);
        EXPECT_EQ(saved.byLongForm, maximum > 10 ? 1 : 0);
    }
}

TEST_F(RuleEventConfigSiteTest, TheLaterRulesLockWithoutReadingFirstCountDownAndUnlockOnTheNextLoad)
{
    DaxoSim::SetPtzLockTiming(30, 0);
    const int login = LoginOf(kSquare);
    const int ch = ChannelOf(kSquare);
    struct Case
    {
        Rule rule;
        QPushButton* lock;
        QPushButton* ptz;
        QCheckBox* enable;
    };
    // The dome's own capability entry lists the four rules with their lock words.
    for (const Case& each :
         {Case{Rule::Loitering, m_ui.m_pBtnLockPtz_Loitering, m_ui.m_pBtnPTZ_Loitering, m_ui.m_pcheckBox_Loitering},
          Case{Rule::Rapid, m_ui.m_pBtnLockPtz_Rapid, m_ui.m_pBtnPTZ_Rapid, m_ui.m_pcheckBox_Rapid},
          Case{Rule::Parking, m_ui.m_pBtnLockPtz_Parking, m_ui.m_pBtnPTZ_Parking, m_ui.m_pcheckBox_Parking},
          Case{Rule::UnBaggage, m_ui.m_pBtnLockPtz_UnBaggage, m_ui.m_pBtnPTZ_UnBaggage, m_ui.m_pcheckBox_UnBaggage}})
    {
        SCOPED_TRACE(int(each.rule));
        auto page = MakePage(each.rule);
        const auto closed = qScopeGuard([&page] { page.reset(); });
        Journal::Clear();
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        bool wrote = false;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // Command 3287 reads the lock record. These pages have to send the lock with 3288
            // without asking for the present state first.
            EXPECT_EQ(entry.args.find(", 3287, "), std::string::npos) << entry.name;
            wrote = wrote || entry.args.find(", 3288, ") != std::string::npos;
        }
        EXPECT_TRUE(wrote);
        EXPECT_TRUE(DaxoSim::PtzLocked(login, ch));
        EXPECT_FALSE(each.lock->isHidden());
        EXPECT_FALSE(each.ptz->isHidden());
        ASSERT_TRUE(WaitFor([&] { return each.lock->text() == QStringLiteral("Unlock(30)"); }));
        DaxoSim::StepPtzLocks(1);
        ASSERT_TRUE(WaitFor([&] { return each.lock->text() == QStringLiteral("Unlock(29)"); }));

        // No camera: the dome is unlocked and the page stays empty and disabled.
        Journal::Clear();
        // 0xFFFFFFFF is the ID for no camera. The load fails, but it still has to give the
        // previous camera back, or the dome would stay locked until its time ran out.
        EXPECT_FALSE(page->Load(0xFFFFFFFF));
        EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
        EXPECT_EQ(DaxoSim::OpenCallbackSessions(3290), 0);
        EXPECT_FALSE(each.enable->isEnabled());
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // With no camera there is nothing to read, so the unlock has to be the end of the
            // exchange with the device.
            EXPECT_NE(entry.name, "DAXO_GetSTDConfig");
        }
    }
}
TEST_F(RuleEventConfigSiteTest, TheLockRecordReadsUnlockedOnceItsTimeRanOutAndKeepsAnotherClientsLock)
{
    DaxoSim::SetPtzLockTiming(3, 0);
    const int login = LoginOf(kSquare);
    const int ch = ChannelOf(kSquare);
    // Reads the lock record and returns its byte 4, 1 for locked and 0 for free. The call is
    // checked with EXPECT because the ASSERT macros can only be used in functions that return
    // void.
    auto workMode = [&]
    {
        std::vector<unsigned char> record(128, 0);
        unsigned int returned = 0;
        EXPECT_TRUE(DAXO_GetDVRConfig(login, 3287, ch, record.data(), 128, &returned));
        return int(record[4]);
    };
    std::vector<unsigned char> held(128, 0);
    held[4] = 1;
    // Held by another client: nothing of this library's counts it down.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 3287, ch, held));
    EXPECT_EQ(workMode(), 1);
    // The same record sent as a command makes the lock this library's own. From here on the three
    // simulated steps count it down, and the record reads 0 when they are used up.
    ASSERT_TRUE(DAXO_SetDVRConfig(login, 3288, ch, held.data(), 128));
    EXPECT_EQ(workMode(), 1);
    DaxoSim::StepPtzLocks(3);
    EXPECT_FALSE(DaxoSim::PtzLocked(login, ch));
    EXPECT_EQ(workMode(), 0);
}

TEST_F(RuleEventConfigSiteTest, ARefusedIPGroupKeepsItsPlaceSoTheLaterGroupsKeepTheirChannelNumbers)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    // A fatal failure inside the helper would only return from the helper. The wrapper ends this
    // test as well, so the linkage is not compared after a save that never happened.
    ASSERT_NO_FATAL_FAILURE(SaveTheThirdIPGroupsCamera(Rule::Loitering, m_ui.m_pTableWidget_Loitering_Record,
                                                       m_ui.m_pTableWidget_Loitering_Alarmout));
    const auto linkage = FromBytes<tagDAXO_RULE_LINKAGE>(Kept(3521 + 4));
    // The offset of 128 covers the places of the two groups ahead of the third, the refused one
    // included. If that group were skipped, the camera would be saved under a lower number, and
    // the linkage would name another channel.
    EXPECT_EQ(linkage.dwRelRecordChan[0], IPGroups::kFirstIPChannel + 128);
    EXPECT_EQ(linkage.dwRelRecordChan[1], 0xFFFFFFFFu);
}

// A refused first IP group is the one device-level failure a rule page tells, with the library's text; the page
// reads on and stays configurable, without IP cameras.
TEST_F(RuleEventConfigSiteTest, ARefusedFirstIPGroupIsToldWithTheLibrarysTextAndThePageStillLoads)
{
    // Cuts off the final brace of kAllRules, adds an "events" part for the intrusion page and
    // closes the object again.
    const std::string entry = std::string(kAllRules).substr(0, std::strlen(kAllRules) - 1) +
                              R"(, "events": {"intrusion": {"support": true, "sensitivity": [1, 100],
                                 "duration": [0, 10], "rate": [0, 100], "segments": 8, "linkage": true,
                                 "regions": 4}}})";
    ASSERT_TRUE(SetDomeEntry(entry));
    ASSERT_NO_FATAL_FAILURE(KeepDeviceRecord(192));
    // Refuses the command for number 0 alone, the first IP group, and leaves the command's other
    // numbers answering.
    DaxoSim::FailConfigChannel(1062, 0, kRefused);
    const std::string text = m_controller->GetErrorInfoByCode(1, int(kRefused)).toStdString();
    // An empty text would make the comparison with the shown error say nothing about where the
    // words came from.
    ASSERT_FALSE(text.empty());
    for (const Rule rule : {Rule::Loitering, Rule::Intrusion})
    {
        SCOPED_TRACE(int(rule));
        auto page = MakePage(rule);
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        EXPECT_THAT(IPGroups::ShownErrors(), ElementsAre(text));
        // The prepared answer has been used up, so the error really was put to the operator and
        // confirmed.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
        EXPECT_TRUE(EnableBox(m_ui, rule)->isEnabled());
        // The cast gives both branches of the conditional a common type; the other pointer then
        // converts to QTableWidget by itself.
        QTableWidget* records = rule == Rule::Intrusion
                                    ? static_cast<QTableWidget*>(m_ui.m_pTableWidget_Intrusion_Record)
                                    : m_ui.m_pTableWidget_Loitering_Record;
        EXPECT_THAT(IPGroups::Rows(records, "IP Camera"), IsEmpty());
    }
}
} // namespace tessel::test

namespace tessel::test
{
namespace
{
// The choice the copy dialog leaves: the targets and the client action linkage.
class CCopyingLoitering : public CLoiteringEventConfig
{
public:
    using CLoiteringEventConfig::CLoiteringEventConfig;
    // Sets the two members directly, so that no dialog has to be run. The list is replaced and not
    // extended, which leaves exactly one target.
    void ChooseClientCopy(unsigned int target)
    {
        m_vecCopyCameraIDs = {target};
        m_bCopyItems[4] = true;
    }
};
} // namespace

// A standard rule's copy to another camera writes the target's operation log entry after the loaded camera's.
TEST_F(RuleEventConfigSiteTest, AClientLinkageCopyLogsTheTargetAfterTheLoadedCamera)
{
    ASSERT_TRUE(SetDomeEntry(kAllRules));
    // The page is built here without MakePage, so the test has to select the stacked page itself
    // before the save.
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(11);
    auto page = std::make_unique<CCopyingLoitering>(m_ui, &m_frame);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    // The target keeps a linkage of the rule's event type to copy into.
    tessel::ICamera* target = page->CameraModel()->FindCameraByCameraID(CameraID(kOffice));
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->SetEvent(tessel::Event::EventType(108), tessel::TriggerActionStruct()));
    page->ChooseClientCopy(CameraID(kOffice));
    // No box or slider has been touched: the choice to copy is enough to make the page changed and
    // the save button act.
    ASSERT_TRUE(page->IsChanged());
    Journal::Clear();
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    // The order counts as well, with the loaded camera's entry first and the copy target's second.
    EXPECT_THAT(EventConfigLoggedObjects(), ElementsAre(CameraID(kSquare), CameraID(kOffice)));
    // The choice is spent: the next save has nothing to do.
    EXPECT_FALSE(page->IsChanged());
}

// The event play windows' look-up gives the facade's own camera of an ID, and no camera for an ID it lacks.
TEST_F(RuleEventConfigSiteTest, TheLiveViewPlugInFindsTheCamerasOfTheFacadesEncodingModel)
{
    CEventLiveViewControllerPlugin plugin;
    for (const char* name : {kSquare, kOffice})
    {
        SCOPED_TRACE(name);
        const unsigned int id = CameraID(name);
        tessel::ICamera* camera = plugin.ConverIdToPointer(id);
        ASSERT_NE(camera, nullptr);
        // Compares the addresses, so the plug-in has to return the model's own camera object and
        // not another one with the same ID.
        EXPECT_EQ(camera, m_controller->GetEncodeGroupMgrModel()->FindCameraByCameraID(id));
        EXPECT_EQ(camera->GetCameraID(), id);
    }
    // The sum plus 1000 is larger than either of the two IDs and serves as one that no camera has.
    EXPECT_EQ(plugin.ConverIdToPointer(CameraID(kSquare) + CameraID(kOffice) + 1000), nullptr);
}
} // namespace tessel::test
