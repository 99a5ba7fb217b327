/*
 * Checks capability, configuration and face calls of the Cravel library against simulated devices.
 * A test adds a device of some kind, which also logs in, may replace the kind's answers with a
 * JSON entry, and passes the login ID to the queries. It then judges the returned bool, the filled
 * object, the status word and the SDK's last error. Entries, stream keys, face controls and
 * devices live in the two simulators as global state, so the fixture resets both around each test.
 */
#include <Cravel/AlarmAbility.h>
#include <Cravel/AlarmHostAbility.h>
#include <Cravel/BasicCapability.h>
#include <Cravel/ChannelInfoAbility.h>
#include <Cravel/ChannelInputAbility.h>
#include <Cravel/ConfigCapXML.h>
#include <Cravel/EventAbility.h>
#include <Cravel/EventTriggerCap.h>
#include <Cravel/FaceDataLibraryCfg.h>
#include <Cravel/FCRecognitionTargetsListXML.h>
#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/HumanRecognitionTargetsListXML.h>
#include <Cravel/IntelliCap.h>
#include <Cravel/JpegCaptureAbility.h>
#include <Cravel/JsonCapApp.h>
#include <Cravel/JsonConfigApp.h>
#include <Cravel/PersonnalInfoExtendListConfig.h>
#include <Cravel/PTZAbility.h>
#include <Cravel/RecordAbility.h>
#include <Cravel/RegionBaggageCap.h>
#include <Cravel/RegionEntranceCap.h>
#include <Cravel/RegionExitingCap.h>
#include <Cravel/RegionGroupCap.h>
#include <Cravel/RegionLoiteringCap.h>
#include <Cravel/RegionRapidCap.h>
#include <Cravel/ScheduleCap.h>
#include <Cravel/Sim.h>
#include <Cravel/SmartCap.h>
#include <Cravel/VcaAbility.h>
#include <Cravel/VideoPicAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <memory>
#include <vector>
#include <string>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Devices, entries, stream keys and face libraries are all named by address and port. One shared
// constant keeps a setting and the device it is meant for on the same port.
constexpr unsigned short kPort = 8000;

class CravelTest : public ::testing::Test
{
protected:
    // The reset is done here as well as in TearDown, so a test starts from an empty simulation
    // even if code outside this fixture left devices or settings behind.
    void SetUp() override
    {
        DaxoSim::Reset();
        CravelSim::Reset();
    }
    void TearDown() override
    {
        CravelSim::Reset();
        DaxoSim::Reset();
    }

    // A device of the kind with channels 1 and 2 and two alarm outputs, logged in.
    static int Add(DaxoSim::DeviceKind kind, const std::string& address)
    {
        DaxoSim::Device device;
        device.kind = kind;
        device.name = DaxoSim::KindName(kind);
        device.address = address;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        // Channel numbers start at 1, so channel 2 is the last valid one, and tests use 3 or 9 as
        // a channel that the device lacks.
        for (int number = 1; number <= 2; ++number)
        {
            DaxoSim::Channel channel;
            channel.number = number;
            channel.name = "Camera " + std::to_string(number);
            device.channels.push_back(channel);
        }
        device.alarmOutputs = {{1, "Siren"}, {2, "Lamp"}};
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        // The user name and password have to equal the ones given to the device above. The login
        // ID is returned unchecked, so a test that wants a failed login reported at once asserts
        // that it is not negative.
        return DAXO_Login_V30(address.c_str(), kPort, "operator", "demo-secret", &info);
    }

    // A plain picture of that size as JPEG bytes.
    static QByteArray Jpeg(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray jpeg;
        // The buffer writes straight into the byte array through the pointer, so the bytes are in
        // place when save returns. If Qt can't write JPEG, the array stays empty, which
        // FaceCallsAnswerFromTheDevice asserts against before it uses the bytes.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        return jpeg;
    }
};

// What the event pages read of one channel, in one record for comparison.
struct Seen
{
    // Stands for all five queries of Query, which expects them to succeed or fail together.
    bool queried = false;
    std::vector<bool> events; // motion, tamper, video loss, line crossing, intrusion, region entrance, exiting
    int motionSegments = 0;
    std::vector<bool> rules; // smart: entrance, exiting, gathering, removal
    bool ptz = false;
    bool ptzLock = false;
    std::vector<std::string> lockWords;
    // 0 when the region entrance rule has no valid schedule, otherwise the segments per day.
    int entranceSegments = 0;
    bool entranceRule = false;
    bool track = false;
    // Vectors are compared by length, order and value. A field added to Seen has to be added here
    // too, or a difference in it would go unnoticed; PrintTo and the positional lists in the test
    // cases need it as well.
    bool operator==(const Seen& other) const
    {
        return queried == other.queried && events == other.events && motionSegments == other.motionSegments &&
               rules == other.rules && ptz == other.ptz && ptzLock == other.ptzLock && lockWords == other.lockWords &&
               entranceSegments == other.entranceSegments && entranceRule == other.entranceRule && track == other.track;
    }
};

// GoogleTest finds this function through the namespace of Seen and uses it when a comparison
// fails; without it the report would show raw bytes. Only the number of lock words is printed, so
// two lists of equal length that differ in a word look the same in the report.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "queried " << seen.queried << ", events";
    for (bool event : seen.events)
    {
        *out << " " << event;
    }
    *out << ", motion segments " << seen.motionSegments << ", rules";
    for (bool rule : seen.rules)
    {
        *out << " " << rule;
    }
    *out << ", ptz " << seen.ptz << "/" << seen.ptzLock << " (" << seen.lockWords.size() << " words), entrance "
         << seen.entranceRule << "/" << seen.entranceSegments << ", track " << seen.track;
}

// Runs five capability queries on one channel and folds their answers into one record. The two
// refused cases of the test below expect each field to come out false, zero or empty, so a failed
// query must not leave partial answers in its object.
Seen Query(int loginID, unsigned int channel)
{
    Seen seen;
    unsigned int number = 0;
    // The braces matter: with round brackets around std::string() these lines would declare
    // functions instead of objects.
    Cravel::SmartCap smart{std::string()};
    Cravel::EventAbility events{std::string()};
    Cravel::PTZAbility ptz{std::string()};
    Cravel::ScheduleCap schedule{std::string()};
    Cravel::RegionEntranceCap entrance{std::string()};
    const bool smartOk = Cravel::SmartCap::GetSmartCapAbility(smart, number, loginID, channel);
    const bool eventsOk = Cravel::EventAbility::GetEventAbility(events, number, loginID, channel);
    const bool ptzOk = Cravel::PTZAbility::GetPTZAbility(ptz, number, loginID, static_cast<int>(channel));
    const bool scheduleOk =
        Cravel::ScheduleCap::GetScheduleCapAbility(schedule, Cravel::kRuleRegionEntrance, number, loginID, channel);
    const bool entranceOk = Cravel::RegionEntranceCap::GetRegionEntranceAbility(entrance, number, loginID, channel);
    // The chain of pairs makes all five results equal, which is what allows one of them to stand
    // for the others in the next line. It is an EXPECT, so the record is still filled and compared
    // after a mismatch.
    EXPECT_TRUE(smartOk == eventsOk && eventsOk == ptzOk && ptzOk == scheduleOk && scheduleOk == entranceOk);
    seen.queried = eventsOk;
    // The order is the one named at Seen::events. The expected lists in the cases are positional,
    // so a swap here would have to be made there too.
    seen.events = {events.stMotion.bSupport,       events.stTamper.bSupport,    events.stVideoLoss.bSupport,
                   events.stLineCrossing.bSupport, events.stIntrusion.bSupport, events.stRegionEntrance.bSupport,
                   events.stRegionExiting.bSupport};
    seen.motionSegments = events.stMotion.iSegmentsPerDay;
    seen.rules = {smart.bRegionEntrance, smart.bRegionExiting, smart.bPeopleGathering, smart.bObjectRemoval};
    seen.ptz = ptz.bValid;
    seen.ptzLock = ptz.stPTZLock.bSupport;
    seen.lockWords = ptz.stPTZLock.vecRuleWords;
    // The rule counts only if the channel supports it and its schedule could be read as well. For
    // the recorder channel the test expects false here and 0 segments in the next line.
    seen.entranceRule = entrance.bSupport && schedule.bValid;
    // GetSegmentsPerDay can answer 8 without a stated count, as RuleRangesAndDeviceWideQueries
    // shows, so validity is tested first and a missing schedule is recorded as 0.
    seen.entranceSegments = schedule.bValid ? schedule.GetSegmentsPerDay() : 0;
    seen.track = events.stTrack.bSupport;
    return seen;
}

