#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBUpdateEarlierVersion.h"
#include "controller/Plugin/PluginManager.h"

#include "tests/controller/DBOperation/TestDatabases.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <Dovrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Vistrel/DBCheckOperation.h>

#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

const char kNoBenchmark[] = "Failed to copy benchmark database, benchmark database is not existed.";
const char kLegacy[] = "CREATE TABLE Legacy(ID INTEGER PRIMARY KEY, Name TEXT)";
const char kNames[] = "SELECT Name FROM Legacy ORDER BY ID";
const char kVersion[] = "SELECT Version FROM DBVersion";

// The old files, the benchmarks of the installation and what the conversions left, in one folder.
class Databases
{
public:
    explicit Databases(std::string folder) : m_folder(std::move(folder)) {}

    std::string Path(const std::string& relative) const { return m_folder + relative; }
    QString QPath(const std::string& relative) const { return QString::fromStdString(Path(relative)); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }

    // An earlier-version file with two rows in a table the benchmarks share and a table they do not.
    void Old(const std::string& name, const std::string& version) const
    {
        MakeDatabase(Path(name), version,
                     {kLegacy, "INSERT INTO Legacy VALUES(1, 'Hall')", "INSERT INTO Legacy VALUES(2, 'Gate')",
                      "CREATE TABLE Gone(X)"});
    }
    // The benchmark of the newest old structure, with one reference row.
    void OldBenchmark(const std::string& name) const
    {
        MakeDatabase(Path("maintain/" + name + ".benchmark"), "1.0.3.0",
                     {"CREATE TABLE Legacy(ID INTEGER PRIMARY KEY, Name TEXT, Extra TEXT DEFAULT 'x')",
                      "INSERT INTO Legacy VALUES(9, 'Default', 'x')"});
    }
    void OutputBenchmarks(const Lines& names) const
    {
        for (const std::string& name : names)
        {
            MakeDatabase(Path("maintain/" + name + ".benchmark"), "2.0.0.0", {kLegacy});
        }
    }
    Lines NamesIn(const std::string& relative) const { return Column(Path(relative), kNames); }
    // The outputs present in maintain/, in the order asked.
    Lines Outputs(const Lines& candidates) const
    {
        Lines present;
        for (const std::string& name : candidates)
        {
            if (Exists("maintain/" + name))
            {
                present.push_back(name);
            }
        }
        return present;
    }
    // How many backup names "<name>.bak.<number>" the folder holds.
    int Backups(const std::string& name) const
    {
        int count = 0;
        const std::regex backup(std::regex_replace(name, std::regex("\\."), "\\.") + "\\.bak\\.[0-9]+");
        for (const std::string& file : FilesStartingWith(m_folder, name))
        {
            count += std::regex_match(file, backup) ? 1 : 0;
        }
        return count;
    }
    void Clear() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    std::string m_folder;
};

const Lines kStartUpNetSys = {"Entity", "System", "Local", "EncodeDevice", "DecodeDevice", "Emap", "MainView"};
const Lines kAllOutputs = {"Entity",   "System", "Local",     "EncodeDevice",  "DecodeDevice",       "Emap",
                           "MainView", "TVWall", "AlarmHost", "VideoIntercom", "VideoIntercomDevice"};

// The upgrade library's calls, "<call>:<output name>[:<flag>]".
Lines Conversions()
{
    Lines calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name.rfind("Dovrel::From", 0) != 0)
        {
            continue;
        }
        std::string args = entry.args.substr(entry.args.find(", ") + 2);
        const std::size_t comma = args.find(", ");
        const std::string output = args.substr(0, comma);
        std::string call = entry.name.substr(8) + ":" + std::filesystem::path(output).filename().string();
        if (comma != std::string::npos)
        {
            call += ":" + args.substr(comma + 2);
        }
        calls.push_back(call);
    }
    return calls;
}

bool Called(const std::string& name)
{
    const Lines names = Journal::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

Lines Errors(const CLogCapture& log)
{
    Lines messages;
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        messages.push_back(line.message);
    }
    return messages;
}
} // namespace

class EarlierVersionTest : public CAppFolderTest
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
    Databases m_db{std::string()};
    Databases& Db()
    {
        m_db = Databases(AppFolder());
        return m_db;
    }
};

