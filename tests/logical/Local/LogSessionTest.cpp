#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"

#include "tests/logical/Local/LocalDBTest.h"

#include <Tamber/Encrypt.h>

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// The IDs and times of the rows of one page.
using Page = std::vector<std::pair<int, time_t>>;
template <class Log> Page PageOf(const std::vector<Log>& found)
{
    Page page;
    for (const Log& log : found)
    {
        page.emplace_back(log.ID, log.OccurTime);
    }
    return page;
}

class LogSessionTest : public test::CLocalDBTest
{
protected:
    static OperationLogStruct Operation(time_t occurTime, int userID)
    {
        return OperationLogStruct(99, OperationLogStruct::LogType(200), occurTime, "Gate", Device::ENCODE_DEVICE,
                                  "Group", "Camera 1", LocalLog::ElementType(0), 11, "operator", userID, 4, 5,
                                  "started");
    }
};

TEST_F(LogSessionTest, OperationLogGetsTheDatabaseIDAndReadsBackByPosition)
{
    OperationLogStruct log = Operation(BaseTime(), 5);
    log.DeviceName = std::string(80, 'd');
    log.DetailInfo = std::string(2000, 'x');
    OperationLogSession::Insert(log);
    OperationLogSession::Insert(Operation(BaseTime() + 1, 6));

    std::vector<OperationLogStruct> found;
    OperationLogSession::Query(found, BaseTime(), BaseTime() + 1, {5, 6}, 2000);
    ASSERT_EQ(found.size(), 2u);
    const OperationLogStruct& back = found[0];
    EXPECT_EQ(back.ID, 1); // the given 99 is not used
    EXPECT_EQ(found[1].ID, 2);
    EXPECT_EQ(back.Type, 200);
    EXPECT_EQ(back.OccurTime, BaseTime());
    EXPECT_EQ(back.DeviceName, std::string(64, 'd'));
    EXPECT_EQ(back.DeviceCategory, Device::ENCODE_DEVICE);
    EXPECT_EQ(back.GroupName, "Group");
    EXPECT_EQ(back.ElementName, "Camera 1");
    EXPECT_EQ(back.ElementType, 0);
    EXPECT_EQ(back.ElementID, 11);
    EXPECT_EQ(back.UserName, "operator");
    EXPECT_EQ(back.UserID, 5);
    EXPECT_EQ(back.VideoFileID, 4);
    EXPECT_EQ(back.PictureFileID, 5);
    EXPECT_EQ(back.DetailInfo, std::string(2000, 'x'));
    EXPECT_NE(Rows("SELECT UserName FROM OperationLog WHERE ID = 1")[0][0], "operator");
}

TEST_F(LogSessionTest, OperationLogUserFilterAndQueryAll)
{
    OperationLogSession::Insert(Operation(BaseTime(), 5));
    OperationLogSession::Insert(Operation(BaseTime() + 1, 6));
    OperationLogSession::Insert(Operation(BaseTime() + 2, 7));

    std::vector<OperationLogStruct> none;
    OperationLogSession::Query(none, BaseTime(), BaseTime() + 2, {}, 2000);
    EXPECT_TRUE(none.empty());

    std::vector<OperationLogStruct> all;
    OperationLogSession::QueryAll(all, BaseTime(), BaseTime() + 2, 2);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].UserID, 6);

    OperationLogSession::RemoveBefor(BaseTime() + 1);
    std::vector<OperationLogStruct> left;
    OperationLogSession::QueryAll(left, 0, BaseTime() + 10, 2000);
    EXPECT_EQ(left.size(), 2u);
}

TEST_F(LogSessionTest, SystemLogRoundTripAndFilters)
{
    SystemLogSession::Insert(SystemLogStruct(50, SystemLogStruct::UNLOCK, BaseTime(), "admin", 1));
    SystemLogSession::Insert(SystemLogStruct(51, SystemLogStruct::USER_LOGIN, BaseTime() + 1, "guest", 2));
    EXPECT_THAT(Rows("SELECT ID, LogType, OccurTime, UserID FROM SystemLog ORDER BY ID"),
                ElementsAre(ElementsAre("1", "3", "2024-03-01 10:00:00", "1"),
                            ElementsAre("2", "0", "2024-03-01 10:00:01", "2")));

    std::vector<SystemLogStruct> found;
    SystemLogSession::Query(found, BaseTime(), BaseTime(), {1, 2}, 2000);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Type, SystemLogStruct::UNLOCK);
    EXPECT_EQ(found[0].UserName, "admin");
    std::vector<SystemLogStruct> none;
    SystemLogSession::Query(none, 0, BaseTime() + 10, {}, 2000);
    EXPECT_TRUE(none.empty());

    SystemLogSession::RemoveBefor(BaseTime() + 1);
    EXPECT_EQ(Rows("SELECT ID FROM SystemLog").size(), 1u);
}

