#include "logical/Entity/StreamMediaServer.h"

#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/SMSManager.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <zux/MutexGuard.h>

namespace tessel
{
namespace
{
constexpr int kErrorDeleted = 2;
constexpr int kErrorBadArgument = 3;
constexpr int kErrorSameLoginParam = 108;

bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}
} // namespace

CStreamMediaServer::CStreamMediaServer(unsigned int id, const std::string& name, const std::string& address,
                                       unsigned short port, Stream::ProtocolType protocolType)
    : CEntity(id), m_strName(name), m_strAddress(address), m_usPort(port), m_eProtocolType(protocolType)
{
    ZUX_MutexCreate(&m_mutex);
}

CStreamMediaServer::~CStreamMediaServer()
{
    // No notification may run on a server that is going.
    m_factory.RevokeAll();
    ZUX_MutexDestroy(&m_mutex);
}

std::string CStreamMediaServer::GetName() const
{
    std::lock_guard<std::mutex> lock(m_valueMutex);
    return m_strName;
}

std::string CStreamMediaServer::GetAddress() const
{
    std::lock_guard<std::mutex> lock(m_valueMutex);
    return m_strAddress;
}

unsigned short CStreamMediaServer::GetPort() const
{
    std::lock_guard<std::mutex> lock(m_valueMutex);
    return m_usPort;
}

Stream::ProtocolType CStreamMediaServer::GetProtocolType() const
{
    std::lock_guard<std::mutex> lock(m_valueMutex);
    return m_eProtocolType;
}

StreamMediaServerStruct CStreamMediaServer::ToStruct() const
{
    StreamMediaServerStruct record;
    record.uiSMSID = GetID();
    std::lock_guard<std::mutex> lock(m_valueMutex);
    record.strName = m_strName;
    record.strAddress = m_strAddress;
    record.usPort = m_usPort;
    record.eProtocolType = m_eProtocolType;
    return record;
}

bool CStreamMediaServer::ModifyBasicInfo(const std::string& name, const std::string& address, unsigned short port)
{
    zux::CMutexGuard guard(&m_mutex);
    if (!IsValid())
    {
        return Refuse(kErrorDeleted);
    }
    if (address.empty() || port == 0)
    {
        return Refuse(kErrorBadArgument);
    }
    const StreamMediaServerStruct stored = ToStruct();
    if (address != stored.strAddress || port != stored.usPort)
    {
        // This server still holds its old pair, so only another server can match the new one.
        if (Tamber::CSingleton<CSMSManager>::Instance()->FindSameLoginParam(name, address, port, 0xFFFFFFFF))
        {
            return Refuse(kErrorSameLoginParam);
        }
    }
    if (name == stored.strName && address == stored.strAddress && port == stored.usPort)
    {
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(m_valueMutex);
        m_strName = name;
        m_strAddress = address;
        m_usPort = port;
    }
    StreamMediaServerSession::UpdateBasicInfo(name, address, port, stored.eProtocolType, GetID());
    Post(IStreamMediaServerObserver::SMS_BASIC_INFO_CHANGED);
    return true;
}

void CStreamMediaServer::ModifyProtocolType(Stream::ProtocolType type)
{
    zux::CMutexGuard guard(&m_mutex);
    if (!IsValid())
    {
        return;
    }
    const StreamMediaServerStruct stored = ToStruct();
    if (type == stored.eProtocolType)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_valueMutex);
        m_eProtocolType = type;
    }
    StreamMediaServerSession::UpdateBasicInfo(stored.strName, stored.strAddress, stored.usPort, type, GetID());
    Post(IStreamMediaServerObserver::SMS_PROTOCOL_CHANGED);
}

void CStreamMediaServer::SetAuthEnabled(bool enabled)
{
    if (!IsValid())
    {
        return;
    }
    if (m_bAuthEnabled.exchange(enabled, std::memory_order_acq_rel) != enabled)
    {
        Post(IStreamMediaServerObserver::SMS_AUTHENTICATION_CHANGED);
    }
}

bool CStreamMediaServer::RegisterObserver(IStreamMediaServerObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CStreamMediaServer::AsyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CStreamMediaServer::SyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CStreamMediaServer::AddToNotifyQueue(const IStreamMediaServerObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CStreamMediaServer::NotifyObserversEIT, param));
}

void CStreamMediaServer::NotifyObserversEIT(const IStreamMediaServerObserver::Param& param)
{
    m_observers.NotifyObservers(&IStreamMediaServerObserver::UpdateSMSState, param);
}

void CStreamMediaServer::Post(int kind)
{
    IStreamMediaServerObserver::Param param;
    param.uiSMSID = GetID();
    param.iType = kind;
    AddToNotifyQueue(param);
}
} // namespace tessel
