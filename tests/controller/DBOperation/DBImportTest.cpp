#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "logical/Common/SystemDBConn.h"

#include "tests/controller/DBOperation/DBExchangeTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DBCheckOperation.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/DBImportOperation.h>

#include <Quarro/SQLite3Recordset.h>
#include <Quarro/SQLite3Value.h>

#include <gmock/gmock.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <signal.h>
#include <sys/resource.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

const std::string kEventDB = "EventDB" + std::string(18, 'e');     // 25 characters
const std::string kFaceTable = "FaceTable" + std::string(14, 'f'); // 23 characters
const char kNoValid[] = "Failed to import database, no valid databasees.";

// The helper calls of the journal as "<call>:<target>:<source's name>".
Names HelperCalls()
{
    Names calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        const std::size_t colons = entry.name.find("::");
        if (colons == std::string::npos || entry.name.find("ImportImplHelper::") == std::string::npos)
        {
            continue;
        }
        const std::size_t comma = entry.args.find(", ");
        const std::string target = entry.args.substr(0, comma);
        const std::string source = std::filesystem::path(entry.args.substr(comma + 2)).filename().string();
        calls.push_back(entry.name.substr(colons + 2) + ":" + target + ":" + source);
    }
    return calls;
}

class DBImportTest : public CDBExchangeTest
{
protected:
    // Runs the import through the controller's operation, as the system menu does.
    static int ImportThroughOperation(const std::string& path, const QString& password = QString())
    {
        auto* impl = new CDBImportImpl;
        impl->SetKeyPassword(password);
        Vistrel::CDBImportOperation operation(impl);
        operation.SetImportedFile(QString::fromStdString(path));
        return operation.Exec();
    }

    // Zips the files (relative path -> content; a content of "db:<table>" makes a database) from a folder of
    // their own into archive, with their paths as the entry names.
    void MakeArchive(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::filesystem::remove_all(PathOf("src"));
        QStringList names;
        for (const auto& file : files)
        {
            if (file.second.rfind("db:", 0) == 0)
            {
                WriteDatabase("src/" + file.first, file.second.substr(3));
            }
            else
            {
                WriteFile("src/" + file.first, file.second);
            }
            names << QString::fromStdString(file.first);
        }
        std::filesystem::create_directories(std::filesystem::path(archive).parent_path());
        // Names are taken as they are, pattern characters and a leading '-' included.
        ASSERT_EQ(Zip(PathOf("src"), QStringList{"-q", "-D", "-nw", QString::fromStdString(archive), "--"} + names), 0);
        std::filesystem::remove_all(PathOf("src"));
    }

