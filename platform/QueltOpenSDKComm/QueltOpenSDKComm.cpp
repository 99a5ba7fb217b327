#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <QueltOpenSDKComm/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <cstring>
#include <map>
#include <new>
#include <set>
#include <utility>

namespace
{
struct State
{
    bool failLoad = false;
    bool loaded = false;
    std::optional<std::string> loadFolder;
    struct Picture
    {
        std::string key;
        std::vector<unsigned char> bytes;
    };
    std::map<std::pair<std::string, std::string>, Picture> pictures; // (URL, serial)
    std::set<void*> outstanding;
    std::map<std::string, std::string> streamKeys; // by device serial
};

using Sim = Journal::CSimState<State>;
} // namespace

namespace QueltOpenSDKComm
{
bool NetQueltLoadLib(const std::string& folder)
{
    Journal::Record("NetQueltLoadLib", folder);
    return Sim::With(
        [&folder](State& state)
        {
            state.loadFolder = folder;
            state.loaded = !state.failLoad;
            return state.loaded;
        });
}

void NetQueltUnloadLib()
{
    Journal::Record("NetQueltUnloadLib");
    Sim::Set(&State::loaded, false);
}

bool CQueltOpenSDKData::DecryptPicture(const std::string& url, const std::string& deviceSerial, const std::string& key,
                                       unsigned char*& data, unsigned int& length)
{
    Journal::Record("DecryptPicture", url, deviceSerial);
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.pictures.find({url, deviceSerial});
            if (found == state.pictures.end() || found->second.key != key)
            {
                return false;
            }
            auto* copy = new (std::nothrow) unsigned char[found->second.bytes.size() + 1];
            if (copy == nullptr)
            {
                return false;
            }
            std::memcpy(copy, found->second.bytes.data(), found->second.bytes.size());
            state.outstanding.insert(copy);
            data = copy;
            length = static_cast<unsigned int>(found->second.bytes.size());
            return true;
        });
}

void CQueltOpenSDKData::DataFree(void* data)
{
    Journal::Record("DataFree");
    if (data == nullptr)
    {
        return;
    }
    Sim::With([data](State& state) { state.outstanding.erase(data); });
    delete[] static_cast<unsigned char*>(data);
}
} // namespace QueltOpenSDKComm

namespace QueltSim
{
void Reset()
{
    Sim::Reset();
}

void FailLoad(bool fail)
{
    Sim::Set(&State::failLoad, fail);
}

bool IsLoaded()
{
    return Sim::Get(&State::loaded);
}

std::optional<std::string> LoadFolder()
{
    return Sim::Get(&State::loadFolder);
}

void AddPicture(const std::string& url, const std::string& deviceSerial, const std::string& key,
                const std::vector<unsigned char>& bytes)
{
    Sim::With([&](State& state) { state.pictures[{url, deviceSerial}] = State::Picture{key, bytes}; });
}

int OutstandingBuffers()
{
    return Sim::With([](State& state) { return static_cast<int>(state.outstanding.size()); });
}

void SetStreamKey(const std::string& deviceSerial, const std::string& key)
{
    Sim::With(
        [&](State& state)
        {
            if (key.empty())
            {
                state.streamKeys.erase(deviceSerial);
            }
            else
            {
                state.streamKeys[deviceSerial] = key;
            }
        });
}

bool IsStreamKeyCorrect(const std::string& deviceSerial, const std::string& key)
{
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.streamKeys.find(deviceSerial);
            return found != state.streamKeys.end() && found->second == key;
        });
}
} // namespace QueltSim
