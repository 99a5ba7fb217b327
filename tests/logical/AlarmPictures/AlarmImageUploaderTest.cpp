/*
 * Drives the alarm picture uploader against a simulated device library and follows pictures from
 * the store to the alarm log. PushAlarm queues a task for an alarm or frees the pictures no task
 * takes; one Run starts the uploads and a later one reads their states, closes them and passes on
 * the joined URLs. The URL uploader pairs these with the entry that PushBeginAlarm left for the
 * alarm, and its own Run hands the text to the log writer. The uploaders are singletons, and
 * simulated upload handles count up from 0 in starting order, which the expected URL texts rely
 * on.
 */
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Alarm/UploadAlarm.h"
#include "logical/InterfaceSet.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Marks a missing picture, a missing camera link and an alarm without a pulse alike. Zero cannot
// serve for this, because it is a valid picture ID once the counter has wrapped.
constexpr unsigned int kNone = 0xFFFFFFFF;

CAlarmImageUploader* Uploader()
{
    return Tamber::CSingleton<CAlarmImageUploader>::Instance();
}

CAlarmUrlUploader* Urls()
{
    return Tamber::CSingleton<CAlarmUrlUploader>::Instance();
}

// The bytes the simulated library returns for a capture. Finding them among the uploads shows that
// a task took a fresh picture instead of sending one the alarm brought along.
std::string Captured()
{
    const auto bytes = DaxoSim::DefaultCapturePicture();
    return std::string(bytes.begin(), bytes.end());
}

// Keeps the messages of error lines from every category in the order they were logged, so a
// comparison also fails on an extra line.
std::vector<std::string> ErrorMessages(const test::CLogCapture& log)
{
    std::vector<std::string> messages;
    for (const auto& line : log.LinesAt("ERROR"))
    {
        messages.push_back(line.message);
    }
    return messages;
}

class CUploadWorld : public test::CPictureWorld
{
protected:
    // The camera "ch-1", recorded by the storage server's first stream source.
    CameraRef RecordedCamera()
    {
        AddCamera(1);
        RecordOnServer(0, 1);
        return Create(NewGroup("G"), "ch-1");
    }
    // The alarm log writer listens to the URL uploader until the case ends.
    void ListenWithWriter()
    {
        // The writer stores into m_log, where the cases read back which URL texts arrived.
        m_pWriter = std::make_unique<CAlarmLogsSave>(&m_log);
        ASSERT_TRUE(Urls()->RegisterListener(m_pWriter.get()));
    }
    void TearDown() override
    {
        // A writer exists only if the case asked for one. It is unregistered before it is
        // destroyed, since the URL uploader is a singleton that outlives the case and would
        // otherwise keep a pointer to a dead listener.
        if (m_pWriter)
        {
            Urls()->UnregisterListener(m_pWriter.get());
            m_pWriter.reset();
        }
        CPictureWorld::TearDown();
    }

private:
    // Stays null in cases that do not listen, which is how TearDown knows whether there is
    // anything to unregister.
    std::unique_ptr<CAlarmLogsSave> m_pWriter;
};

// One row of the decision: the alarm, where its camera link points and what is uploaded.
struct DecisionCase
{
    const char* name;
    IAlarm::ObjectType type;
    int alarmType;
    char linked; // 'A' the source camera, 'B' another channel, 'C' another node of the source channel, '-' none
    // Must hold two texts even when both are empty, because the test reads positions 0 and 1 with
    // at().
    std::vector<std::string> pictures; // first, second; "" for none
    std::vector<std::string> subs;     // "" for a missing sub-picture
    // kNone leaves the alarm without a pulse object, and the task is then looked up under kNone as
    // well.
    unsigned int pulseNo;
    const char* channel; // the task's channel GUID, or "" for no task
    std::vector<std::string> uploads;
    // Counts the non-empty texts of pictures first and then those of subs. With {"P1", ""} and
    // {"", "S7"} it needs two values, the first for P1 and the second for S7.
    std::vector<bool> keptUntilRun; // per stored picture, in order: still stored right after PushAlarm
    // The default lets rows leave this out; one row sets it to show that an alarm whose pictures
    // are reached by URL gets no task.
    AlarmPictureUrlType::enumAlarmPictureUrlType urlType = AlarmPictureUrlType::ALARM_PICTURE_BY_ID;
};

// Lets GoogleTest print the row's name in a failure message instead of a dump of the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const DecisionCase& c)
{
    return out << c.name;
}

// A table's case, named after its row.
template <typename Case>
class TableTest : public CUploadWorld, public ::testing::WithParamInterface<Case>
{
public:
    // GoogleTest builds the case's name from this text, so row names must be unique within their
    // table and hold just letters and digits.
    static std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
};

using AlarmImageUploaderDecisionTest = TableTest<DecisionCase>;

