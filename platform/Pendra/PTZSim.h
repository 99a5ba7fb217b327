#pragma once
// Control of the simulated PTZ streams, for tests and the device-manager plug-in only (beside Pendra/Sim.h).
//
// Journal: every command of Pendra::CPTZCtrlStream as "CPTZCtrl::<call>" with the camera ID and the command's
// arguments, in the order made; the reads of the de-icing, face-snapshot and linkage states are not journalled.
// The channel tables the commands write (preset names, route points, recorded patterns, de-icing, face
// snapshot, linkage) stay with the device's channel until PendraSim::Reset, so a re-read shows them.
// A camera without a device login (the reader gives login -1) is a cloud camera: only it takes the control form
// with a cloud session (directions, zoom, focus, iris, light, wiper) and PresetQuelt (8 set, 9 clear, 39 call;
// presets 1 to 300, kept by camera ID; setting preset 0 takes the lowest free number and gives it back); devices
// with a login refuse both with kErrorNotSupported.

#include <set>
#include <string>

namespace PendraSim
{
// From now on the call of the PTZ streams named `call` (as journalled after "CPTZCtrl::" or
// "CFishEyePTZCtrlStream::", e.g. "Control", "Preset", "GetCruise", "GetManualFaceSnap", "AddPresetToCruise",
// "GetAllPresets") answers false (-1 for the int reads) with `code` as the
// device library's last error and Tamber's (module 1); code 0 takes it back, as PendraSim::Reset does for all.
// Manual de-icing switches answer through SetDeicingAnswer instead.
void SetPTZFailure(const std::string& call, unsigned int code);
// The face snapshot state the device reports for the channel of the login.
void SetManualFaceSnapState(unsigned int loginID, int channel, bool on);
// The patterns recorded on the channel (1 to 4), and the one running (0 for none).
std::set<int> RecordedPatterns(int loginID, int channel);
int RunningPattern(int loginID, int channel);
// Puts a point on the channel's route as the device itself may keep it (route 1 to 32, point 1 to 256);
// `marked` is the point's in-use marker, which devices set for a point whose preset number field is 0.
void SetRoutePoint(int loginID, int channel, int route, int point, unsigned short presetNo, unsigned short dwell,
                   unsigned char speed, bool marked);
} // namespace PendraSim
