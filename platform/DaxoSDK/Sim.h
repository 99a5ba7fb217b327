#pragma once
// Control of the simulated device network library, for tests and the device-manager plug-in only.
// Every DAXO_ call but DAXO_GetLastError is written to the call journal under its own name; a login is
// journalled with its address and port only.
//
// The world: devices reached by address and port, each of a kind, with channels, alarm inputs and outputs,
// a week recording schedule and a PTZ position with presets per channel, an online switch, and alarms
// raised by tests (RaiseAlarm) or periodically (StartPeriodicAlarms). A login is armed by
// DAXO_SetupAlarmChan_V41 and disarmed by its logout; only armed logins of an online device receive
// alarms, as the records the device library hands on (command 0x4000, the 268-byte DAXO_ALARMINFO_V30,
// DAXO_ALARMER with the login handle), on the library's own thread, through the device-access layer's
// registered alarm callback. Nothing here opens a socket.
//
// The other stand-ins (preview, playback, capabilities) find a login's device with DeviceOfLogin, move
// PTZ positions with SetPTZPosition and the presets, and report their refusals with SetLastError.

#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoPeopleCounting.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoThermometry.h>
#include <DaxoSDK/DaxoVehicleInfo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace DaxoSim
{
enum class Call
{
    Init,
    Cleanup,
    GetSDKLocalConfig,
    SetSDKLocalConfig,
    SetLogToFile,
    SetConnectTime,
    SetNetworkEnvironment,
    SetSDKLocalCfg,
    UploadFile,
    GetUploadState,
    UploadClose,
    GetUploadResult,
    GetPicture,
    Login,
    Logout,
    GetDVRIPByResolveSvr,
    GetDVRConfig,
    GetDVRWorkState,
    SetupAlarmChan,
    ClientAudioStart,
    ClientAudioStop,
    AddDVR,
    DelDVR,
    CaptureJPEGPicture,
    SetDVRConfig,
    GetDeviceConfig,
    AlarmHostAssistantControl,
    SetDeviceConfig,
    GetScaleCFG,
    SetScaleCFG,
    GetRtspConfig,
    SetRtspConfig,
    RemoteControl,
    GetPDList,
    GetArrayList,
    GetVDList,
    GetArraySpaceAlloc,
    GetIPCProtoList,
    GetAtmFrameFormat,
    SetAtmFrameFormat,
    GetAtmProtocol,
    RebootDVR,
    RestoreConfig,
    GetDeviceAbility,
    CloseAlarmChan,
    GetAlarmOut,
    SetAlarmOut,
    UploadSend,
    SDKChannelToORVIX,
};

constexpr unsigned int kErrorRefused = 1;    // default code of an injected refusal
constexpr unsigned int kErrorParameter = 17; // null buffer or unknown local setting kind

// Codes of the storage-server calls.
constexpr unsigned int kErrorUserPassword = 2;   // login refused
constexpr unsigned int kErrorNotLoggedIn = 3;    // unknown login ID
constexpr unsigned int kErrorConnect = 7;        // no device at the address and port
constexpr unsigned int kErrorNoSuchHandle = 12;  // unknown upload handle
constexpr unsigned int kErrorNoSuchPicture = 23; // no stored picture under the URL
constexpr unsigned int kErrorBufferSmall = 43;
constexpr unsigned int kErrorResolve = 91;       // the resolve server does not know the device
constexpr unsigned int kErrorCaptureBuffer = 41; // the captured picture does not fit the buffer
constexpr unsigned int kErrorNoSuchOutput = 29;  // the device has no such assistant output
// Every code above; a code added above joins this list, so that its users (the error texts) can be checked.
constexpr unsigned int kErrorCodes[] = {kErrorRefused, kErrorParameter,     kErrorUserPassword,  kErrorNotLoggedIn,
                                        kErrorConnect, kErrorNoSuchHandle,  kErrorNoSuchPicture, kErrorBufferSmall,
                                        kErrorResolve, kErrorCaptureBuffer, kErrorNoSuchOutput};

struct LogSetting
{
    int level = 0;
    std::string folder;
    bool autoDelete = false;
};

// One IP channel of a storage server, by index.
struct IPChannel
{
    unsigned char enable = 0;
    unsigned char deviceID = 0;
    unsigned char deviceIDHigh = 0;
};

enum class DeviceKind
{
    Recorder,        // a digital recorder: record files of the recorder kind
    NetworkRecorder, // a network recorder: record files of the network-recorder kind
    FixedCamera,
    PTZCamera,
    FisheyeCamera,
    StorageServer, // records other devices' cameras; no channels of its own (device type 203: a CVR)
    AlarmHost,     // zones (records 1183 / 1182 by zone number), relays and sirens; no channels
};
// "Recorder", "NetworkRecorder", "FixedCamera", "PTZCamera", "FisheyeCamera", "StorageServer", "AlarmHost": the
// names a seed file uses.
const char* KindName(DeviceKind kind);
std::optional<DeviceKind> KindFromName(const std::string& name);

// Channels, alarm inputs and alarm outputs are numbered 1 to 64: the wire records hold 64 entries, entry
// number - 1 for number. Numbers outside that range are cut when a device is added (with a log line).
constexpr int kMaxNumber = 64;

// Record types of schedule segments, as the playback library reports them.
constexpr int kRecordSchedule = 0; // continuous
constexpr int kRecordMotion = 1;
constexpr int kRecordAlarm = 2;
constexpr int kRecordManual = 6;

// One segment of a channel's week recording schedule, in the device's local time.
struct RecordSegment
{
    unsigned int days = 0x7F; // bit 0 Monday ... bit 6 Sunday
    int from = 0;             // seconds after midnight, included
    int to = 24 * 3600;       // seconds after midnight, excluded
    int recordType = kRecordSchedule;
};

// Where a PTZ head looks: pan in degrees [0, 360), tilt in degrees [-90, 90], zoom factor [1, 32].
struct PTZPosition
{
    double pan = 0.0;
    double tilt = 0.0;
    double zoom = 1.0;
};
bool operator==(const PTZPosition& left, const PTZPosition& right);
// Into the ranges above: pan wraps, tilt and zoom are bounded.
PTZPosition Normalised(const PTZPosition& position);

// A client that takes a channel's stream, as the device's work state lists it.
struct ChannelClient
{
    std::string ipv4; // "0.0.0.0" when the client is reached over IPv6
    std::string ipv6;
};

struct Channel
{
    int number = 1;
    std::string name;
    bool online = true;
    std::vector<RecordSegment> schedule; // empty: the channel records nothing
    PTZPosition ptz;
    std::map<int, PTZPosition> presets; // by preset number
    // The work state (DAXO_GET_WORK_STATUS): recording while a schedule segment covers the device's local time,
    // signal lost while offline, and these.
    bool hardwareException = false;
    std::vector<ChannelClient> clients; // all are counted, the first six listed
    int ipChannelLinks = 0;
    unsigned int bitrate = 0; // bits per second
};

// An alarm input or output.
struct AlarmPort
{
    int number = 1;
    std::string name;
    // Inputs only: 0 a port of the device itself; 2 a wireless alarm (number = its wireless ID) and 3 the call for
    // help of a network camera's channel, kept in that channel's auxiliary alarms (3209) and not counted as ports.
    int type = 0;
    int channel = -1;
};

// The alarm types of the 268-byte DAXO_ALARMINFO_V30 record that the simulated devices raise, and the face
// comparison, which is a record of its own.
enum class AlarmKind : unsigned int
{
    AlarmInput = 0, // dwAlarmInputNumber = the input's number
    VideoLoss = 2,  // byChannel[number - 1] = 1
    Motion = 3,     // byChannel[number - 1] = 1
    // A captured face of the channel `number`: a face capture record (command 0x1112) with `picture`, raised
    // through RaiseFaceCapture; no switch of the device's event settings.
    FaceCapture = 0x1112,
    // A face match record (command 0x2902) of the channel, pictures by URL.
    FaceComparison = 0x2902,
};

// The pictures a face comparison record points to (by URL, as a device that keeps them on a picture service
// sends them): the scene with the captured face and the matched library face, and where the face lies in the
// scene (fractions).
struct FaceComparisonPictures
{
    std::string sceneUrl;
    std::string libraryUrl;
    float faceX = 0.4F;
    float faceY = 0.25F;
    float faceWidth = 0.2F;
    float faceHeight = 0.3F;
};

// An alarm the device raises every `everySeconds` while periodic alarms run (StartPeriodicAlarms).
struct PeriodicAlarm
{
    AlarmKind type = AlarmKind::Motion;
    int number = 1; // channel number, or alarm input number for AlarmKind::AlarmInput
    int everySeconds = 30;
    std::vector<unsigned char> picture{}; // AlarmKind::FaceCapture: the face picture the record carries
    std::shared_ptr<const FaceComparisonPictures> pictures; // AlarmKind::FaceComparison: what the record carries
};

// An alarm output of an IP device of a recorder, which the recorder lists after its own 32 (its IP alarm-output
// list, 6185): the IP device's ID (1 for the device on the first IP channel of a recorder whose channels are its
// IP channels) and the output's number on that device.
struct IPAlarmOutput
{
    unsigned int ipDevice = 1;
    unsigned int output = 1;
};

// A device that DAXO_Login_V30 reaches at its address and port with its user name and password.
struct Device
{
    DeviceKind kind = DeviceKind::Recorder;
    std::string name;
    bool online = true; // offline: logins fail with kErrorConnect and no alarm is raised
    std::vector<Channel> channels;
    std::vector<AlarmPort> alarmInputs;
    std::vector<AlarmPort> alarmOutputs;
    std::vector<PeriodicAlarm> alarms;
    std::string address;
    unsigned short port = 8000;
    std::string userName;
    std::string password;
    std::string serialNumber;
    unsigned short deviceType = 202;
    unsigned short deviceClass = 0; // the 16 bits at 172 of the device record (read 1100)
    unsigned char deviceValue1 = 0;
    unsigned char deviceValue2 = 0;
    unsigned int ipChannelCount = 0; // reported in the two channel-count bytes of the device information
    unsigned int startChannel = 33;  // reported at the head of every channel group
    std::vector<IPChannel> ipChannels;
    std::vector<IPAlarmOutput> ipAlarmOutputs;
    // On/off of the alarm outputs by output number (the analogue port number - 1, then 32 + k for the k-th IP
    // alarm output); DAXO_SetAlarmOut switches an output the device has, an offline device refuses with
    // kErrorConnect. Read 1052 lists ipAlarmOutputs while no test has written that record.
    std::map<int, unsigned char> alarmOutputStates;
    tagDAXO_WORKSTATE_V30 workState{};
    // What DAXO_GET_USERCFG_V30 returns, zero-padded to DAXO_USERCFG_V30_SIZE; the size field is the library's.
    std::vector<unsigned char> userConfig;
    // When not empty: the whole IP channel configuration that group 0 answers (zero-padded to its size),
    // in place of the one built from ipChannels.
    std::vector<unsigned char> ipParaConfig;
    // Alarm-picture switch byte by storage-server channel number; channels not listed answer 0.
    std::map<int, unsigned char> alarmPictureSwitch;
    // What a JPEG capture of a channel gives; channels not listed give a small default picture.
    std::map<int, std::vector<unsigned char>> capturePictures;
    // When not empty: the whole work-state answer (DAXO_GET_WORK_STATUS, zero-padded to its size), in place of
    // the one built from the channels.
    std::vector<unsigned char> workStatus; // What command 118 reads: none runs with this machine's local time; a set
                                           // one stands still at that record,
    // which need not be a valid date.
    std::optional<DAXO_TIME> clock;
    // While no clock is set: how far the device's clock runs from this machine's local time, in seconds (what
    // command 118 reads and the pictures show).
    long clockOffsetSeconds = 0;
    // Door-station outputs as command 1191 reports them (1 on, 0 off, anything else unknown); the assistant
    // control switches them: a device without the output (false) refuses with kErrorNoSuchOutput.
    bool hasSiren = false;
    bool hasElecLock = false;
    unsigned char sirenState = 0;
    unsigned char elecLockState = 0;
    // Voice-talk channels the device offers (0: it cannot talk), and whether its web pages can be reached
    // through the client's proxy; only the device-manager plug-in reads them.
    unsigned int voiceTalkChannels = 0;
    bool proxyWebConfig = false;
    // Records a help-call terminal answers, whole, by the command that reads them (6355, 6369, 2228, 16004,
    // 2214); a command without a record is refused with kErrorParameter. Writes (6356, 6370) replace the record
    // of their read command; the assistant control sets the status record's lamp (4), lock (5) and siren (6)
    // bytes.
    std::map<unsigned int, std::vector<unsigned char>> configBlocks;
    // The intercom states the capability library reports for a help-call terminal (1: it can take a call now);
    // empty: the device reports none.
    std::vector<int> intercomStatus;
    // The configuration records of DaxoConfig.h by read command and channel: a read answers the record (zeros
    // when none is kept, but for the records the device builds from its channels and alarm outputs: the device
    // record 1100, whose analogue channels are those numbered below startChannel; the alarm-output records 1026
    // and holiday records 1250 of the outputs it has, local numbers 1 to 32 at 0 to 31 and its IP alarm outputs
    // from 32; the IP alarm-output list 6185), a write replaces the record of its read command. A storage server keeps
    // here one IP channel table per group (1062 with the group as channel, which 1063 replaces, in place of the tables
    // built from ipChannels), a record state per group (6013 / 6014), a storage switch per channel (1290 / 1291), its
    // disks (1054, channel -1) and its quota (1278, channel 255). A read or write whose length is not
    // the record's size is refused with kErrorParameter.
    std::map<std::pair<unsigned int, int>, std::vector<unsigned char>> channelConfigs;
    // Channel-group records (DAXO_GetDeviceConfig / DAXO_SetDeviceConfig) of groups 1 on, by read command,
    // channel and group; group 0 is the channel's record above. A face detection record (3352) of one of the
    // device's channels that no one kept answers the device's linkable outputs (its local and IP alarm outputs),
    // its highest channel number, a week of whole days, sensitivity 50 and, in group 0 only, its first local
    // output linked. A status set for a command, channel and group answers that condition instead of 0 (done),
    // and the record is then neither read nor written.
    std::map<std::tuple<unsigned int, int, unsigned int>, std::vector<unsigned char>> groupConfigs;
    std::map<std::tuple<unsigned int, int, unsigned int>, unsigned int> groupStatus;
    // Records of the library's named calls by the name of their read ("DAXO_GetScaleCFG_V30",
    // "DAXO_GetRtspConfig", "DAXO_GetPDList", ...); DAXO_RemoteControl keeps what it was sent under
    // "DAXO_RemoteControl:<command>".
    std::map<std::string, std::vector<unsigned char>> libraryRecords;
    // Behaviour-rule records (DaxoRuleRecords.h) by read command and condition bytes (the channel, or the
    // 12-byte region condition): a read answers the record (an empty one when none is kept: zeros, the size
    // word set, every entry of the linkage lists free), a write replaces the record of its read command.
    std::map<std::pair<unsigned int, std::vector<unsigned char>>, std::vector<unsigned char>> ruleRecords;
    int reboots = 0;  // DAXO_RebootDVR calls that succeeded
    int restores = 0; // DAXO_RestoreConfig calls that succeeded
    // A help-call terminal's own calls while periodic alarms run (HelpCallSchedule); none by default.
    int helpCallEverySeconds = 0;
    int helpCallRingSeconds = 60;
    // A network recorder whose recording service logs in to the device of every IP channel that a write of its
    // IP-parameter record (1063) adds or changes, with the user name and password of the channel's slot: a write
    // whose channel's device is not reached (kErrorConnect), refuses the login (kErrorUserPassword) or, for a slot
    // through an IP server or the dynamic DNS, is not known there (kErrorResolve) is refused, and the device takes
    // nothing of it. Slots the write leaves as they were are not asked again. Off: every well-formed write is taken.
    bool checksIPChannelLogins = false;
};

// An entry of a resolve server: found by the name or by the serial (a non-empty key that matches).
struct ResolveEntry
{
    std::string serverAddress;
    unsigned short serverPort = 0;
    std::string name;
    std::string serial;
    std::string deviceAddress;
    unsigned short devicePort = 0;
};

struct Upload
{
    int loginID = -1;
    unsigned int channel = 0;
    std::vector<unsigned char> picture;
    int state = DAXO_UPLOAD_STATE_DONE;
    std::string url; // "pic://<login>/<handle>" unless set
    bool open = true;
    // Face uploads (DAXO_UPLOAD_FACE_DATA) only: the library, its option byte, what was sent, and the states
    // the next polls give (the last one repeats).
    bool face = false;
    std::string libraryID;
    unsigned char option = 0;
    bool sent = false;
    std::string record;
    std::vector<int> states;
    // Search picture uploads (DAXO_UPLOAD_SEARCH_PICTURE) only: the faces the device reports.
    bool searchPicture = false;
    unsigned int faceCount = 0;
};

// A face the device stored: the picture bytes and the record text as it was sent.
struct StoredFace
{
    std::vector<unsigned char> picture;
    std::string record;
};

// Back to defaults: every call succeeds, zeroed local configuration, nothing recorded, no device; stops the
// periodic alarms and waits until the library's thread has delivered or dropped what it held.
void Reset();

// From now on `call` returns false and sets the last error to `error` (until Reset or Succeed).
void Fail(Call call, unsigned int error = kErrorRefused);
void Succeed(Call call);
// From now on DAXO_GetDVRConfig, DAXO_SetDVRConfig, DAXO_GetDeviceConfig, DAXO_SetDeviceConfig, DAXO_GetSTDConfig
// and, for the help-call command 2223, DAXO_STDControl with `command` fail with `error` (until Reset).
void FailConfig(unsigned int command, unsigned int error);
// The same for one channel argument of DAXO_GetDVRConfig and DAXO_SetDVRConfig only.
void FailConfigChannel(unsigned int command, int channel, unsigned int error);
// Ends the failures FailConfig and FailConfigChannel scripted for `command`.
void SucceedConfig(unsigned int command);
// The status a channel-group request (DAXO_GetDeviceConfig / DAXO_SetDeviceConfig) reports for the channel of
// a condition; 0 (done) unless set, until Reset.
void SetChannelStatus(unsigned int command, unsigned int channel, unsigned int status);
// The first 32-bit word of the caller's buffer as the last configuration read (DAXO_GetDVRConfig or a named
// read) received it, before the answer.
unsigned int LastReadSizeWord();
// A device's configuration records (Device::channelConfigs, Device::libraryRecords): false or nothing for no
// such device or record.
bool SetChannelConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                      const std::vector<unsigned char>& record);
// A channel-group record of one group (Device::groupConfigs; group 0 is the channel's record), and the status a
// device answers for one command, channel and group. Each condition of a channel-group request goes to the
// journal as "DAXO_GetDeviceConfig:condition" / "DAXO_SetDeviceConfig:condition" (login, command, channel, group).
bool SetGroupConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                    unsigned int group, const std::vector<unsigned char>& record);
std::optional<std::vector<unsigned char>> GroupConfig(const std::string& address, unsigned short port,
                                                      unsigned int readCommand, int channel, unsigned int group);