// Sets up two recorded cameras plus a second node of the first channel, builds the row's alarm and
// pushes it. It then checks three moments: the task and the kept pictures right after the push,
// the uploads after two cycles, and that neither task nor pictures are left at the end.
TEST_P(AlarmImageUploaderDecisionTest, PicksTheTaskAndFreesWhatNoTaskTakes)
{
    const DecisionCase& c = GetParam();
    AddCamera(1);
    AddCamera(2);
    RecordOnServer(0, 1);
    RecordOnServer(1, 2);
    const GroupRef group = NewGroup("G");
    const GroupRef other = NewGroup("H");
    const CameraRef a = Create(group, "ch-1");
    const CameraRef b = Create(group, "ch-2");
    const CameraRef sameChannel = Create(other, "ch-1");
    ASSERT_TRUE(a && b && sameChannel);

    // Channel alarms name the channel itself as their source. Other kinds get an unrelated GUID,
    // so the channel expected for their task can only come from the linked camera.
    const bool onChannel = c.type == IAlarm::OBJECT_CHANNEL || c.type == IAlarm::OBJECT_CHANNEL_URL;
    test::CTestAlarm alarm(c.type, onChannel ? "ch-1" : "obj-guid", kNorvPlugin);
    alarm.SetAlarmID(42);
    alarm.SetAlarmPictureUrlType(c.urlType);
    alarm.eAlarmType = static_cast<Alarm::AlarmType>(c.alarmType);
    const std::map<char, unsigned int> cameraIDs{
        {'A', a->GetID()}, {'B', b->GetID()}, {'C', sameChannel->GetID()}, {'-', kNone}};
    alarm.SetCameraID(cameraIDs.at(c.linked));
    std::vector<unsigned int> ids;
    for (const std::string& picture : c.pictures)
    {
        // Stored in the order first, second, then subs. The ids list keeps a place for missing
        // pictures too, and the later loops skip those.
        ids.push_back(picture.empty() ? kNone : Store(picture));
    }
    alarm.uiPicID = ids.at(0);
    alarm.uiPicID2 = ids.at(1);
    for (const std::string& sub : c.subs)
    {
        // A missing sub-picture still takes its position in the alarm's list, so the row can check
        // what an empty slot ahead of a real one does.
        alarm.vecSubIDs.push_back(sub.empty() ? kNone : Store(sub));
        ids.push_back(alarm.vecSubIDs.back());
    }
    test::CTestPulse pulse(c.pulseNo, 2000);
    alarm.pPulse = c.pulseNo == kNone ? nullptr : &pulse;

    // Succeeds for rows without a task too: finding nothing to upload is a normal outcome and not
    // an error.
    ASSERT_TRUE(Uploader()->PushAlarm(&alarm));

    const std::string expectedChannel = c.channel;
    EXPECT_EQ(Uploader()->IsAlarmInList(42, c.pulseNo, expectedChannel), !expectedChannel.empty());
    std::size_t stored = 0;
    // The index into keptUntilRun moves on for real pictures only. The size check after the loop
    // catches a row that lists more flags than it stores pictures.
    for (const unsigned int id : ids)
    {
        if (id != kNone)
        {
            EXPECT_EQ(IsStored(id), c.keptUntilRun.at(stored)) << "picture " << id;
            ++stored;
        }
    }
    EXPECT_EQ(stored, c.keptUntilRun.size());
    // The first cycle starts the uploads, and the second finds them finished and removes the task.
    Uploader()->Run();
    Uploader()->Run();
    EXPECT_THAT(UploadedPictures(), ElementsAreArray(c.uploads));
    EXPECT_FALSE(Uploader()->IsAlarmInList(42, c.pulseNo, expectedChannel));
    // Covers both ways a picture leaves the store: freed at once by PushAlarm, or freed when its
    // task ended.
    for (const unsigned int id : ids)
    {
        EXPECT_FALSE(id != kNone && IsStored(id)) << "picture " << id << " outlived its task";
    }
}

const IAlarm::ObjectType kChannel = IAlarm::OBJECT_CHANNEL;

