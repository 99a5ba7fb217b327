// Every command the alarm centre routes, handed every length from 0 up to the largest record it takes and a
// few beyond, each in a heap block of exactly that length (its pointers pointed as the library would): no
// reception reads past the block (the sanitizers fail the test), no record cut short makes an alarm, and
// each whole record still makes one.

#include "logical/Alarm/AlarmFactorySlots.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/logical/Alarm/AlarmRecordPointers.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoAlarmHost.h>
#include <DaxoSDK/DaxoCIDAlarm.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoDeviceEvent.h>
#include <DaxoSDK/DaxoFaceAlarm.h>
#include <DaxoSDK/DaxoIntelAlarm.h>
#include <DaxoSDK/DaxoStorageAlarm.h>
#include <DaxoSDK/DaxoVideoIntercom.h>
#include <Tamber/Singleton.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::IsEmpty;
using ::testing::Not;

// What reception takes of a record.
enum class Taken
{
    AtLeast, // the fixed part, from the head of a record at least as long
    Exactly, // a record of exactly the fixed part's length
    OwnSize, // a record as long as its own first 32-bit word says
    Text     // a text of any length
};

// One parameter of the length test. Fixed, TextRow and ThirdGeneration build rows, PanelText then
// adjusts two fields, and the test body derives its loop borders from them.
struct RecordRow
{
    const char* name;
    int command;
    Taken taken;
    // The first filler sweep runs below this length and expects no alarm. With 0, as for a text,
    // that sweep has no rounds.
    std::size_t fixed;   // the fixed part reception copies; 0 for a text
    // Sets how far the filler sweep goes: the larger of this and the whole record's size, plus
    // kBeyond. The third generation gives max(2188, 152) + 8 = 2196 bytes.
    std::size_t largest; // the longest record the command takes whole
    // Builds the bytes anew at each call, so a row holds the recipe and not the record.
    std::function<std::vector<char>()> whole;
    std::vector<char> pointed; // what the whole record's pointers point at
    // At 0 each cut of the whole record, down to one byte less than its size, must make no alarm.
    std::size_t wholeFrom = 0; // a text: the shortest part of the whole text that still holds every field
    std::size_t shortest = 0;  // the shortest length handed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordRow. Without it a failure would print the row as raw bytes.
void PrintTo(const RecordRow& row, std::ostream* os)
{
    *os << row.name;
}

// Used twice: for the filler handed past the longest record, and for the 1 to 8 zero bytes added
// after the whole record.
constexpr std::size_t kBeyond = 8;
// Shared by SetUp, which adds the device, and PanelText, which writes the number into its text.
// The two must agree, or the text would name a device the fake manager was not given.
constexpr unsigned int kPanelID = 12;

// Builds a record and returns its bytes. Record has to be trivially copyable, as it is zeroed and
// copied with plain memory calls.
template <class Record> std::vector<char> Whole(const std::function<void(Record&)>& fill)
{
    Record record;
    // Zeroes padding and each field that `fill` leaves alone. Pointer fields stay null that way,
    // and PointRecordFields passes over null pointers, so the record carries no stray address.
    std::memset(&record, 0, sizeof(record));
    fill(record);
    std::vector<char> bytes(sizeof(record));
    std::memcpy(bytes.data(), &record, sizeof(record));
    return bytes;
}

// A fixed record of `Record`, the fields `fill` sets making it a sensible alarm.
template <class Record> RecordRow Fixed(const char* name, int command, Taken taken, std::function<void(Record&)> fill)
{
    // The lambda holds `fill` by value, since the row outlives this call. The record has nothing
    // after its fixed part, so `fixed` and `largest` are both its size, and its pointers get no
    // bytes of their own.
    return {name, command, taken, sizeof(Record), sizeof(Record), [fill] { return Whole<Record>(fill); }, {}};
}

// Leaves out the terminating zero. The block then ends with the last character, and a reception
// that looked for a zero in place of using the length would run off its end.
std::vector<char> TextBytes(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

RecordRow TextRow(const char* name, int command, const std::string& text, std::size_t wholeFrom = 0)
{
    // A text has no fixed part. Its largest length is the text itself, and the longer lengths come
    // from kBeyond.
    RecordRow row{name, command, Taken::Text, 0, text.size(), [text] { return TextBytes(text); }, {}};
    row.wholeFrom = wholeFrom;
    return row;
}

template <std::size_t N> void SetText(char (&field)[N], const char* text)
{
    // Copies at most N - 1 characters, so the last byte keeps the zero that Whole put there and
    // the field stays terminated. A longer text is cut.
    std::strncpy(field, text, N - 1);
}

// The third generation: the 152-byte header and the list its pointer points at, which the length counts
// after byte 140 (room for 512 numbers).
RecordRow ThirdGeneration()
{
    // Three 32-bit numbers are 12 bytes, just what the bare header counts: 152 - 140 = 12. So the
    // whole record needs no trailing bytes, and its count of 3 matches the list.
    const std::vector<std::uint32_t> channels{1, 2, 3};
    std::vector<char> list(channels.size() * sizeof(std::uint32_t));
    std::memcpy(list.data(), channels.data(), list.size());
    return {"ThirdGeneration_0x4007",
            0x4007,
            Taken::AtLeast,
            sizeof(DAXO_ALARMINFO_V40),
            140 + 2048,
            []
            {
                return Whole<DAXO_ALARMINFO_V40>(
                    [](DAXO_ALARMINFO_V40& r)
                    {
                        r.dwAlarmType = 3;
                        r.dwAlarmInputNoOrCount = 3;
                        // Any value but null would do, because PointRecordFields attaches a list
                        // just to a pointer that is not null. This address belongs to the local
                        // record in Whole and is dead once that returns, so it must be overwritten
                        // before reception sees it.
                        r.pAlarmData = reinterpret_cast<std::uint32_t*>(&r); // pointed at the list when handed
                    });
            },
            list};
}

// "<panel>_<kind>_<zone>#<unused>_<description>_<time>": every field is there once the last '_' is.
RecordRow PanelText()
{
    // The text is "12_1_3#0_Zone alarm_1600000000", 30 characters with the last '_' at index 19.
    // So wholeFrom is 20: lengths 1 to 19 must make no alarm, while 20 to 29, which hold part of
    // the time, are left out of that check.
    const std::string text = std::to_string(kPanelID) + "_1_3#0_Zone alarm_1600000000";
    RecordRow row = TextRow("PanelText_0x64", 0x64, text, text.rfind('_') + 1);
    // No length means a text that runs to its zero: a block of no bytes holds none.
    row.shortest = 1;
    return row;
}

// The record names channel 1, the only field its alarm needs.
const auto kChannelByte = [](auto& r) { r.byChannel = 1; };
// For records whose channel field is dwChannel. The body compiles just for types that have the
// member, so a row with the wrong one of the two lambdas does not build.
const auto kChannelWord = [](auto& r) { r.dwChannel = 1; };

// Channel 1 and one field more.
template <class Member> auto ChannelByteAnd(Member member, int value)
{
    // The member pointer and the value are captured by copy, as the row calls this long after the
    // helper has returned.
    return [member, value](auto& r)
    {
        kChannelByte(r);
        // `r.*member` is an lvalue, so decltype yields a reference. Taking the reference off gives
        // the field's own type, and the int is converted to it explicitly whatever its width.
        r.*member = static_cast<std::remove_reference_t<decltype(r.*member)>>(value);
    };
}
// The same for records that name their channel in dwChannel.
template <class Member> auto ChannelWordAnd(Member member, int value)
{
    return [member, value](auto& r)
    {
        kChannelWord(r);
        r.*member = static_cast<std::remove_reference_t<decltype(r.*member)>>(value);
    };
}

// Called once for the test parameters and once by the table check below. A name becomes part of a
// test name, so it must be unique and hold just letters, digits and underscores.
std::vector<RecordRow> Rows()
{
    using T = Taken;
    return {
        PanelText(),
        Fixed<DAXO_ALARMINFO>("FirstGeneration_0x1100", 0x1100, T::Exactly,
                              [](auto& r)
                              {
                                  r.dwAlarmType = 1;
                                  r.dwDiskNumber[0] = 1;
                              }),
        Fixed<DAXO_VCA_ALARM>("Behaviour_0x1102", 0x1102, T::AtLeast,
                              [](auto& r)
                              {
                                  r.wEventType = 6;
                                  r.byIPChannel = 1;
                              }),
        Fixed<tagDAXO_MATRIX_ALARM>("Matrix_0x1104", 0x1104, T::Exactly, [](auto& r) { r.byEventKind = 6; }),
        Fixed<DAXO_FACEDETECT_ALARM>("FaceDetect_0x1106", 0x1106, T::AtLeast, kChannelByte),
        Fixed<DAXO_RULE_ALARM>("Rule_0x1107", 0x1107, T::AtLeast,
                               [](auto& r)
                               {
                                   r.byRuleNum = 1;
                                   r.struRules[0].dwEventType = 1;
                                   r.byIPChannel = 1;
                               }),
        Fixed<DAXO_FACESNAP_RESULT>("FaceSnap_0x1112", 0x1112, T::AtLeast, kChannelByte),
        Fixed<DAXO_TPS_ALARM>("TrafficStatistics_0x1113", 0x1113, T::AtLeast,
                              ChannelByteAnd(&DAXO_TPS_ALARM::dwAIDType, 1)),
        Fixed<DAXO_AID_ALARM>("TrafficIncident_0x1115", 0x1115, T::AtLeast,
                              ChannelByteAnd(&DAXO_AID_ALARM::dwAIDType, 1)),
        Fixed<DAXO_VQD_EX_ALARM>("VideoQualityEx_0x1116", 0x1116, T::Exactly, [](auto& r) { r.byIPChannel = 1; }),
        Fixed<tagDAXO_SENSOR_VALUE_UPLOAD>("SensorValue_0x1120", 0x1120, T::AtLeast, [](auto&) {}),
        Fixed<tagDAXO_SENSOR_ALARM>("Sensor_0x1121", 0x1121, T::AtLeast, [](auto& r) { r.byAlarmKind = 1; }),
        Fixed<tagDAXO_SWITCH_ALARM>("Switch_0x1122", 0x1122, T::AtLeast, [](auto& r) { r.byAlarmKind = 1; }),
        Fixed<DAXO_ALARMHOST_EXCEPTION_ALARM>("HostException_0x1123", 0x1123, T::AtLeast,
                                              [](auto& r) { r.dwExceptionCode = 1; }),
        Fixed<tagDAXO_CID_ALARM>("CID_0x1127", 0x1127, T::AtLeast, [](auto& r) { SetText(r.sCIDCode, "1101"); }),
        Fixed<tagDAXO_EXTERNAL_DEVICE_ALARM>("ExternalDevice_0x1128", 0x1128, T::AtLeast,
                                             [](auto& r) { r.byDeviceKind = 1; }),
        Fixed<tagDAXO_ALARMHOST_DATA_UPLOAD>("DataUpload_0x1129", 0x1129, T::AtLeast,
                                             [](auto& r)
                                             {
                                                 r.byDataType = 1;
                                                 r.byValue2 = 1;
                                             }),
        Fixed<DAXO_SCENECHANGE_ALARM>("SceneChange_0x1130", 0x1130, T::Exactly, kChannelByte),
        Fixed<tagDAXO_VIDEO_INTERCOM_EVENT>("IntercomEvent_0x1132", 0x1132, T::AtLeast,
                                            [](auto& r)
                                            {
                                                r.byEventType = 1;
                                                r.uEvent.struUnlock.byUnlockType = 1;
                                            }),
        Fixed<tagDAXO_VIDEO_INTERCOM_ALARM>("IntercomAlarm_0x1133", 0x1133, T::AtLeast,
                                            [](auto& r) { r.byAlarmType = 2; }),
        Fixed<DAXO_AUDIOEXCEPTION_ALARM>("AudioException_0x1150", 0x1150, T::Exactly,
                                         ChannelByteAnd(&DAXO_AUDIOEXCEPTION_ALARM::byAlarmType, 1)),
        Fixed<DAXO_DEFOCUS_ALARM>("Defocus_0x1151", 0x1151, T::Exactly, kChannelByte),
        Fixed<tagDAXO_GPSALARMINFO>("GPS_0x1202", 0x1202, T::AtLeast, [](auto&) {}),
        Fixed<tagDAXO_AUX_ALARM_RESULT>("Auxiliary_0x2820", 0x2820, T::Exactly,
                                        ChannelWordAnd(&tagDAXO_AUX_ALARM_RESULT::byAlarmType, 1)),
        Fixed<tagDAXO_VCA_FACESNAP_MATCH_ALARM>("FaceComparison_0x2902", 0x2902, T::AtLeast,
                                                ChannelByteAnd(&tagDAXO_VCA_FACESNAP_MATCH_ALARM::byPicTransType, 1)),
        Fixed<DAXO_PLATE_RESULT>("Vehicle_0x3050", 0x3050, T::AtLeast, [](auto& r) { r.byChanIndex = 1; }),
        Fixed<DAXO_VEHICLE_LIST_ALARM>("VehicleList_0x3059", 0x3059, T::AtLeast,
                                       ChannelWordAnd(&DAXO_VEHICLE_LIST_ALARM::byListType, 1)),
        Fixed<DAXO_ALARMINFO_V30>("SecondGeneration_0x4000", 0x4000, T::Exactly,
                                  [](auto& r)
                                  {
                                      r.dwAlarmType = 1;
                                      r.byDiskNumber[0] = 1;
                                  }),
        Fixed<tagDAXO_CVR_ALARM>("StorageServer_0x4005", 0x4005, T::AtLeast,
                                 [](auto& r)
                                 {
                                     SetText(r.szLevel0Keyword, "power");
                                     r.byStatus = 1;
                                 }),
        Fixed<DAXO_HOT_SPARE_EXCEPTION_ALARM>("HotSpare_0x4006", 0x4006, T::OwnSize,
                                              [](auto& r) { r.dwSize = sizeof(r); }),
        ThirdGeneration(),
        Fixed<tagDAXO_ALARMINFO_DEV_V40>("StorageDevice_0x4009", 0x4009, T::AtLeast,
                                         [](auto& r) { r.dwAlarmType = 1; }),
        Fixed<DAXO_FACE_DETECTION>("FaceDetection_0x4010", 0x4010, T::AtLeast, kChannelByte),
        Fixed<tagDAXO_VANDALPROOF_ALARM>("Vandalproof_0x4013", 0x4013, T::AtLeast, kChannelByte),
        Fixed<DAXO_STORAGE_DETECTION_ALARM>("DiskHealth_0x4015", 0x4015, T::AtLeast, kChannelByte),
        Fixed<tagDAXO_SHIPSDETECTION_ALARM>("Ships_0x4521", 0x4521, T::AtLeast, kChannelByte),
        Fixed<DAXO_FIRE_DETECTION_ALARM>("Fire_0x4991", 0x4991, T::AtLeast, kChannelByte),
        TextRow("Multipart_0x4993", 0x4993,
                "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n"
                "--MIME_boundary\r\nContent-Type: application/json\r\n\r\n"
                "{\"channel\":1,\"Target\":[{\"TargetInfo\":{\"recognition\":\"safetyHelmet\"}}]}\r\n"
                "--MIME_boundary"),
        Fixed<tagDAXO_FACE_THERMOMETRY_ALARM>("FaceThermometry_0x4994", 0x4994, T::AtLeast, kChannelWord),
        Fixed<DAXO_THERMOMETRY_DIFF_ALARM>("TemperatureDifference_0x5211", 0x5211, T::AtLeast, kChannelWord),
        Fixed<DAXO_THERMOMETRY_ALARM>("Temperature_0x5212", 0x5212, T::AtLeast, kChannelWord),
        Fixed<DAXO_VQD_ALARM>("VideoQuality_0x6000", 0x6000, T::Exactly, kChannelWord),
        Fixed<DAXO_LAMP_ALARM>("Lamp_0x6002", 0x6002, T::AtLeast, kChannelByte),
        TextRow("Cluster_0x6020", 0x6020, "{\"eventType\":\"nodeOffline\"}"),
    };
}

// Runs the body once per row, with a fresh fixture each time. The base fixture supplies the
// channels, the login and the alarms seen; this one adds the panel and the routing.
class AlarmRecordLengthTest : public CAlarmFactoryTest, public ::testing::WithParamInterface<RecordRow>
{
protected:
    void SetUp() override
    {
        // The singleton keeps a plain pointer to a member of this fixture, so TearDown has to take
        // it back.
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractCalvorDeviceManager(&m_calvor);
        m_calvor.AddDevice(kPanelID).strDeviceName = "Panel";
        CAlarmFactoryTest::SetUp();
        // The rows name channel 1, and the third generation's list names 1, 2 and 3, so four
        // channels cover them.
        AddChannels(4);
        AddAlarmInput(1);
    }
    void TearDown() override
    {
        CAlarmFactoryTest::TearDown();
        // Cleared after the base has shut down and before m_calvor is destroyed. Left set, the
        // pointer would dangle into the next test.
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractCalvorDeviceManager(nullptr);
    }

    // The first `length` bytes of `bytes` (zero beyond them) in a block of exactly that length, handed
    // through the centre's routing.
    void Hand(const std::vector<char>& bytes, std::size_t length, const std::vector<char>& pointed = {})
    {
        const RecordRow& row = GetParam();
        // A block of its own, with no spare capacity, lets the address sanitizer catch a read of
        // the very first byte past `length`. A length of 0 still gives a valid pointer, to no
        // readable byte.
        std::unique_ptr<char[]> block(new char[length]);
        // new char[] leaves the bytes unset. Zeroing them fixes what reception sees after the
        // record when `length` is larger.
        std::fill(block.get(), block.get() + length, '\0');
        // Cuts or extends: 100 of 152 bytes are copied for a length of 100, and 152 bytes followed
        // by 8 zeros for a length of 160.
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size())),
                  block.get());
        // Owns the buffers the record points at. It must live until ReceiveRawData has returned.
        std::vector<std::unique_ptr<char[]>> kept;
        // Has to follow the copy, since it reads the pointers and counts out of the block. With
        // 0xFF filler a pointer is not null and gets replaced, and a count of 0xFFFFFFFF becomes
        // 0, because 4294967295 is exactly 65535 * 65537.
        PointRecordFields(row.command, block.get(), length, pointed.data(), pointed.size(), kept);
        DAXO_ALARMER alarmer;
        std::memset(&alarmer, 0, sizeof(alarmer));
        alarmer.lUserID = kLoginID;
        // The factory is used without a null check, so each row's command must be routed.
        // HoldsEveryRoutedCommand compares the two sets.
        m_factories.FactoryFor(row.command)
            ->ReceiveRawData(row.command, &alarmer, block.get(), static_cast<unsigned int>(length));
    }

    CFakeCalvorDeviceManager m_calvor{"calvor-plugin"};
    CPictureStore m_pictures;
    // One set of factories takes all the lengths of a test, one after another.
    const CAlarmFactorySlots m_factories;
};

