#pragma once

#include "logical/Entity/AlarmInputGroup.h"
#include "logical/Entity/AlarmOutputGroup.h"
#include "logical/Entity/CameraGroup.h"
#include "logical/Entity/ChannelControllerGroup.h"
#include "logical/Entity/DoorGroup.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/RegionGroup.h"
#include <PluginAPI/Entity/GroupObserver.h>
#include <PluginAPI/Entity/GroupStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
class CAlarmInputNode;
class CAlarmOutputNode;
class CCamera;
class CChannelControllerNode;
class CDoorNode;
class CQueltCamera;
class CRegionNode;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractQueltChannel;
class IAbstractRegion;

// One folder of the resource tree. It owns one container per node kind and forwards every node
// operation to the container of its kind; once the group has been deleted, the changing operations
// refuse with error 2. The group takes no lock of its own: the containers lock themselves, and the
// group manager's lock guards the set of groups. Every group notification is posted to the
// notification thread.
class CGroup : public CEntity, private Tamber::CNonThreadSafe
{
public:
    using CameraRef = Tamber::CScopedRefptr<CCamera>;
    using AlarmInputRef = Tamber::CScopedRefptr<CAlarmInputNode>;
    using RegionRef = Tamber::CScopedRefptr<CRegionNode>;
    using DoorRef = Tamber::CScopedRefptr<CDoorNode>;
    using ChannelControllerRef = Tamber::CScopedRefptr<CChannelControllerNode>;
    using AlarmOutputRef = Tamber::CScopedRefptr<CAlarmOutputNode>;

    // With load, each container reads this group's nodes from its table.
    CGroup(unsigned int id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load);

    std::string GetName() const;
    bool IsThirdParty() const { return m_bIsThirdParty; }
    GroupStruct ToStruct() const;
    // False with 210 when another group has the name, and false when the row does not take it (the
    // former name stays).
    bool SetName(const std::string& name);

    // -1 once the group is invalid.
    std::uint64_t GetSequence() const;
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();
    // Every container writes the positions of its nodes.
    bool SaveElementsOrders();
    // Unbinds every node and empties the containers; tables stay. The group manager holds its lock.
    void DetachAllElementsNTS();

    bool RegisterObserver(IGroupObserver* observer);
    bool AsyncUnregisterObserver(IGroupObserver* observer);
    bool SyncUnregisterObserver(IGroupObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IGroupObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const IGroupObserver::Param& param);

