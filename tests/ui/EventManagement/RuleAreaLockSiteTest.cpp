// The intrusion and line crossing pages against the simulated dome: what the area editor is handed when the
// operator picks a region or line, the per-region reads of a rule kept per region, what the display shows of the
// dual-VCA box, the rate and the direction, the PTZ lock that is read before it is taken, and the arming schedule.

#include "tests/ui/EventManagement/RulePageSiteTest.h"

#include "playwindow/ui/EventArea/EventAreaController.h"
#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "tests/support/Wait.h"
#include "tests/ui/EventManagement/ChannelNameTranslator.h"

#include "ui/EventManagement/EventSchedule.h"

#include <DaxoSDK/DaxoRuleRecords.h>
#include <DaxoSDK/DaxoVcaRuleRecords.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <cstring>
#include <string>

namespace tessel::test
{
namespace
{
using Rule = CRuleEventConfig::Rule;

constexpr unsigned int kRefused = 23;
constexpr unsigned int kLockRead = 3287;
constexpr unsigned int kLockTime = 3290;
constexpr int kAreaWidth = 352;

// The dome's intrusion and line crossing, with the rate range, the per-region flag and its reads, and the
// dual-VCA flag given.
std::string Entry(const std::string& rate, bool perRegion, int areaReads, bool dualVCA)
{
    const std::string flags = std::string(R"("perRegion": )") + (perRegion ? "true" : "false") + R"(, "areaReads": )" +
                              std::to_string(areaReads) + R"(, "dualVCA": )" + (dualVCA ? "true" : "false");
    return R"({"events": {
        "intrusion": {"support": true, "sensitivity": [1, 100], "duration": [0, 10], )" +
           rate + R"("segments": 8, "linkage": true, "regions": 4, )" + flags + R"(},
        "lineCrossing": {"support": true, "sensitivity": [1, 100], "segments": 8, "linkage": true, "regions": 4, )" +
           flags + R"(, "drawMode": "vectorMode"}},
        "ptz": {"lock": true, "ruleWords": ["fieldDetection", "traversingVirtualPlane"]}})";
}

void Square(tagDAXO_VCA_FIELD_REGION& region, float x)
{
    region.struRegion.dwPointNum = 4;
    const float corners[4][2] = {{x, 0.2f}, {x + 0.2f, 0.2f}, {x + 0.2f, 0.4f}, {x, 0.4f}};
    for (int point = 0; point < 4; ++point)
    {
        region.struRegion.struPos[point] = {corners[point][0], corners[point][1]};
    }
}

void Line(tagDAXO_VCA_PLANE_LINE& line, float x)
{
    line.struStart = {x, 0.1f};
    line.struEnd = {x, 0.9f};
}

// The x of the first point the editor last drew for its current area, in picture pixels; -1 when it drew none.
class CDrawnShapes
{
public:
    explicit CDrawnShapes(CEventPlayWindow* window)
        : m_connection(QObject::connect(window->GetEventAreaController(), &CEventAreaController::SignalDrawRegin,
                                        [this](const QVector<Medrion::Sharp>& shapes) { m_last = shapes; }))
    {
    }
    ~CDrawnShapes() { QObject::disconnect(m_connection); }
    int FirstX() const
    {
        // A line is drawn after its start marker.
        return m_last.isEmpty() || m_last.back().vecPoints.empty() ? -1 : m_last.back().vecPoints.front().x;
    }

private:
    QVector<Medrion::Sharp> m_last;
    QMetaObject::Connection m_connection;
};
} // namespace

