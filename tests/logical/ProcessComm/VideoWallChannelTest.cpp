// The channel to the video-wall process over a peer of the test's own on the pipe: nothing is sent before a
// connection; the three requests answered yes and no; a reply of another kind; a silent peer with instant
// sleeps; a peer that goes away and comes back; over-long credentials; and no password in any record.

#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"
#include "logical/ProcessComm/VideoWallProcessCommMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/MessagePipeLine.h>
#include <Tamber/Singleton.h>
#include <zux/Sim.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CSendMessageToVideoWall;
using Tessel::CVideoWallProcessCommMgr;

const char* const kPassword = "S3cret<&>\"pw'";

std::string Answer(const char* event, const char* result)
{
    return std::string("<reply><event>") + event + "</event><result_value>" + result +
           "</result_value><error_module>0</error_module><error_code>0</error_code></reply>";
}

// The video-wall process's side of the pipe: it records what it gets and answers with what the test sets.
class CPeer : public Tamber::CMessagePipeLine::CListener
{
public:
    CPeer() : m_pipe(CSendMessageToVideoWall::kPipeName, Tamber::CPipeLine::MODE_LISTEN, this) {}

    bool Listen() { return m_pipe.Connect(); }
    void SetAnswer(std::function<std::string(const std::string&)> answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = std::move(answer);
    }
    std::vector<std::string> Received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

    void ReceiveMessage(const std::string& message) override
    {
        std::function<std::string(const std::string&)> answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.push_back(message);
            answer = m_answer;
        }
        if (answer)
        {
            for (const std::string& reply : Split(answer(message)))
            {
                m_pipe.TransMessage(reply);
            }
        }
    }

private:
    // Several replies in one answer are separated by a new line.
    static std::vector<std::string> Split(const std::string& text)
    {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start < text.size())
        {
            const std::size_t end = text.find('\n', start);
            parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return parts;
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_received;
    std::function<std::string(const std::string&)> m_answer;
    // Last, so that it ends its threads before the rest goes.
    Tamber::CMessagePipeLine m_pipe;
};

class VideoWallChannel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/vw-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
        // A folder of the test's own: no other run listens on the name there.
        Tamber::CPipeLine::SetPipeFolder(m_folder + "/pipes");
    }
    void TearDown() override
    {
        Tamber::CPipeLine::SetPipeFolder(std::string());
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static CVideoWallProcessCommMgr* Manager() { return Tamber::CSingleton<CVideoWallProcessCommMgr>::Instance(); }
    // Connected once a transfer, which sends nothing, answers true.
    static bool Connected() { return Manager()->TransferDataToVideoWall(); }

    std::string m_folder;
};

TEST_F(VideoWallChannel, NothingIsSentBeforeAConnectionAndTheProcessRecordIsMadeOnce)
{
    CPeer peer;
    ASSERT_TRUE(peer.Listen());
    peer.SetAnswer([](const std::string&) { return Answer("is_surper_admin", "1"); });
    EXPECT_FALSE(Manager()->IsHasSurperAdmin());
    EXPECT_FALSE(Manager()->IsSurperAdmin("admin", kPassword));
    EXPECT_FALSE(Manager()->RegisterSurperAdmin("admin", kPassword));
    EXPECT_FALSE(Manager()->TransferDataToVideoWall());
    EXPECT_TRUE(peer.Received().empty());

    EXPECT_EQ(Manager()->GetVideoWallProcess(), nullptr);
    EXPECT_TRUE(Manager()->CreateVideoWallProcess());
    const auto* record = Manager()->GetVideoWallProcess();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(Manager()->CreateVideoWallProcess());
    EXPECT_EQ(Manager()->GetVideoWallProcess(), record);
}

