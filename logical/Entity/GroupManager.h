#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/GroupManagerObserver.h>

#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>
#include <Tamber/Singleton.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boost
{
class shared_mutex;
}

namespace tessel
{
class CAlarmInputNode;
class CAlarmOutputNode;
class CCamera;
class CChannelControllerNode;
class CDoorNode;
class CGroup;
class CRegionNode;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractCalvorDeviceManager;
class IAbstractChannel;
class IAbstractController;
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IAbstractRegion;
class IAbstractTransportThirdPartyDeviceManager;

// Every group of the resource tree, by ID and in display order (the group at position i has sequence
// i), and through them every node. One per process (Tamber::CSingleton<CGroupManager>::Instance); no
// group exists before InitManager. Searches over all groups visit them in ascending group ID. Lock order:
// this manager's lock, then a container's, then a node's. Notifications go to the notification thread.
class CGroupManager
{
public:
    using GroupRef = Tamber::CScopedRefptr<CGroup>;
    using CameraRef = Tamber::CScopedRefptr<CCamera>;
    using AlarmInputRef = Tamber::CScopedRefptr<CAlarmInputNode>;
    using RegionRef = Tamber::CScopedRefptr<CRegionNode>;
    using DoorRef = Tamber::CScopedRefptr<CDoorNode>;
    using ChannelControllerRef = Tamber::CScopedRefptr<CChannelControllerNode>;
    using AlarmOutputRef = Tamber::CScopedRefptr<CAlarmOutputNode>;

    // Loads the groups and their nodes from the tables; the nodes stay unbound until the plug-in host
    // binds them.
    void InitManager();
    // Saves every order in one transaction, unbinds every node and empties the tree.
    void UninitManager();
    // Every group saves the order of its nodes, unbinds them and drops them; the groups stay.
    void DetachAllElements();

    // Null with 210 when a group has the name (whatever its flag), 200 when the tree is full, 1 when the
    // table gives no new ID or does not take the row.
    GroupRef CreateGroup(const std::string& name, bool isThirdParty, std::uint64_t position);
    // False with 211 when no group has the ID, 1 when the table keeps the row (nothing changes then).
    bool DeleteGroup(unsigned int groupID);
    GroupRef FindGroupByID(unsigned int groupID) const;
    GroupRef FindGroupByName(const std::string& name) const;
    GroupRef FindGroupByNameAndIsThirdParty(const std::string& name, bool isThirdParty) const;
    // Whether a group other than groupID has the name.
    bool IsNameExisted(const std::string& name, unsigned int groupID) const;
    // False with 211 when no group has the ID.
    bool ChangeGroupOrder(unsigned int groupID, std::uint64_t sequence);
    // In display order.
    bool GetAllGroups(std::vector<GroupRef>& groups) const;
    std::uint64_t GetCurrentGroupCount() const;
    // name, or name followed by "_<size>" when size is not 0.
    std::string CreatGroupBySize(int size, const std::string& name) const;

    bool RegisterObserver(IGroupManagerObserver* observer);
    bool AsyncUnregisterObserver(IGroupManagerObserver* observer);
    bool SyncUnregisterObserver(IGroupManagerObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IGroupManagerObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const IGroupManagerObserver::Param& param);

    // Cameras. Null, leaving the last error alone, when no group has the ID; otherwise the group's answer.
    CameraRef CreateCamera(IAbstractChannel* channel, unsigned int groupID, std::uint64_t position);
    // False with 207 when no group holds the camera.
    bool DeleteCamera(unsigned int cameraID);
    // False with 211 when no group has the ID.
    bool DeleteCamera(unsigned int groupID, unsigned int cameraID);
    bool FindGroupAndCameraByID(GroupRef& group, CameraRef& camera, unsigned int cameraID) const;
    CameraRef FindCameraByID(unsigned int cameraID) const;
    // Hands back the group when it exists, also when the camera is not in it; true only with the camera.
    bool FindGroupAndCamera(GroupRef& group, CameraRef& camera, unsigned int groupID, unsigned int cameraID) const;
    bool FindGroupAndCameraByIChannelGUID(GroupRef& group, CameraRef& camera, const std::string& channelGuid,
                                          const std::string& pluginID) const;
    // Cloud cameras are keyed by channel ID and plug-in ID.
    bool FindGroupAndCameraByIChannelID(GroupRef& group, CameraRef& camera, int channelID,
                                        const std::string& pluginID) const;
    // False, vector untouched, when no group has the ID.
    bool FindCamerasByGroupID(std::vector<CameraRef>& cameras, unsigned int groupID) const;
    // Binds the camera to the channel; false with 207 when no group holds the camera.
    bool AttachChannel(unsigned int cameraID, IAbstractChannel* channel);
    // Reorders within the source group, or moves to the target group. A refused move leaves the camera
    // where it was.
    bool CameraMoveTo(unsigned int cameraID, unsigned int sourceGroupID, unsigned int targetGroupID,
                      std::uint64_t position);
    // The other cameras of the reference camera's device, in ascending group ID and then in each group's
    // order; the vector keeps its contents when no group holds the reference camera.
    void FindCamerasOfSameDevice(std::vector<CameraRef>& cameras, unsigned int cameraID) const;
    std::uint64_t GetCurrentCameraCount() const;
    std::uint64_t GetMaxCameraCount() const;
    bool IsCameraMaxCount() const;

