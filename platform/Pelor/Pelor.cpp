#include <Pelor/Pelor.h>
#include <Pelor/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <cstring>

namespace
{
struct PelorState
{
    int iResetResult = 1;
    int iModifyResult = 1;
    std::optional<PelorSim::ResetCall> lastReset;
    std::optional<PelorSim::ModifyCall> lastModify;
};

using State = Journal::CSimState<PelorState>;

std::string Text(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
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

namespace PelorSim
{
void Reset()
{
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

std::optional<ResetCall> LastReset()
{
    return State::Get(&PelorState::lastReset);
}

std::optional<ModifyCall> LastModify()
{
    return State::Get(&PelorState::lastModify);
}
} // namespace PelorSim
