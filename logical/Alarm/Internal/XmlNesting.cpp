#include "logical/Alarm/Internal/XmlNesting.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace tessel
{
namespace
{
bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The parser takes every byte from 127 up for a letter.
bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte) != 0 || c == '_';
}

bool IsNameChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalnum(byte) != 0 || c == '_' || c == '-' || c == '.' || c == ':';
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool StartsWith(const char* p, const char* prefix, bool ignoreCase = false)
{
    for (; *prefix != '\0'; ++p, ++prefix)
    {
        const bool same = ignoreCase ? std::tolower(static_cast<unsigned char>(*p)) ==
                                           std::tolower(static_cast<unsigned char>(*prefix))
                                     : *p == *prefix;
        if (*p == '\0' || !same)
        {
            return false;
        }
    }
    return true;
}

const char* SkipSpace(const char* p)
{
    while (*p != '\0' && IsSpace(*p))
    {
        ++p;
    }
    return p;
}

// Past the first `end` at or after p; null when there is none.
const char* After(const char* p, const char* end)
{
    const char* found = std::strstr(p, end);
    return found == nullptr ? nullptr : found + std::strlen(end);
}

// Past one character of a value. The parser reads a reference "&#x...;" or "&#...;" from the next ';' back
// to the last 'x' or '#' before it, so that one can swallow markup; null where the parser fails.
const char* SkipCharacter(const char* p)
{
    if (p[0] != '&' || p[1] != '#' || p[2] == '\0')
    {
        return p + 1;
    }
    const bool hex = p[2] == 'x';
    if (hex && p[3] == '\0')
    {
        return nullptr;
    }
    const char* end = std::strchr(p + (hex ? 3 : 2), ';');
    if (end == nullptr)
    {
        return nullptr;
    }
    for (const char* q = end - 1; *q != (hex ? 'x' : '#'); --q)
    {
        if (!(hex ? IsHexDigit(*q) : (*q >= '0' && *q <= '9')))
        {
            return nullptr;
        }
    }
    return end + 1;
}

// At the first `end` of a value; null at an error or at the end of the text.
const char* SkipValue(const char* p, char end)
{
    while (p != nullptr && *p != '\0' && *p != end)
    {
        p = SkipCharacter(p);
    }
    return p == nullptr || *p == '\0' ? nullptr : p;
}

const char* SkipName(const char* p)
{
    if (!IsNameStart(*p))
    {
        return nullptr;
    }
    while (IsNameChar(*p))
    {
        ++p;
    }
    return p;
}

// Past name = value, quoted or not; null at an error.
const char* SkipAttribute(const char* p, std::string_view& name)
{
    const char* begin = SkipSpace(p);
    p = SkipName(begin);
    if (p != nullptr)
    {
        name = std::string_view(begin, static_cast<std::size_t>(p - begin));
    }
    if (p == nullptr || *(p = SkipSpace(p)) != '=')
    {
        return nullptr;
    }
    p = SkipSpace(p + 1);
    if (*p == '"' || *p == '\'')
    {
        p = SkipValue(p + 1, *p);
        return p == nullptr ? nullptr : p + 1;
    }
    for (; *p != '\0' && !IsSpace(*p) && *p != '/' && *p != '>'; ++p)
    {
        if (*p == '"' || *p == '\'')
        {
            return nullptr;
        }
    }
    return *p == '\0' ? nullptr : p;
}

// Past a start tag whose name begins at p; open tells whether content follows ("/>" closes it at once).
const char* SkipStartTag(const char* p, std::string_view& name, bool& open)
{
    const char* begin = p;
    p = SkipName(p);
    if (p != nullptr)
    {
        name = std::string_view(begin, static_cast<std::size_t>(p - begin));
    }
    std::vector<std::string_view> attributes;
    while (p != nullptr)
    {
        p = SkipSpace(p);
        if (*p == '/')
        {
            open = false;
            return p[1] == '>' ? p + 2 : nullptr;
        }
        if (*p == '>')
        {
            open = true;
            return p + 1;
        }
        if (*p == '\0')
        {
            return nullptr;
        }
        std::string_view attribute;
        p = SkipAttribute(p, attribute);
        // The parser stops at an attribute named twice.
        if (std::find(attributes.begin(), attributes.end(), attribute) != attributes.end())
        {
            return nullptr;
        }
        attributes.push_back(attribute);
    }
    return nullptr;
}

// Past a declaration after its "<?xml": its version, encoding and standalone values may hold a '>'.
const char* SkipDeclaration(const char* p)
{
    while (p != nullptr && *p != '\0')
    {
        if (*p == '>')
        {
            return p + 1;
        }
        p = SkipSpace(p);
        if (StartsWith(p, "version", true) || StartsWith(p, "encoding", true) || StartsWith(p, "standalone", true))
        {
            std::string_view name;
            p = SkipAttribute(p, name);
            continue;
        }
        while (*p != '\0' && *p != '>' && !IsSpace(*p))
        {
            ++p;
        }
    }
    return nullptr;
}
} // namespace

namespace details
{
// Reads the markup as the parser does: comments end at "-->", character data at "]]>", other "<!" and
// unknown markup at the first '>', quoted values at their quote, and an end tag must name the open
// element; where the parser stops at an error, so does the reading.
bool XmlNestsWithin(const char* p, int levels)
{
    std::vector<std::string_view> open;
    // The root may have white space after its '<'.
    p = SkipSpace(p);
    if (*p != '<')
    {
        return true;
    }
    std::string_view name;
    bool hasContent = false;
    p = SkipStartTag(SkipSpace(p + 1), name, hasContent);
    if (p != nullptr && hasContent)
    {
        open.push_back(name);
    }
    while (p != nullptr && !open.empty() && *p != '\0')
    {
        if (*p != '<')
        {
            p = SkipValue(p, '<');
        }
        else if (p[1] == '/')
        {
            const std::string_view current = open.back();
            if (std::strncmp(p + 2, current.data(), current.size()) != 0)
            {
                return true;
            }
            p = SkipSpace(p + 2 + current.size());
            if (*p != '>')
            {
                return true;
            }
            ++p;
            open.pop_back();
        }
        else if (StartsWith(p, "<?xml", true))
        {
            p = SkipDeclaration(p + 5);
        }
        else if (StartsWith(p, "<!--"))
        {
            p = After(p + 4, "-->");
        }
        else if (StartsWith(p, "<![CDATA["))
        {
            p = After(p + 9, "]]>");
        }
        else if (IsNameStart(p[1]))
        {
            if (open.size() >= static_cast<std::size_t>(levels))
            {
                return false;
            }
            p = SkipStartTag(p + 1, name, hasContent);
            if (p != nullptr && hasContent)
            {
                open.push_back(name);
            }
        }
        else
        {
            p = After(p + 1, ">");
        }
    }
    return true;
}
} // namespace details
} // namespace tessel
