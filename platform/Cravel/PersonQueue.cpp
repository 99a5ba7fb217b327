// The simulated queue statistics: channels named by CravelSim::SetQueueRegions count people in their queue regions;
// the values depend only on the region, the level range, the kind and the slot, so every search repeats.
#include <Cravel/JsonCapApp.h>
#include <Cravel/JsonConfigApp.h>
#include <Cravel/PersonQueue.h>
#include <Cravel/Sim.h>

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <QtCore/QDate>
#include <QtCore/QString>

#include <map>
#include <optional>
#include <tuple>

namespace Cravel
{
namespace details
{
void ResetPersonQueue();
} // namespace details

namespace
{
using ChannelKey = std::tuple<std::string, unsigned short, int>;

struct QueueState
{
    std::map<ChannelKey, int> regions;
    unsigned int refusal = 0;
    bool empty = false;
};
using Sim = Journal::CSimState<QueueState>;

// The channel's number of queue regions, or nothing (error set) when the login or the channel offers none.
std::optional<int> QueueRegions(int loginID, int channel, unsigned int& error)
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        error = DaxoSim::kErrorNotLoggedIn;
        return std::nullopt;
    }
    const ChannelKey key(device->address, device->port, channel);
    const int regions = Sim::With(
        [&](QueueState& state)
        {
            const auto found = state.regions.find(key);
            return found == state.regions.end() ? 0 : found->second;
        });
    if (regions <= 0)
    {
        error = CravelSim::kErrorNotSupport;
        return std::nullopt;
    }
    error = 0;
    return regions;
}

int SlotCount(const PersonQueueDescription& description)
{
    if (description.strReportType == "weekly")
    {
        return 7;
    }
    if (description.strReportType == "monthly")
    {
        const QDate first =
            QDate::fromString(QString::fromStdString(description.strTimeStart).left(10), QStringLiteral("yyyy-MM-dd"));
        return first.isValid() ? first.daysInMonth() : 0;
    }
    return 24;
}

unsigned int Value(bool time, int region, const std::pair<int, int>& range, int slot, int slots)
{
    const int level = (range.first + 1 + 3 * (range.second + 1)) % 11;
    // A busy middle of the period, as queues have around noon.
    const int middle = slots / 2;
    const int distance = slot > middle ? slot - middle : middle - slot;
    const int peak = slots > 0 ? (slots - 2 * distance) * 2 * 10 / slots : 0;
    const unsigned int count =
        static_cast<unsigned int>(4 + 5 * region + 2 * level + peak + (slot * (region + 3) + level) % 9);
    return time ? count * 30 : count;
}

bool Search(const PersonQueueDescription& description, PersonQueueResult& result, unsigned int& error, int loginID,
            int channel, bool time)
{
    Journal::Record(time ? "SearchPersonQueueTime" : "SearchPersonQueueCounting", loginID, channel,
                    description.strType, description.strReportType, description.strTimeStart);
    result.vecSeries.clear();
    const std::optional<int> regions = QueueRegions(loginID, channel, error);
    if (!regions)
    {
        return false;
    }
    const auto [refusal, empty] = Sim::With([](QueueState& state) { return std::make_pair(state.refusal, state.empty); });
    if (refusal != 0)
    {
        error = refusal;
        return false;
    }
    if (empty)
    {
        return true;
    }
    const int slots = SlotCount(description);
    auto series = [&](int region, const std::pair<int, int>& range)
    {
        std::vector<unsigned int> values;
        for (int slot = 0; slot < slots; ++slot)
        {
            values.push_back(Value(time, region, range, slot, slots));
        }
        result.vecSeries.push_back(values);
    };
    const bool levels = description.strType == "rule";
    for (int region : description.vecRegionID)
    {
        if (region < 1 || region > *regions)
        {
            continue;
        }
        if (levels)
        {
            for (const auto& range : description.vecRanges)
            {
                series(region, range);
            }
        }
        else
        {
            series(region, description.vecRanges.empty() ? std::make_pair(-1, -1) : description.vecRanges.front());
        }
    }
    return true;
}
} // namespace

namespace details
{
void ResetPersonQueue()
{
    Sim::Reset();
}
} // namespace details

PersonQueueResult::PersonQueueResult(const std::string&) {}

WaitInLineDataSearchCap::WaitInLineDataSearchCap(const std::string&) {}

bool JsonCapApp::GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& cap, unsigned int& error, int loginID,
                                            int channel)
{
    if (!QueueRegions(loginID, channel, error))
    {
        return false;
    }
    cap.bQueueCountingSupport = true;
    cap.bQueueTimeSupport = true;
    return true;
}

bool JsonConfigApp::SearchPersonQueueCounting(const PersonQueueCountingDescription& description,
                                              PersonQueueCountingResult& result, unsigned int& error, int loginID,
                                              int channel)
{
    return Search(description, result, error, loginID, channel, false);
}

bool JsonConfigApp::SearchPersonQueueTime(const PersonQueueTimeDescription& description, PersonQueueTimeResult& result,
                                          unsigned int& error, int loginID, int channel)
{
    return Search(description, result, error, loginID, channel, true);
}
} // namespace Cravel

namespace CravelSim
{
void SetQueueRegions(const std::string& address, unsigned short port, int channel, int regions)
{
    Cravel::Sim::With([&](Cravel::QueueState& state) { state.regions[{address, port, channel}] = regions; });
}

void SetQueueRefusal(unsigned int code)
{
    Cravel::Sim::Set(&Cravel::QueueState::refusal, code);
}

void SetQueueEmpty(bool empty)
{
    Cravel::Sim::Set(&Cravel::QueueState::empty, empty);
}

unsigned int QueueValue(bool time, int region, int lower, int upper, int slot, int slots)
{
    return Cravel::Value(time, region, {lower, upper}, slot, slots);
}
} // namespace CravelSim
