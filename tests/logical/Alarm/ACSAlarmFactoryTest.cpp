/*
 * Checks how a raw access-control event becomes an alarm record: its code selects an alarm type
 * and an object type, its XML text is parsed into values, a number from that text picks the
 * device's door, reader, zone or input, and its pictures go into a store. The fixture-based tests
 * send an event through ReceiveRawData and collect the result with Produced(), which brings in the
 * work thread. The parsing and code-table tests call the factory's static functions directly and
 * need no device. Picture tests depend on the order of calls, because store IDs count up by one
 * and the expected IDs are derived from that.
 */
#include "logical/Alarm/ACSAlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "tests/logical/Alarm/AcsFactoryFixture.h"
#include "tests/support/LogCapture.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

#include <gtest/gtest.h>

#include <Tamber/TimeUtil.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::ProducedAlarm;

// SetUp registers its device under this GUID. An event carrying another one, such as "other-guid",
// finds no device and gives no alarm.
const char* const kDeviceGUID = "acs-guid";
const char* const kTime = "2021-03-04 05:06:07";

// Builds an event without pictures: the picture pointers stay null and the lengths 0 until
// WithPictures or a test sets them.
Zebo::struZeboEventInfo Event(int code, const std::string& deviceGUID = kDeviceGUID)
{
    // The empty braces zero the struct, and the copies below rely on that for their terminators.
    Zebo::struZeboEventInfo event{};
    event.iEventCode = code;
    // strncpy writes at most size - 1 bytes, so the last byte keeps its zero. A longer GUID would
    // be cut but still terminated.
    std::strncpy(event.szDeviceGUID, deviceGUID.c_str(), sizeof(event.szDeviceGUID) - 1);
    std::strncpy(event.szOccurTime, kTime, sizeof(event.szOccurTime) - 1);
    std::strncpy(event.szDescription, "Door opened by card", sizeof(event.szDescription) - 1);
    return event;
}

// The event with its two pictures, valid while their buffers live.
Zebo::struZeboEventInfo WithPictures(Zebo::struZeboEventInfo event, unsigned char* first,
                                     unsigned long long firstLength, unsigned char* second,
                                     unsigned long long secondLength)
{
    // The event was passed by value, so only this copy gets the pictures. The pointers are
    // borrowed and the bytes are not copied here.
    event.pPicData = first;
    event.ullPicLen = firstLength;
    event.pPicData2 = second;
    event.ullPicLen2 = secondLength;
    return event;
}

// Gives the tests one device, "Gate", with door 2, card reader 1, alarm input 1 and zones 0 and 1.
// Other numbers are left out on purpose: the fallback cases use door 5, reader 2, input 3 and zone
// 2 and expect the device itself in their place. Adding one of those entries here would break
// these cases.
class ACSAlarmFactoryTest : public test::CAlarmFactoryFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that nothing it prepares can undo the device added below.
        test::CAlarmFactoryFixture::SetUp();
        // The entries are written through the returned handle, so they land in the registered
        // device that the factory looks up later.
        auto device = m_norv.AddDevice(kDeviceGUID, 7);
        device->stRecord.strDeviceName = "Gate";
        // The map key is the number an event's XML carries, and operator[] creates the entry on
        // first use.
        device->mapDoors[2].strDoorGUID = "door-2";
        device->mapDoors[2].strDoorName = "Back door";
        device->mapCardReaders[1].strCardReaderGUID = "reader-1";
        device->mapCardReaders[1].strCardReaderName = "Reader 1";
        device->mapAlarmInputs[1].strAlarmInputGUID = "input-1";
        device->mapAlarmInputs[1].strAlarmInputName = "Input 1";
        // Zones are keyed from 0 while the XML counts from 1. With two zones present, a lookup
        // that forgot the shift would turn ID 1 into "zone-1" instead of quietly falling back to
        // the device.
        device->mapRegions[0].strRegionGUID = "zone-0";
        device->mapRegions[0].strRegionName = "Zone 0";
        device->mapRegions[1].strRegionGUID = "zone-1";
        device->mapRegions[1].strRegionName = "Zone 1";
    }

    // Sends one event through reception and returns the records that came out of it. Produced()
    // comes back after the work thread has dealt with the event: the picture tests see pictures
    // freed right after it. The text may be null or empty; a known event still gives its alarm,
    // with the numbers from the XML left at 0.
    std::vector<ProducedAlarm> Produce(const Zebo::struZeboEventInfo& event, const char* text)
    {
        m_factory.ReceiveRawData(event, text);
        return Produced();
    }

    // A new factory is built for each test. As a member of the derived class it is destroyed
    // before the base fixture.
    CACSAlarmFactory m_factory;
};

// Code 0x10301 belongs to the device itself, so door 2 from the XML does not become the alarm's
// object. It is still parsed and shows up in struAcs.iDoorID.
TEST_F(ACSAlarmFactoryTest, ControllerEventNamesTheDevice)
{
    const auto alarms = Produce(Event(0x10301), "<Event><ExtEventDoorID>2</ExtEventDoorID></Event>");
    ASSERT_EQ(alarms.size(), 1u);
    const ProducedAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.eType, 200000);
    EXPECT_EQ(alarm.eObjectType, IAlarm::OBJECT_ACS_DEVICE);
    EXPECT_EQ(alarm.strObjectGUID, kDeviceGUID);
    EXPECT_EQ(alarm.strObjectName, "Gate");
    EXPECT_EQ(alarm.uiObjectID, ALARM_NO_ID);
    EXPECT_EQ(alarm.strDeviceGUID, kDeviceGUID);
    EXPECT_EQ(alarm.strDeviceName, "Gate");
    EXPECT_EQ(alarm.strPluginID, kNorvPlugin);
    EXPECT_EQ(alarm.tOccurred, Tamber::TimeUtil::StrDatetime2TimeT(kTime));
    // The equality above would also hold if both conversions gave 0, so a real time is demanded
    // separately.
    EXPECT_NE(alarm.tOccurred, 0);
    EXPECT_EQ(alarm.strDetails, "Door opened by card");
    // The event has no pictures, and both IDs must say so.
    EXPECT_EQ(alarm.uiPicID, ALARM_NO_ID);
    EXPECT_EQ(alarm.uiPicID2, ALARM_NO_ID);
    EXPECT_EQ(alarm.struAcs.iDoorID, 2);
}

