#pragma once
// Start and stop of the logic layer: every logic service the rest of the client reaches through singletons
// runs between the two calls.

#include <cstddef>

class QByteArray;
struct tagDAXO_SDKLOCAL_CFG;

namespace tessel
{
bool InitLogical(int language, int obrinCmsPort, int obrinAmsPort, size_t maxGroups, size_t maxCameras,
                 size_t maxCamerasOfGroup, size_t maxStreamMediaServers, size_t maxStorageServers, size_t maxUsers,
                 const char* appName);
bool UninitLogical();

// Completes the device library's local configuration with the key of this installation.
void InitEncpyKey(tagDAXO_SDKLOCAL_CFG& config, const QByteArray& keyText, int keyNumber);
} // namespace tessel