// Each case names a login, a channel and the record expected of them. Three cases show what a
// device kind offers, two show how a bad login and a bad channel are refused, and one table keeps
// the kinds easy to compare.
TEST_F(CravelTest, CapabilitiesFollowTheDeviceKind)
{
    const int fixed = Add(DaxoSim::DeviceKind::FixedCamera, "192.0.2.31");
    const int recorder = Add(DaxoSim::DeviceKind::Recorder, "192.0.2.32");
    const int ptz = Add(DaxoSim::DeviceKind::PTZCamera, "192.0.2.33");
    // The order is part of the expectation, because the PTZ lock's words are compared with this
    // list as a whole vector.
    const std::vector<std::string> words = {
        "regionEntrance", "regionExiting", "peopleGathering",   "objectRemoval",  "loitering",
        "fastMoving",     "parking",       "unattendedBaggage", "fieldDetection", "traversingVirtualPlane"};
    struct Case
    {
        const char* name;
        int loginID;
        unsigned int channel;
        Seen expected;
        // 0 means that the query is expected to succeed and the last error is not looked at.
        unsigned int error;
    };
    // The records are filled by position. In the fixed camera's record the first 8 is the motion
    // segments per day, and the 8 after the empty word list is the entrance segments per day. The
    // PTZ camera supports the smart rule for region exiting, although its basic event of that
    // name, the last of the seven, is false.
    const Case cases[] = {
        {"fixed camera",
         fixed,
         1,
         {true,
          {true, true, true, true, true, true, false},
          8,
          {true, false, false, false},
          false,
          false,
          {},
          8,
          true,
          false},
         0},
        {"recorder channel: basic events only",
         recorder,
         2,
         {true,
          {true, true, true, false, false, false, false},
          8,
          {false, false, false, false},
          false,
          false,
          {},
          0,
          false,
          false},
         0},
        {"PTZ camera: PTZ lock with its rule words",
         ptz,
         1,
         {true,
          {true, true, true, true, true, false, false},
          8,
          {true, true, true, true},
          true,
          true,
          words,
          8,
          true,
          true},
         0},
        {"unknown login",
         99,
         1,
         {false, std::vector<bool>(7, false), 0, std::vector<bool>(4, false), false, false, {}, 0, false, false},
         DaxoSim::kErrorNotLoggedIn},
        {"channel the device lacks",
         fixed,
         3,
         {false, std::vector<bool>(7, false), 0, std::vector<bool>(4, false), false, false, {}, 0, false, false},
         DaxoSim::kErrorParameter},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Query(test.loginID, test.channel), test.expected);
        if (test.error != 0)
        {
            // Read after Query has made all five calls. A login that doesn't exist and a channel
            // that doesn't exist are told apart only by this code, since both give the same empty
            // record.
            EXPECT_EQ(DAXO_GetLastError(), test.error);
        }
    }
}

TEST_F(CravelTest, RuleRangesAndDeviceWideQueries)
{
    const int ptz = Add(DaxoSim::DeviceKind::PTZCamera, "192.0.2.33");
    unsigned int status = 0;
    Cravel::RegionBaggageCap removal{std::string()};
    // The region and schedule queries accept a plain 0 where GetEventAbility takes a variable to
    // write its status to. They can't report a status through it, so the returned bool and the
    // last error are all a caller gets.
    ASSERT_TRUE(Cravel::RegionBaggageCap::GetRegionBaggageAbility(removal, 0, ptz, 1));
    EXPECT_TRUE(removal.bSupport);
    EXPECT_TRUE(removal.stTimeThreshold.bSupport);
    // The number of regions differs by rule on one and the same camera: 8 for removal here, 4 for
    // loitering below.
    EXPECT_EQ(removal.iRegionCount, 8);
    EXPECT_TRUE(removal.bPTZ);
    Cravel::RegionLoiteringCap loitering{std::string()};
    ASSERT_TRUE(Cravel::RegionLoiteringCap::GetRegionLoiteringAbility(loitering, 0, ptz, 1));
    EXPECT_TRUE(loitering.bSupport);
    EXPECT_EQ(loitering.iRegionCount, 4);
    EXPECT_EQ(loitering.stTimeThreshold.iMax, 600);
    EXPECT_TRUE(loitering.bPTZ);
    Cravel::RegionRapidCap rapid{std::string()};
    ASSERT_TRUE(Cravel::RegionRapidCap::GetRegionRapidAbility(rapid, 0, ptz, 1));
    EXPECT_TRUE(rapid.bSupport);
    // Support for a rule doesn't imply a time threshold. Object removal on this camera has one and
    // fast moving has none, so the two flags have to be read separately.
    EXPECT_FALSE(rapid.stTimeThreshold.bSupport);
    // The schedule capability knows the rule words of all eight rules.
    for (int code :
         {Cravel::kRuleLoitering, Cravel::kRuleFastMoving, Cravel::kRuleParking, Cravel::kRuleUnattendedBaggage})
    {
        // A new object for each code, so bValid can't be left over from the rule before.
        Cravel::ScheduleCap schedule{std::string()};
        ASSERT_TRUE(Cravel::ScheduleCap::GetScheduleCapAbility(schedule, code, 0, ptz, 1));
        EXPECT_TRUE(schedule.bValid) << code;
    }
    Cravel::ScheduleCap gathering{std::string()};
    ASSERT_TRUE(Cravel::ScheduleCap::GetScheduleCapAbility(gathering, Cravel::kRulePeopleGathering, 0, ptz, 1));
    EXPECT_TRUE(gathering.bValid);
    // The device states no count for this schedule, and 8 is what the getter answers then. With
    // "count": 4 in a device entry, ADeviceEntryReplacesItsKind gets 4 from the same getter.
    EXPECT_FALSE(gathering.bSegmentCount);
    EXPECT_EQ(gathering.GetSegmentsPerDay(), 8);

    Cravel::BasicCapability basic{std::string()};
    ASSERT_TRUE(Cravel::BasicCapability::GetBasicCapability(basic, status, ptz));
    EXPECT_TRUE(basic.stAlarmOutRange.bSupport);
    // The range follows from the two alarm outputs that Add gives each device, numbered 1 and 2.
    EXPECT_EQ(basic.stAlarmOutRange.iFirst, 1);
    EXPECT_EQ(basic.stAlarmOutRange.iLast, 2);
    // Device-wide queries do write the status: 1 after success, 0 after a refusal.
    EXPECT_EQ(status, 1u);

    Cravel::BasicCapability unknown{std::string()};
    // Only one device is logged in here, so 42 is a login ID that nobody was given.
    EXPECT_FALSE(Cravel::BasicCapability::GetBasicCapability(unknown, status, 42));
    EXPECT_FALSE(unknown.stAlarmOutRange.bSupport);
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
    Cravel::AlarmHostAbility host{std::string()};
    EXPECT_FALSE(Cravel::AlarmHostAbility::GetAlarmHostAbility(host, status, 42));
    // With a real login the call succeeds although the camera is no alarm host, and bValid carries
    // that answer. A caller has to test both the result and the flag.
    ASSERT_TRUE(Cravel::AlarmHostAbility::GetAlarmHostAbility(host, status, ptz));
    EXPECT_FALSE(host.bValid);
}

