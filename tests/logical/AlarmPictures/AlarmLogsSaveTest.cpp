/*
 * Checks which rows CAlarmLogsSave writes to the local log when alarms begin or pulse, and how
 * those rows name their element. Each test sets up cameras, groups or maker-side objects in the
 * picture world, points a test alarm at one of them by GUID or object ID, and hands it to the
 * writer. The rows are then read back from a fake log. An alarm's pPulse and pDetails are raw
 * pointers to locals of the test, set before the writer is called. The table-driven tests build a
 * new log and writer for each case, so rows of one case can't count towards the next.
 */
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Local/LogIDCacheManager.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"

#include <PluginAPI/Alarm/AlarmFacadeLookup.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pulse number of a row written at the begin of an alarm that has no pulse. It is also the second
// half of the cache key for such a row, as in {42, kBegin}.
constexpr unsigned int kBegin = 0xFFFFFFFF;

class AlarmLogsSaveTest : public test::CPictureWorld
{
protected:
    // Looks up the log row ID stored for an alarm and pulse pair. A miss gives 0, which stays
    // distinct from a hit because the IDs expected here start at 100. The cache is reached through
    // a singleton, not through m_writer, so the lookup sees what the writer left behind there.
    unsigned int CachedID(unsigned int alarmID, unsigned int pulseNo) const
    {
        unsigned int id = 0;
        return Tamber::CSingleton<CLogIDCacheManager>::Instance()->GetLogID(id, {alarmID, pulseNo}) ? id : 0;
    }

    // Writes into the log inherited from the picture world. As a base class is constructed before
    // the members of the derived one, m_log already exists when its address is taken here.
    CAlarmLogsSave m_writer{&m_log};
};

TEST_F(AlarmLogsSaveTest, ABeginWritesTheCameraRowAndCachesItsID)
{
    auto channel = AddCamera(1);
    // The two cameras get different storage servers, so the row shows which one it was taken from:
    // the alarm's source is ch-1, yet the row must carry "ss-linked" from ch-2.
    channel->stRecord.strStorageServerGUID = "ss-own";
    AddCamera(2)->stRecord.strStorageServerGUID = "ss-linked";
    const GroupRef group = NewGroup("Lobby");
    const CameraRef source = Create(group, "ch-1");
    const CameraRef linked = Create(group, "ch-2");
    test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    alarm.SetAlarmID(42);
    alarm.SetCameraID(linked->GetID());
    alarm.SetRelatedHDDNames("hdd1");

    EXPECT_FALSE(m_writer.FilterAlarmType(alarm.GetAlarmType()));
    EXPECT_FALSE(m_writer.FilterChannel(1));
    m_writer.BeginAlarm(&alarm);
    // Ending the alarm must not add a second row; the size check below expects just the one from
    // the begin.
    m_writer.EndAlarm(&alarm);

    ASSERT_EQ(m_log.Rows().size(), 1u);
    const AlarmLogStruct row = m_log.Rows()[0];
    EXPECT_EQ(row.ID, 100u);
    EXPECT_EQ(row.PulseNo, kBegin);
    EXPECT_EQ(row.ElementType, LocalLog::ELEMENT_CAMERA);
    EXPECT_EQ(row.GroupName, "Lobby");
    EXPECT_EQ(row.ElementName, source->GetCameraName());
    EXPECT_EQ(row.ElementID, static_cast<int>(source->GetID()));
    EXPECT_EQ(row.RelatedChannelNames, linked->GetCameraName());
    EXPECT_EQ(row.StorageServerGUID, "ss-linked");
    EXPECT_EQ(row.StorageServerID, -1);
    EXPECT_EQ(row.OccurTime, 1000);
    EXPECT_EQ(row.RelatedHDDNames, "hdd1");
    EXPECT_EQ(row.DeviceName, "Hall");
    EXPECT_TRUE(row.Comment.empty() && row.DetailInfo.empty() && row.PictureUrl.empty());
    EXPECT_EQ(row.UserID, -1); // nobody logged in
    EXPECT_EQ(CachedID(42, kBegin), 100u);
}

