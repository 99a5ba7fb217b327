#pragma once

namespace Tessel
{
// The alarm list's icons (":/Tessel/Alarm/..."); safe to call again.
void InitAlarmEventResources();
} // namespace Tessel