    // Files below the application folder, relative, sorted; the plug-in file and the given folders left out.
    Names FilesBelowApp(const Names& skipped) const
    {
        Names files;
        for (auto it = std::filesystem::recursive_directory_iterator(AppFolder()); it != decltype(it)(); ++it)
        {
            const std::string relative = std::filesystem::relative(it->path(), AppFolder()).string();
            const std::string top = relative.substr(0, relative.find('/'));
            if (std::find(skipped.begin(), skipped.end(), top) != skipped.end())
            {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_directory())
            {
                files.push_back(relative);
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

// What the export writes, the import stages for the next start; after a restart the imported data is in use.
TEST_F(DBImportTest, AnExportedArchiveIsTakenOverAtTheNextStart)
{
    LoadPlugin({"DoorDevice"});
    WriteDatabase("System", "ExportedSystem");
    WriteDatabase("DoorDevice", "ExportedDoors");
    WriteDatabase(kEventDB, "ExportedEvents");
    WriteDatabase(kFaceTable, "ExportedFaces");
    WriteFile("Setup.xml", "<Setup Version=\"1\"/>");
    WriteFile("DESetup.xml", "<DESetup/>");
    WriteFile("WidgetLayout/CustomWidgetLayout.xml", "<Layout/>");
    WriteFile("map/a.jpg", "picture a");
    WriteFile("map/floor/b.jpg", "picture b");
    const std::string archive = Folder("out") + "/client.zip";
    {
        auto* impl = new CDBExportImpl;
        impl->SetKeyPassword("s3cret pass");
        Vistrel::CDBExportOperation exporter(impl);
        exporter.SetExportedFile(QString::fromStdString(archive));
        ASSERT_EQ(exporter.Exec(), 0);
    }
    // What changes after the export is what the import replaces.
    for (const std::string& name : {std::string("System"), kEventDB, kFaceTable})
    {
        WriteDatabase(name, "Changed");
    }
    std::filesystem::remove_all(PathOf("map"));

    // The sealed key file is opened before anything is taken over: without its password nothing is.
    for (const auto& [password, state] : {std::pair{"", CDBImportImpl::KeyFile::PasswordNeeded},
                                          std::pair{"s3cret pasS", CDBImportImpl::KeyFile::PasswordRefused}})
    {
        SCOPED_TRACE(password);
        Journal::Clear();
        CDBImportImpl refused;
        refused.SetImportedFile(QString::fromStdString(archive));
        refused.SetKeyPassword(QString::fromLatin1(password));
        EXPECT_FALSE(refused.Import());
        EXPECT_EQ(refused.GetKeyFile(), state);
        EXPECT_FALSE(refused.GetLastErrorMsg().isEmpty());
        EXPECT_THAT(HelperCalls(), IsEmpty());
        EXPECT_THAT(Listing(PathOf("out")), ElementsAre("client.zip")) << "the temporary folder is gone";
        EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/DESetup.xml")));
    }
    Journal::Clear();

    ASSERT_EQ(ImportThroughOperation(archive, "s3cret pass"), 0);

    EXPECT_THAT(HelperCalls(),
                ElementsAre("ImportDirFile2x:WidgetLayout:CustomWidgetLayout.xml",
                            "ImportSingleProfile2x:DESetup.xml:DESetup.xml", "ImportSingleDB2x:Entity:Entity",
                            "ImportSingleDB2x:" + kEventDB + ":" + kEventDB,
                            "ImportSingleDB2x:" + kFaceTable + ":" + kFaceTable,
                            "ImportSingleProfile2x:Setup.xml:Setup.xml", "ImportSingleDB2x:System:System",
                            "ImportDirFile2x:map:a.jpg", "ImportDirFile2x:map:b.jpg"));
    ASSERT_EQ(Operation().m_imported.size(), 1u);
    EXPECT_EQ(std::filesystem::path(Operation().m_imported.front()).filename().string(), "DoorDevice");
    EXPECT_THAT(Listing(PathOf("out")), ElementsAre("client.zip")) << "the temporary folder is gone";
    EXPECT_THAT(Tables(PathOf("maintain/System")), ElementsAre("ExportedSystem"));
    EXPECT_THAT(Tables(PathOf("maintain/" + kEventDB)), ElementsAre("ExportedEvents"));
    EXPECT_THAT(Tables(PathOf("maintain/" + kFaceTable)), ElementsAre("ExportedFaces"));
    EXPECT_EQ(ReadFile("maintain/Setup.xml"), "<Setup Version=\"1\"/>");
    EXPECT_EQ(ReadFile("maintain/DESetup.xml"), "<DESetup/>");
    EXPECT_EQ(ReadFile("maintain/WidgetLayout/CustomWidgetLayout.xml"), "<Layout/>");
    EXPECT_EQ(ReadFile("map/a.jpg"), "picture a");
    EXPECT_EQ(ReadFile("map/b.jpg"), "picture b");
    EXPECT_THAT(Tables(PathOf("System")), ElementsAre("Changed")) << "the running database stays";

    // The next start's database check takes the staged databases over before the logic layer opens them.
    ASSERT_EQ(Vistrel::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/System")));
    for (const auto& [name, table] : {std::pair{kEventDB, "ExportedEvents"}, std::pair{kFaceTable, "ExportedFaces"}})
    {
        EXPECT_THAT(Tables(PathOf(name)), ElementsAre(table)) << name;
        EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/" + name)));
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/ImportedDatabases")));
    int exported = -1;
    EXPECT_TRUE(Tamber::CSingleton<CSystemDBConn>::Instance()->ForEachRow(
        "SELECT COUNT(*) FROM sqlite_master WHERE name = 'ExportedSystem'", {},
        [&exported](const Quarro::CSQLite3Recordset& row) { exported = row.GetInt(0); }));
    EXPECT_EQ(exported, 1);
}

// Each archive entry goes where the dispatch table sends it, named by its own file name only.
TEST_F(DBImportTest, ArchiveEntriesAreDispatchedByTheirNames)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        bool imported;
        Names helperCalls;
        Names pluginImports; // file names given to the plug-in's operation
        Names staged;        // files below the application folder afterwards
    };
    const Case cases[] = {
        {"DESetup.xml is not Setup.xml",
         {{"x/DESetup.xml", "<DESetup/>"}},
         true,
         {"ImportSingleProfile2x:DESetup.xml:DESetup.xml"},
         {},
         {"maintain/DESetup.xml"}},
        {"a picture anywhere goes to the map",
         {{"x/deep/er/pic.jpg", "jpg"}},
         true,
         {"ImportDirFile2x:map:pic.jpg"},
         {},
         {"map/pic.jpg"}},
        {"NorvDevice at the top and one folder deep becomes Device",
         {{"NorvDevice", "db:Top"}, {"x/NorvDevice.db", "db:Deep"}},
         true,
         {},
         {"Device", "Device"},
         {}},
        {"only Local and a text file import nothing",
         {{"x/Local", "db:Local"}, {"x/notes.txt", "text"}},
         false,
         {},
         {},
         {}},
        {"a failed profile stops the import and what came before stays",
         {{"x/Entity", "db:Imported"}, {"x/Setup.xml", "<unclosed"}, {"x/System", "db:Never"}},
         false,
         {"ImportSingleDB2x:Entity:Entity", "ImportSingleProfile2x:Setup.xml:Setup.xml"},
         {},
         {"maintain/Entity"}},
        {"names are whole file names",
         {{"x/OldEntity", "db:A"},
          {"x/Systems", "db:B"},
          {"FaceTableX/" + std::string(22, 'a'), "db:C"},
          {"x/" + kEventDB + "x", "db:D"},
          {"x/DeviceX", "db:E"}},
         false,
         {},
         {},
         {}},
        {"a plug-in's database and the built-in ones",
         {{"x/Device", "db:Doors"}, {"x/EncodeDevice", "db:Encoders"}},
         true,
         {"ImportSingleDB2x:EncodeDevice:EncodeDevice"},
         {"Device"},
         {"maintain/EncodeDevice", "maintain/ImportedDatabases"}},
        {"names with pattern characters are taken literally",
         {{"x/[ab].jpg", "p1"}, {"x/a.jpg", "p2"}, {"-c?.jpg", "p3"}, {"x/d*.jpg", "p4"}},
         true,
         {"ImportDirFile2x:map:-c?.jpg", "ImportDirFile2x:map:[ab].jpg", "ImportDirFile2x:map:a.jpg",
          "ImportDirFile2x:map:d*.jpg"},
         {},
         {"map/-c?.jpg", "map/[ab].jpg", "map/a.jpg", "map/d*.jpg"}},
    };
    LoadPlugin({"Device"});
    const Names ignored = {"FakeManagerNorv.so", "Plugin.xml", "Entity", "out"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(PathOf("maintain"));
        std::filesystem::remove_all(PathOf("map"));
        std::filesystem::remove_all(PathOf("out"));
        Operation().m_imported.clear();
        const std::string archive = PathOf("out/in.zip");
        MakeArchive(archive, c.files);
        Journal::Clear();

        CDBImportImpl impl;
        impl.SetImportedFile(QString::fromStdString(archive));
        EXPECT_EQ(impl.Import(), c.imported);

        EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), c.imported ? "" : kNoValid);
        EXPECT_THAT(HelperCalls(), ElementsAreArray(c.helperCalls));
        Names pluginImports;
        for (const std::string& path : Operation().m_imported)
        {
            pluginImports.push_back(std::filesystem::path(path).filename().string());
        }
        EXPECT_THAT(pluginImports, ElementsAreArray(c.pluginImports));
        EXPECT_THAT(FilesBelowApp(ignored), ElementsAreArray(c.staged));
        EXPECT_THAT(Listing(PathOf("out")), ElementsAre("in.zip")) << "the temporary folder is gone";
    }
}

// The chosen file's suffix decides; earlier-version databases are converted into "maintain/".
TEST_F(DBImportTest, FilesAreDispatchedByTheirSuffix)
{
    LoadPlugin({"DoorDevice"});
    const std::string version = "CREATE TABLE DBVersion (Version TEXT); INSERT INTO DBVersion VALUES ('1.0.4.0');";
    const std::string grouping = "CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT);";
    WriteDatabaseOf("maintain/NetSys.db.benchmark", version + grouping);
    // Every output database has its benchmark: the three of the client, the host's five and the plug-in's.
    const Names outputs = {"Entity",       "System",        "Local",      "AlarmHost",          "DecodeDevice",
                           "EncodeDevice", "VideoIntercom", "DoorDevice", "VideoIntercomDevice"};
    for (const std::string& name : outputs)
    {
        WriteDatabaseOf("maintain/" + name + ".benchmark", grouping);
    }
    WriteDatabaseOf("old/NetSys.db", version + grouping + "INSERT INTO Grouping VALUES (7, 'Lobby');");
    WriteFile("old/Client.mdb", "access");
    WriteFile("old/notes.txt", "text");
    MakeArchive(PathOf("old/UPPER.ZIP"), {{"x/Entity", "db:Upper"}});
    ASSERT_EQ(Zip(PathOf("old"), {"-q", "legacy.zip", "NetSys.db"}), 0);
    struct Case
    {
        std::string path;
        bool imported;
        const char* error;
        std::string groupIn; // the group name in "maintain/Entity" afterwards
    };
    const Case cases[] = {
        {"", false, "", "<none>"},
        {PathOf("old/UPPER.ZIP"), false, kNoValid, "<none>"},
        {PathOf("old/notes.txt"), false, kNoValid, "<none>"},
        {PathOf("old/Missing.db"), false, kNoValid, "<none>"},
        {PathOf("old/Missing.mdb"), false, kNoValid, "<none>"},
        {PathOf("old/NetSys.db"), true, "", "Lobby"},
        {PathOf("old/Client.mdb"), true, "", "<none>"},
        {PathOf("old/legacy.zip"), true, "", "Lobby"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        for (const std::string& name : outputs)
        {
            std::filesystem::remove(PathOf("maintain/" + name));
        }
        Journal::Clear();
        CDBImportImpl impl;
        impl.SetImportedFile(QString::fromStdString(c.path));
        EXPECT_EQ(impl.Import(), c.imported);
        EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), c.error);
        EXPECT_EQ(std::filesystem::exists(PathOf("maintain/Entity")), c.imported);
        EXPECT_EQ(Query(PathOf("maintain/Entity"), "SELECT Name FROM Grouping WHERE ID = 7"), c.groupIn);
        EXPECT_THAT(HelperCalls(), IsEmpty());
    }
    EXPECT_TRUE(std::filesystem::exists(PathOf("old/NetSys.db"))) << "an import leaves the old file alone";
}

// Entries that would leave the extraction folder refuse the whole archive before anything is extracted.
TEST_F(DBImportTest, HostileArchivesPutNothingOutsideTheStagingFolder)
{
    const std::string outside = Folder("outside");
    std::filesystem::create_symlink(outside, PathOf("link-target"));
    struct Case
    {
        const char* name;
        // The entry as written, and the name it gets in the archive (same length).
        std::string written;
        std::string renamed;
        bool link;          // the written entry is a link to the outside folder
        std::string reason; // what the operator is told
    };
    const std::string leaves = "The archive was refused: its entry \"%1\" would be unpacked outside its folder.";
    const std::string link = "The archive was refused: its entry \"lnk\" is a link.";
    const auto leaving = [&leaves](const std::string& entry)
    { return QString::fromStdString(leaves).arg(QString::fromStdString(entry)).toStdString(); };
    const Case cases[] = {
        {"an entry with ..", "QQ/QQ/evil-dotdot", "../../evil-dotdot", false, leaving("../../evil-dotdot")},
        {"an absolute entry", "Q" + outside.substr(1) + "/evil-absolute", outside + "/evil-absolute", false,
         leaving(outside + "/evil-absolute")},
        {"a link", "lnk", "lnk", true, link},
        {"a file through a link", "LNK/Entity", "lnk/Entity", false, link},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(PathOf("src"));
        std::filesystem::remove_all(PathOf("out"));
        std::filesystem::remove_all(PathOf("maintain"));
        Folder("out");
        QStringList names{"x/Entity"};
        WriteDatabase("src/x/Entity", "Good");
        if (c.link)
        {
            std::filesystem::create_symlink(outside, PathOf("src/" + c.written));
        }
        else
        {
            WriteDatabase("src/" + c.written, "Evil");
        }
        names << QString::fromStdString(c.written);
        if (c.renamed == "lnk/Entity")
        {
            std::filesystem::create_symlink(outside, PathOf("src/lnk"));
            names << "lnk";
        }
        const std::string archive = PathOf("out/in.zip");
        ASSERT_EQ(Zip(PathOf("src"), QStringList{"-q", "-D", "-y", QString::fromStdString(archive)} + names), 0);
        QFile file(QString::fromStdString(archive));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.contains(QByteArray::fromStdString(c.written)));
        bytes.replace(QByteArray::fromStdString(c.written), QByteArray::fromStdString(c.renamed));
        file.seek(0);
        file.write(bytes);
        file.close();
        Journal::Clear();

        CDBImportImpl impl;
        impl.SetImportedFile(QString::fromStdString(archive));
        EXPECT_FALSE(impl.Import());

        EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), c.reason);
        EXPECT_THAT(Listing(outside), IsEmpty());
        EXPECT_THAT(Listing(PathOf("out")), ElementsAre("in.zip"));
        EXPECT_FALSE(std::filesystem::exists(PathOf("evil-dotdot")));
        EXPECT_FALSE(std::filesystem::exists(PathOf("maintain")));
        EXPECT_THAT(HelperCalls(), IsEmpty());
    }
}