// Shows that an entry takes the place of the kind's answers and isn't merged into them, and that
// clearing it brings the kind's answers back.
TEST_F(CravelTest, ADeviceEntryReplacesItsKind)
{
    const int fixed = Add(DaxoSim::DeviceKind::FixedCamera, "192.0.2.31");
    // Text that isn't JSON is refused by the setter, so a mistyped entry shows up here and not in
    // some later query.
    EXPECT_FALSE(CravelSim::SetDeviceEntry("192.0.2.31", kPort, "not json"));
    ASSERT_TRUE(CravelSim::SetDeviceEntry(
        "192.0.2.31", kPort,
        R"({"events": {"audioException": {"threshold": [0, 100], "steepRise": true}}, "schedule": {"count": 4},
            "rules": {"regionExiting": {"value": [1, 50]}}, "kestrova": true})"));
    unsigned int status = 0;
    Cravel::EventAbility events{std::string()};
    ASSERT_TRUE(Cravel::EventAbility::GetEventAbility(events, status, fixed, 1));
    // A fixed camera supports motion by its kind, but this entry's "events" part names
    // audioException alone, so motion is gone.
    EXPECT_FALSE(events.stMotion.bSupport);
    EXPECT_TRUE(events.stAudioException.bSupport);
    EXPECT_TRUE(events.stAudioException.stThreshold.bSupport);
    EXPECT_TRUE(events.stAudioException.bSteepRise);
    Cravel::ScheduleCap exiting{std::string()};
    ASSERT_TRUE(Cravel::ScheduleCap::GetScheduleCapAbility(exiting, Cravel::kRuleRegionExiting, 0, fixed, 1));
    // The count of 4 comes from the entry's general "schedule" part and applies to region exiting,
    // a rule for which the fixed camera kind reports no support.
    EXPECT_EQ(exiting.GetSegmentsPerDay(), 4);
    Cravel::RegionExitingCap rule{std::string()};
    ASSERT_TRUE(Cravel::RegionExitingCap::GetRegionExitingAbility(rule, 0, fixed, 1));
    // The upper end of the entry's "value" pair [1, 50].
    EXPECT_EQ(rule.stValue.iMax, 50);
    Cravel::ChannelInfoAbility channel{std::string()};
    ASSERT_TRUE(Cravel::ChannelInfoAbility::GetChannelInfoAbility(channel, status, fixed, 1));
    EXPECT_TRUE(channel.bKestrova);

    // The login made before the entry was set has been used throughout, so an entry takes effect,
    // and ceases to, without a new login.
    CravelSim::ClearDeviceEntry("192.0.2.31", kPort);
    ASSERT_TRUE(Cravel::EventAbility::GetEventAbility(events, status, fixed, 1));
    EXPECT_TRUE(events.stMotion.bSupport);
}

TEST_F(CravelTest, ADeviceWithoutTheEventDocumentAnswersNotSupported)
{
    const int ptz = Add(DaxoSim::DeviceKind::PTZCamera, "192.0.2.32");
    ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.32", kPort, R"({"eventAbility": false, "track": true})"));
    // Status and the track flag start at the opposite of what is expected, so the checks prove
    // that the refused query wrote 0 and cleared the object. Left at 0 and false, they would pass
    // even if the call touched nothing.
    unsigned int status = 1;
    Cravel::EventAbility events{std::string()};
    events.stTrack.bSupport = true;
    EXPECT_FALSE(Cravel::EventAbility::GetEventAbility(events, status, ptz, 1));
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
    // The entry sets "track" to true, but with the event document switched off even that flag
    // isn't answered.
    EXPECT_FALSE(events.stTrack.bSupport);
    EXPECT_FALSE(events.stMotion.bSupport);
}

TEST_F(CravelTest, TrackCapabilityIsCachedByItsKey)
{
    Cravel::Track track;
    // Nothing has been saved under this key yet, so the lookup has to miss. The calls take a
    // serial number, a version and a channel but no login, so no device is needed here.
    EXPECT_FALSE(Cravel::EventAbility::GetTrackAbility(track, "SN1", "V5.5", 1));
    Cravel::Track saved;
    saved.bSupport = true;
    Cravel::EventAbility::SaveTrackAbility(saved, "SN1", "V5.5", 1);
    struct Case
    {
        const char* serial;
        const char* version;
        int channel;
        bool found;
    };
    // The first case repeats the saved key and is the only hit. The other three each change one
    // part, the version, the channel or the serial number, which shows that all three belong to
    // the key.
    const Case cases[] = {
        {"SN1", "V5.5", 1, true}, {"SN1", "V5.6", 1, false}, {"SN1", "V5.5", 2, false}, {"SN2", "V5.5", 1, false}};
    for (const Case& test : cases)
    {
        Cravel::Track read;
        EXPECT_EQ(Cravel::EventAbility::GetTrackAbility(read, test.serial, test.version, test.channel), test.found)
            << test.serial << " " << test.version << " " << test.channel;
        // After a miss the object still holds its default, false, so the flag equals the result of
        // the lookup in all four cases.
        EXPECT_EQ(read.bSupport, test.found);
    }
}

// Gives the SHA-256 as 64 lower-case hexadecimal characters, the form in which the key check takes
// its digest.
std::string Digest(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}

// The check never sends the key itself. The client proves that it knows the key by hashing part of
// a token together with it, and the device compares the digest with its own.
TEST_F(CravelTest, StreamKeyCheckRejectsAKeyThatIsNotTheCameras)
{
    const int fixed = Add(DaxoSim::DeviceKind::FixedCamera, "192.0.2.31");
    unsigned int status = 0;
    Cravel::NetworkCap network{std::string()};
    // The query succeeds without a key too; whether a check is needed is told by bCheckInfo alone.
    ASSERT_TRUE(Cravel::ConfigCapXML::GetCheckInfoCfg(network, status, fixed));
    EXPECT_FALSE(network.bCheckInfo); // no key on the device

    CravelSim::SetStreamKey("192.0.2.31", kPort, "ABCDEF");
    ASSERT_TRUE(Cravel::ConfigCapXML::GetCheckInfoCfg(network, status, fixed));
    EXPECT_TRUE(network.bCheckInfo);
    // The token is 32 characters plus a tail. The digests below cover only the first 32 characters
    // followed by the key, so the accepted case proves that the tail is left out of the hash.
    const std::string token = "0123456789abcdef0123456789abcdef-extra";
    struct Case
    {
        const char* name;
        std::string digest;
        bool accepted;
    };
    const Case cases[] = {
        {"the camera's key", Digest(token.substr(0, 32) + "ABCDEF"), true},
        {"another key", Digest(token.substr(0, 32) + "WRONG1"), false},
        {"no digest", "", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Cravel::CheckInfoCfg config{std::string()};
        config.strToken = token;
        config.strDigest = test.digest;
        Cravel::ResponseStatus response{std::string()};
        // A wrong digest and a missing one are refused alike, with the same error code.
        EXPECT_EQ(Cravel::ConfigCapXML::SetCheckInfoCfg(config, response, status, fixed), test.accepted);
        if (!test.accepted)
        {
            EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorStreamKey);
        }
    }
    Cravel::CheckInfoCfg config{std::string()};
    Cravel::ResponseStatus response{std::string()};
    // The configuration is empty, yet the error is about the login and not about the stream key,
    // so the login is checked first.
    EXPECT_FALSE(Cravel::ConfigCapXML::SetCheckInfoCfg(config, response, status, 42));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
}