TEST_F(AlarmLogsSaveTest, PulsesWriteOneRowEachAndBeginsWithAPulseNone)
{
    AddCamera(1);
    const GroupRef group = NewGroup("G");
    Create(group, "ch-1");
    test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    alarm.SetAlarmID(7);
    alarm.SetAlarmPictureUrlType(AlarmPictureUrlType::ALARM_PICTURE_BY_URL);
    test::CTestPulse first(12, 2000);
    test::CTestPulse second(13, 2100);

    // The pulse is attached before the begin, and that makes BeginAlarm write nothing. If it did
    // write, there would be three rows and the ID 100 would no longer belong to pulse 12.
    alarm.pPulse = &first;
    m_writer.BeginAlarm(&alarm);
    m_writer.AlarmPulseCallBack(&alarm);
    alarm.pPulse = &second;
    m_writer.AlarmPulseCallBack(&alarm);

    std::vector<std::string> rows;
    for (const AlarmLogStruct& row : m_log.Rows())
    {
        rows.push_back(std::to_string(row.PulseNo) + "@" + std::to_string(row.OccurTime) + " " +
                       std::to_string(row.StorageServerID));
    }
    // The order matters as well as the content: pulse 12 at 2000, then pulse 13 at 2100. Both
    // carry storage server ID -199, where the camera row of the previous test, without a picture
    // URL type, has -1.
    EXPECT_THAT(rows, ElementsAre("12@2000 -199", "13@2100 -199"));
    // Rows are cached under their own pulse number, so two pulses of alarm 7 keep separate IDs,
    // 100 and 101.
    EXPECT_EQ(CachedID(7, 12), 100u);
    EXPECT_EQ(CachedID(7, 13), 101u);
}

// By object type: which element a row names when its node is there, and whether a row is written at all.
TEST_F(AlarmLogsSaveTest, ElementsByObjectType)
{
    // The test adds no camera, group or input, so the GUID "gone" matches nothing. A row can then
    // only fall back on the alarm's own ID 9 and name "fan", as in "21 9 fan", or on -1 and an
    // empty name. The blank at the end of "-1 -1 " comes from that empty name.
    struct Case
    {
        IAlarm::ObjectType type;
        bool pulse;
        std::vector<std::string> expected; // "<element type> <element ID> <name>"; empty for no row
    };
    const std::vector<Case> cases{
        {IAlarm::OBJECT_CHANNEL, false, {}}, // the camera node is gone
        {IAlarm::OBJECT_ALARM_INPUT, false, {}},
        {IAlarm::OBJECT_SENSOR, false, {"-1 -1 "}},
        {IAlarm::OBJECT_FAN, false, {"21 9 fan"}},
        {static_cast<IAlarm::ObjectType>(7), false, {"23 9 fan"}},
        {IAlarm::OBJECT_CALVOR_FIRST, false, {"55 -1 "}},
        {IAlarm::OBJECT_ACS_DOOR, true, {"51 -1 "}}, // no maker-device manager behind the facade
        {IAlarm::OBJECT_ACS_ZONE, true, {"54 -1 "}},
        {IAlarm::OBJECT_QUELT_CHANNEL, true, {}},
        {IAlarm::OBJECT_DEVICE_INFO, true, {"-1 -1 "}},
        {IAlarm::OBJECT_SENSOR, true, {"-1 -1 "}},
    };
    test::CTestPulse pulse(3, 1500);
    for (const Case& c : cases)
    {
        test::CFakeLocalLog log;
        CAlarmLogsSave writer(&log);
        test::CTestAlarm alarm(c.type, "gone", kNorvPlugin);
        alarm.uiObjectID = 9;
        alarm.strObjectName = "fan";
        alarm.pPulse = c.pulse ? &pulse : nullptr;
        if (c.pulse)
        {
            writer.AlarmPulseCallBack(&alarm);
        }
        else
        {
            writer.BeginAlarm(&alarm);
        }
        std::vector<std::string> rows;
        for (const AlarmLogStruct& row : log.Rows())
        {
            rows.push_back(std::to_string(row.ElementType) + " " + std::to_string(row.ElementID) + " " +
                           row.ElementName);
        }
        // Comparing whole lists catches a surplus row as well as a missing one, and an empty list
        // stands for a case that must write nothing.
        EXPECT_EQ(rows, c.expected) << "object type " << c.type << (c.pulse ? " pulse" : " begin");
    }
}

