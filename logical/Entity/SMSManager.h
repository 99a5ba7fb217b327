#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/StreamMediaServer.h"
#include <PluginAPI/Entity/SMSManagerObserver.h>

#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

namespace tessel
{
// The client's stream media servers, in ascending ID order, kept in table SMS. One per process
// (Tamber::CSingleton<CSMSManager>::Instance). Creations and deletions work before InitManager too; the
// manager never touches the cameras that name a server. Lock order: a server's mutex, then this manager's
// lock; the manager never takes a server's mutex. Notifications go to the notification thread.
class CSMSManager
{
public:
    using SMSRef = Tamber::CScopedRefptr<CStreamMediaServer>;

    // Loads the saved servers once; no notification.
    void InitManager();
    // Lets go of every server; rows and observers untouched.
    void UninitManager();
    bool IsInitedManager() const { return m_bInit.load(std::memory_order_acquire); }

    // Null with 118 at the limit, 3 for an empty name or address or port 0, 108 when another server has
    // the address and port, 1 when the table cannot give a new ID.
    SMSRef CreateStreamMediaServer(const std::string& name, const std::string& address, unsigned short port);
    // False, leaving the last error alone, for an unknown ID.
    bool DeleteStreamMediaServer(unsigned int id);
    SMSRef FindStreamMediaServerByID(unsigned int id) const;
    bool GetAllStreamMediaServers(std::vector<SMSRef>& servers) const;
    std::uint64_t GetStreamMediaServerCount() const;
    // Whether a server other than excludedID has this address and port; the name is not compared.
    bool FindSameLoginParam(const std::string& name, const std::string& address, unsigned short port,
                            unsigned int excludedID) const;
    // False when a server has the name, or the address and port. Sets no error.
    bool IsValid(const std::string& name, const std::string& address, unsigned short port) const;

    bool RegisterObserver(ISMSManagerObserver* observer);
    bool AsyncUnregisterObserver(ISMSManagerObserver* observer);
    bool SyncUnregisterObserver(ISMSManagerObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const ISMSManagerObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const ISMSManagerObserver::Param& param);

private:
    friend class Tamber::CSingleton<CSMSManager>;

    CSMSManager();
    ~CSMSManager();
    CSMSManager(const CSMSManager&) = delete;
    CSMSManager& operator=(const CSMSManager&) = delete;

    // The caller holds the manager lock.
    bool FindSameLoginParamNTS(const std::string& address, unsigned short port, unsigned int excludedID) const;
    void Post(int kind, unsigned int id);

    std::map<unsigned int, SMSRef> m_mapServers;
    mutable std::shared_mutex m_lock;
    Tamber::CScopedRunnableMethodFactory<CSMSManager> m_factory{this};
    CObserverableWrap<ISMSManagerObserver> m_observers;
    std::atomic<bool> m_bInit{false};
};
} // namespace tessel