TEST_F(CravelTest, FaceCallsAnswerFromTheDevice)
{
    const int recorder = Add(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.34");
    unsigned int status = 0;
    Cravel::IntelliCap intelli{std::string()};
    ASSERT_TRUE(Cravel::ConfigCapXML::GetIntelliCap(intelli, status, recorder));
    EXPECT_TRUE(intelli.bMultiChannelVehicleSearch);
    EXPECT_TRUE(intelli.bEventType);

    const QByteArray jpeg = Jpeg(64, 48);
    ASSERT_FALSE(jpeg.isEmpty());
    Cravel::FCRecognitionTargetsListXML faces{std::string()};
    ASSERT_TRUE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(
        faces, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, recorder, 1));
    // The picture is 64 by 48. The size is asserted, not just expected, because the elements are
    // indexed below.
    ASSERT_EQ(faces.vecTargets.size(), 2u); // a picture wider than tall shows two faces
    EXPECT_FALSE(faces.vecTargets[0].strModelData.empty());
    // Two bytes that form no picture are refused. The list from the call before is read again
    // further down, so this test also relies on the refusal leaving the object's targets in place.
    EXPECT_FALSE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(faces, "xx", 2, status, recorder, 1));

    Cravel::ImagesCmpDescription request{std::string()};
    request.strType = "modelData";
    request.strFirstModelData = faces.vecTargets[0].strModelData;
    request.strSecondModelData = faces.vecTargets[0].strModelData;
    Cravel::ImagesCmpResult result{std::string()};
    ASSERT_TRUE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    // The same model stands on both sides, so the similarity is the full 1.0.
    EXPECT_FLOAT_EQ(result.fSimilarity, 1.0f);
    // With one model missing the request is refused, not answered with a similarity of 0.
    request.strSecondModelData.clear();
    EXPECT_FALSE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));

    Cravel::ImagesComparisionCapbility capability{std::string()};
    ASSERT_TRUE(Cravel::JsonCapApp::GetImagesComparisionCapability(capability, status, recorder));
    // The one mode offered is the request type used above.
    EXPECT_EQ(capability.strModes, "modelData");
    Cravel::FaceDataLibraryCfg libraries{std::string()};
    ASSERT_TRUE(Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, status, recorder));
    // A device without face libraries answers an empty list; that is a success, not a refusal.
    EXPECT_TRUE(libraries.vecLibraries.empty());
    Cravel::FDLibSearchResult page{std::string()};
    ASSERT_TRUE(Cravel::JsonConfigApp::GetFDLibFCSearchByJson(Cravel::FDLibSearchDescription{std::string()}, page,
                                                              status, recorder));
    EXPECT_EQ(page.iTotalMatches, 0);
    // A search without matches is a finished one: 0 matches with progress 100. A caller that waits
    // for 100 therefore ends as well when nothing is found.
    EXPECT_EQ(page.iProgress, 100);
    EXPECT_EQ(page.strResponseStatus, "NO MATCH");
    // A package of the search: a task, then its address at the device.
    Cravel::FDLibFCSearchPackageByJsonResult task{std::string()};
    ASSERT_TRUE(Cravel::JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(Cravel::FDLibSearchDescription{std::string()},
                                                                         task, status, recorder));
    Cravel::FDLibFCSearchPackageByTaskID package{std::string()};
    ASSERT_TRUE(Cravel::JsonConfigApp::GetFDLibFCSearchDataPackage(task.strTaskID, package, status, recorder));
    EXPECT_EQ(package.iProgress, 100);
    // Searching backwards from position 0 can match only at the start, so the result 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(package.strURL.rfind("http://", 0), 0u);
    // A task ID that the device didn't hand out is refused, so the ID must come from the call
    // above.
    EXPECT_FALSE(Cravel::JsonConfigApp::GetFDLibFCSearchDataPackage("no-such-task", package, status, recorder));
    EXPECT_FALSE(Cravel::JsonCapApp::GetImagesComparisionCapability(capability, status, 42));
}
} // namespace

namespace
{
// Sets one entry with recording, channel, capture and analysis parts and reads each part through
// its own query. Flags that the entry doesn't name are expected to be false.
TEST_F(CravelTest, RecordingCaptureAndAnalysisFollowTheEntry)
{
    const int login = Add(DaxoSim::DeviceKind::Recorder, "192.0.2.41");
    ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.41", kPort,
                                          R"({"record": {"redundant": true, "lockDuration": [1, 30], "timeSegments": 4},
            "channelRecord": {"preRecord": ["0-disable", "7-0xffffffff"], "redundant": true,
                              "streamTypes": ["0-mainstream"], "streamChoosable": true, "durationMax": 45},
            "capture": {"schedule": true, "eventTypes": ["evidence"]}, "vca": {"support": true}})"));
    unsigned int status = 0;
    Cravel::BasicCapability basic;
    ASSERT_TRUE(Cravel::BasicCapability::GetBasicCapability(basic, status, login));
    // The basic capability and the record query report on the same "record" part, so the two must
    // agree on whether recording exists.
    EXPECT_TRUE(basic.bRecordExist);
    EXPECT_TRUE(basic.bSupportRedundantRecord);
    Cravel::RecordAbility record;
    ASSERT_TRUE(Cravel::RecordAbility::GetRecordAbility(record, status, login));
    EXPECT_TRUE(record.bExist);
    EXPECT_TRUE(record.stRecordLockTime.bSupport);
    // The pair [1, 30] of "lockDuration" becomes the minimum and the maximum.
    EXPECT_EQ(record.stRecordLockTime.iMin, 1);
    EXPECT_EQ(record.stRecordLockTime.iMax, 30);
    EXPECT_EQ(record.iTimeSegmentNum, 4);
    Cravel::ChannelInputAbility input;
    ASSERT_TRUE(Cravel::ChannelInputAbility::GetChannelInputAbility(input, status, login, 1, ""));
    EXPECT_TRUE(input.bValid);
    EXPECT_TRUE(input.bRecordSettingExist);
    // The choices come back as the entry wrote them, number and label joined by a dash, in the
    // same order.
    EXPECT_THAT(input.stPreRecordTime.vecOptions, ElementsAre("0-disable", "7-0xffffffff"));
    // The entry gives pre-record choices but no post-record ones. The missing list is reported
    // through bExist, which keeps it apart from a list that is there but empty.
    EXPECT_FALSE(input.stPostRecordTime.bExist);
    EXPECT_TRUE(input.bSupportRedundant);
    EXPECT_FALSE(input.bSupportAudioRecord);
    EXPECT_TRUE(input.bStreamTypeChoosable);
    EXPECT_EQ(input.iDurationMax, 45);
    Cravel::JpegCaptureAbility capture;
    ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(capture, status, login, 1, ""));
    EXPECT_TRUE(capture.bSupport);
    EXPECT_TRUE(capture.bSupportSchedCapture);
    EXPECT_FALSE(capture.bSupportCaptureCfg);
    EXPECT_THAT(capture.vecEventTypes, ElementsAre("evidence"));
    Cravel::VcaAbility vca;
    ASSERT_TRUE(Cravel::VcaAbility::GetVcaAbility(vca, status, login, 1));
    EXPECT_TRUE(vca.bSupport);
    // A channel the device lacks.
    EXPECT_FALSE(Cravel::VcaAbility::GetVcaAbility(vca, status, login, 9));
    // The queries before had succeeded with this variable, so the 0 comes from the refused call.
    EXPECT_EQ(status, 0U);
}

// Absence is reported in two ways. Capture and analysis refuse the query, while the recording
// queries succeed and say in a flag that there is nothing.
TEST_F(CravelTest, WithoutCaptureOrAnalysisTheirQueriesAnswerNotSupported)
{
    const int login = Add(DaxoSim::DeviceKind::Recorder, "192.0.2.42");
    // An empty object is a valid entry: it replaces the kind's answers with nothing at all.
    ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.42", kPort, "{}"));
    unsigned int status = 1;
    Cravel::JpegCaptureAbility capture;
    EXPECT_FALSE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(capture, status, login, 1, ""));
    EXPECT_EQ(status, 0U);
    EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
    Cravel::VcaAbility vca;
    EXPECT_FALSE(Cravel::VcaAbility::GetVcaAbility(vca, status, login, 1));
    Cravel::RecordAbility record;
    // The result alone tells a caller nothing about recording here; bExist has to be read.
    ASSERT_TRUE(Cravel::RecordAbility::GetRecordAbility(record, status, login));
    EXPECT_FALSE(record.bExist);
    Cravel::ChannelInputAbility input;
    ASSERT_TRUE(Cravel::ChannelInputAbility::GetChannelInputAbility(input, status, login, 1, ""));
    // The channel itself is known, so the answer is valid even though it holds no recording
    // settings.
    EXPECT_TRUE(input.bValid);
    EXPECT_FALSE(input.bRecordSettingExist);
}

