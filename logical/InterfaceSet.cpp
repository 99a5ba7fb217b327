#include "logical/InterfaceSet.h"

#include "logical/Device/AbstractDecodeOutput.h"
#include "logical/Device/AbstractEventManager.h"
#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include "logical/Device/NetworkDataHub.h"
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <zux/MutexGuard.h>

namespace tessel
{
namespace
{
// Plug-in IDs match byte for byte: same length, same bytes, no case folding, no trimming.
bool Matches(const IBaseAbstractDeviceManager* manager, const std::string& pluginId)
{
    return manager != nullptr && manager->GetPluginID() == pluginId;
}

// Asks a device copy for one element record; the caller's record changes only on success, and the copy
// goes back to its manager either way.
template <class Record, class Query>
bool ReadThroughDeviceCopy(IAbstractNorvDeviceManager* manager, const std::string& deviceGuid, Record& record,
                           Query query)
{
    if (manager == nullptr)
    {
        return false;
    }
    IAbstractNorvDevice* device = manager->CreateDeviceCopy(deviceGuid);
    if (device == nullptr)
    {
        return false;
    }
    Record fresh;
    const bool found = query(*device, fresh);
    if (found)
    {
        record = fresh;
    }
    manager->DestroyDeviceCopy(device);
    return found;
}
} // namespace

CInterfaceSet::CInterfaceSet()
{
    ZUX_MutexCreate(&m_mutex);
}

CInterfaceSet::~CInterfaceSet()
{
    ZUX_MutexDestroy(&m_mutex);
}

void CInterfaceSet::SetIAbstractNorvDeviceManager(IAbstractNorvDeviceManager* manager)
{
    zux::CMutexGuard lock(&m_mutex);
    m_pNorvDeviceManager = manager;
}

void CInterfaceSet::SetIAbstractQueltManager(IAbstractQueltManager* manager)
{
    zux::CMutexGuard lock(&m_mutex);
    m_pQueltManager = manager;
}

void CInterfaceSet::SetIAbstractTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager)
{
    zux::CMutexGuard lock(&m_mutex);
    m_pTransportThirdPartyDeviceManager = manager;
}

void CInterfaceSet::SetIAbstractEventManagers(const std::vector<IAbstractEventManager*>& managers)
{
    zux::CMutexGuard lock(&m_mutex);
    if (&managers != &m_vecEventManagers)
    {
        m_vecEventManagers = managers;
    }
}

void CInterfaceSet::SetIAbstractCalvorDeviceManager(IAbstractCalvorDeviceManager* manager)
{
    m_pCalvorDeviceManager = manager;
}

void CInterfaceSet::SetIAbstractUpgradeServerManager(IAbstractUpgradeServerManager* manager)
{
    m_pUpgradeServerManager = manager;
}

void CInterfaceSet::SetINetworkDataHub(INetworkDataHub* hub)
{
    zux::CMutexGuard lock(&m_mutex);
    m_pNetworkDataHub = hub;
}

IAbstractNorvDeviceManager* CInterfaceSet::GetIAbstractNorvDeviceManager() const
{
    return m_pNorvDeviceManager;
}

IAbstractNorvDeviceManager* CInterfaceSet::GetIAbstractNorvDeviceManagerNotSafe() const
{
    return m_pNorvDeviceManager;
}

IAbstractQueltManager* CInterfaceSet::GetIAbstractQueltManager() const
{
    return m_pQueltManager;
}

IAbstractTransportThirdPartyDeviceManager* CInterfaceSet::GetIAbstractTransportThirdPartyDeviceManager() const
{
    return m_pTransportThirdPartyDeviceManager;
}

IAbstractCalvorDeviceManager* CInterfaceSet::GetIAbstCalvorDeviceManager() const
{
    return m_pCalvorDeviceManager;
}

IAbstractUpgradeServerManager* CInterfaceSet::GetIAbstractUpgradeServerManager() const
{
    return m_pUpgradeServerManager;
}

INetworkDataHub* CInterfaceSet::GetINetworkDataHub() const
{
    return m_pNetworkDataHub;
}

