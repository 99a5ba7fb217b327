/*
 * Runs real exports and checks the finished archive, the files left on disk and the last error. A
 * test writes fixture files below the application folder and calls Export, which hands a
 * CDBExportImpl to the host's export operation; the archive is then read back, and UnderTopFolder
 * strips the numbered top folder whose name is not known beforehand. Copies are staged in Temp
 * below the application folder, so several tests look for leftovers both there and beside the
 * target. The last error, the journal and the environment belong to the whole process, so tests
 * that read them reset them first, and changed variables are restored by scope guards.
 */
#include "controller/DBOperation/DBArchiveTool.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/KeyFileProtection.h"
#include "controller/Plugin/PluginManager.h"

#include "tests/controller/DBOperation/DBExchangeTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/ErrorTable.h>

#include <gmock/gmock.h>

#include <QtCore/QRegularExpression>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

const std::string kEventDB = "EventDB" + std::string(18, 'e');     // 25 characters
const std::string kFaceTable = "FaceTable" + std::string(14, 'f'); // 23 characters

// Runs the export through the controller's operation, as the system menu (with a key password) and the backup
// (without one) do.
int Export(const std::string& target, const QString& password = QString())
{
    // The operation takes over this object and deletes it when it has run, so there is no delete
    // here. The password has to be set before that, while the pointer is still ours.
    auto* impl = new CDBExportImpl;
    impl->SetKeyPassword(password);
    Vistrel::CDBExportOperation operation(impl);
    operation.SetExportedFile(QString::fromStdString(target));
    return operation.Exec();
}

// The entries without their top folder, which must be "<archive name>.<number>/" for every one of them.
Names UnderTopFolder(const Names& entries, const std::string& archiveName)
{
    // The name is escaped so that the dot in "a.zip" matches a dot and nothing else. With "a.zip",
    // the entry "a.zip.123/map/a.jpg" has the top folder "a.zip.123/" and becomes "map/a.jpg".
    const QRegularExpression top("^" + QRegularExpression::escape(QString::fromStdString(archiveName)) + "\\.[0-9]+/");
    Names inner;
    std::string folder;
    for (const std::string& entry : entries)
    {
        const QRegularExpressionMatch match = top.match(QString::fromStdString(entry));
        // The first entry fixes the folder; a later one with another number, such as "a.zip.124/"
        // after "a.zip.123/", fails as surely as one without the prefix.
        if (!match.hasMatch() || (!folder.empty() && match.captured(0).toStdString() != folder))
        {
            // No expectation equals this single text, so the comparison in the test fails and its
            // message names the stray entry.
            return {"<outside the top folder: " + entry + ">"};
        }
        folder = match.captured(0).toStdString();
        // The entry of the top folder itself is exactly as long as the prefix and is dropped.
        if (entry.size() > folder.size())
        {
            inner.push_back(entry.substr(folder.size()));
        }
    }
    // Sorting makes the result independent of the order in which zip walked the folders. It is
    // byte order, so capitals come before small letters: "System" precedes "map/", and expected
    // lists must be written that way.
    std::sort(inner.begin(), inner.end());
    return inner;
}

class DBExportTest : public CDBExchangeTest
{
protected:
    // "Entity" is the live database of the group tree.
    void WriteInstallation()
    {
        // Each database holds a table named after itself, so the files differ in content as well
        // as in name.
        for (const char* name : {"System", "Local", "DoorDevice", "EncodeDevice"})
        {
            WriteDatabase(name, name);
        }
        // Next to the files that belong in an archive stand near misses that must stay out: the
        // short names with ".db", the name in small letters, and kEventDB with one more character,
        // 26 instead of 25.
        for (const std::string& name :
             {std::string("Setup.xml"), std::string("DESetup.xml"), std::string("WidgetLayout/CustomWidgetLayout.xml"),
              kEventDB, kFaceTable, std::string("EventDB.db"), std::string("FaceTable.db"),
              "eventdb" + std::string(18, 'e'), kEventDB + "x", std::string("map/a.jpg"), std::string("map/sub/b.jpg")})
        {
            // The content repeats the name, so a copy taken from the wrong file would not compare
            // equal.
            WriteFile(name, "<" + name + "/>");
        }
    }
};