bool SetGroupStatus(const std::string& address, unsigned short port, unsigned int command, int channel,
                    unsigned int group, unsigned int status);
// A rule kept per region (or line) ID (byte 12 of the condition): IDs 0 and 1 are the group's own record above,
// a higher ID has records of its own.
std::optional<std::vector<unsigned char>> RegionGroupConfig(const std::string& address, unsigned short port,
                                                            unsigned int readCommand, int channel, unsigned int group,
                                                            unsigned int regionID);
bool SetRegionGroupConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                          unsigned int group, unsigned int regionID, const std::vector<unsigned char>& record);
std::optional<std::vector<unsigned char>> ChannelConfig(const std::string& address, unsigned short port,
                                                        unsigned int readCommand, int channel);
bool SetLibraryRecord(const std::string& address, unsigned short port, const std::string& name,
                      const std::vector<unsigned char>& record);
std::optional<std::vector<unsigned char>> LibraryRecord(const std::string& address, unsigned short port,
                                                        const std::string& name);
// Makes the device a help-call terminal: device type 149, at least one voice-talk channel, and the records of
// its commands: both volumes 5, lamp, lock and siren off, a maximum ring time of 60 (kind 5), a call wait time of
// 30; its intercom state is 1.
constexpr unsigned short kHelpCallDeviceType = 149;
void MakeHelpCallTerminal(Device& device);
// DAXO_GetDeviceAbility 1026 answers from a table of the device's kind (a storage server has none and refuses
// with kErrorRefused); these bytes, when set, replace every device's answer, cut or zero-padded to the buffer.
void SetAbilityAnswer(unsigned int abilityType, const std::vector<unsigned char>& answer);
// The record a device answers for a read command (Device::configBlocks): false or nothing for no such device.
bool SetConfigBlock(const std::string& address, unsigned short port, unsigned int command,
                    const std::vector<unsigned char>& block);
