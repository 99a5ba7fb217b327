#pragma once
// Device-access layer: the multiple-authentication parameters of an access-control host's door.

#include <Tamber/Singleton.h>

#include <string>

namespace gnt
{
// Door number in, remote-verification time-out in seconds out; the second field is always passed as 0.
struct MultiAuthConfigParameters
{
    int doorNo;
    int reserved;
    int timeout;
};

class CMultiAuthParamsConfig
{
public:
    // Blocks for the host's answer. True when the host answered; the record's time-out then holds the door's, and
    // stays as it was when the host keeps none. False sets the calling thread's last error.
    bool GetConfigParams(const std::string& deviceGuid, MultiAuthConfigParameters& params);

private:
    friend class Tamber::CSingleton<CMultiAuthParamsConfig>;
    CMultiAuthParamsConfig() = default;
};
} // namespace gnt
