#include <Vistrel/DeviceLoginWaitManager.h>

#include <Vistrel/PublicClientController.h>

#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <algorithm>
#include <chrono>

namespace Vistrel
{
CDeviceLoginWaitManager::CDeviceLoginWaitManager(QObject* parent) : QObject(parent) {}

CDeviceLoginWaitManager::~CDeviceLoginWaitManager()
{
    // No login thread outlives the manager.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_single.Get();
    for (const auto& entry : m_multi)
    {
        entry.second.Get();
    }
    for (const auto& pending : m_vecReplaced)
    {
        pending.Get();
    }
}

void CDeviceLoginWaitManager::Keep(const Pending& replaced)
{
    m_vecReplaced.erase(std::remove_if(m_vecReplaced.begin(), m_vecReplaced.end(),
                                       [](const Pending& pending) {
                                           return !pending.future.valid() ||
                                                  pending.future.wait_for(std::chrono::seconds(0)) ==
                                                      std::future_status::ready;
                                       }),
                        m_vecReplaced.end());
    if (replaced.future.valid())
    {
        m_vecReplaced.push_back(replaced);
    }
}

CDeviceLoginWaitManager::Pending CDeviceLoginWaitManager::Start(const std::string& deviceGUID, bool& started)
{
    started = false;
    Pending pending;
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::IAbstractNorvDeviceManager* norv = controller != nullptr ? controller->GetNorvDeviceManager() : nullptr;
    tessel::AbstractNorvDeviceStruct record;
    if (norv == nullptr || deviceGUID.empty() || !norv->GetDeviceStructByGUID(record, deviceGUID))
    {
        return pending;
    }
    if (record.iUserID >= 0)
    {
        pending.iKnown = record.iUserID;
        return pending;
    }
    tessel::IAbstractNorvDevice* device = norv->CreateDeviceCopy(deviceGUID);
    if (device == nullptr)
    {
        return pending;
    }
    pending.future = std::async(std::launch::async,
                                [norv, device]()
                                {
                                    const int loginID = device->Login();
                                    norv->DestroyDeviceCopy(device);
                                    return loginID;
                                })
                         .share();
    started = true;
    return pending;
}

bool CDeviceLoginWaitManager::NoWaitLogin(const std::string& deviceGUID)
{
    Journal::Record("NoWaitLogin", deviceGUID);
    bool started = false;
    Pending pending = Start(deviceGUID, started);
    std::lock_guard<std::mutex> lock(m_mutex);
    Keep(m_single);
    m_single = pending;
    m_strSingleGUID = deviceGUID;
    return started;
}

int CDeviceLoginWaitManager::WaitLoginAndRun(const std::string& deviceGUID, int (CDeviceLoginWaitManager::*wait)(),
                                             QWidget* parent, const QString& animation, const QString& text)
{
    if (NoWaitLogin(deviceGUID))
    {
        int result = -1;
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, &CDeviceLoginWaitManager::RunWait, std::make_pair(wait, &result), parent, animation, text);
        return result;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strSingleGUID == deviceGUID && !m_single.future.valid() ? m_single.iKnown : -1;
}

void CDeviceLoginWaitManager::RunWait(std::pair<int (CDeviceLoginWaitManager::*)(), int*> wait)
{
    *wait.second = (this->*wait.first)();
}

int CDeviceLoginWaitManager::EmptyWaiteFunction()
{
    Pending pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pending = m_single;
    }
    return pending.Get();
}

bool CDeviceLoginWaitManager::MultiNoWaitLogin(const std::vector<std::string>& deviceGUIDs)
{
    std::string joined;
    for (const auto& guid : deviceGUIDs)
    {
        joined += (joined.empty() ? "" : " ") + guid;
    }
    Journal::Record("MultiNoWaitLogin", joined);
    bool any = false;
    std::map<std::string, Pending> pendings;
    for (const auto& guid : deviceGUIDs)
    {
        if (pendings.count(guid) == 0)
        {
            bool started = false;
            pendings[guid] = Start(guid, started);
            any = any || started;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_multi)
    {
        Keep(entry.second);
    }
    m_multi = pendings;
    return any;
}

std::map<std::string, int> CDeviceLoginWaitManager::EmptyWaiteFunctionForMultiDevice()
{
    std::map<std::string, Pending> pendings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pendings = m_multi;
    }
    std::map<std::string, int> results;
    for (const auto& entry : pendings)
    {
        results[entry.first] = entry.second.Get();
    }
    return results;
}
} // namespace Vistrel
