// The network utilities' HTTP client: plain HTTP/1.0 GET over a TCP connection, with Basic or Digest
// answers to a 401 challenge, a bounded answer body and a bounded time for the whole exchange.

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <Journal/Journal.h>

#include <openssl/evp.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

bool DaxoUtilsHttpFails(DaxoUtilsSim::Call call); // DaxoUtils.cpp
void DaxoUtilsSetLastError(int code);             // DaxoUtils.cpp
unsigned int DaxoUtilsHttpWaitPercent();          // DaxoUtils.cpp
bool DaxoUtilsDeviceAnswer(const std::string& host, const std::string& port, const std::string& target,
                           const std::string& basicCredentials, int& status, std::string& challenge,
                           std::vector<unsigned char>& body); // DevicePictures.cpp

namespace
{
using Clock = std::chrono::steady_clock;

constexpr unsigned int kDefaultMaxBody = 16u * 1024u * 1024u;
constexpr unsigned int kDefaultTimeoutMs = 10000;
constexpr std::size_t kMaxHeaderBytes = 64u * 1024u;

struct Session
{
    std::string userName;
    std::string password; // a device credential: never journalled
    bool hasAuth = false;
    unsigned int maxBody = kDefaultMaxBody;
    unsigned int timeoutMs = kDefaultTimeoutMs;
    std::vector<unsigned char> answer;
};

struct Handles
{
    std::mutex mutex;
    std::map<int, Session> sessions;
    int next = 0;
};

Handles& TheHandles()
{
    static Handles handles;
    return handles;
}

// How long an exchange waits in all: its handle's time-out, scaled for tests.
unsigned int WaitMs(unsigned int timeoutMs)
{
    const unsigned long long scaled = static_cast<unsigned long long>(timeoutMs) * DaxoUtilsHttpWaitPercent() / 100u;
    return static_cast<unsigned int>(std::max<unsigned long long>(scaled, 1u));
}

struct Url
{
    std::string host;
    std::string port = "80";
    std::string hostHeader;
    std::string path = "/";
};

bool ParseUrl(const std::string& text, Url& url)
{
    const std::string scheme = "http://";
    if (text.size() <= scheme.size())
    {
        return false;
    }
    std::string head = text.substr(0, scheme.size());
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    if (head != scheme)
    {
        return false;
    }
    const std::string rest = text.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos)
    {
        url.path = rest.substr(slash);
    }
    if (authority.empty() || authority.find('@') != std::string::npos)
    {
        return false;
    }
    url.hostHeader = authority;
    std::size_t colon = std::string::npos;
    if (authority[0] == '[')
    {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos)
        {
            return false;
        }
        url.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size())
        {
            if (authority[close + 1] != ':')
            {
                return false;
            }
            colon = close + 1;
        }
    }
    else
    {
        colon = authority.find(':');
        url.host = authority.substr(0, colon);
    }
    if (colon != std::string::npos)
    {
        url.port = authority.substr(colon + 1);
        if (url.port.empty() || url.port.find_first_not_of("0123456789") != std::string::npos)
        {
            return false;
        }
    }
    return !url.host.empty() && url.path.find_first_of("\r\n ") == std::string::npos;
}

int RemainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

