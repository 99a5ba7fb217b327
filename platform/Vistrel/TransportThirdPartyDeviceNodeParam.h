#pragma once
// What a Vistrel::CITransportThirdPartyDeviceMgrModel lists: one flag.

namespace Vistrel
{
struct TransportThirdPartyDeviceNodeParam
{
    // The manager's devices are listed; without it the model stays empty.
    bool bDevice = false;
};
} // namespace Vistrel
