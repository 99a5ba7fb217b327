#pragma once
// Control of the simulated discovery library, for tests and the project's plug-ins only; system code never
// includes this header.
//
// The simulated local network is a list of devices. While discovery runs, the library's thread hands every
// notice to the callback in order: all devices at the start (result 1), all again after an inquiry (result 4),
// and each change made here (1 added, 2 changed, 3 gone).

#include <Pelor/Pelor.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace PelorSim
{
struct Device
{
    std::string serialNumber;
    std::string mac;
    std::string ipv4;
    std::string mask;
    std::string gateway;
    std::string ipv6;
    std::string ipv6Gateway;
    std::uint8_t ipv6PrefixLength = 0;
    std::uint8_t ipVersions = 1; // bit 0 IPv4, bit 1 IPv6
    std::uint32_t deviceType = 0;
    std::uint32_t port = 8000;
    std::uint32_t channels = 1;
    std::uint32_t furtherCount = 0;
    std::string softwareVersion;
    std::string dspVersion;
    std::string bootTime;
    std::string description;
    std::string password; // what PELOR_ModifyDeviceNetParam_V40 takes
};

// Results 1 (success) again, an empty network, nothing kept; ends a running discovery first.
void Reset();
// What the next calls answer.
void SetResetDefaultPasswdResult(int result);
void SetModifyDeviceNetParamResult(int result);
// From now on PELOR_Start_V30 answers 0 and starts nothing (until Reset).
void RefuseStart(bool refuse);

// The network: replaces every device, without notices.
void SetDevices(const std::vector<Device>& devices);
std::vector<Device> Devices();
std::optional<Device> FindDevice(const std::string& serialNumber);
// A device joins (notice 1), changes (notice 2, found by serial number) or leaves (notice 3). False when
// there is no such device to change or remove.
void AddDevice(const Device& device);
bool UpdateDevice(const Device& device);
bool RemoveDevice(const std::string& serialNumber);
// A notice as it is, any result code, handed on while discovery runs.
void Announce(const tagPELOR_DEVICE_INFO& notice);
// The wire notice of a device with that result code.
tagPELOR_DEVICE_INFO NoticeOf(const Device& device, int result);

// Called (on the caller's thread, before the changed notice) when a network change moved a device, so that
// another simulated library can move it too. Null: nobody is told.
using MovedHook = std::function<void(const Device& before, const Device& after)>;
void SetMovedHook(MovedHook hook);

bool IsRunning();
// Notices handed to a callback since Reset.
int Delivered();
// Waits until the library's thread has handed on every notice queued so far (at most `ms` milliseconds).
bool WaitDelivered(int ms);

// Wrong passwords answer 3 attempts left, then 2, then 1; the next wrong one locks the device for 5 minutes. A
// right one gives the attempts back.
constexpr int kAttempts = 3;
constexpr int kLockMinutes = 5;

struct ResetCall
{
    std::string strMac;
    std::string strSecurityCode;
};
struct ModifyCall
{
    std::string strMac;
    std::string strPassword;
    tagPELOR_NET_PARAM stRequest;
};
// The last call of each kind since Reset, as received (PELOR_ModifyDeviceNetParam and its V40 form alike).
std::optional<ResetCall> LastReset();
std::optional<ModifyCall> LastModify();
} // namespace PelorSim