TEST_F(DBExportTest, AnArchiveHoldsTheLocalDataUnderOneFolder)
{
    struct Case
    {
        const char* name;
        bool installation; // with a plug-in database and the host's own "EncodeDevice", which stays out
        const char* password;
        Names expected;
    };
    // The key file is sealed with the password, and left out without one; never in clear.
    const Case cases[] = {
        {"no plug-in, no map, no password", false, "", {"Entity", "Setup.xml", "System", "map/"}},
        {"installation with a plug-in",
         true,
         "s3cret pass",
         {"CustomWidgetLayout.xml", "DESetup.xml.sealed", "DoorDevice", "Entity", kEventDB, kFaceTable, "Setup.xml",
          "System", "map/", "map/a.jpg", "map/sub/", "map/sub/b.jpg"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one application folder, so pictures of an earlier case must go. The
        // first case still expects the entry "map/": the archive has that folder even when there
        // is nothing to put in it.
        std::filesystem::remove_all(PathOf("map"));
        if (c.installation)
        {
            // "EncodeDevice" is written as well, but the plug-in declares "DoorDevice" alone,
            // which is why the expected list has one and not the other.
            WriteInstallation();
            LoadPlugin({"DoorDevice"});
        }
        else
        {
            for (const char* name : {"System", "Setup.xml", "DESetup.xml"})
            {
                WriteFile(name, name);
            }
            std::filesystem::remove(PathOf("WidgetLayout/CustomWidgetLayout.xml"));
        }
        // A folder of spaces and shell characters, holding an earlier archive of the same name.
        const std::string folder = Folder("out $(touch pwned); 'a' \"b\" `c` &|*");
        // The earlier file at this path has to be replaced by the new archive; its text "earlier"
        // is no zip, so reading the entries would fail if it were still there.
        const std::string target = folder + "/a.zip";
        std::ofstream(target) << "earlier";
        // Emptied so that the last entry looked at below was made during this export.
        Journal::Clear();

        ASSERT_EQ(Export(target, QString::fromLatin1(c.password)), 0);

        EXPECT_THAT(UnderTopFolder(Entries(target), "a.zip"), ::testing::ElementsAreArray(c.expected));
        EXPECT_THAT(Listing(folder), ElementsAre("a.zip")) << "the temporary folder and the partial archive are gone";
        // If a shell expanded the folder's name, its $(touch pwned) part would run and leave this
        // file behind.
        EXPECT_FALSE(std::filesystem::exists(PathOf("pwned")));
        EXPECT_FALSE(std::filesystem::exists(folder + "/pwned"));
        EXPECT_EQ(Journal::Entries().back().args, "0");
    }
}

TEST_F(DBExportTest, TheCopiesInTheArchiveAreTheInstallationsFiles)
{
    WriteInstallation();
    const std::string folder = Folder("out");
    ASSERT_EQ(Export(folder + "/copy.zip"), 0);
    const std::string extracted = Folder("extracted");
    // The helper runs unzip inside the empty folder, so whatever it lists afterwards came out of
    // the archive.
    ASSERT_EQ(Zip(extracted, {"-q", QString::fromStdString(folder + "/copy.zip")}, "unzip"), 0);
    const Names top = Listing(extracted);
    // The number in the top folder's name is known only after the export, so the name is taken
    // from the listing, which must hold exactly one.
    ASSERT_EQ(top.size(), 1u);
    const std::string inner = extracted + "/" + top.front() + "/";
    for (const std::string& name : {std::string("Entity"), std::string("System"), kEventDB})
    {
        std::ifstream copy(inner + name, std::ios::binary);
        std::ostringstream text;
        text << copy.rdbuf();
        EXPECT_EQ(text.str(), ReadFile(name)) << name;
    }
    // The layout loses its WidgetLayout folder on the way: in the archive it lies directly in the
    // top folder.
    EXPECT_EQ(ReadFile("WidgetLayout/CustomWidgetLayout.xml"),
              ReadFile("extracted/" + top.front() + "/CustomWidgetLayout.xml"));
}

TEST_F(DBExportTest, TheSealedKeyFileHoldsNoClearKeyAndOpensWithThePasswordOnly)
{
    const std::string key = "<DESetup><AESKey>S2V5IG9mIHRoZSBkYXRhYmFzZXMgaGVyZQ==</AESKey></DESetup>";
    WriteFile("DESetup.xml", key);
    WriteFile("System", "system");
    const std::string folder = Folder("out");
    ASSERT_EQ(Export(folder + "/k.zip", "s3cret pass"), 0);
    const std::string extracted = Folder("extracted");
    ASSERT_EQ(Zip(extracted, {"-q", QString::fromStdString(folder + "/k.zip")}, "unzip"), 0);
    const Names top = Listing(extracted);
    ASSERT_EQ(top.size(), 1u);
    const std::string sealedPath = "extracted/" + top.front() + "/DESetup.xml.sealed";
    const std::string sealed = ReadFile(sealedPath);
    // The start of the key's text and the name of its element are looked for separately, so either
    // one surviving in clear is noticed.
    EXPECT_EQ(sealed.find("S2V5IG9m"), std::string::npos);
    EXPECT_EQ(sealed.find("AESKey"), std::string::npos);
    // unzip restores the mode stored in the archive, so this shows that the sealed file was
    // already readable and writable by its owner alone when zip packed it.
    EXPECT_EQ(std::filesystem::status(PathOf(sealedPath)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    QByteArray clear;
    // The wrong password differs from the right one in the case of its last letter.
    EXPECT_FALSE(KeyFileProtection::Open(QByteArray::fromStdString(sealed), "s3cret pasS", clear));
    ASSERT_TRUE(KeyFileProtection::Open(QByteArray::fromStdString(sealed), "s3cret pass", clear));
    EXPECT_EQ(clear.toStdString(), key);
}

TEST(KeyFileProtectionTest, ASealedFileThatWasChangedOrNamesOtherRoundsIsRefused)
{
    const QByteArray key = "<DESetup><AESKey>a2V5</AESKey></DESetup>";
    // The written rounds open again; each derivation at the written count takes the better part of a second
    // here, so the refusals below are checked on a file sealed with fewer rounds.
    const QByteArray written = KeyFileProtection::Seal(key, "s3cret pass");
    ASSERT_FALSE(written.isEmpty());
    // The sealed text names its own number of rounds, which is what lets a file sealed with 20000
    // rounds and one with the default count both open below.
    EXPECT_TRUE(written.contains("iterations=\"" + QByteArray::number(KeyFileProtection::kIterations) + "\""));
    constexpr int kFewRounds = 20000;
    const QByteArray sealed = KeyFileProtection::Seal(key, "s3cret pass", kFewRounds);
    ASSERT_FALSE(sealed.isEmpty());
    EXPECT_NE(KeyFileProtection::Seal(key, "s3cret pass", kFewRounds), sealed) << "a fresh salt and IV every time";
    // Without a password there is nothing to derive a key from, and the answer is an empty array,
    // not clear text.
    EXPECT_TRUE(KeyFileProtection::Seal(key, QString()).isEmpty());

    // Replaces the first occurrence in a copy of the sealed file. When the text to replace is not
    // there the result is empty, which the loop below reports instead of passing a case that
    // changed nothing.
    const auto changed = [&sealed](const char* from, const char* to)
    {
        QByteArray text = sealed;
        const int at = text.indexOf(from);
        return at < 0 ? QByteArray() : text.replace(at, static_cast<int>(std::strlen(from)), to);
    };
    QByteArray data = sealed;
    // "<Data>" has six characters, so adding 7 lands on the second character after the tag. It
    // becomes 'A', or 'B' if it was 'A' already, so the text is certain to differ.
    const int inData = data.indexOf("<Data>") + 7;
    data[inData] = data[inData] == 'A' ? 'B' : 'A';
    struct Case
    {
        const char* name;
        QByteArray text;
        QString password;
    };
    // Each row spoils one thing about an otherwise good call. Naming 10000 rounds for data sealed
    // with 20000 leaves a plausible number that no longer leads to the same key, and the huge file
    // holds the intact sealed text behind 100000 spaces.
    const Case cases[] = {
        {"an empty password", sealed, QString()},
        {"a byte of the data changed", data, "s3cret pass"},
        {"fewer rounds named", changed("iterations=\"20000\"", "iterations=\"10000\""), "s3cret pass"},
        {"rounds beyond the bound", changed("iterations=\"20000\"", "iterations=\"2000000000\""), "s3cret pass"},
        {"another cipher named", changed("AES-256-GCM", "AES-128-GCM"), "s3cret pass"},
        {"not a sealed file", key, "s3cret pass"},
        {"a huge file", QByteArray(100000, ' ') + sealed, "s3cret pass"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.text.isEmpty());
        // A refusal must leave the caller's array as it was; the preset text would show a cleared
        // or half-written result.
        QByteArray clear = "untouched";
        EXPECT_FALSE(KeyFileProtection::Open(c.text, c.password, clear));
        EXPECT_EQ(clear, "untouched");
    }
    // Both unchanged files must open, which ties the refusals above to the changes and not to the
    // way the files were made.
    for (const QByteArray& text : {sealed, written})
    {
        QByteArray clear;
        ASSERT_TRUE(KeyFileProtection::Open(text, "s3cret pass", clear));
        EXPECT_EQ(clear, key);
    }
}

TEST_F(DBExportTest, TemporaryPathsOfMoreThan260BytesAreRefused)
{
    struct Case
    {
        std::size_t tempLength;
        std::size_t mapEntryLength; // 0: no map entry
        const char* loggedEnd;      // the end of the path the log line names; null: the export passes
    };
    // The length counts the temporary folder with its final '/'. 261 bytes are refused at once; at
    // 260 the folder passes and the first name added to it is too long. With 200, "map/" adds 4
    // and the entry 57, which makes 261 and is refused, while an entry of 56 ends at exactly 260
    // and passes.
    const Case cases[] = {
        {261, 0, "/"},
        {260, 0, "/CustomWidgetLayout.xml"},
        {200, 57, "/map/"},
        {200, 56, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tempLength + c.mapEntryLength);
        std::filesystem::remove_all(PathOf("map"));
        std::filesystem::remove_all(PathOf("len"));
        const std::string mapEntry(c.mapEntryLength, 'm');
        if (c.mapEntryLength > 0)
        {
            WriteFile("map/" + mapEntry, "picture");
        }
        const std::string base = Folder("len");
        // The temporary folder is the target's name with its number in the client's own folder.
        const std::string staging = PathOf("Temp/");
        // The number in the temporary name has as many digits as the processor time, which may
        // grow between measuring and exporting, as from 999999 to 1000000. Such a run tested the
        // wrong length and is repeated.
        for (int attempt = 0;; ++attempt)
        {
            ASSERT_LT(attempt, 5) << "the processor time kept changing its number of digits";
            const std::size_t digits = ClockDigits();
            // Checked before the subtraction below, which is unsigned and would wrap round to a
            // huge length.
            ASSERT_LT(staging.size() + 2 + digits, c.tempLength);
            // The 2 stands for the '.' before the number and the '/' after it. With a staging path
            // of 40 bytes, 6 digits and a wanted length of 200, the name gets 152 letters.
            const std::string name(c.tempLength - staging.size() - 2 - digits, 'a');
            ASSERT_LE(name.size(), 255u) << "the test's folder leaves no room for a name of that length";
            const std::string target = base + "/" + name;
            Tamber::Error::SetLastError(0, 0);
            // Made anew for each attempt, so a discarded run adds no line to the count checked
            // below.
            CLogCapture log;
            const int result = Export(target);
            if (ClockDigits() != digits)
            {
                continue;
            }
            const std::vector<LogLine> info = log.LinesAt("INFO");
            if (c.loggedEnd == nullptr)
            {
                EXPECT_EQ(result, 0);
                EXPECT_THAT(info, IsEmpty());
                EXPECT_TRUE(std::filesystem::is_regular_file(target));
                break;
            }
            EXPECT_NE(result, 0);
            EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 52}));
            ASSERT_EQ(info.size(), 1u);
            const std::string prefix = "The file path is too long. The file path is [";
            const std::string& message = info.front().message;
            ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
            // Cuts the fixed start and the closing "]." off the message, which leaves the path
            // alone.
            const std::string path = message.substr(prefix.size(), message.size() - prefix.size() - 2);
            EXPECT_EQ(message.substr(message.size() - 2), "].");
            EXPECT_EQ(path.rfind(staging + name + ".", 0), 0u) << path;
            // The search starts behind the staging folder and the target's name; from the
            // beginning, the "/" of the first case would be found in any absolute path.
            EXPECT_NE(path.find(c.loggedEnd, staging.size() + name.size()), std::string::npos) << path;
            EXPECT_THAT(Listing(std::filesystem::path(target).parent_path().string()), IsEmpty())
                << "nothing is left beside the target";
            EXPECT_THAT(Listing(PathOf("Temp")), IsEmpty()) << "nothing is left in the client's own folder";
            break;
        }
    }
}

// zip stands in for the utility: it records where and how it ran, then fails.
TEST_F(DBExportTest, AFailingZipKeepsTheEarlierArchive)
{
    const std::string bin = Folder("bin");
    const std::string record = PathOf("zip-run");
    {
        std::ofstream script(bin + "/zip");
        // Writes one line each for the working folder, every argument and ZIPOPT. The form
        // "${ZIPOPT-no options}" gives the substitute only when the variable is unset, so a
        // variable that was merely emptied would show as a blank line.
        script << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\" \"${ZIPOPT-no options}\"; } > '" << record << "'\nexit 12\n";
    }
    std::filesystem::permissions(bin + "/zip", std::filesystem::perms::owner_all);
    const std::string path = qEnvironmentVariable("PATH").toStdString();
    // Runs on every way out, including a failed ASSERT; otherwise later tests in this process
    // would still find the failing zip.
    CScopeGuard restore(
        [path]
        {
            qputenv("PATH", QByteArray::fromStdString(path));
            qunsetenv("ZIPOPT");
        });
    qputenv("PATH", QByteArray::fromStdString(bin + ":" + path));
    // zip takes default options from this variable, and "-j" would drop the folder names from the
    // archive. The export must not pass it on.
    qputenv("ZIPOPT", "-j");
    WriteFile("System", "system");
    const std::string folder = Folder("out");
    std::ofstream(folder + "/a.zip") << "earlier";
    Tamber::Error::SetLastError(0, 0);

    EXPECT_NE(Export(folder + "/a.zip"), 0);

    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 52}));
    EXPECT_TRUE(Vistrel::CErrorTable::Knows(0, 52)) << "the callers show its text";
    EXPECT_EQ(ReadFile("out/a.zip"), "earlier");
    EXPECT_THAT(Listing(folder), ElementsAre("a.zip"));
    std::ifstream in(record);
    Names lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    // The working folder, three arguments and ZIPOPT make five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], PathOf("Temp"));
    EXPECT_EQ(lines[1], "-r");
    // The leading "./" keeps a target name that begins with '-' from being read as an option.
    const QRegularExpression number("^\\./a\\.zip\\.([0-9]+)\\.zip$");
    const QRegularExpressionMatch archive = number.match(QString::fromStdString(lines[2]));
    ASSERT_TRUE(archive.hasMatch()) << lines[2];
    // The partial archive and the folder packed into it share one number: "./a.zip.123.zip" is
    // made from "./a.zip.123".
    EXPECT_EQ(lines[3], "./a.zip." + archive.captured(1).toStdString());
    EXPECT_EQ(lines[4], "no options");
    EXPECT_THAT(Listing(PathOf("Temp")), IsEmpty());
}

