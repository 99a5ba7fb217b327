#pragma once
// Multimedia library.

namespace Medrion
{
bool InitMedrion();
// The library's version text.
const char* MedrionLibVersion();
void UninitMedrion();
} // namespace Medrion
