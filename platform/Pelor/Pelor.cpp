#include <Pelor/Pelor.h>
#include <Pelor/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace
{
struct Lock
{
    int attemptsLeft = PelorSim::kAttempts;
    bool locked = false;
};

struct PelorState
{
    int iResetResult = 1;
    int iModifyResult = 1;
    bool bRefuseStart = false;
    std::vector<PelorSim::Device> devices;
    std::map<std::string, Lock> locks; // by MAC
    PelorSim::MovedHook movedHook;
    std::optional<PelorSim::ResetCall> lastReset;
    std::optional<PelorSim::ModifyCall> lastModify;
};

using State = Journal::CSimState<PelorState>;

thread_local unsigned int t_lastError = 0;

// The running discovery: its callback and the notices its thread still has to hand on.
class Discovery
{
public:
    static Discovery& Instance()
    {
        static Discovery discovery;
        return discovery;
    }

    bool Start(PELOR_DEVICE_FIND_CALLBACK callback, void* user)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_running)
        {
            return false;
        }
        m_callback = callback;
        m_user = user;
        m_running = true;
        m_stop = false;
        m_queue.clear();
        m_thread = std::thread([this] { Run(); });
        return true;
    }

    void Stop()
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_running)
            {
                return;
            }
            m_stop = true;
            thread = std::move(m_thread);
        }
        m_wake.notify_all();
        // Joined outside the lock: the callback in progress ends first, and nothing is handed on afterwards.
        if (thread.joinable())
        {
            thread.join();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_queue.clear();
        m_idle.notify_all();
    }

    void Queue(const std::vector<tagPELOR_DEVICE_INFO>& notices)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_running || m_stop)
            {
                return;
            }
            m_queue.insert(m_queue.end(), notices.begin(), notices.end());
        }
        m_wake.notify_all();
    }

    bool IsRunning()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_running;
    }

    int Delivered()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_delivered;
    }

    void ResetCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delivered = 0;
    }

    bool WaitIdle(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(ms),
                               [this] { return !m_running || (m_queue.empty() && !m_busy); });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
            {
                return;
            }
            const tagPELOR_DEVICE_INFO notice = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            const PELOR_DEVICE_FIND_CALLBACK callback = m_callback;
            void* user = m_user;
            lock.unlock();
            if (callback != nullptr)
            {
                callback(&notice, user);
            }
            lock.lock();
            m_busy = false;
            ++m_delivered;
            if (m_queue.empty())
            {
                m_idle.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<tagPELOR_DEVICE_INFO> m_queue;
    std::thread m_thread;
    PELOR_DEVICE_FIND_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    bool m_running = false;
    bool m_stop = false;
    bool m_busy = false;
    int m_delivered = 0;
};