// One event and the object its alarm must name. The name becomes part of the test's name, so it
// has to be unique and made of characters googletest accepts there. For a number the device does
// not know, the expected GUID and name are those of the device.
struct ObjectCase
{
    const char* name;
    int code;
    const char* xml;
    int type;
    IAlarm::ObjectType objectType;
    const char* objectGUID;
    const char* objectName;
};

// googletest finds this overload through the argument's namespace, so it must stay beside the
// struct. Without it, a failure would print the struct as raw bytes.
void PrintTo(const ObjectCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base next to the one from the fixture.
class ACSObjectTest : public ACSAlarmFactoryTest, public ::testing::WithParamInterface<ObjectCase>
{
};

// For "Door", code 0x10331 gives a door alarm, the XML gives number 2, and mapDoors[2] gives
// "door-2" and "Back door". For "MissingDoor" number 5 has no entry, so GUID and name come from
// the device, yet the object type stays a door.
TEST_P(ACSObjectTest, ObjectIsLookedUpByItsNumberWithTheDeviceAsFallback)
{
    const ObjectCase& c = GetParam();
    const auto alarms = Produce(Event(c.code), c.xml);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].eType, c.type);
    EXPECT_EQ(alarms[0].eObjectType, c.objectType);
    EXPECT_EQ(alarms[0].strObjectGUID, c.objectGUID);
    EXPECT_EQ(alarms[0].strObjectName, c.objectName);
    EXPECT_EQ(alarms[0].uiObjectID, ALARM_NO_ID);
}

// Cases with two numbers show which element a code reads. "Reader" also carries a door, "Zone"
// must use ExtEventAlarmInID and ignore the 2 in ExtEventEventAlarmInID, and "AlarmInput" does the
// reverse. The zone shift has its edges too: ID 0 becomes -1 and ID 3 becomes 2, neither of which
// is a key. "NoXml" leaves the door number at 0, and the device has no door 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ACSObjectTest,
    ::testing::Values(
        ObjectCase{"Door", 0x10331, "<E><ExtEventDoorID>2</ExtEventDoorID></E>", 201027, IAlarm::OBJECT_ACS_DOOR,
                   "door-2", "Back door"},
        ObjectCase{"MissingDoor", 0x10331, "<E><ExtEventDoorID>5</ExtEventDoorID></E>", 201027, IAlarm::OBJECT_ACS_DOOR,
                   kDeviceGUID, "Gate"},
        ObjectCase{"Reader", 0x30101, "<E><ExtEventReaderID>1</ExtEventReaderID><ExtEventDoorID>2</ExtEventDoorID></E>",
                   202103, IAlarm::OBJECT_ACS_CARD_READER, "reader-1", "Reader 1"},
        ObjectCase{"MissingReader", 0x30101, "<E><ExtEventReaderID>2</ExtEventReaderID></E>", 202103,
                   IAlarm::OBJECT_ACS_CARD_READER, kDeviceGUID, "Gate"},
        // Zones count from 0: alarm input ID 1 is zone 0.
        ObjectCase{"Zone", 0x10315,
                   "<E><ExtEventAlarmInID>1</ExtEventAlarmInID><ExtEventEventAlarmInID>2</ExtEventEventAlarmInID></E>",
                   200500, IAlarm::OBJECT_ACS_ZONE, "zone-0", "Zone 0"},
        ObjectCase{"ZoneBeforeTheFirst", 0x1032A, "<E><ExtEventAlarmInID>0</ExtEventAlarmInID></E>", 200038,
                   IAlarm::OBJECT_ACS_ZONE, kDeviceGUID, "Gate"},
        ObjectCase{"AlarmInput", 0x1032D,
                   "<E><ExtEventEventAlarmInID>1</ExtEventEventAlarmInID><ExtEventAlarmInID>2</ExtEventAlarmInID></E>",
                   200504, IAlarm::OBJECT_ACS_ALARM_INPUT, "input-1", "Input 1"},
        ObjectCase{"MissingAlarmInput", 0x90001, "<E><ExtEventEventAlarmInID>3</ExtEventEventAlarmInID></E>", 200506,
                   IAlarm::OBJECT_ACS_ALARM_INPUT, kDeviceGUID, "Gate"},
        ObjectCase{"MissingZone", 0x10315, "<E><ExtEventAlarmInID>3</ExtEventAlarmInID></E>", 200500,
                   IAlarm::OBJECT_ACS_ZONE, kDeviceGUID, "Gate"},
        ObjectCase{"NoXml", 0x10331, "", 201027, IAlarm::OBJECT_ACS_DOOR, kDeviceGUID, "Gate"}),
    [](const auto& info) { return std::string(info.param.name); });

// The XML claims code 5, but the record must keep 0x30A01, the code of the event struct, and take
// its alarm type 201011 from it. ExtEventType has no counterpart there that would replace it, so
// its 3 survives.
TEST_F(ACSAlarmFactoryTest, TheGatewayCodeReplacesTheCodeOfTheXml)
{
    const auto alarms = Produce(Event(0x30A01), "<E><ExtEventCode>5</ExtEventCode><ExtEventType>3</ExtEventType></E>");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].eType, 201011);
    EXPECT_EQ(alarms[0].struAcs.iEventCode, 0x30A01);
    EXPECT_EQ(alarms[0].struAcs.iEventType, 3);
}

// The codes sit at the edges of the table and outside it: 0x10330 is the hole between 0x1032F and
// 0x10331, 0x10300 lies just before the first run and 0x90003 just after the last. The final check
// turns it round, with a known code and an unknown device.
TEST_F(ACSAlarmFactoryTest, UnknownCodeOrDeviceMakesNothing)
{
    unsigned char picture[1024] = {1, 2, 3};
    for (const int code : {0x10330, 0x90003, 0x10300, 0, -1})
    {
        // Pictures are attached so that dropping the event also passes through the handling of
        // kept pictures.
        const Zebo::struZeboEventInfo event =
            WithPictures(Event(code), picture, sizeof(picture), picture, sizeof(picture));
        EXPECT_TRUE(Produce(event, "").empty()) << std::hex << code;
    }
    EXPECT_TRUE(Produce(Event(0x10301, "other-guid"), "").empty());
}

