#pragma once
// What the library's sources share among themselves.

#include <DaxoSDK/DaxoRemoteConfig.h>

#include <cstddef>
#include <string>

struct tagDAXO_STD_CONTROL;
struct tagDAXO_STD_CONFIG;
typedef void (*DAXO_RemoteConfigCallBack)(unsigned int type, void* buffer, unsigned int length, void* user);

namespace DaxoSim
{
struct Device;
}

namespace DaxoPrivate
{
// Closes every remote configuration (waiting for their callbacks) and forgets the manual rules.
void ResetRemoteConfigs();
// The help-call terminal's call handling (command 2223) on the device world.
bool EmergenceAlarmControl(int loginID, unsigned int command, tagDAXO_STD_CONTROL* control);
// A configuration record the devices keep: its read and write commands (0: none) and its size.
struct ConfigCommand
{
    unsigned int read;
    unsigned int write;
    std::size_t size;
};
// The record a DAXO_GetDVRConfig/DAXO_SetDVRConfig command moves, or null for a command no device knows.
const ConfigCommand* FindDVRConfigRead(unsigned int command);
const ConfigCommand* FindDVRConfigWrite(unsigned int command);
// The same for the per-channel records of DAXO_GetDeviceConfig/DAXO_SetDeviceConfig (one record per condition).
const ConfigCommand* FindChannelGroupRead(unsigned int command);
const ConfigCommand* FindChannelGroupWrite(unsigned int command);
// Remote configurations that send a buffer on a library thread of their own every so often (a per-command
// source); the stop joins the session's thread.
bool IsCallbackSessionCommand(unsigned int command);
long StartCallbackSession(int loginID, unsigned int command, const void* condition, unsigned int size,
                          DAXO_RemoteConfigCallBack callBack, void* user);
bool StopCallbackSession(long handle);
void ResetCallbackSessions();

// The records a device builds from its channels and alarm outputs while no one has written them: the channel
// bytes of the device record, and what the Build calls fill (false: the device builds no such record, the zeros
// stay).
void ChannelsToDeviceRecord(const DaxoSim::Device& device, unsigned char* record);
bool BuildDVRRecord(const DaxoSim::Device& device, unsigned int command, int channel, unsigned char* record,
                    std::size_t size);
bool BuildGroupRecord(const DaxoSim::Device& device, unsigned int command, int channel, unsigned int group,
                      unsigned char* record, std::size_t size);

// Remote configurations whose command has a source of callback reports (DaxoRemoteSessions.cpp): each session
// runs on a thread of its own, which closing joins.
bool HasCallbackSource(unsigned int command);
long OpenCallbackSession(int loginID, unsigned int command, const void* condBuffer, unsigned int condSize,
                         DAXO_RemoteConfigCallBack callBack, void* user);
// False for a handle that is not such a session.
bool CloseCallbackSession(long handle);
void ResetReportSessions();
// The open sessions of the command.
int OpenReportSessions(unsigned int command);
// A PTZ lock record (3288) the device accepted for the login's channel.
void PtzLockWritten(int loginID, int channel, bool locked);
// A lock this library took for the login's channel whose time has run out.
bool PtzLockRanOut(int loginID, int channel);
// Whether the standard configuration command moves a behaviour-rule record (DaxoRuleRecords.h), and the request.
bool IsRuleCommand(unsigned int command);
bool RuleConfigRequest(bool read, int loginID, unsigned int command, tagDAXO_STD_CONFIG* config);
// Forgets the device logs and closes every log search.
void ResetLogSearches();

// Remote configurations read record by record (DaxoHeatMapSessions.cpp): the heat map query.
bool IsNextConfigCommand(unsigned int command);
long StartNextConfigSession(int loginID, unsigned int command, const void* condition, unsigned int size);
bool StopNextConfigSession(long handle);
void ResetNextConfigSessions();
void ResetPictureSearches();
// The address and port of an open login's device; false, with the last error set, for an unknown login.
bool LoginDevice(int loginID, std::string& address, unsigned short& port);
// Forgets the disk-format scripts and closes every format handle.
void ResetDiskFormats();
} // namespace DaxoPrivate
