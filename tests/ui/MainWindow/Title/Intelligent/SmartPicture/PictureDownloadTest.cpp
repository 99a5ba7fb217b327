// The one picture download of the picture searches, through each of its four entries, and the face comparison
// dialog's own download, against a loopback server that asks for Basic credentials and against the in-process
// answers of a simulated device.

#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/MainWindow/Title/Intelligent/SmartPicture/SilentServer.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace tessel::test
{
namespace
{
using Download = std::function<bool(unsigned char*&, unsigned int&, LoginParam&, const std::string&)>;

// Pairs an entry point with the name shown in a failure trace, so that each test can put the same
// checks to all four downloads.
struct Entry
{
    const char* name;
    Download download;
};

// Built once, on the first call, and shared by the tests. The lambdas give the four static
// functions one common signature; a further entry added here is covered by each test that loops
// over the list.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {"search controller", [](unsigned char*& b, unsigned int& l, LoginParam& login, const std::string& url)
         { return CSmartImageSearchController::DownloadPicture(b, l, login, url); }},
        {"search thread", [](unsigned char*& b, unsigned int& l, LoginParam& login, const std::string& url)
         { return Tessel::CSearchThread::DownloadPicture(b, l, login, url); }},
        {"download thread", [](unsigned char*& b, unsigned int& l, LoginParam& login, const std::string& url)
         { return Tessel::DownloadThread::DownloadPicture(b, l, login, url); }},
        {"export dialog", [](unsigned char*& b, unsigned int& l, LoginParam& login, const std::string& url)
         { return CExportPicture::DownloadPicture(b, l, login, url); }},
    };
    return entries;
}

constexpr const char* kUser = "operator";
constexpr const char* kPassword = "Pic.Secret-2031";

// Joins a loopback server and a login that matches it in address, port, user and password. The
// tests then change one of these at a time in a copy, so that a refusal can be put down to that
// one difference.
class CPictureDownloadTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // The third field is the user:password pair a request must present. The missing picture
        // has none, so its failure comes from the 404 status and not from the credentials.
        m_server.SetRoute("/pic.jpg", {200, "JPEGBYTES", std::string(kUser) + ":" + kPassword});
        m_server.SetRoute("/empty.jpg", {200, "", std::string(kUser) + ":" + kPassword});
        m_server.SetRoute("/gone.jpg", {404, "", ""});
        m_login.strAddress = "127.0.0.1";
        m_login.usPort = m_server.Port();
        m_login.strUserName = kUser;
        m_login.strPassword = kPassword;
        // The tests later search the journal for the password, and only entries written from here
        // on should count.
        Journal::Clear();
    }

    // The requests of the path that carried credentials.
    int WithCredentials(const std::string& path) const
    {
        int count = 0;
        for (const CLoopbackHttpServer::Request& request : m_server.Requests())
        {
            // Both tests belong to the condition of the ?:, so a request adds one only if the path
            // matches and it carried an Authorization header. A first request sent without
            // credentials, which the server answers with its challenge, is not counted.
            count += request.path == path && !request.authorization.empty() ? 1 : 0;
        }
        return count;
    }

    CLoopbackHttpServer m_server;
    LoginParam m_login;
};

// Only the address matters: a failed download must leave the caller's pointer equal to it. It is
// not heap memory and must never reach delete[].
unsigned char g_sentinel[1];

