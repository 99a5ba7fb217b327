#pragma once
// Capability library: the pictures a face comparison result names, fetched over the caller's HTTP client.

#include <memory>
#include <string>

namespace Cravel
{
// Bytes of a fetched picture; owns them.
struct StruPicBuff
{
    std::shared_ptr<unsigned char> pBuffer;
    unsigned int dwBufferLen = 0;
};

class FaceContrastSearchResultCfg
{
public:
    // One GET of the URL on the network utilities' client `httpHandle` (set up by the caller); the answer's
    // body goes to buffer. False (status 0) when the exchange fails; buffer then stays empty.
    static bool GetPicByUrl(std::string url, int httpHandle, unsigned int& status, StruPicBuff& buffer);
};
} // namespace Cravel
