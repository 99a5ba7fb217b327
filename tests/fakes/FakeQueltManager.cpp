#include "tests/fakes/FakeQueltManager.h"

#include <PluginAPI/Device/AbstractQuelt.h>

#include <algorithm>

namespace tessel::test
{
namespace
{
class CFakeQuelt final : public IAbstractQuelt
{
public:
    CFakeQuelt(AbstractQueltStruct record, std::shared_ptr<FakeQueltArming> arming)
        : m_record(std::move(record)), m_arming(std::move(arming))
    {
    }

    std::string GetPluginID() const override { return m_record.strPluginID; }
    bool ToStruct(AbstractNorvDeviceStruct& record) const override
    {
        record = AbstractNorvDeviceStruct();
        static_cast<AbstractDeviceStruct&>(record) = m_record;
        return true;
    }
    bool IsArmRequested() const override { return m_arming->bArmRequested; }
    bool IsArmed() const override { return m_arming->bArmed; }
    bool HasArmError() const override { return m_arming->iArmErrorModule != 0; }
    void GetArmError(int& module, int& code) const override
    {
        module = m_arming->iArmErrorModule;
        code = m_arming->iArmErrorCode;
    }
    bool SetArmed(bool armed) override
    {
        m_arming->vecSetArmedCalls.push_back(armed);
        if (m_arming->bArmFails)
        {
            return false;
        }
        m_arming->bArmRequested = armed;
        m_arming->bArmed = armed;
        return true;
    }

private:
    AbstractQueltStruct m_record;
    std::shared_ptr<FakeQueltArming> m_arming;
};
} // namespace

CFakeQueltManager::CFakeQueltManager(const std::string& pluginId, int managerType)
    : CFakeDeviceManager(pluginId, managerType)
{
}

CFakeQueltManager::~CFakeQueltManager() = default;

void CFakeQueltManager::AddAccount(unsigned int accountId, const std::string& accountName)
{
    AbstractQueltAccountStruct account;
    account.uiAccountID = accountId;
    account.strAccountName = accountName;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecAccounts.push_back(account);
}

AbstractQueltStruct& CFakeQueltManager::AddDevice(unsigned int deviceId, const std::string& serial)
{
    auto device = std::make_unique<AbstractQueltStruct>();
    device->strPluginID = PluginID();
    device->uiDeviceID = deviceId;
    device->strSN = serial;
    device->eDeviceCategory = Device::QUELT_DEVICE;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDevices.push_back(std::move(device));
    return *m_vecDevices.back();
}

std::shared_ptr<FakeChannelData> CFakeQueltManager::AddChannel(unsigned int deviceId, unsigned int channelId,
                                                               int channelNo)
{
    auto channel = std::make_shared<FakeChannelData>();
    AbstractQueltChannelStruct& record = channel->stRecord;
    record.strPluginID = PluginID();
    record.uiDeviceID = deviceId;
    record.eDeviceCategory = Device::QUELT_DEVICE;
    record.uiQueltDeviceID = deviceId;
    record.iChannelID = static_cast<int>(channelId);
    record.iChannelNo = channelNo;
    record.bEnable = true;
    record.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    for (const auto& device : m_vecDevices)
    {
        if (device->uiDeviceID == deviceId)
        {
            record.strSN = device->strSN;
            record.strDeviceName = device->strDeviceName;
            record.iQueltAccountID = device->iQueltAccountID;
            record.strAccountName = device->strAccountName;
        }
    }
    m_vecChannels.push_back(channel);
    return channel;
}

bool CFakeQueltManager::GetQueltAccountStructByID(AbstractQueltAccountStruct& record, unsigned int accountId)
{
    if (!Enter("GetQueltAccountStructByID"))
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& account : m_vecAccounts)
        {
            if (account.uiAccountID == accountId)
            {
                record = account;
                return true;
            }
        }
    }
    record.strAccountName = "partial";
    return false;
}

bool CFakeQueltManager::GetQueltStructs(std::vector<AbstractQueltStruct>& records)
{
    return ListRecords("GetQueltStructs", m_worldMutex, m_vecDevices, records);
}

bool CFakeQueltManager::GetQueltStructBySN(AbstractQueltStruct& record, const std::string& serial)
{
    if (!Enter("GetQueltStructBySN"))
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& device : m_vecDevices)
        {
            if (device->strSN == serial)
            {
                record = *device;
                return true;
            }
        }
    }
    record.strPluginID = "partial";
    return false;
}

