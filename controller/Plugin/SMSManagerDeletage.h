#pragma once

#include <PluginAPI/Plugin/ISMSManager.h>

namespace tessel
{
// Forwards to the stream media server manager singleton; no state.
class CSMSManagerDeletage : public ISMSManager
{
public:
    bool GetSMSStructByID(StreamMediaServerStruct& server, unsigned int serverID) const override;
    bool GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const override;
    IStreamMediaServer* CreateSMSCopy(unsigned int serverID) const override;
    bool CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const override;
    bool DestroySMSCopy(const IStreamMediaServer* server) const override;
    bool RegisterObserver(ISMSManagerObserver* observer) override;
    bool AsyncUnregisterObserver(ISMSManagerObserver* observer) override;
    bool SyncUnregisterObserver(ISMSManagerObserver* observer) override;
};
} // namespace tessel
