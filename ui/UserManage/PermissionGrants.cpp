#include "ui/UserManage/PermissionGrants.h"

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Vistrel/UserPermission.h>

namespace UserPms
{
using tessel::Permission;

Permission MakeGrant(Permission::Type type, int iParam, const std::string& sParam, const std::string& guid)
{
    Permission grant;
    grant.eType = type;
    grant.iParam = iParam;
    grant.iReserved = -1;
    grant.strSParam = sParam;
    grant.strDeviceGUID = guid;
    return grant;
}

bool IsCameraType(int type)
{
    return type >= 1 && type <= 99;
}

bool IsDeviceType(int type)
{
    return type == Permission::PERMISSION_DEVICE_CONFIG || type == Permission::PERMISSION_BROADCAST;
}

bool KeyOfDevice(const tessel::IAbstractDevice* device, DeviceKey& key)
{
    if (device == nullptr)
    {
        return false;
    }
    key = DeviceKey();
    key.strPluginID = device->GetPluginID();
    tessel::AbstractNorvDeviceStruct record;
    if (device->ToStruct(record))
    {
        key.uiDeviceID = record.uiDeviceID;
        key.eCategory = record.eDeviceCategory;
        key.strName = record.strDeviceName;
        key.strGUID = record.strDeviceGUID;
        if (!record.strPluginID.empty())
        {
            key.strPluginID = record.strPluginID;
        }
    }
    key.bNorvDevice = dynamic_cast<const tessel::IAbstractNorvDevice*>(device) != nullptr;
    if (key.bNorvDevice && key.eCategory == tessel::Device::CASCADE_SERVER)
    {
        device->GetSlaveDeviceGUIDs(key.vecSubDeviceGUIDs);
    }
    return true;
}

std::vector<DeviceKey> SubDevicesOf(const DeviceKey& server, tessel::IAbstractNorvDeviceManager* maker)
{
    std::vector<DeviceKey> subDevices;
    if (maker == nullptr)
    {
        return subDevices;
    }
    for (const std::string& guid : server.vecSubDeviceGUIDs)
    {
        tessel::IAbstractNorvDevice* copy = maker->CreateDeviceCopy(guid);
        if (copy == nullptr)
        {
            continue;
        }
        DeviceKey key;
        if (KeyOfDevice(copy, key))
        {
            if (key.strGUID.empty())
            {
                key.strGUID = guid;
            }
            subDevices.push_back(key);
        }
        maker->DestroyDeviceCopy(copy);
    }
    return subDevices;
}

void AppendDeviceGrants(Permission::Type type, const std::vector<tessel::IAbstractDevice*>& devices,
                        tessel::IAbstractNorvDeviceManager* maker, std::vector<Permission>& grants)
{
    for (const tessel::IAbstractDevice* device : devices)
    {
        DeviceKey key;
        if (!KeyOfDevice(device, key))
        {
            continue;
        }
        if (type == Permission::PERMISSION_DEVICE_CONFIG && key.eCategory == tessel::Device::QUELT_DEVICE)
        {
            grants.push_back(MakeGrant(type, static_cast<int>(key.uiDeviceID), key.strPluginID));
            continue;
        }
        if (!key.bNorvDevice)
        {
            continue;
        }
        grants.push_back(MakeGrant(type, -1, key.strPluginID, key.strGUID));
        if (type == Permission::PERMISSION_DEVICE_CONFIG && key.eCategory == tessel::Device::CASCADE_SERVER)
        {
            for (const DeviceKey& sub : SubDevicesOf(key, maker))
            {
                grants.push_back(MakeGrant(type, -1, sub.strPluginID, sub.strGUID));
            }
        }
    }
}

void AppendAllGrants(Permission::Type type, const std::vector<unsigned int>& cameraIDs,
                     const std::vector<tessel::IAbstractDevice*>& devices, tessel::IAbstractNorvDeviceManager* maker,
                     std::vector<Permission>& grants)
{
    const int converted = CUserPermission::PermissionTesselToUserPms(type);
    if (converted >= 1 && converted <= 100)
    {
        for (unsigned int id : cameraIDs)
        {
            grants.push_back(MakeGrant(type, static_cast<int>(id)));
        }
    }
    else if (converted == 101 || converted == 102)
    {
        AppendDeviceGrants(type, devices, maker, grants);
    }
    else if (type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG)
    {
        for (int n = 1; n <= 2; ++n)
        {
            grants.push_back(MakeGrant(type, n));
        }
    }
    else if (type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG)
    {
        for (int n = 1; n <= 10; ++n)
        {
            grants.push_back(MakeGrant(type, n));
        }
    }
    else
    {
        grants.push_back(MakeGrant(type, -1));
    }
}

void CGrantSet::Assign(const std::vector<Permission>& grants)
{
    Clear();
    for (const Permission& grant : grants)
    {
        Append(grant);
    }
}

void CGrantSet::Clear()
{
    m_grants.clear();
    m_keys.clear();
    m_types.clear();
}

void CGrantSet::Index(const Permission& grant, int delta)
{
    auto apply = [delta](auto& map, const auto& key)
    {
        int& count = map[key];
        count += delta;
        if (count <= 0)
        {
            map.erase(key);
        }
    };
    apply(m_keys, Key(grant.eType, grant.iParam, grant.strSParam, grant.strDeviceGUID));
    apply(m_types, static_cast<int>(grant.eType));
}

void CGrantSet::Append(const Permission& grant)
{
    m_grants.push_back(grant);
    Index(grant, 1);
}

bool CGrantSet::EraseFirst(Permission::Type type, int iParam, const std::string& sParam, const std::string& guid)
{
    if (m_keys.find(Key(type, iParam, sParam, guid)) == m_keys.end())
    {
        return false;
    }
    for (auto it = m_grants.begin(); it != m_grants.end(); ++it)
    {
        if (it->eType == type && it->iParam == iParam && it->strSParam == sParam && it->strDeviceGUID == guid)
        {
            Index(*it, -1);
            m_grants.erase(it);
            return true;
        }
    }
    return false;
}

bool CGrantSet::Has(Permission::Type type, int iParam, const std::string& sParam, const std::string& guid) const
{
    if (iParam == -1 && guid.empty())
    {
        return HasType(type);
    }
    return m_keys.find(Key(type, iParam, sParam, guid)) != m_keys.end();
}

bool CGrantSet::HasType(Permission::Type type) const
{
    return m_types.find(static_cast<int>(type)) != m_types.end();
}
} // namespace UserPms
