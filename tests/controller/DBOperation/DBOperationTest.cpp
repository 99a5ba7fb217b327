/*
 * Runs the start-up database check, the restore of the default databases and the update of one
 * database from another on files in the test's own application folder. The check goes through
 * CDBCheckImpl, mostly wrapped in Vistrel::CDBCheckOperation, and its outcome is read back from
 * the return value, the error text, the files on disk and the journal of calls. The connections
 * are process-wide singletons that a check opens and leaves open, so files must be prepared, and a
 * reset done, before the check runs. Two parameterised suites vary the reset flag and the files
 * found in the folder and share the helpers of StartUpCheckTest.
 */
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBUtil.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"

#include "tests/controller/DBOperation/TestDatabases.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <Dovrel/SimDBUpdate.h>
#include <Journal/Journal.h>
#include <Quarro/SQLite3.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DBCheckOperation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSettings>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace
{
using tessel::DBSchema::Database;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class DBOperationTest : public tessel::test::CAppFolderTest
{
protected:
    // Returns the first column of the last row the query gives. A failed query is recorded as a
    // test failure, but the helper still returns.
    static int Count(tessel::CBaseDBConn& conn, const std::string& sql)
    {
        // Stays -1 when no row arrives, so a query without a result cannot pass for a count of
        // zero.
        int count = -1;
        EXPECT_TRUE(
            conn.ForEachRow(sql, {}, [&count](const Quarro::CSQLite3Recordset& row) { count = row.GetInt(0); }));
        return count;
    }
    static int TableCount(tessel::CBaseDBConn& conn)
    {
        // sqlite_master lists indexes and views too, hence the filter on the type. A table that
        // SQLite adds by itself, such as sqlite_sequence, would be counted as well and would upset
        // the comparison with the schema.
        return Count(conn, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
};

TEST_F(DBOperationTest, CheckOnAFreshFolderCreatesTheThreeDatabasesAndTheTemplates)
{
    // The journal is compared as a whole at the end of this test, so nothing from before may be
    // left in it.
    Journal::Clear();
    // The pointer is kept beside the operation because the error text is read from the
    // implementation and not from the operation. It is used only while the operation is in scope.
    auto* impl = new tessel::CDBCheckImpl;
    Vistrel::CDBCheckOperation operation(impl);
    ASSERT_EQ(operation.Exec(), 0) << impl->GetLastErrorMsg().toStdString();
    EXPECT_TRUE(impl->GetLastErrorMsg().isEmpty());

    struct Case
    {
        tessel::CBaseDBConn* conn;
        Database database;
    };
    const Case cases[] = {{Tamber::CSingleton<tessel::CEntityDBConn>::Instance(), Database::Entity},
                          {Tamber::CSingleton<tessel::CSystemDBConn>::Instance(), Database::System},
                          {Tamber::CSingleton<tessel::CLocalDBConn>::Instance(), Database::Local}};
    for (const Case& c : cases)
    {
        // The expected number comes from the schema itself, so a table added there needs no change
        // here. Fresh files hold the schema's tables and no others.
        EXPECT_EQ(TableCount(*c.conn), static_cast<int>(tessel::DBSchema::Tables(c.database).size()));
    }
    EXPECT_TRUE(Exists("Entity") && Exists("System") && Exists("Local"));
    // Plan types 1 to 21, eleven templates each.
    auto& system = *Tamber::CSingleton<tessel::CSystemDBConn>::Instance();
    // 231 rows in all. The same number after the second check shows that templates are not
    // inserted twice.
    EXPECT_EQ(Count(system, "SELECT COUNT(*) FROM PlanTemplate"), 21 * 11);

    // A second start finds everything in place and adds nothing.
    tessel::CDBCheckImpl again;
    // Called on the implementation directly, without the operation around it. That is why the
    // journal below ends with three checks and no second Exec entry.
    EXPECT_TRUE(again.CheckDBExisted());
    EXPECT_EQ(Count(system, "SELECT COUNT(*) FROM PlanTemplate"), 21 * 11);
    const std::string check = "CDBCheckImplHelper::CheckSingleDBExisted";
    // The operation's own entry stands after its three checks, so the order of this list matters
    // as much as its content.
    EXPECT_EQ(Journal::Names(),
              (std::vector<std::string>{check, check, check, "CDBCheckOperation::Exec", check, check, check}));
}

TEST_F(DBOperationTest, CheckRefusesADatabaseThatCannotBeOpened)
{
    // A folder stands where SQLite expects a file, so opening fails although the path exists.
    std::filesystem::create_directory(PathOf("System"));
    tessel::test::CLogCapture log;
    auto* impl = new tessel::CDBCheckImpl;
    Vistrel::CDBCheckOperation operation(impl);
    EXPECT_NE(operation.Exec(), 0);
    // The fixed text, then what SQLite says of the file, with its path.
    EXPECT_THAT(impl->GetLastErrorMsg().toStdString(), StartsWith("Failed to open database System. "));
    EXPECT_THAT(impl->GetLastErrorMsg().toStdString(), HasSubstr(PathOf("System")));
    // Entity came first and is ready; nothing after the failure ran.
    EXPECT_EQ(TableCount(*Tamber::CSingleton<tessel::CEntityDBConn>::Instance()),
              static_cast<int>(tessel::DBSchema::Tables(Database::Entity).size()));
    // Local is checked after System, so its absence shows that the check stopped there.
    EXPECT_FALSE(Exists("Local"));
    // Other error lines may be logged as well; one line that contains the fixed text is enough.
    bool reasonLogged = false;
    for (const auto& line : log.LinesAt("ERROR"))
    {
        reasonLogged = reasonLogged || line.message.find("Failed to open database System.") != std::string::npos;
    }
    EXPECT_TRUE(reasonLogged);
}

TEST_F(DBOperationTest, CheckRefusesAFileThatIsNoDatabase)
{
    // The content must not be empty: SQLite takes a file of zero bytes for a new, empty database.
    // 4096 bytes of 'x' lack the SQLite header, which is noticed when the file is first read.
    WriteFile("Entity", std::string(4096, 'x'));
    tessel::CDBCheckImpl impl;
    EXPECT_FALSE(impl.CheckDBExisted());
    EXPECT_THAT(impl.GetLastErrorMsg().toStdString(), StartsWith("Failed to open database Entity. "));
    EXPECT_THAT(impl.GetLastErrorMsg().toStdString(), HasSubstr("file is not a database: " + PathOf("Entity")));
    EXPECT_FALSE(Exists("System"));
}

// A file that is already missing costs a warning but is no failure: the call still returns true
// and leaves the caller's message alone.
TEST_F(DBOperationTest, RevertDefaultDBRemovesEntityAndSystemAndKeepsLocal)
{
    struct Case
    {
        bool entity;
        bool system;
        std::vector<std::string> warned; // the files named by warning lines, in order
    };
    const Case cases[] = {
        {true, true, {}},
        {false, true, {"Entity"}},
        {false, false, {"Entity", "System"}},
    };
    for (const Case& c : cases)
    {
        // Labels a failure with the two flags, for example "01" for Entity missing and System
        // present.
        SCOPED_TRACE(std::to_string(c.entity) + std::to_string(c.system));
        // The round before leaves neither Entity nor System behind, so only the files this case
        // asks for exist now.
        if (c.entity)
        {
            // Plain text will do, since this test looks only at whether the files are removed or
            // kept.
            WriteFile("Entity", "e");
        }
        if (c.system)
        {
            WriteFile("System", "s");
        }
        WriteFile("Local", "logs");
        // A capture for each round, so that the warnings of one case are not counted in the next.
        tessel::test::CLogCapture log;
        // A marker text: an empty string could not tell "not written" from "written as empty".
        QString message = "untouched";
        EXPECT_TRUE(tessel::CDBUtil::RevertDefaultDB(message));
        EXPECT_EQ(message, "untouched");
        EXPECT_FALSE(Exists("Entity"));
        EXPECT_FALSE(Exists("System"));
        EXPECT_EQ(ReadFile("Local"), "logs");
        std::vector<std::string> warned;
        for (const auto& line : log.LinesAt("WARN"))
        {
            warned.push_back(line.message);
        }
        std::vector<std::string> expected;
        for (const auto& name : c.warned)
        {
            expected.push_back("RevertDefaultDB, Failed to remove file error, file: " + PathOf(name));
        }
        EXPECT_EQ(warned, expected);
    }
}
} // namespace

namespace tessel::test
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
// The name under which the journal records the check of one database.
const char kCheck[] = "CDBCheckImplHelper::CheckSingleDBExisted";

// The databases the check asked for, in order.
std::vector<std::string> Checked()
{
    std::vector<std::string> names;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == kCheck)
        {
            // The database name is the first argument, so the text is cut at the first separator.
            // With a single argument find gives npos and substr returns the whole text.
            names.push_back(entry.args.substr(0, entry.args.find(", ")));
        }
    }
    return names;
}

