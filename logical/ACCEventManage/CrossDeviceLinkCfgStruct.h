#pragma once
// One cross-device linkage rule: an event or card swipe at a source host drives alarm outputs and doors of a target
// host. Fields carry the names of the columns of table "CrossDeviceLinkCfg".

#include <string>
#include <tuple>
#include <vector>

namespace TESSEL
{
struct CrossDeviceLinkCfgSourceStruct
{
    std::string IdSourceHost;
    int iProMode = -1; // 0 event, 1 card; 2 (MAC) matches no alarm
    int iMainType = -1;
    int iSubType = 0;
    std::string CardNo;
    int iEventSourceID = 0;
};

inline bool operator<(const CrossDeviceLinkCfgSourceStruct& a, const CrossDeviceLinkCfgSourceStruct& b)
{
    return std::tie(a.IdSourceHost, a.iProMode, a.iMainType, a.iSubType, a.CardNo, a.iEventSourceID) <
           std::tie(b.IdSourceHost, b.iProMode, b.iMainType, b.iSubType, b.CardNo, b.iEventSourceID);
}

inline bool operator==(const CrossDeviceLinkCfgSourceStruct& a, const CrossDeviceLinkCfgSourceStruct& b)
{
    return std::tie(a.IdSourceHost, a.iProMode, a.iMainType, a.iSubType, a.CardNo, a.iEventSourceID) ==
           std::tie(b.IdSourceHost, b.iProMode, b.iMainType, b.iSubType, b.CardNo, b.iEventSourceID);
}

inline bool operator!=(const CrossDeviceLinkCfgSourceStruct& a, const CrossDeviceLinkCfgSourceStruct& b)
{
    return !(a == b);
}

struct CrossDeviceLinkCfgTargetStruct
{
    std::string IdTargetHost;
    std::vector<int> LinkAlarmOut;
    std::vector<int> LinkDoorOpen;
    std::vector<int> LinkDoorClose;
    std::vector<int> LinkDoorOpenAlways;
    std::vector<int> LinkDoorCloseAlways;
};

struct CrossDeviceLinkCfgStruct
{
    std::string Id;
    CrossDeviceLinkCfgSourceStruct Source;
    CrossDeviceLinkCfgTargetStruct Target;
};

// What the alarm path asks: mode 0 an event (by its code), 1 a card swipe (by its card number).
struct CrossDeviceLinkCfgQueryParam
{
    std::string strHost;
    int iMode = 0;
    int iEventCode = 0;
    std::string strCardNo;
    int iEventSourceID = 0;
};
} // namespace TESSEL