// Both pictures are kept at reception (IDs 1 and 2) and freed again where no record carries them.
TEST_F(ACSAlarmFactoryTest, PicturesOfAnEventThatGivesNoRecordAreFreed)
{
    // The IDs 1 to 5 expected below count from a fresh store, so nothing may be pushed between
    // this line and the first event.
    test::CPictureStore store;
    unsigned char picture[16] = {1, 2, 3};
    const Zebo::struZeboEventInfo event =
        WithPictures(Event(0x10301, "other-guid"), picture, sizeof(picture), picture, sizeof(picture));
    // With the thread held, the event's task cannot run yet. Otherwise the pictures might be freed
    // before the two checks that they are kept.
    HoldWorkThread();
    m_factory.ReceiveRawData(event, "");
    EXPECT_TRUE(store.Holds(1));
    EXPECT_TRUE(store.Holds(2));
    // Produced() lets the held task finish. The unknown device gives no record, and the pictures
    // are released along with the task.
    EXPECT_TRUE(Produced().empty());
    EXPECT_FALSE(store.Holds(1));
    EXPECT_FALSE(store.Holds(2));

    // A known event whose task the stopped work thread refuses.
    StopWorkThread();
    // An event without pictures takes no ID, so the next event's pictures get 3 and 4.
    m_factory.ReceiveRawData(Event(0x10301), "");
    m_factory.ReceiveRawData(WithPictures(Event(0x10301), picture, sizeof(picture), picture, sizeof(picture)), "");
    // Getting 5 proves that IDs 3 and 4 were really handed out. Without this, the two checks below
    // would also pass if the pictures had never been stored.
    EXPECT_EQ(store.Push(), 5u);
    EXPECT_FALSE(store.Holds(3));
    EXPECT_FALSE(store.Holds(4));
}

// An event code outside the table gives the pictures kept for it back to the store, as an unknown device does.
TEST_F(ACSAlarmFactoryTest, PicturesOfAnUnknownEventCodeAreFreed)
{
    test::CPictureStore store;
    unsigned char picture[16] = {1, 2, 3};
    for (const int code : {0x10330, 0x90003})
    {
        // This push takes an ID itself and gives the starting point for the round. If it returns
        // 1, the event's pictures become 2 and 3, and the push at the end returns 4.
        const unsigned int before = store.Push();
        const Zebo::struZeboEventInfo event =
            WithPictures(Event(code), picture, sizeof(picture), picture, sizeof(picture));
        EXPECT_TRUE(Produce(event, "").empty()) << std::hex << code;
        EXPECT_FALSE(store.Holds(before + 1)) << std::hex << code;
        EXPECT_FALSE(store.Holds(before + 2)) << std::hex << code;
        // The gap of three shows that both pictures entered the store and were then freed, rather
        // than being turned away at reception.
        EXPECT_EQ(store.Push(), before + 3) << std::hex << code;
    }
}

// The record carries both pictures of the event, a second picture of exactly 1024 bytes as well: none is
// written away to a temporary file and lost.
TEST_F(ACSAlarmFactoryTest, RecordCarriesBothPicturesWhateverTheSecondOnesLength)
{
    // The first picture differs from the second in length and content, so handing back the wrong
    // one fails the checks at the end.
    unsigned char first[16] = {0xFF, 0xD8};
    // Sized for the longest length tried, so that the event never claims more bytes than the
    // buffer holds.
    std::vector<unsigned char> second(1025, 0x5A);
    // One byte below, exactly at and one byte above 1024, so that special treatment of that length
    // or of either side shows.
    for (const std::size_t secondLength : {std::size_t{1023}, std::size_t{1024}, std::size_t{1025}})
    {
        // Declared inside the loop, so every length starts with its own store.
        test::CPictureStore store;
        const Zebo::struZeboEventInfo event =
            WithPictures(Event(0x10301), first, sizeof(first), second.data(), secondLength);
        const auto alarms = Produce(event, "");
        ASSERT_EQ(alarms.size(), 1u) << secondLength;
        EXPECT_NE(alarms[0].uiPicID, ALARM_NO_ID) << secondLength;
        // Asserted, not just expected, because the ID is used below to read the picture back.
        ASSERT_NE(alarms[0].uiPicID2, ALARM_NO_ID) << secondLength;
        EXPECT_NE(alarms[0].uiPicID2, alarms[0].uiPicID) << secondLength;
        unsigned char* data = nullptr;
        unsigned int length = 0;
        ASSERT_TRUE(Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, alarms[0].uiPicID2))
            << secondLength;
        EXPECT_EQ(length, secondLength);
        // The bytes are compared as well as the length, since a stored picture of the right size
        // could still hold other data.
        EXPECT_TRUE(std::all_of(data, data + length, [](unsigned char byte) { return byte == 0x5A; })) << secondLength;
    }
}

// A picture length the 32-bit store cannot take is refused, not cut to its low bits; the alarm still comes.
TEST_F(ACSAlarmFactoryTest, OversizedPictureLengthIsRefused)
{
    unsigned char picture[8] = {};
    Zebo::struZeboEventInfo event = Event(0x10301);
    event.pPicData = picture;
    // The low 32 bits of this length are 8, exactly the buffer's size. A cut value would therefore
    // look like a valid picture and be stored; only a check of the full 64-bit length refuses it.
    event.ullPicLen = (1ull << 32) + sizeof(picture);
    const auto alarms = Produce(event, nullptr);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].uiPicID, ALARM_NO_ID);
}

// A text field may fill its array with no terminator. The factory must then stop at the array's
// size and neither read on nor drop the last character.
TEST_F(ACSAlarmFactoryTest, UnterminatedTextFieldsStopAtTheirEnd)
{
    Zebo::struZeboEventInfo event = Event(0x10301);
    // Overwrites the whole array, including the zero that Event() left in the last byte.
    std::memset(event.szDescription, 'd', sizeof(event.szDescription));
    const auto alarms = Produce(event, "");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].strDetails, std::string(sizeof(event.szDescription), 'd'));
}

// How deep the parser itself nests the elements of a text read as one element (the root is level 1).
int ParserDepth(const TiXmlElement& element)
{
    // An element without child elements ends up at 1. Text and comments are not elements and do
    // not count. In <E><a/><a><b/></a></E>, b gives 1, the second a gives 2 and E gives 3.
    int deepest = 0;
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        deepest = std::max(deepest, ParserDepth(*child));
    }
    return deepest + 1;
}