std::vector<std::string> Tables(const std::string& path)
{
    // Sorted by name, because SQLite promises no order of rows without ORDER BY.
    return Column(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
}

// What the start-up does with the reset flag before the check.
void ResetIfRequested()
{
    // The result and the text of RevertDefaultDB are dropped here. FinishRestoreDefault gets no
    // argument either, yet the request has to survive when Entity could not be removed; the cases
    // below hold it to that.
    if (CDBUtil::IsRestoreDefaultRequested())
    {
        QString message;
        CDBUtil::RevertDefaultDB(message);
        CDBUtil::FinishRestoreDefault();
    }
}
} // namespace

// Each case runs in a process of its own: the check opens the databases for the rest of the process.
class StartUpCheckTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        // The base comes first because PathOf needs the application folder. The settings path must
        // then be set before the first QSettings object is made, since QSettings::setPath does not
        // affect objects that already exist.
        CAppFolderTest::SetUp();
        // The platform settings store of this test lies in its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(PathOf("settings")));
    }

    // Tells whether the key is stored, not what it holds: a stored false counts as present.
    static bool Flag() { return QSettings("TesselKelva", "").contains("RestoreDefaultPara"); }
    // The temporary QSettings object ends with the statement, and its destructor writes the value
    // out.
    static void SetFlag(const QVariant& value) { QSettings("TesselKelva", "").setValue("RestoreDefaultPara", value); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    int RunCheck(QString& error)
    {
        auto* impl = new CDBCheckImpl;
        Vistrel::CDBCheckOperation operation(impl);
        const int result = operation.Exec();
        // The text is copied out while the operation, and with it the implementation, is still in
        // use. It is taken after a passing check too.
        error = impl->GetLastErrorMsg();
        return result;
    }
};

