// The code NET_UTILS_GetLastError gives after each kind of failed HTTP exchange.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

namespace
{
// Answers one request with the given status line, in a thread of its own.
class COneAnswerServer
{
public:
    explicit COneAnswerServer(std::string statusLine)
    {
        std::promise<unsigned short> listening;
        std::future<unsigned short> port = listening.get_future();
        m_thread.reset(QThread::create(
            [&listening, statusLine]
            {
                const int limit = static_cast<int>(tessel::test::kWaitLimit.count());
                QTcpServer server;
                server.listen(QHostAddress::LocalHost, 0);
                listening.set_value(server.serverPort());
                if (!server.waitForNewConnection(limit))
                {
                    return;
                }
                std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
                socket->setParent(nullptr);
                QByteArray request;
                while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(limit))
                {
                    request += socket->readAll();
                }
                socket->write(QByteArray::fromStdString(statusLine) + "\r\nContent-Length: 0\r\n\r\n");
                socket->waitForBytesWritten(limit);
                socket->disconnectFromHost();
            }));
        m_thread->start();
        m_port = port.get();
    }
    ~COneAnswerServer() { m_thread->wait(); }
    unsigned short Port() const { return m_port; }

private:
    std::unique_ptr<QThread> m_thread;
    unsigned short m_port = 0;
};

bool ExchangeWith(int handle, const std::string& url)
{
    NET_HTTPCLIENT_EXCHANGE exchange{};
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    return NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange);
}

TEST(HttpClientErrorTest, EachFailureLeavesItsCode)
{
    DaxoUtilsSim::Reset();
    const int handle = NET_HTTPCLIENT_Create();
    ASSERT_GE(handle, 0);
    tessel::test::CScopeGuard destroy([handle] { NET_HTTPCLIENT_Destroy(handle); });

    EXPECT_FALSE(ExchangeWith(handle + 1000, "http://127.0.0.1/"));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_HANDLE);
    EXPECT_FALSE(ExchangeWith(handle, "ftp://127.0.0.1/"));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_PARAMETER);

    unsigned short closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    EXPECT_FALSE(ExchangeWith(handle, "http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_CONNECT);

    COneAnswerServer server("HTTP/1.0 404 Not Found");
    EXPECT_FALSE(ExchangeWith(handle, "http://127.0.0.1:" + std::to_string(server.Port()) + "/missing"));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_HTTP_STATUS);
}

TEST(HttpClientErrorTest, TheShortExchangeTakesAnyStatusAsAnAnswer)
{
    DaxoUtilsSim::Reset();
    const int handle = NET_HTTPCLIENT_Create();
    ASSERT_GE(handle, 0);
    tessel::test::CScopeGuard destroy([handle] { NET_HTTPCLIENT_Destroy(handle); });

    COneAnswerServer server("HTTP/1.0 404 Not Found");
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/missing";
    tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX exchange{};
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    EXPECT_EQ(NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange), 1);
    EXPECT_EQ(exchange.dwHttpStatus, 404u);
    EXPECT_EQ(exchange.dwRspBodyLen, 0u);
    EXPECT_STREQ(exchange.pRspBody, "");

    unsigned short closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const std::string closed = "https://127.0.0.1:" + std::to_string(closedPort) + "/";
    exchange = tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX{};
    exchange.pUrl = closed.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(closed.size());
    EXPECT_EQ(NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_CONNECT);
}
} // namespace
