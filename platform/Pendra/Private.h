#pragma once
// Shared by the library's own sources only.

#include <Pendra/Sim.h>

#include <QString>

#include <optional>

namespace PendraPrivate
{
// False, with the device library's last error and Tamber's (module 1) set to `code`.
bool Fail(unsigned int code);
// Copies Tamber's last error into the device library's.
bool FailAsTamber();

std::optional<PendraSim::Camera> ReadCamera(const tessel::ICamera* camera);
QString CaptureFolder();
QString VideoFolder();

// The channel of a device as the streams see it now.
struct ChannelView
{
    bool found = false; // the login is open and the device has the channel
    bool online = false;
    QString name;
    DaxoSim::DeviceKind kind = DaxoSim::DeviceKind::Recorder;
    DaxoSim::PTZPosition ptz;
    std::string deviceKey;       // address:port
    long clockOffsetSeconds = 0; // the device's clock from local time, as its pictures show it
};
ChannelView ReadChannel(int loginID, int channel);
// False with the last error set when the camera cannot stream: unknown, closed, no channel, offline.
bool CheckStreamable(const std::optional<PendraSim::Camera>& camera, ChannelView* view = nullptr);

// The code an operation is made to fail with, 0 for none.
unsigned int InjectedFailure(PendraSim::Operation operation);
void ResetStreams();

// Stops every movement (of `owner`, or of all when null) and waits for the PTZ thread.
void StopMovements(const void* owner);
void ResetPTZ();
void ResetFishEye();
// True, with the last error set, when a test made the PTZ stream call of that name fail (PendraSim::SetPTZFailure).
bool InjectedPTZFailure(const char* call);
} // namespace PendraPrivate
