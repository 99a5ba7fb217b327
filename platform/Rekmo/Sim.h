#pragma once
// Control of the simulated playback library, for tests and the device-manager plug-in only. Cameras are
// found through their record (login handle and channel number) in the device world of DaxoSDK/Sim.h.

#include <ctime>
#include <string>
#include <vector>

namespace RekmoSim
{
// Back to defaults: no tags, no folders of its own, searches run through, not initialised.
void Reset();
bool IsInitialised();

// Where snapshots and clips go when no system configuration names a folder.
void SetFolders(const std::string& captureFolder, const std::string& videoFolder);

// While held, a record or tag search reports started and then waits until it is released or interrupted.
void HoldSearches(bool hold);

// Bytes a second of recording in the found files' sizes (main stream; the sub-stream a quarter).
constexpr unsigned long long kBytesPerSecond = 256 * 1024;

struct Tag
{
    std::time_t time = 0;
    std::string name;
};
// The tags of a device's channel, in time order.
std::vector<Tag> Tags(const std::string& address, unsigned short port, int channel);
} // namespace RekmoSim
