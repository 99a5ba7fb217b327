// The traffic pictures of the simulated channels: searches opened with a condition and read a record at a time,
// answered from the channels' captures or from a test's script.

#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace
{
using ChannelKey = std::tuple<std::string, unsigned short, int>; // address, port, channel
constexpr long kFirstHandle = 900000;                            // apart from the other search handles

// Statuses and records are separate queues with their own cursors: each fetch uses up a status,
// but only a success uses up a record. A script of 1002, 1000, 1003 with one record therefore
// gives a wait, the record, then the end.
struct Search
{
    std::vector<int> statuses;
    std::vector<DAXO_FIND_PICTURE> records;
    std::size_t fetches = 0;
    std::size_t nextRecord = 0;
};

struct PictureState
{
    std::map<ChannelKey, std::vector<DaxoSim::TrafficCapture>> captures;
    // Keyed by login and not by channel, so a script answers for every channel searched through
    // that login.
    std::map<int, DaxoSim::FindPictureScript> scripts;
    std::map<long, Search> searches;
    long nextHandle = kFirstHandle;
};

using Pictures = Journal::CSimState<PictureState>;

// A number for ordering times, not for measuring them. 13 months a year and 32 days a month leave
// room for the highest month and day, so dates never collide; 31 January 23:59:59 and 1 February
// 00:00:00 differ by 86401 here, not by 1.
std::uint64_t Seconds(const DAXO_TIME& time)
{
    // The 64-bit cast comes first because a year such as 2024 already gives about 72.7 billion,
    // beyond 32 bits.
    return ((((static_cast<std::uint64_t>(time.dwYear) * 13 + time.dwMonth) * 32 + time.dwDay) * 24 + time.dwHour) *
                60 +
            time.dwMinute) *
               60 +
           time.dwSecond;
}

// Stops at the width when there is no terminator, so a plate that fills all 16 bytes is read whole
// without running into the next member.
std::string Field(const char* text, std::size_t width)
{
    return std::string(text, strnlen(text, width));
}

void CopyField(char* field, std::size_t width, const std::string& text)
{
    // Clearing the whole field first also supplies the terminator: at most width - 1 characters
    // follow, so a 70-character name keeps 63 in a 64-byte field. The width must be at least 1.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width - 1, text.size()));
}

// What the channel answers for the condition: every picture of the captures it matches, in order.
Search ChannelSearch(const std::vector<DaxoSim::TrafficCapture>& captures, const DAXO_FIND_PICTURE_PARAM& condition)
{
    Search search;
    const std::string plate = Field(condition.sLicense, sizeof(condition.sLicense));
    for (const DaxoSim::TrafficCapture& capture : captures)
    {
        // Both ends of the period are included. The plate must match exactly when one is given,
        // and province 0 is an ordinary value that matches only captures of province 0; 255 alone
        // lifts that test.
        if (capture.type != condition.byFileType || Seconds(capture.time) < Seconds(condition.struStartTime) ||
            Seconds(capture.time) > Seconds(condition.struStopTime) || (!plate.empty() && capture.plate != plate) ||
            (condition.byProvince != 255 && capture.province != condition.byProvince))
        {
            continue;
        }
        for (std::size_t index = 0; index < capture.pictures.size(); ++index)
        {
            DAXO_FIND_PICTURE record;
            CopyField(record.sFileName, sizeof(record.sFileName), capture.pictures[index].fileName);
            record.struTime = capture.time;
            record.dwFileSize = static_cast<std::uint32_t>(capture.pictures[index].bytes.size());
            // Three pictures of one capture get 1, 1, 0. A capture without pictures yields no
            // record at all.
            record.byContinue = index + 1 < capture.pictures.size() ? 1 : 0;
            record.byVehicleType = static_cast<std::uint8_t>(capture.vehicleType);
            CopyField(record.sLicense, sizeof(record.sLicense), capture.plate);
            search.records.push_back(record);
        }
    }
    // Two records give 1000, 1000, 1003; with no match the first fetch already answers 1003.
    search.statuses.assign(search.records.size(), DAXO_FIND_PICTURE_SUCCESS);
    search.statuses.push_back(DAXO_FIND_PICTURE_NO_MORE);
    return search;
}
} // namespace

