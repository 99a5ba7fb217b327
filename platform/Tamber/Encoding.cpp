#include <Tamber/Encoding.h>

namespace Tamber
{
// The local 8-bit encoding of this platform is UTF-8.
std::string LocalToUTF8(const std::string& text)
{
    return text;
}

std::string UTF8ToLocal(const std::string& text)
{
    return text;
}
} // namespace Tamber
