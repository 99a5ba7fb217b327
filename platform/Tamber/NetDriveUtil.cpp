/*
 * Turns a host name into address texts through the system resolver, blocking the caller until it
 * answers.
 */
#include <Tamber/NetDriveUtil.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Tamber
{
namespace NetDriveUtil
{
std::vector<std::string> GetAddressByName(const std::string& host)
{
    std::vector<std::string> addresses;
    if (host.empty())
    {
        return addresses;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Asking for one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0)
    {
        return addresses;
    }
    for (const addrinfo* entry = results; entry != nullptr; entry = entry->ai_next)
    {
        char text[INET6_ADDRSTRLEN] = {};
        const void* address = nullptr;
        if (entry->ai_family == AF_INET)
        {
            address = &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        }
        else if (entry->ai_family == AF_INET6)
        {
            address = &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
        }
        // An entry of another family leaves address null and is skipped. The search compares
        // texts, so an address listed twice is kept once, at its first place.
        if (address != nullptr && ::inet_ntop(entry->ai_family, address, text, sizeof(text)) != nullptr &&
            std::find(addresses.begin(), addresses.end(), text) == addresses.end())
        {
            addresses.emplace_back(text);
        }
    }
    ::freeaddrinfo(results);
    return addresses;
}
} // namespace NetDriveUtil
} // namespace Tamber