std::optional<std::vector<unsigned char>> ConfigBlock(const std::string& address, unsigned short port,
                                                      unsigned int command);
// A standard configuration read or control call as it arrived: the 104-byte parameter block, its pointers
// replaced by 0 (null) or 1, and the bytes of the buffer it carried (the condition of a control call, the
// output of a configuration read after the answer).
struct StdCall
{
    int loginID = -1;
    unsigned int command = 0;
    std::vector<unsigned char> block;
    std::vector<unsigned char> buffer;
};
// Every standard call of the help-call commands (2214, 2223) since Reset, in order.
std::vector<StdCall> StdCalls();
// What DAXO_GetDVRConfig with command 3211 answers for the login's channel (the 68-byte fish-eye block; a
// shorter one is padded with zeros).
void SetFishEyeConfig(int loginID, int channel, const std::vector<unsigned char>& block);
// The picture a capture without a picture of its own gives.
std::vector<unsigned char> DefaultCapturePicture();

bool IsInitialised(); // DAXO_Init succeeded and no DAXO_Cleanup since

// What DAXO_GetSDKLocalConfig returns; a successful DAXO_SetSDKLocalConfig replaces it.
void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config);
tagDAXO_SDKLOCAL_CFG LocalConfig();
// Adds a device to the world; numbers outside 1 to 64 are cut (channels, inputs, outputs, alarms).
void AddDevice(const Device& device);
// Removes the device at that address and port: its logins close, it raises nothing more. False when none.
bool RemoveDevice(const std::string& address, unsigned short port);
std::optional<Device> FindDevice(const std::string& address, unsigned short port);
std::vector<Device> Devices();
// The device an open login reached (a copy), or nothing for an unknown or closed login.
std::optional<Device> DeviceOfLogin(int loginID);
// The online switch of a device and of one of its channels. False when there is no such device or channel.
bool SetOnline(const std::string& address, unsigned short port, bool online);
bool SetChannelOnline(const std::string& address, unsigned short port, int channel, bool online);
// The siren and electric lock of a device, and the clock command 118 reads (none: this machine's local time).
// False when there is no such device.
bool SetDoorStationOutputs(const std::string& address, unsigned short port, bool siren, bool elecLock);
bool SetDeviceClock(const std::string& address, unsigned short port, const std::optional<DAXO_TIME>& clock);
// The running clock's distance from local time (0: the device takes this machine's time); false for no such
// device.
bool SetClockOffset(const std::string& address, unsigned short port, long seconds);
// True while the login is open, DAXO_SetupAlarmChan_V41 armed it and DAXO_CloseAlarmChan_V30 did not close it.
bool IsArmed(int loginID);

