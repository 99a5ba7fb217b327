#include <Vistrel/ControllerDeviceWatch.h>

#include "logical/Device/AbstractNorvDeviceManager.h"

namespace Vistrel
{
CControllerDeviceWatch::~CControllerDeviceWatch()
{
    SetNorvDeviceManager(nullptr);
}

void CControllerDeviceWatch::SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv)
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
        former->UnregisterObserver(this);
    }
    if (norv != nullptr)
    {
        norv->RegisterObserver(this);
    }
}

void CControllerDeviceWatch::UpdateAbstractNorvDeviceManagerState(
    const tessel::IAbstractNorvDeviceManagerObserver::Param& /*param*/)
{
    m_fnReport();
}
} // namespace Vistrel
