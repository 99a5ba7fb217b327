/*
 * Follows multipart payloads from raw bytes to announced alarms. The first tests call the parsing
 * steps directly: cutting out the JSON and JPEG parts, choosing the event kind from the JSON, and
 * reading that kind's fields. The fixture tests then pass whole payloads to the factory, let the
 * centre produce, and check the records together with the picture store. A picture comes from the
 * payload's JPEG part or, failing that, from the URL in the JSON, which a local HTTP server
 * answers.
 */
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <Tamber/Singleton.h>

#include <memory>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using F = CMimeJsonAlarmFactory;

const std::string kHead = "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n";
// Twelve bytes with a zero and the beginning of a delimiter inside, so a reader that stops at a
// zero or at "--MIME" loses data. The explicit length is needed because the constructor would
// otherwise stop at the zero itself.
const std::string kJpeg = std::string("\xFF\xD8\x00\x01--MIME\xFF\xD9", 12);

// The Content-Length is computed from the body, so these payloads always announce the true size.
std::string Part(const std::string& type, const std::string& body)
{
    return "--MIME_boundary\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body + "\r\n";
}

std::string Json(const std::string& json)
{
    return Part("application/json", json);
}

std::string Jpeg(const std::string& bytes = kJpeg)
{
    return Part("image/jpeg", bytes);
}

// The delimiter with two more hyphens, which closes the payload.
const std::string kEnd = "--MIME_boundary--\r\n";
const std::string kHuman = R"({"channel":3,"Target":[{"TargetInfo":{"recognition":"human"}}]})";

// The defaults differ from a successful parse, and -1 is none of the event kinds expected below.
struct Parsed
{
    bool result = false;
    std::string json;
    std::string picture;
    bool hasPicture = false;
    int kind = -1;
};

// Takes the payload by value because the parser wants a writable buffer. The parser allocates the
// JSON and the picture with new[] and leaves them to the caller, hence the array owners. The JSON
// is read as a zero-terminated string, but the picture needs its length because it may contain
// zeros.
Parsed Parse(std::string payload)
{
    Parsed parsed;
    char* json = nullptr;
    char* picture = nullptr;
    F::DWORD pictureLength = 0;
    F::JSON_ALARM_TYPE kind = F::JSON_ALARM_NONE;
    parsed.result = F::ParseMimeAlarmInfo(payload.data(), static_cast<F::DWORD>(payload.size()), &json, &picture,
                                          pictureLength, kind);
    const std::unique_ptr<char[]> ownedJson(json);
    const std::unique_ptr<char[]> ownedPicture(picture);
    parsed.json = json != nullptr ? json : "";
    parsed.hasPicture = picture != nullptr;
    parsed.picture = picture != nullptr ? std::string(picture, pictureLength) : "";
    parsed.kind = kind;
    return parsed;
}

