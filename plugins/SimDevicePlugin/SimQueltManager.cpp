#include "plugins/SimDevicePlugin/SimQueltManager.h"

#include "plugins/SimDevicePlugin/SimCaptureQueue.h"
#include "plugins/SimDevicePlugin/SimQueltChannel.h"
#include "plugins/SimDevicePlugin/SimQueltDevice.h"
#include "plugins/SimDevicePlugin/SimSiteSeed.h"

#include <Medrion/SimStream.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>

#include <QtCore/QDateTime>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
constexpr int kPictureChanged = 4;

void Refuse()
{
    Tamber::Error::SetLastError(CSimQueltManager::kModuleDevice, CSimQueltManager::kErrorNoSuchElement);
}

std::shared_ptr<QueltDeviceData> NewDevice(const SeedCloudAccount& account, const SeedCloudDevice& seed,
                                           const std::shared_ptr<CSimDeviceStore>& store)
{
    auto device = std::make_shared<QueltDeviceData>();
    tessel::AbstractQueltStruct& record = device->record;
    record.strPluginID = kQueltPluginID;
    record.strDeviceName = seed.strName;
    record.strSN = seed.strSerial;
    record.uiDeviceID = seed.uiID;
    record.eDeviceCategory = tessel::Device::QUELT_DEVICE;
    record.iChannelCount = static_cast<int>(seed.vecChannels.size());
    record.iQueltAccountID = static_cast<int>(account.uiID);
    record.strAccountName = account.strName;
    for (const DaxoSim::Channel& seedChannel : seed.vecChannels)
    {
        auto channel = std::make_shared<QueltChannelData>();
        tessel::AbstractQueltChannelStruct& head = channel->record;
        head.strPluginID = kQueltPluginID;
        head.uiDeviceID = seed.uiID;
        head.strDeviceName = seed.strName;
        head.eDeviceCategory = tessel::Device::QUELT_DEVICE;
        head.strSN = seed.strSerial;
        head.iStartAChanNo = 1;
        head.iChannelID = static_cast<int>(seed.uiID * CSimQueltManager::kChannelsPerDevice) + seedChannel.number;
        head.iChannelNo = seedChannel.number;
        head.strChannelName = seedChannel.name;
        head.bEnable = true;
        head.bOnline = true;
        head.iStartDChanNo = 1;
        head.iTalkStartDChanNo = 1;
        head.uiQueltDeviceID = seed.uiID;
        head.iQueltAccountID = static_cast<int>(account.uiID);
        head.strAccountName = account.strName;
        head.bEncrypt = !seed.strStreamKey.empty();
        // The cloud names a channel by its device's serial number and its number.
        channel->events.Bind(seed.strSerial + "-C" + std::to_string(seedChannel.number), store);
        device->vecChannels.push_back(channel);
    }
    return device;
}
} // namespace

CSimQueltManager::CSimQueltManager(const SeedCloud& cloud, const std::shared_ptr<CSimDeviceStore>& store)
    : m_iMaxDevices(cloud.iMaxDevices), m_pCaptures(std::make_shared<CSimCaptureQueue>())
{
    for (const SeedCloudAccount& account : cloud.vecAccounts)
    {
        tessel::AbstractQueltAccountStruct record;
        record.uiAccountID = account.uiID;
        record.strAccountName = account.strName;
        m_vecAccounts.push_back(record);
        for (const SeedCloudDevice& device : account.vecDevices)
        {
            m_vecDevices.push_back(NewDevice(account, device, store));
            for (const auto& channel : m_vecDevices.back()->vecChannels)
            {
                channel->captures = m_pCaptures;
            }
        }
    }
}

CSimQueltManager::~CSimQueltManager()
{
    // No picture job runs past this point.
    m_pCaptures.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_setCopies.empty())
    {
        TLOG_ERROR(kLogCategory, "%u cloud channel copies not given back",
                   static_cast<unsigned int>(m_setCopies.size()));
    }
    if (!m_setDeviceCopies.empty())
    {
        TLOG_ERROR(kLogCategory, "%u cloud device copies not given back",
                   static_cast<unsigned int>(m_setDeviceCopies.size()));
    }
}

tessel::IAbstractQuelt* CSimQueltManager::CreateDeviceCopy(unsigned int deviceId)
{
    const auto device = ByID(deviceId);
    if (!device)
    {
        Refuse();
        return nullptr;
    }
    auto* copy = new CSimQueltDevice(device, *this);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setDeviceCopies.insert(copy);
    return copy;
}

void CSimQueltManager::DestroyDeviceCopy(tessel::IAbstractQuelt* device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_setDeviceCopies.erase(device) == 0)
        {
            return; // not ours, or given back already
        }
    }
    delete device;
}

void CSimQueltManager::RegisterDeviceObserver(tessel::IAbstractQueltObserver* observer)
{
    m_deviceObservers.Register(observer);
}

void CSimQueltManager::UnregisterDeviceObserver(tessel::IAbstractQueltObserver* observer)
{
    m_deviceObservers.Unregister(observer);
}

