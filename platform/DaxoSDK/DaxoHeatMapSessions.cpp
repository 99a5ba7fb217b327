// The heat and people counting statistics of the simulated channels: polled remote configurations whose records the
// caller fetches one by one, answered from the device's data or from a test's script.

#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoPeopleCounting.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

namespace
{
constexpr unsigned char kPicture[] = {
#include "DaxoHeatMapPicture.inc"
};

using ChannelKey = std::tuple<std::string, unsigned short, int>; // address, port, channel
constexpr long kFirstHandle = 800000;                            // apart from the other remote configuration handles

// One type serves three kinds of session: faceCapture is tested first, then counting, and with
// neither set it is a heat map session. Only the record list of its kind is read, and statuses,
// records and pictures each advance with their own cursor.
struct Session
{
    // One entry is used per record fetch; once they run out the answer is 1002, so a list needs no
    // closing entry.
    std::vector<int> statuses;
    std::vector<tagDAXO_HEATMAP_RECORD> records;
    bool counting = false; // a people counting session: its records are counts
    std::vector<tagDAXO_PDC_RECORD> countRecords;
    bool faceCapture = false; // a face capture statistics session: its records are faceRecords
    std::vector<tagDAXO_FACECAPTURE_STATISTICS_RECORD> faceRecords;
    // Handed out in order, one for each announcement the caller follows up.
    std::vector<std::vector<unsigned char>> pictures;
    // Becomes the last error when a status of 1003 is answered.
    unsigned int failError = DaxoSim::kErrorRefused;
    // Receives the number of the fetch, counted from 0; sessions built from the device's data
    // leave it empty.
    std::function<void(std::size_t)> onFetch;
    std::size_t fetches = 0;
    std::size_t nextRecord = 0;
    std::size_t nextPicture = 0;
    std::uint32_t announced = 0; // the length the last record announced, 0 for none
};

// The three channel maps are switched independently, and a channel missing from one counts as off
// there. Sessions copy what they need at the start, so later changes to channels or scripts do not
// reach open ones.
struct HeatState
{
    std::map<ChannelKey, bool> channels;
    std::map<ChannelKey, bool> countingChannels;
    std::map<ChannelKey, bool> faceCaptureChannels;
    std::vector<unsigned char> lastFaceCaptureCondition;
    // Keyed by login and command, so one login can have its heat map scripted while its people
    // counting still comes from the device's data.
    std::map<std::pair<int, unsigned int>, DaxoSim::NextConfigScript> scripts;
    std::map<long, Session> sessions;
    long nextHandle = kFirstHandle;
};

using Heat = Journal::CSimState<HeatState>;

// 2024 and 2000 give 29 days for February, 1900 gives 28. A month outside 1 to 12 gives 30 instead
// of indexing past the table.
int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
    {
        return 29;
    }
    return month >= 1 && month <= 12 ? days[month - 1] : 30;
}

// Start and end are both the slot's start. The picture length and marker stay 0, which keeps the
// record from being taken for an announcement.
tagDAXO_HEATMAP_RECORD SlotRecord(const tagDAXO_TIME_EX& time, std::uint32_t value)
{
    tagDAXO_HEATMAP_RECORD record;
    record.dwSize = sizeof(record);
    record.struStartTime = time;
    record.struEndTime = time;
    record.dwTimeHeatMapValue = value;
    return record;
}