// A channel alarm linked to its own camera uploads its pictures and skips empty slots, so {"P1",
// ""} with {"", "S7"} sends P1 and S7. Linked to another node of the same channel it sends P1 but
// frees S7 at once, as the first sub-picture is missing. Linked to another channel it sends a
// capture of that channel and frees its own pictures. An alarm input captures even when it carries
// a picture, while a door uploads what it has. Device info gets a capture for alarm type 1600 and
// nothing for type 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmImageUploaderDecisionTest,
    ::testing::Values(
        DecisionCase{"OwnCameraOnePicture", kChannel, 3, 'A', {"P1", ""}, {}, kNone, "ch-1", {"P1"}, {true}},
        DecisionCase{"OwnCameraTwoPictures", kChannel, 3, 'A', {"P1", "P2"}, {}, 7, "ch-1", {"P1", "P2"}, {true, true}},
        DecisionCase{"OwnCameraSubPictures",
                     kChannel,
                     3,
                     'A',
                     {"P1", ""},
                     {"", "S7"},
                     kNone,
                     "ch-1",
                     {"P1", "S7"},
                     {true, true}},
        DecisionCase{"OwnCameraNoPicture", kChannel, 3, 'A', {"", ""}, {}, kNone, "ch-1", {Captured()}, {}},
        DecisionCase{"OtherChannelCaptures",
                     kChannel,
                     3,
                     'B',
                     {"P1", "P2"},
                     {"S3"},
                     kNone,
                     "ch-2",
                     {Captured()},
                     {false, false, false}},
        DecisionCase{"SameChannelOtherNodeSkipsMissingFirstSub",
                     kChannel,
                     3,
                     'C',
                     {"P1", ""},
                     {"", "S7"},
                     12,
                     "ch-1",
                     {"P1"},
                     {true, false}},
        DecisionCase{"SameChannelOtherNodeWithoutPictureCaptures",
                     kChannel,
                     3,
                     'C',
                     {"", "P2"},
                     {},
                     kNone,
                     "ch-1",
                     {Captured()},
                     {false}},
        // A capture uploads none of the alarm's own pictures: they are freed at once.
        DecisionCase{"OwnCameraWithoutFirstPictureCaptures",
                     kChannel,
                     3,
                     'A',
                     {"", ""},
                     {"S3"},
                     kNone,
                     "ch-1",
                     {Captured()},
                     {false}},
        DecisionCase{"UnknownLinkedCamera", kChannel, 3, '-', {"P1", ""}, {}, kNone, "", {}, {false}},
        DecisionCase{
            "AlarmInputCaptures", IAlarm::OBJECT_ALARM_INPUT, 3, 'A', {"", ""}, {}, 5, "ch-1", {Captured()}, {}},
        DecisionCase{"AlarmInputWithAPictureCaptures",
                     IAlarm::OBJECT_ALARM_INPUT,
                     3,
                     'A',
                     {"P1", ""},
                     {},
                     5,
                     "ch-1",
                     {Captured()},
                     {false}},
        DecisionCase{
            "ContactIDCaptures", IAlarm::OBJECT_DEVICE_INFO, 1600, 'A', {"", ""}, {}, kNone, "ch-1", {Captured()}, {}},
        DecisionCase{
            "OtherDeviceInfoGetsNothing", IAlarm::OBJECT_DEVICE_INFO, 3, 'A', {"P1", ""}, {}, kNone, "", {}, {false}},
        DecisionCase{
            "DoorWithPictures", IAlarm::OBJECT_ACS_DOOR, 3, 'A', {"P1", ""}, {}, kNone, "ch-1", {"P1"}, {true}},
        DecisionCase{"CardReaderWithoutPictures",
                     IAlarm::OBJECT_ACS_CARD_READER,
                     3,
                     'A',
                     {"", ""},
                     {},
                     kNone,
                     "ch-1",
                     {Captured()},
                     {}},
        DecisionCase{"DoorWithoutCamera", IAlarm::OBJECT_ACS_DOOR, 3, '-', {"", ""}, {}, kNone, "", {}, {}},
        DecisionCase{
            "PanelCaptures", IAlarm::OBJECT_CALVOR_SECOND, 3, 'A', {"", ""}, {}, kNone, "ch-1", {Captured()}, {}},
        // Pictures reached by URL are not uploaded again.
        DecisionCase{"ChannelUrlAlarmByUrlGetsNothing",
                     IAlarm::OBJECT_CHANNEL_URL,
                     3,
                     'A',
                     {"P1", ""},
                     {"S2"},
                     kNone,
                     "",
                     {},
                     {false, false},
                     AlarmPictureUrlType::ALARM_PICTURE_BY_URL},
        // A face comparison sent with its pictures: the captured face, the library face and the scene (missing).
        DecisionCase{"ChannelUrlAlarmWithItsPicturesUploadsThem",
                     IAlarm::OBJECT_CHANNEL_URL,
                     100103,
                     'A',
                     {"F1", ""},
                     {"L2", ""},
                     9,
                     "ch-1",
                     {"F1", "L2"},
                     {true, true}},
        DecisionCase{"ChannelUrlAlarmLinkedElsewhereCaptures",
                     IAlarm::OBJECT_CHANNEL_URL,
                     100103,
                     'B',
                     {"F1", ""},
                     {"L2", ""},
                     9,
                     "ch-2",
                     {Captured()},
                     {false, false}},
        // Without a first picture there is nothing of its own to upload, and nothing is captured for it.
        DecisionCase{"ChannelUrlAlarmWithoutFirstPictureGetsNothing",
                     IAlarm::OBJECT_CHANNEL_URL,
                     100103,
                     'A',
                     {"", ""},
                     {"L2"},
                     9,
                     "",
                     {},
                     {false}},
        DecisionCase{"CloudChannelGetsNothing",
                     IAlarm::OBJECT_QUELT_CHANNEL,
                     3,
                     'A',
                     {"P1", "P2"},
                     {},
                     kNone,
                     "",
                     {},
                     {false, false}}),
    AlarmImageUploaderDecisionTest::Name);

using AlarmImageUploaderTest = CUploadWorld;

// Follows the ID counter through accepted and refused pictures. Refusals use up no ID: after two
// of them the first stored picture still gets 1.
TEST_F(AlarmImageUploaderTest, PictureIDsCountFromOneAndRefusalsUseNone)
{
    std::string bytes = "JPEG";
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    EXPECT_EQ(Uploader()->PushAlarmPic(data, 0, false), kNone);
    EXPECT_EQ(Uploader()->PushAlarmPic(nullptr, 4, false), kNone);
    EXPECT_EQ(Uploader()->PushAlarmPic(data, 4, false), 1u);
    EXPECT_EQ(Uploader()->PushAlarmPic(data, 4, false), 2u);

    unsigned int first = 0;
    unsigned int second = 77;
    // The empty picture is refused and the usable one gets ID 3, which arrives in the first
    // output. The call succeeds because one picture was stored, and the 77 shows that the second
    // output is left untouched.
    EXPECT_TRUE(Uploader()->PushAlarmPicWith2(data, 0, data, 4, first, second));
    EXPECT_EQ(first, 3u);
    EXPECT_EQ(second, 77u);

    unsigned char* stored = nullptr;
    unsigned int length = 0;
    bytes[0] = 'X'; // the store keeps its own copy
    ASSERT_TRUE(Uploader()->GetAlarmPic(stored, length, 1));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(stored), length), "JPEG");
    EXPECT_TRUE(Uploader()->FreePic(1));
    // Freeing takes the picture out of the store, so a second attempt with the same ID reports
    // failure and a lookup finds nothing.
    EXPECT_FALSE(Uploader()->FreePic(1));
    EXPECT_FALSE(Uploader()->GetAlarmPic(stored, length, 1));

    // Once the uploader is shut down it takes no more pictures, and callers get the same value as
    // for any other refusal.
    Uploader()->UninitAlarmImageUploader();
    EXPECT_EQ(Uploader()->PushAlarmPic(data, 4, false), kNone);
}