IBaseAbstractDeviceManager* CInterfaceSet::GetIAbstractDeviceManager(const std::string& pluginId) const
{
    IBaseAbstractDeviceManager* const candidates[] = {m_pNorvDeviceManager, m_pTransportThirdPartyDeviceManager,
                                                      m_pQueltManager, m_pCalvorDeviceManager, m_pUpgradeServerManager};
    for (IBaseAbstractDeviceManager* manager : candidates)
    {
        if (Matches(manager, pluginId))
        {
            return manager;
        }
    }
    return nullptr;
}

bool CInterfaceSet::DestroyChannelCopy(const IAbstractChannel* channel)
{
    zux::CMutexGuard lock(&m_mutex);
    if (channel == nullptr)
    {
        return false;
    }
    const std::string pluginId = channel->GetPluginID();
    // The cloud manager takes back only the cloud channels it handed out, and they go to it even when
    // another manager shares its plug-in ID: only the maker of a copy may take it back.
    const auto* queltChannel = dynamic_cast<const IAbstractQueltChannel*>(channel);
    const bool cloudCopy = queltChannel != nullptr && Matches(m_pQueltManager, pluginId);
    if (!cloudCopy && Matches(m_pNorvDeviceManager, pluginId))
    {
        return m_pNorvDeviceManager->DestroyChannelCopy(channel);
    }
    if (!cloudCopy && Matches(m_pTransportThirdPartyDeviceManager, pluginId))
    {
        return m_pTransportThirdPartyDeviceManager->DestroyChannelCopy(channel);
    }
    return cloudCopy && m_pQueltManager->DestroyChannelCopy(const_cast<IAbstractQueltChannel*>(queltChannel));
}

bool CInterfaceSet::DestroyAlarmInputCopy(const IAbstractAlarmInput* input)
{
    if (input == nullptr || !Matches(m_pNorvDeviceManager, input->GetPluginID()))
    {
        return false;
    }
    return m_pNorvDeviceManager->DestroyAlarmInputCopy(input);
}

bool CInterfaceSet::DestroyDecodeOutputCopy(const IAbstractDecodeOutput* output)
{
    if (output == nullptr || !Matches(m_pNorvDeviceManager, output->GetPluginID()))
    {
        return false;
    }
    return m_pNorvDeviceManager->DestroyDecodeOutputCopy(output);
}

bool CInterfaceSet::DestroyRegionCopy(IAbstractRegion* region)
{
    if (region == nullptr)
    {
        return false;
    }
    const std::string pluginId = region->GetPluginID();
    if (Matches(m_pNorvDeviceManager, pluginId))
    {
        return m_pNorvDeviceManager->DestroyRegionCopy(region);
    }
    if (Matches(m_pCalvorDeviceManager, pluginId))
    {
        return m_pCalvorDeviceManager->DestroyRegionCopy(region);
    }
    return false;
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(unsigned int channelId, const std::string& pluginId)
{
    zux::CMutexGuard lock(&m_mutex);
    if (!Matches(m_pQueltManager, pluginId))
    {
        return nullptr;
    }
    return m_pQueltManager->CreateChannelCopy(channelId);
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(const std::string& channelGuid, const std::string& /*pluginId*/)
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pNorvDeviceManager == nullptr)
    {
        return nullptr;
    }
    return m_pNorvDeviceManager->CreateChannelCopy(channelGuid);
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(const std::string& channelGuid, unsigned int channelId,
                                                       const std::string& pluginId)
{
    zux::CMutexGuard lock(&m_mutex);
    if (Matches(m_pNorvDeviceManager, pluginId))
    {
        if (IAbstractChannel* channel = m_pNorvDeviceManager->CreateChannelCopy(channelGuid))
        {
            return channel;
        }
    }
    if (Matches(m_pQueltManager, pluginId))
    {
        return m_pQueltManager->CreateChannelCopy(channelId);
    }
    return nullptr;
}

bool CInterfaceSet::LogoutAbstractDevice(const std::string& deviceGuid, Device::DeviceCategory /*category*/,
                                         const std::string& pluginId)
{
    if (!Matches(m_pNorvDeviceManager, pluginId))
    {
        return false;
    }
    IAbstractNorvDevice* device = m_pNorvDeviceManager->CreateDeviceCopy(deviceGuid);
    if (device == nullptr)
    {
        return false;
    }
    device->Logout();
    m_pNorvDeviceManager->DestroyDeviceCopy(device);
    return true;
}

void CInterfaceSet::RefreshDeviceOnlineState(const std::string& deviceGuid)
{
    if (m_pNorvDeviceManager == nullptr)
    {
        return;
    }
    IAbstractNorvDevice* device = m_pNorvDeviceManager->CreateDeviceCopy(deviceGuid);
    if (device == nullptr)
    {
        return;
    }
    device->RefreshOnlineState();
    m_pNorvDeviceManager->DestroyDeviceCopy(device);
}

void CInterfaceSet::AfterDeleteCamera(unsigned int cameraId)
{
    // The list is copied under the mutex, as the plug-in host may set it meanwhile; the managers are called
    // without it, so that one may call back into the registry.
    std::vector<IAbstractEventManager*> managers;
    {
        zux::CMutexGuard lock(&m_mutex);
        managers = m_vecEventManagers;
    }
    for (IAbstractEventManager* manager : managers)
    {
        if (manager != nullptr)
        {
            manager->OnCameraDeleted(cameraId);
        }
    }
}

bool CInterfaceSet::GetAbstractDeviceStruct(AbstractNorvDeviceStruct& record, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pNorvDeviceManager == nullptr)
    {
        return false;
    }
    AbstractNorvDeviceStruct fresh;
    if (!m_pNorvDeviceManager->GetDeviceStructForLoginID(fresh, loginId))
    {
        return false;
    }
    record = fresh;
    return true;
}

