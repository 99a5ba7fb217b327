/*
 * Keeps the simulated library's settings, stream bindings and tags in one shared State and serves
 * them to the playback and search code. The RekmoSim functions write the settings; those in
 * Rekmo::details read them back, turn a camera pointer into a device address and channel, and
 * report errors. Access to the State goes through Sim, and fields that belong together are read or
 * written inside one Sim::With call. Parameter and camera errors go through Fail, which sets the
 * last error and returns false.
 */
#include <Rekmo/Rekmo.h>

#include "Internal.h"

#include <Journal/Journal.h>
#include <Journal/SimState.h>
#include <Tamber/Error.h>
#include <Tamber/FileUtil.h>

#include <QCryptographicHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace
{
using Key = std::tuple<std::string, unsigned short, int>;

// Readers start empty and managers null, so code that uses them has to cope with a library that
// has not been set up.
struct State
{
    bool initialised = false;
    tessel::IAbstractNorvDeviceManager* deviceManager = nullptr;
    tessel::ISystemManager* systemManager = nullptr;
    tessel::IGroupManager* groupManager = nullptr;
    RekmoSim::CameraReader cameraReader;
    RekmoSim::FolderReader folderReader;
    std::string captureFolder;
    std::string videoFolder;
    bool holdSearches = false;
    unsigned int refuseSearchCode = 0;
    int failSearchModule = 0;
    int failSearchCode = 0;
    int recordFileKind = 0;
    std::string queltSession;
    // Call name to error code. A call that is absent is not refused.
    std::map<std::string, unsigned int> refusedPlaybackCalls;
    RekmoSim::TemperatureReader temperatureReader;
    int nextStreamHandle = 1;
    std::map<int, Rekmo::details::CameraSource> streams;
    // Each list stays sorted by time: AddTag inserts in place and RenameTag leaves the time alone.
    // The tag search relies on that order.
    std::map<Key, std::vector<RekmoSim::Tag>> tags;
};
using Sim = Journal::CSimState<State>;

// Leaves the login id out, so the tags of a channel are found again after a new login to the same
// address and port.
Key KeyOf(const Rekmo::details::CameraSource& source)
{
    return Key(source.address, source.port, source.channel);
}

// The folder the system configuration names, else the one set here, else one beside the executable.
std::string Folder(std::string RekmoSim::Folders::*configured, std::string State::*set, const char* fallback)
{
    const RekmoSim::FolderReader reader = Sim::Get(&State::folderReader);
    if (reader)
    {
        // The reader gets a null system manager before InitRekmo and after UninitRekmo.
        const std::string folder = reader(Sim::Get(&State::systemManager)).*configured;
        if (!folder.empty())
        {
            return folder;
        }
    }
    const std::string folder = Sim::Get(set);
    // With nothing configured or set and the fallback "Capture", the result is the executable's
    // folder plus "/Capture".
    return folder.empty() ? Tamber::FileUtil::GetCurExeDir() + "/" + fallback : folder;
}

// Tags have no id, so time and name together identify one. Of two equal tags, rename and remove
// take the first.
bool SameTag(const RekmoSim::Tag& left, const RekmoSim::Tag& right)
{
    return left.time == right.time && left.name == right.name;
}
} // namespace

namespace Rekmo
{
// Replaces the managers of an earlier call and leaves readers, folders, tags and stream bindings
// as they are.
bool InitRekmo(tessel::IAbstractNorvDeviceManager* deviceManager, tessel::ISystemManager* systemManager,
               tessel::IGroupManager* groupManager)
{
    Journal::Record("InitRekmo");
    Sim::With(
        [&](State& state)
        {
            state.initialised = true;
            state.deviceManager = deviceManager;
            state.systemManager = systemManager;
            state.groupManager = groupManager;
        });
    return true;
}

// Clears just what InitRekmo set; settings, tags and stream bindings stay.
void UninitRekmo()
{
    Journal::Record("UninitRekmo");
    Sim::With(
        [](State& state)
        {
            state.initialised = false;
            state.deviceManager = nullptr;
            state.systemManager = nullptr;
            state.groupManager = nullptr;
        });
}

bool SHAEncrypt(std::string& target, const std::string& source, int mode)
{
    if (mode != 1)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    // A SHA-256 digest has 32 bytes, so the result has 64 characters whatever the length of the
    // source, an empty one included.
    target =
        QCryptographicHash::hash(QByteArray::fromStdString(source), QCryptographicHash::Sha256).toHex().toStdString();
    return true;
}

namespace details
{
// Returns 0 when the named call is not refused.
unsigned int PlaybackRefusal(const char* call)
{
    unsigned int code = 0;
    Sim::With(
        [&](State& state)
        {
            const auto found = state.refusedPlaybackCalls.find(call);
            if (found != state.refusedPlaybackCalls.end())
            {
                code = found->second;
            }
        });
    return code;
}

// Sets the error in both places, DaxoSim and Tamber, and returns false so that a caller can end
// with "return Fail(code)".
bool Fail(unsigned int code)
{
    DaxoSim::SetLastError(code);
    Tamber::Error::SetLastError(kErrorModule, static_cast<int>(code));
    return false;
}

// Reads the device at the moment of the call, so a search that had to wait sees the current state.
// Both outputs are written on success only.
bool CurrentChannel(int loginID, int channel, DaxoSim::Channel& found, bool& online)
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        return Fail(DaxoSim::kErrorNotLoggedIn);
    }
    const auto match = std::find_if(device->channels.begin(), device->channels.end(),
                                    [channel](const DaxoSim::Channel& item) { return item.number == channel; });
    if (match == device->channels.end())
    {
        return Fail(DaxoSim::kErrorParameter);
    }
    found = *match;
    // A channel counts as online only while its device is online too.
    online = device->online && match->online;
    return true;
}

