#include "logical/System/EmailConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <Tamber/Encrypt.h>

#include <gmock/gmock.h>

#include <functional>

namespace tessel
{
namespace
{
using ::testing::IsEmpty;

const char* const kPassword = "S3cret-pass";
const char* const kUserName = "mailer@example.com";

class EmailConfigTest : public test::CSystemTableTest
{
protected:
    std::vector<std::vector<std::string>> Rows() const { return StoredRows("SELECT * FROM Email"); }

    static void Fill(CEmailConfig& config)
    {
        ASSERT_TRUE(config.SetSMTPAddress("smtp.example.com"));
        ASSERT_TRUE(config.SetSMTPPort(465));
        ASSERT_TRUE(config.SetSMTPUserName(kUserName));
        ASSERT_TRUE(config.SetSMTPPassowrd(kPassword));
        ASSERT_TRUE(config.SetEmailFrom("from@example.com"));
        ASSERT_TRUE(config.SetEmialTo("a@example.com;b@example.com"));
        ASSERT_TRUE(config.SetEnableSSL(true));
        ASSERT_TRUE(config.SetEnableSmtpServerVerify(true));
    }

    static std::string Decoded(const std::string& stored)
    {
        std::string clear;
        EXPECT_TRUE(Tamber::Encrypt::AESBase64Decode(clear, stored));
        return clear;
    }
};

TEST_F(EmailConfigTest, SettingsSurviveARestartWithTheAccountStoredEncrypted)
{
    {
        CEmailConfig config;
        config.InitConfig();
        Fill(config);
        ASSERT_TRUE(config.Save());
    }
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.at(0), "smtp.example.com");
    EXPECT_EQ(row.at(1), "465");
    EXPECT_EQ(row.at(4), "from@example.com");
    EXPECT_EQ(row.at(5), "a@example.com;b@example.com");
    EXPECT_EQ(row.at(6), "1") << "SSL";
    EXPECT_EQ(row.at(7), "1") << "server verification";
    EXPECT_EQ(row.at(8), "0") << "STARTTLS";
    for (int col : {2, 3})
    {
        EXPECT_EQ(row.at(col).find(col == 2 ? kUserName : kPassword), std::string::npos) << col;
    }
    EXPECT_EQ(Decoded(row.at(2)), kUserName);
    EXPECT_EQ(Decoded(row.at(3)), kPassword);

    CEmailConfig reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetSMTPAddress(), "smtp.example.com");
    EXPECT_EQ(reloaded.GetSMTPPort(), 465);
    EXPECT_EQ(reloaded.GetSMTPUserName(), kUserName);
    EXPECT_EQ(reloaded.GetSMTPPassowrd(), kPassword);
    EXPECT_EQ(reloaded.GetEmailFrom(), "from@example.com");
    EXPECT_EQ(reloaded.GetEmialTo(), "a@example.com;b@example.com");
    EXPECT_TRUE(reloaded.IsEnableSSL());
    EXPECT_TRUE(reloaded.IsEnableSmtpServerVerify());
    EXPECT_FALSE(reloaded.IsEnableSTARTTLS());
    EXPECT_TRUE(NeverLogged(kPassword));
}

TEST_F(EmailConfigTest, TextsLongerThanTheirLimitAreRefused)
{
    using Setter = std::function<bool(CEmailConfig&, const std::string&)>;
    using Getter = std::function<std::string(const CEmailConfig&)>;
    const struct
    {
        const char* name;
        Setter set;
        Getter get;
        std::size_t limit;
    } cases[] = {
        {"address", &CEmailConfig::SetSMTPAddress, &CEmailConfig::GetSMTPAddress, 256},
        {"user name", &CEmailConfig::SetSMTPUserName, &CEmailConfig::GetSMTPUserName, 64},
        {"password", &CEmailConfig::SetSMTPPassowrd, &CEmailConfig::GetSMTPPassowrd, 64},
        {"sender", &CEmailConfig::SetEmailFrom, &CEmailConfig::GetEmailFrom, 256},
        {"receivers", &CEmailConfig::SetEmialTo, &CEmailConfig::GetEmialTo, 512},
    };
    CEmailConfig config;
    for (const auto& c : cases)
    {
        EXPECT_TRUE(c.set(config, std::string(c.limit, 'a'))) << c.name;
        EXPECT_FALSE(c.set(config, std::string(c.limit + 1, 'b'))) << c.name;
        EXPECT_EQ(c.get(config), std::string(c.limit, 'a')) << c.name;
    }
    EXPECT_FALSE(config.SetAttachment(true));
    EXPECT_FALSE(config.IsAttachment());
}

