// The HTTP client's short exchange over HTTPS: certificate checks, every status an answer, the body kept.

#include "tests/platform/DaxoUtils/HttpsTestServer.h"
#include "tests/platform/DaxoUtils/SmtpTestServer.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Plain copies of what one exchange left behind, so a test can still read them after the client
// handle is destroyed.
struct Result
{
    int answered = 0;
    int error = 0;
    unsigned int status = 0;
    std::string body;
};

// Makes one exchange on a handle of its own. Failure goes into the result and is not asserted
// here, since some tests expect it.
Result Exchange(const std::string& url, unsigned char method = NET_HTTP_METHOD_GET)
{
    Result result;
    const int handle = NET_HTTPCLIENT_Create();
    tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX exchange{};
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    exchange.byMethod = method;
    result.answered = NET_HTTPCLIENT_ShortLinkExchange(handle, &exchange);
    result.error = NET_UTILS_GetLastError();
    result.status = exchange.dwHttpStatus;
    // No body pointer leaves the result's body empty, so the tests cannot tell a missing body from
    // an empty one.
    if (exchange.pRspBody != nullptr)
    {
        // Copied by length, as a body may hold NUL bytes; the terminator checked next lies outside
        // that length, at index 7 for the 7 bytes of {"a":1}.
        result.body.assign(exchange.pRspBody, exchange.dwRspBodyLen);
        EXPECT_EQ(exchange.pRspBody[exchange.dwRspBodyLen], '\0');
    }
    NET_HTTPCLIENT_Destroy(handle);
    return result;
}

class HttpsExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override { DaxoUtilsSim::Reset(); }
    void TearDown() override { DaxoUtilsSim::Reset(); }
};

TEST_F(HttpsExchangeTest, ATrustedServerAnswersWhateverItsStatus)
{
    DaxoUtilsSim::TrustHttpsCertificates(tessel::test::kSmtpTestCertificate);
    for (int status : {200, 404, 500})
    {
        SCOPED_TRACE(status);
        tessel::test::CHttpsTestServer server(status, "{\"a\":1}");
        // The certificate has to match the host of the URL, which may be this name although the
        // server listens on 127.0.0.1.
        const std::string base = "https://localhost:" + std::to_string(server.Port());
        const Result result = Exchange(base + "/v3/x?y=1");
        EXPECT_EQ(result.answered, 1);
        EXPECT_EQ(result.status, static_cast<unsigned int>(status));
        EXPECT_EQ(result.body, "{\"a\":1}");
        ASSERT_EQ(server.RequestLines().size(), 1u);
        EXPECT_EQ(server.RequestLines().front(), "GET /v3/x?y=1 HTTP/1.0");
    }
    tessel::test::CHttpsTestServer server(200, "");
    // A URL that ends at the port has no path, and the client has to ask for "/" then.
    EXPECT_EQ(Exchange("https://localhost:" + std::to_string(server.Port()), NET_HTTP_METHOD_DELETE).answered, 1);
    ASSERT_EQ(server.RequestLines().size(), 1u);
    EXPECT_EQ(server.RequestLines().front(), "DELETE / HTTP/1.0");
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
}

TEST_F(HttpsExchangeTest, AnUntrustedCertificateOrAWrongNameIsRefused)
{
    {
        // Runs before any certificate is registered: the address fits the certificate, so the
        // missing trust alone makes the refusal.
        tessel::test::CHttpsTestServer server(200, "secret");
        const Result result = Exchange("https://127.0.0.1:" + std::to_string(server.Port()) + "/");
        EXPECT_EQ(result.answered, 0);
        EXPECT_EQ(result.error, NET_UTILS_ERROR_TLS);
        EXPECT_TRUE(result.body.empty());
        // No request line means the client gave up in the handshake, before the path or anything
        // else of the request went out.
        EXPECT_TRUE(server.RequestLines().empty());
    }
    DaxoUtilsSim::TrustHttpsCertificates(tessel::test::kSmtpTestCertificate);
    tessel::test::CHttpsTestServer server(200, "secret", "127.0.0.2");
    // The certificate names "localhost" and 127.0.0.1, not this address.
    const Result result = Exchange("https://127.0.0.2:" + std::to_string(server.Port()) + "/");
    EXPECT_EQ(result.answered, 0);
    EXPECT_EQ(result.error, NET_UTILS_ERROR_TLS);
    EXPECT_TRUE(server.RequestLines().empty());
}

TEST_F(HttpsExchangeTest, UrlsOfOtherSchemesAndBadHandlesAreRefused)
{
    // No server runs here. Each URL has to fail on its own text, with the parameter error rather
    // than a connection error.
    for (const char* url : {"ftp://127.0.0.1/", "https://", "https://user@127.0.0.1/", "file:///etc/passwd", ""})
    {
        SCOPED_TRACE(url);
        const Result result = Exchange(url);
        EXPECT_EQ(result.answered, 0);
        EXPECT_EQ(result.error, NET_UTILS_ERROR_PARAMETER);
    }
    tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX exchange{};
    exchange.pUrl = "https://127.0.0.1/";
    // Eight characters of scheme, nine of address and the slash; the record is a good one, so the
    // refusal comes from the handle.
    exchange.dwUrlLen = 18;
    EXPECT_EQ(NET_HTTPCLIENT_ShortLinkExchange(12345, &exchange), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_HANDLE);
    const int handle = NET_HTTPCLIENT_Create();
    EXPECT_EQ(NET_HTTPCLIENT_ShortLinkExchange(handle, static_cast<tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX*>(nullptr)), 0);
    NET_HTTPCLIENT_Destroy(handle);
}
} // namespace