TEST_F(EarlierVersionTest, WithoutAnOldFileNothingHappens)
{
    Db().OldBenchmark("NetSys.db");
    using Call = std::function<bool(QString&)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"NetSys start-up", [this](QString& e)
         { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(e, Db().QPath("NetSys.db"), true); }},
        {"NetSys import", [this](QString& e)
         { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(e, Db().QPath("NetSys.db"), false); }},
        {"ResourceSys", [this](QString& e)
         { return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(e, Db().QPath("ResourceSys.db"), true); }},
        {"mdb",
         [this](QString& e) { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(e, Db().QPath("a.mdb")); }},
    };
    for (const auto& [name, call] : calls)
    {
        SCOPED_TRACE(name);
        Journal::Clear();
        QString error = "untouched";
        EXPECT_TRUE(call(error));
        EXPECT_EQ(error, "untouched");
        EXPECT_THAT(Journal::Names(), IsEmpty());
        EXPECT_THAT(FilesStartingWith(AppFolder() + "maintain/", ""), ElementsAre("NetSys.db.benchmark"));
    }
}

// The old file's version against the benchmark's 1.0.3.0: a lower one is imported into a copy of the
// benchmark first, an equal or higher one is converted as it is; "DecodeDevice" only up to 1.0.3.0.
TEST_F(EarlierVersionTest, AtStartUpTheOldVersionDecidesTheImportAndTheDecodingDatabase)
{
    struct Case
    {
        const char* version;
        bool imported;
        bool decoding;
    };
    const Case cases[] = {
        {"1.0.2.9", true, true}, {"1.0.3.0", false, true}, {"1.0.3.1", false, false}, {"2.0", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        Db().Clear();
        Journal::Clear();
        Db().OldBenchmark("NetSys.db");
        Db().OutputBenchmarks(kAllOutputs);
        Db().Old("NetSys.db", c.version);

        QString error;
        EXPECT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Db().QPath("NetSys.db"), true));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();

        EXPECT_EQ(Called("Dovrel::CNetSysUpdate::ImportData"), c.imported);
        Lines expected;
        for (const std::string& name : kStartUpNetSys)
        {
            if (name != "DecodeDevice" || c.decoding)
            {
                expected.push_back(name == "DecodeDevice" ? "FromNetSysToDecodeDevice:DecodeDevice:1"
                                                          : "FromNetSysTo" + name + ":" + name);
            }
        }
        EXPECT_THAT(Conversions(), ElementsAreArray(expected));
        for (const std::string& name : Db().Outputs(kAllOutputs))
        {
            SCOPED_TRACE(name);
            // The imported working copy brings the benchmark's reference row along.
            const Lines rows = c.imported ? Lines{"Hall", "Gate", "Default"} : Lines{"Hall", "Gate"};
            EXPECT_EQ(Db().NamesIn("maintain/" + name), rows);
            EXPECT_THAT(Column(Db().Path("maintain/" + name), kVersion), ElementsAre("2.0.0.0"));
        }
        EXPECT_EQ(Db().Outputs(kAllOutputs).size(), expected.size());
        EXPECT_FALSE(Db().Exists("maintain/NetSys.db")) << "the working copy is removed";
        EXPECT_FALSE(Db().Exists("NetSys.db"));
        EXPECT_EQ(Db().Backups("NetSys.db"), 1);
        EXPECT_THAT(Column(Db().Path("maintain/NetSys.db.benchmark"), kNames), ElementsAre("Default"));
    }
}

