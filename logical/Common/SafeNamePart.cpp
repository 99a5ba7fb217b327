#include "logical/Common/SafeNamePart.h"

namespace tessel
{
std::string SafeNamePart(const std::string& part)
{
    std::string safe;
    for (const char c : part)
    {
        const auto byte = static_cast<unsigned char>(c);
        safe += (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) ? '_' : c;
    }
    std::size_t at = 0;
    while ((at = safe.find("..", at)) != std::string::npos)
    {
        safe.replace(at, 2, "_");
    }
    return safe;
}
} // namespace tessel
