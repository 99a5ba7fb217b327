#pragma once
// The access-control part of the demo site's controllers, which the device library's world does not carry: their
// doors, card readers and zones, each door's multiple-authentication time-out, and the gateway events they raise.
// The plug-in reads them from the site at every start and hands them to its manager, by address and port.

#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Zebo/Sim.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace SimDevice
{
struct ACSPort
{
    int iNo = 1;
    std::string strName;
    // Doors only: the seconds the door waits for the operator's remote verification; 0 keeps none.
    int iMultiAuthTimeout = 0;
};

// A gateway event the controller raises every so many seconds while the periodic alarms run; the object numbers
// go into the event text (0 leaves that element out).
struct ACSPeriodicEvent
{
    int iCode = 0;
    int iDoor = 0;
    int iReader = 0;
    int iAlarmInput = 0; // the event's alarm input (access-control alarm inputs)
    int iZone = 0;       // the event's zone, counted from 1 in the text
    int iEverySeconds = 60;
};

struct ACSHost
{
    // What the host offers for its linkage rules, and whether the gateway keeps it as a door controller (doors
    // and audio only).
    tessel::ACSLinkAbilityStruct stLink;
    bool bDoorController = false;
    std::vector<ACSPort> vecDoors;
    std::vector<ACSPort> vecCardReaders;
    std::vector<ACSPort> vecZones;
    std::vector<ACSPeriodicEvent> vecEvents;
    // The channel-controller event linkage the gateway keeps for the host, given it when the host is first made.
    std::vector<ZeboSim::ChanCtrlLink> vecChanCtrlLinks;
};

using ACSHosts = std::map<std::pair<std::string, unsigned short>, ACSHost>;
// The zones of the alarm hosts, by address and port.
using AlarmHostZones = std::map<std::pair<std::string, unsigned short>, std::vector<ACSPort>>;

// The gateway's event code of a door's remote-verification request ("Wait for Remotely Opening Door").
constexpr int kDoorRequestCode = 0x3030E;
} // namespace SimDevice
