#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessel::test
{
namespace
{
std::string Base64(const std::string& text)
{
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned int value = 0;
    int bits = -6;
    for (const unsigned char c : text)
    {
        value = (value << 8) + c;
        bits += 8;
        while (bits >= 0)
        {
            out += kAlphabet[(value >> bits) & 63];
            bits -= 6;
        }
    }
    if (bits > -6)
    {
        out += kAlphabet[((value << 8) >> (bits + 8)) & 63];
    }
    while (out.size() % 4 != 0)
    {
        out += '=';
    }
    return out;
}
} // namespace

CLoopbackHttpServer::CLoopbackHttpServer()
{
    m_iListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(m_iListener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_iListener, 8);
    socklen_t length = sizeof(address);
    getsockname(m_iListener, reinterpret_cast<sockaddr*>(&address), &length);
    m_usPort = ntohs(address.sin_port);
    m_thread = std::thread(&CLoopbackHttpServer::Serve, this);
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    m_bStop = true;
    m_thread.join();
    close(m_iListener);
}

std::string CLoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_usPort) + path;
}

void CLoopbackHttpServer::SetRoute(const std::string& path, const Route& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = route;
}

std::vector<CLoopbackHttpServer::Request> CLoopbackHttpServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void CLoopbackHttpServer::Serve()
{
    // Serves until the owner stops it, however long a loaded machine makes the test.
    while (!m_bStop)
    {
        pollfd waitFor{m_iListener, POLLIN, 0};
        if (poll(&waitFor, 1, 20) != 1)
        {
            continue;
        }
        const int client = accept(m_iListener, nullptr, nullptr);
        if (client >= 0)
        {
            Answer(client);
            close(client);
        }
    }
}

void CLoopbackHttpServer::Answer(int client)
{
    std::string head;
    char chunk[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536)
    {
        pollfd waitFor{client, POLLIN, 0};
        if (poll(&waitFor, 1, 2000) != 1)
        {
            return;
        }
        const ssize_t got = recv(client, chunk, sizeof(chunk), 0);
        if (got <= 0)
        {
            return;
        }
        head.append(chunk, static_cast<std::size_t>(got));
    }
    Request request;
    const std::size_t pathStart = head.find(' ') + 1;
    request.path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    const std::size_t auth = head.find("\r\nAuthorization: ");
    if (auth != std::string::npos)
    {
        const std::size_t start = auth + 17;
        request.authorization = head.substr(start, head.find("\r\n", start) - start);
    }
    Route route{404, "missing", ""};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        const auto found = m_routes.find(request.path);
        if (found != m_routes.end())
        {
            route = found->second;
        }
    }
    std::string answer;
    if (!route.basicAuth.empty() && request.authorization != "Basic " + Base64(route.basicAuth))
    {
        answer = "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"device\"\r\nContent-Length: 0\r\n\r\n";
    }
    else
    {
        answer = "HTTP/1.0 " + std::to_string(route.status) +
                 " X\r\nContent-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body;
    }
    std::size_t sent = 0;
    while (sent < answer.size())
    {
        const ssize_t written = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
        {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}
} // namespace tessel::test
