/*
 * Tests how AlarmLogSession writes, cuts, finds, updates and deletes rows of the AlarmLog table in
 * the local database. Most tests insert variants of one sample log, then read them back through
 * the session or by plain SQL where the stored form matters. Times are set around BaseTime, and a
 * shift of one second shows on which side of a bound a row falls. The last test covers the indexes
 * of all the local tables.
 */
#include "logical/Local/AlarmLogSession.h"

#include "tests/logical/Local/LocalDBTest.h"

#include <Tamber/Encrypt.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

class AlarmLogSessionTest : public test::CLocalDBTest
{
protected:
    // Only ID, time and user vary. Rows made for the same time therefore share alarm 42 and pulse
    // 0xFFFFFFFF, which the update tests use as a common key.
    static AlarmLogStruct Log(unsigned int id, time_t occurTime, int userID = 5)
    {
        AlarmLogStruct log(id, Alarm::AlarmType(3), occurTime, "Gate", "guid-1", Device::STORAGE_SERVER, "Group",
                           "Camera 1", LocalLog::ElementType(0), 11, "operator", userID, "ch1,ch2", "hdd1", "remark",
                           "http://pic/1", 42, "ss-guid", 0xFFFFFFFF, "detail", 9);
        return log;
    }

    // Keeps the order of the result, so comparing IDs also checks the sorting.
    static std::vector<unsigned int> IDs(const std::vector<AlarmLogStruct>& logs)
    {
        std::vector<unsigned int> ids;
        for (const AlarmLogStruct& log : logs)
        {
            ids.push_back(log.ID);
        }
        return ids;
    }

    // The default user is the one Log writes, so rows are found unless a test asks for other
    // users. Both ends of the time range belong to it.
    static std::vector<AlarmLogStruct> Query(long from, long to, std::vector<unsigned int> users = {5},
                                             unsigned long limit = 2000)
    {
        std::vector<AlarmLogStruct> found;
        AlarmLogSession::Query(found, from, to, users, limit);
        return found;
    }
};

TEST_F(AlarmLogSessionTest, RowHoldsAll22ColumnsByPositionAndReadsBack)
{
    AlarmLogStruct log = Log(7, BaseTime());
    log.DetailInfo = "D\xC3\xA9tail"; // non-ASCII detail
    AlarmLogSession::Insert(log);

    // SELECT * returns the columns in table order, so a column that is moved, added or dropped
    // breaks the positions checked below.
    const auto rows = Rows("SELECT * FROM AlarmLog");
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string>& row = rows[0];
    ASSERT_EQ(row.size(), 22u);
    EXPECT_THAT(std::vector<std::string>(row.begin(), row.begin() + 10),
                ElementsAre("7", "3", "2024-03-01 10:00:00", "Gate", "-1", "2", "Group", "Camera 1", "0", "11"));
    EXPECT_NE(row[10], "operator"); // encrypted at rest
    std::string decrypted;
    // Decrypts with the AES parameters in force, the same ones Insert used a moment ago.
    ASSERT_TRUE(Tamber::Encrypt::AESBase64Decode(decrypted, row[10]));
    EXPECT_EQ(decrypted, "operator");
    EXPECT_THAT(std::vector<std::string>(row.begin() + 11, row.end()),
                ElementsAre("5", "ch1,ch2", "hdd1", "remark", "http://pic/1", "42", "9", "-1", "D\xC3\xA9tail",
                            "guid-1", "ss-guid"));

    const auto found = Query(BaseTime(), BaseTime());
    ASSERT_EQ(found.size(), 1u);
    const AlarmLogStruct& back = found[0];
    EXPECT_EQ(back.ID, 7u);
    EXPECT_EQ(back.LogType, 3);
    EXPECT_EQ(back.OccurTime, BaseTime());
    EXPECT_EQ(back.DeviceName, "Gate");
    EXPECT_EQ(back.DeviceGUID, "guid-1");
    EXPECT_EQ(back.DeviceCategory, Device::STORAGE_SERVER);
    EXPECT_EQ(back.GroupName, "Group");
    EXPECT_EQ(back.ElementName, "Camera 1");
    EXPECT_EQ(back.ElementType, 0);
    EXPECT_EQ(back.ElementID, 11);
    EXPECT_EQ(back.UserName, "operator");
    EXPECT_EQ(back.UserID, 5);
    EXPECT_EQ(back.RelatedChannelNames, "ch1,ch2");
    EXPECT_EQ(back.RelatedHDDNames, "hdd1");
    EXPECT_EQ(back.Comment, "remark");
    EXPECT_EQ(back.PictureUrl, "http://pic/1");
    EXPECT_EQ(back.AlarmID, 42u);
    EXPECT_EQ(back.StorageServerGUID, "ss-guid");
    EXPECT_EQ(back.StorageServerID, 9);
    // The pulse is stored as -1, seen as text in column 18, and comes back as the unsigned
    // 0xFFFFFFFF.
    EXPECT_EQ(back.PulseNo, 0xFFFFFFFFu);
    EXPECT_EQ(back.DetailInfo, "D\xC3\xA9tail");
}

