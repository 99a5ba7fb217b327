#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include "tests/platform/DaxoUtils/HttpsTestServer.h"
#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QThread>
#include <QtNetwork/QSslSocket>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <iterator>
#include <optional>

namespace tessel::test
{
namespace
{
using ::testing::HasSubstr;

ClientUpdateManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<ClientUpdateManager>::Instance();
}

const std::string kPackageAnswer =
    R"({"meta":{"code":200,"message":"ok","moreInfo":""},)"
    R"("packageInfo":{"version":"V2.1.0.3","packageUrl":"https://packages.example/Tessel_V2.1.0.3.exe"}})";

class ClientUpdateManagerTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoUtilsSim::Reset();
        Journal::Clear();
        Vistrel::CClientConfigManager* config = Config();
        config->LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
        ASSERT_TRUE(config->SaveConfigXml(Vistrel::CClientConfigManager::ClientUpdateCheck, "1", true));
        ASSERT_TRUE(config->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguages, "0,1", true));
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->ClearCustomValues();
    }

    static Vistrel::CClientConfigManager* Config()
    {
        return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    }

    static void PointAt(unsigned short port)
    {
        const std::string address = "127.0.0.1:" + std::to_string(port);
        Manager()->SetQueltAddrReader([address] { return address; });
    }

    // The URL of the one exchange made, from the call journal.
    static std::string ExchangedUrl()
    {
        std::string url;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "NET_HTTPCLIENT_ShortLinkExchange")
            {
                url = entry.args.substr(entry.args.find(", ") + 2);
            }
        }
        return url;
    }

    // The client code the check sends, or nothing when none was formed; no server is asked.
    static std::optional<std::string> FormedCode()
    {
        Manager()->SetQueltAddrReader([] { return std::string("127.0.0.1:1"); });
        if (!Manager()->FormTesselFirmwareCode())
        {
            return std::nullopt;
        }
        Journal::Clear();
        Manager()->IsNewVersionExist();
        const std::string url = ExchangedUrl();
        const std::string prefix = "https://127.0.0.1:1/v3/packages/";
        const std::string suffix = "/111111111";
        if (url.compare(0, prefix.size(), prefix) != 0 || url.size() < prefix.size() + suffix.size())
        {
            return "<bad url " + url + ">";
        }
        return url.substr(prefix.size(), url.size() - prefix.size() - suffix.size());
    }

    // Runs a whole check against a server giving this answer; the number of prompts it emitted.
    static int CheckAgainst(const CHttpsTestServer& server, bool trust = true)
    {
        if (trust)
        {
            DaxoUtilsSim::TrustHttpsCertificates(kSmtpTestCertificate);
        }
        PointAt(server.Port());
        int prompts = 0;
        const QMetaObject::Connection connection =
            QObject::connect(Manager(), &ClientUpdateManager::SignalPromptUpdate, [&prompts] { ++prompts; });
        CScopeGuard disconnect([connection] { QObject::disconnect(connection); });
        Manager()->SyncCheckNewVersion();
        return prompts;
    }

    static std::pair<QString, QString> Found()
    {
        QString version = "stale";
        QString url = "stale";
        Manager()->GetNewVersionInfo(version, url);
        return {version, url};
    }
};

std::string CompileDateField()
{
    std::string date = Manager()->GetCompileDate();
    date[0] = '0';
    return date;
}

TEST_F(ClientUpdateManagerTest, CompileDateIsTheBuildDateAsEightDigits)
{
    const std::string date = Manager()->GetCompileDate();
    ASSERT_EQ(date.size(), 8u);
    const QDate parsed = QDate::fromString(QString::fromStdString(date), "yyyyMMdd");
    EXPECT_TRUE(parsed.isValid()) << date;
    // The day its own object was compiled, which need not be the day this test's was (an incremental build on
    // another day, or one that ran over midnight): a day that has come, and its digits are those of the compiler's
    // date, as the table below checks for every month.
    EXPECT_LE(parsed, QDate::currentDate()) << date;
    EXPECT_GT(parsed, QDate(2026, 1, 1)) << date;
    EXPECT_EQ(ClientUpdateManager::CompileDateDigits(__DATE__),
              QDate::fromString(QString(__DATE__).simplified(), "MMM d yyyy").toString("yyyyMMdd").toStdString());
}