TEST_F(EmailConfigTest, ASecondSaveUpdatesTheOneRow)
{
    CEmailConfig config;
    config.InitConfig();
    Fill(config);
    ASSERT_TRUE(config.Save());
    ASSERT_TRUE(config.SetSMTPPassowrd("changed"));
    ASSERT_TRUE(config.SetEnableSTARTTLS(true));
    ASSERT_TRUE(config.Save());

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Decoded(rows[0].at(3)), "changed");
    EXPECT_EQ(rows[0].at(8), "1");
}

TEST_F(EmailConfigTest, SavingTheDefaultRecordDeletesTheRow)
{
    CEmailConfig config;
    ASSERT_TRUE(config.Save());
    EXPECT_THAT(Rows(), IsEmpty()) << "nothing written for a default record";

    Fill(config);
    ASSERT_TRUE(config.Save());
    ASSERT_EQ(Rows().size(), 1u);
    // The page clears every field: the cleared account must not come back.
    for (auto set : {&CEmailConfig::SetSMTPAddress, &CEmailConfig::SetSMTPUserName, &CEmailConfig::SetSMTPPassowrd,
                     &CEmailConfig::SetEmailFrom, &CEmailConfig::SetEmialTo})
    {
        (config.*set)("");
    }
    config.SetSMTPPort(25);
    config.SetEnableSSL(false);
    config.SetEnableSmtpServerVerify(false);
    ASSERT_TRUE(config.Save());
    EXPECT_THAT(Rows(), IsEmpty());

    CEmailConfig reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetSMTPPassowrd(), "");
    EXPECT_EQ(reloaded.GetSMTPPort(), 25);
}

TEST_F(EmailConfigTest, DefaultDeletesTheRowAndARestartLoadsTheDefaults)
{
    CEmailConfig config;
    Fill(config);
    ASSERT_TRUE(config.Save());
    config.Default();
    EXPECT_EQ(config.GetSMTPAddress(), "");
    EXPECT_THAT(Rows(), IsEmpty());

    CEmailConfig reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetSMTPPort(), 25);
    EXPECT_EQ(reloaded.GetSMTPUserName(), "");
}

TEST_F(EmailConfigTest, AnUndecodableRowLoadsPartlyIsLoggedWithoutItsValueAndIsReplaced)
{
    const std::string stored = "bm90LWEtY2lwaGVy"; // Base64, but not made by the encoder
    Execute("INSERT INTO Email VALUES ('smtp.old', 587, ?, ?, 'f@old', 't@old', 1, 1, 1)", {stored, stored});

    CEmailConfig config;
    config.InitConfig();
    EXPECT_EQ(config.GetSMTPAddress(), "smtp.old");
    EXPECT_EQ(config.GetSMTPPort(), 587);
    EXPECT_EQ(config.GetSMTPUserName(), "");
    EXPECT_EQ(config.GetEmailFrom(), "") << "the fields after the account keep what they held";
    EXPECT_FALSE(config.IsEnableSSL());
    const auto errors = m_log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "AESBase64Decode error, []");
    EXPECT_TRUE(NeverLogged(stored));

    Fill(config);
    ASSERT_TRUE(config.Save());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "replaced, not followed by a second row";
    EXPECT_EQ(Decoded(rows[0].at(3)), kPassword);
    CEmailConfig reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetSMTPPassowrd(), kPassword);
}

TEST_F(EmailConfigTest, AnEncryptionFailureWritesNothingAndLogsNoSecret)
{
    CEmailConfig config;
    Fill(config);
    const Tamber::Encrypt::AESParams previous = Tamber::Encrypt::SetAESParams({"short", "short"});
    EXPECT_FALSE(config.Save());
    Tamber::Encrypt::SetAESParams(previous);

    EXPECT_THAT(Rows(), IsEmpty());
    const auto errors = m_log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Base64Encode error, []");
    EXPECT_TRUE(NeverLogged(kPassword));
    EXPECT_TRUE(NeverLogged(kUserName));
}
} // namespace
} // namespace tessel
