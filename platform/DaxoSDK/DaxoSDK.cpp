#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace
{
constexpr std::size_t kCheckDevBytes = 2 * 4 + 256;

struct State
{
    std::map<DaxoSim::Call, unsigned int> failures;
    std::map<unsigned int, unsigned int> configFailures; // command -> error
    unsigned int lastError = 0;
    bool initialised = false;
    int nextBroadcastHandle = 0;
    tagDAXO_SDKLOCAL_CFG localConfig{};
    std::optional<tagDAXO_SDKLOCAL_CFG> lastSetLocalConfig;
    std::optional<DaxoSim::LogSetting> logToFile;
    std::optional<unsigned int> connectWaitMs;
    std::optional<unsigned int> connectTryTimes;
    std::optional<unsigned int> networkEnvironment;
    std::map<int, std::vector<unsigned char>> localCfg;
    std::vector<DaxoSim::Device> devices;
    std::vector<DaxoSim::ResolveEntry> resolveEntries;
    std::map<int, std::size_t> logins; // login ID -> index in devices
    int nextLoginID = 0;
    std::map<std::string, std::vector<unsigned char>> pictures;
    std::map<int, DaxoSim::Upload> uploads;
    int nextUploadHandle = 0;
    int nextAlarmHandle = 0;
    std::optional<tagDAXO_SETUPALARM_PARAM_V41> lastAlarmSetup;
};

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

State& TheState()
{
    static State state;
    return state;
}

// Under the lock: false (with the injected error as last error) when the call is set to fail.
bool Admit(State& state, DaxoSim::Call call)
{
    const auto failure = state.failures.find(call);
    if (failure != state.failures.end())
    {
        state.lastError = failure->second;
        return false;
    }
    state.lastError = 0;
    return true;
}

bool Refuse(State& state, unsigned int error)
{
    state.lastError = error;
    return false;
}

// Under the lock: the device of an open login, or null with the error set.
const DaxoSim::Device* LoggedIn(State& state, int loginID)
{
    const auto login = state.logins.find(loginID);
    if (login == state.logins.end())
    {
        Refuse(state, DaxoSim::kErrorNotLoggedIn);
        return nullptr;
    }
    return &state.devices[login->second];
}

// Under the lock: the open upload of the handle, or null with the error set.
DaxoSim::Upload* OpenUpload(State& state, int handle)
{
    const auto upload = state.uploads.find(handle);
    if (upload == state.uploads.end() || !upload->second.open)
    {
        Refuse(state, DaxoSim::kErrorNoSuchHandle);
        return nullptr;
    }
    return &upload->second;
}

// Under the lock: the user accounts of the login's device.
bool UserConfig(State& state, int loginID, int channel, void* outBuffer, unsigned int size, unsigned int* returned)
{
    if (outBuffer == nullptr || channel != 0)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (size < DAXO_USERCFG_V30_SIZE)
    {
        return Refuse(state, DaxoSim::kErrorBufferSmall);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(outBuffer);
    std::memset(bytes, 0, DAXO_USERCFG_V30_SIZE);
    if (!device->userConfig.empty())
    {
        std::memcpy(bytes, device->userConfig.data(),
                    std::min<std::size_t>(device->userConfig.size(), DAXO_USERCFG_V30_SIZE));
    }
    const unsigned int blockSize = DAXO_USERCFG_V30_SIZE;
    std::memcpy(bytes, &blockSize, sizeof(blockSize));
    if (returned != nullptr)
    {
        *returned = DAXO_USERCFG_V30_SIZE;
    }
    return true;
}

// Under the lock: the alarm-picture switch of a storage-server channel.
bool AlarmPictureSwitch(State& state, int loginID, int channel, void* outBuffer, unsigned int size,
                        unsigned int* returned)
{
    if (outBuffer == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (size < sizeof(tagDAXO_ALARM_PIC_SWITCH))
    {
        return Refuse(state, DaxoSim::kErrorBufferSmall);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    auto* record = static_cast<tagDAXO_ALARM_PIC_SWITCH*>(outBuffer);
    std::memset(record, 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    const auto entry = device->alarmPictureSwitch.find(channel);
    record->byEnable = entry != device->alarmPictureSwitch.end() ? entry->second : 0;
    if (returned != nullptr)
    {
        *returned = sizeof(*record);
    }
    return true;
}

std::string Text(const unsigned char* bytes, unsigned short length)
{
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
}
} // namespace

bool DAXO_Init()
{
    Journal::Record("DAXO_Init");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Init))
    {
        return false;
    }
    state.initialised = true;
    return true;
}

bool DAXO_Cleanup()
{
    Journal::Record("DAXO_Cleanup");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Cleanup))
    {
        return false;
    }
    state.initialised = false;
    return true;
}