bool CFakeQueltManager::GetQueltChannelStructByID(AbstractQueltChannelStruct& record, unsigned int channelId)
{
    if (!Enter("GetQueltChannelStructByID"))
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& channel : m_vecChannels)
        {
            if (static_cast<unsigned int>(channel->stRecord.iChannelID) == channelId)
            {
                record = channel->stRecord;
                return true;
            }
        }
    }
    record.strPluginID = "partial";
    return false;
}

bool CFakeQueltManager::GetQueltChannelStructs(std::vector<AbstractQueltChannelStruct>& records,
                                               unsigned int queltDeviceId)
{
    if (Enter("GetQueltChannelStructs"))
    {
        records.emplace_back();
        records.back().strPluginID = "partial";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_worldMutex);
    records.clear();
    for (const auto& channel : m_vecChannels)
    {
        if (channel->stRecord.uiQueltDeviceID == queltDeviceId)
        {
            records.push_back(channel->stRecord);
        }
    }
    return true;
}

IAbstractChannel* CFakeQueltManager::CreateChannelCopy(unsigned int channelId)
{
    return FindCopy<CFakeQueltChannel>("CreateChannelCopy", m_worldMutex, m_vecChannels,
                                       [channelId](const AbstractChannelStruct& record)
                                       { return static_cast<unsigned int>(record.iChannelID) == channelId; });
}

bool CFakeQueltManager::ListChannelCopys(const std::string& operation, std::vector<IAbstractChannel*>& channels,
                                         unsigned int deviceId)
{
    if (Enter(operation))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeChannelData>> listed;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& channel : m_vecChannels)
        {
            if (channel->stRecord.uiQueltDeviceID == deviceId)
            {
                listed.push_back(channel);
            }
        }
    }
    channels.clear();
    for (const auto& channel : listed)
    {
        channels.push_back(HandOut(new CFakeQueltChannel(channel)));
    }
    return true;
}

bool CFakeQueltManager::CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels, unsigned int deviceId)
{
    return ListChannelCopys("CreateChannelCopysForListing", channels, deviceId);
}

bool CFakeQueltManager::CreateChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceId)
{
    return ListChannelCopys("CreateChannelCopys", channels, deviceId);
}

bool CFakeQueltManager::DestroyChannelCopy(IAbstractQueltChannel* channel)
{
    return Release("DestroyChannelCopy", channel);
}

void CFakeQueltManager::RemoveDevice(unsigned int deviceId)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(),
                                      [deviceId](const auto& device) { return device->uiDeviceID == deviceId; }),
                       m_vecDevices.end());
}
} // namespace tessel::test

namespace tessel::test
{
void CFakeQueltManager::SetMaxDeviceCount(int count)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_iMaxDeviceCount = count;
}

bool CFakeQueltManager::GetDeviceList(std::vector<AbstractQueltStruct>& records)
{
    return ListRecords("GetDeviceList", m_worldMutex, m_vecDevices, records);
}

int CFakeQueltManager::GetMaxDeviceCount()
{
    Enter("GetMaxDeviceCount");
    std::lock_guard<std::mutex> lock(m_worldMutex);
    return m_iMaxDeviceCount;
}
std::shared_ptr<FakeQueltArming> CFakeQueltManager::Arming(unsigned int deviceId)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    std::shared_ptr<FakeQueltArming>& arming = m_mapArming[deviceId];
    if (!arming)
    {
        arming = std::make_shared<FakeQueltArming>();
    }
    return arming;
}

void CFakeQueltManager::ReportDeviceState(unsigned int deviceId, int state, int errorModule, int errorCode)
{
    IAbstractQueltObserver::Param param;
    param.uiDeviceID = deviceId;
    param.iState = state;
    param.iErrorModule = errorModule;
    param.iErrorCode = errorCode;
    m_deviceObservers.Notify(&IAbstractQueltObserver::UpdateAbstractQueltState, param);
}

IAbstractQuelt* CFakeQueltManager::CreateDeviceCopy(unsigned int deviceId)
{
    std::shared_ptr<FakeQueltArming> arming;
    AbstractQueltStruct record;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        auto found = m_mapArming.find(deviceId);
        if (found == m_mapArming.end())
        {
            return nullptr;
        }
        arming = found->second;
        auto device = std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                                   [deviceId](const auto& listed) { return listed->uiDeviceID == deviceId; });
        if (device == m_vecDevices.end())
        {
            return nullptr;
        }
        record = **device;
    }
    if (Enter("CreateDeviceCopy"))
    {
        return nullptr;
    }
    return HandOut(new CFakeQuelt(record, arming));
}

void CFakeQueltManager::DestroyDeviceCopy(IAbstractQuelt* device)
{
    Release("DestroyDeviceCopy", device);
}
} // namespace tessel::test
