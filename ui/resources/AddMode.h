#pragma once
// How servers are entered in the add dialog.

#include <cstdint>

namespace Tessel
{
enum AddMode : std::int32_t
{
    AddModeNone = 0, // a caller that offers only the address choice; the dialog works as in AddModeIPDomain
    AddModeIPRegion = 1,
    AddModeIPDomain = 2,
    AddModeIPServer = 3,
};
} // namespace Tessel
