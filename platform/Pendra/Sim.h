#pragma once
// Control of the simulated preview library, for tests and the device-manager plug-in only.
//
// The library cannot read the system's objects itself, so whoever loads the simulated devices tells it how:
// the camera reader turns a bound tessel::ICamera into the camera's ID, name, device login and channel
// number (GetCameraID, GetCameraName, GetUserID, GetChannelNo), and the folder reader asks the system
// manager given to InitPendra for the capture and video folders (GetSystemConfig: GetCaptureSavedPath,
// GetVideoSavedPath). Without readers every camera is unknown and no picture or record can be written.
//
// The streams show the channel of the simulated device world (DaxoSDK/Sim.h) with the picture of
// Medrion/SimStream.h: its name, the current time, and the channel's PTZ head, which the PTZ streams move.
// A preview polls its channel every 100 ms: going offline gives state 8 (module 1, code 7), coming back
// state 6. Sound opens and closes on a previewing stream (states 9 and 10); the simulated streams are not
// thermal, so every temperature question fails.
//
// Journal: "CBasePreview::StartPreview" (camera ID, stream type), "CBasePreview::StopPreview" (camera ID),
// "CBasePreview::StartRecord" (path), "CBasePreview::StopRecord" (path), "CBasePreview::Snapshot" (path),
// "CPTZCtrl::<call>" (camera ID and the command's arguments), "CFishEyePTZCtrlStream::<call>" for the edits,
// "CBasePreview::OpenSound" / "CloseSound" / "OpenShowRegion" / "CloseShowRegion" (camera ID),
// "CBasePreview::RegisterThermometricDataFun" (port, 1/0 function set), "CBasePreview::Display" (camera ID, 1/0).

#include <DaxoSDK/Sim.h>

#include <Pendra/PreviewObserver.h>

#include <functional>
#include <optional>
#include <string>

namespace tessel
{
class ICamera;
class ISystemManager;
} // namespace tessel

namespace PendraSim
{
struct Camera
{
    unsigned int cameraID = 0xFFFFFFFF;
    std::string name; // UTF-8
    int loginID = -1;
    int channel = 0;
};

struct Folders
{
    std::string capture; // local 8-bit encoding
    std::string video;
};

using CameraReader = std::function<std::optional<Camera>(const tessel::ICamera*)>;
using FolderReader = std::function<Folders(tessel::ISystemManager*)>;
void SetCameraReader(CameraReader reader);
void SetFolderReader(FolderReader reader);

// Device library codes the streams fail with (DAXO_GetLastError, and Tamber's last error with module 1).
constexpr unsigned int kErrorParameter = DaxoSim::kErrorParameter;     // nothing bound, or a value out of range
constexpr unsigned int kErrorNotLoggedIn = DaxoSim::kErrorNotLoggedIn; // unknown camera or closed login
constexpr unsigned int kErrorConnect = DaxoSim::kErrorConnect;         // device or channel offline
constexpr unsigned int kErrorChannel = 18;                             // the device has no such channel
constexpr unsigned int kErrorNotSupported = 23;                        // the device kind or the simulation cannot do it
constexpr unsigned int kErrorNoPicture = 43;                           // no preview to take a picture of
constexpr unsigned int kErrorNoSound = 36;                             // the stream carries no sound

// Answers of the manual de-icing switch.
constexpr int kDeicingDone = 0;
constexpr int kDeicingPowerMode = 3001; // fixed cameras and recorders
constexpr int kDeicingFailed = 3003;    // unknown or offline camera
// From now on every de-icing switch answers `code` (0 gives back the device's own answers).
void SetDeicingAnswer(int code);

// Degrees per second of a pan or tilt at speed 1; zoom doubles every 4 / speed seconds.
constexpr double kDegreesPerSecondPerSpeed = 7.5;

// Operations a test can make fail: they then answer false with `code` as the device library's last error and
// Tamber's (module 1), until the failure is taken back with code 0 or by Reset.
enum class Operation
{
    StartPreview,
    StartRecord,
    OpenSound,
    Snapshot,
};
void SetFailure(Operation operation, unsigned int code);

// The picture size every previewing stream reports (GetPictureSize); an empty size makes it unavailable.
// 704 x 576 after Reset.
void SetPictureSize(int width, int height);
// What IsSupportFishEyeAndKestrovaFuc answers; false after Reset.
void SetFishEyeAndKestrovaSupport(bool supported);

// Delivers `param` (its camera ID set to the stream's) to the observers of every previewing stream of the
// camera, on the stream's own thread and after what it reported before; the number of streams.
int RaiseState(unsigned int cameraID, Pendra::CPreviewObserver::Param param);
// Ends the running record of every stream of the camera as the library does on its own (a full disk, a file
// limit): states 3 and 4 have been delivered when this returns. The number of records ended.
int FinishRecord(unsigned int cameraID);
// Hands `data` as a real-time thermometry record to the function registered on every stream of the camera,
// on the stream's thread; returns once every call has run. The number of calls.
int DeliverThermometricData(unsigned int cameraID, const std::string& data);

bool IsInitialised();
// Readers, answers and the PTZ streams' device-side tables back to defaults; every movement stops. The
// device world itself is DaxoSim::Reset's.
void Reset();
} // namespace PendraSim