TEST_F(EarlierVersionTest, TheStartUpCheckConvertsTakesTheConversionsOverAndConvertsOnce)
{
    Db().OldBenchmark("NetSys.db");
    Db().OldBenchmark("ResourceSys.db");
    Db().OutputBenchmarks(kAllOutputs);
    Db().Old("NetSys.db", "1.0.2.0");
    Db().Old("ResourceSys.db", "1.0.2.0");
    Db().Old("Local", ""); // the current local logs, replaced by the converted ones

    auto* impl = new CDBCheckImpl;
    Vistrel::CDBCheckOperation operation(impl);
    ASSERT_EQ(operation.Exec(), 0) << impl->GetLastErrorMsg().toStdString();

    // Entity, System and Local are the conversions' outputs, with the client's own tables added.
    for (const std::string name : {"Entity", "System", "Local"})
    {
        SCOPED_TRACE(name);
        EXPECT_THAT(Db().NamesIn(name), ElementsAre("Hall", "Gate", "Default"));
        EXPECT_FALSE(Db().Exists("maintain/" + std::string(name)));
    }
    EXPECT_FALSE(Column(Db().Path("Entity"), "SELECT name FROM sqlite_master WHERE name = 'Grouping'").empty());
    // The plug-ins' databases wait in maintain/ for their plug-ins.
    EXPECT_THAT(Db().Outputs(kAllOutputs), ElementsAre("EncodeDevice", "DecodeDevice", "Emap", "MainView", "TVWall"));
    EXPECT_EQ(Db().Backups("NetSys.db"), 1);
    EXPECT_EQ(Db().Backups("ResourceSys.db"), 1);
    EXPECT_FALSE(Db().Exists("NetSys.db") || Db().Exists("ResourceSys.db"));

    // NetSys first, then the three checks, then ResourceSys.
    Lines order;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "CDBCheckImplHelper::CheckSingleDBExisted" ||
            entry.name.find("GetVersion") != std::string::npos)
        {
            order.push_back(entry.name.substr(entry.name.rfind(':') + 1) + " " +
                            std::filesystem::path(entry.args.substr(0, entry.args.find(", "))).filename().string() +
                            entry.args.substr(entry.args.find(", ")));
        }
    }
    const std::string bench = ".benchmark, 1.0.3.0";
    EXPECT_THAT(order, ElementsAre("GetVersion NetSys.db, 1.0.2.0", "GetVersion NetSys.db" + bench,
                                   "CheckSingleDBExisted Entity, taken over", "CheckSingleDBExisted System, taken over",
                                   "CheckSingleDBExisted Local, taken over", "GetVersion ResourceSys.db, 1.0.2.0",
                                   "GetVersion ResourceSys.db" + bench));
    EXPECT_THAT(Conversions(),
                ::testing::IsSupersetOf({"FromNetSysToDecodeDevice:DecodeDevice:0", "FromResourceSysToTVWall:TVWall"}));

    // The next start finds nothing to convert and keeps what it has.
    Journal::Clear();
    CDBCheckImpl again;
    EXPECT_TRUE(again.CheckDBExisted());
    EXPECT_THAT(Conversions(), IsEmpty());
    EXPECT_FALSE(Called("Dovrel::CNetSysDBParser::GetVersion"));
    EXPECT_THAT(Db().NamesIn("Entity"), ElementsAre("Hall", "Gate", "Default"));
}

// A missing output benchmark in the middle of the loop undoes this call's outputs and the working copy. At
// start-up the old file keeps its backup name; an import leaves it where it was.
TEST_F(EarlierVersionTest, AMissingOutputBenchmarkRemovesWhatTheCallCreated)
{
    for (const bool startUp : {true, false})
    {
        SCOPED_TRACE(startUp);
        Db().Clear();
        Db().OldBenchmark("NetSys.db");
        Db().OutputBenchmarks({"Entity", "System", "Local", "EncodeDevice", "DecodeDevice", "MainView"});
        Db().Old("NetSys.db", "1.0.3.0");
        // An output left by an earlier call stays.
        MakeDatabase(Db().Path("maintain/TVWall"), "2.0.0.0", {});
        std::filesystem::remove(Db().Path(startUp ? "maintain/DecodeDevice.benchmark" : "maintain/System.benchmark"));

        QString error;
        EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Db().QPath("NetSys.db"), startUp));
        EXPECT_EQ(error.toStdString(), kNoBenchmark);
        EXPECT_THAT(Db().Outputs(kAllOutputs), ElementsAre("TVWall"));
        EXPECT_FALSE(Db().Exists("maintain/NetSys.db"));
        EXPECT_EQ(Db().Exists("NetSys.db"), !startUp);
        EXPECT_EQ(Db().Backups("NetSys.db"), startUp ? 1 : 0);
    }
}

// The same for ResourceSys: the decoding-device output made before the missing TV wall benchmark goes again.
TEST_F(EarlierVersionTest, AMissingResourceSysOutputBenchmarkRemovesWhatTheCallCreated)
{
    Db().OldBenchmark("ResourceSys.db");
    Db().OutputBenchmarks({"DecodeDevice"});
    Db().Old("ResourceSys.db", "1.0.2.0");
    QString error;
    EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Db().QPath("ResourceSys.db"), true));
    EXPECT_EQ(error.toStdString(), kNoBenchmark);
    EXPECT_THAT(Conversions(), ElementsAre("FromNetSysToDecodeDevice:DecodeDevice:0"));
    EXPECT_THAT(Db().Outputs(kAllOutputs), IsEmpty());
    EXPECT_FALSE(Db().Exists("maintain/ResourceSys.db"));
    EXPECT_EQ(Db().Backups("ResourceSys.db"), 1);
}

