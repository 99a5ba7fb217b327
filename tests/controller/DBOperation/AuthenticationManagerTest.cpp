#include "controller/DBOperation/AuthenticationManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Dovrel/DataEncryptionMgr.h>
#include <Tamber/Encrypt.h>
#include <Tamber/IdentifyUtil.h>
#include <Tamber/Singleton.h>

#include <gmock/gmock.h>

#include <tinyxml.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace tessel::test
{
namespace
{
namespace fs = std::filesystem;

CAuthenticationManager* Manager()
{
    return Tamber::CSingleton<CAuthenticationManager>::Instance();
}

tagRegCfgInfo Stored()
{
    tagRegCfgInfo info{};
    EXPECT_EQ(Tamber::IdentifyUtil::ReadIdentifyInfo(&info), 0);
    return info;
}

bool Same(const tagRegCfgInfo& a, const tagRegCfgInfo& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

fs::perms Permissions(const std::string& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

class AuthenticationManagerTest : public CAppFolderTest
{
protected:
    std::string File() const { return PathOf("identify.xml"); }

    // The exported file with one element's value replaced, or the element removed when value is empty.
    void Edit(const std::string& element, const std::optional<std::string>& value, const char* rootName = nullptr)
    {
        TiXmlDocument document;
        ASSERT_TRUE(document.LoadFile(File().c_str()));
        TiXmlElement* root = document.RootElement();
        if (rootName != nullptr)
        {
            root->SetValue(rootName);
        }
        if (!element.empty())
        {
            TiXmlElement* child = root->FirstChildElement(element.c_str());
            ASSERT_NE(child, nullptr);
            if (value)
            {
                child->SetAttribute("value", value->c_str());
            }
            else
            {
                root->RemoveChild(child);
            }
        }
        ASSERT_TRUE(document.SaveFile(File().c_str()));
    }

    static std::string Encoded(const std::string& key)
    {
        std::string text;
        EXPECT_TRUE(Tamber::Encrypt::Base64AndAESEncode(
            text, key, Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->GetDefaultAESParams()));
        return text;
    }
};

TEST_F(AuthenticationManagerTest, MissingSettingsAreCreatedWithFreshKeys)
{
    EXPECT_EQ(Manager()->AuthenticationInit(), static_cast<int>(0x8000000E));
    EXPECT_FALSE(Manager()->IsAuthCfgInfoValid());
    EXPECT_FALSE(Manager()->AuthenticationFini());

    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    EXPECT_EQ(Manager()->AuthenticationInit(), 0);
    EXPECT_TRUE(Manager()->IsAuthCfgInfoValid());
    EXPECT_EQ(Permissions(PathOf("IdentifyStore.dat")), fs::perms::owner_read | fs::perms::owner_write);

    const tagRegCfgInfo first = Stored();
    EXPECT_STREQ(first.szEncryptName, "AES");
    EXPECT_STREQ(first.szEncryptMode, "ECB");
    EXPECT_STREQ(first.szDigest, "sha256");
    EXPECT_EQ(first.iKeyLength, 128);
    EXPECT_EQ(first.iAuthenType, 0);
    EXPECT_EQ(first.iSecurityLevel, 0);
    EXPECT_EQ(first.iPadding, 0);
    EXPECT_EQ(first.byRes[0] | first.byRes[1], 0);
    const std::string salt = first.szSaltKey;
    const std::string secret = first.szSecretKey;
    EXPECT_THAT(salt, ::testing::MatchesRegex("[A-Za-z0-9+/]{16}"));
    EXPECT_THAT(secret, ::testing::MatchesRegex("[A-Za-z0-9+/]{16}"));
    EXPECT_NE(salt, secret);

    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    const tagRegCfgInfo second = Stored();
    EXPECT_NE(std::string(second.szSaltKey), salt);
    EXPECT_NE(std::string(second.szSecretKey), secret);

    EXPECT_TRUE(Manager()->AuthenticationFini());
    EXPECT_FALSE(Manager()->AuthenticationFini());
}

TEST_F(AuthenticationManagerTest, ExportedFileImportsUnchanged)
{
    CLogCapture log;
    const Tamber::Encrypt::AESParams processWide = Tamber::Encrypt::GetAESParams();
    EXPECT_FALSE(Manager()->ExportAuthCfgInfo(File()));
    EXPECT_FALSE(fs::exists(File()));

    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    const tagRegCfgInfo original = Stored();
    ASSERT_TRUE(Manager()->ExportAuthCfgInfo(File()));
    EXPECT_EQ(Permissions(File()), fs::perms::owner_read | fs::perms::owner_write);

    const std::string text = ReadFile("identify.xml");
    EXPECT_THAT(text, ::testing::StartsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr(original.szSaltKey)));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr(original.szSecretKey)));
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(File().c_str()));
    EXPECT_STREQ(document.RootElement()->Value(), "Identify");
    std::vector<std::string> names;
    for (TiXmlElement* child = document.RootElement()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        names.push_back(child->Value());
        EXPECT_NE(child->Attribute("value"), nullptr);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("version", "encryptName", "encryptMode", "digest", "saltKey", "secretKey",
                                              "keyLength", "authenType", "securityLevel", "padding"));
    EXPECT_STREQ(document.RootElement()->FirstChildElement("version")->Attribute("value"), "1.0");

    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    ASSERT_FALSE(Same(Stored(), original));
    ASSERT_TRUE(Manager()->ImportAuthCfgInfo(File()));
    EXPECT_TRUE(Same(Stored(), original));

    const Tamber::Encrypt::AESParams after = Tamber::Encrypt::GetAESParams();
    EXPECT_EQ(after.key, processWide.key);
    EXPECT_EQ(after.iv, processWide.iv);
    for (const LogLine& line : log.Lines())
    {
        EXPECT_THAT(line.message, ::testing::Not(::testing::HasSubstr(original.szSaltKey)));
        EXPECT_THAT(line.message, ::testing::Not(::testing::HasSubstr(original.szSecretKey)));
    }
}

