#pragma once
// Control of the simulated discovery library, for tests only; system code never includes this header.

#include <Pelor/Pelor.h>

#include <optional>
#include <string>

namespace PelorSim
{
// Results 1 (success) again, nothing kept.
void Reset();
// What the next calls answer.
void SetResetDefaultPasswdResult(int result);
void SetModifyDeviceNetParamResult(int result);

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
// The last call of each kind since Reset, as received.
std::optional<ResetCall> LastReset();
std::optional<ModifyCall> LastModify();
} // namespace PelorSim