// One start of the program: the flag and files it finds, and what must be left afterwards. The
// entity and entityIsFolder fields exclude each other, as a file and a folder cannot share a name.
struct ResetCase
{
    const char* name;
    QVariant flag;       // invalid: not set
    bool entity;         // "Entity" present before the start
    bool entityIsFolder; // "Entity" a folder that cannot be removed as a file
    bool flagAfter;      // the request is still there after the start
    bool warnedEntity;   // the warning line names "Entity"
    bool checkPasses;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResetCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ResetCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResetFlagTest : public StartUpCheckTest, public ::testing::WithParamInterface<ResetCase>
{
};

TEST_P(ResetFlagTest, ResetsOnceAndKeepsARequestThatWasNotDone)
{
    const ResetCase& c = GetParam();
    // An invalid variant leaves the key out of the settings, which is a different case from a
    // stored false.
    if (c.flag.isValid())
    {
        SetFlag(c.flag);
    }
    if (c.entity)
    {
        // The table Old marks a database that existed before the start. Finding it afterwards
        // means the file was kept; not finding it means the file was made anew.
        MakeDatabase(PathOf("Entity"), "", {"CREATE TABLE Old(X)"});
    }
    if (c.entityIsFolder)
    {
        // The file inside matters: an empty folder can be removed by calls such as
        // std::filesystem::remove, a filled one cannot.
        WriteFile("Entity/inside", "x");
    }
    MakeDatabase(PathOf("System"), "", {"CREATE TABLE Old(X)"});
    // The row has to outlive each case, including those with a reset.
    MakeDatabase(PathOf("Local"), "", {"CREATE TABLE Keep(X)", "INSERT INTO Keep VALUES('log line')"});
    CLogCapture log;

    // Must run before the check, which creates missing databases and keeps them open for the rest
    // of the process.
    ResetIfRequested();
    QString error;
    const int result = RunCheck(error);

    EXPECT_EQ(result == 0, c.checkPasses) << error.toStdString();
    EXPECT_EQ(Flag(), c.flagAfter);
    std::vector<std::string> warned;
    for (const LogLine& line : log.LinesAt("WARN"))
    {
        // Keeps only the warnings of the reset, as the check may log others. Searching backwards
        // from position 0 is a test for a prefix.
        if (line.message.rfind("RevertDefaultDB, Failed", 0) == 0)
        {
            warned.push_back(line.message);
        }
    }
    EXPECT_EQ(warned, c.warnedEntity ? std::vector<std::string>{"RevertDefaultDB, Failed to remove file error, file: " +
                                                                PathOf("Entity")}
                                     : std::vector<std::string>{});
    EXPECT_THAT(Column(PathOf("Local"), "SELECT X FROM Keep"), ElementsAre("log line"));
    // An invalid variant and false give false; 1, true and the text "true" give true.
    const bool reset = c.flag.toBool();
    if (c.checkPasses)
    {
        // A reset database comes back with the client's tables only.
        const std::vector<std::string> entity = Tables(PathOf("Entity"));
        EXPECT_EQ(std::find(entity.begin(), entity.end(), "Old") != entity.end(), c.entity && !reset);
        // Old adds one table to the schema's own where Entity existed and was not reset. "NotSet"
        // thus expects the schema's count plus one, while "Set" and "SetWithEntityMissing" expect
        // the plain count.
        EXPECT_EQ(entity.size(), DBSchema::Tables(DBSchema::Database::Entity).size() + (c.entity && !reset ? 1 : 0));
        const std::vector<std::string> system = Tables(PathOf("System"));
        // System had the table Old in each case, so the reset alone decides here.
        EXPECT_EQ(std::find(system.begin(), system.end(), "Old") != system.end(), !reset);
    }
    else
    {
        EXPECT_THAT(error.toStdString(), StartsWith("Failed to open database Entity. "));
        EXPECT_FALSE(Exists("System")) << "System was removed and the check stopped before it";
    }
}

// The two awkward cases differ in what becomes of the request. With Entity missing there is a
// warning, but the aim is reached and the flag goes; with a folder in its place the flag stays.
// The lambda turns the names into test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetFlagTest,
    ::testing::Values(ResetCase{"NotSet", QVariant(), true, false, false, false, true},
                      ResetCase{"SetToFalse", QVariant(false), true, false, true, false, true},
                      ResetCase{"Set", QVariant(1), true, false, false, false, true},
                      ResetCase{"SetAsText", QVariant("true"), true, false, false, false, true},
                      ResetCase{"SetWithEntityMissing", QVariant(true), false, false, false, true, true},
                      ResetCase{"SetWithEntityNotRemovable", QVariant(true), false, true, true, true, false}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

struct OrderCase
{
    const char* name;
    // Appends file names straight to the folder, which therefore has to end with a separator.
    std::function<void(const std::string& folder)> prepare;
    std::vector<std::string> checked;
    std::string error; // empty: the check passes; "<path>" stands for the NetSys benchmark's path
    // Judged by the journal: a conversion shows as at least one call of
    // CResourceSysParser::GetVersion.
    bool resourceSysConverted;
};

// Needed here more than for ResetCase, as a std::function has no readable form to print.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckOrderTest : public StartUpCheckTest, public ::testing::WithParamInterface<OrderCase>
{
};

// NetSys conversion, "Entity", "System", "Local", ResourceSys conversion; the first failure ends the check.
TEST_P(CheckOrderTest, TheFirstFailureEndsTheCheck)
{
    const OrderCase& c = GetParam();
    // The files have to be in place before RunCheck, which looks at the folder once.
    c.prepare(AppFolder());
    QString error;
    const int result = RunCheck(error);

    EXPECT_EQ(result == 0, c.error.empty());
    std::string expected = c.error;
    // The cases are listed before any fixture and its folder exist, so the real path can be put in
    // only here. The 6 is the length of "<path>".
    const std::size_t path = expected.find("<path>");
    if (path != std::string::npos)
    {
        expected.replace(path, 6, PathOf("maintain/NetSys.db.benchmark"));
    }
    // A database that cannot be opened: the fixed text comes first, SQLite's reason after it.
    if (expected.rfind("Failed to open database", 0) == 0)
    {
        // The added blank makes sure that a reason follows the fixed text.
        EXPECT_THAT(error.toStdString(), StartsWith(expected + " "));
    }
    else
    {
        EXPECT_EQ(error.toStdString(), expected);
    }
    // An empty list, as in "NetSysWithoutBenchmark", means that the check ended before the first
    // database. The journal is not cleared in this test, so it counts on starting with an empty
    // one.
    EXPECT_EQ(Checked(), c.checked);
    std::vector<std::string> names = Journal::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Dovrel::CResourceSysParser::GetVersion") > 0,
              c.resourceSysConverted);
    // The operation records itself last on failure as well as on success.
    EXPECT_EQ(names.back(), "CDBCheckOperation::Exec");
}

// Leaves a ResourceSys database to be converted. Without the benchmark files the conversion has
// nothing to copy from and fails.
void ResourceSysWaiting(const std::string& folder, bool withBenchmark)
{
    MakeDatabase(folder + "ResourceSys.db", "1.0.3.0", {});
    if (withBenchmark)
    {
        MakeDatabase(folder + "maintain/ResourceSys.db.benchmark", "1.0.3.0", {});
        MakeDatabase(folder + "maintain/DecodeDevice.benchmark", "2.0.0.0", {});
        MakeDatabase(folder + "maintain/TVWall.benchmark", "2.0.0.0", {});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOrderTest,
    ::testing::Values(OrderCase{"Fresh", [](const std::string&) {}, {"Entity", "System", "Local"}, "", false},
                      OrderCase{"ResourceSysConvertedLast",
                                [](const std::string& t) { ResourceSysWaiting(t, true); },
                                {"Entity", "System", "Local"},
                                "",
                                true},
                      OrderCase{
                          "NetSysWithoutBenchmark",
                          [](const std::string& t) { MakeDatabase(t + "NetSys.db", "1.0.3.0", {}); },
                          {},
                          "Failed to copy benchmark database, benchmark database is not existed. File path: <path>",
                          false},
                      OrderCase{"SystemFails",
                                [](const std::string& t)
                                {
                                    // The folder blocks System, as in the test further up.
                                    std::filesystem::create_directory(t + "System");
                                    // Everything for the conversion is ready, so the false in the
                                    // last field proves that the failure at System kept it from
                                    // running.
                                    ResourceSysWaiting(t, true);
                                },
                                {"Entity", "System"},
                                "Failed to open database System.",
                                false},
                      OrderCase{"ResourceSysWithoutBenchmark",
                                [](const std::string& t) { ResourceSysWaiting(t, false); },
                                {"Entity", "System", "Local"},
                                "Failed to copy benchmark database, benchmark database is not existed.",
                                false}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });
} // namespace tessel::test

namespace tessel::test
{
// The controller's helper brings a database up to date through the check; the upgrade library's reason
// comes back as it is.
TEST_F(StartUpCheckTest, DBUpdateHandsBothTextsToTheUpgradeLibrary)
{
    // The same table in both files with different rows: the row read afterwards tells whose
    // content the target holds.
    MakeDatabase(PathOf("source"), "", {"CREATE TABLE T(X)", "INSERT INTO T VALUES('new')"});
    MakeDatabase(PathOf("target"), "", {"CREATE TABLE T(X)", "INSERT INTO T VALUES('old')"});
    const CDBCheckImpl impl;
    QString error = "untouched";
    EXPECT_TRUE(impl.DBUpdate(error, PathOf("source"), PathOf("target")));
    EXPECT_EQ(error, "untouched");
    EXPECT_THAT(Column(PathOf("target"), "SELECT X FROM T"), ElementsAre("new"));
    // Must be an assertion that ends the test, since back() on an empty list is undefined.
    ASSERT_FALSE(Journal::Entries().empty());
    // Source first, then target; swapped arguments would show here.
    EXPECT_EQ(Journal::Entries().back().args, PathOf("source") + ", " + PathOf("target"));

    DovrelSim::FailDBUpdate("the library's reason");
    // The simulated failure is global, so it is lifted on leaving the test, whatever the checks
    // say.
    const CScopeGuard reset([] { DovrelSim::ResetDBUpdate(); });
    EXPECT_FALSE(impl.DBUpdate(error, PathOf("source"), PathOf("target")));
    EXPECT_EQ(error, "the library's reason");
}
} // namespace tessel::test