TEST_F(ClientUpdateManagerTest, CompileDateDigitsOfEveryMonthAndOfADayPaddedWithASpace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Jan  1 2026", "20260101"}, {"Feb 28 2025", "20250228"}, {"Mar  9 2027", "20270309"},
        {"Apr 30 2026", "20260430"}, {"May 15 2026", "20260515"}, {"Jun  6 2026", "20260606"},
        {"Jul 31 2026", "20260731"}, {"Aug 12 2026", "20260812"}, {"Sep  2 2026", "20260902"},
        {"Oct 10 2026", "20261010"}, {"Nov 11 2026", "20261111"}, {"Dec 19 2026", "20261219"},
    };
    for (const auto& [compiler, digits] : cases)
    {
        EXPECT_EQ(ClientUpdateManager::CompileDateDigits(compiler), digits) << compiler;
    }
}

TEST_F(ClientUpdateManagerTest, ClientCodeFromConfigurationLanguagesAndEdition)
{
    struct Case
    {
        const char* item3;
        const char* languages;
        std::optional<std::string> edition; // custom value 5
        std::optional<std::string> code;    // fields 5, 7, 9 and 10; nothing: no code
    };
    const std::string own = CompileDateField();
    const Case cases[] = {
        {"1", "0,1", std::nullopt, "00000003|00000001|02000012|" + own},
        {"0", "0,1", std::nullopt, "00000003|00000002|02000012|" + own},
        {"2", "0,1", std::nullopt, std::nullopt},
        {"x", "0,1", std::nullopt, std::nullopt},
        {"1", "0", std::nullopt, "00000001|00000001|02000012|" + own},
        {"1", "1", std::nullopt, "00000002|00000001|02000012|" + own},
        {"1", "5", std::nullopt, std::nullopt},
        {"1", "", std::nullopt, std::nullopt},
        {"1", "0,1,5", std::nullopt, "00000003|00000001|02000012|" + own},
        {"1", "0", std::string("V2.0.0.12build20240107"), "00000001|00000001|02000012|00240107"},
        {"1", "0", std::string("V3.10.2.4build 20240107"), "00000001|00000001|03100204|00240107"},
        {"1", "0", std::string("V3.1.2.4build  20240107"), "00000001|00000001|03010204|00240107"},
        {"1", "0", std::string("V3.1.2.4buildxyz20240107"), std::nullopt},
        {"1", "0", std::string("V3.1.2.4build2024010"), std::nullopt},
        {"1", "0", std::string("V3.1.2.4 20240107"), std::nullopt},
        {"1", "0", std::string("Edition build20240107"), std::nullopt},
        {"1", "0", std::string("V123.4.5.6build20240107"), "00000001|00000001|12304050|00240107"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.item3) + " / " + c.languages + " / " + c.edition.value_or("(no edition)"));
        // The code is formed once per object: each case runs in a fresh process below.
        ASSERT_EXIT(
            {
                Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientUpdateCheck, c.item3, true);
                Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguages, c.languages, true);
                if (c.edition)
                {
                    Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->SetCustomValue(
                        5, QByteArray::fromStdString(*c.edition));
                }
                const std::optional<std::string> code = FormedCode();
                std::string fields;
                if (code)
                {
                    if (code->size() != 88)
                    {
                        std::fprintf(stderr, "length %zu: %s", code->size(), code->c_str());
                        std::_Exit(2);
                    }
                    const std::string fixed =
                        code->substr(0, 32) + code->substr(40, 8) + code->substr(56, 8) + code->substr(80, 8);
                    if (fixed != "00000002000009000000000100000002"
                                 "00000001"
                                 "ffffffff"
                                 "ffffffff")
                    {
                        std::fprintf(stderr, "fixed fields: %s", code->c_str());
                        std::_Exit(3);
                    }
                    fields = code->substr(32, 8) + "|" + code->substr(48, 8) + "|" + code->substr(64, 8) + "|" +
                             code->substr(72, 8);
                }
                const std::string expected = c.code.value_or("<none>");
                const std::string got = code ? fields : "<none>";
                std::fprintf(stderr, "code %s", got.c_str());
                std::_Exit(got == expected ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "code " + c.code.value_or("<none>"));
    }
}

