#include "tests/controller/DBOperation/TestDatabases.h"
#include "tests/support/AppFolderTest.h"

#include <Dovrel/DBConversionToDecodeDevice.h>
#include <Dovrel/DBConversionToEntity.h>
#include <Dovrel/NetSysDBParser.h>
#include <Dovrel/NetSysDBVersion.h>
#include <Dovrel/NetSysUpdate.h>
#include <Dovrel/NorvDeviceUpdate.h>
#include <Dovrel/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;
using Dovrel::CNetSysDBVersion;

TEST(NetSysDBVersionTest, PartsCompareInOrderAndUnreadablePartsCountAsZero)
{
    struct Case
    {
        const char* lower;
        const char* higher;
    };
    const Case ordered[] = {{"1.0.2.9", "1.0.3.0"},     {"1.0.3.0", "1.0.3.1"},    {"1.9.9.9", "2.0.0.0"},
                            {"0.65535.0.0", "1.0.0.0"}, {"", "0.0.0.1"},           {"1.0.3.x", "1.0.3.1"},
                            {"1.0.-3.0", "1.0.1.0"},    {"1.0.70000.0", "1.0.1.0"}};
    for (const Case& c : ordered)
    {
        SCOPED_TRACE(std::string(c.lower) + " < " + c.higher);
        EXPECT_LT(CNetSysDBVersion(c.lower), CNetSysDBVersion(c.higher));
        EXPECT_GT(CNetSysDBVersion(c.higher), CNetSysDBVersion(c.lower));
        EXPECT_FALSE(CNetSysDBVersion(c.higher) <= CNetSysDBVersion(c.lower));
    }
    EXPECT_EQ(CNetSysDBVersion("1.0.3"), CNetSysDBVersion("1.0.3.0"));
    EXPECT_EQ(CNetSysDBVersion("1.0.3.0.7"), CNetSysDBVersion("1.0.3.0"));
    EXPECT_EQ(CNetSysDBVersion("65535.2.3.4").ToString(), "65535.2.3.4");
    EXPECT_EQ(CNetSysDBVersion().ToString(), "0.0.0.0");
}

class DovrelTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DovrelSim::Reset();
    }
    void TearDown() override
    {
        DovrelSim::Reset();
        CAppFolderTest::TearDown();
    }
};

TEST_F(DovrelTest, AVersionIsReadFromTheVersionTable)
{
    MakeDatabase(PathOf("v"), "1.0.3.0", {});
    MakeDatabase(PathOf("none"), "", {});
    WriteFile("text", "no database");
    EXPECT_EQ(Dovrel::CNetSysDBParser::GetVersion(PathOf("v"), false, "").ToString(), "1.0.3.0");
    for (const char* name : {"none", "text", "missing"})
    {
        EXPECT_EQ(Dovrel::CNetSysDBParser::GetVersion(PathOf(name), false, "").ToString(), "0.0.0.0") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing"))) << "a read never creates the file";
}

// The shared tables and columns move, the target keeps its version and its other tables, the source is only
// read, and a path's URI characters are taken literally.
TEST_F(DovrelTest, AConversionCopiesTheSharedTablesAndColumnsOnly)
{
    const std::string source = PathOf("odd ?mode=rw#%20/NetSys.db");
    MakeDatabase(source, "1.0.3.0",
                 {"CREATE TABLE Cam(ID INTEGER PRIMARY KEY, Name TEXT, OldOnly TEXT)",
                  "INSERT INTO Cam VALUES(1, 'Hall', 'a')", "INSERT INTO Cam VALUES(2, 'Gate', 'b')",
                  "CREATE TABLE Gone(X)", "INSERT INTO Gone VALUES(1)"});
    MakeDatabase(PathOf("Entity"), "2.0.0.0",
                 {"CREATE TABLE Cam(ID INTEGER PRIMARY KEY, Name TEXT, NewOnly TEXT DEFAULT 'n')",
                  "INSERT INTO Cam VALUES(2, 'Old gate', 'kept?')", "CREATE TABLE Other(Y)"});

    Dovrel::CDBConversionToEntity conversion;
    ASSERT_TRUE(conversion.FromNetSysToEntity(source, PathOf("Entity"))) << conversion.GetLastErrorMsg();

    EXPECT_THAT(Column(PathOf("Entity"), "SELECT Name || '/' || NewOnly FROM Cam ORDER BY ID"),
                ElementsAre("Hall/n", "Gate/n"));
    EXPECT_THAT(Column(PathOf("Entity"), "SELECT Version FROM DBVersion"), ElementsAre("2.0.0.0"));
    EXPECT_THAT(Column(PathOf("Entity"), "SELECT name FROM sqlite_master WHERE name = 'Gone'"), IsEmpty());
    EXPECT_THAT(Column(source, "SELECT COUNT(*) FROM Cam"), ElementsAre("2"));
    EXPECT_EQ(Journal::Entries().back().name, "Dovrel::FromNetSysToEntity");
    EXPECT_EQ(Journal::Entries().back().args, source + ", " + PathOf("Entity"));
}

TEST_F(DovrelTest, ACallFailsHonestly)
{
    MakeDatabase(PathOf("NetSys.db"), "1.0.3.0", {"CREATE TABLE Cam(ID)", "INSERT INTO Cam VALUES(1)"});
    MakeDatabase(PathOf("DecodeDevice"), "2.0.0.0", {"CREATE TABLE Cam(ID)"});
    struct Case
    {
        const char* name;
        std::function<bool(std::string&)> call;
    };
    const Case cases[] = {
        {"missing output",
         [this](std::string& reason)
         {
             Dovrel::CDBConversionToEntity c;
             const bool done = c.FromNetSysToEntity(PathOf("NetSys.db"), PathOf("Entity"));
             reason = c.GetLastErrorMsg();
             return done;
         }},
        {"missing source",
         [this](std::string& reason)
         {
             Dovrel::CNetSysUpdate c;
             const bool done = c.ImportData(PathOf("absent.db"), PathOf("DecodeDevice"), 0);
             reason = c.GetLastErrorMsg();
             return done;
         }},
        {"refused by the control header",
         [this](std::string& reason)
         {
             DovrelSim::FailCall("FromNetSysToDecodeDevice", "refused");
             Dovrel::CDBConversionToDecodeDevice c;
             const bool done = c.FromNetSysToDecodeDevice(PathOf("NetSys.db"), PathOf("DecodeDevice"), true);
             reason = c.GetLastErrorMsg();
             return done;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(c.call(reason));
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("Entity")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("absent.db")));
    EXPECT_THAT(Column(PathOf("DecodeDevice"), "SELECT COUNT(*) FROM Cam"), ElementsAre("0"));
}

TEST_F(DovrelTest, TheDeviceUpdateHasNothingToDoUnlessTold)
{
    Dovrel::CNorvDeviceUpdate update;
    EXPECT_FALSE(update.CanUpdate());
    DovrelSim::SetCanUpdate(true);
    EXPECT_TRUE(update.CanUpdate());
    MakeDatabase(PathOf("Entity"), "", {"CREATE TABLE T(X)"});
    EXPECT_TRUE(update.UpdateEntityDB(PathOf("Entity")));
    EXPECT_FALSE(update.UpdateSystemDB(PathOf("System"))) << "no database there";
    DovrelSim::FailCall("UpdateEntityDB", "refused");
    EXPECT_FALSE(update.UpdateEntityDB(PathOf("Entity")));
}
} // namespace
} // namespace tessel::test
