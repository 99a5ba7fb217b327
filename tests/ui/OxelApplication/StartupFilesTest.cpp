// The files start-up reads first: a damaged one is set aside, never deleted; the key file comes back from
// its last good copy, or start-up ends with a reason rather than making a new key over old data.
#include "ui/OxelApplication/StartupFiles.h"

#include "logical/Common/DamagedFiles.h"
#include "ui/OxelApplication/OxelApplication.h"

#include "tests/support/LogCapture.h"

#include "tests/support/AppFolderTest.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tessel::test
{
namespace
{
using Tessel::CStartupFiles;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Each test puts files into the fixture's application folder, calls a start-up check and then
// reads what it left: the file itself, the copies under maintain/ and the notices held by
// CDamagedFiles. CheckKeyFile answers whether start-up may go on and fills a refusal text when it
// may not; CheckXmlFile answers whether a file may stay where it is. The notices outlive a single
// test and taking them empties the list, so the fixture drains them before and after each one.
const char kKeyFile[] = "<DESetup><AESKey>a2V5</AESKey><AESIV>aXY=</AESIV><DBSecret>c2VjcmV0</DBSecret></DESetup>";

class StartupFilesTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first. Notices left over from elsewhere in the process would
        // otherwise spoil the exact counts the tests ask for.
        CAppFolderTest::SetUp();
        (void)CDamagedFiles::TakeNotices();
    }
    void TearDown() override
    {
        (void)CDamagedFiles::TakeNotices();
        CAppFolderTest::TearDown();
    }

    // Takes a wildcard, since the part of the name after "damaged-" is not known beforehand. The
    // list is sorted by name and is empty when maintain/ does not exist.
    QStringList Maintained(const QString& pattern) const
    {
        return QDir(QString::fromStdString(PathOf("maintain"))).entryList({pattern}, QDir::Files, QDir::Name);
    }
    bool Exists(const std::string& relative) const
    {
        return QFileInfo::exists(QString::fromStdString(PathOf(relative)));
    }
};