// The slots of a condition's period (report type 1: the 24 hours of the begin day; 2: the 7 days from the begin
// day; 3: the days of the begin month; 4: the 12 months), each with its start and its hour, day or month.
std::vector<std::pair<tagDAXO_TIME_EX, int>> PeriodSlots(const tagDAXO_TIME_EX& begin, int reportType)
{
    std::vector<std::pair<tagDAXO_TIME_EX, int>> slots;
    tagDAXO_TIME_EX time = begin;
    // Minutes and seconds are cleared for every report type, while the hour is replaced only for
    // type 1; the other types keep the begin's hour.
    time.byMinute = 0;
    time.bySecond = 0;
    switch (reportType)
    {
    case 1:
        for (int hour = 0; hour < 24; ++hour)
        {
            time.byHour = static_cast<unsigned char>(hour);
            slots.emplace_back(time, hour);
        }
        break;
    case 2:
    case 3:
    {
        // Type 3 starts on day 1 and stays within its month. Type 2 may cross a month or year:
        // from 29 December 2023 the slots are numbered 29, 30, 31, 1, 2, 3, 4, the last four dated
        // January 2024.
        const int count = reportType == 2 ? 7 : DaysInMonth(time.wYear, time.byMonth);
        int year = time.wYear;
        int month = time.byMonth;
        int day = reportType == 2 ? time.byDay : 1;
        for (int i = 0; i < count; ++i)
        {
            time.wYear = static_cast<unsigned short>(year);
            time.byMonth = static_cast<unsigned char>(month);
            time.byDay = static_cast<unsigned char>(day);
            slots.emplace_back(time, day);
            // Tested after the slot is stored and against the month just used, so 28 February 2024
            // is followed by the 29th and only then by 1 March.
            if (++day > DaysInMonth(year, month))
            {
                day = 1;
                if (++month > 12)
                {
                    month = 1;
                    ++year;
                }
            }
        }
        break;
    }
    case 4:
        for (int month = 1; month <= 12; ++month)
        {
            time.byMonth = static_cast<unsigned char>(month);
            time.byDay = 1;
            slots.emplace_back(time, month);
        }
        break;
    // An unknown report type has no slots: people counting then finishes at once, face capture
    // after its one wait, and a heat map session still delivers its picture.
    default:
        break;
    }
    return slots;
}

// What the device counts in the condition's period: one record per slot.
Session CountingSession(const tagDAXO_PDC_QUERY_COND& condition)
{
    Session session;
    session.counting = true;
    const int channel = static_cast<int>(condition.dwChannel);
    for (const auto& slot : PeriodSlots(condition.struStartTime, condition.byReportType))
    {
        tagDAXO_PDC_RECORD record;
        record.dwSize = sizeof(record);
        record.struStartTime = slot.first;
        record.struEndTime = slot.first;
        // The last argument chooses the direction: false counts people entering, true people
        // leaving.
        record.dwEnterNum = DaxoSim::PeopleCountingValue(channel, condition.byReportType, slot.second, false);
        record.dwLeaveNum = DaxoSim::PeopleCountingValue(channel, condition.byReportType, slot.second, true);
        session.countRecords.push_back(record);
    }
    session.statuses.assign(session.countRecords.size(), DAXO_GET_NEXT_STATUS_SUCCESS);
    return session;
}

// Sets the error and gives the -1 that both the start and the fetch functions return, so a refusal
// is a single return statement.
long Refuse(unsigned int error)
{
    DaxoSim::SetLastError(error);
    return -1;
}

// A session's condition as the device takes it: the buffer of the condition's size whose dwSize says so.
template <class Condition> bool ReadCondition(const void* buffer, unsigned int size, Condition& condition)
{
    // The size is checked before the copy, so exactly one condition is read and the caller's
    // buffer needs no particular alignment. When only dwSize is wrong the copy has already been
    // made, so the output must be ignored on false.
    if (buffer == nullptr || size != sizeof(condition))
    {
        return false;
    }
    std::memcpy(&condition, buffer, sizeof(condition));
    return condition.dwSize == sizeof(condition);
}

// The test's script for the command on that login, if it set one: its statuses, failure and fetch hook go into the
// session; what it answers for records is the caller's, by the session's kind.
const DaxoSim::NextConfigScript* ScriptOf(const HeatState& state, int loginID, unsigned int command, Session& session)
{
    const auto script = state.scripts.find({loginID, command});
    if (script == state.scripts.end())
    {
        // The session is left untouched here, and the caller fills it from the device's data.
        return nullptr;
    }
    session.statuses = script->second.statuses;
    session.failError = script->second.failError;
    session.onFetch = script->second.onFetch;
    // Points into the state's map, so it is to be used only within the same access to the state
    // and while the entry stays in place.
    return &script->second;
}

// Whether the device's channel has the analysis on.
bool ChannelOn(const std::map<ChannelKey, bool>& channels, const DaxoSim::Device& device, std::uint32_t channel)
{
    const auto on = channels.find(ChannelKey{device.address, device.port, static_cast<int>(channel)});
    return on != channels.end() && on->second;
}

// The session kept under a new handle, which the start returns.
long Keep(HeatState& state, Session session)
{
    // Handles only count up, so a stopped session's handle is not given to the next one.
    const long handle = state.nextHandle++;
    state.sessions[handle] = std::move(session);
    DaxoSim::SetLastError(0);
    return handle;
}