TEST_F(DBImportTest, TemporaryPathsOfMoreThan260BytesAreRefused)
{
    struct Case
    {
        std::size_t tempLength;
        bool imported;
    };
    for (const Case& c : {Case{261, false}, Case{260, true}})
    {
        SCOPED_TRACE(c.tempLength);
        std::filesystem::remove_all(PathOf("len"));
        std::filesystem::remove_all(PathOf("maintain"));
        const std::string base = Folder("len");
        // The temporary folder is the archive's name with its number in the client's own folder.
        const std::string staging = PathOf("Temp/");
        for (int attempt = 0;; ++attempt)
        {
            ASSERT_LT(attempt, 5) << "the processor time kept changing its number of digits";
            const std::size_t digits = ClockDigits();
            ASSERT_LT(staging.size() + 5 + digits, c.tempLength);
            const std::string name = std::string(c.tempLength - staging.size() - 5 - digits, 'a') + ".zip";
            ASSERT_LE(name.size(), 255u) << "the test's folder leaves no room for a name of that length";
            const std::string archive = base + "/" + name;
            MakeArchive(archive, {{"x/System", "db:Imported"}});
            Tamber::Error::SetLastError(0, 0);
            CLogCapture log;
            CDBImportImpl impl;
            impl.SetImportedFile(QString::fromStdString(archive));
            const bool imported = impl.Import();
            if (ClockDigits() != digits)
            {
                // The next attempt's archive is one byte shorter or longer: this one must not stay beside it.
                std::filesystem::remove(archive);
                std::filesystem::remove_all(PathOf("maintain"));
                continue;
            }
            EXPECT_EQ(imported, c.imported);
            EXPECT_EQ(std::filesystem::exists(PathOf("maintain/System")), c.imported);
            EXPECT_THAT(Listing(std::filesystem::path(archive).parent_path().string()),
                        ElementsAre(std::filesystem::path(archive).filename().string()));
            if (!c.imported)
            {
                EXPECT_TRUE(impl.GetLastErrorMsg().isEmpty());
                EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 52}));
                const std::vector<LogLine> info = log.LinesAt("INFO");
                ASSERT_EQ(info.size(), 1u);
                EXPECT_EQ(info.front().message.rfind(
                              "The file path is too long. The file path is [" + staging + name + ".", 0),
                          0u)
                    << info.front().message;
            }
            break;
        }
    }
}