TEST_P(AlarmRecordLengthTest, NoLengthReadsPastTheBlockAndOnlyWholeRecordsMakeAlarms)
{
    const RecordRow& row = GetParam();
    const std::vector<char> whole = row.whole();
    // A fixed row whose builder gave another size would move the border between cut and whole, so
    // the test stops here. A text has no fixed part to compare with.
    ASSERT_EQ(row.taken == Taken::Text ? whole.size() : row.fixed, whole.size());
    const std::size_t last = std::max(row.largest, whole.size()) + kBeyond;

    // Zeros leave pointers null and counts empty. 0xFF makes each pointer set and each unsigned
    // field as large as it can be.
    for (const char fill : {'\0', '\xFF'})
    {
        const std::vector<char> filled(last, fill);
        for (std::size_t length = row.shortest; length < row.fixed; ++length)
        {
            Hand(filled, length);
        }
        // Checked once per filler, after the whole sweep, so a failure names the filler and not
        // the length.
        EXPECT_THAT(Produced(), IsEmpty()) << "records shorter than " << row.fixed << " bytes of " << int(fill);
        // From the fixed part on, filler may or may not pass as an alarm, so this sweep is there
        // for the sanitizers alone. For a text it covers all lengths from `shortest`.
        for (std::size_t length = std::max(row.fixed, row.shortest); length <= last; ++length)
        {
            Hand(filled, length);
        }
        // Drains what the filler made. Left in place, those alarms would be counted against the
        // next check that expects none.
        Produced();
    }

    // 20 for the panel text. For the other rows it is the full size, so even one missing byte must
    // make no alarm.
    const std::size_t cutBelow = row.wholeFrom != 0 ? row.wholeFrom : whole.size();
    for (std::size_t length = row.shortest; length < cutBelow; ++length)
    {
        // Unlike the filler, these records have sensible fields, so the length is what must stop
        // the alarm.
        Hand(whole, length, row.pointed);
    }
    EXPECT_THAT(Produced(), IsEmpty()) << "the whole record cut short";

    Hand(whole, whole.size(), row.pointed);
    EXPECT_THAT(Produced(), Not(IsEmpty())) << "the whole record of " << whole.size() << " bytes";
    // More bytes after it: a longer record where the command takes one, else a record of the wrong length.
    const bool takesLonger = row.taken == Taken::AtLeast || row.taken == Taken::Text;
    // The added bytes are zeros from Hand. Each length is read out by itself, so an alarm at one
    // length cannot hide silence at another. A row of kind Exactly or OwnSize must refuse all
    // eight.
    for (std::size_t extra = 1; extra <= kBeyond; ++extra)
    {
        Hand(whole, whole.size() + extra, row.pointed);
        const std::vector<SeenAlarm> seen = Produced();
        EXPECT_EQ(seen.empty(), !takesLonger) << whole.size() + extra << " bytes";
    }
}

// The row's name ends the test name, so one command can be run alone by filtering on, for example,
// PanelText_0x64.
INSTANTIATE_TEST_SUITE_P(EveryRoutedCommand, AlarmRecordLengthTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordRow>& info) { return info.param.name; });

// A command routed without a row would go unchecked.
TEST(AlarmRecordLengthTable, HoldsEveryRoutedCommand)
{
    const CAlarmFactorySlots factories;
    std::set<int> routed;
    // Covers the 16-bit codes and one value on either side. A command routed outside this range
    // would not be noticed here.
    for (int command = -1; command <= 0x10000; ++command)
    {
        if (factories.FactoryFor(command) != nullptr)
        {
            routed.insert(command);
        }
    }
    std::set<int> rows;
    for (const RecordRow& row : Rows())
    {
        rows.insert(row.command);
    }
    // Equality works both ways: it also fails for a row whose command is no longer routed. Two
    // rows for one command count as one.
    EXPECT_EQ(rows, routed);
}
} // namespace
} // namespace tessel::test
