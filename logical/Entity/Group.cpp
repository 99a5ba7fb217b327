#include "logical/Entity/Group.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeCommon.h"
#include "logical/Entity/QueltCamera.h"
#include "logical/Entity/RegionNode.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
constexpr int kErrorDeleted = 2;
constexpr int kErrorNameExists = 210;
} // namespace

CGroup::CGroup(unsigned int id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load)
    : CEntity(id), m_strName(name), m_bIsThirdParty(isThirdParty), m_uiSequence(sequence), m_cameras(this),
      m_alarmInputs(this), m_regions(this), m_doors(this), m_channelControllers(this), m_alarmOutputs(this)
{
    if (load)
    {
        m_cameras.LoadFromDB();
        m_alarmInputs.LoadFromDB();
        m_regions.LoadFromDB();
        m_doors.LoadFromDB();
        m_channelControllers.LoadFromDB();
        m_alarmOutputs.LoadFromDB();
    }
}

CGroup::~CGroup()
{
    // No notification may run on a group that is going.
    m_factory.RevokeAll();
}

bool CGroup::CheckValid() const
{
    if (IsValid())
    {
        return true;
    }
    Tamber::Error::SetLastError(0, kErrorDeleted);
    return false;
}

std::string CGroup::GetName() const
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_strName;
}

GroupStruct CGroup::ToStruct() const
{
    GroupStruct record;
    record.uiGroupID = GetID();
    record.strGroupName = GetName();
    record.bIsThirdParty = m_bIsThirdParty;
    return record;
}

bool CGroup::SetName(const std::string& name)
{
    if (!CheckValid())
    {
        return false;
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsNameExisted(name, GetID()))
    {
        Tamber::Error::SetLastError(0, kErrorNameExists);
        return false;
    }
    if (name == GetName())
    {
        return true;
    }
    // The row first: a name the row did not take would be gone at the next start.
    if (!GroupSession::UpdateName(name, GetID()))
    {
        return NodeCommon::RefuseNotStored();
    }
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        m_strName = name;
    }
    IGroupObserver::Param param;
    param.uiGroupID = GetID();
    param.iType = IGroupObserver::GROUP_RENAMED;
    param.strText = name;
    AddToNotifyQueue(param);
    return true;
}

std::uint64_t CGroup::GetSequence() const
{
    return IsValid() ? m_uiSequence : static_cast<std::uint64_t>(-1);
}

bool CGroup::SetSequence(std::uint64_t sequence)
{
    if (!CheckValid())
    {
        return false;
    }
    m_uiSequence = sequence;
    return true;
}

void CGroup::SaveSequence()
{
    GroupSession::UpdateSequence(m_uiSequence, GetID());
}

bool CGroup::SaveElementsOrders()
{
    if (!CheckValid())
    {
        return false;
    }
    m_cameras.SaveOrders();
    m_alarmInputs.SaveOrders();
    m_regions.SaveOrders();
    m_doors.SaveOrders();
    m_channelControllers.SaveOrders();
    m_alarmOutputs.SaveOrders();
    return true;
}

void CGroup::DetachAllElementsNTS()
{
    m_cameras.DetachAllChannels();
    m_alarmInputs.DetachAllAbstractAlarmInputs();
    m_regions.DetachAllAbstractRegions();
    m_doors.DetachAllAbstractDoors();
    m_channelControllers.DetachAllAbstractControllers();
    m_alarmOutputs.DetachAllAbstractAlarmOutputs();
}

bool CGroup::RegisterObserver(IGroupObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CGroup::AsyncUnregisterObserver(IGroupObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CGroup::SyncUnregisterObserver(IGroupObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CGroup::AddToNotifyQueue(const IGroupObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CGroup::NotifyObserversEIT, param));
}

void CGroup::NotifyObserversEIT(const IGroupObserver::Param& param)
{
    m_observers.NotifyObservers(&IGroupObserver::UpdateGroupState, param);
}

CGroup::CameraRef CGroup::CreateCamera(IAbstractChannel* channel, std::uint64_t position)
{
    return CheckValid() ? m_cameras.CreateCamera(channel, position) : nullptr;
}

Tamber::CScopedRefptr<CQueltCamera> CGroup::CreateCamera(IAbstractQueltChannel* channel, std::uint64_t position)
{
    return CheckValid() ? m_cameras.CreateCamera(channel, position) : nullptr;
}

bool CGroup::CreateCameras(std::vector<unsigned int>& ids, const std::vector<IAbstractChannel*>& channels)
{
    return CheckValid() && m_cameras.CreateCameras(ids, channels);
}

bool CGroup::CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& unused,
                                      const std::vector<IAbstractChannel*>& channels)
{
    return CheckValid() && m_cameras.CreateCamerasByChanOrder(unused, channels);
}

