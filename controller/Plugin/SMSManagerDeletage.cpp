#include "controller/Plugin/SMSManagerDeletage.h"

#include "controller/Plugin/StreamMediaServerDelegate.h"

#include "logical/Entity/SMSManager.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
CSMSManager* Manager()
{
    return Tamber::CSingleton<CSMSManager>::Instance();
}
} // namespace

bool CSMSManagerDeletage::GetSMSStructByID(StreamMediaServerStruct& server, unsigned int serverID) const
{
    const CSMSManager::SMSRef found = Manager()->FindStreamMediaServerByID(serverID);
    if (!found)
    {
        return false;
    }
    server = found->ToStruct();
    return true;
}

bool CSMSManagerDeletage::GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const
{
    std::vector<CSMSManager::SMSRef> found;
    if (!Manager()->GetAllStreamMediaServers(found))
    {
        return false;
    }
    servers.clear();
    servers.reserve(found.size());
    for (const CSMSManager::SMSRef& server : found)
    {
        servers.push_back(server->ToStruct());
    }
    return true;
}

IStreamMediaServer* CSMSManagerDeletage::CreateSMSCopy(unsigned int serverID) const
{
    const CSMSManager::SMSRef found = Manager()->FindStreamMediaServerByID(serverID);
    return found ? new CStreamMediaServerDelegate(found) : nullptr;
}

bool CSMSManagerDeletage::CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const
{
    std::vector<CSMSManager::SMSRef> found;
    if (!Manager()->GetAllStreamMediaServers(found))
    {
        return false;
    }
    // The pointers already in the vector stay the caller's.
    servers.clear();
    servers.reserve(found.size());
    for (const CSMSManager::SMSRef& server : found)
    {
        servers.push_back(new CStreamMediaServerDelegate(server));
    }
    return true;
}

bool CSMSManagerDeletage::DestroySMSCopy(const IStreamMediaServer* server) const
{
    delete server;
    return true;
}

bool CSMSManagerDeletage::RegisterObserver(ISMSManagerObserver* observer)
{
    return Manager()->RegisterObserver(observer);
}

bool CSMSManagerDeletage::AsyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return Manager()->AsyncUnregisterObserver(observer);
}

bool CSMSManagerDeletage::SyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return Manager()->SyncUnregisterObserver(observer);
}
} // namespace tessel