// Measures what the parser makes of a text, and so serves as the reference the factory's own scan
// is compared with.
int ParserDepth(const std::string& text)
{
    TiXmlElement root(text);
    // The result of Parse is ignored on purpose. After an error the elements built so far remain,
    // and their depth is what counts, because the parser had already recursed that far.
    root.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    return ParserDepth(root);
}

// Whether the text was refused before parsing: one error line, and none of its values read.
bool Refused(const std::string& text, ACSAlarmStruct& parsed)
{
    // The capture must exist before the call, or the error line would be missed. The count has to
    // be exactly one, so a second error line would read as not refused. The values remain in the
    // caller's struct for further checks.
    test::CLogCapture log;
    CACSAlarmFactory::ParseAlarmInfo(text, parsed);
    return log.LinesAt("ERROR").size() == 1;
}

// A marker directly below the root: iDoorID is 2 if the text was read and stays 0 if it was
// refused.
const char* const kDoorValue = "<ExtEventDoorID>2</ExtEventDoorID>";

// A root holding the door value, then `levels` - 1 nested elements, each opened by `open` and followed by
// `inside`.
std::string Nested(int levels, const std::string& open = "<a>", const std::string& inside = "")
{
    // The root is level 1, so the loop adds levels - 1 elements. Nested(3) gives the root, the
    // door value, two opens and two closes, which is depth 3.
    std::string text = std::string("<E>") + kDoorValue;
    for (int i = 1; i < levels; ++i)
    {
        // The extra text sits inside the element just opened, one level further down. With
        // Nested(8) and "<b/>", the innermost a is level 8 and its b is level 9, which tips the
        // text over the limit.
        text += open + inside;
    }
    for (int i = 1; i < levels; ++i)
    {
        // The closing tag is fixed, so whatever is passed as open must start an element named a.
        text += "</a>";
    }
    return text + "</E>";
}

// A text and whether it must be refused. The flag is checked twice, against the parser's real
// depth and against the factory's answer.
struct NestingCase
{
    const char* name;
    std::string text;
    bool refused;
};