bool CGroup::DeleteCamera(unsigned int cameraID)
{
    return CheckValid() && m_cameras.DeleteCamera(cameraID);
}

bool CGroup::DeleteCameraByChannelGUID(const std::string& channelGuid, const std::string& pluginID)
{
    return CheckValid() && m_cameras.DeleteCameraByChannelGUID(channelGuid, pluginID);
}

bool CGroup::DeleteAllCameras(bool inOneTransaction)
{
    if (!CheckValid())
    {
        return false;
    }
    if (inOneTransaction)
    {
        GroupSession::Begin();
    }
    const bool result = m_cameras.DeleteAllCameras();
    if (inOneTransaction)
    {
        GroupSession::Commit();
    }
    return result;
}

bool CGroup::AttachCamera(const CameraRef& camera, std::uint64_t position)
{
    return CheckValid() && m_cameras.AttachCamera(camera, position);
}

CGroup::CameraRef CGroup::DetachCamera(unsigned int cameraID)
{
    return CheckValid() ? m_cameras.DetachCamera(cameraID) : nullptr;
}

bool CGroup::ChangeCameraOrder(unsigned int cameraID, std::uint64_t position)
{
    return CheckValid() && m_cameras.ChangeCameraOrder(cameraID, position);
}

bool CGroup::GetAllCameras(std::vector<CameraRef>& cameras)
{
    return CheckValid() && m_cameras.GetAllCameras(cameras);
}

CGroup::CameraRef CGroup::FindCameraByID(unsigned int cameraID) const
{
    return m_cameras.FindCameraByID(cameraID);
}

CGroup::CameraRef CGroup::FindCameraByIChannelGUID(const std::string& channelGuid, const std::string& pluginID) const
{
    return m_cameras.FindCameraByIChannelGUID(channelGuid, pluginID);
}

CGroup::CameraRef CGroup::FindCameraByIChannelID(int channelID, const std::string& pluginID) const
{
    return m_cameras.FindCameraByIChannelID(channelID, pluginID);
}

std::uint64_t CGroup::GetCurrentCameraCount() const
{
    return m_cameras.GetCurrentCameraCount();
}

void CGroup::RemoveSMSID(unsigned int smsID)
{
    if (IsValid())
    {
        m_cameras.RemoveSMSID(smsID);
    }
}

void CGroup::RemoveStorageServerID(const std::string& storageServerGuid)
{
    if (IsValid())
    {
        m_cameras.RemoveStorageServerID(storageServerGuid);
    }
}

CGroup::AlarmInputRef CGroup::CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position)
{
    return CheckValid() ? m_alarmInputs.CreateAlarmInput(element, position) : nullptr;
}

bool CGroup::CreateAlarmInputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmInput*>& elements)
{
    return CheckValid() && m_alarmInputs.CreateAlarmInputs(ids, elements);
}

bool CGroup::CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& existing,
                                     const std::vector<IAbstractAlarmInput*>& ordered)
{
    return CheckValid() && m_alarmInputs.CreateAlarmInputByOrder(existing, ordered);
}

bool CGroup::DeleteAlarmInput(unsigned int id)
{
    return CheckValid() && m_alarmInputs.DeleteAlarmInput(id);
}

bool CGroup::DeleteAllAlarmInputs(bool inOneTransaction)
{
    if (!CheckValid())
    {
        return false;
    }
    if (inOneTransaction)
    {
        GroupSession::Begin();
    }
    const bool result = m_alarmInputs.DeleteAllAlarmInputs();
    if (inOneTransaction)
    {
        GroupSession::Commit();
    }
    return result;
}

bool CGroup::AttachAlarmInputNode(const AlarmInputRef& node, std::uint64_t position)
{
    return CheckValid() && m_alarmInputs.AttachAlarmInputNode(node, position);
}

CGroup::AlarmInputRef CGroup::DetachAlarmInputNode(unsigned int id)
{
    return CheckValid() ? m_alarmInputs.DetachAlarmInputNode(id) : nullptr;
}

bool CGroup::ChangeAlarmInputNodeOrder(unsigned int id, std::uint64_t position)
{
    return CheckValid() && m_alarmInputs.ChangeAlarmInputNodeOrder(id, position);
}

bool CGroup::GetAllAlarmInputs(std::vector<AlarmInputRef>& nodes, bool all)
{
    return CheckValid() && m_alarmInputs.GetAllAlarmInputs(nodes, all);
}

CGroup::AlarmInputRef CGroup::FindAlarmInputByID(unsigned int id) const
{
    return m_alarmInputs.FindAlarmInputByID(id);
}

