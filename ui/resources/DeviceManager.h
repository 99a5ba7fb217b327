#pragma once
// The user interface's view of the devices: every device of the maker's manager as a copy the manager made.
// Copies are kept for the process (the account pages hold on to them between calls) and given back to the
// manager that made them when the object goes, as long as that manager is still registered.

#include <map>
#include <string>
#include <vector>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace tessel
{
class IAbstractDevice;
class IAbstractNorvDevice;
class IAbstractNorvDeviceManager;
} // namespace tessel

class CDeviceManager
{
public:
    CDeviceManager(const CDeviceManager&) = delete;
    CDeviceManager& operator=(const CDeviceManager&) = delete;

    // The maker's devices in the manager's order (the list is cleared first). GUI thread.
    void GetAllDevice(std::vector<tessel::IAbstractDevice*>& devices);
    // Gives every copy back now, while its manager is still registered; the next GetAllDevice makes new ones.
    void GiveBack();

private:
    friend class OxelGUIToolkit::CUiSingleton<CDeviceManager>;
    CDeviceManager() = default;
    ~CDeviceManager();

    tessel::IAbstractNorvDeviceManager* m_pMaker = nullptr;
    std::map<std::string, tessel::IAbstractNorvDevice*> m_copies; // by device GUID, made by m_pMaker
};
