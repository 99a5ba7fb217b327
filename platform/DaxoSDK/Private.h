#pragma once
// What the library's sources share among themselves.

namespace DaxoPrivate
{
// Closes every remote configuration (waiting for their callbacks) and forgets the manual rules.
void ResetRemoteConfigs();
} // namespace DaxoPrivate