TEST_F(CravelTest, TheCaptureEntryGivesBothCaptureParts)
{
    const int login = Add(DaxoSim::DeviceKind::FixedCamera, "192.0.2.43");
    ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.43", kPort, R"({"capture": {"schedule": true, "settings": true,
            "timeSegments": 6, "holiday": true,
            "continuous": {"resolutions": [["CIF", 0], ["1080P", 27]], "interval": [0, 0], "intervals": [0, 1, 9]},
            "event": {"support": false, "unit": "ms", "interval": [100, 5000], "count": [1, 5]}}})"));
    unsigned int status = 0;
    Cravel::JpegCaptureAbility capture;
    // The entry is set for the device and not for a channel, and channel 2 answers it just the
    // same.
    ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(capture, status, login, 2, ""));
    EXPECT_TRUE(capture.bValid);
    EXPECT_TRUE(capture.stContinuous.bSupport);
    // Asserted first, because the next lines read the second element, which must exist.
    ASSERT_EQ(capture.stContinuous.vecResolution.size(), 2u);
    EXPECT_EQ(capture.stContinuous.vecResolution[1].strName, "1080P");
    // Each resolution in the entry is a pair of name and index, so ["1080P", 27] gives both
    // fields.
    EXPECT_EQ(capture.stContinuous.vecResolution[1].iIndex, 27);
    EXPECT_TRUE(capture.stContinuous.bIntervalListPresent);
    // The entry holds a range under "interval" and a list under "intervals". The list is passed on
    // as written, including its 0.
    EXPECT_THAT(capture.stContinuous.vecIntervalList, ElementsAre(0, 1, 9));
    EXPECT_FALSE(capture.stEvent.bSupport);
    // "support" is false for the event part, yet its unit and limits are still filled in. Filled
    // values are therefore no sign of support; only bSupport is.
    EXPECT_EQ(capture.stEvent.strIntervalUnit, "ms");
    EXPECT_EQ(capture.stEvent.iIntervalMin, 100);
    EXPECT_EQ(capture.stEvent.iIntervalMax, 5000);
    // The event part gives a range and no list, and this flag tells that apart from a list without
    // elements.
    EXPECT_FALSE(capture.stEvent.bIntervalListPresent);
    EXPECT_TRUE(capture.stEvent.bCountSupport);
    // The second number of the "count" pair [1, 5].
    EXPECT_EQ(capture.stEvent.iCountMax, 5);
    EXPECT_TRUE(capture.bTimeSegmentNumPresent);
    EXPECT_EQ(capture.iTimeSegmentNum, 6);
    EXPECT_TRUE(capture.bSupportHolidayCapture);
    // "holiday" switches on holiday capture alone; the holiday schedule is a flag of its own that
    // this entry doesn't name.
    EXPECT_FALSE(capture.bSupportHolidaySchedule);

    // An unknown channel or login fills nothing.
    Cravel::JpegCaptureAbility none;
    // Channel 9 isn't among the two that Add creates, and 4711 is no login. One object goes
    // through both refusals and must still be invalid afterwards.
    EXPECT_FALSE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(none, status, login, 9, ""));
    EXPECT_FALSE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(none, status, 4711, 1, ""));
    EXPECT_FALSE(none.bValid);
}

// Every demo kind with channels offers recording, stream and capture choices; the resolutions that a kind's
// capture entry leaves out come from the device's ability answer.
TEST_F(CravelTest, EveryKindWithChannelsOffersRecordingAndCaptureChoices)
{
    const DaxoSim::DeviceKind kinds[] = {DaxoSim::DeviceKind::Recorder, DaxoSim::DeviceKind::NetworkRecorder,
                                         DaxoSim::DeviceKind::FixedCamera, DaxoSim::DeviceKind::PTZCamera,
                                         DaxoSim::DeviceKind::FisheyeCamera};
    // Counts up the last part of the address, 50 to 54 for the five kinds, so that each device has
    // an address of its own.
    int address = 50;
    for (DaxoSim::DeviceKind kind : kinds)
    {
        SCOPED_TRACE(DaxoSim::KindName(kind));
        const int login = Add(kind, "192.0.2." + std::to_string(address++));
        // An ASSERT inside this loop ends the whole test, so the kinds after a failing one aren't
        // reached; the trace above names the one that failed.
        ASSERT_GE(login, 0);
        unsigned int status = 0;
        Cravel::RecordAbility record;
        ASSERT_TRUE(Cravel::RecordAbility::GetRecordAbility(record, status, login));
        EXPECT_TRUE(record.bExist);
        Cravel::ChannelInputAbility input;
        ASSERT_TRUE(Cravel::ChannelInputAbility::GetChannelInputAbility(input, status, login, 1, ""));
        EXPECT_GE(input.stStreamType.vecOptions.size(), 2u);
        Cravel::JpegCaptureAbility capture;
        ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(capture, status, login, 1, ""));
        EXPECT_TRUE(capture.bValid);
        EXPECT_TRUE(capture.bSupportCaptureCfg);
        // At least one of the two parts must offer intervals; the check fails only if both lists
        // are empty.
        EXPECT_FALSE(capture.stContinuous.vecIntervalList.empty() && capture.stEvent.vecIntervalList.empty());
        const bool described = !capture.stContinuous.vecResolution.empty() || !capture.stEvent.vecResolution.empty();
        EXPECT_TRUE(described);
        // When the continuous part isn't supported, the device's own ability answer is asked as
        // well and must hold at least one entry.
        if (!capture.stContinuous.bSupport)
        {
            // make_unique zeroes the structure, so a count above 0 can only come from the call.
            auto answer = std::make_unique<DAXO_JPEG_CAP_ABILITY>();
            int channel = 1;
            ASSERT_TRUE(DAXO_GetDeviceAbility(login, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel),
                                              answer.get(), sizeof(DAXO_JPEG_CAP_ABILITY)));
            EXPECT_GT(answer->iEntryCount, 0);
        }
    }
}

// Compares the SDK's ability call across a device kind that answers it, a kind that doesn't, an
// unknown login, a short buffer and an injected failure.
TEST_F(CravelTest, TheDeviceAbilityAnswerFollowsTheKindOrFails)
{
    const int recorder = Add(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.60");
    const int server = Add(DaxoSim::DeviceKind::StorageServer, "192.0.2.61");
    auto answer = std::make_unique<DAXO_JPEG_CAP_ABILITY>();
    int channel = 1;
    ASSERT_TRUE(DAXO_GetDeviceAbility(recorder, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(),
                                      sizeof(DAXO_JPEG_CAP_ABILITY)));
    ASSERT_EQ(answer->iEntryCount, 2);
    // The resolutions are in the second entry, not the first, so a reader has to look for the
    // entry by its kind and not by its position.
    EXPECT_NE(answer->struEntries[0].iKind, DAXO_ABILITY_RESOLUTION_KIND);
    const DAXO_ABILITY_ENTRY& sizes = answer->struEntries[1];
    EXPECT_EQ(sizes.iKind, DAXO_ABILITY_RESOLUTION_KIND);
    ASSERT_EQ(sizes.iItemCount, 4);
    // The fourth and last item carries index 27, the same number that
    // TheCaptureEntryGivesBothCaptureParts pairs with "1080P".
    EXPECT_EQ(sizes.struItems[3].iIndex, 27);
    // Compared byte for byte. The four bytes after "1080P" are not valid UTF-8, so the name can't
    // be handed on as UTF-8 text without a conversion.
    EXPECT_STREQ(sizes.struItems[3].szName, "1080P\xB8\xDF\xC7\xE5");

    EXPECT_FALSE(DAXO_GetDeviceAbility(server, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(),
                                       sizeof(DAXO_JPEG_CAP_ABILITY)));
    EXPECT_FALSE(DAXO_GetDeviceAbility(4711, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(),
                                       sizeof(DAXO_JPEG_CAP_ABILITY)));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
    // The size given is 100 bytes, less than the structure needs, and the call fails instead of
    // filling a part of it.
    EXPECT_FALSE(
        DAXO_GetDeviceAbility(recorder, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(), 100));
    DaxoSim::Fail(DaxoSim::Call::GetDeviceAbility);
    // The same arguments succeeded at the start of the test, so this failure comes from the
    // injected one.
    EXPECT_FALSE(DAXO_GetDeviceAbility(recorder, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(),
                                       sizeof(DAXO_JPEG_CAP_ABILITY)));
}
// ---- Picture searches: the face library and capture search capabilities, the human body part of the
// intelligent capability and the capture flags, per entry, and the faces and human bodies found in a picture.

const char* const kPictureAddress = "192.0.2.61";

// Switches on each flag that EveryFlagAndListOfTheEntryIsAnswered reads. The four lists under
// "captureSearch" hold different words, so an answer that mixed up two lists would be noticed.
const char* const kWholeEntry = R"({
  "capture": {"pictureSearch": true, "importSearchPicture": true},
  "faceLibrary": {"fcSearchByORVIX": true, "multiChannelSearch": true, "resultCount": true, "dataPackage": true,
                  "comparisonDialog": true, "positionFromZero": true, "pictureExport": true,
                  "captureSearchByORVIX": true, "importByORVIX": true},
  "captureSearch": {"ageGroups": ["young", "old"], "genders": ["male"], "glasses": ["yes"], "smiles": ["no"]},
  "intelli": {"humanAttributes": ["age_group"], "humanEventTypes": ["unlimit", "humanRecognition"],
              "humanMultiChannel": true, "humanEventTypeList": ["humanRecognition"]}
})";

