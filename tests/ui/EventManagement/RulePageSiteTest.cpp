/*
 * Builds the demo site that the rule page tests run on, and hands out one of ten rule pages bound
 * to a shared event form. Records live in the device simulator, keyed by read command and by
 * channel or region, so a test keeps them first, then makes a page, loads it and saves it. Results
 * are read back from three places: the simulator's records, the journal of calls, and the notices
 * the toolkit simulator collected. SetUp empties the journal and the notices as its last step, so
 * a test sees just what it caused itself.
 */
#include "tests/ui/EventManagement/RulePageSiteTest.h"
#include "tests/ui/EventManagement/IPGroupsSite.h"

#include "ui/EventManagement/BaggageEventConfig.h"
#include "ui/EventManagement/EntranceEventConfig.h"
#include "ui/EventManagement/ExitingEventConfig.h"
#include "ui/EventManagement/GroupEventConfig.h"
#include "ui/EventManagement/IntrusionEventConfig.h"
#include "ui/EventManagement/LoiteringEventConfig.h"
#include "ui/EventManagement/ParkingEventConfig.h"
#include "ui/EventManagement/RapidEventConfig.h"
#include "ui/EventManagement/TraverseEventConfig.h"
#include "ui/EventManagement/UnBaggageEventConfig.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "tests/support/Wait.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace tessel::test
{
namespace
{
CTemplateConfig* Templates()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetTemplateConfig();
}

// Copies the object's raw bytes, so the caller's record may go out of scope afterwards. The size
// must not exceed that of the object.
std::vector<unsigned char> Bytes(const void* record, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    return std::vector<unsigned char>(bytes, bytes + size);
}
} // namespace

// Makes a square with sides of 0.25 whose first corner is (x, y), going round by x first. With
// fewer points it stops early: Region(3, 0.1f, 0.1f, 50) gives (0.1, 0.1), (0.35, 0.1), (0.35,
// 0.35). Above four, the count is stored as given but the further points stay zero. Keep x and y
// at 0.75 or below if the corners are to stay within 1.
tagDAXO_RULE_REGION Region(std::uint32_t points, float x, float y, std::uint8_t sensitivity)
{
    tagDAXO_RULE_REGION region;
    // Clears padding and unset fields too, since the whole struct is later stored as raw bytes.
    std::memset(&region, 0, sizeof(region));
    region.dwPointNum = points;
    const float corners[4][2] = {{x, y}, {x + 0.25f, y}, {x + 0.25f, y + 0.25f}, {x, y + 0.25f}};
    for (std::uint32_t point = 0; point < points && point < 4; ++point)
    {
        region.struPos[point].fX = corners[point][0];
        region.struPos[point].fY = corners[point][1];
    }
    region.bySensitivity = sensitivity;
    return region;
}

void CRulePageSiteTest::SetUp()
{
    CAlarmSiteTest::SetUp();
    // The order matters: the tables have to exist before the default templates are inserted, and
    // the template configuration starts once those rows are there.
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
    ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
    Templates()->InitConfig();
    // A failed ASSERT inside a helper returns from that helper alone; the wrapper makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartRoad(kSiteGroups, &m_system));
    ASSERT_NO_FATAL_FAILURE(KeepDeviceRecord(0));
    std::vector<unsigned char> output(280, 0);
    // Read low byte first, these two bytes give 0x0118 = 280, the length of the buffer, so they
    // must change together with it.
    output[0] = 0x18;
    output[1] = 0x01;
    for (int number = 0; number < 2; ++number)
    {
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 1026, number, output));
    }
    // The cameras may turn up some time after the site starts. Both must have an ID by name and
    // also be found in the model by that ID, because tests pass these IDs straight to Load. The
    // null check comes first, since the model itself may not exist yet.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
            return cameras != nullptr && CameraID(kSquare) != 0xFFFFFFFF && CameraID(kOffice) != 0xFFFFFFFF &&
                   cameras->FindCameraByCameraID(CameraID(kSquare)) != nullptr &&
                   cameras->FindCameraByCameraID(CameraID(kOffice)) != nullptr;
        }));
    tessel::test::SetUpEventForm(m_ui, &m_frame);
    // Gives each rule's table of other linkages the same four rows in the same order. This has to
    // follow SetUpEventForm, which prepares the form holding the tables.
    for (CCheckTableWidgetEx* table :
         {m_ui.m_pTableWidget_Entrance_Other, m_ui.m_pTableWidget_Exiting_Other, m_ui.m_pTableWidget_Group_Other,
          m_ui.m_pTableWidget_Baggage_Other, m_ui.m_pTableWidget_Loitering_Other, m_ui.m_pTableWidget_Rapid_Other,
          m_ui.m_pTableWidget_Parking_Other, m_ui.m_pTableWidget_UnBaggage_Other, m_ui.m_pTableWidget_TPlane_Other,
          m_ui.m_pTableWidget_Intrusion_Other})
    {
        for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
        {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, QString::fromLatin1(text));
        }
    }
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
}

