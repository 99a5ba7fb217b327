/*
 * Checks how video intercom alarms and events become alarm records: their codes and names, the
 * name of the station's room, and what happens to a picture sent along. Alarm records go through
 * m_alarms and events through m_events; an unlock is reported for the device's first channel, a
 * read receipt for the device itself. A room name needs the client controller that AddRoom101
 * creates, and the journal shows which look-ups were made. Pictures are stored at reception and
 * must end up in a record or be released, so some tests hold or stop the work thread, or call
 * ProduceEIT directly, to look at one stage alone.
 */
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"
#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>
#include <ostream>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kAlarmCommand = 0x1133;
constexpr int kEventCommand = 0x1132;
// Value of a picture field that refers to no picture.
constexpr unsigned int kNoID = 0xFFFFFFFF;
using Facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>;

// Zone matters for type 1 alone. The record starts zeroed and the copy is limited to the field, so
// a short number ends in zeros and a longer one is cut.
tagDAXO_VIDEO_INTERCOM_ALARM IntercomAlarm(unsigned char type, unsigned char zone = 0, const std::string& number = "")
{
    tagDAXO_VIDEO_INTERCOM_ALARM record{};
    record.byAlarmType = type;
    record.byZoneType = zone;
    std::memcpy(record.szDeviceNo, number.data(), std::min(number.size(), sizeof(record.szDeviceNo)));
    return record;
}

// Event type 1 is an unlock; way is the unlock kind that selects the first half of the event text,
// and source supplies the half after the underscore.
tagDAXO_VIDEO_INTERCOM_EVENT Unlock(unsigned char way, const std::string& source)
{
    tagDAXO_VIDEO_INTERCOM_EVENT record{};
    record.byEventType = 1;
    record.uEvent.struUnlock.byUnlockType = way;
    std::memcpy(record.uEvent.struUnlock.szUnlockSource, source.data(), source.size());
    return record;
}

// Event type 2 carries free text, which becomes the details as it stands. Text longer than the
// field is cut.
tagDAXO_VIDEO_INTERCOM_EVENT ReadReceipt(const std::string& text)
{
    tagDAXO_VIDEO_INTERCOM_EVENT record{};
    record.byEventType = 2;
    std::memcpy(record.uEvent.szEventText, text.data(), std::min(text.size(), sizeof(record.uEvent.szEventText)));
    return record;
}

// An event as it arrives with a picture the library lends for the call.
tagDAXO_VIDEO_INTERCOM_EVENT WithPicture(tagDAXO_VIDEO_INTERCOM_EVENT event, unsigned char* picture,
                                         unsigned int length)
{
    // The record keeps just the pointer, so the buffer must stay alive until reception has stored
    // the picture.
    event.dwPicDataLen = length;
    event.pPicData = picture;
    return event;
}

// The record names the intercom device (or its first channel's device) and occurred at production.
void ExpectDeviceRecord(const SeenAlarm& alarm, std::time_t before)
{
    EXPECT_EQ(alarm.deviceGUID, "dev-1");
    EXPECT_EQ(alarm.pluginID, "norv-plugin");
    // The time must lie between the caller's before and now, so before has to be taken ahead of
    // producing the alarm.
    EXPECT_GE(alarm.occurred, before);
    EXPECT_LE(alarm.occurred, std::time(nullptr));
}

// FindOrganization is the first call of a room look-up, so its absence from the journal means that
// no look-up was started.
bool LookedUp()
{
    const auto names = Journal::Names();
    return std::find(names.begin(), names.end(), "FindOrganization") != names.end();
}

struct AlarmNameCase
{
    unsigned char type;
    unsigned char zone;
    int code; // 0: no alarm
    const char* name;
};

// GoogleTest calls this to print a parameter. The casts make type and zone appear as numbers,
// since an unsigned char would be printed as a character.
void PrintTo(const AlarmNameCase& c, std::ostream* os)
{
    *os << "type" << int(c.type) << "zone" << int(c.zone);
}
} // namespace

