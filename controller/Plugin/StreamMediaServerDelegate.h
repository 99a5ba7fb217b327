#pragma once

#include "controller/Plugin/IStreamMediaServer.h"

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CStreamMediaServer;

// Holds one reference on its server, so the server outlives its deletion for as long as this copy lives
// and keeps answering from the invalidated object.
class CStreamMediaServerDelegate : public IStreamMediaServer
{
public:
    explicit CStreamMediaServerDelegate(const Tamber::CScopedRefptr<CStreamMediaServer>& server);
    ~CStreamMediaServerDelegate() override;

    unsigned int GetID() const override;
    std::string GetName() const override;
    std::string GetLoginAddress() const override;
    std::uint16_t uLoginPort() const override;
    Stream::ProtocolType GetProtocolType() const override;
    StreamMediaServerStruct ToStruct() const override;
    bool RegisterObserver(IStreamMediaServerObserver* observer) override;
    bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer) override;
    bool SyncUnregisterObserver(IStreamMediaServerObserver* observer) override;

    // A stream media server belongs to no plug-in.
    std::string GetPluginID() const;

private:
    Tamber::CScopedRefptr<CStreamMediaServer> m_pServer;
};
} // namespace tessel