int Connect(const Url& url, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &list) != 0)
    {
        return -1;
    }
    int connected = -1;
    for (addrinfo* entry = list; entry != nullptr && connected < 0; entry = entry->ai_next)
    {
        const int fd = socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0)
        {
            continue;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
        if (connect(fd, entry->ai_addr, entry->ai_addrlen) == 0)
        {
            connected = fd;
            break;
        }
        if (errno == EINPROGRESS)
        {
            pollfd waitFor{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof(error);
            if (poll(&waitFor, 1, RemainingMs(deadline)) == 1 &&
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            {
                connected = fd;
                break;
            }
        }
        close(fd);
    }
    freeaddrinfo(list);
    return connected;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < data.size())
    {
        pollfd waitFor{fd, POLLOUT, 0};
        if (poll(&waitFor, 1, RemainingMs(deadline)) != 1)
        {
            return false;
        }
        const ssize_t written = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
        {
            return false;
        }
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

struct Answer
{
    int status = 0;
    std::map<std::string, std::string> headers; // names in lower case
    std::vector<unsigned char> body;
};

bool ParseHead(const std::string& head, Answer& answer)
{
    std::size_t lineEnd = head.find("\r\n");
    const std::string statusLine = head.substr(0, lineEnd);
    if (statusLine.compare(0, 5, "HTTP/") != 0)
    {
        return false;
    }
    const std::size_t space = statusLine.find(' ');
    if (space == std::string::npos)
    {
        return false;
    }
    answer.status = std::atoi(statusLine.c_str() + space + 1);
    while (lineEnd != std::string::npos)
    {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
        {
            continue;
        }
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        answer.headers[name] = value;
    }
    return answer.status > 0;
}

// Reads the whole answer; false on a time-out, a broken answer or a body above maxBody.
bool Receive(int fd, unsigned int maxBody, Clock::time_point deadline, Answer& answer)
{
    std::vector<unsigned char> data;
    std::size_t headEnd = std::string::npos;
    long long expected = -1;
    char chunk[16384];
    for (;;)
    {
        if (headEnd != std::string::npos && expected >= 0 &&
            data.size() - headEnd >= static_cast<unsigned long long>(expected))
        {
            break;
        }
        pollfd waitFor{fd, POLLIN, 0};
        if (poll(&waitFor, 1, RemainingMs(deadline)) != 1)
        {
            return false;
        }
        const ssize_t got = recv(fd, chunk, sizeof(chunk), 0);
        if (got < 0)
        {
            return false;
        }
        if (got == 0)
        {
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
        if (headEnd == std::string::npos)
        {
            const std::string text(data.begin(), data.end());
            const std::size_t end = text.find("\r\n\r\n");
            if (end == std::string::npos)
            {
                if (data.size() > kMaxHeaderBytes)
                {
                    return false;
                }
                continue;
            }
            headEnd = end + 4;
            if (!ParseHead(text.substr(0, end), answer))
            {
                return false;
            }
            const auto length = answer.headers.find("content-length");
            if (length != answer.headers.end())
            {
                expected = std::atoll(length->second.c_str());
                if (expected < 0 || expected > static_cast<long long>(maxBody))
                {
                    return false;
                }
            }
        }
        if (headEnd != std::string::npos && data.size() - headEnd > maxBody)
        {
            return false;
        }
    }
    if (headEnd == std::string::npos)
    {
        return false;
    }
    answer.body.assign(data.begin() + static_cast<std::ptrdiff_t>(headEnd), data.end());
    if (expected >= 0 && answer.body.size() != static_cast<unsigned long long>(expected))
    {
        return false;
    }
    return true;
}

bool Exchange(const Url& url, const std::string& authorization, unsigned int maxBody, Clock::time_point deadline,
              Answer& answer)
{
    const std::string basic = authorization.compare(0, 6, "Basic ") == 0 ? authorization.substr(6) : "";
    std::string challenge;
    if (DaxoUtilsDeviceAnswer(url.host, url.port, url.path, basic, answer.status, challenge, answer.body))
    {
        if (!challenge.empty())
        {
            answer.headers["www-authenticate"] = challenge;
        }
        return answer.body.size() <= maxBody;
    }
    const int fd = Connect(url, deadline);
    if (fd < 0)
    {
        return false;
    }
    std::string request = "GET " + url.path + " HTTP/1.0\r\nHost: " + url.hostHeader + "\r\nAccept: */*\r\n";
    if (!authorization.empty())
    {
        request += "Authorization: " + authorization + "\r\n";
    }
    request += "\r\n";
    const bool done = SendAll(fd, request, deadline) && Receive(fd, maxBody, deadline, answer);
    close(fd);
    return done;
}

std::string Base64(const std::string& text)
{
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3)
    {
        const unsigned int v = (static_cast<unsigned char>(text[i]) << 16) |
                               (static_cast<unsigned char>(text[i + 1]) << 8) | static_cast<unsigned char>(text[i + 2]);
        out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    if (i + 1 == text.size())
    {
        const unsigned int v = static_cast<unsigned char>(text[i]) << 16;
        out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], '=', '='};
    }
    else if (i + 2 == text.size())
    {
        const unsigned int v =
            (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8);
        out += {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
    }
    return out;
}

std::string Md5Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i)
    {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// The value of one parameter of a challenge (quoted or not); empty when absent.
std::string ChallengeParam(const std::string& challenge, const std::string& name)
{
    std::size_t at = 0;
    while ((at = challenge.find(name + "=", at)) != std::string::npos)
    {
        if (at == 0 || challenge[at - 1] == ' ' || challenge[at - 1] == ',')
        {
            std::size_t start = at + name.size() + 1;
            if (start < challenge.size() && challenge[start] == '"')
            {
                const std::size_t end = challenge.find('"', start + 1);
                return challenge.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
            }
            const std::size_t end = challenge.find(',', start);
            return challenge.substr(start, end == std::string::npos ? std::string::npos : end - start);
        }
        at += name.size();
    }
    return {};
}

std::string Authorization(const std::string& challenge, const Session& session, const std::string& uri)
{
    if (challenge.compare(0, 6, "Basic ") == 0 || challenge == "Basic")
    {
        return "Basic " + Base64(session.userName + ":" + session.password);
    }
    if (challenge.compare(0, 7, "Digest ") != 0)
    {
        return {};
    }
    const std::string params = challenge.substr(7);
    const std::string realm = ChallengeParam(params, "realm");
    const std::string nonce = ChallengeParam(params, "nonce");
    const std::string opaque = ChallengeParam(params, "opaque");
    const bool qopAuth = ChallengeParam(params, "qop").find("auth") != std::string::npos;
    const std::string ha1 = Md5Hex(session.userName + ":" + realm + ":" + session.password);
    const std::string ha2 = Md5Hex("GET:" + uri);
    std::string value = "Digest username=\"" + session.userName + "\", realm=\"" + realm + "\", nonce=\"" + nonce +
                        "\", uri=\"" + uri + "\"";
    if (qopAuth)
    {
        std::random_device random;
        const std::string cnonce = Md5Hex(std::to_string(random()) + nonce).substr(0, 16);
        value += ", qop=auth, nc=00000001, cnonce=\"" + cnonce + "\", response=\"" +
                 Md5Hex(ha1 + ":" + nonce + ":00000001:" + cnonce + ":auth:" + ha2) + "\"";
    }
    else
    {
        value += ", response=\"" + Md5Hex(ha1 + ":" + nonce + ":" + ha2) + "\"";
    }
    if (!opaque.empty())
    {
        value += ", opaque=\"" + opaque + "\"";
    }
    return value;
}

unsigned int UIntOf(const void* value, unsigned int length)
{
    unsigned int number = 0;
    if (value != nullptr && length == sizeof(number))
    {
        std::memcpy(&number, value, sizeof(number));
    }
    return number;
}
bool Refuse(int code)
{
    DaxoUtilsSetLastError(code);
    return false;
}

// A failed exchange: out of time, or the server not reached or not answering in HTTP.
int ExchangeError(Clock::time_point deadline)
{
    return Clock::now() >= deadline ? NET_UTILS_ERROR_TIMEOUT : NET_UTILS_ERROR_CONNECT;
}
} // namespace

int NET_HTTPCLIENT_Create()
{
    Journal::Record("NET_HTTPCLIENT_Create");
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::HttpCreate))
    {
        Refuse(NET_UTILS_ERROR_PARAMETER);
        return -1;
    }
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const int handle = handles.next++;
    handles.sessions[handle] = Session{};
    return handle;
}