// The next answer of a session whose records are of one kind: 1000 hands the next record (or a zeroed one).
template <class Record>
int FetchRecord(Session& session, const std::vector<Record>& records, void* buffer, unsigned int size,
                std::size_t& fetch, std::function<void(std::size_t)>& onFetch)
{
    // A larger buffer is accepted and only its first bytes are written. A refusal for size comes
    // before the counter moves, so it uses up neither a status nor a record.
    if (size < sizeof(Record))
    {
        return static_cast<int>(Refuse(DaxoSim::kErrorParameter));
    }
    // The fetch number and the hook go back to the caller through the references, because the hook
    // is run only after the access to the state has ended.
    fetch = session.fetches++;
    onFetch = session.onFetch;
    const int answer = fetch < session.statuses.size() ? session.statuses[fetch] : DAXO_GET_NEXT_STATUS_FINISH;
    if (answer == DAXO_GET_NEXT_STATUS_SUCCESS)
    {
        Record record;
        record.dwSize = sizeof(record);
        if (session.nextRecord < records.size())
        {
            record = records[session.nextRecord++];
        }
        std::memcpy(buffer, &record, sizeof(record));
    }
    DaxoSim::SetLastError(answer == DAXO_GET_NEXT_STATUS_FAILED ? session.failError : 0);
    return answer;
}

// What the device counts of captured faces in the condition's period: one record per slot, the first after a
// "still working".
Session FaceCaptureSession(const tagDAXO_FACECAPTURE_STATISTICS_COND& condition)
{
    Session session;
    session.faceCapture = true;
    const int channel = static_cast<int>(condition.dwChannel);
    for (const auto& slot : PeriodSlots(condition.struStartTime, condition.byReportType))
    {
        session.faceRecords.push_back(DaxoSim::FaceCaptureValue(channel, condition.byReportType, slot.second));
    }
    session.statuses.assign(session.faceRecords.size(), DAXO_GET_NEXT_STATUS_SUCCESS);
    // The wait takes up a status but no record, so a daily report has 25 statuses for 24 records
    // and the first record comes with the second fetch.
    session.statuses.insert(session.statuses.begin(), DAXO_GET_NEXT_STATUS_NEED_WAIT);
    return session;
}

// A face capture statistics session, from a script or the device's channels.
long StartFaceCaptureSession(int loginID, const DaxoSim::Device& device, const void* conditionBuffer, unsigned int size)
{
    tagDAXO_FACECAPTURE_STATISTICS_COND condition;
    if (!ReadCondition(conditionBuffer, size, condition))
    {
        return Refuse(DaxoSim::kErrorParameter);
    }
    return Heat::With(
        [&](HeatState& state) -> long
        {
            const auto* bytes = static_cast<const unsigned char*>(conditionBuffer);
            // Remembered before the script and the channel are looked at, so a start refused by
            // either still leaves its condition here, while a malformed one does not replace the
            // last.
            state.lastFaceCaptureCondition.assign(bytes, bytes + size);
            Session session;
            if (const DaxoSim::NextConfigScript* scripted =
                    ScriptOf(state, loginID, DAXO_GET_FACECAPTURE_STATISTICS, session))
            {
                if (scripted->refuseStart)
                {
                    return Refuse(scripted->startError);
                }
                // ScriptOf does not set the kind; without this flag the fetches would read the
                // heat map records.
                session.faceCapture = true;
                session.faceRecords = scripted->faceRecords;
            }
            else
            {
                if (!ChannelOn(state.faceCaptureChannels, device, condition.dwChannel))
                {
                    // All three kinds of session report this same error for a channel whose
                    // analysis is off.
                    return Refuse(DaxoSim::kErrorNoHeatMap);
                }
                session = FaceCaptureSession(condition);
            }
            return Keep(state, std::move(session));
        });
}

// What the device answers for the condition's period: one record per slot, then the picture.
Session DeviceSession(const tagDAXO_HEATMAP_QUERY_COND& condition)
{
    Session session;
    const int channel = static_cast<int>(condition.dwChannel);
    for (const auto& slot : PeriodSlots(condition.struStartTime, condition.byReportType))
    {
        const int reportType = condition.byReportType;
        session.records.push_back(SlotRecord(slot.first, DaxoSim::HeatMapValue(channel, reportType, slot.second)));
    }
    const std::vector<unsigned char> picture = DaxoSim::HeatMapPicture();
    tagDAXO_HEATMAP_RECORD announcement;
    announcement.dwSize = sizeof(announcement);
    // The caller must pass exactly this length as the size of its next fetch to receive the
    // picture.
    announcement.dwPicLen = static_cast<std::uint32_t>(picture.size());
    announcement.lpPicMarker = 1;
    announcement.dwMaxHeatMapValue = DaxoSim::kHeatMapHighest;
    announcement.dwMinHeatMapValue = DaxoSim::kHeatMapLowest;
    // Added after the slots, so a daily report has 25 records, the last being the announcement.
    // Fetching the picture itself uses no status, so the statuses match the records alone.
    session.records.push_back(announcement);
    session.pictures.push_back(picture);
    session.statuses.assign(session.records.size(), DAXO_GET_NEXT_STATUS_SUCCESS);
    return session;
}

} // namespace

