#pragma once
// Capability library: what every capability record shares. Each record is made from a description text;
// the system passes an empty one, so a fresh record reports nothing until its query fills it. A query
// answers from the capability table of the login's device kind (CapabilityTable.json, compiled in; Sim.h
// can replace a device's entry). An unknown login (error 3) or a channel the device lacks (error 17)
// answers false with DAXO_GetLastError set and leaves every field at its default. The status word is 1
// after a successful query and 0 otherwise.

#include <vector>

namespace Cravel
{
// An element a capability document may carry: whether it is there, its value and the options it offers.
template <typename T> struct OptElement
{
    bool bExist = false;
    T tValue{};
    std::vector<T> vecOptions;
};

// A value range offered by the device: support flag, least and greatest value.
struct ValueRange
{
    bool bSupport = false;
    int iMin = 0;
    int iMax = 0;
};

// A range of port numbers: support flag, first and last number.
struct NumberRange
{
    bool bSupport = false;
    int iFirst = 0;
    int iLast = 0;
};

// Device exception types a device reports.
struct ExceptionType
{
    enum Type
    {
        DISK_FULL = 0,
        DISK_ERROR = 1,
        NETWORK_BROKEN = 2,
        IP_CONFLICT = 3,
        ILLEGAL_ACCESS = 4,
        VIDEO_STANDARD_MISMATCH = 5,
        VIDEO_EXCEPTION = 6,
        RECORD_ERROR = 7,
        RAID_EXCEPTION = 8,
        RESOLUTION_MISMATCH = 9,
        RESERVED = 10,
        SPARE_EXCEPTION = 11,
        TEMPERATURE_EXCEPTION = 12,
        SUBSYSTEM_EXCEPTION = 13,
        FAN_EXCEPTION = 14,
        POE_POWER_EXCEPTION = 15,
    };
};

// Rule codes of the behaviour rules and their words.
constexpr int kRuleRegionEntrance = 3584;    // "regionEntrance"
constexpr int kRuleRegionExiting = 3585;     // "regionExiting"
constexpr int kRuleLoitering = 3586;         // "loitering"
constexpr int kRulePeopleGathering = 3587;   // "peopleGathering"
constexpr int kRuleFastMoving = 3588;        // "fastMoving"
constexpr int kRuleParking = 3589;           // "parking"
constexpr int kRuleUnattendedBaggage = 3590; // "unattendedBaggage"
constexpr int kRuleObjectRemoval = 3591;     // "objectRemoval"
} // namespace Cravel