// What a device keeps of the configuration written to it, as its own memory keeps it across its restarts. Every
// record a write replaces (DAXO_SetDVRConfig; a channel-group write of DAXO_SetDeviceConfig, whose group carries a
// region ID in its top byte as Device::groupConfigs keeps it; a rule record of DAXO_SetSTDConfig; a named write; a
// help-call record) reaches the keeper before the device takes it, on the writer's thread and under the library's
// lock: the keeper must not call the library. A keeper that answers false refuses the write with kErrorRefused, and
// the device takes nothing of it. The PTZ lock (3288), which runs down by itself, is no setting and is not handed
// on. Without a keeper (so after Reset) a device keeps its records in memory only.
enum class RecordKind
{
    Channel, // Device::channelConfigs, by read command (the write command when it has none) and channel
    Group,   // Device::groupConfigs, by read command, channel and group
    Rule,    // Device::ruleRecords, by read command and condition (key)
    Named,   // Device::libraryRecords, by name (key)
    Block,   // Device::configBlocks, by read command
};
struct WrittenRecord
{
    std::string address;
    unsigned short port = 0;
    RecordKind kind = RecordKind::Channel;
    unsigned int readCommand = 0;
    int channel = 0;
    unsigned int group = 0;
    std::vector<unsigned char> key;
    std::vector<unsigned char> record;
    // What the write replaces; empty when the device kept none.
    std::vector<unsigned char> previous;
};
using RecordKeeper = std::function<bool(const WrittenRecord& written)>;
// The slots (0 to 63) of an IP-parameter record (1062) that a write from `before` to `after` frees and fills, in
// order: a slot in use in both whose stream or IP device entry changed is in both lists. A record shorter than its
// size reads as zeros beyond what it has.
struct IPChannelChanges
{
    std::vector<int> removed;
    std::vector<int> added;
};
IPChannelChanges ChangedIPChannels(const std::vector<unsigned char>& before, const std::vector<unsigned char>& after);
void SetRecordKeeper(RecordKeeper keeper);
// Puts a kept record back into the device at its address and port as its write left it (a recording schedule
// takes effect again); `previous` is not read. False when there is no such device.
bool RestoreRecord(const WrittenRecord& record);