bool DAXO_GetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_GetSDKLocalConfig");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (config == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::GetSDKLocalConfig))
    {
        return false;
    }
    *config = state.localConfig;
    return true;
}

bool DAXO_SetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_SetSDKLocalConfig");
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (config == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::SetSDKLocalConfig))
    {
        return false;
    }
    state.localConfig = *config;
    state.lastSetLocalConfig = *config;
    return true;
}

bool DAXO_SetLogToFile(int level, const char* folder, bool autoDelete)
{
    const std::string folderText = folder != nullptr ? folder : "";
    Journal::Record("DAXO_SetLogToFile", level, folderText, autoDelete);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetLogToFile))
    {
        return false;
    }
    state.logToFile = DaxoSim::LogSetting{level, folderText, autoDelete};
    return true;
}

bool DAXO_SetConnectTime(unsigned int waitMs, unsigned int tryTimes)
{
    Journal::Record("DAXO_SetConnectTime", waitMs, tryTimes);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetConnectTime))
    {
        return false;
    }
    state.connectWaitMs = waitMs;
    state.connectTryTimes = tryTimes;
    return true;
}

bool DAXO_SetNetworkEnvironment(unsigned int env)
{
    Journal::Record("DAXO_SetNetworkEnvironment", env);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetNetworkEnvironment))
    {
        return false;
    }
    state.networkEnvironment = env;
    return true;
}

bool DAXO_SetSDKLocalCfg(int type, const void* buffer)
{
    Journal::Record("DAXO_SetSDKLocalCfg", type);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    // Only kinds whose buffer size is known can be read safely.
    if (buffer == nullptr || type != DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (!Admit(state, DaxoSim::Call::SetSDKLocalCfg))
    {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    state.localCfg[type].assign(bytes, bytes + kCheckDevBytes);
    return true;
}

int DAXO_UploadFile_V40(int loginID, unsigned int uploadType, void* inBuffer, unsigned int inSize,
                        const char* /*fileName*/, void* /*outBuffer*/, unsigned int /*outSize*/)
{
    Journal::Record("DAXO_UploadFile_V40", loginID, uploadType, inSize);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::UploadFile))
    {
        return -1;
    }
    const auto* param = static_cast<const tagDAXO_UPLOAD_PICTURE_PARAM*>(inBuffer);
    if (uploadType != DAXO_UPLOAD_PICTURE || param == nullptr || inSize != sizeof(tagDAXO_UPLOAD_PICTURE_PARAM) ||
        param->dwSize != sizeof(tagDAXO_UPLOAD_PICTURE_PARAM) || (param->pPicBuffer == nullptr && param->dwPicLen > 0))
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return -1;
    }
    if (LoggedIn(state, loginID) == nullptr)
    {
        return -1;
    }
    const int handle = state.nextUploadHandle++;
    DaxoSim::Upload upload;
    upload.loginID = loginID;
    upload.channel = param->dwChannel;
    upload.picture.assign(param->pPicBuffer, param->pPicBuffer + param->dwPicLen);
    upload.url = "pic://" + std::to_string(loginID) + "/" + std::to_string(handle);
    state.uploads[handle] = upload;
    return handle;
}

int DAXO_GetUploadState(int uploadHandle, unsigned int* progress)
{
    Journal::Record("DAXO_GetUploadState", uploadHandle);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetUploadState))
    {
        return -1;
    }
    const DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
    if (upload == nullptr)
    {
        return -1;
    }
    if (progress != nullptr)
    {
        *progress = upload->state == DAXO_UPLOAD_STATE_DONE ? 100 : 0;
    }
    if (upload->state < 0)
    {
        state.lastError = DaxoSim::kErrorRefused;
    }
    return upload->state;
}

bool DAXO_UploadClose(int uploadHandle)
{
    Journal::Record("DAXO_UploadClose", uploadHandle);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::UploadClose))
    {
        return false;
    }
    DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
    if (upload == nullptr)
    {
        return false;
    }
    upload->open = false;
    return true;
}

