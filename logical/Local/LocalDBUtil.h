#pragma once
// What the table sessions of the "Local" database share: the one connection, the stored forms of integers,
// texts, times and operator names, and placeholder lists.

#include <cstddef>
#include <ctime>
#include <string>

namespace tessel
{
class CBaseDBConn;

namespace LocalDBUtil
{
CBaseDBConn& Conn();

// Integers are stored as their signed 32-bit reading: all bits set is stored, and compared, as -1.
int AsColumn(unsigned long value);

// The text cut to at most `limit` bytes, never inside a UTF-8 character (the local encoding).
std::string Cut(const std::string& text, std::size_t limit);
// The text up to its first NUL character.
std::string UpToNul(const std::string& text);

// The stored form of a time, whose text order is the time order.
std::string DateTime(time_t time);

// The operator name cut to 64 bytes, encrypted; false when it cannot be encrypted (the row is then not written).
bool EncryptUserName(std::string& stored, const std::string& userName);
// Empty when the stored text does not decrypt.
std::string DecryptUserName(const std::string& stored);

// "?, ?, ?" for count placeholders; empty for 0.
std::string Placeholders(std::size_t count);
} // namespace LocalDBUtil
} // namespace tessel