namespace DaxoPrivate
{
void ResetPictureSearches()
{
    Pictures::Reset();
}
} // namespace DaxoPrivate

long DAXO_FindPicture(int loginID, DAXO_FIND_PICTURE_PARAM* condition)
{
    // Recorded before any check, so refused calls show up too, a null condition as channel -1 and
    // type 0.
    Journal::Record("DAXO_FindPicture", loginID, condition != nullptr ? condition->lChannel : -1,
                    condition != nullptr ? condition->byFileType : 0);
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorNotLoggedIn);
        return -1;
    }
    // Checked before the script is looked up, so a scripted login also needs a well-formed
    // condition.
    if (condition == nullptr || condition->dwSize != sizeof(DAXO_FIND_PICTURE_PARAM))
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return -1;
    }
    return Pictures::With(
        [&](PictureState& state) -> long
        {
            Search search;
            const auto script = state.scripts.find(loginID);
            if (script != state.scripts.end())
            {
                if (script->second.refuseOpen)
                {
                    DaxoSim::SetLastError(script->second.openError);
                    return -1;
                }
                // Copied, so replacing or removing the script later leaves this search as it was
                // opened. The condition does not filter scripted records.
                search.statuses = script->second.statuses;
                search.records = script->second.records;
            }
            else
            {
                // An unknown channel gets an empty list here, so its search opens normally and
                // simply finds nothing.
                search = ChannelSearch(state.captures[ChannelKey{device->address, device->port, condition->lChannel}],
                                       *condition);
            }
            const long handle = state.nextHandle++;
            state.searches[handle] = std::move(search);
            DaxoSim::SetLastError(0);
            return handle;
        });
}

int DAXO_FindNextPicture(long handle, DAXO_FIND_PICTURE* record)
{
    return Pictures::With(
        [&](PictureState& state)
        {
            const auto found = state.searches.find(handle);
            if (found == state.searches.end() || record == nullptr)
            {
                // An unknown handle takes precedence when the record is null as well.
                DaxoSim::SetLastError(found == state.searches.end() ? DaxoSim::kErrorNoSuchHandle
                                                                    : DaxoSim::kErrorParameter);
                return -1;
            }
            Search& search = found->second;
            // Counts every valid call, also those past the end, which keep answering 1003.
            const std::size_t fetch = search.fetches++;
            const int status = fetch < search.statuses.size() ? search.statuses[fetch] : DAXO_FIND_PICTURE_NO_MORE;
            // The caller's record is written on success only; a script with more successes than
            // records hands out default ones.
            if (status == DAXO_FIND_PICTURE_SUCCESS)
            {
                *record = search.nextRecord < search.records.size() ? search.records[search.nextRecord++]
                                                                    : DAXO_FIND_PICTURE();
            }
            DaxoSim::SetLastError(0);
            return status;
        });
}

bool DAXO_CloseFindPicture(long handle)
{
    Journal::Record("DAXO_CloseFindPicture", handle);
    // A second close of the same handle finds nothing to erase and fails.
    const bool closed = Pictures::With([&](PictureState& state) { return state.searches.erase(handle) > 0; });
    DaxoSim::SetLastError(closed ? 0 : DaxoSim::kErrorNoSuchHandle);
    return closed;
}

namespace DaxoSim
{
// Captures are appended, and searches return them in that order, not by time. Search records carry
// just a picture's name and size; the bytes go to AddPicture under the same name.
void AddTrafficCapture(const std::string& address, unsigned short port, int channel, const TrafficCapture& capture)
{
    Pictures::With([&](PictureState& state) { state.captures[ChannelKey{address, port, channel}].push_back(capture); });
    for (const TrafficPicture& picture : capture.pictures)
    {
        AddPicture(picture.fileName, picture.bytes);
    }
}

void ScriptFindPicture(int loginID, const FindPictureScript& script)
{
    Pictures::With([&](PictureState& state) { state.scripts[loginID] = script; });
}

// Later searches on this login are answered from the captures again.
void UnscriptFindPicture(int loginID)
{
    Pictures::With([&](PictureState& state) { state.scripts.erase(loginID); });
}

// A search read to its end still counts until it is closed.
int OpenPictureSearches()
{
    return Pictures::With([](PictureState& state) { return static_cast<int>(state.searches.size()); });
}
} // namespace DaxoSim