class RuleAreaLockSiteTest : public CRulePageSiteTest
{
protected:
    void KeepGroup(unsigned int command, unsigned int regionID, const std::vector<unsigned char>& bytes)
    {
        ASSERT_TRUE(DaxoSim::SetRegionGroupConfig(kDome, kPort, command, ChannelOf(kSquare), 0, regionID, bytes));
    }
    // Regions (lines) 1 and 2 side by side at x 0.1 and 0.5, under the channel's own record.
    void KeepTwoAreas(Rule rule)
    {
        if (rule == Rule::Intrusion)
        {
            auto record = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
            Square(record.struRegion[0], 0.1f);
            Square(record.struRegion[1], 0.5f);
            KeepGroup(3362, 0, RecordBytes(record));
        }
        else
        {
            auto record = EmptyGroupRecord<tagDAXO_VCA_PLANE_RECORD>();
            Line(record.struLine[0], 0.1f);
            Line(record.struLine[1], 0.5f);
            KeepGroup(3360, 0, RecordBytes(record));
        }
    }
    static int LockWrites()
    {
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            writes += entry.name == "DAXO_SetDVRConfig" && entry.args.find(", 3288, ") != std::string::npos ? 1 : 0;
        }
        return writes;
    }
};

// Picking another region or line makes the editor draw that one, with and without the per-region reads.
TEST_F(RuleAreaLockSiteTest, ThePickedRegionOrLineIsTheOneTheEditorDraws)
{
    for (const bool perRegion : {false, true})
    {
        ASSERT_TRUE(SetDomeEntry(Entry(R"("rate": [0, 100], )", perRegion, 0, false)));
        for (const Rule rule : {Rule::Intrusion, Rule::Traverse})
        {
            SCOPED_TRACE(std::string(rule == Rule::Intrusion ? "intrusion" : "line crossing") +
                         (perRegion ? " per region" : ""));
            ASSERT_NO_FATAL_FAILURE(KeepTwoAreas(rule));
            if (perRegion)
            {
                // Area 2 as the device keeps it under its own ID.
                if (rule == Rule::Intrusion)
                {
                    auto own = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
                    Square(own.struRegion[1], 0.5f);
                    KeepGroup(3362, 2, RecordBytes(own));
                }
                else
                {
                    auto own = EmptyGroupRecord<tagDAXO_VCA_PLANE_RECORD>();
                    Line(own.struLine[1], 0.5f);
                    KeepGroup(3360, 2, RecordBytes(own));
                }
            }
            auto page = MakePage(rule);
            ASSERT_TRUE(page->Load(CameraID(kSquare)));
            CEventPlayWindow* window = page->GetEventPlayWindow();
            ASSERT_TRUE(window->IsLiveViewWorking());
            const CDrawnShapes drawn(window);
            QComboBox* areas = rule == Rule::Intrusion ? m_ui.m_pcomboBox_InRegionID : m_ui.m_pcomboBoxTPlaneLID;
            areas->setCurrentIndex(1);
            EXPECT_EQ(drawn.FirstX(), int(0.5f * kAreaWidth));
            areas->setCurrentIndex(0);
            EXPECT_EQ(drawn.FirstX(), int(0.1f * kAreaWidth));
        }
    }
}

// A rule kept per region hands the editor each region as its own ID holds it, as many as the capability reads.
TEST_F(RuleAreaLockSiteTest, ARuleKeptPerRegionDrawsEachRegionAsItsOwnIDHoldsIt)
{
    ASSERT_TRUE(SetDomeEntry(Entry(R"("rate": [0, 100], )", true, 3, false)));
    auto first = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
    Square(first.struRegion[0], 0.1f);
    Square(first.struRegion[1], 0.1f);
    Square(first.struRegion[2], 0.1f);
    KeepGroup(3362, 0, RecordBytes(first));
    for (unsigned int id : {2u, 3u})
    {
        auto own = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
        Square(own.struRegion[id - 1], 0.2f * float(id));
        own.struRegion[id - 1].bySensitivity = std::uint8_t(10 * id);
        KeepGroup(3362, id, RecordBytes(own));
    }
    auto page = MakePage(Rule::Intrusion);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    QVector<tagOXEL_POLYGON_EX> polygons;
    window->GetPolygonArea(polygons);
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_FLOAT_EQ(polygons[0].struPos[0].fX, 0.1f);
    EXPECT_FLOAT_EQ(polygons[1].struPos[0].fX, 0.4f);
    EXPECT_FLOAT_EQ(polygons[2].struPos[0].fX, 0.6f);
    // What was read is the page's loaded state: nothing counts as changed.
    EXPECT_FALSE(page->IsChanged());
}