// The element a row names when its node is there: an alarm input at begin, a channel with a picture URL and
// a cloud channel (found by its channel ID) at their pulses, each with the storage server of the record's
// linked camera; a panel row carries only that storage server.
TEST_F(AlarmLogsSaveTest, RowsNameThePresentNodeWithTheLinkedCamerasStorageServer)
{
    AddCamera(1)->stRecord.strStorageServerGUID = "ss-own";
    AddCamera(2)->stRecord.strStorageServerGUID = "ss-linked";
    m_norv.AddAlarmInput("dev-guid", "in-1", 3);
    const GroupRef group = NewGroup("Lobby");
    const CameraRef source = Create(group, "ch-1");
    const CameraRef linked = Create(group, "ch-2");
    const GroupRef doors = NewGroup("Doors");
    // The input takes two steps: it is registered under "dev-guid" on the maker side, then copied
    // from there into the Doors group. The row is expected to name the group's node, so its ID and
    // name are read from that node.
    std::vector<IAbstractAlarmInput*> inputs;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(inputs, "dev-guid"));
    const CGroupManager::AlarmInputRef input = doors->CreateAlarmInput(inputs.at(0), test::kEnd);
    ASSERT_TRUE(input);
    test::CTestPulse pulse(4, 1500);
    struct Case
    {
        IAlarm::ObjectType type;
        std::string guid;
        unsigned int objectID;
        bool pulse;
        std::string expected; // "<element type> <element ID> <group>/<name> <storage server>"
    };
    // Formats both the expected and the actual side, so the two strings can differ only in their
    // values. A panel row without a node becomes "56 -1 / ss-linked".
    const auto element = [](int type, int id, const std::string& groupName, const std::string& name,
                            const std::string& server)
    { return std::to_string(type) + " " + std::to_string(id) + " " + groupName + "/" + name + " " + server; };
    // Node IDs and names are read from the created nodes instead of being written out. The cloud
    // channel case leaves the GUID empty and passes the channel ID as object ID, while the panel's
    // object ID 3 must not show up as its element ID.
    const std::vector<Case> cases{
        {IAlarm::OBJECT_ALARM_INPUT, "in-1", 0, false,
         element(1, static_cast<int>(input->GetID()), "Doors", input->GetAlarmInputName(), "ss-linked")},
        {IAlarm::OBJECT_CHANNEL_URL, "ch-1", 0, true,
         element(0, static_cast<int>(source->GetID()), "Lobby", source->GetCameraName(), "ss-linked")},
        {IAlarm::OBJECT_QUELT_CHANNEL, "", static_cast<unsigned int>(source->GetChannelID()), true,
         element(0, static_cast<int>(source->GetID()), "Lobby", source->GetCameraName(), "ss-linked")},
        {IAlarm::OBJECT_CALVOR_SECOND, "zone", 3, false, element(56, -1, "", "", "ss-linked")},
    };
    for (const Case& c : cases)
    {
        test::CFakeLocalLog log;
        CAlarmLogsSave writer(&log);
        test::CTestAlarm alarm(c.type, c.guid, kNorvPlugin);
        alarm.uiObjectID = c.objectID;
        alarm.SetCameraID(linked->GetID());
        alarm.pPulse = c.pulse ? &pulse : nullptr;
        if (c.pulse)
        {
            writer.AlarmPulseCallBack(&alarm);
        }
        else
        {
            writer.BeginAlarm(&alarm);
        }
        // Fatal on purpose: without exactly one row, the index access below could read past the
        // end.
        ASSERT_EQ(log.Rows().size(), 1u) << "object type " << c.type;
        const AlarmLogStruct row = log.Rows()[0];
        EXPECT_EQ(element(row.ElementType, row.ElementID, row.GroupName, row.ElementName, row.StorageServerGUID),
                  c.expected)
            << "object type " << c.type;
        EXPECT_EQ(row.RelatedChannelNames, linked->GetCameraName());
        EXPECT_EQ(row.PulseNo, c.pulse ? 4u : kBegin);
    }
}