TEST_F(CravelTest, EveryFlagAndListOfTheEntryIsAnswered)
{
    const int login = Add(DaxoSim::DeviceKind::FixedCamera, kPictureAddress);
    ASSERT_GE(login, 0);
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kPictureAddress, kPort, kWholeEntry));
    unsigned int status = 0;

    Cravel::FaceDataLibraryCap library{std::string()};
    ASSERT_TRUE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, status, login));
    EXPECT_EQ(status, 1u);
    // These are eight of the nine "faceLibrary" flags. The ninth, importByORVIX, is answered by
    // the query after this loop.
    for (bool flag : {library.supportFCSearchByORVIX, library.supportMultiChannelSearch, library.bResultCountToShow,
                      library.supportDataPackage, library.bComparisonDialog, library.searchPositionFromZero,
                      library.supportPictureExport, library.supportCaptureSearchByORVIX})
    {
        EXPECT_TRUE(flag);
    }
    Cravel::FDLibCapAbility ability{std::string()};
    Cravel::FaceDataLibraryCap again{std::string()};
    // The call fills two objects, the import ability and the library capability. A second library
    // object is passed so that its flag can only come from this call and not from the query above.
    ASSERT_TRUE(Cravel::FDLibCapAbility::GetFDLibCapAbility(ability, again, status, login, 1, ""));
    EXPECT_TRUE(ability.bImportPictureByORVIX);
    EXPECT_TRUE(again.supportCaptureSearchByORVIX);

    Cravel::CaptureSearchCapbility capture{std::string()};
    ASSERT_TRUE(Cravel::JsonCapApp::GetCaptureSearchCapability(capture, status, login));
    EXPECT_THAT(capture.vecAgeGroups, ElementsAre("young", "old"));
    EXPECT_THAT(capture.vecGenders, ElementsAre("male"));
    EXPECT_THAT(capture.vecGlasses, ElementsAre("yes"));
    EXPECT_THAT(capture.vecSmiles, ElementsAre("no"));

    Cravel::IntelliCap intelli{std::string()};
    ASSERT_TRUE(Cravel::ConfigCapXML::GetIntelliCap(intelli, status, login));
    // The flag says that the list was in the entry, and the vector holds its words;
    // AMissingPartIsNotSupportedAndAMissingListIsAbsent covers entries that lack lists.
    EXPECT_TRUE(intelli.bHumanAttributes);
    EXPECT_THAT(intelli.vecHumanAttributes, ElementsAre("age_group"));
    EXPECT_TRUE(intelli.bHumanEventTypes);
    EXPECT_THAT(intelli.vecHumanEventTypes, ElementsAre("unlimit", "humanRecognition"));
    EXPECT_TRUE(intelli.supportHumanMultiChannel);
    EXPECT_TRUE(intelli.bHumanEventTypeList);

    Cravel::JpegCaptureAbility jpeg{std::string()};
    ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(jpeg, status, login, 1, ""));
    EXPECT_TRUE(jpeg.bValid);
    EXPECT_TRUE(jpeg.bPictureSearch);
    EXPECT_TRUE(jpeg.bImportSearchPicture);
}

// Entries without the parts: the queries fail with "not supported" or answer absent lists.
struct PartCase
{
    const char* name;
    const char* entry;
    // faceLibrary and captureSearch are the expected results of the queries themselves. The three
    // fields after them are flags inside answers that succeed in each case.
    bool faceLibrary;
    bool captureSearch;
    bool humanAttributes;
    bool humanEventTypeList;
    bool pictureSearch;
};

// An empty part counts as present: "faceLibrary": {} makes the query succeed with its flags false.
// In the same way the empty "humanAttributes" list of the third case still sets its flag, while
// the list left out there, "humanEventTypeList", doesn't.
const PartCase kPartCases[] = {
    {"nothing", R"({"capture": {}, "intelli": {}})", false, false, false, false, false},
    {"an empty face library", R"({"capture": {"pictureSearch": true}, "faceLibrary": {}, "intelli": {}})", true, false,
     false, false, true},
    {"human lists without the third",
     R"({"capture": {}, "captureSearch": {}, "intelli": {"humanAttributes": [], "humanEventTypes": ["unlimit"]}})",
     false, true, true, false, false},
};

// Adds the parameter to the fixture, so each case gets the same simulator reset as the plain
// tests.
class PictureSearchPartTest : public CravelTest, public ::testing::WithParamInterface<PartCase>
{
};

TEST_P(PictureSearchPartTest, AMissingPartIsNotSupportedAndAMissingListIsAbsent)
{
    const PartCase& c = GetParam();
    const int login = Add(DaxoSim::DeviceKind::FixedCamera, kPictureAddress);
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kPictureAddress, kPort, c.entry));
    // 7 is neither the 0 of a refusal nor the 1 of a success, so the check for 0 below shows that
    // the refused query wrote it.
    unsigned int status = 7;
    Cravel::FaceDataLibraryCap library{std::string()};
    EXPECT_EQ(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, status, login), c.faceLibrary);
    if (!c.faceLibrary)
    {
        EXPECT_EQ(status, 0u);
        EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
    }
    EXPECT_FALSE(library.supportFCSearchByORVIX);
    Cravel::FDLibCapAbility ability{std::string()};
    // Both face library queries depend on the same part of the entry, so one field of the case
    // predicts both results.
    EXPECT_EQ(Cravel::FDLibCapAbility::GetFDLibCapAbility(ability, library, status, login, 1, ""), c.faceLibrary);
    EXPECT_FALSE(ability.bImportPictureByORVIX);
    Cravel::CaptureSearchCapbility capture{std::string()};
    EXPECT_EQ(Cravel::JsonCapApp::GetCaptureSearchCapability(capture, status, login), c.captureSearch);
    // Holds in each case: a refused query fills nothing, and an empty "captureSearch" part
    // succeeds without words.
    EXPECT_THAT(capture.vecAgeGroups, IsEmpty());
    Cravel::IntelliCap intelli{std::string()};
    ASSERT_TRUE(Cravel::ConfigCapXML::GetIntelliCap(intelli, status, login));
    EXPECT_EQ(intelli.bHumanAttributes, c.humanAttributes);
    EXPECT_EQ(intelli.bHumanEventTypeList, c.humanEventTypeList);
    EXPECT_FALSE(intelli.supportHumanMultiChannel);
    Cravel::JpegCaptureAbility jpeg{std::string()};
    ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(jpeg, status, login, 1, ""));
    EXPECT_EQ(jpeg.bPictureSearch, c.pictureSearch);
    EXPECT_FALSE(jpeg.bImportSearchPicture);
}

INSTANTIATE_TEST_SUITE_P(Entries, PictureSearchPartTest, ::testing::ValuesIn(kPartCases),
                         [](const ::testing::TestParamInfo<PartCase>& info)
                         {
                             std::string name = info.param.name;
                             for (char& each : name)
                             {
                                 // GoogleTest takes letters, digits and underscores in these
                                 // names, so blanks are replaced: "an empty face library" becomes
                                 // "an_empty_face_library". Names in the table must stay unique
                                 // and free of other punctuation.
                                 each = each == ' ' ? '_' : each;
                             }
                             return name;
                         });

TEST_F(CravelTest, TheNetworkRecorderKindSearchesPicturesOverTheLibraryProtocolOnly)
{
    const int login = Add(DaxoSim::DeviceKind::NetworkRecorder, kPictureAddress);
    unsigned int status = 0;
    Cravel::JpegCaptureAbility jpeg{std::string()};
    ASSERT_TRUE(Cravel::JpegCaptureAbility::GetJpegCaptureAbility(jpeg, status, login, 1, ""));
    EXPECT_TRUE(jpeg.bPictureSearch);
    Cravel::FaceDataLibraryCap library{std::string()};
    ASSERT_TRUE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, status, login));
    // The library query succeeds for this kind, so the missing search shows in the flags and not
    // in the result.
    EXPECT_FALSE(library.supportFCSearchByORVIX);
    EXPECT_FALSE(library.supportCaptureSearchByORVIX);
    Cravel::CaptureSearchCapbility capture{std::string()};
    // The capture search capability, in contrast, is refused outright.
    EXPECT_FALSE(Cravel::JsonCapApp::GetCaptureSearchCapability(capture, status, login));
}