// Picking a line of a rule kept per region reads that line again, and leaves the lines the operator drew.
TEST_F(RuleAreaLockSiteTest, PickingALineKeptPerRegionLeavesTheOtherDrawnLines)
{
    ASSERT_TRUE(SetDomeEntry(Entry("", true, 0, false)));
    ASSERT_NO_FATAL_FAILURE(KeepTwoAreas(Rule::Traverse));
    auto page = MakePage(Rule::Traverse);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    CEventPlayWindow* window = page->GetEventPlayWindow();
    ASSERT_TRUE(window->IsLiveViewWorking());
    // The operator's new line 1, as the editor keeps it after a drawing.
    QVector<tagOXEL_LINE_EX> lines;
    window->GetPlaneArea(lines);
    ASSERT_EQ(lines.size(), 4);
    lines[0].struStart = {0.3f, 0.2f};
    lines[0].struEnd = {0.7f, 0.8f};
    window->SetPlaneArea(lines);
    m_ui.m_pcomboBoxTPlaneLID->setCurrentIndex(1);
    QVector<tagOXEL_LINE_EX> after;
    window->GetPlaneArea(after);
    ASSERT_EQ(after.size(), 4);
    EXPECT_FLOAT_EQ(after[0].struStart.fX, 0.3f);
    EXPECT_FLOAT_EQ(after[0].struEnd.fX, 0.7f);
    m_ui.m_pcheckBox_TPlane->setChecked(true);
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
    const auto saved =
        FromBytes<tagDAXO_VCA_PLANE_RECORD>(DaxoSim::RegionGroupConfig(kDome, kPort, 3360, ChannelOf(kSquare), 0, 2)
                                                .value_or(std::vector<unsigned char>()));
    EXPECT_FLOAT_EQ(saved.struLine[0].struStart.fX, 0.3f);
    EXPECT_FLOAT_EQ(saved.struLine[0].struEnd.fX, 0.7f);
}

// A device region of seven points reaches the intrusion editor with its own count and its first four points.
TEST_F(RuleAreaLockSiteTest, AnIntrusionRegionKeepsItsPointCountInTheEditor)
{
    ASSERT_TRUE(SetDomeEntry(Entry(R"("rate": [0, 100], )", false, 0, false)));
    auto record = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
    Square(record.struRegion[0], 0.1f);
    record.struRegion[0].struRegion.dwPointNum = 7;
    KeepGroup(3362, 0, RecordBytes(record));
    auto page = MakePage(Rule::Intrusion);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QVector<tagOXEL_POLYGON_EX> polygons;
    page->GetEventPlayWindow()->GetPolygonArea(polygons);
    ASSERT_FALSE(polygons.isEmpty());
    EXPECT_EQ(polygons[0].dwPointNum, 7u);
    EXPECT_FLOAT_EQ(polygons[0].struPos[3].fX, 0.1f);
    EXPECT_FALSE(page->IsChanged());
}