// The UI data controller's answer: the maker-device manager of the world.
class CFacadeWithManager : public IAlarmFacadeLookup
{
public:
    // Registers itself as the lookup for as long as it lives, and the destructor resets the slot
    // with the same pointer. The manager is only borrowed and must outlive this object. The other
    // lookups answer "not found", with -1 or false, and leave their output arguments untouched.
    explicit CFacadeWithManager(IAbstractNorvDeviceManager* manager) : m_pManager(manager)
    {
        CAlarmFacadeLookupSlot::Set(this);
    }
    ~CFacadeWithManager() { CAlarmFacadeLookupSlot::Reset(this); }
    int AlarmTypeToEventType(int /*alarmType*/) const override { return -1; }
    bool GetRegionLinkedCameras(const std::string&, Device::DeviceCategory, unsigned int, Event::EventType,
                                std::vector<unsigned int>&) const override
    {
        return false;
    }
    bool GetCameraIDByDeviceAndChannelNo(const std::string&, Device::DeviceCategory, int, unsigned int&) const override
    {
        return false;
    }
    IAbstractNorvDeviceManager* GetNorvDeviceManager() const override { return m_pManager; }

private:
    IAbstractNorvDeviceManager* m_pManager;
};

// Access-control pulses name their device, door, alarm input or zone as the maker-device manager knows it.
TEST_F(AlarmLogsSaveTest, AccessControlRowsNameTheirElementThroughTheMakerDeviceManager)
{
    const auto device = m_norv.AddDevice("acs-guid", 77);
    device->stRecord.strDeviceName = "Gate host";
    // The device row takes its ID from this field, giving "50 31 Gate host"; the 77 passed to
    // AddDevice doesn't appear in it.
    device->stRecord.uiDeviceID = 31;
    m_norv.AddDoor("acs-guid", "door-1", 2)->stRecord.strDoorName = "Front door";
    m_norv.AddAlarmInput("acs-guid", "input-1", 5)->stRecord.strAlarmInputName = "Tamper";
    m_norv.AddRegion("acs-guid", "zone-1", 6)->stRecord.strRegionName = "Vault";
    // Needs a name so that it stays registered through the loop; an unnamed temporary would be
    // destroyed, and the slot reset, at the end of this statement.
    const CFacadeWithManager facade(&m_norv);
    struct Case
    {
        IAlarm::ObjectType type;
        std::string guid;
        std::string expected; // "<element type> <element ID> <name>"
    };
    // An unknown GUID still writes a row: the element type follows from the object type, while the
    // ID becomes -1 and the name stays empty, as in "51 -1 ".
    const std::vector<Case> cases{
        {IAlarm::OBJECT_ACS_DEVICE, "acs-guid", "50 31 Gate host"},
        {IAlarm::OBJECT_ACS_DOOR, "door-1", "51 2 Front door"},
        {IAlarm::OBJECT_ACS_ALARM_INPUT, "input-1", "52 5 Tamper"},
        {IAlarm::OBJECT_ACS_ZONE, "zone-1", "54 6 Vault"},
        {IAlarm::OBJECT_ACS_DOOR, "door-gone", "51 -1 "},
        {IAlarm::OBJECT_ACS_CARD_READER, "reader-gone", "53 -1 "},
    };
    test::CTestPulse pulse(3, 1500);
    for (const Case& c : cases)
    {
        test::CFakeLocalLog log;
        CAlarmLogsSave writer(&log);
        test::CTestAlarm alarm(c.type, c.guid, kNorvPlugin);
        alarm.pPulse = &pulse;
        writer.AlarmPulseCallBack(&alarm);
        ASSERT_EQ(log.Rows().size(), 1u) << c.guid;
        const AlarmLogStruct row = log.Rows()[0];
        EXPECT_EQ(std::to_string(row.ElementType) + " " + std::to_string(row.ElementID) + " " + row.ElementName,
                  c.expected);
    }
}