// The result depends on the JSON alone: a payload without a picture succeeds, and one with only a
// picture fails. Even JSON that does not parse counts as found, giving true with kind 0. The order
// of the two parts does not matter, but reading stops early at an empty part or a second JPEG, and
// a JSON part behind that point is not reached.
TEST(MimePayloadTest, PartsOfPayloads)
{
    const struct
    {
        const char* name;
        std::string payload;
        bool result;
        std::string json;
        bool hasPicture;
        int kind;
    } cases[] = {
        {"JSON then JPEG", kHead + Json(kHuman) + Jpeg() + kEnd, true, kHuman, true, 1},
        {"JPEG then JSON", kHead + Jpeg() + Json(kHuman) + kEnd, true, kHuman, true, 1},
        {"a later JSON part is ignored", kHead + Json(kHuman) + Json("{}") + kEnd, true, kHuman, false, 1},
        {"a charset parameter makes another kind", kHead + Part("application/json; charset=utf-8", kHuman) + kEnd,
         false, "", false, 0},
        {"a second JPEG ends the reading", kHead + Jpeg() + Jpeg() + Json(kHuman) + kEnd, false, "", false, 0},
        {"a quoted boundary",
         "Content-Type: multipart/form-data; boundary=\"MIME_boundary\"\r\n\r\n" + Json(kHuman) + kEnd, false, "",
         false, 0},
        {"no boundary", Json(kHuman) + kEnd, false, "", false, 0},
        {"without the closing delimiter the last part is lost", kHead + Json(kHuman) + Jpeg(), true, kHuman, false, 1},
        {"an empty part ends the reading", kHead + Json("") + Jpeg() + Json(kHuman) + kEnd, false, "", false, 0},
        {"CR and LF at the start of a body are dropped", kHead + Json("\r\n\n" + kHuman) + kEnd, true, kHuman, false,
         1},
        {"JSON that does not parse", kHead + Json("{nope") + kEnd, true, "{nope", false, 0},
    };
    test::CLogCapture log;
    for (const auto& c : cases)
    {
        const Parsed parsed = Parse(c.payload);
        EXPECT_EQ(parsed.result, c.result) << c.name;
        EXPECT_EQ(parsed.json, c.json) << c.name;
        EXPECT_EQ(parsed.hasPicture, c.hasPicture) << c.name;
        if (c.hasPicture)
        {
            EXPECT_EQ(parsed.picture, kJpeg) << c.name;
        }
        // The kind is compared only when parsing succeeded; otherwise it is compared with itself
        // and can hold any value.
        EXPECT_EQ(parsed.kind, c.result ? c.kind : parsed.kind) << c.name;
    }
    // Just one case logs an error, the quoted boundary: the quotes are kept as part of the
    // boundary, which then matches no delimiter. The other failing cases return false without an
    // error message.
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("<<MIME>> MIME_boundary parse failed: \"MIME_boundary\""));
}

// Checks the building blocks singly: the bounded search, the reading of the boundary, and one step
// of the splitter.
TEST(MimePayloadTest, SplitterAndSearches)
{
    char hay[] = "abcabd";
    char needle[] = "abd";
    char empty[] = "";
    // "abd" starts at index 3 and ends at 6, so the full length finds it and a length of 5 does
    // not. An empty needle, a null buffer and a zero length also give null.
    EXPECT_EQ(memstr(hay, 6, needle), hay + 3);
    EXPECT_EQ(memstr(hay, 5, needle), nullptr); // the match would end past the length
    EXPECT_EQ(memstr(hay, 6, empty), nullptr);
    EXPECT_EQ(memstr(nullptr, 6, needle), nullptr);
    EXPECT_EQ(memstr(hay, 0, needle), nullptr);

    std::string payload = kHead + Json("{}") + kEnd;
    // The boundary is a new array that the caller has to free.
    std::unique_ptr<char[]> boundary(get_boundary(payload.data()));
    ASSERT_TRUE(boundary);
    EXPECT_STREQ(boundary.get(), "MIME_boundary");
    char* kind = nullptr;
    char* body = nullptr;
    int bodyLength = -1;
    int consumed = -1;
    // One call handles one part. It returns the position where the next call should go on, hands
    // over newly allocated kind and body, and reports the number of bytes used.
    char* next = mutipart_form_data(payload.data(), boundary.get(), &kind, &body, static_cast<int>(payload.size()),
                                    bodyLength, consumed);
    const std::unique_ptr<char[]> ownedKind(kind);
    const std::unique_ptr<char[]> ownedBody(body);
    ASSERT_NE(next, nullptr);
    // Of "application/json" only the subtype is returned.
    EXPECT_STREQ(kind, "json");
    EXPECT_STREQ(body, "{}");
    EXPECT_EQ(bodyLength, 2);
    // After the only part, the next position is the closing delimiter, and the consumed count is
    // its distance from the start of the payload.
    EXPECT_EQ(next, payload.data() + payload.size() - kEnd.size());
    EXPECT_EQ(consumed, static_cast<int>(next - payload.data()));
}