void PrintTo(const NestingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no fixture, because parsing is a static function that works without a device or a work
// thread.
class ACSNestingTest : public ::testing::TestWithParam<NestingCase>
{
};

// The parser recurses once per level: what nests deeper than an event ever does is refused before it is
// parsed and read like a text that does not parse. Markup the parser skips (comments, character data,
// declarations, unknown markup, quoted values, character references) neither hides levels nor adds any.
TEST_P(ACSNestingTest, TextsNestedDeeperThanAnEventAreNotParsed)
{
    const NestingCase& c = GetParam();
    // Texts beyond 16 KiB are refused for their length. Staying below that makes depth the only
    // reason a case here can be refused.
    ASSERT_LT(c.text.size(), 16u * 1024u);
    // Tests the case itself before the factory: eight levels are still accepted, nine are not. A
    // case with a wrong flag fails here with its own message.
    EXPECT_EQ(ParserDepth(c.text) > 8, c.refused) << "the case does not nest as it says";
    ACSAlarmStruct parsed;
    EXPECT_EQ(Refused(c.text, parsed), c.refused);
    // The door value lies outside the nested part, so a refused text must leave even that at 0.
    EXPECT_EQ(parsed.iDoorID, c.refused ? 0 : 2);
}

// The "Closes" cases really nest nine levels but contain </a> where the parser does not take it as
// a tag; a scan that counted those would see too few levels. The "Opens" cases nest two levels and
// hide eight <a>, which a plain count would add up to ten. "ManySiblings" puts three elements side
// by side on level 3, so a scan that counts elements instead of depth would go wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, ACSNestingTest,
    ::testing::Values(
        NestingCase{"EightLevels", Nested(8), false}, NestingCase{"NineLevels", Nested(9), true},
        NestingCase{"EmptyElementAtTheNinthLevel", Nested(8, "<a>", "<b/>"), true},
        NestingCase{"WhiteSpaceAndAttributes", Nested(9, "<a x = 'y' z=w >", " \n"), true},
        NestingCase{"ClosesInComments", Nested(9, "<a>", "<!--</a>-->"), true},
        NestingCase{"ClosesInCharacterData", Nested(9, "<a>", "<![CDATA[</a>]]>"), true},
        NestingCase{"ClosesInQuotedValues", Nested(9, "<a x=\"</a>\" y='/>'>"), true},
        NestingCase{"ClosesInDeclarations", Nested(9, "<a>", "<?xml version=\"></a>\"?>"), true},
        NestingCase{"ClosesInUnknownMarkup", Nested(9, "<a>", "<!X </a><?y </a>"), true},
        NestingCase{"ClosesInReferences", Nested(9, "<a>", "&#</a>#1;&#x</a>x1;"), true},
        NestingCase{"OpensInComments", Nested(2, "<a>", "<!--<a><a><a><a><a><a><a><a>-->"), false},
        NestingCase{"OpensInCharacterData", Nested(2, "<a>", "<![CDATA[<a><a><a><a><a><a><a><a>]]>"), false},
        NestingCase{"OpensInQuotedValues", Nested(2, "<a x=\"<a><a><a><a><a><a><a><a>\">"), false},
        NestingCase{"OpensInReferences", Nested(2, "<a>", "&#<a><a><a><a><a><a><a><a>#1;"), false},
        NestingCase{"ManySiblings", Nested(2, "<a>", std::string(400, ' ') + "<b>1</b><c/><d></d>"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts made of the pieces of markup the scan must read as the parser does: it refuses exactly the texts
// the parser would nest deeper than eight levels.
TEST(ACSNestingScanTest, RefusesExactlyWhatTheParserNestsTooDeep)
{
    // Many pieces are halves of markup, such as an opening quote or the start of a comment. Joined
    // at random, they give broken texts as well as valid ones, and the scan has to agree with the
    // parser on both.
    const char* const pieces[] = {"<a>",  "</a>", "<a/>",  "<!--",  "-->", "<![CDATA[", "]]>",  "<?xml version=\"",
                                  "\"?>", "&#",   "#1;",   "&#x",   "x1;", "\"",        "'",    " x=\"",
                                  "\">",  ">",    "<",     "/>",    "<!",  "text",      " ",    "<b x='",
                                  "'>",   "<?p",  "<a\n>", "</a >", "<_>", "</_>",      "&amp;"};
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced. The two distributions may give other texts with a different
    // library.
    std::mt19937 random(24);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // The longest piece has 15 characters, so 120 pieces and the root's tags make at most 1807.
    // That is far below 16 KiB, and length never causes a refusal here.
    std::uniform_int_distribution<int> length(1, 120);
    int deep = 0;
    for (int i = 0; i < 3000; ++i)
    {
        std::string text = "<E>";
        for (int n = length(random); n > 0; --n)
        {
            // Mostly opens, so that many texts nest deep.
            text += random() % 3 == 0 ? pieces[piece(random)] : "<a>";
        }
        text += "</E>";
        // Taken from the parser, not from the way the text was built, since random pieces can
        // swallow or close the opens around them.
        const bool tooDeep = ParserDepth(text) > 8;
        deep += tooDeep ? 1 : 0;
        ACSAlarmStruct parsed;
        // Stops at the first disagreement and prints the text that caused it.
        ASSERT_EQ(Refused(text, parsed), tooDeep) << text;
    }
    // More than a tenth of the 3000 texts must be too deep and more than a tenth must not. If a
    // change to the pieces or the mix made nearly all texts alike, the comparison above would
    // prove little.
    EXPECT_GT(deep, 300);
    EXPECT_LT(deep, 2700);
}

// The text is only two levels deep, so its length alone must get it refused. The door value stands
// before the long card number, and its 0 shows that the text is not cut to size and read in part.
TEST(ACSNestingScanTest, TextLongerThanAnyEventIsNotParsed)
{
    // The digits alone make 16 KiB, and the tags around them take the text over it.
    const std::string card = "<ExtEventCardNo>" + std::string(16 * 1024, '7') + "</ExtEventCardNo>";
    ACSAlarmStruct parsed;
    EXPECT_TRUE(Refused(std::string("<E>") + kDoorValue + card + "</E>", parsed));
    EXPECT_EQ(parsed.iDoorID, 0);
    EXPECT_TRUE(parsed.strCardNo.empty());
}

// Every known code gives an alarm type of its own; the rest give 300000 and leave the object type alone.
TEST(ACSEventCodeTest, KnownCodesMapToDistinctAlarmTypes)
{
    std::set<int> types;
    int unknown = 0;
    for (int code = 0; code <= 0xFFFFF; ++code)
    {
        // Set to a value the unknown branch expects to find again, so a write to it for an unknown
        // code is noticed.
        IAlarm::ObjectType objectType = IAlarm::OBJECT_CHANNEL;
        const int type = CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, code);
        if (type == 300000)
        {
            ++unknown;
            ASSERT_EQ(objectType, IAlarm::OBJECT_CHANNEL) << code;
        }
        else
        {
            types.insert(type);
            // Relies on the access-control object types lying together in the enum, from the
            // device up to the zone. A new type outside that span would fail here.
            ASSERT_GE(objectType, IAlarm::OBJECT_ACS_DEVICE) << code;
            ASSERT_LE(objectType, IAlarm::OBJECT_ACS_ZONE) << code;
        }
    }
    // The loop tries 0x100000 codes. If all but 318 are unknown and the known ones give 318
    // different types, no two codes share a type.
    EXPECT_EQ(types.size(), 318u);
    EXPECT_EQ(unknown, 0x100000 - 318);
}

// Spot checks at the ends and inside of runs. The run from 0x10308 to 0x10311 starts at type
// 200012, so 0x10309 gives 200013 and 0x10311, nine codes on, gives 200021.
TEST(ACSEventCodeTest, RunsMapOneToOne)
{
    struct Case
    {
        int code;
        int type;
        IAlarm::ObjectType objectType;
    };
    const Case cases[] = {
        {0x10301, 200000, IAlarm::OBJECT_ACS_DEVICE},      {0x10308, 200012, IAlarm::OBJECT_ACS_DEVICE},
        {0x10309, 200013, IAlarm::OBJECT_ACS_DEVICE},      {0x10311, 200021, IAlarm::OBJECT_ACS_DEVICE},
        {0x10318, 200503, IAlarm::OBJECT_ACS_ZONE},        {0x1032E, 200505, IAlarm::OBJECT_ACS_ALARM_INPUT},
        {0x1032F, 200008, IAlarm::OBJECT_ACS_DEVICE},      {0x10331, 201027, IAlarm::OBJECT_ACS_DOOR},
        {0x1037D, 200108, IAlarm::OBJECT_ACS_DEVICE},      {0x30120, 202027, IAlarm::OBJECT_ACS_CARD_READER},
        {0x30138, 202051, IAlarm::OBJECT_ACS_CARD_READER}, {0x3100C, 201095, IAlarm::OBJECT_ACS_DOOR},
        {0x3FF07, 200042, IAlarm::OBJECT_ACS_DEVICE},      {0x90001, 200506, IAlarm::OBJECT_ACS_ALARM_INPUT},
        {0x90002, 200507, IAlarm::OBJECT_ACS_ALARM_INPUT},
    };
    for (const Case& c : cases)
    {
        // Starts as OBJECT_NONE, so the expected type can only come from the call.
        IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
        EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, c.code), c.type)
            << std::hex << c.code;
        EXPECT_EQ(objectType, c.objectType) << std::hex << c.code;
    }
    // Codes from the holes between runs. 0x1033B follows the run ending at 0x1033A, and 0x1033F
    // comes right before the one starting at 0x10340.
    for (const int gap : {0x10330, 0x1033B, 0x1033F, 0x10367, 0x10369, 0x3016F, 0x30142, 0x3FF05, 0x90003})
    {
        IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
        EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, gap), 300000) << std::hex << gap;
    }
}