// With the last argument true the bytes go to a file beside the executable and not into the store.
// The call returns kNone although the file was written, so that value does not mean failure here.
TEST_F(AlarmImageUploaderTest, APictureForTheTemporaryFileReplacesItAndIsNotKept)
{
    const std::string exe = AppFolder() + "bin/Tessel";
    // The temporary file's folder follows from this path, so it is set before the push and cleared
    // at the end, as it applies to the whole process.
    ZUX_SetCurExePath(exe.c_str());
    ASSERT_EQ(::mkdir(PathOf("bin").c_str(), 0755), 0);
    // The backslash belongs to the file name, since POSIX separates folders with a slash alone.
    // The older content is longer than the new one, so a write that did not truncate would leave
    // its tail behind.
    WriteFile("bin/\\tmp_$_$.bin", "an older and longer picture");
    std::string bytes = "JPEG";

    EXPECT_EQ(Uploader()->PushAlarmPic(reinterpret_cast<unsigned char*>(bytes.data()), 4, true), kNone);
    EXPECT_EQ(ReadFile("bin/\\tmp_$_$.bin"), "JPEG");
    // The picture for the file used up no ID, so the first stored one still gets 1.
    EXPECT_EQ(Store("next"), 1u);
    ZUX_SetCurExePath(nullptr);
}

// The storage-server record of IP channels: which of its channels records the camera, by source kind.
TEST_F(AlarmImageUploaderTest, TheStorageServerChannelIsFoundByEverySourceKind)
{
    auto channel = AddCamera(3);
    channel->stRecord.strSN = "SN-CAM";
    channel->stRecord.stLoginParam.strDeviceIdentify = "cam-ident";
    CUploadAlarm task(kNorvPlugin, 1, "ch-3", kNone, "ch-3");
    // The copy belongs to the test and goes back through DestroyChannelCopy at the end.
    IAbstractChannel* copy = Tamber::CSingleton<CInterfaceSet>::Instance()->CreateChannelCopyByID("ch-3", kNorvPlugin);
    ASSERT_NE(copy, nullptr);

    struct Source
    {
        const char* name;
        std::function<void(tagDAXO_IPPARACFG_V40&)> fill;
        unsigned int expected;
    };
    // Device numbers count from one while the array starts at 0, so device 2 is written to
    // struIPDevInfo[1].
    const auto ipDevice = [](tagDAXO_IPPARACFG_V40& c, int number, const char* v4, const char* v6, const char* domain,
                             unsigned short port)
    {
        tagDAXO_IPDEVINFO_V31& device = c.struIPDevInfo[number - 1];
        device.byEnable = 1;
        std::strncpy(device.sIpV4, v4, sizeof(device.sIpV4));
        std::strncpy(device.sIpV6, v6, sizeof(device.sIpV6));
        std::strncpy(reinterpret_cast<char*>(device.byDomain), domain, sizeof(device.byDomain));
        device.wDVRPort = port;
    };
    // Makes the stream entry at index refer to a row of the device table by its one-based number,
    // so 0 and 65 refer to no device.
    const auto kind0 = [](tagDAXO_IPPARACFG_V40& c, int index, int device, int number)
    {
        c.struStreamMode[index].byGetStreamType = 0;
        c.struStreamMode[index].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(device);
        c.struStreamMode[index].uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(number);
    };
    // The expected channel is the server's first digital channel, 33, plus the index of the
    // matching stream entry: index 5 gives 38 and index 9 gives 42. A result of 0 means that no
    // entry records the camera.
    const std::vector<Source> sources{
        {"kind 0 by IPv6 at index 5",
         [&](tagDAXO_IPPARACFG_V40& c)
         {
             ipDevice(c, 2, "10.0.0.1", "10.0.0.5", "", 8000);
             kind0(c, 5, 2, 3);
         },
         38},
        {"kind 0 by domain",
         [&](tagDAXO_IPPARACFG_V40& c)
         {
             ipDevice(c, 64, "", "", "10.0.0.5", 8000);
             kind0(c, 0, 64, 3);
         },
         33},
        {"kind 0 on another port, another channel, a disabled or an out-of-range device",
         [&](tagDAXO_IPPARACFG_V40& c)
         {
             // Each entry misses the camera by one detail: port 8001, channel 4, a disabled
             // device, and device numbers 65 and 0. A search that skipped one of these checks
             // would return a channel between 33 and 37 instead of 0.
             ipDevice(c, 1, "10.0.0.5", "", "", 8001);
             kind0(c, 0, 1, 3);
             ipDevice(c, 2, "10.0.0.5", "", "", 8000);
             kind0(c, 1, 2, 4);
             ipDevice(c, 3, "10.0.0.5", "", "", 8000);
             c.struIPDevInfo[2].byEnable = 0;
             kind0(c, 2, 3, 3);
             kind0(c, 3, 65, 3);
             kind0(c, 4, 0, 3);
         },
         0},
        {"kind 1 by IPv4",
         [](tagDAXO_IPPARACFG_V40& c)
         {
             auto& url = c.struStreamMode[2].uGetStream.struStreamMediaUrl;
             c.struStreamMode[2].byGetStreamType = 1;
             std::strcpy(url.sIpV4, "10.0.0.5");
             url.wDVRPort = 8000;
             url.byChannel = 3;
         },
         35},
        {"kind 2 by identifier",
         [](tagDAXO_IPPARACFG_V40& c)
         {
             auto& ddns = c.struStreamMode[7].uGetStream.struDDNSStream;
             c.struStreamMode[7].byGetStreamType = 2;
             // Copies the 9 characters without a terminator; the zeroed configuration supplies the
             // rest of the field.
             std::memcpy(ddns.byDeviceIdentify, "cam-ident", 9);
             ddns.byChannel = 3;
         },
         40},
        {"kind 5 by serial, after an empty kind 2",
         [](tagDAXO_IPPARACFG_V40& c)
         {
             // This entry has the right channel number but no identifier. It must not count as a
             // match, or the search would stop at index 0 and return 33.
             c.struStreamMode[0].byGetStreamType = 2;
             c.struStreamMode[0].uGetStream.struDDNSStream.byChannel = 3;
             auto& ddns = c.struStreamMode[9].uGetStream.struHkDDNSStream;
             c.struStreamMode[9].byGetStreamType = 5;
             std::memcpy(ddns.bySerialNumber, "SN-CAM", 6);
             ddns.byChannel = 3;
         },
         42},
        {"kinds 3 and 4 are not used",
         [](tagDAXO_IPPARACFG_V40& c)
         {
             c.struStreamMode[0].byGetStreamType = 3;
             c.struStreamMode[1].byGetStreamType = 4;
         },
         0},
    };
    for (const Source& source : sources)
    {
        // Starts every source from an empty configuration, as entries left by the one before could
        // still match. The first channel number is part of it and has to be set again.
        m_config = tagDAXO_IPPARACFG_V40{};
        m_config.dwStartDChan = kFirstChannel;
        source.fill(m_config);
        SetServerConfig();
        EXPECT_EQ(task.GetChannelNoInStorageServer(copy, m_iServerLogin), source.expected) << source.name;
    }
    // A configuration that cannot be read gives the same 0 as a camera the server does not record.
    DaxoSim::FailConfig(DAXO_GET_IPPARACFG_V40, 23);
    EXPECT_EQ(task.GetChannelNoInStorageServer(copy, m_iServerLogin), 0u);
    Tamber::CSingleton<CInterfaceSet>::Instance()->DestroyChannelCopy(copy);
}