class IntercomAlarmTest : public CDeviceAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        CDeviceAlarmFactoryTest::SetUp();
        // Unlock events are reported for channel 1, so the device needs one with a name that can
        // be recognised.
        m_norv.AddChannel("dev-1", "ch-1", 1)->stRecord.strChannelName = "Door station";
        // Cleared last, so that calls made during the set-up are not counted among those of the
        // test.
        Journal::Clear();
    }
    void TearDown() override
    {
        // The controller made by AddRoom101 would otherwise live on into the next test, and the
        // room look-up test needs to start without one. Deleting a null pointer does nothing.
        delete Facade::Current();
        CDeviceAlarmFactoryTest::TearDown();
    }
    // Room 101 of organisation 5, to which the device belongs.
    void AddRoom101()
    {
        // Instance() creates the controller if there is none yet. The look-up then runs from
        // device to organisation 5 and from there to room 101.
        Facade::Instance()
            ->GetOrganizationManager()
            ->SetDeviceOrganization(m_device->stRecord.uiDeviceID, 1, 5)
            ->SetRoom(101, "Room 101");
    }
    SeenAlarm ProduceOne(const tagDAXO_VIDEO_INTERCOM_ALARM& record)
    {
        const auto alarms = ProduceRecord(m_alarms, kAlarmCommand, record);
        // An EXPECT is used because GoogleTest's fatal ASSERT macros need a function that returns
        // void. On a wrong count the test goes on, and the empty result below avoids reading a
        // first element that is not there.
        EXPECT_THAT(alarms, SizeIs(1));
        return alarms.empty() ? SeenAlarm() : alarms[0];
    }
    CVideoIntercomAlarmFactory m_alarms;
    CVideoIntercomUploadAlarmFactory m_events;
};

class IntercomAlarmNameTest : public IntercomAlarmTest, public ::testing::WithParamInterface<AlarmNameCase>
{
};

TEST_P(IntercomAlarmNameTest, AlarmTypeGivesCodeAndName)
{
    const auto record = IntercomAlarm(GetParam().type, GetParam().zone);
    EXPECT_EQ(details::GetAlarmInfo(record), GetParam().name);
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(m_alarms, kAlarmCommand, record);
    // For types that make no alarm the name is still checked above, and it must be empty.
    if (GetParam().code == 0)
    {
        EXPECT_THAT(alarms, IsEmpty());
        return;
    }
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, GetParam().code);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(alarms[0].details, GetParam().name);
    EXPECT_EQ(alarms[0].emptyDetails, "----");
    EXPECT_EQ(alarms[0].deviceName, "Host");
    EXPECT_EQ(alarms[0].category, Device::ENCODE_DEVICE);
    ExpectDeviceRecord(alarms[0], before);
}

// Types 1 to 7 map to 100601 to 100607, but type 8 maps to 100609, since 100608 is the code of a
// read receipt; from there the codes run on to 100614. Zones 5 and 7 have no word and keep the
// bare prefix "Zone Alarm_". Type 2 with zone 2 shows that the zone is ignored outside type 1, and
// types 0 and 14 lie just outside the handled range.
INSTANTIATE_TEST_SUITE_P(Types, IntercomAlarmNameTest,
                         ::testing::Values(AlarmNameCase{1, 2, 100601, "Zone Alarm_Smoke Alarm"},
                                           AlarmNameCase{1, 0, 100601, "Zone Alarm_Emergency Button Alarm"},
                                           AlarmNameCase{1, 1, 100601, "Zone Alarm_Magnetic Alarm"},
                                           AlarmNameCase{1, 3, 100601, "Zone Alarm_Active Infrared Alarm"},
                                           AlarmNameCase{1, 4, 100601, "Zone Alarm_Passive Infrared Alarm"},
                                           AlarmNameCase{1, 11, 100601, "Zone Alarm_Gas Alarm"},
                                           AlarmNameCase{1, 5, 100601, "Zone Alarm_"},
                                           AlarmNameCase{1, 7, 100601, "Zone Alarm_"},
                                           AlarmNameCase{2, 2, 100602, "Tamper Alarm"},
                                           AlarmNameCase{3, 0, 100603, "Hijack Alarm"},
                                           AlarmNameCase{4, 0, 100604, "Unlock By Password Failed Alarm"},
                                           AlarmNameCase{5, 0, 100605, "Open Door Failed Alarm"},
                                           AlarmNameCase{6, 0, 100606, "Close Door Failed Alarm"},
                                           AlarmNameCase{7, 0, 100607, "SOS Alarm"},
                                           AlarmNameCase{8, 0, 100609, "Talk Alarm"},
                                           AlarmNameCase{9, 0, 100610, "Smart Lock Hijack Finger Print Alarm"},
                                           AlarmNameCase{10, 0, 100611, "Smart Lock Hijack Password Alarm"},
                                           AlarmNameCase{11, 0, 100612, "Smart Lock Pry Door Alarm"},
                                           AlarmNameCase{12, 0, 100613, "Smart Lock Door Locked Alarm"},
                                           AlarmNameCase{13, 0, 100614, "Smart Lock Low Power Alarm"},
                                           AlarmNameCase{0, 0, 0, ""}, AlarmNameCase{14, 0, 0, ""}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits or
                             // underscores, so a type and zone pair may stand in the list just
                             // once.
                             return "Type" + std::to_string(info.param.type) + "Zone" + std::to_string(info.param.zone);
                         });