namespace DaxoPrivate
{
// Must agree with StartNextConfigSession, which treats a command that is neither face capture nor
// people counting as a heat map query.
bool IsNextConfigCommand(unsigned int command)
{
    return command == DAXO_GET_HEATMAP_RESULT || command == DAXO_GET_PDC_RESULT ||
           command == DAXO_GET_FACECAPTURE_STATISTICS;
}

// Checks run in a fixed order: the login, the condition, a script's refusal, then the channel. A
// script stands in for the channel, so a scripted login can start on a channel that is off.
long StartNextConfigSession(int loginID, unsigned int command, const void* conditionBuffer, unsigned int size)
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        return Refuse(DaxoSim::kErrorNotLoggedIn);
    }
    // Branches off before the condition is read because face capture has a condition type of its
    // own.
    if (command == DAXO_GET_FACECAPTURE_STATISTICS)
    {
        return StartFaceCaptureSession(loginID, *device, conditionBuffer, size);
    }
    // Both conditions have the same 152-byte form.
    static_assert(sizeof(tagDAXO_PDC_QUERY_COND) == sizeof(tagDAXO_HEATMAP_QUERY_COND), "one condition form");
    // Read in the heat map form for people counting too; the channel is then taken from this copy,
    // so dwChannel must keep the same place in both types.
    tagDAXO_HEATMAP_QUERY_COND condition;
    if (!ReadCondition(conditionBuffer, size, condition))
    {
        return Refuse(DaxoSim::kErrorParameter);
    }
    return Heat::With(
        [&](HeatState& state) -> long
        {
            Session session;
            if (const DaxoSim::NextConfigScript* scripted = ScriptOf(state, loginID, command, session))
            {
                if (scripted->refuseStart)
                {
                    return Refuse(scripted->startError);
                }
                session.records = scripted->records;
                // Both record lists are copied from the script, and this flag decides which one is
                // read. Pictures are reached only through heat map records, as the other kinds
                // never announce one.
                session.counting = command == DAXO_GET_PDC_RESULT;
                session.countRecords = scripted->countRecords;
                session.pictures = scripted->pictures;
            }
            else if (command == DAXO_GET_PDC_RESULT)
            {
                if (!ChannelOn(state.countingChannels, *device, condition.dwChannel))
                {
                    return Refuse(DaxoSim::kErrorNoHeatMap);
                }
                tagDAXO_PDC_QUERY_COND counting;
                // The size was verified above, so the same bytes can be copied again into the type
                // CountingSession takes.
                std::memcpy(&counting, conditionBuffer, sizeof(counting));
                session = CountingSession(counting);
            }
            else
            {
                if (!ChannelOn(state.channels, *device, condition.dwChannel))
                {
                    return Refuse(DaxoSim::kErrorNoHeatMap);
                }
                session = DeviceSession(condition);
            }
            return Keep(state, std::move(session));
        });
}

// False when the handle has no session; the last error is left for the caller to set.
bool StopNextConfigSession(long handle)
{
    return Heat::With([&](HeatState& state) { return state.sessions.erase(handle) > 0; });
}

void ResetNextConfigSessions()
{
    Heat::Reset();
}
} // namespace DaxoPrivate

