#pragma once
// Presets and cruise paths of a fisheye camera's dewarped view. Routes 0 to 31, points 0 to 31, presets 0 to
// 255 (all 0-based).

#include <Pendra/FishEyeDefine.h>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Pendra
{
class CFishEyePTZCtrlStream
{
public:
    CFishEyePTZCtrlStream();
    ~CFishEyePTZCtrlStream();
    CFishEyePTZCtrlStream(const CFishEyePTZCtrlStream&) = delete;
    CFishEyePTZCtrlStream& operator=(const CFishEyePTZCtrlStream&) = delete;

    bool SetStream(tessel::ICamera* camera);
    // By preset number.
    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets);
    // Replaces a preset of the same number.
    bool AddPreset(const FishEyePresetInfo& preset);
    bool RemovePreset(const FishEyePresetInfo& preset);
    // Every route, by route number.
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths);
    // Puts the preset at the point (a new point after the last one, or in place of an existing one).
    bool AddPresetToCruise(int route, int point, const FishEyePresetInfo& preset);
    bool SetCruisePtDwell(int route, int point, unsigned char dwell);
    bool SetCruisePtSpeed(int route, int point, unsigned char speed);
    // The later points move up by one.
    bool RemovePresetFromCurisePt(int route, int point);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace Pendra
