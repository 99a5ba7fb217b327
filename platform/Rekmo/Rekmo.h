#pragma once
// Playback logic library: initialisation and the digest the stream-key check sends.

#include <string>

namespace tessel
{
class IAbstractNorvDeviceManager;
class ISystemManager;
class IGroupManager;
} // namespace tessel

namespace Rekmo
{
// The managers are kept, not owned; the system manager's configuration gives the capture and video folders.
// Journal: "InitRekmo", "UninitRekmo".
bool InitRekmo(tessel::IAbstractNorvDeviceManager* deviceManager, tessel::ISystemManager* systemManager,
               tessel::IGroupManager* groupManager);
void UninitRekmo();

// Mode 1: the lower-case hexadecimal SHA-256 of the source. Any other mode fails and leaves target alone.
bool SHAEncrypt(std::string& target, const std::string& source, int mode);
} // namespace Rekmo