// Takes one of two paths: a size equal to the announced length fetches the picture and returns 1
// or 0, anything else fetches a record and returns a status. An unknown handle or a null buffer
// gives -1 and leaves a pending announcement in place.
int DAXO_GetNextRemoteConfig(long handle, void* buffer, unsigned int size)
{
    Journal::Record("DAXO_GetNextRemoteConfig", handle, size);
    std::function<void(std::size_t)> onFetch;
    std::size_t fetch = 0;
    const int status = Heat::With(
        [&](HeatState& state)
        {
            const auto found = state.sessions.find(handle);
            if (found == state.sessions.end())
            {
                return static_cast<int>(Refuse(DaxoSim::kErrorNoSuchHandle));
            }
            Session& session = found->second;
            if (buffer == nullptr)
            {
                return static_cast<int>(Refuse(DaxoSim::kErrorParameter));
            }
            // After a record announcing 5000 bytes, a call with size 5000 gets the picture, while
            // one with 168 gets the next record.
            if (session.announced != 0 && size == session.announced)
            {
                // The picture the last record announced.
                session.announced = 0;
                // Reached when a script announces a picture it does not have or one longer than
                // announced. The announcement is used up, but the picture cursor stays where it
                // was.
                if (session.nextPicture >= session.pictures.size() ||
                    session.pictures[session.nextPicture].size() > size)
                {
                    DaxoSim::SetLastError(DaxoSim::kErrorBufferSmall);
                    return 0;
                }
                const std::vector<unsigned char>& picture = session.pictures[session.nextPicture++];
                // A picture shorter than announced is copied at its own length, and the rest of
                // the buffer is left alone.
                std::memcpy(buffer, picture.data(), picture.size());
                DaxoSim::SetLastError(0);
                return 1;
            }
            // An announcement lasts for one call: asking for another record gives up the picture.
            session.announced = 0;
            if (session.faceCapture)
            {
                return FetchRecord(session, session.faceRecords, buffer, size, fetch, onFetch);
            }
            if (session.counting)
            {
                return FetchRecord(session, session.countRecords, buffer, size, fetch, onFetch);
            }
            // The same steps as FetchRecord, written out because a heat map record may also
            // announce a picture.
            if (size < sizeof(tagDAXO_HEATMAP_RECORD))
            {
                return static_cast<int>(Refuse(DaxoSim::kErrorParameter));
            }
            fetch = session.fetches++;
            onFetch = session.onFetch;
            const int answer = fetch < session.statuses.size() ? session.statuses[fetch] : DAXO_GET_NEXT_STATUS_FINISH;
            if (answer == DAXO_GET_NEXT_STATUS_SUCCESS)
            {
                tagDAXO_HEATMAP_RECORD record;
                record.dwSize = sizeof(record);
                if (session.nextRecord < session.records.size())
                {
                    record = session.records[session.nextRecord++];
                }
                std::memcpy(buffer, &record, sizeof(record));
                // Both fields are needed; a record with a length but no marker is an ordinary one.
                if (record.dwPicLen != 0 && record.lpPicMarker != 0)
                {
                    session.announced = record.dwPicLen;
                }
            }
            DaxoSim::SetLastError(answer == DAXO_GET_NEXT_STATUS_FAILED ? session.failError : 0);
            return answer;
        });
    // Run on a copy after the state has been left, so the hook may stop this very session without
    // pulling it from under the fetch. It is also called for waits, failures and the finish, but
    // not for pictures or refused calls, which leave it empty.
    if (onFetch)
    {
        onFetch(fetch);
    }
    return status;
}

