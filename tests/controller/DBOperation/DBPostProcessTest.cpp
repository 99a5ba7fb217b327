/*
 * Tests the update of the databases after a version change, the clearing of its cache and the
 * import of a single own database. DovrelSim stands in for the upgrade library and decides whether
 * an update is possible and which call is refused; the journal tells which calls were made and on
 * which files. Its settings are global, so they are reset around each test and again for each case
 * of the table.
 */
#include "controller/DBOperation/DBPostProcess.h"
#include "controller/DBOperation/PluginDBOperationImpl.h"

#include "tests/controller/DBOperation/TestDatabases.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Dovrel/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <QString>

#include <filesystem>
#include <fstream>

namespace tessel::test
{
namespace
{
using Lines = std::vector<std::string>;

// The update calls after CanUpdate, without their namespace, and the databases they were given.
Lines Updates(const std::string& folder)
{
    // An entry "Dovrel::CNorvDeviceUpdate::UpdateEntityDB" with the path of Entity becomes
    // "UpdateEntityDB Entity". A call without arguments, such as ClearCache, gets no trailing
    // blank. The folder has to end with a separator, or the separator would stay in front of the
    // name.
    Lines calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        const std::string prefix = "Dovrel::CNorvDeviceUpdate::";
        if (entry.name.rfind(prefix, 0) == 0 && entry.name != prefix + "CanUpdate")
        {
            std::string args = entry.args;
            if (args.rfind(folder, 0) == 0)
            {
                args = args.substr(folder.size());
            }
            calls.push_back(entry.name.substr(prefix.size()) + (args.empty() ? "" : " " + args));
        }
    }
    return calls;
}
} // namespace

class DBPostProcessTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // Settings left by an earlier test in the same process must not decide what the library
        // does here.
        DovrelSim::Reset();
    }
    void TearDown() override
    {
        DovrelSim::Reset();
        CAppFolderTest::TearDown();
    }
};

TEST_F(DBPostProcessTest, UpdatesThePresentDatabasesInOrderAndStopsAtTheFirstFailure)
{
    struct Case
    {
        const char* name;
        bool canUpdate;
        Lines present;
        const char* failing; // a call the library refuses, or null
        bool result;
        Lines updates;
        Lines errors;
    };
    const Lines all = {"Entity", "Local", "System"};
    // The order is part of what is tested: Entity, Local, System, whereas the start-up check takes
    // System before Local.
    const Lines allUpdates = {"UpdateEntityDB Entity", "UpdateLocalDB Local", "UpdateSystemDB System"};
    // A refused call is still recorded, so the list of a failing case ends with the call that
    // failed, and the databases after it do not appear. A missing file is skipped without an
    // error.
    const Case cases[] = {
        {"nothing to update", false, all, nullptr, true, {}, {}},
        {"all present", true, all, nullptr, true, allUpdates, {}},
        {"none present", true, {}, nullptr, true, {}, {}},
        {"no Entity", true, {"Local", "System"}, nullptr, true, {"UpdateLocalDB Local", "UpdateSystemDB System"}, {}},
        {"Entity fails",
         true,
         all,
         "UpdateEntityDB",
         false,
         {"UpdateEntityDB Entity"},
         {"DBPostProcessV260 error, failed to UpdateEntityDB."}},
        {"Local fails",
         true,
         all,
         "UpdateLocalDB",
         false,
         {"UpdateEntityDB Entity", "UpdateLocalDB Local"},
         {"DBPostProcessV260 error, failed to ImportLocalDB."}},
        {"System fails",
         true,
         all,
         "UpdateSystemDB",
         false,
         allUpdates,
         {"DBPostProcessV260 error, failed to ImportSystemDB."}},
        {"a file that is no database",
         true,
         {"Local"},
         nullptr,
         false,
         {"UpdateEntityDB Entity"},
         {"DBPostProcessV260 error, failed to UpdateEntityDB."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const std::string& name : all)
        {
            // Clears what the case before left. Removing a file that does not exist is no error.
            std::filesystem::remove(PathOf(name));
        }
        for (const std::string& name : c.present)
        {
            MakeDatabase(PathOf(name), "", {"CREATE TABLE T(X)"});
        }
        if (std::string(c.name) == "a file that is no database")
        {
            // The bad file exists, so the update is attempted and recorded, and it fails without
            // any failure being set through DovrelSim.
            WriteFile("Entity", std::string(4096, 'x'));
        }
        // Has to come before the two settings below, which it would otherwise undo; it also lifts
        // the refusal set by the case before.
        DovrelSim::Reset();
        DovrelSim::SetCanUpdate(c.canUpdate);
        if (c.failing != nullptr)
        {
            DovrelSim::FailCall(c.failing, "refused");
        }
        // Cleared after the preparation, so that the journal holds the calls of DBPostProcessV260
        // alone.
        Journal::Clear();
        CLogCapture log;

        EXPECT_EQ(DBPostProcessV260(), c.result);

        EXPECT_EQ(Updates(AppFolder()), c.updates);
        Lines errors;
        for (const LogLine& line : log.LinesAt("ERROR"))
        {
            errors.push_back(line.message);
        }
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(DBPostProcessTest, TheCacheIsClearedOnlyWhenThereIsSomethingToUpdate)
{
    for (const bool canUpdate : {false, true})
    {
        SCOPED_TRACE(canUpdate);
        DovrelSim::SetCanUpdate(canUpdate);
        Journal::Clear();
        ClearDBProcessCache();
        // Updates leaves CanUpdate out, so an empty list means that the library was asked but
        // nothing was cleared.
        EXPECT_EQ(Updates(AppFolder()), canUpdate ? Lines{"ClearCache"} : Lines{});
    }
}

// An own database operation takes over only a file whose path ends with its name, and stages it for the
// next start.
TEST_F(DBPostProcessTest, AnOwnDatabaseOperationImportsOnlyItsOwnName)
{
    CPluginDBOperationImpl operation("DecodeDevice");
    // The old entry shows that GetDBNames replaces the content of the list and does not append to
    // it.
    Lines names = {"left over"};
    operation.GetDBNames(names);
    EXPECT_EQ(names, Lines{"DecodeDevice"});

    struct Case
    {
        const char* file;
        bool taken;
    };
    // Refused in turn for different letter case, for an added extension and for another name of
    // the same length.
    const Case cases[] = {{"in/decodedevice", false},
                          {"in/DecodeDevice.db", false},
                          {"in/EncodeDevice", false},
                          {"in/DecodeDevice", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // A file staged by an earlier case would make a refused import look like a success.
        std::filesystem::remove(PathOf("maintain/DecodeDevice"));
        MakeDatabase(PathOf(c.file), "", {"CREATE TABLE T(X)", "INSERT INTO T VALUES('imported')"});
        EXPECT_EQ(operation.ImportDB2x(QString::fromStdString(PathOf(c.file))), c.taken);
        // A refused file stages nothing, and Column then has no rows to give.
        EXPECT_EQ(Column(PathOf("maintain/DecodeDevice"), "SELECT X FROM T"), c.taken ? Lines{"imported"} : Lines{});
    }
}
} // namespace tessel::test
