#pragma once
// Building blocks of the account pages' permission lists: grant records, device keys, and a grant set whose
// tests look keys up (the trees ask once per row, over lists of thousands of cameras).

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/System/Permission.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace tessel
{
class IAbstractDevice;
class IAbstractNorvDeviceManager;
class ICamera;
} // namespace tessel

namespace UserPms
{
// A device as the permission lists key it.
struct DeviceKey
{
    unsigned int uiDeviceID = 0xFFFFFFFF;
    tessel::Device::DeviceCategory eCategory = tessel::Device::CATEGORY_NONE;
    std::string strPluginID;
    std::string strName;      // local 8-bit text
    std::string strGUID;      // the maker's devices only
    bool bNorvDevice = false; // a tessel::IAbstractNorvDevice
    std::vector<std::string> vecSubDeviceGUIDs;
};

constexpr tessel::Device::DeviceCategory kAlarmHostCategory = static_cast<tessel::Device::DeviceCategory>(101);

tessel::Permission MakeGrant(tessel::Permission::Type type, int iParam, const std::string& sParam = std::string(),
                             const std::string& guid = std::string());
bool IsCameraType(int type);
bool IsDeviceType(int type);
bool KeyOfDevice(const tessel::IAbstractDevice* device, DeviceKey& key);
// The sub-devices of a cascading server that the maker's manager finds, each looked up and given back.
std::vector<DeviceKey> SubDevicesOf(const DeviceKey& server, tessel::IAbstractNorvDeviceManager* maker);

// The grants on every device of `devices` for type 100 or 101: a cloud device only under 100; a maker's device,
// and under 100 each sub-device of a cascading server when `maker` is given.
void AppendDeviceGrants(tessel::Permission::Type type, const std::vector<tessel::IAbstractDevice*>& devices,
                        tessel::IAbstractNorvDeviceManager* maker, std::vector<tessel::Permission>& grants);
// The grants a type has on everything: one per camera, per device, per sub-permission, or one global grant.
void AppendAllGrants(tessel::Permission::Type type, const std::vector<unsigned int>& cameraIDs,
                     const std::vector<tessel::IAbstractDevice*>& devices, tessel::IAbstractNorvDeviceManager* maker,
                     std::vector<tessel::Permission>& grants);

// Grants in insertion order with an index. Has(type, -1, any, "") matches any grant of the type; otherwise
// IParam, SParam and DeviceGUID must all be equal (the reserved integer is never compared).
class CGrantSet
{
public:
    void Assign(const std::vector<tessel::Permission>& grants);
    void Clear();
    const std::vector<tessel::Permission>& Grants() const { return m_grants; }
    void Append(const tessel::Permission& grant);
    // Erases the first grant with that key; false when there is none.
    bool EraseFirst(tessel::Permission::Type type, int iParam, const std::string& sParam, const std::string& guid);
    bool Has(tessel::Permission::Type type, int iParam, const std::string& sParam, const std::string& guid) const;
    bool HasType(tessel::Permission::Type type) const;

private:
    using Key = std::tuple<int, int, std::string, std::string>;
    void Index(const tessel::Permission& grant, int delta);

    std::vector<tessel::Permission> m_grants;
    std::map<Key, int> m_keys;
    std::map<int, int> m_types;
};
} // namespace UserPms