// Undoes SetUp in reverse: the template configuration is closed before the base fixture takes the
// site down. The dome's entry set through SetDomeEntry sits in the simulator, not in the fixture,
// so it is cleared here to keep it from the next test.
void CRulePageSiteTest::TearDown()
{
    OxelGUIToolkitSim::Reset();
    CravelSim::ClearDeviceEntry(kDome, kPort);
    Templates()->UninitConfig();
    CAlarmSiteTest::TearDown();
}

bool CRulePageSiteTest::SetDomeEntry(const std::string& entry)
{
    return CravelSim::SetDeviceEntry(kDome, kPort, entry);
}

void CRulePageSiteTest::SaveTheThirdIPGroupsCamera(CRuleEventConfig::Rule rule, QTableWidget* records,
                                                   const QTableWidget* outputs)
{
    // Replaces the record with no IP channels that SetUp kept; both this and the groups must be in
    // place before the page loads.
    ASSERT_NO_FATAL_FAILURE(KeepDeviceRecord(192));
    ASSERT_NO_FATAL_FAILURE(IPGroups::KeepThreeGroupsTheSecondRefused(kDome, kPort));
    auto page = MakePage(rule);
    ASSERT_TRUE(page->Load(CameraID(kSquare)));
    IPGroups::ExpectGroupsInPlaceAndTickTheThird(records, outputs);
    // The tick made by the helper above has to count as an edit of the page.
    ASSERT_TRUE(page->IsChanged());
    // Drops notices raised while loading, so the comparison below holds only if saving gives
    // exactly one notice.
    OxelGUIToolkitSim::Reset();
    page->OnBtnSave();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Save successful."});
}

// Sets two bytes and leaves the rest of the record zero. It returns void because ASSERT_TRUE needs
// that, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop on a failure.
void CRulePageSiteTest::KeepDeviceRecord(unsigned char ipChannels)
{
    std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
    device[117] = 2;
    device[131] = ipChannels;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kDome, kPort, 1100, -1, device));
}

// Brings the rule's page of the stacked widget to the front before building its object. The
// indexes follow the form's page order, not the order of the cases (Entrance is 9, Traverse is 7),
// so moving a page in the form means changing them here. A value outside the enumerators yields
// null.
std::unique_ptr<CRuleEventConfig> CRulePageSiteTest::MakePage(CRuleEventConfig::Rule rule)
{
    switch (rule)
    {
    case CRuleEventConfig::Rule::Entrance:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(9);
        return std::make_unique<CEntranceEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Exiting:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(10);
        return std::make_unique<CExitingEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Group:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(13);
        return std::make_unique<CGroupEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Baggage:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(15);
        return std::make_unique<CBaggageEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Loitering:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(11);
        return std::make_unique<CLoiteringEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Rapid:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(12);
        return std::make_unique<CRapidEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Parking:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(14);
        return std::make_unique<CParkingEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::UnBaggage:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(16);
        return std::make_unique<CUnBaggageEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Traverse:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(7);
        return std::make_unique<CTraverseEventConfig>(m_ui, &m_frame);
    case CRuleEventConfig::Rule::Intrusion:
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(8);
        return std::make_unique<CIntrusionEventConfig>(m_ui, &m_frame);
    }
    return nullptr;
}

