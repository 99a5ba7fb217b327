#pragma once
// The behaviour rule pages over the demo site: the shared form on a frame of its own (with the tab's rows of the
// client-action tables), the seed schedule templates, an administrator of every right, and the Square Dome's
// camera answering the rules of each test in its capability.

#include "ui/EventManagement/RuleEventConfig.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "tests/ui/EventManagement/EventFormUi.h"

#include <QtWidgets/QFrame>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class QTableWidget;

namespace tessel::test
{
class CRulePageSiteTest : public CAlarmSiteTest
{
protected:
    static constexpr const char* kDome = "192.0.2.22";
    static constexpr const char* kSquare = "Square_Square Dome";
    static constexpr const char* kOffice = "Open Office_Office Camera";

    void SetUp() override;
    void TearDown() override;

    // The dome's capability entry; false when it does not parse.
    static bool SetDomeEntry(const std::string& entry);
    // The dome's device record: two local outputs, so that the alarm-output table has rows, and this many IP
    // channels.
    static void KeepDeviceRecord(unsigned char ipChannels);
    // Over three IP groups whose second refuses its read (IPGroupsSite.h): loads the rule's page, checks that its
    // tables keep the groups in place, ticks the third group's first camera and saves.
    void SaveTheThirdIPGroupsCamera(CRuleEventConfig::Rule rule, QTableWidget* records, const QTableWidget* outputs);
    // A page of the rule on the shared form, the stacked widget at its page.
    std::unique_ptr<CRuleEventConfig> MakePage(CRuleEventConfig::Rule rule);

    unsigned int CameraID(const std::string& name) const;
    static int ChannelOf(const std::string& name);
    static int LoginOf(const std::string& name);
    // The rule records the dome keeps for its channel, by read command (regions by 1-based ID).
    static std::vector<unsigned char> Kept(unsigned int readCommand);
    static std::vector<unsigned char> KeptRegion(unsigned int readCommand, unsigned int regionID);
    static void Keep(unsigned int readCommand, const void* record, std::size_t size);
    static void KeepRegion(unsigned int readCommand, unsigned int regionID, const tagDAXO_RULE_REGION& region);
    // Journal: the rule requests of one call within base..base+7, "<command> <channel>[ <region>]".
    static std::vector<std::string> RuleCalls(const char* call, unsigned int base);
    std::vector<std::string> Notices() const;

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    QFrame m_frame;
    Ui::CEventManagement m_ui;
};

// A record from the bytes a device keeps, zero beyond them.
template <class Record> Record FromBytes(const std::vector<unsigned char>& bytes)
{
    Record record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof(record)));
    return record;
}

// The objects of the event configuration entries the operation log got since the journal was last cleared, in
// order.
std::vector<unsigned int> EventConfigLoggedObjects();

// A channel-group rule record (intrusion, line crossing) with its size and empty linked lists.
template <class Record> Record EmptyGroupRecord()
{
    Record record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    record.dwSize = sizeof(record);
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFF);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFF);
    return record;
}

template <class Record> std::vector<unsigned char> RecordBytes(const Record& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(bytes, bytes + sizeof(record));
}

// A region whose first `points` points lie on a small square at (x, y).
tagDAXO_RULE_REGION Region(std::uint32_t points, float x, float y, std::uint8_t sensitivity);
} // namespace tessel::test