TEST_F(IntercomAlarmTest, IndoorStationNumbersFollowTheirRule)
{
    // Eleven characters are needed; the last two cases have ten and twelve. In this number
    // characters 2 to 9 are 01020001 and characters 7 to 9 are 001, so neither exclusion applies.
    EXPECT_TRUE(details::IsAnalogIndoorStation("10102000101"));
    EXPECT_FALSE(details::IsAnalogIndoorStation("10000000101")); // characters 2 to 9 are 00000001
    EXPECT_FALSE(details::IsAnalogIndoorStation("10000000201")); // ... 00000002
    EXPECT_FALSE(details::IsAnalogIndoorStation("10102000001")); // characters 7 to 9 are 000
    EXPECT_FALSE(details::IsAnalogIndoorStation("1010200010"));
    EXPECT_FALSE(details::IsAnalogIndoorStation("101020001011"));
}

TEST_F(IntercomAlarmTest, IndoorStationIsNamedAfterItsRoom)
{
    AddRoom101();
    const SeenAlarm alarm = ProduceOne(IntercomAlarm(7, 0, "10102000101"));
    // The number ends in 101, which is looked up as the room. Name and category change, but the
    // GUID is still that of the device that sent the record.
    EXPECT_EQ(alarm.deviceName, "Room 101");
    EXPECT_EQ(alarm.category, 17);
    EXPECT_EQ(alarm.deviceGUID, "dev-1");
    const std::vector<Journal::Entry> entries = Journal::Entries();
    // Exactly these three calls, in this order: device 21 leads to organisation 5, and the room is
    // searched within it. Another call would fail the count.
    ASSERT_THAT(entries, SizeIs(3));
    EXPECT_EQ(entries[0].name + " " + entries[0].args, "FindOrganization 21, 1");
    EXPECT_EQ(entries[1].name + " " + entries[1].args, "GetOrganization 5");
    EXPECT_EQ(entries[2].name + " " + entries[2].args, "FindRoom 5, 101");
}

TEST_F(IntercomAlarmTest, OtherNumbersAndDevicesKeepTheDeviceName)
{
    AddRoom101();
    // "1010200x000" has the form of a station, but its room reads as 0: no look-up.
    for (const char* number : {"10000000101", "10102000001", "1010200010", "101020001011", "", "1010200x000"})
    {
        const SeenAlarm alarm = ProduceOne(IntercomAlarm(3, 0, number));
        EXPECT_EQ(alarm.deviceName, "Host") << number;
        EXPECT_EQ(alarm.category, Device::ENCODE_DEVICE) << number;
    }
    // The category is checked as well as the number: on a decoding device even a proper station
    // number keeps the device name.
    m_device->stRecord.eDeviceCategory = Device::DECODE_DEVICE;
    EXPECT_EQ(ProduceOne(IntercomAlarm(3, 0, "10102000101")).deviceName, "Host");
    // Checked once at the end, so it covers the numbers in the loop as well as the decoding
    // device.
    EXPECT_FALSE(LookedUp());
}

// A station the organisation data does not know still raises its alarm, under the device's own name.
TEST_F(IntercomAlarmTest, FailedRoomLookUpKeepsTheAlarm)
{
    EXPECT_EQ(ProduceOne(IntercomAlarm(2, 0, "10102000101")).deviceName, "Host"); // no controller
    AddRoom101();
    // Room 102 was not set up. The look-up runs, finds no room, and the alarm falls back to the
    // device's own name and category.
    const SeenAlarm alarm = ProduceOne(IntercomAlarm(2, 0, "10102000102"));
    EXPECT_EQ(alarm.deviceName, "Host");
    EXPECT_EQ(alarm.category, Device::ENCODE_DEVICE);
    EXPECT_TRUE(LookedUp());
}

TEST_F(IntercomAlarmTest, UnknownDeviceOrShortRecordMakesNoAlarm)
{
    EXPECT_THAT(ProduceRecord(m_alarms, kAlarmCommand, IntercomAlarm(2), kUnknownLogin), IsEmpty());
    std::vector<char> bytes = Bytes(IntercomAlarm(2));
    // A single missing byte is enough for the record to be refused.
    bytes.pop_back();
    EXPECT_THAT(Produce(m_alarms, kAlarmCommand, bytes), IsEmpty());
    EXPECT_THAT(ProduceRecord(m_events, kEventCommand, Unlock(3, "x"), kUnknownLogin), IsEmpty());
    std::vector<char> event = Bytes(Unlock(3, "x"));
    event.resize(567);
    EXPECT_THAT(Produce(m_events, kEventCommand, event), IsEmpty());
}