// The copies of the databases are staged where only the client's user reads them, never beside the target: a
// client killed while zip runs leaves them there, and the next start removes them.
TEST_F(DBExportTest, TheExportIsStagedInTheClientsOwnFolderForItsOwnerOnly)
{
    const std::string bin = Folder("bin");
    const std::string record = PathOf("zip-run");
    const std::string folder = Folder("out");
    {
        // What zip finds when it runs: where, the mode of that folder, and what lies beside the target.
        std::ofstream script(bin + "/zip");
        // After recording, the script hands over to the real zip. It needs the earlier PATH for
        // that, because with the changed one it would find and start itself again.
        script << "#!/bin/sh\n{ pwd; stat -c %a .; ls -A '" << folder << "'; } > '" << record << "'\nPATH='"
               << qEnvironmentVariable("PATH").toStdString() << "' exec zip \"$@\"\n";
    }
    std::filesystem::permissions(bin + "/zip", std::filesystem::perms::owner_all);
    const std::string path = qEnvironmentVariable("PATH").toStdString();
    CScopeGuard restore([path] { qputenv("PATH", QByteArray::fromStdString(path)); });
    qputenv("PATH", QByteArray::fromStdString(bin + ":" + path));
    WriteFile("System", "system");
    WriteFile("Setup.xml", "<Setup/>");
    // A folder that others may read, as a shared drive is.
    std::filesystem::permissions(folder, std::filesystem::perms::all);

    ASSERT_EQ(Export(folder + "/a.zip"), 0);

    std::ifstream in(record);
    Names lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    // ls prints nothing for an empty target folder, so two lines are the whole record; a third
    // would name something that lay beside the target while zip ran.
    EXPECT_THAT(lines, ElementsAre(PathOf("Temp"), "700")) << "zip ran beside the target or in a shared folder";
    EXPECT_THAT(UnderTopFolder(Entries(folder + "/a.zip"), "a.zip"),
                ElementsAre("Entity", "Setup.xml", "System", "map/"));
    EXPECT_THAT(Listing(folder), ElementsAre("a.zip"));
    EXPECT_THAT(Listing(PathOf("Temp")), IsEmpty());
}