bool DAXO_GetUploadResult(int uploadHandle, void* buffer, unsigned int size)
{
    Journal::Record("DAXO_GetUploadResult", uploadHandle, size);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetUploadResult))
    {
        return false;
    }
    if (buffer == nullptr || size == 0)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
    if (upload == nullptr)
    {
        return false;
    }
    if (upload->state != DAXO_UPLOAD_STATE_DONE)
    {
        return Refuse(state, DaxoSim::kErrorRefused);
    }
    const std::size_t length = std::min<std::size_t>(upload->url.size(), size - 1);
    std::memcpy(buffer, upload->url.data(), length);
    static_cast<char*>(buffer)[length] = '\0';
    return true;
}

bool DAXO_GetPicture_V30(int loginID, const char* url, char* buffer, unsigned int size, unsigned int* returned)
{
    const std::string urlText = url != nullptr ? url : "";
    Journal::Record("DAXO_GetPicture_V30", loginID, urlText, size);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetPicture))
    {
        return false;
    }
    if (buffer == nullptr || returned == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (LoggedIn(state, loginID) == nullptr)
    {
        return false;
    }
    const auto picture = state.pictures.find(urlText);
    if (picture == state.pictures.end())
    {
        return Refuse(state, DaxoSim::kErrorNoSuchPicture);
    }
    if (picture->second.size() > size)
    {
        return Refuse(state, DaxoSim::kErrorBufferSmall);
    }
    std::memcpy(buffer, picture->second.data(), picture->second.size());
    *returned = static_cast<unsigned int>(picture->second.size());
    return true;
}

int DAXO_Login_V30(const char* address, unsigned short port, const char* userName, const char* password,
                   tagDAXO_DEVICEINFO_V30* info)
{
    const std::string addressText = address != nullptr ? address : "";
    const std::string userText = userName != nullptr ? userName : "";
    Journal::Record("DAXO_Login_V30", addressText, port, userText); // never the password
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Login))
    {
        return -1;
    }
    if (info == nullptr)
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return -1;
    }
    for (std::size_t index = 0; index < state.devices.size(); ++index)
    {
        const DaxoSim::Device& device = state.devices[index];
        if (device.address != addressText || device.port != port)
        {
            continue;
        }
        if (device.userName != userText || password == nullptr || device.password != password)
        {
            Refuse(state, DaxoSim::kErrorUserPassword);
            return -1;
        }
        std::memset(info, 0, sizeof(*info));
        std::memcpy(info->sSerialNumber, device.serialNumber.data(),
                    std::min(device.serialNumber.size(), sizeof(info->sSerialNumber)));
        info->wDevType = device.deviceType;
        info->byDeviceValue1 = device.deviceValue1;
        info->byDeviceValue2 = device.deviceValue2;
        info->byIPChanNum = static_cast<unsigned char>(device.ipChannelCount & 0xFF);
        info->byHighIPChanNum = static_cast<unsigned char>((device.ipChannelCount >> 8) & 0xFF);
        const int loginID = state.nextLoginID++;
        state.logins[loginID] = index;
        return loginID;
    }
    Refuse(state, DaxoSim::kErrorConnect);
    return -1;
}

bool DAXO_Logout_V30(int loginID)
{
    Journal::Record("DAXO_Logout_V30", loginID);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::Logout))
    {
        return false;
    }
    if (state.logins.erase(loginID) == 0)
    {
        return Refuse(state, DaxoSim::kErrorNotLoggedIn);
    }
    return true;
}

bool DAXO_GetDVRIPByResolveSvr_EX(const char* serverAddress, unsigned short serverPort, const unsigned char* name,
                                  unsigned short nameLength, const unsigned char* serial, unsigned short serialLength,
                                  char* deviceAddress, unsigned int* devicePort)
{
    const std::string serverText = serverAddress != nullptr ? serverAddress : "";
    const std::string nameText = Text(name, nameLength);
    const std::string serialText = Text(serial, serialLength);
    Journal::Record("DAXO_GetDVRIPByResolveSvr_EX", serverText, serverPort, nameText, serialText);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetDVRIPByResolveSvr))
    {
        return false;
    }
    if (deviceAddress == nullptr || devicePort == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    for (const DaxoSim::ResolveEntry& entry : state.resolveEntries)
    {
        const bool byName = !nameText.empty() && entry.name == nameText;
        const bool bySerial = !serialText.empty() && entry.serial == serialText;
        if (entry.serverAddress != serverText || entry.serverPort != serverPort || !(byName || bySerial))
        {
            continue;
        }
        const std::size_t length = std::min<std::size_t>(entry.deviceAddress.size(), DAXO_ADDRESS_LEN - 1);
        std::memcpy(deviceAddress, entry.deviceAddress.data(), length);
        deviceAddress[length] = '\0';
        *devicePort = entry.devicePort;
        return true;
    }
    return Refuse(state, DaxoSim::kErrorResolve);
}

