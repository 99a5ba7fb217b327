#pragma once
// Control of the simulated cloud SDK loader, for tests and the device-manager plug-ins only.
// Journal: "NetQueltLoadLib" (folder), "NetQueltUnloadLib", "DecryptPicture" (URL, serial; never the key),
// "DataFree".

#include <optional>
#include <string>
#include <vector>

namespace QueltSim
{
void Reset();
void FailLoad(bool fail = true);

bool IsLoaded();
std::optional<std::string> LoadFolder(); // folder of the last load attempt

// What DecryptPicture gives for the URL of the device when asked with the key; anything else fails.
void AddPicture(const std::string& url, const std::string& deviceSerial, const std::string& key,
                const std::vector<unsigned char>& bytes);
// Buffers handed out by DecryptPicture and not given back yet.
int OutstandingBuffers();

// The stream key a cloud device encrypts its video with (empty: none). It is a credential: never journalled.
void SetStreamKey(const std::string& deviceSerial, const std::string& key);
// True when the device encrypts and the key is its own.
bool IsStreamKeyCorrect(const std::string& deviceSerial, const std::string& key);
} // namespace QueltSim