// Runs the seven cases through each of the four entries, 28 downloads in all. A URL gets the login
// only if its scheme, host and port fit and it has no user-info part; otherwise the call fails
// with buffer and length as they were.
TEST_F(CPictureDownloadTest, TheDevicesCredentialsGoOnlyToItsOwnAddressAndPort)
{
    struct Case
    {
        const char* name;
        // A function rather than a string, because the server's port is known only at run time.
        std::function<std::string(const CLoopbackHttpServer&)> url;
        std::function<void(LoginParam&)> login;
        bool answered;
        const char* body;
    };
    // The other host is "localhost", which leads to the same server but is not the text of the
    // login's address, so it counts as foreign. In the port case the URL stays right and the login
    // moves by one. The zero byte answer is a success with length 0, not a failure.
    const std::vector<Case> cases = {
        {"at the login's address and port", [](const auto& s) { return s.Url("/pic.jpg"); }, [](LoginParam&) {}, true,
         "JPEGBYTES"},
        {"an answer of zero bytes", [](const auto& s) { return s.Url("/empty.jpg"); }, [](LoginParam&) {}, true, ""},
        {"another host", [](const auto& s) { return "http://localhost:" + std::to_string(s.Port()) + "/pic.jpg"; },
         [](LoginParam&) {}, false, nullptr},
        {"another port", [](const auto& s) { return s.Url("/pic.jpg"); },
         [](LoginParam& login) { login.usPort = static_cast<unsigned short>(login.usPort + 1); }, false, nullptr},
        {"a user-info part",
         [](const auto& s) { return "http://operator@127.0.0.1:" + std::to_string(s.Port()) + "/pic.jpg"; },
         [](LoginParam&) {}, false, nullptr},
        {"another scheme", [](const auto& s) { return "ftp://127.0.0.1:" + std::to_string(s.Port()) + "/pic.jpg"; },
         [](LoginParam&) {}, false, nullptr},
        {"a failed exchange", [](const auto& s) { return s.Url("/gone.jpg"); }, [](LoginParam&) {}, false, nullptr},
    };
    for (const Entry& entry : Entries())
    {
        for (const Case& each : cases)
        {
            SCOPED_TRACE(std::string(entry.name) + ": " + each.name);
            // A fresh copy for each case, so that a changed port does not carry over into the next
            // one.
            LoginParam login = m_login;
            each.login(login);
            // The server keeps its requests across entries and cases, so the check compares the
            // count before and after the call instead of expecting zero.
            const int sentBefore = WithCredentials("/pic.jpg");
            unsigned char* buffer = g_sentinel;
            unsigned int length = 77;
            const bool answered = entry.download(buffer, length, login, each.url(m_server));
            // An ASSERT, because the branch below depends on it: going on after an unexpected
            // failure would hand the sentinel to delete[].
            ASSERT_EQ(answered, each.answered);
            if (answered)
            {
                ASSERT_NE(buffer, g_sentinel);
                EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), each.body);
                // On success the buffer belongs to the caller and is released with delete[].
                delete[] buffer;
            }
            else
            {
                EXPECT_EQ(buffer, g_sentinel) << "a failure leaves the buffer";
                EXPECT_EQ(length, 77u);
                EXPECT_EQ(WithCredentials("/pic.jpg"), sentBefore) << "no credentials left for another place";
            }
        }
    }
    // Checked after all cases, so a handle left open on a refused, failed or successful download
    // would show here.
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
    // The password must not appear in the arguments of any journal entry, whether the download
    // succeeded or not.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find(kPassword), std::string::npos) << entry.name;
    }
}

TEST_F(CPictureDownloadTest, ARefusedHandleLeavesTheBuffer)
{
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpCreate);
    // The forced failure is global to the simulation. The guard lifts it on every way out, or
    // later tests could not create a handle either.
    CScopeGuard undo([] { DaxoUtilsSim::Succeed(DaxoUtilsSim::Call::HttpCreate); });
    for (const Entry& entry : Entries())
    {
        SCOPED_TRACE(entry.name);
        unsigned char* buffer = g_sentinel;
        unsigned int length = 5;
        EXPECT_FALSE(entry.download(buffer, length, m_login, m_server.Url("/pic.jpg")));
        EXPECT_EQ(buffer, g_sentinel);
        EXPECT_EQ(length, 5u);
    }
}

TEST_F(CPictureDownloadTest, AServerThatDoesNotAnswerIsGivenUpAfterThreeSecondsOnTheGuiThread)
{
    CSilentServer silent;
    LoginParam login = m_login;
    // The login has to name the silent server, or the address check would refuse the URL at once
    // and nothing would be waited for.
    login.usPort = silent.Port();
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/pic.jpg";
    // The client waits a tenth of each bound it is given, and so do the checks on how long it waited: the three
    // seconds and the ten stay as far apart.
    constexpr int kWaitPercent = 10;
    DaxoUtilsSim::ScaleHttpWaits(kWaitPercent);
    // The scale is global as well and goes back to 100 percent for the tests that follow.
    CScopeGuard unscale([] { DaxoUtilsSim::ScaleHttpWaits(100); });
    // At 10 percent, 2900 ms becomes 290, 9000 becomes 900 and 9500 becomes 950.
    const auto scaled = [](qint64 ms) { return ms * kWaitPercent / 100; };

    // Elsewhere the client's own bound of ten seconds stays. It runs beside the GUI thread's downloads, so that
    // both bounds are waited out together.
    std::atomic<qint64> workerElapsed{-1};
    QFuture<bool> worker = QtConcurrent::run(
        [&]
        {
            QElapsedTimer clock;
            clock.start();
            unsigned char* buffer = nullptr;
            unsigned int length = 0;
            const bool answered = CSmartImageSearchController::DownloadPicture(buffer, length, login, url);
            // Stored before the lambda returns, so the value is there once the future has its
            // result. The initial -1 would fail the lower bound below.
            workerElapsed = clock.elapsed();
            return answered;
        });
    // The worker refers to locals of this test, so it must have ended before they go. Being
    // declared last, this guard runs first: before the wait scale is reset and before the server
    // and the login are destroyed.
    CScopeGuard join([&worker] { worker.waitForFinished(); });

    for (const Entry& entry : Entries())
    {
        SCOPED_TRACE(entry.name);
        unsigned char* buffer = g_sentinel;
        unsigned int length = 0;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(entry.download(buffer, length, login, url));
        const qint64 elapsed = clock.elapsed();
        // The lower bound shows that the call waited and was not refused at once. The upper one,
        // 900 ms scaled, lies below the 1000 ms that the client's own ten seconds would take.
        EXPECT_GE(elapsed, scaled(2900));
        EXPECT_LT(elapsed, scaled(9000));
        EXPECT_EQ(buffer, g_sentinel);
    }

    // result() blocks until the worker has finished, so the elapsed time read next is final.
    EXPECT_FALSE(worker.result());
    EXPECT_GE(workerElapsed.load(), scaled(9500));
}