// The first target that yields a kind decides: human followed by safetyHelmet gives 1, while a
// target with only unknown keys is passed over. Within one target, safetyHelmet (5) goes before
// standing up (3), which goes before people counting (4), which goes before human (1). For the
// counting kinds the key's presence is enough, as the text value "three" still gives 4. The data
// source matters too: human with "timing" gives 0 and with "camera" gives 2.
TEST(MimeJsonTest, EventKinds)
{
    const struct
    {
        const char* json;
        int kind;
    } cases[] = {
        {R"({"Target":[{"TargetInfo":{"recognition":"human"}}]})", 1},
        {R"({"Target":[{"TargetInfo":{"recognition":"vehicle"}}]})", 1},
        {R"({"Target":[{"TargetInfo":{"recognition":"face"}}]})", 1},
        {R"({"Target":[{"TargetInfo":{"recognition":"human","dataSource":"timing"}}]})", 0},
        {R"({"Target":[{"TargetInfo":{"recognition":"human","dataSource":"camera"}}]})", 2},
        {R"({"Target":[{"TargetInfo":{"recognition":"personDensityDetection"}}]})", 2},
        {R"({"Target":[{"TargetInfo":{"recognition":"human","framesPeopleCounting_number":3}}]})", 4},
        {R"({"Target":[{"TargetInfo":{"framesPeopleCounting_number":"three"}}]})", 4},
        {R"({"Target":[{"TargetInfo":{"recognition":"human","framesPeopleCounting_number":3,
             "studentsStoodUp_number":1}}]})",
         3},
        {R"({"Target":[{"TargetInfo":{"other":1}},{"TargetInfo":{"studentsStoodUp_number":2}}]})", 3},
        {R"({"Target":[{"TargetInfo":{"recognition":"safetyHelmet","studentsStoodUp_number":2}}]})", 5},
        {R"({"Target":[{"TargetInfo":{"recognition":"human"}},{"TargetInfo":{"recognition":"safetyHelmet"}}]})", 1},
        {R"({"Target":[{"TargetInfo":{"other":1}}]})", 0},
        {R"({"channel":1})", 0},
        {"not json", 0},
    };
    test::CLogCapture log;
    for (const auto& c : cases)
    {
        // A copy, because the parser takes a writable buffer.
        std::string json = c.json;
        EXPECT_EQ(F::ParseAlarmTypeFromJson(json.data()), c.kind) << c.json;
    }
    // Text that is not JSON and a missing "Target" give kind 0 silently. Only values of an
    // unexpected type, as in the next two inputs, are logged as errors.
    EXPECT_THAT(test::ErrorMessages(log), IsEmpty());
    std::string wrongType = R"({"Target":[{"TargetInfo":{"recognition":["human"]}}]})";
    EXPECT_EQ(F::ParseAlarmTypeFromJson(wrongType.data()), 0);
    std::string wrongTarget = R"({"Target":[{"TargetInfo":{"recognition":"human","dataSource":{"a":1}}}]})";
    EXPECT_EQ(F::ParseAlarmTypeFromJson(wrongTarget.data()), 0);
    EXPECT_THAT(test::ErrorMessages(log),
                ElementsAre("<<json>> ParseAlarmTypeFromJson", "<<json>> ParseAlarmTypeFromJson"));
}

// An empty region or ID leaves out its key entirely, which is not the same input as an empty
// value. The region is inserted as raw JSON, the ID as a quoted string.
std::string Target(const std::string& recognition, const std::string& region, const std::string& id)
{
    std::string info = R"("recognition":")" + recognition + "\"";
    if (!region.empty())
    {
        info += R"(,"Region":)" + region;
    }
    if (!id.empty())
    {
        info += R"(,"targetID":")" + id + "\"";
    }
    return R"({"TargetInfo":{)" + info + "}}";
}

// Compares with a small tolerance, since a width such as 0.5 - 0.1 is not exactly 0.4F.
void ExpectRect(const AlarmPictureRect& rect, float x, float y, float width, float height, const std::string& name)
{
    EXPECT_FLOAT_EQ(rect.fX, x) << name;
    EXPECT_FLOAT_EQ(rect.fY, y) << name;
    EXPECT_FLOAT_EQ(rect.fWidth, width) << name;
    EXPECT_FLOAT_EQ(rect.fHeight, height) << name;
}

