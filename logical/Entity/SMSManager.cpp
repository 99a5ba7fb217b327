#include "logical/Entity/SMSManager.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/DestroyEntityTask.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>

#include <mutex>

namespace tessel
{
namespace
{
using SharedLock = std::shared_lock<std::shared_mutex>;
using ExclusiveLock = std::unique_lock<std::shared_mutex>;

constexpr unsigned int kNoID = 0xFFFFFFFF;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is taken.
constexpr int kErrorNoNewID = 1;
constexpr int kErrorBadArgument = 3;
constexpr int kErrorSameLoginParam = 108;
constexpr int kErrorSMSLimit = 118;

CSMSManager::SMSRef Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return nullptr;
}
} // namespace

CSMSManager::CSMSManager() = default;

CSMSManager::~CSMSManager()
{
    // No notification may run while the members go.
    m_factory.RevokeAll();
}

void CSMSManager::InitManager()
{
    ExclusiveLock lock(m_lock);
    if (m_bInit.load(std::memory_order_acquire))
    {
        return;
    }
    std::vector<StreamMediaServerInfo> rows;
    StreamMediaServerSession::Query(rows);
    for (const StreamMediaServerInfo& row : rows)
    {
        // A server created before loading is already in the map under its ID: it stays.
        m_mapServers.emplace(
            row.uiID, SMSRef(new CStreamMediaServer(row.uiID, FixedTextToStdString(row.szName),
                                                    FixedTextToStdString(row.szAddress), row.usPort, row.eProtocol)));
    }
    m_bInit.store(true, std::memory_order_release);
}

void CSMSManager::UninitManager()
{
    std::map<unsigned int, SMSRef> released;
    {
        ExclusiveLock lock(m_lock);
        if (!m_bInit.load(std::memory_order_acquire))
        {
            return;
        }
        released.swap(m_mapServers);
        m_bInit.store(false, std::memory_order_release);
    }
    // The servers go without the lock; callers that still hold one keep it readable.
    released.clear();
}

CSMSManager::SMSRef CSMSManager::CreateStreamMediaServer(const std::string& name, const std::string& address,
                                                         unsigned short port)
{
    // Checks, the largest ID, the row and the map entry are one step: two creations can neither both pass
    // the checks nor take the same ID.
    ExclusiveLock lock(m_lock);
    if (m_mapServers.size() >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxCountOfSMS())
    {
        return Refuse(kErrorSMSLimit);
    }
    if (name.empty() || port == 0 || address.empty())
    {
        return Refuse(kErrorBadArgument);
    }
    if (FindSameLoginParamNTS(address, port, kNoID))
    {
        return Refuse(kErrorSameLoginParam);
    }
    unsigned int maxId = 0;
    if (!StreamMediaServerSession::QueryMaxID(maxId) || maxId + 1 == kNoID || m_mapServers.count(maxId + 1) != 0)
    {
        return Refuse(kErrorNoNewID);
    }
    const unsigned int id = maxId + 1;
    StreamMediaServerInfo row;
    row.uiID = id;
    StdStringToFixedText(row.szName, name);
    StdStringToFixedText(row.szAddress, address);
    row.usPort = port;
    row.eProtocol = Stream::PROTOCOL_TCP;
    StreamMediaServerSession::Insert(row);

    SMSRef server(new CStreamMediaServer(id, name, address, port, Stream::PROTOCOL_TCP));
    m_mapServers.emplace(id, server);
    // Posted under the lock, so that a deletion of the new server is always told after its creation.
    Post(ISMSManagerObserver::SMS_CREATED, id);
    return server;
}

bool CSMSManager::DeleteStreamMediaServer(unsigned int id)
{
    {
        ExclusiveLock lock(m_lock);
        auto found = m_mapServers.find(id);
        if (found == m_mapServers.end())
        {
            return false;
        }
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(
            new CDestroyEntityTask(found->second.get()));
        m_mapServers.erase(found);
    }
    StreamMediaServerSession::Remove(id);
    Post(ISMSManagerObserver::SMS_DELETED, id);
    return true;
}

CSMSManager::SMSRef CSMSManager::FindStreamMediaServerByID(unsigned int id) const
{
    SharedLock lock(m_lock);
    auto found = m_mapServers.find(id);
    return found != m_mapServers.end() ? found->second : nullptr;
}

bool CSMSManager::GetAllStreamMediaServers(std::vector<SMSRef>& servers) const
{
    SharedLock lock(m_lock);
    servers.clear();
    servers.reserve(m_mapServers.size());
    for (const auto& entry : m_mapServers)
    {
        servers.push_back(entry.second);
    }
    return true;
}

std::uint64_t CSMSManager::GetStreamMediaServerCount() const
{
    SharedLock lock(m_lock);
    return m_mapServers.size();
}

bool CSMSManager::FindSameLoginParam(const std::string& /*name*/, const std::string& address, unsigned short port,
                                     unsigned int excludedID) const
{
    SharedLock lock(m_lock);
    return FindSameLoginParamNTS(address, port, excludedID);
}

bool CSMSManager::FindSameLoginParamNTS(const std::string& address, unsigned short port, unsigned int excludedID) const
{
    for (const auto& entry : m_mapServers)
    {
        if (entry.first != excludedID && entry.second->GetPort() == port && entry.second->GetAddress() == address)
        {
            return true;
        }
    }
    return false;
}

bool CSMSManager::IsValid(const std::string& name, const std::string& address, unsigned short port) const
{
    // Plug-ins may call it from their own threads, while the GUI thread changes the map.
    SharedLock lock(m_lock);
    for (const auto& entry : m_mapServers)
    {
        const StreamMediaServerStruct server = entry.second->ToStruct();
        if (server.strName == name || (server.strAddress == address && server.usPort == port))
        {
            return false;
        }
    }
    return true;
}

bool CSMSManager::RegisterObserver(ISMSManagerObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CSMSManager::AsyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CSMSManager::SyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CSMSManager::AddToNotifyQueue(const ISMSManagerObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CSMSManager::NotifyObserversEIT, param));
}

void CSMSManager::NotifyObserversEIT(const ISMSManagerObserver::Param& param)
{
    m_observers.NotifyObservers(&ISMSManagerObserver::UpdateSMSManagerState, param);
}

void CSMSManager::Post(int kind, unsigned int id)
{
    ISMSManagerObserver::Param param;
    param.iType = kind;
    param.uiSMSID = id;
    AddToNotifyQueue(param);
}
} // namespace tessel