TEST_F(AuthenticationManagerTest, ImportAcceptsOnlyWhatEveryRuleAllows)
{
    struct Case
    {
        const char* element;              // empty: none changed
        std::optional<std::string> value; // nothing: the element is removed
        bool accepted;
        const char* rootName = nullptr;
    };
    const Case cases[] = {
        {"", "", true},
        {"", "", true, "Other"},
        {"version", std::nullopt, false},
        {"version", "1.1", false},
        {"encryptName", "aes", false},
        {"encryptName", "RSA", true},
        {"encryptName", "AESAESAESAESAESAESAESAES", false},
        {"encryptMode", "CBC", true},
        {"encryptMode", "OFB", true},
        {"encryptMode", "GCM", false},
        {"digest", "sha512", true},
        {"digest", "md5", false},
        {"saltKey", Encoded("0123456789abcde"), false},
        {"saltKey", Encoded("0123456789abcdef0"), true}, // cut to 16 characters
        {"secretKey", "not encoded", false},
        {"keyLength", "0128", true},
        {"keyLength", "256", true},
        {"keyLength", "12ab", false},
        {"keyLength", "64", false},
        {"keyLength", "", false},
        {"authenType", "0", true},
        {"authenType", "00", false},
        {"authenType", "10", false},
        {"securityLevel", "2", true},
        {"securityLevel", "3", false},
        {"securityLevel", std::nullopt, true},
        {"securityLevel", "-1", false},
        {"padding", "1", false},
        {"padding", std::nullopt, true},
    };
    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " = " + c.value.value_or("(removed)"));
        ASSERT_TRUE(Manager()->SetAuthCfgInfo());
        ASSERT_TRUE(Manager()->ExportAuthCfgInfo(File()));
        const tagRegCfgInfo exported = Stored();
        Edit(c.element, c.value, c.rootName);
        ASSERT_TRUE(Manager()->SetAuthCfgInfo());
        const tagRegCfgInfo before = Stored();
        EXPECT_EQ(Manager()->ImportAuthCfgInfo(File()), c.accepted);
        if (!c.accepted)
        {
            EXPECT_TRUE(Same(Stored(), before));
        }
        else if (*c.element == '\0')
        {
            EXPECT_TRUE(Same(Stored(), exported));
        }
    }
    EXPECT_FALSE(Manager()->ImportAuthCfgInfo(PathOf("missing.xml")));
    WriteFile("broken.xml", "<Identify><version value=\"1.0\"></Identify");
    EXPECT_FALSE(Manager()->ImportAuthCfgInfo(PathOf("broken.xml")));
}