TEST_F(EarlierVersionTest, AMissingBenchmarkOfTheOldStructureFailsBeforeAnythingIsTouched)
{
    struct Case
    {
        const char* file;
        std::function<bool(QString&, const QString&)> call;
        std::string expected;
    };
    const Case cases[] = {
        {"NetSys.db",
         [](QString& e, const QString& f) { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(e, f, true); },
         std::string(kNoBenchmark) + " File path: " + Db().Path("maintain/NetSys.db.benchmark")},
        {"ResourceSys.db",
         [](QString& e, const QString& f) { return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(e, f, true); },
         kNoBenchmark},
        {"Old.mdb", [](QString& e, const QString& f) { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(e, f); },
         kNoBenchmark},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Db().Old(c.file, "1.0.2.0");
        Db().OutputBenchmarks(kAllOutputs);
        QString error;
        EXPECT_FALSE(c.call(error, Db().QPath(c.file)));
        EXPECT_EQ(error.toStdString(), c.expected);
        EXPECT_TRUE(Db().Exists(c.file));
        EXPECT_THAT(Db().Outputs(kAllOutputs), IsEmpty());
    }
}

// A failed NetSys conversion is only reported; a failed ResourceSys conversion or import fails the call.
TEST_F(EarlierVersionTest, ConversionFailuresAsTheLibraryReportsThem)
{
    struct Case
    {
        const char* failing;
        const char* file;
        bool result;
        std::string error;
        Lines log;
        Lines outputs;
        bool renamed;
    };
    const Case cases[] = {
        {"FromNetSysToEmap",
         "NetSys.db",
         true,
         "boom",
         {"Faile to FromNetSysToEmap, error code: boom"},
         kStartUpNetSys,
         true},
        {"FromNetSysToEntity",
         "NetSys.db",
         true,
         "boom",
         {"Faile to FromNetSysToEntity, error code: boom"},
         kStartUpNetSys,
         true},
        {"FromResourceSysToTVWall",
         "ResourceSys.db",
         false,
         "boom",
         {"Faile to FromResourceSysToTVWall, error code: boom"},
         {},
         true},
        {"FromNetSysToDecodeDevice",
         "ResourceSys.db",
         false,
         "boom",
         {"Faile to FromNetSysToDecodeDevice, error code: boom"},
         {},
         true},
        {"CNetSysUpdate::ImportData", "NetSys.db", false, "Failed to import database, error code:boom", {}, {}, false},
        {"CResourceSysUpdate::ImportData",
         "ResourceSys.db",
         false,
         "Failed to import database, error code:boom",
         {},
         {},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failing);
        Db().Clear();
        DovrelSim::Reset();
        DovrelSim::FailCall(c.failing, "boom");
        Db().OldBenchmark(c.file);
        Db().OutputBenchmarks(kAllOutputs);
        Db().Old(c.file, "1.0.2.0");
        CLogCapture log;
        QString error;
        const QString file = Db().QPath(c.file);
        const bool result = std::string(c.file) == "NetSys.db"
                                ? CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, file, true)
                                : CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, file, true);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(error.toStdString(), c.error);
        EXPECT_THAT(Errors(log), ElementsAreArray(c.log));
        EXPECT_THAT(Db().Outputs(kAllOutputs), ElementsAreArray(c.outputs));
        EXPECT_EQ(Db().Backups(c.file), c.renamed ? 1 : 0);
        EXPECT_NE(Db().Exists(c.file), c.renamed);
    }
}

TEST_F(EarlierVersionTest, ABackupNameAlreadyTakenIsNotReused)
{
    Db().OldBenchmark("NetSys.db");
    Db().OutputBenchmarks(kAllOutputs);
    Db().Old("NetSys.db", "1.0.3.0");
    // The numbers the processor clock reaches in the next 20 ms of this process are taken.
    const long long now = static_cast<long long>(std::clock());
    const int taken = 20000;
    for (long long number = now; number < now + taken; ++number)
    {
        std::ofstream(Db().Path("NetSys.db.bak." + std::to_string(number)));
    }
    QString error;
    EXPECT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Db().QPath("NetSys.db"), true));
    EXPECT_FALSE(Db().Exists("NetSys.db")) << "the next start would convert it again";
    EXPECT_EQ(Db().Backups("NetSys.db"), taken + 1);
}