namespace DaxoSim
{
// Looked up only when a session starts; switching a channel off does not end sessions already
// open.
void SetHeatMapChannel(const std::string& address, unsigned short port, int channel, bool on)
{
    Heat::With([&](HeatState& state) { state.channels[ChannelKey{address, port, channel}] = on; });
}

// Depends on the arguments alone, so a test can compute the values it expects. The slot is the
// hour, day of the month or month number that PeriodSlots gives.
std::uint32_t HeatMapValue(int channel, int reportType, int slot)
{
    switch (reportType)
    {
    case 1: // people stay in the office hours, most around 13:00
        // The maximum is taken while the number is still signed, since a negative one would become
        // huge when cast. Channel 1 gives 3615 at 13:00 and 215 at 5:00, where 3400 - 3600 is cut
        // to 0.
        return 200 + static_cast<std::uint32_t>(std::max(0, 3400 - 450 * std::abs(slot - 13))) +
               15 * static_cast<std::uint32_t>(channel % 16);
    case 2:
    case 3:
        // Day 9 on channel 1 gives 46 % 7 = 4, so 30000. As 5 and 7 share no factor, seven
        // consecutive day numbers give seven different values.
        return 20000 + 2500 * static_cast<std::uint32_t>((slot * 5 + channel) % 7);
    case 4:
        // February on channel 1 gives 7 % 5 = 2, so 680000.
        return 600000 + 40000 * static_cast<std::uint32_t>((slot * 3 + channel) % 5);
    default:
        return 0;
    }
}

std::vector<unsigned char> HeatMapPicture()
{
    return std::vector<unsigned char>(std::begin(kPicture), std::end(kPicture));
}

void SetPeopleCountingChannel(const std::string& address, unsigned short port, int channel, bool on)
{
    Heat::With([&](HeatState& state) { state.countingChannels[ChannelKey{address, port, channel}] = on; });
}

std::uint32_t PeopleCountingValue(int channel, int reportType, int slot, bool exited)
{
    // Sets channels and directions apart: channel 10 adds 6 for entering and 8 for leaving.
    // Channels 8 apart get the same shift.
    const std::uint32_t shift = 3 * static_cast<std::uint32_t>(channel % 8) + (exited ? 2u : 0u);
    switch (reportType)
    {
    case 1: // people arrive in the morning and leave in the evening
    {
        const int peak = exited ? 17 : 9;
        const int distance = std::abs(slot - peak);
        const int base = (slot >= 7 && slot <= 20) ? 12 : 1;
        // Entering peaks at 9:00 with 12 + 60 = 72 before the shift, falls to 16 at 13:00 and
        // stays at 12 from 14:00 to 20:00, where the falling part is cut to 0.
        return static_cast<std::uint32_t>(base + std::max(0, 60 - 14 * distance)) + shift;
    }
    case 2:
    case 3:
        // The 3 moves leaving to another point of the cycle: day 1 on channel 1 gives 393 entering
        // and 255 leaving, shift included.
        return 180 + 35 * static_cast<std::uint32_t>((slot * 5 + channel + (exited ? 3 : 0)) % 7) + shift;
    case 4:
        return 5200 + 700 * static_cast<std::uint32_t>((slot * 3 + channel + (exited ? 1 : 0)) % 5) + shift;
    default:
        return 0;
    }
}

void SetFaceCaptureChannel(const std::string& address, unsigned short port, int channel, bool on)
{
    Heat::With([&](HeatState& state) { state.faceCaptureChannels[ChannelKey{address, port, channel}] = on; });
}

// Empty until a face capture start has passed its condition check.
std::vector<unsigned char> LastFaceCaptureCondition()
{
    return Heat::With([](HeatState& state) { return state.lastFaceCaptureCondition; });
}

tagDAXO_FACECAPTURE_STATISTICS_RECORD FaceCaptureValue(int channel, int reportType, int slot)
{
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
    record.dwSize = sizeof(record);
    std::uint32_t people = 0;
    switch (reportType)
    {
    case 1: // faces pass the door most around lunch time
    {
        const int base = (slot >= 7 && slot <= 20) ? 40 : 20;
        // On channel 0, 12:00 gives 40 + 80 = 120, 6:00 gives 20 + 8 = 28, and 19:00 gives the
        // bare 40.
        people = static_cast<std::uint32_t>(base + std::max(0, 80 - 12 * std::abs(slot - 12)));
        break;
    }
    case 2:
    case 3:
        people = 400 + 60 * static_cast<std::uint32_t>((slot * 5 + channel) % 7);
        break;
    case 4:
        people = 11000 + 900 * static_cast<std::uint32_t>((slot * 3 + channel) % 5);
        break;
    default:
        // An unknown report type returns a record with just its size set here.
        return record;
    }
    people += static_cast<std::uint32_t>(channel % 8);
    record.dwPeopleNum = people;
    // Per cent of the people per age group, in record order: Teenage, Youth, Middle-aged, Elderly, Child,
    // Adolescent, Prime, Midage.
    static const std::uint32_t shares[8] = {8, 22, 14, 6, 5, 9, 20, 16};
    std::uint32_t counted = 0;
    // Stops before the last group, which takes the remainder, so the groups add up to the total
    // despite rounding down. Of 120 people the first seven get 9, 26, 16, 7, 6, 10 and 24,
    // together 98, and the last gets 22 where its share alone would give 19.
    for (int group = 0; group < 7; ++group)
    {
        record.dwAgeGroupNum[group] = people * shares[group] / 100;
        counted += record.dwAgeGroupNum[group];
    }
    record.dwAgeGroupNum[7] = people - counted;
    record.dwMaleNum = people * 55 / 100;
    // Taken as the difference so that both add up to the total: 120 people are 66 and 54.
    record.dwFemaleNum = people - record.dwMaleNum;
    return record;
}

// Replaces an earlier script for the same login and command, and applies to sessions started from
// then on.
void ScriptNextRemoteConfig(int loginID, unsigned int command, const NextConfigScript& script)
{
    Heat::With([&](HeatState& state) { state.scripts[{loginID, command}] = script; });
}
} // namespace DaxoSim
