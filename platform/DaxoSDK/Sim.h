#pragma once
// Control of the simulated device network library, for tests and the device-manager plug-in only.
// Every DAXO_ call but DAXO_GetLastError is written to the call journal under its own name.

#include <DaxoSDK/DaxoSDK.h>

#include <map>
#include <optional>
#include <string>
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

// A device that DAXO_Login_V30 reaches at its address and port with its user name and password.
struct Device
{
    std::string address;
    unsigned short port = 8000;
    std::string userName;
    std::string password;
    std::string serialNumber;
    unsigned short deviceType = 202;
    unsigned char deviceValue1 = 0;
    unsigned char deviceValue2 = 0;
    unsigned int ipChannelCount = 0; // reported in the two channel-count bytes of the device information
    unsigned int startChannel = 33;  // reported at the head of every channel group
    std::vector<IPChannel> ipChannels;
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
};

// Back to defaults: every call succeeds, zeroed local configuration, nothing recorded.
void Reset();

// From now on `call` returns false and sets the last error to `error` (until Reset or Succeed).
void Fail(Call call, unsigned int error = kErrorRefused);
void Succeed(Call call);
// From now on DAXO_GetDVRConfig with `command` fails with `error` (until Reset).
void FailConfig(unsigned int command, unsigned int error);
// The picture a capture without a picture of its own gives.
std::vector<unsigned char> DefaultCapturePicture();

bool IsInitialised(); // DAXO_Init succeeded and no DAXO_Cleanup since

// What DAXO_GetSDKLocalConfig returns; a successful DAXO_SetSDKLocalConfig replaces it.
void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config);
tagDAXO_SDKLOCAL_CFG LocalConfig();
void AddDevice(const Device& device);
// Replaces the user accounts of the devices at that address and port, as an edit on the device would.
void SetUserConfig(const std::string& address, unsigned short port, const std::vector<unsigned char>& block);
void AddResolveEntry(const ResolveEntry& entry);
// Logins that are open (login IDs count up from 0).
std::vector<int> OpenLogins();
// What DAXO_GetPicture_V30 gives for the URL.
void AddPicture(const std::string& url, const std::vector<unsigned char>& picture);
std::optional<Upload> GetUpload(int handle);
// Changes what DAXO_GetUploadState and DAXO_GetUploadResult report for an upload.
void SetUploadState(int handle, int state);
void SetUploadUrl(int handle, const std::string& url);
// The record of the last successful DAXO_SetupAlarmChan_V41, if any.
std::optional<tagDAXO_SETUPALARM_PARAM_V41> LastAlarmSetup();

// The record of the last successful DAXO_SetSDKLocalConfig, if any.
std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig();

std::optional<LogSetting> LogToFile();
std::optional<unsigned int> ConnectWaitMs();
std::optional<unsigned int> ConnectTryTimes();
std::optional<unsigned int> NetworkEnvironment();
// Bytes last set for a local setting kind (empty when never set).
std::vector<unsigned char> LocalCfgBytes(int type);
} // namespace DaxoSim
