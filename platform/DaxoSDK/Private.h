#pragma once
// What the library's sources share among themselves.

struct tagDAXO_STD_CONTROL;

namespace DaxoPrivate
{
// Closes every remote configuration (waiting for their callbacks) and forgets the manual rules.
void ResetRemoteConfigs();
// The help-call terminal's call handling (command 2223) on the device world.
bool EmergenceAlarmControl(int loginID, unsigned int command, tagDAXO_STD_CONTROL* control);
} // namespace DaxoPrivate