TEST_F(ClientUpdateManagerTest, PackageFoundIsStoredAndPrompted)
{
    CLogCapture log;
    CHttpsTestServer server(200, QByteArray::fromStdString(kPackageAnswer));
    EXPECT_EQ(CheckAgainst(server), 1);
    EXPECT_EQ(Found(), std::make_pair(QString("V2.1.0.3"), QString("https://packages.example/Tessel_V2.1.0.3.exe")));

    ASSERT_EQ(server.RequestLines().size(), 1u);
    const std::string line = server.RequestLines().front().toStdString();
    const std::string url = ExchangedUrl();
    const std::string prefix = "https://127.0.0.1:" + std::to_string(server.Port()) + "/v3/packages/";
    ASSERT_EQ(url.compare(0, prefix.size(), prefix), 0) << url;
    EXPECT_EQ(url.size(), prefix.size() + 88 + std::string("/111111111").size());
    EXPECT_EQ(line, "GET " + url.substr(url.find("/v3/")) + " HTTP/1.0");

    std::vector<std::string> infos;
    for (const LogLine& entry : log.LinesAt("INFO"))
    {
        infos.push_back(entry.message);
    }
    EXPECT_THAT(infos, ::testing::Contains("Requst Quelt for check new client version, url\xEF\xBC\x9A" + url + "."));
    EXPECT_THAT(infos, ::testing::Contains(url + " \r\nQuelt Rsp: \r\n" + kPackageAnswer));
    EXPECT_THAT(infos, ::testing::Contains(
                           "New Version V2.1.0.3\r\n Package url:https://packages.example/Tessel_V2.1.0.3.exe"));
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
}

TEST_F(ClientUpdateManagerTest, PromptsOffStillStoreThePackage)
{
    Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->SetInitiativePromptClientUpdate(false);
    CHttpsTestServer server(200, QByteArray::fromStdString(kPackageAnswer));
    EXPECT_EQ(CheckAgainst(server), 0);
    EXPECT_EQ(Found().first, "V2.1.0.3");
    EXPECT_EQ(Found().second, "https://packages.example/Tessel_V2.1.0.3.exe");
}

TEST_F(ClientUpdateManagerTest, AnswersWithoutAPackageStoreNothing)
{
    struct Case
    {
        const char* name;
        int status;
        std::string body;
        const char* warning; // the warning line's start, or empty for none
        const char* error;   // the error line's start, or empty for none
    };
    const Case cases[] = {
        {"empty package URL", 200, R"({"meta":{"code":200},"packageInfo":{"version":"V9","packageUrl":""}})", "", ""},
        {"package URL not a text", 200, R"({"meta":{"code":200},"packageInfo":{"version":"V9","packageUrl":5}})", "",
         ""},
        {"other code, no package", 200, R"({"meta":{"code":404,"message":"none"}})", "", ""},
        {"other code with a package", 200,
         R"({"meta":{"code":410,"message":"gone"},"packageInfo":{"version":"V9","packageUrl":"https://x/y"}})",
         "Client check update return gone\r\n check url:https://127.0.0.1:", ""},
        {"code as a text", 200,
         R"({"meta":{"code":"200","message":7},"packageInfo":{"version":"V9","packageUrl":"https://x/y"}})",
         "Client check update return \r\n check url:", ""},
        {"meta not an object", 200, R"({"meta":[200],"packageInfo":{"version":"V9","packageUrl":"https://x/y"}})", "",
         ""},
        {"answer not an object", 200, R"([1,2,3])", "", ""},
        {"no JSON", 200, "<html>", "", ""},
        {"status 404", 404, kPackageAnswer, "", "http return failed error code refer to http 404 : https://127.0.0.1:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        CHttpsTestServer server(c.status, QByteArray::fromStdString(c.body));
        EXPECT_EQ(CheckAgainst(server), 0);
        EXPECT_EQ(Found(), std::make_pair(QString(), QString()));
        EXPECT_EQ(server.RequestLines().size(), 1u);
        const std::vector<LogLine> warnings = log.LinesAt("WARN");
        const std::vector<LogLine> errors = log.LinesAt("ERROR");
        if (*c.warning != '\0')
        {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings.front().message, ::testing::StartsWith(c.warning));
        }
        else
        {
            EXPECT_TRUE(warnings.empty()) << warnings.front().message;
        }
        if (*c.error != '\0')
        {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors.front().message, ::testing::StartsWith(c.error));
        }
        else
        {
            EXPECT_TRUE(errors.empty()) << errors.front().message;
        }
        for (const LogLine& entry : log.LinesAt("INFO"))
        {
            EXPECT_THAT(entry.message, ::testing::Not(HasSubstr("New Version")));
        }
        EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
    }
}

