#pragma once
// Live preview library: start and end, and the digest the stream-key check uses.

#include <string>

namespace tessel
{
class ILocalDataManager;
class ISMSManager;
class ISystemManager;
} // namespace tessel

namespace Pendra
{
// Keeps the delegates until UninitPendra; the system manager is where snapshots and records find their folders.
bool InitPendra(tessel::ISMSManager* streamServers, tessel::ISystemManager* systemManager,
                tessel::ILocalDataManager* localData);
// Releases the delegates and stops every PTZ movement the library still drives.
void UninitPendra();

// Mode 1: lower-case hexadecimal SHA-256 of `source`. Other modes answer false with the last error set.
bool SHAEncrypt(std::string& target, const std::string& source, int mode);
} // namespace Pendra
