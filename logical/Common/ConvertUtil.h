#pragma once
// Conversions between texts, numbers and the fixed-width text fields of row records.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tessel
{
// Row IDs of the tables: unsigned 32 bits, all bits set meaning none.
using ID = unsigned int;

// Integers are stored as 32-bit signed values: all bits set is stored as -1 and read back as the same bits;
// a 64-bit position keeps its low 32 bits; a flag is stored as 0 or 1.
inline int AsColumn(unsigned long long value)
{
    return static_cast<int>(static_cast<unsigned int>(value));
}

// The first width bytes of the text, as a column of that width keeps it (bytes, not characters).
inline std::string CutToWidth(const std::string& text, std::size_t width)
{
    return text.substr(0, width);
}

// The unsigned number at the start of the text (leading white space skipped), read by stream extraction;
// 0 when the text does not start with a number.
unsigned int StdStringToUInt(const std::string& text);

// The signed number at the start of the text, read the same way; values beyond the 32-bit range give its
// nearest limit.
int StdStringToInt(const std::string& text);
std::string IntToStdString(int value);
std::string UIntToStdString(unsigned int value);
// Through a stream's default format: at most six significant digits, no trailing zeros, exponent form for
// very large or very small values (15.5, 10, -10, 1.25e+06).
std::string FloatToStdString(float value);

// The numbers in decimal, in order, with the separator between two of them; an empty list gives "".
void JoinIntVector(std::string& text, const std::vector<int>& numbers, char separator);
// Replaces numbers by the non-empty pieces of the text cut at every separator, each read by StdStringToInt.
void SplitIntVector(std::vector<int>& numbers, const std::string& text, char separator);
// Replaces pieces by the non-empty pieces of the text cut at every separator, each read as one word (leading
// blanks skipped, cut at the next blank; a piece of blanks gives "").
void SplitStdString(std::vector<std::string>& pieces, const std::string& text, char separator);

// The signed 64-bit number at the start of the text, read by stream extraction; 0 when the text does not
// start with a number.
std::int64_t StdStringToLong(const std::string& text);

// The text of a zero-terminated field of N bytes: at most N - 1 bytes, also when the terminator is missing.
template <std::size_t N> std::string FixedTextToStdString(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N - 1));
}

// The text of a device field of N bytes that is zero-terminated only when shorter: up to the first zero
// byte, all N bytes when there is none.
template <std::size_t N> std::string BoundedTextToStdString(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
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