    // The other kinds follow the camera family: creation leaves the last error alone when no group has
    // the ID; the deletes by node ID, the binds and the moves report the kind's not-found code (alarm
    // inputs 208, regions 219, doors 223, channel controllers and alarm outputs 227); the deletes by
    // group report 211. A refused move leaves the node where it was; the duplicate test of a move compares
    // the element GUID alone.
    AlarmInputRef CreateAlarmInput(IAbstractAlarmInput* element, unsigned int groupID, std::uint64_t position);
    bool DeleteAlarmInput(unsigned int id);
    bool DeleteAlarmInput(unsigned int groupID, unsigned int id);
    bool FindGroupAndAlarmInputNodeByID(GroupRef& group, AlarmInputRef& node, unsigned int id) const;
    AlarmInputRef FindAlarmInputNodeByID(unsigned int id) const;
    bool FindGroupAndAlarmInputNode(GroupRef& group, AlarmInputRef& node, unsigned int groupID, unsigned int id) const;
    bool FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(GroupRef& group, AlarmInputRef& node, const std::string& guid,
                                                        const std::string& pluginID) const;
    // Without listAll, inputs of type 4 are left out.
    bool FindAlarmInputNodesByGroupID(std::vector<AlarmInputRef>& nodes, unsigned int groupID, bool listAll) const;
    bool AttachAbsAlarmInput(unsigned int id, IAbstractAlarmInput* element);
    bool AlarmInputMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                          std::uint64_t position);
    std::uint64_t GetCurrentAlarmInputCount() const;
    bool IsAlarmInputMaxCount() const;

    RegionRef CreateRegion(IAbstractRegion* element, unsigned int groupID, std::uint64_t position);
    bool DeleteRegion(unsigned int id);
    bool DeleteRegion(unsigned int groupID, unsigned int id);
    bool FindGroupAndRegionNodeByID(GroupRef& group, RegionRef& node, unsigned int id) const;
    RegionRef FindRegionNodeByRegionID(unsigned int id) const;
    bool FindGroupAndRegionNode(GroupRef& group, RegionRef& node, unsigned int groupID, unsigned int id) const;
    bool FindGroupAndRegionNodeByIAbsRegionGUID(GroupRef& group, RegionRef& node, const std::string& guid,
                                                const std::string& pluginID) const;
    bool FindRegionNodesByGroupID(std::vector<RegionRef>& nodes, unsigned int groupID) const;
    bool AttachAbsRegion(unsigned int id, IAbstractRegion* element);
    bool RegionNodeMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                          std::uint64_t position);
    std::uint64_t GetCurrentRegionInputCount() const;
    bool IsRegionInputMaxCount() const;

    DoorRef CreateDoor(IAbstractACSDoor* element, unsigned int groupID, std::uint64_t position);
    bool DeleteDoor(unsigned int id);
    bool DeleteDoor(unsigned int groupID, unsigned int id);
    bool FindGroupAndDoorNodeByID(GroupRef& group, DoorRef& node, unsigned int id) const;
    DoorRef FindDoorNodeByDoorID(unsigned int id) const;
    bool FindGroupAndDoorNode(GroupRef& group, DoorRef& node, unsigned int groupID, unsigned int id) const;
    bool FindGroupAndDoorNodeByIAbsDoorGUID(GroupRef& group, DoorRef& node, const std::string& guid,
                                            const std::string& pluginID) const;
    bool FindDoorNodesByGroupID(std::vector<DoorRef>& nodes, unsigned int groupID) const;
    bool AttachAbsDoor(unsigned int id, IAbstractACSDoor* element);
    bool DoorMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID, std::uint64_t position);
    std::uint64_t GetCurrentDoorCount() const;
    bool IsDoorMaxCount() const;

    ChannelControllerRef CreateChannelController(IAbstractController* element, unsigned int groupID,
                                                 std::uint64_t position);
    bool DeleteChannelController(unsigned int id);
    bool DeleteChannelController(unsigned int groupID, unsigned int id);
    bool FindGroupAndChannelControllerNodeByID(GroupRef& group, ChannelControllerRef& node, unsigned int id) const;
    ChannelControllerRef FindChannelControllerNodeByChannelControllerID(unsigned int id) const;
    bool FindGroupAndChannelControllerNode(GroupRef& group, ChannelControllerRef& node, unsigned int groupID,
                                           unsigned int id) const;
    bool FindGroupAndChannelControllerNodeByIAbsControllerGUID(GroupRef& group, ChannelControllerRef& node,
                                                               const std::string& guid,
                                                               const std::string& pluginID) const;
    bool FindChannelControllerNodesByGroupID(std::vector<ChannelControllerRef>& nodes, unsigned int groupID) const;
    bool AttachAbsController(unsigned int id, IAbstractController* element);
    bool ChannelControllerMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                                 std::uint64_t position);
    std::uint64_t GetCurrentChannelControllerCount() const;
    bool IsChannelControllerMaxCount() const;

    AlarmOutputRef CreateAlarmOutput(IAbstractAlarmOutput* element, unsigned int groupID, std::uint64_t position);
    bool DeleteAlarmOutput(unsigned int id);
    bool DeleteAlarmOutput(unsigned int groupID, unsigned int id);
    bool FindGroupAndAlarmOutputNodeByID(GroupRef& group, AlarmOutputRef& node, unsigned int id) const;
    AlarmOutputRef FindAlarmOutputNodeByAlarmOutputID(unsigned int id) const;
    bool FindGroupAndAlarmOutputNode(GroupRef& group, AlarmOutputRef& node, unsigned int groupID,
                                     unsigned int id) const;
    bool FindGroupAndAlarmOutputNodeByIAbsAlarmOutputGUID(GroupRef& group, AlarmOutputRef& node,
                                                          const std::string& guid, const std::string& pluginID) const;
    bool FindAlarmOutputNodesByGroupID(std::vector<AlarmOutputRef>& nodes, unsigned int groupID) const;
    bool AttachAbsAlarmOutput(unsigned int id, IAbstractAlarmOutput* element);
    bool AlarmOutputMoveTo(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID,
                           std::uint64_t position);
    std::uint64_t GetCurrentAlarmOutputCount() const;
    bool IsAlarmOutputMaxCount() const;

    // Imports: every element the device's manager lists becomes a node of the group named after the
    // device (created, appended, when missing). The outcome is one notification of kind 3 to 6 with the
    // IDs created and the records of the elements refused; every copy not bound is handed back. False
    // when the import stopped early (after its notification). The category is not used.
    bool ImportDevice2Group(unsigned int deviceID, const std::string& deviceGUID, const std::string& pluginID,
                            Device::DeviceCategory category, bool listingFlag);
    bool ImportNorvDevice2Group(IAbstractNorvDeviceManager* manager, const std::string& deviceGUID,
                                const std::string& pluginID, bool listingFlag);
    bool ImportQuelt2Group(IAbstractQueltManager* manager, unsigned int deviceID, const std::string& pluginID,
                           bool listingFlag);
    // Groups of transport devices carry the third-party flag.
    bool ImportTransportThirdPartyDevice2Group(IAbstractTransportThirdPartyDeviceManager* manager,
                                               unsigned int deviceID, const std::string& pluginID);
    bool ImportCalvor2Group(IAbstractCalvorDeviceManager* manager, unsigned int deviceID, const std::string& pluginID);
    // The cameras of every cloud device of the account, in the group named after the account.
    bool ImportQueltAccount2Group(unsigned int accountID, const std::string& pluginID);

    // Sweeps over every group, in ascending group ID; groups stay, even emptied. This form deletes
    // cameras only.
    void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, unsigned int deviceID);
    // Deletes the nodes of every kind whose element reports the device GUID.
    void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID);
    // Cameras streamed through the server get SMS ID -1.
    void RemoveSMSID(unsigned int smsID);
    // Cameras recording to the storage server get an empty storage-server GUID.
    void RemoveStorageServerID(const std::string& storageServerGUID);

