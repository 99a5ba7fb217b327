#pragma once
// Conversions between texts, numbers and the fixed-width text fields of row records.

#include <cstddef>
#include <cstring>
#include <string>

namespace tessel
{
// The unsigned number at the start of the text (leading white space skipped), read by stream extraction;
// 0 when the text does not start with a number.
unsigned int StdStringToUInt(const std::string& text);

// The text of a zero-terminated field of N bytes: at most N - 1 bytes, also when the terminator is missing.
template <std::size_t N> std::string FixedTextToStdString(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N - 1));
}

// Stores at most N - 1 bytes of text in the field, always terminated; a longer text is cut (a multi-byte
// character at the cut stays cut).
template <std::size_t N> void StdStringToFixedText(char (&field)[N], const std::string& text)
{
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}
} // namespace tessel