// What the last successful check found stays through later checks that find nothing.
TEST_F(ClientUpdateManagerTest, ALaterCheckThatFindsNothingKeepsThePackageFound)
{
    {
        CHttpsTestServer found(200, QByteArray::fromStdString(kPackageAnswer));
        ASSERT_EQ(CheckAgainst(found), 1);
    }
    const auto package = std::make_pair(QString("V2.1.0.3"), QString("https://packages.example/Tessel_V2.1.0.3.exe"));
    ASSERT_EQ(Found(), package);
    const std::pair<int, std::string> nothing[] = {
        {404, kPackageAnswer},
        {200, R"({"meta":{"code":200},"packageInfo":{"version":"V9","packageUrl":""}})"},
        {200, R"({"meta":{"code":410,"message":"gone"},"packageInfo":{"version":"V9","packageUrl":"https://x/y"}})"},
    };
    for (const auto& [status, body] : nothing)
    {
        SCOPED_TRACE(body);
        CHttpsTestServer server(status, QByteArray::fromStdString(body));
        EXPECT_EQ(CheckAgainst(server), 0);
        EXPECT_EQ(server.RequestLines().size(), 1u);
        EXPECT_EQ(Found(), package);
    }
}

// A forming that failed is tried again by the next check; once formed, the code stays for the object's life.
TEST_F(ClientUpdateManagerTest, TheClientCodeIsFormedOnceAndAFailedFormingIsRetried)
{
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientUpdateCheck, "2", true));
    EXPECT_FALSE(Manager()->FormTesselFirmwareCode());
    Journal::Clear();
    EXPECT_FALSE(Manager()->IsNewVersionExist());
    EXPECT_TRUE(ExchangedUrl().empty()) << "no code, no request";

    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientUpdateCheck, "0", true));
    const std::optional<std::string> code = FormedCode();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->substr(32, 8) + code->substr(48, 8), "0000000300000002");

    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientUpdateCheck, "1", true));
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguages, "0", true));
    EXPECT_EQ(FormedCode(), code);
}

TEST_F(ClientUpdateManagerTest, AnUntrustedCertificateEndsTheCheck)
{
    CLogCapture log;
    CHttpsTestServer server(200, QByteArray::fromStdString(kPackageAnswer));
    EXPECT_EQ(CheckAgainst(server, false), 0);
    EXPECT_EQ(Found(), std::make_pair(QString(), QString()));
    const std::vector<LogLine> errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().message, "NET_HTTPCLIENT_ShortLinkExchange failed error code refer to daxoUtils " +
                                          std::to_string(NET_UTILS_ERROR_TLS) + " : " + ExchangedUrl());
    EXPECT_TRUE(server.RequestLines().empty());
}

