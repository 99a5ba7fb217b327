#include "tests/fakes/FakeDeviceManager.h"

#include <algorithm>
#include <new>

namespace tessel::test
{
CFakeDeviceManager::CFakeDeviceManager(std::string pluginId, int managerType)
    : m_strPluginID(std::move(pluginId)), m_iManagerType(managerType)
{
}

CFakeDeviceManager::~CFakeDeviceManager() = default;

std::string CFakeDeviceManager::PluginID() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPluginID;
}

void CFakeDeviceManager::SetPluginID(const std::string& pluginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPluginID = pluginId;
}

int CFakeDeviceManager::ManagerType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iManagerType;
}

void CFakeDeviceManager::SetManagerType(int managerType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iManagerType = managerType;
}

std::size_t CFakeDeviceManager::Outstanding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapOutstanding.size();
}

std::size_t CFakeDeviceManager::ForeignReleases() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_foreignReleases;
}

std::vector<std::string> CFakeDeviceManager::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecCalls;
}

std::size_t CFakeDeviceManager::CountOf(const std::string& operation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count(m_vecCalls.begin(), m_vecCalls.end(), operation));
}

void CFakeDeviceManager::ClearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.clear();
}

void CFakeDeviceManager::Fail(const std::string& operation, bool fail)
{
    Mark(m_setFailing, operation, fail);
}

void CFakeDeviceManager::RunOutOfMemory(const std::string& operation, bool out)
{
    Mark(m_setOutOfMemory, operation, out);
}

void CFakeDeviceManager::Mark(std::set<std::string>& operations, const std::string& operation, bool marked)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (marked)
    {
        operations.insert(operation);
    }
    else
    {
        operations.erase(operation);
    }
}

void CFakeDeviceManager::SetReleaseAnswer(bool answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bReleaseAnswer = answer;
}

bool CFakeDeviceManager::Enter(const std::string& operation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.push_back(operation);
    if (m_setOutOfMemory.count(operation) != 0)
    {
        throw std::bad_alloc();
    }
    return m_setFailing.count(operation) != 0;
}

void CFakeDeviceManager::Keep(const void* key, std::unique_ptr<const IAbstractEntity> copy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapOutstanding[key] = std::move(copy);
}

bool CFakeDeviceManager::Release(const std::string& operation, const IAbstractEntity* copy)
{
    std::unique_ptr<const IAbstractEntity> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecCalls.push_back(operation);
        // Only the address is looked at: a foreign object may belong to another manager's world.
        const void* key = copy == nullptr ? nullptr : dynamic_cast<const void*>(copy);
        auto it = m_mapOutstanding.find(key);
        if (it == m_mapOutstanding.end())
        {
            ++m_foreignReleases;
            return false;
        }
        if (!m_bReleaseAnswer)
        {
            return false;
        }
        released = std::move(it->second);
        m_mapOutstanding.erase(it);
    }
    return true; // the copy is deleted outside the lock
}
} // namespace tessel::test
