#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: answers the paths it is given, asks for Basic
// credentials where told, records the requests, and stops with the test (or after a few seconds).

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
class CLoopbackHttpServer
{
public:
    struct Route
    {
        int status = 200;
        std::string body;
        std::string basicAuth; // "user:password" required when not empty
    };
    struct Request
    {
        std::string path;
        std::string authorization;
    };

    CLoopbackHttpServer();
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    unsigned short Port() const { return m_usPort; }
    std::string Url(const std::string& path) const;
    void SetRoute(const std::string& path, const Route& route);
    std::vector<Request> Requests() const;

private:
    void Serve();
    void Answer(int client);

    int m_iListener = -1;
    unsigned short m_usPort = 0;
    std::atomic<bool> m_bStop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    std::vector<Request> m_requests;
    std::thread m_thread;
};
} // namespace tessel::test
