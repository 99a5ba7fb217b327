#pragma once
// Password strength.

#include <string>

namespace Tamber
{
namespace EncryptLevel
{
// 0 (refused) for a password of fewer than 8 or more than 16 characters, with fewer than two of the
// four kinds (digits, lower-case letters, upper-case letters, other characters), or equal to the user
// name or the user name reversed; otherwise 1, 2 or 3 for two, three or all four kinds.
int GetEnCryptLevel(const std::string& userName, const std::string& password);
} // namespace EncryptLevel
} // namespace Tamber