// A target on another file system than the client's folder: the archive is copied there and renamed over the target
// once whole.
TEST_F(DBExportTest, ATargetOnAnotherFileSystemGetsTheWholeArchive)
{
    std::string other;
    for (const char* candidate : {"/dev/shm", "/tmp", "/var/tmp"})
    {
        struct stat app
        {
        };
        struct stat place
        {
        };
        // Different device numbers mean that a plain rename cannot move the archive from the
        // staging folder to the target.
        if (::stat(AppFolder().c_str(), &app) == 0 && ::stat(candidate, &place) == 0 && app.st_dev != place.st_dev &&
            ::access(candidate, W_OK) == 0)
        {
            other = candidate;
            break;
        }
    }
    if (other.empty())
    {
        GTEST_SKIP() << "no writable folder on another file system";
    }
    std::string made = other + "/export-XXXXXX";
    // mkdtemp writes the final name over the six X in place, so the guard must copy the string
    // after this call to remove the right folder.
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    CScopeGuard remove([made] { std::filesystem::remove_all(made); });
    WriteFile("System", "system");
    std::ofstream(made + "/a.zip") << "earlier";

    ASSERT_EQ(Export(made + "/a.zip"), 0);

    EXPECT_THAT(UnderTopFolder(Entries(made + "/a.zip"), "a.zip"), ElementsAre("Entity", "System", "map/"));
    EXPECT_THAT(Listing(made), ElementsAre("a.zip"));
    EXPECT_THAT(Listing(PathOf("Temp")), IsEmpty());
}