// PTZ head of a channel of a login's device (Normalised on the way in); false or nothing for an unknown
// login or channel.
bool SetPTZPosition(int loginID, int channel, const PTZPosition& position);
std::optional<PTZPosition> GetPTZPosition(int loginID, int channel);
bool SetPreset(int loginID, int channel, int preset, const PTZPosition& position);
bool ClearPreset(int loginID, int channel, int preset);
std::optional<PTZPosition> GetPreset(int loginID, int channel, int preset);

// The calling thread's DAXO_GetLastError, for the other stand-ins that fail like the device library.
void SetLastError(unsigned int error);

// The device at that address and port raises one alarm: false (with a log line for a number outside 1 to
// 64) for a face comparison (RaiseFaceComparison raises those), when there is no such device, it is offline,
// the number is out of range, the device has no such channel (motion, video loss) or alarm input, or no login
// of it is armed.
// Otherwise the records are queued for every armed login and true is returned; the library's thread hands
// them on, dropping those whose login was disarmed meanwhile.
bool RaiseAlarm(const std::string& address, unsigned short port, AlarmKind type, int number);
// The same for a periodic alarm of the site, only while its switch on the device is on: the switch is read
// under the lock a save writes it under, and the records are queued before that lock is let go, so an alarm
// switched off by a save is never queued behind anything raised after the save.
bool RaisePeriodicAlarm(const std::string& address, unsigned short port, const PeriodicAlarm& alarm);
// The same for a captured face of the channel, with its picture (capture time now, face score 90).
bool RaiseFaceCapture(const std::string& address, unsigned short port, int channel,
                      const std::vector<unsigned char>& picture);
// The device at that address and port compares a face on the channel with its libraries: a face match record
// (command 0x2902) with the pictures by URL, the similarity 0.87, the threshold 70 and a demo person's name, for
// every armed login. False as RaiseAlarm; also without a scene URL.
bool RaiseFaceComparison(const std::string& address, unsigned short port, int channel,
                         const FaceComparisonPictures& pictures);
// The devices' periodic alarms, raised by the library's thread (each first `everySeconds` after the start).
void StartPeriodicAlarms();
void StopPeriodicAlarms();
bool PeriodicAlarmsRunning();
// For tests: how long one second of the periodic alarms' periods lasts (1000 ms until Reset puts it back).
void SetPeriodicMillisecondsPerSecond(int milliseconds);
// The length in force, for the demo site's own schedules that follow the same clock.
int PeriodicMillisecondsPerSecondNow();

// For the device-access layer: where the library's thread hands device messages (command, DAXO_ALARMER,
// record, its length). Null drops them.
using MessageSink = bool (*)(int command, void* alarmer, char* buffer, unsigned int length);
void SetMessageSink(MessageSink sink);
// Replaces the work-state answer of the devices at that address and port (empty: built from the channels again).
void SetWorkStatus(const std::string& address, unsigned short port, const std::vector<unsigned char>& answer);
// While held, every work-state query waits before it answers, as a device slow to answer would; Reset releases.
void HoldWorkStatus(bool hold);
// Work-state queries waiting on the hold now.
int HeldWorkStatusQueries();
// While held, every configuration read (DAXO_GetDVRConfig) of that command waits before it answers; releasing or
// Reset lets them go. One command is held at a time.
void HoldConfig(unsigned int command, bool hold);
// Configuration reads waiting on the hold now.
int HeldConfigQueries();
// While held, every picture download (DAXO_GetPicture_V30) waits before it answers; releasing or Reset lets them go.
void HoldPictures(bool hold);
// Picture downloads waiting on the hold now.
int HeldPictureDownloads();
// Replaces the user accounts of the devices at that address and port, as an edit on the device would.
void SetUserConfig(const std::string& address, unsigned short port, const std::vector<unsigned char>& block);
void AddResolveEntry(const ResolveEntry& entry);
// Logins that are open (login IDs count up from 0).
std::vector<int> OpenLogins();
// What DAXO_GetPicture_V30 gives for the URL.
void AddPicture(const std::string& url, const std::vector<unsigned char>& picture);
// The length every picture download or capture that succeeds reports instead of the picture's own (whose bytes it
// still delivers), as a device that announces more or less than it sent; nullopt and Reset restore the picture's own.
void SetPictureReportedLength(std::optional<unsigned int> length);
// A closed upload's picture stays downloadable under its URL, as the storage server keeps it, for the newest this
// many closed uploads whose pictures together take at most kKeptClosedUploadBytes (the newest one always stays); an
// older one is gone (handle and picture), as a full disk's oldest pictures are overwritten. The bytes bound the
// running client's memory within about forty minutes at the demo's rate (alarm pictures of 1 to 3 kB).
constexpr std::size_t kKeptClosedUploads = 1024;
constexpr std::size_t kKeptClosedUploadBytes = 512 * 1024;
std::optional<Upload> GetUpload(int handle);
// Changes what DAXO_GetUploadState and DAXO_GetUploadResult report for an upload.
void SetUploadState(int handle, int state);
void SetUploadUrl(int handle, const std::string& url);
// The states the polls of face uploads opened from now on give, in order; the last one repeats. Default 2, then 1.
// The device stores a sent face when a poll gives 1.
void SetFaceUploadStates(const std::vector<int>& states);
// What the polls of the next search picture uploads give (the last one repeats; default 2, 2, then 1), and
// how many faces their result reports, side by side at ((i + 0.25) / n, 0.25), 0.5 / n by 0.5 (default 1; the
// record holds 40).
void SetSearchPictureUpload(const std::vector<int>& states, unsigned int faceCount);
// Faces stored into that library through uploads of that login, in order.
std::vector<StoredFace> StoredFaces(int loginID, const std::string& libraryID);
// Faces the device at that address and port stored into that library, through any login, in order.
std::vector<StoredFace> StoredFaces(const std::string& address, unsigned short port, const std::string& libraryID);
// The record of the last successful DAXO_SetupAlarmChan_V41, if any.
std::optional<tagDAXO_SETUPALARM_PARAM_V41> LastAlarmSetup();

