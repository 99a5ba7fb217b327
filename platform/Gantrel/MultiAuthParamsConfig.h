#pragma once
// Device-access layer: the multiple-authentication parameters of an access-control host's door.

#include <Gantrel/AbstractZeboConfigParams.h>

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

// Blocks for the host's answer. True when the host answered; the record's time-out then holds the door's, and
// stays as it was when the host keeps none. False sets the calling thread's last error.
class CMultiAuthParamsConfig : public AbstractZeboConfigParams<MultiAuthConfigParameters>,
                               public Tamber::CSingleton<CMultiAuthParamsConfig>
{
    friend class Tamber::CSingleton<CMultiAuthParamsConfig>;

protected:
    void CreateRequestXML() override { m_strRequestXML = details::ConfigRequest("4030", "doorNo", m_stParams.doorNo); }

    void FillConfigParams(MultiAuthConfigParameters& params) override
    {
        // A host that keeps no time-out for the door leaves the caller's.
        if (m_mapParsedValues.count("remoteVerifyTimeout") != 0)
        {
            params.timeout = ParsedInt("remoteVerifyTimeout");
        }
    }

    // The door's time-out is only read: no set document is built, so the host refuses a set.
    void PrepareParams(const MultiAuthConfigParameters&) override
    {
        m_strSetHeadXML.clear();
        m_mapSetValues.clear();
    }

private:
    CMultiAuthParamsConfig() { m_stParams = {0, 0, 10}; }
};
} // namespace gnt