// Goes from the pointer to a record through the camera reader, from the record's login to the
// device, and from there to the channel by number. A missing reader, or one that gives no record,
// ends in the same error as a missing login.
bool ResolveCamera(const tessel::ICamera* camera, CameraSource& source)
{
    if (camera == nullptr)
    {
        return Fail(DaxoSim::kErrorParameter);
    }
    const RekmoSim::CameraReader reader = Sim::Get(&State::cameraReader);
    const std::optional<Rekmo::CameraRecord> record = reader ? reader(camera) : std::nullopt;
    if (!record)
    {
        return Fail(DaxoSim::kErrorNotLoggedIn);
    }
    // Filled aside and copied out at the end, so source stays unchanged when a lookup fails.
    CameraSource resolved;
    resolved.record = *record;
    resolved.loginID = resolved.record.iUserID;
    resolved.channel = resolved.record.iChannelNo;
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(resolved.loginID);
    if (!device)
    {
        return Fail(DaxoSim::kErrorNotLoggedIn);
    }
    const auto match = std::find_if(device->channels.begin(), device->channels.end(),
                                    [&](const DaxoSim::Channel& item) { return item.number == resolved.channel; });
    if (match == device->channels.end())
    {
        return Fail(DaxoSim::kErrorParameter);
    }
    resolved.address = device->address;
    resolved.port = device->port;
    resolved.kind = device->kind;
    // The device's own channel name comes first; the name in the record is used when that one is
    // empty.
    resolved.channelName = QString::fromStdString(match->name.empty() ? resolved.record.strCameraName : match->name);
    source = resolved;
    return true;
}

std::string CaptureFolder()
{
    return Folder(&RekmoSim::Folders::capture, &State::captureFolder, "Capture");
}

std::string VideoFolder()
{
    return Folder(&RekmoSim::Folders::video, &State::videoFolder, "Video");
}

bool SearchesHeld()
{
    return Sim::Get(&State::holdSearches);
}

RekmoSim::TemperatureReader CurrentTemperatureReader()
{
    return Sim::Get(&State::temperatureReader);
}

unsigned int SearchRefusal()
{
    return Sim::Get(&State::refuseSearchCode);
}

int RecordFileKind()
{
    return Sim::Get(&State::recordFileKind);
}

std::string QueltSession()
{
    return Sim::Get(&State::queltSession);
}

std::pair<int, int> SearchFailure()
{
    return Sim::With([](const State& state) { return std::make_pair(state.failSearchModule, state.failSearchCode); });
}

// The first handle is 1, and the counter moves on even if the handle is never bound.
int NewStreamHandle()
{
    return Sim::With([](State& state) { return state.nextStreamHandle++; });
}

// A second call for the same handle replaces its camera.
void BindStream(int handle, const CameraSource& source)
{
    Sim::With([&](State& state) { state.streams[handle] = source; });
}

void UnbindStream(int handle)
{
    Sim::With([&](State& state) { state.streams.erase(handle); });
}

// Copies the camera out. For an unbound handle it returns false, sets no error and leaves source
// alone.
bool StreamCamera(int handle, CameraSource& source)
{
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.streams.find(handle);
            if (found == state.streams.end())
            {
                return false;
            }
            source = found->second;
            return true;
        });
}