std::string Text(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

template <std::size_t N> void Put(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <std::size_t N> std::string Field(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The record's MAC text, bounded by the record's end.
std::string MacOf(const void* deviceInfo)
{
    if (deviceInfo == nullptr)
    {
        return std::string();
    }
    const char* mac = static_cast<const char*>(deviceInfo) + PELOR_DEVICE_INFO_MAC_OFFSET;
    const std::size_t room = PELOR_DEVICE_INFO_SIZE - PELOR_DEVICE_INFO_MAC_OFFSET;
    return std::string(mac, strnlen(mac, room));
}

std::vector<tagPELOR_DEVICE_INFO> Notices(const std::vector<PelorSim::Device>& devices, int result)
{
    std::vector<tagPELOR_DEVICE_INFO> notices;
    for (const PelorSim::Device& device : devices)
    {
        notices.push_back(PelorSim::NoticeOf(device, result));
    }
    return notices;
}

// The request moves the device: the texts it carries and the port; what it leaves empty stays.
void Apply(const tagPELOR_NET_PARAM& request, PelorSim::Device& device)
{
    const std::string ipv4 = Field(request.szIPv4Address);
    if (!ipv4.empty())
    {
        device.ipv4 = ipv4;
        device.mask = Field(request.szIPv4SubnetMask);
        device.gateway = Field(request.szIPv4Gateway);
    }
    const std::string ipv6 = Field(request.szIPv6Address);
    if (!ipv6.empty())
    {
        device.ipv6 = ipv6;
        device.ipv6Gateway = Field(request.szIPv6Gateway);
        device.ipv6PrefixLength = request.byIPv6MaskLen;
    }
    if (request.wPort != 0)
    {
        device.port = request.wPort;
    }
}
} // namespace

int PELOR_ResetDefaultPasswd(const void* deviceInfo, const char* securityCode)
{
    const std::string mac = MacOf(deviceInfo);
    const int result = State::With(
        [&](PelorState& state)
        {
            state.lastReset = PelorSim::ResetCall{mac, Text(securityCode)};
            return deviceInfo != nullptr ? state.iResetResult : 0;
        });
    Journal::Record("PELOR_ResetDefaultPasswd", mac, result);
    return result;
}

int PELOR_ModifyDeviceNetParam(const char* mac, const char* password, const tagPELOR_NET_PARAM* request)
{
    const int result = State::With(
        [&](PelorState& state)
        {
            if (request == nullptr)
            {
                return 0;
            }
            PelorSim::ModifyCall call{Text(mac), Text(password), {}};
            std::memcpy(&call.stRequest, request, sizeof(call.stRequest));
            state.lastModify = call;
            return state.iModifyResult;
        });
    Journal::Record("PELOR_ModifyDeviceNetParam", Text(mac), result);
    return result;
}

int PELOR_ModifyDeviceNetParam_V40(const char* mac, const char* password, const tagPELOR_NET_PARAM* request,
                                   unsigned char* answer, unsigned int size)
{
    if (answer != nullptr)
    {
        std::memset(answer, 0, size);
    }
    std::optional<PelorSim::Device> before;
    std::optional<PelorSim::Device> after;
    PelorSim::MovedHook hook;
    unsigned int error = 0;
    const int result = State::With(
        [&](PelorState& state)
        {
            if (request == nullptr)
            {
                error = PELOR_ERROR_NO_DEVICE;
                return 0;
            }
            PelorSim::ModifyCall call{Text(mac), Text(password), {}};
            std::memcpy(&call.stRequest, request, sizeof(call.stRequest));
            state.lastModify = call;
            if (state.iModifyResult != 1)
            {
                error = PELOR_ERROR_NO_DEVICE;
                return 0;
            }
            const auto device = std::find_if(state.devices.begin(), state.devices.end(),
                                             [&](const PelorSim::Device& d) { return d.mac == Text(mac); });
            if (device == state.devices.end())
            {
                error = PELOR_ERROR_NO_DEVICE;
                return 0;
            }
            Lock& lock = state.locks[device->mac];
            if (lock.locked)
            {
                error = PELOR_ERROR_DEVICE_LOCKED;
                if (answer != nullptr && size >= 2)
                {
                    answer[1] = PelorSim::kLockMinutes;
                }
                return 0;
            }
            if (Text(password) != device->password)
            {
                if (lock.attemptsLeft <= 0)
                {
                    lock.locked = true;
                    error = PELOR_ERROR_DEVICE_LOCKED;
                    if (answer != nullptr && size >= 2)
                    {
                        answer[1] = PelorSim::kLockMinutes;
                    }
                    return 0;
                }
                error = PELOR_ERROR_PASSWORD;
                if (answer != nullptr && size >= 1)
                {
                    answer[0] = static_cast<unsigned char>(lock.attemptsLeft);
                }
                --lock.attemptsLeft;
                return 0;
            }
            lock.attemptsLeft = PelorSim::kAttempts;
            before = *device;
            Apply(*request, *device);
            after = *device;
            hook = state.movedHook;
            return 1;
        });
    t_lastError = error;
    Journal::Record("PELOR_ModifyDeviceNetParam_V40", Text(mac), result);
    if (result == 1 && before && after)
    {
        if (hook)
        {
            hook(*before, *after);
        }
        Discovery::Instance().Queue({PelorSim::NoticeOf(*after, 2)});
    }
    return result;
}

unsigned int PELOR_GetLastError()
{
    return t_lastError;
}

int PELOR_Start_V30(PELOR_DEVICE_FIND_CALLBACK callback, int /*flag*/, void* user)
{
    const bool refuse = State::Get(&PelorState::bRefuseStart);
    const int result = !refuse && callback != nullptr && Discovery::Instance().Start(callback, user) ? 1 : 0;
    Journal::Record("PELOR_Start_V30", result);
    if (result == 1)
    {
        Discovery::Instance().Queue(Notices(State::Get(&PelorState::devices), 1));
    }
    return result;
}

int PELOR_SendInquiry()
{
    Journal::Record("PELOR_SendInquiry");
    if (!Discovery::Instance().IsRunning())
    {
        return 0;
    }
    Discovery::Instance().Queue(Notices(State::Get(&PelorState::devices), 4));
    return 1;
}

int PELOR_Stop()
{
    Journal::Record("PELOR_Stop");
    Discovery::Instance().Stop();
    return 1;
}

namespace PelorSim
{
void Reset()
{
    Discovery::Instance().Stop();
    Discovery::Instance().ResetCount();
    State::Reset();
}

void SetResetDefaultPasswdResult(int result)
{
    State::Set(&PelorState::iResetResult, result);
}

void SetModifyDeviceNetParamResult(int result)
{
    State::Set(&PelorState::iModifyResult, result);
}

void RefuseStart(bool refuse)
{
    State::Set(&PelorState::bRefuseStart, refuse);
}

void SetDevices(const std::vector<Device>& devices)
{
    State::Set(&PelorState::devices, devices);
}

std::vector<Device> Devices()
{
    return State::Get(&PelorState::devices);
}

std::optional<Device> FindDevice(const std::string& serialNumber)
{
    return State::With(
        [&](PelorState& state) -> std::optional<Device>
        {
            for (const Device& device : state.devices)
            {
                if (device.serialNumber == serialNumber)
                {
                    return device;
                }
            }
            return std::nullopt;
        });
}

void AddDevice(const Device& device)
{
    State::With([&](PelorState& state) { state.devices.push_back(device); });
    Discovery::Instance().Queue({NoticeOf(device, 1)});
}

bool UpdateDevice(const Device& device)
{
    const bool found = State::With(
        [&](PelorState& state)
        {
            for (Device& known : state.devices)
            {
                if (known.serialNumber == device.serialNumber)
                {
                    known = device;
                    return true;
                }
            }
            return false;
        });
    if (found)
    {
        Discovery::Instance().Queue({NoticeOf(device, 2)});
    }
    return found;
}

bool RemoveDevice(const std::string& serialNumber)
{
    std::optional<Device> removed;
    State::With(
        [&](PelorState& state)
        {
            const auto device = std::find_if(state.devices.begin(), state.devices.end(),
                                             [&](const Device& d) { return d.serialNumber == serialNumber; });
            if (device != state.devices.end())
            {
                removed = *device;
                state.devices.erase(device);
            }
        });
    if (removed)
    {
        Discovery::Instance().Queue({NoticeOf(*removed, 3)});
    }
    return removed.has_value();
}

void Announce(const tagPELOR_DEVICE_INFO& notice)
{
    Discovery::Instance().Queue({notice});
}

tagPELOR_DEVICE_INFO NoticeOf(const Device& device, int result)
{
    tagPELOR_DEVICE_INFO notice;
    std::memset(&notice, 0, sizeof(notice));
    Put(notice.szSerialNumber, device.serialNumber);
    Put(notice.szMAC, device.mac);
    Put(notice.szIPv4Address, device.ipv4);
    Put(notice.szIPv4SubnetMask, device.mask);
    notice.dwDeviceType = device.deviceType;
    notice.dwPort = device.port;
    notice.dwNumberOfChannel = device.channels;
    notice.dwNumberOfHardDisk = device.furtherCount;
    Put(notice.szSoftwareVersion, device.softwareVersion);
    Put(notice.szDSPVersion, device.dspVersion);
    Put(notice.szBootTime, device.bootTime);
    notice.iResult = result;
    Put(notice.szDevDesc, device.description);
    Put(notice.szIPv4Gateway, device.gateway);
    Put(notice.szIPv6Address, device.ipv6);
    Put(notice.szIPv6Gateway, device.ipv6Gateway);
    notice.byIPv6MaskLen = device.ipv6PrefixLength;
    notice.bySupport = device.ipVersions;
    return notice;
}

void SetMovedHook(MovedHook hook)
{
    State::Set(&PelorState::movedHook, std::move(hook));
}

bool IsRunning()
{
    return Discovery::Instance().IsRunning();
}

int Delivered()
{
    return Discovery::Instance().Delivered();
}

bool WaitDelivered(int ms)
{
    return Discovery::Instance().WaitIdle(ms);
}

std::optional<ResetCall> LastReset()
{
    return State::Get(&PelorState::lastReset);
}

std::optional<ModifyCall> LastModify()
{
    return State::Get(&PelorState::lastModify);
}
} // namespace PelorSim
