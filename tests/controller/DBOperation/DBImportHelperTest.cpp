// The import helpers of the controller and the upgrade library's database update, which the import relies on to
// write only their named target.

#include "controller/DBOperation/DBImportImpl.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <Dovrel/DBUpdate.h>
#include <Dovrel/SimDBUpdate.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Vistrel/BaseDBExportImpl.h>
#include <Vistrel/BaseDBImportImpl.h>
#include <Vistrel/DBCheckOperation.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/DBImportImplHelper.h>
#include <Vistrel/DBImportOperation.h>
#include <Vistrel/DirFileImportImplHelper.h>
#include <Vistrel/ProfileImportImplHelper.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAreArray;
using Names = std::vector<std::string>;

// Sets up sources under "in" below the application folder; whatever else appears there was written
// by the code under test, and Written lists it. The target path of the toolkit is pointed at this
// folder for the length of one test.
class DBImportHelperTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        // An SQLite file begins with these 15 characters and a zero byte. The zero is added as a
        // character because a string literal passed on its own would end there.
        WriteFile("in/data.db", std::string("SQLite format 3") + '\0' + "pages");
        WriteFile("in/profile.xml", "<Setup Version=\"2\"/>");
        WriteFile("in/broken.xml", "<Setup");
        WriteFile("in/pic.jpg", "jpg");
        // The link leads to a good database, so refusing it can be due only to its being a link.
        std::filesystem::create_symlink(PathOf("in/data.db"), PathOf("in/link.db"));
    }
    void TearDown() override
    {
        // The path is kept outside this object, so it is cleared before the folder it names is
        // taken down.
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    QString In(const std::string& name) const { return QString::fromStdString(PathOf("in/" + name)); }

    // Files below the application folder outside "in", relative and sorted.
    Names Written() const
    {
        Names files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(AppFolder()))
        {
            const std::string relative = std::filesystem::relative(entry.path(), AppFolder()).string();
            // Leaves out whatever begins with "in", so no target used here may start with these
            // letters. Folders are skipped too: an empty "maintain" left by a refused call does
            // not count as written.
            if (relative.rfind("in", 0) != 0 && !entry.is_directory())
            {
                files.push_back(relative);
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(DBImportHelperTest, EachHelperWritesOnlyItsNamedTarget)
{
    const Vistrel::CDBImportImplHelper databases;
    const Vistrel::CProfileImportImplHelper profiles;
    const Vistrel::CDirFileImportImplHelper folders;
    using Call = std::function<bool(QString&)>;
    struct Case
    {
        const char* name;
        Call call;
        Names written; // empty: refused, with a reason
    };
    // Databases, profiles and layouts are staged below "maintain", while a picture goes straight
    // into "map". "System" leaves no other file behind, unlike the names of the next test, which
    // are also noted in maintain/ImportedDatabases.
    const Case cases[] = {
        {"a database",
         [&](QString& e) { return databases.ImportSingleDB2x(e, In("data.db"), "System"); },
         {"maintain/System"}},
        {"a name with a separator",
         [&](QString& e) { return databases.ImportSingleDB2x(e, In("data.db"), "a/System"); },
         {}},
        {"a name of dots", [&](QString& e) { return databases.ImportSingleDB2x(e, In("data.db"), ".."); }, {}},
        {"no database", [&](QString& e) { return databases.ImportSingleDB2x(e, In("profile.xml"), "System"); }, {}},
        {"a link", [&](QString& e) { return databases.ImportSingleDB2x(e, In("link.db"), "System"); }, {}},
        {"a profile",
         [&](QString& e) { return profiles.ImportSingleProfile2x(e, In("profile.xml"), "DESetup.xml"); },
         {"maintain/DESetup.xml"}},
        {"a broken profile",
         [&](QString& e) { return profiles.ImportSingleProfile2x(e, In("broken.xml"), "Setup.xml"); },
         {}},
        {"another profile",
         [&](QString& e) { return profiles.ImportSingleProfile2x(e, In("profile.xml"), "Plugin.xml"); },
         {}},
        {"a layout",
         [&](QString& e) { return folders.ImportDirFile2x(e, In("profile.xml"), "WidgetLayout"); },
         {"maintain/WidgetLayout/profile.xml"}},
        {"a picture", [&](QString& e) { return folders.ImportDirFile2x(e, In("pic.jpg"), "map"); }, {"map/pic.jpg"}},
        {"another folder", [&](QString& e) { return folders.ImportDirFile2x(e, In("pic.jpg"), "../map"); }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both possible destinations are emptied, so the listing shows the work of one call.
        std::filesystem::remove_all(PathOf("maintain"));
        std::filesystem::remove_all(PathOf("map"));
        QString error;
        EXPECT_EQ(c.call(error), !c.written.empty());
        // A reason must be given exactly when the call is refused; a success leaves the text
        // empty.
        EXPECT_EQ(error.isEmpty(), !c.written.empty()) << error.toStdString();
        EXPECT_THAT(Written(), ElementsAreArray(c.written));
    }
}

// The next start's check operation moves the staged databases of other names into place before anything opens
// them; one that cannot be moved waits for the start after.
TEST_F(DBImportHelperTest, StagedDatabasesOfOtherNamesAreTakenOverAtTheNextCheck)
{
    const Vistrel::CDBImportImplHelper databases;
    QString error;
    for (const char* name : {"DoorDevice", "Blocked", "Gone"})
    {
        ASSERT_TRUE(databases.ImportSingleDB2x(error, In("data.db"), name)) << error.toStdString();
    }
    // "Gone" is now still in the list of names but has no staged file.
    std::filesystem::remove(PathOf("maintain/Gone"));
    // A folder that is not empty cannot be replaced by a file, so this move fails.
    WriteFile("Blocked/inside", "a folder where the database would go");

    // The same result is expected below, where the last database is moved, so the return value
    // does not tell whether the take-over worked; the files do.
    EXPECT_NE(Vistrel::CDBCheckOperation(nullptr).Exec(), 0);

    EXPECT_EQ(ReadFile("DoorDevice"), ReadFile("in/data.db"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/DoorDevice")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("Gone")));
    // The moved name and the one without a file are struck off, and the blocked one stays for
    // another try.
    EXPECT_EQ(ReadFile("maintain/ImportedDatabases"), "Blocked\n");

    std::filesystem::remove_all(PathOf("Blocked"));
    EXPECT_NE(Vistrel::CDBCheckOperation(nullptr).Exec(), 0);
    EXPECT_EQ(ReadFile("Blocked"), ReadFile("in/data.db"));
    // With no name left to wait for, the list itself is removed.
    EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/ImportedDatabases")));
}

// An implementation that records its runs and its deletion; the two below add the members of their own
// interface, so each overrides only what its base declares.
template <class Base> class CCountingImpl : public Base
{
public:
    // The counter and the flag are references to the test's variables, because the object is gone
    // by the time they are checked.
    CCountingImpl(int& runs, bool& deleted, bool result) : m_runs(runs), m_deleted(deleted), m_result(result) {}
    ~CCountingImpl() override { m_deleted = true; }
    QString GetLastErrorMsg() const override { return "the reason"; }

protected:
    bool Run()
    {
        ++m_runs;
        // Succeeds only if the operation passed the chosen path on before running, so a lost path
        // shows as a failed run.
        return m_result && m_path == "chosen.zip";
    }
    QString m_path;

private:
    int& m_runs;
    bool& m_deleted;
    bool m_result;
};

class CCountingExportImpl final : public CCountingImpl<Vistrel::CBaseDBExportImpl>
{
public:
    using CCountingImpl::CCountingImpl;
    void SetExportedFile(const QString& path) override { m_path = path; }
    bool Export() override { return Run(); }
};

class CCountingImportImpl final : public CCountingImpl<Vistrel::CBaseDBImportImpl>
{
public:
    using CCountingImpl::CCountingImpl;
    void SetImportedFile(const QString& path) override { m_path = path; }
    bool Import() override { return Run(); }
};

TEST_F(DBImportHelperTest, OperationsRunTheirImplementationOnceAndDeleteIt)
{
    for (const bool result : {true, false})
    {
        SCOPED_TRACE(result);
        int exports = 0;
        bool exportDeleted = false;
        // The pointer is handed over for good; a second owner would delete it twice.
        Vistrel::CDBExportOperation exporter(new CCountingExportImpl(exports, exportDeleted, result));
        exporter.SetExportedFile("chosen.zip");
        EXPECT_EQ(exporter.Exec(), result ? 0 : -1);
        // The operation is still alive here, so the deletion happened during Exec and not in its
        // destructor.
        EXPECT_TRUE(exportDeleted);
        // With its implementation gone the operation can only fail, and the count of 1 shows that
        // nothing ran again.
        EXPECT_EQ(exporter.Exec(), -1);
        EXPECT_EQ(exports, 1);

        int imports = 0;
        bool importDeleted = false;
        Vistrel::CDBImportOperation importer(new CCountingImportImpl(imports, importDeleted, result));
        importer.SetImportedFile("chosen.zip");
        EXPECT_EQ(importer.Exec(), result ? 0 : -1);
        EXPECT_TRUE(importDeleted);
        EXPECT_EQ(importer.Exec(), -1);
        EXPECT_EQ(imports, 1);
    }
}

TEST_F(DBImportHelperTest, TheStorageServerDatabaseIsStagedUnderItsOwnName)
{
    // An older staged copy must be overwritten, not kept or taken as an obstacle.
    WriteFile("maintain/StorageSvr.db", "earlier");
    CDBImportImpl impl;
    EXPECT_TRUE(impl.ImporteStorageSvrDB(In("data.db")));
    EXPECT_EQ(ReadFile("maintain/StorageSvr.db"), ReadFile("in/data.db"));
    EXPECT_FALSE(impl.ImporteStorageSvrDB(In("missing.db")));
    EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), "Failed to replace database, unable to copy database.");
}

TEST_F(DBImportHelperTest, TheDatabaseUpdateReplacesItsTargetOnlyWhenItSucceeds)
{
    // The planned failure is held outside the update object, so it is cleared even when a check
    // ends the test early.
    CScopeGuard reset([] { DovrelSim::ResetDBUpdate(); });
    WriteFile("target", "earlier");
    struct Case
    {
        const char* name;
        std::string source;
        const char* failure; // planned by the control header
        bool updated;
    };
    const Case cases[] = {
        {"no database", "in/profile.xml", nullptr, false},
        {"a planned failure", "in/data.db", "disk on fire", false},
        {"a database", "in/data.db", nullptr, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the plan of the case before; without it the last case would still fail with "disk
        // on fire".
        DovrelSim::ResetDBUpdate();
        if (c.failure != nullptr)
        {
            DovrelSim::FailDBUpdate(c.failure);
        }
        Dovrel::CDBUpdate update;
        EXPECT_EQ(update.ImportData(PathOf(c.source), PathOf("target")), c.updated);
        // The message is empty exactly when the update succeeded.
        EXPECT_EQ(update.GetLastErrorMsg().empty(), c.updated);
        if (c.failure != nullptr)
        {
            EXPECT_EQ(update.GetLastErrorMsg(), c.failure);
        }
        EXPECT_EQ(ReadFile("target"), c.updated ? ReadFile("in/data.db") : "earlier");
        // No partial copy may remain beside the target, whether the update worked or not.
        EXPECT_FALSE(std::filesystem::exists(PathOf("target.part")));
    }
}
} // namespace
} // namespace tessel::test