TEST_F(AlarmLogSessionTest, TextsAreCutToTheirColumns)
{
    AlarmLogStruct log = Log(1, BaseTime());
    log.DeviceName = std::string(70, 'd');
    log.GroupName = std::string(70, 'g');
    log.ElementName = std::string(70, 'e');
    // The user name must be cut before it is encrypted: a cut through the stored text would leave
    // nothing that decrypts to 64 characters.
    log.UserName = std::string(70, 'u');
    log.Comment = std::string(300, 'c');
    log.PictureUrl = std::string(300, 'p');
    log.DetailInfo = std::string(600, 'x');
    log.DeviceGUID = std::string(70, 'G');
    log.StorageServerGUID = std::string(70, 'S');
    // The exception among these texts: all 1000 characters are kept.
    log.RelatedChannelNames = std::string(1000, 'r');
    AlarmLogSession::Insert(log);

    const auto found = Query(BaseTime(), BaseTime());
    ASSERT_EQ(found.size(), 1u);
    const AlarmLogStruct& back = found[0];
    // The entries refer to the strings in found, which has to live as long as this table.
    const struct
    {
        const std::string& value;
        std::size_t length;
    } cases[] = {{back.DeviceName, 64},        {back.GroupName, 64},
                 {back.ElementName, 64},       {back.UserName, 64},
                 {back.Comment, 256},          {back.PictureUrl, 256},
                 {back.DetailInfo, 512},       {back.DeviceGUID, 64},
                 {back.StorageServerGUID, 64}, {back.RelatedChannelNames, 1000}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value.size(), c.length);
    }
}

