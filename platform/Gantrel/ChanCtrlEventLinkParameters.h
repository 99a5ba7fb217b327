#pragma once
// Device-access layer: the event linkage of a channel controller, one entry per passage event.

#include <string>
#include <vector>

namespace gnt
{
struct ChanCtrlEventLinkInfo
{
    int iEventType = 0;
    // Master and slave unit alarm outputs: "" none, "1" or "2" one, "1,2" all.
    std::string strMasterAlarmOut;
    std::string strSlaveAlarmOut;
};

struct ChanCtrlEventLinkParameters
{
    std::vector<ChanCtrlEventLinkInfo> vecEventLink;
};
} // namespace gnt
