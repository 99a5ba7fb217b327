#pragma once
// Control of the simulated device-access layer, for tests only.
// Journal: "GantrelInit" (language, cmsPort, amsPort), "GantrelUnInit", "RegisterAlarmCallBack",
// "UnRegisterAlarmCallBack", "RegisterACSEventCallBack", "UnRegisterACSEventCallBack",
// "SetCalvorAlarmCallBack" (1/0 callback set), "DeviceSyncTime::RequestSyncTime" (device ID).
// The configuration classes read and write the access-control hosts of Zebo/Sim.h.

#include <Gantrel/Gantrel.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace GantrelSim
{
void Reset();
void SetInitResult(int result); // what GantrelInit returns (0 by default; non-zero leaves it down)

bool IsInitialised();
std::optional<gnt::GantrelInitParam> LastInitParam();

// Deliver to the registered callbacks on the calling thread; false when none is registered. The simulated
// devices of DaxoSDK/Sim.h reach the alarm callback the same way, from the device library's thread, once an
// alarm callback has been registered.
bool RaiseAlarm(int command, void* alarmer, char* buffer, unsigned int length);
bool RaiseCalvorAlarm(int command, void* alarmer, char* buffer, unsigned int length);
bool RaiseACSEvent(Zebo::struZeboEventInfo* event, const char* text);

// What a time synchronisation of the device answers (error module, code); (0, 0), success, when not set.
void SetSyncTimeAnswer(const std::string& deviceID, int module, int code);
// Who sets a device's clock when no answer is scripted for it (the demo's device-manager plug-in: it sets the
// simulated device's clock); it answers the error module and code. Null takes it back; Reset keeps it.
using SyncTimeHandler = std::function<std::pair<int, int>(const std::string& deviceID)>;
void SetSyncTimeHandler(SyncTimeHandler handler);

// The device types gnt::CDeviceAbilityMgr::IsAlarmDevice answers true for; none until set.
void SetAlarmDeviceTypes(const std::set<unsigned short>& types);
// Likewise for IsDecoderDevice, IsMatrixDecDev and IsTranscoderDevice.
void SetDecoderDeviceTypes(const std::set<unsigned short>& types);
void SetMatrixDecoderDeviceTypes(const std::set<unsigned short>& types);
void SetTranscoderDeviceTypes(const std::set<unsigned short>& types);
} // namespace GantrelSim