// The record of the last successful DAXO_SetSDKLocalConfig, if any.
std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig();

// The clock a login's device was last set to (DAXO_SetDVRConfig, DAXO_SET_TIMECFG), if any.
std::optional<DAXO_TIME> LastDeviceClock(int loginID);

std::optional<LogSetting> LogToFile();
std::optional<unsigned int> ConnectWaitMs();
std::optional<unsigned int> ConnectTryTimes();
std::optional<unsigned int> NetworkEnvironment();
// Bytes last set for a local setting kind (empty when never set).
std::vector<unsigned char> LocalCfgBytes(int type);

// Manual thermometry of a thermal channel (DaxoRemoteConfig.h). The device keeps its rules per channel, by
// address and port, across logins: 6708 with the enabled byte 1 and rule ID 0 adds a rule under the lowest
// free ID (1 to 255), with an ID and enabled 1 replaces that rule, with an ID and enabled 0 removes it; 6778
// removes a rule by ID. While a 6706 remote configuration is open, the library's measurement thread delivers
// one cycle per open configuration about every MeasurementIntervalMs: one 1240-byte record per rule in ID
// order, the last with data type 2; a channel without rules sends one record with rule ID 0 instead. A point
// rule measures 30 + ID degrees; a region rule maximum 40 + ID, minimum 20 + ID, average 30 + ID, difference 20.
constexpr unsigned int kErrorNoMoreRules = 11; // every rule ID of the channel is taken
std::vector<DAXO_SDK_MANUAL_THERMOMETRY> ManualRules(const std::string& address, unsigned short port, int channel);
void SetManualRules(const std::string& address, unsigned short port, int channel,
                    const std::vector<DAXO_SDK_MANUAL_THERMOMETRY>& rules);
// From now on a request with that command (6706, 6708, 6778) is refused with `error` (until Reset).
void FailRemoteCommand(unsigned int command, unsigned int error);
// Ends the refusal FailRemoteCommand scripted for `command`.
void SucceedRemoteCommand(unsigned int command);
void SetMeasurementIntervalMs(int intervalMs); // 1000 after Reset
// Remote configurations open now, and the cycles delivered since Reset.
int OpenRemoteConfigs();

// A polled remote configuration (opened without a callback, read with DAXO_GetRemoteConfigState): from now on
// every opening of `command` on a logged-in device reads `states` in order, the last one again once they are
// used up; with failAtRead n the reads from the n-th on (counted from 0) fail. Open ones count in
// OpenRemoteConfigs until stopped.
// onRead, when set, runs after each successful read with its index, outside the library's lock (a test's way to
// act at a chosen moment of the configuration).
struct RemoteConfigScript
{
    std::vector<unsigned int> states;
    int failAtRead = -1;
    std::function<void(std::size_t read)> onRead;
};
void ScriptRemoteConfig(unsigned int command, const RemoteConfigScript& script);
unsigned long MeasurementCycles();

// Sessions of a remote configuration that sends one buffer about every 100 ms on a thread of its own (the input
// volume, 3370: one 32-bit level; by default a ramp from 0 to 100 and back in steps of 5). The levels, when set,
// are sent instead, repeated; injected buffers go first, one per callback, whatever their length. Stopping a
// session joins its thread. FailRemoteCommand refuses the opening.
void SetCallbackLevels(unsigned int command, const std::vector<int>& levels);
// The pause between the buffers of the sessions opened from now on (100 ms after Reset).
void SetCallbackIntervalMs(unsigned int command, int intervalMs);
void InjectCallbackBuffer(unsigned int command, const std::vector<unsigned char>& buffer);
int OpenCallbackSessions(unsigned int command);
// Callbacks made since Reset, over every session of the command.
unsigned long CallbackDeliveries(unsigned int command);

// Behaviour rules (DaxoRuleRecords.h): DAXO_GetSTDConfig and DAXO_SetSTDConfig with a rule command move the
// record kept under its read command and condition (Device::ruleRecords); a request whose condition or record
// size is not the command's is refused with kErrorParameter, and FailConfig refuses a command. Each request goes
// to the journal as "DAXO_GetSTDConfig" / "DAXO_SetSTDConfig" (login, command, channel, and the region ID for a
// region record), never with the record's bytes.
bool SetRuleRecord(const std::string& address, unsigned short port, unsigned int readCommand,
                   const std::vector<unsigned char>& condition, const std::vector<unsigned char>& record);
std::optional<std::vector<unsigned char>> RuleRecord(const std::string& address, unsigned short port,
                                                     unsigned int readCommand,
                                                     const std::vector<unsigned char>& condition);
// The condition bytes of a channel record and of a region record (region ID 1-based).
std::vector<unsigned char> ChannelCondition(int channel);
std::vector<unsigned char> RegionCondition(int channel, unsigned int regionID);

// Remote configurations with a callback source (the PTZ lock time, 3290): each open one reports on a thread of
// its own until DAXO_StopRemoteConfig, which returns only when no callback of it runs any more. A PTZ lock
// (3288, work mode 1) counts down from `start` one step each `intervalMs` (30 and 1000 after Reset; 0 steps
// only through StepPtzLocks); each step is reported with type 2 and the remaining time at offset 4, and at 0
// the channel unlocks and the session reports type 0. An unlock (work mode 0) ends the countdown silently.
void SetPtzLockTiming(int start, int intervalMs);
void StepPtzLocks(int steps = 1);
bool PtzLocked(int loginID, int channel);
// A report to send from every open session of the command, on its thread: the type, the bytes (a null buffer
// when nullBuffer) and the length the callback is given.
struct RemoteReport
{
    unsigned int type = 0;
    std::vector<unsigned char> data;
    bool nullBuffer = false;
    unsigned int length = 0;
};
void InjectRemoteReport(unsigned int command, const RemoteReport& report);

