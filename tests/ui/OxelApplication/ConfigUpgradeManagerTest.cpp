#include "ui/OxelApplication/ConfigUpgradeManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <Dovrel/DataEncryptionMgr.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GenericDS.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Quarro/SQLite3Conn.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>

#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace tessel::test
{
namespace
{
using Tamber::Encrypt::AESParams;
using Tessel::CConfigUpgradeManager;

const AESParams kCurrent{std::string(32, 'c'), std::string(16, 'C')};
const AESParams kDefault{std::string(32, 'd'), std::string(16, 'D')};
const AESParams kMaintained{std::string(32, 'm'), std::string(16, 'M')};
const char* const kCloudNames[] = {"QueltOpenSDKAppKey",          "QueltOpenSDKAppSecret",
                                   "QueltOpenSDKAppToken",        "QueltOpenSDKBackupAppKey",
                                   "QueltOpenSDKBackupAppSecret", "QueltOpenSDKBackupAppToken"};
const int kCloudKeys[] = {51, 52, 53, 56, 57, 58};

std::string Encrypt(const std::string& plain, const AESParams& params)
{
    const AESParams before = Tamber::Encrypt::SetAESParams(params);
    std::string out;
    EXPECT_TRUE(Tamber::Encrypt::Base64AndAESEncode(out, plain));
    Tamber::Encrypt::SetAESParams(before);
    return out;
}

std::string Decrypt(const std::string& text, const AESParams& params)
{
    const AESParams before = Tamber::Encrypt::SetAESParams(params);
    std::string out;
    if (!Tamber::Encrypt::AESBase64Decode(out, text))
    {
        out = "<undecodable>";
    }
    Tamber::Encrypt::SetAESParams(before);
    return out;
}

std::string B64(const std::string& bytes)
{
    std::string out;
    Tamber::Encrypt::Base64Encode(out, bytes);
    return out;
}

using Values = std::map<std::string, std::string>;

std::string Document(const std::string& version, const Values& values)
{
    std::string text = "<ClientConfig Version=\"" + version + "\">";
    for (const auto& [name, value] : values)
    {
        text += "<" + name + "><Value>" + value + "</Value></" + name + ">";
    }
    return text + "</ClientConfig>";
}

std::string DESetup(const AESParams& params, const std::string& secret)
{
    return "<DESetup><AESKey>" + B64(params.key) + "</AESKey><AESIV>" + B64(params.iv) + "</AESIV><DBSecret>" +
           B64(secret) + "</DBSecret></DESetup>";
}

class ConfigUpgradeTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->SetDefaultAESParams(kDefault);
        WriteFile("maintain/DESetup.xml.benchmark", "<DESetup/>");
    }
    // The user's current encryption settings.
    void WriteCurrentSettings() { WriteFile("DESetup.xml", DESetup(kCurrent, "current-secret")); }
    void Provision()
    {
        std::string text = "[QueltOpenSDK]\n";
        for (int key : kCloudKeys)
        {
            text += "Key" + std::to_string(key) + "=" + B64("default-" + std::to_string(key)) + "\n";
        }
        WriteFile("Provisioning.ini", text);
        std::filesystem::permissions(PathOf("Provisioning.ini"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    bool Run(QString& message) { return Manager()->CheckAndUpgradeConfig(message); }
    static CConfigUpgradeManager* Manager() { return OxelGUIToolkit::CUiSingleton<CConfigUpgradeManager>::Instance(); }
    // The value texts of a file, by element name, and its version.
    Values Read(const std::string& relative, std::string* version = nullptr) const
    {
        OxelGUIToolkit::CGenericDS root;
        Values values;
        if (!root.LoadXML(QString::fromStdString(PathOf(relative))))
        {
            return values;
        }
        if (version != nullptr)
        {
            *version = root.GetAttribute("Version").toStdString();
        }
        for (int i = 0; i < root.GetChildrenCount(); ++i)
        {
            values[root.GetChild(i).GetName().toStdString()] =
                root.GetChild(i).GetChildByName("Value").GetValue().toStdString();
        }
        return values;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(PathOf(relative)); }
};

Values CloudValues(const std::string& prefix, const AESParams& params)
{
    Values values;
    for (const char* name : kCloudNames)
    {
        values[name] = Encrypt(prefix + name, params);
    }
    return values;
}

TEST_F(ConfigUpgradeTest, FirstStartCopiesTheReferenceWithEncryptedCloudDefaults)
{
    Provision();
    Values reference{{"ClientLanguage", "0"}, {"WebService", "false"}};
    for (const char* name : kCloudNames)
    {
        reference[name] = "";
    }
    reference["QueltOpenSDKAppToken"] = "kept";
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.1", reference));
    QString message;
    EXPECT_TRUE(Run(message)) << message.toStdString();

    // Fresh settings, private to their owner, and the database key set from them.
    ASSERT_TRUE(Exists("DESetup.xml"));
    EXPECT_EQ(std::filesystem::status(PathOf("DESetup.xml")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(Quarro::CSQLite3Conn::HasStaticKey());
    const AESParams current = Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->GetAESParams();
    EXPECT_EQ(current.key.size(), 32u);
    EXPECT_NE(current.key, Tamber::Encrypt::DefaultAESParams().key);

    const Values setup = Read("Setup.xml");
    for (int i = 0; i < 6; ++i)
    {
        const std::string name = kCloudNames[i];
        if (name == "QueltOpenSDKAppToken")
        {
            EXPECT_EQ(setup.at(name), "kept");
            continue;
        }
        EXPECT_EQ(Decrypt(setup.at(name), current), "default-" + std::to_string(kCloudKeys[i])) << name;
    }
    EXPECT_TRUE(Manager()->GetUpgradeConfig(9).isEmpty());

    const auto entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Dovrel::CDataEncryptionMgr::Init");
    EXPECT_EQ(entries[1].name, "CSQLite3Conn::SetStaticKey");
    EXPECT_EQ(entries[0].args, "0, set, set, 0, empty, empty, set, 0");
}

TEST_F(ConfigUpgradeTest, FirstStartWithoutProvisioningWritesNoCloudValues)
{
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.1", {{"QueltOpenSDKAppKey", ""}}));
    CLogCapture log;
    QString message;
    EXPECT_TRUE(Run(message));
    EXPECT_EQ(Read("Setup.xml").at("QueltOpenSDKAppKey"), "");
    EXPECT_EQ(log.LinesAt("WARN").size(), 1u);
}

TEST_F(ConfigUpgradeTest, UpgradeKeepsUserValuesAndConvertsEncryptedOnes)
{
    Provision();
    WriteCurrentSettings();
    Values user = CloudValues("user-", kDefault);
    user["SkinName"] = "BlackRedSkin";
    user["WebService"] = "TRUE";
    user["OnlyInUserFile"] = "dropped";
    user["QueltOpenSDKAppToken"] = "";
    Values reference = CloudValues("reference-", kCurrent);
    reference["SkinName"] = "GreyRedSkin";
    reference["WebService"] = "false";
    reference["OnlyInReference"] = "new";
    WriteFile("Setup.xml", Document("2.6.2.0", user));
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.2", reference));

    QString message;
    EXPECT_TRUE(Run(message)) << message.toStdString();
    std::string version;
    const Values setup = Read("Setup.xml", &version);
    EXPECT_EQ(version, "2.7.0.2");
    EXPECT_EQ(setup.at("SkinName"), "BlackRedSkin");
    EXPECT_EQ(setup.at("OnlyInReference"), "new");
    EXPECT_EQ(setup.count("OnlyInUserFile"), 0u);
    for (const char* name : kCloudNames)
    {
        const std::string expected = std::string(name) == "QueltOpenSDKAppToken" ? "" : std::string("user-") + name;
        EXPECT_EQ(setup.at(name).empty() ? "" : Decrypt(setup.at(name), kCurrent), expected) << name;
    }
    EXPECT_EQ(Manager()->GetUpgradeConfig(9), "TRUE");
    EXPECT_FALSE(Exists("maintain/Setup.xml"));
}

TEST_F(ConfigUpgradeTest, OldVersionGetsCloudDefaultsOnlyWhereEmpty)
{
    Provision();
    WriteCurrentSettings();
    Values user = CloudValues("user-", kDefault);
    user["QueltOpenSDKAppSecret"] = "";
    Values reference;
    for (const char* name : kCloudNames)
    {
        reference[name] = "";
    }
    WriteFile("Setup.xml", Document("2.6.1.0", user));
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.2", reference));
    QString message;
    EXPECT_TRUE(Run(message));
    const Values setup = Read("Setup.xml");
    EXPECT_EQ(Decrypt(setup.at("QueltOpenSDKAppSecret"), kCurrent), "default-52");
    EXPECT_EQ(Decrypt(setup.at("QueltOpenSDKAppKey"), kCurrent), "user-QueltOpenSDKAppKey");
}

TEST_F(ConfigUpgradeTest, EqualVersionsUpgradeNothingAndLeaveNoWorkFile)
{
    WriteCurrentSettings();
    WriteFile("Setup.xml", Document("2.7.0.1", {{"SkinName", "Mine"}}));
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.1", {{"SkinName", "GreyRedSkin"}}));
    QString message;
    EXPECT_TRUE(Run(message));
    EXPECT_EQ(Read("Setup.xml").at("SkinName"), "Mine");
    EXPECT_FALSE(Exists("maintain/Setup.xml"));
}

TEST_F(ConfigUpgradeTest, NewerMaintainedConfigurationIsRefusedAndDeleted)
{
    WriteCurrentSettings();
    const std::string user = Document("2.6.2.0", {{"SkinName", "Mine"}});
    WriteFile("Setup.xml", user);
    WriteFile("maintain/Setup.xml", Document("2.8.0.0", {{"SkinName", "Theirs"}}));
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.2", {{"SkinName", "GreyRedSkin"}}));
    QString message;
    EXPECT_TRUE(Run(message));
    EXPECT_FALSE(Exists("maintain/Setup.xml"));
    EXPECT_EQ(ReadFile("Setup.xml"), user); // and no upgrade at this start
}

struct ImportCase
{
    const char* name;
    bool maintainedSettings; // maintain/DESetup.xml present
    AESParams maintainedPair;
    AESParams sourcePair; // under which the maintained file's cloud values were written
    bool copiedUnchanged;
};

TEST_F(ConfigUpgradeTest, ImportTakesValuesExceptExcludedKeysConvertingByTheMaintainedPair)
{
    const ImportCase cases[] = {
        {"same pair", true, kCurrent, kCurrent, true},
        {"other pair", true, kMaintained, kMaintained, false},
        {"no maintained settings", false, AESParams(), kDefault, false},
    };
    for (const ImportCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case on a fresh folder state; the managers are process-wide, so Init runs again.
        std::filesystem::remove_all(PathOf("maintain"));
        WriteFile("maintain/DESetup.xml.benchmark", "<DESetup/>");
        WriteCurrentSettings();
        if (c.maintainedSettings)
        {
            WriteFile("maintain/DESetup.xml", DESetup(c.maintainedPair, "old-secret"));
        }
        Values target = CloudValues("target-", kCurrent);
        const char* excluded[] = {"ClientLanguage",  "VersionType", "MiniDumpWithHeap", "ClientUpdateCheck",
                                  "ClientLanguages", "SkinName",    "LayoutName"};
        for (const char* name : excluded)
        {
            target[name] = "target";
        }
        target["WebServerPort"] = "80";
        target["OnlyInTarget"] = "kept";
        Values source = CloudValues("source-", c.sourcePair);
        for (const char* name : excluded)
        {
            source[name] = "source";
        }
        source["WebServerPort"] = "9090";
        source["OnlyInSource"] = "not added";
        const Values sourceCloud = source;
        WriteFile("Setup.xml", Document("2.7.0.1", target));
        WriteFile("maintain/Setup.xml", Document("2.7.0.1", source));
        WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.1", {}));

        QString message;
        EXPECT_TRUE(Run(message));
        EXPECT_FALSE(Exists("maintain/Setup.xml"));
        const Values setup = Read("Setup.xml");
        for (const char* name : excluded)
        {
            EXPECT_EQ(setup.at(name), "target") << name;
        }
        EXPECT_EQ(setup.at("WebServerPort"), "9090");
        EXPECT_EQ(setup.at("OnlyInTarget"), "kept");
        EXPECT_EQ(setup.count("OnlyInSource"), 0u);
        for (const char* name : kCloudNames)
        {
            if (c.copiedUnchanged)
            {
                EXPECT_EQ(setup.at(name), sourceCloud.at(name)) << name;
            }
            EXPECT_EQ(Decrypt(setup.at(name), kCurrent), std::string("source-") + name) << name;
        }
    }
}

TEST_F(ConfigUpgradeTest, UndecodableImportedValueKeepsTheTargetValue)
{
    WriteCurrentSettings();
    WriteFile("maintain/DESetup.xml", DESetup(kMaintained, "old-secret"));
    const Values target = CloudValues("target-", kCurrent);
    Values source = CloudValues("source-", kMaintained);
    source["QueltOpenSDKAppKey"] = "bm90IGVuY3J5cHRlZA==";
    WriteFile("Setup.xml", Document("2.7.0.1", target));
    WriteFile("maintain/Setup.xml", Document("2.7.0.1", source));
    CLogCapture log;
    QString message;
    EXPECT_TRUE(Run(message));
    EXPECT_EQ(Read("Setup.xml").at("QueltOpenSDKAppKey"), target.at("QueltOpenSDKAppKey"));
    const auto warnings = log.LinesAt("WARN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("QueltOpenSDKAppKey"), std::string::npos);
    EXPECT_EQ(warnings[0].message.find("bm90"), std::string::npos);
}

TEST_F(ConfigUpgradeTest, UnloadableHandOverFileIsKeptAside)
{
    WriteCurrentSettings();
    const std::string user = Document("2.7.0.1", {{"SkinName", "Mine"}});
    WriteFile("Setup.xml", user);
    WriteFile("maintain/Setup.xml", "<ClientConfig Version=\"2.7.0.1\"><SkinName>");
    QString message;
    EXPECT_TRUE(Run(message));
    EXPECT_FALSE(Exists("maintain/Setup.xml"));
    const QStringList aside = QDir(QString::fromStdString(PathOf("maintain"))).entryList({"Setup.xml.unloadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile("maintain/" + aside[0].toStdString()), "<ClientConfig Version=\"2.7.0.1\"><SkinName>");
    EXPECT_EQ(ReadFile("Setup.xml"), user);
}

// Marks a folder immutable so that no entry in it can be created or removed, for the scope.
class CImmutableFolder
{
public:
    explicit CImmutableFolder(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        m_set = m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                (flags |= FS_IMMUTABLE_FL, ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~CImmutableFolder()
    {
        if (m_set)
        {
            int flags = 0;
            ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
        {
            close(m_fd);
        }
    }
    bool IsSet() const { return m_set; }

private:
    int m_fd;
    bool m_set = false;
};

TEST_F(ConfigUpgradeTest, FailedFinalCopyLeavesTheWorkFileForTheNextStart)
{
    WriteCurrentSettings();
    WriteFile("Setup.xml", Document("2.6.2.0", {{"SkinName", "Mine"}}));
    WriteFile("maintain/Setup.xml.benchmark", Document("2.7.0.2", {{"SkinName", "GreyRedSkin"}}));
    QString message;
    {
        CImmutableFolder folder(AppFolder());
        if (!folder.IsSet())
        {
            GTEST_SKIP() << "the file system cannot make a folder immutable";
        }
        EXPECT_FALSE(Run(message));
    }
    EXPECT_EQ(message, "Failed to replace xml, unable to copy xml.");
    std::string version;
    EXPECT_EQ(Read("maintain/Setup.xml", &version).at("SkinName"), "Mine");
    EXPECT_EQ(version, "2.7.0.2");

    // The next start takes the work file over.
    std::filesystem::remove(PathOf("Setup.xml"));
    EXPECT_TRUE(Run(message));
    EXPECT_EQ(Read("Setup.xml", &version).at("SkinName"), "Mine");
    EXPECT_EQ(version, "2.7.0.2");
    EXPECT_FALSE(Exists("maintain/Setup.xml"));
}

TEST_F(ConfigUpgradeTest, FailedLayoutRestoreStillSetsTheDatabaseKey)
{
    WriteCurrentSettings();
    WriteFile("Setup.xml", Document("2.7.0.1", {}));
    WriteFile("maintain/WidgetLayout/CustomWidgetLayout.xml", "<Layout/>");
    // No "WidgetLayout" folder can be made where a file of that name lies.
    WriteFile("WidgetLayout", "not a folder");
    CLogCapture log;
    QString message;
    EXPECT_FALSE(Run(message));
    EXPECT_EQ(message, "Failed to copy benchmark xml, benchmark xml is not existed.");
    EXPECT_TRUE(Exists("maintain/WidgetLayout/CustomWidgetLayout.xml"));
    EXPECT_TRUE(Quarro::CSQLite3Conn::HasStaticKey());
    EXPECT_EQ(Journal::Names(),
              (std::vector<std::string>{"Dovrel::CDataEncryptionMgr::Init", "CSQLite3Conn::SetStaticKey"}));
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u);
}

TEST_F(ConfigUpgradeTest, FailedEncryptionOrConfigurationStageIsLogged)
{
    struct Case
    {
        const char* missing;
        const char* message;
    };
    const Case cases[] = {
        {"maintain/DESetup.xml.benchmark", "Failed to copy or write DESetup.xml."},
        {"maintain/Setup.xml.benchmark", "Failed to copy benchmark xml, benchmark xml is not existed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        std::filesystem::remove(PathOf("DESetup.xml"));
        std::filesystem::remove(PathOf("Setup.xml"));
        WriteFile("maintain/DESetup.xml.benchmark", "<DESetup/>");
        std::filesystem::remove(PathOf(c.missing));
        CLogCapture log;
        QString message;
        EXPECT_FALSE(Run(message));
        EXPECT_EQ(message, c.message);
        const std::vector<LogLine> errors = log.LinesAt("ERROR");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front().message, c.message);
    }
}

TEST_F(ConfigUpgradeTest, UnloadableReferenceCopyAtFirstStartIsLoggedWithItsPath)
{
    Provision();
    WriteFile("maintain/Setup.xml.benchmark", "<ClientConfig Version=\"2.7.0.1\"><SkinName>");
    CLogCapture log;
    QString message;
    EXPECT_FALSE(Run(message));
    EXPECT_EQ(message, "Failed to copy benchmark xml, benchmark xml is not existed.");
    std::vector<std::string> errors;
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        errors.push_back(line.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Failed to load xml: [" + PathOf("Setup.xml") + "]",
                                                "Failed to copy benchmark xml, benchmark xml is not existed."}));
}

TEST_F(ConfigUpgradeTest, LayoutIsRestoredFromTheMaintainedCopy)
{
    // Over an older layout, and into an installation that has no layout folder yet.
    for (const bool folderPresent : {true, false})
    {
        SCOPED_TRACE(folderPresent ? "over an older layout" : "no layout folder");
        std::filesystem::remove_all(PathOf("WidgetLayout"));
        WriteCurrentSettings();
        WriteFile("Setup.xml", Document("2.7.0.1", {}));
        if (folderPresent)
        {
            WriteFile("WidgetLayout/CustomWidgetLayout.xml", "<Old/>");
        }
        WriteFile("maintain/WidgetLayout/CustomWidgetLayout.xml", "<Restored/>");
        QString message;
        EXPECT_TRUE(Run(message)) << message.toStdString();
        EXPECT_EQ(ReadFile("WidgetLayout/CustomWidgetLayout.xml"), "<Restored/>");
        EXPECT_FALSE(Exists("maintain/WidgetLayout/CustomWidgetLayout.xml"));
    }
}

TEST_F(ConfigUpgradeTest, InitGetsTheEightArgumentsInOrderAndClearRemovesTheMaintainedSettings)
{
    WriteCurrentSettings();
    WriteFile("maintain/DESetup.xml", DESetup(kMaintained, "old-secret"));
    WriteFile("Setup.xml", Document("2.7.0.1", {}));
    WriteFile("maintain/Setup.xml", Document("2.7.0.1", {}));
    QString message;
    EXPECT_TRUE(Run(message));
    const auto entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].args, "1, set, set, 1, set, set, set, 1");
    auto* encryption = Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance();
    EXPECT_EQ(encryption->GetAESParams().key, kCurrent.key);
    EXPECT_EQ(encryption->GetMaintainAESParams().key, kMaintained.key);
    EXPECT_EQ(Tamber::Encrypt::GetAESParams().key, kCurrent.key);

    Manager()->ClearDESetupMaintain();
    EXPECT_FALSE(Exists("maintain/DESetup.xml"));
    EXPECT_EQ(Journal::Names().back(), "Dovrel::CDataEncryptionMgr::UnInit");
}

TEST_F(ConfigUpgradeTest, VersionComparisonNeedsBothFiles)
{
    WriteFile("a.xml", Document("2.7.0.1", {}));
    WriteFile("b.xml", Document("2.6.10.0", {}));
    WriteFile("none.xml", "<ClientConfig/>");
    const auto path = [this](const char* name) { return QString::fromStdString(PathOf(name)); };
    EXPECT_TRUE(Manager()->MaxVersionThan(path("a.xml"), path("b.xml")));
    EXPECT_FALSE(Manager()->MaxVersionThan(path("b.xml"), path("a.xml")));
    EXPECT_FALSE(Manager()->MaxVersionThan(path("a.xml"), path("a.xml")));
    EXPECT_TRUE(Manager()->MaxVersionThan(path("b.xml"), path("none.xml")));
    EXPECT_FALSE(Manager()->MaxVersionThan(path("a.xml"), path("missing.xml")));
}
} // namespace
} // namespace tessel::test
