#pragma once
// Device-access layer.

namespace Zebo
{
struct struZeboEventInfo;
}

namespace gnt
{
struct GantrelInitParam
{
    int language; // interface language code
    int cmsPort;  // registration-protocol CMS listening port
    int amsPort;  // registration-protocol alarm listening port
};
static_assert(sizeof(GantrelInitParam) == 12, "three 32-bit integers");

// 0 on success, a negative code otherwise.
int GantrelInit(const GantrelInitParam& param);
void GantrelUnInit();

// Device and alarm-panel alarms: command code, alarmer record (DAXO_ALARMER), alarm buffer, its length,
// user data. Called on the layer's own threads; the pointers are valid only during the call.
typedef void (*AlarmCallBack)(int command, void* alarmer, char* buffer, unsigned int length, void* user);
// Access-control gateway events: the event record, its text, user data.
typedef void (*ACSEventCallBack)(Zebo::struZeboEventInfo* event, const char* text, void* user);

// Unregistration returns once no call of that callback is running.
bool RegisterAlarmCallBack(AlarmCallBack callBack, void* user);
bool UnRegisterAlarmCallBack(AlarmCallBack callBack);
bool RegisterACSEventCallBack(ACSEventCallBack callBack, void* user);
bool UnRegisterACSEventCallBack(ACSEventCallBack callBack);
// The alarm-panel alarms (command 0x64); a null callback stops them.
bool SetCalvorAlarmCallBack(AlarmCallBack callBack, void* user);

// Asks the layer to hand on the events it cached while nobody listened yet; nothing is cached here.
void GantrelHandleCacheEvents();
} // namespace gnt