// Help calls. A help-call terminal reports a call as the Contact-ID report of an alarm host (command 0x1127,
// DaxoCIDAlarm.h): code "1129" when it rings, "3129" when the call ends unanswered; channel 1 (its camera), its
// serial number, no zone, keypad, user or module. RaiseHelpCall queues the report for every armed login of the
// online device at that address and port (false when there is none). While periodic alarms run, a device with
// helpCallEverySeconds above 0 rings every that many seconds (the first time that long after the start) and
// ends the call helpCallRingSeconds later.
constexpr const char* kHelpCallRings = "1129";
constexpr const char* kHelpCallEnds = "3129";
bool RaiseHelpCall(const std::string& address, unsigned short port, const std::string& cidCode);

// Face comparison reports (command 0x2902): the 536-byte match record in memory mode, the captured face and, for a
// match, the library face (none: an unmatched face), list type 1 for strangers, the similarity (0 to 1), the
// person's name, native-place code and library. RaiseFaceComparison queues it for every armed login of the online
// device at that address and port that has the channel (false otherwise).
struct FaceComparisonReport
{
    int channel = 1;
    float similarity = 0.0F;
    int listType = 0;
    std::string name;
    std::string library;
    int nativePlace = 0;
    std::vector<unsigned char> face;
    std::vector<unsigned char> model;
};
bool RaiseFaceComparison(const std::string& address, unsigned short port, const FaceComparisonReport& report);
// A report of that command with these bytes as they are (for example the multipart target capture report, 0x4993),
// queued for every armed login of the online device at that address and port (false when there is none).
bool RaiseDeviceReport(const std::string& address, unsigned short port, int command,
                       const std::vector<unsigned char>& bytes);

// The device's own switches of the alarms it raises periodically, as its event settings keep them: motion is on
// while the motion part of the channel's picture record (6179) has its enable byte set and the upload bit (0x04)
// in its handling type, video loss while the video-loss part has its enable word set and the upload bit; alarm
// inputs and face comparisons have no switch here and always raise. A periodic alarm whose switch is off is
// skipped (RaiseAlarm, the tests' own alarm, is raised regardless).
bool IsPeriodicAlarmEnabled(const Device& device, const PeriodicAlarm& alarm);
// Sets the switch of a periodic alarm in the device's records (before it is added to the world).
void SetPeriodicAlarmEnabled(Device& device, const PeriodicAlarm& alarm, bool enabled);
} // namespace DaxoSim

#include <ctime>

// Device logs (DAXO_FindDVRLog_V30 and its kin), kept apart from the Device records by address and port and
// generated by rule, so that a hundred thousand logs cost little memory. Each kind is searched on its own: the
// first (flag 0) and second (flag 1) pass of a device log, the video-wall controller log and the alarm-host log.
// A search hands out, in time order, at most `batch` of the kind's logs from its start to its end (both
// included). A record is filled only when handed out. Each open goes to the journal under its function's name
// (login, flag or 0, start, end as "yyyy-mm-dd hh:mm:ss") and each close under its own (the handle).
namespace DaxoSim
{
enum class LogKind
{
    FirstPass,
    SecondPass,
    Matrix,
    AlarmHost,
};
// `count` logs at first, first + step, ...; each takes the next of `types` (major, minor) and of `channels`
// (cycled; empty: 0). Texts are copied up to their field, so a 16-byte operator or IPv4 text fills its field
// without a zero byte.
struct LogRule
{
    unsigned int count = 0;
    time_t first = 0;
    unsigned int step = 1;
    std::vector<std::pair<unsigned int, unsigned int>> types{{3, 0x50}};
    std::vector<unsigned int> channels;
    unsigned int alarmInPort = 0;
    unsigned short param = 0; // alarm-host logs
    std::string netUser;      // alarm-host logs: the user name
    std::string panelUser;
    std::string ipv4;
    std::string ipv6;
    std::string info; // empty: "Log <number of the log within its rule>"
};
struct DeviceLogs
{
    std::map<LogKind, std::vector<LogRule>> rules;
    unsigned int batch = 1000;
    int findingAnswers = 0; // DAXO_LOG_FINDING answers before each log
    int refuseOpen = 0;     // the n-th open (from 1, over every kind) fails with kErrorRefused; 0: none
};
void SetDeviceLogs(const std::string& address, unsigned short port, const DeviceLogs& logs);
// Searches open now, over every device.
int OpenLogSearches();
// Heat maps (DaxoHeatMap.h: remote configuration 5083, read with DAXO_GetNextRemoteConfig). A channel switched on
// here answers each slot of the condition's period (report type 1: the 24 hours of the begin day; 2: the 7 days
// from the begin day; 3: the days of the begin month; 4: the 12 months), one record per slot with the slot in its
// time at 4 and HeatMapValue at 32, then one record announcing HeatMapPicture() with kHeatMapHighest and
// kHeatMapLowest, then 1002. Other channels refuse the start with kErrorNoHeatMap.
constexpr unsigned int kErrorNoHeatMap = 23;
constexpr std::uint32_t kHeatMapHighest = 3600;
constexpr std::uint32_t kHeatMapLowest = 0;
void SetHeatMapChannel(const std::string& address, unsigned short port, int channel, bool on);
// Seconds of heat of a slot: hour 0 to 23, day of the month or month.
std::uint32_t HeatMapValue(int channel, int reportType, int slot);
std::vector<unsigned char> HeatMapPicture(); // a small JPEG
// What the openings of `command` on that login answer from now on instead (until Reset): a refused start, or the
// statuses in fetch order (1000 takes the next of `records`, a zeroed one when they are used up; 1003 sets
// failError; 1002 after the list), and the pictures that the announced picture fetches deliver in order (a fetch
// beyond them fails). onFetch, when set, runs after each record fetch with its index, outside the library's lock.
struct NextConfigScript
{
    bool refuseStart = false;
    unsigned int startError = kErrorRefused;
    std::vector<int> statuses;
    std::vector<tagDAXO_HEATMAP_RECORD> records;
    std::vector<tagDAXO_PDC_RECORD> countRecords; // what 1000 takes instead for people counting (5089)
    std::vector<tagDAXO_FACECAPTURE_STATISTICS_RECORD> faceRecords; // ... and for face capture statistics (3715)
    std::vector<std::vector<unsigned char>> pictures;
    unsigned int failError = kErrorRefused;
    std::function<void(std::size_t fetch)> onFetch;
};
void ScriptNextRemoteConfig(int loginID, unsigned int command, const NextConfigScript& script);
// People counting (DaxoPeopleCounting.h: remote configuration 5089, read like heat maps). A channel switched on here
// answers one record per slot of the condition's period (the slots as for heat maps) with the slot in its time at
// 4 and PeopleCountingValue at 20 (entered) and 24 (exited), then 1002. Other channels refuse the start with
// kErrorNoHeatMap (23). Scripts (above) answer with countRecords.
void SetPeopleCountingChannel(const std::string& address, unsigned short port, int channel, bool on);
// People counted in a slot: hour 0 to 23, day of the month or month; by channel, and different for the exited.
std::uint32_t PeopleCountingValue(int channel, int reportType, int slot, bool exited);
// Face capture statistics (DaxoFaceCaptureStatistics.h: remote configuration 3715, 144-byte condition). A channel
// switched on here answers 1001 first, then one FaceCaptureValue record per slot of the condition's period (the
// slots as for heat maps, from its start), then 1002. Other channels refuse the start with kErrorNoHeatMap (23).
// Scripts (above) answer with faceRecords.
void SetFaceCaptureChannel(const std::string& address, unsigned short port, int channel, bool on);
// The bytes of the last face capture condition a session was opened with (until Reset).
std::vector<unsigned char> LastFaceCaptureCondition();
// The faces counted in a slot: people, the eight age groups (adding up to the people) and both genders.
tagDAXO_FACECAPTURE_STATISTICS_RECORD FaceCaptureValue(int channel, int reportType, int slot);
} // namespace DaxoSim

