#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <Quarro/SQLite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace
{
using tessel::CameraInfo;
using tessel::CameraSession;
namespace Stream = tessel::Stream;

class CameraSessionTest : public tessel::test::CEntityTableTest
{
protected:
    static CameraInfo Camera(unsigned int id, unsigned int groupId)
    {
        CameraInfo camera;
        camera.uiID = id;
        camera.uiGroupID = groupId;
        return camera;
    }

    static std::vector<CameraInfo> InGroup(unsigned int groupId)
    {
        std::vector<CameraInfo> cameras;
        CameraSession::Query(cameras, groupId);
        return cameras;
    }
};

// A record whose every field differs from its default and from the other fields.
CameraInfo Distinct(unsigned int id = 11)
{
    CameraInfo camera;
    camera.uiID = id;
    camera.uiGroupID = 12;
    std::strcpy(camera.szName, "Gate 'east'");
    camera.iChannelID = 13;
    std::strcpy(camera.szPID, "plugin-14");
    camera.iIsSubsystem = 2;
    camera.eStreamType = Stream::SUB_STREAM;
    camera.eRotateType = Stream::ROTATE_RIGHT;
    camera.eProtocolType = Stream::PROTOCOL_HRUDP;
    camera.ePreviewMode = Stream::PREVIEW_DELAY;
    camera.eStreamProtocolType = Stream::STREAM_PROTOCOL_RTSP;
    camera.uiSMSID = 15;
    camera.uiTranscoderStreamIDInfoID = 16;
    camera.uiSequence = 17;
    std::strcpy(camera.szChannelGUID, "guid-18");
    camera.ePlaybackStreamType = Stream::THIRD_STREAM;
    camera.eVideoLevel = Stream::CLARITY_SUPER_DEFINITION;
    camera.uiDoorID = 19;
    camera.uiStreamTypeDisplay = 20;
    return camera;
}

void ExpectSame(const CameraInfo& actual, const CameraInfo& expected)
{
    EXPECT_EQ(actual.uiID, expected.uiID);
    EXPECT_EQ(actual.uiGroupID, expected.uiGroupID);
    EXPECT_STREQ(actual.szName, expected.szName);
    EXPECT_EQ(actual.iChannelID, expected.iChannelID);
    EXPECT_STREQ(actual.szPID, expected.szPID);
    EXPECT_EQ(actual.iIsSubsystem, expected.iIsSubsystem);
    EXPECT_EQ(actual.eStreamType, expected.eStreamType);
    EXPECT_EQ(actual.eRotateType, expected.eRotateType);
    EXPECT_EQ(actual.eProtocolType, expected.eProtocolType);
    EXPECT_EQ(actual.ePreviewMode, expected.ePreviewMode);
    EXPECT_EQ(actual.eStreamProtocolType, expected.eStreamProtocolType);
    EXPECT_EQ(actual.uiSMSID, expected.uiSMSID);
    EXPECT_EQ(actual.uiTranscoderStreamIDInfoID, expected.uiTranscoderStreamIDInfoID);
    EXPECT_EQ(actual.uiSequence, expected.uiSequence);
    EXPECT_STREQ(actual.szChannelGUID, expected.szChannelGUID);
    EXPECT_EQ(actual.ePlaybackStreamType, expected.ePlaybackStreamType);
    EXPECT_EQ(actual.eVideoLevel, expected.eVideoLevel);
    EXPECT_EQ(actual.uiDoorID, expected.uiDoorID);
    EXPECT_EQ(actual.uiStreamTypeDisplay, expected.uiStreamTypeDisplay);
}

TEST_F(CameraSessionTest, EveryColumnIsWrittenAndReadAtItsPosition)
{
    CameraSession::Insert(Distinct());

    const std::map<std::string, std::string> expected = {
        {"ID", "11"},
        {"GroupID", "12"},
        {"Name", "Gate 'east'"},
        {"ChannelID", "13"},
        {"PID", "plugin-14"},
        {"IsSubsystem", "2"},
        {"StreamType", "1"},
        {"ProtocolType", "6"},
        {"SMSID", "15"},
        {"TranscoderStreamIDInfoID", "16"},
        {"Sequence", "17"},
        {"PreviewMode", "1"},
        {"RotateType", "2"},
        {"ChannelGUID", "guid-18"},
        {"PlaybackStreamType", "2"},
        {"VideoLevel", "3"},
        {"DoorID", "19"},
        {"StreamProtocolType", "1"},
        {"StreamTypeDisplay", "20"},
    };
    EXPECT_EQ(StoredRow("Camera", 11), expected);
    const auto cameras = InGroup(12);
    ASSERT_EQ(cameras.size(), 1u);
    ExpectSame(cameras[0], Distinct());
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(CameraSessionTest, ARecordFromTheDefaultsStoresMinusOnesAndItsDefaults)
{
    unsigned int maxId = 99;
    ASSERT_TRUE(CameraSession::QueryMaxID(maxId));
    ASSERT_EQ(maxId, 0u);
    CameraSession::Insert(Camera(maxId + 1, 5));

    const auto stored = StoredRow("Camera", 1);
    ASSERT_FALSE(stored.empty());
    for (const char* column : {"ChannelID", "SMSID", "TranscoderStreamIDInfoID", "Sequence", "DoorID"})
    {
        EXPECT_EQ(stored.at(column), "-1") << column;
    }
    EXPECT_EQ(stored.at("VideoLevel"), "2");
    EXPECT_EQ(stored.at("StreamTypeDisplay"), "7");
    EXPECT_EQ(stored.at("Name"), "");
    const auto cameras = InGroup(5);
    ASSERT_EQ(cameras.size(), 1u);
    ExpectSame(cameras[0], Camera(1, 5));
    EXPECT_EQ(cameras[0].uiSMSID, 4294967295u);
    EXPECT_EQ(CameraSession::QueryMaxID(), 1u);
}

TEST_F(CameraSessionTest, NamesKeepTheirQuotesAndAreCutTo128Bytes)
{
    const std::string quotes(128, '\'');
    const std::string longName(200, 'n');
    const std::string cutInCharacter = std::string(127, 'a') + "\xC3\xA9"; // the cut falls inside the last
    const struct
    {
        std::string name;
        std::string stored;
    } cases[] = {
        {"O'Brien", "O'Brien"},
        {quotes, quotes},
        {longName, longName.substr(0, 128)},
        {cutInCharacter, cutInCharacter.substr(0, 128)},
    };
    CameraSession::Insert(Camera(1, 1));
    for (const auto& c : cases)
    {
        CameraSession::UpdateName(c.name, 1);
        EXPECT_EQ(StoredRow("Camera", 1).at("Name"), c.stored);
        EXPECT_EQ(InGroup(1).at(0).szName, c.stored);
    }

    CameraInfo quoted = Camera(2, 1);
    std::memcpy(quoted.szName, quotes.data(), quotes.size());
    CameraSession::Insert(quoted);
    EXPECT_EQ(StoredRow("Camera", 2).at("Name"), quotes);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(CameraSessionTest, EachUpdateWritesItsColumnOfItsRowOnly)
{
    const struct
    {
        const char* column;
        std::function<void(unsigned int id)> update;
        const char* stored;
    } cases[] = {
        {"StreamType", [](unsigned int id) { CameraSession::UpdateStreamType(Stream::TENTH_STREAM, id); }, "10"},
        {"StreamTypeDisplay", [](unsigned int id) { CameraSession::UpdateStreamTypeDisplay(4294967295u, id); }, "-1"},
        {"VideoLevel", [](unsigned int id) { CameraSession::UpdateVideoLevel(Stream::CLARITY_SMOOTH, id); }, "0"},
        {"RotateType", [](unsigned int id) { CameraSession::UpdateRotateType(Stream::ROTATE_RESERVE, id); }, "3"},
        {"ProtocolType",
         [](unsigned int id) { CameraSession::UpdateProtocolType(Stream::PROTOCOL_RTSP_OVER_HTTP, id); }, "5"},
        {"PreviewMode", [](unsigned int id) { CameraSession::UpdatePreviewMode(Stream::PREVIEW_DELAY, id); }, "1"},
        {"StreamProtocolType",
         [](unsigned int id) { CameraSession::UpdateStreamProtocolType(Stream::STREAM_PROTOCOL_RTSP, id); }, "1"},
        {"TranscoderStreamIDInfoID", [](unsigned int id) { CameraSession::UpdateTranscoderStreamIDInfoID(21, id); },
         "21"},
        {"SMSID", [](unsigned int id) { CameraSession::UpdateSMSID(22, id); }, "22"},
        {"GroupID", [](unsigned int id) { CameraSession::UpdateGroupID(23, id); }, "23"},
        {"Sequence", [](unsigned int id) { CameraSession::UpdateSequence((1ul << 32) + 24, id); }, "24"},
        {"PlaybackStreamType", [](unsigned int id) { CameraSession::UpdatePlaybackStreamType(Stream::SUB_STREAM, id); },
         "1"},
        {"DoorID", [](unsigned int id) { CameraSession::UpdateDoorID(25, id); }, "25"},
        {"Name", [](unsigned int id) { CameraSession::UpdateName("renamed", id); }, "renamed"},
    };
    CameraSession::Insert(Distinct(2));
    const auto otherBefore = StoredRow("Camera", 2);

    for (const auto& c : cases)
    {
        CameraSession::Remove(1);
        CameraSession::Insert(Distinct(1));
        auto expected = StoredRow("Camera", 1);
        expected[c.column] = c.stored;

        c.update(1);

        EXPECT_EQ(StoredRow("Camera", 1), expected) << c.column;
    }
    EXPECT_EQ(StoredRow("Camera", 2), otherBefore);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(CameraSessionTest, QueryAppendsTheGroupsCamerasInSequenceOrder)
{
    const struct
    {
        unsigned int id;
        unsigned int groupId;
        unsigned int sequence;
    } rows[] = {{1, 1, 2}, {2, 1, 0}, {3, 2, 0}, {4, 1, 1}, {5, 1, 1}};
    for (const auto& row : rows)
    {
        CameraInfo camera = Camera(row.id, row.groupId);
        camera.uiSequence = row.sequence;
        CameraSession::Insert(camera);
    }

    std::vector<CameraInfo> cameras{Camera(99, 9)};
    CameraSession::Query(cameras, 1);

    ASSERT_EQ(cameras.size(), 5u);
    EXPECT_EQ(cameras[0].uiID, 99u);
    EXPECT_EQ(cameras[1].uiID, 2u);
    // Equal positions both come, in the database's order.
    EXPECT_EQ(cameras[2].uiSequence, 1u);
    EXPECT_EQ(cameras[3].uiSequence, 1u);
    EXPECT_NE(cameras[2].uiID, cameras[3].uiID);
    EXPECT_EQ(cameras[4].uiID, 1u);
    EXPECT_TRUE(InGroup(7).empty());
}

TEST_F(CameraSessionTest, AllBitsSetIDsAreStoredAsMinusOneAndFound)
{
    CameraSession::Insert(Camera(4294967295u, 4294967295u));
    CameraSession::UpdateDoorID(3, 4294967295u);

    const auto stored = StoredRow("Camera", -1);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.at("GroupID"), "-1");
    EXPECT_EQ(stored.at("DoorID"), "3");
    const auto cameras = InGroup(4294967295u);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].uiID, 4294967295u);

    CameraSession::Remove(4294967295u);
    EXPECT_TRUE(InGroup(4294967295u).empty());
}

TEST_F(CameraSessionTest, FailingStatementsLogOneLineEachAndReturn)
{
    CameraSession::Insert(Camera(1, 1));
    Execute("DROP TABLE Camera");
    m_log.Clear();

    const std::vector<std::function<void()>> operations = {
        []
        {
            unsigned int maxId = 5;
            EXPECT_FALSE(CameraSession::QueryMaxID(maxId));
            EXPECT_EQ(maxId, 5u);
        },
        [] { EXPECT_EQ(CameraSession::QueryMaxID(), 0u); },
        []
        {
            std::vector<CameraInfo> cameras{CameraInfo()};
            CameraSession::Query(cameras, 1);
            EXPECT_EQ(cameras.size(), 1u);
        },
        [] { CameraSession::Insert(Distinct()); },
        [] { EXPECT_FALSE(CameraSession::UpdateName("x", 1)); },
        [] { EXPECT_FALSE(CameraSession::UpdateSequence(1, 1)); },
        [] { EXPECT_FALSE(CameraSession::UpdateDoorID(3, 1)); },
        [] { CameraSession::Remove(1); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i)
    {
        m_log.Clear();
        operations[i]();
        const auto fatal = Fatal();
        ASSERT_EQ(fatal.size(), 1u) << "operation " << i;
        EXPECT_EQ(fatal[0].message.rfind("data base error, error code: ", 0), 0u) << fatal[0].message;
    }
}

TEST_F(CameraSessionTest, GroupAndCameraSessionsShareOneTransaction)
{
    const auto count = [this](const char* table) { return StoredRows(std::string("SELECT * FROM ") + table).size(); };

    ASSERT_TRUE(tessel::GroupSession::Begin());
    EXPECT_FALSE(CameraSession::Begin()) << "the transaction is already open on the connection";
    tessel::GroupInfo group;
    group.uiID = 1;
    tessel::GroupSession::Insert(group);
    CameraSession::Insert(Camera(1, 1));
    EXPECT_EQ(count("Grouping"), 0u);
    EXPECT_EQ(count("Camera"), 0u);

    EXPECT_TRUE(CameraSession::Commit());

    EXPECT_EQ(count("Grouping"), 1u);
    EXPECT_EQ(count("Camera"), 1u);
    EXPECT_FALSE(tessel::GroupSession::Commit()) << "nothing is left to commit";
}

// Not a CEntityTableTest: here the "Entity" file cannot be opened at all.
class CameraSessionWithoutDatabaseTest : public tessel::test::CAppFolderTest
{
};

TEST_F(CameraSessionWithoutDatabaseTest, OneOpenLineThenEveryOperationFailsCleanly)
{
    std::filesystem::create_directory(PathOf("Entity"));
    tessel::test::CLogCapture log;

    unsigned int maxId = 5;
    EXPECT_FALSE(CameraSession::QueryMaxID(maxId));
    const auto first = log.LinesAt("FATAL");
    ASSERT_EQ(first.size(), 2u) << "the open, then the query";
    EXPECT_EQ(first[0].message.rfind("data base error, error code: ", 0), 0u) << first[0].message;

    log.Clear();
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    tessel::GroupSession::Insert(tessel::GroupInfo());
    EXPECT_TRUE(cameras.empty());
    EXPECT_EQ(log.LinesAt("FATAL").size(), 2u);
    EXPECT_FALSE(CameraSession::Begin());
}
} // namespace
