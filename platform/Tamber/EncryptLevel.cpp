#include <Tamber/EncryptLevel.h>

#include <algorithm>
#include <cstddef>

namespace Tamber
{
namespace EncryptLevel
{
int GetEnCryptLevel(const std::string& userName, const std::string& password)
{
    std::size_t characters = 0;
    bool digit = false;
    bool lower = false;
    bool upper = false;
    bool other = false;
    for (const char c : password)
    {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
        {
            continue; // inside a UTF-8 character already counted
        }
        ++characters;
        if (byte >= '0' && byte <= '9')
        {
            digit = true;
        }
        else if (byte >= 'a' && byte <= 'z')
        {
            lower = true;
        }
        else if (byte >= 'A' && byte <= 'Z')
        {
            upper = true;
        }
        else
        {
            other = true;
        }
    }
    const int kinds = int(digit) + int(lower) + int(upper) + int(other);
    const std::string reversed(userName.rbegin(), userName.rend());
    if (characters < 8 || characters > 16 || kinds < 2 || password == userName || password == reversed)
    {
        return 0;
    }
    return std::min(kinds - 1, 3);
}
} // namespace EncryptLevel
} // namespace Tamber