// Disk formats (DaxoDiskFormat.h). A format advances `step` per cent on every progress read; once it reaches
// `endAt` per cent its state becomes `endState`: 1 (done) at 100 %, after which the disk in the device's kept disk
// record (1054, channel -1) reads normal (0) with its whole capacity free; 2 or 3 (failed) at the percentage reached before. A start
// with `startError` set is refused with that error (13: no privilege). Scripts by address, port and disk; a disk
// without one formats in steps of 25 % to done. Journalled: "DAXO_FormatDisk" (login, disk),
// "DAXO_GetFormatProgress" and "DAXO_CloseFormatHandle" (handle).
namespace DaxoSim
{
constexpr unsigned int kErrorNoPrivilege = 13;
struct DiskFormatScript
{
    int step = 25;
    int endAt = 100;
    int endState = 1;
    unsigned int startError = 0;
};
void ScriptDiskFormat(const std::string& address, unsigned short port, int disk, const DiskFormatScript& script);
// Format handles not closed yet.
int OpenFormatHandles();
} // namespace DaxoSim

// Traffic pictures (DaxoFindPicture.h). A channel keeps its captures; a search answers, in order, the pictures of
// the captures whose type equals the condition's, whose time lies within its period (both ends included), whose
// plate equals the condition's (empty: every plate) and whose province equals it (255: every province), with the
// continuation flag set on every picture of a capture but its last, then DAXO_FIND_PICTURE_NO_MORE. The pictures
// are registered by name for DAXO_GetPicture_V30. A script replaces the answers of a login: a refused open (its
// error), or the statuses in fetch order (1000 takes the next of `records`). Journalled: "DAXO_FindPicture"
// (login, channel, type), "DAXO_CloseFindPicture" (handle).
namespace DaxoSim
{
struct TrafficPicture
{
    std::string fileName;
    std::vector<unsigned char> bytes; // registered by the name; its size is the record's file size
};
struct TrafficCapture
{
    int type = 27;
    DAXO_TIME time{};
    std::string plate;
    int province = 1;
    int vehicleType = 0;
    std::vector<TrafficPicture> pictures;
};
void AddTrafficCapture(const std::string& address, unsigned short port, int channel, const TrafficCapture& capture);
struct FindPictureScript
{
    bool refuseOpen = false;
    unsigned int openError = kErrorRefused;
    std::vector<int> statuses;
    std::vector<DAXO_FIND_PICTURE> records;
};
void ScriptFindPicture(int loginID, const FindPictureScript& script);
// The login answers from its channels' captures again.
void UnscriptFindPicture(int loginID);
// Picture searches open now.
int OpenPictureSearches();
} // namespace DaxoSim

// Vehicle information (DaxoVehicleInfo.h, remote configuration 3785 with a callback). A channel keeps its vehicle
// records; an opened fetch sends, on a session thread of its own (DaxoRemoteSessions.cpp), one type 2 report of
// 660 bytes for each record of the condition's channel whose capture time lies within its period (both ends
// included) and whose plate equals the condition's (empty: every plate), in order, then a type 0 report with 1000.
// A script replaces what the fetches of a login send: its reports, in order; without a final status the fetch stays
// open, quiet, until stopped (InjectRemoteReport can add reports to it). A condition that is not 184 bytes with its
// size field 184, or no callback, is refused with kErrorParameter; FailRemoteCommand(3785, error) refuses every
// opening.
namespace DaxoSim
{
struct VehicleRecord
{
    unsigned int index = 0;
    std::string camera;
    int validity = 0;
    int direction = 0;
    int lane = 1;
    tagDAXO_TIME_EX time{};
    std::string plate;
    std::string deviceNo;
    int country = 0;
    int match = 0;
};
void AddVehicleRecord(const std::string& address, unsigned short port, int channel, const VehicleRecord& record);
void ScriptVehicleInfo(int loginID, const std::vector<RemoteReport>& reports);
void UnscriptVehicleInfo(int loginID);
// The report of one record as the device sends it, and a status report.
RemoteReport VehicleInfoReport(const VehicleRecord& record);
RemoteReport VehicleInfoStatus(unsigned int status);
} // namespace DaxoSim