bool CInterfaceSet::GetAbstractDeviceStructByDeviceGUID(AbstractNorvDeviceStruct& record,
                                                        const std::string& deviceGuid) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pNorvDeviceManager == nullptr)
    {
        return false;
    }
    AbstractNorvDeviceStruct fresh;
    if (!m_pNorvDeviceManager->GetDeviceStructByGUID(fresh, deviceGuid))
    {
        return false;
    }
    record = fresh;
    return true;
}

bool CInterfaceSet::GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& record, unsigned int deviceId) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pCalvorDeviceManager == nullptr)
    {
        return false;
    }
    AbstractDeviceStruct fresh;
    if (!m_pCalvorDeviceManager->GetDeviceStructByID(fresh, deviceId))
    {
        return false;
    }
    record = fresh;
    return true;
}

bool CInterfaceSet::GetAbstractChannelStrcut(AbstractChannelStruct& record, unsigned int channelNo, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetChannelStruct(record, channelNo, loginId);
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetChannelStructs(records, loginId);
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records, unsigned int queltDeviceId,
                                              const std::string& pluginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (!Matches(m_pQueltManager, pluginId))
    {
        return false;
    }
    std::vector<AbstractQueltChannelStruct> queltChannels;
    if (!m_pQueltManager->GetQueltChannelStructs(queltChannels, queltDeviceId))
    {
        return false;
    }
    records.resize(queltChannels.size());
    for (std::size_t i = 0; i < queltChannels.size(); ++i)
    {
        records[i] = static_cast<const AbstractChannelStruct&>(queltChannels[i]);
    }
    return true;
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records,
                                              const std::string& deviceGuid, const std::string& pluginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return Matches(m_pNorvDeviceManager, pluginId) &&
           m_pNorvDeviceManager->GetChannelStructsByDeviceGUID(records, deviceGuid);
}

bool CInterfaceSet::GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& record, unsigned int inputNo,
                                                int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetAlarmInputStruct(record, inputNo, loginId);
}

bool CInterfaceSet::GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetAllAlarmInputStructs(records, loginId);
}

bool CInterfaceSet::GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records,
                                                         int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetWirelessAlarmInputStructs(records, loginId);
}

bool CInterfaceSet::GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& record, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pNorvDeviceManager == nullptr)
    {
        return false;
    }
    std::vector<AbstractAlarmInputStruct> inputs;
    if (!m_pNorvDeviceManager->GetHelpAlarmInputStructs(inputs, loginId) || inputs.empty())
    {
        return false;
    }
    record = inputs.front();
    return true;
}

bool CInterfaceSet::GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& record, unsigned int outputNo,
                                                  int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetDecodeOutputStruct(record, outputNo, loginId);
}

