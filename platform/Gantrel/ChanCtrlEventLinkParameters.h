#pragma once
// Device-access layer: the event linkage of a channel controller, one entry per passage event.

#include <string>
#include <tuple>
#include <vector>

namespace gnt
{
struct ChanCtrlEventLink
{
    int eventType = 0;
    // Master and slave unit alarm outputs: "" none, "1" or "2" one, "1,2" all.
    std::string masterAlarmOut;
    std::string slaveAlarmOut;
};

inline bool operator==(const ChanCtrlEventLink& a, const ChanCtrlEventLink& b)
{
    return std::tie(a.eventType, a.masterAlarmOut, a.slaveAlarmOut) ==
           std::tie(b.eventType, b.masterAlarmOut, b.slaveAlarmOut);
}

inline bool operator!=(const ChanCtrlEventLink& a, const ChanCtrlEventLink& b)
{
    return !(a == b);
}

struct ChanCtrlEventLinkParameters
{
    std::vector<ChanCtrlEventLink> links;
};

inline bool operator==(const ChanCtrlEventLinkParameters& a, const ChanCtrlEventLinkParameters& b)
{
    return a.links == b.links;
}

inline bool operator!=(const ChanCtrlEventLinkParameters& a, const ChanCtrlEventLinkParameters& b)
{
    return !(a == b);
}
} // namespace gnt