TEST_F(IntercomAlarmTest, EventTextsFollowTheEventType)
{
    // Indexed by the unlock kind.
    const char* const ways[] = {"",
                                "Unlock By Passowrd",
                                "Unlock By Hijack",
                                "Unlock By Card",
                                "Unlock By House Holder",
                                "Unlock By Center Platform",
                                "Unlock By Bluetooth",
                                "Unlock By QRCode",
                                "Unlock By Face",
                                "Unlock By Finger Print",
                                ""};
    for (unsigned char way = 0; way < std::size(ways); ++way)
    {
        EXPECT_EQ(details::GetEventInfo(Unlock(way, "S")), std::string(ways[way]) + "_S") << int(way);
    }
    EXPECT_EQ(details::GetEventInfo(Unlock(3, "Card 12")), "Unlock By Card_Card 12");
    EXPECT_EQ(details::GetEventInfo(Unlock(1, "")), "Unlock By Passowrd_");
    EXPECT_EQ(details::GetEventInfo(Unlock(12, "Card 12")), "_Card 12");
    // Long texts must come back whole: 32 characters of unlock source here and 36 characters of
    // receipt text in the next check.
    EXPECT_EQ(details::GetEventInfo(Unlock(3, std::string(32, 'c'))), "Unlock By Card_" + std::string(32, 'c'));
    EXPECT_EQ(details::GetEventInfo(ReadReceipt(std::string(36, 'r'))), std::string(36, 'r'));
    tagDAXO_VIDEO_INTERCOM_EVENT other = Unlock(3, "Card 12");
    // Type 5 is neither an unlock nor a receipt and gives an empty text, although the unlock data
    // is still in the record.
    other.byEventType = 5;
    EXPECT_EQ(details::GetEventInfo(other), "");
}

TEST_F(IntercomAlarmTest, UnlockBecomesAnUploadAlarmOfTheFirstChannel)
{
    unsigned char picture[16] = {0xFF, 0xD8};
    tagDAXO_VIDEO_INTERCOM_EVENT event = Unlock(3, "Card 12");
    event.dwPicDataLen = sizeof(picture);
    event.pPicData = picture;
    tagDAXO_VIDEO_INTERCOM_EVENT other = Unlock(3, "Card 12");
    // An event of another type takes the same way as an unlock and gets the same code, but its
    // details are empty.
    other.byEventType = 5;
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(m_events, kEventCommand, event);
    // The next upload of the channel would repeat the active alarm.
    Tamber::CSingleton<CAlarmCenter>::Instance()->ClearAlarm();
    const auto others = ProduceRecord(m_events, kEventCommand, other);
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 100600);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(alarms[0].objectGUID, "ch-1");
    EXPECT_EQ(alarms[0].objectName, "Door station");
    EXPECT_EQ(alarms[0].deviceName, "Host");
    EXPECT_EQ(alarms[0].category, Device::ENCODE_DEVICE);
    ExpectDeviceRecord(alarms[0], before);
    EXPECT_EQ(alarms[0].details, "Unlock By Card_Card 12");
    EXPECT_EQ(alarms[0].emptyDetails, "----");
    // An event brings one picture at most, so the second picture field stays unused.
    EXPECT_EQ(alarms[0].picID2, kNoID);
    ASSERT_THAT(others, SizeIs(1));
    EXPECT_EQ(others[0].type, 100600);
    EXPECT_EQ(others[0].details, "");
}