// Every run of the gateway's event table: its first and last code, the alarm types of both and its object
// type. Each code of a run gives the next alarm type; the code just outside a run, unless another run
// starts there, is not known.
TEST(ACSEventCodeTest, EveryRunOfTheTableMapsOneToOne)
{
    // Both ends are inclusive. Consecutive codes are split into separate runs wherever the alarm
    // type jumps or the object type changes: 0x10301 gives 200000 but 0x10302 gives 200002, so
    // each has its own row.
    struct Run
    {
        int firstCode;
        int lastCode;
        int firstType;
        int lastType;
        IAlarm::ObjectType objectType;
    };
    constexpr IAlarm::ObjectType kDevice = IAlarm::OBJECT_ACS_DEVICE;
    constexpr IAlarm::ObjectType kDoor = IAlarm::OBJECT_ACS_DOOR;
    constexpr IAlarm::ObjectType kReader = IAlarm::OBJECT_ACS_CARD_READER;
    constexpr IAlarm::ObjectType kInput = IAlarm::OBJECT_ACS_ALARM_INPUT;
    constexpr IAlarm::ObjectType kZone = IAlarm::OBJECT_ACS_ZONE;
    // clang-format off
    const Run runs[] = {
        {0x10301, 0x10301, 200000, 200000, kDevice},
        {0x10302, 0x10302, 200002, 200002, kDevice},
        {0x10303, 0x10304, 200009, 200010, kDevice},
        {0x10305, 0x10305, 200001, 200001, kDevice},
        {0x10306, 0x10306, 200011, 200011, kDevice},
        {0x10307, 0x10307, 200003, 200003, kDevice},
        {0x10308, 0x10311, 200012, 200021, kDevice},
        {0x10312, 0x10312, 200004, 200004, kDevice},
        {0x10313, 0x10314, 200022, 200023, kDevice},
        {0x10315, 0x10318, 200500, 200503, kZone},
        {0x10319, 0x1031B, 200024, 200026, kDevice},
        {0x1031C, 0x1031E, 200005, 200007, kDevice},
        {0x1031F, 0x10329, 200027, 200037, kDevice},
        {0x1032A, 0x1032B, 200038, 200039, kZone},
        {0x1032C, 0x1032C, 200040, 200040, kDevice},
        {0x1032D, 0x1032E, 200504, 200505, kInput},
        {0x1032F, 0x1032F, 200008, 200008, kDevice},
        {0x10331, 0x10331, 201027, 201027, kDoor},
        {0x10332, 0x10334, 200043, 200045, kDevice},
        {0x10335, 0x10335, 200065, 200065, kDevice},
        {0x10336, 0x10337, 201044, 201045, kDoor},
        {0x10338, 0x10339, 200052, 200053, kDevice},
        {0x1033A, 0x1033A, 200082, 200082, kDevice},
        {0x10340, 0x10343, 200054, 200057, kDevice},
        {0x10344, 0x10345, 201058, 201059, kDoor},
        {0x10346, 0x10349, 200060, 200063, kDevice},
        {0x1034A, 0x10353, 200072, 200081, kDevice},
        {0x10354, 0x10355, 201060, 201061, kDoor},
        {0x10356, 0x1035B, 200066, 200071, kDevice},
        {0x1035C, 0x10366, 200084, 200094, kDevice},
        {0x10370, 0x1037D, 200095, 200108, kDevice},
        {0x30101, 0x30102, 202103, 202104, kReader},
        {0x30103, 0x30112, 202052, 202067, kReader},
        {0x30113, 0x30113, 201022, 201022, kDoor},
        {0x30114, 0x30114, 201024, 201024, kDoor},
        {0x30115, 0x30115, 202015, 202015, kReader},
        {0x30116, 0x30116, 202018, 202018, kReader},
        {0x30117, 0x30117, 202021, 202021, kReader},
        {0x30118, 0x30119, 202025, 202026, kReader},
        {0x30120, 0x30138, 202027, 202051, kReader},
        {0x30139, 0x3013E, 201062, 201067, kDoor},
        {0x3013F, 0x30141, 202105, 202107, kReader},
        {0x30150, 0x30153, 202108, 202111, kReader},
        {0x30154, 0x30156, 201041, 201043, kDoor},
        {0x30160, 0x3016A, 201070, 201080, kDoor},
        {0x3016B, 0x3016B, 202112, 202112, kReader},
        {0x3016C, 0x3016D, 202118, 202119, kReader},
        {0x3016E, 0x3016E, 202113, 202113, kReader},
        {0x30201, 0x30201, 202004, 202004, kReader},
        {0x30202, 0x30206, 202068, 202072, kReader},
        {0x30207, 0x30207, 202014, 202014, kReader},
        {0x30208, 0x30208, 202013, 202013, kReader},
        {0x30209, 0x3020B, 202073, 202075, kReader},
        {0x3020C, 0x3020D, 202005, 202006, kReader},
        {0x3020E, 0x3020F, 202016, 202017, kReader},
        {0x30210, 0x30211, 202019, 202020, kReader},
        {0x30212, 0x30214, 202022, 202024, kReader},
        {0x30301, 0x30301, 202007, 202007, kReader},
        {0x30302, 0x30307, 202079, 202084, kReader},
        {0x30308, 0x30308, 202008, 202008, kReader},
        {0x30309, 0x3030D, 201031, 201035, kDoor},
        {0x3030E, 0x3030E, 201023, 201023, kDoor},
        {0x3030F, 0x30312, 201018, 201021, kDoor},
        {0x30313, 0x30317, 202085, 202089, kReader},
        {0x30318, 0x30319, 201025, 201026, kDoor},
        {0x30321, 0x30321, 202115, 202115, kReader},
        {0x30322, 0x30322, 202117, 202117, kReader},
        {0x30401, 0x30402, 202009, 202010, kReader},
        {0x30501, 0x30501, 202090, 202090, kReader},
        {0x30601, 0x30602, 202091, 202092, kReader},
        {0x30603, 0x30603, 201036, 201036, kDoor},
        {0x30604, 0x30604, 201004, 201004, kDoor},
        {0x30605, 0x30605, 202011, 202011, kReader},
        {0x30606, 0x30606, 201005, 201005, kDoor},
        {0x30700, 0x30700, 201013, 201013, kDoor},
        {0x30701, 0x30702, 201002, 201003, kDoor},
        {0x30703, 0x30703, 201037, 201037, kDoor},
        {0x30704, 0x30705, 201000, 201001, kDoor},
        {0x30706, 0x30706, 201029, 201029, kDoor},
        {0x30801, 0x30801, 201012, 201012, kDoor},
        {0x30802, 0x30802, 202012, 202012, kReader},
        {0x30901, 0x30901, 201010, 201010, kDoor},
        {0x30902, 0x30903, 202002, 202003, kReader},
        {0x30904, 0x30904, 201008, 201008, kDoor},
        {0x30905, 0x30906, 202093, 202094, kReader},
        {0x30907, 0x30907, 201014, 201014, kDoor},
        {0x30908, 0x30909, 202095, 202096, kReader},
        {0x3090A, 0x3090A, 201016, 201016, kDoor},
        {0x3090B, 0x3090B, 201009, 201009, kDoor},
        {0x30910, 0x30910, 202116, 202116, kReader},
        {0x30A01, 0x30A01, 201011, 201011, kDoor},
        {0x30A02, 0x30A02, 201038, 201038, kDoor},
        {0x30A03, 0x30A03, 201015, 201015, kDoor},
        {0x30A04, 0x30A04, 201017, 201017, kDoor},
        {0x30B01, 0x30B02, 202097, 202098, kReader},
        {0x30B03, 0x30B03, 201039, 201039, kDoor},
        {0x30B04, 0x30B04, 202000, 202000, kReader},
        {0x30B05, 0x30B05, 202099, 202099, kReader},
        {0x30C01, 0x30C02, 200046, 200047, kDevice},
        {0x30C03, 0x30C03, 202100, 202100, kReader},
        {0x30C04, 0x30C04, 201030, 201030, kDoor},
        {0x30D01, 0x30D02, 202101, 202102, kReader},
        {0x30D03, 0x30D03, 200048, 200048, kDevice},
        {0x30D04, 0x30D04, 200064, 200064, kDevice},
        {0x30D05, 0x30D06, 201006, 201007, kDoor},
        {0x30E01, 0x30E01, 201040, 201040, kDoor},
        {0x30F01, 0x30F04, 200508, 200511, kInput},
        {0x30F05, 0x30F05, 202001, 202001, kReader},
        {0x30F06, 0x30F08, 202076, 202078, kReader},
        {0x30F09, 0x30F09, 201028, 201028, kDoor},
        {0x30F0A, 0x30F0A, 200083, 200083, kDevice},
        {0x30F0B, 0x30F0C, 201068, 201069, kDoor},
        {0x31000, 0x3100C, 201083, 201095, kDoor},
        {0x3FF04, 0x3FF04, 200049, 200049, kDevice},
        {0x3FF06, 0x3FF07, 200041, 200042, kDevice},
        {0x90001, 0x90002, 200506, 200507, kInput},
    };
    // clang-format on
    std::set<int> known;
    for (const Run& run : runs)
    {
        // Checks the row itself first: codes and types must span the same distance, as 0x10308 to
        // 0x10311 and 200012 to 200021 both span 9. A slip in a row stops the test here instead of
        // producing a string of misleading mismatches.
        ASSERT_EQ(run.lastType - run.firstType, run.lastCode - run.firstCode) << std::hex << run.firstCode;
        for (int code = run.firstCode; code <= run.lastCode; ++code)
        {
            // Reset for each code, so a type left over from the previous one cannot pass.
            IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
            EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, code),
                      run.firstType + (code - run.firstCode))
                << std::hex << code;
            EXPECT_EQ(objectType, run.objectType) << std::hex << code;
            known.insert(code);
        }
    }
    // A set counts an overlap of two rows once, so a lost or doubled code changes the size. The
    // full sweep in KnownCodesMapToDistinctAlarmTypes finds 318 known codes too, so the rows cover
    // the whole table.
    EXPECT_EQ(known.size(), 318u);
    // A second pass, because known must hold the codes of all rows before a neighbour can be
    // judged.
    for (const Run& run : runs)
    {
        for (const int outside : {run.firstCode - 1, run.lastCode + 1})
        {
            // The code after 0x10301 starts the next run and is skipped, while the one after
            // 0x1032F, 0x10330, belongs to no run and must be unknown.
            if (known.count(outside) != 0)
            {
                continue;
            }
            IAlarm::ObjectType objectType = IAlarm::OBJECT_NONE;
            EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, outside), 300000)
                << std::hex << outside;
            EXPECT_EQ(objectType, IAlarm::OBJECT_NONE) << std::hex << outside;
        }
    }
}

