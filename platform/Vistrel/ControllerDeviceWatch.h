#pragma once
// Tells the UI data controller of every report of the maker-device manager: a device added, removed or changed, its
// logins and logouts included. The reports come on the manager's threads; onReport must only note or post work.

#include "logical/Device/AbstractNorvDeviceManagerObserver.h"

#include <functional>
#include <mutex>

namespace tessel
{
class IAbstractNorvDeviceManager;
}

namespace Vistrel
{
class CControllerDeviceWatch : private tessel::IAbstractNorvDeviceManagerObserver
{
public:
    explicit CControllerDeviceWatch(std::function<void()> onReport) : m_fnReport(std::move(onReport)) {}
    ~CControllerDeviceWatch() override;
    CControllerDeviceWatch(const CControllerDeviceWatch&) = delete;
    CControllerDeviceWatch& operator=(const CControllerDeviceWatch&) = delete;

    // Null stops watching; once it has returned no report of the former manager arrives.
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv);

private:
    void UpdateAbstractNorvDeviceManagerState(const tessel::IAbstractNorvDeviceManagerObserver::Param& param) override;

    std::function<void()> m_fnReport;
    std::mutex m_mutex;
    tessel::IAbstractNorvDeviceManager* m_pNorv = nullptr;
};
} // namespace Vistrel
