#include "ui/resources/DeviceManager.h"

#include "logical/Device/AbstractNorvDevice.h"
#include "logical/Device/AbstractNorvDeviceManager.h"
#include "logical/Device/AbstractQueltManager.h"
#include "logical/Device/AbstractTransportThirdPartyDeviceManager.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/UiSingleton.h>

bool CListedDevice::ToStruct(tessel::AbstractNorvDeviceStruct& record) const
{
    static_cast<tessel::AbstractDeviceStruct&>(record) = m_record;
    record.strDeviceGUID.clear();
    return true;
}

CDeviceManager::~CDeviceManager()
{
    GiveBack();
}

void CDeviceManager::GiveBack()
{
    // A manager that left the registry has taken its devices with it.
    if (m_pMaker != nullptr && m_pMaker == tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager())
    {
        for (auto& copy : m_copies)
        {
            m_pMaker->DestroyDeviceCopy(copy.second);
        }
    }
    m_copies.clear();
    m_pMaker = nullptr;
}

void CDeviceManager::GetAllDevice(std::vector<tessel::IAbstractDevice*>& devices)
{
    devices.clear();
    AppendMakerDevices(devices);

    // Records of the last call are reused in place, so a caller's pointer from then still points at a device.
    std::vector<tessel::AbstractDeviceStruct> listed;
    tessel::CInterfaceSet* registry = tessel::CInterfaceSet::Instance();
    if (tessel::IAbstractTransportThirdPartyDeviceManager* transport =
            registry->GetIAbstractTransportThirdPartyDeviceManager())
    {
        std::vector<tessel::AbstractDeviceStruct> records;
        if (transport->GetDeviceStructs(records))
        {
            listed.insert(listed.end(), records.begin(), records.end());
        }
    }
    if (tessel::IAbstractQueltManager* quelt = registry->GetIAbstractQueltManager())
    {
        std::vector<tessel::AbstractQueltStruct> records;
        if (quelt->GetQueltStructs(records))
        {
            listed.insert(listed.end(), records.begin(), records.end());
        }
    }
    AppendListed(listed, devices);
}

void CDeviceManager::AppendMakerDevices(std::vector<tessel::IAbstractDevice*>& devices)
{
    tessel::IAbstractNorvDeviceManager* maker = tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
    if (maker != m_pMaker)
    {
        // Copies of a manager that is gone are not ours to give back any more.
        if (m_pMaker != nullptr)
        {
            m_copies.clear();
        }
        m_pMaker = maker;
    }
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    if (maker == nullptr || !maker->GetDeviceStructs(records))
    {
        return;
    }
    std::map<std::string, tessel::IAbstractNorvDevice*> kept;
    for (const tessel::AbstractNorvDeviceStruct& record : records)
    {
        auto found = m_copies.find(record.strDeviceGUID);
        tessel::IAbstractNorvDevice* device = nullptr;
        if (found != m_copies.end())
        {
            device = found->second;
            m_copies.erase(found);
        }
        else
        {
            device = maker->CreateDeviceCopy(record.strDeviceGUID);
        }
        if (device != nullptr && kept.emplace(record.strDeviceGUID, device).second)
        {
            devices.push_back(device);
        }
    }
    // Devices the manager no longer lists go back now.
    for (auto& stale : m_copies)
    {
        maker->DestroyDeviceCopy(stale.second);
    }
    m_copies.swap(kept);
}

void CDeviceManager::AppendListed(const std::vector<tessel::AbstractDeviceStruct>& records,
                                  std::vector<tessel::IAbstractDevice*>& devices)
{
    for (size_t n = 0; n < records.size(); ++n)
    {
        if (n < m_listed.size())
        {
            m_listed[n]->Assign(records[n]);
        }
        else
        {
            m_listed.push_back(std::make_unique<CListedDevice>(records[n]));
        }
        devices.push_back(m_listed[n].get());
    }
    // Shrinking would leave a caller's pointer dangling; unused records stay until the object goes.
}