// Camera 1 names no storage server and camera 2 has one that does not accept alarm pictures. Both
// tasks must end in the first cycle and take their waiting entries with them, or a later URL would
// still be stored for them.
TEST_F(AlarmImageUploaderTest, RefusedStorageEndsTheTaskAndWithdrawsTheWaitingEntry)
{
    auto noServer = AddCamera(1);
    noServer->stRecord.strStorageServerGUID.clear();
    AddCamera(2);
    RecordOnServer(1, 2, false);
    const GroupRef group = NewGroup("G");
    const CameraRef a = Create(group, "ch-1");
    const CameraRef b = Create(group, "ch-2");
    ListenWithWriter();
    test::CLogCapture log;

    for (const CameraRef& camera : {a, b})
    {
        test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, camera->GetChannelGUID(), kNorvPlugin);
        // Using the camera's ID as the alarm ID gives the two alarms different IDs without a
        // counter of their own.
        alarm.SetAlarmID(camera->GetID());
        alarm.SetCameraID(camera->GetID());
        alarm.uiPicID = Store("P");
        ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
        ASSERT_TRUE(Urls()->PushBeginAlarm(camera->GetID(), kNone, camera->GetID(), 1000));
    }
    Uploader()->Run();
    // A URL that arrives anyway finds nobody waiting.
    ASSERT_TRUE(Urls()->PushAlarmUrl(a->GetID(), kNone, "ch-1", "late"));
    ASSERT_TRUE(Urls()->PushAlarmUrl(b->GetID(), kNone, "ch-2", "late"));
    Urls()->Run();

    EXPECT_THAT(UploadedPictures(), IsEmpty());
    EXPECT_THAT(m_log.Urls(), IsEmpty());
    // Camera 1 fails at the server lookup and logs that alone, while camera 2 passes the lookup
    // and fails at the picture switch. One line for each also shows that the refusal is not tried
    // again.
    EXPECT_THAT(ErrorMessages(log), ElementsAre("GetAbstractDeviceStructByDeviceGUID failed. StorageServer GUID: .",
                                                "Is Not SupportAlarmImage,  DeviceName : Hall, ChannelId: 2, "));
    EXPECT_EQ(log.LinesAt("ERROR").at(0).category, "AlarmImageUploader");
    EXPECT_FALSE(Uploader()->IsAlarmInList(a->GetID(), kNone, "ch-1"));
}

// Calls the task directly, without the uploader. The switch query fails with code 47 for channel
// 33, which logs the cause first and then the same refusal line as a switch that is off.
TEST_F(AlarmImageUploaderTest, AnUnreadableSwitchIsLoggedWithTheLibraryError)
{
    AddCamera(1);
    RecordOnServer(0, 1);
    DaxoSim::FailConfig(DAXO_GET_ALARM_PIC_SWITCH, 47);
    CUploadAlarm task(kNorvPlugin, 1, "ch-1", kNone, "ch-1");
    test::CLogCapture log;
    unsigned int channelNo = 0;
    int userID = -1;

    EXPECT_FALSE(task.CanStorePic2Server(channelNo, userID));
    EXPECT_THAT(ErrorMessages(log),
                ElementsAre("Failed to get storage server switch, storage server no : [33], error code : [47].",
                            "Is Not SupportAlarmImage,  DeviceName : Hall, ChannelId: 1, "));
}