TEST_F(AlarmLogSessionTest, ACutNeverSplitsACharacter)
{
    const std::string han = "\xE4\xB8\xAD"; // three bytes
    std::string name;
    std::string remark;
    for (int i = 0; i < 22; ++i)
    {
        name += han; // 66 bytes: the 64-byte cut falls inside the 22nd character
    }
    for (int i = 0; i < 86; ++i)
    {
        remark += han; // 258 bytes against 256
    }
    AlarmLogStruct log = Log(1, BaseTime());
    log.DeviceName = "ab" + name; // the cut falls after the 21st character's second byte
    // 63 bytes of whole characters plus two letters make 65, so the cut at 64 falls between b and
    // c and drops just one letter.
    log.ElementName = name.substr(0, 63) + "bc";
    log.UserName = name;
    log.Comment = remark;
    AlarmLogSession::Insert(log);

    const auto found = Query(BaseTime(), BaseTime());
    ASSERT_EQ(found.size(), 1u);
    // A cut moves back to the last whole character. DeviceName has 2 letters and room for 62
    // bytes, which is 20 characters or 60 bytes. UserName keeps 21 characters, 63 bytes. Comment
    // keeps 85, since 85 times 3 is 255 and one more would need 258.
    const struct
    {
        const std::string& value;
        std::string expected;
    } cases[] = {{found[0].DeviceName, "ab" + name.substr(0, 60)},
                 {found[0].ElementName, name.substr(0, 63) + "b"},
                 {found[0].UserName, name.substr(0, 63)},
                 {found[0].Comment, remark.substr(0, 255)}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST_F(AlarmLogSessionTest, QueryBoundsAreInclusiveAndNeedListedUsers)
{
    AlarmLogSession::Insert(Log(1, BaseTime() - 1));
    AlarmLogSession::Insert(Log(2, BaseTime()));
    AlarmLogSession::Insert(Log(3, BaseTime() + 1));
    // Same second as row 2 but of user 6, so it shows up only when that user is listed.
    AlarmLogSession::Insert(Log(4, BaseTime(), 6));

    EXPECT_THAT(IDs(Query(BaseTime(), BaseTime())), ElementsAre(2u));
    EXPECT_THAT(IDs(Query(BaseTime() - 1, BaseTime(), {5, 6})), ElementsAre(1u, 2u, 4u));
    // An empty user list matches nobody; it does not mean all users.
    EXPECT_TRUE(Query(BaseTime() - 10, BaseTime() + 10, {}).empty());
    EXPECT_TRUE(Query(BaseTime() - 10, BaseTime() + 10, {5}, 0).empty());
    // The limit keeps the earliest rows: 1 and 2 of the three that match.
    EXPECT_THAT(IDs(Query(BaseTime() - 10, BaseTime() + 10, {5}, 2)), ElementsAre(1u, 2u));

    // Starts with one element to show that Query appends; callers that reuse a vector must clear
    // it themselves.
    std::vector<AlarmLogStruct> appended(1);
    AlarmLogSession::Query(appended, BaseTime(), BaseTime(), {5}, 10);
    EXPECT_EQ(appended.size(), 2u); // earlier contents stay
}

TEST_F(AlarmLogSessionTest, PagingOnFromTheLastRowSkipsNoRowOfTheSameSecond)
{
    for (unsigned int id = 1; id <= 5; ++id)
    {
        AlarmLogSession::Insert(Log(id, BaseTime()));
    }
    AlarmLogSession::Insert(Log(6, BaseTime() + 1));

    std::vector<unsigned int> seen;
    // No row has this starting second, so the first page leaves out nothing, whatever the last ID
    // is.
    long from = BaseTime() - 5;
    unsigned int lastID = 0xFFFFFFFF;
    // Four rounds are enough: rows 1 and 2, 3 and 4, 5 and 6, then an empty page. The cap ends the
    // loop if a page should ever repeat.
    for (int page = 0; page < 10; ++page)
    {
        std::vector<AlarmLogStruct> found;
        AlarmLogSession::Query(found, from, BaseTime() + 5, {5}, 2, lastID);
        if (found.empty())
        {
            break;
        }
        for (const AlarmLogStruct& log : found)
        {
            seen.push_back(log.ID);
        }
        // Time and ID must move on together. The time alone would return the rows of that second
        // again, and starting one second later would skip those that did not fit on the page.
        from = static_cast<long>(found.back().OccurTime);
        lastID = found.back().ID;
    }
    EXPECT_THAT(seen, ElementsAre(1u, 2u, 3u, 4u, 5u, 6u));
}

TEST_F(AlarmLogSessionTest, QueryExFiltersByTypeGuidAndContainedTexts)
{
    const struct
    {
        unsigned int id;
        int type;
        const char* guid;
        const char* device;
        const char* detail;
    } rows[] = {
        {1, 3, "g1", "Gate 1", "door forced"},
        {2, 3, "g2", "Gate 2", "motion"},
        {3, 3, "g1", "O'Brien's Lobby", "motion"},
        {4, 8, "g1", "Gate 3", "motion"},
    };
    for (const auto& r : rows)
    {
        AlarmLogStruct log = Log(r.id, BaseTime());
        log.LogType = Alarm::AlarmType(r.type);
        log.DeviceGUID = r.guid;
        log.DeviceName = r.device;
        log.DetailInfo = r.detail;
        AlarmLogSession::Insert(log);
    }
    const struct
    {
        const char* guid;
        const char* device;
        const char* detail;
        // All filters given must hold at once: g2 with Lobby finds nothing, as no row has both.
        // The quote in O'Brien reaches the query unharmed, and a percent sign acts as a wildcard,
        // so G%2 finds Gate 2.
        std::vector<unsigned int> expected;
    } cases[] = {
        {"", "", "", {1, 2, 3}}, {"", "Gate", "", {1, 2}}, {"", "G%2", "", {2}},        {"", "O'Brien", "", {3}},
        {"g1", "", "", {1, 3}},  {"", "", "forced", {1}},  {"", "Gate", "motion", {2}}, {"g2", "Lobby", "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.guid) + "|" + c.device + "|" + c.detail);
        std::vector<AlarmLogStruct> found;
        AlarmLogSession::QueryEx(found, BaseTime(), BaseTime(), {5}, 2000, Alarm::AlarmType(3), c.guid, c.device,
                                 c.detail);
        EXPECT_EQ(IDs(found), c.expected);
        if (!found.empty())
        {
            // QueryEx decrypts the user name as Query does.
            EXPECT_EQ(found[0].UserName, "operator");
        }
    }
}

TEST_F(AlarmLogSessionTest, RemoveBeforKeepsTheRowAtTheCut)
{
    AlarmLogSession::Insert(Log(1, BaseTime() - 1));
    AlarmLogSession::Insert(Log(2, BaseTime()));
    // Deletes rows strictly earlier than the given time.
    AlarmLogSession::RemoveBefor(BaseTime());
    EXPECT_THAT(IDs(Query(0, BaseTime() + 10)), ElementsAre(2u));
}

TEST_F(AlarmLogSessionTest, UpdatesReachTheRowByIDOrAllRowsOfTheKey)
{
    AlarmLogSession::Insert(Log(1, BaseTime()));
    AlarmLogSession::Insert(Log(2, BaseTime())); // same time, alarm 42 and pulse
    AlarmLogSession::Insert(Log(3, BaseTime() + 1));

    // With a real ID only row 2 changes, although row 1 has the same alarm, pulse and time. The
    // update stores all 300 characters, whereas Insert cuts this column to 256.
    AlarmLogSession::UpdateAlarmPicUrl(std::string(300, 'u'), 2, 42, 0xFFFFFFFF, BaseTime());
    // The ID 0xFFFFFFFF selects by alarm, pulse and time instead, which reaches rows 1 and 2 but
    // not row 3, one second later.
    AlarmLogSession::UpdateDetail("by key", 0xFFFFFFFF, 42, 0xFFFFFFFF, BaseTime());
    // Takes no ID at all, so it always works by the key; the text is cut to 256.
    AlarmLogSession::UpdateComment(std::string(300, 'c'), 42, 0xFFFFFFFF, BaseTime());
    // No row has this time, so nothing changes: rows 1 and 3 keep the 12 characters of the sample
    // URL.
    AlarmLogSession::UpdateAlarmPicUrl("no such time", 0xFFFFFFFF, 42, 0xFFFFFFFF, BaseTime() + 5);

    EXPECT_THAT(Rows("SELECT ID, length(PictureUrl), DetailInfo, length(Comment) FROM AlarmLog ORDER BY ID"),
                ElementsAre(ElementsAre("1", "12", "by key", "256"), ElementsAre("2", "300", "by key", "256"),
                            ElementsAre("3", "12", "detail", "6")));
}

TEST_F(AlarmLogSessionTest, MaxIDAndAFailedEncryptionAddsNoRow)
{
    // An empty table gives 0 and not an error.
    EXPECT_EQ(AlarmLogSession::QueryMaxAlarmID(), 0u);
    AlarmLogSession::Insert(Log(41, BaseTime()));
    // The result is the highest row ID, 41, and not the AlarmID column, which holds 42 in this
    // row.
    EXPECT_EQ(AlarmLogSession::QueryMaxAlarmID(), 41u);

    // Key and vector of the wrong length make the encryption fail. The call returns the former
    // parameters, which are needed to restore them.
    const Tamber::Encrypt::AESParams previous = Tamber::Encrypt::SetAESParams({"short", "short"});
    AlarmLogSession::Insert(Log(50, BaseTime()));
    // Restored before any check, so that the bad parameters do not stay in force for later code.
    Tamber::Encrypt::SetAESParams(previous);
    EXPECT_EQ(AlarmLogSession::QueryMaxAlarmID(), 41u);
}

TEST_F(AlarmLogSessionTest, EveryLocalSearchHasItsIndex)
{
    EXPECT_THAT(
        Rows("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"),
        ElementsAre(ElementsAre("AlarmLogAlarmPulse", "AlarmLog"), ElementsAre("AlarmLogOccurTime", "AlarmLog"),
                    ElementsAre("OperationLogOccurTime", "OperationLog"),
                    ElementsAre("PictureFileCameraTime", "PictureFile"), ElementsAre("SystemLogOccurTime", "SystemLog"),
                    ElementsAre("ThermometricLogReading", "ThermometricLog"),
                    ElementsAre("VideoFileCameraTime", "VideoFile"), ElementsAre("VideoFilePath", "VideoFile")));
}
} // namespace
} // namespace tessel