// Six targets go in and five come out. The face with ID "7" is attached to the human with the same
// ID. The face with ID "9" came first in the input but matches no body, so it is listed last as a
// target of its own.
TEST(MimeJsonTest, HumanSnapRegionsAndFaces)
{
    const std::string square = R"([{"x":0.1,"y":0.2},{"x":0.5,"y":0.2},{"x":0.5,"y":0.6},{"x":0.1,"y":0.6}])";
    // Three points instead of four, the first of them left of the picture's edge.
    const std::string negative = R"([{"x":-0.2,"y":0.3},{"x":0.2,"y":0.3},{"x":0.2,"y":0.5}])";
    // Reaches to x = 1.5, beyond the picture's width of 1.
    const std::string wide = R"([{"x":0.0,"y":0.1},{"x":1.5,"y":0.1},{"x":1.5,"y":0.4},{"x":0.0,"y":0.4}])";
    const std::string face = R"([{"x":0.2,"y":0.25},{"x":0.3,"y":0.25},{"x":0.3,"y":0.35}])";
    std::string json = R"({"channel":4,"AssociatedChannels":[2,5],"imageURL":"http://x/1.jpg","Target":[)" +
                       Target("face", face, "9") + "," + Target("human", square, "7") + "," +
                       Target("vehicle", negative, "8") + "," + Target("face", face, "7") + "," +
                       Target("bicycle", wide, "") + "," + Target("human", "", "") + "]}";
    const F::OBJECT_SNAP_ALARM_INFO info = F::ParseHumanSnapFromJson(json.data());

    EXPECT_EQ(info.iChannel, 4);
    EXPECT_THAT(info.vecAssociatedChannels, ElementsAre(2, 5));
    EXPECT_EQ(info.strImageUrl, "http://x/1.jpg");
    ASSERT_EQ(info.vecTargets.size(), 5u);
    // Bodies in their order, then the face that matched none.
    const int kinds[] = {1, 3, 0, 1, 2};
    // In the order of the output: human, vehicle, bicycle, the human without ID or region, and the
    // unmatched face. Bicycle has no kind of its own here and gets 0.
    const char* ids[] = {"7", "8", "", "", "9"};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(info.vecTargets[i].iType, kinds[i]) << i;
        EXPECT_EQ(info.vecTargets[i].strTargetID, ids[i]) << i;
    }
    // From (0.1, 0.2) to (0.5, 0.6), which makes 0.4 in both directions.
    ExpectRect(info.vecTargets[0].struRect, 0.1F, 0.2F, 0.4F, 0.4F, "four corners");
    EXPECT_TRUE(info.vecTargets[0].bHasFace);
    // With only three points the origin becomes 0, 0, while the size still comes from the given
    // ones: 0.3 - 0.2 and 0.35 - 0.25.
    ExpectRect(info.vecTargets[0].struFaceRect, 0.0F, 0.0F, 0.1F, 0.1F, "face with a missing fourth point");
    // The width is 0.2 - (-0.2) = 0.4 and the height 0.5 - 0.3 = 0.2.
    ExpectRect(info.vecTargets[1].struRect, 0.0F, 0.0F, 0.4F, 0.2F, "negative x and a missing point");
    EXPECT_FALSE(info.vecTargets[1].bHasFace);
    // The width is cut to 1.0; the height 0.4 - 0.1 is unaffected.
    ExpectRect(info.vecTargets[2].struRect, 0.0F, 0.1F, 1.0F, 0.3F, "width 1.5");
    // A target without a region stays in the list with a zero rectangle.
    ExpectRect(info.vecTargets[3].struRect, 0.0F, 0.0F, 0.0F, 0.0F, "no region");
    // Two empty IDs are equal, but no face has one.
    EXPECT_FALSE(info.vecTargets[2].bHasFace);
    EXPECT_FALSE(info.vecTargets[3].bHasFace);
}

