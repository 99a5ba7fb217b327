#pragma once
// Code families of the local logs, stored as plain 32-bit integers in the Local database.

#include <cstdint>

namespace tessel
{
namespace LocalLog
{
// The kind of the element a log row names (camera, alarm input, user and the like).
enum ElementType : std::int32_t
{
    ELEMENT_NONE = -1
};
} // namespace LocalLog
} // namespace tessel