// A client killed during an export or an import leaves its staged copies; the next start removes them whole.
TEST_F(DBExportTest, WhatAKilledExportLeftIsRemovedAtTheNextStart)
{
    WriteFile("System", "kept");
    WriteFile("Temp/a.zip.123/Entity", "entity");
    WriteFile("Temp/a.zip.123/System", "system");
    WriteFile("Temp/a.zip.123.zip", "part");
    WriteFile("Temp/in.zip.456/extracted/x/Setup.xml", "<Setup/>");

    // The leftovers above have the shapes of both operations: a folder of copies and a partial
    // archive from an export, and an extracted tree from an import.
    DBArchiveTool::ClearStaging();

    EXPECT_FALSE(std::filesystem::exists(PathOf("Temp")));
    EXPECT_EQ(ReadFile("System"), "kept") << "only the staging folder goes";
    // Asking for the folder creates it again, with access for its owner alone, and returns its
    // path with a final '/'.
    const QString staging = DBArchiveTool::StagingFolder();
    EXPECT_EQ(staging.toStdString(), PathOf("Temp/"));
    EXPECT_EQ(std::filesystem::status(PathOf("Temp")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(DBExportTest, AFileThatCannotBeCopiedOrReplacedFailsTheExport)
{
    struct Case
    {
        const char* name;
        const char* folderInstead; // a folder where the file would be; null: none
        const char* target;        // under the test's folder
    };
    // A folder standing where a file is expected makes the copy or the final rename fail whatever
    // rights the test runs with, which removing permissions would not do for root.
    const Case cases[] = {{"a database", "System", "out/a.zip"},
                          {"the layout", "WidgetLayout/CustomWidgetLayout.xml", "out/a.zip"},
                          {"the target", "out/a.zip", "out/a.zip"},
                          {"a target folder that does not exist", nullptr, "out/missing/a.zip"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before may have left a folder at one of these paths, where the files could not
        // be written again.
        std::filesystem::remove_all(PathOf("System"));
        std::filesystem::remove_all(PathOf("WidgetLayout"));
        std::filesystem::remove_all(PathOf("out"));
        const std::string folder = Folder("out");
        std::ofstream(folder + "/a.zip") << "earlier";
        WriteFile("System", "system");
        if (c.folderInstead != nullptr)
        {
            std::filesystem::remove_all(PathOf(c.folderInstead));
            Folder(c.folderInstead);
        }
        // The menu shows the text of the last error with its failure message: never one of an earlier call.
        Tamber::Error::SetLastError(0, 0);

        EXPECT_NE(Export(PathOf(c.target)), 0);

        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 52}));
        EXPECT_THAT(Listing(folder), ElementsAre("a.zip"));
        // In the target case the folder put there must still be a folder afterwards; in the others
        // "a.zip" is still the earlier file.
        EXPECT_EQ(std::filesystem::is_directory(folder + "/a.zip"),
                  c.folderInstead != nullptr && std::string(c.folderInstead) == "out/a.zip");
    }
}
TEST_F(DBExportTest, CopyDirectoryFilesCopiesTheTreeAndListsTheCopies)
{
    WriteFile("from/a.jpg", "a");
    WriteFile("from/sub/b.jpg", "b");
    WriteFile("to/a.jpg", "older");
    // The link points back to the folder being copied, so following it would descend into the same
    // tree again and again.
    std::filesystem::create_directory_symlink(PathOf("from"), PathOf("from/sub/loop"));
    QStringList copied;
    CDBExportImpl impl;
    EXPECT_TRUE(impl.CopyDirectoryFiles(copied, App("from"), App("to")));
    // The order in which a folder is read is not fixed, so the list is sorted before comparing.
    copied.sort();
    EXPECT_EQ(copied, (QStringList{App("to/a.jpg"), App("to/sub/b.jpg")}));
    EXPECT_EQ(ReadFile("to/a.jpg"), "a");
    EXPECT_FALSE(std::filesystem::exists(PathOf("to/sub/loop"))) << "a linked folder is not followed";

    WriteFile("bad/x.jpg", "x");
    Folder("to/x.jpg/inside"); // a file that cannot replace what is there
    EXPECT_FALSE(impl.CopyDirectoryFiles(copied, App("bad"), App("to")));
}
} // namespace
} // namespace tessel::test