// The dual-VCA box keeps the device's state and is never shown; the rate shows only with a range.
TEST_F(RuleAreaLockSiteTest, TheDisplayHidesTheDualVCABoxAndARateWithoutRange)
{
    struct Case
    {
        std::string rate;
        bool shown;
    };
    const Case cases[] = {{R"("rate": [0, 100], )", true}, {"", false}, {R"("rate": [0, 0], )", false}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.rate);
        ASSERT_TRUE(SetDomeEntry(Entry(each.rate, false, 0, true)));
        auto record = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
        record.byDualVCA = 1;
        KeepGroup(3362, 0, RecordBytes(record));
        auto page = MakePage(Rule::Intrusion);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        EXPECT_TRUE(m_ui.m_pCheckBox_DualVCA_Instrusion->isHidden());
        EXPECT_TRUE(m_ui.m_pCheckBox_DualVCA_Instrusion->isChecked());
        for (QWidget* widget :
             std::initializer_list<QWidget*>{m_ui.m_plabelRPercent, m_ui.m_plineEditRPercent, m_ui.m_plabelRPcent})
        {
            EXPECT_EQ(widget->isHidden(), !each.shown) << widget->objectName().toStdString();
        }
        EXPECT_FALSE(page->IsChanged());
    }
}

// A line direction the list does not hold shows no direction.
TEST_F(RuleAreaLockSiteTest, ALineDirectionOutsideTheListShowsNone)
{
    ASSERT_TRUE(SetDomeEntry(Entry("", false, 0, false)));
    auto record = EmptyGroupRecord<tagDAXO_VCA_PLANE_RECORD>();
    record.struLine[0].dwCrossDirection = 5;
    record.struLine[1].dwCrossDirection = 2;
    KeepGroup(3360, 0, RecordBytes(record));
    auto page = MakePage(Rule::Traverse);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_EQ(m_ui.m_pcomboBoxTPDirection->currentIndex(), -1);
    m_ui.m_pcomboBoxTPlaneLID->setCurrentIndex(1);
    EXPECT_EQ(m_ui.m_pcomboBoxTPDirection->currentData().toInt(), 2);
    m_ui.m_pcomboBoxTPlaneLID->setCurrentIndex(0);
    EXPECT_EQ(m_ui.m_pcomboBoxTPDirection->currentIndex(), -1);
    EXPECT_FALSE(page->IsChanged());
}

// Intrusion and line crossing read the lock before they take it: a lock that cannot be read is not offered, and
// one read unlocked is written back with the device's other fields.
TEST_F(RuleAreaLockSiteTest, ALockThatCannotBeReadIsNotOfferedAndARecordReadIsWrittenBackWhole)
{
    ASSERT_TRUE(SetDomeEntry(Entry("", false, 0, false)));
    const int ch = ChannelOf(kSquare);
    for (const Rule rule : {Rule::Intrusion, Rule::Traverse})
    {
        SCOPED_TRACE(rule == Rule::Intrusion ? "intrusion" : "line crossing");
        QPushButton* lock = rule == Rule::Intrusion ? m_ui.m_pBtnLockPtz_region : m_ui.m_pBtnLockPtz_plane;
        {
            DaxoSim::FailConfigChannel(kLockRead, ch, kRefused);
            const auto succeed = qScopeGuard([] { DaxoSim::SucceedConfig(kLockRead); });
            auto page = MakePage(rule);
            lock->show();
            Journal::Clear();
            ASSERT_TRUE(page->Load(CameraID(kSquare)));
            EXPECT_TRUE(lock->isHidden());
            EXPECT_EQ(LockWrites(), 0);
            EXPECT_EQ(DaxoSim::OpenCallbackSessions(kLockTime), 0);
            EXPECT_FALSE(page->IsPtzLocked());
        }
        std::vector<unsigned char> unlocked(128, 0);
        unlocked[20] = 0x5A;
        unlocked[127] = 0xA5;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, kLockRead, ch, unlocked));
        auto page = MakePage(rule);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        EXPECT_FALSE(lock->isHidden());
        EXPECT_TRUE(page->IsPtzLocked());
        const std::vector<unsigned char> written =
            DaxoSim::ChannelConfig(kDome, kPort, kLockRead, ch).value_or(std::vector<unsigned char>());
        ASSERT_EQ(written.size(), 128u);
        EXPECT_EQ(written[4], 1);
        EXPECT_EQ(written[20], 0x5A);
        EXPECT_EQ(written[127], 0xA5);
    }
}