bool DAXO_GetDVRConfig(int loginID, unsigned int command, int channel, void* outBuffer, unsigned int size,
                       unsigned int* returned)
{
    Journal::Record("DAXO_GetDVRConfig", loginID, command, channel, size);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetDVRConfig))
    {
        return false;
    }
    const auto configFailure = state.configFailures.find(command);
    if (configFailure != state.configFailures.end())
    {
        return Refuse(state, configFailure->second);
    }
    if (command == DAXO_GET_USERCFG_V30)
    {
        return UserConfig(state, loginID, channel, outBuffer, size, returned);
    }
    if (command == DAXO_GET_ALARM_PIC_SWITCH)
    {
        return AlarmPictureSwitch(state, loginID, channel, outBuffer, size, returned);
    }
    if (command != DAXO_GET_IPPARACFG_V40 || outBuffer == nullptr || channel < 0)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (size < sizeof(tagDAXO_IPPARACFG_V40))
    {
        return Refuse(state, DaxoSim::kErrorBufferSmall);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    auto* config = static_cast<tagDAXO_IPPARACFG_V40*>(outBuffer);
    std::memset(config, 0, sizeof(*config));
    if (!device->ipParaConfig.empty())
    {
        if (channel == 0)
        {
            std::memcpy(config, device->ipParaConfig.data(), std::min(device->ipParaConfig.size(), sizeof(*config)));
        }
        if (returned != nullptr)
        {
            *returned = sizeof(*config);
        }
        return true;
    }
    config->dwSize = sizeof(*config);
    config->dwStartDChan = device->startChannel;
    for (std::size_t entry = 0; entry < 64; ++entry)
    {
        const std::size_t index = static_cast<std::size_t>(channel) * 64 + entry;
        if (index < device->ipChannels.size())
        {
            config->struStreamMode[entry].uGetStream.struChanInfo.byEnable = device->ipChannels[index].enable;
            config->struStreamMode[entry].uGetStream.struChanInfo.byDeviceID = device->ipChannels[index].deviceID;
            config->struStreamMode[entry].uGetStream.struChanInfo.byDeviceIDHigh =
                device->ipChannels[index].deviceIDHigh;
        }
    }
    if (returned != nullptr)
    {
        *returned = sizeof(*config);
    }
    return true;
}

bool DAXO_CaptureJPEGPicture_NEW(int loginID, int channel, tagDAXO_JPEGPARA* param, char* buffer, unsigned int size,
                                 unsigned int* returned)
{
    Journal::Record("DAXO_CaptureJPEGPicture_NEW", loginID, channel, param != nullptr ? param->wPicSize : 0,
                    param != nullptr ? param->wPicQuality : 0, size);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::CaptureJPEGPicture))
    {
        return false;
    }
    if (param == nullptr || buffer == nullptr || returned == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const auto own = device->capturePictures.find(channel);
    const std::vector<unsigned char> picture =
        own != device->capturePictures.end() ? own->second : DaxoSim::DefaultCapturePicture();
    if (picture.size() > size)
    {
        return Refuse(state, DaxoSim::kErrorCaptureBuffer);
    }
    std::memcpy(buffer, picture.data(), picture.size());
    *returned = static_cast<unsigned int>(picture.size());
    return true;
}

bool DAXO_GetDVRWorkState_V30(int loginID, tagDAXO_WORKSTATE_V30* workState)
{
    Journal::Record("DAXO_GetDVRWorkState_V30", loginID);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::GetDVRWorkState))
    {
        return false;
    }
    if (workState == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    *workState = device->workState;
    return true;
}

int DAXO_SetupAlarmChan_V41(int loginID, tagDAXO_SETUPALARM_PARAM_V41* setup)
{
    Journal::Record("DAXO_SetupAlarmChan_V41", loginID);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::SetupAlarmChan))
    {
        return -1;
    }
    if (setup == nullptr)
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return -1;
    }
    if (LoggedIn(state, loginID) == nullptr)
    {
        return -1;
    }
    state.lastAlarmSetup = *setup;
    return state.nextAlarmHandle++;
}