bool NET_HTTPCLIENT_SetParam(int handle, int type, const void* value1, unsigned int length1, const void* value2,
                             unsigned int length2)
{
    Journal::Record("NET_HTTPCLIENT_SetParam", handle, type);
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::HttpSetParam))
    {
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto session = handles.sessions.find(handle);
    if (session == handles.sessions.end())
    {
        return Refuse(NET_UTILS_ERROR_HANDLE);
    }
    switch (type)
    {
    case NET_HTTPCLIENT_PARAM_AUTH:
        if (value1 == nullptr || value2 == nullptr)
        {
            return Refuse(NET_UTILS_ERROR_PARAMETER);
        }
        session->second.userName.assign(static_cast<const char*>(value1), length1);
        session->second.password.assign(static_cast<const char*>(value2), length2);
        session->second.hasAuth = true;
        return true;
    case NET_HTTPCLIENT_PARAM_GET:
        return true;
    case NET_HTTPCLIENT_PARAM_MAX_BODY:
        session->second.maxBody = UIntOf(value1, length1);
        return session->second.maxBody > 0 || Refuse(NET_UTILS_ERROR_PARAMETER);
    case NET_HTTPCLIENT_PARAM_TIMEOUT:
        session->second.timeoutMs = UIntOf(value1, length1);
        return session->second.timeoutMs > 0 || Refuse(NET_UTILS_ERROR_PARAMETER);
    default:
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
}

bool NET_HTTPCLIENT_ShortLinkExchange(int handle, NET_HTTPCLIENT_EXCHANGE* exchange)
{
    const std::string urlText =
        exchange != nullptr && exchange->pUrl != nullptr ? std::string(exchange->pUrl, exchange->dwUrlLen) : "";
    Journal::Record("NET_HTTPCLIENT_ShortLinkExchange", handle, urlText);
    if (exchange == nullptr || DaxoUtilsHttpFails(DaxoUtilsSim::Call::HttpExchange))
    {
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
    Session session;
    {
        Handles& handles = TheHandles();
        std::lock_guard<std::mutex> lock(handles.mutex);
        const auto found = handles.sessions.find(handle);
        if (found == handles.sessions.end())
        {
            return Refuse(NET_UTILS_ERROR_HANDLE);
        }
        session = found->second;
    }
    Url url;
    if (!ParseUrl(urlText, url))
    {
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(WaitMs(session.timeoutMs));
    Answer answer;
    if (!Exchange(url, "", session.maxBody, deadline, answer))
    {
        return Refuse(ExchangeError(deadline));
    }
    if (answer.status == 401 && session.hasAuth)
    {
        const std::string authorization = Authorization(answer.headers["www-authenticate"], session, url.path);
        answer = Answer{};
        if (authorization.empty())
        {
            return Refuse(NET_UTILS_ERROR_AUTH);
        }
        if (!Exchange(url, authorization, session.maxBody, deadline, answer))
        {
            return Refuse(ExchangeError(deadline));
        }
    }
    if (answer.status < 200 || answer.status > 299)
    {
        return Refuse(NET_UTILS_ERROR_HTTP_STATUS);
    }
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto found = handles.sessions.find(handle);
    if (found == handles.sessions.end())
    {
        return Refuse(NET_UTILS_ERROR_HANDLE);
    }
    found->second.answer = std::move(answer.body);
    exchange->pAnswer = found->second.answer.data();
    exchange->dwAnswerLen = static_cast<unsigned int>(found->second.answer.size());
    return true;
}

bool NET_HTTPCLIENT_Destroy(int handle)
{
    Journal::Record("NET_HTTPCLIENT_Destroy", handle);
    const bool refused = DaxoUtilsHttpFails(DaxoUtilsSim::Call::HttpDestroy);
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    if (handles.sessions.erase(handle) != 1)
    {
        return Refuse(NET_UTILS_ERROR_HANDLE);
    }
    return !refused || Refuse(NET_UTILS_ERROR_PARAMETER);
}

namespace DaxoUtilsSim
{
int OpenHttpHandles()
{
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    return static_cast<int>(handles.sessions.size());
}
} // namespace DaxoUtilsSim

// The settings of a handle, for the exchanges of HttpsExchange.cpp (the time-out as long as an exchange
// waits); false for an unknown handle.
bool DaxoUtilsHttpLimits(int handle, unsigned int& timeoutMs, unsigned int& maxBody)
{
    unsigned int bound = 0;
    {
        Handles& handles = TheHandles();
        std::lock_guard<std::mutex> lock(handles.mutex);
        const auto found = handles.sessions.find(handle);
        if (found == handles.sessions.end())
        {
            return false;
        }
        bound = found->second.timeoutMs;
        maxBody = found->second.maxBody;
    }
    // Scaled once the handles' lock is released: the simulated state takes a lock of its own.
    timeoutMs = WaitMs(bound);
    return true;
}

// Keeps body as the handle's answer, zero-terminated; null when the handle is gone.
const unsigned char* DaxoUtilsHttpKeepAnswer(int handle, std::vector<unsigned char> body)
{
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto found = handles.sessions.find(handle);
    if (found == handles.sessions.end())
    {
        return nullptr;
    }
    body.push_back(0);
    found->second.answer = std::move(body);
    return found->second.answer.data();
}