TEST_F(StartupFilesTest, ADamagedKeyFileComesBackFromItsLastGoodCopy)
{
    WriteFile("DESetup.xml", kKeyFile);
    CStartupFiles::KeepKeyFileCopy();
    // The copy has to be there before the damage below, as it is the source of the restore.
    ASSERT_EQ(ReadFile("maintain/DESetup.xml.lastgood"), kKeyFile);
    struct stat status
    {
    };
    ASSERT_EQ(::stat(PathOf("maintain/DESetup.xml.lastgood").c_str(), &status), 0);
    // The mask drops the file type bits from st_mode. The copy holds the same secrets as the key
    // file, so only its owner may read or write it.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Forty characters end inside the AESIV value, so the root element is never closed.
    const std::string half = std::string(kKeyFile).substr(0, 40);
    WriteFile("DESetup.xml", half);
    WriteFile("Entity", "data");
    QString refusal;
    EXPECT_TRUE(CStartupFiles::CheckKeyFile(refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(ReadFile("DESetup.xml"), kKeyFile);
    const QStringList aside = Maintained("DESetup.xml.damaged-*");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(ReadFile("maintain/" + aside.front().toStdString()), half);
    const QStringList notices = CDamagedFiles::TakeNotices();
    // An assertion rather than an expectation, because back() needs a list that is not empty. The
    // restore is reported last.
    ASSERT_THAT(notices, SizeIs(2));
    EXPECT_THAT(notices.back().toStdString(), HasSubstr("restored from its last good copy"));
}

TEST_F(StartupFilesTest, ADamagedKeyFileWithoutCopyOverDatabasesEndsStartUpAndStaysInPlace)
{
    // Nothing at all, bytes that are not XML, and a cut after 30 characters: there the AESKey
    // element is complete but the root is still open, so a readable key alone does not make the
    // file usable.
    for (const std::string& damaged :
         {std::string(), std::string("\x01\x02 random"), std::string(kKeyFile).substr(0, 30)})
    {
        SCOPED_TRACE(damaged);
        // Clears the file set aside in the pass before, which would break the count of one, and
        // makes sure there is no last good copy to restore.
        QDir(QString::fromStdString(PathOf("maintain"))).removeRecursively();
        WriteFile("System", "data");
        WriteFile("DESetup.xml", damaged);
        QString refusal;
        EXPECT_FALSE(CStartupFiles::CheckKeyFile(refusal));
        EXPECT_THAT(refusal.toStdString(), HasSubstr("The key file DESetup.xml is damaged"));
        EXPECT_THAT(refusal.toStdString(), HasSubstr(PathOf("DESetup.xml")));
        // Here the damaged content exists twice: still in place and under maintain/. The refusal
        // names both.
        EXPECT_EQ(ReadFile("DESetup.xml"), damaged);
        const QStringList aside = Maintained("DESetup.xml.damaged-*");
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_THAT(refusal.toStdString(), HasSubstr(aside.front().toStdString()));
    }
}

TEST_F(StartupFilesTest, ADamagedKeyFileOnAFolderWithoutDataIsSetAsideForANewOne)
{
    // No database is written in this test, which is what turns the same kind of damage from a
    // refusal into a go-ahead.
    WriteFile("DESetup.xml", "<DESetup>");
    QString refusal;
    EXPECT_TRUE(CStartupFiles::CheckKeyFile(refusal));
    EXPECT_FALSE(Exists("DESetup.xml"));
    EXPECT_THAT(Maintained("DESetup.xml.damaged-*"), SizeIs(1));
}

TEST_F(StartupFilesTest, AnUnreadableKeyFileEndsStartUpAndIsLeftAsItIs)
{
    // File modes do not stop root from reading, so the check would find a good key file and the
    // test would fail.
    if (::geteuid() == 0)
    {
        GTEST_SKIP() << "root reads a file of mode 000";
    }
    WriteFile("DESetup.xml", kKeyFile);
    ASSERT_EQ(::chmod(PathOf("DESetup.xml").c_str(), 0), 0);
    QString refusal;
    EXPECT_FALSE(CStartupFiles::CheckKeyFile(refusal));
    ::chmod(PathOf("DESetup.xml").c_str(), 0600);
    // The mode was given back just before, as the comparison below has to read the file.
    EXPECT_THAT(refusal.toStdString(), HasSubstr("cannot be read"));
    EXPECT_EQ(ReadFile("DESetup.xml"), kKeyFile);
}

TEST_F(StartupFilesTest, AChangedKeyFileRenewsItsCopyAndAnUnusableOneDoesNot)
{
    WriteFile("DESetup.xml", kKeyFile);
    CStartupFiles::KeepKeyFileCopy();
    // Only the AESKey element is present, and that is enough for the file to count as usable and
    // replace the copy.
    WriteFile("DESetup.xml", "<DESetup><AESKey>bmV3</AESKey></DESetup>");
    CStartupFiles::KeepKeyFileCopy();
    EXPECT_EQ(ReadFile("maintain/DESetup.xml.lastgood"), "<DESetup><AESKey>bmV3</AESKey></DESetup>");
    WriteFile("DESetup.xml", "<DESe");
    CStartupFiles::KeepKeyFileCopy();
    // The copy still holds the second content: a cut file must not overwrite the last usable one.
    EXPECT_EQ(ReadFile("maintain/DESetup.xml.lastgood"), "<DESetup><AESKey>bmV3</AESKey></DESetup>");
}

TEST_F(StartupFilesTest, DamagedFilesAreMovedAsideUnderNamesOfTheirOwnAndUsableOnesStay)
{
    std::string deep;
    // 40000 open tags make 120000 bytes of nesting that is never closed. The check has to turn
    // this down and return, however deep it goes.
    for (int i = 0; i < 40000; ++i)
    {
        deep += "<a>";
    }
    const std::vector<std::string> damaged = {"", "<Config><Views>", "\x7f\x45\x4c\x46 random", deep};
    for (const std::string& content : damaged)
    {
        WriteFile("config2.xml", content);
        // The same name is damaged four times in quick succession, so each file set aside needs a
        // name that does not collide with the earlier ones.
        EXPECT_FALSE(CStartupFiles::CheckXmlFile("config2.xml"));
        EXPECT_FALSE(Exists("config2.xml"));
    }
    const QStringList aside = Maintained("config2.xml.damaged-*");
    ASSERT_THAT(aside, SizeIs(static_cast<int>(damaged.size())));
    // Each keeps what it held.
    std::vector<std::size_t> sizes;
    for (const QString& name : aside)
    {
        sizes.push_back(ReadFile("maintain/" + name.toStdString()).size());
    }
    // The names need not sort in the order the files were written, so the sizes are compared in
    // ascending order: 0, 11 for the four bytes and " random", 15 for the two open tags, then
    // 120000.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 11, 15, deep.size()}));
    // This also empties the list, so the check at the end sees just what the usable and the
    // missing file caused.
    EXPECT_THAT(CDamagedFiles::TakeNotices(), SizeIs(static_cast<int>(damaged.size())));

    WriteFile("Setup.xml", "<Config><Language><Value>1</Value></Language></Config>");
    EXPECT_TRUE(CStartupFiles::CheckXmlFile("Setup.xml"));
    EXPECT_EQ(ReadFile("Setup.xml"), "<Config><Language><Value>1</Value></Language></Config>");
    // A missing file is not a damaged one: the answer is true and no notice is made.
    EXPECT_TRUE(CStartupFiles::CheckXmlFile("missing.xml"));
    EXPECT_TRUE(CDamagedFiles::TakeNotices().isEmpty());
}

// The error lines of the layout file's own category (a damaged file's setting aside logs under its own).
std::vector<std::string> LayoutErrors(const CLogCapture& log)
{
    std::vector<std::string> errors;
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        if (line.category == "WidgetLayout")
        {
            errors.push_back(line.message);
        }
    }
    return errors;
}

// The custom widget layout file: made when missing (its folder too), kept when usable, set aside and made anew when
// damaged; where it cannot be written the error is logged under the layout's own category and start-up goes on.
TEST_F(StartupFilesTest, TheCustomWidgetLayoutFileIsMadeWhenMissingOrDamagedAndAFailedWriteIsLogged)
{
    const std::string layout = "WidgetLayout/CustomWidgetLayout.xml";
    struct Case
    {
        const char* name;
        std::optional<std::string> before; // none: no file, and no folder
        std::string after;
        // How many files the case should leave under maintain/.
        int setAside;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "<Config/>", 0},
        {"usable", std::string("<Config><Layout Name=\"Wall\"/></Config>"), "<Config><Layout Name=\"Wall\"/></Config>", 0},
        {"damaged", std::string("<Config><Layout"), "<Config/>", 1},
        {"empty", std::string(), "<Config/>", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QDir(QString::fromStdString(PathOf("WidgetLayout"))).removeRecursively();
        QDir(QString::fromStdString(PathOf("maintain"))).removeRecursively();
        // Tests whether there is a value, not whether it is empty: the "empty" case holds an empty
        // string and so writes a file of no bytes, while "missing" leaves even the folder out.
        if (c.before)
        {
            QDir().mkpath(QString::fromStdString(PathOf("WidgetLayout")));
            WriteFile(layout, *c.before);
        }
        // A new capture for each case, started before the call, so that errors of an earlier case
        // are not counted.
        CLogCapture log;
        Tessel::COxelApplication::CheckAndGenerateCustomWidgetLayoutConfig();
        EXPECT_EQ(ReadFile(layout), c.after);
        EXPECT_THAT(Maintained("CustomWidgetLayout.xml.damaged-*"), SizeIs(c.setAside));
        EXPECT_THAT(LayoutErrors(log), IsEmpty());
        (void)CDamagedFiles::TakeNotices();
    }

    // A file where the folder should be: nothing can be written there.
    QDir(QString::fromStdString(PathOf("WidgetLayout"))).removeRecursively();
    // A plain file in the folder's place blocks the write for root as well, which a folder without
    // write permission would not.
    WriteFile("WidgetLayout", "not a folder");
    CLogCapture log;
    Tessel::COxelApplication::CheckAndGenerateCustomWidgetLayoutConfig();
    EXPECT_THAT(LayoutErrors(log), ElementsAre("Failed to open maintain/CustomWidgetLayout.xml for write."));
    // The file in the way is left alone, not replaced by a folder.
    EXPECT_EQ(ReadFile("WidgetLayout"), "not a folder");
}
} // namespace
} // namespace tessel::test