TEST_F(IntercomAlarmTest, StoredPictureGoesToTheUploadRecordOnly)
{
    CVideoIntercomUploadAlarmFactory::RawVideoIntercomUploadAlarm raw;
    raw.struAlarmer.lUserID = kLogin;
    // Reception is left out and the ID is set by hand. No picture is stored under 42; the test
    // just follows the number into the record.
    raw.uiPicID = 42;
    raw.struRecord = Unlock(3, "Card 12");
    m_events.ProduceEIT(raw);
    raw.struRecord = ReadReceipt("Read");
    m_events.ProduceEIT(raw);
    const auto alarms = Produced();
    ASSERT_THAT(alarms, SizeIs(2));
    EXPECT_EQ(alarms[0].picID, 42u);
    EXPECT_EQ(alarms[1].type, 100608);
    EXPECT_EQ(alarms[1].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(alarms[1].details, "Read");
    EXPECT_EQ(alarms[1].picID, kNoID);
    EXPECT_EQ(alarms[1].picID2, kNoID);
}

// The picture is kept at reception (ID 1) and freed where production or posting gives up.
TEST_F(IntercomAlarmTest, UnlockPictureIsFreedWhenNoRecordCarriesIt)
{
    CPictureStore store;
    unsigned char picture[16] = {1, 2, 3};
    tagDAXO_VIDEO_INTERCOM_EVENT record = Unlock(3, "Card 12");
    record.dwPicDataLen = sizeof(picture);
    record.pPicData = picture;
    // No channel 1 is known for an unknown login.
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = kUnknownLogin;
    // With the work thread held, the record waits after reception, so the check below can see the
    // stored picture before production releases it.
    HoldWorkThread();
    m_events.ReceiveRawData(kEventCommand, &alarmer, reinterpret_cast<char*>(&record), sizeof(record));
    EXPECT_TRUE(store.Holds(1));
    EXPECT_THAT(Produced(), IsEmpty());
    EXPECT_FALSE(store.Holds(1));

    // Now the login is known, so the stopped thread is the one reason for giving up: the record
    // cannot be posted and the second picture is released at once.
    StopWorkThread();
    alarmer.lUserID = kLogin;
    m_events.ReceiveRawData(kEventCommand, &alarmer, reinterpret_cast<char*>(&record), sizeof(record));
    // The two receptions used IDs 1 and 2, so 3 comes next; this proves that the second picture
    // was stored before it was released.
    EXPECT_EQ(store.Push(), 3u);
    EXPECT_FALSE(store.Holds(2));
}

// The picture stored at reception goes with an unlock or any other event to its record; a read receipt, whose
// record carries no picture, gives it back, with a device or without.
TEST_F(IntercomAlarmTest, EveryEventPathPassesOnOrReleasesTheStoredPicture)
{
    CPictureStore store;
    unsigned char picture[16] = {0xFF, 0xD8};
    const unsigned int before = store.Push();
    const std::time_t beforeTime = std::time(nullptr);
    const auto receipts = ProduceRecord(m_events, kEventCommand, WithPicture(ReadReceipt("Read"), picture, 16));
    ASSERT_THAT(receipts, SizeIs(1));
    EXPECT_EQ(receipts[0].type, 100608);
    EXPECT_EQ(receipts[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(receipts[0].deviceName, "Host");
    ExpectDeviceRecord(receipts[0], beforeTime);
    EXPECT_EQ(receipts[0].details, "Read");
    EXPECT_EQ(receipts[0].emptyDetails, "----");
    EXPECT_EQ(receipts[0].picID, kNoID);
    EXPECT_EQ(receipts[0].picID2, kNoID);
    // The receipt alarm exists but has no picture, so the stored one must be gone.
    EXPECT_FALSE(store.Holds(before + 1));

    EXPECT_THAT(ProduceRecord(m_events, kEventCommand, WithPicture(ReadReceipt("Read"), picture, 16), kUnknownLogin),
                IsEmpty());
    // The release does not depend on finding the device: with an unknown login no alarm is made
    // and the picture is gone all the same.
    EXPECT_FALSE(store.Holds(before + 2));

    tagDAXO_VIDEO_INTERCOM_EVENT other = WithPicture(Unlock(3, "Card 12"), picture, 16);
    other.byEventType = 5;
    const auto others = ProduceRecord(m_events, kEventCommand, other);
    ASSERT_THAT(others, SizeIs(1));
    EXPECT_EQ(others[0].type, 100600);
    EXPECT_EQ(others[0].picID, before + 3);
    // Here the alarm refers to the picture, so it must still be in the store after production.
    EXPECT_TRUE(store.Holds(before + 3));
    EXPECT_EQ(store.Push(), before + 4);
}

TEST_F(IntercomAlarmTest, EventWithoutChannelOrDeviceMakesNoAlarm)
{
    CVideoIntercomUploadAlarmFactory::RawVideoIntercomUploadAlarm raw;
    // An unknown login leads to neither a device nor a channel, so the receipt, which needs the
    // device, and the unlock, which needs the channel, both end without an alarm.
    raw.struAlarmer.lUserID = kUnknownLogin;
    raw.uiPicID = 42;
    raw.struRecord = ReadReceipt("Read");
    m_events.ProduceEIT(raw);
    raw.struRecord = Unlock(1, "");
    m_events.ProduceEIT(raw);
    EXPECT_THAT(Produced(), IsEmpty());
}
} // namespace tessel::test