// A lock another client holds is left to its reports; the Lock button then takes it with one session only.
TEST_F(RuleAreaLockSiteTest, ALockTheDeviceHoldsIsTheOperatorsOnlyByItsReportsAndLockKeepsOneSession)
{
    ASSERT_TRUE(SetDomeEntry(Entry("", false, 0, false)));
    DaxoSim::SetPtzLockTiming(30, 0);
    const int ch = ChannelOf(kSquare);
    std::vector<unsigned char> held(128, 0);
    held[4] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, kLockRead, ch, held));
    auto page = MakePage(Rule::Intrusion);
    Journal::Clear();
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    EXPECT_EQ(LockWrites(), 0);
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kLockTime), 1);
    EXPECT_FALSE(page->IsPtzLocked());
    // "Lock" takes the lock and replaces the session the display opened.
    page->OnLockPtz();
    EXPECT_EQ(LockWrites(), 1);
    EXPECT_TRUE(page->IsPtzLocked());
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kLockTime), 1);
    QPushButton* lock = m_ui.m_pBtnLockPtz_region;
    ASSERT_TRUE(WaitFor([lock] { return lock->text() == QStringLiteral("Unlock(30)"); }));
}
// The arming schedule of a rule: a device schedule equal to a template selects it, one equal to none is "Custom"
// and goes back unchanged (24:00 included), and another template chosen is what the next save writes.
TEST_F(RuleAreaLockSiteTest, TheArmScheduleShowsItsTemplateOrCustomAndASaveWritesTheChoice)
{
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"loitering": {"value": [1, 100], "timeThreshold": [1, 600],
                                            "regions": 2}},
        "events": {"intrusion": {"support": true, "sensitivity": [1, 100], "segments": 8, "linkage": true,
                                 "regions": 4}}})"));
    CScheduleDbMgr* store = OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance();
    struct Page
    {
        Rule rule;
        CScheduleDbMgr::ScheduleType type;
        QComboBox* combo;
        QCheckBox* enable;
    };
    const Page pages[] = {{Rule::Intrusion, CScheduleDbMgr::IntrusionSchedule, m_ui.m_pcomboBox_IntrusionSchedule,
                           m_ui.m_pcheckBox_Intrusion},
                          {Rule::Loitering, CScheduleDbMgr::LoiteringSchedule, m_ui.m_pcomboBox_LoiteringSchedule,
                           m_ui.m_pcheckBox_Loitering}};
    for (const Page& each : pages)
    {
        SCOPED_TRACE(each.rule == Rule::Intrusion ? "intrusion" : "loitering");
        // The schedule the device keeps, and the one it holds after a save.
        auto keep = [&](const std::uint8_t* schedule)
        {
            if (each.rule == Rule::Intrusion)
            {
                auto record = EmptyGroupRecord<tagDAXO_VCA_FIELD_RECORD>();
                std::memcpy(record.struAlarmSched, schedule, EventPage::kScheduleBytes);
                KeepGroup(3362, 0, RecordBytes(record));
                return;
            }
            tagDAXO_RULE_SCHEDULE record;
            std::memset(&record, 0, sizeof(record));
            record.dwSize = sizeof(record);
            std::memcpy(record.struAlarmSched, schedule, EventPage::kScheduleBytes);
            Keep(3527, &record, sizeof(record));
        };
        auto kept = [&]
        {
            std::vector<unsigned char> schedule(EventPage::kScheduleBytes, 0);
            if (each.rule == Rule::Intrusion)
            {
                const auto record =
                    FromBytes<tagDAXO_VCA_FIELD_RECORD>(DaxoSim::GroupConfig(kDome, kPort, 3362, ChannelOf(kSquare), 0)
                                                            .value_or(std::vector<unsigned char>()));
                std::memcpy(schedule.data(), record.struAlarmSched, schedule.size());
            }
            else
            {
                const auto record = FromBytes<tagDAXO_RULE_SCHEDULE>(Kept(3527));
                std::memcpy(schedule.data(), record.struAlarmSched, schedule.size());
            }
            return schedule;
        };
        std::uint8_t wholeWeek[EventPage::kScheduleBytes] = {};
        for (int day = 0; day < EventPage::kScheduleDays; ++day)
        {
            wholeWeek[day * 32 + 2] = 24;
        }
        keep(wholeWeek);
        auto page = MakePage(each.rule);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        ASSERT_GT(each.combo->count(), 2);
        EXPECT_EQ(each.combo->currentData().toInt(), 0);
        EXPECT_EQ(each.combo->itemText(each.combo->count() - 1), QStringLiteral("Custom"));
        EXPECT_EQ(each.combo->itemData(each.combo->count() - 1).toInt(), EventPage::kCustomSchedule);
        EXPECT_EQ(store->m_templateMaps.value(each.type), EventPage::ScheduleFromRecord(wholeWeek));

        // Monday 08:00 to 24:00 and Wednesday 13:15 to 14:45: no template.
        std::uint8_t custom[EventPage::kScheduleBytes] = {};
        const std::uint8_t monday[] = {8, 0, 24, 0};
        const std::uint8_t wednesday[] = {13, 15, 14, 45};
        std::memcpy(custom, monday, 4);
        std::memcpy(custom + 2 * 32, wednesday, 4);
        keep(custom);
        ASSERT_TRUE(page->Load(CameraID(kSquare)));
        EXPECT_EQ(each.combo->currentData().toInt(), EventPage::kCustomSchedule);
        const auto week = store->m_templateMaps.value(each.type);
        ASSERT_TRUE(week.contains(0));
        EXPECT_EQ(week.value(0).front().endTime, QTime(23, 59, 59));
        EXPECT_FALSE(page->IsChanged());
        each.enable->setChecked(true);
        OxelGUIToolkitSim::Reset();
        page->OnBtnSave();
        EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
        EXPECT_EQ(kept(), std::vector<unsigned char>(custom, custom + EventPage::kScheduleBytes));

        // Another template replaces the device's segments at the next save.
        each.combo->setCurrentIndex(1);
        ASSERT_TRUE(page->IsChanged());
        OxelGUIToolkitSim::Reset();
        page->OnBtnSave();
        std::vector<unsigned char> expected(EventPage::kScheduleBytes, 0);
        EventPage::ScheduleToRecord(store->GetTemplateDataByType(each.type, 1, false), expected.data());
        EXPECT_EQ(kept(), expected);
        EXPECT_NE(expected, std::vector<unsigned char>(custom, custom + EventPage::kScheduleBytes));
    }
}
// The record table names its channels in the operator's language.
TEST_F(RuleAreaLockSiteTest, TheRecordTableNamesItsChannelsInTheOperatorsLanguage)
{
    ASSERT_TRUE(SetDomeEntry(R"({"rules": {"loitering": {"value": [1, 100], "timeThreshold": [1, 600],
                                            "regions": 2}}})"));
    std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
    device[117] = 2;
    device[124] = 2;
    device[125] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 1100, -1, device));
    CChannelNames names;
    ASSERT_TRUE(QCoreApplication::installTranslator(&names));
    const auto remove = qScopeGuard([&names] { QCoreApplication::removeTranslator(&names); });
    auto page = MakePage(Rule::Loitering);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    QTableWidget* records = m_ui.m_pTableWidget_Loitering_Record;
    ASSERT_EQ(records->rowCount(), 2);
    EXPECT_EQ(records->item(0, 0)->text(), QStringLiteral("Kamera01"));
    EXPECT_EQ(records->item(1, 0)->text(), QStringLiteral("Kamera02"));
}
} // namespace tessel::test
