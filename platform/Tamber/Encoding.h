#pragma once
// Conversion between the local 8-bit encoding and UTF-8. On this platform the local encoding is UTF-8,
// so both return the text unchanged.

#include <string>

namespace Tamber
{
std::string LocalToUTF8(const std::string& text);
std::string UTF8ToLocal(const std::string& text);
} // namespace Tamber
