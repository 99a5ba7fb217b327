#pragma once
// The face alarm windows' pictures, registered once from the static library.

namespace Tessel
{
void InitFaceAlarmResources();
} // namespace Tessel
