#include "ui/resources/DeviceManager.h"

#include "logical/Device/AbstractNorvDevice.h"
#include "logical/Device/AbstractNorvDeviceManager.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/UiSingleton.h>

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