// unzip would read "[1]" as a pattern and open a1.zip.
TEST_F(DBImportTest, TheArchiveNameIsTakenLiterally)
{
    MakeArchive(PathOf("out/a[1].zip"), {{"x/System", "db:Wanted"}});
    MakeArchive(PathOf("out/a1.zip"), {{"x/System", "db:Decoy"}});
    EXPECT_EQ(ImportThroughOperation(PathOf("out/a[1].zip")), 0);
    EXPECT_THAT(Tables(PathOf("maintain/System")), ElementsAre("Wanted"));
    EXPECT_THAT(Listing(PathOf("out")), ElementsAre("a1.zip", "a[1].zip"));
}

// Sets the uncompressed size that every local and central header of the archive declares.
void DeclareSizes(const std::string& archive, std::uint32_t size)
{
    QFile file(QString::fromStdString(archive));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto patch = [&bytes, size](const QByteArray& signature, int offset)
    {
        for (int at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
        {
            for (int i = 0; i < 4; ++i)
            {
                bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
            }
        }
    };
    patch(QByteArray("PK\x03\x04", 4), 22);
    patch(QByteArray("PK\x01\x02", 4), 24);
    file.seek(0);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A few kilobytes that unpack to megabytes are refused by what they declare, and while they unpack when they
// declare less than they hold; nothing of them is taken over or left beside the archive.
TEST_F(DBImportTest, ZipBombsAreRefusedByTheirDeclaredSizeOrWhileTheyUnpack)
{
    constexpr std::size_t kZeros = 8 * 1024 * 1024;
    struct Case
    {
        const char* name;
        std::uint32_t declared; // 0: the true sizes
        std::string reason;
    };
    const Case cases[] = {
        {"declared", 0,
         "The archive was refused: it would unpack to 16.0 MB, more than the 4.0 MB a client configuration file may "
         "hold."},
        {"declaring less than it holds", 1000, "The archive was refused: it unpacks to more data than it declares."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(PathOf("out"));
        std::filesystem::remove_all(PathOf("map"));
        const std::string archive = PathOf("out/bomb.zip");
        MakeArchive(archive, {{"x/System", "db:Small"},
                              {"x/zeros.jpg", std::string(kZeros, '\0')},
                              {"x/more.jpg", std::string(kZeros, '\0')}});
        ASSERT_LT(std::filesystem::file_size(archive), 64u * 1024);
        if (c.declared != 0)
        {
            DeclareSizes(archive, c.declared);
        }
        Journal::Clear();
        CLogCapture log;

        CDBImportImpl impl;
        impl.SetExtractionLimit(4 * 1024 * 1024);
        impl.SetImportedFile(QString::fromStdString(archive));
        EXPECT_FALSE(impl.Import());

        EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), c.reason);
        EXPECT_THAT(HelperCalls(), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(PathOf("map/zeros.jpg")));
        EXPECT_FALSE(std::filesystem::exists(PathOf("maintain/System")));
        EXPECT_THAT(Listing(PathOf("out")), ElementsAre("bomb.zip")) << "the temporary folder is gone";
        EXPECT_EQ(log.LinesAt("WARN").size(), 1u);
    }
}

// unzip stopped by a full disk or by damaged data: whatever it wrote goes, with the link beside the archive.
TEST_F(DBImportTest, AnArchiveThatCannotBeUnpackedLeavesNothingBesideIt)
{
    // Random bytes do not compress: the file takes its size on the disk.
    std::string noise(2 * 1024 * 1024, '\0');
    std::uint32_t seed = 12345;
    for (char& byte : noise)
    {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 24);
    }
    struct Case
    {
        const char* name;
        bool fullDisk;
        std::string reason;
    };
    const Case cases[] = {
        {"a full disk", true, "The disk became full while the archive was unpacked, so nothing was imported."},
        {"damaged data", false, "The archive could not be unpacked; it may be damaged."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(PathOf("out"));
        const std::string archive = PathOf("out/in.zip");
        MakeArchive(archive, {{"x/System", "db:Imported"}, {"x/noise.jpg", noise}});
        if (!c.fullDisk)
        {
            QFile file(QString::fromStdString(archive));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const int middle = bytes.indexOf("noise.jpg") + 4096;
            bytes[middle] = static_cast<char>(~bytes[middle]);
            file.seek(0);
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
        Journal::Clear();
        CDBImportImpl impl;
        impl.SetImportedFile(QString::fromStdString(archive));
        {
            // The disk is full past half a megabyte for this process and the unzip it starts.
            rlimit saved{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
            struct sigaction ignore = {};
            struct sigaction previous = {};
            ignore.sa_handler = SIG_IGN;
            ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
            const CScopeGuard restore(
                [&saved, &previous]
                {
                    setrlimit(RLIMIT_FSIZE, &saved);
                    sigaction(SIGXFSZ, &previous, nullptr);
                });
            if (c.fullDisk)
            {
                rlimit full = saved;
                full.rlim_cur = 512 * 1024;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
            }
            EXPECT_FALSE(impl.Import());
        }
        EXPECT_EQ(impl.GetLastErrorMsg().toStdString(), c.reason);
        EXPECT_THAT(Listing(PathOf("out")), ElementsAre("in.zip")) << "the temporary folder is gone";
        EXPECT_THAT(HelperCalls(), IsEmpty());
    }
}

// The plain copies an archive unpacks to lie where only the client's user reads them, never beside the archive,
// which may lie on a shared drive or a folder the operator cannot write.
TEST_F(DBImportTest, TheArchiveIsUnpackedInTheClientsOwnFolderForItsOwnerOnly)
{
    MakeArchive(PathOf("out/in.zip"), {{"x/System", "db:Imported"}});
    const std::string bin = Folder("bin");
    const std::string record = PathOf("unzip-run");
    {
        // Where each unzip runs and the mode of the folder above it.
        std::ofstream script(bin + "/unzip");
        script << "#!/bin/sh\n{ pwd; stat -c %a ..; } >> '" << record << "'\nPATH='"
               << qEnvironmentVariable("PATH").toStdString() << "' exec unzip \"$@\"\n";
    }
    std::filesystem::permissions(bin + "/unzip", std::filesystem::perms::owner_all);
    const std::string path = qEnvironmentVariable("PATH").toStdString();
    const std::string out = PathOf("out");
    CScopeGuard restore(
        [path, out]
        {
            qputenv("PATH", QByteArray::fromStdString(path));
            std::filesystem::permissions(out, std::filesystem::perms::owner_all);
        });
    qputenv("PATH", QByteArray::fromStdString(bin + ":" + path));
    std::filesystem::permissions(out,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::replace);

    CDBImportImpl impl;
    impl.SetImportedFile(QString::fromStdString(PathOf("out/in.zip")));
    EXPECT_TRUE(impl.Import()) << impl.GetLastErrorMsg().toStdString();

    std::ifstream in(record);
    Names lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    {
        EXPECT_EQ(lines[i].rfind(PathOf("Temp/in.zip."), 0), 0u) << lines[i];
        EXPECT_EQ(lines[i + 1], "700");
    }
    EXPECT_TRUE(std::filesystem::exists(PathOf("maintain/System")));
    EXPECT_THAT(Listing(out), ElementsAre("in.zip"));
    EXPECT_THAT(Listing(PathOf("Temp")), IsEmpty());
}

TEST_F(DBImportTest, AFileThatIsNoArchiveFailsAndLeavesNothing)
{
    WriteFile("out/broken.zip", "no archive");
    EXPECT_NE(ImportThroughOperation(PathOf("out/broken.zip")), 0);
    EXPECT_THAT(Listing(PathOf("out")), ElementsAre("broken.zip"));
}
} // namespace
} // namespace tessel::test