// The root's name and attribute do not matter, as AnyRoot shows. Neighbouring elements hold
// different values, so two fields swapped by mistake are noticed.
TEST(ACSParseAlarmInfoTest, ReadsEveryValueAndBothBlocks)
{
    // Two elements are traps. The identity block ends with a door number of 99, and the customer
    // block has a Name. Both come after the genuine values, and a repeated element takes the later
    // one, so reading either in the wrong place would replace 5 or "Li Ming".
    const std::string xml = "<AnyRoot version=\"1\">"
                            "<ExtEventType>1</ExtEventType><ExtEventMainDevID>2</ExtEventMainDevID>"
                            "<ExtEventTrigger>4</ExtEventTrigger><ExtEventDoorID>5</ExtEventDoorID>"
                            "<ExtEventSubDevID>6</ExtEventSubDevID><ExtEventReaderID>7</ExtEventReaderID>"
                            "<ExtEventCardReaderKind>8</ExtEventCardReaderKind><ExtEventCardNo>0012AB</ExtEventCardNo>"
                            "<ExtEventInOut>1</ExtEventInOut><ExtEventVerifyID>9</ExtEventVerifyID>"
                            "<ExtEventRoleID>10</ExtEventRoleID><ExtEventEventAlarmInID>11</ExtEventEventAlarmInID>"
                            "<ExtEventAlarmOutID>12</ExtEventAlarmOutID><ExtEventAlarmInID>13</ExtEventAlarmInID>"
                            "<ExtEventPictureURL>http://pic/1</ExtEventPictureURL>"
                            "<ExtEventWhiteListNo>14</ExtEventWhiteListNo>"
                            "<ExtEventReportChannel>15</ExtEventReportChannel>"
                            "<ExtEventSerialNo>4294967295</ExtEventSerialNo><ExtEventCardType>16</ExtEventCardType>"
                            "<ExtEventCaptureChannel>-1</ExtEventCaptureChannel><ExtEventMac>aa:bb</ExtEventMac>"
                            "<ExtEventSwipeCardType>17</ExtEventSwipeCardType>"
                            "<ExtEventDistractID>18</ExtEventDistractID>"
                            "<ExtEventIdentityCardInfo><Name>Li Ming</Name><Sex>1</Sex><Nation>2</Nation>"
                            "<Birth>1990-01-01</Birth><Address>Road 1</Address><IdNum>X123</IdNum>"
                            "<IssuingAuthority>Office</IssuingAuthority><TermOfValidity>1</TermOfValidity>"
                            "<StartDate>2020-01-01</StartDate><EndDate>2030-01-01</EndDate>"
                            "<ExtEventDoorID>99</ExtEventDoorID></ExtEventIdentityCardInfo>"
                            "<ExtEventCustomerNumInfo><AccessChannel>3</AccessChannel><EntryTimes>4</EntryTimes>"
                            "<ExitTimes>5</ExitTimes><TotalTimes>9</TotalTimes><Name>x</Name>"
                            "</ExtEventCustomerNumInfo>"
                            "</AnyRoot>";
    ACSAlarmStruct r;
    CACSAlarmFactory::ParseAlarmInfo(xml, r);
    EXPECT_EQ(r.iEventType, 1);
    EXPECT_EQ(r.iMainDevID, 2);
    EXPECT_EQ(r.iTrigger, 4);
    EXPECT_EQ(r.iDoorID, 5); // the block's own ExtEventDoorID is not a door
    EXPECT_EQ(r.iSubDevID, 6);
    EXPECT_EQ(r.iReaderID, 7);
    EXPECT_EQ(r.iCardReaderKind, 8);
    // The card number is text: leading zeros and letters must survive, which a conversion to a
    // number would lose.
    EXPECT_EQ(r.strCardNo, "0012AB");
    EXPECT_EQ(r.iInOut, 1);
    EXPECT_EQ(r.iVerifyID, 9);
    EXPECT_EQ(r.iRoleID, 10);
    EXPECT_EQ(r.iEventAlarmInID, 11);
    EXPECT_EQ(r.iAlarmOutID, 12);
    EXPECT_EQ(r.iAlarmInID, 13);
    EXPECT_EQ(r.strPictureURL, "http://pic/1");
    EXPECT_EQ(r.iWhiteListNo, 14);
    EXPECT_EQ(r.iReportChannel, 15);
    // The largest 32-bit unsigned value, which does not fit a signed int of that width.
    EXPECT_EQ(r.uiSerialNo, 4294967295u);
    EXPECT_EQ(r.iCardType, 16);
    EXPECT_EQ(r.iCaptureChannel, -1);
    EXPECT_EQ(r.strMac, "aa:bb");
    EXPECT_EQ(r.iSwipeCardType, 17);
    EXPECT_EQ(r.iDistractID, 18);
    const ACSIdentityCardInfo& card = r.struIdentityCard;
    EXPECT_EQ(card.strName, "Li Ming");
    EXPECT_EQ(card.iSex, 1);
    EXPECT_EQ(card.iNation, 2);
    EXPECT_EQ(card.strBirth, "1990-01-01");
    EXPECT_EQ(card.strAddress, "Road 1");
    EXPECT_EQ(card.strIdNum, "X123");
    EXPECT_EQ(card.strIssuingAuthority, "Office");
    EXPECT_EQ(card.iTermOfValidity, 1);
    EXPECT_EQ(card.strStartDate, "2020-01-01");
    EXPECT_EQ(card.strEndDate, "2030-01-01");
    EXPECT_EQ(r.struCustomerNum.iAccessChannel, 3);
    EXPECT_EQ(r.struCustomerNum.iEntryTimes, 4);
    EXPECT_EQ(r.struCustomerNum.iExitTimes, 5);
    EXPECT_EQ(r.struCustomerNum.iTotalTimes, 9);
}