// The comparison dialog fetches its pictures on the GUI thread, one after another: the device's login goes to
// the device alone, and a device that does not answer is given up as the result pages' downloads are.
TEST_F(CPictureDownloadTest, TheComparisonDialogSendsTheLoginOnlyToTheDeviceAndGivesUpAfterThreeSeconds)
{
    Tessel::CSearchFaceContrastDlg dialog;
    dialog.SetLoginCfg(m_login);
    dialog.GetPicByUrl(m_server.Url("/pic.jpg"));
    // Exactly one: the picture was requested with the login once. The next fetch of the same URL,
    // with a login for the neighbouring port, must leave this count alone.
    EXPECT_EQ(WithCredentials("/pic.jpg"), 1);
    LoginParam elsewhere = m_login;
    elsewhere.usPort = static_cast<unsigned short>(m_login.usPort + 1);
    dialog.SetLoginCfg(elsewhere);
    dialog.GetPicByUrl(m_server.Url("/pic.jpg"));
    EXPECT_EQ(WithCredentials("/pic.jpg"), 1) << "no credentials for another port";

    CSilentServer silent;
    LoginParam login = m_login;
    login.usPort = silent.Port();
    // The dialog's login has to follow to the silent server's port; with the login set above, the
    // URL would count as foreign.
    dialog.SetLoginCfg(login);
    constexpr int kWaitPercent = 10;
    DaxoUtilsSim::ScaleHttpWaits(kWaitPercent);
    CScopeGuard unscale([] { DaxoUtilsSim::ScaleHttpWaits(100); });
    QElapsedTimer clock;
    clock.start();
    dialog.GetPicByUrl("http://127.0.0.1:" + std::to_string(silent.Port()) + "/pic.jpg");
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 2900 * kWaitPercent / 100);
    EXPECT_LT(elapsed, 9000 * kWaitPercent / 100) << "not the client's ten seconds";
    // The dialog still exists here, so each fetch must have closed its handle itself and not left
    // that to the destructor.
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find(kPassword), std::string::npos) << entry.name;
    }
}

TEST_F(CPictureDownloadTest, ASimulatedDeviceAnswersItsPictureURLsInProcessWithItsLogin)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.name = "Sim Camera";
    // An address from the range reserved for documentation, so no real device is expected there
    // and the answer has to come from the simulation.
    device.address = "192.0.2.60";
    device.port = 8000;
    device.userName = kUser;
    device.password = kPassword;
    DaxoSim::Channel channel;
    channel.name = "Lab";
    device.channels.push_back(channel);
    DaxoSim::AddDevice(device);
    const std::string url =
        DaxoUtilsSim::DevicePictureUrl("192.0.2.60", 8000, "face", "face_1.jpg", 1, 1797000000, 0.2f, 0.3f, 0.4f, 0.5f);
    EXPECT_NE(url.find("name=face_1.jpg"), std::string::npos);
    LoginParam login;
    login.strAddress = "192.0.2.60";
    login.usPort = 8000;
    login.strUserName = kUser;
    login.strPassword = kPassword;
    for (const Entry& entry : Entries())
    {
        SCOPED_TRACE(entry.name);
        unsigned char* buffer = nullptr;
        unsigned int length = 0;
        ASSERT_TRUE(entry.download(buffer, length, login, url));
        // Asserted before the bytes are read. 0xFF 0xD8 is the start marker of a JPEG, which shows
        // that a picture came back and not an error page.
        ASSERT_GT(length, 100u);
        EXPECT_EQ(buffer[0], 0xFF);
        EXPECT_EQ(buffer[1], 0xD8);
        delete[] buffer;

        // Two different refusals follow. With the wrong password the login is sent and the device
        // rejects it; with another address the right login is held back and the request stays
        // unauthenticated.
        LoginParam stranger = login;
        stranger.strPassword = "wrong";
        // The pointer was just freed, so it is set to the sentinel before the failing calls. The
        // one comparison at the end covers both of them.
        buffer = g_sentinel;
        EXPECT_FALSE(entry.download(buffer, length, stranger, url)) << "the device checks its credentials";
        LoginParam elsewhere = login;
        elsewhere.strAddress = "192.0.2.61";
        EXPECT_FALSE(entry.download(buffer, length, elsewhere, url)) << "no credentials, the challenge stands";
        EXPECT_EQ(buffer, g_sentinel);
    }
}
} // namespace
} // namespace tessel::test