// Returns a copy in time order. Asking for a channel without tags creates an empty list for it, so
// the lambda needs a State it can change.
std::vector<RekmoSim::Tag> ChannelTags(const CameraSource& source)
{
    return Sim::With([&](State& state) { return state.tags[KeyOf(source)]; });
}

void AddTag(const CameraSource& source, const RekmoSim::Tag& tag)
{
    Sim::With(
        [&](State& state)
        {
            std::vector<RekmoSim::Tag>& tags = state.tags[KeyOf(source)];
            // A tag goes behind those of the same time: with times 10, 20, 20, 30 a new 20 lands
            // at position 3.
            const auto at = std::upper_bound(tags.begin(), tags.end(), tag,
                                             [](const RekmoSim::Tag& left, const RekmoSim::Tag& right)
                                             { return left.time < right.time; });
            tags.insert(at, tag);
        });
}

// The tag must carry the old name, since the match is on time and name. No error is set when
// nothing matches; that is left to the caller.
bool RenameTag(const CameraSource& source, const RekmoSim::Tag& tag, const std::string& name)
{
    return Sim::With(
        [&](State& state)
        {
            std::vector<RekmoSim::Tag>& tags = state.tags[KeyOf(source)];
            const auto found =
                std::find_if(tags.begin(), tags.end(), [&](const RekmoSim::Tag& item) { return SameTag(item, tag); });
            if (found == tags.end())
            {
                return false;
            }
            found->name = name;
            return true;
        });
}

// Like RenameTag, returns false without setting an error when nothing matches. The remaining tags
// keep their order.
bool RemoveTag(const CameraSource& source, const RekmoSim::Tag& tag)
{
    return Sim::With(
        [&](State& state)
        {
            std::vector<RekmoSim::Tag>& tags = state.tags[KeyOf(source)];
            const auto found =
                std::find_if(tags.begin(), tags.end(), [&](const RekmoSim::Tag& item) { return SameTag(item, tag); });
            if (found == tags.end())
            {
                return false;
            }
            tags.erase(found);
            return true;
        });
}
} // namespace details
} // namespace Rekmo

namespace RekmoSim
{
// Sim::Reset deals with the State above; the picture searches have a reset of their own.
void Reset()
{
    Sim::Reset();
    Rekmo::details::ResetPictureSearches();
}

void RefusePlaybackCall(const std::string& call, unsigned int code)
{
    Sim::With(
        [&](State& state)
        {
            // Code 0 lifts a refusal by removing the entry, in line with PlaybackRefusal, where 0
            // means not refused.
            if (code == 0)
            {
                state.refusedPlaybackCalls.erase(call);
            }
            else
            {
                state.refusedPlaybackCalls[call] = code;
            }
        });
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}

// These rank below the folders a folder reader gives. An empty string brings back the fallback
// beside the executable.
void SetFolders(const std::string& captureFolder, const std::string& videoFolder)
{
    Sim::With(
        [&](State& state)
        {
            state.captureFolder = captureFolder;
            state.videoFolder = videoFolder;
        });
}

void SetCameraReader(CameraReader reader)
{
    Sim::Set(&State::cameraReader, std::move(reader));
}

void SetFolderReader(FolderReader reader)
{
    Sim::Set(&State::folderReader, std::move(reader));
}

void SetTemperatureReader(TemperatureReader reader)
{
    Sim::Set(&State::temperatureReader, std::move(reader));
}

// A held search has already reported its start; it waits before doing its work until the hold ends
// or it is interrupted.
void HoldSearches(bool hold)
{
    Sim::Set(&State::holdSearches, hold);
}

// A refused search does not start: the call returns false with this code and sends no notice. 0
// turns the refusal off.
void RefuseSearches(unsigned int code)
{
    Sim::Set(&State::refuseSearchCode, code);
}

void SetQueltSession(const std::string& session)
{
    Sim::Set(&State::queltSession, session);
}

void SetRecordFileKind(int kind)
{
    // Any kind but 4 and 8 becomes 0, so 5, for instance, leaves the choice to the kind of the
    // device.
    Sim::Set(&State::recordFileKind, kind == 4 || kind == 8 ? kind : 0);
}

// Turns a search that worked into a failed one in its final notice; code 0 switches this off. Both
// values are set in one step so that SearchFailure reads a matching pair.
void FailSearches(int module, int code)
{
    Sim::With(
        [&](State& state)
        {
            state.failSearchModule = module;
            state.failSearchCode = code;
        });
}

std::vector<Tag> Tags(const std::string& address, unsigned short port, int channel)
{
    return Sim::With([&](State& state) { return state.tags[Key(address, port, channel)]; });
}
} // namespace RekmoSim
