#include "logical/Common/DeviceUrl.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <algorithm>
#include <cctype>

namespace tessel
{
namespace
{
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

bool IsDeviceUrl(const std::string& url, const LoginParam& login)
{
    const std::string lower = Lower(url);
    std::string rest;
    unsigned short port = 0;
    if (lower.compare(0, 7, "http://") == 0)
    {
        rest = url.substr(7);
        port = 80;
    }
    else if (lower.compare(0, 8, "https://") == 0)
    {
        rest = url.substr(8);
        port = 443;
    }
    else
    {
        return false;
    }
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string::npos)
    {
        return false;
    }
    std::string host = authority;
    std::string portText;
    if (!authority.empty() && authority[0] == '[')
    {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos)
        {
            return false;
        }
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size())
        {
            if (authority[close + 1] != ':')
            {
                return false;
            }
            portText = authority.substr(close + 2);
        }
    }
    else
    {
        const std::size_t colon = authority.find(':');
        if (colon != std::string::npos)
        {
            host = authority.substr(0, colon);
            portText = authority.substr(colon + 1);
        }
    }
    if (!portText.empty())
    {
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos)
        {
            return false;
        }
        const unsigned long value = std::stoul(portText);
        if (value > 65535)
        {
            return false;
        }
        port = static_cast<unsigned short>(value);
    }
    return !host.empty() && Lower(host) == Lower(login.strAddress) && port == login.usPort;
}
} // namespace tessel
