#pragma once
// Inside the playback library: cameras resolved into the simulated device world, errors, folders, tags.

#include <DaxoSDK/Sim.h>
#include <Rekmo/Sim.h>

#include <Rekmo/CameraRecord.h>

#include <QString>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo::details
{
constexpr int kErrorModule = 1;

// The device-library error a playback call is refused with (0: none); see RekmoSim::RefusePlaybackCall.
unsigned int PlaybackRefusal(const char* call);

// Sets the device library's and the thread's last error (module 1) and answers false.
bool Fail(unsigned int code);

struct CameraSource
{
    Rekmo::CameraRecord record;
    int loginID = -1;
    int channel = -1;
    std::string address;
    unsigned short port = 0;
    DaxoSim::DeviceKind kind = DaxoSim::DeviceKind::Recorder;
    QString channelName;
};
// The camera's record and its channel in the device world; false with the last error for a null camera,
// a closed login or a channel the device lacks.
bool ResolveCamera(const tessel::ICamera* camera, CameraSource& source);
// The device's channel now: nothing (with the last error) when the login closed or the channel is gone.
bool CurrentChannel(int loginID, int channel, DaxoSim::Channel& found, bool& online);

std::string CaptureFolder();
std::string VideoFolder();
bool SearchesHeld();
// The device-library error that refuses every new search (0: none).
unsigned int SearchRefusal();
// The (module, code) with which started searches fail (code 0: none).
std::pair<int, int> SearchFailure();
// The kind of the record files searches answer: 4 or 8, or 0 for the device's own.
int RecordFileKind();
// The cloud session a record search opens (empty: none).
std::string QueltSession();

RekmoSim::TemperatureReader CurrentTemperatureReader();

// Stream handles of the playbacks, for tags inserted on a playback stream.
int NewStreamHandle();
void BindStream(int handle, const CameraSource& source);
void UnbindStream(int handle);
bool StreamCamera(int handle, CameraSource& source);

// Tags of a channel, in time order.
std::vector<RekmoSim::Tag> ChannelTags(const CameraSource& source);
void AddTag(const CameraSource& source, const RekmoSim::Tag& tag);
bool RenameTag(const CameraSource& source, const RekmoSim::Tag& tag, const std::string& name);
bool RemoveTag(const CameraSource& source, const RekmoSim::Tag& tag);

// The picture searches' and frequent-person tasks' own simulated state, back to defaults.
void ResetPictureSearches();
} // namespace Rekmo::details