// A value of the wrong type costs only what depends on it, and what was read before is returned.
TEST(MimeJsonTest, ReadersKeepWhatTheyReadBeforeAFailure)
{
    std::string density = R"({"channel":2,"Target":[{"TargetInfo":{"framesPeopleCounting_number":5,"densityLevel":3,
        "customName":"Hall"}},{"TargetInfo":{"framesPeopleCounting_number":"six","densityLevel":4}}]})";
    const auto info = F::ParsePersonDensityFromJson(density.data());
    // The count "six" is left out, but the level 4 beside it is still read. The lists can
    // therefore differ in length, and equal indexes need not belong to the same target.
    EXPECT_EQ(info.iChannel, 2);
    EXPECT_THAT(info.vecPeopleCounts, ElementsAre(5));
    EXPECT_THAT(info.vecDensityLevels, ElementsAre(3, 4));
    EXPECT_THAT(info.vecCustomNames, ElementsAre("Hall"));

    std::string noChannel = R"({"Target":[{"TargetInfo":{"studentsStoodUp_number":2}}],"imageURL":7})";
    const auto standUp = F::ParseStandUpFromJson(noChannel.data());
    // A missing channel reads as 0, and an image URL that is a number reads as empty.
    EXPECT_EQ(standUp.iChannel, 0);
    EXPECT_THAT(standUp.vecStoodUpCounts, ElementsAre(2));
    EXPECT_EQ(standUp.strImageUrl, "");

    test::CLogCapture log;
    // The text in the channel list stops the reading with an error, after channel 6 and the first
    // associated channel were stored.
    std::string broken = R"({"channel":6,"AssociatedChannels":[1,"x"],"Target":[]})";
    const auto snap = F::ParseHumanSnapFromJson(broken.data());
    EXPECT_EQ(snap.iChannel, 6);
    EXPECT_THAT(snap.vecAssociatedChannels, ElementsAre(1));
    std::string helmet = R"({"channel":"one"})";
    // A channel of the wrong type gives -1 here, unlike the 0 for a missing one above.
    EXPECT_EQ(F::ParseSafetyHelmetFromJson(helmet.data()).iChannel, -1);
    EXPECT_THAT(test::ErrorMessages(log),
                ElementsAre("<<json>> ParseHumanSnapFromJson", "<<json>> ParseSafetyHelmetFromJson"));
}

// Uses the listener that also notes sub-IDs, picture buffers and the information record.
class MimeJsonAlarmFactoryTest : public test::CPictureListFactoryTest
{
protected:
    // The payload is gone when this returns, before Produce runs, so a factory that kept a pointer
    // into it would be caught. The name hides the base fixture's template.
    void Receive(std::string payload)
    {
        m_factory.ReceiveRawData(0x4993, &m_alarmer, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    CMimeJsonAlarmFactory m_factory;
};

// Seven payloads give five records: the "timing" event and the empty payload give none. One
// payload stands for each kind of event.
TEST_F(MimeJsonAlarmFactoryTest, EventsBecomeTheirRecords)
{
    test::CPictureStore store;
    // Marks the position in the picture IDs, so the first picture kept afterwards is before + 1.
    const unsigned int before = store.Push();
    for (int channel : {0, 4, 5, 6})
    {
        m_norv.AddChannel("dev-guid", "ch-" + std::to_string(channel), channel);
    }
    const std::string square = R"([{"x":0.1,"y":0.2},{"x":0.5,"y":0.2},{"x":0.5,"y":0.6},{"x":0.1,"y":0.6}])";
    const std::string face = R"([{"x":0.2,"y":0.25},{"x":0.3,"y":0.25},{"x":0.3,"y":0.35}])";
    Receive(kHead + Jpeg() +
            Json(R"({"channel":3,"AssociatedChannels":[2,5],"Target":[)" + Target("human", square, "7") + "," +
                 Target("face", face, "7") + "," + Target("human", "", "8") + "]}") +
            kEnd);
    // Count, level and name are spread over two targets, and the details join them into one text.
    Receive(kHead +
            Json(R"({"Target":[{"TargetInfo":{"recognition":"personDensityDetection","framesPeopleCounting_number":5}},
                {"TargetInfo":{"dataSource":"camera","densityLevel":3,"customName":"Hall"}}]})") +
            kEnd);
    Receive(kHead + Json(R"({"channel":4,"Target":[{"TargetInfo":{"studentsStoodUp_number":2}}]})") + kEnd);
    // The key alone makes this a people count, but "x" is no number, so the details stay empty.
    Receive(kHead + Json(R"({"channel":5,"Target":[{"TargetInfo":{"framesPeopleCounting_number":"x"}}]})") + kEnd);
    Receive(kHead + Jpeg() + Json(R"({"channel":6,"Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})") + kEnd);
    Receive(kHead + Json(R"({"channel":3,"Target":[{"TargetInfo":{"dataSource":"timing"}}]})") + kEnd);
    Receive(std::string()); // nothing to read: not even a task
    const auto seen = Produce();

