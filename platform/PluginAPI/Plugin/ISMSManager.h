#pragma once

#include <PluginAPI/Entity/StreamMediaServerStruct.h>

#include <vector>

namespace tessel
{
class ISMSManagerObserver;
class IStreamMediaServer;

// The stream media servers as plug-ins and libraries see them, read-only. Plug-ins built apart rely on
// this slot order. Every copy handed out is the caller's, given back to DestroySMSCopy.
class ISMSManager
{
public:
    virtual ~ISMSManager() = default;
    virtual bool GetSMSStructByID(StreamMediaServerStruct& server, unsigned int serverID) const = 0;
    virtual bool GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const = 0;
    virtual IStreamMediaServer* CreateSMSCopy(unsigned int serverID) const = 0;
    virtual bool CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const = 0;
    virtual bool DestroySMSCopy(const IStreamMediaServer* server) const = 0;
    virtual bool RegisterObserver(ISMSManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(ISMSManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(ISMSManagerObserver* observer) = 0;
};
} // namespace tessel
