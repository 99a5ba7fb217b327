#include <Vistrel/NorvObserverRegistration.h>

#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

namespace Vistrel
{
void CNorvObserverRegistration::Set(tessel::IAbstractNorvDeviceManager* norv)
{
    tessel::IAbstractNorvDeviceManager* former = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (norv == m_pNorv)
        {
            return;
        }
        former = m_pNorv;
        m_pNorv = norv;
    }
    // Outside the lock: a report in progress on the manager's thread may be waiting for it.
    if (former != nullptr)
    {
        former->UnregisterObserver(m_pObserver);
    }
    if (norv != nullptr)
    {
        norv->RegisterObserver(m_pObserver);
    }
}
} // namespace Vistrel
