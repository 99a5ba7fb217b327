#pragma once
// Multimedia library.

namespace Medrion
{
bool InitMedrion();
void UninitMedrion();
} // namespace Medrion
