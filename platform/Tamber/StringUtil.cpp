#include <Tamber/StringUtil.h>

#include <algorithm>

namespace Tamber
{
namespace StringUtil
{
namespace
{
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Appends as much of data as fits into maxLength without splitting a UTF-8 character; true when all fit.
bool AppendBounded(std::string& out, const char* data, std::size_t length, std::size_t maxLength)
{
    const std::size_t room = maxLength - out.size();
    if (length <= room)
    {
        out.append(data, length);
        return true;
    }
    std::size_t cut = room;
    while (cut > 0 && IsContinuationByte(data[cut]))
    {
        --cut;
    }
    out.append(data, cut);
    return false;
}
} // namespace

std::string StringReplace(const std::string& text, const std::string& from, const std::string& to)
{
    return StringReplace(text, std::string::npos, from, to);
}

std::string StringReplace(const std::string& text, std::size_t maxLength, const std::string& from,
                          const std::string& to)
{
    std::string out;
    if (from.empty())
    {
        AppendBounded(out, text.data(), text.size(), maxLength);
        return out;
    }
    std::size_t position = 0;
    for (;;)
    {
        const std::size_t found = text.find(from, position);
        const std::size_t end = found == std::string::npos ? text.size() : found;
        if (!AppendBounded(out, text.data() + position, end - position, maxLength) || found == std::string::npos)
        {
            return out;
        }
        if (to.size() > maxLength - out.size())
        {
            return out;
        }
        out += to;
        position = found + from.size();
    }
}

std::string StringEraseInvalidChar(const std::string& name)
{
    static const std::string invalid = "\\/:*?\"<>|";
    std::string out;
    out.reserve(name.size());
    for (const char c : name)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || invalid.find(c) != std::string::npos)
        {
            continue;
        }
        out += c;
    }
    return out;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
    {
        return pieces;
    }
    if (separator.empty())
    {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t position = 0;
    for (;;)
    {
        const std::size_t found = text.find(separator, position);
        if (found == std::string::npos)
        {
            pieces.push_back(text.substr(position));
            return pieces;
        }
        pieces.push_back(text.substr(position, found - position));
        position = found + separator.size();
    }
}

std::string HexString(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

bool HexString2Value(std::string& out, const std::string& hex)
{
    if (hex.size() % 2 != 0)
    {
        return false;
    }
    const auto value = [](char c) -> int
    {
        if (c >= '0' && c <= '9')
        {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f')
        {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F')
        {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::string result;
    result.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        const int high = value(hex[i]);
        const int low = value(hex[i + 1]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        result += static_cast<char>((high << 4) | low);
    }
    out.swap(result);
    return true;
}
} // namespace StringUtil
} // namespace Tamber