// Takes one device through three stages: no face libraries, a set of libraries with person fields
// and items, and a refusal of each query with an error of its own.
TEST_F(CravelTest, AFaceLibraryDeviceAnswersItsPersonFieldsLibrariesAndItemsOrItsRefusals)
{
    const int login = Add(DaxoSim::DeviceKind::FixedCamera, kPictureAddress);
    unsigned int status = 0;
    Cravel::FaceDataLibraryCap cap;
    Cravel::FaceDataLibraryCfg libraries;
    Cravel::PersonnalInfoExtendListConfig items;
    // Without face libraries (and the kind's entry without "faceLibrary"): no capability, no library, no items.
    EXPECT_FALSE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, status, login));
    EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
    // Of the three queries this one succeeds without libraries and gives an empty list, while the
    // capability and the items are refused.
    ASSERT_TRUE(Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, status, login));
    EXPECT_TRUE(libraries.vecLibraries.empty());
    EXPECT_FALSE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(items, status, login));
    EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);

    CravelSim::FaceLibraries site;
    // Only what differs from the defaults is set. The test later finds name, sex and the maximum
    // of 18 unchanged, with the phone field gone and the minimum now 15.
    site.phone = false;
    site.certificateNumberMin = 15;
    site.libraries = {{"7", "Staff"}, {"9", "Visitors"}};
    site.items = {{true, "Department"}, {false, "Badge"}};
    // Library "9" gets items of its own and "7" gets none, which the per-library query below tells
    // apart.
    site.libraryItems["9"] = {{true, "Host"}};
    CravelSim::SetFaceLibraries(kPictureAddress, kPort, site);
    ASSERT_TRUE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, status, login));
    EXPECT_TRUE(cap.bSupportFaceLib && cap.bName && cap.bSex && cap.bPersonInfoExtend);
    EXPECT_FALSE(cap.bPhoneNumber);
    EXPECT_EQ(cap.iNameMaxLen, 32);
    EXPECT_EQ(cap.uiCertificateNumberMin, 15U);
    EXPECT_EQ(cap.uiCertificateNumberMax, 18U);
    EXPECT_THAT(cap.vecCertificateTypes, ElementsAre("ID", "officerID", "passportID", "other"));
    ASSERT_TRUE(Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, status, login));
    ASSERT_EQ(libraries.vecLibraries.size(), 2U);
    // ID and name are joined so that one comparison covers both and a failure prints the pair.
    EXPECT_EQ(libraries.vecLibraries[1].strFDID + "=" + libraries.vecLibraries[1].strName, "9=Visitors");
    ASSERT_TRUE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(items, status, login));
    ASSERT_EQ(items.GetList().size(), 2U);
    EXPECT_EQ(items.GetList()[1].strName, "Badge");
    // The item set up with false is still listed and is marked as disabled, so a reader has to
    // look at byEnable.
    EXPECT_EQ(items.GetList()[1].byEnable, 0);
    ASSERT_TRUE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg("9", items, status, login));
    // The list held two items before. It now holds only "Host", so a successful answer replaces
    // the list and doesn't add to it.
    ASSERT_EQ(items.GetList().size(), 1U);
    EXPECT_EQ(items.GetList()[0].strName, "Host");
    // A library without items of its own is refused; it doesn't fall back to the device's general
    // items.
    EXPECT_FALSE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg("7", items, status, login));
    EXPECT_EQ(items.GetList().size(), 1U) << "a refusal leaves the list";

    // Three different codes, so a query that reported another query's error would be caught.
    // Setting the same structure again replaces the earlier settings for the device.
    site.capabilityError = 29;
    site.librariesError = 31;
    site.itemsError = 33;
    CravelSim::SetFaceLibraries(kPictureAddress, kPort, site);
    EXPECT_FALSE(Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, status, login));
    EXPECT_EQ(DAXO_GetLastError(), 29U);
    EXPECT_FALSE(Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, status, login));
    EXPECT_EQ(DAXO_GetLastError(), 31U);
    EXPECT_FALSE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(items, status, login));
    EXPECT_EQ(DAXO_GetLastError(), 33U);
    EXPECT_EQ(status, 0U);
}

// Makes seven calls with a login ID that no device has.
TEST_F(CravelTest, AnUnknownLoginFailsEveryQueryWithItsCode)
{
    unsigned int status = 7;
    Cravel::FaceDataLibraryCap library{std::string()};
    Cravel::FDLibCapAbility ability{std::string()};
    Cravel::CaptureSearchCapbility capture{std::string()};
    Cravel::HumanRecognitionTargetsListXML bodies{std::string()};
    const QByteArray jpeg = Jpeg(64, 48);
    // Elements of a braced list are evaluated from left to right, so the calls run in the order
    // written. Each of them runs even if an earlier one gives the wrong answer, and the matcher
    // then shows all four results.
    const std::vector<bool> answers = {
        Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(library, status, 99),
        Cravel::FDLibCapAbility::GetFDLibCapAbility(ability, library, status, 99, 1, ""),
        Cravel::JsonCapApp::GetCaptureSearchCapability(capture, status, 99),
        Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
            bodies, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, 99)};
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    Cravel::FaceDataLibraryCfg libraries;
    Cravel::PersonnalInfoExtendListConfig items;
    EXPECT_FALSE(Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, status, 99));
    EXPECT_FALSE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(items, status, 99));
    EXPECT_FALSE(Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg("1", items, status, 99));
    // Read once, after the seventh call. The 7 set at the start must have been overwritten by a
    // refusal by then.
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
}

// The face comparison controls: faces per picture, refusals, the similarity and the device kinds that refuse.
struct FaceControlCase
{
    const char* name;
    // -1 leaves the number of faces to the picture's shape; 0 or more sets it.
    int faceCount;
    // 0 means no refusal; any other value is the error code the device answers with.
    unsigned int recognitionRefusal;
    bool recognised;
    std::size_t faces;
    unsigned int error; // last error when refused
};

TEST_F(CravelTest, FaceRecognitionFollowsItsControls)
{
    const int recorder = Add(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.35");
    // Taller than wide, so the shape alone gives one face, a count that differs from the forced 0
    // and 5.
    const QByteArray jpeg = Jpeg(48, 64);
    // Finding no face is a success with an empty list. In the last case a count of 3 is set as
    // well, but the refusal comes first and no face is returned.
    const FaceControlCase cases[] = {
        {"by shape", -1, 0, true, 1, 0},
        {"none", 0, 0, true, 0, 0},
        {"five", 5, 0, true, 5, 0},
        {"refused", 3, 1017, false, 0, 1017},
    };
    for (const FaceControlCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both controls are set on each pass because they stay in force between calls; otherwise a
        // case would inherit the count or the refusal of the one before.
        CravelSim::SetFaceCount(c.faceCount);
        CravelSim::SetRecognitionRefusal(c.recognitionRefusal);
        unsigned int status = 7;
        Cravel::FCRecognitionTargetsListXML faces{std::string()};
        ASSERT_EQ(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(
                      faces, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, recorder, 1),
                  c.recognised);
        EXPECT_EQ(status, c.recognised ? 1u : 0u);
        EXPECT_EQ(faces.vecTargets.size(), c.faces);
        if (!c.recognised)
        {
            EXPECT_EQ(DAXO_GetLastError(), c.error);
        }
    }
    // Five faces in a row, each its own model.
    CravelSim::SetRecognitionRefusal(0);
    // The loop ended with a refusal and a count of 3 in force, so both are set anew before this
    // part.
    CravelSim::SetFaceCount(5);
    unsigned int status = 0;
    Cravel::FCRecognitionTargetsListXML faces{std::string()};
    ASSERT_TRUE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(
        faces, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, recorder, 1));
    ASSERT_EQ(faces.vecTargets.size(), 5u);
    // The numbers fit five equal columns with a face in the middle half of each. A column is 0.2
    // wide and the fourth starts at 0.6, so its face starts at 0.6 + 0.05 = 0.65 and is 0.1 wide.
    // Top 0.25 and height 0.5 centre it vertically.
    EXPECT_FLOAT_EQ(faces.vecTargets[3].fLeft, 0.65f);
    EXPECT_FLOAT_EQ(faces.vecTargets[3].fTop, 0.25f);
    EXPECT_FLOAT_EQ(faces.vecTargets[3].fWidth, 0.1f);
    EXPECT_FLOAT_EQ(faces.vecTargets[3].fHeight, 0.5f);
    EXPECT_NE(faces.vecTargets[0].strModelData, faces.vecTargets[3].strModelData);
    // Bytes that are no picture still fail.
    EXPECT_FALSE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(faces, "xx", 2, status, recorder, 1));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
}