bool DAXO_ClientAudioStart_V30(DAXO_VoiceDataCallBack callBack, void* user)
{
    Journal::Record("DAXO_ClientAudioStart_V30", callBack != nullptr ? 1 : 0, user != nullptr ? 1 : 0);
    std::lock_guard<std::mutex> lock(Mutex());
    return Admit(TheState(), DaxoSim::Call::ClientAudioStart);
}

bool DAXO_ClientAudioStop()
{
    Journal::Record("DAXO_ClientAudioStop");
    std::lock_guard<std::mutex> lock(Mutex());
    return Admit(TheState(), DaxoSim::Call::ClientAudioStop);
}

int DAXO_AddDVR_V30(int loginID, unsigned int voiceChannel)
{
    Journal::Record("DAXO_AddDVR_V30", loginID, voiceChannel);
    std::lock_guard<std::mutex> lock(Mutex());
    State& state = TheState();
    if (!Admit(state, DaxoSim::Call::AddDVR))
    {
        return -1;
    }
    return state.nextBroadcastHandle++;
}

bool DAXO_DelDVR_V30(int handle)
{
    Journal::Record("DAXO_DelDVR_V30", handle);
    std::lock_guard<std::mutex> lock(Mutex());
    return Admit(TheState(), DaxoSim::Call::DelDVR);
}

unsigned int DAXO_GetLastError()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastError;
}

namespace DaxoSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState() = State{};
}

void Fail(Call call, unsigned int error)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failures[call] = error;
}

void FailConfig(unsigned int command, unsigned int error)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().configFailures[command] = error;
}

std::vector<unsigned char> DefaultCapturePicture()
{
    return {0xFF, 0xD8, 0xFF, 0xE0, 'c', 'a', 'p', 't', 'u', 'r', 'e', 0xFF, 0xD9};
}

void Succeed(Call call)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().failures.erase(call);
}

bool IsInitialised()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().initialised;
}

void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().localConfig = config;
}

tagDAXO_SDKLOCAL_CFG LocalConfig()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().localConfig;
}

std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastSetLocalConfig;
}

std::optional<LogSetting> LogToFile()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().logToFile;
}

std::optional<unsigned int> ConnectWaitMs()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().connectWaitMs;
}

std::optional<unsigned int> ConnectTryTimes()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().connectTryTimes;
}

std::optional<unsigned int> NetworkEnvironment()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().networkEnvironment;
}

void AddDevice(const Device& device)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().devices.push_back(device);
}

void SetUserConfig(const std::string& address, unsigned short port, const std::vector<unsigned char>& block)
{
    std::lock_guard<std::mutex> lock(Mutex());
    for (Device& device : TheState().devices)
    {
        if (device.address == address && device.port == port)
        {
            device.userConfig = block;
        }
    }
}

void AddResolveEntry(const ResolveEntry& entry)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().resolveEntries.push_back(entry);
}

std::vector<int> OpenLogins()
{
    std::lock_guard<std::mutex> lock(Mutex());
    std::vector<int> open;
    for (const auto& login : TheState().logins)
    {
        open.push_back(login.first);
    }
    return open;
}

void AddPicture(const std::string& url, const std::vector<unsigned char>& picture)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().pictures[url] = picture;
}

std::optional<Upload> GetUpload(int handle)
{
    std::lock_guard<std::mutex> lock(Mutex());
    const auto& uploads = TheState().uploads;
    const auto found = uploads.find(handle);
    return found != uploads.end() ? std::optional<Upload>(found->second) : std::nullopt;
}

void SetUploadState(int handle, int uploadState)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().uploads[handle].state = uploadState;
}

void SetUploadUrl(int handle, const std::string& url)
{
    std::lock_guard<std::mutex> lock(Mutex());
    TheState().uploads[handle].url = url;
}

std::optional<tagDAXO_SETUPALARM_PARAM_V41> LastAlarmSetup()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return TheState().lastAlarmSetup;
}

std::vector<unsigned char> LocalCfgBytes(int type)
{
    std::lock_guard<std::mutex> lock(Mutex());
    const auto& localCfg = TheState().localCfg;
    const auto found = localCfg.find(type);
    return found != localCfg.end() ? found->second : std::vector<unsigned char>{};
}
} // namespace DaxoSim