bool CInterfaceSet::GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& records, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetDecodeOutputStructs(records, loginId);
}

bool CInterfaceSet::GetAbstracRegionStruct(AbstractRegionStruct& record, unsigned int regionNo, int loginId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pNorvDeviceManager != nullptr && m_pNorvDeviceManager->GetRegionStruct(record, regionNo, loginId);
}

bool CInterfaceSet::GetAbstractCalvorZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey) const
{
    return m_pCalvorDeviceManager != nullptr && m_pCalvorDeviceManager->GetZoneStruct(record, zoneKey);
}

bool CInterfaceSet::GetCardReaderStructByDeviceGUIDAndCardReaderNo(AbstractACSCardReaderStruct& record,
                                                                   const std::string& deviceGuid,
                                                                   unsigned int readerNo) const
{
    zux::CMutexGuard lock(&m_mutex);
    return ReadThroughDeviceCopy(m_pNorvDeviceManager, deviceGuid, record,
                                 [readerNo](const IAbstractNorvDevice& device, AbstractACSCardReaderStruct& fresh)
                                 { return device.GetCardReaderStructByNo(fresh, readerNo); });
}

bool CInterfaceSet::GetDoorStructByDeviceGUIDAndDoorNo(AbstractACSDoorStruct& record, const std::string& deviceGuid,
                                                       unsigned int doorNo) const
{
    zux::CMutexGuard lock(&m_mutex);
    return ReadThroughDeviceCopy(m_pNorvDeviceManager, deviceGuid, record,
                                 [doorNo](const IAbstractNorvDevice& device, AbstractACSDoorStruct& fresh)
                                 { return device.GetDoorStructByNo(fresh, doorNo); });
}

bool CInterfaceSet::GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(AbstractAlarmInputStruct& record,
                                                                   const std::string& deviceGuid,
                                                                   unsigned int inputNo) const
{
    zux::CMutexGuard lock(&m_mutex);
    return ReadThroughDeviceCopy(m_pNorvDeviceManager, deviceGuid, record,
                                 [inputNo](const IAbstractNorvDevice& device, AbstractAlarmInputStruct& fresh)
                                 { return device.GetAlarmInputStructByNo(fresh, inputNo); });
}

bool CInterfaceSet::GetRegionStructByDeviceGUIDAndRegionInputNo(AbstractRegionStruct& record,
                                                                const std::string& deviceGuid,
                                                                unsigned int regionNo) const
{
    zux::CMutexGuard lock(&m_mutex);
    return ReadThroughDeviceCopy(m_pNorvDeviceManager, deviceGuid, record,
                                 [regionNo](const IAbstractNorvDevice& device, AbstractRegionStruct& fresh)
                                 { return device.GetRegionStructByNo(fresh, regionNo); });
}

bool CInterfaceSet::GetAbstractQueltStructBySN(AbstractQueltStruct& record, const std::string& serial) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pQueltManager == nullptr)
    {
        return false;
    }
    AbstractQueltStruct fresh;
    if (!m_pQueltManager->GetQueltStructBySN(fresh, serial))
    {
        return false;
    }
    record = fresh;
    return true;
}

bool CInterfaceSet::GetAbstractQueltChannelStructByID(AbstractQueltChannelStruct& record, unsigned int channelId) const
{
    zux::CMutexGuard lock(&m_mutex);
    return m_pQueltManager != nullptr && m_pQueltManager->GetQueltChannelStructByID(record, channelId);
}

bool CInterfaceSet::GetAbstractQueltChannelStruct(AbstractQueltChannelStruct& record, unsigned int queltDeviceId,
                                                  const std::string& serial, unsigned int channelNo) const
{
    zux::CMutexGuard lock(&m_mutex);
    if (m_pQueltManager == nullptr)
    {
        return false;
    }
    std::vector<AbstractQueltChannelStruct> channels;
    if (!m_pQueltManager->GetQueltChannelStructs(channels, queltDeviceId))
    {
        return false;
    }
    for (const AbstractQueltChannelStruct& channel : channels)
    {
        if (channel.strSN == serial && static_cast<unsigned int>(channel.iChannelNo) == channelNo)
        {
            record = channel;
            return true;
        }
    }
    return false;
}
} // namespace tessel