TEST_F(VideoWallChannel, TheRequestsAnswerFromTheirOwnRepliesWithTheCredentialsEscaped)
{
    CPeer peer;
    ASSERT_TRUE(peer.Listen());
    std::string next = Answer("is_surper_admin", "1");
    std::mutex nextMutex;
    peer.SetAnswer(
        [&](const std::string&)
        {
            std::lock_guard<std::mutex> lock(nextMutex);
            return next;
        });
    auto answerWith = [&](const std::string& text)
    {
        std::lock_guard<std::mutex> lock(nextMutex);
        next = text;
    };
    Manager()->InitSendMessagePipe();
    ASSERT_TRUE(WaitFor([] { return Connected(); }));

    EXPECT_TRUE(Manager()->IsSurperAdmin("ad<m>in", kPassword));
    ASSERT_EQ(peer.Received().size(), 1u);
    EXPECT_EQ(peer.Received().back(), "<request><event>is_surper_admin</event><username>ad&lt;m&gt;in</username>"
                                      "<password>S3cret&lt;&amp;&gt;&quot;pw&apos;</password></request>");

    answerWith(Answer("register_surper_admin", "1"));
    EXPECT_TRUE(Manager()->RegisterSurperAdmin("admin", "pw"));
    EXPECT_EQ(peer.Received().back(),
              "<request><event>register_surper_admin</event><username>admin</username><password>pw</password>"
              "</request>");
    answerWith(Answer("register_surper_admin", "0"));
    EXPECT_FALSE(Manager()->RegisterSurperAdmin("admin", "pw"));

    answerWith(Answer("has_surper_admin", "1"));
    EXPECT_TRUE(Manager()->IsHasSurperAdmin());
    EXPECT_EQ(peer.Received().back(), "<request><event>is_has_surper_admin</event></request>");
    answerWith(Answer("has_surper_admin", "0"));
    EXPECT_FALSE(Manager()->IsHasSurperAdmin());

    // A reply of another kind ends the wait, and an earlier yes does not stand in for this request's answer.
    answerWith(Answer("is_surper_admin", "1"));
    EXPECT_TRUE(Manager()->IsSurperAdmin("admin", "pw"));
    answerWith(Answer("get_acs_data", "1") + "\n");
    EXPECT_FALSE(Manager()->IsSurperAdmin("admin", "pw"));
    // A reply that is not valid does not end the wait; the valid one after it does.
    answerWith("<reply><event>is_surper_admin</event><result_value>1</result_value><error_module>0</error_module>"
               "</reply>\n" +
               Answer("is_surper_admin", "1"));
    EXPECT_TRUE(Manager()->IsSurperAdmin("admin", "pw"));
    EXPECT_EQ(peer.Received().size(), 8u);
}

TEST_F(VideoWallChannel, ASilentPeerIsGivenUpOnTheNoResponseLineAndOverLongCredentialsAreNotSent)
{
    CPeer peer;
    ASSERT_TRUE(peer.Listen());
    CSendMessageToVideoWall sender;
    ASSERT_TRUE(sender.ConnectPipe());
    ASSERT_TRUE(WaitFor([&] { return sender.IsConnect(); }));
    CLogCapture log;
    ZuxSim::SetInstantSleep(true);
    CScopeGuard realSleeps([] { ZuxSim::SetInstantSleep(false); });
    Tamber::Error::SetLastError(0, 0);

    EXPECT_FALSE(sender.IsSurperAdmin("admin", kPassword));
    EXPECT_EQ(ZuxSim::SleptMilliseconds(), 4001u * 50u) << "4001 sleeps, the line on the 4002nd poll";
    std::vector<LogLine> lines;
    for (const LogLine& line : log.LinesAt("INFO"))
    {
        if (line.message == "[NoResponse] Client TransRequestNeedReply waiting.")
        {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().line, 0);
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 6}));
    ASSERT_TRUE(WaitFor([&] { return peer.Received().size() == 1; }));

    // A document over the 500-byte buffer is refused whole, never cut.
    Tamber::Error::SetLastError(0, 0);
    const std::string longPassword(480, 'p');
    EXPECT_TRUE(CSendMessageToVideoWall::ComposeCredentials("is_surper_admin", "admin", longPassword).empty());
    EXPECT_FALSE(sender.IsSurperAdmin("admin", longPassword));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 6}));
    EXPECT_EQ(peer.Received().size(), 1u);
    EXPECT_FALSE(
        CSendMessageToVideoWall::ComposeCredentials("is_surper_admin", "admin", std::string(400, 'p')).empty());

    // No password in the log, the debug output or the call journal.
    for (const LogLine& line : log.Lines())
    {
        EXPECT_EQ(line.message.find("S3cret"), std::string::npos) << line.message;
    }
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find("S3cret"), std::string::npos) << entry.name;
        EXPECT_EQ(entry.args.find("ppppp"), std::string::npos) << entry.name;
    }
}

TEST_F(VideoWallChannel, APeerThatGoesAwayIsNoticedAndOneThatComesBackIsConnectedAgain)
{
    // The watch's checks every tenth of a second instead of every five: the case waits for two of them.
    Manager()->SetCheckMillisecondsForTests(100);
    const CScopeGuard everyFiveSeconds([] { Manager()->SetCheckMillisecondsForTests(0); });
    auto peer = std::make_unique<CPeer>();
    ASSERT_TRUE(peer->Listen());
    Manager()->InitSendMessagePipe();
    ASSERT_TRUE(WaitFor([] { return Connected(); }));
    Manager()->InitSendMessagePipe(); // connected: nothing more is started

    peer.reset();
    ASSERT_TRUE(WaitFor([] { return !Connected(); })) << "within one check";
    peer = std::make_unique<CPeer>();
    ASSERT_TRUE(peer->Listen());
    peer->SetAnswer([](const std::string&) { return Answer("is_surper_admin", "1"); });
    ASSERT_TRUE(WaitFor([] { return Connected(); }));
    EXPECT_TRUE(Manager()->IsSurperAdmin("admin", "pw"));
}
} // namespace
} // namespace tessel::test
