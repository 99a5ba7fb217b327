#pragma once
// The device network library's login handle of a device.

#include <cstdint>

namespace tessel
{
using UserID = std::int32_t;
} // namespace tessel