TEST_F(CravelTest, FaceComparisonAnswersItsSimilarityAndJournalsTheRequest)
{
    const int recorder = Add(DaxoSim::DeviceKind::NetworkRecorder, "192.0.2.36");
    Cravel::ImagesCmpDescription request{std::string()};
    request.strType = "modelData";
    request.strFirstModelData = "first";
    request.strSecondModelData = "second";
    Cravel::ImagesCmpResult result{std::string()};
    unsigned int status = 0;
    ASSERT_TRUE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    // What the device answers for two different models as long as no similarity has been set.
    EXPECT_FLOAT_EQ(result.fSimilarity, 0.87659f);
    const std::vector<Journal::Entry> entries = Journal::Entries();
    ASSERT_FALSE(entries.empty());
    // Only the last entry is read, so whatever earlier calls journalled doesn't matter. Its
    // arguments are the login ID, the type and both models, in that order and parted by a comma
    // and a blank.
    EXPECT_EQ(entries.back().name, "GetImagesComparision");
    EXPECT_EQ(entries.back().args, std::to_string(recorder) + ", modelData, first, second");

    CravelSim::SetSimilarity(0.9f);
    ASSERT_TRUE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    EXPECT_FLOAT_EQ(result.fSimilarity, 0.9f);
    request.strSecondModelData = "first";
    ASSERT_TRUE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    // Equal models give 1.0 even though 0.9 is still set, so the set similarity applies only to
    // models that differ.
    EXPECT_FLOAT_EQ(result.fSimilarity, 1.0f);

    // A refusal leaves the result as it was.
    CravelSim::SetComparisonRefusal(1044);
    // A value that no earlier answer gave, so finding it again after the call proves that the
    // refusal wrote nothing.
    result.fSimilarity = 0.5f;
    EXPECT_FALSE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    EXPECT_EQ(DAXO_GetLastError(), 1044u);
    EXPECT_FLOAT_EQ(result.fSimilarity, 0.5f);
    // Lifts the refusal but keeps the recorder logged in, as the login belongs to the other
    // simulator. The next error is thus about the request's type and not about the login or the
    // refusal.
    CravelSim::Reset();
    request.strType = "picture";
    EXPECT_FALSE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, recorder));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
}

// Recognition and comparison go through different classes, so each kind is asked for both and must
// refuse both with the same error.
TEST_F(CravelTest, DeviceKindsWithoutFaceComparisonRefuseBothCalls)
{
    const QByteArray jpeg = Jpeg(48, 64);
    const DaxoSim::DeviceKind kinds[] = {DaxoSim::DeviceKind::FixedCamera, DaxoSim::DeviceKind::PTZCamera,
                                         DaxoSim::DeviceKind::FisheyeCamera, DaxoSim::DeviceKind::Recorder,
                                         DaxoSim::DeviceKind::AlarmHost};
    int address = 40;
    for (const DaxoSim::DeviceKind kind : kinds)
    {
        SCOPED_TRACE(DaxoSim::KindName(kind));
        const int login = Add(kind, "192.0.2." + std::to_string(address++));
        // Starts at 1 so that the 0 checked after the second call must have been written by a
        // refusal.
        unsigned int status = 1;
        Cravel::FCRecognitionTargetsListXML faces{std::string()};
        EXPECT_FALSE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(
            faces, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, login, 1));
        EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
        Cravel::ImagesCmpDescription request{std::string()};
        request.strType = "modelData";
        request.strFirstModelData = "a";
        request.strSecondModelData = "b";
        Cravel::ImagesCmpResult result{std::string()};
        EXPECT_FALSE(Cravel::JsonConfigApp::GetImagesComparision(request, result, status, login));
        EXPECT_EQ(status, 0u);
        EXPECT_EQ(DAXO_GetLastError(), CravelSim::kErrorNotSupport);
    }
}

// Two targets side by side in a picture wider than tall, one in the middle of any other; each its own model.
struct TargetCase
{
    int width;
    int height;
    // Fractions of the picture's width and height. The single target of 0.25, 0.25, 0.5, 0.5
    // leaves a quarter of the picture free on each side.
    std::vector<std::vector<float>> targets; // x, y, width, height
};

TEST_F(CravelTest, FacesAndHumanBodiesAreFoundByPictureSize)
{
    // Faces are found only by a device kind that compares them.
    const int login = Add(DaxoSim::DeviceKind::NetworkRecorder, kPictureAddress);
    // The square picture is the edge case: it isn't wider than tall, so it has one target in the
    // middle like the upright one.
    const TargetCase cases[] = {
        {64, 48, {{0.1f, 0.2f, 0.3f, 0.6f}, {0.6f, 0.2f, 0.3f, 0.6f}}},
        {48, 64, {{0.25f, 0.25f, 0.5f, 0.5f}}},
        {50, 50, {{0.25f, 0.25f, 0.5f, 0.5f}}},
    };
    for (const TargetCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const QByteArray jpeg = Jpeg(c.width, c.height);
        unsigned int status = 0;
        Cravel::FCRecognitionTargetsListXML faces{std::string()};
        ASSERT_TRUE(Cravel::ConfigCapXML::GetFCRecognitionTargetsList(
            faces, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, login, 1));
        Cravel::HumanRecognitionTargetsListXML bodies{std::string()};
        ASSERT_TRUE(Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
            bodies, jpeg.constData(), static_cast<unsigned int>(jpeg.size()), status, login));
        // Both sizes are asserted before the loop, which indexes the two lists with the index of
        // the expected targets.
        ASSERT_EQ(faces.vecTargets.size(), c.targets.size());
        ASSERT_EQ(bodies.vecTargets.size(), c.targets.size());
        for (std::size_t index = 0; index < c.targets.size(); ++index)
        {
            const std::vector<float>& want = c.targets[index];
            EXPECT_FLOAT_EQ(faces.vecTargets[index].fLeft, want[0]);
            EXPECT_FLOAT_EQ(faces.vecTargets[index].fTop, want[1]);
            EXPECT_FLOAT_EQ(faces.vecTargets[index].fWidth, want[2]);
            EXPECT_FLOAT_EQ(faces.vecTargets[index].fHeight, want[3]);
            EXPECT_FLOAT_EQ(bodies.vecTargets[index].fX, want[0]);
            EXPECT_FLOAT_EQ(bodies.vecTargets[index].fY, want[1]);
            EXPECT_FLOAT_EQ(bodies.vecTargets[index].fWidth, want[2]);
            EXPECT_FLOAT_EQ(bodies.vecTargets[index].fHeight, want[3]);
            EXPECT_FALSE(bodies.vecTargets[index].strModelData.empty());
            // The model depends on the target and not on the kind of search: the face and the body
            // at the same index share one.
            EXPECT_EQ(bodies.vecTargets[index].strModelData, faces.vecTargets[index].strModelData);
        }
        if (c.targets.size() == 2)
        {
            // Two targets in one picture must have different models, or a comparison would take
            // them for the same person.
            EXPECT_NE(faces.vecTargets[0].strModelData, faces.vecTargets[1].strModelData);
        }
    }
    unsigned int status = 7;
    Cravel::HumanRecognitionTargetsListXML bodies{std::string()};
    EXPECT_FALSE(
        Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(bodies, "xx", 2, status, login));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    // A null pointer with length 0 is refused in the same way as bytes that are no picture.
    EXPECT_FALSE(
        Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(bodies, nullptr, 0, status, login));
}
} // namespace
