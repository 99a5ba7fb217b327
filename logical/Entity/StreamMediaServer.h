#pragma once

#include "logical/Entity/Entity.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/StreamMediaServerObserver.h"
#include <PluginAPI/Entity/StreamDefine.h>
#include <PluginAPI/Entity/StreamMediaServerStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <zux/zux.h>

#include <atomic>
#include <mutex>
#include <string>

namespace tessel
{
// A relay that cameras can stream through, kept in its row of table SMS (the ID is the row ID). Changes of
// name, address, port and protocol type are written to the row; the authentication flag lives only in
// memory. Every change reaches the observers on the notification thread.
class CStreamMediaServer : public CEntity, private Tamber::CNonThreadSafe
{
public:
    CStreamMediaServer(unsigned int id, const std::string& name, const std::string& address, unsigned short port,
                       Stream::ProtocolType protocolType);

    std::string GetName() const;
    std::string GetAddress() const;
    unsigned short GetPort() const;
    Stream::ProtocolType GetProtocolType() const;
    bool EnabledAuthentication() const { return m_bAuthEnabled.load(std::memory_order_acquire); }
    StreamMediaServerStruct ToStruct() const;

    // False with 3 for an empty address or port 0, with 108 when another server has the new address and
    // port, with 2 once the server has been deleted. Changing nothing writes nothing and tells nobody.
    bool ModifyBasicInfo(const std::string& name, const std::string& address, unsigned short port);
    void ModifyProtocolType(Stream::ProtocolType type);
    // Set by the stream-server probe and the management page; never stored.
    void SetAuthEnabled(bool enabled);

    bool RegisterObserver(IStreamMediaServerObserver* observer);
    bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer);
    bool SyncUnregisterObserver(IStreamMediaServerObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IStreamMediaServerObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const IStreamMediaServerObserver::Param& param);

protected:
    ~CStreamMediaServer() override;

private:
    void Post(int kind);

    std::string m_strName;
    std::string m_strAddress;
    unsigned short m_usPort;
    Stream::ProtocolType m_eProtocolType;
    std::atomic<bool> m_bAuthEnabled{false};
    // Serialises the changes; held while the manager is asked about other servers.
    mutable ZUX_Mutex m_mutex = nullptr;
    // Guards the four stored values for readers on other threads (the probe, the manager's searches).
    // Taken only for a copy or an assignment, never while taking another lock.
    mutable std::mutex m_valueMutex;
    Tamber::CScopedRunnableMethodFactory<CStreamMediaServer> m_factory{this};
    CObserverableWrap<IStreamMediaServerObserver> m_observers;
};
} // namespace tessel