bool CSimQueltManager::SetArmed(QueltDeviceData& device, bool armed)
{
    {
        std::lock_guard<std::mutex> lock(device.armMutex);
        device.bArmRequested = armed;
        device.bArmed = armed;
    }
    tessel::IAbstractQueltObserver::Param param;
    param.uiDeviceID = device.record.uiDeviceID;
    param.iState = armed ? 4 : 1;
    m_deviceObservers.Notify(&tessel::IAbstractQueltObserver::UpdateAbstractQueltState, param);
    return true;
}

bool CSimQueltDevice::SetArmed(bool armed)
{
    return m_manager.SetArmed(*m_data, armed);
}

std::shared_ptr<QueltDeviceData> CSimQueltManager::ByID(unsigned int deviceId) const
{
    for (const auto& device : m_vecDevices)
    {
        if (device->record.uiDeviceID == deviceId)
        {
            return device;
        }
    }
    return nullptr;
}

bool CSimQueltManager::GetQueltAccountStructByID(tessel::AbstractQueltAccountStruct& record, unsigned int accountId)
{
    for (const tessel::AbstractQueltAccountStruct& account : m_vecAccounts)
    {
        if (account.uiAccountID == accountId)
        {
            record = account;
            return true;
        }
    }
    Refuse();
    return false;
}

bool CSimQueltManager::GetQueltStructs(std::vector<tessel::AbstractQueltStruct>& records)
{
    records.clear();
    for (const auto& device : m_vecDevices)
    {
        records.push_back(device->record);
    }
    return true;
}

bool CSimQueltManager::GetQueltStructBySN(tessel::AbstractQueltStruct& record, const std::string& serial)
{
    for (const auto& device : m_vecDevices)
    {
        if (device->record.strSN == serial)
        {
            record = device->record;
            return true;
        }
    }
    Refuse();
    return false;
}

bool CSimQueltManager::GetDeviceList(std::vector<tessel::AbstractQueltStruct>& records)
{
    return GetQueltStructs(records);
}

int CSimQueltManager::GetMaxDeviceCount()
{
    return m_iMaxDevices;
}

bool CSimQueltManager::GetQueltChannelStructByID(tessel::AbstractQueltChannelStruct& record, unsigned int channelId)
{
    const auto device = ByID(channelId / kChannelsPerDevice);
    if (device)
    {
        for (const auto& channel : device->vecChannels)
        {
            if (static_cast<unsigned int>(channel->record.iChannelID) == channelId)
            {
                record = channel->record;
                return true;
            }
        }
    }
    Refuse();
    return false;
}

bool CSimQueltManager::GetQueltChannelStructs(std::vector<tessel::AbstractQueltChannelStruct>& records,
                                              unsigned int queltDeviceId)
{
    const auto device = ByID(queltDeviceId);
    if (!device)
    {
        Refuse();
        return false;
    }
    records.clear();
    for (const auto& channel : device->vecChannels)
    {
        records.push_back(channel->record);
    }
    return true;
}

bool CSimQueltChannel::AsynCapture()
{
    const std::shared_ptr<CSimCaptureQueue> queue = m_data->captures.lock();
    if (!queue || !IsOnline())
    {
        return false;
    }
    queue->Post(
        [channel = m_data]
        {
            MedrionSim::Picture picture;
            picture.channelName = QString::fromStdString(channel->record.strChannelName);
            picture.time = QDateTime::currentDateTime();
            const std::string path =
                WriteCapturePicture(picture, channel->record.strSN + "_" + channel->record.strChannelName);
            {
                std::lock_guard<std::mutex> lock(channel->captureMutex);
                channel->strCapturePath = path;
            }
            tessel::IAbstractChannelObserver::Param param;
            param.iState = kPictureChanged;
            channel->observers.Notify(&tessel::IAbstractChannelObserver::UpdateChannelState, param);
        });
    return true;
}

tessel::IAbstractChannel* CSimQueltManager::CreateChannelCopy(unsigned int channelId)
{
    const auto device = ByID(channelId / kChannelsPerDevice);
    if (device)
    {
        for (const auto& channel : device->vecChannels)
        {
            if (static_cast<unsigned int>(channel->record.iChannelID) == channelId)
            {
                auto* copy = new CSimQueltChannel(channel);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_setCopies.insert(copy);
                return copy;
            }
        }
    }
    Refuse();
    return nullptr;
}

bool CSimQueltManager::CreateChannelCopysForListing(std::vector<tessel::IAbstractChannel*>& channels,
                                                    unsigned int deviceId)
{
    return CreateChannelCopys(channels, deviceId);
}

bool CSimQueltManager::CreateChannelCopys(std::vector<tessel::IAbstractChannel*>& channels, unsigned int deviceId)
{
    const auto device = ByID(deviceId);
    if (!device)
    {
        Refuse();
        return false;
    }
    channels.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& channel : device->vecChannels)
    {
        auto* copy = new CSimQueltChannel(channel);
        m_setCopies.insert(copy);
        channels.push_back(copy);
    }
    return true;
}

bool CSimQueltManager::DestroyChannelCopy(tessel::IAbstractQueltChannel* channel)
{
    const tessel::IAbstractChannel* copy = channel;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (copy == nullptr || m_setCopies.erase(copy) == 0)
        {
            Refuse();
            return false;
        }
    }
    delete copy;
    return true;
}
} // namespace SimDevice