    // Fatal, because the checks below index the list.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].type, 100104);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].details, "");
    EXPECT_EQ(seen[0].picID, before + 1);
    // The numbers of the associated channels travel in the list of sub-IDs.
    EXPECT_THAT(seen[0].subIDs, ElementsAre(2u, 5u));
    ASSERT_EQ(seen[0].pictures.size(), 1u); // the target without a region has no entry
    EXPECT_EQ(seen[0].pictures[0].bytes, kJpeg);
    // The body and its face give two rectangles on the same picture. The face has three points,
    // hence the origin 0, 0.
    ASSERT_EQ(seen[0].pictures[0].rects.size(), 2u);
    ExpectRect(seen[0].pictures[0].rects[0], 0.1F, 0.2F, 0.4F, 0.4F, "body");
    ExpectRect(seen[0].pictures[0].rects[1], 0.0F, 0.0F, 0.1F, 0.1F, "face");

    EXPECT_EQ(seen[1].type, 100106);
    EXPECT_EQ(seen[1].objectGUID, "ch-0"); // no "channel": channel 0
    EXPECT_EQ(seen[1].details, "Number of People: 5-Density Level: 3-Custom Name: Hall");
    EXPECT_EQ(seen[1].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[2].type, 100107);
    EXPECT_EQ(seen[2].details, "Number of People: 2");
    EXPECT_EQ(seen[3].type, 100108);
    EXPECT_EQ(seen[3].details, "");
    EXPECT_EQ(seen[4].type, 100109);
    EXPECT_EQ(seen[4].objectGUID, "ch-6");
    // Only the first and the last event carried a picture, so the IDs follow each other directly.
    EXPECT_EQ(seen[4].picID, before + 2);
    EXPECT_EQ(seen[4].picID2, ALARM_NO_ID);
    EXPECT_FALSE(seen[4].hasDetails && !seen[4].details.empty());
}

std::string StoredBytes(unsigned int picID)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID))
    {
        return "<none>";
    }
    return std::string(reinterpret_cast<char*>(data), length);
}