TEST_F(ClientUpdateManagerTest, AFailedClientCreationIsLogged)
{
    CLogCapture log;
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpCreate);
    Manager()->SetQueltAddrReader([] { return std::string("127.0.0.1:1"); });
    ASSERT_TRUE(Manager()->FormTesselFirmwareCode());
    EXPECT_FALSE(Manager()->IsNewVersionExist());
    const std::vector<LogLine> errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().message, "NET_HTTPCLIENT_Create FAILED");
}

TEST_F(ClientUpdateManagerTest, ExchangeMethodsByName)
{
    const std::pair<const char*, unsigned char> cases[] = {
        {"GET", NET_HTTP_METHOD_GET},       {"PUT", NET_HTTP_METHOD_PUT},   {"POST", NET_HTTP_METHOD_POST},
        {"DELETE", NET_HTTP_METHOD_DELETE}, {"PATCH", NET_HTTP_METHOD_GET}, {"get", NET_HTTP_METHOD_GET}};
    for (const auto& [name, method] : cases)
    {
        tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX exchange{};
        exchange.byMethod = 9;
        Manager()->SetExchangeParam(exchange, name, "https://a/b");
        EXPECT_EQ(exchange.byMethod, method) << name;
        EXPECT_STREQ(exchange.pUrl, "https://a/b");
        EXPECT_EQ(exchange.dwUrlLen, 11u);
    }
}

TEST_F(ClientUpdateManagerTest, AsyncCheckPromptsOnItsOwnThread)
{
    DaxoUtilsSim::TrustHttpsCertificates(kSmtpTestCertificate);
    CHttpsTestServer server(200, QByteArray::fromStdString(kPackageAnswer));
    PointAt(server.Port());
    std::atomic<int> prompts{0};
    QObject receiver;
    QObject::connect(Manager(), &ClientUpdateManager::SignalPromptUpdate, &receiver,
                     [&prompts]
                     {
                         EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                         ++prompts;
                     });
    Manager()->AsyncCheckNewVersion();
    EXPECT_TRUE(WaitFor([&prompts] { return prompts.load() == 1; }));
    EXPECT_EQ(Found().first, "V2.1.0.3");
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
TEST_F(ClientUpdateManagerTest, QuittingWaitsForTheCheckStillRunning)
{
    DaxoUtilsSim::TrustHttpsCertificates(kSmtpTestCertificate);
    CHttpsTestServer server(200, QByteArray::fromStdString(kPackageAnswer));
    PointAt(server.Port());
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                                   std::filesystem::directory_iterator()); };
    const auto before = threads();
    Manager()->AsyncCheckNewVersion();
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    // The worker's thread itself has ended, its thread-local state with it, not only its work.
    EXPECT_EQ(threads(), before);
    // Returned only once the worker ended: what it found is there without any wait.
    EXPECT_EQ(Found().first, "V2.1.0.3");
    EXPECT_EQ(server.RequestLines().size(), 1u);
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
// Checks may start from any thread at once; the address reader keeps what it read, so it is run by one at a time.
TEST_F(ClientUpdateManagerTest, ChecksAtOnceReadTheAddressOneAfterTheOther)
{
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    int inside = 0;
    int most = 0;
    Manager()->SetQueltAddrReader(
        [&]
        {
            std::unique_lock<std::mutex> lock(mutex);
            ++calls;
            most = std::max(most, ++inside);
            changed.notify_all();
            // The first reader waits for the second to come in, which only readers run at once allow.
            changed.wait_for(lock, std::chrono::seconds(2), [&calls] { return calls >= 2; });
            --inside;
            return std::string("127.0.0.1:1");
        });
    CScopeGuard reset([] { Manager()->SetQueltAddrReader([] { return std::string("127.0.0.1:1"); }); });
    ASSERT_TRUE(Manager()->FormTesselFirmwareCode());
    Manager()->AsyncCheckNewVersion();
    Manager()->AsyncCheckNewVersion();
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const std::lock_guard<std::mutex> lock(mutex);
            return calls == 2 && inside == 0;
        }));
    // Both workers end before the reader's state goes.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(most, 1);
}
} // namespace
} // namespace tessel::test