// A text and the three values to expect from it. 0 and empty strings stand for "not found", the
// state an untouched ACSAlarmStruct starts with.
struct ParseCase
{
    const char* name;
    const char* xml;
    int doorID;
    std::string cardNo;
    std::string identityName;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ACSParseCaseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ACSParseCaseTest, GivesTheValuesItFindsAndNothingElse)
{
    ACSAlarmStruct r;
    CACSAlarmFactory::ParseAlarmInfo(GetParam().xml, r);
    EXPECT_EQ(r.iDoorID, GetParam().doorID);
    EXPECT_EQ(r.strCardNo, GetParam().cardNo);
    EXPECT_EQ(r.struIdentityCard.strName, GetParam().identityName);
    // None of the cases contains a reader number, so a value here would have come from some other
    // element.
    EXPECT_EQ(r.iReaderID, 0);
}

// The text must begin with its root element: blanks before it are skipped, but a declaration, a
// comment or loose text means nothing is read. Values count as direct children of the root, and
// Name only inside its block. A door number of "three" gives 0, and of 3 followed by 4 the 4 wins.
// "CutShort" ends in the middle of the card number and still gives door 3 and card "12".
INSTANTIATE_TEST_SUITE_P(
    Cases, ACSParseCaseTest,
    ::testing::Values(
        ParseCase{"LeadingBlanks", "  \n<e><ExtEventDoorID>3</ExtEventDoorID></e>", 3, "", ""},
        ParseCase{"RepeatTakesTheLater", "<e><ExtEventDoorID>3</ExtEventDoorID><ExtEventDoorID>4</ExtEventDoorID></e>",
                  4, "", ""},
        ParseCase{"DeclarationFirst", "<?xml version=\"1.0\"?><e><ExtEventDoorID>3</ExtEventDoorID></e>", 0, "", ""},
        ParseCase{"CommentFirst", "<!-- c --><e><ExtEventDoorID>3</ExtEventDoorID></e>", 0, "", ""},
        ParseCase{"TextFirst", "x<e><ExtEventDoorID>3</ExtEventDoorID></e>", 0, "", ""},
        ParseCase{"NestedDeeperIsNotRead", "<e><inner><ExtEventDoorID>3</ExtEventDoorID></inner></e>", 0, "", ""},
        ParseCase{"NameOutsideTheCardBlock", "<e><Name>Li</Name></e>", 0, "", ""},
        ParseCase{"NotANumber", "<e><ExtEventDoorID>three</ExtEventDoorID></e>", 0, "", ""},
        ParseCase{"EmptyElements", "<e><ExtEventDoorID/><ExtEventCardNo></ExtEventCardNo></e>", 0, "", ""},
        ParseCase{"CaseSensitive", "<e><exteventdoorid>3</exteventdoorid></e>", 0, "", ""},
        // What the parser built before an error is read.
        ParseCase{"CutShort", "<e><ExtEventDoorID>3</ExtEventDoorID><ExtEventCardNo>12", 3, "12", ""},
        ParseCase{"NotXml", "{\"ExtEventDoorID\": 3}", 0, "", ""}, ParseCase{"Empty", "", 0, "", ""},
        ParseCase{"ValueAndBlock",
                  "<e><ExtEventCardNo>77</ExtEventCardNo>"
                  "<ExtEventIdentityCardInfo><Name>Li</Name></ExtEventIdentityCardInfo></e>",
                  0, "77", "Li"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
} // namespace tessel