// Uploads that finish give "##"-joined URL texts, and the log writer stores them through the local log.
TEST_F(AlarmImageUploaderTest, FinishedUploadsReachTheAlarmLogAsJoinedUrls)
{
    const CameraRef camera = RecordedCamera();
    ListenWithWriter();

    struct Upload
    {
        std::vector<std::string> subs;
        int stillRunning; // the store handle still uploading when the first finishes, or -1
        const char* text;
    };
    // A sub-picture whose URL cannot be read yet keeps its slot empty, so the later ones stay in their places.
    const std::vector<Upload> uploads{
        {{}, -1, "pic://0/0##pic://0/1"},
        {{}, 3, "pic://0/2"},
        {{"", "S"}, -1, "pic://0/4####pic://0/5"},
        {{"S1", "S2"}, 7, "pic://0/6####pic://0/8"},
    };
    // Raised before use, so the rows get the alarm IDs 11 to 14 and the times 1011 to 1014.
    unsigned int alarmID = 10;
    for (const Upload& upload : uploads)
    {
        test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
        alarm.SetAlarmID(++alarmID);
        alarm.SetCameraID(camera->GetID());
        alarm.uiPicID = Store("P1");
        if (upload.subs.empty())
        {
            // A row has either a second picture or sub-pictures, so the two kinds of slot are
            // checked apart.
            alarm.uiPicID2 = Store("P2");
        }
        for (const std::string& sub : upload.subs)
        {
            alarm.vecSubIDs.push_back(sub.empty() ? kNone : Store(sub));
        }
        ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
        ASSERT_TRUE(Urls()->PushBeginAlarm(alarmID, kNone, camera->GetID(), 1000 + alarmID));
        Uploader()->Run();
        // The state can be set only now, because the handle does not exist before the first cycle
        // has started the upload.
        if (upload.stillRunning >= 0)
        {
            DaxoSim::SetUploadState(upload.stillRunning, DAXO_UPLOAD_STATE_RUNNING);
        }
        Uploader()->Run();
        // The task ends once its first picture has finished. It does not wait for the others, even
        // when one is still running.
        EXPECT_FALSE(Uploader()->IsAlarmInList(alarmID, kNone, "ch-1"));
    }
    // One cycle delivers the texts of all four alarms, and the IDs and times in the result show
    // that each text found its own entry.
    Urls()->Run();

    std::vector<std::string> texts;
    for (const test::UrlUpdate& update : m_log.Urls())
    {
        texts.push_back(update.url + " @" + std::to_string(update.alarmID) + "/" + std::to_string(update.time));
    }
    EXPECT_THAT(texts, ElementsAre("pic://0/0##pic://0/1 @11/1011", "pic://0/2 @12/1012",
                                   "pic://0/4####pic://0/5 @13/1013", "pic://0/6####pic://0/8 @14/1014"));
    // Nine uploads were started: two for each of the first three rows and three for the last.
    // Handles 3 and 7 were still running when their tasks ended and must be closed as well.
    for (int handle = 0; handle < 9; ++handle)
    {
        EXPECT_FALSE(DaxoSim::GetUpload(handle)->open) << "handle " << handle;
    }
}