// The counting events and the safety helmet: their channel, their picture by part or by URL, and only the
// first value of each list in their details.
TEST_F(MimeJsonAlarmFactoryTest, CountingAndHelmetEventsTakeTheirChannelPictureAndFirstValues)
{
    test::CPictureStore store;
    test::CLoopbackHttpServer server;
    // Only two paths are served; the third one requested below has no route, so its download
    // fails.
    server.SetRoute("/density.jpg", {200, "density-bytes", ""});
    server.SetRoute("/helmet.jpg", {200, "helmet-bytes", ""});
    for (int channel : {4, 5, 6, 8})
    {
        m_norv.AddChannel("dev-guid", "ch-" + std::to_string(channel), channel);
    }
    // The text ends in a comma, so another key has to follow it in the JSON.
    const auto url = [&](const std::string& path) { return R"("imageURL":")" + server.Url(path) + R"(",)"; };
    Receive(kHead + Json(R"({"channel":4,)" + url("/density.jpg") +
                         R"("Target":[{"TargetInfo":{"dataSource":"camera","densityLevel":3}}]})") +
            kEnd);
    // Two targets with counts 2 and 9: the details show the first only.
    Receive(kHead + Jpeg() +
            Json(R"({"channel":5,"Target":[{"TargetInfo":{"studentsStoodUp_number":2}},
                {"TargetInfo":{"studentsStoodUp_number":9}}]})") +
            kEnd);
    Receive(kHead + Json(R"({"channel":6,)" + url("/missing.jpg") +
                         R"("Target":[{"TargetInfo":{"framesPeopleCounting_number":7}},
                {"TargetInfo":{"framesPeopleCounting_number":1}}]})") +
            kEnd);
    Receive(kHead + Json(R"({"channel":8,)" + url("/helmet.jpg") +
                         R"("Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})") +
            kEnd);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, 100106);
    EXPECT_EQ(seen[0].objectGUID, "ch-4");
    EXPECT_EQ(seen[0].details, "-Density Level: 3"); // no count: the text starts with the level's "-"
    EXPECT_EQ(StoredBytes(seen[0].picID), "density-bytes");
    EXPECT_EQ(seen[1].type, 100107);
    EXPECT_EQ(seen[1].objectGUID, "ch-5");
    EXPECT_EQ(seen[1].details, "Number of People: 2");
    EXPECT_EQ(StoredBytes(seen[1].picID), kJpeg);
    EXPECT_EQ(seen[2].type, 100108);
    EXPECT_EQ(seen[2].objectGUID, "ch-6");
    EXPECT_EQ(seen[2].details, "Number of People: 7");
    // A failed download costs only the picture; the alarm is still announced with its details.
    EXPECT_EQ(seen[2].picID, ALARM_NO_ID); // the download failed
    EXPECT_EQ(seen[3].type, 100109);
    EXPECT_EQ(seen[3].objectGUID, "ch-8");
    EXPECT_FALSE(seen[3].hasDetails);
    EXPECT_EQ(StoredBytes(seen[3].picID), "helmet-bytes");
    EXPECT_EQ(seen[3].picID2, ALARM_NO_ID);
    // These events refer to their picture by ID alone, without a buffer or sub-IDs.
    for (const auto& alarm : seen)
    {
        EXPECT_TRUE(alarm.pictures.empty()) << alarm.type;
        EXPECT_TRUE(alarm.subIDs.empty()) << alarm.type;
    }
}

// Five events give two records. They cover where a picture comes from, and what is logged when the
// picture, the channel or the JSON is lacking.
TEST_F(MimeJsonAlarmFactoryTest, PicturesAndFailures)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    test::CLoopbackHttpServer server;
    server.SetRoute("/scene.jpg", {200, "downloaded", ""});
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    const std::string region = R"("Region":[{"x":0.1,"y":0.1},{"x":0.2,"y":0.1},{"x":0.2,"y":0.2}])";
    // A human event that differs only in channel and image URL; its region is needed for the
    // picture entry that the checks below read.
    const auto human = [&](int channel, const std::string& url)
    {
        return Json(R"({"channel":)" + std::to_string(channel) + R"(,"imageURL":")" + url +
                    R"(","Target":[{"TargetInfo":{"recognition":"human",)" + region + "}}]}");
    };
    test::CLogCapture log;
    Receive(kHead + Jpeg() + human(3, server.Url("/other.jpg")) + kEnd); // the picture part wins
    Receive(kHead + human(4, server.Url("/scene.jpg")) + kEnd);
    Receive(kHead + human(3, "") + kEnd);          // neither picture nor URL
    Receive(kHead + Jpeg() + human(7, "") + kEnd); // unknown channel: the picture is not kept
    // Two JPEG parts and no JSON at all.
    Receive(kHead + Jpeg() + Jpeg() + kEnd);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[0].pictures.at(0).bytes, kJpeg);
    EXPECT_EQ(seen[1].picID, before + 2);
    EXPECT_EQ(seen[1].pictures.at(0).bytes, "downloaded");
    // A single request shows that the first event's URL was not fetched, since its picture was
    // already in the payload.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/scene.jpg");
    // The next free ID is before + 3, so just two pictures were stored: the one sent for unknown
    // channel 7 took no ID.
    EXPECT_EQ(store.Push(), before + 3);
    // One message for each of the last three events, in the order they were received. The texts
    // are matched exactly, so changing a message in the factory means changing it here.
    EXPECT_THAT(test::ErrorMessages(log),
                ElementsAre("<<MIME>> mime image parse failed", "Faile to GetAbstractChannelStrcut , ChannelNo : 7",
                            "<<MIME>> mime Json parse failed"));
}
} // namespace
} // namespace tessel
