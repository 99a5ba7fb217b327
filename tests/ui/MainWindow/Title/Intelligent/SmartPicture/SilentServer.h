#pragma once
// A listening socket on the loopback that never accepts: a client connects (the system completes the handshake)
// and then waits for an answer that never comes, until its own time-out.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace tessel::test
{
class CSilentServer
{
public:
    CSilentServer()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Room for every connection of a case: none is ever accepted.
        listen(m_fd, 16);
        socklen_t length = sizeof(address);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~CSilentServer() { close(m_fd); }
    CSilentServer(const CSilentServer&) = delete;
    CSilentServer& operator=(const CSilentServer&) = delete;

    unsigned short Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // Whether a client has connected and waits, within `ms`.
    bool WaitForClient(int ms) const
    {
        pollfd waiting{m_fd, POLLIN, 0};
        return poll(&waiting, 1, ms) == 1;
    }

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};
} // namespace tessel::test
