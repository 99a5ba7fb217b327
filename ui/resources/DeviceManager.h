#pragma once
// The user interface's view of the devices: the maker's devices as copies its manager made, then the transport
// devices of other makers and the cloud devices as records of their managers' lists. Maker copies are kept for
// the process (the account pages hold on to them between calls) and given back to the manager that made them
// when the object goes, as long as that manager is still registered.

#include "logical/Device/AbstractDevice.h"
#include "logical/Device/AbstractDeviceStruct.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace tessel
{
class IAbstractNorvDevice;
class IAbstractNorvDeviceManager;
} // namespace tessel

// A device of another maker or of the cloud, as its manager listed it: ID, name, category and plug-in ID.
class CListedDevice final : public tessel::IAbstractDevice
{
public:
    explicit CListedDevice(const tessel::AbstractDeviceStruct& record) : m_record(record) {}

    std::string GetPluginID() const override { return m_record.strPluginID; }
    bool ToStruct(tessel::AbstractNorvDeviceStruct& record) const override;
    void Assign(const tessel::AbstractDeviceStruct& record) { m_record = record; }

private:
    tessel::AbstractDeviceStruct m_record;
};

class CDeviceManager
{
public:
    CDeviceManager(const CDeviceManager&) = delete;
    CDeviceManager& operator=(const CDeviceManager&) = delete;

    // The maker's devices in the manager's order, then the transport devices, then the cloud devices (the
    // list is cleared first). The pointers stay valid until the next call. GUI thread.
    void GetAllDevice(std::vector<tessel::IAbstractDevice*>& devices);
    // Gives every copy back now, while its manager is still registered; the next GetAllDevice makes new ones.
    void GiveBack();

private:
    friend class OxelGUIToolkit::CUiSingleton<CDeviceManager>;
    CDeviceManager() = default;
    ~CDeviceManager();

    void AppendMakerDevices(std::vector<tessel::IAbstractDevice*>& devices);
    void AppendListed(const std::vector<tessel::AbstractDeviceStruct>& records,
                      std::vector<tessel::IAbstractDevice*>& devices);

    tessel::IAbstractNorvDeviceManager* m_pMaker = nullptr;
    std::map<std::string, tessel::IAbstractNorvDevice*> m_copies; // by device GUID, made by m_pMaker
    std::vector<std::unique_ptr<CListedDevice>> m_listed;         // transport and cloud devices of the last call
};
