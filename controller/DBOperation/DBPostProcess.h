#pragma once
// Start-up post-processing of the current databases for the maker's own devices, run by the plug-in host.

namespace tessel
{
// Updates "Entity", "Local" and "System" of the executable's folder, in that order, passing over a missing
// one; false at the first update that fails (logged), the later ones not tried. True when there is nothing
// to update.
bool DBPostProcessV260();
// Gives back what the upgrade library kept for the updates, after the application plug-ins are loaded.
void ClearDBProcessCache();
} // namespace tessel
