#include <Vistrel/ControllerRemovalWatch.h>

#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Plugin/IGroup.h>
#include <PluginAPI/Plugin/IGroupManager.h>

#include <vector>

namespace Vistrel
{
namespace
{
bool IsRemoval(int kind)
{
    switch (kind)
    {
    case tessel::IGroupObserver::CAMERA_REMOVED:
    case tessel::IGroupObserver::ALARM_INPUT_REMOVED:
    case tessel::IGroupObserver::REGION_REMOVED:
    case tessel::IGroupObserver::DOOR_REMOVED:
    case tessel::IGroupObserver::CHANNEL_CONTROLLER_REMOVED:
    case tessel::IGroupObserver::ALARM_OUTPUT_REMOVED:
        return true;
    default:
        return false;
    }
}
} // namespace

CControllerRemovalWatch::~CControllerRemovalWatch()
{
    SetGroupManager(nullptr);
    SetNorvDeviceManager(nullptr);
}

void CControllerRemovalWatch::SetGroupManager(tessel::IGroupManager* groups)
{
    tessel::IGroupManager* former = nullptr;
    std::map<unsigned int, tessel::IGroup*> formerGroups;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (groups == m_pGroups)
        {
            return;
        }
        former = m_pGroups;
        formerGroups.swap(m_mapGroups);
        m_pGroups = nullptr;
    }
    // Outside the lock: a report in progress may be waiting for it.
    if (former != nullptr)
    {
        former->SyncUnregisterObserver(static_cast<tessel::IGroupManagerObserver*>(this));
        for (auto& entry : formerGroups)
        {
            entry.second->SyncUnregisterObserver(static_cast<tessel::IGroupObserver*>(this));
            former->DestroyGroupCopy(entry.second);
        }
    }
    if (groups == nullptr)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pGroups = groups;
    }
    groups->RegisterObserver(static_cast<tessel::IGroupManagerObserver*>(this));
    std::vector<tessel::GroupStruct> records;
    if (groups->GetAllGroupStructs(records))
    {
        for (const auto& record : records)
        {
            WatchGroup(record.uiGroupID);
        }
    }
}

void CControllerRemovalWatch::WatchGroup(unsigned int groupID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pGroups == nullptr || m_mapGroups.count(groupID) != 0)
    {
        return;
    }
    tessel::IGroup* group = m_pGroups->CreateGroupCopy(groupID);
    if (group == nullptr)
    {
        return;
    }
    group->RegisterObserver(static_cast<tessel::IGroupObserver*>(this));
    m_mapGroups[groupID] = group;
}

void CControllerRemovalWatch::SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv)
{
    m_norv.Set(norv);
}

void CControllerRemovalWatch::UpdateGroupManagerState(const tessel::IGroupManagerObserver::Param& param)
{
    if (param.iType == tessel::IGroupManagerObserver::GROUP_CREATED)
    {
        WatchGroup(param.uiGroupID);
    }
    else if (param.iType == tessel::IGroupManagerObserver::GROUP_DELETED)
    {
        // The group's copy is kept until the watch ends: it may be in the middle of a report.
        m_fnRemoved();
    }
}

void CControllerRemovalWatch::UpdateGroupState(const tessel::IGroupObserver::Param& param)
{
    if (IsRemoval(param.iType))
    {
        m_fnRemoved();
    }
}

void CControllerRemovalWatch::UpdateAbstractNorvDeviceManagerState(
    const tessel::IAbstractNorvDeviceManagerObserver::Param& param)
{
    if (param.iState == tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED)
    {
        m_fnRemoved();
    }
}
} // namespace Vistrel