CGroup::AlarmInputRef CGroup::FindAlarmInputByAbsIAlarmInputGUID(const std::string& guid,
                                                                 const std::string& pluginID) const
{
    return m_alarmInputs.FindAlarmInputByAbsIAlarmInputGUID(guid, pluginID);
}

CGroup::AlarmInputRef CGroup::FindAlarmInputNodeByAbsAlarmInputGUID(const std::string& guid) const
{
    return m_alarmInputs.FindAlarmInputNodeByAbsAlarmInputGUID(guid);
}

std::uint64_t CGroup::GetCurrentAlarmInputCount() const
{
    return m_alarmInputs.GetCurrentAlarmInputCount();
}

CGroup::RegionRef CGroup::CreateRegion(IAbstractRegion* element, std::uint64_t position)
{
    return CheckValid() ? m_regions.CreateRegion(element, position) : nullptr;
}

bool CGroup::CreateRegions(std::vector<unsigned int>& ids, const std::vector<IAbstractRegion*>& elements)
{
    return CheckValid() && m_regions.CreateRegions(ids, elements);
}

bool CGroup::DeleteRegion(unsigned int id)
{
    return CheckValid() && m_regions.DeleteRegion(id);
}

bool CGroup::DeleteAllRegions(bool /*inOneTransaction*/)
{
    return CheckValid() && m_regions.DeleteAllRegions();
}

bool CGroup::AttachRegionNode(const RegionRef& node, std::uint64_t position)
{
    return CheckValid() && m_regions.AttachRegionNode(node, position);
}

CGroup::RegionRef CGroup::DetachRegionNode(unsigned int id)
{
    return CheckValid() ? m_regions.DetachRegionNode(id) : nullptr;
}

bool CGroup::ChangeRegionNodeOrder(unsigned int id, std::uint64_t position)
{
    return CheckValid() && m_regions.ChangeRegionNodeOrder(id, position);
}

bool CGroup::GetAllRegions(std::vector<RegionRef>& nodes) const
{
    return m_regions.GetAllRegions(nodes);
}

std::uint64_t CGroup::GetCurrentRegionCount() const
{
    return m_regions.GetCurrentRegionCount();
}

CGroup::RegionRef CGroup::FindRegionByRegionID(unsigned int id) const
{
    return m_regions.FindRegionByRegionID(id);
}

CGroup::RegionRef CGroup::FindRegionByAbsRegionGUID(const std::string& guid) const
{
    return m_regions.FindRegionByAbstractRegionGUID(guid);
}

CGroup::RegionRef CGroup::FindRegionByAbsRegionGUID(const std::string& guid, const std::string& pluginID) const
{
    return m_regions.FindRegionByAbstractRegionGUID(guid, pluginID);
}

CGroup::DoorRef CGroup::CreateDoor(IAbstractACSDoor* element, std::uint64_t position)
{
    return CheckValid() ? m_doors.CreateDoor(element, position) : nullptr;
}

bool CGroup::CreateDoors(std::vector<unsigned int>& ids, const std::vector<IAbstractACSDoor*>& elements)
{
    return CheckValid() && m_doors.CreateDoors(ids, elements);
}

bool CGroup::DeleteDoor(unsigned int id)
{
    return CheckValid() && m_doors.DeleteDoor(id);
}

bool CGroup::DeleteAllDoors(bool /*inOneTransaction*/)
{
    return CheckValid() && m_doors.DeleteAllDoors();
}

bool CGroup::AttachDoorNode(const DoorRef& node, std::uint64_t position)
{
    return CheckValid() && m_doors.AttachDoorNode(node, position);
}

CGroup::DoorRef CGroup::DetachDoorNode(unsigned int id)
{
    return CheckValid() ? m_doors.DetachDoorNode(id) : nullptr;
}

bool CGroup::ChangeDoorNodeOrder(unsigned int id, std::uint64_t position)
{
    return CheckValid() && m_doors.ChangeDoorNodeOrder(id, position);
}

bool CGroup::GetAllDoors(std::vector<DoorRef>& nodes) const
{
    return m_doors.GetAllDoors(nodes);
}

std::uint64_t CGroup::GetCurrentDoorCount() const
{
    return m_doors.GetCurrentDoorCount();
}

CGroup::DoorRef CGroup::FindDoorByDoorID(unsigned int id) const
{
    return m_doors.FindDoorByDoorID(id);
}

CGroup::DoorRef CGroup::FindDoorByAbsDoorGUID(const std::string& guid) const
{
    return m_doors.FindDoorByAbstractDoorGUID(guid);
}

CGroup::DoorRef CGroup::FindDoorByAbsDoorGUID(const std::string& guid, const std::string& pluginID) const
{
    return m_doors.FindDoorByAbstractDoorGUID(guid, pluginID);
}

