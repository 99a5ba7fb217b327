#pragma once

#include "logical/Entity/CameraGroup.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupObserver.h"
#include "logical/Entity/GroupStruct.h"
#include "logical/Entity/ObserverableWrap.h"

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>
#include <Tamber/ScopedRefptr.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tessel
{
class CCamera;
class CQueltCamera;
class IAbstractChannel;
class IAbstractQueltChannel;

// One folder of the resource tree. It owns one container per node kind and forwards every node
// operation to the container of its kind; once the group has been deleted, the changing operations
// refuse with error 2. The group takes no lock of its own: the containers lock themselves, and the
// group manager's lock guards the set of groups. Every group notification is posted to the
// notification thread.
class CGroup : public CEntity, private Tamber::CNonThreadSafe
{
public:
    using CameraRef = Tamber::CScopedRefptr<CCamera>;

    // With load, each container reads this group's nodes from its table.
    CGroup(unsigned int id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load);

    std::string GetName() const;
    bool IsThirdParty() const { return m_bIsThirdParty; }
    GroupStruct ToStruct() const;
    // False with 210 when another group has the name.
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
    // The alarm-input, region, door, channel-controller and alarm-output containers follow here, in
    // that order, with their nodes.
    Tamber::CScopedRunnableMethodFactory<CGroup> m_factory{this};
    CObserverableWrap<IGroupObserver> m_observers;
};
} // namespace tessel
