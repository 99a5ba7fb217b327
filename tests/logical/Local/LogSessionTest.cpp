#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"

#include "tests/logical/Local/LocalDBTest.h"

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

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
} // namespace
} // namespace tessel