TEST_F(LogSessionTest, ThermometricLogKeepsItsIDAndMatchesPresetAddressAndRegions)
{
    ThermometricLogSession::Insert(ThermometricLogStruct(70, 1, 2, BaseTime(), "36.5", "10.0.0.8"));
    ThermometricLogSession::Insert(ThermometricLogStruct(71, 1, 3, BaseTime() + 1, "37.0", "10.0.0.8"));
    ThermometricLogSession::Insert(ThermometricLogStruct(72, 2, 2, BaseTime(), "20.0", "10.0.0.8"));
    ThermometricLogSession::Insert(ThermometricLogStruct(73, 1, 2, BaseTime(), "20.0", "10.0.0.9"));

    std::vector<unsigned int> regions = {2, 3};
    std::vector<ThermometricLogStruct> found;
    ThermometricLogSession::Query(found, BaseTime(), BaseTime() + 1, 1, regions, "10.0.0.8", 2000);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].ID, 70);
    EXPECT_EQ(found[0].Region, 2);
    EXPECT_EQ(found[0].Time, BaseTime());
    EXPECT_EQ(found[0].CurTemperature, "36.5");
    EXPECT_EQ(found[0].IPAdress, "10.0.0.8");
    EXPECT_EQ(found[1].ID, 71); // at the upper bound

    std::vector<unsigned int> noRegion;
    std::vector<ThermometricLogStruct> none;
    ThermometricLogSession::Query(none, BaseTime(), BaseTime() + 1, 1, noRegion, "10.0.0.8", 2000);
    EXPECT_TRUE(none.empty());

    ThermometricLogSession::RemoveBefor(BaseTime() + 1);
    EXPECT_THAT(Rows("SELECT ID FROM ThermometricLog"), ElementsAre(ElementsAre("71")));
}

TEST_F(LogSessionTest, OperatorNamesAreCutBeforeEncryptionAndAnUnencryptableNameWritesNoRow)
{
    const struct
    {
        const char* table;
        void (*insert)(const std::string& userName);
        std::string (*readBack)();
    } logs[] = {
        {"OperationLog",
         [](const std::string& userName)
         {
             OperationLogStruct log = Operation(BaseTime(), 5);
             log.UserName = userName;
             OperationLogSession::Insert(log);
         },
         []
         {
             std::vector<OperationLogStruct> found;
             OperationLogSession::QueryAll(found, BaseTime(), BaseTime(), 2000);
             return found.size() == 1 ? found[0].UserName : std::string("<rows: ") + std::to_string(found.size());
         }},
        {"SystemLog",
         [](const std::string& userName)
         { SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, BaseTime(), userName, 5)); },
         []
         {
             std::vector<SystemLogStruct> found;
             SystemLogSession::Query(found, BaseTime(), BaseTime(), {5}, 2000);
             return found.size() == 1 ? found[0].UserName : std::string("<rows: ") + std::to_string(found.size());
         }},
    };
    for (const auto& log : logs)
    {
        SCOPED_TRACE(log.table);
        log.insert(std::string(70, 'u'));
        EXPECT_EQ(log.readBack(), std::string(64, 'u'));

        const Tamber::Encrypt::AESParams previous = Tamber::Encrypt::SetAESParams({"short", "short"});
        log.insert("operator");
        Tamber::Encrypt::SetAESParams(previous);
        EXPECT_EQ(Rows(std::string("SELECT ID FROM ") + log.table).size(), 1u);
    }
}

TEST_F(LogSessionTest, PagingOnFromTheLastRowSkipsNoOperationOrSystemRowOfTheSameSecond)
{
    for (int n = 0; n < 5; ++n)
    {
        OperationLogSession::Insert(Operation(BaseTime(), 5));
        SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, BaseTime(), "op", 5));
    }
    OperationLogSession::Insert(Operation(BaseTime() + 1, 5));
    SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::UNLOCK, BaseTime() + 1, "op", 5));

    // One page of two rows after (from, lastID): the IDs and times found.
    const struct
    {
        const char* name;
        Page (*page)(long from, unsigned int lastID);
    } searches[] = {
        {"operation",
         [](long from, unsigned int lastID)
         {
             std::vector<OperationLogStruct> found;
             OperationLogSession::Query(found, from, BaseTime() + 5, {5}, 2, lastID);
             return PageOf(found);
         }},
        {"operation of every operator",
         [](long from, unsigned int lastID)
         {
             std::vector<OperationLogStruct> found;
             OperationLogSession::QueryAll(found, from, BaseTime() + 5, 2, lastID);
             return PageOf(found);
         }},
        {"system",
         [](long from, unsigned int lastID)
         {
             std::vector<SystemLogStruct> found;
             SystemLogSession::Query(found, from, BaseTime() + 5, {5}, 2, lastID);
             return PageOf(found);
         }},
    };
    for (const auto& search : searches)
    {
        SCOPED_TRACE(search.name);
        std::vector<int> seen;
        long from = BaseTime() - 5;
        unsigned int lastID = 0xFFFFFFFF;
        for (int round = 0; round < 10; ++round)
        {
            const Page page = search.page(from, lastID);
            if (page.empty())
            {
                break;
            }
            for (const auto& [id, time] : page)
            {
                seen.push_back(id);
            }
            from = static_cast<long>(page.back().second);
            lastID = static_cast<unsigned int>(page.back().first);
        }
        EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));
    }
}

TEST_F(LogSessionTest, ThermometricTextsAreCutTo64AndTheAddressIsMatchedInThatForm)
{
    const std::string address(70, '1');
    ThermometricLogSession::Insert(ThermometricLogStruct(1, 1, 2, BaseTime(), std::string(70, 't'), address));

    std::vector<unsigned int> regions = {2};
    std::vector<ThermometricLogStruct> found;
    ThermometricLogSession::Query(found, BaseTime(), BaseTime(), 1, regions, address, 2000);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].CurTemperature, std::string(64, 't'));
    EXPECT_EQ(found[0].IPAdress, std::string(64, '1'));
}
} // namespace
} // namespace tessel
