#pragma once
// The playback of one camera in one window.

#include <Rekmo/BasePlayback.h>
#include <Rekmo/PlaybackFile.h>

#include <cstdint>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CPlaybackCamera : public CBasePlayback
{
public:
    void SetPlaybackCamera(tessel::ICamera* camera);
    // The window (its native id), the camera and copies of its files. False with the last error for a
    // null camera or an empty file list.
    bool SetParams(std::uintptr_t window, const tessel::ICamera* camera, const std::vector<CPlaybackFile*>& files);
    // Stops, forgets camera and files and takes the surface off the window.
    void DisableParams();
    // Reports state 5 before it returns; nothing follows.
    bool StopPlayback(bool, int, int);

    // Smart (VCA) play: the files with targets play at one speed, the time between them at another. The
    // simulated recordings have no targets; the values are kept and journalled.
    bool SetSmartPlayControlSpeed(int speed, int noTargetSpeed);
    bool SetSmartPlayControlMode(bool on);
    bool SetSmartPlayControl(const std::vector<CPlaybackFile*>& files);
    bool CancelSmartPlayControl();
    bool SetPlaySmartFileIndex(unsigned long index);
};
} // namespace Rekmo
