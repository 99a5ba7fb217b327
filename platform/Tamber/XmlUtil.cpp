#include <Tamber/XmlUtil.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace Tamber
{
namespace XmlUtil
{
namespace
{
// Position after the first occurrence of the terminator at or after from, or size when there is none.
std::size_t After(const char* data, std::size_t size, std::size_t from, const char* terminator)
{
    const std::size_t length = std::strlen(terminator);
    for (std::size_t i = from; i + length <= size; ++i)
    {
        if (std::memcmp(data + i, terminator, length) == 0)
        {
            return i + length;
        }
    }
    return size;
}

bool StartsWith(const char* data, std::size_t size, std::size_t at, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    return at + length <= size && std::memcmp(data + at, prefix, length) == 0;
}
} // namespace

bool IsDepthWithin(const char* data, std::size_t size, int maxDepth)
{
    int depth = 0;
    std::size_t i = 0;
    while (i < size)
    {
        if (data[i] != '<')
        {
            ++i;
            continue;
        }
        if (StartsWith(data, size, i, "<!--"))
        {
            i = After(data, size, i + 4, "-->");
            continue;
        }
        if (StartsWith(data, size, i, "<![CDATA["))
        {
            i = After(data, size, i + 9, "]]>");
            continue;
        }
        if (StartsWith(data, size, i, "<?"))
        {
            i = After(data, size, i + 2, "?>");
            continue;
        }
        if (StartsWith(data, size, i, "<!"))
        {
            // A declaration may hold a bracketed internal subset with its own markup.
            int brackets = 0;
            for (++i; i < size; ++i)
            {
                if (data[i] == '[')
                {
                    ++brackets;
                }
                else if (data[i] == ']' && brackets > 0)
                {
                    --brackets;
                }
                else if (data[i] == '>' && brackets == 0)
                {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (StartsWith(data, size, i, "</"))
        {
            if (depth > 0)
            {
                --depth;
            }
            i = After(data, size, i + 2, ">");
            continue;
        }
        // A start tag: up to its '>' outside quotes; "/>" closes it at once.
        char quote = '\0';
        bool empty = false;
        for (++i; i < size; ++i)
        {
            const char c = data[i];
            if (quote != '\0')
            {
                if (c == quote)
                {
                    quote = '\0';
                }
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                empty = data[i - 1] == '/';
                ++i;
                break;
            }
        }
        if (!empty && ++depth > maxDepth)
        {
            return false;
        }
    }
    return true;
}

bool IsFileDepthWithin(const std::string& path, int maxDepth)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
    {
        return false;
    }
    return IsDepthWithin(text.data(), text.size(), maxDepth);
}
} // namespace XmlUtil
} // namespace Tamber