TEST_F(AuthenticationManagerTest, CheckParamRulesInOrder)
{
    IdentifyData valid;
    valid.strVersion = "1.0";
    std::strcpy(valid.stRegCfgInfo.szEncryptName, "AES");
    std::strcpy(valid.stRegCfgInfo.szEncryptMode, "ECB");
    std::strcpy(valid.stRegCfgInfo.szDigest, "sha384");
    std::strcpy(valid.stRegCfgInfo.szSaltKey, "0123456789abcdef");
    std::strcpy(valid.stRegCfgInfo.szSecretKey, "fedcba9876543210");
    valid.stRegCfgInfo.iKeyLength = 256;
    valid.stRegCfgInfo.iSecurityLevel = 1;
    ASSERT_TRUE(Manager()->CheckParam(valid));

    const std::vector<std::function<void(IdentifyData&)>> breaks = {
        [](IdentifyData& d) { d.strVersion.clear(); },
        [](IdentifyData& d) { std::strcpy(d.stRegCfgInfo.szEncryptName, "DES"); },
        [](IdentifyData& d) { std::strcpy(d.stRegCfgInfo.szEncryptMode, "ecb"); },
        [](IdentifyData& d) { std::strcpy(d.stRegCfgInfo.szDigest, "sha1"); },
        [](IdentifyData& d) { d.stRegCfgInfo.szSecretKey[15] = '\0'; },
        [](IdentifyData& d) { d.stRegCfgInfo.iKeyLength = 192; },
        [](IdentifyData& d) { d.stRegCfgInfo.iAuthenType = -1; },
        [](IdentifyData& d) { d.stRegCfgInfo.iPadding = -1; },
        [](IdentifyData& d) { d.stRegCfgInfo.iSecurityLevel = -1; },
    };
    for (std::size_t rule = 0; rule < breaks.size(); ++rule)
    {
        IdentifyData data = valid;
        breaks[rule](data);
        EXPECT_FALSE(Manager()->CheckParam(data)) << "rule " << rule + 1;
    }

    const std::pair<const char*, bool> digits[] = {{"", true}, {"0128", true}, {"12ab", false}, {"-1", false}};
    for (const auto& [text, expected] : digits)
    {
        EXPECT_EQ(Manager()->isDigit(text), expected) << text;
    }
    Manager()->BuildIdentifyInfoXml(valid, nullptr);
    IdentifyData untouched = valid;
    Manager()->ParseIdentifyInfoXml(nullptr, untouched);
    EXPECT_TRUE(Same(untouched.stRegCfgInfo, valid.stRegCfgInfo));
}

TEST_F(AuthenticationManagerTest, OtherThreadsKeepTheirParametersMeanwhile)
{
    ASSERT_TRUE(Manager()->SetAuthCfgInfo());
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::atomic<int> rounds{0};
    std::thread other(
        [&]
        {
            while (!stop.load())
            {
                std::string encoded;
                std::string decoded;
                if (!Tamber::Encrypt::Base64AndAESEncode(encoded, "operator") ||
                    !Tamber::Encrypt::AESBase64Decode(decoded, encoded) || decoded != "operator")
                {
                    ++failures;
                }
                ++rounds;
            }
        });
    CScopeGuard join(
        [&]
        {
            stop.store(true);
            other.join();
        });
    // The shared pair differs from the installed one, so a switch would show as a failure.
    Tamber::CSingleton<Dovrel::CDataEncryptionMgr>::Instance()->SetDefaultAESParams(
        {"0123456789abcdef0123456789abcdef", "fedcba9876543210"});
    ASSERT_TRUE(WaitFor([&rounds] { return rounds.load() > 0; }));
    for (int i = 0; i < 50; ++i)
    {
        ASSERT_TRUE(Manager()->ExportAuthCfgInfo(File()));
        ASSERT_TRUE(Manager()->ImportAuthCfgInfo(File()));
    }
    join.Undo();
    EXPECT_GT(rounds.load(), 0);
    EXPECT_EQ(failures.load(), 0);
}
} // namespace
} // namespace tessel::test
