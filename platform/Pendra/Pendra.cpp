#include <Pendra/Pendra.h>
#include <Pendra/Private.h>
#include <Pendra/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>
#include <Tamber/Error.h>

#include <QCryptographicHash>

namespace
{
struct State
{
    bool initialised = false;
    tessel::ISMSManager* streamServers = nullptr;
    tessel::ISystemManager* systemManager = nullptr;
    tessel::ILocalDataManager* localData = nullptr;
    PendraSim::CameraReader cameraReader;
    PendraSim::FolderReader folderReader;
};
using Sim = Journal::CSimState<State>;

constexpr int kDeviceLibraryModule = 1;

PendraSim::Folders ReadFolders()
{
    PendraSim::FolderReader reader;
    tessel::ISystemManager* manager = nullptr;
    Sim::With(
        [&](State& state)
        {
            reader = state.folderReader;
            manager = state.systemManager;
        });
    // Outside the lock: the reader calls into the system.
    return reader ? reader(manager) : PendraSim::Folders{};
}
} // namespace

namespace Pendra
{
bool InitPendra(tessel::ISMSManager* streamServers, tessel::ISystemManager* systemManager,
                tessel::ILocalDataManager* localData)
{
    Journal::Record("InitPendra");
    Sim::With(
        [&](State& state)
        {
            state.initialised = true;
            state.streamServers = streamServers;
            state.systemManager = systemManager;
            state.localData = localData;
        });
    return true;
}

void UninitPendra()
{
    Journal::Record("UninitPendra");
    PendraPrivate::StopMovements(nullptr);
    Sim::With(
        [](State& state)
        {
            state.initialised = false;
            state.streamServers = nullptr;
            state.systemManager = nullptr;
            state.localData = nullptr;
        });
}

bool SHAEncrypt(std::string& target, const std::string& source, int mode)
{
    if (mode != 1)
    {
        return PendraPrivate::Fail(PendraSim::kErrorParameter);
    }
    target =
        QCryptographicHash::hash(QByteArray::fromStdString(source), QCryptographicHash::Sha256).toHex().toStdString();
    return true;
}
} // namespace Pendra

namespace PendraSim
{
void SetCameraReader(CameraReader reader)
{
    Sim::Set(&State::cameraReader, std::move(reader));
}

void SetFolderReader(FolderReader reader)
{
    Sim::Set(&State::folderReader, std::move(reader));
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}

void Reset()
{
    PendraPrivate::ResetPTZ();
    PendraPrivate::ResetStreams();
    Sim::Reset();
}
} // namespace PendraSim

namespace PendraPrivate
{
bool Fail(unsigned int code)
{
    DaxoSim::SetLastError(code);
    Tamber::Error::SetLastError(kDeviceLibraryModule, static_cast<int>(code));
    return false;
}

bool FailAsTamber()
{
    DaxoSim::SetLastError(static_cast<unsigned int>(Tamber::Error::GetLastError().code));
    return false;
}

std::optional<PendraSim::Camera> ReadCamera(const tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return std::nullopt;
    }
    const PendraSim::CameraReader reader = Sim::Get(&State::cameraReader);
    return reader ? reader(camera) : std::nullopt;
}

QString CaptureFolder()
{
    return QString::fromLocal8Bit(ReadFolders().capture.c_str());
}

QString VideoFolder()
{
    return QString::fromLocal8Bit(ReadFolders().video.c_str());
}

ChannelView ReadChannel(int loginID, int channel)
{
    ChannelView view;
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        return view;
    }
    for (const DaxoSim::Channel& found : device->channels)
    {
        if (found.number == channel)
        {
            view.found = true;
            view.online = device->online && found.online;
            view.name = QString::fromStdString(found.name);
            view.kind = device->kind;
            view.ptz = found.ptz;
            view.deviceKey = device->address + ":" + std::to_string(device->port);
            view.clockOffsetSeconds = device->clock ? 0 : device->clockOffsetSeconds;
            break;
        }
    }
    return view;
}

bool CheckStreamable(const std::optional<PendraSim::Camera>& camera, ChannelView* out)
{
    if (!camera)
    {
        return Fail(PendraSim::kErrorNotLoggedIn);
    }
    if (!DaxoSim::DeviceOfLogin(camera->loginID))
    {
        return Fail(PendraSim::kErrorNotLoggedIn);
    }
    const ChannelView view = ReadChannel(camera->loginID, camera->channel);
    if (out != nullptr)
    {
        *out = view;
    }
    if (!view.found)
    {
        return Fail(PendraSim::kErrorChannel);
    }
    return view.online ? true : Fail(PendraSim::kErrorConnect);
}
} // namespace PendraPrivate
