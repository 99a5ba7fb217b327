#pragma once
// PTZ commands to the channel of a bound camera. Failures leave the device library's last error set.

#include <memory>
#include <string>

struct DAXO_CRUISEPOINT_V50;
struct DAXO_POINT_FRAME;
struct tagDAXO_PRESET_NAME;
struct tagKB3DPTZCONTROL;

namespace tessel
{
class ICamera;
}

namespace Pendra
{
class CPTZCtrl
{
public:
    CPTZCtrl();
    // Ends the continuous actions this object started.
    virtual ~CPTZCtrl();
    CPTZCtrl(const CPTZCtrl&) = delete;
    CPTZCtrl& operator=(const CPTZCtrl&) = delete;

    // Device codes: 2 light, 3 wiper, 11/12 zoom in/out, 13/14 focus, 15/16 iris, 21 up, 22 down, 23 left,
    // 24 right, 25 up-left, 26 up-right, 27 down-left, 28 down-right, 29 auto pan; speed 1 to 7, or -1 with
    // 56 (the camera's menu).
    bool Control(unsigned int command, bool stop, int speed);
    bool Control(const std::string& session, unsigned int command, bool stop, int speed);
    bool Control(tagKB3DPTZCONTROL* record, bool stop);
    // 8 set, 9 clear, 39 call; presets 1 to 300.
    bool Preset(unsigned int command, unsigned int preset);
    bool PresetQuelt(unsigned int command, int& preset);
    bool GetPresetName(tagDAXO_PRESET_NAME* names, unsigned int count);
    bool SetPresetName(const tagDAXO_PRESET_NAME* names, unsigned int count);
    // 30 preset at a point, 31 dwell (seconds), 32 speed, 33 clear a point, 37 run, 38 stop, 41 and 42 around
    // the writing of a point; routes 1 to 32, points 1 to 256.
    bool Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value);
    bool GetCruise(DAXO_CRUISEPOINT_V50& record, unsigned int route, int flag);
    bool Track(unsigned int command);
    bool TrackEx(unsigned int command, unsigned int pattern);
    bool SelZoomIn(const DAXO_POINT_FRAME& frame);
    // The rectangle, as fractions of the picture, is brought to the centre.
    bool ManualTrack(float x, float y, float width, float height, int mode);
    bool OneTouchCurise(bool on);
    bool OneTouchLightHouse(bool on);
    bool FocusOnePush();
    bool ResetLens();
    // 1 on, 0 off, -1 failed.
    int GetManualDeicingStatus();
    // 0 done; 3001 not supported in the device's power mode; 3003 failed.
    int SetManualDeicingStatus(bool on);
    bool GetManualFaceSnap(bool& on);
    bool SetManualFaceSnap(bool on);
    // 1 on, 0 off, -1 failed.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool on);

protected:
    void Bind(tessel::ICamera* camera);

private:
    bool PatternCommand(unsigned int command, unsigned int pattern);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace Pendra