CGroup::ChannelControllerRef CGroup::CreateChannelController(IAbstractController* element, std::uint64_t position)
{
    return CheckValid() ? m_channelControllers.CreateChannelController(element, position) : nullptr;
}

bool CGroup::CreateChannelControllers(std::vector<unsigned int>& ids, const std::vector<IAbstractController*>& elements)
{
    return CheckValid() && m_channelControllers.CreateChannelControllers(ids, elements);
}

bool CGroup::DeleteChannelController(unsigned int id)
{
    return CheckValid() && m_channelControllers.DeleteChannelController(id);
}

bool CGroup::DeleteAllChannelControllers(bool /*inOneTransaction*/)
{
    return CheckValid() && m_channelControllers.DeleteAllChannelControllers();
}

bool CGroup::AttachChannelControllerNode(const ChannelControllerRef& node, std::uint64_t position)
{
    return CheckValid() && m_channelControllers.AttachChannelControllerNode(node, position);
}

CGroup::ChannelControllerRef CGroup::DetachChannelControllerNode(unsigned int id)
{
    return CheckValid() ? m_channelControllers.DetachChannelControllerNode(id) : nullptr;
}

bool CGroup::ChangeChannelControllerNodeOrder(unsigned int id, std::uint64_t position)
{
    return CheckValid() && m_channelControllers.ChangeChannelControllerNodeOrder(id, position);
}

bool CGroup::GetAllChannelControllers(std::vector<ChannelControllerRef>& nodes) const
{
    return m_channelControllers.GetAllChannelControllers(nodes);
}

std::uint64_t CGroup::GetCurrentChannelControllerCount() const
{
    return m_channelControllers.GetCurrentChannelControllerCount();
}

CGroup::ChannelControllerRef CGroup::FindChannelControllerByChannelControllerID(unsigned int id) const
{
    return m_channelControllers.FindChannelControllerByChannelControllerID(id);
}

CGroup::ChannelControllerRef CGroup::FindChannelControllerByAbsControllerGUID(const std::string& guid) const
{
    return m_channelControllers.FindChannelControllerByAbstractControllerGUID(guid);
}

CGroup::ChannelControllerRef CGroup::FindChannelControllerByAbsControllerGUID(const std::string& guid,
                                                                              const std::string& pluginID) const
{
    return m_channelControllers.FindChannelControllerByAbstractControllerGUID(guid, pluginID);
}

CGroup::AlarmOutputRef CGroup::CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position)
{
    return CheckValid() ? m_alarmOutputs.CreateAlarmOutput(element, position) : nullptr;
}

bool CGroup::CreateAlarmOutputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmOutput*>& elements)
{
    return CheckValid() && m_alarmOutputs.CreateAlarmOutputs(ids, elements);
}

bool CGroup::DeleteAlarmOutput(unsigned int id)
{
    return CheckValid() && m_alarmOutputs.DeleteAlarmOutput(id);
}

bool CGroup::DeleteAllAlarmOutputs(bool /*inOneTransaction*/)
{
    return CheckValid() && m_alarmOutputs.DeleteAllAlarmOutputs();
}

bool CGroup::AttachAlarmOutputNode(const AlarmOutputRef& node, std::uint64_t position)
{
    return CheckValid() && m_alarmOutputs.AttachAlarmOutputNode(node, position);
}

CGroup::AlarmOutputRef CGroup::DetachAlarmOutputNode(unsigned int id)
{
    return CheckValid() ? m_alarmOutputs.DetachAlarmOutputNode(id) : nullptr;
}

bool CGroup::ChangeAlarmOutputNodeOrder(unsigned int id, std::uint64_t position)
{
    return CheckValid() && m_alarmOutputs.ChangeAlarmOutputNodeOrder(id, position);
}

bool CGroup::GetAllAlarmOutputs(std::vector<AlarmOutputRef>& nodes) const
{
    return m_alarmOutputs.GetAllAlarmOutputs(nodes);
}

std::uint64_t CGroup::GetCurrentAlarmOutputCount() const
{
    return m_alarmOutputs.GetCurrentAlarmOutputCount();
}

CGroup::AlarmOutputRef CGroup::FindAlarmOutputByAlarmOutputID(unsigned int id) const
{
    return m_alarmOutputs.FindAlarmOutputByAlarmOutputID(id);
}

CGroup::AlarmOutputRef CGroup::FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid) const
{
    return m_alarmOutputs.FindAlarmOutputByAbstractAlarmOutputGUID(guid);
}

CGroup::AlarmOutputRef CGroup::FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid,
                                                                   const std::string& pluginID) const
{
    return m_alarmOutputs.FindAlarmOutputByAbstractAlarmOutputGUID(guid, pluginID);
}
} // namespace tessel
