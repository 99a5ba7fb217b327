#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace
{
constexpr unsigned int kDiskRecordRead = 1054;

struct Format
{
    std::string address;
    unsigned short port = 0;
    int disk = 0;
    DaxoSim::DiskFormatScript script;
    int percent = 0;
    int state = DAXO_FORMAT_RUNNING;
};

struct FormatState
{
    std::map<std::tuple<std::string, unsigned short, int>, DaxoSim::DiskFormatScript> scripts;
    std::map<long, Format> open; // by handle
    long nextHandle = 0;
};

using Sim = Journal::CSimState<FormatState>;

// Once its format is done the disk reads normal and empty in the device's kept disk record.
void MarkDiskFormatted(const Format& format)
{
    std::optional<std::vector<unsigned char>> bytes =
        DaxoSim::ChannelConfig(format.address, format.port, kDiskRecordRead, -1);
    if (!bytes || bytes->size() != sizeof(DAXO_HDCFG))
    {
        return;
    }
    DAXO_HDCFG disks{};
    std::memcpy(&disks, bytes->data(), sizeof(disks));
    const unsigned int count = std::min<unsigned int>(disks.dwHDCount, 33);
    for (unsigned int i = 0; i < count; ++i)
    {
        if (static_cast<int>(disks.struHDInfo[i].dwHDNo) == format.disk)
        {
            disks.struHDInfo[i].dwHdStatus = 0;
            disks.struHDInfo[i].dwFreeSpace = disks.struHDInfo[i].dwCapacity;
        }
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(&disks);
    DaxoSim::SetChannelConfig(format.address, format.port, kDiskRecordRead, -1,
                              std::vector<unsigned char>(raw, raw + sizeof(disks)));
}
} // namespace

long DAXO_FormatDisk(int loginID, int disk)
{
    Journal::Record("DAXO_FormatDisk", loginID, disk);
    std::string address;
    unsigned short port = 0;
    if (!DaxoPrivate::LoginDevice(loginID, address, port))
    {
        return -1;
    }
    const unsigned int refused = Sim::With(
        [&](FormatState& state)
        {
            const auto script = state.scripts.find({address, port, disk});
            Format format;
            format.address = address;
            format.port = port;
            format.disk = disk;
            if (script != state.scripts.end())
            {
                format.script = script->second;
            }
            if (format.script.startError != 0)
            {
                return format.script.startError;
            }
            state.open[state.nextHandle] = format;
            return 0u;
        });
    if (refused != 0)
    {
        DaxoSim::SetLastError(refused);
        return -1;
    }
    DaxoSim::SetLastError(0);
    return Sim::With([](FormatState& state) { return state.nextHandle++; });
}

bool DAXO_GetFormatProgress(long handle, int* currentDisk, int* percent, int* state)
{
    Journal::Record("DAXO_GetFormatProgress", handle);
    if (currentDisk == nullptr || percent == nullptr || state == nullptr)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return false;
    }
    Format done;
    const bool found = Sim::With(
        [&](FormatState& formats)
        {
            const auto open = formats.open.find(handle);
            if (open == formats.open.end())
            {
                return false;
            }
            Format& format = open->second;
            if (format.state == DAXO_FORMAT_RUNNING)
            {
                const int next = std::min(100, format.percent + std::max(1, format.script.step));
                if (next >= format.script.endAt)
                {
                    format.state = format.script.endState;
                    if (format.state == DAXO_FORMAT_DONE)
                    {
                        format.percent = 100;
                        done = format;
                    }
                }
                else
                {
                    format.percent = next;
                }
            }
            *currentDisk = format.disk;
            *percent = format.percent;
            *state = format.state;
            return true;
        });
    if (!found)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorNoSuchHandle);
        return false;
    }
    if (!done.address.empty())
    {
        MarkDiskFormatted(done);
    }
    DaxoSim::SetLastError(0);
    return true;
}

bool DAXO_CloseFormatHandle(long handle)
{
    Journal::Record("DAXO_CloseFormatHandle", handle);
    const bool closed = Sim::With([handle](FormatState& state) { return state.open.erase(handle) != 0; });
    DaxoSim::SetLastError(closed ? 0 : DaxoSim::kErrorNoSuchHandle);
    return closed;
}

char* DAXO_GetErrorMsg(unsigned int* error)
{
    thread_local char text[64];
    const unsigned int code = DAXO_GetLastError();
    if (error != nullptr)
    {
        *error = code;
    }
    std::snprintf(text, sizeof(text), "device library error %u", code);
    return text;
}

namespace DaxoSim
{
void ScriptDiskFormat(const std::string& address, unsigned short port, int disk, const DiskFormatScript& script)
{
    Sim::With([&](FormatState& state) { state.scripts[{address, port, disk}] = script; });
}

int OpenFormatHandles()
{
    return Sim::With([](FormatState& state) { return static_cast<int>(state.open.size()); });
}
} // namespace DaxoSim

namespace DaxoPrivate
{
void ResetDiskFormats()
{
    Sim::Reset();
}
} // namespace DaxoPrivate