// A face comparison sent with its pictures: the captured face, then one slot per sub-picture (the library face,
// and the scene the report lacked), as the alarm log search reads them (snapshot, contrast picture, third).
TEST_F(AlarmImageUploaderTest, AFaceComparisonsOwnPicturesReachTheAlarmLogInTheirOrder)
{
    const CameraRef camera = RecordedCamera();
    ListenWithWriter();

    const unsigned int face = Store("face");
    const unsigned int library = Store("library");
    // The sub-picture list passes the missing scene as kNone instead of leaving it out, which
    // keeps the place of the third picture.
    CFaceContrastAlarm alarm(static_cast<Alarm::AlarmType>(100103), "dev-guid", "Office", Device::ENCODE_DEVICE,
                             kNorvPlugin, 1000, "ch-1", "Open Office", 1000, "Name:Ann", face, {library, kNone}, {},
                             IntelAlarmInfoStruct());
    // An alarm whose pictures are reached by URL would get no task, and the checks after this
    // would fail for an unrelated reason.
    ASSERT_EQ(alarm.GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
    alarm.SetAlarmID(31);
    alarm.SetPulseNo(4);
    alarm.SetCameraID(camera->GetID());
    ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
    // The pulse number must equal the one set on the alarm, as the finished URL is matched with
    // this entry by alarm and pulse.
    ASSERT_TRUE(Urls()->PushBeginAlarm(31, 4, camera->GetID(), 1500));
    Uploader()->Run();
    Uploader()->Run();
    Urls()->Run();

    EXPECT_THAT(UploadedPictures(), ElementsAre("face", "library"));
    std::vector<std::string> texts;
    for (const test::UrlUpdate& update : m_log.Urls())
    {
        texts.push_back(update.url + " @" + std::to_string(update.alarmID) + "/" + std::to_string(update.pulseNo));
    }
    // The two uploads fill the first two slots, and the closing "##" with nothing after it is the
    // empty third one. Without it a reader could not tell a missing scene from a text with two
    // pictures.
    EXPECT_THAT(texts, ElementsAre("pic://0/0##pic://0/1## @31/4"));
    EXPECT_FALSE(IsStored(face));
    EXPECT_FALSE(IsStored(library));
}

// Feeds the uploader states that it treats neither as running, nor as finished, nor as a known
// failure. The task has to end on them too, or it would be polled for ever.
TEST_F(AlarmImageUploaderTest, AnUnexpectedStateEndsTheTaskWithItsLine)
{
    const CameraRef camera = RecordedCamera();
    test::CLogCapture log;
    for (const int state : {0, 5, -1})
    {
        test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
        // The states 0, 5 and -1 give the alarm IDs 10, 15 and 9, which keeps them distinct and
        // above zero.
        alarm.SetAlarmID(static_cast<unsigned int>(state + 10));
        alarm.SetCameraID(camera->GetID());
        alarm.uiPicID = Store("P1");
        ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
        Uploader()->Run();
        // Drops what was logged while the upload started, so the comparison sees the lines of the
        // polling cycle alone.
        log.Clear();
        // Each round adds one upload, so the newest handle is the number of uploads minus one.
        DaxoSim::SetUploadState(static_cast<int>(UploadedPictures().size()) - 1, state);
        Uploader()->Run();
        EXPECT_FALSE(Uploader()->IsAlarmInList(alarm.GetAlarmID(), kNone, "ch-1"));
        EXPECT_THAT(ErrorMessages(log),
                    ElementsAre("GetUploadState Unkown state, iState : " + std::to_string(state) + " "));
    }
}

TEST_F(AlarmImageUploaderTest, StoppingFinishesTasksUnderWayBeforeTheLibraryGoes)
{
    const CameraRef camera = RecordedCamera();
    test::CTestAlarm running(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    running.SetAlarmID(1);
    running.SetCameraID(camera->GetID());
    running.uiPicID = Store("P1");
    ASSERT_TRUE(Uploader()->PushAlarm(&running));
    Uploader()->Run();
    // Keeps the upload unfinished, so the second cycle leaves the task under way instead of ending
    // it. The next alarm is pushed after that cycle and stays pending.
    DaxoSim::SetUploadState(0, DAXO_UPLOAD_STATE_RUNNING);
    Uploader()->Run();
    test::CTestAlarm pending(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    pending.SetAlarmID(2);
    pending.SetCameraID(camera->GetID());
    pending.uiPicID = Store("P2");
    ASSERT_TRUE(Uploader()->PushAlarm(&pending));
    // One under way, one pending: each is found by exactly its alarm, pulse and channel.
    EXPECT_TRUE(Uploader()->IsAlarmInList(1, kNone, "ch-1"));
    EXPECT_TRUE(Uploader()->IsAlarmInList(2, kNone, "ch-1"));
    // Pulse 0 is a real pulse number and differs from an alarm without one, so it must not find
    // the task.
    EXPECT_FALSE(Uploader()->IsAlarmInList(1, 0, "ch-1"));
    EXPECT_FALSE(Uploader()->IsAlarmInList(2, kNone, "ch-2"));
    EXPECT_FALSE(Uploader()->IsAlarmInList(3, kNone, "ch-1"));

    // Shutting down has to deal with both kinds of task: the open upload is closed, and the
    // pictures of the started and of the pending task are freed.
    Uploader()->UninitAlarmImageUploader();

    EXPECT_FALSE(DaxoSim::GetUpload(0)->open);
    EXPECT_FALSE(IsStored(running.uiPicID));
    EXPECT_FALSE(IsStored(pending.uiPicID));
    EXPECT_FALSE(Uploader()->IsAlarmInList(1, kNone, "ch-1"));
    EXPECT_FALSE(Uploader()->IsAlarmInList(2, kNone, "ch-1"));
}
} // namespace
} // namespace tessel

namespace tessel
{
namespace
{
// A picture freed by someone else never comes back: its task ends instead of waiting for ever.
TEST_F(AlarmImageUploaderTest, ATaskWhosePicturesAreGoneEnds)
{
    const CameraRef camera = RecordedCamera();
    test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    alarm.SetAlarmID(3);
    alarm.SetCameraID(camera->GetID());
    alarm.uiPicID = Store("P1");
    // The sub-picture stays in the store when the first picture is freed, so the test can tell
    // whether the ending task cleans up the rest.
    alarm.vecSubIDs = {Store("S1")};
    ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
    ASSERT_TRUE(Urls()->PushBeginAlarm(3, kNone, camera->GetID(), 1000));
    // Freed after the push, so the task already holds an ID that no longer leads to a picture.
    ASSERT_TRUE(Uploader()->FreePic(alarm.uiPicID));

    // One cycle is enough: no upload starts, so there is no state to wait for.
    Uploader()->Run();

    EXPECT_FALSE(Uploader()->IsAlarmInList(3, kNone, "ch-1"));
    EXPECT_FALSE(IsStored(alarm.vecSubIDs[0]));
    EXPECT_THAT(UploadedPictures(), IsEmpty());
    // Listening starts only here, so whatever reached the writer would come from the late URL
    // pushed next.
    ListenWithWriter();
    ASSERT_TRUE(Urls()->PushAlarmUrl(3, kNone, "ch-1", "late"));
    Urls()->Run();
    EXPECT_THAT(m_log.Urls(), IsEmpty()); // its waiting entry went with it
}
} // namespace
} // namespace tessel

namespace tessel
{
namespace
{
// How a task's upload goes wrong on the library side, what is logged and what reaches the alarm log.
struct TaskEndCase
{
    const char* name;
    std::vector<std::string> pictures; // first, second; "" for none
    bool freeFirst;                    // the first picture is freed by someone else before the upload
    // Both hooks may be empty; the test checks them before the call, since calling an empty
    // std::function throws.
    std::function<void()> before;      // before the first cycle
    std::function<void()> between;     // between the first and the second cycle
    std::vector<std::string> uploads;
    // Holds the lines logged under the uploader's own category. Lines from other categories are
    // left out of the comparison.
    std::vector<std::string> errors; // the task's own lines, in order
    std::vector<std::string> urls;
};

std::ostream& operator<<(std::ostream& out, const TaskEndCase& c)
{
    return out << c.name;
}

using UploadTaskEndTest = TableTest<TaskEndCase>;

// Runs one alarm through two cycles with a fault placed before the first or between them. Whatever
// the fault, the task must be gone, its uploads closed and its pictures freed, and the log writer
// must receive nothing but the URLs the row lists.
TEST_P(UploadTaskEndTest, EndsWithItsLineAndHandsOnOnlyFinishedUrls)
{
    const TaskEndCase& c = GetParam();
    const CameraRef camera = RecordedCamera();
    ListenWithWriter();
    test::CTestAlarm alarm(IAlarm::OBJECT_CHANNEL, "ch-1", kNorvPlugin);
    alarm.SetAlarmID(21);
    alarm.SetCameraID(camera->GetID());
    alarm.uiPicID = c.pictures.at(0).empty() ? kNone : Store(c.pictures.at(0));
    alarm.uiPicID2 = c.pictures.at(1).empty() ? kNone : Store(c.pictures.at(1));
    ASSERT_TRUE(Uploader()->PushAlarm(&alarm));
    ASSERT_TRUE(Urls()->PushBeginAlarm(21, kNone, camera->GetID(), 1000));
    // Done after the push, so the task is accepted with a picture that has disappeared by the time
    // it runs.
    if (c.freeFirst)
    {
        ASSERT_TRUE(Uploader()->FreePic(alarm.uiPicID));
    }
    // Capturing begins after the setup, so the expected lines come from the two cycles and the URL
    // delivery.
    test::CLogCapture log;
    if (c.before)
    {
        c.before();
    }

    Uploader()->Run();
    if (c.between)
    {
        // Runs at the point where the upload handles exist but have not been polled yet, which is
        // when their state or URL can be changed.
        c.between();
    }
    Uploader()->Run();
    Urls()->Run();

    EXPECT_FALSE(Uploader()->IsAlarmInList(21, kNone, "ch-1"));
    EXPECT_THAT(UploadedPictures(), ElementsAreArray(c.uploads));
    std::vector<std::string> own;
    for (const auto& line : log.LinesAt("ERROR"))
    {
        if (line.category == "AlarmImageUploader")
        {
            own.push_back(line.message);
        }
    }
    EXPECT_THAT(own, ElementsAreArray(c.errors));
    std::vector<std::string> urls;
    for (const test::UrlUpdate& update : m_log.Urls())
    {
        urls.push_back(update.url);
    }
    EXPECT_THAT(urls, ElementsAreArray(c.urls));
    // Handles start at 0 in this case, so the number of expected uploads gives the range to check.
    // A failed upload has to be closed like a finished one.
    for (int handle = 0; handle < static_cast<int>(c.uploads.size()); ++handle)
    {
        EXPECT_FALSE(DaxoSim::GetUpload(handle)->open) << "handle " << handle;
    }
    for (const unsigned int id : {alarm.uiPicID, alarm.uiPicID2})
    {
        EXPECT_FALSE(id != kNone && IsStored(id)) << "picture " << id << " outlived its task";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UploadTaskEndTest,
    ::testing::Values(
        TaskEndCase{"CaptureFails",
                    {"", ""},
                    false,
                    [] { DaxoSim::Fail(DaxoSim::Call::CaptureJPEGPicture, 47); },
                    {},
                    {},
                    {"Failed to CapturePic , DeviceName : Hall, ChannelId: 1, "},
                    {}},
        TaskEndCase{"StoreFails",
                    {"P1", ""},
                    false,
                    [] { DaxoSim::Fail(DaxoSim::Call::UploadFile, 47); },
                    {},
                    {},
                    {"Failed to StoreAlarmPicture2StorageServer , DeviceName : Hall, ChannelId: 1 "},
                    {}},
        TaskEndCase{"UploadFails",
                    {"P1", ""},
                    false,
                    {},
                    [] { DaxoSim::SetUploadState(0, 3); },
                    {"P1"},
                    {"GetStoreAlarmPictureStatus Failed ,state = 3, DeviceName : Hall, ChannelId: 1, "},
                    {}},
        TaskEndCase{"EmptyUrl",
                    {"P1", ""},
                    false,
                    {},
                    [] { DaxoSim::SetUploadUrl(0, ""); },
                    {"P1"},
                    {"Picture url is empty, device name : Hall, ChannelId: 1"},
                    {}},
        TaskEndCase{"SecondPictureFailsAfterTheFirst",
                    {"P1", "P2"},
                    false,
                    {},
                    [] { DaxoSim::SetUploadState(1, 4); },
                    {"P1", "P2"},
                    {"GetStoreAlarmPictureStatus Failed ,state = 4, DeviceName : Hall, ChannelId: 1, "},
                    {"pic://0/0"}},
        TaskEndCase{"FirstPictureGoneSecondUploads",
                    {"P1", "P2"},
                    true,
                    {},
                    {},
                    {"P2"},
                    {},
                    {"##pic://0/0"}}),
    UploadTaskEndTest::Name);
} // namespace
} // namespace tessel

namespace tessel
{
namespace
{
// After four thousand million pictures the counter wraps: the value that means no picture is never handed out,
// since the caller would take the kept picture for a refused one and nobody would ever free it.
TEST_F(AlarmImageUploaderTest, AWrappingCounterSkipsTheNoPictureValue)
{
    std::string bytes = "JPEG";
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // The next two IDs would be 0xFFFFFFFE and 0xFFFFFFFF. The second of these is kNone, so the
    // counter has to step over it and hand out 0.
    details::uPicIDRefCount = kNone - 2;

    const unsigned int last = Uploader()->PushAlarmPic(data, 4, false);
    const unsigned int wrapped = Uploader()->PushAlarmPic(data, 4, false);

    EXPECT_EQ(last, kNone - 1);
    EXPECT_EQ(wrapped, 0u);
    EXPECT_FALSE(IsStored(kNone));
    // An ID of 0 must work like any other: the picture can be found under it and freed by it.
    EXPECT_TRUE(IsStored(wrapped));
    EXPECT_TRUE(Uploader()->FreePic(wrapped));
}
} // namespace
} // namespace tessel
