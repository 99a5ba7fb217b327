#pragma once

#include "logical/Entity/GroupManagerObserver.h"
#include "logical/Entity/ObserverableWrap.h"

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
class CCamera;
class CGroup;
class IAbstractChannel;

// Every group of the resource tree, by ID and in display order (the group at position i has sequence
// i), and through them every node. One per process (Tamber::CSingleton<CGroupManager>::Instance); no
// group exists before InitManager. Searches over all groups visit them in ascending group ID. Lock order:
// this manager's lock, then a container's, then a node's. Notifications go to the notification thread.
class CGroupManager
{
public:
    using GroupRef = Tamber::CScopedRefptr<CGroup>;
    using CameraRef = Tamber::CScopedRefptr<CCamera>;

    // Loads the groups and their nodes from the tables; the nodes stay unbound until the plug-in host
    // binds them.
    void InitManager();
    // Saves every order in one transaction, unbinds every node and empties the tree.
    void UninitManager();
    // Every group saves the order of its nodes, unbinds them and drops them; the groups stay.
    void DetachAllElements();

    // Null with 210 when a group has the name (whatever its flag), 200 when the tree is full, 1 when the
    // table gives no new ID.
    GroupRef CreateGroup(const std::string& name, bool isThirdParty, std::uint64_t position);
    // False with 211 when no group has the ID.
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

private:
    friend class Tamber::CSingleton<CGroupManager>;

    CGroupManager();
    ~CGroupManager();
    CGroupManager(const CGroupManager&) = delete;
    CGroupManager& operator=(const CGroupManager&) = delete;

    // The caller holds the manager lock.
    GroupRef FindGroupByNameNTS(const std::string& name) const;
    bool FindGroupAndCameraByIDNTS(GroupRef& group, CameraRef& camera, unsigned int cameraID) const;
    void Post(int kind, unsigned int groupID, std::uint64_t sequence);

    std::map<unsigned int, GroupRef> m_mapGroups;
    std::list<GroupRef> m_listGroups;
    std::unique_ptr<boost::shared_mutex> m_pLock;
    bool m_bInit = false;
    Tamber::CScopedRunnableMethodFactory<CGroupManager> m_factory{this};
    CObserverableWrap<IGroupManagerObserver> m_observers;
};
} // namespace tessel
