#pragma once
// The fish-eye parameters of a channel, read with DAXO_GetDVRConfig as a 68-byte block. The simulated device
// keeps one block per login and channel (Sim.h); without one it answers a zero-filled block.

#include <cstddef>

constexpr unsigned int DAXO_GET_FISHEYE_CFG = 3211;
constexpr std::size_t DAXO_FISHEYE_CFG_SIZE = 68;
// The mount of the lens: 0 wall, 1 floor, 2 ceiling.
constexpr std::size_t DAXO_FISHEYE_MOUNT_OFFSET = 5;