private:
    friend class Tamber::CSingleton<CGroupManager>;

    CGroupManager();
    ~CGroupManager();
    CGroupManager(const CGroupManager&) = delete;
    CGroupManager& operator=(const CGroupManager&) = delete;

    // The caller holds the manager lock.
    GroupRef FindGroupByNameNTS(const std::string& name) const;
    bool FindGroupAndCameraByIDNTS(GroupRef& group, CameraRef& camera, unsigned int cameraID) const;
    // The routing that the other node kinds share; Kind is one of the kind descriptions of the source.
    template <class Kind> bool FindGroupAndNodeByID(GroupRef& group, typename Kind::Ref& node, unsigned int id) const;
    template <class Kind>
    bool FindGroupAndNode(GroupRef& group, typename Kind::Ref& node, unsigned int groupID, unsigned int id) const;
    template <class Kind>
    bool FindGroupAndNodeByGUID(GroupRef& group, typename Kind::Ref& node, const std::string& guid,
                                const std::string& pluginID) const;
    template <class Kind> bool DeleteNode(unsigned int id);
    template <class Kind> bool DeleteNode(unsigned int groupID, unsigned int id);
    template <class Kind> bool AttachElement(unsigned int id, typename Kind::Element* element);
    template <class Kind>
    bool MoveNode(unsigned int id, unsigned int sourceGroupID, unsigned int targetGroupID, std::uint64_t position);
    template <class Kind> std::uint64_t CountNodes() const;
    void Post(int kind, unsigned int groupID, std::uint64_t sequence);

    std::map<unsigned int, GroupRef> m_mapGroups;
    std::list<GroupRef> m_listGroups;
    std::unique_ptr<boost::shared_mutex> m_pLock;
    bool m_bInit = false;
    Tamber::CScopedRunnableMethodFactory<CGroupManager> m_factory{this};
    CObserverableWrap<IGroupManagerObserver> m_observers;
};
} // namespace tessel
