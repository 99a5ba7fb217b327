#pragma once
// Keeps one observer registered at no or one maker-device manager. The manager must stay until it is taken back
// (Set(nullptr)), which the owner does before its observer goes.

#include <mutex>

namespace tessel
{
class IAbstractNorvDeviceManager;
class IAbstractNorvDeviceManagerObserver;
} // namespace tessel

namespace Vistrel
{
class CNorvObserverRegistration
{
public:
    explicit CNorvObserverRegistration(tessel::IAbstractNorvDeviceManagerObserver* observer) : m_pObserver(observer)
    {
    }
    ~CNorvObserverRegistration() { Set(nullptr); }
    CNorvObserverRegistration(const CNorvObserverRegistration&) = delete;
    CNorvObserverRegistration& operator=(const CNorvObserverRegistration&) = delete;

    // Any thread. Null stops watching; once it has returned no report of the former manager arrives.
    void Set(tessel::IAbstractNorvDeviceManager* norv);

private:
    tessel::IAbstractNorvDeviceManagerObserver* const m_pObserver;
    std::mutex m_mutex;
    tessel::IAbstractNorvDeviceManager* m_pNorv = nullptr;
};
} // namespace Vistrel