TEST_F(AlarmLogsSaveTest, ARegionOverridesTheCameraOfADeviceInfoPulse)
{
    AddCamera(1);
    m_norv.AddRegion("dev-guid", "zone-1", 4)->stRecord.strRegionName = "Vault";
    const GroupRef group = NewGroup("G");
    const CameraRef camera = Create(group, "ch-1");
    std::vector<IAbstractRegion*> regions;
    ASSERT_TRUE(m_norv.CreateRegionCopys(regions, "dev-guid"));
    ASSERT_TRUE(group->CreateRegion(regions.at(0), test::kEnd));
    // Names both a zone and a channel, and both exist as nodes, so the first row shows which of
    // the two wins.
    CDeviceInfoAlarmDetails details("text", 4, "zone-1", "ch-1", "", 0, 0, "", 0);
    test::CTestAlarm alarm(IAlarm::OBJECT_DEVICE_INFO, "dev-guid", kNorvPlugin);
    alarm.pDetails = &details;
    test::CTestPulse pulse(3, 1500);
    alarm.pPulse = &pulse;

    m_writer.AlarmPulseCallBack(&alarm);
    // Assigns into the same object, so alarm.pDetails stays valid and the next pulse sees the new
    // details. With the zone GUID empty, the channel decides and the row names the camera.
    details = CDeviceInfoAlarmDetails("text", 4, "", "ch-1", "", 0, 0, "", 0);
    m_writer.AlarmPulseCallBack(&alarm);

    // Both calls use pulse number 3 on the same alarm, and each still writes its own row.
    ASSERT_EQ(m_log.Rows().size(), 2u);
    EXPECT_EQ(m_log.Rows()[0].ElementType, LocalLog::ELEMENT_ZONE);
    EXPECT_THAT(m_log.Rows()[0].ElementName, ::testing::StartsWith("Vault"));
    EXPECT_EQ(m_log.Rows()[1].ElementType, LocalLog::ELEMENT_CAMERA);
    EXPECT_EQ(m_log.Rows()[1].ElementID, static_cast<int>(camera->GetID()));
}

TEST_F(AlarmLogsSaveTest, AUrlGoesToTheLocalLogEvenWithoutACachedRow)
{
    // No begin or pulse comes first, so no row was written for alarm 5, pulse 9. The URL must
    // still reach the log with its "##" intact, and without creating a row.
    m_writer.SetAlarmUrl(5, 9, 1234, "guid", "a##b", 1);
    ASSERT_EQ(m_log.Urls().size(), 1u);
    EXPECT_EQ(m_log.Urls()[0].url, "a##b");
    EXPECT_EQ(m_log.Urls()[0].alarmID, 5u);
    EXPECT_EQ(m_log.Urls()[0].pulseNo, 9u);
    EXPECT_EQ(m_log.Urls()[0].time, 1234);
    EXPECT_THAT(m_log.Rows(), IsEmpty());
}
} // namespace
} // namespace tessel