// Looks the name up afresh on each call and returns 0xFFFFFFFF while there is no such camera; the
// wait in SetUp relies on both.
unsigned int CRulePageSiteTest::CameraID(const std::string& name) const
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetID() : 0xFFFFFFFF;
}

int CRulePageSiteTest::ChannelOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetChannelNo() : -1;
}

int CRulePageSiteTest::LoginOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetUserID() : -1;
}

// Reads the record for the kSquare camera's channel. No record gives an empty vector, so check the
// size before copying the bytes into a struct.
std::vector<unsigned char> CRulePageSiteTest::Kept(unsigned int readCommand)
{
    return DaxoSim::RuleRecord(kDome, kPort, readCommand, DaxoSim::ChannelCondition(ChannelOf(kSquare)))
        .value_or(std::vector<unsigned char>());
}

// Each region has a record of its own, keyed by channel and region ID together, unlike the records
// that Kept reads by channel alone.
std::vector<unsigned char> CRulePageSiteTest::KeptRegion(unsigned int readCommand, unsigned int regionID)
{
    return DaxoSim::RuleRecord(kDome, kPort, readCommand, DaxoSim::RegionCondition(ChannelOf(kSquare), regionID))
        .value_or(std::vector<unsigned char>());
}

void CRulePageSiteTest::Keep(unsigned int readCommand, const void* record, std::size_t size)
{
    ASSERT_TRUE(DaxoSim::SetRuleRecord(kDome, kPort, readCommand, DaxoSim::ChannelCondition(ChannelOf(kSquare)),
                                       Bytes(record, size)));
}

// The region is filed under the command that reads it, so KeptRegion with the same command and ID
// finds it again.
void CRulePageSiteTest::KeepRegion(unsigned int readCommand, unsigned int regionID, const tagDAXO_RULE_REGION& region)
{
    ASSERT_TRUE(DaxoSim::SetRuleRecord(kDome, kPort, readCommand,
                                       DaxoSim::RegionCondition(ChannelOf(kSquare), regionID),
                                       Bytes(&region, sizeof(region))));
}

// Picks the journal entries of one call whose second argument is a command from base to base + 7,
// and keeps their order. With base 3505, the arguments "0, 3505, 1, 4" become "3505 1 4", while a
// command of 3513 is left out.
std::vector<std::string> CRulePageSiteTest::RuleCalls(const char* call, unsigned int base)
{
    std::vector<std::string> found;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name != call)
        {
            continue;
        }
        std::istringstream args(entry.args);
        std::vector<std::string> fields;
        for (std::string field; std::getline(args, field, ',');)
        {
            // Splitting at the comma leaves the blank that follows it at the front of the field.
            fields.push_back(field.substr(field.find_first_not_of(' ')));
        }
        // The second and third fields are read without further checks below; the fourth is
        // optional.
        if (fields.size() < 3)
        {
            continue;
        }
        const unsigned long command = std::stoul(fields[1]);
        if (command < base || command > base + 7)
        {
            continue;
        }
        std::string text = fields[1] + " " + fields[2];
        if (fields.size() > 3)
        {
            text += " " + fields[3];
        }
        found.push_back(text);
    }
    return found;
}

// Returns the second argument of each event configuration log entry, in the order logged. If the
// type were 12, "12, 345, x" would give 345, as stoul stops at the first character that is no
// digit.
std::vector<unsigned int> EventConfigLoggedObjects()
{
    std::vector<unsigned int> cameras;
    const std::string prefix = std::to_string(CPublicClientController::kEventConfigLogType) + ", ";
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // rfind from position 0 matches only at the start, and the comma in the prefix keeps type
        // 12 from matching 120.
        if (entry.name == "WriteLog" && entry.args.rfind(prefix, 0) == 0)
        {
            cameras.push_back(static_cast<unsigned int>(std::stoul(entry.args.substr(prefix.size()))));
        }
    }
    return cameras;
}

// Lists the notices shown since the last Reset, in the simulator's order; other kinds of shown
// items are left out.
std::vector<std::string> CRulePageSiteTest::Notices() const
{
    std::vector<std::string> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text.toStdString());
    }
    return texts;
}
} // namespace tessel::test
