// Client configuration: the document on disk, its defaults and what survives a fresh manager.

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Encrypt.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/DebuggingOptionMgrManager.h>

#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include <filesystem>

namespace
{
using Vistrel::CClientConfigManager;

// The tests look at the configuration from two sides: the manager that did the saving, and a
// second one from Fresh() that has only the file to go on. A value seen by the first alone was
// never written.
class ClientConfigManagerTest : public tessel::test::CAppFolderTest
{
protected:
    QString SetupPath() const { return OxelGUIToolkit::GetTargetPathFile("Setup.xml"); }
    bool SetupExists() const { return std::filesystem::exists(PathOf("Setup.xml")); }

    // A manager that has loaded the file as a restarted client would.
    std::unique_ptr<CClientConfigManager> Fresh() const
    {
        auto manager = std::make_unique<CClientConfigManager>();
        // The result is ignored on purpose of use: a missing or malformed file still gives a
        // usable manager that answers defaults.
        manager->LoadConfigXml(SetupPath());
        return manager;
    }

    static QString ValueOf(const CClientConfigManager& manager, int key)
    {
        // A key without a value gives a null item. Turning it into a text lets a comparison fail
        // with a readable message instead of dereferencing null, and the returned copy outlives a
        // temporary manager from Fresh().
        const auto item = manager.GetClientConfig(key);
        return item ? item->strValue : QString("<null>");
    }
};

TEST_F(ClientConfigManagerTest, MissingFileAnswersDefaultsAndIsNotCreated)
{
    CClientConfigManager manager;
    // False means that nothing was read, not that the manager is unusable: the getters below still
    // answer.
    EXPECT_FALSE(manager.LoadConfigXml(SetupPath()));

    // Of the keys asked for here, this one alone has a built-in value. The others give a null
    // item, which the typed getters turn into 0 or false.
    EXPECT_EQ(ValueOf(manager, 7), "GreyRedSkin");
    for (const int key : {0, 1, 8, 9, 10, 32, 51, 60, 65, 66, 75})
    {
        EXPECT_EQ(manager.GetClientConfig(key), nullptr) << "key " << key;
    }
    EXPECT_EQ(manager.GetClientLanguage(), 0);
    EXPECT_EQ(manager.GetVersionType(), 0);
    EXPECT_FALSE(manager.IsEnableNetandJoystickCheck());
    // A module switch never written shows its module, not configured: the caller's rule decides.
    bool configured = true;
    // The flag starts at the opposite of the expected result, so the check shows that the call
    // writes it.
    EXPECT_TRUE(manager.IsMixedTargetDetAlarmShow(configured));
    EXPECT_FALSE(configured);
    EXPECT_FALSE(SetupExists());
}

TEST_F(ClientConfigManagerTest, SavedSkinReachesAFreshManager)
{
    CClientConfigManager manager;
    // Needed even though there is no file yet, because loading also sets the path that later saves
    // write to.
    manager.LoadConfigXml(SetupPath());
    ASSERT_TRUE(manager.SaveConfigXml(7, "BlueSkin", false));
    EXPECT_EQ(ValueOf(manager, 7), "BlueSkin");

    EXPECT_EQ(ValueOf(*Fresh(), 7), "BlueSkin");
    // Saving one key must not write out the others, or a key without a value would come back as
    // configured.
    EXPECT_EQ(Fresh()->GetClientConfig(8), nullptr);

    // The form other readers of the file rely on: a root with "Version", the key's element, its "Value".
    QFile file(SetupPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    EXPECT_TRUE(root.hasAttribute("Version"));
    EXPECT_EQ(root.firstChildElement(CClientConfigManager::GetKeyName(7)).firstChildElement("Value").text(),
              "BlueSkin");
}

TEST_F(ClientConfigManagerTest, MalformedFileAnswersDefaultsAndStaysUntilASave)
{
    // Neither the root nor SkinName is closed, yet a skin can be read before the error. A load
    // that kept what it had met so far would answer "BlueSkin"; the default expected below shows
    // that a broken document is dropped whole.
    const std::string malformed = "<ClientConfig Version=\"2.7.0.1\"><SkinName><Value>BlueSkin</Value>";
    WriteFile("Setup.xml", malformed);

    CClientConfigManager manager;
    EXPECT_FALSE(manager.LoadConfigXml(SetupPath()));
    EXPECT_EQ(ValueOf(manager, 7), "GreyRedSkin");
    EXPECT_EQ(manager.GetClientLanguage(), 0);
    EXPECT_EQ(ReadFile("Setup.xml"), malformed);

    // The save cannot build on the broken text, so it has to leave a complete new document that a
    // fresh manager can read.
    ASSERT_TRUE(manager.SaveConfigXml(0, "1", false));
    EXPECT_EQ(Fresh()->GetClientLanguage(), 1);
}

TEST_F(ClientConfigManagerTest, EachSwitchReadsItsKeyBackAfterARestart)
{
    struct Case
    {
        int key;
        QString value;
    };
    // The spelling of true and false varies in case: the getters must accept each form, while the
    // stored text comes back exactly as given.
    const Case cases[] = {{0, "1"},
                          {1, "1"},
                          {32, "TRUE"},
                          {65, "true"},
                          {60, "False"},
                          {9, "true"},
                          {10, "8080"},
                          {8, "Layout4"},
                          {66, "1,2,3"},
                          {71, "1,0,1,0"},
                          {73, "/home/operator/pictures"}};
    {
        // The saving manager ends with this block, so what is read afterwards can only come from
        // the file. The keys are saved one by one into the same document, so each save must also
        // keep the ones before it.
        CClientConfigManager manager;
        manager.LoadConfigXml(SetupPath());
        for (const Case& row : cases)
        {
            // The last argument is true from key 66 on and false below, so values saved either way
            // are read back.
            EXPECT_TRUE(manager.SaveConfigXml(row.key, row.value, row.key >= 66)) << "key " << row.key;
        }
    }

    const auto manager = Fresh();
    for (const Case& row : cases)
    {
        EXPECT_EQ(ValueOf(*manager, row.key), row.value) << "key " << row.key;
    }
    EXPECT_EQ(manager->GetClientLanguage(), 1);
    EXPECT_EQ(manager->GetVersionType(), 1);
    EXPECT_TRUE(manager->IsEnableNetandJoystickCheck());
    bool configured = false;
    EXPECT_TRUE(manager->IsMixedTargetDetAlarmShow(configured));
    EXPECT_TRUE(configured);
    // Set back so that the second switch has to report for itself.
    configured = false;
    // "False" is an explicit value: the switch is off and configured, unlike a text such as "yes",
    // which leaves it on and not configured.
    EXPECT_FALSE(manager->IsVehicleORVIXDetectionShow(configured));
    EXPECT_TRUE(configured);
}

TEST_F(ClientConfigManagerTest, SwitchesWithoutAnExplicitValueAreNotConfigured)
{
    CClientConfigManager manager;
    manager.LoadConfigXml(SetupPath());
    // Saving does not judge the text, so all three saves succeed. It is the getters that find no
    // meaning in it and answer as if the key had no value.
    ASSERT_TRUE(manager.SaveConfigXml(60, "yes", false));
    ASSERT_TRUE(manager.SaveConfigXml(32, "1", false));
    ASSERT_TRUE(manager.SaveConfigXml(0, "Chinese", false));

    bool configured = true;
    EXPECT_TRUE(manager.IsVehicleORVIXDetectionShow(configured));
    EXPECT_FALSE(configured);
    // Only the word true switches this on: the "1" saved under key 32 does not count.
    EXPECT_FALSE(manager.IsEnableNetandJoystickCheck());
    // "Chinese" is no number, so the language falls back to 0.
    EXPECT_EQ(manager.GetClientLanguage(), 0);
}

TEST_F(ClientConfigManagerTest, SaveKeepsVersionAndElementsItDoesNotKnow)
{
    WriteFile("Setup.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<ClientConfig Version=\"2.7.0.1\">\n"
                           "  <SkinName><Value>GreyRedSkin</Value></SkinName>\n"
                           "  <FutureSetting Kind=\"x\"><Value>kept</Value></FutureSetting>\n"
                           "</ClientConfig>\n");
    CClientConfigManager manager;
    ASSERT_TRUE(manager.LoadConfigXml(SetupPath()));
    // The save has to change the loaded document in place. Writing a new one from the known keys
    // would lose FutureSetting and its attribute.
    ASSERT_TRUE(manager.SaveConfigXml(7, "BlueSkin", false));

    QFile file(SetupPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.attribute("Version"), "2.7.0.1");
    EXPECT_EQ(root.firstChildElement("FutureSetting").attribute("Kind"), "x");
    EXPECT_EQ(root.firstChildElement("FutureSetting").firstChildElement("Value").text(), "kept");
    // The existing element takes the new value. A second SkinName appended after it would leave
    // readers of the first one with the old skin.
    EXPECT_EQ(root.elementsByTagName("SkinName").count(), 1);
    EXPECT_EQ(ValueOf(*Fresh(), 7), "BlueSkin");
}

TEST_F(ClientConfigManagerTest, CloudValuesAreStoredEncryptedUnderTheInstalledPair)
{
    const Tamber::Encrypt::AESParams installed = Tamber::Encrypt::GetAESParams();
    // The pair is shared by the whole process. The guard puts the former one back on any way out,
    // including an ASSERT that returns early.
    tessel::test::CScopeGuard restore([installed] { Tamber::Encrypt::SetAESParams(installed); });
    Tamber::Encrypt::SetAESParams({std::string(32, 'k'), std::string(16, 'v')});

    const QString plain = "cloud-app-secret-52";
    // Emptied first, so that the count of writes below covers just this test.
    Journal::Clear();
    {
        CClientConfigManager manager;
        manager.LoadConfigXml(SetupPath());
        for (const int key : {51, 52, 53, 56, 57, 58})
        {
            ASSERT_TRUE(manager.SaveConfigXml(key, plain, false)) << "key " << key;
        }
    }
    EXPECT_EQ(ReadFile("Setup.xml").find(plain.toStdString()), std::string::npos);
    // Nor does the journal of the writes carry it.
    int writes = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        writes += entry.name == "SaveConfigXml" ? 1 : 0;
        EXPECT_EQ(entry.args.find(plain.toStdString()), std::string::npos) << entry.name;
    }
    // Six writes for six keys prove that the saves were journalled, so the missing text above is
    // not due to an empty journal.
    EXPECT_EQ(writes, 6);
    for (const int key : {51, 52, 53, 56, 57, 58})
    {
        EXPECT_EQ(ValueOf(*Fresh(), key), plain) << "key " << key;
    }

    // Under another pair the stored text does not decrypt, and no garbage is handed out.
    Tamber::Encrypt::SetAESParams({std::string(32, 'o'), std::string(16, 'w')});
    // A value that cannot be decrypted is answered like one that was never set.
    EXPECT_EQ(Fresh()->GetClientConfig(52), nullptr);
}

TEST_F(ClientConfigManagerTest, KeysWithoutANameAreRefused)
{
    CClientConfigManager manager;
    manager.LoadConfigXml(SetupPath());
    EXPECT_TRUE(CClientConfigManager::GetKeyName(200).isEmpty());
    // Without a name there is no element to write, so the save is refused before the file is
    // touched or created.
    EXPECT_FALSE(manager.SaveConfigXml(200, "x", false));
    EXPECT_EQ(manager.GetClientConfig(200), nullptr);
    EXPECT_FALSE(SetupExists());
}

TEST_F(ClientConfigManagerTest, AFailedWriteKeepsTheFormerValue)
{
    CClientConfigManager manager;
    manager.LoadConfigXml(SetupPath());
    ASSERT_TRUE(manager.SaveConfigXml(7, "BlueSkin", false));

    // The next load points saves into a folder that does not exist.
    manager.LoadConfigXml(OxelGUIToolkit::GetTargetPathFile("missing/Setup.xml"));
    ASSERT_TRUE(manager.SaveConfigXml(7, "RedSkin", false) == false);
    // The failed load had already put the defaults back, so the former value is the default skin
    // and not "BlueSkin". The refused save must not leave "RedSkin" in memory.
    EXPECT_EQ(ValueOf(manager, 7), "GreyRedSkin");
    // The first file is untouched, since saves no longer went there.
    EXPECT_EQ(ValueOf(*Fresh(), 7), "BlueSkin");
}

TEST(DebuggingOptionMgrManagerTest, UpgradeServerIsOfferedOnlyOnceSwitchedOn)
{
    // The instance is shared by the process, so the first check needs the option to be off at the
    // start, and the test leaves it off again.
    auto* options = Vistrel::CDebuggingOptionMgrManager::Instance();
    EXPECT_FALSE(options->IsEnableUpgradeServer());
    options->SetEnableUpgradeServer(true);
    EXPECT_TRUE(options->IsEnableUpgradeServer());
    options->SetEnableUpgradeServer(false);
    EXPECT_FALSE(options->IsEnableUpgradeServer());
}
} // namespace