    // Cameras and cloud cameras (CCameraGroup); the changing operations refuse with 2 once invalid.
    CameraRef CreateCamera(IAbstractChannel* channel, std::uint64_t position);
    Tamber::CScopedRefptr<CQueltCamera> CreateCamera(IAbstractQueltChannel* channel, std::uint64_t position);
    bool CreateCameras(std::vector<unsigned int>& ids, const std::vector<IAbstractChannel*>& channels);
    bool CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& unused,
                                  const std::vector<IAbstractChannel*>& channels);
    bool DeleteCamera(unsigned int cameraID);
    bool DeleteCameraByChannelGUID(const std::string& channelGuid, const std::string& pluginID);
    // With inOneTransaction, the deletions are one transaction of the "Entity" database.
    bool DeleteAllCameras(bool inOneTransaction);
    bool AttachCamera(const CameraRef& camera, std::uint64_t position);
    CameraRef DetachCamera(unsigned int cameraID);
    bool ChangeCameraOrder(unsigned int cameraID, std::uint64_t position);
    bool GetAllCameras(std::vector<CameraRef>& cameras);
    // Look-ups and the count answer also once the group is invalid.
    CameraRef FindCameraByID(unsigned int cameraID) const;
    CameraRef FindCameraByIChannelGUID(const std::string& channelGuid, const std::string& pluginID) const;
    CameraRef FindCameraByIChannelID(int channelID, const std::string& pluginID) const;
    std::uint64_t GetCurrentCameraCount() const;
    // Do nothing once the group is invalid.
    void RemoveSMSID(unsigned int smsID);
    void RemoveStorageServerID(const std::string& storageServerGuid);

    // Alarm inputs (CAlarmInputGroup); the changing operations and the listing refuse with 2 once invalid.
    AlarmInputRef CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position);
    bool CreateAlarmInputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmInput*>& elements);
    bool CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& existing,
                                 const std::vector<IAbstractAlarmInput*>& ordered);
    bool DeleteAlarmInput(unsigned int id);
    // With inOneTransaction, the deletions are one transaction of the "Entity" database.
    bool DeleteAllAlarmInputs(bool inOneTransaction);
    bool AttachAlarmInputNode(const AlarmInputRef& node, std::uint64_t position);
    AlarmInputRef DetachAlarmInputNode(unsigned int id);
    bool ChangeAlarmInputNodeOrder(unsigned int id, std::uint64_t position);
    // Without all, inputs of type 4 are left out.
    bool GetAllAlarmInputs(std::vector<AlarmInputRef>& nodes, bool all);
    AlarmInputRef FindAlarmInputByID(unsigned int id) const;
    AlarmInputRef FindAlarmInputByAbsIAlarmInputGUID(const std::string& guid, const std::string& pluginID) const;
    AlarmInputRef FindAlarmInputNodeByAbsAlarmInputGUID(const std::string& guid) const;
    std::uint64_t GetCurrentAlarmInputCount() const;

    // Regions, doors, channel controllers and alarm outputs: the changing operations refuse with 2 once
    // invalid; the flag of the delete-all operations has no effect.
    RegionRef CreateRegion(IAbstractRegion* element, std::uint64_t position);
    bool CreateRegions(std::vector<unsigned int>& ids, const std::vector<IAbstractRegion*>& elements);
    bool DeleteRegion(unsigned int id);
    bool DeleteAllRegions(bool inOneTransaction);
    bool AttachRegionNode(const RegionRef& node, std::uint64_t position);
    RegionRef DetachRegionNode(unsigned int id);
    bool ChangeRegionNodeOrder(unsigned int id, std::uint64_t position);
    bool GetAllRegions(std::vector<RegionRef>& nodes) const;
    std::uint64_t GetCurrentRegionCount() const;
    RegionRef FindRegionByRegionID(unsigned int id) const;
    RegionRef FindRegionByAbsRegionGUID(const std::string& guid) const;
    RegionRef FindRegionByAbsRegionGUID(const std::string& guid, const std::string& pluginID) const;

    DoorRef CreateDoor(IAbstractACSDoor* element, std::uint64_t position);
    bool CreateDoors(std::vector<unsigned int>& ids, const std::vector<IAbstractACSDoor*>& elements);
    bool DeleteDoor(unsigned int id);
    bool DeleteAllDoors(bool inOneTransaction);
    bool AttachDoorNode(const DoorRef& node, std::uint64_t position);
    DoorRef DetachDoorNode(unsigned int id);
    bool ChangeDoorNodeOrder(unsigned int id, std::uint64_t position);
    bool GetAllDoors(std::vector<DoorRef>& nodes) const;
    std::uint64_t GetCurrentDoorCount() const;
    DoorRef FindDoorByDoorID(unsigned int id) const;
    DoorRef FindDoorByAbsDoorGUID(const std::string& guid) const;
    DoorRef FindDoorByAbsDoorGUID(const std::string& guid, const std::string& pluginID) const;

    ChannelControllerRef CreateChannelController(IAbstractController* element, std::uint64_t position);
    bool CreateChannelControllers(std::vector<unsigned int>& ids, const std::vector<IAbstractController*>& elements);
    bool DeleteChannelController(unsigned int id);
    bool DeleteAllChannelControllers(bool inOneTransaction);
    bool AttachChannelControllerNode(const ChannelControllerRef& node, std::uint64_t position);
    ChannelControllerRef DetachChannelControllerNode(unsigned int id);
    bool ChangeChannelControllerNodeOrder(unsigned int id, std::uint64_t position);
    bool GetAllChannelControllers(std::vector<ChannelControllerRef>& nodes) const;
    std::uint64_t GetCurrentChannelControllerCount() const;
    ChannelControllerRef FindChannelControllerByChannelControllerID(unsigned int id) const;
    ChannelControllerRef FindChannelControllerByAbsControllerGUID(const std::string& guid) const;
    ChannelControllerRef FindChannelControllerByAbsControllerGUID(const std::string& guid,
                                                                  const std::string& pluginID) const;

    AlarmOutputRef CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position);
    bool CreateAlarmOutputs(std::vector<unsigned int>& ids, const std::vector<IAbstractAlarmOutput*>& elements);
    bool DeleteAlarmOutput(unsigned int id);
    bool DeleteAllAlarmOutputs(bool inOneTransaction);
    bool AttachAlarmOutputNode(const AlarmOutputRef& node, std::uint64_t position);
    AlarmOutputRef DetachAlarmOutputNode(unsigned int id);
    bool ChangeAlarmOutputNodeOrder(unsigned int id, std::uint64_t position);
    bool GetAllAlarmOutputs(std::vector<AlarmOutputRef>& nodes) const;
    std::uint64_t GetCurrentAlarmOutputCount() const;
    AlarmOutputRef FindAlarmOutputByAlarmOutputID(unsigned int id) const;
    AlarmOutputRef FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid) const;
    AlarmOutputRef FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid, const std::string& pluginID) const;

protected:
    ~CGroup() override;

private:
    // Error 2 when the group has been deleted.
    bool CheckValid() const;

    std::string m_strName;
    // Nodes read the name on other threads while the GUI thread renames the group.
    mutable std::mutex m_nameMutex;
    const bool m_bIsThirdParty;
    std::uint64_t m_uiSequence;
    CCameraGroup m_cameras;
    CAlarmInputGroup m_alarmInputs;
    CRegionGroup m_regions;
    CDoorGroup m_doors;
    CChannelControllerGroup m_channelControllers;
    CAlarmOutputGroup m_alarmOutputs;
    Tamber::CScopedRunnableMethodFactory<CGroup> m_factory{this};
    CObserverableWrap<IGroupObserver> m_observers;
};
} // namespace tessel
