#pragma once
// Text helpers on 8-bit (UTF-8) strings.

#include <cstddef>
#include <string>
#include <vector>

namespace Tamber
{
namespace StringUtil
{
// A copy of text with every occurrence of from replaced by to (left to right, no overlap). An empty
// from replaces nothing.
std::string StringReplace(const std::string& text, const std::string& from, const std::string& to);
// The same, cut to at most maxLength bytes. The cut never falls inside a replacement or inside a
// UTF-8 character: "it's" with "'" -> "''" and bound 3 gives "it", not "it'".
std::string StringReplace(const std::string& text, std::size_t maxLength, const std::string& from,
                          const std::string& to);

// A copy of a name without the characters that names may not hold: \ / : * ? " < > | and the control
// characters (below 0x20, and 0x7F).
std::string StringEraseInvalidChar(const std::string& name);

// The pieces of text between the separators, empty pieces kept: "a||b" at "|" gives "a", "", "b".
// An empty text gives no piece; an empty separator gives the text whole.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// Bytes as upper-case hexadecimal text, two digits per byte.
std::string HexString(const std::string& bytes);
// Hexadecimal text (either case, even length) to bytes; false (out untouched) for anything else.
bool HexString2Value(std::string& out, const std::string& hex);
} // namespace StringUtil
} // namespace Tamber