// In an import the plug-in host names the databases: here its five own ones.
class EarlierVersionImportTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        DovrelSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        Tamber::CSingleton<CPluginManager>::Instance()->Init();
    }
    void TearDown() override
    {
        Tamber::CSingleton<CPluginManager>::Instance()->Uninit();
        OxelGUIToolkit::SetTargetPath(QString());
        DovrelSim::Reset();
        CGroupTreeTest::TearDown();
    }
    Databases Db() const { return Databases(AppFolder()); }
};

TEST_F(EarlierVersionImportTest, AnImportedNetSysFileConvertsThePluginDatabasesAndNotLocal)
{
    struct Case
    {
        const char* version;
        Lines outputs;
    };
    const Case cases[] = {
        {"1.0.2.0", {"Entity", "System", "EncodeDevice", "DecodeDevice"}},
        {"1.0.3.0", {"Entity", "System", "EncodeDevice"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        for (const std::string& name : kAllOutputs)
        {
            std::filesystem::remove(Db().Path("maintain/" + name));
        }
        Db().OldBenchmark("NetSys.db");
        Db().OutputBenchmarks(kAllOutputs);
        Db().Old("imported/NetSys.db", c.version);
        QString error;
        EXPECT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Db().QPath("imported/NetSys.db"), false));
        EXPECT_TRUE(error.isEmpty());
        EXPECT_THAT(Db().Outputs(kAllOutputs), ElementsAreArray(c.outputs));
        EXPECT_TRUE(Db().Exists("imported/NetSys.db"));
        EXPECT_EQ(Db().Backups("imported/NetSys.db"), 0);
    }
}

TEST_F(EarlierVersionImportTest, AnImportedResourceSysFileConvertsOnlyWhatThePluginsName)
{
    Db().OldBenchmark("ResourceSys.db");
    Db().OutputBenchmarks(kAllOutputs);
    Db().Old("imported/ResourceSys.db", "1.0.2.0");
    QString error;
    EXPECT_TRUE(
        CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Db().QPath("imported/ResourceSys.db"), false));
    EXPECT_THAT(Db().Outputs(kAllOutputs), ElementsAre("DecodeDevice"));
    EXPECT_THAT(Db().NamesIn("maintain/DecodeDevice"), ElementsAre("Hall", "Gate", "Default"));
}

// Whatever the file holds, every output is a fresh benchmark filled from the NetSys benchmark.
TEST_F(EarlierVersionImportTest, AnMdbFileGivesFreshDatabasesFromTheBenchmark)
{
    Db().OldBenchmark("NetSys.db");
    Db().OutputBenchmarks(kAllOutputs);
    std::ofstream(Db().Path("Old.mdb")) << "not read";
    QString error;
    EXPECT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(error, Db().QPath("Old.mdb")));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const Lines fresh = {
        "Entity",   "System", "Local", "EncodeDevice", "DecodeDevice", "VideoIntercom", "VideoIntercomDevice",
        "AlarmHost"};
    EXPECT_THAT(Db().Outputs(kAllOutputs), ::testing::UnorderedElementsAreArray(fresh));
    EXPECT_THAT(Db().NamesIn("maintain/Entity"), ElementsAre("Default"));
    EXPECT_THAT(Db().NamesIn("maintain/Local"), IsEmpty()) << "not converted in an import";
    EXPECT_FALSE(Db().Exists("maintain/NetSys.db"));

    // One benchmark missing: nothing of this call stays.
    std::filesystem::remove(Db().Path("maintain/VideoIntercom.benchmark"));
    for (const std::string& name : fresh)
    {
        std::filesystem::remove(Db().Path("maintain/" + name));
    }
    EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(error, Db().QPath("Old.mdb")));
    EXPECT_EQ(error.toStdString(), kNoBenchmark);
    EXPECT_THAT(Db().Outputs(kAllOutputs), IsEmpty());
    EXPECT_FALSE(Db().Exists("maintain/NetSys.db"));
}
} // namespace tessel::test
